// A day overtime priced by a user pay-rate script stored in the company:
// the script that returns the overtime base over 26 gives what the standard
// rate gives, on the month-end sheet and after its overtime row is replaced.

#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"
#include "Script.Fixture.h"

namespace {

TTestCompany& kP13Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P13_2008 : public TSheet2008Steps<TTestCase_PaySheet_2008> {};

TEST_F(TTestCase_PaySheet_P13_2008, Test_RQ_00115)
{
    const QString script = NewScript(ReadScriptFixture(QStringLiteral("verbatim/PayRate.WagesBy26.pas")));
    const QString o = NewMaster("Payroll.Overtime.OPF", [&](const IBOPtr& m) {
        SetDec(m, "Rate", "2");
        SetText(m, "UnitType", "D");
        SetText(m, "PayRate", script);
        SetFlag(m, "EPF", true);
        SetFlag(m, "PCB", true);
    });
    const QString a = NewMaster("Payroll.Allowance.OPF", [](const IBOPtr& m) {
        SetDec(m, "Rate", "300");
        SetFlag(m, "OT", false);
    });
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("3000"));
        SingleWithoutChildren(e);
        AddEmployeeRowByName(e, "Allowance", a);
    });
    AddPendingRows("Overtime", Day(2008, 1, 1), Day(2008, 1, 31), Day(2008, 1, 1), FCode, { [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(o);
        SetDec(row, "WorkUnit", "1");
    } });
    const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { FCode });
    {
        const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, FCode);
        // 1 x 2 x 3,000 / 26; the allowance is not in the overtime base.
        CheckSheet(s.Sheet,
            { .Wages = "3000", .Allowance = "300", .Overtime = "230.77", .EPF_Employee = "390", .EPF_Employer = "425", .SOCSO_Employee = "14.75",
                .SOCSO_Employer = "51.65", .PCB = "51", .TotalPCB = "51", .GrossPay = "3530.77", .GrossDeduct = "455.75", .NetPay = "3075.02" });
        s.Edit();
        ReplaceOvertime(s, [&](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(o);
            SetDec(row, "WorkUnit", "2");
            SetDec(row, "Rate", "1.5");
        });
        s.Binding->Save();
    }
    // 2 x 1.5 x 3,000 / 26
    CheckSheet(OpenSheet("Payroll.PaySheet.2008.OPF", key, FCode).Sheet,
        { .Wages = "3000", .Allowance = "300", .Overtime = "346.15", .EPF_Employee = "403", .EPF_Employer = "440", .SOCSO_Employee = "14.75",
            .SOCSO_Employer = "51.65", .PCB = "57", .TotalPCB = "57", .GrossPay = "3646.15", .GrossDeduct = "474.75", .NetPay = "3171.40" });
}

} // namespace
