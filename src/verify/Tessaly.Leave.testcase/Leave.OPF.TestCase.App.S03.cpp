// An application on the employee's resignation date itself is accepted.

#include "Leave.OPF.TestCase.App.h"

namespace {

// Sets the employee's resignation date to 30 October 2009 and then saves an AL application for
// that same day, so the boundary date itself is what the test covers.
TTestCompany& kLeaveAppS03Company [[maybe_unused]] = AddTestCompany();

class TTestCase_OPF_LV_App_S03 : public TTestCase_OPF_LV_App {
protected:
    int GetYear() const override { return 2009; }
};

TEST_F(TTestCase_OPF_LV_App_S03, Test_BU_00707)
{
    LeaveChangeEmployee(FEmployee, [](IBO_HR_EMP& e) { e.SetResignDate(TDateTime::EncodeDate(2009, 10, 30)); });
    auto apps = GetBOPF();
    Append(apps, TDateTime::EncodeDate(2009, 10, 30), "AL");
    EXPECT_NO_THROW(apps->Save());
}

} // namespace
