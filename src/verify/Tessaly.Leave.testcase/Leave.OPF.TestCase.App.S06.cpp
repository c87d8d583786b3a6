// A leave type that an application uses may not change between paid and
// unpaid, either way; one that no application uses may.

#include "Leave.OPF.TestCase.App.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// Gives each test its own leave type and a leave group that holds it, and moves the employee into
// that group. A case sets the type's unpaid flag, saves one application and then tries to reverse
// the flag. The group and the type are deleted again afterwards, so they must be created and
// removed in matching order.
TTestCompany& kLeaveAppS06Company [[maybe_unused]] = AddTestCompany();

// The type's flag set, an application of the type (or of UL) saved, then
// the flag changed: the last save is refused or accepted.
struct TUnpaidChangeCase {
    const char* Name;
    // The flag before, whether the application uses the type under test or UL, the flag after, and
    // whether that last save must throw.
    bool First, UseOwnType, Second, Refused;
};

class TTestCase_OPF_LV_App_S06 : public TTestCase_OPF_LV_App {
protected:
    int GetYear() const override { return 2012; }

    void SetUp() override
    {
        TTestCase_OPF_LV_App::SetUp();
        FLeaveType = GetID(20);
        LeaveSaveType(FLeaveType, [&](IBO_LV_Type& t) { t.SetCaption(FLeaveType.left(3)); });
        FLeaveGroup = GetID(20);
        auto groups = NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
        groups->Params().Set(QStringLiteral("Code"), TVariant(FLeaveGroup));
        auto g = IntfCast<IBO_LV_Group>(groups->Append());
        g->SetCode(FLeaveGroup);
        g->SetDescription(FLeaveGroup);
        // UL needs a line as well, because two of the cases apply for it while the employee is in
        // this group.
        for (const QString& type : { FLeaveType, QStringLiteral("UL") }) {
            auto line = IntfCast<IBO_LV_Group_Detail>(LeaveAppendLine(g, QStringLiteral("LeaveGroupDetail")));
            line->SetLeaveType(type);
        }
        groups->Save();
        LeaveChangeEmployee(FEmployee, [&](IBO_HR_EMP& e) { e.SetLeaveGroup(FLeaveGroup); });
    }

    // Removes the group before the type that its line names. A code that does not load is skipped,
    // as when SetUp stopped before saving it.
    void TearDown() override
    {
        TTestCase_OPF_LV_App::TearDown();
        for (const auto& [key, code] : { std::pair { "LV.LeaveGroup.OPF", FLeaveGroup }, std::pair { "LV.LeaveType.OPF", FLeaveType } }) {
            auto binding = NewBinding(QString::fromLatin1(key));
            binding->Params().Set(QStringLiteral("Code"), TVariant(code));
            auto bo = binding->Load();
            if (!bo->IsFilled())
                continue;
            // The group has detail lines, which are deleted before it; the leave type goes through
            // the same loop, and the step is passed over where no such lines are found.
            if (auto lines = bo->Find(QStringLiteral("LeaveGroupDetail")))
                LeaveRows(lines)->DeleteAll();
            binding->Delete();
            binding->Save();
        }
    }

    void Run(const TUnpaidChangeCase& c)
    {
        LeaveSaveType(FLeaveType, [&](IBO_LV_Type& t) { t.SetIsUnpaid(c.First); });
        auto apps = GetBOPF();
        Append(apps, TDateTime::EncodeDate(2012, 3, 26), c.UseOwnType ? FLeaveType : QStringLiteral("UL"));
        apps->Save();
        // Held back in a lambda so that the expectation covers this save alone; an exception from
        // the earlier saves fails the case even when a refusal is expected.
        const auto change = [&] { LeaveSaveType(FLeaveType, [&](IBO_LV_Type& t) { t.SetIsUnpaid(c.Second); }); };
        if (c.Refused)
            EXPECT_THROW(change(), Exception);
        else
            EXPECT_NO_THROW(change());
    }

    QString FLeaveType;
    QString FLeaveGroup;
};

// The flag is reversed in every row, and the refusal follows UseOwnType: the two rows that apply
// for UL leave the type unused and free to change.
const TUnpaidChangeCase kS06Cases[] = {
    { "Test_IsUnpaid_False_IsUnpaid_True_Case1", false, true, true, true },
    { "Test_IsUnpaid_False_IsUnpaid_True_Case2", false, false, true, false },
    { "Test_IsUnpaid_True_IsUnpaid_False_Case3", true, true, false, true },
    { "Test_IsUnpaid_True_IsUnpaid_False_Case4", true, false, false, false },
};

const bool kOPFLVAppS06Cases [[maybe_unused]] = RegisterCases<TTestCase_OPF_LV_App_S06>("TTestCase_OPF_LV_App_S06", kS06Cases);

} // namespace
