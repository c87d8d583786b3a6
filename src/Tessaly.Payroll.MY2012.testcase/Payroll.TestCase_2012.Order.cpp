// The package's suites, in the order the runner shows them, each with the
// number of its check routines: 25 suites and 122 routines. The two bases
// of the families of runs across a month hold no routines and are not
// listed.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <utility>
#include <vector>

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
    "TTestCase_STD_2012",
    "TTestCase_PaySheet_P47",
    "TTestCase_PaySheet_P65",
};

// The package's check of its own order.
const char* const kOrderSuite2012 = "TTestCase_PackageOrder_2012";

[[maybe_unused]] const bool kWallTime2012 = ReportWallTime("Tessaly.Payroll.MY2012.testcase");

class TTestCase_PackageOrder_2012 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2012, TheSuitesRunInTheirOrderWithTheirRoutines)
{
    QStringList order, missing;
    int total = 0;
    for (const auto& suite : kSuites2012) {
        order << QString::fromLatin1(suite.Name);
        total += suite.Routines;
    }
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 25);
    ASSERT_EQ(total, 122);
    for (const char* name : kNotYetWritten)
        ASSERT_TRUE(order.contains(QString::fromLatin1(name))) << name << " is not a suite of the order";

    QStringList registered, expected, stray;
    std::vector<std::pair<QString, int>> counts;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const auto& suite = *unit.GetTestSuite(i);
        const QString name = QString::fromLatin1(suite.name());
        EXPECT_FALSE(registered.contains(name)) << name.toStdString() << " is registered twice";
        registered << name;
        if (order.contains(name))
            counts.emplace_back(name, suite.total_test_count());
        else if (name != QLatin1String(kOrderSuite2012))
            stray << name;
    }

    // A suite not yet written may be absent; one that is present keeps its
    // place and its number of routines.
    std::vector<std::pair<QString, int>> wanted;
    for (const auto& suite : kSuites2012) {
        const QString name = QString::fromLatin1(suite.Name);
        const bool pending = std::find_if(kNotYetWritten.begin(), kNotYetWritten.end(),
                                 [&](const char* n) { return name == QLatin1String(n); })
            != kNotYetWritten.end();
        if (pending && !registered.contains(name))
            continue;
        EXPECT_TRUE(registered.contains(name)) << suite.Name << " is not registered";
        wanted.emplace_back(name, suite.Routines);
    }
    EXPECT_EQ(counts, wanted);
    EXPECT_EQ(stray, QStringList()) << "suites outside the package's order";
}

} // namespace
