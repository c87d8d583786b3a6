#pragma once
// What the 2021 and 2022 pay-run scenarios share: employees and contribution
// settings of the scenario's own codes, pending rows entered on one binding
// per kind, the month-end and ad hoc runs of a month, and the monthly tax
// deduction of a run read back through the pay sheet of the 2019 layout
// (which serves the pay years from 2019 on). Every date is written out.

#include <algorithm>
#include <optional>
#include <vector>

#include "Payroll.MY.Common.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

class TTestCase_PaySheet_2021 : public TSheetScenario<TTestCase_PaySheet> {
protected:
    using TEmployeeFill = std::function<void(IBO_HR_EMP&)>;

    void SetUp() override
    {
        TSheetScenario<TTestCase_PaySheet>::SetUp();
        [[maybe_unused]] static const bool kDefaults = (AdditionalRemunerationByDefault2021(), true);
    }

    // The company these scenarios were written on pays bonus, director's
    // fees and commission of its default settings as additional
    // remuneration; a new company (the program's) counts bonus and
    // commission as normal remuneration and director's fees for no tax at
    // all. Set once, on the program's own company, before the first
    // scenario: the default contribution setting and the default commission
    // code.
    static void AdditionalRemunerationByDefault2021()
    {
        const QString defaultCode = QStringLiteral("----");
        ChangeContribution2021(defaultCode, [](IBO_PR_Contribution& c) {
            c.SetBO_PA(true);
            c.SetDT_PA(true);
        });
        auto binding = NewBinding(QStringLiteral("Payroll.Commission.OPF"));
        IntfCast<IBO_PR_Contrib_MY>(OpenByCode(binding, defaultCode))->SetPA(true);
        binding->Save();
    }

    static TDateTime LastDay(int year, int month) { return Day(year, month, QDate(year, month, 1).daysInMonth()); }

    // A new employee of a fixed code (its name the code); its pending rows
    // are the scenario's.
    void NewEmployee2021(const QString& code, const TEmployeeFill& fill)
    {
        auto binding = NewBinding(QStringLiteral("HR.Employee.OPF"));
        auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
        employee->SetCode(code);
        employee->SetName(code);
        if (fill)
            fill(*employee);
        binding->Save();
        AddScenarioEmployee(code);
    }

    // A child of the employee being changed; a null tax code keeps the new
    // row's "TC.1000".
    static void AddChild2021(IBO_HR_EMP& employee, TDateTime dob, const char* taxCode = nullptr)
    {
        const IBOPtr rows = employee.Find(QStringLiteral("Child"));
        RowsOf(rows)->Append();
        auto child = IntfCast<IBO_HR_EMP_Child>(rows);
        child->SetDOB(dob);
        if (taxCode)
            child->SetTaxCode(QString::fromLatin1(taxCode));
        RowsOf(rows)->Post();
    }
    // A fixed monthly allowance of the employee being changed; an empty tax
    // code leaves none, an unset EPF switch a new line's.
    static void AddAllowance2021(IBO_HR_EMP& employee, const char* taxCode, const char* rate, std::optional<bool> epf = std::nullopt)
    {
        AddEmployeeRow(employee, "Allowance", [&](IBO_HR_EMP_PI& line) {
            if (*taxCode)
                dynamic_cast<IBO_HR_EMP_AL&>(line).SetTaxCode(QString::fromLatin1(taxCode));
            line.SetRate(Dec(rate));
            if (epf)
                line.SetEPF(*epf);
        });
    }

    // A contribution setting of a fixed code, or one that exists, changed.
    static void NewContribution2021(const QString& code, const std::function<void(IBO_PR_Contribution&)>& fill)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto contribution = IntfCast<IBO_PR_Contribution>(binding->Append());
        contribution->SetCode(code);
        contribution->SetDescription(code);
        fill(*contribution);
        binding->Save();
    }
    static void ChangeContribution2021(const QString& code, const std::function<void(IBO_PR_Contribution&)>& change)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        change(*IntfCast<IBO_PR_Contribution>(OpenByCode(binding, code)));
        binding->Save();
    }
    void SetEmployeeEPFRate11() const
    {
        ChangeContribution2021(FContribution, [](IBO_PR_Contribution& c) { c.SetEE_EPFRate(QStringLiteral("11%")); });
    }

    // Pending rows of one kind ("Bonus", "TaxDeduction", ...) entered on
    // one binding opened on the dates and saved once. Each row gets its post
    // date, the employee and its amount, then what its fill sets.
    struct TPending2021 {
        TDateTime PostDate;
        Currency Amount;
        TRowFill Fill = {};
    };
    static void AddPending2021(const char* kind, TDateTime dateFrom, TDateTime dateTo, const QString& employee,
        const std::vector<TPending2021>& rows)
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(dateFrom));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(dateTo));
        for (const TPending2021& r : rows) {
            auto row = IntfCast<IBO_PayrollItem>(binding->Append());
            row->SetPostDate(r.PostDate);
            row->SetEmployee(employee);
            if (!r.Amount.IsZero())
                row->SetAmount(r.Amount);
            if (r.Fill)
                r.Fill(row);
        }
        binding->Save();
    }
    static TPending2021 Plain(TDateTime postDate, const char* amount) { return { postDate, Cur(amount) }; }
    // A bonus, commission, wages or director's fee outside EPF.
    static TPending2021 NoEPF(TDateTime postDate, const char* amount)
    {
        return { postDate, Cur(amount), [](const IBOPtr& row) { IntfCast<IBO_PayrollItem_Contrib_MY>(row)->SetEPF(false); } };
    }
    // A relief, levy or benefit in kind by its code.
    static TPending2021 Coded(TDateTime postDate, const char* code, const char* amount)
    {
        return { postDate, Cur(amount), [code](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(QString::fromLatin1(code)); } };
    }
    static TPending2021 Zakat(TDateTime postDate, const char* amount)
    {
        return { postDate, Cur(amount), [](const IBOPtr& row) { IntfCast<IBO_Deduction>(row)->SetDeductionType(dt_Zakat); } };
    }

    // The opening balance of the employee's pay year, by field name ("WP",
    // "EW", "PC", "TA_1500", ...).
    static void OpeningBalance2021(int payYear, const QString& employee, std::initializer_list<std::pair<const char*, const char*>> amounts)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Trans.Opening.OPF"));
        binding->Params().Set(QStringLiteral("PayYear"), TVariant(payYear));
        binding->Params().Set(QStringLiteral("Employee"), TVariant(employee));
        const IBOPtr opening = binding->Load();
        for (const auto& [field, amount] : amounts)
            opening->SetValues(QString::fromLatin1(field), TValueCurrency::New(Cur(amount)));
        binding->Save();
    }

    // The month-end run of the whole month, by default processed on its last
    // day.
    int64_t MonthEnd2021(int year, int month, const QStringList& employees, TDateTime processDate = TDateTime())
    {
        return ProcessMonthEndPeriod(year, month, Day(year, month, 1), LastDay(year, month), processDate.IsNull() ? LastDay(year, month) : processDate,
            31, employees);
    }
    // An ad hoc run of the month that pays the pending bonus with its EPF and
    // PCB.
    int64_t AdHocBonus2021(int year, int month, TDateTime from, TDateTime to, TDateTime processDate, const QString& employee)
    {
        return ProcessPayrollPeriod(year, month, from, to, processDate, 31, { employee }, [](IBO_PayrollProcessor& p) {
            p.SetFreqCalcBonus(true);
            p.SetFreqCalcEPF(true);
            p.SetFreqCalcPCB(true);
        });
    }

    // The normal, additional and total deduction of the employee in the run,
    // exactly; a difference in any shows all three.
    static void CheckResult(int64_t key, const QString& employee, const char* normal, const char* additional, const char* total)
    {
        const TOpenSheet s = OpenSheet("Payroll.PaySheet.2019.OPF", key, employee);
        auto sheet = IntfCast<IBO_PS_2009Base>(s.Sheet);
        const Currency actual[] = { sheet->GetPCB(), sheet->GetPCB_Additional(), sheet->GetTotalPCB() };
        const Currency expected[] = { Cur(normal), Cur(additional), Cur(total) };
        const auto text = [](const Currency (&pcb)[3]) {
            return (pcb[0].ToString() + QStringLiteral(" / ") + pcb[1].ToString() + QStringLiteral(" / ") + pcb[2].ToString()).toStdString();
        };
        ASSERT_TRUE(std::equal(std::begin(actual), std::end(actual), std::begin(expected)))
            << "normal / additional / total PCB: expected " << text(expected) << ", the sheet has " << text(actual);
    }

    // A month's expected deduction: normal, additional, total.
    struct TMonthPCB {
        int Month;
        const char* Normal;
        const char* Additional;
        const char* Total;
    };
    // The month-end runs of the months in order, each checked before the
    // next starts.
    void MonthEnds2021(int year, const QString& employee, std::initializer_list<TMonthPCB> months)
    {
        for (const TMonthPCB& m : months) {
            SCOPED_TRACE(QStringLiteral("%1-%2").arg(year).arg(m.Month).toStdString());
            ASSERT_NO_FATAL_FAILURE(CheckResult(MonthEnd2021(year, m.Month, { employee }), employee, m.Normal, m.Additional, m.Total));
        }
    }
};
