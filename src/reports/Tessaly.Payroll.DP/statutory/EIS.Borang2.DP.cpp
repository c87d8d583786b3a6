/*
 * Builds two employee lists for one month by running the same routine twice, once for joiners and
 * once for those in service at the month's end. Process turns the year and month into a first and
 * a last day, and both passes use that pair. Each pass selects employees in SQL, adds up their
 * qualifying allowances in a map, then filters by age and compares the wages with the limit row by
 * row in memory. The parameters are published after both lists, so they come last among the data
 * items.
 */
#include "EIS.Borang2.DP.h"

#include "DB.FieldDefs.h"
#include "Payroll.Reach.h"
#include "Payroll.Statutory.DP.h"

namespace {
// The EIS bit of a contribution attribute.
constexpr int kBorang2EISBit = 128;
} // namespace

// Process opens HR_EMP_AL by itself for the allowances, so that table is named on top of the
// employee records.
TDBReach TDP_EIS_Borang2::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("HR_EMP_AL") });
}

// The difference is not a count of months but years times 100 plus the month difference, which is
// why the limits are 1800 and 6000. Born in May 2000 and checked for May 2018: 201805 - 200005 =
// 1800, in range; for April 2018 it is 1799, out. In May 2060 it is 6000, still in; in June 2060
// it is 6001, out.
bool TDP_EIS_Borang2::AgeInRange(TDateTime dob, int year, int month)
{
    if (dob == TDateTime())
        return false;
    const QDate born = dob.ToDate();
    const int months = (year * 100 + month) - (born.year() * 100 + born.month());
    return months >= 1800 && months <= 6000;
}

void TDP_EIS_Borang2::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
}

void TDP_EIS_Borang2::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    TDateTime first, last;
    StatutoryDP::MonthRange(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")), first, last);
    ProcessVariant(connection, true, first, last);
    ProcessVariant(connection, false, first, last);
    PublishParams();
}

// Fills one list and its employee rows. The joiners flag picks the data set names, the date
// condition and the member that keeps the data source; all the rest is common, so a change here
// affects both lists.
void TDP_EIS_Borang2::ProcessVariant(const IDBConnectionPtr& connection, bool joiners, TDateTime first, TDateTime last)
{
    const TFieldDefs emp = connection->GetFieldDefs(QStringLiteral("HR_EMP"));
    const IMemDataSetPtr main = TMemDataSet::New(joiners ? QStringLiteral("Main_2") : QStringLiteral("Main_2A"));
    main->AddField(StatutoryDP::ColumnField(emp, QStringLiteral("Code"), QStringLiteral("Employee")));
    main->AddField(StatutoryDP::ColumnField(emp, QStringLiteral("Name"), QStringLiteral("Name")));
    main->AddField(NewFieldDef(QStringLiteral("WagesGreaterThan"), TFieldType::Boolean));
    const IMemDataSetPtr employees = TMemDataSet::New(joiners ? QStringLiteral("Employee_2") : QStringLiteral("Employee_2A"));
    // The field list is copied so that Required can be switched off for the in-memory rows without
    // touching the definitions used for the list above.
    TFieldDefs empFields = emp;
    for (auto& f : empFields)
        f.Required = false;
    employees->AddFields(empFields);

    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.*"));
    // Reduces the wage type's attribute to 1 or 0 in the column "EIS": an attribute of 130 (128 +
    // 2) gives 1, an attribute of 2 gives 0. The row loop reads this column and never sees the
    // attribute itself.
    select->AddField(std::make_shared<TSQLSimpleCaseClause>(StatutoryDP::BitIsOn(QStringLiteral("B.ContribAttr"), kBorang2EISBit), TSQLOperand("1"),
                         TSQLOperand("0")),
        QStringLiteral("EIS"));
    // An inner join: an employee whose wage type has no HR_WA row appears in neither list.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("HR_WA B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.WagesType"), "B.Code")));
    // Someone who joined on 10 June and has not resigned meets both date conditions for June and
    // so can stand in both lists. In the second list a missing join date counts as already joined
    // and a missing resign date as still employed; resigning on the last day itself still counts
    // as in service.
    const auto where = std::make_shared<TSQLAndBooleanExpr>();
    if (joiners)
        where->Add(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.JoinDate"), TValueDate::New(first), TValueDate::New(last)));
    else {
        where->Add(std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { std::make_shared<TSQLNullPredicate>(QStringLiteral("A.JoinDate")),
            std::make_shared<TSQLLessThanOrEqualsPredicate>(QStringLiteral("A.JoinDate"), TValueDate::New(last)) }));
        where->Add(std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { std::make_shared<TSQLNullPredicate>(QStringLiteral("A.ResignDate")),
            std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QStringLiteral("A.ResignDate"), TValueDate::New(last)) }));
    }
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.IsActive"), TValueInteger::New(1)));
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.EISType"), TValueInteger::New(1)));
    select->SetWhere(where);

    // The allowances that count: the EIS bit, and no dates or a start or an
    // end within the month (one running across the whole month is left out,
    // as the form has always counted).
    std::map<QString, Exact> allowances;
    {
        auto a = TSQLSelectClause::New();
        a->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("A.WorkUnit")).AddField(QStringLiteral("A.Rate"));
        a->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP_AL A")));
        a->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                    std::make_shared<TSQLNullPredicate>(QStringLiteral("A.DateFrom")), std::make_shared<TSQLNullPredicate>(QStringLiteral("A.DateTo")) }),
                std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.DateFrom"), TValueDate::New(first), TValueDate::New(last)),
                std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.DateTo"), TValueDate::New(first), TValueDate::New(last)) }),
            StatutoryDP::BitIsOn(QStringLiteral("A.ContribAttr"), kBorang2EISBit) }));
        // An employee may have several allowance rows, so they are summed by employee code: 2
        // units at 150 and 1 unit at 50 give 350. The sum is kept as Exact, so no rounding comes
        // in before the comparison with the limit.
        const IDSPtr read = connection->Open(a);
        for (read->First(); !read->Eof(); read->Next())
            allowances[read->Field(0)->AsString()] += read->Field(1)->AsVariant().AsBcd().ToExact() * read->Field(2)->AsVariant().AsBcd().ToExact();
    }

    const QDate end = last.ToDate();
    const Exact limit(4000);
    const IDSPtr read = connection->Open(select);
    const auto code = read->FieldByName(QStringLiteral("Code"));
    const auto name = read->FieldByName(QStringLiteral("Name"));
    const auto dob = read->FieldByName(QStringLiteral("DOB"));
    const auto eis = read->FieldByName(QStringLiteral("EIS"));
    const auto wages = read->FieldByName(QStringLiteral("Wages"));
    for (read->First(); !read->Eof(); read->Next()) {
        // A null date of birth is passed on as the empty TDateTime, which AgeInRange refuses, so
        // that employee is left out. The age is taken at the month of the last day, for both
        // lists.
        if (!AgeInRange(dob->AsVariant().IsNull() ? TDateTime() : dob->AsVariant().AsDateTime(), end.year(), end.month()))
            continue;
        // The wage counts only with the EIS bit, but the allowances are added either way. A wage
        // of 3,800 with the bit and allowances of 350 make 4,150, over the limit; without the bit
        // the total is 350. A total of exactly 4,000 is not over it.
        Exact total;
        if (eis->AsInteger() == 1 && !wages->IsNull())
            total = wages->AsVariant().AsBcd().ToExact();
        if (const auto it = allowances.find(code->AsString()); it != allowances.end())
            total += it->second;
        main->Append();
        main->SetValue(0, code->AsString());
        main->SetValue(1, name->AsString());
        main->SetValue(2, total > limit);
        main->Post();
        // Posted in the same pass as the list row, so the two data sets hold the same employees;
        // the link by code below pairs them, as only the list is sorted by name.
        employees->AppendFrom(*read);
        employees->Post();
    }
    main->Sort(QStringLiteral("Name"));
    employees->First();
    const IDataSourcePtr source = TDataSourceFactory::New(main);
    (joiners ? FDataSource_2 : FDataSource_2A) = source;
    GetDataItems().Add(main->Name(), main);
    LinkDetail(employees, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(employees->Name(), employees);
}
