// The claim summaries: grouping by year, employee and claim type (newest
// year first, then by code); the year-to-date totals and the excess over the
// limits of approved claims and payroll's paid amounts; the limits and paid
// amounts read from a company, an employee's own row over the claim type's.

#include <gtest/gtest.h>

#include "Claim.Summary.h"
#include "Errors.h"
#include "Payroll.Seed.h"

namespace {

// Builds one claim dated the 5th of the given month, so a case is told apart by year, month, type
// and status. A null code becomes a null variant, not an empty text, which lets a test hold a
// claim without a type. A status left out means the claim is pending and so adds nothing to the
// approved figures.
TClaimTran SummaryClaim(const char* employee, int y, int m, const char* code, const char* amount, int status = CloudClaim::Pending)
{
    TClaimTran c;
    c.Employee = QString::fromLatin1(employee);
    c.PostDate = TDateTime::EncodeDate(y, m, 5);
    c.PICode = code ? TVariant(QString::fromLatin1(code)) : TVariant();
    c.Amount = Currency::Parse(QString::fromLatin1(amount));
    c.Status = status;
    return c;
}

// The pointers refer to the vector's own elements, so the vector must outlive the summaries built
// from them and must not grow or be reassigned meanwhile. The tests rely on that identity: they
// compare addresses and change a claim after the build.
std::vector<TClaimTran*> SummaryPointers(std::vector<TClaimTran>& claims)
{
    std::vector<TClaimTran*> out;
    for (auto& c : claims)
        out.push_back(&c);
    return out;
}

TEST(ClaimSummary, ClaimsGroupByYearEmployeeAndTypeNewestYearFirst)
{
    // Five claims make four groups, since the March and November MED claims of E1 share year,
    // employee and type.
    std::vector<TClaimTran> claims { SummaryClaim("E1", 2023, 3, "MED", "10"), SummaryClaim("E1", 2023, 11, "MED", "20"),
        SummaryClaim("E1", 2023, 12, "TRV", "30"), SummaryClaim("E1", 2024, 1, "TRV", "40"), SummaryClaim("E2", 2023, 4, nullptr, "50") };
    const TClaimSummaries s = TClaimSummaryBuilder::Build(SummaryPointers(claims));
    QStringList keys;
    for (const auto& x : s)
        keys << QStringLiteral("%1/%2/%3").arg(x->EmpClaim().Year).arg(x->EmpClaim().Employee, x->EmpClaim().Code);
    // E2 stands before E1 within 2023 because its missing type reads as an empty code, which sorts
    // before MED and TRV. The code therefore decides before the employee does.
    EXPECT_EQ(keys, QStringList({ "2024/E1/TRV", "2023/E2/", "2023/E1/MED", "2023/E1/TRV" }));
    const TClaimSummary& med = *s[2];
    EXPECT_EQ(med.GetItems(3).TranCount(), 1);
    EXPECT_EQ(med.GetItems(11).TranCount(), 1);
    EXPECT_EQ(med.GetItems(11).Trans(0), &claims[1]);
    // Months run from 1 to 12 for the items and for the paid amounts alike; 13 and 0 are tried as
    // the nearest values outside that range.
    EXPECT_THROW(med.GetItems(13), EAssertionFailed);
    EXPECT_THROW(med.EmpClaim().GetAmounts(0), EAssertionFailed);
    // This claim is dated March and item 3 already holds it, so April's item must refuse it.
    EXPECT_THROW(med.GetItems(4).AddTran(&claims[0]), EAssertionFailed);
}

TEST(ClaimSummary, OnlyApprovedClaimsAndPaidAmountsCountTowardsTheLimits)
{
    // One February claim of each status, with amounts that differ, so a wrong sum shows which
    // claim was wrongly counted or left out.
    std::vector<TClaimTran> claims { SummaryClaim("E1", 2024, 2, "MED", "200", CloudClaim::Approved), SummaryClaim("E1", 2024, 2, "MED", "70"),
        SummaryClaim("E1", 2024, 2, "MED", "90", CloudClaim::Rejected) };
    TClaimSummaries s = TClaimSummaryBuilder::Build(SummaryPointers(claims));
    ASSERT_EQ(s.size(), 1u);
    TEmpClaim& e = s[0]->EmpClaim();
    // January has a paid amount and no claim, which shows that payroll's figure counts by itself.
    e.SetAmounts(1, 300_cur);
    e.YearlyLimit = 400_cur;
    e.MonthlyLimit = 250_cur;
    TClaimSummaryCalculator::Calculate(*s[0]);
    // Returns a reference to the live item, so each check reads the figures of the latest
    // calculation.
    const auto item = [&](int m) -> TClaimSummaryItem& { return s[0]->GetItems(m); };
    // January stands at 300: below the yearly 400, but 50 over the monthly 250.
    EXPECT_EQ(item(1).YTD, 300_cur);
    EXPECT_EQ(item(1).ExceedYearlyLimit, 0_cur);
    EXPECT_EQ(item(1).ExceedMonthlyLimit, 50_cur);
    // From February the total is 300 paid + 200 approved = 500, which is 100 over the yearly 400.
    // Months without movement carry both the total and the excess forward.
    for (int m = 2; m <= 12; ++m) {
        EXPECT_EQ(item(m).YTD, 500_cur) << m;
        EXPECT_EQ(item(m).ExceedYearlyLimit, 100_cur) << m;
    }
    // The monthly limit looks at February alone: 200 approved is under 250, whatever January left
    // over. The total amount still takes in every status, 200 + 70 + 90 = 360.
    EXPECT_EQ(item(2).ExceedMonthlyLimit, 0_cur);
    EXPECT_EQ(item(2).TotalAmount(), 360_cur);
    EXPECT_EQ(item(2).TranCount(), 3);
    EXPECT_EQ(item(2).ApprovedCount(), 1);
    EXPECT_EQ(item(2).RejectedAmount(), 90_cur);

    // A decision moves this month and every later one at the next calculation.
    claims[1].Status = CloudClaim::Approved;
    // The approved amount follows the claim's present status through the pointer, 200 + 70 = 270,
    // while the year-to-date total is stored and stays at 500 until it is calculated again.
    EXPECT_EQ(item(2).ApprovedAmount(), 270_cur);
    EXPECT_EQ(item(2).YTD, 500_cur);
    TClaimSummaryCalculator::Calculate(*s[0]);
    // 300 + 270 = 570 for the year so far, and 270 against the monthly 250 leaves 20 over.
    EXPECT_EQ(item(2).YTD, 570_cur);
    EXPECT_EQ(item(12).YTD, 570_cur);
    EXPECT_EQ(item(2).ExceedMonthlyLimit, 20_cur);

    // No limit is unlimited; a limit of 0 is a limit.
    e.YearlyUnlimited = true;
    // The yearly limit of 400 is still set, yet the flag overrides it and the excess drops to 0.
    // With a monthly limit of 0 the whole 270 is over.
    e.MonthlyLimit = 0_cur;
    TClaimSummaryCalculator::Calculate(*s[0]);
    EXPECT_EQ(item(12).ExceedYearlyLimit, 0_cur);
    EXPECT_EQ(item(2).ExceedMonthlyLimit, 270_cur);
}

// Seeds a company with two employees, two claim types, one limit row of an employee's own and one
// January 2024 payroll with three paid claims, so that each source the loader reads has a distinct
// value.
class ClaimSummaryLoader : public ::testing::Test {
protected:
    ClaimSummaryLoader()
    {
        for (const char* code : { "E1", "E2" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
        Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Person ' || Code, Email = LOWER(Code) || '@acme.test'"));
        // The two types mirror each other: MED has only a monthly limit, TRV only a yearly one.
        // The limits are wrapped as variants because the tuples in the list must share one type.
        for (const auto& [code, yearly, monthly] : { std::tuple { "MED", TVariant(), TVariant(250_cur) }, std::tuple { "TRV", TVariant(1000_cur), TVariant() } })
            Seed.Db->Execute(QStringLiteral("INSERT INTO PR_CL (AutoKey, Code, Description, IsDefault, IsActive, YearlyLimit, MonthlyLimit, RowVer) "
                                            "VALUES (?, ?, ?, 0, 1, ?, ?, 0)"),
                { Seed.Db->NextValue(QStringLiteral("PR_CL")), QString::fromLatin1(code), QString::fromLatin1(code), yearly, monthly });
        Seed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_CL (AutoKey, Code, PICode, YearlyLimit, MonthlyLimit) VALUES (?, 'E2', 'MED', 600, NULL)"),
            { Seed.Db->NextValue(QStringLiteral("HR_EMP_CL")) });
        const int64_t pr = Seed.Db->NextValue(QStringLiteral("PT_PROCESS"));
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, RowVer) VALUES (?, ?, 1, 2024, 1)"),
            { pr, TDateTime::EncodeDate(2024, 1, 31) });
        // E1 has two MED payments in the same month, so the loader has to add them up: 300 + 25 =
        // 325.
        for (const auto& [employee, code, amount] : { std::tuple { "E1", "MED", 300_cur }, std::tuple { "E1", "MED", 25_cur }, std::tuple { "E2", "TRV", 80_cur } }) {
            const int64_t key = Seed.Db->NextValue(QStringLiteral("PT_TRANS"));
            Seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, "
                                            "ContribAttr) VALUES (?, ?, ?, 'CL', ?, ?, '----', '----', '----', ?, 65535)"),
                { key, pr, key, QString::fromLatin1(code), QString::fromLatin1(employee), amount });
        }
    }
    TPayrollSeed Seed;
};

TEST_F(ClaimSummaryLoader, DetailsLimitsAndPaidAmountsComeFromTheCompany)
{
    std::vector<TClaimTran> claims { SummaryClaim("E1", 2024, 2, "MED", "10"), SummaryClaim("E2", 2024, 2, "MED", "10"),
        SummaryClaim("E2", 2024, 3, "TRV", "10"), SummaryClaim("X9", 2024, 3, "MED", "10") };
    TClaimSummaries s = TClaimSummaryBuilder::Build(SummaryPointers(claims));
    // The loader fills the summaries in place through these plain pointers; ownership stays with
    // the list they came from.
    std::vector<TClaimSummary*> all;
    for (auto& x : s)
        all.push_back(x.get());
    TLoader_ClaimSummary(Seed.Db).Execute(all);
    // Looks a summary up by employee and type, so the checks don't depend on sort order. The year
    // can be left out because every claim here is of 2024.
    const auto of = [&](const char* employee, const char* code) -> TEmpClaim& {
        for (auto& x : s)
            if (x->EmpClaim().Employee == QLatin1String(employee) && x->EmpClaim().Code == QLatin1String(code))
                return x->EmpClaim();
        throw EKeyNotFound(QString::fromLatin1(employee));
    };
    const TEmpClaim& e1 = of("E1", "MED");
    EXPECT_EQ(e1.Name, QStringLiteral("Person E1"));
    EXPECT_EQ(e1.Email, QStringLiteral("e1@acme.test"));
    // MED's null yearly limit arrives as the unlimited flag, not as a limit of 0.
    EXPECT_TRUE(e1.YearlyUnlimited);
    EXPECT_FALSE(e1.MonthlyUnlimited);
    EXPECT_EQ(e1.MonthlyLimit, 250_cur);
    EXPECT_EQ(e1.GetAmounts(1), 325_cur);
    EXPECT_EQ(e1.GetAmounts(2), 0_cur);
    // E2's own row: a yearly limit, and no monthly one although the type has.
    const TEmpClaim& e2 = of("E2", "MED");
    EXPECT_FALSE(e2.YearlyUnlimited);
    EXPECT_EQ(e2.YearlyLimit, 600_cur);
    EXPECT_TRUE(e2.MonthlyUnlimited);
    // E2 has no row of its own for TRV, so the claim type's yearly 1000 applies.
    EXPECT_EQ(of("E2", "TRV").GetAmounts(1), 80_cur);
    EXPECT_EQ(of("E2", "TRV").YearlyLimit, 1000_cur);
    // An employee the company lacks: no details, limits of 0 that count.
    const TEmpClaim& x9 = of("X9", "MED");
    EXPECT_EQ(x9.Name, QString());
    // For a known employee MED's null yearly limit would mean unlimited, as it does for E1; here
    // the flag stays off.
    EXPECT_FALSE(x9.YearlyUnlimited);
    EXPECT_FALSE(x9.MonthlyUnlimited);

    // The same summary passed twice gives the same key twice, which is refused.
    EXPECT_THROW(TLoader_ClaimSummary(Seed.Db).Execute({ all[0], all[0] }), EDuplicateKey);
}

} // namespace
