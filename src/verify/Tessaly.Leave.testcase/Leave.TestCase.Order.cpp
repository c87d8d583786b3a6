// The package's suites, in the order the runner shows them: the entitlement
// scripts in memory, the database suites of types, groups, applications and
// entitlements as they interleave, then the monthly leave limit.

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace {

const char* const kLeaveSuites[] = {
    "TTest_Leave_Entitlement_AL",
    "TTest_Leave_Entitlement_MC",
    "TTestCase_OPF_LV_Type",
    "TTestCase_OPF_LV_Group",
    "TTestCase_OPF_LV_App_S01",
    "TTestCase_OPF_LV_App_Batch",
    "TTestCase_OPF_LV_App_S02",
    "TTestCase_OPF_LV_Entitle_S01",
    "TTestCase_OPF_LV_Entitle_S02",
    "TTestCase_OPF_LV_App_S03",
    "TTestCase_OPF_LV_Processor",
    "TTestCase_OPF_LV_App_S04",
    "TTestCase_OPF_LV_App_S05",
    "TTestCase_OPF_LV_Entitle_S03",
    "TTestCase_OPF_LV_App_S06",
    "TTestCase_OPF_LV_Type_Bug2828",
    "TTestCase_OPF_LV_Entitle_Bug5872",
    "TTestCase_OPF_LV_Entitle_Bug5915",
    "TTestCase_OPF_LV_Entitle_Bug5965",
    "TTest_LeaveLimit",
};

TEST(LeaveTestCasePackage, TheSuitesRunInTheirOrder)
{
    QStringList expected;
    for (const char* name : kLeaveSuites)
        expected << QString::fromLatin1(name);
    QStringList registered;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        QString name = QString::fromLatin1(unit.GetTestSuite(i)->name());
        // A table of worked examples is registered under its instantiation.
        name = name.section(u'/', -1);
        if (name != QLatin1String("LeaveTestCasePackage"))
            registered << name;
    }
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(std::size(kLeaveSuites), 20u);
}

} // namespace
