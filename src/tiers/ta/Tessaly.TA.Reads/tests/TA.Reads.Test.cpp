/*
 * Checks which employees a calendar year lists and how each is marked, against a seeded database.
 * The results are flattened to short texts, so one list comparison covers membership, order and
 * both flags.
 */
#include <gtest/gtest.h>

#include "Payroll.Seed.h"
#include "SQL.Intf.h"
#include "TA.Calendar.Employees.h"

namespace {

// Writes each employee as its code, then a star when scheduled, then T for a traveller: E02 with
// both would read E02*T.
QStringList TAReadsCodes(const std::vector<TTACalendarEmployee>& employees)
{
    QStringList codes;
    for (const auto& e : employees)
        codes << e.Code + (e.Scheduled ? QStringLiteral("*") : QString()) + (e.IsTraveller ? QStringLiteral("T") : QString());
    return codes;
}

} // namespace

// Who a calendar year lists: active, joined by its end, not resigned before
// its start; travellers alone when asked; a star for days in the year; a
// restricted user lists only his employees.
TEST(TAReads, TheYearsEmployeesAreTheActiveOnesOfTheYear)
{
    TPayrollSeed seed;
    const auto d = [](int y, int m, int day) { return TDateTime::EncodeDate(y, m, day); };
    // Each employee sits on one edge of the rule for 2024: E02 joins on its last day, E03 a day
    // too late, E04 resigns a day too early, and E05 is inactive.
    seed.Employee({ .Code = QStringLiteral("E01"), .JoinDate = d(2020, 1, 1) });
    seed.Employee({ .Code = QStringLiteral("E02"), .JoinDate = d(2024, 12, 31) });
    seed.Employee({ .Code = QStringLiteral("E03"), .JoinDate = d(2025, 1, 1) });
    seed.Employee({ .Code = QStringLiteral("E04"), .JoinDate = d(2020, 1, 1), .ResignDate = d(2023, 12, 31) });
    seed.Employee({ .Code = QStringLiteral("E05"), .JoinDate = d(2020, 1, 1), .Active = false });
    seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET IsTraveller = 1 WHERE Code = 'E02'"));
    seed.Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee) VALUES (1, '2024-06-03', 'E01')"));
    // E02's only calendar day is in 2023, so it must not earn a star for 2024.
    seed.Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee) VALUES (2, '2023-06-05', 'E02')"));
    const auto clerk = TDataSnapBroker::New(seed.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    EXPECT_EQ(TAReadsCodes(ReadCalendarYearEmployees(clerk, 2024, false)), (QStringList { "E01*", "E02T" }));
    EXPECT_EQ(TAReadsCodes(ReadCalendarYearEmployees(clerk, 2024, true)), QStringList { "E02T" });
    EXPECT_TRUE(ReadCalendarYearEmployees(nullptr, 2024, false).empty());

    seed.Db->ExecuteDDL(QStringLiteral("CREATE VIEW V_TA_READS_E02 AS SELECT * FROM HR_EMP WHERE Code = 'E02'"));
    auto session = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), true);
    TSQLRelationMap views;
    // The session maps HR_EMP to a view holding E02 alone, so the same call now leaves out E01.
    views.Add(QStringLiteral("HR_EMP"), QStringLiteral("V_TA_READS_E02"));
    session->SetViews(views);
    EXPECT_EQ(TAReadsCodes(ReadCalendarYearEmployees(TDataSnapBroker::New(seed.Db, session), 2024, false)), QStringList { "E02T" });
}
