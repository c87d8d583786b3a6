// The package's database suites, in the order the runner shows them, each
// with its check routines in the order of publication: the questions of the
// monthly tax deduction on their own company first (their four steps run in
// this order, each building on the one before), then the scenarios on the
// program's company. The calculator suites of the year run beside them,
// outside that order.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

struct TSuite2016 {
    const char* Name;
    QStringList Routines;
};

const TSuite2016 kDatabaseSuites2016[] = {
    { "Questions_for_Monthly_Tax_Deduction_Computerised_2016", { "CreateTestData", "TPayrollProcessor_2016", "TPayroll_2016", "DropDatabase" } },
    { "TTestCase_Feature_3764", { "Test_AdHoc_AdHoc_Final", "Test_Freq_AdHoc_Final" } },
    { "TTestCase_Feature_3800",
        { "Test_AdHoc_Final_Case1", "Test_AdHoc_Final_Case2", "Test_Final_Case1", "Test_Final_Case2", "Test_Freq_Final_Case1",
            "Test_Freq_Final_Case2" } },
    { "TTestCase_Bug_4069", { "Test_MaritalStatus" } },
    { "TTestCase_TaxRelief_ParentCare", { "Test_Case1", "Test_Case2", "Test_Case3" } },
};

// Suites written but left out of the build until they pass, by name; the
// order keeps their place.
const char* const kNotYetWritten2016[] = { "" };

// The calculator suites of the year, and the package's check of its order.
const char* const kSuitesApart2016[] = {
    "TTest_TaxDeductChild_Calculator_2016",
    "TTest_STDComputerised_2016",
    "TTestCase_PackageOrder_2016",
};

[[maybe_unused]] const bool kWallTime2016 = ReportWallTime("Tessaly.Payroll.MY2016.testcase");

class TTestCase_PackageOrder_2016 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2016, TheDatabaseSuitesRunInTheirOrder)
{
    QStringList order;
    for (const TSuite2016& s : kDatabaseSuites2016)
        order << QString::fromLatin1(s.Name);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 5);

    const TRegisteredSuites found = RegisteredSuites(order, SuiteNames(kSuitesApart2016));
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten2016)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
    for (const TSuite2016& s : kDatabaseSuites2016)
        if (found.Routines.contains(QString::fromLatin1(s.Name))) {
            EXPECT_EQ(found.Routines.value(QString::fromLatin1(s.Name)), s.Routines) << s.Name;
        }
}

} // namespace
