#pragma once
// What the 2012 scenarios share: the 2012 pay sheet of a run, the employer
// EPF rate text the run wrote for the employee, contribution settings of
// new codes, a frequency of two 30 % periods, and pending rows saved
// together. Every date of a scenario is written out; none hangs on today.

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "Payroll.MY.Common.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

class TTestCase_PaySheet_2012 : public TSheetScenario<TTestCase_PaySheet> {
protected:
    using TRowFill = std::function<void(const IBOPtr&)>;

    static TDateTime Jan2012(int day) { return Day(2012, 1, day); }
    static Currency Amount(const char* text) { return Cur(text); }

    // The 2012 pay sheet of the employee in the run, held open with its
    // binding (edit it, save the binding, and read it again).
    static TOpenSheet Sheet2012(int64_t prKey, const QString& employee) { return OpenSheet("Payroll.PaySheet.2012.OPF", prKey, employee); }
    TOpenSheet Sheet2012(int64_t prKey) const { return Sheet2012(prKey, FCode); }
    // The employer EPF rate the run applied, as the sheet's run information
    // shows it ("13%"); empty when the sheet has no run information.
    static QString EmployerEPFRate(const TOpenSheet& s)
    {
        const IBOPtr info = s.Detail("D_PT_Info");
        auto rows = IntfCast<IDataStoreController>(info);
        rows->First();
        if (rows->Eof())
            return QString();
        return info->GetFieldValue(QStringLiteral("ER_EPFRate")).AsString();
    }

    // A contribution setting of a new 20-character code (its description
    // the code), changed by the scenario before it is saved.
    static QString NewContribution2012(const std::function<void(IBO_PR_Contribution&)>& fill = {})
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto contribution = IntfCast<IBO_PR_Contribution>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        contribution->SetCode(code);
        contribution->SetDescription(contribution->GetCode());
        if (fill)
            fill(*contribution);
        binding->Save();
        return code;
    }
    static void ChangeContribution2012(const QString& code, const std::function<void(IBO_PR_Contribution&)>& change)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        change(*IntfCast<IBO_PR_Contribution>(OpenByCode(binding, code)));
        binding->Save();
    }

    // A frequency of a new 20-character code paying 30 % of the month in
    // each of days 1 to 10 and 11 to 20 (the month-end run pays the rest).
    static QString NewFrequency2012()
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        IBOPtr frequency = binding->Append();
        const QString code = TUniqueID_Provider::New(20);
        frequency->SetValues(QStringLiteral("Code"), TValueString::New(code));
        frequency->SetValues(QStringLiteral("Description"), TValueString::New(code));
        const IBOPtr lines = frequency->Find(QStringLiteral("FrequencyDetail"));
        for (const auto& [seq, from, to] : { std::tuple { 1, 1, 10 }, std::tuple { 2, 11, 20 } }) {
            IntfCast<IDataStoreController>(lines)->Append();
            auto line = IntfCast<IBO_PR_Frequency_Detail>(lines);
            line->SetSeq(seq);
            line->SetDayFrom(from);
            line->SetDayTo(to);
            line->SetUTDContrib(Cur("30"));
            IntfCast<IDataStoreController>(lines)->Post();
        }
        binding->Save();
        return code;
    }
    // The frequency, its lines first, when no run of it is left.
    static void DeleteFrequency2012(const QString& code)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        const IBOPtr frequency = OpenByCode(binding, code);
        IntfCast<IDataStoreController>(frequency->Find(QStringLiteral("FrequencyDetail")))->DeleteAll();
        binding->Delete();
        binding->Save();
    }
    static void DeleteEmployee2012(const QString& code)
    {
        auto binding = NewBinding(QStringLiteral("HR.Employee.OPF"));
        OpenByCode(binding, code);
        binding->Delete();
        binding->Save();
    }

    // Pending rows of the kind ("Bonus", "Director", ...) entered on one
    // binding opened on the dates and saved once; each row gets its post
    // date and the scenario's employee, then its amount (none when 0.00: a
    // row valued by its rate) and what its fill sets.
    struct TPendingRow2012 {
        TDateTime PostDate;
        Currency Amount;
        TRowFill Fill = {};
    };
    void AddPendingRows2012(const char* kind, TDateTime dateFrom, TDateTime dateTo, const std::vector<TPendingRow2012>& rows) const
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(dateFrom));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(dateTo));
        for (const TPendingRow2012& r : rows) {
            auto row = IntfCast<IBO_PayrollItem>(binding->Append());
            row->SetPostDate(r.PostDate);
            row->SetEmployee(FCode);
            if (r.Amount != Currency())
                row->SetAmount(r.Amount);
            if (r.Fill)
                r.Fill(row);
        }
        binding->Save();
    }

    // The employer EPF of the sheet and the rate text, as a table row
    // compares them.
    static ::testing::AssertionResult EmployerEPFIs(const TOpenSheet& s, Currency amount, const char* rate)
    {
        const Currency actual = s.Sheet->GetEPF_Employer();
        if (!AmountNear("expected", "EPF_Employer", amount, actual))
            return ::testing::AssertionFailure() << "employer EPF: expected " << amount.ToString().toStdString() << ", the sheet has "
                                                 << actual.ToString().toStdString();
        const QString text = EmployerEPFRate(s);
        if (text != QLatin1String(rate))
            return ::testing::AssertionFailure() << "employer EPF rate: expected " << rate << ", the sheet has " << text.toStdString();
        return ::testing::AssertionSuccess();
    }
};
