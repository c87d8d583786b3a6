// A new company's default codes ("----") as a clerk who makes no codes of
// his own pays with them: one employee of RM 2,600 (the default wages type)
// with a fixed allowance of RM 260 and a fixed deduction of RM 100 of the
// default codes, two days of the default overtime (a day's pay, "Calc
// System Pay Rate" taken) and a commission of RM 500 of the default code,
// paid in March 2024. Worked by hand:
//
// - The overtime base is the wages alone: the default allowance counts for
//   every base but the overtime one. A day's pay 2,600 / 26 = 100.00, the
//   overtime 2 x 1 x 100.00 = 200.00 (with the allowance in the base it
//   was 2,860 / 26 x 2 = 220.00).
// - EPF wages leave the overtime out (the EPF Act's wages): 2,600 + 260 +
//   500 - 100 = 3,260, a band's upper end itself: employee 11 % 358.60, up
//   to 359.00; employer 13 % 423.80, up to 424.00 (with EPF on the
//   overtime 3,460: 381.00 / 450.00).
// - HRDF wages are the wages, the allowance and the deduction, neither the
//   overtime nor the commission: 2,600 + 260 - 100 = 2,760, the levy at the
//   company's 0.5 % 13.80 (without the deduction, as it was, 2,860 and
//   14.30; with the commission 3,260 and 16.30).
// - The commission is additional remuneration: its line carries the
//   additional PCB's bit, not the normal one's.

#include <gtest/gtest.h>

#include "Payroll.Setup.FormSets.h"
#include "Report.Window.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"

namespace {

Currency DefaultsCur(const char* text) { return Currency::Parse(QString::fromLatin1(text)); }

class DefaultCodes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = std::make_unique<TScenarioCompany>();
        TScenarioEmployee e;
        e.Name = QStringLiteral("Siti Nurhaliza binti Omar");
        e.NewIC = QStringLiteral("920815105432");
        e.DOB = TDateTime::EncodeDate(1992, 8, 15);
        e.Gender = QStringLiteral("F");
        e.JoinDate = TDateTime::EncodeDate(2020, 1, 6);
        e.Wages = DefaultsCur("2600");
        Code = TScenarioHR::AddEmployee(e);
        TScenarioHR::AddFixedAllowance(Code, QStringLiteral("----"), DefaultsCur("260"));
        TScenarioHR::AddFixedDeduction(Code, QStringLiteral("----"), DefaultsCur("100"));

        const TDateTime day = TDateTime::EncodeDate(2024, 3, 16);
        TScenarioPendingItem overtime { Code, day, Currency(), QString(), { { QStringLiteral("WorkUnit"), TVariant(TBcd::Parse(u"2")) } } };
        TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingOvertime(), overtime, [](IBO& row) {
            auto& ot = dynamic_cast<IBO_Overtime&>(row);
            ot.CalculateSystemPayRate();
            ot.SetPayRate(ot.GetCalc_PayRate());
        });
        TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingCommission(), { Code, day, DefaultsCur("500"), QString(), {} });

        Company->Dialogs().Answer(qb_Yes);
        Run = TScenarioPayroll::RunMonthEnd(2024, 3);
    }
    static void TearDownTestSuite() { Company.reset(); }

    static Currency Sum(const char* types)
    {
        return Company->Db()
            ->Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND PIType IN (%1)").arg(QLatin1String(types)),
                { TVariant(Run) })
            ->Field(0)
            ->AsCurrency();
    }

    static inline std::unique_ptr<TScenarioCompany> Company;
    static inline QString Code;
    static inline int64_t Run = 0;
};

TEST_F(DefaultCodes, PayAsTheRulesOfTheirKindsGive)
{
    EXPECT_EQ(Sum("'OT'"), DefaultsCur("200"));
    EXPECT_EQ(-Sum("'EE'"), DefaultsCur("359"));
    EXPECT_EQ(-Sum("'ER'"), DefaultsCur("424"));
    const int commission = Company->Db()->Open(QStringLiteral("SELECT ContribAttr FROM PT_TRANS WHERE PRKey = ? AND PIType = 'CO'"), { TVariant(Run) })
                               ->Field(0)
                               ->AsInteger();
    EXPECT_EQ(commission & (4 | 64), 64);

    // The levy is worked out as a report of the month first reads it: the
    // payroll summary of the run.
    Company->Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    auto* summary = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QStringLiteral("{533B1B19-8F34-407C-8AD0-E680EE982896}")));
    ASSERT_TRUE(summary);
    summary->Run();
    EXPECT_EQ(Sum("'WH'"), DefaultsCur("2760"));
    EXPECT_EQ(Sum("'HR'"), DefaultsCur("13.80"));
}

} // namespace
