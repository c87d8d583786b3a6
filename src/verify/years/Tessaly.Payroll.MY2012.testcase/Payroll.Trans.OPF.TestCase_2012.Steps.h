#pragma once
// Steps the 2012 pay-sheet scenarios share: the scenario's employee and
// contribution setting changed in place, pending rows of one kind entered
// together, the 2012 pay sheet of a run and the processed rows of a run.

#include <tuple>
#include <utility>
#include <vector>

#include "Payroll.MY.Common.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

class TTestCase_PaySheet2012Steps : public TSheetScenario<TTestCase_PaySheet> {
protected:
    static constexpr const char* kSheet2012 = "Payroll.PaySheet.2012.OPF";

    static TDateTime LastDay2012(int month) { return Day(2012, month, QDate(2012, month, 1).daysInMonth()); }

    // The month-end run of the month of 2012 for the scenario's employee.
    int64_t MonthEnd2012(int month) { return ProcessMonthEnd(LastDay2012(month), { FCode }); }

    TOpenSheet Sheet2012(int64_t prKey) const { return OpenSheet(kSheet2012, prKey, FCode); }
    static IBO_PS_2009BasePtr Base2009(const TOpenSheet& s) { return IntfCast<IBO_PS_2009Base>(s.Sheet); }
    static IBO_PSD_InfoPtr InfoOf(const TOpenSheet& s) { return IntfCast<IBO_PSD_Info>(s.Detail("D_PT_Info")); }

    void ChangeOwnEmployee(const std::function<void(IBO_HR_EMP&)>& change) const { ChangeEmployee(FCode, change); }
    static void ChangeContribution(const QString& code, const std::function<void(IBO_PR_Contribution&)>& change)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        change(*IntfCast<IBO_PR_Contribution>(OpenByCode(binding, code)));
        binding->Save();
    }

    // Pending rows of the kind ("Wages", "Bonus", ...) on one binding of the
    // dates, saved once; each row gets its post date and the scenario's
    // employee, then what its fill sets.
    void AddPending2012(const char* kind, TDateTime dateFrom, TDateTime dateTo, const std::vector<std::pair<TDateTime, TRowFill>>& rows) const
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(dateFrom));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(dateTo));
        for (const auto& [postDate, fill] : rows) {
            auto row = IntfCast<IBO_PayrollItem>(binding->Append());
            row->SetPostDate(postDate);
            row->SetEmployee(FCode);
            if (fill)
                fill(row);
        }
        binding->Save();
    }

    // Deletes the record of the code through the binding of the key; its
    // detail rows go with it.
    static void DeleteByCode(const char* key, const QString& code)
    {
        auto binding = NewBinding(QString::fromLatin1(key));
        OpenByCode(binding, code);
        binding->Delete();
        binding->Save();
    }

    // PCB, additional PCB and total PCB of a pay sheet, within the
    // packages' tolerance.
    static ::testing::AssertionResult PCBMatches(IBO_PS_2009Base& s, const char* pcb, const char* additional, const char* total)
    {
        const std::tuple<const char*, const char*, Currency> figures[] = { { "PCB", pcb, s.GetPCB() },
            { "PCB_Additional", additional, s.GetPCB_Additional() }, { "TotalPCB", total, s.GetTotalPCB() } };
        for (const auto& [name, expected, actual] : figures)
            if (auto r = AmountNear("expected", name, Cur(expected), actual); !r)
                return r << " (" << name << ")";
        return ::testing::AssertionSuccess();
    }

    static TRowFill AmountOf(Currency amount)
    {
        return [amount](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetAmount(amount); };
    }
};
