// Once the employee's payroll of a month is processed, an application of
// that month cannot become unpaid leave; a leave type outside the
// employee's current leave group is refused.

#include "Leave.OPF.TestCase.App.h"

#include "Payroll.Trans.BO.Intf.PayRun.h"

namespace {

// Saves a leave application, changes something it depends on, and expects a later save to throw.
// One fixture runs a payroll over the application's month and then tries to change the leave type;
// the other moves the employee out of the group that holds the type. The payroll's key is kept in
// the fixture so that its clean-up can delete the run.
TTestCompany& kLeaveAppS04Company [[maybe_unused]] = AddTestCompany();

class TTestCase_OPF_LV_App_S04 : public TTestCase_OPF_LV_App {
protected:
    int GetYear() const override { return 2011; }
    void SetUp() override
    {
        TTestCase_OPF_LV_App::SetUp();
        FPayrollKey = 0;
    }
    // Deletes the payroll before the base class cleans up. This also runs when the test stops
    // early; a key still at 0 means no payroll was saved, and a run that no longer loads is
    // skipped.
    void TearDown() override
    {
        if (FPayrollKey != 0) {
            auto run = NewBinding(QStringLiteral("Payroll.Delete.OPF"));
            run->Params().Set(QStringLiteral("PRKey"), TVariant(FPayrollKey));
            if (run->Load()->IsFilled()) {
                run->Delete();
                run->Save();
            }
        }
        TTestCase_OPF_LV_App::TearDown();
    }
    int64_t FPayrollKey = 0;
};

TEST_F(TTestCase_OPF_LV_App_S04, Test_BU_01195)
{
    auto apps = GetBOPF();
    Append(apps, TDateTime::EncodeDate(GetYear(), 1, 9), "AL");
    apps->Save();

    auto run = NewBinding(QStringLiteral("Payroll.Processor.OPF"));
    auto r = IntfCast<IBO_PayrollProcessor>(run->Append());
    r->SetFreqCalcDateFrom(TDateTime::EncodeDate(GetYear(), 1, 1));
    r->SetFreqCalcDateTo(TDateTime::EncodeDate(GetYear(), 1, 31));
    // The process date is the period's last day, 31 January, and the day range, month and year
    // below are read back from these dates. The dates must therefore be set first.
    r->SetFreqProcessDate(r->GetFreqCalcDateTo());
    r->SetFreqCode(QString());
    r->SetFreqUTDContrib(Currency::FromUnits(100));
    r->SetFreqDayFrom(r->GetFreqCalcDateFrom().Day());
    r->SetFreqDayTo(r->GetFreqCalcDateTo().Day());
    r->SetFreqSeq(0);
    r->SetFreqIsMonthEnd(true);
    r->SetPayrollMonth(r->GetFreqProcessDate().Month());
    r->SetPayrollYear(r->GetFreqProcessDate().Year());
    r->SetEmployeeList({ FEmployee });
    r->SetAutoCalc(true);
    run->Save();
    // Read after the save and before any further check, so that TearDown can find the payroll even
    // if a later assertion ends the test.
    FPayrollKey = r->GetPRKey();

    apps = GetBOPF();
    ASSERT_EQ(AppCount(), 1);
    Apps()->SetLeaveType(QStringLiteral("UL"));
    EXPECT_THROW(apps->Save(), Exception);
}

class TTestCase_OPF_LV_App_S05 : public TTestCase_OPF_LV_App {
protected:
    int GetYear() const override { return 2011; }
};

TEST_F(TTestCase_OPF_LV_App_S05, Test_BU_01196)
{
    const QString type = QStringLiteral("49E2EA708F2C4CE7B464");
    const QString group = QStringLiteral("FD41AC3F67ED450DB731");
    // The caption column holds three characters: the type takes the first
    // three of its code, as a code typed into a new type gives.
    LeaveSaveType(type, [&](IBO_LV_Type& t) { EXPECT_EQ(t.GetCaption(), type.left(3)); });
    auto groups = NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
    groups->Params().Set(QStringLiteral("Code"), TVariant(group));
    // The codes are fixed, so the group may already exist from an earlier run; it is created just
    // when it does not load.
    if (!groups->Load()->IsFilled()) {
        auto g = IntfCast<IBO_LV_Group>(groups->Append());
        g->SetCode(group);
        g->SetDescription(group);
        IntfCast<IBO_LV_Group_Detail>(LeaveAppendLine(g, QStringLiteral("LeaveGroupDetail")))->SetLeaveType(type);
        groups->Save();
    }
    // The employee's own group, noted before it is replaced and put back below.
    QString kept;
    LeaveChangeEmployee(FEmployee, [&](IBO_HR_EMP& e) {
        kept = e.GetLeaveGroup();
        e.SetLeaveGroup(group);
    });
    auto apps = GetBOPF();
    Append(apps, TDateTime::EncodeDate(GetYear(), 4, 8), type);
    apps->Save();

    LeaveChangeEmployee(FEmployee, [&](IBO_HR_EMP& e) { e.SetLeaveGroup(kept); });
    // The same type was accepted for 8 April; apart from the date, the group is all that has
    // changed.
    apps = GetBOPF();
    Append(apps, TDateTime::EncodeDate(GetYear(), 4, 15), type);
    EXPECT_THROW(apps->Save(), Exception);
}

} // namespace
