// One pending row of each kind for a fresh employee, a run of its day that
// calculates that kind only, and the item the run made of it: what is
// copied from the row, what the item master, the contribution setting or a
// user script completes, how overtime and unpaid-leave amounts come out, and
// that an item made from a pending row is not one the run posted itself.

#include "Bcd.h"
#include "HR.BO.Employee.Intf.h"
#include "Leave.BO.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Script.Fixture.h"
#include "Payroll.Trans.TestCase.h"
#include "Values.h"

namespace {

// Follows a pending row of each kind through a one-day payroll run to the item made of it. A test
// first prepares what the kind depends on (master, script, employee, contribution setting), then
// stores the row with AddPending, calls Run to process the day and load the item, and checks it
// with CheckItem and CheckFlags. The steps share the base fixture's employee FCode and
// contribution setting FContribution. Set-up has to be saved before the row is added, because
// values such as the overtime pay rate are worked out from it.
TTestCompany& kPendingCompany [[maybe_unused]] = AddTestCompany();

// EPF, SOCSO, PCB, OT, HRDF, EA.
struct TPendingFlags {
    // The order is the one the cases are written in by position. All six are bool, so a mix-up of
    // HRDF and EA at the end would go unnoticed by the compiler.
    bool EPF, SOCSO, PCB, OT, HRDF, EA;
};

class TTestCase_Process_Pending : public TTestCase_PaySheet {
protected:
    using TFill = std::function<void(const IBOPtr&)>;

    // A master of a new code (description the code) with the rate, changed
    // further by the scenario; its code.
    QString NewMaster(const QString& key, const char* rate, const TFill& fill = {})
    {
        auto binding = NewBinding(key);
        IBOPtr master = binding->Append();
        // A new code each time keeps a test from meeting the masters of another test or of an
        // earlier run.
        const QString code = TUniqueID_Provider::New(20);
        master->SetValues("Code", TValueString::New(code));
        master->SetValues("Description", TValueString::New(code));
        // A null rate leaves the field unset, which the claim test uses because its master has no
        // rate to give.
        if (rate)
            master->SetValues("Rate", TValueBCD::New(TBcd::Parse(QString::fromLatin1(rate))));
        // Runs after the code, description and rate are in place and before the save, so a
        // scenario can change any of them. The test for an empty function is needed: calling one
        // throws std::bad_function_call.
        if (fill)
            fill(master);
        binding->Save();
        return code;
    }
    void ChangeEmployee(const std::function<void(IBO_HR_EMP&)>& change)
    {
        auto binding = NewBinding("HR.Employee.OPF");
        // Changes the stored employee through a binding of its own and saves at once, so the
        // payroll run sees the new values.
        change(*IntfCast<IBO_HR_EMP>(OpenByCode(binding, FCode)));
        binding->Save();
    }
    void ChangeContribution(const std::function<void(IBO_PR_Contribution&)>& change)
    {
        auto binding = NewBinding("Payroll.Contribution.OPF");
        // Works on the contribution setting named by FContribution. The item takes its flags from
        // it for the kinds that have no master, such as paid leave and bonus.
        change(*IntfCast<IBO_PR_Contribution>(OpenByCode(binding, FContribution)));
        binding->Save();
    }
    QString NewScript(const QString& text)
    {
        auto binding = NewBinding("System.DIY.Script.OPF");
        IBOPtr script = binding->Append();
        // The script text is stored as UTF-8 bytes in a blob field.
        script->SetValues("Data", TValueBlob::New(text.toUtf8()));
        binding->Save();
        // The GUID is not set here but read back from the saved script. Masters and leave groups
        // refer to the script by this key, so it is returned without padding.
        return script->GetFieldValue("GUID").AsString().trimmed();
    }
    // The pending row of the kind, dated `date`, for the scenario's employee.
    void AddPending(const QString& kind, TDateTime date, const TFill& fill)
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(kind));
        // Both ends of the range are the row's own date, set before the row is appended.
        binding->Params().Set("DateFrom", TVariant(date));
        binding->Params().Set("DateTo", TVariant(date));
        auto row = IntfCast<IBO_PayrollItem>(binding->Append());
        row->SetEntryDate(date);
        row->SetTransDate(date);
        row->SetPostDate(date);
        // The employee is set before the scenario fills the row, because the code or leave type
        // chosen there is priced from this employee's wages and leave group.
        row->SetEmployee(FCode);
        fill(row);
        binding->Save();
    }
    // A run of the day calculating the kind; the one item of the kind it
    // made, its dates checked.
    IBOPtr Run(const QString& kind, TDateTime date, const TAdjustRequest& adjust)
    {
        // The period starts and ends on the date of the pending row and covers just the one
        // employee, so the row falls inside the run and nobody else's does.
        const int64_t key = ProcessPayroll(date, date, { FCode }, [&](IBO_PayrollProcessor& r) {
            r.SetFreqUTDContrib(100_cur);
            // The scenario switches on what the run calculates; nothing is switched on here.
            adjust(r);
        });
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.OPF").arg(kind));
        // The run's key keeps items of other runs out, and the kind in the binding's name keeps
        // out items of other kinds. A run that also makes wages still counts one item here.
        binding->Params().Set("PRKey", TVariant(key));
        IBOPtr item = binding->Load();
        // The count comes first: with none or several items the checks below would say little, and
        // the kind in the message tells which run went wrong.
        EXPECT_EQ(RowsOf(item)->RecordCount(), 1) << kind.toStdString();
        auto common = IntfCast<IBO_PayrollItem>(item);
        EXPECT_EQ(common->GetTransDate(), date);
        EXPECT_EQ(common->GetEntryDate(), date);
        EXPECT_EQ(common->GetPostDate(), date);
        EXPECT_EQ(common->GetEmployee(), FCode);
        return item;
    }
    static void CheckFlags(const IBOPtr& item, const TPendingFlags& f)
    {
        auto c = IntfCast<IBO_PayrollItem_Contrib_MY>(item);
        EXPECT_EQ(c->GetEPF(), f.EPF);
        EXPECT_EQ(c->GetSOCSO(), f.SOCSO);
        EXPECT_EQ(c->GetPCB(), f.PCB);
        EXPECT_EQ(c->GetOT(), f.OT);
        EXPECT_EQ(c->GetHRDF(), f.HRDF);
        EXPECT_EQ(c->GetEA(), f.EA);
    }
    static void CheckItem(const IBOPtr& item, const QString& code, const QString& description, const char* amount)
    {
        auto common = IntfCast<IBO_PayrollItem>(item);
        // A null QString leaves the code unchecked, and the description in the same way. It is not
        // the same as an empty string, which would be compared.
        if (!code.isNull()) {
            EXPECT_EQ(common->GetPayrollCode(), code);
        }
        if (!description.isNull()) {
            EXPECT_EQ(common->GetDescription(), description);
        }
        EXPECT_PRED_FORMAT2(AmountNear, Currency::Parse(QString::fromLatin1(amount)), common->GetAmount());
    }
    // Tells the items the run posts by itself from those it made of a pending row; the tests
    // expect false.
    static bool AutoPost(const IBOPtr& item) { return item->GetFieldValue("AutoPost").AsBoolean(); }
    // Gives a number as text, so that work units, rates and pay rates are compared digit for digit
    // and not within a tolerance.
    static QString Decimal(const TBcd& value) { return value.ToString(true); }
};

TEST_F(TTestCase_Process_Pending, Test_Pending_Wages)
{
    AddPending("Wages", D(), [](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetAmount(4000_cur); });
    IBOPtr item = Run("Wages", D(), [](IBO_PayrollProcessor& r) { r.SetFreqCalcWages(true); });
    EXPECT_FALSE(AutoPost(item));
    // The row names no code, and the item then carries four dashes in its place.
    CheckItem(item, "----", QString(), "4000");
    // Nobody sets flags in this test: wages count for all six by themselves.
    CheckFlags(item, { true, true, true, true, true, true });
}

TEST_F(TTestCase_Process_Pending, Test_Pending_Allowance)
{
    const QString c = NewMaster("Payroll.Allowance.OPF", "333.33");
    // The row gives the code alone; the amount, the description and the flags all have to be
    // completed from the master.
    AddPending("Allowance", D(), [&](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c); });
    IBOPtr item = Run("Allowance", D(), [&](IBO_PayrollProcessor& r) {
        r.SetFreqCalcAllowance(true);
        // The switch alone does not name the allowances to run, so the list carries this test's
        // code.
        r.SetFreqAllowanceList({ c });
    });
    EXPECT_FALSE(AutoPost(item));
    CheckItem(item, c, c, "333.33");
    CheckFlags(item, { true, true, true, true, true, true });
}

TEST_F(TTestCase_Process_Pending, Test_Pending_Overtime)
{
    // Done before the row is added, since choosing the overtime code works out the pay rate from
    // the wages.
    ChangeEmployee([](IBO_HR_EMP& e) { e.SetWages(TBcd::Parse(u"3600")); });
    const QString c = NewMaster("Payroll.Overtime.OPF", "2", [](const IBOPtr& m) {
        IntfCast<IBO_PR_Overtime>(m)->SetUnitType("D");
        // EPF and PCB are turned on here, while the SOCSO and EA expected below, and the missing
        // OT and HRDF, are what the overtime master has without being told.
        IntfCast<IBO_PR_Contrib_MY>(m)->SetEPF(true);
        IntfCast<IBO_PR_Contrib_MY>(m)->SetPCB(true);
    });
    AddPending("Overtime", D(), [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c);
        // Six units of a code paid by the day, at the master's rate of 2.
        row->SetValues("WorkUnit", TValueBCD::New(TBcd::Parse(u"6")));
    });
    IBOPtr item = Run("Overtime", D(), [](IBO_PayrollProcessor& r) { r.SetFreqCalcOT(true); });
    auto ot = IntfCast<IBO_Overtime>(item);
    EXPECT_EQ(Decimal(ot->GetWorkUnit()), "6");
    EXPECT_EQ(Decimal(ot->GetRate()), "2");
    // The decimals matter to the amount: with the pay rate cut to 138.46, 6 x 2 units would come
    // to 1661.52 and not 1661.54.
    EXPECT_EQ(Decimal(ot->GetPayRate()), "138.46153846"); // 3600 / 26, eight decimals
    CheckItem(item, c, c, "1661.54");                     // 6 x 2 x 138.46153846 = 1661.538..., to the nearest sen
    CheckFlags(item, { true, true, true, false, false, true });
}

TEST_F(TTestCase_Process_Pending, Test_Pending_Overtime_Script)
{
    ChangeEmployee([](IBO_HR_EMP& e) { e.SetWages(TBcd::Parse(u"2950.82")); });
    // The script text is read from a fixture file and stored as a user script; its key goes into
    // the overtime master below, where it replaces the standard wages / 26.
    const QString g = NewScript(ReadScriptFixture(QStringLiteral("verbatim/PayRate.WagesBy26Plus5.pas")));
    const QString c = NewMaster("Payroll.Overtime.OPF", "2", [&](const IBOPtr& m) {
        IntfCast<IBO_PR_Overtime>(m)->SetUnitType("D");
        IntfCast<IBO_PR_Overtime>(m)->SetPayRate(g);
        IntfCast<IBO_PR_Contrib_MY>(m)->SetEPF(true);
        IntfCast<IBO_PR_Contrib_MY>(m)->SetPCB(true);
    });
    AddPending("Overtime", D(), [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c);
        row->SetValues("WorkUnit", TValueBCD::New(TBcd::Parse(u"15")));
    });
    IBOPtr item = Run("Overtime", D(), [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcOT(true);
        // Fixed wages are calculated in the same run, which the plain overtime test does not ask
        // for. The wages item this makes is of another kind and does not disturb the count in Run.
        r.SetFreqCalcFixedWages(true);
    });
    auto ot = IntfCast<IBO_Overtime>(item);
    EXPECT_EQ(Decimal(ot->GetWorkUnit()), "15");
    EXPECT_EQ(Decimal(ot->GetRate()), "2");
    EXPECT_EQ(Decimal(ot->GetPayRate()), "118.49307692"); // 2950.82 / 26 + 5
    // 15 units x 2 x 118.49307692 = 3554.7923..., rounded at the end. The standard rate without
    // the script's 5 would give 3404.79.
    CheckItem(item, c, c, "3554.79");
    CheckFlags(item, { true, true, true, false, false, true });
}

TEST_F(TTestCase_Process_Pending, Test_Pending_Commission)
{
    // Only PCB is changed on the master; the other flags checked below are those a new commission
    // master starts with.
    const QString c = NewMaster("Payroll.Commission.OPF", "992.12", [](const IBOPtr& m) { IntfCast<IBO_PR_Contrib_MY>(m)->SetPCB(true); });
    AddPending("Commission", D(), [&](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c); });
    IBOPtr item = Run("Commission", D(), [](IBO_PayrollProcessor& r) { r.SetFreqCalcCommission(true); });
    // No amount is typed, so the master's rate is paid as it stands, for one unit.
    CheckItem(item, c, c, "992.12");
    CheckFlags(item, { true, true, true, false, false, true });
}

TEST_F(TTestCase_Process_Pending, Test_Pending_Claim)
{
    const QString c = NewMaster("Payroll.Claim.OPF", nullptr);
    AddPending("Claim", D(), [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c);
        // The master was made without a rate, so the row has to bring the amount; code and
        // description still come from the master.
        IntfCast<IBO_PayrollItem>(row)->SetAmount(Currency::Parse(u"300.78"));
    });
    IBOPtr item = Run("Claim", D(), [](IBO_PayrollProcessor& r) { r.SetFreqCalcClaim(true); });
    CheckItem(item, c, c, "300.78");
}

// Rows that take their flags from the employee's contribution setting.
TEST_F(TTestCase_Process_Pending, Test_Pending_PaidLeave)
{
    AddPending("PaidLeave", D(), [](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetDescription("Paid Leave");
        IntfCast<IBO_PayrollItem>(row)->SetAmount(Currency::Parse(u"876.32"));
        // PCB is the one flag the row sets itself. The other five come from the contribution
        // setting, where OT is off for paid leave.
        row->SetValues("PCB", TValueBoolean::New(true));
    });
    IBOPtr item = Run("PaidLeave", D(), [](IBO_PayrollProcessor& r) { r.SetFreqCalcPaidLeave(true); });
    CheckItem(item, QString(), "Paid Leave", "876.32");
    CheckFlags(item, { true, true, true, false, true, true });
}

TEST_F(TTestCase_Process_Pending, Test_Pending_Director)
{
    AddPending("Director", D(), [](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetDescription("Director");
        IntfCast<IBO_PayrollItem>(row)->SetAmount(8800_cur);
    });
    IBOPtr item = Run("Director", D(), [](IBO_PayrollProcessor& r) { r.SetFreqCalcDirector(true); });
    CheckItem(item, QString(), "Director", "8800");
    // The setting counts a director's fee for EA alone, so a flag copied from the wages or from a
    // master would show up here.
    CheckFlags(item, { false, false, false, false, false, true });
}

TEST_F(TTestCase_Process_Pending, Test_Pending_Bonus)
{
    // Changed and saved before the bonus row exists. The PCB expected below comes from this; the
    // other five flags are the setting's own for a bonus.
    ChangeContribution([](IBO_PR_Contribution& c) { c.SetBO_PCB(true); });
    AddPending("Bonus", D(), [](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetDescription("Bonus");
        IntfCast<IBO_PayrollItem>(row)->SetAmount(11230_cur);
    });
    IBOPtr item = Run("Bonus", D(), [](IBO_PayrollProcessor& r) { r.SetFreqCalcBonus(true); });
    CheckItem(item, QString(), "Bonus", "11230");
    CheckFlags(item, { true, false, true, false, false, true });
}

// Kinds without contribution flags.
TEST_F(TTestCase_Process_Pending, Test_Pending_Loan)
{
    // The row gives a description and an amount, and there is no master to complete it. CheckFlags
    // is left out because a loan item has no contribution flags to read.
    AddPending("Loan", D(), [](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetDescription("Loan");
        IntfCast<IBO_PayrollItem>(row)->SetAmount(23000_cur);
    });
    IBOPtr item = Run("Loan", D(), [](IBO_PayrollProcessor& r) { r.SetFreqCalcLoan(true); });
    CheckItem(item, QString(), "Loan", "23000");
}

TEST_F(TTestCase_Process_Pending, Test_Pending_Deduction)
{
    // EPF is turned off on the master so that the flags below can be told from those of a kind
    // that has EPF on.
    const QString c = NewMaster("Payroll.Deduction.OPF", "99.11", [](const IBOPtr& m) { IntfCast<IBO_PR_Contrib_MY>(m)->SetEPF(false); });
    AddPending("Deduction", D(), [&](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c); });
    IBOPtr item = Run("Deduction", D(), [&](IBO_PayrollProcessor& r) {
        r.SetFreqCalcDeduction(true);
        // Deductions need their codes listed as well as the switch, just as allowances do.
        r.SetFreqDeductionList({ c });
    });
    EXPECT_FALSE(AutoPost(item));
    // The amount is the master's rate of 99.11, since the row names only the code. The description
    // is left unchecked for this kind.
    CheckItem(item, c, QString(), "99.11");
    CheckFlags(item, { false, true, true, false, false, true });
}

TEST_F(TTestCase_Process_Pending, Test_Pending_CP38)
{
    AddPending("CP38", D(), [](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetDescription("CP38");
        IntfCast<IBO_PayrollItem>(row)->SetAmount(Currency::Parse(u"55.91"));
    });
    // The kind's name goes into the binding keys, while the switch for it is the tax one.
    IBOPtr item = Run("CP38", D(), [](IBO_PayrollProcessor& r) { r.SetFreqCalcTaxCP38(true); });
    CheckItem(item, QString(), "CP38", "55.91");
}

// Unpaid leave priced by the leave group's amount script: a day's amount
// times the days, to the nearest sen.

TEST_F(TTestCase_Process_Pending, Test_Pending_UnpaidLeave_Script1)
{
    // The script gives the price of a single day. Multiplying by the leave days happens outside
    // it, which is why no day count appears in the text.
    const QString g = NewScript("uses DB;\nbegin\n  Amount := DefaultWages / DaysBetweenStartAndEndDate;\nend.\n");
    const QString t = TUniqueID_Provider::New(20);
    {
        auto binding = NewBinding("LV.LeaveType.OPF");
        auto type = IntfCast<IBO_LV_Type>(binding->Append());
        type->SetCode(t);
        // Marks the type as unpaid leave; code and this mark are all the test sets on it.
        type->SetIsUnpaid(true);
        binding->Save();
    }
    const QString group = TUniqueID_Provider::New(20);
    {
        auto binding = NewBinding("LV.LeaveGroup.OPF");
        auto g0 = IntfCast<IBO_LV_Group>(binding->Append());
        g0->SetCode(group);
        IBOPtr rows = g0->Find("LeaveGroupDetail");
        RowsOf(rows)->Append();
        // Ties the leave type to the amount script within the group. The pending row finds its
        // price through the employee's group and this leave type, so both have to match.
        IntfCast<IBO_LV_Group_Detail>(rows)->SetLeaveType(t);
        IntfCast<IBO_LV_Group_Detail>(rows)->SetCalcAmount(g);
        // The detail row is posted before the group is saved, so that it is part of what Save
        // writes.
        RowsOf(rows)->Post();
        binding->Save();
    }
    ChangeEmployee([&](IBO_HR_EMP& e) {
        e.SetWages(TBcd::Parse(u"4300"));
        e.SetLeaveGroup(group);
    });
    // 10 January of this year, whatever month today is.
    const TDateTime jan10 = TDateTime::EncodeDate(D().Year(), 1, 10);
    // A fixed month is needed because the divisor is the length of the month: in one of 30 days
    // the same leave would come to 4300 / 30 x 7 = 1003.33.
    AddPending("UnpaidLeave", jan10, [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(t);
        IntfCast<IBO_UnpaidLeave>(row)->SetLeaveDay(TBcd::Parse(u"7"));
        // Turns PCB on for this row; the remaining flags checked below come from the contribution
        // setting.
        row->SetValues("PCB", TValueBoolean::New(true));
    });
    IBOPtr item = Run("UnpaidLeave", jan10, [](IBO_PayrollProcessor& r) { r.SetFreqCalcUnpaidLeave(true); });
    // The run covers 10 January alone, yet the script's day count is 31: it is that of the whole
    // month, not of the run's single day.
    CheckItem(item, t, QString(), "970.97"); // 4300 / 31 x 7 = 970.967...
    CheckFlags(item, { true, true, true, false, true, true });
}

TEST_F(TTestCase_Process_Pending, Test_Pending_UnpaidLeave_Script2)
{
    // Reads Wages where the first script reads DefaultWages, and divides by a fixed 26, so the
    // month of the run does not matter and D() will do as the date.
    const QString g = NewScript("uses DB; begin   Amount := Wages / 26; end.");
    const QString t = TUniqueID_Provider::New(20);
    {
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
        // The group is made after the script and the leave type because its detail row holds the
        // key of one and the code of the other.
        auto g0 = IntfCast<IBO_LV_Group>(binding->Append());
        g0->SetCode(group);
        g0->SetDescription(group);
        IBOPtr rows = g0->Find("LeaveGroupDetail");
        RowsOf(rows)->Append();
        IntfCast<IBO_LV_Group_Detail>(rows)->SetLeaveType(t);
        IntfCast<IBO_LV_Group_Detail>(rows)->SetCalcAmount(g);
        RowsOf(rows)->Post();
        binding->Save();
    }
    // Gives the setting values unlike those seen in the first script test: EPF and HRDF off and OT
    // on. The item can have these flags only by taking them from the changed setting.
    ChangeContribution([](IBO_PR_Contribution& c) {
        c.SetUL_EPF(false);
        c.SetUL_SOCSO(true);
        c.SetUL_PCB(true);
        c.SetUL_OT(true);
        c.SetUL_EA(true);
        c.SetUL_HRDF(false);
    });
    ChangeEmployee([&](IBO_HR_EMP& e) {
        e.SetWages(TBcd::Parse(u"3900"));
        // Saved before the pending row is added, so the row is priced through this group and its
        // script.
        e.SetLeaveGroup(group);
    });
    AddPending("UnpaidLeave", D(), [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(t);
        IntfCast<IBO_PayrollItem>(row)->SetDescription("Unpaid Leave");
        // No amount and no flags are typed, which leaves the price to the script and the flags to
        // the setting.
        IntfCast<IBO_UnpaidLeave>(row)->SetLeaveDay(TBcd::Parse(u"3"));
    });
    // The script's Wages are the run's: the fixed wages are calculated too.
    IBOPtr item = Run("UnpaidLeave", D(), [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcUnpaidLeave(true);
        r.SetFreqCalcFixedWages(true);
    });
    CheckItem(item, t, "Unpaid Leave", "450"); // 3900 / 26 x 3
    // The same six values as set on the contribution setting above, listed here in the struct's
    // order, with HRDF before EA.
    CheckFlags(item, { false, true, true, true, false, true });
}

} // namespace
