// A run request that names an existing payroll adds its employees to that
// payroll: the second employee's sheet is found under the first run's key.

#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"

namespace {

TTestCompany& kP11Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P11_2008 : public TSheet2008Steps<TTestCase_PaySheet_2008> {};

TEST_F(TTestCase_PaySheet_P11_2008, Test_RQ_00078)
{
    // Days 1 to 15 at half the month's contributions.
    const QString f = NewFirstHalfFrequency("50");
    const QString e1 = NewBareEmployee([&](IBO_HR_EMP& e) {
        e.SetWages(Dec("4000"));
        e.SetFrequency(f);
    });
    const int64_t k = ProcessFrequency(2008, 1, f, 1, { e1 });
    CheckSheet(OpenSheet("Payroll.PaySheet.2008.OPF", k, e1).Sheet,
        { .Wages = "2000", .EPF_Employee = "220", .EPF_Employer = "240", .SOCSO_Employee = "9.75", .SOCSO_Employer = "34.15", .PCB = "38.50",
            .TotalPCB = "38.50", .GrossPay = "2000", .GrossDeduct = "268.25", .NetPay = "1731.75" });

    const QString e2 = NewBareEmployee([&](IBO_HR_EMP& e) {
        e.SetWages(Dec("3600"));
        e.SetFrequency(f);
    });
    const int64_t again = ProcessFrequency(2008, 1, f, 1, { e2 }, [k](IBO_PayrollProcessor& r) { r.SetPRKey(k); });
    if (again == k) { // one run, to be deleted once
        ForgetPRKey(k);
        AddPRKey(k);
    }
    CheckSheet(OpenSheet("Payroll.PaySheet.2008.OPF", k, e2).Sheet,
        { .Wages = "1800", .EPF_Employee = "198", .EPF_Employer = "216", .SOCSO_Employee = "8.75", .SOCSO_Employer = "30.65", .PCB = "28.50",
            .TotalPCB = "28.50", .GrossPay = "1800", .GrossDeduct = "235.25", .NetPay = "1564.75" });
}

} // namespace
