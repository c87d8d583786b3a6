#pragma once
// Steps the 2008 pay-sheet scenarios share beyond those of every pay-sheet
// scenario (Payroll.Trans.OPF.TestCase.Sheets.h): masters of new codes set
// field by field, pending rows several to a binding, and the totals of a
// 2008 pay sheet checked by name or all at once.

#include <functional>
#include <initializer_list>
#include <vector>

#include "Payroll.Trans.OPF.TestCase.Sheets.h"
#include "Payroll.Trans.OPF.TestCase_2008.h"

// Every total of a 2008 pay sheet the whole-sheet check reads, in its order;
// a total a scenario leaves out is 0.00.
struct TSheet2008 {
    const char* Wages = "0";
    const char* Allowance = "0";
    const char* Overtime = "0";
    const char* Commission = "0";
    const char* Claims = "0";
    const char* PaidLeave = "0";
    const char* Director = "0";
    const char* Bonus = "0";
    const char* Loan = "0";
    const char* Deduction = "0";
    const char* CP38 = "0";
    const char* UnpaidLeave = "0";
    const char* EPF_Employee = "0";
    const char* EPF_Employer = "0";
    const char* SOCSO_Employee = "0";
    const char* SOCSO_Employer = "0";
    const char* PCB = "0";
    const char* PCB_Bonus = "0";
    const char* PCB_Director = "0";
    const char* TotalPCB = "0";
    const char* GrossPay = "0";
    const char* GrossDeduct = "0";
    const char* NetPay = "0";
};

// One total of a sheet by its name ("Wages", "BorneAllowance", ...).
struct TSheetTotal {
    const char* Name;
    const char* Amount;
};

template <class Base>
class TSheet2008Steps : public TSheetScenario<Base> {
    using S = TSheetScenario<Base>;

protected:
    using TFill = std::function<void(const IBOPtr&)>;

    static void SetText(const IBOPtr& bo, const char* field, const QString& value) { bo->SetValues(QString::fromLatin1(field), TValueString::New(value)); }
    static void SetDec(const IBOPtr& bo, const char* field, const char* value) { bo->SetValues(QString::fromLatin1(field), TValueBCD::New(S::Dec(value))); }
    static void SetFlag(const IBOPtr& bo, const char* field, bool value) { bo->SetValues(QString::fromLatin1(field), TValueBoolean::New(value)); }
    static QString TextOf(const IBOPtr& bo, const char* field) { return bo->GetFieldValue(QString::fromLatin1(field)).AsString(); }

    // A master of a new 20-character code, its description the code, as
    // `fill` sets it; saved by itself.
    static QString NewMaster(const char* key, const TFill& fill = {})
    {
        auto binding = S::NewBinding(QString::fromLatin1(key));
        IBOPtr master = binding->Append();
        const QString code = TUniqueID_Provider::New(20);
        SetText(master, "Code", code);
        SetText(master, "Description", code);
        if (fill)
            fill(master);
        binding->Save();
        return code;
    }

    // A new employee of the scenario that has only a code and a name (the
    // code) before `fill`; every other field is a new employee's default.
    QString NewBareEmployee(const std::function<void(IBO_HR_EMP&)>& fill)
    {
        auto binding = S::NewBinding(QStringLiteral("HR.Employee.OPF"));
        auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
        const QString code = TUniqueID_Provider::New(30);
        employee->SetCode(code);
        employee->SetName(code);
        if (fill)
            fill(*employee);
        binding->Save();
        this->AddScenarioEmployee(code);
        return code;
    }

    // A single man without children, as most scenarios want the employee.
    static void SingleWithoutChildren(IBO_HR_EMP& employee)
    {
        employee.SetMaritalStatus(QStringLiteral("S"));
        S::RowsOf(employee.Find(QStringLiteral("Child")))->DeleteAll();
    }

    // A row of the employee's detail ("Allowance", "Deduction") whose code
    // is given by field name, as a grid column would, and nothing else.
    static void AddEmployeeRowByName(IBO_HR_EMP& employee, const char* detail, const QString& code)
    {
        IBOPtr rows = employee.Find(QString::fromLatin1(detail));
        S::RowsOf(rows)->Append();
        SetText(rows, "PICode", code);
        S::RowsOf(rows)->Post();
    }

    void ChangeContribution(const std::function<void(IBO_PR_Contribution&)>& change)
    {
        auto binding = S::NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        change(*IntfCast<IBO_PR_Contribution>(S::OpenByCode(binding, this->FContribution)));
        binding->Save();
    }

    // A frequency of a new code whose one period, days 1 to 15, carries the
    // share of the month's contributions given.
    static QString NewFirstHalfFrequency(const char* utdContrib)
    {
        auto binding = S::NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        auto frequency = IntfCast<IBO_PR_Frequency>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        frequency->SetCode(code);
        frequency->SetDescription(code);
        IBOPtr periods = frequency->Find(QStringLiteral("FrequencyDetail"));
        S::RowsOf(periods)->Append();
        auto period = IntfCast<IBO_PR_Frequency_Detail>(periods);
        period->SetSeq(1);
        period->SetDayFrom(1);
        period->SetDayTo(15);
        period->SetUTDContrib(S::Cur(utdContrib));
        S::RowsOf(periods)->Post();
        binding->Save();
        return code;
    }

    // Pending rows of the kind ("Wages", "Bonus", ...) for the employee,
    // entered through one binding of the dates and saved together; each
    // row gets its post date and employee before its fill.
    static void AddPendingRows(const char* kind, TDateTime dateFrom, TDateTime dateTo, TDateTime postDate, const QString& employee,
        const std::vector<TFill>& fills)
    {
        auto binding = S::NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(dateFrom));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(dateTo));
        for (const TFill& fill : fills) {
            auto row = IntfCast<IBO_PayrollItem>(binding->Append());
            row->SetPostDate(postDate);
            row->SetEmployee(employee);
            if (fill)
                fill(row);
        }
        binding->Save();
    }

    // Appends a row to a detail of a loaded pay sheet ("D_Allowance", ...).
    static IBOPtr AppendRow(const TOpenSheet& sheet, const char* detail, const TFill& fill)
    {
        IBOPtr rows = sheet.Detail(detail);
        S::RowsOf(rows)->Append();
        fill(rows);
        S::RowsOf(rows)->Post();
        return rows;
    }

    // The overtime row the run made replaced by one of the fill.
    static void ReplaceOvertime(const TOpenSheet& sheet, const TFill& fill)
    {
        S::RowsOf(sheet.Detail("D_Overtime"))->Delete();
        AppendRow(sheet, "D_Overtime", fill);
    }

    static void CheckTotals(const IBO_PSPtr& sheet, const std::vector<TSheetTotal>& totals)
    {
        auto s = IntfCast<IBO_PS_2008>(sheet);
        for (const TSheetTotal& t : totals)
            EXPECT_PRED_FORMAT2(AmountNear, S::Cur(t.Amount), Total(*s, t.Name)) << t.Name;
    }
    static void CheckSheet(const IBO_PSPtr& sheet, const TSheet2008& e)
    {
        CheckTotals(sheet, { { "Wages", e.Wages }, { "Allowance", e.Allowance }, { "Overtime", e.Overtime }, { "Commission", e.Commission },
                               { "Claims", e.Claims }, { "PaidLeave", e.PaidLeave }, { "Director", e.Director }, { "Bonus", e.Bonus },
                               { "Loan", e.Loan }, { "Deduction", e.Deduction }, { "CP38", e.CP38 }, { "UnpaidLeave", e.UnpaidLeave },
                               { "EPF_Employee", e.EPF_Employee }, { "EPF_Employer", e.EPF_Employer }, { "SOCSO_Employee", e.SOCSO_Employee },
                               { "SOCSO_Employer", e.SOCSO_Employer }, { "PCB", e.PCB }, { "PCB_Bonus", e.PCB_Bonus },
                               { "PCB_Director", e.PCB_Director }, { "TotalPCB", e.TotalPCB }, { "GrossPay", e.GrossPay },
                               { "GrossDeduct", e.GrossDeduct }, { "NetPay", e.NetPay } });
    }

private:
    static Currency Total(IBO_PS_2008& s, const char* name)
    {
        using TGet = Currency (*)(IBO_PS_2008&);
        static const std::pair<const char*, TGet> getters[] = {
            { "Wages", [](IBO_PS_2008& p) { return p.GetWages(); } },
            { "Allowance", [](IBO_PS_2008& p) { return p.GetAllowance(); } },
            { "Overtime", [](IBO_PS_2008& p) { return p.GetOvertime(); } },
            { "Commission", [](IBO_PS_2008& p) { return p.GetCommission(); } },
            { "Claims", [](IBO_PS_2008& p) { return p.GetClaims(); } },
            { "PaidLeave", [](IBO_PS_2008& p) { return p.GetPaidLeave(); } },
            { "Director", [](IBO_PS_2008& p) { return p.GetDirector(); } },
            { "Bonus", [](IBO_PS_2008& p) { return p.GetBonus(); } },
            { "Loan", [](IBO_PS_2008& p) { return p.GetLoan(); } },
            { "Deduction", [](IBO_PS_2008& p) { return p.GetDeduction(); } },
            { "CP38", [](IBO_PS_2008& p) { return p.GetCP38(); } },
            { "UnpaidLeave", [](IBO_PS_2008& p) { return p.GetUnpaidLeave(); } },
            { "Adjustment", [](IBO_PS_2008& p) { return p.GetAdjustment(); } },
            { "BorneAllowance", [](IBO_PS_2008& p) { return p.GetBorneAllowance(); } },
            { "EPF_Employee", [](IBO_PS_2008& p) { return p.GetEPF_Employee(); } },
            { "EPF_Employer", [](IBO_PS_2008& p) { return p.GetEPF_Employer(); } },
            { "SOCSO_Employee", [](IBO_PS_2008& p) { return p.GetSOCSO_Employee(); } },
            { "SOCSO_Employer", [](IBO_PS_2008& p) { return p.GetSOCSO_Employer(); } },
            { "PCB", [](IBO_PS_2008& p) { return p.GetPCB(); } },
            { "PCB_Bonus", [](IBO_PS_2008& p) { return p.GetPCB_Bonus(); } },
            { "PCB_Director", [](IBO_PS_2008& p) { return p.GetPCB_Director(); } },
            { "TotalPCB", [](IBO_PS_2008& p) { return p.GetTotalPCB(); } },
            { "GrossPay", [](IBO_PS_2008& p) { return p.GetGrossPay(); } },
            { "GrossDeduct", [](IBO_PS_2008& p) { return p.GetGrossDeduct(); } },
            { "GrossNetPay", [](IBO_PS_2008& p) { return p.GetGrossNetPay(); } },
            { "NetPay", [](IBO_PS_2008& p) { return p.GetNetPay(); } },
            { "RE_Normal_EPF", [](IBO_PS_2008& p) { return p.GetRE_Normal_EPF(); } },
            { "RE_Normal_PCB", [](IBO_PS_2008& p) { return p.GetRE_Normal_PCB(); } },
            { "RE_Wages_SOCSO", [](IBO_PS_2008& p) { return p.GetRE_Wages_SOCSO(); } },
        };
        for (const auto& [n, get] : getters)
            if (qstrcmp(n, name) == 0)
                return get(s);
        throw EUserError(QStringLiteral("No total %1 on a 2008 pay sheet").arg(QLatin1String(name)));
    }
};
