// A month-end run of January 2008 without pending items, then one row of
// every item kind typed on the pay sheet and saved: rows that name only a
// master take its rate, overtime is priced from the wages typed beside it,
// unpaid leave is deducted (not taken off the gross pay), and the bonus
// carries its own PCB while the director fee of this sheet carries none.

#include "Payroll.Trans.OPF.TestCase_2008.h"

namespace {

class TTestCase_PaySheet_P01_2008 : public TTestCase_PaySheet_2008 {};

TEST_F(TTestCase_PaySheet_P01_2008, Test_Save)
{
    ChangeContribution([](IBO_PR_Contribution& c) { c.SetWagesAsOTContrib(false); });
    const QString leaveType = NewUnpaidLeaveType();
    const QString leaveGroup = NewLeaveGroup(leaveType, QString());
    ChangeOwnEmployee([&](IBO_HR_EMP& e) {
        e.SetLeaveGroup(leaveGroup);
        AddChild(e, Day(2002, 1, 1));
        AddChild(e, Day(2005, 2, 2));
    });
    const QString W = NewMaster("Payroll.Wages.OPF");
    const QString A = NewMaster("Payroll.Allowance.OPF", Flags({ { "OT", false } }, Rate("660")));
    const QString O = NewMaster("Payroll.Overtime.OPF", Flags({ { "EPF", true }, { "PCB", true } }, [](const IBOPtr& m) {
        IntfCast<IBO_PR_Overtime>(m)->SetUnitType(QStringLiteral("D"));
        IntfCast<IBO_PR_Overtime>(m)->SetRate(Dec("3"));
    }));
    const QString C = NewMaster("Payroll.Commission.OPF", Flags({ { "PCB", true } }, Rate("1593.75")));
    const QString K = NewMaster("Payroll.Claim.OPF");
    const QString D = NewMaster("Payroll.Deduction.OPF", Rate("103.52"));

    const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { FCode });
    const TOpenSheet s = OpenSheet2008(key);
    s.Edit();
    AddRow<IBO_Wages>(s, "D_Wages", [&](IBO_Wages& r) {
        r.SetPayrollCode(W);
        r.SetAmount(Cur("8956.00"));
    });
    AddRow<IBO_Allowance>(s, "D_Allowance", [&](IBO_Allowance& r) { r.SetPayrollCode(A); });
    AddRow<IBO_Overtime>(s, "D_Overtime", [&](IBO_Overtime& r) {
        r.SetPayrollCode(O);
        r.SetWorkUnit(Dec("8"));
    });
    AddRow<IBO_Commission>(s, "D_Commission", [&](IBO_Commission& r) { r.SetPayrollCode(C); });
    AddRow<IBO_Claim>(s, "D_Claim", [&](IBO_Claim& r) {
        r.SetPayrollCode(K);
        r.SetAmount(Cur("89.19"));
    });
    AddRow<IBO_PaidLeave>(s, "D_PaidLeave", [](IBO_PaidLeave& r) { r.SetAmount(Cur("2300.00")); });
    AddRow<IBO_Director>(s, "D_Director", [](IBO_Director& r) { r.SetAmount(Cur("7900.00")); });
    AddRow<IBO_Bonus>(s, "D_Bonus", [](IBO_Bonus& r) {
        r.SetWages(Cur("8956.00"));
        r.SetAmount(Cur("25000.00"));
    });
    AddRow<IBO_Loan>(s, "D_Loan", [](IBO_Loan& r) { r.SetAmount(Cur("1800.00")); });
    AddRow<IBO_Deduction>(s, "D_Deduction", [&](IBO_Deduction& r) { r.SetPayrollCode(D); });
    AddRow<IBO_CP38>(s, "D_CP38", [](IBO_CP38& r) { r.SetAmount(Cur("112.79")); });
    AddRow<IBO_UnpaidLeave>(s, "D_UnpaidLeave", [&](IBO_UnpaidLeave& r) {
        r.SetPayrollCode(leaveType);
        r.SetLeaveDay(Dec("3"));
        r.SetAmount(Cur("1168.00"));
    });
    s.Binding->Save();

    const IBO_PS_2008Ptr sheet = Sheet2008(s);
    // 8,956.00 / 26 x 3 x 8 = 8,267.0769 overtime. Gross pay leaves the
    // unpaid leave in; the deductions take it with the statutory shares.
    CheckSheet(sheet,
        {
            { "Wages", "8956.00" },
            { "Allowance", "660.00" },
            { "Overtime", "8267.08" },
            { "Commission", "1593.75" },
            { "Claims", "89.19" },
            { "PaidLeave", "2300.00" },
            { "Director", "7900.00" },
            { "Bonus", "25000.00" },
            { "Loan", "1800.00" },
            { "Deduction", "103.52" },
            { "CP38", "112.79" },
            { "UnpaidLeave", "1168.00" },
            { "EPF_Employee", "5016.00" },
            { "EPF_Employer", "5472.00" },
            { "SOCSO_Employee", "14.75" },
            { "SOCSO_Employer", "51.65" },
            { "PCB", "4064.00" },
            { "PCB_Bonus", "8628.00" },
            { "PCB_Director", "0.00" },
            { "GrossPay", "54766.02" },
            { "GrossDeduct", "20907.06" },
            { "NetPay", "33858.96" },
        });
    CheckReadsBack(sheet, key);
}

} // namespace
