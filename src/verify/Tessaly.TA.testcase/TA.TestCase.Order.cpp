// The package's suites, in the order the runner shows them: the schedule
// and session calendars, the sessions stored through their binding and the
// schedule and location processors over the company, the overtime rules,
// the clock-log processor and the leave rules.

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace {

const char* const kTASuites[] = {
    "ta/TTestCase_TWorkSchedule2CalendarDate",
    "ta/TTestCase_TSession",
    "ta/TTestCase_OPF_TA_Session",
    "ta/TTestCase_OPF_TA_WorkSchedule_Processor",
    "ta/TTestCase_OPF_TA_Location_Processor",
    "ta/TTest_TA_OT_ClockTime_AllowAdHoc_ThreeCodes",
    "ta/TTest_TA_OT_ClockTime_NoAllowAdHoc_ThreeCodes",
    "ta/TTest_TA_OT_Tier_AllowAdHoc_ThreeCodes",
    "ta/TTest_TA_OT_Tier_NoAllowAdHoc_ThreeCodes",
    "ta/TTest_TA_OT_ClockTime_AllowAdHoc_TwoCodes",
    "ta/TTest_TA_OT_Tier_AllowAdHoc_TwoCodes",
    "ta/TTest_TA_OT_RateByFixedHours",
    "ta/TTestCase_LogProcessor_ProcessPairedLog",
    "ta/TTestCase_LogProcessor_ProcessSummary",
    "ta/TTest_TA_Leave_FlexiLunch",
    "ta/TTest_TA_Traveller",
    "ta/TTest_TA_FlexiWorkingHour",
};

TEST(TATestCasePackage, TheSuitesRunInTheirOrder)
{
    QStringList expected;
    for (const char* name : kTASuites)
        expected << QString::fromLatin1(name);
    QStringList registered;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const QString name = QString::fromLatin1(unit.GetTestSuite(i)->name());
        if (name != QLatin1String("TATestCasePackage"))
            registered << name;
    }
    EXPECT_EQ(registered, expected);
}

} // namespace
