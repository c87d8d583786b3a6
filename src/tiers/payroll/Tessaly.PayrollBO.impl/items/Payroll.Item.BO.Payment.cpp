/*
 * Fills in and keeps consistent the fields of claims, director fees, bonuses, advances, loans and
 * CP38 deductions while a row is created and edited. Each CreateRules installs a rule set, whose
 * Setup runs its base set first and then adds rules for the record and for single fields. A field
 * rule reacts to a change by writing other fields of the same row, so one edit can travel on: a
 * post date sets the pay year, which sets off the remuneration visit. The rules keep no data of
 * their own; the row passed in is all they share.
 */
#include "Payroll.Item.BO.Payment.h"

#include "BO.Binding.h"
#include "Payroll.BO.Default.h"
#include "Payroll.BO.Rules.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Item.BO.Visitor.h"

namespace {

void RemunerationVisit(IBO& bo) { std::make_shared<TVisitor_BO_Remuneration_Info>()->VisitBO(bo); }

// The contribution visit goes first, so that the remuneration visit finds the new employee's
// switches already on the row.
void ContributionThenRemunerationVisit(IBO& bo, const char* client)
{
    std::make_shared<TVisitor_BO_Contrib>(QLatin1String(client))->VisitBO(bo);
    RemunerationVisit(bo);
}

} // namespace

// ---- Claims ----------------------------------------------------------------------------

void TBO_Claim_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // An empty default writes nothing, so Code stays as the base rule left it.
    if (const QString code = TBO_Payroll_Default::NewClaim(bo); !code.isEmpty())
        bo.SetFieldValue(QStringLiteral("Code"), TVariant(code));
}

void TBO_Claim_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    // Without a broker the binding stays null and the rule ends below, with the code accepted and
    // the description untouched.
    const IBOBindingPtr binding = broker ? TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Claim.OPF")) : nullptr;
    if (!binding)
        return;
    binding->Params().Set(QStringLiteral("Code"), value);
    const IBOPtr master = binding->Load();
    // A code that finds no master row leaves the description already on the item in place.
    if (master && master->IsFilled())
        bo.SetFieldValue(QStringLiteral("Description"), master->GetFieldValue(QStringLiteral("Description")));
}

// ---- Director fees and bonuses ----------------------------------------------------------------

void TBO_Bonus_Director_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // Needs the post date on the row by now: 15 March 2022 gives pay year 2022. A post date
    // changed later is followed by the PostDate rule.
    bo.SetFieldValue(QStringLiteral("PayYear"), TVariant(bo.GetFieldValue(QStringLiteral("PostDate")).AsDateTime().Year()));
    bo.SetFieldValue(QStringLiteral("Arrear"), TVariant(false));
}

void TBO_Bonus_Director_Rule_PostDate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The pay year's own rule refreshes the figures, even when the year stays:
    // the month of an arrear's rates follows the post date.
    bo.SetFieldValue(QStringLiteral("PayYear"), TVariant(value.AsDateTime().Year()));
}

// Last link of the chain that starts at PostDate; a year typed directly enters here and refreshes
// the same figures.
void TBO_Bonus_Director_Rule_PayYear::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    RemunerationVisit(bo);
}

void TBO_Bonus_Rule_Employee::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    ContributionThenRemunerationVisit(bo, "Payroll.Contrib.Bonus.DSC");
}

// Differs from the bonus rule only in the client name given to the contribution visitor.
void TBO_Director_Rule_Employee::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    ContributionThenRemunerationVisit(bo, "Payroll.Contrib.Director.DSC");
}

// Director fees inherit this rule unchanged, so an edit here reaches both kinds. The field test
// lets it run on a row that has no PCBAmount.
void TBO_Bonus_Rule_PCB::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // A pending item keeps no PCB amount: the pay run works it out.
    if (!value.AsBoolean() && PayrollItemHasField(bo, QStringLiteral("PCBAmount")))
        bo.SetFieldValue(QStringLiteral("PCBAmount"), TVariant(Currency()));
}

void TBO_Bonus_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("Rate"), TVariant(TBcd(1)));
}

// Wages 1,234.55 at rate 0.5 make 617.275, which becomes 617.28; negative wages give -617.28. The
// typed-amount rule compares against this same result, so both must round alike, or a calculated
// amount would pass for a typed one.
Currency TBO_Bonus_Rule_CalculateAmount::AmountOf(Currency wages, const TBcd& rate)
{
    return (Exact(wages) * Exact(rate)).ToCurrency(2, TRoundingMode::HalfAwayFromZero);
}

// Attached to both Wages and Rate, so value may be either; both factors are therefore read from
// the row. When the write to Amount reaches the typed-amount rule, that rule finds the product
// equal and stops, which keeps the two from chasing each other.
void TBO_Bonus_Rule_CalculateAmount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    bo.SetFieldValue(QStringLiteral("Amount"),
        TVariant(AmountOf(bo.GetFieldValue(QStringLiteral("Wages")).AsCurrency(), bo.GetFieldValue(QStringLiteral("Rate")).AsBcd())));
}

// Works the calculation backwards. With wages 3,000.00 and rate 1, typing 1,000.00 gives rate
// 0.33333333, and 3,000.00 times that is 999.99999, which rounds back to 1,000.00.
void TBO_Bonus_Rule_AmountTyped::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const Currency wages = bo.GetFieldValue(QStringLiteral("Wages")).AsCurrency();
    // A cleared amount counts as zero, so with wages present the rate becomes 0.
    const Currency amount = value.IsNull() ? Currency() : value.AsCurrency();
    // Zero wages must leave here, as they are the divisor below; an amount that already agrees
    // keeps its rate, digits and all.
    if (wages == Currency() || TBO_Bonus_Rule_CalculateAmount::AmountOf(wages, bo.GetFieldValue(QStringLiteral("Rate")).AsBcd()) == amount)
        return;
    // Set without the rate's rules: the amount typed is not made again. Eight
    // places, as the rate is kept, give the amount back to the sen.
    bo.DisableRules();
    try {
        // With the rules off, no rate rule sees this write, so the rounding to eight places has to
        // happen here.
        bo.SetFieldValue(QStringLiteral("Rate"), TVariant(TBcd::FromExact(Exact(amount) / Exact(wages), 8, TRoundingMode::HalfAwayFromZero)));
    } catch (...) {
        // Rules come back on along both paths; a failed write would otherwise leave the row
        // without them for later edits.
        bo.EnableRules();
        throw;
    }
    bo.EnableRules();
}

// ---- Advances -------------------------------------------------------------------------------

void TBO_AdvancePaid_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("Sign"), TVariant(TPI_Advance_Paid::GetSign()));
}

void TBO_AdvanceDeduct_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("Sign"), TVariant(TPI_Advance_Deduct::GetSign()));
}

// Used twice: Setup attaches the refusal to each name, and DoValidate takes the spelling for its
// message from here. The length is also fixed in the header; a shorter list would leave null
// entries for both loops to walk into.
const char* const TBO_AdvanceDeduct_Rule_OfPayment::Fields[11] = { "EntryDate", "TransDate", "Employee", "Project", "Job", "Task",
    "Description", "Ref1", "Ref2", "Amount", "GroupNo" };

void TBO_AdvanceDeduct_Rule_OfPayment::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    const auto* cursor = dynamic_cast<IDataStoreController*>(&bo);
    // A row still being inserted has to accept its fields even when its group is already set. A
    // row that is no data store controller goes on to the group test.
    if (cursor && cursor->IsInserting())
        return;
    // The group on the row decides, not the incoming value, even when GroupNo is the field being
    // changed. Null or 0 means a deduction entered on its own, which stays editable.
    const TVariant group = bo.GetFieldValue(QStringLiteral("GroupNo"));
    if (group.IsNull() || group.AsInt64() == 0)
        return;
    // The refusal the data tier gives the same change, word for word.
    QString name = field;
    // Callers may spell the field in any case: "amount" is reported as "Amount is read-only".
    for (const char* f : Fields)
        if (name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
            name = QLatin1String(f);
    throw EUserError(QStringLiteral("%1 is read-only").arg(name));
}

// ---- Rule sets -----------------------------------------------------------------------------

namespace {

// The kinds without switches: the employee's project, job and task, the
// kind's code rule when it has one, then the update status.
void AddKeyedItemRules(IRules& rules, const TRule_ValuePtr& code = nullptr)
{
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    if (code)
        rules.Add(QStringLiteral("Code"), code);
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

// Fees and bonuses after their record rules: post date, pay year, employee,
// (bonus: wages and rate), the locked bit set, PCB and PA, update status.
void AddFeeRules(IRules& rules, const TRule_ValuePtr& employee, const TRule_ValuePtr& pcb, const TRule_ValuePtr& amount)
{
    rules.Add(QStringLiteral("PostDate"), std::make_shared<TBO_Bonus_Director_Rule_PostDate>());
    rules.Add(QStringLiteral("PayYear"), std::make_shared<TBO_Bonus_Director_Rule_PayYear>());
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    // A second rule on Employee, added after the one all pay items share: it runs the contribution
    // and remuneration visits for this kind.
    rules.Add(QStringLiteral("Employee"), employee);
    if (amount) {
        rules.Add(QStringLiteral("Wages"), amount);
        rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
        rules.Add(QStringLiteral("Rate"), amount);
        rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_Bonus_Rule_AmountTyped>());
    }
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
    rules.Add(QStringLiteral("EE_EPFRate"), std::make_shared<TBO_Fee_Rule_EPFRateShown>());
    rules.Add(QStringLiteral("PCB"), pcb);
    // Each of the two switches gets a rule that is given the other's name, so the pair must be
    // kept mirrored.
    rules.Add(QStringLiteral("PCB"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PA")));
    rules.Add(QStringLiteral("PA"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PCB")));
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

} // namespace

void TRule_Claim::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    rules.Add(std::make_shared<TBO_Claim_Rule>());
    AddKeyedItemRules(rules, std::make_shared<TBO_Claim_Rule_Code>());
}

// Blanks only the text shown. The stored EE_EPFRate is not touched, so the rate shows again once
// EPF is on.
void TBO_Fee_Rule_EPFRateShown::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    if (!bo.GetFieldValue(QStringLiteral("EPF")).AsBoolean())
        text.clear();
}

// Passes no amount rule, so a fee gets no rules on Wages, Rate or Amount, and its amount is not
// calculated from wages here.
void TRule_DirectorFee::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Bonus_Director_Rule>());
    AddFeeRules(rules, std::make_shared<TBO_Director_Rule_Employee>(), std::make_shared<TBO_Director_Rule_PCB>(), nullptr);
}

void TRule_Bonus::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Bonus_Director_Rule>());
    rules.Add(std::make_shared<TBO_Bonus_Rule>());
    AddFeeRules(rules, std::make_shared<TBO_Bonus_Rule_Employee>(), std::make_shared<TBO_Bonus_Rule_PCB>(), std::make_shared<TBO_Bonus_Rule_CalculateAmount>());
}

void TRule_AdvancePaid::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    rules.Add(std::make_shared<TBO_AdvancePaid_Rule>());
    AddKeyedItemRules(rules);
}

void TRule_AdvanceDeduct::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    rules.Add(std::make_shared<TBO_AdvanceDeduct_Rule>());
    // One object can serve all the fields because DoValidate is told the field name and keeps
    // nothing between calls.
    const auto ofPayment = std::make_shared<TBO_AdvanceDeduct_Rule_OfPayment>();
    for (const char* field : TBO_AdvanceDeduct_Rule_OfPayment::Fields)
        rules.Add(QLatin1String(field), ofPayment);
    AddKeyedItemRules(rules);
}

// Loans and CP38 deductions have no record rule or code rule of their own, only the keyed-item
// rules.
void TRule_Loan::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    AddKeyedItemRules(rules);
}

void TRule_CP38::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    AddKeyedItemRules(rules);
}

// These lines tie each item class to its rule set; rules added to a Setup take effect only through
// the class that installs it.
void TBO_Claim::CreateRules(IRules& rules) { InstallRuleSet<TRule_Claim>(rules); }
void TBO_Director::CreateRules(IRules& rules) { InstallRuleSet<TRule_DirectorFee>(rules); }
void TBO_Bonus::CreateRules(IRules& rules) { InstallRuleSet<TRule_Bonus>(rules); }
void TBO_AdvancePaid::CreateRules(IRules& rules) { InstallRuleSet<TRule_AdvancePaid>(rules); }
void TBO_AdvanceDeduct::CreateRules(IRules& rules) { InstallRuleSet<TRule_AdvanceDeduct>(rules); }
void TBO_Loan::CreateRules(IRules& rules) { InstallRuleSet<TRule_Loan>(rules); }
void TBO_CP38::CreateRules(IRules& rules) { InstallRuleSet<TRule_CP38>(rules); }
