// Pending overtime rows are added up with their signs: a row of -1 unit
// takes its amount off the month's overtime.

#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"

namespace {

// The call runs while the program's globals are initialised; nothing below reads the reference,
// hence maybe_unused.
TTestCompany& kP10Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P10_2008 : public TSheet2008Steps<TTestCase_PaySheet_2008> {};

TEST_F(TTestCase_PaySheet_P10_2008, Test_BU_00167)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetWages(Dec("3000"));
        SingleWithoutChildren(e);
    });
    const QString o = NewMaster("Payroll.Overtime.OPF", [](const IBOPtr& m) {
        SetText(m, "UnitType", "D");
        SetDec(m, "Rate", "1");
        SetFlag(m, "EPF", true);
        SetFlag(m, "PCB", true);
    });
    // The inner lambda captures by copy, so each fill holds its own code and the pointers to its
    // literals, and stays usable after units has returned.
    const auto units = [&](const char* workUnit, const char* payRate) {
        return [=](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(o);
            SetDec(row, "WorkUnit", workUnit);
            // A pay rate given on the row prices the unit itself, times the master's rate of 1.
            // Left to the wages, a day unit would be worth 3,000 / 26 = 115.38 instead of 50 or
            // 200.
            SetDec(row, "PayRate", payRate);
        };
    };
    AddPendingRows("Overtime", Day(2008, 1, 1), Day(2008, 1, 31), Day(2008, 1, 1), FCode, { units("-1", "50"), units("1", "200") });

    const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { FCode });
    // -1 x 50 + 1 x 200
    CheckSheet(OpenSheet("Payroll.PaySheet.2008.OPF", key, FCode).Sheet,
        { .Wages = "3000", .Overtime = "150", .EPF_Employee = "348", .EPF_Employer = "380", .SOCSO_Employee = "14.75", .SOCSO_Employer = "51.65",
            .PCB = "35", .TotalPCB = "35", .GrossPay = "3150", .GrossDeduct = "397.75", .NetPay = "2752.25" });
}

} // namespace
