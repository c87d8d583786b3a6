/*
 * Keeps three things in step while a user works on a pay sheet: the row, the payroll item the
 * sheet caches under the row's GUID, and the sheet field holding the total of that kind. A new row
 * gets its GUID and defaults first; a change of its Amount then creates or updates the cached
 * item, and the total is summed again from the cache. Deleting or cancelling a row takes the item
 * out or puts its old values back before the total is rewritten. The leave and overtime rows also
 * read the sheet's payroll for wages, allowances and dates. The statutory rows draw their defaults
 * from the information of the run.
 */
#include "Payroll.Trans.BO.PS.Rows.h"

#include <QtCore/QUuid>

#include "BO.Binding.h"
#include "DataSnap.Connections.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.Item.BO.Visitor.h"
#include "Payroll.MY.Enumerator.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.MY.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Trans.BO.PS.RuleSets.h"

// ---- What the rules share ----------------------------------------------------------------

IBO_PSPtr PaySheetOfRow(IBO& row) { return Supports<IBO_PS>(row.Find(QStringLiteral("Main"))); }

// An empty result means that the row has no sheet or no item yet; the Amount rule relies on this
// to decide between updating an item and creating one.
IPayrollItemPtr PaySheetRowItem(IBO& row)
{
    const IBO_PSPtr ps = PaySheetOfRow(row);
    return ps ? ps->GetPayrollItem(row.GetFieldValue(QStringLiteral("GUID")).AsString()) : nullptr;
}

// Both the key and the interface must match, so an item of another kind under the same GUID is
// passed over. The callback has no way to stop the walk, hence the test on found, which keeps the
// first match.
IPayrollItemPtr PaySheetCacheItem(IBO_PS& ps, const QString& key, const TIntfId& intf)
{
    IPayrollItemPtr found;
    ps.ForEachCacheItem([&](const QString& k, const IPayrollItemPtr& item) {
        if (!found && k == key && intf.IsSupportedBy(item))
            found = item;
    });
    return found;
}

// Adds GetValue, not the signed value that the wage and allowance readers below use. With wages of
// 100 and 50 and an allowance of 30 in the cache, the wages interface gives 150; without a match
// the sum stays zero.
Currency PaySheetCacheSum(IBO_PS& ps, const TIntfId& intf)
{
    Currency sum;
    ps.ForEachCacheItem([&](const QString&, const IPayrollItemPtr& item) {
        if (intf.IsSupportedBy(item))
            sum += item->GetValue();
    });
    return sum;
}

// Empty when the sheet has no payroll yet, so callers must test the result before they read dates
// or the year.
IPayrollFrequencyItemPtr PaySheetFrequency(IBO_PS& ps)
{
    const auto payroll = ps.GetPayroll();
    return payroll ? payroll->GetFrequency() : nullptr;
}

void PaySheetSetDirty(IBO& row)
{
    if (const IBO_PSPtr ps = PaySheetOfRow(row))
        ps->SetDirty(true);
}

// The insert state comes from the row's data cursor; a row that is no such cursor counts as not
// inserting.
bool PaySheetRowInserting(IBO& row)
{
    const auto* cursor = dynamic_cast<IDataStoreController*>(&row);
    return cursor && cursor->IsInserting();
}

bool PaySheetRowEditing(IBO& row)
{
    const auto* cursor = dynamic_cast<IDataStoreController*>(&row);
    return cursor && cursor->IsEditing();
}

// Brings the item's contribution switches in line with the row's. If the row has no switches or
// the item no attributes, nothing is copied at all, so the two are never left half matched by an
// early return.
void PaySheetCopySwitches(IBO& row, const IPayrollItemPtr& item)
{
    const auto switches = Supports<IBO_PayrollItem_Contrib_MY>(Self<IBO>(&row));
    const auto attributes = item ? Supports<IMY_PayrollItemAttributes>(item->GetAttributes()) : nullptr;
    if (!switches || !attributes)
        return;
    // The names differ between the two sides: PCB sets the normal PCB switch and PA the additional
    // one. A new switch has to be added here as well, or the cached item keeps its old setting.
    attributes->SetContribToEPF(switches->GetEPF());
    attributes->SetContribToSOCSO(switches->GetSOCSO());
    attributes->SetContribToPCB_Normal(switches->GetPCB());
    attributes->SetContribToPCB_Additional(switches->GetPA());
    attributes->SetContribToEA(switches->GetEA());
    attributes->SetContribToHRDF(switches->GetHRDF());
    attributes->SetContribToOvertime(switches->GetOT());
    attributes->SetContribToEIS(switches->GetEIS());
}

namespace {
// This text is the key of the row's item in the sheet's cache; adding, finding and removing an
// item all depend on it being the same.
QString PSRowGUID(IBO& row) { return row.GetFieldValue(QStringLiteral("GUID")).AsString(); }

// The kind's total on the pay sheet := the sum of its cached items, written
// inside an update hold of the row.
void PSWriteKindTotal(IBO& row, const QString& totalField, const TIntfId& intf)
{
    // The total is built anew from the cache rather than adjusted by a difference, so running this
    // twice does no harm, but the cache must be up to date before the call.
    const IBO_PSPtr ps = PaySheetOfRow(row);
    if (!ps)
        return;
    TBOUpdateHold hold(row);
    ps->SetFieldValue(totalField, TVariant(PaySheetCacheSum(*ps, intf)));
}

// The information of the run ("D_PT_Info" of the pay sheet), or nothing.
IBOPtr PSRunInfo(IBO& row)
{
    // Information that exists but is not filled counts as none, so the statutory rules below need
    // a single test before they read from it.
    const IBOPtr ps = row.Find(QStringLiteral("Main"));
    const IBOPtr info = ps ? ps->Find(QStringLiteral("D_PT_Info")) : nullptr;
    return info && info->IsFilled() ? info : nullptr;
}

// The pay month of the run cut at its cut-off day: its number of days.
int PSPayMonthDays(IBO& row)
{
    // Gives 0 when the row has no sheet or its payroll no frequency; the leave and overtime rows
    // pass that 0 on unchanged.
    const IBO_PSPtr ps = PaySheetOfRow(row);
    const IPayrollFrequencyItemPtr frequency = ps ? PaySheetFrequency(*ps) : nullptr;
    if (!frequency)
        return 0;
    const IPayrollMonth_DateRangePtr range = TPayrollMonth_DateRange::New(frequency->GetPayrollYear(), frequency->GetPayrollMonth());
    // The range has to be calculated with the cut-off day before its total of days is read.
    range->Calculate(frequency->GetCutOffDay());
    return range->GetTotalDays();
}

// Empty as soon as one link of the chain from row to sheet to payroll is absent; the readers below
// then add no rows or return zero.
IPayrollItemsPtr PSPayrollItems(IBO& row)
{
    const IBO_PSPtr ps = PaySheetOfRow(row);
    const auto payroll = ps ? ps->GetPayroll() : nullptr;
    return payroll ? payroll->GetPayrollItems() : nullptr;
}

// An item without a code interface yields an empty text, so it can still be listed by its amount.
QString PSItemCode(const IPayrollItemPtr& item)
{
    const auto code = Supports<IPICode>(item);
    return code ? code->GetCode() : QString();
}

// Appends to the caller's data set and clears nothing, so rows already there stay. Both leave
// kinds share it.
void PSAppendAllowanceRows(IBO& row, const IMemDataSetPtr& dataSet)
{
    const IPayrollItemsPtr items = PSPayrollItems(row);
    if (!items)
        return;
    const IPayrollItemsPtr allowances = items->Find<IPI_Allowance>();
    for (int i = 0; i < allowances->Count(); ++i) {
        const IPayrollItemPtr item = allowances->GetItem(i);
        dataSet->Append();
        dataSet->SetValue(QStringLiteral("PICode"), TVariant(PSItemCode(item)));
        // The signed value is taken, so an item that reduces pay goes in as a negative amount.
        dataSet->SetValue(QStringLiteral("Amount"), TVariant(item->GetSignValue()));
        dataSet->Post();
    }
}

// Reads the wages of the sheet's payroll, not the cached items behind the total field, and adds
// their signed values. Without a payroll the result is zero.
Currency PSPayrollWages(IBO& row)
{
    const IPayrollItemsPtr items = PSPayrollItems(row);
    Currency sum;
    if (!items)
        return sum;
    const IPayrollItemsPtr wages = items->Find<IPI_Wages>();
    for (int i = 0; i < wages->Count(); ++i)
        sum += wages->GetItem(i)->GetSignValue();
    return sum;
}
} // namespace

// ---- Rows ------------------------------------------------------------------------------

void TBO_PSD_Wages::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Wages>(rules); }
// The row classes hold no rule logic themselves: each installs the rule set of its kind, so a
// change of behaviour belongs in the rules or in the set that lists them.
void TBO_PSD_Allowance::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Allowance>(rules); }
void TBO_PSD_Overtime::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Overtime>(rules); }
void TBO_PSD_Commission::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Commission>(rules); }
void TBO_PSD_Claim::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Claim>(rules); }
void TBO_PSD_PaidLeave::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_PaidLeave>(rules); }
void TBO_PSD_UnpaidLeave::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_UnpaidLeave>(rules); }
void TBO_PSD_AdvancePaid::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_AdvancePaid>(rules); }
void TBO_PSD_Loan::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Loan>(rules); }
void TBO_PSD_Deduction::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Deduction>(rules); }
void TBO_PSD_CP38::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_CP38>(rules); }
void TBO_PSD_AdvanceDeduct::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_AdvanceDeduct>(rules); }
void TBO_PSD_BorneAllowance::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_BorneAllowance>(rules); }
void TBO_PSD_EE::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_EmployeeEPF>(rules); }
void TBO_PSD_ER::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_EmployerEPF>(rules); }
void TBO_PSD_SE::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_EmployeeSOCSO>(rules); }
void TBO_PSD_SR::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_EmployerSOCSO>(rules); }
void TBO_PSD_PC::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_PCBNormal>(rules); }

// The overtime period is the calculation period of the run. A row outside a sheet, or a sheet
// without a frequency, falls back to the range of the general overtime row.
void TBO_PSD_Overtime::GetDateRange(TDateTime& start, TDateTime& end)
{
    const IBO_PSPtr ps = PaySheetOfRow(*this);
    const IPayrollFrequencyItemPtr frequency = ps ? PaySheetFrequency(*ps) : nullptr;
    if (!frequency)
        return TBO_Overtime::GetDateRange(start, end);
    start = frequency->GetCalcDateFrom();
    end = frequency->GetCalcDateTo();
}

int TBO_PSD_Overtime::GetDaysBetweenStartAndEndDate() { return PSPayMonthDays(*this); }

// Fills the data set with the items that count towards overtime, one row each, as the base from
// which the overtime rate can be worked out. Without a payroll the data set is left as it was.
void TBO_PSD_Overtime::GetOTContrib(const IMemDataSetPtr& dataSet)
{
    const IPayrollItemsPtr items = PSPayrollItems(*this);
    if (!items)
        return;
    // The overtime base names each item by its type code; the first
    // interface the item answers to gives it.
    const std::pair<TIntfId, const char*> types[] = { { TIntfId::Of<IPI_Wages>(), "WA" }, { TIntfId::Of<IPI_Allowance>(), "AL" },
        { TIntfId::Of<IPI_Commission>(), "CO" }, { TIntfId::Of<IPI_PaidLeave>(), "PL" }, { TIntfId::Of<IPI_BorneAllowance>(), "AL" },
        { TIntfId::Of<IPI_Deduction>(), "DE" }, { TIntfId::Of<IPI_UnpaidLeave>(), "UL" } };
    // The enumerator has already picked the items with the overtime switch, so the loop needs to
    // find only the type code.
    for (const IPayrollItemPtr& item : Iterate(TEnumerator_HasContrib_OT::Enumerable(items))) {
        const char* type = nullptr;
        for (const auto& [intf, code] : types)
            if (intf.IsSupportedBy(item)) {
                // Stopping at the first hit makes the order of the table count: an item that
                // answers to two of the interfaces is listed once, under the earlier one. A borne
                // allowance is listed as "AL", like an ordinary allowance.
                type = code;
                break;
            }
        // An item of a kind the table does not name, such as a claim or a loan, is left out even
        // if its overtime switch is on.
        if (!type)
            continue;
        dataSet->Append();
        dataSet->SetValue(QStringLiteral("PIType"), TVariant(QLatin1String(type)));
        dataSet->SetValue(QStringLiteral("PICode"), TVariant(PSItemCode(item)));
        // Signed, so that deductions and unpaid leave can lower the base instead of raising it.
        dataSet->SetValue(QStringLiteral("Amount"), TVariant(item->GetSignValue()));
        dataSet->SetValue(QStringLiteral("IsDefault"), TVariant(false));
        dataSet->Post();
    }
}

void TBO_PSD_PaidLeave::GetAllowance(const IMemDataSetPtr& dataSet) { PSAppendAllowanceRows(*this, dataSet); }
int TBO_PSD_PaidLeave::GetDaysBetweenStartAndEndDate() { return PSPayMonthDays(*this); }
Currency TBO_PSD_PaidLeave::GetWages() { return PSPayrollWages(*this); }

void TBO_PSD_UnpaidLeave::GetAllowance(const IMemDataSetPtr& dataSet) { PSAppendAllowanceRows(*this, dataSet); }
int TBO_PSD_UnpaidLeave::GetDaysBetweenStartAndEndDate() { return PSPayMonthDays(*this); }
Currency TBO_PSD_UnpaidLeave::GetWages() { return PSPayrollWages(*this); }

// ---- Identity, cache and totals ------------------------------------------------------------

void TBO_PSD_PI_Rule::DoNewBO(IBO& bo)
{
    // The GUID links the row to its cached item and must be there before the first Amount change.
    // It is stored with braces and in upper case; keys are compared as plain text, so the same id
    // written in lower case would not be found.
    TRule_BO::DoNewBO(bo);
    const QUuid id = QUuid::createUuid();
    if (!id.isNull())
        bo.SetFieldValue(QStringLiteral("GUID"), TVariant(id.toString(QUuid::WithBraces).toUpper()));
}

// A new row is dated at the end of the run's calculation period; without a frequency the inherited
// date, if there is one, stays.
void TBO_PSD_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (const IPayrollFrequencyItemPtr frequency = ps ? PaySheetFrequency(*ps) : nullptr)
        bo.SetFieldValue(QStringLiteral("PostDate"), TVariant(frequency->GetCalcDateTo()));
}

void TBO_PSD_Rule::DoAfterInsert(IBO& bo)
{
    TRule_BO::DoAfterInsert(bo);
    PaySheetSetDirty(bo);
}

// The GUID is kept in FGUID because the row can no longer be asked for it once it is deleted.
// DoAfterDelete picks it up, so the two calls must come as a pair on the same rule object.
void TBO_PSD_Rule::DoBeforeDelete(IBO& bo)
{
    TRule_BO::DoBeforeDelete(bo);
    FGUID = PSRowGUID(bo);
}

void TBO_PSD_Rule::DoAfterDelete(IBO& bo)
{
    TRule_BO::DoAfterDelete(bo);
    // Taking the GUID and emptying the field in one step keeps an old key from being used by a
    // later deletion.
    const QString guid = std::exchange(FGUID, QString());
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (!ps)
        return;
    // The item must go before the total is calculated, or it would still be counted. With wages of
    // 100 and 50, deleting the second leaves 100.
    ps->RemovePayrollItem(guid);
    TBOUpdateHold hold(bo);
    DoCalculate(bo);
    ps->SetDirty(true);
}

// Cancelling a new row discards it, so the item its Amount may have created must leave the cache
// and the total too. This happens before the cancel, while the row still has its GUID. A row being
// edited is left to DoAfterCancel.
void TBO_PSD_Rule::DoBeforeCancel(IBO& bo)
{
    TRule_BO::DoBeforeCancel(bo);
    if (!PaySheetRowInserting(bo))
        return;
    if (const IBO_PSPtr ps = PaySheetOfRow(bo))
        ps->RemovePayrollItem(PSRowGUID(bo));
    Calculate(bo);
}

// After the cancel the fields hold their former values again, while the cached item still has the
// edited ones. Amount and switches are therefore written back from the row to the item; fields
// peculiar to a kind follow in RestoreItem.
void TBO_PSD_Rule::DoAfterCancel(IBO& bo)
{
    TRule_BO::DoAfterCancel(bo);
    if (const IPayrollItemPtr item = PaySheetRowItem(bo)) {
        item->SetValue(bo.GetFieldValue(QStringLiteral("Amount")).AsCurrency());
        PaySheetCopySwitches(bo, item);
    }
}

// Wraps the kind's own calculation in an update hold on the row, which ends when the method
// returns.
void TBO_PSD_Rule::Calculate(IBO& bo)
{
    TBOUpdateHold hold(bo);
    DoCalculate(bo);
}

TBO_PSD_KindRule::TBO_PSD_KindRule(QString aTotalField, TIntfId aItemIntf)
    : FTotalField(std::move(aTotalField))
    , FItemIntf(aItemIntf)
{
}

// The item is restored in full before the total is summed. If an amount of 100 was changed to 180
// and the edit is cancelled, the item goes back to 100 first, and then the total drops by 80.
void TBO_PSD_KindRule::DoAfterCancel(IBO& bo)
{
    TBO_PSD_Rule::DoAfterCancel(bo);
    if (const IPayrollItemPtr item = PaySheetRowItem(bo))
        RestoreItem(bo, item);
    Calculate(bo);
}

void TBO_PSD_KindRule::DoCalculate(IBO& bo) { PSWriteKindTotal(bo, FTotalField, FItemIntf); }

// The pair of total field and item interface given here appears again in the kind's Amount rule
// further down. Both rules write the same total, so the two pairs must be kept equal.
TBO_PSD_Wages_Rule::TBO_PSD_Wages_Rule()
    : TBO_PSD_KindRule(QStringLiteral("WA"), TIntfId::Of<IPI_Wages>())
{
}

void TBO_PSD_Wages_Rule::DoNewBO(IBO& bo)
{
    TBO_PSD_KindRule::DoNewBO(bo);
    TVisitor_BO_Wages().VisitBO(bo);
}

TBO_PSD_Allowance_Rule::TBO_PSD_Allowance_Rule()
    : TBO_PSD_KindRule(QStringLiteral("AL"), TIntfId::Of<IPI_Allowance>())
{
}

// The tax code is copied to the item when it changes, so a cancelled edit has to copy the old one
// back; the shared restore covers just the amount and the switches.
void TBO_PSD_Allowance_Rule::RestoreItem(IBO& bo, const IPayrollItemPtr& item)
{
    if (const auto allowance = Supports<IPI_Allowance>(item))
        allowance->SetTaxCode(bo.GetFieldValue(QStringLiteral("TaxCode")).AsString());
}

TBO_PSD_Overtime_Rule::TBO_PSD_Overtime_Rule()
    : TBO_PSD_KindRule(QStringLiteral("OT"), TIntfId::Of<IPI_Overtime>())
{
}

TBO_PSD_Commission_Rule::TBO_PSD_Commission_Rule()
    : TBO_PSD_KindRule(QStringLiteral("CO"), TIntfId::Of<IPI_Commission>())
{
}

TBO_PSD_Claim_Rule::TBO_PSD_Claim_Rule()
    : TBO_PSD_KindRule(QStringLiteral("CL"), TIntfId::Of<IPI_Claims>())
{
}

// A claim's item carries the row's code, which the shared restore does not touch.
void TBO_PSD_Claim_Rule::RestoreItem(IBO& bo, const IPayrollItemPtr& item)
{
    if (const auto code = Supports<IPICode>(item))
        code->SetCode(bo.GetFieldValue(QStringLiteral("Code")).AsString());
}

TBO_PSD_PaidLeave_Rule::TBO_PSD_PaidLeave_Rule()
    : TBO_PSD_KindRule(QStringLiteral("PL"), TIntfId::Of<IPI_PaidLeave>())
{
}

// The rate is calculated last, after the inherited defaults and the contribution defaults of paid
// leave are in the row.
void TBO_PSD_PaidLeave_Rule::DoNewBO(IBO& bo)
{
    TBO_PSD_KindRule::DoNewBO(bo);
    TVisitor_BO_Contrib(QStringLiteral("Payroll.Contrib.PaidLeave.DSC")).VisitBO(bo);
    if (auto* leave = dynamic_cast<TBO_PaidLeave*>(&bo))
        leave->CalculateRate();
}

TBO_PSD_AdvancePaid_Rule::TBO_PSD_AdvancePaid_Rule()
    : TBO_PSD_KindRule(QStringLiteral("AA"), TIntfId::Of<IPI_Advance_Paid>())
{
}

TBO_PSD_Loan_Rule::TBO_PSD_Loan_Rule()
    : TBO_PSD_KindRule(QStringLiteral("LO"), TIntfId::Of<IPI_Loan>())
{
}

TBO_PSD_Deduction_Rule::TBO_PSD_Deduction_Rule()
    : TBO_PSD_KindRule(QStringLiteral("DE"), TIntfId::Of<IPI_Deduction>())
{
}

// The row stores the type as a number, which is turned back into the enumeration for the item.
void TBO_PSD_Deduction_Rule::RestoreItem(IBO& bo, const IPayrollItemPtr& item)
{
    if (const auto deduction = Supports<IPI_Deduction>(item))
        deduction->SetDeductionType(TDeductionType(bo.GetFieldValue(QStringLiteral("DeductionType")).AsInteger()));
}

TBO_PSD_CP38_Rule::TBO_PSD_CP38_Rule()
    : TBO_PSD_KindRule(QStringLiteral("TP"), TIntfId::Of<IPI_TaxCP38>())
{
}

TBO_PSD_UnpaidLeave_Rule::TBO_PSD_UnpaidLeave_Rule()
    : TBO_PSD_KindRule(QStringLiteral("UL"), TIntfId::Of<IPI_UnpaidLeave>())
{
}

// Settles the leave code first, then the contribution defaults, and the rate last, so the later
// steps work on a row that already has its final code.
void TBO_PSD_UnpaidLeave_Rule::DoNewBO(IBO& bo)
{
    TBO_PSD_KindRule::DoNewBO(bo);
    // A row of the sheet takes an unpaid type of its employee's leave group.
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    // Without a sheet, a broker or a data connection the leave type cannot be looked up, and the
    // row keeps the code the inherited defaults gave it.
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (ps && broker && TDataSnapConnections::Of(*broker)) {
        const QString current = bo.GetFieldValue(QStringLiteral("Code")).AsString();
        const QString code = TLeaveTypes::UnpaidOfEmployee(DataSnapReadConnection(*broker), ps->GetEmployee().trimmed(), current);
        // Writing only a code that differs avoids a needless change of the field.
        if (code != current)
            bo.SetFieldValue(QStringLiteral("Code"), TVariant(code));
    }
    TVisitor_BO_Contrib(QStringLiteral("Payroll.Contrib.UnpaidLeave.DSC")).VisitBO(bo);
    if (auto* leave = dynamic_cast<TBO_UnpaidLeave*>(&bo))
        leave->CalculateRate();
}

TBO_PSD_AdvanceDeduct_Rule::TBO_PSD_AdvanceDeduct_Rule()
    : TBO_PSD_KindRule(QStringLiteral("AD"), TIntfId::Of<IPI_Advance_Deduct>())
{
}

// This kind's total field has a full name, unlike the two-letter fields of the others, and its
// items are summed apart from the ordinary allowances.
TBO_PSD_BorneAllowance_Rule::TBO_PSD_BorneAllowance_Rule()
    : TBO_PSD_KindRule(QStringLiteral("BorneAllowance"), TIntfId::Of<IPI_BorneAllowance>())
{
}

// ---- Amount --------------------------------------------------------------------------------

void TBO_PSD_Rule_Amount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    // The first amount creates the row's item; later amounts change that same item, so a row never
    // adds a second one here.
    TRule_Value::DoChange(bo, field, value);
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (!ps)
        return;
    if (const IPayrollItemPtr item = PaySheetRowItem(bo)) {
        // Only the value is passed on. Code, tax code, deduction type and switches reach an
        // existing item through rules of their own.
        item->SetValue(value.AsCurrency());
        return;
    }
    // The factory builds the item from the row itself, so what the row holds at this moment goes
    // into it. With no factory or no item from it, nothing is cached and the row adds nothing to
    // the total.
    const IPI_FactoryPtr factory = ps->NewPI_Factory();
    if (const IPayrollItemPtr item = factory ? factory->New(Self<IBO>(&bo)) : nullptr)
        ps->AddPayrollItem(PSRowGUID(bo), item);
}

// Besides the total field and the interface, a kind chooses when a changed amount marks the sheet
// as dirty.
TBO_PSD_KindRule_Amount::TBO_PSD_KindRule_Amount(QString aTotalField, TIntfId aItemIntf, TPSDDirtyWhen aDirtyWhen)
    : FTotalField(std::move(aTotalField))
    , FItemIntf(aItemIntf)
    , FDirtyWhen(aDirtyWhen)
{
}

void TBO_PSD_KindRule_Amount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    // The inherited step must come first, since it puts the new value into the cache that is
    // summed below. With items of 100 and 50, changing the 50 to 80 makes the total 180; summed
    // earlier it would still be 150.
    TBO_PSD_Rule_Amount::DoChange(bo, field, value);
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (!ps)
        return;
    // Always needs no row state, Edited needs a row in edit, and EditedOrInserted accepts a new
    // row too. For a row being inserted, Edited thus gives false and EditedOrInserted true; Never
    // matches none of the tests.
    const bool dirty = FDirtyWhen == TPSDDirtyWhen::Always || (FDirtyWhen == TPSDDirtyWhen::Edited && PaySheetRowEditing(bo))
        || (FDirtyWhen == TPSDDirtyWhen::EditedOrInserted && (PaySheetRowEditing(bo) || PaySheetRowInserting(bo)));
    TBOUpdateHold hold(bo);
    ps->SetFieldValue(FTotalField, TVariant(PaySheetCacheSum(*ps, FItemIntf)));
    if (dirty)
        ps->SetDirty(true);
}

// No dirty mode is passed here or in the kinds that follow, up to the borne allowance, so the
// constructor's default applies to them all.
TBO_PSD_Wages_Rule_Amount::TBO_PSD_Wages_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("WA"), TIntfId::Of<IPI_Wages>())
{
}
TBO_PSD_Allowance_Rule_Amount::TBO_PSD_Allowance_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("AL"), TIntfId::Of<IPI_Allowance>())
{
}
TBO_PSD_Overtime_Rule_Amount::TBO_PSD_Overtime_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("OT"), TIntfId::Of<IPI_Overtime>())
{
}
TBO_PSD_Commission_Rule_Amount::TBO_PSD_Commission_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("CO"), TIntfId::Of<IPI_Commission>())
{
}
TBO_PSD_Claim_Rule_Amount::TBO_PSD_Claim_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("CL"), TIntfId::Of<IPI_Claims>())
{
}
TBO_PSD_PaidLeave_Rule_Amount::TBO_PSD_PaidLeave_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("PL"), TIntfId::Of<IPI_PaidLeave>())
{
}
TBO_PSD_AdvancePaid_Rule_Amount::TBO_PSD_AdvancePaid_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("AA"), TIntfId::Of<IPI_Advance_Paid>())
{
}
TBO_PSD_Loan_Rule_Amount::TBO_PSD_Loan_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("LO"), TIntfId::Of<IPI_Loan>())
{
}
TBO_PSD_Deduction_Rule_Amount::TBO_PSD_Deduction_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("DE"), TIntfId::Of<IPI_Deduction>())
{
}
TBO_PSD_CP38_Rule_Amount::TBO_PSD_CP38_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("TP"), TIntfId::Of<IPI_TaxCP38>())
{
}
TBO_PSD_UnpaidLeave_Rule_Amount::TBO_PSD_UnpaidLeave_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("UL"), TIntfId::Of<IPI_UnpaidLeave>())
{
}
TBO_PSD_AdvanceDeduct_Rule_Amount::TBO_PSD_AdvanceDeduct_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("AD"), TIntfId::Of<IPI_Advance_Deduct>())
{
}
// With Never, a changed amount rewrites the total but does not itself mark the sheet as dirty.
TBO_PSD_BorneAllowance_Rule_Amount::TBO_PSD_BorneAllowance_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("BorneAllowance"), TIntfId::Of<IPI_BorneAllowance>(), TPSDDirtyWhen::Never)
{
}

// ---- Code, tax code, deduction type, switches, employee ----------------------------------

void TBO_PSD_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The code is asked of the row through GetPayrollCode instead of being taken from the new
    // field value, so a row class can decide which code its item carries. A row without an item is
    // skipped; the factory reads the row once an amount is set.
    if (const auto code = Supports<IPICode>(PaySheetRowItem(bo)))
        code->SetCode(IntfCast<IBO_PayrollItem>(Self<IBO>(&bo))->GetPayrollCode());
}

// Another overtime code can mean another rate, so the pay rate is calculated again. The code of
// the cached item is not handled in this rule.
void TBO_PSD_Overtime_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (const auto overtime = Supports<IBO_Overtime>(Self<IBO>(&bo)))
        overtime->CalculatePayRate();
}

void TBO_PSD_Allowance_Rule_TaxCode::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (const auto allowance = Supports<IPI_Allowance>(PaySheetRowItem(bo)))
        allowance->SetTaxCode(bo.GetFieldValue(QStringLiteral("TaxCode")).AsString());
    // Restricted to a row in edit; a new row marks the sheet as dirty in DoAfterInsert, once it is
    // really stored.
    if (PaySheetRowEditing(bo))
        PaySheetSetDirty(bo);
}

// Tax codes are shown by the rules of the run's payroll year, not of the current date; 0 stands
// for a row without a run.
int TBO_PSD_Allowance_Rule_TaxCode_DisplayText::GetTaxYear(IBO& bo)
{
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    const IPayrollFrequencyItemPtr frequency = ps ? PaySheetFrequency(*ps) : nullptr;
    return frequency ? frequency->GetPayrollYear() : 0;
}

void TBO_PSD_Deduction_Rule_DeductionType::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (const auto deduction = Supports<IPI_Deduction>(PaySheetRowItem(bo)))
        deduction->SetDeductionType(TDeductionType(value.AsInteger()));
}

// The interface names the kind of item the rule may write to; an item of another kind under the
// row's GUID is ignored.
TBO_PSD_Rule_Contrib::TBO_PSD_Rule_Contrib(TIntfId aPayrollItem)
    : FPayrollItem(aPayrollItem)
{
}

void TBO_PSD_Rule_Contrib::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Changes made while the row is in an update are not copied one by one.
    if (bo.IsUpdating())
        return;
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    const IPayrollItemPtr item = ps ? PaySheetCacheItem(*ps, PSRowGUID(bo), FPayrollItem) : nullptr;
    if (!item)
        return;
    // All the switches are copied, not just the changed one, so the item matches the row whichever
    // field set off the rule.
    PaySheetCopySwitches(bo, item);
    if (PaySheetRowEditing(bo))
        ps->SetDirty(true);
}

// A row belongs to the employee of its sheet, so any other code is refused with an error. The
// comparison is exact, upper and lower case and blanks included. A row without a sheet is not
// checked.
void TBO_PSD_Rule_Employee::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (ps && value.AsString() != ps->GetEmployee())
        RaiseResString(rc_YouAreNotAllowedToChangeEmployeeCode, {});
}

// Stores the new row at once and opens it again for editing. From then on it counts as edited
// rather than inserted, so a cancel restores its item instead of removing it. A row that is no
// data cursor is left as it is.
void TBO_PSD_Post_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    auto* cursor = dynamic_cast<IDataStoreController*>(&bo);
    if (!cursor)
        return;
    cursor->Post();
    cursor->Edit();
}

// ---- Statutory rows ------------------------------------------------------------------------

TBO_PSD_EE_ER_Rule::TBO_PSD_EE_ER_Rule(QString aCode, QString aEPF_Field)
    : FCode(std::move(aCode))
    , FEPF_Field(std::move(aEPF_Field))
{
}

// Fills in the fixed fields before it looks for the information of the run, so a row without that
// information still has its code and description and lacks just the rate.
void TBO_PSD_EE_ER_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoPost"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("Code"), TVariant(FCode));
    bo.SetFieldValue(QStringLiteral("Description"), TVariant(QStringLiteral("EPF")));
    const IBOPtr info = PSRunInfo(bo);
    if (!info)
        return;
    // A text ending in "%" is a percentage (its number is the rate), any
    // other an amount; an empty text gives no rate.
    const IValuePtr rate = TMY_Payroll::GetEPFValue(info->GetFieldValue(FEPF_Field).AsString());
    if (!rate)
        return;
    // Both forms end up in the same Rate field: "11%" and "11" each give 11. The row's rate alone
    // therefore does not tell a percentage from an amount.
    if (const auto percent = std::dynamic_pointer_cast<IValuePercent>(rate))
        bo.SetFieldValue(QStringLiteral("Rate"), TVariant(percent->GetValue()));
    else
        bo.SetFieldValue(QStringLiteral("Rate"), rate->AsVariant());
}

TBO_PSD_SE_SR_Rule::TBO_PSD_SE_SR_Rule(QString aCode)
    : FCode(std::move(aCode))
{
}

// The SOCSO type is copied when the row is created; a later change in the information of the run
// does not reach the row through this rule.
void TBO_PSD_SE_SR_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoPost"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("Code"), TVariant(FCode));
    bo.SetFieldValue(QStringLiteral("Description"), TVariant(QStringLiteral("SOCSO")));
    if (const IBOPtr info = PSRunInfo(bo))
        bo.SetFieldValue(QStringLiteral("SocsoType"), info->GetFieldValue(QStringLiteral("SocsoType")));
}

// Sets no Code, unlike the EPF and SOCSO rows, and takes the tax category from the information of
// the run if there is any.
void TBO_PSD_PC_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoPost"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("Description"), TVariant(QStringLiteral("PCB")));
    if (const IBOPtr info = PSRunInfo(bo))
        bo.SetFieldValue(QStringLiteral("TaxCategory"), info->GetFieldValue(QStringLiteral("TaxCategory")));
}

// ---- Borne allowance -----------------------------------------------------------------------

void TBO_PSD_BorneAllowance_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    // Choosing a code loads that allowance's record and copies its settings into the row,
    // replacing what was entered there before.
    TRule_Value::DoChange(bo, field, value);
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!broker)
        return;
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Allowance.OPF"));
    if (!binding)
        return;
    binding->Params().Set(QStringLiteral("Code"), TVariant(value.AsString()));
    const IBOPtr code = binding->Load();
    // An unknown code leaves the description, type and switches of the row as they were.
    if (!code || !code->IsFilled())
        return;
    for (const char* name : { "Description", "AllowanceType", "EPF", "SOCSO", "PCB", "EA", "HRDF", "OT", "PA", "EIS" })
        bo.SetFieldValue(QLatin1String(name), code->GetFieldValue(QLatin1String(name)));
}

void TBO_PSD_BorneAllowance_Rule_CalculateAmount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    // Works from the row's current WorkUnit and Rate, whichever of them changed, and uses the same
    // calculation as the general quantity items so that both agree. The result goes through the
    // Amount field, the one whose rules keep the cached item and the total up to date.
    TRule_Value::DoChange(bo, field, value);
    bo.SetFieldValue(QStringLiteral("Amount"),
        TVariant(TBO_QuantityItem_Rule_CalculateAmount::AmountOf(
            bo.GetFieldValue(QStringLiteral("WorkUnit")).AsBcd(), bo.GetFieldValue(QStringLiteral("Rate")).AsBcd())));
}
