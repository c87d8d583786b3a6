#pragma once
// What the database scenarios of 2016 and 2017 share: the pay sheet of a run
// read through the 2016 layout (which serves both years), pending rows of
// one kind entered together, the employee and contribution setting changed
// in place, a pay frequency of one period made under a new code, and an
// opening balance of the year.

#include <utility>
#include <vector>

#include "Payroll.MY.Common.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

// One pending row: its post date, amount and what else the row sets.
struct TPendingRow2016 {
    TDateTime PostDate;
    Currency Amount;
    std::function<void(const IBOPtr&)> Fill = {};
};

template <class Base>
class TScenario2016 : public TSheetScenario<Base> {
protected:
    using TSheetScenario<Base>::NewBinding;
    using TSheetScenario<Base>::NewMultiBinding;
    using TSheetScenario<Base>::OpenByCode;
    using TSheetScenario<Base>::RowsOf;

    static constexpr const char* kSheet2016 = "Payroll.PaySheet.2016.OPF";

    static IBO_PS_2009BasePtr Sheet2016(int64_t prKey, const QString& employee)
    {
        return IntfCast<IBO_PS_2009Base>(TSheetScenario<Base>::OpenSheet(kSheet2016, prKey, employee).Sheet);
    }

    // Rows of the kind ("Bonus", "TaxDeduction", ...) for the employee on one
    // binding of the dates, saved once after its rows.
    static void AddPending2016(const char* kind, const QString& employee, TDateTime dateFrom, TDateTime dateTo,
        const std::vector<TPendingRow2016>& rows)
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(dateFrom));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(dateTo));
        for (const TPendingRow2016& r : rows) {
            auto row = IntfCast<IBO_PayrollItem>(binding->Append());
            row->SetPostDate(r.PostDate);
            row->SetEmployee(employee);
            row->SetAmount(r.Amount);
            if (r.Fill)
                r.Fill(row);
        }
        binding->Save();
    }
    // A row of a coded kind (tax relief, tax benefit): its payroll code.
    static TPendingRow2016 Coded2016(TDateTime postDate, const char* code, Currency amount)
    {
        return { postDate, amount, [code](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(QString::fromLatin1(code)); } };
    }

    static void ChangeEmployee2016(const QString& code, const std::function<void(IBO_HR_EMP&)>& change)
    {
        auto binding = NewBinding(QStringLiteral("HR.Employee.OPF"));
        change(*IntfCast<IBO_HR_EMP>(OpenByCode(binding, code)));
        binding->Save();
    }
    static void ChangeContribution2016(const QString& code, const std::function<void(IBO_PR_Contribution&)>& change)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        change(*IntfCast<IBO_PR_Contribution>(OpenByCode(binding, code)));
        binding->Save();
    }

    // A pay frequency of one period, sequence 1, set by the fill; its code.
    static QString NewFrequency2016(const std::function<void(IBO_PR_Frequency_Detail&)>& fill)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        auto frequency = IntfCast<IBO_PR_Frequency>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        frequency->SetCode(code);
        frequency->SetDescription(code);
        const IBOPtr rows = frequency->Find(QStringLiteral("FrequencyDetail"));
        RowsOf(rows)->Append();
        auto period = IntfCast<IBO_PR_Frequency_Detail>(rows);
        period->SetSeq(1);
        fill(*period);
        RowsOf(rows)->Post();
        binding->Save();
        return code;
    }

    // The opening balance of the year for the employee, its fields set by
    // name ("WP", "TD_1000", ...).
    static void SetOpening2016(int payYear, const QString& employee, const std::vector<std::pair<const char*, Currency>>& fields)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Trans.Opening.OPF"));
        binding->Params().Set(QStringLiteral("PayYear"), TVariant(payYear));
        binding->Params().Set(QStringLiteral("Employee"), TVariant(employee));
        const IBOPtr opening = binding->Load();
        for (const auto& [field, amount] : fields)
            opening->SetValues(QString::fromLatin1(field), TValueCurrency::New(amount));
        binding->Save();
    }
};
