// A pending row that brings its own amount and its own contribution flags
// keeps both on the item the run makes of it: the amount replaces the
// master's rate, the overtime computation and the leave group's amount
// script; the flags replace those of the master and of the contribution
// setting. A row without an amount still takes the master's rate.
//
// Each scenario is one run of the first day of this month, for a fresh
// employee, that calculates the row's kind and nothing else.

#include "Leave.BO.Intf.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase.PendingSteps.h"

namespace {

// Checks that what is typed on a pending row wins over what the system would fill in. Each test
// passes RunWith a function that fills the row and one that switches on the kind to calculate;
// RunWith saves the row, runs the payroll and returns the item made. Check and CheckFlags then
// compare that item with the values typed. The typed values are chosen to differ from the master,
// the script or the contribution setting, so an item that fell back to those would fail.
TTestCompany& kOverrideCompany [[maybe_unused]] = AddTestCompany();

// EPF, SOCSO, PCB, OT, HRDF, EA.
struct TOverrideFlags {
    // Cases are filled by position, and HRDF comes before EA. All six are the same type, so a
    // swapped pair would compile and test the wrong flag.
    bool EPF, SOCSO, PCB, OT, HRDF, EA;
};

class TTestCase_Process_Pending_Override_01 : public TTestCase_PendingSteps {
protected:
    // Writes all six flags, the false ones too, since a false that replaces a true default is half
    // of what these tests are about.
    static void SetFlags(const IBOPtr& row, const TOverrideFlags& f)
    {
        auto c = IntfCast<IBO_PayrollItem_Contrib_MY>(row);
        c->SetEPF(f.EPF);
        c->SetSOCSO(f.SOCSO);
        c->SetPCB(f.PCB);
        c->SetOT(f.OT);
        c->SetEA(f.EA);
        c->SetHRDF(f.HRDF);
    }
    static void SetAmount(const IBOPtr& row, const char* amount) { IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur(amount)); }

    // The scenario's one pending row of the kind, a run calculating only
    // that kind, and the one item it made, its employee and dates checked.
    IBOPtr RunWith(const QString& kind, const TFill& fill, const TAdjustRequest& adjust)
    {
        // The row is saved before the run starts, because the run picks it up from the stored
        // pending rows.
        AddPending(kind, D(), { fill });
        const int64_t key = ProcessPayroll(D(), D(), { FCode }, [&](IBO_PayrollProcessor& r) {
            r.SetFreqUTDContrib(100_cur);
            // The caller's switches go in last, after the setting shared by all the scenarios.
            adjust(r);
        });
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.OPF").arg(kind));
        // Limits the load to the items of this run, so that items of the same kind from other runs
        // do not upset the count of one.
        binding->Params().Set("PRKey", TVariant(key));
        IBOPtr item = binding->Load();
        // A wrong count is reported with the kind but does not stop the test, so the checks below
        // may add failures of their own.
        EXPECT_EQ(RowsOf(item)->RecordCount(), 1) << kind.toStdString();
        auto common = IntfCast<IBO_PayrollItem>(item);
        EXPECT_EQ(common->GetEmployee(), FCode);
        EXPECT_EQ(common->GetTransDate(), D());
        EXPECT_EQ(common->GetEntryDate(), D());
        EXPECT_EQ(common->GetPostDate(), D());
        return item;
    }
    static void Check(const IBOPtr& item, const QString& code, const QString& description, const char* amount)
    {
        auto common = IntfCast<IBO_PayrollItem>(item);
        // A null QString means the test has no expectation for the code, and likewise for the
        // description below. An empty but non-null string would still be compared.
        if (!code.isNull()) {
            EXPECT_EQ(common->GetPayrollCode(), code);
        }
        if (!description.isNull()) {
            EXPECT_EQ(common->GetDescription(), description);
        }
        EXPECT_PRED_FORMAT2(AmountNear, Cur(amount), common->GetAmount());
    }
    static void CheckFlags(const IBOPtr& item, const TOverrideFlags& f)
    {
        auto c = IntfCast<IBO_PayrollItem_Contrib_MY>(item);
        EXPECT_EQ(c->GetEPF(), f.EPF);
        EXPECT_EQ(c->GetSOCSO(), f.SOCSO);
        EXPECT_EQ(c->GetPCB(), f.PCB);
        EXPECT_EQ(c->GetOT(), f.OT);
        EXPECT_EQ(c->GetHRDF(), f.HRDF);
        EXPECT_EQ(c->GetEA(), f.EA);
    }
    static bool AutoPost(const IBOPtr& item) { return item->GetFieldValue("AutoPost").AsBoolean(); }
};

TEST_F(TTestCase_Process_Pending_Override_01, Test_Pending_Wages)
{
    IBOPtr item = RunWith(
        "Wages",
        [](const IBOPtr& row) {
            SetAmount(row, "5500");
            // Wages without typed flags come out with all six on, as TTestCase_Process_Pending
            // shows, so the three typed as false are the ones that prove the override.
            SetFlags(row, { true, true, false, true, false, false });
        },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcWages(true); });
    // False marks an item that came from a pending row and was not posted by the run on its own.
    EXPECT_FALSE(AutoPost(item));
    Check(item, QString(), QString(), "5500");
    CheckFlags(item, { true, true, false, true, false, false });
}

TEST_F(TTestCase_Process_Pending_Override_01, Test_Pending_Allowance)
{
    // The master's 333.33 is there to lose: 611.73 on the item shows that the typed amount was
    // taken.
    const QString c = NewMaster("Payroll.Allowance.OPF", "333.33");
    IBOPtr item = RunWith(
        "Allowance",
        [&](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c);
            SetAmount(row, "611.73");
            // A new allowance master left as it is gives all six flags on. Here five are turned
            // off, and OT stays on.
            SetFlags(row, { false, false, false, true, false, false });
        },
        [&](IBO_PayrollProcessor& r) {
            r.SetFreqCalcAllowance(true);
            // Allowances are picked by a list of codes besides the switch, and the list names just
            // this test's master.
            r.SetFreqAllowanceList({ c });
        });
    EXPECT_FALSE(AutoPost(item));
    // The code is expected twice because NewMaster is taken to use it as the description too; the
    // row itself sets no description.
    Check(item, c, c, "611.73");
    CheckFlags(item, { false, false, false, true, false, false });
}

// An amount keyed on an overtime row is paid as it stands: the pay rate
// worked out as the code was chosen (3,600 / 26) stays as it was, and the
// rate keeps the master's.
TEST_F(TTestCase_Process_Pending_Override_01, Test_Pending_Overtime)
{
    // The wages have to be on the employee before the row is made, because the pay rate is worked
    // out from them when the overtime code is chosen.
    ChangeEmployee([](const IBOPtr& e) { IntfCast<IBO_HR_EMP>(e)->SetWages(Dec("3600")); });
    const QString c = NewMaster("Payroll.Overtime.OPF", "2", [](const IBOPtr& m) { IntfCast<IBO_PR_Overtime>(m)->SetUnitType("D"); });
    IBOPtr item = RunWith(
        "Overtime",
        [&](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c);
            row->SetValues("WorkUnit", TValueBCD::New(Dec("6")));
            // Typed after the code and the work units, which by themselves would give 6 x 2 x
            // 138.46153846 = 1661.54. The 895.92 has to survive that computation.
            SetAmount(row, "895.92");
            // The flags are set one by one because OT is left untouched on an overtime row; the
            // check below still expects it to be false.
            auto f = IntfCast<IBO_PayrollItem_Contrib_MY>(row);
            f->SetEPF(true);
            f->SetSOCSO(false);
            f->SetPCB(false);
            f->SetEA(false);
            f->SetHRDF(true);
        },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcOT(true); });
    auto ot = IntfCast<IBO_Overtime>(item);
    EXPECT_EQ(ot->GetRate().ToString(true), "2");
    // The full eight decimals show that the pay rate was not worked back from the typed amount:
    // 895.92 / (6 x 2) would be 74.66.
    EXPECT_EQ(ot->GetPayRate().ToString(true), "138.46153846");
    Check(item, c, c, "895.92");
    CheckFlags(item, { true, false, false, false, true, false });
}

TEST_F(TTestCase_Process_Pending_Override_01, Test_Pending_Commission)
{
    // The one test here that types no amount: the item takes 121.12 from the master while its
    // flags still come from the row.
    const QString c = NewMaster("Payroll.Commission.OPF", "121.12");
    IBOPtr item = RunWith(
        "Commission",
        [&](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c);
            SetFlags(row, { false, true, false, true, false, false });
        },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcCommission(true); });
    Check(item, c, c, "121.12");
    CheckFlags(item, { false, true, false, true, false, false });
}

TEST_F(TTestCase_Process_Pending_Override_01, Test_Pending_Claim)
{
    // The claim master has no rate, so the amount can come only from the row. Flags are neither
    // set nor checked for this kind.
    const QString c = NewMaster("Payroll.Claim.OPF");
    IBOPtr item = RunWith(
        "Claim",
        [&](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c);
            SetAmount(row, "123.45");
        },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcClaim(true); });
    Check(item, c, c, "123.45");
}

// Kinds whose flags would otherwise come from the contribution setting
// (a director's fee there counts for EA only).
TEST_F(TTestCase_Process_Pending_Override_01, Test_Pending_PaidLeave)
{
    IBOPtr item = RunWith(
        "PaidLeave",
        [](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetDescription("Paid Leave");
            SetAmount(row, "876.32");
            // The setting would give a paid leave EPF, HRDF and EA but not OT, so those four flags
            // all turn round here.
            SetFlags(row, { false, true, false, true, false, false });
        },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcPaidLeave(true); });
    Check(item, QString(), "Paid Leave", "876.32");
    CheckFlags(item, { false, true, false, true, false, false });
}

TEST_F(TTestCase_Process_Pending_Override_01, Test_Pending_Director)
{
    IBOPtr item = RunWith(
        "Director",
        [](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetDescription("Director");
            SetAmount(row, "8800");
            // Turns on four flags that the setting leaves off for a director's fee and turns off
            // EA, the one it has on.
            SetFlags(row, { true, true, true, true, false, false });
        },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcDirector(true); });
    Check(item, QString(), "Director", "8800");
    CheckFlags(item, { true, true, true, true, false, false });
}

TEST_F(TTestCase_Process_Pending_Override_01, Test_Pending_Bonus)
{
    IBOPtr item = RunWith(
        "Bonus",
        [](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetDescription("Bonus");
            SetAmount(row, "11230");
            // The reverse of the setting for EPF, SOCSO, OT and EA, with HRDF turned on as well.
            SetFlags(row, { false, true, false, true, true, false });
        },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcBonus(true); });
    Check(item, QString(), "Bonus", "11230");
    CheckFlags(item, { false, true, false, true, true, false });
}

TEST_F(TTestCase_Process_Pending_Override_01, Test_Pending_Deduction)
{
    // EPF is off on the master and on the row alike, so it proves nothing about the override. OT
    // and EA do: this master by itself gives OT off and EA on.
    const QString c = NewMaster("Payroll.Deduction.OPF", "99.11", [](const IBOPtr& m) { IntfCast<IBO_PR_Contrib_MY>(m)->SetEPF(false); });
    IBOPtr item = RunWith(
        "Deduction",
        [&](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c);
            SetAmount(row, "200");
            SetFlags(row, { false, true, true, true, false, false });
        },
        [&](IBO_PayrollProcessor& r) {
            r.SetFreqCalcDeduction(true);
            r.SetFreqDeductionList({ c });
        });
    EXPECT_FALSE(AutoPost(item));
    // The description is not compared for deductions, only the code and the amount that replaces
    // the master's 99.11.
    Check(item, c, QString(), "200");
    CheckFlags(item, { false, true, true, true, false, false });
}

// The leave group's script would price three days at 3900 / 26 each
// (450.00), and the contribution setting would flag SOCSO, PCB and EA.
TEST_F(TTestCase_Process_Pending_Override_01, Test_Pending_UnpaidLeave)
{
    // NewScript returns the key of the stored script, which the leave group's detail row refers to
    // further down.
    const QString g = NewScript("uses DB; begin   Amount := Wages / 26; end.");
    const QString t = TUniqueID_Provider::New(20);
    {
        // The leave type is saved first because the group's detail row names it by its code.
        auto binding = NewBinding("LV.LeaveType.OPF");
        auto type = IntfCast<IBO_LV_Type>(binding->Append());
        type->SetCode(t);
        type->SetDescription(t);
        type->SetIsEntitle(false);
        type->SetIsBF(false);
        type->SetIsUnpaid(true);
        binding->Save();
    }
    const QString group = TUniqueID_Provider::New(20);
    {
        auto binding = NewBinding("LV.LeaveGroup.OPF");
        auto g0 = IntfCast<IBO_LV_Group>(binding->Append());
        g0->SetCode(group);
        g0->SetDescription(group);
        IBOPtr rows = g0->Find("LeaveGroupDetail");
        RowsOf(rows)->Append();
        IntfCast<IBO_LV_Group_Detail>(rows)->SetLeaveType(t);
        IntfCast<IBO_LV_Group_Detail>(rows)->SetCalcAmount(g);
        // The detail row is posted into the group before the group is saved, so that both are
        // written together.
        RowsOf(rows)->Post();
        binding->Save();
    }
    ChangeContribution([](IBO_PR_Contribution& c) {
        c.SetUL_EPF(false);
        c.SetUL_SOCSO(true);
        c.SetUL_PCB(true);
        c.SetUL_OT(true);
        c.SetUL_EA(true);
        c.SetUL_HRDF(false);
    });
    ChangeEmployee([&](const IBOPtr& e) {
        IntfCast<IBO_HR_EMP>(e)->SetWages(Dec("3900"));
        // Links the employee to the script: employee, leave group, the detail row of the leave
        // type, amount script. The pending row has to carry that same leave type for the script to
        // apply.
        IntfCast<IBO_HR_EMP>(e)->SetLeaveGroup(group);
    });
    IBOPtr item = RunWith(
        "UnpaidLeave",
        [&](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(t);
            IntfCast<IBO_PayrollItem>(row)->SetDescription("Unpaid Leave");
            IntfCast<IBO_UnpaidLeave>(row)->SetLeaveDay(Dec("3"));
            // Typed after the leave days, so that the amount is the last word on the row.
            SetAmount(row, "321.98");
            // SOCSO, PCB and EA are on in the setting changed above and off here, which is where
            // the row's flags show.
            SetFlags(row, { false, false, false, true, false, false });
        },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcUnpaidLeave(true); });
    Check(item, t, "Unpaid Leave", "321.98");
    CheckFlags(item, { false, false, false, true, false, false });
}

} // namespace
