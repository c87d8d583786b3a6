#pragma once
// The employee as the entry screen edits it: the employee's rules and the
// checks that talk to the user through the question handler - a name that
// another employee has, a deactivation or resignation with a loan balance, a foreign
// worker's SOCSO category, the PCB tax category set by hand, the change
// history proposed on save and a delete that takes attendance records.
// The loan as its entry screen edits it: a schedule that does not repay the
// loan and its interest is posted only when the user says so.

#include "HR.BO.Employee.h"
#include "HR.BO.Loan.h"

class TBO_HR_EMP_UI : public TBO_HR_EMP {
public:
    using TBO_HR_EMP::TBO_HR_EMP;

protected:
    void CreateRules(IRules& rules) override;
};

// The change history proposed on save, and the delete of an employee with
// attendance records.
class TBO_HR_EMP_UI_Rule : public TRule_BO {
public:
    void DoBeforeApplyUpdates(IBO& bo) override;
    void DoBeforeDelete(IBO& bo) override;
};

// A name another employee has is taken only when the user says so.
class TBO_HR_EMP_UI_Rule_Name : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// Deactivating an employee who still owes on an active loan is confirmed.
class TBO_HR_EMP_UI_Rule_IsActive : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// So is a resignation date given to one: any answer but Yes takes it back.
class TBO_HR_EMP_UI_Rule_ResignDate : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A foreign worker contributes to SOCSO's employment injury scheme only
// (category 2, which takes him out of EIS as a foreign worker); the user is
// told once, and where the EPF a foreign worker pays is set: his
// contribution group.
class TBO_HR_EMP_UI_Rule_Nationality : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A category typed by hand overrides the one the system computes.
class TBO_HR_EMP_UI_Rule_TaxCategory : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// Overriding fills in the computed category; dropping the override turns the
// children the category counted into child rows.
class TBO_HR_EMP_UI_Rule_OverrideTaxCategory : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// Shows the category the system computes from the employee and the rows of
// the child detail, while the category is not set by hand.
class TBO_HR_EMP_UI_Rule_SysCalcTaxCategory : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

class TBO_HR_Loan_UI : public TBO_HR_Loan {
public:
    using TBO_HR_Loan::TBO_HR_Loan;

protected:
    void CreateRules(IRules& rules) override;
};

// The loan amount and interest ("LA" and "LI" debits) against the sum of
// every instalment of the schedule, paid or not.
class TBO_HR_Loan_UI_Rule : public TRule_BO {
public:
    void DoBeforePost(IBO& bo) override;
};
