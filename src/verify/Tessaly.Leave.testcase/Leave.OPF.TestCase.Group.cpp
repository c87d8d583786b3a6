// A leave group and its line survive a save and a reload: the line's four
// scripts unchanged, and the group's code on the line although it was never
// set there. The type and the group saved are kept. A line names only
// scripts the company keeps, so the four are stored first under the GUIDs
// the line names.

#include "Leave.OPF.TestCase.h"

#include "DIY.Scripts.h"

namespace {

TTestCompany& kLeaveGroupCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_OPF_LV_Group : public TTestCase_OPF {};

TEST_F(TTestCase_OPF_LV_Group, Test_Save)
{
    auto typeBinding = NewBinding(QStringLiteral("LV.LeaveType.OPF"));
    auto type = IntfCast<IBO_LV_Type>(typeBinding->Append());
    type->SetCode(QStringLiteral("Test.04"));
    type->SetDescription(QStringLiteral("Test 04"));
    type->SetIsEntitle(true);
    type->SetIsUnpaid(true);
    typeBinding->Save();

    for (const char* guid : { "{74858F01-A2A7-4411-A7B7-8F88AB1A7E1D}", "{9C22F5BC-BA14-4C2D-86A2-C967111D9779}", "{5FDD68F5-5737-49EB-9273-EEDE209ADAC3}",
             "{C52E7F63-7B5C-4650-9DD4-6AED9855432F}" })
        TDIYScripts::Create(GetBroker(), QString(), QStringLiteral("Test 04"), QStringLiteral("begin end."), QLatin1String(guid));

    auto binding = NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
    auto group = IntfCast<IBO_LV_Group>(binding->Append());
    group->SetCode(QStringLiteral("LV.G01"));
    group->SetDescription(QStringLiteral("Leave Group 01"));
    auto line = IntfCast<IBO_LV_Group_Detail>(LeaveAppendLine(group, QStringLiteral("LeaveGroupDetail")));
    line->SetLeaveType(QStringLiteral("Test.04"));
    line->SetGetEntitlePolicy(QStringLiteral("{74858F01-A2A7-4411-A7B7-8F88AB1A7E1D}"));
    line->SetCalcEntitle(QStringLiteral("{9C22F5BC-BA14-4C2D-86A2-C967111D9779}"));
    line->SetCalcBF(QStringLiteral("{5FDD68F5-5737-49EB-9273-EEDE209ADAC3}"));
    line->SetCalcAmount(QStringLiteral("{C52E7F63-7B5C-4650-9DD4-6AED9855432F}"));
    binding->Save();

    binding->Params() = TDBParams();
    binding->Params().Set(QStringLiteral("Code"), TVariant(QStringLiteral("LV.G01")));
    auto read = IntfCast<IBO_LV_Group>(binding->Load());
    EXPECT_EQ(read->GetCode(), QStringLiteral("LV.G01"));
    EXPECT_EQ(read->GetDescription(), QStringLiteral("Leave Group 01"));

    auto readLine = IntfCast<IBO_LV_Group_Detail>(read->Find(QStringLiteral("LeaveGroupDetail")));
    LeaveRows(readLine)->First();
    EXPECT_EQ(readLine->GetCode(), QStringLiteral("LV.G01"));
    EXPECT_EQ(readLine->GetLeaveType(), QStringLiteral("Test.04"));
    EXPECT_EQ(readLine->GetGetEntitlePolicy(), QStringLiteral("{74858F01-A2A7-4411-A7B7-8F88AB1A7E1D}"));
    EXPECT_EQ(readLine->GetCalcEntitle(), QStringLiteral("{9C22F5BC-BA14-4C2D-86A2-C967111D9779}"));
    EXPECT_EQ(readLine->GetCalcBF(), QStringLiteral("{5FDD68F5-5737-49EB-9273-EEDE209ADAC3}"));
    EXPECT_EQ(readLine->GetCalcAmount(), QStringLiteral("{C52E7F63-7B5C-4650-9DD4-6AED9855432F}"));
}

} // namespace
