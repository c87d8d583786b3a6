/*
 * Handles benefits in kind and tax reliefs, as transactions and as pay-sheet rows, with codes
 * drawn from a list of tax items per year. The lists are read once and kept; code rules look a
 * row's code up in them for its display text and default description, and a new pay-sheet row
 * takes its first code from them. Loaders turn a row into its pay item, and the pay-sheet rules
 * then keep that item and the sheet in step with the row. For reliefs, an override flag on the
 * row's data set decides whether protected fields may be written.
 */
#include "Payroll.Trans.BO.MY2009.TaxItems.h"

#include <mutex>

#include "Payroll.BO.Rules.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.ResStr.Trans.h"

void TBO_Tax_Benefit_Pending::CreateRules(IRules& rules) { InstallRuleSet<TRule_Pending_TaxBenefit_2009>(rules); }
void TBO_Tax_Benefit_Open::CreateRules(IRules& rules) { InstallRuleSet<TRule_Open_TaxBenefit_2009>(rules); }
void TBO_PSD_Tax_Benefit::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_TaxBenefit_2009>(rules); }
void TBO_Tax_Deduction_Pending::CreateRules(IRules& rules) { InstallRuleSet<TRule_Pending_TaxDeduction_2009>(rules); }
void TBO_Tax_Deduction_Open::CreateRules(IRules& rules) { InstallRuleSet<TRule_Open_TaxDeduction_2009>(rules); }
void TBO_PSD_Tax_Deduction::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_TaxDeduction_2009>(rules); }

// ---- The tax-item lists ----------------------------------------------------------------------

const std::vector<TTaxItemEntry>& TaxItemsOfYear(TTaxItemList list, int year)
{
    // Shared empty answer for a year that is not known, such as the 0 of a row without a pay
    // sheet. Callers can loop over it or test it for empty without a special case.
    static const std::vector<TTaxItemEntry> none;
    if (year <= 0)
        return none;
    // A list is asked for on every paint of a code: read each once.
    static std::mutex lock;
    // The key pairs the list with the year, so the benefits and the reliefs of one year are
    // separate entries. Entries are not changed or erased once stored, and std::map does not move
    // its nodes on insertion, so the returned reference stays valid after the lock is released,
    // even while another thread adds a year. Erasing or refreshing entries would break callers
    // that still hold a reference.
    static std::map<std::pair<int, int>, std::vector<TTaxItemEntry>> lists;
    // Held during the XML read as well, so two threads that want the same new year do not both
    // read it; requests for other years wait meanwhile.
    std::lock_guard guard(lock);
    const auto key = std::make_pair(int(list), year);
    auto found = lists.find(key);
    if (found == lists.end()) {
        const IXMLTaxitemsTypePtr xml = list == TTaxItemList::Benefit ? TMY_Payroll_TaxItem::GetTaxBenefitXML(year) : TMY_Payroll_TaxItem::GetTaxDeductionXML(year);
        std::vector<TTaxItemEntry> entries;
        // Without XML for the year the loop does not run, and the empty list is stored like any
        // other, so the year is not looked for again while the program runs.
        for (int i = 0; xml && i < xml->Count(); ++i) {
            const IXMLTaxitemTypePtr item = xml->Get_Taxitem(i);
            entries.push_back({ item->Get_Id(), item->Get_Alias(), item->Get_Text() });
        }
        found = lists.emplace(key, std::move(entries)).first;
    }
    return found->second;
}

namespace {
// The pointer leads into the kept list, so it may outlive this call. An id that is not in the
// list, or a year without a list, gives null.
const TTaxItemEntry* TaxItemById(TTaxItemList list, int year, const QString& id)
{
    for (const TTaxItemEntry& e : TaxItemsOfYear(list, year))
        if (e.Id == id)
            return &e;
    return nullptr;
}

// The parameter belongs to the data set and not to one row: while it is set, it holds for every
// row of that data set.
const QString kTaxItemOverride = QStringLiteral("Override");

IMemDataSetPtr TaxItemRows(IBO& row)
{
    const auto store = row.DataStore();
    return store ? store->Rows() : nullptr;
}
} // namespace

bool TaxItemOverride(IBO& row)
{
    const IMemDataSetPtr rows = TaxItemRows(row);
    // A missing parameter and a null one both count as no override, so protection is the normal
    // state.
    const TVariant* v = rows ? rows->Params().Find(kTaxItemOverride) : nullptr;
    return v && !v->IsNull() && v->AsBoolean();
}

// Opens the override for the lifetime of this object. A row without a data set leaves FRows null,
// and both ends then do nothing.
TTaxItemOverride::TTaxItemOverride(IBO& row)
    : FRows(TaxItemRows(row))
{
    if (FRows)
        FRows->Params().Set(kTaxItemOverride, TVariant(true));
}

// Runs on an exception too, so a failed write does not leave the override open. The flag goes to
// false and not back to its earlier value, so two of these must not be nested over the same rows:
// the end of the inner one would close the outer one's override.
TTaxItemOverride::~TTaxItemOverride()
{
    if (FRows)
        FRows->Params().Set(kTaxItemOverride, TVariant(false));
}

// ---- Loaders ------------------------------------------------------------------------------

IPayrollItemsPtr TLoad_PI_TB::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_Tax_Benefit>(Amount());
    item->SetCode(FBO->GetFieldValue(QStringLiteral("Code")).AsString());
    // The new item is expected to carry the Malaysian attributes, whereas TaxBenefitCopyPCB passes
    // over an item that lacks them.
    IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes())->SetContribToPCB_Normal(FBO->GetFieldValue(QStringLiteral("PCB")).AsBoolean());
    list->Add(item);
    return list;
}

IPayrollItemsPtr TLoad_PI_TD::New()
{
    auto list = TLoad_PI::New();
    // A relief's item takes the amount and the code only; there is no PCB switch to carry over.
    const auto item = std::make_shared<TPI_Tax_Deduction>(Amount());
    item->SetCode(FBO->GetFieldValue(QStringLiteral("Code")).AsString());
    list->Add(item);
    return list;
}

// ---- Code rules ----------------------------------------------------------------------------

int TaxItemPendingYear(IBO& row) { return TBO_Allowance_Pending_Rule_TaxCode_DisplayText().GetTaxYear(row); }
// A temporary allowance rule supplies the year, so tax items and allowances follow the same
// reckoning. The pending variant does likewise with the pending rule.
int TaxItemProcessedYear(IBO& row) { return TBO_Allowance_Processed_Rule_TaxCode_DisplayText().GetTaxYear(row); }

// A pay-sheet row uses the payroll year of its sheet's frequency. If the sheet or the frequency is
// absent the result is 0, which selects the empty list.
int TaxItemPaySheetYear(IBO& row)
{
    const IBO_PSPtr ps = PaySheetOfRow(row);
    const IPayrollFrequencyItemPtr frequency = ps ? PaySheetFrequency(*ps) : nullptr;
    return frequency ? frequency->GetPayrollYear() : 0;
}

TBO_TaxItem_Rule_Code_DisplayText::TBO_TaxItem_Rule_Code_DisplayText(TTaxItemList aList)
    : FList(aList)
{
}

void TBO_TaxItem_Rule_Code_DisplayText::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    // Not the allowance lookup of the base: this list is the year's
    // benefits or reliefs.
    TRule_Value::DoGetDisplayText(bo, field, text);
    // An entry with Id "X" and Alias "Y" makes code X show as Y. A code that is not in the year's
    // list keeps the text the base call produced.
    if (const TTaxItemEntry* item = TaxItemById(FList, GetTaxYear(bo), bo.GetFieldValue(field).AsString()))
        text = item->Alias;
}

TBO_PayrollItem_Rule_Code_DefaultDesc::TBO_PayrollItem_Rule_Code_DefaultDesc(TTaxItemList aList)
    : FList(aList)
{
}

void TBO_PayrollItem_Rule_Code_DefaultDesc::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const TTaxItemEntry* item = TaxItemById(FList, GetTaxYear(bo), value.AsString());
    // Any change of code replaces the description, including one typed by hand. An unknown or
    // empty code clears it, so the text of the former code does not linger.
    bo.SetFieldValue(QStringLiteral("Description"), TVariant(item ? item->Text : QString()));
}

// ---- Record and field rules ------------------------------------------------------------------

void TBO_TaxBenefit_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // Written without an override, because the benefit rule sets below add no check on AutoPost.
    bo.SetFieldValue(QStringLiteral("AutoPost"), TVariant(false));
    bo.SetFieldValue(QStringLiteral("PCB"), TVariant(true));
}

void TBO_TaxDeduction_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // TBO_TaxDeduction_Rule_AutoPost refuses any write of AutoPost without the override, even this
    // default of false. The guard must therefore be alive before the write; it ends with the
    // method.
    TTaxItemOverride allowed(bo);
    bo.SetFieldValue(QStringLiteral("AutoPost"), TVariant(false));
}

void TBO_TaxDeduction_Rule_Default_DeductionAttr::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Only the exact code "ZAKAT" gives da_Pendapatan. Every other code writes da_None, so
    // changing a row from ZAKAT to another relief also removes the marking.
    bo.SetFieldValue(QStringLiteral("DeductionAttr"), TVariant(int(value.AsString() == QLatin1String("ZAKAT") ? da_Pendapatan : da_None)));
}

void TBO_TaxDeduction_Rule_AutoPost::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    // Old and new values are not compared: writing the value the field already has is refused as
    // well, unless the override is set.
    if (!TaxItemOverride(bo))
        RaiseResString(rc_AutoPostCannotBeChanged);
}

void TBO_TaxDeduction_Rule_SysOverride::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    // Protects rows posted by the payroll process. With AutoPost true and no override the change
    // is refused; with AutoPost false, or while a TTaxItemOverride is alive, it goes through.
    if (bo.GetFieldValue(QStringLiteral("AutoPost")).AsBoolean() && !TaxItemOverride(bo))
        RaiseResString(rc_RecordPostedFromPayrollProcess_EditIsNotAllowed);
}

namespace {
// A new pay-sheet row's code: the first item of its list of the sheet's year.
void TaxItemFirstCode(IBO& bo, TTaxItemList list)
{
    const auto& items = TaxItemsOfYear(list, TaxItemPaySheetYear(bo));
    // With no sheet year or an empty list, Code stays as it is and the row starts without a
    // default.
    if (!items.empty())
        bo.SetFieldValue(QStringLiteral("Code"), TVariant(items.front().Id));
}

// After a cancel the row has its former code back while the item may still carry the edited one,
// so the row's code is written to the item.
void TaxItemRestoreCode(IBO& bo, const IPayrollItemPtr& item)
{
    if (const auto code = Supports<IPICode>(item))
        code->SetCode(bo.GetFieldValue(QStringLiteral("Code")).AsString());
}

// Shared by the restore after a cancel and by the PCB rule, so both set the same attribute.
// Nothing happens when there is no item.
void TaxBenefitCopyPCB(IBO& bo, const IPayrollItemPtr& item)
{
    const auto attributes = item ? Supports<IMY_PayrollItemAttributes>(item->GetAttributes()) : nullptr;
    if (attributes)
        attributes->SetContribToPCB_Normal(bo.GetFieldValue(QStringLiteral("PCB")).AsBoolean());
}

bool TaxItemRowEntered(IBO& bo) { return PaySheetRowEditing(bo) || PaySheetRowInserting(bo); }
} // namespace

// "TB" is the sheet field that holds the benefits' total, and the interface id tells which items
// belong to it. The amount rule below must name the same pair.
TBO_PSD_TaxBenefit_Rule::TBO_PSD_TaxBenefit_Rule()
    : TBO_PSD_KindRule(QStringLiteral("TB"), TIntfId::Of<IPI_Tax_Benefit>())
{
}

void TBO_PSD_TaxBenefit_Rule::DoNewBO(IBO& bo)
{
    TBO_PSD_KindRule::DoNewBO(bo);
    TaxItemFirstCode(bo, TTaxItemList::Benefit);
}

// Code and PCB are what TLoad_PI_TB puts on the item besides the amount. Anything more the loader
// takes from the row needs restoring here too.
void TBO_PSD_TaxBenefit_Rule::RestoreItem(IBO& bo, const IPayrollItemPtr& item)
{
    TaxItemRestoreCode(bo, item);
    TaxBenefitCopyPCB(bo, item);
}

TBO_PSD_TaxDeduction_Rule::TBO_PSD_TaxDeduction_Rule()
    : TBO_PSD_KindRule(QStringLiteral("TD"), TIntfId::Of<IPI_Tax_Deduction>())
{
}

void TBO_PSD_TaxDeduction_Rule::DoNewBO(IBO& bo)
{
    TBO_PSD_KindRule::DoNewBO(bo);
    TaxItemFirstCode(bo, TTaxItemList::Deduction);
}

void TBO_PSD_TaxDeduction_Rule::RestoreItem(IBO& bo, const IPayrollItemPtr& item) { TaxItemRestoreCode(bo, item); }

// Benefits and reliefs differ in when they mark the sheet: a benefit's amount does so on every
// change, a relief's only while its row is being edited or inserted. The two Code rules below keep
// the same distinction.
TBO_PSD_TaxBenefit_Rule_Amount::TBO_PSD_TaxBenefit_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("TB"), TIntfId::Of<IPI_Tax_Benefit>(), TPSDDirtyWhen::Always)
{
}

TBO_PSD_TaxDeduction_Rule_Amount::TBO_PSD_TaxDeduction_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("TD"), TIntfId::Of<IPI_Tax_Deduction>(), TPSDDirtyWhen::EditedOrInserted)
{
}

void TBO_PSD_TaxBenefit_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    PaySheetSetDirty(bo);
}

void TBO_PSD_TaxDeduction_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // A code written to a row that is neither being edited nor inserted leaves the Dirty flag
    // alone.
    if (TaxItemRowEntered(bo))
        PaySheetSetDirty(bo);
}

void TBO_PSD_TaxBenefit_Rule_PCB::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // During an update of the row both the item and the Dirty flag are left alone, unlike the
    // compensation switches, which can still mark the sheet then.
    if (bo.IsUpdating())
        return;
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (!ps)
        return;
    // The row's GUID and the benefit interface id together find the item in the sheet's cache. The
    // sheet becomes dirty even when no item is found.
    TaxBenefitCopyPCB(bo, PaySheetCacheItem(*ps, bo.GetFieldValue(QStringLiteral("GUID")).AsString(), TIntfId::Of<IPI_Tax_Benefit>()));
    ps->SetDirty(true);
}

// ---- Rule sets -----------------------------------------------------------------------------

void TRule_Pending_TaxBenefit_2009::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    rules.Add(std::make_shared<TBO_TaxBenefit_Rule>());
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxBenefit_Pending_Rule_Code_DisplayText>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxBenefit_Pending_Rule_Code_DefaultDesc>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
}

// The same rules in the same order as for pending benefits, except that the two Code rules are the
// Processed ones. A rule added to one set usually belongs in the other.
void TRule_Open_TaxBenefit_2009::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    rules.Add(std::make_shared<TBO_TaxBenefit_Rule>());
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxBenefit_Processed_Rule_Code_DisplayText>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxBenefit_Processed_Rule_Code_DefaultDesc>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
}

void TRule_PSD_TaxBenefit_2009::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    // The first of these two rules sets the defaults shared with transactions, the second adds the
    // sheet's first code and the upkeep of "TB".
    rules.Add(std::make_shared<TBO_TaxBenefit_Rule>());
    rules.Add(std::make_shared<TBO_PSD_TaxBenefit_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_TaxBenefit_Rule_Code_DisplayText>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_TaxBenefit_Rule_Code_DefaultDesc>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Rule_Code>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_TaxBenefit_Rule_Code>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_TaxBenefit_Rule_Amount>());
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
    // Only the pay-sheet set watches PCB, because this rule works on the item in the sheet's
    // cache.
    rules.Add(QStringLiteral("PCB"), std::make_shared<TBO_PSD_TaxBenefit_Rule_PCB>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

// AutoPost itself is protected here, but Employee, Code and Amount are not checked against it as
// they are in the processed set.
void TRule_Pending_TaxDeduction_2009::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    rules.Add(std::make_shared<TBO_TaxDeduction_Rule>());
    rules.Add(QStringLiteral("AutoPost"), std::make_shared<TBO_TaxDeduction_Rule_AutoPost>());
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxDeduction_Pending_Rule_Code_DisplayText>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxDeduction_Pending_Rule_Code_DefaultDesc>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxDeduction_Rule_Default_DeductionAttr>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

void TRule_Open_TaxDeduction_2009::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    rules.Add(std::make_shared<TBO_TaxDeduction_Rule>());
    rules.Add(QStringLiteral("AutoPost"), std::make_shared<TBO_TaxDeduction_Rule_AutoPost>());
    // Employee, Code and Amount each get this check, so all three are closed on a row posted by
    // the payroll process. A further field that must stay as posted needs its own entry.
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_TaxDeduction_Rule_SysOverride>());
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxDeduction_Rule_SysOverride>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxDeduction_Processed_Rule_Code_DisplayText>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxDeduction_Processed_Rule_Code_DefaultDesc>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxDeduction_Rule_Default_DeductionAttr>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_TaxDeduction_Rule_SysOverride>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

void TRule_PSD_TaxDeduction_2009::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_TaxDeduction_Rule>());
    rules.Add(std::make_shared<TBO_PSD_TaxDeduction_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("AutoPost"), std::make_shared<TBO_TaxDeduction_Rule_AutoPost>());
    // On the sheet the check covers Code and Amount; this set adds no rule for Employee.
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxDeduction_Rule_SysOverride>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_TaxDeduction_Rule_Code_DisplayText>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_TaxDeduction_Rule_Code_DefaultDesc>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Rule_Code>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_TaxDeduction_Rule_Code>());
    // The marking follows the code here as it does for transactions, so choosing ZAKAT on a pay
    // sheet sets DeductionAttr too.
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_TaxDeduction_Rule_Default_DeductionAttr>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_TaxDeduction_Rule_SysOverride>());
    // The check registered above validates the new amount, while this rule answers the change by
    // moving "TD" and, during entry, setting Dirty.
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_TaxDeduction_Rule_Amount>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}
