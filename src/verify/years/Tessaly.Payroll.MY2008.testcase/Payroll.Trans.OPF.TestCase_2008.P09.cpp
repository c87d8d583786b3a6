// A pending item of a code takes the place of the employee's fixed items of
// that code for the month, and only of those: fixed items of other codes
// are still paid beside it.

#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"

namespace {

TTestCompany& kP09Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P09_2008 : public TSheet2008Steps<TTestCase_PaySheet_2008> {
protected:
    // An employee of the wages type at 5,120 a month with the fixed
    // allowances (code, rate) and one fixed deduction of 71.93.
    QString EmployeeWithFixedItems(const QString& wagesType, const std::vector<std::pair<QString, const char*>>& allowances, const QString& deduction)
    {
        return NewBareEmployee([&](IBO_HR_EMP& e) {
            e.SetWagesType(wagesType);
            e.SetWages(Dec("5120"));
            for (const auto& [code, rate] : allowances)
                AddEmployeeRow(e, "Allowance", [&](IBO_HR_EMP_PI& row) {
                    row.SetPICode(code);
                    row.SetRate(Dec(rate));
                });
            AddEmployeeRow(e, "Deduction", [&](IBO_HR_EMP_PI& row) {
                row.SetPICode(deduction);
                row.SetRate(Dec("71.93"));
            });
        });
    }
    // One pending row of the kind and code for the month: one unit at the rate.
    static void PendingUnits(const char* kind, const QString& employee, const QString& code, const char* rate)
    {
        AddPendingRows(kind, Day(2008, 1, 1), Day(2008, 1, 31), Day(2008, 1, 1), employee, { [&](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(code);
            SetDec(row, "WorkUnit", "1");
            SetDec(row, "Rate", rate);
        } });
    }
};

TEST_F(TTestCase_PaySheet_P09_2008, Test_BU_00329)
{
    const QString w = NewMaster("Payroll.Wages.OPF");
    const QString a1 = NewMaster("Payroll.Allowance.OPF");
    const QString a2 = NewMaster("Payroll.Allowance.OPF");
    const QString a3 = NewMaster("Payroll.Allowance.OPF");
    const QString d = NewMaster("Payroll.Deduction.OPF");
    const QString employee = EmployeeWithFixedItems(w, { { a1, "660.13" }, { a2, "330.87" }, { a3, "50.01" } }, d);
    PendingUnits("Wages", employee, w, "6380");
    PendingUnits("Allowance", employee, a2, "731.89");

    const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { employee });
    // The pending wages replace the fixed 5,120.00; the allowances are
    // 660.13 + 731.89 + 50.01, not all four (1,772.90).
    CheckSheet(OpenSheet("Payroll.PaySheet.2008.OPF", key, employee).Sheet,
        { .Wages = "6380", .Allowance = "1442.03", .Deduction = "71.93", .EPF_Employee = "858", .EPF_Employer = "936", .SOCSO_Employee = "14.75",
            .SOCSO_Employer = "51.65", .PCB = "620", .TotalPCB = "620", .GrossPay = "7822.03", .GrossDeduct = "1564.68", .NetPay = "6257.35" });
}

TEST_F(TTestCase_PaySheet_P09_2008, Test_RQ_00082)
{
    const QString w = NewMaster("Payroll.Wages.OPF");
    const QString a = NewMaster("Payroll.Allowance.OPF");
    const QString d = NewMaster("Payroll.Deduction.OPF");
    const QString employee = EmployeeWithFixedItems(w, { { a, "660.13" }, { a, "330.87" } }, d);
    PendingUnits("Wages", employee, w, "6380");
    PendingUnits("Allowance", employee, a, "731.89");
    PendingUnits("Deduction", employee, d, "100.93");

    const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { employee });
    // One pending allowance replaces both fixed rows of its code.
    CheckSheet(OpenSheet("Payroll.PaySheet.2008.OPF", key, employee).Sheet,
        { .Wages = "6380", .Allowance = "731.89", .Deduction = "100.93", .EPF_Employee = "781", .EPF_Employer = "852", .SOCSO_Employee = "14.75",
            .SOCSO_Employer = "51.65", .PCB = "485", .TotalPCB = "485", .GrossPay = "7111.89", .GrossDeduct = "1381.68", .NetPay = "5730.21" });
}

} // namespace
