// The package's database suites, in the order the runner shows them, each
// with its check routines in the order of publication (a suite's table of
// cases after its own routines). The EIS calculator of the year runs beside
// them, outside that order (its table of bands registers after every other
// suite).

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

struct TSuite2018 {
    const char* Name;
    QStringList Routines;
};

const TSuite2018 kDatabaseSuites2018[] = {
    { "TTestCase_EIS_2018",
        { "Test_Bug_4526", "Test_AdHoc_Final", "Test_Age_18", "Test_Age_60", "Test_Age_GreaterThan_60", "Test_Age_LessThan_18", "Test_Final",
            "Test_Freq_AdHoc_Final", "Test_Freq_Final" } },
    { "TTestCase_MTD_2018", { "Test_Bug_4606_Case1", "Test_Computerized_Example1" } },
    { "TTestCase_Feature_4534", { "Test_AdHoc_Final", "Test_Final", "Test_Freq_AdHoc_Final", "Test_Freq_Final" } },
};

// Suites written but left out of the build until they pass, by name; the
// order keeps their place.
const char* const kNotYetWritten2018[] = { "" };

// The calculator suite of the year, and the package's check of its order.
const char* const kSuitesApart2018[] = {
    "TTest_EISCalculator_2018",
    "TTestCase_PackageOrder_2018",
};

[[maybe_unused]] const bool kWallTime2018 = ReportWallTime("Tessaly.Payroll.MY2018.testcase");

class TTestCase_PackageOrder_2018 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2018, TheDatabaseSuitesRunInTheirOrder)
{
    QStringList order;
    for (const TSuite2018& s : kDatabaseSuites2018)
        order << QString::fromLatin1(s.Name);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 3);

    const TRegisteredSuites found = RegisteredSuites(order, SuiteNames(kSuitesApart2018));
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten2018)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
    for (const TSuite2018& s : kDatabaseSuites2018)
        if (found.Routines.contains(QString::fromLatin1(s.Name))) {
            EXPECT_EQ(found.Routines.value(QString::fromLatin1(s.Name)), s.Routines) << s.Name;
        }
}

} // namespace
