// The package's database suites, in the order the runner shows them, each
// with its check routines in the order of publication.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

struct TSuite2019 {
    const char* Name;
    QStringList Routines;
};

const TSuite2019 kDatabaseSuites2019[] = {
    { "TTestCase_MTD_2019", { "Test_Computerized_Example1", "Test_Bug_4606_Case2", "Test_Bug_5116" } },
    { "TTestCase_Feature_5066", { "Test_Bug_5134", "Test_Case1", "Test_Case2", "Test_Case3", "Test_Case4" } },
    { "TTestCase_Bug_5170", { "Test_Case1" } },
    { "TTestCase_Feature_5307",
        { "Test_AdHoc_Final_Case1", "Test_AdHoc_Final_Case2", "Test_Final_Case1", "Test_Final_Case2", "Test_YTD_Case1", "Test_YTD_Case2" } },
    { "TTestCase_Bug_5357", { "Test_Case1" } },
};

// Suites written but left out of the build until they pass, by name; the
// order keeps their place.
const char* const kNotYetWritten2019[] = { "" };

// The package's check of its order.
const char* const kSuitesApart2019[] = {
    "TTestCase_PackageOrder_2019",
};

[[maybe_unused]] const bool kWallTime2019 = ReportWallTime("Tessaly.Payroll.MY2019.testcase");

class TTestCase_PackageOrder_2019 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2019, TheDatabaseSuitesRunInTheirOrder)
{
    QStringList order;
    for (const TSuite2019& s : kDatabaseSuites2019)
        order << QString::fromLatin1(s.Name);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 5);

    const TRegisteredSuites found = RegisteredSuites(order, SuiteNames(kSuitesApart2019));
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten2019)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
    for (const TSuite2019& s : kDatabaseSuites2019)
        if (found.Routines.contains(QString::fromLatin1(s.Name))) {
            EXPECT_EQ(found.Routines.value(QString::fromLatin1(s.Name)), s.Routines) << s.Name;
        }
}

} // namespace
