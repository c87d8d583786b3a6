// A leave type may stop being entitled only while no entitlement row names
// it: the fixture is an entitled type, a group listing it and an employee in
// that group, made before each check and removed after it.

#include "Leave.OPF.TestCase.h"

#include "HR.BO.Employee.Intf.h"

namespace {

TTestCompany& kLeaveBug2828Company [[maybe_unused]] = AddTestCompany();

const QString kBug2828Type = QStringLiteral("2EDAD2A59ADC4AC8BA5C");
const QString kBug2828Group = QStringLiteral("1370252C5892443688D5");
const QString kBug2828Employee = QStringLiteral("A4B2383029974B20A267");

class TTestCase_OPF_LV_Type_Bug2828 : public TTestCase_OPF {
protected:
    void SetUp() override
    {
        TTestCase_OPF::SetUp();
        auto typeBinding = NewBinding(QStringLiteral("LV.LeaveType.OPF"));
        auto type = IntfCast<IBO_LV_Type>(typeBinding->Append());
        type->SetCode(kBug2828Type);
        type->SetIsEntitle(true);
        typeBinding->Save();

        auto groupBinding = NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
        auto group = IntfCast<IBO_LV_Group>(groupBinding->Append());
        group->SetCode(kBug2828Group);
        auto line = IntfCast<IBO_LV_Group_Detail>(LeaveAppendLine(group, QStringLiteral("LeaveGroupDetail")));
        line->SetLeaveType(kBug2828Type);
        line->SetGetEntitlePolicy(QStringLiteral("{6CF55F42-6371-47A5-A34C-B2BC5CCD9892}"));
        groupBinding->Save();

        auto employeeBinding = NewBinding(QStringLiteral("HR.Employee.OPF"));
        employeeBinding->Params().Set(QStringLiteral("Code"), TVariant(QString()));
        auto employee = IntfCast<IBO_HR_EMP>(employeeBinding->Append());
        employee->SetCode(kBug2828Employee);
        employee->SetLeaveGroup(kBug2828Group);
        employee->SetJoinDate(TDateTime::EncodeDate(2004, 11, 15));
        employeeBinding->Save();
    }

    void TearDown() override
    {
        TTestCase_OPF::TearDown();
        // Every entitlement row of 2014, of all employees, goes: the company
        // is the harness's own.
        TTestCompany::RequireThrowaway(GetDb());
        GetDb()->Execute(QStringLiteral("DELETE FROM LV_ENTITLE WHERE EntitleYear = ?"), { 2014 });
        for (const auto& [key, code] : { std::pair { "HR.Employee.OPF", kBug2828Employee }, std::pair { "LV.LeaveGroup.OPF", kBug2828Group },
                 std::pair { "LV.LeaveType.OPF", kBug2828Type } }) {
            auto binding = NewBinding(QString::fromLatin1(key));
            binding->Params().Set(QStringLiteral("Code"), TVariant(code));
            auto bo = binding->Load();
            if (!bo->IsFilled())
                continue;
            for (const auto& detail : bo->DataStore()->DetailNames())
                if (auto lines = bo->Find(detail))
                    LeaveRows(lines)->DeleteAll();
            binding->Delete();
            binding->Save();
        }
    }

    // The type opened and its entitlement switched off, not yet saved.
    IBOBindingPtr EntitlementOff()
    {
        auto binding = NewBinding(QStringLiteral("LV.LeaveType.OPF"));
        auto type = IntfCast<IBO_LV_Type>(OpenByCode(binding, kBug2828Type));
        type->SetIsEntitle(false);
        return binding;
    }
};

TEST_F(TTestCase_OPF_LV_Type_Bug2828, Test_Case1)
{
    // The employee's entitlement of 2014 under the fixture's type.
    GetDb()->Execute(QStringLiteral("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (?, ?, ?, ?, 0, 14, 1)"),
        { GetDb()->NextValue(QStringLiteral("LV_ENTITLE")), 2014, kBug2828Employee, kBug2828Type });
    auto binding = EntitlementOff();
    EXPECT_TRUE(Raises<Exception>([&] { binding->Save(); }));
}

TEST_F(TTestCase_OPF_LV_Type_Bug2828, Test_Case2)
{
    auto binding = EntitlementOff();
    binding->Save();
    EXPECT_FALSE(IntfCast<IBO_LV_Type>(OpenByCode(NewBinding(QStringLiteral("LV.LeaveType.OPF")), kBug2828Type))->GetIsEntitle());
}

} // namespace
