#pragma once
// What the scenarios of the 2016 pay-sheet layouts and after share: a pay
// sheet of a run read as the 2009 base (through "Payroll.PaySheet.2016.OPF",
// ".2019.OPF" or ".2022.OPF", as the pay year uses), a few of its figures
// compared exactly with a row of a table, pending rows entered together on
// one binding, and the yearly worked example of the monthly tax deduction by
// the computerised method, whose inputs and answers each year gives.

#include <tuple>
#include <vector>

#include "Payroll.BO.Intf.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

// One figure of a pay sheet, by the name the failure shows.
struct TPaySheetFigure {
    const char* Name;
    Currency (*Get)(IBO_PS_2009Base&);
};

namespace PaySheetFigure {
inline const TPaySheetFigure PCB { "PCB", [](IBO_PS_2009Base& s) { return s.GetPCB(); } };
inline const TPaySheetFigure PCB_Additional { "PCB_Additional", [](IBO_PS_2009Base& s) { return s.GetPCB_Additional(); } };
inline const TPaySheetFigure TotalPCB { "TotalPCB", [](IBO_PS_2009Base& s) { return s.GetTotalPCB(); } };
inline const TPaySheetFigure EIS_Employee { "EIS_Employee", [](IBO_PS_2009Base& s) { return s.GetEIS_Employee(); } };
inline const TPaySheetFigure EIS_Employer { "EIS_Employer", [](IBO_PS_2009Base& s) { return s.GetEIS_Employer(); } };
inline const TPaySheetFigure BorneAllowance { "BorneAllowance", [](IBO_PS_2009Base& s) { return s.GetBorneAllowance(); } };
inline const TPaySheetFigure Compensation { "Compensation", [](IBO_PS_2009Base& s) { return s.GetCompensation(); } };
inline const TPaySheetFigure Tax_Exempted_Compensation { "Tax_Exempted_Compensation",
    [](IBO_PS_2009Base& s) { return s.GetTax_Exempted_Compensation(); } };
inline const TPaySheetFigure Taxable_Compensation { "Taxable_Compensation", [](IBO_PS_2009Base& s) { return s.GetTaxable_Compensation(); } };
} // namespace PaySheetFigure

using TPaySheetFigures = std::vector<TPaySheetFigure>;

class TTestCase_PaySheetFigures : public TSheetScenario<TTestCase_PaySheet> {
protected:
    // The latest date there is: a pending binding opened on it holds no
    // existing row, so what the scenario appends is all it saves.
    static TDateTime NoDay() { return Day(9999, 12, 31); }
    static TDateTime LastDay(int year, int month) { return Day(year, month, QDate(year, month, 1).daysInMonth()); }

    // A pay sheet of the 2009 base, held open with its binding (edit it,
    // save the binding, and read it again).
    struct TFigureSheet {
        TOpenSheet Open;
        IBO_PS_2009BasePtr Sheet;
    };
    static TFigureSheet FigureSheet(const char* layout, int64_t prKey, const QString& employee)
    {
        const TOpenSheet s = OpenSheet(layout, prKey, employee);
        return { s, IntfCast<IBO_PS_2009Base>(s.Sheet) };
    }

    // The figures of the sheet against the expected amounts, in order; the
    // first that differs is the failure.
    static ::testing::AssertionResult FiguresAre(IBO_PS_2009Base& sheet, const TPaySheetFigures& figures, const std::vector<const char*>& expected)
    {
        if (figures.size() != expected.size())
            return ::testing::AssertionFailure() << expected.size() << " amounts for " << figures.size() << " figures";
        for (size_t i = 0; i < figures.size(); ++i) {
            const Currency actual = figures[i].Get(sheet), wanted = Cur(expected[i]);
            if (actual != wanted)
                return ::testing::AssertionFailure() << figures[i].Name << " is " << actual << ", not " << wanted;
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult FiguresAre(const char* layout, int64_t prKey, const TPaySheetFigures& figures,
        const std::vector<const char*>& expected) const
    {
        return FiguresAre(*FigureSheet(layout, prKey, FCode).Sheet, figures, expected);
    }

    // Pending rows of one kind ("Bonus", "Wages", ...) entered on one binding
    // opened on the dates and saved together; aFill sets what else a row of
    // the kind needs (its switches, its code).
    struct TPendingRow {
        TDateTime PostDate;
        const char* Amount;
        const char* Code = nullptr; // the payroll code, or none
    };
    static void AddPendingRows(const char* kind, TDateTime dateFrom, TDateTime dateTo, const QString& employee,
        const std::vector<TPendingRow>& rows, const TRowFill& fill = {})
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(dateFrom));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(dateTo));
        for (const TPendingRow& r : rows) {
            const IBOPtr row = binding->Append();
            auto item = IntfCast<IBO_PayrollItem>(row);
            item->SetPostDate(r.PostDate);
            item->SetEmployee(employee);
            item->SetAmount(Cur(r.Amount));
            if (r.Code)
                item->SetPayrollCode(QString::fromLatin1(r.Code));
            if (fill)
                fill(row);
        }
        binding->Save();
    }

    // The switches of a pending row that bears contributions.
    static TRowFill Switches(std::initializer_list<std::pair<void (IBO_PayrollItem_Contrib_MY::*)(bool), bool>> switches)
    {
        std::vector<std::pair<void (IBO_PayrollItem_Contrib_MY::*)(bool), bool>> list(switches);
        return [list](const IBOPtr& row) {
            auto item = IntfCast<IBO_PayrollItem_Contrib_MY>(row);
            for (const auto& [set, on] : list)
                ((*item).*set)(on);
        };
    }

    static void AddChild(IBO_HR_EMP& employee, TDateTime dob)
    {
        const IBOPtr rows = employee.Find(QStringLiteral("Child"));
        RowsOf(rows)->Append();
        IntfCast<IBO_HR_EMP_Child>(rows)->SetDOB(dob);
        RowsOf(rows)->Post();
    }

    // Makes the master ("Payroll.Allowance.OPF" of "EIS", say) active.
    static void ActivateAllowance(const char* code)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Allowance.OPF"));
        IntfCast<IBO_PR_Allowance>(OpenByCode(binding, QString::fromLatin1(code)))->SetIsActive(true);
        binding->Save();
    }

    // The worked example of the computerised method in a pay year: married,
    // wages 5,500.00, a working spouse and three children; tax-deduction
    // claims in March and April and a bonus in April; the month-end runs of
    // January to April, each compared on normal, additional and total PCB.
    struct TComputerizedExample {
        int Year;
        const char* Layout;
        TDateTime Children[3];
        TDateTime BonusPostDate, BonusFrom, BonusTo;
        std::vector<TPendingRow> Claims;
        TDateTime ClaimsFrom, ClaimsTo;
        std::vector<const char*> Months[4]; // normal, additional and total PCB
    };
    void RunComputerizedExample(const TComputerizedExample& example)
    {
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetWages(Dec("5500"));
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetSpouseWorking(true);
            for (TDateTime dob : example.Children)
                AddChild(e, dob);
        });
        AddPendingRows("Bonus", example.BonusFrom, example.BonusTo, FCode, { { example.BonusPostDate, "8250" } });
        AddPendingRows("TaxDeduction", example.ClaimsFrom, example.ClaimsTo, FCode, example.Claims);
        // The month-end run works the wages out of the employee's own 5,500.00.
        const TPaySheetFigures pcb { PaySheetFigure::PCB, PaySheetFigure::PCB_Additional, PaySheetFigure::TotalPCB };
        for (int m = 1; m <= 4; ++m) {
            const TDateTime last = LastDay(example.Year, m);
            const int64_t key = ProcessMonthEndPeriod(example.Year, m, Day(example.Year, m, 1), last, last, 31, { FCode });
            ASSERT_TRUE(FiguresAre(example.Layout, key, pcb, example.Months[m - 1])) << example.Year << "-" << m;
        }
    }
};
