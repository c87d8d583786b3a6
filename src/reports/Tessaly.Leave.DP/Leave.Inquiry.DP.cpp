/*
 * Lists one year's leave applications of the chosen employees twice: counted per leave date in
 * Main and singly in Result. DoExecute checks the year, DefineTables sets up the key tables and
 * the employee table, and Process fills the latter and joins it to V_LV_APP. Both datasets come
 * from the same base query, so they cover the same applications.
 */
#include "Leave.Inquiry.DP.h"

namespace {
// Used both for the list parameters and for the key tables, which keeps the two in step.
const QStringList& InquiryLists()
{
    static const QStringList lists { "LeaveType", "Employee", "Branch", "Department", "Group", "Category" };
    return lists;
}
} // namespace

TDBReach TDP_LeaveInquiry::Reach() const
{
    return TDP_LeaveReport::Reach().Reads({ QStringLiteral("LV_APP"), QStringLiteral("V_LV_APP") });
}

void TDP_LeaveInquiry::CreateParams(TDataProcessorParams& params)
{
    TDP_LeaveReport::CreateParams(params);
    AddListParams(params, InquiryLists());
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
}

void TDP_LeaveInquiry::DoExecute(const IDataProcessorBrokerPtr& broker)
{
    // Checked before the base runs, so a refused year costs no table work and never reaches
    // EncodeDate in Process.
    CheckYear(GetParams().AsInteger(QStringLiteral("Year")));
    TDP_LeaveReport::DoExecute(broker);
}

void TDP_LeaveInquiry::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::DefineTables(broker, connection);
    DefineKeyTables(connection, InquiryLists());
    T_Emp = DefineEmployeeTable(connection);
}

void TDP_LeaveInquiry::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::Process(broker, connection);
    // No start date is passed here, unlike in the yearly report, so employees who resigned before
    // the year stay in.
    FillEmployees(connection, T_Emp, { "Code", "Name", "Branch", "Department", "Category", "HRGroup" });
    const int year = GetParams().AsInteger(QStringLiteral("Year"));

    // Builds a new clause on each call, because the two queries add different fields and only one
    // of them groups.
    const auto applications = [&] {
        auto s = TSQLSelectClause::New();
        // The inner join is what limits the applications to the chosen employees.
        s->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("V_LV_APP A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), QStringLiteral("B.Code"))));
        AddSQLFilter(s, QStringLiteral("LeaveType"), QStringLiteral("C"), QStringLiteral("A.LeaveType"));
        s->SetWhere(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.PostDate"), TValueDate::New(TDateTime::EncodeDate(year, 1, 1)),
            TValueDate::New(TDateTime::EncodeDate(year, 12, 31))));
        return s;
    };

    auto counts = applications();
    counts->AddField(QStringLiteral("A.LeaveDate"), QStringLiteral("LeaveDate"));
    // Counts distinct employees: two half days of one person on the same date count as 1.
    counts->AddField(std::make_shared<TSQLField_Aggregate_Count>(TSQLOperand(QStringLiteral("A.Code")), true), QStringLiteral("Total"));
    counts->AddGroupBy(QStringLiteral("A.LeaveDate"));
    const IMemDataSetPtr main = LeaveOpenToMemDS(connection, QStringLiteral("Main"), counts);
    main->Sort(QStringLiteral("LeaveDate"));

    auto list = applications();
    // Adding 2 to the pointer skips the alias and its dot, so "A.LeaveDate" is named "LeaveDate";
    // a longer alias would break this.
    for (const char* f : { "A.Code", "A.LeaveDate", "A.PostDate", "B.Name", "B.Branch", "B.Department", "B.Category", "B.HRGroup", "A.Description",
             "A.LeaveType", "A.LeaveDay" })
        list->AddField(QLatin1String(f), QLatin1String(f + 2));
    const IMemDataSetPtr result = LeaveOpenToMemDS(connection, QStringLiteral("Result"), list);
    result->Sort(QStringLiteral("LeaveDate;Code"));

    GetDataItems().Add(QStringLiteral("Main"), main);
    GetDataItems().Add(QStringLiteral("Result"), result);
}
