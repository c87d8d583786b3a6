#pragma once
// The main-record rules of the pay sheets of 2016 and after: the 2009 rule
// table without the EPF and PCB of bonus and director-fee arrears, the EPF
// and PCB totals of two parts each, and the rules of the EIS amounts. The
// 2019 and 2022 sheets take the same table under their own record rule.

#include "Payroll.Trans.BO.Rules.MY2009.h"

// EE := EW + EA, on every change of a part.
class TBO_PS_2016_Rule_EW_EA : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// TotalPCB := PC + PA, on every change of a part.
class TBO_PS_2016_Rule_PC_PA : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The record rule given, then the value rules of the 2016 table.
void AddPaySheet2016Rules(IRules& rules, const TRule_BOPtr& record);

class TRule_PS_2016 : public TRule_PR {
public:
    void Setup(IRules& rules) override;
};
