/*
 * Lists the employees of HR_EMP whose employment overlaps a year and marks those who have rows in
 * TA_CALENDAR for it. Two queries run on the broker's read connection: the first fills the list in
 * code order, the second fetches the distinct employees with days in the year. The two results are
 * joined in memory by employee code, so the marks can be set only after both have been read.
 */
#include "TA.Calendar.Employees.h"

#include <QtCore/QSet>

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {
QString CalendarToolText(const IDSPtr& row, const char* field)
{
    // A field that is missing from the row or null reads as empty text, so callers need no null
    // check of their own.
    const IDSFieldPtr f = row->FieldByName(QLatin1String(field));
    return f && !f->IsNull() ? f->AsString() : QString();
}
} // namespace

std::vector<TTACalendarEmployee> ReadCalendarYearEmployees(const IDataSnapBrokerPtr& broker, int year, bool travellersOnly)
{
    std::vector<TTACalendarEmployee> out;
    if (!broker)
        return out;
    // Both ends of the year serve twice: for the employment test here and for the range of
    // calendar days below.
    const TDateTime first = TDateTime::EncodeDate(year, 1, 1);
    const TDateTime last = TDateTime::EncodeDate(year, 12, 31);
    auto select = TSQLSelectClause::New();
    for (const char* f : { "Code", "Name", "Branch", "HRGroup", "Department", "Category", "Project", "Job", "Task", "IsTraveller" })
        select->AddField(QLatin1String(f));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    // Employment overlaps the year when it starts by the last day and ends no earlier than the
    // first; a null date leaves that side open. For 2024, a join date of 2024-12-31 passes and
    // 2025-01-01 does not, while a resign date of 2023-12-31 fails and 2024-01-01 passes.
    auto where = std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { std::make_shared<TSQLNullPredicate>(QStringLiteral("JoinDate")),
            std::make_shared<TSQLLessThanOrEqualsPredicate>(QStringLiteral("JoinDate"), TValueDate::New(last)) }),
        std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { std::make_shared<TSQLNullPredicate>(QStringLiteral("ResignDate")),
            std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QStringLiteral("ResignDate"), TValueDate::New(first)) }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("IsActive"), TValueInteger::New(1)),
    });
    if (travellersOnly)
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("IsTraveller"), TValueInteger::New(1)));
    select->SetWhere(where);
    select->AddOrderBy(QStringLiteral("Code"));
    const IDBConnectionPtr read = DataSnapReadConnection(*broker);
    for (const IDSPtr r = read->Open(select); !r->Eof(); r->Next()) {
        TTACalendarEmployee e;
        e.Code = CalendarToolText(r, "Code");
        e.Name = CalendarToolText(r, "Name");
        e.Branch = CalendarToolText(r, "Branch");
        e.HRGroup = CalendarToolText(r, "HRGroup");
        e.Department = CalendarToolText(r, "Department");
        e.Category = CalendarToolText(r, "Category");
        e.Project = CalendarToolText(r, "Project");
        e.Job = CalendarToolText(r, "Job");
        e.Task = CalendarToolText(r, "Task");
        e.IsTraveller = r->FieldByName(QStringLiteral("IsTraveller"))->AsInteger() == 1;
        out.push_back(e);
    }
    // Who has days in the year.
    auto days = TSQLSelectClause::New();
    // One row per employee is enough here, not one for each calendar day.
    days->SetDistinct(true);
    days->AddField(QStringLiteral("Employee")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("TA_CALENDAR")));
    days->SetWhere(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("CalDate"), TValueDate::New(first), TValueDate::New(last)));
    QSet<QString> scheduled;
    for (const IDSPtr r = read->Open(days); !r->Eof(); r->Next())
        scheduled.insert(r->Field(0)->AsString());
    // A set lookup for each employee avoids a query for each; scheduled codes that are not in the
    // list are simply not used.
    for (auto& e : out)
        e.Scheduled = scheduled.contains(e.Code);
    return out;
}
