// The overtime base of a day overtime: the wages when their type counts
// for overtime, plus the allowances and less the deductions whose overtime
// switch is on; items whose switch is off are left out. Whether the
// contribution setting counts the wages for overtime contributions does
// not change the base.

#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"

namespace {

TTestCompany& kP14Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P14_2008 : public TSheet2008Steps<TTestCase_PaySheet_2008> {
protected:
    static QString DayOvertime()
    {
        return NewMaster("Payroll.Overtime.OPF", [](const IBOPtr& m) {
            SetDec(m, "Rate", "1");
            SetText(m, "UnitType", "D");
            SetFlag(m, "EPF", true);
            SetFlag(m, "PCB", true);
        });
    }
    static TFill Units(const QString& code, const char* workUnit, const char* rate = nullptr)
    {
        return [=](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(code);
            SetDec(row, "WorkUnit", workUnit);
            if (rate)
                SetDec(row, "Rate", rate);
        };
    }
    static void PendingOvertime(const QString& employee, const QString& code)
    {
        AddPendingRows("Overtime", Day(2008, 1, 1), Day(2008, 1, 31), Day(2008, 1, 1), employee, { Units(code, "1") });
    }
    // The month end checked, its overtime replaced by two units at 1.5 and
    // the sheet read again and checked.
    void RunAndReplace(const QString& overtime, const TSheet2008& first, const TSheet2008& afterEdit)
    {
        const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { FCode });
        {
            const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, FCode);
            CheckSheet(s.Sheet, first);
            s.Edit();
            ReplaceOvertime(s, [&](const IBOPtr& row) {
                IntfCast<IBO_PayrollItem>(row)->SetPostDate(Day(2008, 1, 1));
                Units(overtime, "2", "1.5")(row);
            });
            s.Binding->Save();
        }
        SCOPED_TRACE("after the overtime was replaced");
        CheckSheet(OpenSheet("Payroll.PaySheet.2008.OPF", key, FCode).Sheet, afterEdit);
    }
    // Allowances of 500 without and with the overtime switch, a deduction
    // of 50 with it, a commission of 100, paid leave of 800.00 and a day
    // overtime, all pending for January; the wages type counts.
    void OvertimeBaseOfFixedAndPendingItems()
    {
        // Both allowance codes through one binding, saved together.
        auto allowances = NewMultiBinding(QStringLiteral("Payroll.Allowance.OPF"));
        QStringList codes;
        for (bool ot : { false, true }) {
            IBOPtr m = allowances->Append();
            codes << TUniqueID_Provider::New(20);
            SetText(m, "Code", codes.back());
            SetText(m, "Description", codes.back());
            SetDec(m, "Rate", "500");
            SetFlag(m, "OT", ot);
        }
        allowances->Save();
        const QString a1 = codes[0], a2 = codes[1];
        const QString d = NewMaster("Payroll.Deduction.OPF", [](const IBOPtr& m) {
            SetDec(m, "Rate", "50");
            SetFlag(m, "OT", true);
        });
        const QString o = DayOvertime();
        const QString c = NewMaster("Payroll.Commission.OPF", [](const IBOPtr& m) {
            SetDec(m, "Rate", "100");
            SetFlag(m, "PCB", true);
        });
        auto employees = NewMultiBinding(QStringLiteral("HR.Employee.OPF"));
        auto e = IntfCast<IBO_HR_EMP>(OpenByCode(employees, FCode));
        e->SetWages(Dec("3000"));
        SingleWithoutChildren(*e);
        AddEmployeeRowByName(*e, "Allowance", a1);
        AddEmployeeRowByName(*e, "Allowance", a2);
        AddEmployeeRowByName(*e, "Deduction", d);
        employees->Save();

        const TDateTime jan1 = Day(2008, 1, 1), jan31 = Day(2008, 1, 31);
        const auto coded = [](const QString& code) { return [=](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(code); }; };
        AddPendingRows("Allowance", jan1, jan31, jan1, FCode, { coded(a2) });
        AddPendingRows("Commission", jan1, jan31, jan1, FCode, { coded(c) });
        AddPendingRows("Deduction", jan1, jan31, jan1, FCode, { coded(d), [&](const IBOPtr& row) {
                                                                  coded(d)(row);
                                                                  SetFlag(row, "OT", false);
                                                              } });
        AddPendingRows("PaidLeave", jan1, jan31, jan1, FCode, { [](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetDescription(QStringLiteral("Paid Leave"));
            IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur("800"));
        } });
        PendingOvertime(FCode, o);

        // (3,000 + 500 - 50) / 26 a unit: 132.69 for one unit at 1, 398.08
        // for two at 1.5; the deduction whose switch is off is not counted.
        RunAndReplace(o,
            { .Wages = "3000", .Allowance = "1000", .Overtime = "132.69", .Commission = "100", .PaidLeave = "800", .Deduction = "100",
                .EPF_Employee = "544", .EPF_Employer = "593", .SOCSO_Employee = "14.75", .SOCSO_Employer = "51.65", .PCB = "187", .TotalPCB = "187",
                .GrossPay = "5032.69", .GrossDeduct = "845.75", .NetPay = "4186.94" },
            { .Wages = "3000", .Allowance = "1000", .Overtime = "398.08", .Commission = "100", .PaidLeave = "800", .Deduction = "100",
                .EPF_Employee = "572", .EPF_Employer = "624", .SOCSO_Employee = "14.75", .SOCSO_Employer = "51.65", .PCB = "213", .TotalPCB = "213",
                .GrossPay = "5298.08", .GrossDeduct = "899.75", .NetPay = "4398.33" });
    }
};

TEST_F(TTestCase_PaySheet_P14_2008, Test_BU_00276)
{
    const QString w = NewMaster("Payroll.Wages.OPF", [](const IBOPtr& m) { SetFlag(m, "OT", false); });
    const QString a = NewMaster("Payroll.Allowance.OPF", [](const IBOPtr& m) {
        SetDec(m, "Rate", "1");
        SetFlag(m, "OT", true);
        for (const char* flag : { "EPF", "SOCSO", "PCB", "EA", "HRDF" })
            SetFlag(m, flag, false);
    });
    const QString o = DayOvertime();
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("3000"));
        e.SetWagesType(w);
        SingleWithoutChildren(e);
        AddEmployeeRow(e, "Allowance", [&](IBO_HR_EMP_PI& row) {
            row.SetPICode(a);
            row.SetRate(Dec("1000"));
        });
    });
    PendingOvertime(FCode, o);
    // The wages type does not count: the base is the allowance of 1,000
    // alone, 38.46 a unit at rate 1 and 115.38 for two at 1.5.
    RunAndReplace(o,
        { .Wages = "3000", .Allowance = "1000", .Overtime = "38.46", .EPF_Employee = "335", .EPF_Employer = "365", .SOCSO_Employee = "14.75",
            .SOCSO_Employer = "51.65", .PCB = "29", .TotalPCB = "29", .GrossPay = "4038.46", .GrossDeduct = "378.75", .NetPay = "3659.71" },
        { .Wages = "3000", .Allowance = "1000", .Overtime = "115.38", .EPF_Employee = "344", .EPF_Employer = "375", .SOCSO_Employee = "14.75",
            .SOCSO_Employer = "51.65", .PCB = "32", .TotalPCB = "32", .GrossPay = "4115.38", .GrossDeduct = "390.75", .NetPay = "3724.63" });
}

TEST_F(TTestCase_PaySheet_P14_2008, Test_Case1) { OvertimeBaseOfFixedAndPendingItems(); }

TEST_F(TTestCase_PaySheet_P14_2008, Test_Case2)
{
    ChangeContribution([](IBO_PR_Contribution& c) { c.SetWagesAsOTContrib(false); });
    OvertimeBaseOfFixedAndPendingItems();
}

} // namespace
