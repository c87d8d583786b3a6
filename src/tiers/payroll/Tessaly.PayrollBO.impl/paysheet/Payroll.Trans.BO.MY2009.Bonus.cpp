/*
 * Keeps the pay items of a bonus or fee row, and the sheet totals summed from them, in step with
 * the row's fields. Loaders turn a stored row into its items; after that, value rules check a
 * typed value first and then carry it into the matching item in the sheet's cache. Items are
 * looked up by the row's GUID and the item's interface, and totals are added up afresh from the
 * cache, so an item has to be updated before its total is written. One set of rule classes serves
 * both kinds of row, told apart by a shared kind record.
 */
#include "Payroll.Trans.BO.MY2009.Bonus.h"

#include "BO.Binding.h"
#include "Payroll.BO.Rules.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Item.BO.Payment.h"
#include "Payroll.Item.BO.Visitor.h"
#include "Payroll.MY.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Trans.BO.MY2016.Intf.h"

void TBO_PSD_Bonus_2009::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Bonus_2009>(rules); }
void TBO_PSD_Director_2009::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_DirectorFee_2009>(rules); }

// ---- What the rows share -------------------------------------------------------------------

int PaySheetPayYearOfRow(IBO& row)
{
    // The sheet's own property wins only when it is above 0; null, 0 or a negative number falls
    // through to the payroll. With a property of 0 and a payroll of 2010 the answer is 2010.
    // Callers take 0 as "year not known".
    const IBOPtr main = row.Find(QStringLiteral("Main"));
    if (!main)
        return 0;
    const TVariant year = DataSetPropertyOf(*main, QStringLiteral("PayYear"));
    if (!year.IsNull() && year.AsInteger() > 0)
        return year.AsInteger();
    const IBO_PSPtr ps = Supports<IBO_PS>(main);
    const IPayrollFrequencyItemPtr frequency = ps ? PaySheetFrequency(*ps) : nullptr;
    return frequency ? frequency->GetPayrollYear() : 0;
}

const TPSFeeKind& PSBonusKind()
{
    // Static because the rules keep a reference to this record, not a copy; it has to outlive
    // every rule built from it.
    static const TPSFeeKind kind { TIntfId::Of<IPI_Bonus>(), TIntfId::Of<IPI_EPF_Bonus>(), TIntfId::Of<IPI_PCB_Bonus>(), "BO", "EB", "PB", false };
    return kind;
}

const TPSFeeKind& PSDirectorKind()
{
    static const TPSFeeKind kind {
        TIntfId::Of<IPI_Director>(), TIntfId::Of<IPI_EPF_Director>(), TIntfId::Of<IPI_PCB_Director>(), "DT", "ED", "PD", true
    };
    return kind;
}

namespace {
// A row has two keys: the GUID finds its items in the sheet's cache, while the TransKey is written
// into the EPF and PCB items to point back to the row.
QString FeeRowGUID(IBO& row) { return row.GetFieldValue(QStringLiteral("GUID")).AsString(); }
int64_t FeeRowTransKey(IBO& row) { return row.GetFieldValue(QStringLiteral("TransKey")).AsInt64(); }

// Null both for a row without a sheet and for a row that has no item of the kind, so callers test
// the result before using it.
IPayrollItemPtr FeeRowItem(IBO& row, const TIntfId& intf)
{
    const IBO_PSPtr ps = PaySheetOfRow(row);
    return ps ? PaySheetCacheItem(*ps, FeeRowGUID(row), intf) : nullptr;
}

// The main record's total := the sum of the cached items of the kind, inside
// an update hold of the row.
void FeeWriteTotal(IBO& row, const char* total, const TIntfId& intf)
{
    const IBO_PSPtr ps = PaySheetOfRow(row);
    if (!ps)
        return;
    // The total is summed anew rather than adjusted by a difference, so running this twice does no
    // harm. The hold lasts until the method returns and so covers the write.
    TBOUpdateHold hold(row);
    ps->SetFieldValue(QLatin1String(total), TVariant(PaySheetCacheSum(*ps, intf)));
}

// Whether the sheet keeps the EPF and PCB of arrears apart (the 2009 and
// 2012 layouts).
bool FeeSheetKeepsArrears(IBO& row)
{
    const IBOPtr main = row.Find(QStringLiteral("Main"));
    // The 2009 interface alone does not decide it: a sheet that also offers the 2016 base
    // interface is ruled out.
    return Supports<IBO_PS_2009>(main) && !Supports<IBO_PS_2016Base>(main);
}

IVisitor_BOPtr NewFeeVisitor(const TPSFeeKind& kind, const IPayrollItemPtr& item)
{
    // Without remuneration information there is no visitor, and the refresh below then does
    // nothing.
    const auto info = Supports<IPI_Remuneration_Info>(item);
    if (!info)
        return nullptr;
    if (kind.Director)
        return std::make_shared<TVisitor_Director_2009_Remuneration_Info>(info);
    return std::make_shared<TVisitor_Bonus_2009_Remuneration_Info>(info);
}

template <class TPayment, class TEPF, class TPCB, class TVisitor>
IPayrollItemsPtr LoadFee2009(IBO& row, Currency amount, IPayrollItemsPtr list, const std::function<void(IMY_PayrollItemAttributes&)>& switches)
{
    // A row with Amount 1,000, EPFAmount 110 and PCBAmount 0 adds items of 1,000, 110 and 0. The
    // zero item is added as well, so each loaded row has one item of every kind.
    const auto payment = std::make_shared<TPayment>(amount);
    switches(*IntfCast<IMY_PayrollItemAttributes>(payment->GetAttributes()));
    TVisitor(IntfCast<IPI_Remuneration_Info>(payment)).VisitBO(row);
    list->Add(payment);
    const auto epf = std::make_shared<TEPF>(row.GetFieldValue(QStringLiteral("EPFAmount")).AsCurrency());
    epf->SetRefKey(FeeRowTransKey(row));
    list->Add(epf);
    const auto pcb = std::make_shared<TPCB>(row.GetFieldValue(QStringLiteral("PCBAmount")).AsCurrency());
    pcb->SetRefKey(FeeRowTransKey(row));
    list->Add(pcb);
    return list;
}
} // namespace

// ---- Remuneration information ------------------------------------------------------------

TVisitor_Fee_2009_Remuneration_Info::TVisitor_Fee_2009_Remuneration_Info(std::shared_ptr<IPI_Remuneration_Info> aInfo)
    : FInfo(std::move(aInfo))
{
}

void TVisitor_Fee_2009_Remuneration_Info::VisitBO(IBO& aBO)
{
    if (!FInfo)
        return;
    FInfo->SetTransKey(FeeRowTransKey(aBO));
    FInfo->SetPayYear(aBO.GetFieldValue(QStringLiteral("PayYear")).AsInteger());
    FInfo->SetArrear(aBO.GetFieldValue(QStringLiteral("Arrear")).AsBoolean());
    FInfo->SetEE_EPFRate(TMY_Payroll::GetEPFValue(aBO.GetFieldValue(QStringLiteral("EE_EPFRate")).AsString()));
    FInfo->SetTaxCategory(aBO.GetFieldValue(QStringLiteral("TaxCategory")).AsString());
    FInfo->SetWages(aBO.GetFieldValue(QStringLiteral("Wages")).AsCurrency());
}

void PSRefreshFeeRemuneration(IBO& row, const TPSFeeKind& kind)
{
    // The visitor reads the row's fields and is given no value, so the row must already hold a
    // change when this is called.
    if (const IVisitor_BOPtr visitor = NewFeeVisitor(kind, FeeRowItem(row, kind.Payment)))
        visitor->VisitBO(row);
}

// ---- Loaders -------------------------------------------------------------------------------

IPayrollItemsPtr TLoad_PI_BO_2009::New()
{
    // The base class's New supplies the list, and the three items are appended to whatever it
    // holds.
    return LoadFee2009<TPI_Bonus, TPI_EPF_Bonus, TPI_PCB_Bonus, TVisitor_Bonus_2009_Remuneration_Info>(
        *FBO, Amount(), TLoad_PI::New(), [this](IMY_PayrollItemAttributes& a) { SetContribAttr(a); });
}

IPayrollItemsPtr TLoad_PI_DT_2009::New()
{
    return LoadFee2009<TPI_Director, TPI_EPF_Director, TPI_PCB_Director, TVisitor_Director_2009_Remuneration_Info>(
        *FBO, Amount(), TLoad_PI::New(), [this](IMY_PayrollItemAttributes& a) { SetContribAttr(a); });
}

// ---- Record rule ---------------------------------------------------------------------------

TBO_PSD_Fee_2009_Rule::TBO_PSD_Fee_2009_Rule(const TPSFeeKind& aKind)
    : TBO_PSD_KindRule(QLatin1String(aKind.PaymentTotal), aKind.Payment)
    , FKind(aKind)
{
}

void TBO_PSD_Fee_2009_Rule::DoNewBO(IBO& bo)
{
    TBO_PSD_KindRule::DoNewBO(bo);
    // A row typed on the sheet counts for what the employee's contribution
    // setting says of its kind, as a pending row of the kind does.
    TVisitor_BO_Contrib(FKind.Director ? QStringLiteral("Payroll.Contrib.Director.DSC") : QStringLiteral("Payroll.Contrib.Bonus.DSC")).VisitBO(bo);
    // A row outside a sheet keeps the switches just set but gets no pay year or arrear flag here.
    if (!PaySheetOfRow(bo))
        return;
    // The sheet's own year passes the pay-year check whatever the arrear flag and PCB switch hold
    // at this point, as that check refuses only later years and certain earlier ones.
    bo.SetFieldValue(QStringLiteral("PayYear"), TVariant(PaySheetPayYearOfRow(bo)));
    bo.SetFieldValue(QStringLiteral("Arrear"), TVariant(false));
}

void TBO_PSD_Fee_2009_Rule::DoAfterCancel(IBO& bo)
{
    // Not the generic steps: they give the row's first item the row's
    // amount, and the first item need not be the payment.
    TRule_BO::DoAfterCancel(bo);
    // The cached items may still hold what was typed before the cancel. If 1,000 was changed to
    // 1,500 and cancelled, the payment item is set back to 1,000 from the restored row.
    if (const IPayrollItemPtr payment = FeeRowItem(bo, FKind.Payment)) {
        payment->SetValue(bo.GetFieldValue(QStringLiteral("Amount")).AsCurrency());
        PaySheetCopySwitches(bo, payment);
        PSRefreshFeeRemuneration(bo, FKind);
    }
    // Only the layouts with separate arrear totals need their EPF and PCB items put back. An item
    // the row does not have is passed over, not created.
    if (FeeSheetKeepsArrears(bo)) {
        if (const IPayrollItemPtr epf = FeeRowItem(bo, FKind.EPF))
            epf->SetValue(bo.GetFieldValue(QStringLiteral("EPFAmount")).AsCurrency());
        if (const IPayrollItemPtr pcb = FeeRowItem(bo, FKind.PCB))
            pcb->SetValue(bo.GetFieldValue(QStringLiteral("PCBAmount")).AsCurrency());
    }
    // Comes last because the totals are sums of the cached items; run earlier, it would add up the
    // cancelled amounts.
    Calculate(bo);
}

void TBO_PSD_Fee_2009_Rule::DoCalculate(IBO& bo)
{
    TBO_PSD_KindRule::DoCalculate(bo);
    // On other layouts the EPF and PCB totals of the kind are left untouched, not set to 0.
    if (!FeeSheetKeepsArrears(bo))
        return;
    FeeWriteTotal(bo, FKind.EPFTotal, FKind.EPF);
    FeeWriteTotal(bo, FKind.PCBTotal, FKind.PCB);
}

TBO_PSD_Bonus_2009_Rule::TBO_PSD_Bonus_2009_Rule()
    : TBO_PSD_Fee_2009_Rule(PSBonusKind())
{
}

TBO_PSD_Director_2009_Rule::TBO_PSD_Director_2009_Rule()
    : TBO_PSD_Fee_2009_Rule(PSDirectorKind())
{
}

// ---- Pay year ------------------------------------------------------------------------------

TBO_PSD_Fee_2009_Rule_Check_PayYear::TBO_PSD_Fee_2009_Rule_Check_PayYear(const TPSFeeKind& aKind)
    : FKind(aKind)
{
}

void TBO_PSD_Fee_2009_Rule_Check_PayYear::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    const int sheetYear = PaySheetPayYearOfRow(bo);
    // With no known sheet year there is nothing to compare with, and any year is accepted.
    if (sheetYear <= 0)
        return;
    const int year = value.AsInteger();
    if (year > sheetYear)
        RaiseResString(rc_PayYearCannotGreaterThan, { sheetYear });
    // The new year comes from the value, the two flags from the row. On a 2010 sheet, 2011 is
    // refused above, 2010 passes, and 2009 is refused only when the row is both an arrear and
    // counted for PCB.
    if (year < sheetYear && bo.GetFieldValue(QStringLiteral("Arrear")).AsBoolean() && bo.GetFieldValue(QStringLiteral("PCB")).AsBoolean())
        RaiseResString(FKind.Director ? rc_DirectorFeeCannotContributeToPCBNormal : rc_BonusCannotContributeToPCBNormal, { year });
}

TBO_PSD_Bonus_2009_Rule_Check_PayYear::TBO_PSD_Bonus_2009_Rule_Check_PayYear()
    : TBO_PSD_Fee_2009_Rule_Check_PayYear(PSBonusKind())
{
}

TBO_PSD_Director_2009_Rule_Check_PayYear::TBO_PSD_Director_2009_Rule_Check_PayYear()
    : TBO_PSD_Fee_2009_Rule_Check_PayYear(PSDirectorKind())
{
}

TBO_PSD_Fee_2009_Rule_Calculate::TBO_PSD_Fee_2009_Rule_Calculate(const TPSFeeKind& aKind)
    : FKind(aKind)
{
}

void TBO_PSD_Fee_2009_Rule_Calculate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The item is refreshed before the sheet is marked dirty, so that a recomputation set off by
    // the mark finds the new year or flag in it.
    PSRefreshFeeRemuneration(bo, FKind);
    PaySheetSetDirty(bo);
}

TBO_PSD_Bonus_2009_Rule_Calculate_EB_PB::TBO_PSD_Bonus_2009_Rule_Calculate_EB_PB()
    : TBO_PSD_Fee_2009_Rule_Calculate(PSBonusKind())
{
}

TBO_PSD_Director_2009_Rule_Calculate_ED_PD::TBO_PSD_Director_2009_Rule_Calculate_ED_PD()
    : TBO_PSD_Fee_2009_Rule_Calculate(PSDirectorKind())
{
}

// ---- Amounts -------------------------------------------------------------------------------

TBO_PSD_Fee_Rule_Amount::TBO_PSD_Fee_Rule_Amount(const TPSFeeKind& aKind, bool aDirtyAlways)
    : FKind(aKind)
    , FDirtyAlways(aDirtyAlways)
{
}

void TBO_PSD_Fee_Rule_Amount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    // Calls TRule_Value directly and so passes over the change step of TBO_PSD_Rule_Amount, the
    // direct base; the work is done here by the item's kind instead.
    TRule_Value::DoChange(bo, field, value);
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (!ps)
        return;
    // An existing item takes the new value. Otherwise the factory builds one from the whole row,
    // and it is filed under the row's GUID; if there is no factory or it makes nothing, only the
    // total and the dirty mark follow.
    if (const IPayrollItemPtr payment = FeeRowItem(bo, FKind.Payment))
        payment->SetValue(value.AsCurrency());
    else if (const IPI_FactoryPtr factory = ps->NewPI_Factory())
        if (const IPayrollItemPtr made = factory->New(Self<IBO>(&bo)))
            ps->AddPayrollItem(FeeRowGUID(bo), made);
    PSRefreshFeeRemuneration(bo, FKind);
    // The row's state is read before the update hold is taken, so the hold cannot influence the
    // answer.
    const bool dirty = FDirtyAlways || PaySheetRowEditing(bo) || PaySheetRowInserting(bo);
    TBOUpdateHold hold(bo);
    // With bonuses of 1,000 and 500, changing the first to 1,200 writes 1,700. The item must have
    // its new value by now.
    ps->SetFieldValue(QLatin1String(FKind.PaymentTotal), TVariant(PaySheetCacheSum(*ps, FKind.Payment)));
    if (dirty)
        ps->SetDirty(true);
}

TBO_PSD_Bonus_2009_Rule_Amount::TBO_PSD_Bonus_2009_Rule_Amount()
    : TBO_PSD_Fee_Rule_Amount(PSBonusKind(), true)
{
}

TBO_PSD_Director_2009_Rule_Amount::TBO_PSD_Director_2009_Rule_Amount()
    : TBO_PSD_Fee_Rule_Amount(PSDirectorKind(), true)
{
}

// The interface and the class must belong together: an item made by the class has to be found
// again under the interface. If they did not match, each change would add another item and the
// total would miss them all.
TBO_PSD_Fee_2009_Rule_Contribution::TBO_PSD_Fee_2009_Rule_Contribution(TIntfId aItem, TPayrollItemClass aClass, const char* aTotal, bool aPCB)
    : FItem(aItem)
    , FClass(aClass)
    , FTotal(aTotal)
    , FPCB(aPCB)
{
}

void TBO_PSD_Fee_2009_Rule_Contribution::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    const int sheetYear = PaySheetPayYearOfRow(bo);
    // On a 2010 sheet a row of 2010 refuses 50 but accepts 0, so an amount can still be cleared; a
    // row of 2009 accepts 50. A sheet year of 0 switches the check off.
    if (sheetYear > 0 && bo.GetFieldValue(QStringLiteral("PayYear")).AsInteger() == sheetYear && !value.AsCurrency().IsZero())
        RaiseResString(FPCB ? rc_YouAreNotAllowedToChangePCBAmount : rc_YouAreNotAllowedToChangeEPFAmount, {});
}

void TBO_PSD_Fee_2009_Rule_Contribution::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (!ps)
        return;
    if (const IPayrollItemPtr item = FeeRowItem(bo, FItem))
        item->SetValue(value.AsCurrency());
    else {
        const IPayrollItemPtr made = FClass.Create(value.AsCurrency());
        // Keyed to the row like a loaded one, so that the calculator's
        // write-back by "TransKey" finds it.
        if (const auto ref = Supports<IPI_RefKey_Provider>(made))
            ref->SetRefKey(FeeRowTransKey(bo));
        // Filed under the GUID that FeeRowItem searches by, so the next change sets this item
        // instead of adding a second one.
        ps->AddPayrollItem(FeeRowGUID(bo), made);
    }
    FeeWriteTotal(bo, FTotal, FItem);
}

// In these four constructors the interface, the item class and the total name have to describe the
// same contribution of the same kind; the last argument only selects the refusal message.
TBO_PSD_Bonus_2009_Rule_EPFAmount::TBO_PSD_Bonus_2009_Rule_EPFAmount()
    : TBO_PSD_Fee_2009_Rule_Contribution(TIntfId::Of<IPI_EPF_Bonus>(), TPayrollItemClass::Of<TPI_EPF_Bonus>(), "EB", false)
{
}
TBO_PSD_Bonus_2009_Rule_PCBAmount::TBO_PSD_Bonus_2009_Rule_PCBAmount()
    : TBO_PSD_Fee_2009_Rule_Contribution(TIntfId::Of<IPI_PCB_Bonus>(), TPayrollItemClass::Of<TPI_PCB_Bonus>(), "PB", true)
{
}
TBO_PSD_Director_2009_Rule_EPFAmount::TBO_PSD_Director_2009_Rule_EPFAmount()
    : TBO_PSD_Fee_2009_Rule_Contribution(TIntfId::Of<IPI_EPF_Director>(), TPayrollItemClass::Of<TPI_EPF_Director>(), "ED", false)
{
}
TBO_PSD_Director_2009_Rule_PCBAmount::TBO_PSD_Director_2009_Rule_PCBAmount()
    : TBO_PSD_Fee_2009_Rule_Contribution(TIntfId::Of<IPI_PCB_Director>(), TPayrollItemClass::Of<TPI_PCB_Director>(), "PD", true)
{
}

// ---- Rule sets -----------------------------------------------------------------------------

TRule_PSD_Bonus_2009::TRule_PSD_Bonus_2009()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Bonus>())
{
}

void TRule_PSD_Bonus_2009::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Bonus_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Bonus_2009_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_Bonus_Director_Rule_PayYear>());
    // This rule does its work on validation and the next one on change, so a refused year is not
    // meant to reach the payment item.
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_PSD_Bonus_2009_Rule_Check_PayYear>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_PSD_Bonus_2009_Rule_Calculate_EB_PB>());
    // The arrear flag shares the pay year's rule because the payment item holds a copy of both,
    // and either one going stale would mislead the calculation.
    rules.Add(QStringLiteral("Arrear"), std::make_shared<TBO_PSD_Bonus_2009_Rule_Calculate_EB_PB>());
    // One instance serves both Wages and Rate, so a change of either goes through the same
    // calculation of the amount.
    const auto amount = std::make_shared<TBO_Bonus_Rule_CalculateAmount>();
    rules.Add(QStringLiteral("Wages"), amount);
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
    rules.Add(QStringLiteral("Rate"), amount);
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Bonus_2009_Rule_Amount>());
    // Amount carries two rules: the one above updates the payment item and total, and this one is
    // the bonus's own, with no counterpart in the director set below.
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_Bonus_Rule_AmountTyped>());
    rules.Add(QStringLiteral("EPFAmount"), std::make_shared<TBO_PSD_Bonus_2009_Rule_EPFAmount>());
    rules.Add(QStringLiteral("PCBAmount"), std::make_shared<TBO_PSD_Bonus_2009_Rule_PCBAmount>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

TRule_PSD_DirectorFee_2009::TRule_PSD_DirectorFee_2009()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Director>())
{
}

// Follows the bonus set with the director kind throughout, but adds no rules of its own for Wages
// or Rate. When a step common to both kinds changes, both sets need the change.
void TRule_PSD_DirectorFee_2009::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_PSD_Director_2009_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_Bonus_Director_Rule_PayYear>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_PSD_Director_2009_Rule_Check_PayYear>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_PSD_Director_2009_Rule_Calculate_ED_PD>());
    rules.Add(QStringLiteral("Arrear"), std::make_shared<TBO_PSD_Director_2009_Rule_Calculate_ED_PD>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Director_2009_Rule_Amount>());
    rules.Add(QStringLiteral("EPFAmount"), std::make_shared<TBO_PSD_Director_2009_Rule_EPFAmount>());
    rules.Add(QStringLiteral("PCBAmount"), std::make_shared<TBO_PSD_Director_2009_Rule_PCBAmount>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}
