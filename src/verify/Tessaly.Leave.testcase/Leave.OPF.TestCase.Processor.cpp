// A carry-forward script that rounds the balance with the unit Math runs
// inside the whole-year run. The script, type, group and employee made stay
// in the company; the year's entitlement rows go.

#include "Leave.OPF.TestCase.Entitle.h"

#include "DIY.Scripts.h"

namespace {

TTestCompany& kLeaveProcessorCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_OPF_LV_Processor : public TTestCase_OPF {
protected:
    void TearDown() override
    {
        TTestCase_OPF::TearDown();
        TTestCompany::RequireThrowaway(GetDb());
        GetDb()->Execute(QStringLiteral("DELETE FROM LV_ENTITLE WHERE EntitleYear = ?"), { 2010 });
    }
};

TEST_F(TTestCase_OPF_LV_Processor, Test_BU_00829)
{
    const QString script = TDIYScripts::Create(GetBroker(), QString(), QStringLiteral("Test carry-forward"),
        QStringLiteral("uses Math;  begin   Amount := SimpleRoundToEx(LeaveBalance, -1); end."));

    auto typeBinding = NewBinding(QStringLiteral("LV.LeaveType.OPF"));
    auto type = IntfCast<IBO_LV_Type>(typeBinding->Append());
    type->SetCode(QStringLiteral("E933F44300CF41888DCA"));
    type->SetCaption(QStringLiteral("E93")); // the code cut to the three characters a caption takes
    type->SetIsEntitle(true);
    type->SetIsBF(true);
    typeBinding->Save();

    auto groupBinding = NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
    auto group = IntfCast<IBO_LV_Group>(groupBinding->Append());
    group->SetCode(QStringLiteral("2CB2B371DF2B45D58592"));
    group->SetDescription(QStringLiteral("2CB2B371DF2B45D58592"));
    auto line = IntfCast<IBO_LV_Group_Detail>(LeaveAppendLine(group, QStringLiteral("LeaveGroupDetail")));
    line->SetLeaveType(QStringLiteral("E933F44300CF41888DCA"));
    line->SetCalcBF(script);
    groupBinding->Save();

    LeaveNewEmployee(QStringLiteral("1E4D9A279DA7451C9A8D70F3BDFECE"), [](IBO_HR_EMP& e) { e.SetLeaveGroup(QStringLiteral("2CB2B371DF2B45D58592")); });

    LeaveProcessYear(2010);
}

} // namespace
