// The package's database suites, in the order the runner shows them, each
// with its check routines in the order of publication. The relief and
// exemption tables of the year run beside them, outside that order.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

struct TSuite2023 {
    const char* Name;
    QStringList Routines;
};

const TSuite2023 kDatabaseSuites2023[] = {
    { "TTestCase_Bug_5800", { "Test_Case1" } },
    { "TTestCase_Bug_5810", { "Test_Case1" } },
    { "TTestCase_MTD_2023", { "Test_Computerized_Example1" } },
    { "TTestCase_Bug_5973", { "Test_Case1" } },
};

// Suites written but left out of the build until they pass, by name; the
// order keeps their place.
const char* const kNotYetWritten2023[] = { "" };

// The relief and exemption tables of the year, and the package's check of
// its order.
const char* const kSuitesApart2023[] = {
    "TTestCase_TaxRelief_Default",
    "TTestCase_TaxRelief_1000",
    "TTestCase_TaxRelief_2000",
    "TTestCase_TaxRelief_2500",
    "TTestCase_TaxRelief_5500",
    "TTestCase_TaxRelief_6000",
    "TTestCase_TaxRelief_6002",
    "TTestCase_TaxRelief_6001",
    "TTestCase_TaxRelief_4500",
    "TTestCase_TaxExemption_1500",
    "TTestCase_TaxExemption_2000",
    "TTestCase_PackageOrder_2023",
};

[[maybe_unused]] const bool kWallTime2023 = ReportWallTime("Tessaly.Payroll.MY2023.testcase");

class TTestCase_PackageOrder_2023 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2023, TheDatabaseSuitesRunInTheirOrder)
{
    QStringList order;
    for (const TSuite2023& s : kDatabaseSuites2023)
        order << QString::fromLatin1(s.Name);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 4);

    const TRegisteredSuites found = RegisteredSuites(order, SuiteNames(kSuitesApart2023));
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten2023)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
    for (const TSuite2023& s : kDatabaseSuites2023) {
        if (found.Routines.contains(QString::fromLatin1(s.Name))) {
            EXPECT_EQ(found.Routines.value(QString::fromLatin1(s.Name)), s.Routines) << s.Name;
        }
    }
}

} // namespace
