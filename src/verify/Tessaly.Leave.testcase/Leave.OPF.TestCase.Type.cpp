// Leave types survive a save and a reload through their binding: three types
// saved in one save of the list, each read back alone, field by field. The
// types saved are kept.

#include "Leave.OPF.TestCase.h"

namespace {

// This runs during static initialisation, so the company is registered with the test runner before
// any suite starts. Nothing reads the reference, hence the attribute.
TTestCompany& kLeaveTypeCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_OPF_LV_Type : public TTestCase_OPF {
protected:
    // A binding made afresh for each check keeps the list that did the saving out of the
    // comparison. A missing code throws from OpenByCode, while a wrong field only records a
    // failure and the remaining fields are still compared.
    void DoCheckOPF(const QString& code, const QString& description, const QString& caption, bool isEntitle, bool isUnpaid, bool isBF)
    {
        auto binding = NewBinding(QStringLiteral("LV.LeaveType.OPF"));
        auto type = IntfCast<IBO_LV_Type>(OpenByCode(binding, code));
        EXPECT_EQ(type->GetCode(), code);
        EXPECT_EQ(type->GetDescription(), description);
        EXPECT_EQ(type->GetCaption(), caption);
        EXPECT_EQ(type->GetIsEntitle(), isEntitle);
        EXPECT_EQ(type->GetIsUnpaid(), isUnpaid);
        EXPECT_EQ(type->GetIsBF(), isBF);
    }
};

TEST_F(TTestCase_OPF_LV_Type, Test_Save)
{
    const struct {
        const char *Code, *Description, *Caption;
        bool IsEntitle, IsUnpaid, IsBF;
    } types[] = {
        { "Test.01", "Test 01", "T1", true, false, false },
        { "Test.02", "Test 02", "T2", true, false, true },
        { "Test.03", "Test 03", "T3", false, true, false },
    };
    auto list = NewMultiBinding(QStringLiteral("LV.LeaveType.OPF"));
    for (const auto& t : types) {
        auto type = IntfCast<IBO_LV_Type>(list->Append());
        type->SetCode(QString::fromLatin1(t.Code));
        type->SetDescription(QString::fromLatin1(t.Description));
        type->SetCaption(QString::fromLatin1(t.Caption));
        // A flag that is false is left as Append made it, so the check covers the default too:
        // Test.01 never calls SetIsUnpaid and must still read back false.
        if (t.IsEntitle)
            type->SetIsEntitle(true);
        if (t.IsUnpaid)
            type->SetIsUnpaid(true);
        if (t.IsBF)
            type->SetIsBF(true);
    }
    list->Save();
    for (const auto& t : types)
        DoCheckOPF(QString::fromLatin1(t.Code), QString::fromLatin1(t.Description), QString::fromLatin1(t.Caption), t.IsEntitle, t.IsUnpaid, t.IsBF);
}

} // namespace
