#pragma once
// What the rule sets of the pay-item kinds share, and the sets of the kinds
// that carry no rules of their own.

#include "Payroll.Item.BO.h"

// "ContribAttr" refused, "PCB" and "PA" excluding each other: every kind
// with switches adds them after its own field rules.
void AddContribSwitchRules(IRules& rules);

// Loan repayments and CP38 deductions: the shared record rule, the
// employee's project, job and task, the update status. No switches and no
// amount rule: the amount is what the user keys.
class TRule_Loan : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
class TRule_CP38 : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
