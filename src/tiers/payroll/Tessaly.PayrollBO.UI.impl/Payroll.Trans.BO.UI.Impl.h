#pragma once
// The pay-sheet claim row and the opening balances as their screens edit
// them: a claim that takes the employee past a limit of the claim type is
// kept only when the user allows it, and opening balances of a year whose
// payroll already ran are saved only when the user says so.

#include "Payroll.Claim.h"
#include "Payroll.Trans.BO.Fields.h"
#include "Payroll.Trans.BO.PS.Rows.h"
#include "Payroll.Trans.BO.PS.RuleSets.h"

class TBO_PSD_Claim_UI : public TBO_PSD_ClaimBase {
public:
    using TBO_PSD_ClaimBase::TBO_PSD_ClaimBase;
    // Tallies the employee's claims of the row's code (earlier months and
    // earlier runs of the month from the database, the sheet's other rows
    // of the code from its cache, this row) against the type's limits, or
    // the employee's own; past a limit the user allows the amount or it
    // becomes 0. A row of amount 0, or one without its pay sheet, is left
    // alone.
    void CheckLimit() override;
    // The tally the check asks about, limits checked; nothing for a row of
    // amount 0 or without its pay sheet.
    std::unique_ptr<TClaim> Tally();

protected:
    void CreateRules(IRules& rules) override;
};

// The plain claim row's rules with the limit check after each change of the
// code and of the amount.
class TRule_PSD_Claim_UI : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};

class TBO_PSD_Claim_UI_Rule_Check_Limit : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

class TBO_OpeningPayrollTrans_UI : public TBO_OpeningPayrollTrans {
public:
    using TBO_OpeningPayrollTrans::TBO_OpeningPayrollTrans;

protected:
    void CreateRules(IRules& rules) override;
};

// Changed opening balances of an employee and year that a pay run already
// processed change the tax the runs computed: the save is confirmed first.
class TBO_OpeningPayrollTrans_UI_Rule : public TRule_BO {
public:
    void DoBeforeApplyUpdates(IBO& bo) override;
};
