#pragma once
// Benefits in kind (pay-item type TB) and tax reliefs (TD, "ZAKAT") from the
// 2009 statute on: entered as pending items, opened as items of a run, and
// kept on the pay sheet as "D_TaxBenefit" and "D_TaxDeduction" (totals "TB"
// and "TD"). Neither is paid out; both feed the monthly tax. Their codes are
// the items of the statute year's tax-item lists, shown by their aliases,
// with the item's text as the default description. Which year's list a row
// reads depends on where it is used: a pending item the year of its post
// date, an item of a run the run's pay year, a pay-sheet row the pay year of
// the sheet's payroll.
//
// A relief the pay run posted (AutoPost) keeps its employee, code and amount,
// and AutoPost itself is never changed by hand: only code that sets the
// optional parameter "Override" of the row's dataset around its writes (a new
// row's defaults, the calculators' automatic reliefs) may write them.

#include "Payroll.Trans.BO.LoadPI.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.BO.PS.RuleSets.h"
#include "Payroll.Trans.BO.PS.Rows.h"

class TBO_Tax_Benefit : public TBO_PayrollItem, public virtual IBO_Tax_Benefit {
public:
    using TBO_PayrollItem::TBO_PayrollItem;
    bool GetAutoPost() override { return GetBoolean(QStringLiteral("AutoPost")); }
    bool GetPCB() override { return GetBoolean(QStringLiteral("PCB")); }
    void SetAutoPost(bool value) override { SetBoolean(QStringLiteral("AutoPost"), value); }
    void SetPCB(bool value) override { SetBoolean(QStringLiteral("PCB"), value); }
};
class TBO_Tax_Benefit_Pending : public TBO_Tax_Benefit {
public:
    using TBO_Tax_Benefit::TBO_Tax_Benefit;

protected:
    void CreateRules(IRules& rules) override;
};
class TBO_Tax_Benefit_Open : public TBO_Tax_Benefit {
public:
    using TBO_Tax_Benefit::TBO_Tax_Benefit;

protected:
    void CreateRules(IRules& rules) override;
};
class TBO_PSD_Tax_Benefit : public TBO_Tax_Benefit, public virtual IBO_PSD_Tax_Benefit {
public:
    using TBO_Tax_Benefit::TBO_Tax_Benefit;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_Tax_Deduction : public TBO_PayrollItem, public virtual IBO_Tax_Deduction {
public:
    using TBO_PayrollItem::TBO_PayrollItem;
    bool GetAutoPost() override { return GetBoolean(QStringLiteral("AutoPost")); }
    int32_t GetDeductionAttr() override { return GetInteger(QStringLiteral("DeductionAttr")); }
    int32_t GetAttr() override { return GetInteger(QStringLiteral("Attr")); }
    void SetAutoPost(bool value) override { SetBoolean(QStringLiteral("AutoPost"), value); }
    void SetDeductionAttr(int32_t value) override { SetInteger(QStringLiteral("DeductionAttr"), value); }
    void SetAttr(int32_t value) override { SetInteger(QStringLiteral("Attr"), value); }
};
class TBO_Tax_Deduction_Pending : public TBO_Tax_Deduction {
public:
    using TBO_Tax_Deduction::TBO_Tax_Deduction;

protected:
    void CreateRules(IRules& rules) override;
};
class TBO_Tax_Deduction_Open : public TBO_Tax_Deduction {
public:
    using TBO_Tax_Deduction::TBO_Tax_Deduction;

protected:
    void CreateRules(IRules& rules) override;
};
class TBO_PSD_Tax_Deduction : public TBO_Tax_Deduction, public virtual IBO_PSD_Tax_Deduction {
public:
    using TBO_Tax_Deduction::TBO_Tax_Deduction;

protected:
    void CreateRules(IRules& rules) override;
};

// ---- The tax-item lists ----------------------------------------------------------------------

enum class TTaxItemList { Benefit, Deduction };

// One item of a year's list.
struct TTaxItemEntry {
    QString Id, Alias, Text;
};

// The year's benefit or relief list in its order, read once per process and
// kept; empty for a year of 0 or less.
const std::vector<TTaxItemEntry>& TaxItemsOfYear(TTaxItemList list, int year);

// Whether the row's dataset has "Override" set (the writes of AutoPost and of
// a posted relief are allowed).
bool TaxItemOverride(IBO& row);

// Sets "Override" of the row's dataset for its lifetime and clears it at the
// end, also when a write in between fails.
class TTaxItemOverride {
public:
    explicit TTaxItemOverride(IBO& row);
    ~TTaxItemOverride();
    TTaxItemOverride(const TTaxItemOverride&) = delete;
    TTaxItemOverride& operator=(const TTaxItemOverride&) = delete;

private:
    IMemDataSetPtr FRows;
};

// ---- Loaders ------------------------------------------------------------------------------

// A benefit: its amount, code and PCB switch.
class TLoad_PI_TB : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
// A relief: its amount and code.
class TLoad_PI_TD : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};

// ---- Code rules ----------------------------------------------------------------------------

// The year a row's code is read in, by its use.
int TaxItemPendingYear(IBO& row);
int TaxItemProcessedYear(IBO& row);
int TaxItemPaySheetYear(IBO& row);

// The code shown as the alias of the first item of its list with that id;
// a code the list lacks shows as stored.
class TBO_TaxItem_Rule_Code_DisplayText : public TBO_PayrollItem_Rule_TaxCode_DisplayText {
public:
    explicit TBO_TaxItem_Rule_Code_DisplayText(TTaxItemList aList);
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;

private:
    TTaxItemList FList;
};

// A new code: "Description" := the text of the first item of the list with
// that id, or empty text.
class TBO_PayrollItem_Rule_Code_DefaultDesc : public TRule_Value {
public:
    explicit TBO_PayrollItem_Rule_Code_DefaultDesc(TTaxItemList aList);
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    virtual int GetTaxYear(IBO& bo) = 0;

private:
    TTaxItemList FList;
};

// The twelve rules by list and use.
class TBO_TaxBenefit_Pending_Rule_Code_DisplayText : public TBO_TaxItem_Rule_Code_DisplayText {
public:
    TBO_TaxBenefit_Pending_Rule_Code_DisplayText() : TBO_TaxItem_Rule_Code_DisplayText(TTaxItemList::Benefit) {}
    int GetTaxYear(IBO& bo) override { return TaxItemPendingYear(bo); }
};
class TBO_TaxBenefit_Processed_Rule_Code_DisplayText : public TBO_TaxItem_Rule_Code_DisplayText {
public:
    TBO_TaxBenefit_Processed_Rule_Code_DisplayText() : TBO_TaxItem_Rule_Code_DisplayText(TTaxItemList::Benefit) {}
    int GetTaxYear(IBO& bo) override { return TaxItemProcessedYear(bo); }
};
class TBO_PSD_TaxBenefit_Rule_Code_DisplayText : public TBO_TaxItem_Rule_Code_DisplayText {
public:
    TBO_PSD_TaxBenefit_Rule_Code_DisplayText() : TBO_TaxItem_Rule_Code_DisplayText(TTaxItemList::Benefit) {}
    int GetTaxYear(IBO& bo) override { return TaxItemPaySheetYear(bo); }
};
class TBO_TaxBenefit_Pending_Rule_Code_DefaultDesc : public TBO_PayrollItem_Rule_Code_DefaultDesc {
public:
    TBO_TaxBenefit_Pending_Rule_Code_DefaultDesc() : TBO_PayrollItem_Rule_Code_DefaultDesc(TTaxItemList::Benefit) {}
    int GetTaxYear(IBO& bo) override { return TaxItemPendingYear(bo); }
};
class TBO_TaxBenefit_Processed_Rule_Code_DefaultDesc : public TBO_PayrollItem_Rule_Code_DefaultDesc {
public:
    TBO_TaxBenefit_Processed_Rule_Code_DefaultDesc() : TBO_PayrollItem_Rule_Code_DefaultDesc(TTaxItemList::Benefit) {}
    int GetTaxYear(IBO& bo) override { return TaxItemProcessedYear(bo); }
};
class TBO_PSD_TaxBenefit_Rule_Code_DefaultDesc : public TBO_PayrollItem_Rule_Code_DefaultDesc {
public:
    TBO_PSD_TaxBenefit_Rule_Code_DefaultDesc() : TBO_PayrollItem_Rule_Code_DefaultDesc(TTaxItemList::Benefit) {}
    int GetTaxYear(IBO& bo) override { return TaxItemPaySheetYear(bo); }
};
class TBO_TaxDeduction_Pending_Rule_Code_DisplayText : public TBO_TaxItem_Rule_Code_DisplayText {
public:
    TBO_TaxDeduction_Pending_Rule_Code_DisplayText() : TBO_TaxItem_Rule_Code_DisplayText(TTaxItemList::Deduction) {}
    int GetTaxYear(IBO& bo) override { return TaxItemPendingYear(bo); }
};
class TBO_TaxDeduction_Processed_Rule_Code_DisplayText : public TBO_TaxItem_Rule_Code_DisplayText {
public:
    TBO_TaxDeduction_Processed_Rule_Code_DisplayText() : TBO_TaxItem_Rule_Code_DisplayText(TTaxItemList::Deduction) {}
    int GetTaxYear(IBO& bo) override { return TaxItemProcessedYear(bo); }
};
class TBO_PSD_TaxDeduction_Rule_Code_DisplayText : public TBO_TaxItem_Rule_Code_DisplayText {
public:
    TBO_PSD_TaxDeduction_Rule_Code_DisplayText() : TBO_TaxItem_Rule_Code_DisplayText(TTaxItemList::Deduction) {}
    int GetTaxYear(IBO& bo) override { return TaxItemPaySheetYear(bo); }
};
class TBO_TaxDeduction_Pending_Rule_Code_DefaultDesc : public TBO_PayrollItem_Rule_Code_DefaultDesc {
public:
    TBO_TaxDeduction_Pending_Rule_Code_DefaultDesc() : TBO_PayrollItem_Rule_Code_DefaultDesc(TTaxItemList::Deduction) {}
    int GetTaxYear(IBO& bo) override { return TaxItemPendingYear(bo); }
};
class TBO_TaxDeduction_Processed_Rule_Code_DefaultDesc : public TBO_PayrollItem_Rule_Code_DefaultDesc {
public:
    TBO_TaxDeduction_Processed_Rule_Code_DefaultDesc() : TBO_PayrollItem_Rule_Code_DefaultDesc(TTaxItemList::Deduction) {}
    int GetTaxYear(IBO& bo) override { return TaxItemProcessedYear(bo); }
};
class TBO_PSD_TaxDeduction_Rule_Code_DefaultDesc : public TBO_PayrollItem_Rule_Code_DefaultDesc {
public:
    TBO_PSD_TaxDeduction_Rule_Code_DefaultDesc() : TBO_PayrollItem_Rule_Code_DefaultDesc(TTaxItemList::Deduction) {}
    int GetTaxYear(IBO& bo) override { return TaxItemPaySheetYear(bo); }
};

// ---- Record and field rules ------------------------------------------------------------------

// A new benefit: not posted by a run, counts for PCB.
class TBO_TaxBenefit_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};
// A new relief: not posted by a run (written under "Override").
class TBO_TaxDeduction_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// "DeductionAttr" := 1 (zakat on income) for the code "ZAKAT" exactly, else 0.
class TBO_TaxDeduction_Rule_Default_DeductionAttr : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
// AutoPost is never changed by hand.
class TBO_TaxDeduction_Rule_AutoPost : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};
// The field of a relief the run posted is not changed by hand.
class TBO_TaxDeduction_Rule_SysOverride : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// Pay-sheet rows: "TB" or "TD" follows the rows; a new row takes the first
// code of its list. After a cancel the item takes back the row's code (and a
// benefit its PCB switch).
class TBO_PSD_TaxBenefit_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_TaxBenefit_Rule();
    void DoNewBO(IBO& bo) override;

protected:
    void RestoreItem(IBO& bo, const IPayrollItemPtr& item) override;
};
class TBO_PSD_TaxDeduction_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_TaxDeduction_Rule();
    void DoNewBO(IBO& bo) override;

protected:
    void RestoreItem(IBO& bo, const IPayrollItemPtr& item) override;
};

// A benefit's amount always recomputes the sheet; a relief's only while the
// row is entered or edited.
class TBO_PSD_TaxBenefit_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_TaxBenefit_Rule_Amount();
};
class TBO_PSD_TaxDeduction_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_TaxDeduction_Rule_Amount();
};
// A new code: a benefit always recomputes the sheet, a relief only while the
// row is entered or edited.
class TBO_PSD_TaxBenefit_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_PSD_TaxDeduction_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
// A benefit's PCB switch changed by hand: its item follows, and the sheet is
// recomputed.
class TBO_PSD_TaxBenefit_Rule_PCB : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// ---- Rule sets -----------------------------------------------------------------------------

class TRule_Pending_TaxBenefit_2009 : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
class TRule_Open_TaxBenefit_2009 : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
class TRule_PSD_TaxBenefit_2009 : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};
class TRule_Pending_TaxDeduction_2009 : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
class TRule_Open_TaxDeduction_2009 : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
class TRule_PSD_TaxDeduction_2009 : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};
