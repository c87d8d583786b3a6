// A fixed source (the monthly wages, an employee's allowance or deduction
// row) and a pending row of the same code in one run that asks for
// automatic items in spite of pending ones: the run posts both, the
// pending one first, and nothing else of the kind.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase.PendingSteps.h"

namespace {

TTestCompany& kBasicPendingCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_Process_Basic_Pending : public TTestCase_PendingSteps {
protected:
    // The run's items of the kind: exactly the pending amount, then the
    // fixed one, both the scenario's employee's.
    void CheckPendingThenFixed(const QString& kind, int64_t prKey, Currency pending, Currency fixed)
    {
        const std::vector<TPostedItem> items = Posted(kind, prKey);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].Employee, FCode);
        EXPECT_PRED_FORMAT2(AmountNear, pending, items[0].Amount);
        EXPECT_EQ(items[1].Employee, FCode);
        EXPECT_PRED_FORMAT2(AmountNear, fixed, items[1].Amount);
    }
};

TEST_F(TTestCase_Process_Basic_Pending, Test_Wages)
{
    ChangeEmployee([](const IBOPtr& e) {
        IntfCast<IBO_HR_EMP>(e)->SetGender("F");
        IntfCast<IBO_HR_EMP>(e)->SetWages(Dec("6600"));
    });
    Currency fixed;
    {
        auto binding = NewBinding("HR.Employee.OPF");
        fixed = IntfCast<IBO_HR_EMP>(OpenByCode(binding, FCode))->GetWages().ToCurrency();
    }
    EXPECT_EQ(fixed, 6600_cur);
    // Work unit times rate gives the row its amount as it is keyed.
    Currency pending;
    AddPending("Wages", D(), { [&](const IBOPtr& row) {
        Units(QString(), "10", "800")(row);
        pending = IntfCast<IBO_PayrollItem>(row)->GetAmount();
    } });
    EXPECT_EQ(pending, 8000_cur);

    const int64_t key = ProcessPayroll(D(), D(), { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcFixedWages(true);
        r.SetFreqCalcWages(true);
        r.SetCalcAutoTrans_If_HasPending(true);
    });
    CheckPendingThenFixed("Wages", key, pending, fixed);
}

TEST_F(TTestCase_Process_Basic_Pending, Test_Allowance)
{
    const QString c = NewMaster("Payroll.Allowance.OPF", "1020.95");
    ChangeEmployee([&](const IBOPtr& e) {
        IntfCast<IBO_HR_EMP>(e)->SetGender("F");
        AddFixedRow(e, "Allowance", c, nullptr);
    });
    Currency pending;
    AddPending("Allowance", D(), { [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c);
        IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur("3100.12"));
        pending = IntfCast<IBO_PayrollItem>(row)->GetAmount();
    } });

    const int64_t key = ProcessPayroll(D(), D(), { FCode }, [&](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcFixedAllowance(true);
        r.SetFreqFixedAllowanceList({ c });
        r.SetFreqCalcAllowance(true);
        r.SetFreqAllowanceList({ c });
        r.SetCalcAutoTrans_If_HasPending(true);
    });
    CheckPendingThenFixed("Allowance", key, pending, Cur("1020.95"));
}

TEST_F(TTestCase_Process_Basic_Pending, Test_Deduction)
{
    const QString c = NewMaster("Payroll.Deduction.OPF", "88.25");
    ChangeEmployee([&](const IBOPtr& e) {
        IntfCast<IBO_HR_EMP>(e)->SetGender("F");
        IntfCast<IBO_HR_EMP>(e)->SetWages(Dec("4000"));
        AddFixedRow(e, "Deduction", c, nullptr);
    });
    AddPending("Deduction", D(), { [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(c);
        IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur("66.93"));
    } });

    const int64_t key = ProcessPayroll(D(), D(), { FCode }, [&](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcFixedWages(true);
        r.SetFreqCalcFixedDeduction(true);
        r.SetFreqFixedDeductionList({ c });
        r.SetFreqCalcDeduction(true);
        r.SetFreqDeductionList({ c });
        r.SetCalcAutoTrans_If_HasPending(true);
    });
    CheckPendingThenFixed("Deduction", key, Cur("66.93"), Cur("88.25"));
}

} // namespace
