/*
 * Turns a bonus or director's fee row into its payment item and sets up the rules that keep item
 * and sheet in step with the row. A loader builds the item from the whole row, while the rule sets
 * react to single fields changed afterwards. Both payments share one calculation rule and one
 * amount rule, told apart by the kind their constructors pass. The factory's catalogue ties a
 * row's interface to the loader that reads it.
 */
#include "Payroll.Trans.BO.MY2016.Rows.h"

#include "Payroll.BO.Rules.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Trans.BO.MY2009.Compensation.h"
#include "Payroll.Trans.BO.MY2009.TaxItems.h"

void TBO_PSD_Bonus_2016::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Bonus_2016>(rules); }
void TBO_PSD_Director_2016::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_DirectorFee_2016>(rules); }

// ---- Loaders -------------------------------------------------------------------------------

IPayrollItemsPtr TLoad_PI_BO_2016::New()
{
    // The list of the base loader is extended, not replaced, so whatever it holds comes before the
    // payment.
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_Bonus>(Amount());
    SetContribAttr(*IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes()));
    // The visitor lives for this statement only and is handed the same item under another
    // interface, so what it reads from the row must reach the item during VisitBO.
    TVisitor_Bonus_2009_Remuneration_Info(IntfCast<IPI_Remuneration_Info>(item)).VisitBO(*FBO);
    list->Add(item);
    return list;
}

IPayrollItemsPtr TLoad_PI_DT_2016::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_Director>(Amount());
    SetContribAttr(*IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes()));
    TVisitor_Director_2009_Remuneration_Info(IntfCast<IPI_Remuneration_Info>(item)).VisitBO(*FBO);
    list->Add(item);
    return list;
}

TLoad_PI_Factory::TCatalog TLoad_PI_Factory_2016::CreateCatalog()
{
    TCatalog catalog = TLoad_PI_Factory::CreateCatalog();
    AddCommonLoaders(catalog);
    // Only the director and bonus entries name loaders of this layout; compensation, benefits and
    // reliefs use loaders that carry no year.
    catalog.Add<IBO_Director>(&NewLoad_PIOf<TLoad_PI_DT_2016>)
        .Add<IBO_Bonus>(&NewLoad_PIOf<TLoad_PI_BO_2016>)
        .Add<IBO_Compensation>(&NewLoad_PIOf<TLoad_PI_CP>)
        .Add<IBO_Tax_Benefit>(&NewLoad_PIOf<TLoad_PI_TB>)
        .Add<IBO_Tax_Deduction>(&NewLoad_PIOf<TLoad_PI_TD>);
    return catalog;
}

// ---- Rules ---------------------------------------------------------------------------------

TBO_PSD_Fee_2016_Rule_Calculate::TBO_PSD_Fee_2016_Rule_Calculate(const TPSFeeKind& aKind)
    : FKind(aKind)
{
}

void TBO_PSD_Fee_2016_Rule_Calculate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The item is refreshed before the sheet is marked, and on every change, so a recalculation
    // does not work with the former pay year or arrear flag.
    PSRefreshFeeRemuneration(bo, FKind);
    // A value written while the row is neither edited nor inserted still reaches the item but
    // leaves the sheet unmarked.
    if (PaySheetRowEditing(bo) || PaySheetRowInserting(bo))
        PaySheetSetDirty(bo);
}

// The base keeps the kind as a reference, so the object PSBonusKind() yields has to outlive the
// rule.
TBO_PSD_Bonus_2016_Rule_Calculate::TBO_PSD_Bonus_2016_Rule_Calculate()
    : TBO_PSD_Fee_2016_Rule_Calculate(PSBonusKind())
{
}

TBO_PSD_Director_2016_Rule_Calculate::TBO_PSD_Director_2016_Rule_Calculate()
    : TBO_PSD_Fee_2016_Rule_Calculate(PSDirectorKind())
{
}

TBO_PSD_Bonus_2016_Rule_Amount::TBO_PSD_Bonus_2016_Rule_Amount()
    : TBO_PSD_Fee_Rule_Amount(PSBonusKind(), false)
{
}

TBO_PSD_Director_2016_Rule_Amount::TBO_PSD_Director_2016_Rule_Amount()
    : TBO_PSD_Fee_Rule_Amount(PSDirectorKind(), false)
{
}

// ---- Rule sets -----------------------------------------------------------------------------

TRule_PSD_Bonus_2016::TRule_PSD_Bonus_2016()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Bonus>())
{
}

void TRule_PSD_Bonus_2016::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Bonus_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Bonus_2009_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_Bonus_Director_Rule_PayYear>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_PSD_Bonus_2009_Rule_Check_PayYear>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_PSD_Bonus_2016_Rule_Calculate>());
    // The same rule class hangs on PayYear and on Arrear, because both say what the payment
    // relates to and a change of either must reach the item.
    rules.Add(QStringLiteral("Arrear"), std::make_shared<TBO_PSD_Bonus_2016_Rule_Calculate>());
    // One rule object is registered for Wages and for Rate, so any state it held would be shared
    // by the two fields.
    const auto amount = std::make_shared<TBO_Bonus_Rule_CalculateAmount>();
    rules.Add(QStringLiteral("Wages"), amount);
    // The field is named twice, as the place the rule hangs and as the rule's own argument; a
    // rename has to change both.
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
    rules.Add(QStringLiteral("Rate"), amount);
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Bonus_2016_Rule_Amount>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_Bonus_Rule_AmountTyped>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

TRule_PSD_DirectorFee_2016::TRule_PSD_DirectorFee_2016()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Director>())
{
}

// In contrast to the bonus set, nothing is added here for Wages, Rate or a typed amount, so these
// additions do not derive the fee from a wage and a rate.
void TRule_PSD_DirectorFee_2016::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_PSD_Director_2009_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_Bonus_Director_Rule_PayYear>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_PSD_Director_2009_Rule_Check_PayYear>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_PSD_Director_2016_Rule_Calculate>());
    rules.Add(QStringLiteral("Arrear"), std::make_shared<TBO_PSD_Director_2016_Rule_Calculate>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Director_2016_Rule_Amount>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}
