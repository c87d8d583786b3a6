#include "Tax.CP8D.DP.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>
#include <array>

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
// The types of tax deducted that A2 counts.
const QStringList kCP8DTaxDeducted { "PC", "PA", "PB", "PD" };

// What the rules' sums of the year give one employee: the boxes, C1 of each
// pay month with an amount, and whether tax of one type deducted in one
// month is not 0 (A2).
struct TCP8DPaid {
    std::array<Currency, 4> Boxes {};
    std::vector<std::pair<int, Currency>> C1ByMonth;
    bool Taxed = false;
};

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

    CP8DHeadCounts(params, connection, employees, year, CP8DCount(connection, a1), CP8DCount(connection, a2));
}

void CP8DHeadCounts(TDataProcessorParams& params, const IDBConnectionPtr& connection, const QString& employees, int year, int a1, int a2)
{
    const auto first = [&] { return TValueDate::New(TDateTime::EncodeDate(year, 1, 1)); };
    const auto last = [&] { return TValueDate::New(TDateTime::EncodeDate(year, 12, 31)); };
    const auto leftInYear = [&](const QString& column) { return CP8DClause<TSQLBetweenPredicate>(column, first(), last()); };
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
    CP8DSetCount(params, QStringLiteral("A1"), a1);
    CP8DSetCount(params, QStringLiteral("A2"), a2);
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
}

Currency TDP_Tax_CP8D::MinGrossPayOfAMonth() const { return 2500.00_cur; }

Currency TDP_Tax_CP8D::MinGrossPayOfAYear() const { return 30000.00_cur; }

Currency TDP_Tax_CP8D_2013::MinGrossPayOfAMonth() const { return 2800.00_cur; }

Currency TDP_Tax_CP8D_2013::MinGrossPayOfAYear() const { return 34000.00_cur; }

void TDP_Tax_CP8D::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    SelectEmployees(connection);

    // The rules' sums by month and type added up here: a table of them cost
    // the run three times as much to fill and read again, for the pivot,
    // the monthly threshold and the head counts.
    QHash<QString, TCP8DPaid> paid;
    SumByMonthAndType(connection, year, CP8DBaseRules(), [&](const TTaxFormRuleSum& sum) {
        TCP8DPaid& p = paid[sum.Employee];
        if (!sum.Amount)
            return;
        const qsizetype box = kCP8DBaseBoxes.indexOf(QLatin1String(sum.Rule.Box));
        // A rule of a box the form has not would add past the form's boxes.
        TESSALY_ASSERT(box >= 0 && size_t(box) < p.Boxes.size(), "A CP8D rule names a box the form has not");
        p.Boxes[size_t(box)] += *sum.Amount;
        if (box == 0) {
            const auto it = std::find_if(p.C1ByMonth.begin(), p.C1ByMonth.end(), [&](const auto& m) { return m.first == sum.PayMonth; });
            if (it == p.C1ByMonth.end())
                p.C1ByMonth.emplace_back(sum.PayMonth, *sum.Amount);
            else
                it->second += *sum.Amount;
        }
        if (*sum.Amount != Currency() && kCP8DTaxDeducted.contains(sum.PIType))
            p.Taxed = true;
    });

    // One row per employee of the run with a sum, in the order of their
    // codes; A1 counts everyone with a sum who did not leave in the year.
    const QDate firstDay(year, 1, 1), lastDay(year, 12, 31);
    int a1 = int(paid.size()), a2 = 0;
    const IMemDataSetPtr pivot = NewPivot(connection, kCP8DBaseBoxes, QStringLiteral("PT_TRANS"));
    const auto employees = TSQLSelectClause::New();
    employees->AddField(QStringLiteral("Code")).AddField(QStringLiteral("Name")).AddField(QStringLiteral("ResignDate"));
    employees->AddFrom(CP8DClause<TSQLTableClause>(T_Emp));
    employees->AddOrderBy(QStringLiteral("Code"));
    for (const IDSPtr rows = connection->Open(employees); !rows->Eof(); rows->Next()) {
        const auto it = paid.constFind(rows->Field(0)->AsString());
        if (it == paid.constEnd())
            continue;
        if (const IDSFieldPtr left = rows->Field(2); !left->IsNull())
            if (const QDate d = left->AsDateTime().ToDate(); d >= firstDay && d <= lastDay)
                --a1;
        pivot->Append();
        pivot->SetValue(0, TVariant(it.key()));
        pivot->SetValue(1, rows->Field(1)->AsVariant());
        for (size_t b = 0; b < it->Boxes.size(); ++b)
            pivot->SetValue(2 + int(b), TVariant(it->Boxes[b]));
        pivot->Post();
    }
    // The monthly test reads the months before the exempt allowances come
    // off; the yearly one the year after.
    QSet<QString> monthly;
    for (auto it = paid.cbegin(); it != paid.cend(); ++it) {
        if (it->Taxed)
            ++a2;
        if (std::any_of(it->C1ByMonth.begin(), it->C1ByMonth.end(), [&](const auto& m) { return m.second >= MinGrossPayOfAMonth(); }))
            monthly.insert(it.key());
    }
    paid.clear();

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*pivot);
    IDataSourcePtr source = TDataSourceFactory::New(main);
    IMemDataSetPtr exemptions = TTaxExemptionDB::GetTotalsAsMemDS(connection, year, EmployeesToRead(connection));
    LinkDetail(exemptions, source, QStringLiteral("Employee"), QStringLiteral("Employee"));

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

    CP8DHeadCounts(GetParams(), connection, T_Emp, year, a1, a2);
    PublishForm(connection, main, true);
}
