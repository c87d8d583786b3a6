// Rates of up to eight decimals stay on the pay-sheet rows exactly as
// entered (without trailing zeros), while each row's amount is rounded to
// the cent before the rows are added up. A row added without a rate takes
// its master's, every decimal of it.

#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"

namespace {

TTestCompany& kP12Company [[maybe_unused]] = AddTestCompany();

// Rates are compared as text, row by row, while CheckSheet compares the rounded totals; a rate cut
// to two decimals could still give the right total and would show only in the texts.
class TTestCase_PaySheet_P12_2008 : public TSheet2008Steps<TTestCase_PaySheet_2008> {
protected:
    // The rate texts of the detail's rows, first to last.
    static QStringList Rates(const TOpenSheet& sheet, const char* detail)
    {
        // The rows share one cursor: TextOf reads whichever row it stands on, so the loop starts
        // with First and leaves the cursor past the last row.
        IBOPtr rows = sheet.Detail(detail);
        QStringList out;
        for (RowsOf(rows)->First(); !RowsOf(rows)->Eof(); RowsOf(rows)->Next())
            out << TextOf(rows, "Rate");
        return out;
    }
    static void CheckRates(const TOpenSheet& sheet, std::initializer_list<std::pair<const char*, QStringList>> details)
    {
        // Comparing whole lists also checks the number of rows and their order. A mismatch names
        // its detail and the remaining details are still compared.
        for (const auto& [detail, rates] : details)
            EXPECT_EQ(Rates(sheet, detail), rates) << detail;
    }
};

TEST_F(TTestCase_PaySheet_P12_2008, Test_RQ_00091)
{
    const QString w = NewMaster("Payroll.Wages.OPF");
    const QString a = NewMaster("Payroll.Allowance.OPF", [](const IBOPtr& m) {
        // With the overtime switch off the allowance stays out of the overtime base, so a day is
        // priced on 3,000 / 26 alone.
        SetDec(m, "Rate", "223.45678912");
        SetFlag(m, "OT", false);
    });
    const QString o = NewMaster("Payroll.Overtime.OPF", [](const IBOPtr& m) {
        SetDec(m, "Rate", "3.65498721");
        SetText(m, "UnitType", "D");
        SetFlag(m, "EPF", true);
        SetFlag(m, "PCB", true);
    });
    const QString c = NewMaster("Payroll.Commission.OPF", [](const IBOPtr& m) {
        SetDec(m, "Rate", "512.87623161");
        SetFlag(m, "PCB", true);
    });
    const QString d = NewMaster("Payroll.Deduction.OPF", [](const IBOPtr& m) { SetDec(m, "Rate", "72.32165849"); });
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("3000"));
        SingleWithoutChildren(e);
        // No rate is given here, so the month-end rows must show the masters' 223.45678912 and
        // 72.32165849, with amounts of 223.46 and 72.32.
        AddEmployeeRowByName(e, "Allowance", a);
        AddEmployeeRowByName(e, "Deduction", d);
    });
    const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { FCode });
    {
        // The inner scope ends this sheet before the same key is opened again below, so the last
        // checks work on a newly opened sheet and not on the one edited here.
        const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, FCode);
        CheckSheet(s.Sheet,
            { .Wages = "3000", .Allowance = "223.46", .Deduction = "72.32", .EPF_Employee = "348", .EPF_Employer = "380", .SOCSO_Employee = "14.75",
                .SOCSO_Employer = "51.65", .PCB = "35", .TotalPCB = "35", .GrossPay = "3223.46", .GrossDeduct = "470.07", .NetPay = "2753.39" });
        CheckRates(s, { { "D_Wages", { "3000" } }, { "D_Allowance", { "223.45678912" } }, { "D_Deduction", { "72.32165849" } } });

        const auto row = [](const QString& code, const char* workUnit, const char* rate) {
            return [=](const IBOPtr& r) {
                IntfCast<IBO_PayrollItem>(r)->SetPayrollCode(code);
                SetDec(r, "WorkUnit", workUnit);
                // A null rate leaves the field unset, which is how the overtime and commission
                // rows come to carry their masters' 3.65498721 and 512.87623161.
                if (rate)
                    SetDec(r, "Rate", rate);
            };
        };
        s.Edit();
        // This row brings the wages to 9,633.58, yet the overtime added below is still priced on
        // the 3,000.00: 3 x 3.65498721 x 115.3846 = 1,265.19.
        AppendRow(s, "D_Wages", row(w, "2", "3316.78912345"));
        AppendRow(s, "D_Allowance", row(a, "2", "400.96314752"));
        AppendRow(s, "D_Overtime", row(o, "3", nullptr));
        AppendRow(s, "D_Commission", row(c, "2", nullptr));
        AppendRow(s, "D_Deduction", row(d, "2", "23.65498712"));
        s.Binding->Save();
    }
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, FCode);
    // Wages 3,000.00 + 6,633.58; allowance 223.46 + 801.93 (not the
    // 1,025.38 of the unrounded sum); overtime 3 x 3.65498721 x 3,000 / 26;
    // commission 2 x 512.87623161; deduction 72.32 + 47.31.
    CheckSheet(s.Sheet,
        { .Wages = "9633.58", .Allowance = "1025.39", .Overtime = "1265.19", .Commission = "1025.75", .Deduction = "119.63", .EPF_Employee = "1419",
            .EPF_Employer = "1548", .SOCSO_Employee = "14.75", .SOCSO_Employer = "51.65", .PCB = "2098", .TotalPCB = "2098", .GrossPay = "12949.91",
            .GrossDeduct = "3651.38", .NetPay = "9298.53" });
    CheckRates(s, { { "D_Wages", { "3000", "3316.78912345" } }, { "D_Allowance", { "223.45678912", "400.96314752" } },
                      { "D_Overtime", { "3.65498721" } }, { "D_Commission", { "512.87623161" } }, { "D_Deduction", { "72.32165849", "23.65498712" } } });
}

} // namespace
