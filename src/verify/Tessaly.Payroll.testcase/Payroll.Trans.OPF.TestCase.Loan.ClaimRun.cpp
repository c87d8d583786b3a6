// A run that calculates claims only, in the month of a loan's first
// instalment, takes no instalment: the loan's ledger gets no repayment line
// and the instalment stays unpaid.

#include "HR.BO.Intf.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.TestCase.h"
#include "Values.h"

namespace {

// Stores a loan with two instalments and a pending claim for the same employee, processes October
// 2014 with the claim switch set, then loads the loan and the pay sheet again to compare them.
// Both the instalment and the claim fall inside the run's dates, so the run meets the two
// together. The key of the loan, kept in the fixture, links the scenario, the reading back and the
// tear-down.
TTestCompany& kClaimRunCompany [[maybe_unused]] = AddTestCompany();

TDateTime ClaimRunDay(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

class TTestCase_Bug_2999 : public TTestCase_PaySheet {
protected:
    void TearDown() override
    {
        TTestCase_PaySheet::TearDown();
        // The key is still zero when the scenario ended before its loan was saved; there is then
        // nothing to load or delete.
        if (FLoan_AutoKey == 0)
            return;
        auto binding = NewBinding("HR.Loan.OPF");
        binding->Params().Set("AutoKey", TVariant(FLoan_AutoKey));
        binding->Load();
        binding->Delete();
        binding->Save();
    }
    int64_t FLoan_AutoKey = 0;
};

TEST_F(TTestCase_Bug_2999, Test_AdHoc)
{
    auto loans = NewBinding("HR.Loan.OPF");
    auto loan = IntfCast<IBO_HR_Loan>(loans->Append());
    loan->SetCode(FCode);
    auto trans = IntfCast<IBO_HR_Loan_Trans>(loan->Find("Transaction"));
    RowsOf(trans)->Append();
    trans->SetDR(2000_cur);
    auto schedule = IntfCast<IBO_HR_Loan_Schedule>(loan->Find("Schedule"));
    // The two rows of 1000 add up to the 2000 lent. The first is dated on the last day of the
    // run's period, so an instalment is due in it.
    for (TDateTime date : { ClaimRunDay(2014, 10, 31), ClaimRunDay(2014, 11, 30) }) {
        RowsOf(schedule)->Append();
        schedule->SetSchDate(date);
        schedule->SetAmount(1000_cur);
    }
    loans->Save();
    // Taken right after the save, so that the tear-down finds the loan even when a later step
    // fails.
    FLoan_AutoKey = loan->GetAutoKey();

    auto claims = NewMultiBinding("Payroll.Trans.Claim.Pending.OPF");
    claims->Params().Set("DateFrom", TVariant(ClaimRunDay(2014, 10, 1)));
    claims->Params().Set("DateTo", TVariant(ClaimRunDay(2014, 10, 31)));
    auto claim = IntfCast<IBO_PayrollItem>(claims->Append());
    claim->SetPostDate(ClaimRunDay(2014, 10, 15));
    claim->SetEmployee(FCode);
    claim->SetAmount(2000_cur);
    claims->Save();

    const int64_t key = ProcessPayrollPeriod(2014, 10, ClaimRunDay(2014, 10, 1), ClaimRunDay(2014, 10, 31), ClaimRunDay(2014, 10, 31), 31, { FCode },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcClaim(true); });

    auto read = NewBinding("HR.Loan.OPF");
    read->Params().Set("AutoKey", TVariant(FLoan_AutoKey));
    auto after = IntfCast<IBO_HR_Loan>(read->Load());
    // The one line is the 2000 debit entered above; a repayment of the October instalment would
    // make it two and lower the balance to 1000.
    EXPECT_EQ(RowsOf(after->Find("Transaction"))->RecordCount(), 1);
    EXPECT_PRED_FORMAT2(AmountNear, 2000_cur, after->GetUTDBalance());
    auto due = IntfCast<IBO_HR_Loan_Schedule>(after->Find("Schedule"));
    RowsOf(due)->First();
    // The date confirms that the first row read back is the October instalment before its paid
    // flag is checked.
    EXPECT_EQ(due->GetSchDate(), ClaimRunDay(2014, 10, 31));
    EXPECT_FALSE(due->GetIsPaid());

    // The run paid the claim and deducted nothing for the loan.
    auto sheets = NewBinding("Payroll.PaySheet.2012.OPF");
    sheets->Params().Set("PRKey", TVariant(key));
    sheets->Params().Set("Code", TVariant(FCode));
    auto sheet = IntfCast<IBO_PS>(sheets->Load());
    EXPECT_PRED_FORMAT2(AmountNear, 2000_cur, sheet->GetClaims());
    EXPECT_PRED_FORMAT2(AmountNear, 0_cur, sheet->GetLoan());
}

} // namespace
