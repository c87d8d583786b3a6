#pragma once
// What the 2009 database scenarios share: an employee of the scenario's own
// with only the fields it names (every other one a new employee's default,
// single included), masters of new codes, pending batches of several rows
// saved together, and the 2009 pay sheet of a run compared within the
// packages' tolerance. The 2010 package reads its runs through the same
// 2009 pay sheet and builds on it too.

#include <functional>
#include <optional>
#include <vector>

#include "Payroll.MY.Common.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

// The employee of a scenario, before it is saved: the scenario sets what it
// names, the code and name are set already.
using TEmployeeFill = std::function<void(IBO_HR_EMP&)>;

// One child of an employee; an empty tax code and a rate of 0 leave the
// new row's defaults ("TC.1000", the whole relief).
struct TChild2009 {
    TDateTime DOB;
    const char* TaxCode = "";
    Currency Rate = Currency();
};

// The seven contribution flags of a master or a pending row, in the order
// the scenarios give them.
struct TFlags2009 {
    bool EPF, SOCSO, PCB, PA, EA, OT, HRDF;
};
// Counted for EPF and taxed as additional remuneration.
inline constexpr TFlags2009 kEPFAdditional { true, false, false, true, false, false, false };
// Taxed as additional remuneration only.
inline constexpr TFlags2009 kAdditionalOnly { false, false, false, true, false, false, false };
inline constexpr TFlags2009 kNoFlags { false, false, false, false, false, false, false };

// One pay-sheet figure a table compares; without a getter, the sum of the
// rows of the detail "D_TaxDeduction", compared exactly.
using TSheetGetter2009 = Currency (*)(IBO_PS_2009&);
struct TSheetValue2009 {
    const char* Name;
    TSheetGetter2009 Get;
};
inline const TSheetValue2009 kWages2009 { "Wages", [](IBO_PS_2009& s) { return s.GetWages(); } };
inline const TSheetValue2009 kAllowance2009 { "Allowance", [](IBO_PS_2009& s) { return s.GetAllowance(); } };
inline const TSheetValue2009 kDeduction2009 { "Deduction", [](IBO_PS_2009& s) { return s.GetDeduction(); } };
inline const TSheetValue2009 kBonus2009 { "Bonus", [](IBO_PS_2009& s) { return s.GetBonus(); } };
inline const TSheetValue2009 kDirector2009 { "Director", [](IBO_PS_2009& s) { return s.GetDirector(); } };
inline const TSheetValue2009 kEPFNormal2009 { "EPF_Employee_Normal", [](IBO_PS_2009& s) { return s.GetEPF_Employee_Normal(); } };
inline const TSheetValue2009 kEPFAdditional2009 { "EPF_Employee_Additional", [](IBO_PS_2009& s) { return s.GetEPF_Employee_Additional(); } };
inline const TSheetValue2009 kEPFBonus2009 { "EPF_Employee_Bonus", [](IBO_PS_2009& s) { return s.GetEPF_Employee_Bonus(); } };
inline const TSheetValue2009 kEPF2009 { "EPF_Employee", [](IBO_PS_2009& s) { return s.GetEPF_Employee(); } };
inline const TSheetValue2009 kPCB2009 { "PCB", [](IBO_PS_2009& s) { return s.GetPCB(); } };
inline const TSheetValue2009 kPCBAdditional2009 { "PCB_Additional", [](IBO_PS_2009& s) { return s.GetPCB_Additional(); } };
inline const TSheetValue2009 kPCBBonus2009 { "PCB_Bonus", [](IBO_PS_2009& s) { return s.GetPCB_Bonus(); } };
inline const TSheetValue2009 kTotalPCB2009 { "TotalPCB", [](IBO_PS_2009& s) { return s.GetTotalPCB(); } };
inline const TSheetValue2009 kTaxExemptedAllowance2009 { "Tax_Exempted_Allowance", [](IBO_PS_2009& s) { return s.GetTax_Exempted_Allowance(); } };
inline const TSheetValue2009 kTaxDeductions2009 { "D_TaxDeduction", nullptr };

// The expected figures of one run, column by column; nothing: the column is
// not compared in that run.
using TSheetRow2009 = std::vector<std::optional<Currency>>;

// A row from its cells as the worked examples print them; "-" is a column
// not compared.
inline TSheetRow2009 Row2009(std::initializer_list<const char*> cells)
{
    TSheetRow2009 row;
    for (const char* cell : cells) {
        if (QLatin1String(cell) == QLatin1String("-"))
            row.emplace_back();
        else
            row.emplace_back(Currency::Parse(QString::fromLatin1(cell)));
    }
    return row;
}

class TTestCase_PaySheet_2009 : public TSheetScenario<TTestCase_PaySheet> {
protected:
    using TRowFill = std::function<void(const IBOPtr&)>;

    // A pay sheet of the 2009 layout, held open with its binding.
    struct TSheet2009 {
        IBOBindingPtr Binding;
        IBO_PS_2009Ptr Sheet;
    };

    static TDateTime LastDay(int year, int month) { return Day(year, month, QDate(year, month, 1).daysInMonth()); }

    // An employee of a new 30-character code, name the code, changed by the
    // scenario, with its children; saved once.
    QString NewEmployee2009(const TEmployeeFill& fill, const std::vector<TChild2009>& children = {})
    {
        auto binding = NewBinding(QStringLiteral("HR.Employee.OPF"));
        auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
        const QString code = TUniqueID_Provider::New(30);
        employee->SetCode(code);
        employee->SetName(employee->GetCode());
        if (fill)
            fill(*employee);
        const IBOPtr rows = employee->Find(QStringLiteral("Child"));
        for (const TChild2009& c : children) {
            RowsOf(rows)->Append();
            auto child = IntfCast<IBO_HR_EMP_Child>(rows);
            child->SetDOB(c.DOB);
            if (*c.TaxCode)
                child->SetTaxCode(QString::fromLatin1(c.TaxCode));
            if (c.Rate != Currency())
                child->SetRate(c.Rate);
            RowsOf(rows)->Post();
        }
        binding->Save();
        AddScenarioEmployee(code);
        return code;
    }

    // A contribution setting of a new 20-character code whose monthly tax
    // deduction follows the method.
    static QString NewContribution2009(TSTD2009 method)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto contribution = IntfCast<IBO_PR_Contribution>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        contribution->SetCode(code);
        contribution->SetDescription(contribution->GetCode());
        contribution->SetSTD2009(method);
        binding->Save();
        return code;
    }

    // An allowance, deduction or wages master of a new 20-character code
    // with the flags; `fill` sets the rest before the save.
    template <class I>
    static QString NewMaster2009(const char* key, const TFlags2009& f, const std::function<void(I&)>& fill = {})
    {
        auto binding = NewBinding(QString::fromLatin1(key));
        auto master = IntfCast<I>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        master->SetCode(code);
        master->SetDescription(master->GetCode());
        if (fill)
            fill(*master);
        master->SetEPF(f.EPF);
        master->SetSOCSO(f.SOCSO);
        master->SetPCB(f.PCB);
        master->SetPA(f.PA);
        master->SetEA(f.EA);
        master->SetOT(f.OT);
        master->SetHRDF(f.HRDF);
        binding->Save();
        return code;
    }
    static QString NewAllowanceCode(const TFlags2009& f) { return NewMaster2009<IBO_PR_Allowance>("Payroll.Allowance.OPF", f); }
    static QString NewZakatCode()
    {
        return NewMaster2009<IBO_PR_Deduction>("Payroll.Deduction.OPF", kNoFlags, [](IBO_PR_Deduction& d) { d.SetDeductionType(dt_Zakat); });
    }

    // Pending rows of the kind ("Allowance", "TaxDeduction", ...) entered on
    // one binding opened on the dates and saved once; each row gets its post
    // date and employee, then what its fill sets.
    static void AddPendingRows(const char* kind, TDateTime dateFrom, TDateTime dateTo, const QString& employee,
        const std::vector<std::pair<TDateTime, TRowFill>>& rows)
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(dateFrom));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(dateTo));
        for (const auto& [postDate, fill] : rows) {
            auto row = IntfCast<IBO_PayrollItem>(binding->Append());
            row->SetPostDate(postDate);
            row->SetEmployee(employee);
            if (fill)
                fill(row);
        }
        binding->Save();
    }
    // A row of the code whose amount is its rate (one work unit).
    static TRowFill CodeAtRate(const QString& code, const char* rate)
    {
        return [code, rate](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(code);
            row->SetValues(QStringLiteral("Rate"), TValueBCD::New(Dec(rate)));
        };
    }
    // A row of the code and amount (tax deductions and benefits).
    static TRowFill CodeOfAmount(const char* code, Currency amount)
    {
        return [code, amount](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(QString::fromLatin1(code));
            IntfCast<IBO_PayrollItem>(row)->SetAmount(amount);
        };
    }

    static void SetWages(const QString& employee, const char* wages)
    {
        ChangeEmployee(employee, [&](IBO_HR_EMP& e) { e.SetWages(Dec(wages)); });
    }

    // The 2009 pay sheet of the employee in the run.
    static TSheet2009 Sheet2009(int64_t prKey, const QString& employee)
    {
        const TOpenSheet s = OpenSheet("Payroll.PaySheet.2009.OPF", prKey, employee);
        return { s.Binding, IntfCast<IBO_PS_2009>(s.Sheet) };
    }

    // Compares the sheet's figures of the columns with the row, amounts
    // within the tolerance and the tax-deduction rows exactly.
    static ::testing::AssertionResult Matches(const IBO_PS_2009Ptr& sheet, const std::vector<TSheetValue2009>& columns,
        const TSheetRow2009& row);
};

inline ::testing::AssertionResult TTestCase_PaySheet_2009::Matches(const IBO_PS_2009Ptr& sheet, const std::vector<TSheetValue2009>& columns,
    const TSheetRow2009& row)
{
    if (columns.size() != row.size())
        return ::testing::AssertionFailure() << "the row has " << row.size() << " figures for " << columns.size() << " columns";
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!row[i])
            continue;
        const TSheetValue2009& c = columns[i];
        const Currency actual = c.Get ? c.Get(*sheet) : SumOf(QString::fromLatin1(c.Name), sheet);
        if (c.Get ? !AmountNear("expected", c.Name, *row[i], actual) : actual != *row[i])
            return ::testing::AssertionFailure() << c.Name << ": expected " << row[i]->ToString().toStdString() << ", the sheet has "
                                                 << actual.ToString().toStdString();
    }
    return ::testing::AssertionSuccess();
}
