// An employee without a join date still has his row in the entitlement grid
// of a processed year, with no annual leave. The employee stays in the
// company; the year's entitlement rows go.

#include "Leave.OPF.TestCase.Entitle.h"

namespace {

TTestCompany& kLeaveEntitleS03Company [[maybe_unused]] = AddTestCompany();

class TTestCase_OPF_LV_Entitle_S03 : public TTestCase_OPF {
protected:
    void TearDown() override
    {
        TTestCase_OPF::TearDown();
        TTestCompany::RequireThrowaway(GetDb());
        GetDb()->Execute(QStringLiteral("DELETE FROM LV_ENTITLE WHERE EntitleYear = ?"), { 2011 });
    }
};

TEST_F(TTestCase_OPF_LV_Entitle_S03, Test_BU_01203)
{
    const QString code = QStringLiteral("8C2A5EF4EFE64F7196C2");
    LeaveNewEmployee(code, [](IBO_HR_EMP& e) { e.SetJoinDate(TDateTime()); });
    LeaveProcessYear(2011);

    const IBOPtr grid = LeaveGridBinding(2011)->Load();
    const bool found = LeaveFindRow(grid, code);
    EXPECT_EQ(found, true);
    if (found) {
        EXPECT_EQ(grid->GetFieldValue(QStringLiteral("AL_")).AsBcd().ToString(true), QStringLiteral("0"));
    }
}

} // namespace
