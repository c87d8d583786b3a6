// The net pay of a 2008 pay sheet is rounded by the script the employee's
// payment method names (the shipped rounding to 5 cents), after the month
// end and again when rows added to the processed sheet are saved; the
// difference shows as the adjustment.

#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"

namespace {

TTestCompany& kRoundNetPayCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_Round_NetPay_2008 : public TSheet2008Steps<TTestCase_PaySheet_2008> {};

TEST_F(TTestCase_Round_NetPay_2008, Test_RQ_00074)
{
    const QString pm = NewMaster("Payroll.PaymentMethod.OPF", [](const IBOPtr& m) { SetText(m, "NetPay", QString::fromLatin1(TTestCompany::RoundingScript)); });
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("3300"));
        SingleWithoutChildren(e);
        e.SetPaymentMethod(pm);
    });
    const QString a = NewMaster("Payroll.Allowance.OPF");
    const QString m = NewMaster("Payroll.Commission.OPF", [](const IBOPtr& c) { SetFlag(c, "PCB", true); });
    const QString l = NewMaster("Payroll.Claim.OPF");
    const QString d = NewMaster("Payroll.Deduction.OPF");
    const auto item = [](const QString& code, const char* amount) {
        return [=](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(code);
            IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur(amount));
        };
    };
    AddPendingRows("Claim", Day(2008, 1, 1), Day(2008, 1, 31), Day(2008, 1, 1), FCode, { item(l, "123.88"), item(l, "100.39") });

    const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { FCode });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, FCode);
    struct TStage {
        const char *Allowance, *Commission, *Claims, *Deduction, *EPF_Employee, *EPF_Employer, *PCB, *GrossPay, *GrossDeduct, *GrossNetPay, *Adjustment,
            *NetPay;
    };
    const auto check = [&](const TStage& e) {
        CheckSheet(s.Sheet, { .Wages = "3300", .Allowance = e.Allowance, .Commission = e.Commission, .Claims = e.Claims, .Deduction = e.Deduction,
                                .EPF_Employee = e.EPF_Employee, .EPF_Employer = e.EPF_Employer, .SOCSO_Employee = "14.75", .SOCSO_Employer = "51.65",
                                .PCB = e.PCB, .TotalPCB = e.PCB, .GrossPay = e.GrossPay, .GrossDeduct = e.GrossDeduct, .NetPay = e.NetPay });
        CheckTotals(s.Sheet, { { "GrossNetPay", e.GrossNetPay }, { "Adjustment", e.Adjustment } });
    };
    // The two pending claims as one total; 3,106.52 rounds down to 3,106.50.
    check({ "0", "0", "224.27", "0", "363", "396", "40", "3524.27", "417.75", "3106.52", "-0.02", "3106.50" });

    s.Edit();
    for (const char* amount : { "666.31", "963.17" })
        AppendRow(s, "D_Allowance", item(a, amount));
    AppendRow(s, "D_Claim", item(l, "1199.29"));
    for (const char* amount : { "969.87", "712.36" })
        AppendRow(s, "D_Commission", item(m, amount));
    for (const char* amount : { "88.13", "100.36" })
        AppendRow(s, "D_Deduction", item(d, amount));
    s.Binding->Save();
    // The saved sheet itself, not read again: the statutory amounts follow
    // the new rows, and 6,723.03 rounds up to 6,723.05.
    SCOPED_TRACE("after rows were added");
    check({ "1629.48", "1682.23", "1423.56", "188.49", "715", "780", "394", "8035.27", "1312.24", "6723.03", "0.02", "6723.05" });
    CheckReadsBack(IntfCast<IBO_PS_2008>(s.Sheet), key);
}

} // namespace
