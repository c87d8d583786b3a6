/*
 * Works out the pay rate and amount of an overtime item and installs the rules that keep its
 * fields in step. A change of employee or code leads through a rule to WorkOutPayRate, which
 * gathers the period, its days and the run's rows from virtual methods and passes them to
 * TOvertimePayRate::Calculate. That builds a base of wages, fixed items and run rows, sums the
 * part the employee's group selects, and turns the sum into a rate by script or by default
 * formula. Pending items take the calendar month of the post date, open ones the run's own dates.
 * Pending items also remember whether minutes or units were typed last.
 */
#include "Payroll.Trans.BO.Overtime.h"

#include "BO.Binding.h"
#include "BO.Question.h"
#include "BO.Rules.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "DataSnap.Session.h"
#include "Payroll.BO.Default.h"
#include "Payroll.BO.Rules.h"
#include "Payroll.Contrib.MY.h"
#include "Payroll.MY.Script.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Trans.BO.ItemData.h"
#include "Payroll.Trans.BO.RuleSets.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {
// Adds one posted row per call. isDefault is true for the employee's standing wages and fixed
// items and false for rows of the run; BaseAmount picks by it, so a wrong flag puts an amount into
// the wrong sum.
void AddOvertimeBaseRow(const IMemDataSetPtr& base, const QString& piType, const QString& piCode, Currency amount, bool isDefault)
{
    base->Append();
    base->SetValue(QStringLiteral("PIType"), TVariant(piType));
    base->SetValue(QStringLiteral("PICode"), TVariant(piCode));
    base->SetValue(QStringLiteral("Amount"), TVariant(amount));
    base->SetValue(QStringLiteral("IsDefault"), TVariant(isDefault));
    base->Post();
}
} // namespace

Currency TOvertimePayRate::BaseAmount(const IMemDataSetPtr& base, int wagesAsOTContrib)
{
    // Only the value 1 selects the standing rows; any other value, 0 included, selects the run's
    // rows, and the two are never mixed. With standing rows of 3000.00, 200.00 and -50.00 and a
    // run row of 3100.00, the value 1 gives 3150.00 and the value 0 gives 3100.00.
    const bool fromMaster = wagesAsOTContrib == 1;
    Currency sum;
    for (base->First(); !base->Eof(); base->Next())
        if (base->FieldByName(QStringLiteral("IsDefault"))->AsBoolean() == fromMaster)
            sum += base->FieldByName(QStringLiteral("Amount"))->AsCurrency();
    // Deductions above the earnings count as no base: 100.00 and -150.00 sum to -50.00, and 0 is
    // returned.
    return sum.Sign() < 0 ? Currency() : sum;
}

std::optional<TBcd> TOvertimePayRate::Calculate(const IDataSnapBrokerPtr& broker, const TItem& item)
{
    // Nothing is not the same as a zero rate: on nothing the callers leave the item's present rate
    // alone, while a zero is stored.
    if (item.Employee.isEmpty() || item.Code.isEmpty())
        return std::nullopt;
    // The user's own reads: an employee outside his restriction reads as
    // one the company lacks.
    const IDBConnectionPtr db = DataSnapReadConnection(*broker);
    // Used twice: BaseAmount sums it, and a script receives its rows as well as the sum.
    const IMemDataSetPtr base = TPayrollItemData::NewOvertimeBaseDS(db);

    // The employee's wages, when his wages type counts for overtime.
    {
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("A.WagesType")).AddField(QStringLiteral("A.Wages"));
        select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_WA B")),
            std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.WagesType"), "B.Code")));
        // No row comes back when the employee is not found, when his wages type is not in HR_WA or
        // when that type lacks the overtime bit. The base then has no wages row, and the fixed
        // items may stand in it alone.
        select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), TValueString::New(item.Employee)),
            TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("B.ContribAttr"), cb_OT) }));
        const IDSPtr rows = db->Open(select);
        if (!rows->Eof())
            AddOvertimeBaseRow(base, QStringLiteral("WA"), rows->FieldByName(QStringLiteral("WagesType"))->AsString(),
                rows->FieldByName(QStringLiteral("Wages"))->AsCurrency(), true);
    }
    // Fixed allowances add, fixed deductions take away.
    for (const auto& fixed : TPayrollItemData::FixedItems(db, TPayrollItemData::TFixedKind::Allowance, item.Employee, item.PeriodStart,
             item.PeriodEnd, true))
        AddOvertimeBaseRow(base, QStringLiteral("AL"), fixed.PICode, fixed.Amount, true);
    for (const auto& fixed : TPayrollItemData::FixedItems(db, TPayrollItemData::TFixedKind::Deduction, item.Employee, item.PeriodStart,
             item.PeriodEnd, true))
        AddOvertimeBaseRow(base, QStringLiteral("DE"), fixed.PICode, -fixed.Amount, true);
    // Calling an empty std::function throws, so an item without this callback simply adds no run
    // rows.
    if (item.AddRunItems)
        item.AddRunItems(base);

    const TPayrollItemData::TEmployeeGroup group = TPayrollItemData::EmployeeGroupOf(db, item.Employee);
    const Currency amount = BaseAmount(base, group.WagesAsOTContrib);

    // Both stay empty when PR_OT lacks the code. There is then no script and no working-time
    // check, and the default formula is given an empty unit type.
    QString unitType, script;
    {
        const IDSPtr rows = db->Open(QStringLiteral("SELECT Code, UnitType, PayRate FROM PR_OT WHERE Code = ?"), TDBParams { TVariant(item.Code) });
        if (!rows->Eof()) {
            // Trimmed because a padded value would not equal "H" or "D" below, and a script of
            // blanks alone would count as a script.
            unitType = rows->FieldByName(QStringLiteral("UnitType"))->AsString().trimmed();
            script = rows->FieldByName(QStringLiteral("PayRate"))->AsString().trimmed();
        }
    }
    // A script goes before the default formula and also before the check of working time, so it
    // must itself cope with zero days per month or zero hours per day.
    if (!script.isEmpty())
        return TMY_Payroll_CalcOvertime::GetPayRateByScript(broker, script, unitType, amount, base, group.WorkingDayPerMonth,
            group.WorkingHourPerDay, item.PostDate.Year(), item.PostDate.Month(), item.DaysBetweenStartAndEndDate);
    const bool perHour = unitType == u"H", perDay = unitType == u"D";
    // An hourly rate needs both the days per month and the hours per day, a daily rate only the
    // days. With 26 days and 0 hours, "H" ends in the notice while "D" goes on to the formula.
    // Other unit types are not checked.
    if ((perHour || perDay) && (group.WorkingDayPerMonth.IsZero() || (perHour && group.WorkingHourPerDay.IsZero()))) {
        const QString notice = FormatResString(rc_OvertimePayRateWithoutWorkingTime, { item.Employee });
        if (item.Tell)
            item.Tell(notice);
        else
            TQuestions::Inform(notice);
        // Zero and not nothing, so that callers overwrite an earlier rate instead of keeping one
        // worked out for another employee or code.
        return TBcd::FromExact(Exact(), 8);
    }
    return TMY_Payroll_CalcOvertime::GetPayRateByDefault(amount, unitType, group.WorkingDayPerMonth, group.WorkingHourPerDay);
}

// ---- The business objects ----

std::optional<TBcd> TBO_Overtime::WorkOutPayRate(bool told)
{
    TOvertimePayRate::TItem item;
    item.Employee = GetEmployee();
    item.Code = GetPayrollCode();
    const IDataSnapBrokerPtr broker = BrokerOf(*this);
    // Calculate dereferences the broker without a test, so an item without one must stop here.
    if (item.Employee.isEmpty() || item.Code.isEmpty() || !broker)
        return std::nullopt;
    item.PostDate = GetPostDate();
    GetDateRange(item.PeriodStart, item.PeriodEnd);
    item.DaysBetweenStartAndEndDate = GetDaysBetweenStartAndEndDate();
    // Both callbacks capture this. They are called only while Calculate runs and go away with the
    // local item, so they never outlive the object.
    item.AddRunItems = [this](const IMemDataSetPtr& base) { GetOTContrib(base); };
    // Always set, even when told is false, because Calculate shows the notice itself if Tell is
    // empty. FTold holds the notices this object has shown: the same text appears once, while a
    // text naming another employee appears again. It is noted before it is shown, so a calculation
    // started while the message is up does not repeat it.
    item.Tell = [this, told](const QString& notice) {
        if (told && !FTold.contains(notice)) {
            FTold.insert(notice);
            TQuestions::Inform(notice);
        }
    };
    return TOvertimePayRate::Calculate(broker, item);
}

void TBO_Overtime::CalculatePayRate()
{
    // Without a result the present pay rate stays.
    if (const auto rate = WorkOutPayRate())
        SetPayRate(*rate);
}

void TBO_Overtime::CalculateSystemPayRate()
{
    // The same calculation stored in Calc_PayRate. No amount rule hangs on that field, so neither
    // PayRate nor Amount changes here.
    if (const auto rate = WorkOutPayRate())
        SetCalc_PayRate(*rate);
}

Currency TBO_Overtime::GetContribOTAmount() { return Currency(); }

void TBO_Overtime::GetDateRange(TDateTime& start, TDateTime& end) { TPayrollItemData::MonthOf(GetPostDate(), start, end); }

int TBO_Overtime::GetDaysBetweenStartAndEndDate() { return TPayrollItemData::DaysInMonthOf(GetPostDate()); }

// An item that keeps this default has no run rows, so its base is 0 whenever the group's
// WagesAsOTContrib is not 1.
void TBO_Overtime::GetOTContrib(const IMemDataSetPtr&) {}

// Remembered per TransKey, as one object may stand on many rows. A row never noted counts as typed
// in units.
bool TBO_Overtime::MinutesTyped() { return FMinutesTyped.contains(GetInt64(QStringLiteral("TransKey"))); }

// The last typing wins: units typed after minutes take the key out again.
void TBO_Overtime::NoteTyped(bool minutes)
{
    const int64_t key = GetInt64(QStringLiteral("TransKey"));
    if (minutes)
        FMinutesTyped.insert(key);
    else
        FMinutesTyped.remove(key);
}

void TBO_Overtime_Pending::CreateRules(IRules& rules) { InstallRuleSet<TRule_Pending_Overtime>(rules); }

namespace {
// An item without a broker gets a default TRun, which the callers use like any other.
TPayrollItemData::TRun OvertimeRunOf(IBO& bo)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    return broker ? TPayrollItemData::RunOf(TDataSnapConnections::Of(*broker), TPayrollItemData::RunKeyOf(bo)) : TPayrollItemData::TRun();
}
} // namespace

void TBO_Overtime_Open::GetDateRange(TDateTime& start, TDateTime& end)
{
    const TPayrollItemData::TRun run = OvertimeRunOf(*this);
    // This period decides which fixed allowances and deductions Calculate counts for an open item.
    start = run.DateFrom;
    end = run.DateTo;
}

// Worked out from the run's pay month and not from the length of DateFrom to DateTo, so it need
// not equal the days of the period above.
int TBO_Overtime_Open::GetDaysBetweenStartAndEndDate() { return TPayrollItemData::PayMonthDays(OvertimeRunOf(*this)); }

void TBO_Overtime_Open::GetOTContrib(const IMemDataSetPtr& dataSet)
{
    const IDataSnapBrokerPtr broker = BrokerOf(*this);
    if (!broker)
        return;
    // Marked as not default, so these rows count only where the group does not choose the standing
    // wages. Amounts keep the sign RunRows gives them; only fixed deductions are negated, in
    // Calculate.
    for (const auto& row : TPayrollItemData::RunRows(DataSnapReadConnection(*broker), TPayrollItemData::RunKeyOf(*this), GetEmployee()))
        AddOvertimeBaseRow(dataSet, row.PIType, row.PICode, row.Amount, false);
}

void TBO_Overtime_Open::CreateRules(IRules& rules) { InstallRuleSet<TRule_Open_Overtime>(rules); }

// ---- Rules ----

void TBO_Overtime_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("Rate"), TVariant(TBcd()));
    bo.SetFieldValue(QStringLiteral("PayRate"), TVariant(TBcd()));
    bo.SetFieldValue(QStringLiteral("WorkUnit"), TVariant(TBcd()));
    // Set last, because a new code sets off the rules that copy Rate from the overtime type and
    // work out PayRate. Zeros written after it would wipe out both.
    bo.SetFieldValue(QStringLiteral("Code"), TVariant(TBO_Payroll_Default::NewOvertime(bo)));
}

void TBO_Overtime_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    // A missing broker gives a null binding, so the one test below covers both cases.
    const IBOBindingPtr binding = broker ? TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Overtime.OPF")) : nullptr;
    if (!binding)
        return;
    const QString code = value.AsString();
    binding->Params().Set(QStringLiteral("Code"), TVariant(code));
    const IBOPtr master = binding->Load();
    const auto rows = Supports<IDataStoreController>(master);
    if (!rows)
        return;
    // The binding may read more than the one code: take the record that has it.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (master->GetFieldValue(QStringLiteral("Code")).AsString() == code) {
            // PayRate is left out on purpose of the copy: for an overtime type it holds the script
            // that Calculate evaluates, not a number. A code that no record has leaves the loop
            // without a copy, and the item keeps its earlier values.
            for (const char* name : { "Description", "Rate", "UnitType", "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" })
                bo.SetFieldValue(QLatin1String(name), master->GetFieldValue(QLatin1String(name)));
            return;
        }
}

void TBO_Overtime_Rule_CalculateAmount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Reads all three factors from the item and ignores the value passed in, so one rule object
    // can serve WorkUnit, Rate and PayRate, whichever of them changed.
    bo.SetFieldValue(QStringLiteral("Amount"),
        TVariant(TMY_Payroll_CalcOvertime::GetAmount(bo.GetFieldValue(QStringLiteral("WorkUnit")).AsBcd(),
            bo.GetFieldValue(QStringLiteral("Rate")).AsBcd(), bo.GetFieldValue(QStringLiteral("PayRate")).AsBcd())));
}

void TBO_Overtime_Rule_PostDate_Employee::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Only the pay sheet's rows carry the day type.
    if (!PayrollItemHasField(bo, QStringLiteral("DayType")))
        return;
    const QString employee = bo.GetFieldValue(QStringLiteral("Employee")).AsString();
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (bo.GetFieldValue(QStringLiteral("TransDate")).AsDateTime().IsNull() || employee.isEmpty() || !broker)
        return;
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("DayType"));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("TA_CALENDAR")));
    // The time of day is cut off the post date, so an item posted at 14:30 still finds the
    // calendar row of that day.
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Employee"), TValueString::New(employee)),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("CalDate"),
            TValueDate::New(bo.GetFieldValue(QStringLiteral("PostDate")).AsDateTime().DateOnly())) }));
    const IDSPtr rows = DataSnapReadConnection(*broker)->Open(select);
    // A day without a calendar row is written as 0, so that the day type of the previous employee
    // or date does not stay behind.
    bo.SetFieldValue(QStringLiteral("DayType"), TVariant(rows->Eof() ? 0 : rows->FieldByName(QStringLiteral("DayType"))->AsInteger()));
}

void TBO_Overtime_Pending_Rule_Typed::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // A field filled by another rule is not typing. Without this test, units worked out from typed
    // minutes would be noted as typed and would turn the note round.
    if (BORuleWriting(bo))
        return;
    // FMinutes comes from the field the rule is attached to: true for TimeInMinute, false for
    // WorkUnit.
    if (auto* overtime = dynamic_cast<TBO_Overtime*>(&bo))
        overtime->NoteTyped(FMinutes);
}

void TBO_Overtime_Pending_Rule_Code_Quantity::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    auto* overtime = dynamic_cast<TBO_Overtime*>(&bo);
    // The quantity the user typed is kept and the other one is worked out again for the new code.
    // Units are the starting point when nothing was noted, and also when the object is not a
    // TBO_Overtime.
    if (overtime && overtime->MinutesTyped())
        FUnitsFromMinutes.DoChange(bo, field, value);
    else
        FMinutesFromUnits.DoChange(bo, field, value);
}

void TBO_Overtime_Pending_Rule_Employee::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    // Passing false drops the notice about missing working time, but the zero rate that goes with
    // it is still stored.
    TRule_Value::DoChange(bo, field, value);
    if (auto* overtime = dynamic_cast<TBO_Overtime*>(&bo))
        if (const auto rate = overtime->WorkOutPayRate(false))
            overtime->SetPayRate(*rate);
}

void TBO_Overtime_Processed_Rule_Employee::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Goes through the interface, so it works for any object that implements IBO_Overtime and does
    // nothing for others.
    if (auto* overtime = dynamic_cast<IBO_Overtime*>(&bo))
        overtime->CalculatePayRate();
}

void TBO_Overtime_Processed_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    // Despite its name, the rule is added for pending items as well as open ones.
    TRule_Value::DoChange(bo, field, value);
    if (auto* overtime = dynamic_cast<IBO_Overtime*>(&bo))
        overtime->CalculatePayRate();
}

// ---- Rule sets ----

namespace {
// The rules both sets add in the same places; open is the open set's own.
void SetupOvertime(IRules& rules, bool open)
{
    rules.Add(std::make_shared<TBO_Overtime_Rule>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
    // One object of each is shared by several fields. That works because these rules keep nothing
    // between calls and read what they need from the item.
    const auto dayType = std::make_shared<TBO_Overtime_Rule_PostDate_Employee>();
    const auto amount = std::make_shared<TBO_Overtime_Rule_CalculateAmount>();
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    rules.Add(QStringLiteral("Employee"), dayType);
    if (open)
        rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_Overtime_Processed_Rule_Employee>());
    else
        rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_Overtime_Pending_Rule_Employee>());
    rules.Add(QStringLiteral("PostDate"), dayType);
    // Added ahead of the quantity rule because it copies the UnitType of the new code; a
    // conversion made before that copy would still see the old unit.
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_Overtime_Rule_Code>());
    if (!open)
        rules.Add(QStringLiteral("Code"), std::make_shared<TBO_Overtime_Pending_Rule_Code_Quantity>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_Overtime_Processed_Rule_Code>());
    rules.Add(QStringLiteral("WorkUnit"), amount);
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
    rules.Add(QStringLiteral("Rate"), amount);
    rules.Add(QStringLiteral("PayRate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("PayRate")));
    rules.Add(QStringLiteral("PayRate"), amount);
    // Gets no amount rule, unlike Rate and PayRate: the system's own rate does not price the item.
    rules.Add(QStringLiteral("Calc_PayRate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Calc_PayRate")));
    rules.Add(QStringLiteral("WorkUnit"), std::make_shared<TBO_Rule_WorkUnit>());
    rules.Add(QStringLiteral("WorkUnit"), std::make_shared<TBO_Overtime_Rule_Bcd2TimeMinute>());
    // Only the pending set notes what was typed, to serve its quantity rule on Code. The open set
    // has neither, so none of its Code rules here converts the quantity.
    if (!open)
        rules.Add(QStringLiteral("WorkUnit"), std::make_shared<TBO_Overtime_Pending_Rule_Typed>(false));
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Overtime_Rule_TimeMinute2Bcd>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Rule_TimeMinute>());
    if (!open)
        rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Overtime_Pending_Rule_Typed>(true));
    // Writes into TimeInMinute, so a time entered here goes on through that field's rules to
    // WorkUnit, and from there to Amount.
    rules.Add(QStringLiteral("WorkUnitAsTime"), std::make_shared<TBO_Rule_Time2TimeMinute>(QStringLiteral("TimeInMinute")));
    AddContribSwitchRules(rules);
}
} // namespace

void TRule_Pending_Overtime::Setup(IRules& rules)
{
    // The shared contribution rules go in before the overtime rules, here and in the open set.
    TRule_PayrollItem_Contrib::Setup(rules);
    SetupOvertime(rules, false);
}

void TRule_Open_Overtime::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    SetupOvertime(rules, true);
}
