// Two codes of every kind on one 2008 pay sheet: rows without an amount take
// their master's rate, the overtime code O1 is priced by its script (the
// base over the working days plus 12, per unit, times the code's 1.5), the
// unpaid leave type that carries the amount script is valued by it per day
// while the other adds nothing, and a row's own switches count for that row
// only (the wages W2 for EPF, SOCSO and PCB; the second director fee for PCB
// only).

#include "Payroll.Trans.OPF.TestCase_2008.TwoCodes.h"

namespace {

class TTestCase_PaySheet_P02_2008 : public TTestCase_PaySheet_TwoCodes_2008 {};

TEST_F(TTestCase_PaySheet_P02_2008, Test_Save)
{
    const int64_t key = Prepare({ "verbatim/PayRate.ByWorkingDaysPlus12.pas", "verbatim/Leave.Fixed10135.pas", Day(2002, 1, 1), Day(2005, 1, 1), "100", "500",
        true, "D", false, "1234", "4321", "150.12", "78.96", true });
    const TOpenSheet s = OpenSheet2008(key);
    Enter(s,
        {
            { "D_Wages", "W1", "4000.00", nullptr, nullptr, nullptr },
            { "D_Wages", "W2", "1500.00", nullptr, "EPF SOCSO PCB", "OT" },
            { "D_Allowance", "A1", "90.00", nullptr, nullptr, nullptr },
            { "D_Allowance", "A2", "450.51", nullptr, "OT", "EPF SOCSO PCB" },
            { "D_Commission", "C2", "4500.00", nullptr, nullptr, nullptr },
            { "D_Commission", "C1", "789.32", nullptr, "PCB OT", "EPF SOCSO" },
            { "D_Claim", "K1", "75.00", nullptr, nullptr, nullptr },
            { "D_Claim", "K2", "300.00", nullptr, nullptr, nullptr },
            { "D_PaidLeave", nullptr, "894.31", nullptr, "OT", nullptr },
            { "D_PaidLeave", nullptr, "511.36", nullptr, "OT", "EPF SOCSO PCB" },
            { "D_Director", nullptr, "5000.00", nullptr, "EPF SOCSO PCB", nullptr },
            { "D_Director", nullptr, "42000.00", nullptr, "PCB", nullptr },
            { "D_Bonus", nullptr, "8000.00", nullptr, "SOCSO", nullptr },
            { "D_Bonus", nullptr, "29500.00", nullptr, "SOCSO", "EPF" },
            { "D_Loan", nullptr, "300.00", nullptr, nullptr, nullptr },
            { "D_Loan", nullptr, "400.00", nullptr, nullptr, nullptr },
            { "D_Deduction", "D1", nullptr, nullptr, "OT", nullptr },
            { "D_Deduction", "D2", nullptr, nullptr, nullptr, "PCB" },
            { "D_CP38", nullptr, "70.31", nullptr, nullptr, nullptr },
            { "D_CP38", nullptr, "80.13", nullptr, nullptr, nullptr },
            { "D_UnpaidLeave", "LT2", nullptr, "5", nullptr, nullptr },
            { "D_UnpaidLeave", "LT1", nullptr, "3", nullptr, "EPF SOCSO PCB" },
            { "D_Overtime", "O1", nullptr, "5", nullptr, nullptr },
            { "D_Overtime", "O2", nullptr, "7", "EPF", "SOCSO PCB" },
        });
    s.Binding->Save();

    // Deductions 150.12 + 78.96 from the masters; unpaid leave 3 x 101.35
    // from the script; 104,820.44 - 7,284.32 = 97,536.12.
    const IBO_PS_2008Ptr sheet = Sheet2008(s);
    CheckSheet(sheet,
        {
            { "Wages", "5500.00" },
            { "Allowance", "540.51" },
            { "Overtime", "7209.94" },
            { "Commission", "5289.32" },
            { "Claims", "375.00" },
            { "PaidLeave", "1405.67" },
            { "Director", "47000.00" },
            { "Bonus", "37500.00" },
            { "Loan", "700.00" },
            { "Deduction", "229.08" },
            { "CP38", "150.44" },
            { "UnpaidLeave", "304.05" },
            { "EPF_Employee", "3410.00" },
            { "EPF_Employer", "3720.00" },
            { "SOCSO_Employee", "14.75" },
            { "SOCSO_Employer", "51.65" },
            { "PCB", "2188.00" },
            { "PCB_Bonus", "0.00" },
            { "PCB_Director", "288.00" },
            { "GrossPay", "104820.44" },
            { "GrossDeduct", "7284.32" },
            { "NetPay", "97536.12" },
        });
    CheckReadsBack(sheet, key);
}

} // namespace
