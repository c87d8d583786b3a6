#pragma once
// What the 2013 database scenarios share: the pay sheet of a run read through
// the 2012 layout (which serves the 2013 and 2014 pay sheets), its figures
// compared within the packages' tolerance column by column, the run
// information row of the sheet, and the masters and pending rows the
// scenarios enter.

#include <optional>
#include <vector>

#include "Payroll.MY.Common.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

// One pay-sheet figure a row compares.
using TSheetGetter2013 = Currency (*)(IBO_PS_2009Base&);
struct TSheetValue2013 {
    const char* Name;
    TSheetGetter2013 Get;
};
inline const TSheetValue2013 kWages2013 { "Wages", [](IBO_PS_2009Base& s) { return s.GetWages(); } };
inline const TSheetValue2013 kAllowance2013 { "Allowance", [](IBO_PS_2009Base& s) { return s.GetAllowance(); } };
inline const TSheetValue2013 kDeduction2013 { "Deduction", [](IBO_PS_2009Base& s) { return s.GetDeduction(); } };
inline const TSheetValue2013 kAdvancePaid2013 { "AdvancePaid", [](IBO_PS_2009Base& s) { return s.GetAdvancePaid(); } };
inline const TSheetValue2013 kAdvanceDeduct2013 { "AdvanceDeduct", [](IBO_PS_2009Base& s) { return s.GetAdvanceDeduct(); } };
inline const TSheetValue2013 kEPFNormal2013 { "EPF_Employee_Normal", [](IBO_PS_2009Base& s) { return s.GetEPF_Employee_Normal(); } };
inline const TSheetValue2013 kEPFAdditional2013 { "EPF_Employee_Additional", [](IBO_PS_2009Base& s) { return s.GetEPF_Employee_Additional(); } };
inline const TSheetValue2013 kEPF2013 { "EPF_Employee", [](IBO_PS_2009Base& s) { return s.GetEPF_Employee(); } };
inline const TSheetValue2013 kEPFEmployer2013 { "EPF_Employer", [](IBO_PS_2009Base& s) { return s.GetEPF_Employer(); } };
inline const TSheetValue2013 kSOCSO2013 { "SOCSO_Employee", [](IBO_PS_2009Base& s) { return s.GetSOCSO_Employee(); } };
inline const TSheetValue2013 kSOCSOEmployer2013 { "SOCSO_Employer", [](IBO_PS_2009Base& s) { return s.GetSOCSO_Employer(); } };
inline const TSheetValue2013 kPCB2013 { "PCB", [](IBO_PS_2009Base& s) { return s.GetPCB(); } };
inline const TSheetValue2013 kPCBAdditional2013 { "PCB_Additional", [](IBO_PS_2009Base& s) { return s.GetPCB_Additional(); } };
inline const TSheetValue2013 kTotalPCB2013 { "TotalPCB", [](IBO_PS_2009Base& s) { return s.GetTotalPCB(); } };
inline const TSheetValue2013 kTaxExemptedAllowance2013 { "Tax_Exempted_Allowance",
    [](IBO_PS_2009Base& s) { return s.GetTax_Exempted_Allowance(); } };

using TSheetColumns2013 = std::vector<TSheetValue2013>;
// The expected figures of one run, in the order of the columns.
using TSheetRow2013 = std::vector<Currency>;

inline TSheetRow2013 Row2013(const char* const* first, const char* const* last)
{
    TSheetRow2013 row;
    for (; first != last; ++first)
        row.push_back(Currency::Parse(QString::fromLatin1(*first)));
    return row;
}

inline TSheetRow2013 Row2013(std::initializer_list<const char*> cells)
{
    return Row2013(cells.begin(), cells.end());
}

class TTestCase_PaySheet_2013 : public TSheetScenario<TTestCase_PaySheet> {
protected:
    // A pay sheet of the 2012 layout, held open with its binding.
    struct TSheet2013 {
        TOpenSheet Open;
        IBO_PS_2009BasePtr Sheet;

        // A field of the run information row ("TaxCategory", "EE_EPFRate",
        // "SOCSOType", ...): the sheet has one such row per employee.
        TVariant Info(const char* field) const
        {
            const IBOPtr info = Open.Detail("D_PT_Info");
            if (!info || !info->IsFilled())
                throw EUserError(QStringLiteral("The pay sheet has no run information row"));
            RowsOf(info)->First();
            return info->GetFieldValue(QString::fromLatin1(field));
        }
        QString InfoText(const char* field) const { return Info(field).AsString().trimmed(); }
    };

    static TDateTime LastDay(int year, int month) { return Day(year, month, QDate(year, month, 1).daysInMonth()); }

    static TSheet2013 Sheet2013(int64_t prKey, const QString& employee)
    {
        const TOpenSheet s = OpenSheet("Payroll.PaySheet.2012.OPF", prKey, employee);
        return { s, IntfCast<IBO_PS_2009Base>(s.Sheet) };
    }
    TSheet2013 Sheet2013(int64_t prKey) const { return Sheet2013(prKey, FCode); }

    static void SetWages(const QString& employee, const char* wages)
    {
        ChangeEmployee(employee, [&](IBO_HR_EMP& e) { e.SetWages(Dec(wages)); });
    }

    // A child of the employee being changed; a null tax code leaves the new
    // row's default, a zero rate the whole relief.
    static void AddChild(IBO_HR_EMP& employee, TDateTime dob, const char* taxCode = nullptr, const char* rate = nullptr)
    {
        const IBOPtr rows = employee.Find(QStringLiteral("Child"));
        RowsOf(rows)->Append();
        auto child = IntfCast<IBO_HR_EMP_Child>(rows);
        child->SetDOB(dob);
        if (taxCode)
            child->SetTaxCode(QString::fromLatin1(taxCode));
        if (rate)
            child->SetRate(Cur(rate));
        RowsOf(rows)->Post();
    }

    // A fixed allowance or deduction ("Allowance", "Deduction") of the
    // employee being changed; a null date leaves the row without a range.
    static void AddFixedItem(IBO_HR_EMP& employee, const char* detail, const char* rate, TDateTime from = TDateTime(), TDateTime to = TDateTime(),
        const QString& code = QString())
    {
        AddEmployeeRow(employee, detail, [&](IBO_HR_EMP_PI& row) {
            row.SetRate(Dec(rate));
            if (!from.IsNull())
                row.SetDateFrom(from);
            if (!to.IsNull())
                row.SetDateTo(to);
            if (!code.isEmpty())
                row.SetPICode(code);
        });
    }

    // A frequency of a new 20-character code with its periods.
    struct TPeriod2013 {
        int Seq, DayFrom, DayTo;
        const char* UTDContrib;
    };
    static QString NewFrequency2013(std::initializer_list<TPeriod2013> periods)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        auto frequency = IntfCast<IBO_PR_Frequency>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        frequency->SetCode(code);
        frequency->SetDescription(code);
        const IBOPtr rows = frequency->Find(QStringLiteral("FrequencyDetail"));
        for (const TPeriod2013& p : periods) {
            RowsOf(rows)->Append();
            auto period = IntfCast<IBO_PR_Frequency_Detail>(rows);
            period->SetSeq(p.Seq);
            period->SetDayFrom(p.DayFrom);
            period->SetDayTo(p.DayTo);
            period->SetUTDContrib(Cur(p.UTDContrib));
            RowsOf(rows)->Post();
        }
        binding->Save();
        return code;
    }

    // A pending bonus of the employee, entered on a binding of the dates.
    static void AddPendingBonus(TDateTime dateFrom, TDateTime dateTo, TDateTime postDate, const QString& employee, const char* amount)
    {
        AddPending("Bonus", dateFrom, dateTo, postDate, employee,
            [amount](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur(amount)); });
    }

    // Compares the sheet's figures of the columns with the row.
    static ::testing::AssertionResult Matches(const TSheet2013& sheet, const TSheetColumns2013& columns, const TSheetRow2013& row)
    {
        if (columns.size() != row.size())
            return ::testing::AssertionFailure() << "the row has " << row.size() << " figures for " << columns.size() << " columns";
        for (size_t i = 0; i < columns.size(); ++i) {
            const Currency actual = columns[i].Get(*sheet.Sheet);
            if (!AmountNear("expected", columns[i].Name, row[i], actual))
                return ::testing::AssertionFailure() << columns[i].Name << ": expected " << row[i].ToString().toStdString() << ", the sheet has "
                                                     << actual.ToString().toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    // Deletes a master the scenario made, by its code.
    static void DeleteByCode(const char* key, const QString& code)
    {
        auto binding = NewBinding(QString::fromLatin1(key));
        OpenByCode(binding, code);
        binding->Delete();
        binding->Save();
    }
};
