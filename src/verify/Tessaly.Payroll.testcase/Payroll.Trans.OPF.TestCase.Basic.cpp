// One run of a single day, the first of this month, for a fresh employee,
// and the one item it must post for each fixed source: the employee's
// monthly wages under the reserved code "----", a fixed allowance, a fixed
// deduction. Each item carries the full monthly amount (a one-day range is
// no proration), the run's dates, the automatic-posting mark and the
// master's contribution flags, exactly.

#include "Bcd.h"
#include "HR.BO.Employee.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.TestCase.h"
#include "Values.h"

namespace {

TTestCompany& kBasicCompany [[maybe_unused]] = AddTestCompany();

// EPF, SOCSO, PCB, OT, HRDF, EA.
struct TBasicFlags {
    bool EPF, SOCSO, PCB, OT, HRDF, EA;
};

class TTestCase_Process_Basic : public TTestCase_PaySheet {
protected:
    // A master of a new code with the rate and flags; its code.
    QString NewMaster(const QString& key, const char* rate, const TBasicFlags& f)
    {
        auto binding = NewBinding(key);
        auto master = IntfCast<IBO_PR_Contrib_MY>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        master->SetValues("Code", TValueString::New(code));
        master->SetValues("Description", TValueString::New(code));
        master->SetValues("Rate", TValueBCD::New(TBcd::Parse(QString::fromLatin1(rate))));
        master->SetEPF(f.EPF);
        master->SetSOCSO(f.SOCSO);
        master->SetPCB(f.PCB);
        master->SetOT(f.OT);
        master->SetEA(f.EA);
        master->SetHRDF(f.HRDF);
        binding->Save();
        return code;
    }
    // The scenario's employee given one row of the code in the detail.
    void AddRow(const QString& detail, const QString& code)
    {
        auto binding = NewBinding("HR.Employee.OPF");
        IBOPtr employee = OpenByCode(binding, FCode);
        IBOPtr rows = employee->Find(detail);
        RowsOf(rows)->Append();
        IntfCast<IBO_HR_EMP_PI>(rows)->SetPICode(code);
        RowsOf(rows)->Post();
        binding->Save();
    }
    // The one item of the kind the run posted, checked field by field.
    template <class I>
    void CheckItem(const QString& key, int64_t prKey, const QString& code, const QString& description, Currency amount, const TBasicFlags& f)
    {
        auto binding = NewMultiBinding(key);
        binding->Params().Set("PRKey", TVariant(prKey));
        IBOPtr bo = binding->Load();
        ASSERT_EQ(RowsOf(bo)->RecordCount(), 1);
        auto item = IntfCast<I>(bo);
        EXPECT_EQ(item->GetTransDate(), D());
        EXPECT_EQ(item->GetEntryDate(), D());
        EXPECT_EQ(item->GetPostDate(), D());
        EXPECT_TRUE(item->GetAutoPost());
        EXPECT_EQ(item->GetEmployee(), FCode);
        EXPECT_EQ(item->GetPayrollCode(), code);
        if (!description.isNull()) {
            EXPECT_EQ(item->GetDescription(), description);
        }
        EXPECT_PRED_FORMAT2(AmountNear, amount, item->GetAmount());
        EXPECT_EQ(item->GetEPF(), f.EPF);
        EXPECT_EQ(item->GetSOCSO(), f.SOCSO);
        EXPECT_EQ(item->GetPCB(), f.PCB);
        EXPECT_EQ(item->GetOT(), f.OT);
        EXPECT_EQ(item->GetHRDF(), f.HRDF);
        EXPECT_EQ(item->GetEA(), f.EA);
    }
    // No item of the kind in the run.
    void CheckNone(const QString& key, int64_t prKey)
    {
        auto binding = NewMultiBinding(key);
        binding->Params().Set("PRKey", TVariant(prKey));
        EXPECT_EQ(RowsOf(binding->Load())->RecordCount(), 0) << key.toStdString();
    }
};

TEST_F(TTestCase_Process_Basic, Test_Basic_Wages)
{
    auto binding = NewBinding("HR.Employee.OPF");
    IntfCast<IBO_HR_EMP>(OpenByCode(binding, FCode))->SetWages(TBcd::Parse(u"3000"));
    binding->Save();
    const int64_t key = ProcessPayroll(D(), D(), { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcFixedWages(true);
    });
    CheckItem<IBO_Wages>("Payroll.Trans.Wages.OPF", key, "----", QString(), 3000_cur, { true, true, true, true, true, true });
    // The run posts only what it was asked to.
    CheckNone("Payroll.Trans.Allowance.OPF", key);
    CheckNone("Payroll.Trans.Deduction.OPF", key);
}

TEST_F(TTestCase_Process_Basic, Test_Fixed_Allowance)
{
    const QString code = NewMaster("Payroll.Allowance.OPF", "600", { true, false, true, false, false, false });
    AddRow("Allowance", code);
    const int64_t key = ProcessPayroll(D(), D(), { FCode }, [&](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcFixedAllowance(true);
        r.SetFreqFixedAllowanceList({ code });
    });
    CheckItem<IBO_Allowance>("Payroll.Trans.Allowance.OPF", key, code, code, 600_cur, { true, false, true, false, false, false });
    CheckNone("Payroll.Trans.Wages.OPF", key);
}

TEST_F(TTestCase_Process_Basic, Test_Fixed_Deduction)
{
    const QString code = NewMaster("Payroll.Deduction.OPF", "120", { false, false, false, true, true, true });
    AddRow("Deduction", code);
    const int64_t key = ProcessPayroll(D(), D(), { FCode }, [&](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcFixedDeduction(true);
        r.SetFreqFixedDeductionList({ code });
    });
    CheckItem<IBO_Deduction>("Payroll.Trans.Deduction.OPF", key, code, code, 120_cur, { false, false, false, true, true, true });
    CheckNone("Payroll.Trans.Wages.OPF", key);
}

} // namespace
