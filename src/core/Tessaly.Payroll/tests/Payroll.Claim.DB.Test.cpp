// The claim loader on a seeded company: which pending claims are loaded,
// the limits an employee's own row replaces, and what the month and the
// year already paid count.

#include <gtest/gtest.h>

#include "Payroll.Claim.DB.h"
#include "Payroll.Seed.h"

namespace {

TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// A June 2024 run. Zul (E1) and Aminah (E2) have claims pending; Kamal (E3)
// was paid a claim in March but has nothing pending; Mei (E9) has a pending
// claim but is left out when the run names its employees.
class ClaimLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [code, name] : { std::pair { "E1", "Zul" }, { "E2", "Aminah" }, { "E3", "Kamal" }, { "E9", "Mei" } }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
            Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ? WHERE Code = ?"), { QString::fromLatin1(name), e.Code });
        }
        ClaimType("TRAVEL", Currency::FromUnits(1200), Currency::FromUnits(200));
        ClaimType("MEAL", TVariant(), Currency::FromUnits(100));
        // Zul's own TRAVEL limits: none for the year, 250 a month.
        Seed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_CL (AutoKey, Code, PICode, YearlyLimit, MonthlyLimit) VALUES (1, 'E1', 'TRAVEL', NULL, 250)"));

        Pending(101, "E1", "TRAVEL", D(2024, 6, 10), "150.00");
        Pending(102, "E1", "TRAVEL", D(2024, 6, 1), "80.00");
        Pending(103, "E1", "TRAVEL", D(2024, 7, 1), "70.00"); // after the range
        Pending(104, "E1", "TRAVEL", D(2024, 6, 30), "10.00");
        Pending(105, "E2", "MEAL", D(2024, 6, 5), "60.00");
        Pending(106, "E2", "MEAL", D(2024, 6, 2), "40.00"); // paid by run 2
        Pending(107, "E2", "TRAVEL", D(2024, 5, 31), "5.00"); // before the range
        Pending(108, "E9", "MEAL", D(2024, 6, 3), "30.00");
        Pending(109, "E1", "GONE", D(2024, 6, 3), "30.00"); // no such claim type

        Run(1, 2024, 3, true);
        Run(2, 2024, 6, false);
        Run(3, 2024, 6, true); // month end of the month: not before this run
        Run(4, 2023, 6, false);
        Run(5, 2024, 7, false);
        Paid(1, "E1", "CL", "TRAVEL", "300.00");
        Paid(2, "E1", "CL", "TRAVEL", "20.00");
        Paid(3, "E1", "CL", "TRAVEL", "1000.00");
        Paid(4, "E1", "CL", "TRAVEL", "2000.00");
        Paid(5, "E1", "CL", "TRAVEL", "3000.00");
        Paid(1, "E1", "AL", "TRAVEL", "4000.00"); // an allowance of the same code
        Paid(2, "E2", "CL", "MEAL", "40.00", 106);
        Paid(1, "E3", "CL", "TRAVEL", "50.00");
    }

    void ClaimType(const char* code, const TVariant& yearly, const TVariant& monthly)
    {
        Seed.Db->Execute(QStringLiteral("INSERT INTO PR_CL (AutoKey, Code, Description, YearlyLimit, MonthlyLimit) VALUES (?, ?, ?, ?, ?)"),
            { Seed.Db->NextValue(QStringLiteral("PR_CL")), QString::fromLatin1(code), QString::fromLatin1(code) + QStringLiteral(" claims"), yearly, monthly });
    }
    void Pending(int64_t key, const char* employee, const char* code, TDateTime post, const char* amount)
    {
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, "
                                        "Description, Ref1, Ref2, Amount) VALUES (?, ?, ?, ?, ?, 'PR', 'JB', 'TK', ?, ?, 'R1', 'R2', ?)"),
            { key, post.AddDays(-3), post.AddDays(-2), post, QString::fromLatin1(employee), QString::fromLatin1(code),
                QStringLiteral("claim %1").arg(key), Currency::Parse(QString::fromLatin1(amount)) });
    }
    void Run(int64_t prKey, int year, int month, bool monthEnd)
    {
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, IsMonthEnd) VALUES (?, ?, ?, ?, ?)"),
            { prKey, D(year, month, 28), month, year, monthEnd ? 1 : 0 });
    }
    void Paid(int64_t prKey, const char* employee, const char* type, const char* code, const char* amount, int64_t transKey = 0)
    {
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                                        "VALUES (?, ?, ?, ?, ?, ?, 'PR', 'JB', 'TK', ?)"),
            { Seed.Db->NextValue(QStringLiteral("PT_TRANS")), prKey, transKey ? transKey : 9000 + ++FKey, QString::fromLatin1(type),
                QString::fromLatin1(code), QString::fromLatin1(employee), Currency::Parse(QString::fromLatin1(amount)) });
    }

    static QStringList Keys(const TClaimArray& claims)
    {
        QStringList out;
        for (const TClaimPtr& c : claims) {
            QString line = c->Employee() + u',' + c->Code() + u':';
            for (int i = 0; i < c->TranCount(); ++i)
                line += u' ' + QString::number(c->Trans(i).TransKey());
            out << line;
        }
        return out;
    }

    TPayrollSeed Seed;
    int FKey = 0;
};

TEST_F(ClaimLoader, LoadsThePendingClaimsWithWhatTheMonthAndTheYearPaid)
{
    TLoader_Claim loader(2024, 6, D(2024, 6, 28), D(2024, 6, 1), D(2024, 6, 30), { QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3") });
    loader.Execute(Seed.Db);
    // Ordered by name; by post date within a claim; a second Execute starts afresh.
    const QStringList expected { "E2,MEAL: 105", "E1,TRAVEL: 102 101 104" };
    EXPECT_EQ(Keys(loader.Get_Items()), expected);
    EXPECT_EQ(Keys(loader.Execute(Seed.Db).Get_Items()), expected);

    const TClaimArray claims = loader.Get_Items();
    ASSERT_EQ(claims.size(), 2u);
    const TClaim& meal = *claims[0];
    EXPECT_EQ(meal.Name(), QStringLiteral("Aminah"));
    EXPECT_EQ(meal.Description(), QStringLiteral("MEAL claims"));
    EXPECT_TRUE(meal.YearlyUnlimited());
    EXPECT_FALSE(meal.MonthlyUnlimited());
    EXPECT_EQ(meal.MonthlyLimit(), Currency::FromUnits(100));
    // Run 2 is an earlier run of the month that is not its month end.
    EXPECT_EQ(meal.MTD(), Currency::FromUnits(40));
    EXPECT_EQ(meal.YTD(), Currency::FromUnits(40));
    EXPECT_FALSE(meal._ExceedMonthlyLimit()) << "40 + 60 equals the limit";

    const TClaim& travel = *claims[1];
    // The employee's own row replaces both limits; its null yearly limit lifts the type's.
    EXPECT_TRUE(travel.YearlyUnlimited());
    EXPECT_EQ(travel.MonthlyLimit(), Currency::FromUnits(250));
    // March counts for the year only; the month's own month end, another
    // year, a later month and an allowance of the same code not at all.
    EXPECT_EQ(travel.YTD(), Currency::FromUnits(320));
    EXPECT_EQ(travel.MTD(), Currency::FromUnits(20));
    EXPECT_EQ(travel.TotalAmountOfMonth(), Currency::FromUnits(260));
    EXPECT_TRUE(travel._ExceedMonthlyLimit());
    EXPECT_EQ(travel._MonthlyExceedAmount(), Currency::FromUnits(10));
    EXPECT_EQ(travel.PayYear(), 2024);

    const TTran& first = travel.Trans(0);
    EXPECT_EQ(first.PostDate(), D(2024, 6, 1));
    EXPECT_EQ(first.TransDate(), D(2024, 5, 30));
    EXPECT_EQ(first.EntryDate(), D(2024, 5, 29));
    EXPECT_EQ(first.Project(), QStringLiteral("PR"));
    EXPECT_EQ(first.Description(), QStringLiteral("claim 102"));
    EXPECT_EQ(first.Ref2(), QStringLiteral("R2"));
    EXPECT_EQ(first.Amount(), Currency::FromUnits(80));
    EXPECT_EQ(first.OAmount(), Currency::FromUnits(80));
    EXPECT_TRUE(first.Selected());
}

TEST_F(ClaimLoader, NoEmployeesLoadsEveryEmployee)
{
    TLoader_Claim loader(2024, 6, D(2024, 6, 28), D(2024, 6, 1), D(2024, 6, 30), {});
    EXPECT_EQ(Keys(loader.Execute(Seed.Db).Get_Items()), (QStringList { "E2,MEAL: 105", "E9,MEAL: 108", "E1,TRAVEL: 102 101 104" }));
}

TEST_F(ClaimLoader, ALongEmployeeListKeepsTheOrderOfNames)
{
    // Longer than one bound list: Zul in the first, Aminah and Mei in the last.
    QStringList codes { QStringLiteral("E1") };
    for (int i = 0; i < 1500; ++i)
        codes << QStringLiteral("X%1").arg(i);
    codes << QStringLiteral("E9") << QStringLiteral("E2");
    TLoader_Claim loader(2024, 6, D(2024, 6, 28), D(2024, 6, 1), D(2024, 6, 30), codes);
    const TClaimArray claims = loader.Execute(Seed.Db).Get_Items();
    EXPECT_EQ(Keys(claims), (QStringList { "E2,MEAL: 105", "E9,MEAL: 108", "E1,TRAVEL: 102 101 104" }));
    ASSERT_EQ(claims.size(), 3u);
    EXPECT_EQ(claims[2]->MTD(), Currency::FromUnits(20));
}

} // namespace
