#include "Tax.BorangEA.2008.DP.h"

#include "Payroll.DSPRule.Fields.h"
#include "Payroll.Tax.BorangEA.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "SQL.Clauses.h"

namespace {

template <class T, class... A>
std::shared_ptr<T> EA2008Clause(A&&... a)
{
    return std::make_shared<T>(std::forward<A>(a)...);
}

QStringList EA2008Texts(const std::vector<const char*>& texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromLatin1(t);
    return list;
}

} // namespace

// --- The forms before 2016 -----------------------------------------------------------

TDBReach TDP_Tax_BorangEA_Pre2016::Reach() const
{
    return TDP_TaxForm::Reach().Reads({ QStringLiteral("PT_EA") });
}

void TDP_Tax_BorangEA_Pre2016::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxForm::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    AddSelectionParams(params);
}

void TDP_Tax_BorangEA_Pre2016::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::DefineTables(broker, connection);
    DefineKeyTables(connection);
    DefineEmployeeTable(connection);
    DefineBoxTable(connection);
}

TTaxFormBoxRule TDP_Tax_BorangEA_Pre2016::Renamed(const TTaxFormBoxRule& rule, const char* box)
{
    TTaxFormBoxRule r = rule;
    r.Box = box;
    return r;
}

void TDP_Tax_BorangEA_Pre2016::PumpEntryYear(const IDBConnectionPtr& connection, int year, const TTaxEAEntryYearRule& rule)
{
    const TTaxFormBoxRule& r = rule.Rule;
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("B.Employee"))
        .AddField(QStringLiteral("'%1'").arg(CheckSQLIdentifier(QString::fromLatin1(r.Box))), QStringLiteral("Col"))
        .AddField(EA2008Clause<TSQLField_Aggregate_Sum>(QString::fromLatin1(r.Negate ? "-B.Amount" : "B.Amount")), QStringLiteral("Amount"));
    ISQLClausePtr from = EA2008Clause<TSQLInnerJoinClause>(EA2008Clause<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        EA2008Clause<TSQLTableClause>(QStringLiteral("PT_TRANS B")), EA2008Clause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"));
    from = EA2008Clause<TSQLInnerJoinClause>(from,
        EA2008Clause<TSQLTableClause>(QStringLiteral("%s D"), QStringList { CheckSQLIdentifier(QString::fromLatin1(rule.EntryTable)) }),
        EA2008Clause<TSQLEqualsPredicate>("B.TransKey", "D.TransKey"));
    from = EA2008Clause<TSQLInnerJoinClause>(from, EA2008Clause<TSQLTableClause>(QStringLiteral("%s C"), QStringList { T_Emp }),
        EA2008Clause<TSQLEqualsPredicate>("B.Employee", "C.Code"));
    select->AddFrom(from);

    const auto where = EA2008Clause<TSQLAndBooleanExpr>();
    where->Add(EA2008Clause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)));
    where->Add(EA2008Clause<TSQLINPredicate>(QStringLiteral("B.PIType"), EA2008Texts(r.PITypes)));
    if (r.ContribBits != 0)
        where->Add(TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("B.ContribAttr"), r.ContribBits));
    const ISQLClausePtr ofYear = EA2008Clause<TSQLEqualsPredicate>("D.PayYear", TValueInteger::New(year));
    if (rule.OrNotArrear)
        where->Add(EA2008Clause<TSQLOrBooleanExpr>(
            std::initializer_list<ISQLClausePtr> { ofYear, EA2008Clause<TSQLEqualsPredicate>("D.Arrear", TValueInteger::New(0)) }));
    else
        where->Add(ofYear);
    select->SetWhere(where);
    select->AddGroupBy(QStringLiteral("B.Employee"));

    const auto insert = EA2008Clause<TSQLInsertClause>(T_Trans);
    insert->AddColumn(QStringLiteral("Employee")).AddColumn(QStringLiteral("Col")).AddColumn(QStringLiteral("Amount"));
    insert->SetSelect(select);
    connection->Execute(insert);
}

void TDP_Tax_BorangEA_Pre2016::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int layout = TBorangEAFactory::New(year)->GetYear();
    if (layout != LayoutYear())
        throw EDataProcessorError(QStringLiteral("The EA form of %1 has the layout of %2, not of %3").arg(year).arg(layout).arg(LayoutYear()));
    SelectEmployees(connection);
    Pump(connection, year, BoxRules());
    for (const auto& rule : EntryYearRules())
        PumpEntryYear(connection, year, rule);
    PumpStoredFormEmployees(connection, year, QStringLiteral("PT_EA"), QStringLiteral("EAYear"));
    PumpMore(connection, year);

    const IMemDataSetPtr pivot = Pivot(connection, Boxes());
    const IDataSourcePtr source = TDataSourceFactory::New(pivot);
    OpenSideDatasets(connection, year, source);
    OpenParticulars(connection, source);
    FYear = year;
    FStoredForms = OpenStoredForms(connection, year, TPayrollFormCatalog::EA, QStringLiteral("PT_EA"), source);
    const IMemDataSetPtr main = NewLayoutMain(*pivot, TPayrollFormCatalog::EA, year);
    FillMain(main, *pivot);
    FStoredForms.reset();
    PublishForm(connection, main);
}

void TDP_Tax_BorangEA_Pre2016::CompleteRow(const IMemDataSetPtr& main)
{
    // The 2005 and 2008 forms: the particulars of their boxes, the
    // employer's name and address in the footer.
    using TFrom = TTaxFormParticular::TFrom;
    static const TTaxFormParticulars particulars {
        { "HD_1", TFrom::Employee, "EASerialNo" },
        { "HD_2", TFrom::Profile, "TAX_EmployerNo" },
        { "HD_3", TFrom::Employee, "TaxNo" },
        { "HD_4", TFrom::Employee, "TaxBranch" },
        { "A_1_3", TFrom::Employee, "Name" },
        { "A_2", TFrom::Employee, "JobTitle" },
        { "A_3", TFrom::Employee, "Code" },
        { "A_4", TFrom::Employee, "NewIC" },
        { "A_5", TFrom::Employee, "OldIC" },
        { "A_6", TFrom::Employee, "EPFNo" },
        { "A_7_a", TFrom::Joined },
        { "A_7_b", TFrom::Left },
        { "E_1", TFrom::Fund, "E_2" },
        { "FT_1", TFrom::Today },
        { "FT_2", TFrom::Profile, "CompanyName" },
        { "FT_3", TFrom::EmployerAddress },
    };
    TDP_TaxForm::CompleteRow(main);
    FillParticulars(main, particulars, FYear);
    ApplyStoredForm(main, *FStoredForms, TPayrollFormCatalog::EA, main->FieldByName(QStringLiteral("Employee"))->AsString());
}

// --- The 2008 form --------------------------------------------------------------------

const TTaxFormBoxRules& TDP_Tax_BorangEA_2008::BoxRules() const
{
    // The later forms' rules where the box only changed its name; the
    // benefits in kind have a box each here.
    static const TTaxFormBoxRules rules {
        Renamed(EABox::B_1_a, "B_1"),
        Renamed(EABox::B_1_a_PIType_DE, "B_1"),
        { "B_1_2_3", { "CO" }, {}, kTaxFormTaxBits },
        Renamed(EABox::B_1_c_2, "B_1_3_2"),
        Renamed(EABox::B_1_e, "B_1_3_2"),
        { "B_2_a_i", { "TB" }, { "TB.1000" }, kTaxFormTaxBits },
        { "B_2_a_ii", { "TB" }, { "TB.1500" }, kTaxFormTaxBits },
        { "B_2_c_iii_1", { "TB" }, { "TB.2000" }, kTaxFormTaxBits },
        { "B_2_c_iii_3", { "TB" }, { "TB.2500", "TB.4500" }, kTaxFormTaxBits },
        { "B_2_d", { "TB" }, { "TB.3000", "TB.3500" }, kTaxFormTaxBits },
        { "B_2_e", { "TB" }, { "TB.4000" }, kTaxFormTaxBits },
        { "B_2_f", { "TB" }, { "TB.5000" }, kTaxFormTaxBits },
        Renamed(EABox::B_4_2, "B_3_2"),
        Renamed(EABox::B_6, "B_5"),
        EABox::D_1,
        EABox::D_2,
        EABox::D_3,
        Renamed(EABox::E_1_2, "E_2"),
        Renamed(EABox::F_1_PIType_XC, "G_1"),
    };
    return rules;
}

const TTaxEAEntryYearRules& TDP_Tax_BorangEA_2008::EntryYearRules() const
{
    // A bonus or director's fee of the year, or one not marked as an arrear,
    // is remuneration of the year; so are the PCB and the EPF deducted on it,
    // which the pay run writes as their own lines (PB, PD, EB, ED) and which
    // belong in D_1 and E_2 beside the month's own.
    static const TTaxEAEntryYearRules rules {
        { { "B_1_2_3", { "DT" }, {}, kTaxFormTaxBits }, "PT_DT", true },
        { { "B_1_2_3", { "BO" }, {}, kTaxFormTaxBits }, "PT_BO", true },
        { { "D_1", { "PB" } }, "PT_BO", true },
        { { "D_1", { "PD" } }, "PT_DT", true },
        { { "E_2", { "EB" } }, "PT_BO", true },
        { { "E_2", { "ED" } }, "PT_DT", true },
    };
    return rules;
}

const QStringList& TDP_Tax_BorangEA_2008::Boxes() const
{
    static const QStringList boxes { "B_1", "B_1_2_3", "B_1_3_2", "B_2_a_i", "B_2_a_ii", "B_2_c_iii_1", "B_2_c_iii_3", "B_2_d", "B_2_e", "B_2_f",
        "B_3_2", "B_5", "D_1", "D_2", "D_3", "E_2", "G_1" };
    return boxes;
}

void TDP_Tax_BorangEA_2008::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Tax_BorangEA_Pre2016::DefineTables(broker, connection);
    DefineArrearTable(connection);
}

void TDP_Tax_BorangEA_2008::PumpMore(const IDBConnectionPtr& connection, int year) { PumpArrears(connection, year); }

void TDP_Tax_BorangEA_2008::OpenSideDatasets(const IDBConnectionPtr& connection, int year, const IDataSourcePtr& source)
{
    FExemptions = TTaxExemptionDB::GetAsMemDS(connection, year, T_Emp);
    LinkDetail(FExemptions, source, QStringLiteral("Employee"), QStringLiteral("Employee"));
    FArrears = OpenArrears(connection, source);
}

void TDP_Tax_BorangEA_2008::FillArrearRows(const IMemDataSetPtr& main, IDS& arrears)
{
    for (int n = 1; n <= MaxArrearRows && !arrears.Eof(); ++n, arrears.Next()) {
        main->SetValue(QStringLiteral("F_1_%1").arg(n), TVariant(QString::number(arrears.FieldByName(QStringLiteral("PayYear"))->AsInteger())));
        main->SetValue(QStringLiteral("F_2_%1").arg(n), TVariant(arrears.FieldByName(QStringLiteral("PIType"))->AsString()));
        main->SetValue(QStringLiteral("F_3_%1").arg(n), TVariant(arrears.FieldByName(QStringLiteral("Amount"))->AsCurrency()));
        main->SetValue(QStringLiteral("F_4_%1").arg(n), TVariant(arrears.FieldByName(QStringLiteral("EPFAmount"))->AsCurrency()));
        main->SetValue(QStringLiteral("F_5_%1").arg(n), TVariant(arrears.FieldByName(QStringLiteral("PCBAmount"))->AsCurrency()));
    }
}

void TDP_Tax_BorangEA_2008::CompleteRow(const IMemDataSetPtr& main)
{
    // The year's exempt allowances leave B_1_3_2 for G_1, even when nothing
    // is exempt (both then keep their sums).
    Currency exempt;
    for (FExemptions->First(); !FExemptions->Eof(); FExemptions->Next())
        exempt += FExemptions->FieldByName(QStringLiteral("TotalAllowable"))->AsCurrency();
    main->SetValue(QStringLiteral("B_1_3_2"), TVariant(main->FieldByName(QStringLiteral("B_1_3_2"))->AsCurrency() - exempt));
    main->SetValue(QStringLiteral("G_1"), TVariant(main->FieldByName(QStringLiteral("G_1"))->AsCurrency() + exempt));

    FArrears->First();
    FillArrearRows(main, *FArrears);
    TDP_Tax_BorangEA_Pre2016::CompleteRow(main);
}
