/*
 * Keeps the item cache, the payroll object and the totals of a 2009 pay sheet in agreement with
 * the record. The start of an edit and a cancel both rebuild the cache from the details and then
 * copy EW and EA into the payroll. During the edit, a total typed by hand sets its flag in
 * D_PT_Info, and for some totals also updates the payroll and marks the tax dirty. Sum rules then
 * carry the parts into OtherPay, EE and TotalPCB. The table near the end decides which rules a
 * field sets off and in what order.
 */
#include "Payroll.Trans.BO.Rules.MY2009.h"

#include "Errors.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Trans.BO.PS.h"

namespace {

// Gives the same record under its concrete type, for members that IBO does not offer. A record of
// another type raises EIntfCastError, so callers never have to test for null.
TBO_PS& PaySheet2009Of(IBO& bo)
{
    auto* sheet = dynamic_cast<TBO_PS*>(&bo);
    if (!sheet)
        throw EIntfCastError();
    return *sheet;
}

Currency PaySheet2009Total(IBO& bo, const char* field) { return bo.GetFieldValue(QLatin1String(field)).AsCurrency(); }

IMY_Payroll_2009Ptr PaySheet2009Payroll(IBO& bo) { return IntfCast<IMY_Payroll_2009>(PaySheet2009Of(bo).GetPayrollMY()); }

} // namespace

// ---- Record rule ----------------------------------------------------------------------

void TBO_PS_2009Base_Rule::DoBeforeEdit(IBO& bo)
{
    // The parent step comes first, since the five details below add to the cache it has rebuilt.
    TBO_PS_Rule::DoBeforeEdit(bo);
    for (const char* detail : { "D_Compensation", "D_AdvancePaid", "D_AdvanceDeduct", "D_TaxBenefit", "D_TaxDeduction" })
        DoRefresh(QLatin1String(detail), bo);
    // Hand-entered EPF amounts survive the rebuild.
    const auto payroll = PaySheet2009Payroll(bo);
    // This has to follow the refreshes, which could otherwise replace the values. The override
    // flags are not consulted: with EW at 550, the normal EPF item becomes 550 whether that figure
    // was typed or calculated.
    payroll->GetEPF_Employee_Normal()->SetValue(PaySheet2009Total(bo, "EW"));
    payroll->GetEPF_Employee_Additional()->SetValue(PaySheet2009Total(bo, "EA"));
}

void TBO_PS_2009Base_Rule::DoAfterCancel(IBO& bo)
{
    TBO_PS_Rule::DoAfterCancel(bo);
    // Runs after the parent's cancel, because the rebuild reads EW and EA from the record and must
    // find the restored values there.
    Rebuild(bo);
}

// The qualified name bypasses virtual dispatch, so a cancel rebuilds with exactly this class's
// steps even if a derived class overrides DoBeforeEdit.
void TBO_PS_2009Base_Rule::Rebuild(IBO& bo) { TBO_PS_2009Base_Rule::DoBeforeEdit(bo); }

// ---- Override flags ------------------------------------------------------------------

void TBO_PS_2009Base_Rule_Contribution::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // A write inside an update is not a hand entry, so it neither sets the flag nor reaches
    // DoOverride.
    if (bo.IsUpdating())
        return;
    const IBOPtr info = bo.Find(QStringLiteral("D_PT_Info"));
    if (!info)
        throw Exception(QStringLiteral("The pay sheet has no detail D_PT_Info"));
    // The derived class names the flag, so a typed EW sets OverrideEW. The flag is set to true
    // here and never cleared. A missing information row has thrown by now, before DoOverride could
    // change the payroll.
    info->SetFieldValue(GetFieldName(), TVariant(true));
    DoOverride(bo, value.AsCurrency());
}

// The typed amount goes straight into the payroll's item, so the payroll agrees with the record
// without a rebuild, and the tax is marked dirty. EA, SE and IE do the same with their own items;
// the classes that don't override DoOverride just set the flag.
void TBO_PS_2009Base_Rule_EW::DoOverride(IBO& bo, Currency value)
{
    PaySheet2009Payroll(bo)->GetEPF_Employee_Normal()->SetValue(value);
    PaySheet2009Of(bo).SetTaxDirty(true);
}

void TBO_PS_2009Base_Rule_EA::DoOverride(IBO& bo, Currency value)
{
    PaySheet2009Payroll(bo)->GetEPF_Employee_Additional()->SetValue(value);
    PaySheet2009Of(bo).SetTaxDirty(true);
}

void TBO_PS_2009Base_Rule_SE::DoOverride(IBO& bo, Currency value)
{
    PaySheet2009Payroll(bo)->GetSOCSO_Employee()->SetValue(value);
    PaySheet2009Of(bo).SetTaxDirty(true);
}

void TBO_PS_2009Base_Rule_IE::DoOverride(IBO& bo, Currency value)
{
    PaySheet2009Payroll(bo)->GetEIS_Employee()->SetValue(value);
    PaySheet2009Of(bo).SetTaxDirty(true);
}

// ---- Sums ----------------------------------------------------------------------------

void TBO_PS_Rule_Calculate_OtherPay::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    bo.SetFieldValue(QStringLiteral("OtherPay"), TVariant(PaySheet2009Total(bo, "PL") + PaySheet2009Total(bo, "CP") + PaySheet2009Total(bo, "BorneAllowance")));
}

void TBO_PS_2009_Rule_EW_EA::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // With EW 500, EA 50, EB 30 and ED 10, EE becomes 590. The parts are read from the record and
    // value is not used, so one method serves all four fields.
    bo.SetFieldValue(
        QStringLiteral("EE"), TVariant(PaySheet2009Total(bo, "EW") + PaySheet2009Total(bo, "EA") + PaySheet2009Total(bo, "EB") + PaySheet2009Total(bo, "ED")));
}

void TBO_PS_2009_Rule_PC_PA::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // With PC 100, PA 20, PB 50 and PD 30, TotalPCB becomes 200, and that write sets off the
    // TotalPCB rule in the table.
    bo.SetFieldValue(QStringLiteral("TotalPCB"),
        TVariant(PaySheet2009Total(bo, "PC") + PaySheet2009Total(bo, "PA") + PaySheet2009Total(bo, "PB") + PaySheet2009Total(bo, "PD")));
}

// ---- Rule set ------------------------------------------------------------------------

namespace {

template <class T, class... A> std::function<TRule_ValuePtr()> PS2009Rule(A... args)
{
    return [=] { return std::make_shared<T>(args...); };
}

// Which rules a change of each main-record field sets off, in the order they
// run.
struct TPS2009FieldRules {
    const char* Field;
    std::vector<std::function<TRule_ValuePtr()>> Rules;
};

const std::vector<TPS2009FieldRules>& PS2009RuleTable()
{
    // The order within a row matters. For EW and EA the hand-entry rule stands first, so the
    // payroll has the typed amount before EE is written; for PC and PA the sum comes before the
    // flag.
    static const std::vector<TPS2009FieldRules> table {
        { "WA", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Wages")) } },
        { "AL", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Allowance")) } },
        { "OT", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Overtime")) } },
        { "CO", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Commission")) } },
        { "CL", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Claim")) } },
        { "PL", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_PaidLeave")), PS2009Rule<TBO_PS_Rule_Calculate_OtherPay>() } },
        { "DT", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Director")) } },
        { "BO", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Bonus")) } },
        { "AA", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_AdvancePaid")) } },
        { "CP", { PS2009Rule<TBO_PS_Rule_Calculate_OtherPay>() } },
        { "BorneAllowance", { PS2009Rule<TBO_PS_Rule_Calculate_OtherPay>() } },
        { "OtherPay", { PS2009Rule<TBO_PS_Rule_OtherPay>() } },
        { "LO", { PS2009Rule<TBO_PS_Rule_LO>(), PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Loan")) } },
        { "DE", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Deduction")) } },
        { "TP", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_CP38")) } },
        { "UL", { PS2009Rule<TBO_PS_Rule_PI>(QStringLiteral("D_UnpaidLeave")) } },
        { "AD", { PS2009Rule<TBO_PS_Rule_AD>() } },
        { "EE", { PS2009Rule<TBO_PS_Rule_EE>() } },
        { "ER", { PS2009Rule<TBO_PS_Rule_ER>(), PS2009Rule<TBO_PS_2009Base_Rule_ER>() } },
        { "EW", { PS2009Rule<TBO_PS_2009Base_Rule_EW>(), PS2009Rule<TBO_PS_2009_Rule_EW_EA>() } },
        { "EA", { PS2009Rule<TBO_PS_2009Base_Rule_EA>(), PS2009Rule<TBO_PS_2009_Rule_EW_EA>() } },
        { "EB", { PS2009Rule<TBO_PS_2009_Rule_EB_ED>() } },
        { "ED", { PS2009Rule<TBO_PS_2009_Rule_EB_ED>() } },
        { "SE", { PS2009Rule<TBO_PS_Rule_SE>(), PS2009Rule<TBO_PS_2009Base_Rule_SE>() } },
        { "SR", { PS2009Rule<TBO_PS_Rule_SR>(), PS2009Rule<TBO_PS_2009Base_Rule_SR>() } },
        { "PC", { PS2009Rule<TBO_PS_Rule_PC>(), PS2009Rule<TBO_PS_2009_Rule_PC_PA>(), PS2009Rule<TBO_PS_2009Base_Rule_PC>() } },
        { "PA", { PS2009Rule<TBO_PS_2009_Rule_PC_PA>(), PS2009Rule<TBO_PS_2009Base_Rule_PA>() } },
        { "PB", { PS2009Rule<TBO_PS_2009_Rule_PB_PD>() } },
        { "PD", { PS2009Rule<TBO_PS_2009_Rule_PB_PD>() } },
        { "TotalPCB", { PS2009Rule<TBO_PS_Rule_PS>() } },
        { "AJ", { PS2009Rule<TBO_PS_Rule_AJ>() } },
        { "Dirty", { PS2009Rule<TBO_PS_Rule_Dirty>() } },
        { "TaxDirty", { PS2009Rule<TBO_PS_Rule_TaxDirty>() } },
    };
    return table;
}

} // namespace

void TRule_PS_2009::Setup(IRules& rules)
{
    // The record rule belongs to no field, so it is added by itself. The loop then makes fresh
    // rule objects from the shared table and adds them in table order.
    rules.Add(std::make_shared<TBO_PS_2009Base_Rule>());
    for (const auto& [field, made] : PS2009RuleTable())
        for (const auto& make : made)
            rules.Add(QLatin1String(field), make());
}
