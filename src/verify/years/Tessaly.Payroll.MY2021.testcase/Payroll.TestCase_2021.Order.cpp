// The package's suites, in the order the runner shows them, each with its
// check routines in the order of publication.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

struct TSuite2021 {
    const char* Name;
    QStringList Routines;
};

const TSuite2021 kDatabaseSuites2021[] = {
    { "TTestCase_MTD_2021", { "Test_Computerized_Example1", "Test_Q1", "Test_Q2", "Test_Q3", "Test_Q4", "Test_Q5", "Test_Q6", "Test_Q7" } },
    { "TTestCase_Bug_5552", { "Test_Case1", "Test_Case2" } },
    { "TTestCase_Bug_5557", { "Test_Case1" } },
};

// Suites written but left out of the build until they pass, by name; the
// order keeps their place.
const char* const kNotYetWritten2021[] = { "" };

const char* const kSuitesApart2021[] = { "TTestCase_PackageOrder_2021" };

[[maybe_unused]] const bool kWallTime2021 = ReportWallTime("Tessaly.Payroll.MY2021.testcase");

class TTestCase_PackageOrder_2021 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2021, TheDatabaseSuitesRunInTheirOrder)
{
    QStringList order;
    for (const TSuite2021& s : kDatabaseSuites2021)
        order << QString::fromLatin1(s.Name);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 3);

    const TRegisteredSuites found = RegisteredSuites(order, SuiteNames(kSuitesApart2021));
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten2021)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
    for (const TSuite2021& s : kDatabaseSuites2021) {
        if (found.Routines.contains(QString::fromLatin1(s.Name))) {
            EXPECT_EQ(found.Routines.value(QString::fromLatin1(s.Name)), s.Routines) << s.Name;
        }
    }
}

} // namespace
