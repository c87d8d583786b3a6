// Two codes of every kind, then a second edit of the saved sheet: totals
// typed over replace the rows of their kind (the detail then sums to the
// figure typed, 0.00 leaving none), the first overtime row is deleted and
// one of the scripted code added, the commissions replaced by one row, and
// every total is worked out again from what remains.

#include "Payroll.Trans.OPF.TestCase_2008.TwoCodes.h"

namespace {

class TTestCase_PaySheet_P03_2008 : public TTestCase_PaySheet_TwoCodes_2008 {};

TEST_F(TTestCase_PaySheet_P03_2008, Test_Save)
{
    // The paired amounts are master rates in code order. A row that types no amount shows its rate
    // below: A2 900, C2 1,000, D1 88. The other three are there to be overridden: A1 has 300 but
    // 201.55 is typed, C1 800 but 801.33, D2 99.11 but 200.19, so a master rate that wrongly won
    // would move the totals.
    const int64_t key = Prepare({ "verbatim/PayRate.Fixed.pas", "verbatim/Leave.Fixed8192.pas", Day(2002, 1, 1), Day(2005, 2, 2), "300", "900", false,
        "H", true, "800", "1000", "88", "99.11", false });
    const TOpenSheet s = OpenSheet2008(key);
    // Columns are detail, code, amount, units, switches turned on and switches turned off; nullptr
    // leaves that item unset. O2 has to stay ahead of O1, because the second edit deletes
    // whichever overtime row comes first.
    Enter(s,
        {
            { "D_Wages", "W2", "5700.00", nullptr, nullptr, nullptr },
            { "D_Wages", "W1", "1300.00", nullptr, nullptr, nullptr },
            { "D_Allowance", "A1", "201.55", nullptr, "OT", "EPF SOCSO PCB" },
            { "D_Allowance", "A2", nullptr, nullptr, "OT", nullptr },
            { "D_Commission", "C2", nullptr, nullptr, "OT", nullptr },
            { "D_Commission", "C1", "801.33", nullptr, nullptr, "EPF SOCSO PCB" },
            { "D_Claim", "K1", "108.92", nullptr, nullptr, nullptr },
            { "D_Claim", "K2", "200.08", nullptr, nullptr, nullptr },
            { "D_PaidLeave", nullptr, "1200.00", nullptr, "OT", nullptr },
            { "D_Director", nullptr, "55000.00", nullptr, "PCB", nullptr },
            { "D_Director", nullptr, "12000.00", nullptr, "PCB", nullptr },
            { "D_Bonus", nullptr, "20800.00", nullptr, "SOCSO", nullptr },
            { "D_Bonus", nullptr, "21000.00", nullptr, nullptr, "EPF SOCSO PCB" },
            { "D_Loan", nullptr, "700.00", nullptr, nullptr, nullptr },
            { "D_Loan", nullptr, "510.00", nullptr, nullptr, nullptr },
            { "D_Deduction", "D1", nullptr, nullptr, "OT", nullptr },
            { "D_Deduction", "D2", "200.19", nullptr, nullptr, nullptr },
            { "D_CP38", nullptr, "12.98", nullptr, nullptr, nullptr },
            { "D_CP38", nullptr, "87.65", nullptr, nullptr, nullptr },
            { "D_UnpaidLeave", "LT1", nullptr, "3", nullptr, nullptr },
            { "D_UnpaidLeave", "LT2", nullptr, "3", nullptr, nullptr },
            { "D_Overtime", "O2", nullptr, "8", nullptr, nullptr },
            { "D_Overtime", "O1", nullptr, "5", nullptr, nullptr },
        });
    s.Binding->Save();

    // Allowance A2 900 and commission C2 1,000 from their masters, deduction
    // D1 88; unpaid leave 3 x 81.92 by the script of the second type only.
    const IBO_PS_2008Ptr sheet = Sheet2008(s);
    // Gross pay is the sum from Wages to Bonus, claims included. Net pay is that less loan,
    // deductions, CP38, unpaid leave, the employee's EPF and SOCSO and the three PCB figures:
    // 122,183.50 - 8,965.33 = 113,218.17. The employer's shares enter neither sum.
    CheckSheet(sheet,
        {
            { "Wages", "7000.00" },
            { "Allowance", "1101.55" },
            { "Overtime", "1971.62" },
            { "Commission", "1801.33" },
            { "Claims", "309.00" },
            { "PaidLeave", "1200.00" },
            { "Director", "67000.00" },
            { "Bonus", "41800.00" },
            { "Loan", "1210.00" },
            { "Deduction", "288.19" },
            { "CP38", "100.63" },
            { "UnpaidLeave", "245.76" },
            { "EPF_Employee", "3564.00" },
            { "EPF_Employer", "3888.00" },
            { "SOCSO_Employee", "14.75" },
            { "SOCSO_Employer", "51.65" },
            { "PCB", "1634.00" },
            { "PCB_Bonus", "0.00" },
            { "PCB_Director", "1908.00" },
            { "GrossPay", "122183.50" },
            { "GrossDeduct", "8965.33" },
            { "NetPay", "113218.17" },
        });

    // The save closed the first edit, so the same open sheet is put into edit again. Paid leave,
    // deductions and unpaid leave are not touched from here on and must keep their amounts in the
    // second check.
    s.Edit();
    // Two wages rows summing to 7,000.00 give way to a detail worth 10,500.00; the setters after
    // it do the same for their own kinds.
    sheet->SetWages(Cur("10500.00"));
    sheet->SetAllowance(Cur("300.00"));
    sheet->SetClaims(Cur("0.00"));
    sheet->SetDirector(Cur("29580.00"));
    sheet->SetBonus(Cur("44730.00"));
    sheet->SetLoan(Cur("0.00"));
    sheet->SetCP38(Cur("0.00"));
    const IBOPtr overtime = s.Detail("D_Overtime");
    RowsOf(overtime)->First(); // the O2 row of 8 units
    RowsOf(overtime)->Delete();
    RowsOf(overtime)->Append();
    // The code goes in before the units, as the row is priced from its code. The O1 row entered
    // earlier stays, which makes 5 + 20 units.
    IntfCast<IBO_Overtime>(overtime)->SetPayrollCode(Code("O1"));
    IntfCast<IBO_Overtime>(overtime)->SetWorkUnit(Dec("20"));
    RowsOf(overtime)->Post();
    const IBOPtr commission = s.Detail("D_Commission");
    RowsOf(commission)->DeleteAll();
    RowsOf(commission)->Append();
    IntfCast<IBO_Commission>(commission)->SetPayrollCode(Code("C1"));
    // Typed after the code, whose master rate of 800 would otherwise price the row.
    IntfCast<IBO_Commission>(commission)->SetAmount(Cur("550.71"));
    RowsOf(commission)->Post();
    s.Binding->Save();

    // Only O1 rows remain: 25 units x 1.5 x 105.75 = 3,965.625.
    CheckSheet(sheet,
        {
            { "Wages", "10500.00" },
            { "Allowance", "300.00" },
            { "Overtime", "3965.63" },
            { "Commission", "550.71" },
            { "Claims", "0.00" },
            { "PaidLeave", "1200.00" },
            { "Director", "29580.00" },
            { "Bonus", "44730.00" },
            { "Loan", "0.00" },
            { "Deduction", "288.19" },
            { "CP38", "0.00" },
            { "UnpaidLeave", "245.76" },
            { "EPF_Employee", "6688.00" },
            { "EPF_Employer", "7296.00" },
            { "SOCSO_Employee", "14.75" },
            { "SOCSO_Employer", "51.65" },
            { "PCB", "2836.00" },
            { "PCB_Bonus", "420.00" },
            { "PCB_Director", "0.00" },
            { "GrossPay", "90826.34" },
            { "GrossDeduct", "10492.70" },
            { "NetPay", "80333.64" },
        });
    // Only the state after the second save is compared with the stored sheet; the first save is
    // checked on the open sheet alone.
    CheckReadsBack(sheet, key);
}

} // namespace
