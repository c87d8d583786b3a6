#pragma once
// The item rows of a pay sheet: each row is a pay item of the same kind as a
// pending item, specialised for the pay sheet. It takes its period and its
// remuneration from the pay sheet's computed payroll instead of the
// database, and its rules keep three things in step with every change of the
// row: the row's pay item in the pay sheet's item cache (keyed by the row's
// "GUID"), the pay sheet's total of the row's kind, and the pay sheet's Dirty
// flag, which starts a recalculation. The statutory rows (EPF, SOCSO and PCB
// of the run) only take defaults.
//
// The pay sheet of a row is the object the row finds as "Main"; a row
// without one (a detail opened on its own) keeps no cache and no total.
//
// Rules that write the pay sheet's total on a row's behalf do it inside an
// update hold of the row (TBOUpdateHold): the pay sheet's rule on that total
// sees the detail updating and only recomputes gross and net pay, and a row
// the user is still entering is neither posted nor put into edit by it.
//
// A row may own several cached items under its GUID (a bonus or director's
// fee row of the 2009 and 2012 sheets: the payment, its EPF and its PCB;
// from 2016 one item): rules find a row's item by its kind
// (PaySheetCacheItem), never by its place under the GUID.

#include "Payroll.Intf.h"
#include "Payroll.Item.BO.Payment.h"
#include "Payroll.Item.BO.Quantity.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.Trans.BO.Leave.h"
#include "Payroll.Trans.BO.Overtime.h"

// ---- Rows ----------------------------------------------------------------------------

class TBO_PSD_Wages : public TBO_Wages, public virtual IBO_PSD_Wages {
public:
    using TBO_Wages::TBO_Wages;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_Allowance : public TBO_Allowance, public virtual IBO_PSD_Allowance {
public:
    using TBO_Allowance::TBO_Allowance;

protected:
    void CreateRules(IRules& rules) override;
};

// Overtime of the run: the run's calculation period and pay month, and the
// payroll's own items that count for overtime.
class TBO_PSD_Overtime : public TBO_Overtime, public virtual IBO_PSD_Overtime {
public:
    using TBO_Overtime::TBO_Overtime;
    void GetDateRange(TDateTime& start, TDateTime& end) override;
    int GetDaysBetweenStartAndEndDate() override;
    // Every item of the payroll that counts for overtime, in list order;
    // an item of a kind the overtime base has no type for is left out.
    void GetOTContrib(const IMemDataSetPtr& dataSet) override;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_Commission : public TBO_Commission, public virtual IBO_PSD_Commission {
public:
    using TBO_Commission::TBO_Commission;

protected:
    void CreateRules(IRules& rules) override;
};

// The claim row's limit check belongs to the pay-sheet screens' own row.
class TBO_PSD_ClaimBase : public TBO_ClaimBase, public virtual IBO_PSD_Claim {
public:
    using TBO_ClaimBase::TBO_ClaimBase;
    void CheckLimit() override {}
};

class TBO_PSD_Claim : public TBO_PSD_ClaimBase {
public:
    using TBO_PSD_ClaimBase::TBO_PSD_ClaimBase;

protected:
    void CreateRules(IRules& rules) override;
};

// Leave of the run: its pay month's days, and the payroll's wages and
// allowances reach the leave-amount script.
class TBO_PSD_PaidLeave : public TBO_PaidLeave, public virtual IBO_PSD_PaidLeave {
public:
    using TBO_PaidLeave::TBO_PaidLeave;
    void GetAllowance(const IMemDataSetPtr& dataSet) override;
    int GetDaysBetweenStartAndEndDate() override;
    Currency GetWages() override;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_UnpaidLeave : public TBO_UnpaidLeave, public virtual IBO_PSD_UnpaidLeave {
public:
    using TBO_UnpaidLeave::TBO_UnpaidLeave;
    void GetAllowance(const IMemDataSetPtr& dataSet) override;
    int GetDaysBetweenStartAndEndDate() override;
    Currency GetWages() override;

protected:
    void CreateRules(IRules& rules) override;
};

// Director fees and bonuses keep the rule sets of their bases; the layout
// years' rows derive from these.
class TBO_PSD_Director : public TBO_Director, public virtual IBO_PSD_Director {
public:
    using TBO_Director::TBO_Director;
};

class TBO_PSD_Bonus : public TBO_Bonus, public virtual IBO_PSD_Bonus {
public:
    using TBO_Bonus::TBO_Bonus;
};

class TBO_PSD_AdvancePaid : public TBO_AdvancePaid, public virtual IBO_PSD_AdvancePaid {
public:
    using TBO_AdvancePaid::TBO_AdvancePaid;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_Loan : public TBO_Loan, public virtual IBO_PSD_Loan {
public:
    using TBO_Loan::TBO_Loan;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_Deduction : public TBO_Deduction, public virtual IBO_PSD_Deduction {
public:
    using TBO_Deduction::TBO_Deduction;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_CP38 : public TBO_CP38, public virtual IBO_PSD_CP38 {
public:
    using TBO_CP38::TBO_CP38;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_AdvanceDeduct : public TBO_AdvanceDeduct, public virtual IBO_PSD_AdvanceDeduct {
public:
    using TBO_AdvanceDeduct::TBO_AdvanceDeduct;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_BorneAllowance : public TBO_BorneAllowance, public virtual IBO_PSD_BorneAllowance {
public:
    using TBO_BorneAllowance::TBO_BorneAllowance;

protected:
    void CreateRules(IRules& rules) override;
};

// The statutory rows of the run (one row each): defaults only.
class TBO_PSD_Contrib : public TBO_PayrollItem, public virtual IBO_PSD_Contrib {
public:
    using TBO_PayrollItem::TBO_PayrollItem;
};

class TBO_PSD_EE : public TBO_PSD_Contrib, public virtual IBO_PSD_EE {
public:
    using TBO_PSD_Contrib::TBO_PSD_Contrib;

protected:
    void CreateRules(IRules& rules) override;
};
class TBO_PSD_ER : public TBO_PSD_Contrib, public virtual IBO_PSD_ER {
public:
    using TBO_PSD_Contrib::TBO_PSD_Contrib;

protected:
    void CreateRules(IRules& rules) override;
};
class TBO_PSD_SE : public TBO_PSD_Contrib, public virtual IBO_PSD_SE {
public:
    using TBO_PSD_Contrib::TBO_PSD_Contrib;

protected:
    void CreateRules(IRules& rules) override;
};
class TBO_PSD_SR : public TBO_PSD_Contrib, public virtual IBO_PSD_SR {
public:
    using TBO_PSD_Contrib::TBO_PSD_Contrib;

protected:
    void CreateRules(IRules& rules) override;
};
class TBO_PSD_PC : public TBO_PSD_Contrib, public virtual IBO_PSD_PC {
public:
    using TBO_PSD_Contrib::TBO_PSD_Contrib;

protected:
    void CreateRules(IRules& rules) override;
};

// ---- What the rules share ----------------------------------------------------------------

// The pay sheet of a row (its "Main"); nothing for a row without one.
IBO_PSPtr PaySheetOfRow(IBO& row);
// The row's item in the pay sheet's cache (the first under its GUID), or
// nothing.
IPayrollItemPtr PaySheetRowItem(IBO& row);
// The first item under the key that supports the interface, or nothing.
IPayrollItemPtr PaySheetCacheItem(IBO_PS& ps, const QString& key, const TIntfId& intf);
// The sum of the unsigned values of the cached items that support the
// interface; 0 when none.
Currency PaySheetCacheSum(IBO_PS& ps, const TIntfId& intf);
// The frequency item of the pay sheet's payroll, or nothing.
IPayrollFrequencyItemPtr PaySheetFrequency(IBO_PS& ps);
// Sets the pay sheet's Dirty flag (the pay sheet ignores it while it is
// itself updating).
void PaySheetSetDirty(IBO& row);
// A row being inserted (appended and not yet posted) or being edited.
bool PaySheetRowInserting(IBO& row);
bool PaySheetRowEditing(IBO& row);
// The eight switches of a row copied into an item's attributes; an item or
// row without them is left alone.
void PaySheetCopySwitches(IBO& row, const IPayrollItemPtr& item);

// ---- Rules -------------------------------------------------------------------------------

// A new row's identity: a fresh GUID in braces, upper-case hexadecimal.
class TBO_PSD_PI_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// Keeps the cache and the kind's total in step with new, deleted and
// cancelled rows. DoCalculate writes the kind's total.
class TBO_PSD_Rule : public TRule_BO {
public:
    void DoAfterCancel(IBO& bo) override;
    void DoAfterDelete(IBO& bo) override;
    void DoAfterInsert(IBO& bo) override;
    void DoBeforeCancel(IBO& bo) override;
    void DoBeforeDelete(IBO& bo) override;
    void DoNewBO(IBO& bo) override;
    virtual void DoCalculate(IBO& bo) = 0;

protected:
    // DoCalculate inside an update hold of the row.
    void Calculate(IBO& bo);

private:
    QString FGUID;
};

// The kinds: the total field and the item interface summed into it. After a
// cancel each restores what it adds to the item, then recomputes the total.
class TBO_PSD_KindRule : public TBO_PSD_Rule {
public:
    TBO_PSD_KindRule(QString aTotalField, TIntfId aItemIntf);
    void DoAfterCancel(IBO& bo) override;
    void DoCalculate(IBO& bo) override;

protected:
    // What the kind adds to an item beyond its value and switches.
    virtual void RestoreItem(IBO& bo, const IPayrollItemPtr& item) {}

private:
    QString FTotalField;
    TIntfId FItemIntf;
};

class TBO_PSD_Wages_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_Wages_Rule();
    // The employee's wages type and wages, as a new pending wages item.
    void DoNewBO(IBO& bo) override;
};
class TBO_PSD_Allowance_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_Allowance_Rule();

protected:
    void RestoreItem(IBO& bo, const IPayrollItemPtr& item) override;
};
class TBO_PSD_Overtime_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_Overtime_Rule();
};
class TBO_PSD_Commission_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_Commission_Rule();
};
class TBO_PSD_Claim_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_Claim_Rule();

protected:
    void RestoreItem(IBO& bo, const IPayrollItemPtr& item) override;
};
// Leave rows take the switches the employee's group sets for their kind,
// then work out their rate.
class TBO_PSD_PaidLeave_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_PaidLeave_Rule();
    void DoNewBO(IBO& bo) override;
};
class TBO_PSD_AdvancePaid_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_AdvancePaid_Rule();
};
class TBO_PSD_Loan_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_Loan_Rule();
};
class TBO_PSD_Deduction_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_Deduction_Rule();

protected:
    void RestoreItem(IBO& bo, const IPayrollItemPtr& item) override;
};
class TBO_PSD_CP38_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_CP38_Rule();
};
class TBO_PSD_UnpaidLeave_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_UnpaidLeave_Rule();
    void DoNewBO(IBO& bo) override;
};
class TBO_PSD_AdvanceDeduct_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_AdvanceDeduct_Rule();
};
class TBO_PSD_BorneAllowance_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_BorneAllowance_Rule();
};

// A changed amount: the row's item takes it, or the pay sheet's item
// factory makes the row's first item.
class TBO_PSD_Rule_Amount : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// Then the kind's total, and Dirty when the row is in the state the kind
// names: an edited row (not a new one) for most kinds.
enum class TPSDDirtyWhen { Never, Edited, EditedOrInserted, Always };
class TBO_PSD_KindRule_Amount : public TBO_PSD_Rule_Amount {
public:
    TBO_PSD_KindRule_Amount(QString aTotalField, TIntfId aItemIntf, TPSDDirtyWhen aDirtyWhen = TPSDDirtyWhen::Edited);
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    QString FTotalField;
    TIntfId FItemIntf;
    TPSDDirtyWhen FDirtyWhen;
};

class TBO_PSD_Wages_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_Wages_Rule_Amount();
};
class TBO_PSD_Allowance_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_Allowance_Rule_Amount();
};
class TBO_PSD_Overtime_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_Overtime_Rule_Amount();
};
class TBO_PSD_Commission_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_Commission_Rule_Amount();
};
class TBO_PSD_Claim_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_Claim_Rule_Amount();
};
class TBO_PSD_PaidLeave_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_PaidLeave_Rule_Amount();
};
class TBO_PSD_AdvancePaid_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_AdvancePaid_Rule_Amount();
};
class TBO_PSD_Loan_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_Loan_Rule_Amount();
};
class TBO_PSD_Deduction_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_Deduction_Rule_Amount();
};
class TBO_PSD_CP38_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_CP38_Rule_Amount();
};
class TBO_PSD_UnpaidLeave_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_UnpaidLeave_Rule_Amount();
};
class TBO_PSD_AdvanceDeduct_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_AdvanceDeduct_Rule_Amount();
};
// The employer's borne allowance moves its total but never starts a
// recalculation.
class TBO_PSD_BorneAllowance_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_BorneAllowance_Rule_Amount();
};

// The item's code follows the row's.
class TBO_PSD_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A new overtime code prices the row again.
class TBO_PSD_Overtime_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The item's tax code follows the row's; an edited row sets Dirty.
class TBO_PSD_Allowance_Rule_TaxCode : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The tax code shown by the pay year of the pay sheet's run.
class TBO_PSD_Allowance_Rule_TaxCode_DisplayText : public TBO_PayrollItem_Rule_TaxCode_DisplayText {
public:
    int GetTaxYear(IBO& bo) override;
};

// The item's deduction type follows the row's.
class TBO_PSD_Deduction_Rule_DeductionType : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// One per switch: outside an update of the row, the row's item (found under
// the kind's interface) takes all eight switches, and an edited row sets
// Dirty.
class TBO_PSD_Rule_Contrib : public TRule_Value {
public:
    explicit TBO_PSD_Rule_Contrib(TIntfId aPayrollItem);
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    TIntfId FPayrollItem;
};

// A row belongs to the pay sheet's employee: another code is refused.
class TBO_PSD_Rule_Employee : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// A new row is posted at once and put back into edit, so that it exists in
// the detail before the user types.
class TBO_PSD_Post_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// Statutory rows' defaults, from the employee's information of the run
// ("D_PT_Info" of the pay sheet).
class TBO_PSD_EE_ER_Rule : public TRule_BO {
public:
    TBO_PSD_EE_ER_Rule(QString aCode, QString aEPF_Field);
    void DoNewBO(IBO& bo) override;

private:
    QString FCode, FEPF_Field;
};
class TBO_PSD_SE_SR_Rule : public TRule_BO {
public:
    explicit TBO_PSD_SE_SR_Rule(QString aCode);
    void DoNewBO(IBO& bo) override;

private:
    QString FCode;
};
class TBO_PSD_PC_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// A borne allowance takes the allowance code's description, type and
// switches; a code without a record leaves the row as it is.
class TBO_PSD_BorneAllowance_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// Amount := Rate x WorkUnit, rounded once to the sen (half away from zero).
class TBO_PSD_BorneAllowance_Rule_CalculateAmount : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
