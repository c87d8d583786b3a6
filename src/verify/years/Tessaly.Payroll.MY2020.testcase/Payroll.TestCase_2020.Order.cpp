// The package's database suites, in the order the runner shows them, each
// with its check routines in the order of publication.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

struct TSuite2020 {
    const char* Name;
    QStringList Routines;
};

const TSuite2020 kDatabaseSuites2020[] = {
    { "TTestCase_MTD_2020", { "Test_Computerized_Example1" } },
    { "TTestCase_Bug_5377", { "Test_Case1" } },
    { "TTestCase_EPF_2020", { "Test_Case1" } },
    { "TTestCase_Bug_5419", { "Test_Case1" } },
    { "TTestCase_Bug_5464", { "Test_Case1", "Test_Case2" } },
    { "TTestCase_Bug_5434", { "Test_Case1", "Test_Case2" } },
};

// Suites written but left out of the build until they pass, by name; the
// order keeps their place.
const char* const kNotYetWritten2020[] = { "" };

// The package's check of its order.
const char* const kSuitesApart2020[] = { "TTestCase_PackageOrder_2020" };

[[maybe_unused]] const bool kWallTime2020 = ReportWallTime("Tessaly.Payroll.MY2020.testcase");

class TTestCase_PackageOrder_2020 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2020, TheDatabaseSuitesRunInTheirOrder)
{
    QStringList order;
    for (const TSuite2020& s : kDatabaseSuites2020)
        order << QString::fromLatin1(s.Name);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 6);

    const TRegisteredSuites found = RegisteredSuites(order, SuiteNames(kSuitesApart2020));
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten2020)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
    for (const TSuite2020& s : kDatabaseSuites2020) {
        if (found.Routines.contains(QString::fromLatin1(s.Name))) {
            EXPECT_EQ(found.Routines.value(QString::fromLatin1(s.Name)), s.Routines) << s.Name;
        }
    }
}

} // namespace
