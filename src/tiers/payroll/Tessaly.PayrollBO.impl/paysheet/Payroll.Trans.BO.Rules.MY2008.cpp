/*
 * Keeps the totals of a 2008 pay sheet in step with their parts. On the main record, a table maps
 * a field to the rules its change sets off, and a sum written by one rule sets off the next, as PB
 * leads to TotalPCB. On a bonus or director-fee row, a changed amount or PCB amount reaches the
 * cached item first, and the master's total is then summed from the cache; in the other order the
 * total would lag one change behind. Both kinds of row share one implementation, steered by a
 * TPSD2008Kind that the rules hold by reference.
 */
#include "Payroll.Trans.BO.Rules.MY2008.h"

#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Item.BO.Payment.h"
#include "Payroll.Item.BO.Visitor.h"
#include "Payroll.BO.Rules.h"
#include "Payroll.Trans.BO.MY2008.Impl.h"

namespace {

Currency PS2008Total(IBO& bo, const char* field) { return bo.GetFieldValue(QLatin1String(field)).AsCurrency(); }

// The row's key in the sheet's item cache. Lookups pair it with a kind, which is how the row's PCB
// item is told from other items under the same key.
QString PSD2008GUID(IBO& row) { return row.GetFieldValue(QStringLiteral("GUID")).AsString(); }

// The visitor of the row's kind, made with the payment's item.
void PSD2008Remuneration(const TPSD2008Kind& kind, IBO& row, const IPayrollItemPtr& payment)
{
    if (kind.Bonus)
        TBonus_2008_UpdateRemunerationInfo(payment).VisitBO(row);
    else
        TDirector_2008_UpdateRemunerationInfo(payment).VisitBO(row);
}

// The master's total of one kind: the sum of its cached items, written with
// the row held, so that neither the row's rules nor the sheet's take it for
// the user's.
void PSD2008WriteTotal(IBO& row, IBO_PS& ps, const char* field, const TIntfId& kind)
{
    TBOUpdateHold hold(row);
    ps.SetFieldValue(QLatin1String(field), TVariant(PaySheetCacheSum(ps, kind)));
}

} // namespace

// ---- Main record ----------------------------------------------------------------------

void TBO_PS_Rule_PC_PB_PD::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The sum is read back from the record and does not use value, so it counts on the record
    // already holding the changed part. With PC 100, PB 50 and PD 25, TotalPCB becomes 175, and
    // that write sets off the TotalPCB rule in the table below.
    bo.SetFieldValue(QStringLiteral("TotalPCB"), TVariant(PS2008Total(bo, "PC") + PS2008Total(bo, "PB") + PS2008Total(bo, "PD")));
}

void TBO_PS_2008_Rule_Calculate_OtherPay::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // With PL 200 and BorneAllowance 50, OtherPay becomes 250. Both parts lead here, so the sum is
    // made afresh whichever of them changed.
    bo.SetFieldValue(QStringLiteral("OtherPay"), TVariant(PS2008Total(bo, "PL") + PS2008Total(bo, "BorneAllowance")));
}

namespace {

template <class T, class... A> std::function<TRule_ValuePtr()> PS2008Rule(A... args)
{
    // The arguments are captured by copy, because the factory is kept in a static table and runs
    // long after this call has returned. It makes a new rule at each call, so two rule sets never
    // share a rule object.
    return [=] { return std::make_shared<T>(args...); };
}

struct TPS2008FieldRules {
    const char* Field;
    std::vector<std::function<TRule_ValuePtr()>> Rules;
};

// Which rules a change of each main-record field sets off, in order.
const std::vector<TPS2008FieldRules>& PS2008RuleTable()
{
    // Built once, at the first call, and constant from then on. It holds factories and not rules,
    // so one table serves any number of rule sets. Where a field has several rules their order
    // counts: PC runs its own rule before TotalPCB is summed.
    static const std::vector<TPS2008FieldRules> table {
        { "WA", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Wages")) } },
        { "AL", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Allowance")) } },
        { "OT", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Overtime")) } },
        { "CO", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Commission")) } },
        { "CL", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Claim")) } },
        { "PL", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_PaidLeave")), PS2008Rule<TBO_PS_2008_Rule_Calculate_OtherPay>() } },
        { "DT", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Director")) } },
        { "BO", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Bonus")) } },
        { "BorneAllowance", { PS2008Rule<TBO_PS_2008_Rule_Calculate_OtherPay>() } },
        { "OtherPay", { PS2008Rule<TBO_PS_Rule_OtherPay>() } },
        { "LO", { PS2008Rule<TBO_PS_Rule_LO>(), PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Loan")) } },
        { "DE", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Deduction")) } },
        { "TP", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_CP38")) } },
        { "UL", { PS2008Rule<TBO_PS_Rule_PI>(QStringLiteral("D_UnpaidLeave")) } },
        { "AD", { PS2008Rule<TBO_PS_Rule_AD>() } },
        { "EE", { PS2008Rule<TBO_PS_Rule_EE>() } },
        { "ER", { PS2008Rule<TBO_PS_Rule_ER>() } },
        { "SE", { PS2008Rule<TBO_PS_Rule_SE>() } },
        { "SR", { PS2008Rule<TBO_PS_Rule_SR>() } },
        { "PC", { PS2008Rule<TBO_PS_Rule_PC>(), PS2008Rule<TBO_PS_Rule_PC_PB_PD>() } },
        { "PB", { PS2008Rule<TBO_PS_Rule_PC_PB_PD>() } },
        { "PD", { PS2008Rule<TBO_PS_Rule_PC_PB_PD>() } },
        { "TotalPCB", { PS2008Rule<TBO_PS_Rule_PS>() } },
        { "AJ", { PS2008Rule<TBO_PS_Rule_AJ>() } },
        { "Dirty", { PS2008Rule<TBO_PS_Rule_Dirty>() } },
    };
    return table;
}

} // namespace

void TRule_PS_2008::Setup(IRules& rules)
{
    rules.Add(std::make_shared<TBO_PS_2008_Rule>());
    for (const auto& [field, made] : PS2008RuleTable())
        for (const auto& make : made)
            rules.Add(QLatin1String(field), make());
}

// ---- Bonus and director-fee rows ---------------------------------------------------------

const TPSD2008Kind& PSD2008BonusKind()
{
    // Static, because the rules keep a reference to the kind and not a copy; the object has to
    // outlive all of them. A kind made on the stack and passed to a rule's constructor would leave
    // that reference dangling.
    static const TPSD2008Kind kind { TIntfId::Of<IPI_Bonus>(), TIntfId::Of<IPI_PCB_Bonus>(), "BO", "PB", true };
    return kind;
}

const TPSD2008Kind& PSD2008DirectorKind()
{
    static const TPSD2008Kind kind { TIntfId::Of<IPI_Director>(), TIntfId::Of<IPI_PCB_Director>(), "DT", "PD", false };
    return kind;
}

TBO_PSD_Bonus_2008_Rule::TBO_PSD_Bonus_2008_Rule()
    : TBO_PSD_Bonus_2008_Rule(PSD2008BonusKind())
{
}

// The base class is built before FKind is bound, so its arguments are taken from aKind; reading
// FKind there would use an unbound reference.
TBO_PSD_Bonus_2008_Rule::TBO_PSD_Bonus_2008_Rule(const TPSD2008Kind& aKind)
    : TBO_PSD_KindRule(QLatin1String(aKind.PaymentTotal), aKind.Payment)
    , FKind(aKind)
{
}

void TBO_PSD_Bonus_2008_Rule::DoNewBO(IBO& bo)
{
    TBO_PSD_KindRule::DoNewBO(bo);
    // A row typed on the sheet counts for what the employee's contribution
    // setting says of its kind, as a pending row of the kind does.
    TVisitor_BO_Contrib(FKind.Bonus ? QStringLiteral("Payroll.Contrib.Bonus.DSC") : QStringLiteral("Payroll.Contrib.Director.DSC")).VisitBO(bo);
}

// Puts the PCB amount the row now holds back into its PCB item: a row restored to 80 after 95 was
// typed sets the item to 80. The item passed in is the payment's and is not touched here. A row
// without a sheet, or without a PCB item, is passed over, and no item is made for it.
void TBO_PSD_Bonus_2008_Rule::RestoreItem(IBO& bo, const IPayrollItemPtr& item)
{
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (!ps)
        return;
    if (const IPayrollItemPtr pcb = PaySheetCacheItem(*ps, PSD2008GUID(bo), FKind.PCB))
        pcb->SetValue(bo.GetFieldValue(QStringLiteral("PCBAmount")).AsCurrency());
}

TBO_PSD_Director_2008_Rule::TBO_PSD_Director_2008_Rule()
    : TBO_PSD_Bonus_2008_Rule(PSD2008DirectorKind())
{
}

TBO_PSD_Bonus_2008_Rule_Amount::TBO_PSD_Bonus_2008_Rule_Amount()
    : TBO_PSD_Bonus_2008_Rule_Amount(PSD2008BonusKind())
{
}

TBO_PSD_Bonus_2008_Rule_Amount::TBO_PSD_Bonus_2008_Rule_Amount(const TPSD2008Kind& aKind)
    : FKind(aKind)
{
}

// The parent step and the remuneration come first, then the PCB item, then the total, since the
// total is summed from cached items and not from the rows. Without a sheet there is neither cache
// nor master, so the work ends after the parent step.
void TBO_PSD_Bonus_2008_Rule_Amount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TBO_PSD_Rule_Amount::DoChange(bo, field, value);
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (!ps)
        return;
    const QString guid = PSD2008GUID(bo);
    if (const IPayrollItemPtr payment = PaySheetRowItem(bo))
        PSD2008Remuneration(FKind, bo, payment);
    // The row's PCB from the first amount on, so that the calculator finds
    // a PCB item for every payment.
    if (!PaySheetCacheItem(*ps, guid, FKind.PCB)) {
        // The PCB item starts at zero and is filed under the row's own GUID, so the PCB amount
        // rule and RestoreItem can find it later. The check above keeps a second change of the
        // amount from adding another one.
        IPayrollItemPtr pcb;
        if (FKind.Bonus)
            pcb = std::make_shared<TPI_PCB_Bonus>(Currency());
        else
            pcb = std::make_shared<TPI_PCB_Director>(Currency());
        // The item carries the row's TransKey as its reference key, which ties it to the same
        // transaction as the payment.
        IntfCast<IPI_RefKey_Provider>(pcb)->SetRefKey(bo.GetFieldValue(QStringLiteral("TransKey")).AsInt64());
        ps->AddPayrollItem(guid, pcb);
    }
    // Read before the total is written, so that the answer describes the row as the change found
    // it, whatever the write to the master does to its state.
    const bool entered = PaySheetRowEditing(bo) || PaySheetRowInserting(bo);
    PSD2008WriteTotal(bo, *ps, FKind.PaymentTotal, FKind.Payment);
    if (entered) {
        // The hold taken inside PSD2008WriteTotal ended when that function returned, so setting
        // Dirty needs one of its own.
        TBOUpdateHold hold(bo);
        ps->SetDirty(true);
    }
}

TBO_PSD_Director_2008_Rule_Amount::TBO_PSD_Director_2008_Rule_Amount()
    : TBO_PSD_Bonus_2008_Rule_Amount(PSD2008DirectorKind())
{
}

TBO_PSD_Bonus_2008_Rule_PCBAmount::TBO_PSD_Bonus_2008_Rule_PCBAmount()
    : TBO_PSD_Bonus_2008_Rule_PCBAmount(PSD2008BonusKind())
{
}

TBO_PSD_Bonus_2008_Rule_PCBAmount::TBO_PSD_Bonus_2008_Rule_PCBAmount(const TPSD2008Kind& aKind)
    : FKind(aKind)
{
}

void TBO_PSD_Bonus_2008_Rule_PCBAmount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const IBO_PSPtr ps = PaySheetOfRow(bo);
    if (!ps)
        return;
    // Inside an update the item is left alone and just the total is written. Otherwise the typed
    // value goes into the item before the sum is made: with two bonus rows at 40 and 60, typing 75
    // over the 60 gives a PB of 115, where summing first would still give 100.
    if (!ps->IsUpdating())
        if (const IPayrollItemPtr pcb = PaySheetCacheItem(*ps, PSD2008GUID(bo), FKind.PCB))
            pcb->SetValue(value.AsCurrency());
    PSD2008WriteTotal(bo, *ps, FKind.PCBTotal, FKind.PCB);
}

TBO_PSD_Director_2008_Rule_PCBAmount::TBO_PSD_Director_2008_Rule_PCBAmount()
    : TBO_PSD_Bonus_2008_Rule_PCBAmount(PSD2008DirectorKind())
{
}

TRule_PSD_Bonus_2008::TRule_PSD_Bonus_2008()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Bonus>())
{
}

// Wages and Rate both lead to the calculated amount, and Rate passes its own rule before that.
// Amount has two rules: the one that brings item, PCB item and total in step is added ahead of the
// one for a typed amount.
void TRule_PSD_Bonus_2008::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Bonus_Director_Rule>());
    rules.Add(std::make_shared<TBO_Bonus_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Bonus_2008_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("PostDate"), std::make_shared<TBO_Bonus_Director_Rule_PostDate>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_Bonus_Director_Rule_PayYear>());
    rules.Add(QStringLiteral("Wages"), std::make_shared<TBO_Bonus_Rule_CalculateAmount>());
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Bonus_Rule_CalculateAmount>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Bonus_2008_Rule_Amount>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_Bonus_Rule_AmountTyped>());
    rules.Add(QStringLiteral("PCBAmount"), std::make_shared<TBO_PSD_Bonus_2008_Rule_PCBAmount>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

TRule_PSD_DirectorFee_2008::TRule_PSD_DirectorFee_2008()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Director>())
{
}

// Follows the bonus set, with the director kind's rules in place of the bonus ones and no
// calculation from Wages or Rate.
void TRule_PSD_DirectorFee_2008::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Bonus_Director_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Director_2008_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("PostDate"), std::make_shared<TBO_Bonus_Director_Rule_PostDate>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_Bonus_Director_Rule_PayYear>());
    // The fee's wages are remuneration information, not its amount.
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Director_2008_Rule_Amount>());
    rules.Add(QStringLiteral("PCBAmount"), std::make_shared<TBO_PSD_Director_2008_Rule_PCBAmount>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}
