#pragma once
// The base of the 2008 pay-sheet scenarios: the scenario's own employee and
// contribution setting (TTestCase_PaySheet), the setting then changed so
// that bonus, director fee, paid and unpaid leave all count for the normal
// monthly tax deduction.

#include "Payroll.BO.Intf.h"
#include "Payroll.Trans.BO.MY2008.Intf.h"
#include "Payroll.Trans.TestCase.h"

class TTestCase_PaySheet_2008 : public TTestCase_PaySheet {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet::SetUp();
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto contribution = IntfCast<IBO_PR_Contribution>(OpenByCode(binding, FContribution));
        contribution->SetBO_PCB(true);
        contribution->SetDT_PCB(true);
        contribution->SetPL_PCB(true);
        contribution->SetUL_PCB(true);
        binding->Save();
    }
};

// Reads the pay sheet of the employee in the run afresh and compares it
// field by field with the sheet that was edited and saved; failures are
// reported as the caller's.
void RunPaySheetCompare(const IBO_PSPtr& saved, int64_t prKey, const QString& employee);
