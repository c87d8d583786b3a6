// The package's suites, in the order the runner shows them, each with the
// number of its check routines: 25 suites and 122 routines, in the order of
// their sources (a table of cases registers its rows where it stands).
// The two bases of the families of runs across a month hold no routines
// and are not listed.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <utility>
#include <vector>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

struct TSuite2012 {
    const char* Name;
    int Routines;
};

// Every suite of the package, one a line.
const TSuite2012 kSuites2012[] = {
    { "TTestCase_PaySheet_P37", 18 },
    { "TTestCase_PaySheet_P38", 2 },
    { "TTestCase_PaySheet_P39", 3 },
    { "TTestCase_PaySheet_P41", 5 },
    { "TTestCase_PaySheet_P42", 1 },
    { "TTestCase_STD_2012", 7 },
    { "TTestCase_PaySheet_P43_1", 6 },
    { "TTestCase_PaySheet_P43_2", 6 },
    { "TTestCase_PaySheet_P43_3", 15 },
    { "TTestCase_PaySheet_P43_4", 15 },
    { "TTestCase_PaySheet_P44", 3 },
    { "TTestCase_PaySheet_P45", 1 },
    { "TTestCase_PaySheet_P46", 2 },
    { "TTestCase_PaySheet_P47", 1 },
    { "TTestCase_PaySheet_P48", 1 },
    { "TTestCase_PaySheet_P49", 1 },
    { "TTestCase_PaySheet_P50", 1 },
    { "TTestCase_PaySheet_P51", 2 },
    { "TTestCase_PaySheet_P52_1", 2 },
    { "TTestCase_PaySheet_P52_2", 4 },
    { "TTestCase_PaySheet_P52_3", 8 },
    { "TTestCase_PaySheet_P53", 1 },
    { "TTestCase_PaySheet_P65", 14 },
    { "TTestCase_Bug_4562", 1 },
    { "TTestCase_Bug_4991", 2 },
};

// Suites of the order that this program does not hold yet, one a line; a
// suite that lands takes its line out.
const std::vector<const char*> kNotYetWritten = {
};

// The package's check of its own order.
const char* const kOrderSuite2012 = "TTestCase_PackageOrder_2012";

[[maybe_unused]] const bool kWallTime2012 = ReportWallTime("Tessaly.Payroll.MY2012.testcase");

class TTestCase_PackageOrder_2012 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2012, TheSuitesRunInTheirOrderWithTheirRoutines)
{
    QStringList order;
    int total = 0;
    for (const auto& suite : kSuites2012) {
        order << QString::fromLatin1(suite.Name);
        total += suite.Routines;
    }
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 25);
    ASSERT_EQ(total, 122);

    const TRegisteredSuites found = RegisteredSuites(order, { QString::fromLatin1(kOrderSuite2012) });
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites outside the package's order";
    for (const auto& suite : kSuites2012)
        if (found.Routines.contains(QString::fromLatin1(suite.Name))) {
            EXPECT_EQ(found.Routines.value(QString::fromLatin1(suite.Name)).size(), suite.Routines) << suite.Name;
        }
}

} // namespace
