/*
 * Builds the rules that fill new wages, allowance, commission and deduction items and keep their
 * fields in step afterwards. A Setup adds the record rule first, which gives a new item its
 * defaults, and then AddQuantityRules adds the field rules for employee, code, amount and the
 * conversions between quantity and minutes. A change of code copies figures from a master row or,
 * for allowances and deductions, from the employee's fixed item, and the amount rule works from
 * quantity and rate. Rows once read stay in the rule objects and are shared between items, so the
 * lookups rewind a row set's cursor before they use it.
 */
#include "Payroll.Item.BO.Quantity.h"

#include "BO.Binding.h"
#include "DataSnap.Client.h"
#include "Payroll.BO.Default.h"
#include "Payroll.BO.Rules.h"
#include "Payroll.Item.BO.Visitor.h"

namespace {

const QString kWorkUnit = QStringLiteral("WorkUnit");
const QString kRate = QStringLiteral("Rate");

// The defaults every quantity kind shares; the code last, as its rules read
// the rest.
void NewQuantityItem(IBO& bo, const QString& code)
{
    bo.SetFieldValue(QStringLiteral("AutoPost"), TVariant(false));
    bo.SetFieldValue(kRate, TVariant(TBcd()));
    bo.SetFieldValue(kWorkUnit, TVariant(TBcd(1)));
    // With no default code the field is not touched at all, so no lookup is made for an empty code
    // and the rate of 0 and the quantity of 1 stand.
    if (!code.isEmpty())
        bo.SetFieldValue(QStringLiteral("Code"), TVariant(code));
}


// Rows of a client module opened on the item's broker.
IMemDataSetPtr ClientRows(const IDataSnapBrokerPtr& broker, const char* clientKey, const TDBParams& params)
{
    // The broker is set before the open because the rows are read through it. An unknown client
    // key stops the change with an error, while a code without a record simply gives an empty row
    // set.
    const IDataSnapClientPtr client = TDataSnapClientFactory::New(QLatin1String(clientKey));
    if (!client)
        throw EUserError(QStringLiteral("Client module %1 not found").arg(QLatin1String(clientKey)));
    client->SetBroker(broker);
    client->Open(params);
    return client->GetMainDataSet();
}

// The master code's row through its client module, kept for the object's
// next items; nothing when the item came through no company or the code has
// no record.
IMemDataSetPtr MasterRowOf(IBO& bo, const char* masterClient, const QString& code, std::map<QString, IMemDataSetPtr>& master)
{
    // A known code may stand for a null row, which means the master was read before and had no
    // record. A real row is rewound, as an earlier item may have left the shared cursor elsewhere.
    if (const auto known = master.find(code); known != master.end()) {
        if (known->second)
            known->second->First();
        return known->second;
    }
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    // Nothing is stored in the map here, so the same code is looked up again once an item with a
    // broker asks for it.
    if (!broker)
        return nullptr;
    TDBParams params;
    params.Set(QStringLiteral("Code"), TVariant(code));
    IMemDataSetPtr row = ClientRows(broker, masterClient, params);
    row->First();
    if (row->Eof())
        row = nullptr;
    // The null of a missing record is stored as well, so a list that repeats an unknown code reads
    // the master once. A master record added later is not seen by this rule object.
    master.emplace(code, row);
    return row;
}

void CopyFields(IBO& item, const IMemDataSetPtr& master, std::initializer_list<const char*> fields)
{
    // Without a row the item keeps the values it already has; nothing is cleared.
    if (!master)
        return;
    for (const char* name : fields)
        item.SetFieldValue(QLatin1String(name), master->FieldByName(QLatin1String(name))->AsVariant());
}

// The employee's fixed item of the code that applies on the item's post
// date, else the master code's record: the row to copy from, current. The
// rows read are kept in rows for the object's next items.
IMemDataSetPtr FixedOrMasterRow(IBO& bo, const QString& code, const char* fixedClient, const char* masterClient, TPayrollItemCodeRows& rows)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!broker)
        return nullptr;
    // Taken from the item as it stands now, so the employee has to be set before the code for a
    // fixed item to be found.
    const QString employee = bo.GetFieldValue(QStringLiteral("Employee")).AsString();
    // A reference into the map, so the assignment below fills the cache itself. If the read
    // throws, the entry stays null and the next call reads again. An employee without fixed items
    // leaves an empty row set, which is not null and is not read again.
    IMemDataSetPtr& fixed = rows.Fixed[{ employee, code }];
    if (!fixed) {
        TDBParams fixedParams;
        fixedParams.Set(QStringLiteral("Code"), TVariant(employee));
        fixedParams.Set(QStringLiteral("PICode"), TVariant(code));
        fixed = ClientRows(broker, fixedClient, fixedParams);
    }
    // The post date is not part of the cache key: the rows of all periods are kept and tested
    // afresh for each item. Two items of one employee and code with different post dates can
    // therefore get different rows from the same set.
    const TDateTime post = bo.GetFieldValue(QStringLiteral("PostDate")).AsDateTime();
    // The first row that applies wins, so with overlapping periods the order of the client
    // module's rows decides. The set is returned with its cursor on that row, and the caller must
    // copy from it before the next lookup moves the cursor.
    for (fixed->First(); !fixed->Eof(); fixed->Next())
        if (PayrollFixedItemApplies(fixed->FieldByName(QStringLiteral("DateFrom"))->AsDateTime(),
                fixed->FieldByName(QStringLiteral("DateTo"))->AsDateTime(), post))
            return fixed;
    return MasterRowOf(bo, masterClient, code, rows.Master);
}

// Copies from the row the cursor stands on, so it must run straight after the lookup. Both sources
// go through the same list, which means the fixed item rows and the master rows need the same
// column names, apart from the quantity.
void CopyFixedOrMaster(IBO& bo, const IMemDataSetPtr& row, const QString& typeField, bool taxCode)
{
    if (!row)
        return;
    // The names made once: an apply copies a row for every item, twice.
    static const QString kDescription = QStringLiteral("Description"), kTaxCode = QStringLiteral("TaxCode");
    static const QString kContributions[] = { QStringLiteral("EPF"), QStringLiteral("SOCSO"), QStringLiteral("PCB"), QStringLiteral("EA"),
        QStringLiteral("HRDF"), QStringLiteral("OT"), QStringLiteral("PA"), QStringLiteral("EIS") };
    const auto copy = [&](const QString& name) { bo.SetFieldValue(name, row->FieldByName(name)->AsVariant()); };
    copy(kDescription);
    copy(typeField);
    // A source without a quantity column leaves the item's own quantity alone, which is 1 on a new
    // item. A source with one replaces it: quantity 2 and rate 50.00 make an amount of 100.00.
    if (row->FindField(kWorkUnit))
        copy(kWorkUnit);
    copy(kRate);
    for (const QString& name : kContributions)
        copy(name);
    // Asked for by the allowance code rule; the deduction code rule passes false, so its rows need
    // no such column.
    if (taxCode)
        copy(kTaxCode);
}

} // namespace

bool PayrollFixedItemApplies(TDateTime dateFrom, TDateTime dateTo, TDateTime postDate)
{
    if (dateFrom.IsNull() && dateTo.IsNull())
        return true;
    // The time of day is dropped on all three dates, so an item posted on 31 January at 15:00
    // still falls in a period that ends on 31 January. With only the end given, the empty start
    // sorts before ordinary dates and the row applies up to and including the end day.
    const TDateTime day = postDate.DateOnly();
    return dateFrom.DateOnly() <= day && day <= dateTo.DateOnly();
}

// ---- New items ---------------------------------------------------------------------

void TBO_Wages_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // Tests whether the default was read, not whether it is empty: an empty default is remembered
    // too and is not asked for again. The other kinds below do the same.
    if (!FDefaultCode)
        FDefaultCode = TBO_Payroll_Default::NewWages(bo);
    NewQuantityItem(bo, *FDefaultCode);
}

void TBO_Allowance_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    if (!FDefaultCode)
        FDefaultCode = TBO_Payroll_Default::NewAllowance(bo);
    NewQuantityItem(bo, *FDefaultCode);
}

void TBO_Commission_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    if (!FDefaultCode)
        FDefaultCode = TBO_Payroll_Default::NewCommission(bo);
    NewQuantityItem(bo, *FDefaultCode);
}

void TBO_Deduction_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    if (!FDefaultCode)
        FDefaultCode = TBO_Payroll_Default::NewDeduction(bo);
    NewQuantityItem(bo, *FDefaultCode);
}

// ---- Employee and code ------------------------------------------------------------

void TBO_Wages_Rule_Employee::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TBO_PayrollItem_Rule_Employee::DoChange(bo, field, value);
    auto known = FWages.find(value.AsString());
    // Of finds the employee through the item's Employee field while the map is keyed by the new
    // value, so the item must already hold that value here. An employee without a record is
    // remembered as no wages.
    if (known == FWages.end())
        known = FWages.emplace(value.AsString(), TVisitor_BO_Wages::Of(bo)).first;
    // Runs on a cached answer too, since every item needs its own code and rate written.
    TVisitor_BO_Wages::Give(bo, known->second);
}

void TBO_Wages_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The list has no Rate: for wages the rate is the employee's own pay, written by the employee
    // rule, and a change of code must not replace it.
    CopyFields(bo, MasterRowOf(bo, "Payroll.Wages.DSC", value.AsString(), FMaster),
        { "Description", "EPF", "SOCSO", "PCB", "PA", "OT", "EA", "HRDF", "EIS", "UOM" });
}

void TBO_Commission_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Unlike wages, a commission takes its rate from the master, so picking another code replaces
    // a rate keyed before.
    CopyFields(bo, MasterRowOf(bo, "Payroll.Commission.DSC", value.AsString(), FMaster),
        { "Description", "Rate", "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" });
}

void TBO_Allowance_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    CopyFixedOrMaster(bo, FixedOrMasterRow(bo, value.AsString(), "HR.Employee.AL.DSC", "Payroll.Allowance.DSC", FRows), QStringLiteral("AllowanceType"), true);
}

void TBO_Deduction_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    CopyFixedOrMaster(bo, FixedOrMasterRow(bo, value.AsString(), "HR.Employee.DE.DSC", "Payroll.Deduction.DSC", FRows), QStringLiteral("DeductionType"), false);
}

// ---- Amount -------------------------------------------------------------------------

Currency TBO_QuantityItem_Rule_CalculateAmount::AmountOf(const TBcd& workUnit, const TBcd& rate)
{
    // For 7.5 units at 12.35 the exact product is 92.625, which gives 92.63; a negative rate gives
    // -92.63. Rounding either factor first could move the result by a sen.
    return (Exact(workUnit) * Exact(rate)).ToCurrency(2, TRoundingMode::HalfAwayFromZero);
}

void TBO_QuantityItem_Rule_CalculateAmount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Both factors are read from the item and the changed value is not used, so one rule object
    // can serve the quantity and the rate.
    bo.SetFieldValue(QStringLiteral("Amount"), TVariant(AmountOf(bo.GetFieldValue(kWorkUnit).AsBcd(), bo.GetFieldValue(kRate).AsBcd())));
}

// ---- Rule sets -----------------------------------------------------------------------

namespace {

// The field rules of a quantity kind after its record rule, in their order:
// employee, code (and deduction type), the amount on quantity and rate, the
// update status, the quantity's display and minutes, the minutes, the time
// of day, the tax code, then the locked bit set and the PCB/PA pair.
struct TQuantitySet {
    // DeductionType and TaxCode may stay null, and their rules are then left out. The other
    // members are added without a test, so a Setup must fill them.
    TRule_ValuePtr Employee, Code, DeductionType, Amount, Bcd2TimeMinute, TimeMinute2Bcd, TaxCode;
};

void AddQuantityRules(IRules& rules, const TQuantitySet& set)
{
    rules.Add(QStringLiteral("Employee"), set.Employee);
    rules.Add(QStringLiteral("Code"), set.Code);
    if (set.DeductionType)
        rules.Add(QStringLiteral("DeductionType"), set.DeductionType);
    // The same amount object is added again for the rate below, after the rule that belongs to the
    // rate alone.
    rules.Add(kWorkUnit, set.Amount);
    rules.Add(kRate, std::make_shared<TBO_Rule_Rate>(kRate));
    rules.Add(kRate, set.Amount);
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
    rules.Add(kWorkUnit, std::make_shared<TBO_Rule_WorkUnit>());
    rules.Add(kWorkUnit, set.Bcd2TimeMinute);
    rules.Add(QStringLiteral("TimeInMinute"), set.TimeMinute2Bcd);
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Rule_TimeMinute>());
    // An entry as time of day is turned into minutes, and the minutes rule above carries it on to
    // the quantity, from which the amount is worked out.
    rules.Add(QStringLiteral("WorkUnitAsTime"), std::make_shared<TBO_Rule_Time2TimeMinute>(QStringLiteral("TimeInMinute")));
    if (set.TaxCode)
        rules.Add(QStringLiteral("TaxCode"), set.TaxCode);
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
    // Each of the two switches gets the rule with the other's name, so both entries must be kept
    // together.
    rules.Add(QStringLiteral("PCB"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PA")));
    rules.Add(QStringLiteral("PA"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PCB")));
}

// Allowances, commissions and deductions count their quantity in hours,
// through the framework's conversions.
TQuantitySet HoursSet(TRule_ValuePtr employee, TRule_ValuePtr code, TRule_ValuePtr amount)
{
    // The deduction type and tax code slots stay empty here; the Setup that needs one fills it
    // before adding the rules.
    TQuantitySet set;
    set.Employee = std::move(employee);
    set.Code = std::move(code);
    set.Amount = std::move(amount);
    set.Bcd2TimeMinute = std::make_shared<TBO_Rule_Bcd2TimeMinute>(QStringLiteral("TimeInMinute"));
    set.TimeMinute2Bcd = std::make_shared<TBO_Rule_TimeMinute2Bcd>(kWorkUnit);
    return set;
}

} // namespace

void TRule_Wages::Setup(IRules& rules)
{
    // The base rules and the record rule go in before the field rules. The rule objects are made
    // anew in each Setup call, so the rows and default codes they remember belong to that one rule
    // set.
    TRule_PayrollItem_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Wages_Rule>());
    TQuantitySet set;
    set.Employee = std::make_shared<TBO_Wages_Rule_Employee>();
    set.Code = std::make_shared<TBO_Wages_Rule_Code>();
    set.Amount = std::make_shared<TBO_Wages_Rule_CalculateAmount>();
    // Wages bring their own pair of conversions between quantity and minutes instead of the
    // hour-based pair from HoursSet.
    set.Bcd2TimeMinute = std::make_shared<TBO_Wages_Rule_Bcd2TimeMinute>();
    set.TimeMinute2Bcd = std::make_shared<TBO_Wages_Rule_TimeMinute2Bcd>();
    AddQuantityRules(rules, set);
}

void TRule_Pending_Allowance::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Allowance_Rule>());
    TQuantitySet set = HoursSet(std::make_shared<TBO_PayrollItem_Rule_Employee>(), std::make_shared<TBO_Allowance_Rule_Code>(),
        std::make_shared<TBO_Allowance_Rule_CalculateAmount>());
    set.TaxCode = std::make_shared<TBO_Allowance_Pending_Rule_TaxCode_DisplayText>();
    AddQuantityRules(rules, set);
}

void TRule_Open_Allowance::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Allowance_Rule>());
    TQuantitySet set = HoursSet(std::make_shared<TBO_PayrollItem_Rule_Employee>(), std::make_shared<TBO_Allowance_Rule_Code>(),
        std::make_shared<TBO_Allowance_Rule_CalculateAmount>());
    set.TaxCode = std::make_shared<TBO_Allowance_Processed_Rule_TaxCode_DisplayText>();
    AddQuantityRules(rules, set);
}

void TRule_Commission::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Commission_Rule>());
    AddQuantityRules(rules, HoursSet(std::make_shared<TBO_PayrollItem_Rule_Employee>(), std::make_shared<TBO_Commission_Rule_Code>(),
                               std::make_shared<TBO_Commission_Rule_CalculateAmount>()));
}

void TRule_Deduction::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Deduction_Rule>());
    TQuantitySet set = HoursSet(std::make_shared<TBO_PayrollItem_Rule_Employee>(), std::make_shared<TBO_Deduction_Rule_Code>(),
        std::make_shared<TBO_Deduction_Rule_CalculateAmount>());
    // The code rule copies DeductionType from the row, so this rule is concerned with copied
    // values as well as with those the user picks.
    set.DeductionType = std::make_shared<TBO_Deduction_Rule_DeductionType>();
    AddQuantityRules(rules, set);
}

void TBO_Wages::CreateRules(IRules& rules) { InstallRuleSet<TRule_Wages>(rules); }
void TBO_Allowance_Pending::CreateRules(IRules& rules) { InstallRuleSet<TRule_Pending_Allowance>(rules); }
void TBO_Allowance_Open::CreateRules(IRules& rules) { InstallRuleSet<TRule_Open_Allowance>(rules); }
void TBO_Commission::CreateRules(IRules& rules) { InstallRuleSet<TRule_Commission>(rules); }
void TBO_Deduction::CreateRules(IRules& rules) { InstallRuleSet<TRule_Deduction>(rules); }
// With no rules, setting the quantity or rate does not work out Amount here; whoever fills the
// item must set it too.
void TBO_BorneAllowance::CreateRules(IRules&) {}
