// Statutory amounts typed on a loaded pay sheet: its totals follow at once,
// before any save. The employee's shares and the tax are deducted; the
// employer's shares are not.

#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

// Runs a November 2008 payroll for one employee on wages of 4000, opens the sheet it made and
// checks the totals twice: as the run left them, then after five statutory amounts are typed over.
// The second check reads the same open sheet with no save in between, so it passes only if the
// sheet works its totals out again by itself.
TTestCompany& kP18Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P18 : public TSheetScenario<TTestCase_PaySheet> {
protected:
    struct TTotals {
        // Amounts are decimal text that Check turns into currency. A case is filled by position,
        // so a change of the order here has to be made in the braces of the test as well.
        const char *Wages, *EPF_Employee, *EPF_Employer, *SOCSO_Employee, *SOCSO_Employer, *PCB, *GrossPay, *GrossDeduct, *NetPay;
    };
    static void Check(const IBO_PSPtr& s, const TTotals& t)
    {
        EXPECT_PRED_FORMAT2(AmountNear, Cur(t.Wages), s->GetWages());
        EXPECT_PRED_FORMAT2(AmountNear, Cur(t.EPF_Employee), s->GetEPF_Employee());
        EXPECT_PRED_FORMAT2(AmountNear, Cur(t.EPF_Employer), s->GetEPF_Employer());
        EXPECT_PRED_FORMAT2(AmountNear, Cur(t.SOCSO_Employee), s->GetSOCSO_Employee());
        EXPECT_PRED_FORMAT2(AmountNear, Cur(t.SOCSO_Employer), s->GetSOCSO_Employer());
        EXPECT_PRED_FORMAT2(AmountNear, Cur(t.PCB), s->GetPCB());
        EXPECT_PRED_FORMAT2(AmountNear, Cur(t.GrossPay), s->GetGrossPay());
        EXPECT_PRED_FORMAT2(AmountNear, Cur(t.GrossDeduct), s->GetGrossDeduct());
        EXPECT_PRED_FORMAT2(AmountNear, Cur(t.NetPay), s->GetNetPay());
    }
};

TEST_F(TTestCase_PaySheet_P18, Test_BU_00539)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetWages(Dec("4000")); });
    const int64_t key = ProcessPayroll(Day(2008, 11, 1), Day(2008, 11, 30), { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcFixedWages(true);
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcSOCSO(true);
        r.SetFreqCalcPCB(true);
    });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, FCode);
    // What the run deducted follows from the contribution setting's
    // defaults; whatever it is, the totals are made of it.
    const IBO_PSPtr& ps = s.Sheet;
    EXPECT_PRED_FORMAT2(AmountNear, Cur("4000"), ps->GetWages());
    // Gross pay equals the wages because the run asks for fixed wages and no other earning.
    EXPECT_PRED_FORMAT2(AmountNear, Cur("4000"), ps->GetGrossPay());
    EXPECT_PRED_FORMAT2(AmountNear, ps->GetEPF_Employee() + ps->GetSOCSO_Employee() + ps->GetPCB(), ps->GetGrossDeduct());
    EXPECT_PRED_FORMAT2(AmountNear, Cur("4000") - ps->GetGrossDeduct(), ps->GetNetPay());

    s.Edit();
    s.Sheet->SetEPF_Employee(Cur("123.45"));
    // The employer's shares must show on the sheet yet stay out of the totals. With 543.21 and
    // 21.87 counted in, the deductions would be 776.16 instead of 211.08, and the net pay would
    // not be 4000 - 211.08 = 3788.92.
    s.Sheet->SetEPF_Employer(Cur("543.21"));
    s.Sheet->SetSOCSO_Employee(Cur("9.63"));
    s.Sheet->SetSOCSO_Employer(Cur("21.87"));
    s.Sheet->SetPCB(Cur("78.00"));
    // 123.45 + 9.63 + 78.00 = 211.08
    Check(s.Sheet, { "4000", "123.45", "543.21", "9.63", "21.87", "78.00", "4000", "211.08", "3788.92" });
}

} // namespace
