// A fixed allowance and a fixed deduction split between a frequency run and
// the month end: the frequency run pays the share of the work units its
// up-to-date contribution percentage gives (the rate stays), the month end
// the work units left.

#include "Bcd.h"
#include "HR.BO.Employee.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.TestCase.h"
#include "Values.h"

namespace {

TTestCompany& kFreqSplitCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_RQ_00127 : public TTestCase_PaySheet {
protected:
    // A fixed row of the reserved code "----" in the employee's detail.
    void AddFixedRow(const QString& aDetail, const char* aRate, const char* aWorkUnit)
    {
        auto binding = NewBinding("HR.Employee.OPF");
        IBOPtr rows = OpenByCode(binding, FCode)->Find(aDetail);
        RowsOf(rows)->Append();
        auto row = IntfCast<IBO_HR_EMP_PI>(rows);
        row->SetPICode(QStringLiteral("----"));
        row->SetRate(TBcd::Parse(QString::fromLatin1(aRate)));
        row->SetWorkUnit(TBcd::Parse(QString::fromLatin1(aWorkUnit)));
        RowsOf(rows)->Post();
        binding->Save();
    }
    // The one item of the kind the run posted for the employee's fixed row.
    template <class I>
    void CheckFixedItem(const QString& aKey, int64_t aPRKey, const char* aRate, const char* aWorkUnit, Currency aAmount)
    {
        SCOPED_TRACE(aKey.toStdString());
        auto binding = NewMultiBinding(aKey);
        binding->Params().Set("PRKey", TVariant(aPRKey));
        auto item = IntfCast<I>(binding->Load());
        ASSERT_EQ(RowsOf(item)->RecordCount(), 1);
        EXPECT_TRUE(item->GetAutoPost());
        EXPECT_EQ(item->GetEmployee(), FCode);
        EXPECT_EQ(item->GetPayrollCode(), "----");
        EXPECT_EQ(item->GetRate().ToString(true), QString::fromLatin1(aRate));
        EXPECT_EQ(item->GetWorkUnit().ToString(true), QString::fromLatin1(aWorkUnit));
        EXPECT_PRED_FORMAT2(AmountNear, aAmount, item->GetAmount());
    }
};

TEST_F(TTestCase_RQ_00127, Test_Allowance_Deduction)
{
    AddFixedRow("Allowance", "200", "1");
    AddFixedRow("Deduction", "500", "10");

    const TDateTime fifteenth = D().AddDays(14);
    const int64_t freq = ProcessPayroll(D(), fifteenth, { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcFixedAllowance(true);
        r.SetFreqCalcFixedDeduction(true);
        r.SetFreqUTDContrib(30_cur);
    });
    CheckFixedItem<IBO_Allowance>("Payroll.Trans.Allowance.OPF", freq, "200", "0.3", 60_cur);
    CheckFixedItem<IBO_Deduction>("Payroll.Trans.Deduction.OPF", freq, "500", "3", 1500_cur);

    const TDateTime last = TDateTime::EncodeDate(D().Year(), D().Month(), D().ToDate().daysInMonth());
    const int64_t monthEnd = ProcessMonthEnd(last, { FCode });
    CheckFixedItem<IBO_Allowance>("Payroll.Trans.Allowance.OPF", monthEnd, "200", "0.7", 140_cur);
    CheckFixedItem<IBO_Deduction>("Payroll.Trans.Deduction.OPF", monthEnd, "500", "7", 3500_cur);
}

} // namespace
