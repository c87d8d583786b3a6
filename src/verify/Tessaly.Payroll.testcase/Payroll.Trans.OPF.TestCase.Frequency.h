#pragma once
// The base of the run-combination scenarios on the pay-sheet employee: pay
// frequencies made under a new code with their periods, and the records
// such a scenario removes when it ends.

#include <initializer_list>

#include "HR.BO.Employee.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.Trans.TestCase.h"

struct TScenarioFrequencyPeriod {
    int Seq, DayFrom, DayTo;
    Currency UTDContrib;
};

class TTestCase_FrequencyPaySheet : public TTestCase_PaySheet {
protected:
    // A new frequency with the periods; its code.
    static QString NewFrequency(std::initializer_list<TScenarioFrequencyPeriod> periods)
    {
        const QString code = TUniqueID_Provider::New(20);
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        auto frequency = IntfCast<IBO_PR_Frequency>(binding->Append());
        frequency->SetCode(code);
        frequency->SetDescription(code);
        IBOPtr detail = frequency->Find(QStringLiteral("FrequencyDetail"));
        for (const TScenarioFrequencyPeriod& p : periods) {
            RowsOf(detail)->Append();
            auto period = IntfCast<IBO_PR_Frequency_Detail>(detail);
            period->SetSeq(p.Seq);
            period->SetDayFrom(p.DayFrom);
            period->SetDayTo(p.DayTo);
            period->SetUTDContrib(p.UTDContrib);
        }
        binding->Save();
        return code;
    }
    // The frequency's periods removed, then the frequency.
    static void DeleteFrequency(const QString& code)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        RowsOf(OpenByCode(binding, code)->Find(QStringLiteral("FrequencyDetail")))->DeleteAll();
        binding->Delete();
        binding->Save();
    }
    // The pay-sheet employee changed and saved.
    void ChangeScenarioEmployee(const std::function<void(IBO_HR_EMP&)>& change)
    {
        auto binding = NewBinding(QStringLiteral("HR.Employee.OPF"));
        change(*IntfCast<IBO_HR_EMP>(OpenByCode(binding, FCode)));
        binding->Save();
    }
    // The pay-sheet employee removed.
    void DeleteScenarioEmployee()
    {
        auto binding = NewBinding(QStringLiteral("HR.Employee.OPF"));
        OpenByCode(binding, FCode);
        binding->Delete();
        binding->Save();
    }
};
