/*
 * Registers the rules that keep the main record of a 2016 pay sheet consistent as its fields
 * change. A static table maps field codes to factories of rule objects; AddPaySheet2016Rules adds
 * the caller's record rule first, then walks the table and adds a new object per entry. The two
 * DoChange methods serve amounts split in two parts: a change of one part rewrites the total, and
 * that write sets off the rules listed under the total's own field. The order inside a table entry
 * is the order of registration.
 */
#include "Payroll.Trans.BO.Rules.MY2016.h"

namespace {
Currency PS2016Total(IBO& bo, const char* field) { return bo.GetFieldValue(QLatin1String(field)).AsCurrency(); }

// Gives a factory instead of a rule: the arguments are copied into the closure, so one table can
// be shared while every Setup gets rule objects of its own.
template <class T, class... A> std::function<TRule_ValuePtr()> PS2016Rule(A... args)
{
    return [=] { return std::make_shared<T>(args...); };
}

struct TPS2016FieldRules {
    const char* Field;
    std::vector<std::function<TRule_ValuePtr()>> Rules;
};

// Which rules a change of each main-record field sets off, in the order they
// run.
const std::vector<TPS2016FieldRules>& PS2016RuleTable()
{
    // Built once, on the first call, and constant after that. Field points to string literals,
    // which outlive the table.
    static const std::vector<TPS2016FieldRules> table {
        { "WA", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Wages")) } },
        { "AL", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Allowance")) } },
        { "OT", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Overtime")) } },
        { "CO", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Commission")) } },
        { "CL", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Claim")) } },
        { "PL", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_PaidLeave")), PS2016Rule<TBO_PS_Rule_Calculate_OtherPay>() } },
        { "DT", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Director")) } },
        { "BO", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Bonus")) } },
        { "AA", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_AdvancePaid")) } },
        { "CP", { PS2016Rule<TBO_PS_Rule_Calculate_OtherPay>() } },
        { "BorneAllowance", { PS2016Rule<TBO_PS_Rule_Calculate_OtherPay>() } },
        { "OtherPay", { PS2016Rule<TBO_PS_Rule_OtherPay>() } },
        { "LO", { PS2016Rule<TBO_PS_Rule_LO>(), PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Loan")) } },
        { "DE", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_Deduction")) } },
        { "TP", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_CP38")) } },
        { "UL", { PS2016Rule<TBO_PS_Rule_PI>(QStringLiteral("D_UnpaidLeave")) } },
        { "AD", { PS2016Rule<TBO_PS_Rule_AD>() } },
        { "EE", { PS2016Rule<TBO_PS_Rule_EE>() } },
        { "ER", { PS2016Rule<TBO_PS_Rule_ER>(), PS2016Rule<TBO_PS_2009Base_Rule_ER>() } },
        { "EW", { PS2016Rule<TBO_PS_2009Base_Rule_EW>(), PS2016Rule<TBO_PS_2016_Rule_EW_EA>() } },
        { "EA", { PS2016Rule<TBO_PS_2009Base_Rule_EA>(), PS2016Rule<TBO_PS_2016_Rule_EW_EA>() } },
        { "SE", { PS2016Rule<TBO_PS_Rule_SE>(), PS2016Rule<TBO_PS_2009Base_Rule_SE>() } },
        { "SR", { PS2016Rule<TBO_PS_Rule_SR>(), PS2016Rule<TBO_PS_2009Base_Rule_SR>() } },
        { "PC", { PS2016Rule<TBO_PS_Rule_PC>(), PS2016Rule<TBO_PS_2016_Rule_PC_PA>(), PS2016Rule<TBO_PS_2009Base_Rule_PC>() } },
        { "PA", { PS2016Rule<TBO_PS_2016_Rule_PC_PA>(), PS2016Rule<TBO_PS_2009Base_Rule_PA>() } },
        { "TotalPCB", { PS2016Rule<TBO_PS_Rule_PS>() } },
        { "AJ", { PS2016Rule<TBO_PS_Rule_AJ>() } },
        { "IE", { PS2016Rule<TBO_PS_Rule_IE>(), PS2016Rule<TBO_PS_2009Base_Rule_IE>() } },
        { "IR", { PS2016Rule<TBO_PS_2009Base_Rule_IR>() } },
        { "Dirty", { PS2016Rule<TBO_PS_Rule_Dirty>() } },
        { "TaxDirty", { PS2016Rule<TBO_PS_Rule_TaxDirty>() } },
    };
    return table;
}
} // namespace

void TBO_PS_2016_Rule_EW_EA::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Both parts are read back from the record, so it does not matter which of them changed: EW
    // 330 and EA 44 give EE 374.
    bo.SetFieldValue(QStringLiteral("EE"), TVariant(PS2016Total(bo, "EW") + PS2016Total(bo, "EA")));
}

void TBO_PS_2016_Rule_PC_PA::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // With PC 120 and PA 15 the total becomes 135. The write goes through SetFieldValue, so the
    // table's TotalPCB entry applies to it.
    bo.SetFieldValue(QStringLiteral("TotalPCB"), TVariant(PS2016Total(bo, "PC") + PS2016Total(bo, "PA")));
}

void AddPaySheet2016Rules(IRules& rules, const TRule_BOPtr& record)
{
    rules.Add(record);
    for (const auto& [field, made] : PS2016RuleTable())
        for (const auto& make : made)
            rules.Add(QLatin1String(field), make());
}

void TRule_PS_2016::Setup(IRules& rules) { AddPaySheet2016Rules(rules, std::make_shared<TBO_PS_2009Base_Rule>()); }
