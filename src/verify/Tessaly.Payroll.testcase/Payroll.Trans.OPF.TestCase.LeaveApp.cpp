// Leave applications for days of a processed pay month that stay allowed:
// unpaid leave one day after the cut-off of the processed period, and annual
// leave inside the processed month, saved and then moved to another day.

#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.OPF.TestCase.LeaveApp.h"

namespace {

TTestCompany& kLeaveAppCompany [[maybe_unused]] = AddTestCompany();

// August 2016 processed with cut-off day 25 (26 July to 25 August): the 26th
// lies in the pay month but after the processed period.
class TTestCase_Bug_3866 : public TTestCase_PaySheet {};

TEST_F(TTestCase_Bug_3866, Test_UnpaidLeave)
{
    ProcessMonthEndPeriod(2016, 8, TDateTime::EncodeDate(2016, 7, 26), TDateTime::EncodeDate(2016, 8, 25), TDateTime::EncodeDate(2016, 8, 25), 25,
        { FCode });
    const TDateTime day = TDateTime::EncodeDate(2016, 8, 26);
    TLeaveAppsOf::Apply(TLeaveAppsOf::LeaveApps(FCode, 2016), day, "UL");
    EXPECT_EQ(TLeaveAppsOf::TypesOn(FCode, day), "UL");
}

class TTestCase_Bug_4741 : public TTestCase_PaySheet {};

TEST_F(TTestCase_Bug_4741, Test_AnnualLeave)
{
    ProcessMonthEndPeriod(2018, 1, TDateTime::EncodeDate(2018, 1, 1), TDateTime::EncodeDate(2018, 1, 31), TDateTime::EncodeDate(2018, 1, 31), 31,
        { FCode });
    const TDateTime from = TDateTime::EncodeDate(2018, 1, 11), to = TDateTime::EncodeDate(2018, 1, 12);
    auto apps = TLeaveAppsOf::LeaveApps(FCode, 2018);
    auto app = TLeaveAppsOf::Apply(apps, from, "AL");
    EXPECT_EQ(TLeaveAppsOf::TypesOn(FCode, from), "AL");

    RowsOf(app)->Edit();
    app->SetLeaveDate(to);
    apps->Save();
    EXPECT_EQ(TLeaveAppsOf::TypesOn(FCode, from), "");
    EXPECT_EQ(TLeaveAppsOf::TypesOn(FCode, to), "AL");
}

} // namespace
