// A new company's default codes ("----") as a clerk who makes no codes of
// his own pays with them: one employee of RM 2,600 (the default wages type)
// with a fixed allowance of RM 260 and a fixed deduction of RM 100 of the
// default codes, two hours of the default overtime (an hour's pay, "Calc
// System Pay Rate" taken) and a commission of RM 500 of the default code,
// paid in March 2024. Worked by hand:
//
// - The overtime base is the wages alone: the default allowance counts for
//   every base but the overtime one. An hour's pay 2,600 / 26 / 8 = 12.50,
//   the overtime 2 x 1 x 12.50 = 25.00 (with the allowance in the base it
//   was 2,860 / 208 x 2 = 27.50).
// - EPF wages leave the overtime out (the EPF Act's wages): 2,600 + 260 +
//   500 - 100 = 3,260, a band's upper end itself: employee 11 % 358.60, up
//   to 359.00; employer 13 % 423.80, up to 424.00.
// - HRDF wages are the wages, the allowance and the deduction, neither the
//   overtime nor the commission: 2,600 + 260 - 100 = 2,760, the levy at the
//   company's 0.5 % 13.80 (without the deduction, as it was, 2,860 and
//   14.30; with the commission 3,260 and 16.30).
// - The commission is additional remuneration: its line carries the
//   additional PCB's bit, not the normal one's.
//
// The same month in a company an earlier build made (the default overtime
// by the day and with EPF, 143, the default commission with the levy, 219),
// opened by this program: the upgrade keeps them, so the month is paid as
// that build paid it: the two units days, 2 x 2,600 / 26 = 200.00, EPF on
// 3,460 (381.00 / 450.00), the levy on 3,260 (16.30); and the
// administrator is told once, at his first sign-in, what differs from a
// new company's and why, the overtime keyed by the day among it.

#include <gtest/gtest.h>

#include "Payroll.EarlierBuild.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.Window.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"

namespace {

Currency DefaultsCur(const char* text) { return Currency::Parse(QString::fromLatin1(text)); }

// The month's entries through the screens, and its month-end run.
int64_t DefaultsEnterAndPayMarch(TScenarioCompany& company)
{
    TScenarioEmployee e;
    e.Name = QStringLiteral("Siti Nurhaliza binti Omar");
    e.NewIC = QStringLiteral("920815105432");
    e.DOB = TDateTime::EncodeDate(1992, 8, 15);
    e.Gender = QStringLiteral("F");
    e.JoinDate = TDateTime::EncodeDate(2020, 1, 6);
    e.Wages = DefaultsCur("2600");
    const QString code = TScenarioHR::AddEmployee(e);
    TScenarioHR::AddFixedAllowance(code, QStringLiteral("----"), DefaultsCur("260"));
    TScenarioHR::AddFixedDeduction(code, QStringLiteral("----"), DefaultsCur("100"));

    const TDateTime day = TDateTime::EncodeDate(2024, 3, 16);
    TScenarioPendingItem overtime { code, day, Currency(), QString(), { { QStringLiteral("WorkUnit"), TVariant(TBcd::Parse(u"2")) } } };
    TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingOvertime(), overtime, [](IBO& row) {
        auto& ot = dynamic_cast<IBO_Overtime&>(row);
        ot.CalculateSystemPayRate();
        ot.SetPayRate(ot.GetCalc_PayRate());
    });
    TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingCommission(), { code, day, DefaultsCur("500"), QString(), {} });

    company.Dialogs().Answer(qb_Yes);
    return TScenarioPayroll::RunMonthEnd(2024, 3);
}

Currency DefaultsSum(TScenarioCompany& company, int64_t run, const char* types)
{
    return company.Db()
        ->Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND PIType IN (%1)").arg(QLatin1String(types)),
            { TVariant(run) })
        ->Field(0)
        ->AsCurrency();
}

// The levy, worked out as a report of the month first reads it: the
// payroll summary of the run.
void DefaultsReadTheSummary(TScenarioCompany& company)
{
    company.Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    auto* summary = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(company, QStringLiteral("{533B1B19-8F34-407C-8AD0-E680EE982896}")));
    ASSERT_TRUE(summary);
    summary->Run();
}

class DefaultCodes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = std::make_unique<TScenarioCompany>();
        Run = DefaultsEnterAndPayMarch(*Company);
    }
    static void TearDownTestSuite() { Company.reset(); }

    static Currency Sum(const char* types) { return DefaultsSum(*Company, Run, types); }

    static inline std::unique_ptr<TScenarioCompany> Company;
    static inline int64_t Run = 0;
};

TEST_F(DefaultCodes, PayAsTheRulesOfTheirKindsGive)
{
    EXPECT_EQ(Sum("'OT'"), DefaultsCur("25"));
    EXPECT_EQ(-Sum("'EE'"), DefaultsCur("359"));
    EXPECT_EQ(-Sum("'ER'"), DefaultsCur("424"));
    const int commission = Company->Db()->Open(QStringLiteral("SELECT ContribAttr FROM PT_TRANS WHERE PRKey = ? AND PIType = 'CO'"), { TVariant(Run) })
                               ->Field(0)
                               ->AsInteger();
    EXPECT_EQ(commission & (4 | 64), 64);

    DefaultsReadTheSummary(*Company);
    EXPECT_EQ(Sum("'WH'"), DefaultsCur("2760"));
    EXPECT_EQ(Sum("'HR'"), DefaultsCur("13.80"));
}

// A company of the builds before 2b133ceb (version 130.1), which gave the
// default overtime EPF and the default commission the levy.
TEST(UpgradedDefaultCodes, KeepTheirSettingsPayAsBeforeAndAreToldOnce)
{
    TScenarioCompany company(TScenarioCompany::TUpgradedStart { {}, [](const IDBConnectionPtr& c) {
                                                                   ShapeAsEarlierBuild(c, { "e6cfef7", false, false, false, true, 1 });
                                                               } });
    const QString told = QStringLiteral(
        "Default Overtime counts for EPF; a new company's does not: the EPF Act's wages leave overtime out.\n"
        "Default Commission counts for the HRDF levy; a new company's does not: the levy's wages are basic pay and fixed allowances.\n"
        "Default Overtime is paid by the day (its Unit Type is Daily): overtime keyed on it counts days, not hours; a new company's is paid by "
        "the hour.");
    ASSERT_EQ(company.Dialogs().Texts().size(), 1) << company.Dialogs().Texts().join(u'|').toStdString();
    const QString notice = company.Dialogs().Texts().front();
    EXPECT_TRUE(notice.contains(told)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Payroll, Maintenance: Maintain Overtime..., Maintain Commission..."))) << notice.toStdString();
    for (const auto& [table, bits] : { std::pair { "PR_OT", 143 }, std::pair { "PR_CO", 219 }, std::pair { "PR_AL", 159 }, std::pair { "PR_DE", 159 } })
        EXPECT_EQ(company.Db()->Open(QStringLiteral("SELECT ContribAttr FROM %1 WHERE Code = '----'").arg(QLatin1String(table)))->Field(0)->AsInteger(), bits)
            << table;
    EXPECT_EQ(company.Db()->Open(QStringLiteral("SELECT UnitType FROM PR_OT WHERE Code = '----'"))->Field(0)->AsString(), "D");

    const int64_t run = DefaultsEnterAndPayMarch(company);
    EXPECT_EQ(DefaultsSum(company, run, "'OT'"), DefaultsCur("200"));
    EXPECT_EQ(-DefaultsSum(company, run, "'EE'"), DefaultsCur("381"));
    EXPECT_EQ(-DefaultsSum(company, run, "'ER'"), DefaultsCur("450"));
    DefaultsReadTheSummary(company);
    EXPECT_EQ(DefaultsSum(company, run, "'WH'"), DefaultsCur("3260"));
    EXPECT_EQ(DefaultsSum(company, run, "'HR'"), DefaultsCur("16.30"));

    // Told once: his next sign-in says nothing of it.
    const qsizetype before = company.Dialogs().Texts().size();
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    EXPECT_EQ(company.Dialogs().Texts().size(), before) << company.Dialogs().Texts().join(u'|').toStdString();
}

} // namespace
