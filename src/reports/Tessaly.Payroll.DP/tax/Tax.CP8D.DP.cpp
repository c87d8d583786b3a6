#include "Tax.CP8D.DP.h"

#include <QtCore/QSet>

#include "Payroll.MY.Tax.Exemption.DB.h"

namespace {

template <class T, class... A>
std::shared_ptr<T> CP8DClause(A&&... a)
{
    return std::make_shared<T>(std::forward<A>(a)...);
}

// The boxes of the base layout, summed by employee, pay month and item type
// (the monthly threshold reads the months, A2 the types).
const TTaxFormBoxRules& CP8DBaseRules()
{
    static const TTaxFormBoxRules rules {
        { "C1", { "WA", "AL", "OT", "CO", "PL", "UL", "TB" }, {}, kTaxFormTaxBits },
        // Deductions lower the remuneration, zakat excepted.
        { "C1", { "DE" }, {}, kTaxFormTaxBits, false, kTaxFormDeductionNotZakat },
        // A director's fee or bonus of an earlier year paid as an arrear
        // belongs to that year's return.
        { "C1", { "DT" }, {}, kTaxFormTaxBits, false, kTaxFormDirectorFeeOfYear },
        { "C1", { "BO" }, {}, kTaxFormTaxBits, false, kTaxFormBonusOfYear },
        { "C1", { "RC" } },
        { "C2", { "XC" }, {}, 0, true },
        { "C3", { "PC", "PA", "PB", "PD" } },
        { "C4", { "TP" } },
    };
    return rules;
}

const QStringList kCP8DBaseBoxes { "C1", "C2", "C3", "C4" };

int CP8DCount(const IDBConnectionPtr& connection, const ISQLSelectClausePtr& select)
{
    const IDSPtr rows = connection->Open(select);
    return rows->Eof() ? 0 : rows->Field(0)->AsInteger();
}

void CP8DSetCount(TDataProcessorParams& params, const QString& name, int count)
{
    if (params.Contains(name))
        params.Set(name, TValueInteger::New(count));
    else
        params.Add(name, TValueInteger::New(count));
}

} // namespace

void CP8DHeadCounts(TDataProcessorParams& params, const IDBConnectionPtr& connection, const QString& employees, const QString& boxes, int year,
    const ISQLClausePtr& taxed)
{
    const auto first = [&] { return TValueDate::New(TDateTime::EncodeDate(year, 1, 1)); };
    const auto last = [&] { return TValueDate::New(TDateTime::EncodeDate(year, 12, 31)); };
    const auto leftInYear = [&](const QString& column) { return CP8DClause<TSQLBetweenPredicate>(column, first(), last()); };

    // A1: paid in the year and not gone by its end.
    const auto left = TSQLSelectClause::New();
    left->AddField(QStringLiteral("1")).AddFrom(CP8DClause<TSQLTableClause>(QStringLiteral("%s B"), QStringList { employees }));
    left->SetWhere(CP8DClause<TSQLAndBooleanExpr>(
        std::initializer_list<ISQLClausePtr> { CP8DClause<TSQLEqualsPredicate>("B.Code", "A.Employee"), leftInYear(QStringLiteral("B.ResignDate")) }));
    const auto a1 = TSQLSelectClause::New();
    a1->AddField(CP8DClause<TSQLField_Aggregate_Count>("A.Employee", true), QStringLiteral("A1"));
    a1->AddFrom(CP8DClause<TSQLTableClause>(QStringLiteral("%s A"), QStringList { boxes }));
    a1->SetWhere(CP8DClause<TSQLExistsPredicate>(left, true));

    const auto a2 = TSQLSelectClause::New();
    a2->AddField(CP8DClause<TSQLField_Aggregate_Count>("A.Employee", true), QStringLiteral("A2"));
    a2->AddFrom(CP8DClause<TSQLTableClause>(QStringLiteral("%s A"), QStringList { boxes }));
    a2->SetWhere(taxed);

    const auto ofEmployees = [&](const char* name, const ISQLClausePtr& where) {
        const auto select = TSQLSelectClause::New();
        select->AddField(CP8DClause<TSQLField_Aggregate_Count>("A.Code"), QString::fromLatin1(name));
        select->AddFrom(CP8DClause<TSQLTableClause>(QStringLiteral("%s A"), QStringList { employees }));
        select->SetWhere(where);
        return select;
    };
    const int a3 = CP8DCount(connection, ofEmployees("A3", leftInYear(QStringLiteral("A.JoinDate"))));
    const int a4 = CP8DCount(connection, ofEmployees("A4", leftInYear(QStringLiteral("A.ResignDate"))));
    const int a5 = CP8DCount(connection,
        ofEmployees("A5",
            CP8DClause<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                leftInYear(QStringLiteral("A.ResignDate")), TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("A.ResignAttr"), 1) })));
    CP8DSetCount(params, QStringLiteral("A1"), CP8DCount(connection, a1));
    CP8DSetCount(params, QStringLiteral("A2"), CP8DCount(connection, a2));
    CP8DSetCount(params, QStringLiteral("A3"), a3);
    CP8DSetCount(params, QStringLiteral("A4"), a4);
    CP8DSetCount(params, QStringLiteral("A5"), a5);
}

void TDP_Tax_CP8D::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxForm::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
}

void TDP_Tax_CP8D::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::DefineTables(broker, connection);
    DefineEmployeeTable(connection, true, true);
    DefineBoxTable(connection, 3, true);
}

Currency TDP_Tax_CP8D::MinGrossPayOfAMonth() const { return 2500.00_cur; }

Currency TDP_Tax_CP8D::MinGrossPayOfAYear() const { return 30000.00_cur; }

Currency TDP_Tax_CP8D_2013::MinGrossPayOfAMonth() const { return 2800.00_cur; }

Currency TDP_Tax_CP8D_2013::MinGrossPayOfAYear() const { return 34000.00_cur; }

QSet<QString> TDP_Tax_CP8D::MonthlyThresholdReached(const IDBConnectionPtr& connection) const
{
    const auto select = TSQLSelectClause::New();
    select->SetDistinct(true);
    select->AddField(QStringLiteral("Employee")).AddFrom(CP8DClause<TSQLTableClause>(T_Trans));
    select->SetWhere(CP8DClause<TSQLEqualsPredicate>("Col", TValueString::New(QStringLiteral("C1"))));
    select->AddGroupBy(QStringLiteral("Employee")).AddGroupBy(QStringLiteral("PayMonth"));
    select->SetHaving(CP8DClause<TSQLGreaterThanOrEqualsPredicate>(
        std::static_pointer_cast<ISQLClause>(CP8DClause<TSQLField_Aggregate_Sum>("Amount")), TValueCurrency::New(MinGrossPayOfAMonth())));
    QSet<QString> employees;
    for (const IDSPtr rows = connection->Open(select); !rows->Eof(); rows->Next())
        employees.insert(rows->Field(0)->AsString());
    return employees;
}

void TDP_Tax_CP8D::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    SelectEmployees(connection);
    Pump(connection, year, CP8DBaseRules());

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*Pivot(connection, kCP8DBaseBoxes));
    IDataSourcePtr source = TDataSourceFactory::New(main);
    IMemDataSetPtr exemptions = TTaxExemptionDB::GetTotalsAsMemDS(connection, year, EmployeesToRead(connection));
    LinkDetail(exemptions, source, QStringLiteral("Employee"), QStringLiteral("Employee"));

    // The monthly test reads the months before the exempt allowances come
    // off; the yearly one the year after.
    const QSet<QString> monthly = MonthlyThresholdReached(connection);
    main->First();
    while (!main->Eof()) {
        Currency exempt;
        for (exemptions->First(); !exemptions->Eof(); exemptions->Next())
            exempt += exemptions->FieldByName(QStringLiteral("TotalAllowable"))->AsCurrency();
        const Currency c1 = main->FieldByName(QStringLiteral("C1"))->AsCurrency() - exempt;
        main->Edit();
        main->SetValue(QStringLiteral("C1"), TVariant(c1));
        main->SetValue(QStringLiteral("C2"), TVariant(main->FieldByName(QStringLiteral("C2"))->AsCurrency() + exempt));
        main->Post();
        if (c1 < MinGrossPayOfAYear() && !monthly.contains(main->FieldByName(QStringLiteral("Employee"))->AsString()))
            main->Delete();
        else
            main->Next();
    }
    // Only what the form prints is held while it is printed.
    exemptions.reset();
    source.reset();

    CP8DHeadCounts(GetParams(), connection, T_Emp, T_Trans, year,
        CP8DClause<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            CP8DClause<TSQLNotEqualsPredicate>("A.Amount", TValueInteger::New(0)),
            CP8DClause<TSQLINPredicate>(QStringLiteral("A.PIType"), QStringList { "PC", "PA", "PB", "PD" }) }));
    PublishForm(connection, main, true);
}
