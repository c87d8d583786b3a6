// The package's suites, in the order the runner shows them: the master-data
// round trips, the pay-run scenarios, the rounding and the two date-range
// tables without a database, each where its source stands (a table of cases
// registers its rows in place).
//
// The allowed-date classes run here as well, but outside that order; so do
// the package's checks of its own harness, scenario base and order.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

// Every suite of the package's order, one a line.
const char* const kBaseSuites[] = {
    "TTestCase_OPF_PR_Allowance",
    "TTestCase_OPF_PR_Deduction",
    "TTestCase_OPF_PR_Overtime",
    "TTestCase_OPF_PR_Claim",
    "TTestCase_OPF_PR_Commission",
    "TTestCase_OPF_PR_Contribution",
    "TTestCase_OPF_PR_Frequency",
    "TTestCase_OPF_PR_PaymentMethod",
    "TTestCase_OPF_HR_EMP_AL",
    "TTestCase_OPF_HR_EMP_DE",
    "TTestCase_OPF_PR_Wages",
    "TTestCase_Contribution_EPFRate",
    "TTestCase_Process_Basic",
    "TTestCase_Process_Pending",
    "TTestCase_Process_Pending_Override_01",
    "TTestCase_Process_Basic_Pending",
    "TTestCase_Process_CalcAuto_If_HasPending",
    "TTestCase_PaySheet_P04",
    "TTestCase_PayrollProcessor",
    "TTestCase_Payroll_Trans_WA",
    "TTestCase_Payroll_Trans_AL",
    "TTestCase_Payroll_Trans_OT",
    "TTestCase_Payroll_Trans_CO",
    "TTestCase_Payroll_Trans_CL",
    "TTestCase_Payroll_Trans_DE",
    "TTestCase_Payroll_Trans_UL",
    "TTestCase_Process_CalcAuto_If_HasPending_MultiCode",
    "TTestCase_Process_Advance_02",
    "TTestCase_Duration2WorkUnit",
    "TTestCase_Loan_Repayment_L01",
    "TTestCase_Loan_Repayment_L02",
    "TTestCase_PaySheet_P17",
    "TTestCase_PaySheet_P18",
    "TTestCase_PaySheet_P19",
    "TTestCase_PaySheet_P26",
    "TTestCase_Leave_Calculation",
    "TTestCase_RQ_00127",
    "TTestCase_BU_00768",
    "TTestCase_RQ_00118_Final",
    "TTestCase_RQ_00118_Freq",
    "TTestCase_RQ_00118_AdHoc",
    "TTestCase_RQ_00118_Mixed",
    "TTestCase_PaySheet_P30",
    "TTestCase_BU_01150",
    "TTestCase_PaySheet_P31",
    "TTestCase_PaySheet_P33",
    "TTestCase_Payroll_P01",
    "TTestCase_Payroll_P02",
    "TTestCase_PaySheet_P34",
    "TTestCase_PaySheet_P36",
    "TTestCase_PaySheet_P40",
    "TTestCase_EA",
    "TTestCase_EC",
    "TTestCase_Feature_2783",
    "TTestCase_Bug_2999",
    "TTestCase_Bug_3621",
    "TTestCase_Bug_3866",
    "TTestCase_Bug_4741",
    "TTestCase_Bug_5365",
    "TTestCase_Bug_5480",
    "TTestCase_Bug_5487",
    "TTestCase_Bug_5521",
    "TTestCase_Bug_5527",
    "TTestCase_Bug_5870",
    "TTest_RoundTo_5cent",
    "TTestCase_PayrollMonth_DateRange",
    "TTestCase_PayrollMonth_FrequencyDateRange",
};

// The allowed-date classes: their scenarios run, outside the order.
const char* const kAllowDateSuites[] = {
    "TTestCase_AllowDate_P01",
    "TTestCase_AllowDate_P02",
    "TTestCase_AllowDate_P03",
    "TTestCase_AllowDate_P04_WA",
    "TTestCase_AllowDate_P04_AL",
    "TTestCase_AllowDate_P04_OT",
    "TTestCase_AllowDate_P04_Comm",
    "TTestCase_AllowDate_P04_Claim",
    "TTestCase_AllowDate_P04_Paid_Leave",
    "TTestCase_AllowDate_P04_Unpaid_Leave",
    "TTestCase_AllowDate_P04_Director",
    "TTestCase_AllowDate_P04_Bonus",
    "TTestCase_AllowDate_P04_Loan",
    "TTestCase_AllowDate_P04_Deduction",
    "TTestCase_AllowDate_P04_CP38",
};

// The package's checks of its own frame.
const char* const kFrameSuites[] = {
    "TTestCase_Harness",
    "TTestCase_Persistence",
    "TTestCase_Harness_Smoke",
    "TTestCase_ScenarioBase",
    "TTestCase_PackageOrder",
};

[[maybe_unused]] const bool kWallTime = ReportWallTime("Tessaly.Payroll.testcase");

class TTestCase_PackageOrder : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder, TheSuitesRunInTheirOrder)
{
    const QStringList order = SuiteNames(kBaseSuites), allowDate = SuiteNames(kAllowDateSuites), frame = SuiteNames(kFrameSuites);
    ASSERT_EQ(order.size(), 67);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 67);
    ASSERT_EQ(allowDate.size(), 15);

    const TRegisteredSuites found = RegisteredSuites(order, allowDate + frame);
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, order);
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the lists apart";
    RecordProperty("AllowDateSuites", allowDate.join(u' ').toStdString());
}

} // namespace
