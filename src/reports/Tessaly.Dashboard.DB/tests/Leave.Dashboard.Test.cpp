// The leave dashboard's figures of March 2024 and of 2024 over a company of
// six employees: one joins, one is confirmed, one resigns on the month's
// last day, one resigned in February, one is inactive and one works in a
// branch the company does not have. The leave days include a withdrawn
// application, a record of an employee without a record, a type the leave
// types do not list, and records on both sides of the month's end.

#include <gtest/gtest.h>

#include "Leave.Dashboard.DB.h"
#include "Payroll.Seed.h"

namespace {
TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}
TBcd Days(const char* text)
{
    return TBcd::Parse(QString::fromLatin1(text));
}

void AddLeave(TPayrollSeed& seed, const char* employee, TDateTime date, const char* type, const char* days)
{
    seed.Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute, RowVer) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
        { seed.Db->NextValue(QStringLiteral("LV_APP")), QString::fromLatin1(employee), date, date, QStringLiteral("Leave of %1").arg(QString::fromLatin1(employee)),
            QString::fromLatin1(type), Days(days) });
}

void AddGroup(TPayrollSeed& seed, const char* table, const char* code, const char* description)
{
    seed.Db->Execute(QStringLiteral("INSERT INTO %1 (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)")
                         .arg(QString::fromLatin1(table)),
        { seed.Db->NextValue(QString::fromLatin1(table)), QString::fromLatin1(code), QString::fromLatin1(description) });
}

class LeaveDashboardData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        const struct {
            const char* Code;
            const char* Gender;
            TDateTime Join, Resign;
            bool Active;
            const char* Branch;
            const char* Department;
        } people[] = {
            { "E1", "M", D(2020, 1, 6), TDateTime(), true, "KL", "FIN" },
            { "E2", "F", D(2024, 3, 5), TDateTime(), true, "KL", "----" },
            { "E3", "M", D(2019, 5, 1), D(2024, 3, 31), true, "PG", "----" },
            { "E4", "F", D(2019, 5, 1), TDateTime(), false, "PG", "----" },
            { "E5", "F", D(2023, 9, 1), TDateTime(), true, "NOPE", "----" },
            { "E6", "M", D(2021, 1, 4), D(2024, 2, 10), true, "KL", "FIN" },
        };
        for (const auto& p : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(p.Code);
            e.Gender = QString::fromLatin1(p.Gender);
            e.JoinDate = p.Join;
            e.ResignDate = p.Resign;
            e.Active = p.Active;
            Seed->Employee(e);
            Seed->Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ?, Branch = ?, Department = ? WHERE Code = ?"),
                { QStringLiteral("Person %1").arg(e.Code), QString::fromLatin1(p.Branch), QString::fromLatin1(p.Department), e.Code });
        }
        Seed->Db->Execute(QStringLiteral("UPDATE HR_EMP SET ConfirmDate = ? WHERE Code = 'E5'"), { D(2024, 3, 10) });
        AddGroup(*Seed, "HR_BRANCH", "KL", "Kuala Lumpur");
        AddGroup(*Seed, "HR_BRANCH", "PG", "Penang");
        AddGroup(*Seed, "HR_DEPARTMENT", "FIN", "Finance");
        // AL and MC are the company's two entitled types, in that order.
        AddLeave(*Seed, "E1", D(2024, 1, 10), "AL", "1");
        for (int day : { 4, 5 })
            AddLeave(*Seed, "E1", D(2024, 3, day), "AL", "1");
        AddLeave(*Seed, "E1", D(2024, 3, 6), "AL", "0.5");
        AddLeave(*Seed, "E1", D(2024, 3, 20), "AL", "0"); // withdrawn
        AddLeave(*Seed, "E2", D(2024, 3, 31), "MC", "1");
        AddLeave(*Seed, "E2", D(2024, 4, 1), "MC", "1");
        AddLeave(*Seed, "E3", D(2024, 3, 15), "AL", "1");
        AddLeave(*Seed, "E3", D(2024, 3, 15), "UL", "1");
        AddLeave(*Seed, "E4", D(2024, 3, 15), "AL", "0.5");
        AddLeave(*Seed, "E5", D(2024, 3, 15), "XX", "1"); // a type not listed
        AddLeave(*Seed, "X9", D(2024, 3, 15), "AL", "1"); // no employee record
        AddLeave(*Seed, "E1", D(2023, 12, 29), "AL", "1"); // last year
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        Seed = nullptr;
    }
    static TPayrollSeed* Seed;
};
TPayrollSeed* LeaveDashboardData::Seed = nullptr;

TEST_F(LeaveDashboardData, MonthAndYearFiguresCoverTheWholeWindow)
{
    const auto data = TDashboardDataProvider_LV(Seed->Db).GetData(D(2024, 3, 15));
    EXPECT_EQ(data->LT0, "AL");
    EXPECT_EQ(data->LT1, "MC");
    EXPECT_EQ(data->DayDisplayFormat, ",0.0;-,0.0;0");
    EXPECT_EQ(data->MTD.DateFrom, D(2024, 3, 1));
    EXPECT_EQ(data->MTD.DateTo, D(2024, 3, 31));
    EXPECT_EQ(data->YTD.DateFrom, D(2024, 1, 1));
    EXPECT_EQ(data->YTD.DateTo, D(2024, 12, 31));

    const struct {
        const char* Name;
        const TLVWindow& W;
        int TotalEE, MaleEE, FemaleEE, Joined, Resigned, Confirmed, Turnover, Absent;
        const char *LT0Days, *LT1Days, *OtherDays;
        int LT0EE, LT1EE, OtherEE;
    } cases[] = {
        // The head count on 31 March: E1, E2, E3 (resigns that day) and E5;
        // E4 is inactive, E6 gone. Leave after the 15th counts (E2 on the
        // 31st); the withdrawn day, X9's day and the unlisted type do not.
        // Absence: 6 days / (31 days x 4) = 4.8 %.
        { "March", data->MTD, 4, 2, 2, 1, 1, 1, 25, 4, "4.0", "1", "1", 3, 1, 1 },
        // On 31 December E3 is gone: 2 resignations over 3 heads.
        { "2024", data->YTD, 3, 1, 2, 1, 2, 1, 66, 0, "5.0", "2", "1", 3, 1, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.W.TotalEE, c.TotalEE);
        EXPECT_EQ(c.W.MaleEE, c.MaleEE);
        EXPECT_EQ(c.W.FemaleEE, c.FemaleEE);
        EXPECT_EQ(c.W.EEJoined, c.Joined);
        EXPECT_EQ(c.W.EEResigned, c.Resigned);
        EXPECT_EQ(c.W.EEConfirmed, c.Confirmed);
        EXPECT_EQ(c.W.EETurnover, c.Turnover);
        EXPECT_EQ(c.W.EEAbsent, c.Absent);
        EXPECT_EQ(c.W.LT0_TotalDays, Days(c.LT0Days));
        EXPECT_EQ(c.W.LT1_TotalDays, Days(c.LT1Days));
        EXPECT_EQ(c.W.LTOther_TotalDays, Days(c.OtherDays));
        EXPECT_EQ(c.W.LT0_TotalEE, c.LT0EE);
        EXPECT_EQ(c.W.LT1_TotalEE, c.LT1EE);
        EXPECT_EQ(c.W.LTOther_TotalEE, c.OtherEE);
    }
    // The year's records with their employees, the unlisted type among
    // them; none of last year, of X9 or withdrawn.
    EXPECT_EQ(data->LeaveApps.size(), 10u);
    for (const TLeaveDashboardApp& a : data->LeaveApps) {
        EXPECT_NE(a.Employee, "X9");
        EXPECT_FALSE(a.LeaveDay.IsZero());
        EXPECT_EQ(a.LeaveDate.Year(), 2024);
        EXPECT_EQ(a.Name, QStringLiteral("Person %1").arg(a.Employee));
    }
    EXPECT_EQ(data->LeaveApps.front().Branch, "KL");
    EXPECT_EQ(data->LeaveApps.front().Description, "Leave of E1");
}

TEST_F(LeaveDashboardData, TheAttendanceSplitCountsEachEmployeeOnFileAsOneHead)
{
    TDashboardDataProvider_LV provider(Seed->Db);
    const auto text = [](const std::vector<TAttendance>& groups) {
        QStringList out;
        for (const TAttendance& g : groups)
            out << QStringLiteral("%1 %2: work %3, %4 %5 %6 = %7")
                       .arg(g.AnalysisCode, g.AnalysisDesc, g.Working.ToString(), g.LT0.ToString(), g.LT1.ToString(), g.LTOther.ToString())
                       .arg(g.TotalEmployee());
        return out;
    };
    // A day without clock records: nobody is at work, only leave shows.
    EXPECT_EQ(text(provider.GetAttendanceBranch(D(2024, 3, 15), QStringLiteral("AL"), QStringLiteral("MC"))),
        QStringList({ "PG Penang: work 0, 1 0 0.5 = 1" }));
    // KL: E1 and E2 clocked in, at work. PG: E3's two full days share one
    // head between AL and unpaid leave, E4 (inactive, still on the roll)
    // half a day of AL and clocked for the rest. E5's branch is unknown; the
    // default branch has nobody, and comes not at all. Fewest on leave
    // first.
    for (const char* e : { "E1", "E2", "E4", "E5" })
        Seed->Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, TransDate, Employee) VALUES (?, 0, ?, ?, ?)"),
            { Seed->Db->NextValue(QStringLiteral("TA_LOG_PAIR")), Seed->Db->NextValue(QStringLiteral("TA_LOG_PAIR")), D(2024, 3, 15),
                QString::fromLatin1(e) });
    EXPECT_EQ(text(provider.GetAttendanceBranch(D(2024, 3, 15), QStringLiteral("AL"), QStringLiteral("MC"))),
        QStringList({ "KL Kuala Lumpur: work 2, 0 0 0 = 2", "PG Penang: work 0.5, 1 0 0.5 = 2" }));
    // By department E5 is counted, the unlisted type as other leave.
    EXPECT_EQ(text(provider.GetAttendanceDepartment(D(2024, 3, 15), QStringLiteral("AL"), QStringLiteral("MC"))),
        QStringList({ "FIN Finance: work 1, 0 0 0 = 1", "---- Default Department: work 1.5, 1 0 1.5 = 4" }));
    Seed->Db->Execute(QStringLiteral("DELETE FROM TA_LOG_PAIR"));
}

TEST(LeaveDashboardRates, TurnoverAndAbsenceAreWholePercentsCutTowardZero)
{
    EXPECT_EQ(TurnoverRate(1, 3), 33);
    EXPECT_EQ(TurnoverRate(2, 3), 66);
    EXPECT_EQ(TurnoverRate(5, 0), 0);
    EXPECT_EQ(AbsenceRate(Days("31"), 31, 10), 10);
    EXPECT_EQ(AbsenceRate(Days("30.99"), 31, 10), 9);
    EXPECT_EQ(AbsenceRate(Days("31"), 31, 0), 0);
    // An employee is counted once over all the types of a list.
    const TLeaveDashboardApps apps {
        { "", "", "", "", "E1", "", D(2024, 3, 1), Days("1"), "UL", "" },
        { "", "", "", "", "E1", "", D(2024, 3, 2), Days("0.5"), "T/O", "" },
        { "", "", "", "", "E2", "", D(2024, 4, 1), Days("1"), "UL", "" },
        { "", "", "", "", "E3", "", D(2024, 3, 31), Days("1"), "ul", "" }, // the case differs
    };
    const TLeaveSummary s = LeaveAppSummary(apps, D(2024, 3, 1), D(2024, 3, 31), { "UL", "T/O" });
    EXPECT_EQ(s.Days, Days("1.5"));
    EXPECT_EQ(s.Employees, 1);
}

TEST(LeaveDashboardTypes, TheFirstTwoEntitledTypesInTheOrderMadeAreLT0AndLT1)
{
    TPayrollSeed seed;
    TPayrollSeed::TEmployee e;
    e.Code = QStringLiteral("E1");
    seed.Employee(e);
    for (const char* type : { "AL", "MC", "UL", "T/O", "ZZ" })
        AddLeave(seed, "E1", D(2024, 3, 4), type, "1");
    seed.Db->Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsActive, IsEntitle) VALUES (?, 'ZZ', 'Zeta', 0, 0)"),
        { seed.Db->NextValue(QStringLiteral("LV_TYPE")) });
    const auto figures = [&] { return TDashboardDataProvider_LV(seed.Db).GetData(D(2024, 3, 4)); };
    // None entitled: every day is another type's.
    seed.Db->Execute(QStringLiteral("UPDATE LV_TYPE SET IsEntitle = 0"));
    auto data = figures();
    EXPECT_TRUE(data->LT0.isEmpty() && data->LT1.isEmpty());
    EXPECT_TRUE(data->MTD.LT0_TotalDays.IsZero());
    EXPECT_EQ(data->MTD.LTOther_TotalDays, Days("5"));
    // One entitled: LT1 stays empty, only LT0 leaves the others.
    seed.Db->Execute(QStringLiteral("UPDATE LV_TYPE SET IsEntitle = 1 WHERE Code = 'UL'"));
    data = figures();
    EXPECT_EQ(data->LT0, "UL");
    EXPECT_TRUE(data->LT1.isEmpty());
    EXPECT_EQ(data->MTD.LTOther_TotalDays, Days("4"));
    // Made later is later, whatever the codes: ZZ after UL.
    seed.Db->Execute(QStringLiteral("UPDATE LV_TYPE SET IsEntitle = 1 WHERE Code = 'ZZ'"));
    data = figures();
    EXPECT_EQ(data->LT0, "UL");
    EXPECT_EQ(data->LT1, "ZZ");
    EXPECT_EQ(data->MTD.LTOther_TotalDays, Days("3"));
    EXPECT_EQ(data->MTD.LT1_TotalEE, 1);
}
} // namespace
