// The package's pay-sheet suites, in the order the runner shows them. The
// calculator suites without a database run as well, apart from that order;
// so do the checks of the package's own comparison run and this order.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

// Every pay-sheet suite of the package, one a line.
const char* const kPaySheet2008Suites[] = {
    "TTestCase_PaySheet_2008",
    "TTestCase_PaySheet_P01_2008",
    "TTestCase_PaySheet_P02_2008",
    "TTestCase_PaySheet_P03_2008",
    "TTestCase_PaySheet_P05_2008",
    "TTestCase_PaySheet_P06_2008",
    "TTestCase_PaySheet_P07_2008",
    "TTestCase_PaySheet_P08_2008",
    "TTestCase_PaySheet_P09_2008",
    "TTestCase_PaySheet_P10_2008",
    "TTestCase_PaySheet_P11_2008",
    "TTestCase_PaySheet_P12_2008",
    "TTestCase_PaySheet_P13_2008",
    "TTestCase_PaySheet_P14_2008",
    "TTestCase_PaySheet_P16_2008",
    "TTestCase_Round_NetPay_2008",
    "TTestCase_Process_Advance_01_2008",
    "TTestCase_Process_Pending_Override_02_2008",
};

// Suites of the order that this program does not hold yet, one a line; a
// suite that lands takes its line out.
const std::vector<const char*> kNotYetWritten = {};

// The calculator suites, without a database (a table of worked examples by
// the name after its instantiation's).
const char* const kCalculatorSuites[] = {
    "TTestCaseSocsoCalculator_NoCategory",
    "TTest_PCBCategory",
    "TTest_PCBCalculator",
    "TTest_BonusPCBCalculator",
    "TTest_TIterator_HasContrib_PCB_Normal",
    "TTest_TIterator_AllowanceCode",
    "TTest_TIterator_DeductionCode",
    "TTest_TIterator_SumSignValue_Allowance",
    "TTest_TIterator_SumSignValue_Deduction",
    "TTest_TIterator_SumSignValue_GUID",
    "TTest_EPFCalculator",
    "TTestCase_EPFCalculator_Balance",
    "TSoscoCalculatorParent",
    "TTest_TIterator_HasContrib_EPF_Normal",
    "TTest_TIterator_HasContrib_EPF_Bonus",
    "TTest_TIterator_HasContrib_EPF_Director",
    "TTest_TIterator_HasContribSOCSO",
    "TTest_CalcMonthlySalary",
    "TTest_MY_EPF",
    "TTest_MY_EPF_GetContribEPFAmount",
    "TTest_MY_SOCSO",
    "TTest_MY_PCB",
};

// The package's checks of its own frame.
const char* const kFrameSuites2008[] = {
    "TTestCase_PaySheet_CompareRun",
    "TTestCase_PackageOrder_2008",
};

[[maybe_unused]] const bool kWallTime2008 = ReportWallTime("Tessaly.Payroll.MY2008.testcase");

class TTestCase_PackageOrder_2008 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2008, TheSuitesRunInTheirOrder)
{
    const QStringList all = SuiteNames(kPaySheet2008Suites);
    ASSERT_EQ(all.size(), 18);
    ASSERT_EQ(QSet<QString>(all.begin(), all.end()).size(), 18);

    const TRegisteredSuites found = RegisteredSuites(all, SuiteNames(kCalculatorSuites) + SuiteNames(kFrameSuites2008));
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(all, SuiteNames(kNotYetWritten)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the lists apart";
}

} // namespace
