// Regressions of the recalculation that the leave services queue when an
// employee's dates change, with the company's annual-leave rule on "AL" (8
// days in the second year of service, 12 in the third): the entitled days
// follow a new join date while days brought forward by hand stay; days typed
// for a type whose group line calculates nothing stay; resigning on the
// year's last day keeps the whole year. Year 1 and year 2 are the current
// calendar year less one and less two. What these checks make stays in the
// company.

#include "Leave.OPF.TestCase.Entitle.h"

namespace {

TTestCompany& kLeaveRegressionCompany [[maybe_unused]] = AddTestCompany();

int CurrentYear()
{
    return TAppClock::Today().Year();
}

TDateTime NewYearsDay(int yearsBack)
{
    return TDateTime::EncodeDate(CurrentYear() - yearsBack, 1, 1);
}

class TTestCase_OPF_LV_Entitle_Bug5872 : public TTestCase_OPF {
protected:
    void CheckEntitle(const QString& code, const QString& leaveType, Currency days, Currency bfDays)
    {
        const TLeaveEntitleRow r = LeaveEntitleRow(CurrentYear(), code, leaveType);
        EXPECT_EQ(r.LeaveType, leaveType);
        EXPECT_EQ(r.Days, days);
        EXPECT_EQ(r.BFDays, bfDays);
    }
};

TEST_F(TTestCase_OPF_LV_Entitle_Bug5872, Test_Case1)
{
    LeaveNewEmployee(QStringLiteral("5872-1-1"), [](IBO_HR_EMP& e) { e.SetJoinDate(NewYearsDay(1)); });
    LeaveRecalculate();
    CheckEntitle(QStringLiteral("5872-1-1"), QStringLiteral("AL"), Currency::FromUnits(8), Currency());

    LeaveNewEmployee(QStringLiteral("5872-1-2"), [](IBO_HR_EMP& e) { e.SetJoinDate(NewYearsDay(2)); });
    LeaveRecalculate();
    CheckEntitle(QStringLiteral("5872-1-2"), QStringLiteral("AL"), Currency::FromUnits(12), Currency());
}

TEST_F(TTestCase_OPF_LV_Entitle_Bug5872, Test_Case2)
{
    LeaveNewEmployee(QStringLiteral("5872-2-1"), [](IBO_HR_EMP& e) { e.SetJoinDate(NewYearsDay(1)); });
    auto typeBinding = NewBinding(QStringLiteral("LV.LeaveType.OPF"));
    IntfCast<IBO_LV_Type>(OpenByCode(typeBinding, QStringLiteral("AL")))->SetIsBF(true);
    typeBinding->Save();
    LeaveRecalculate();
    CheckEntitle(QStringLiteral("5872-2-1"), QStringLiteral("AL"), Currency::FromUnits(8), Currency());

    EXPECT_EQ(LeaveEditGrid(CurrentYear(), QStringLiteral("5872-2-1"), { { QStringLiteral("AL_BF"), TBcd(8) } }), true);
    LeaveChangeEmployee(QStringLiteral("5872-2-1"), [](IBO_HR_EMP& e) { e.SetJoinDate(NewYearsDay(2)); });
    LeaveRecalculate();
    CheckEntitle(QStringLiteral("5872-2-1"), QStringLiteral("AL"), Currency::FromUnits(12), Currency::FromUnits(8));
}

class TTestCase_OPF_LV_Entitle_Bug5915 : public TTestCase_OPF {
protected:
    void CheckEntitle(const QString& code, const QString& leaveType, Currency days)
    {
        const TLeaveEntitleRow r = LeaveEntitleRow(CurrentYear(), code, leaveType);
        EXPECT_EQ(r.LeaveType, leaveType);
        EXPECT_EQ(r.Days, days);
    }
};

TEST_F(TTestCase_OPF_LV_Entitle_Bug5915, Test_Case1)
{
    auto typeBinding = NewBinding(QStringLiteral("LV.LeaveType.OPF"));
    auto type = IntfCast<IBO_LV_Type>(typeBinding->Append());
    type->SetCode(QStringLiteral("RL"));
    type->SetIsEntitle(true);
    typeBinding->Save();

    auto groupBinding = NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
    auto group = IntfCast<IBO_LV_Group>(groupBinding->Append());
    group->SetCode(QStringLiteral("G5915"));
    auto line = IntfCast<IBO_LV_Group_Detail>(LeaveAppendLine(group, QStringLiteral("LeaveGroupDetail")));
    line->SetLeaveType(QStringLiteral("RL"));
    // After the type, which filled in the entitlement calculation.
    line->SetCalcEntitle(QString());
    groupBinding->Save();

    LeaveNewEmployee(QStringLiteral("C5915"), [](IBO_HR_EMP& e) {
        e.SetLeaveGroup(QStringLiteral("G5915"));
        e.SetJoinDate(NewYearsDay(1));
    });
    LeaveRecalculate();
    EXPECT_EQ(LeaveEditGrid(CurrentYear(), QStringLiteral("C5915"), { { QStringLiteral("RL_"), TBcd(7) } }), true);
    LeaveChangeEmployee(QStringLiteral("C5915"), [](IBO_HR_EMP& e) { e.SetJoinDate(NewYearsDay(2)); });
    LeaveRecalculate();
    CheckEntitle(QStringLiteral("C5915"), QStringLiteral("RL"), Currency::FromUnits(7));
}

class TTestCase_OPF_LV_Entitle_Bug5965 : public TTestCase_OPF_LV_Entitle_Bug5915 {};

TEST_F(TTestCase_OPF_LV_Entitle_Bug5965, Test_Case1)
{
    LeaveNewEmployee(QStringLiteral("C5965"), [](IBO_HR_EMP& e) { e.SetJoinDate(NewYearsDay(1)); });
    LeaveProcessYear(CurrentYear() - 1);
    LeaveRecalculate();
    CheckEntitle(QStringLiteral("C5965"), QStringLiteral("AL"), Currency::FromUnits(8));

    LeaveChangeEmployee(QStringLiteral("C5965"), [](IBO_HR_EMP& e) { e.SetResignDate(TDateTime::EncodeDate(CurrentYear(), 12, 31)); });
    LeaveRecalculate();
    CheckEntitle(QStringLiteral("C5965"), QStringLiteral("AL"), Currency::FromUnits(8));
}

} // namespace
