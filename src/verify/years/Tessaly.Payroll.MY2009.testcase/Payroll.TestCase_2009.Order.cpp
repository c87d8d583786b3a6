// The package's database suites, in the order the runner shows them: the
// monthly tax deduction, the tables of new and changed advance payments,
// two advance-pay families and the three pay sheets. The calculator
// suites of the year run beside them, outside that order.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

// Every database suite of the package's order, one a line.
const char* const kDatabaseSuites[] = {
    "TTestCase_STD_2009",
    "TTestCase_Pending_Advance_Pay01",
    "TTestCase_Pending_Advance_Pay02",
    "TTestCase_Pending_Advance_Pay03",
    "TTestCase_Pending_Advance_Pay04",
    "TTestCase_PaySheet_P20",
    "TTestCase_PaySheet_P21",
    "TTestCase_PaySheet_P22",
};

// The calculator suites of the year, and the package's check of its order.
const char* const kSuitesApart[] = {
    "TTest_PCBCalculator_2009",
    "TTest_STDComputerised_2009",
    "TTestCase_MY_Payroll_2009",
    "TTest_STDSchedule_2009",
    "TTest_STDCalculator_NonResident_2009",
    "TTaxItems_Allowance_2009_TestCase",
    "TTaxItems_Deduction_2009_TestCase",
    "TTestCase_MY_Payroll_Logic_2009",
    "TTest_TIterator_HasContrib_SameYear_PCB_Additional",
    "TTestCase_PackageOrder_2009",
};

[[maybe_unused]] const bool kWallTime = ReportWallTime("Tessaly.Payroll.MY2009.testcase");

class TTestCase_PackageOrder_2009 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2009, TheDatabaseSuitesRunInTheirOrder)
{
    const QStringList order = SuiteNames(kDatabaseSuites), apart = SuiteNames(kSuitesApart);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 8);

    const TRegisteredSuites found = RegisteredSuites(order, apart);
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, order);
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
}

} // namespace
