// The package's database suites, in the order the runner shows them, each
// with its check routines in the order of publication.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

struct TSuite2017 {
    const char* Name;
    QStringList Routines;
};

const TSuite2017 kDatabaseSuites2017[] = {
    { "TTestCase_Bug_4131", { "Test_AdHoc", "Test_Final" } },
    { "TTestCase_PCB_DecimalPlaces", { "Test_Freq", "Test_NonResident_Final" } },
};

// Suites written but left out of the build until they pass, by name; the
// order keeps their place.
const char* const kNotYetWritten2017[] = { "" };

// The package's check of its order.
const char* const kSuitesApart2017[] = {
    "TTestCase_PackageOrder_2017",
};

[[maybe_unused]] const bool kWallTime2017 = ReportWallTime("Tessaly.Payroll.MY2017.testcase");

class TTestCase_PackageOrder_2017 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2017, TheDatabaseSuitesRunInTheirOrder)
{
    QStringList order;
    for (const TSuite2017& s : kDatabaseSuites2017)
        order << QString::fromLatin1(s.Name);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 2);

    const TRegisteredSuites found = RegisteredSuites(order, SuiteNames(kSuitesApart2017));
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten2017)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
    for (const TSuite2017& s : kDatabaseSuites2017)
        if (found.Routines.contains(QString::fromLatin1(s.Name))) {
            EXPECT_EQ(found.Routines.value(QString::fromLatin1(s.Name)), s.Routines) << s.Name;
        }
}

} // namespace
