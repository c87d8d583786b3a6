/*
 * Works out the daily rate and the amount of paid and unpaid leave items and sets up the rules
 * that keep their fields in step. In the open unpaid set a new item, or a change of Employee or
 * Code, leads through LeaveCalculateRate and the item's CalculateRate to
 * TLeaveDailyRate::Calculate, which has the leave group's script give the rate; a change of Rate
 * or LeaveDay then leads to Amount. The plain classes feed the calculation with the calendar month
 * of the post date, the open ones with the wages, allowances and days of their run. The rules
 * defined here hold no figures themselves: these live in the item's fields, so the order in which
 * rules are added matters.
 */
#include "Payroll.Trans.BO.Leave.h"

#include "BO.Binding.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "DataSnap.Session.h"
#include "Format.h"
#include "Options.h"
#include "Payroll.Item.BO.Visitor.h"
#include "Payroll.BO.Rules.h"
#include "Payroll.MY.Script.h"
#include "Payroll.Trans.BO.ItemData.h"
#include "Payroll.Trans.BO.RuleSets.h"
#include "SQL.Clauses.h"
#include "Values.h"

// Gathers the group's working days, the wages and the allowances, then hands them to the script of
// the employee's leave group. An empty result means there is nothing to price with, and
// CalculateLeaveRate then leaves Rate as it was; a rate of zero, by contrast, is written.
std::optional<TBcd> TLeaveDailyRate::Calculate(const IDataSnapBrokerPtr& broker, const TItem& item)
{
    if (item.Employee.isEmpty() || item.Code.isEmpty())
        return std::nullopt;
    // The user's own reads: an employee outside his restriction reads as
    // one the company lacks.
    const IDBConnectionPtr db = DataSnapReadConnection(*broker);
    const TPayrollItemData::TEmployeeGroup group = TPayrollItemData::EmployeeGroupOf(db, item.Employee);

    // Every fixed allowance of the period, whatever it counts for.
    const IMemDataSetPtr allowances = TPayrollItemData::NewLeaveAllowanceDS(db);
    for (const auto& fixed : TPayrollItemData::FixedItems(db, TPayrollItemData::TFixedKind::Allowance, item.Employee, item.PeriodStart,
             item.PeriodEnd, false)) {
        allowances->Append();
        allowances->SetValue(QStringLiteral("PICode"), TVariant(fixed.PICode));
        allowances->SetValue(QStringLiteral("Amount"), TVariant(fixed.Amount));
        // Marks the fixed allowances. The rows that LeaveRunAllowances appends leave this field
        // unset, which tells the two kinds apart in the dataset.
        allowances->SetValue(QStringLiteral("IsDefault"), TVariant(true));
        allowances->Post();
    }
    // Both callbacks may be missing; the script then gets zero run wages and the fixed allowances
    // alone. Run wages are separate from group.Wages, the wage on the employee's own record, and
    // the script receives both.
    const Currency wages = item.RunWages ? item.RunWages() : Currency();
    if (item.AddRunAllowances)
        item.AddRunAllowances(allowances);

    QString script;
    {
        // The script belongs to the pair of leave group and leave type, so one leave type can be
        // priced differently for two employees. An employee without a leave group, or a type his
        // group does not list, finds no row and so no script.
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("B.CalcAmount"));
        select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("LV_GROUP_DTL B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.LeaveGroup"), "B.Code")));
        select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), TValueString::New(item.Employee)),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.LeaveType"), TValueString::New(item.Code)) }));
        const IDSPtr rows = db->Open(select);
        if (!rows->Eof())
            script = rows->FieldByName(QStringLiteral("CalcAmount"))->AsString().trimmed();
    }
    // A script of blanks only was trimmed to nothing above and counts as none.
    if (script.isEmpty())
        return std::nullopt;
    // The script reads the working days as a whole number.
    const Currency workingDays = Currency::FromUnits(group.WorkingDayPerMonth.Raw() / Currency::Scale);
    // Year and month come from the post date, not the transaction date: leave taken on 28 January
    // and posted in February is priced for month 2. The working days have lost their fraction by
    // now, so 26.5 arrives as 26.
    return TMY_Payroll_CalcLeave::GetRate(broker, script, item.TransDate, item.PostDate.Year(), item.PostDate.Month(),
        item.DaysBetweenStartAndEndDate, workingDays, group.Wages, wages, allowances);
}

namespace {
// The condition is put into the SQL text as it stands, so it must be fixed text with a question
// mark for each value, and params must follow the order of those marks. Returns the lowest code
// that fits, or an empty string when none does.
QString FirstLeaveType(const IDBConnectionPtr& db, const QString& condition, const TDBParams& params)
{
    const IDSPtr rows = db->Open(QStringLiteral("SELECT Code FROM LV_TYPE WHERE %1 ORDER BY Code").arg(condition), params);
    return rows->Eof() ? QString() : rows->FieldByName(QStringLiteral("Code"))->AsString();
}
} // namespace

QString TLeaveTypes::FirstPaid(const IDBConnectionPtr& db)
{
    return FirstLeaveType(db, QStringLiteral("IsActive = ? AND IsEntitle = ? AND IsUnpaid = ?"), TDBParams { TVariant(1), TVariant(1), TVariant(0) });
}

QString TLeaveTypes::FirstUnpaid(const IDBConnectionPtr& db)
{
    // Unlike the paid search, this one does not ask for IsEntitle.
    return FirstLeaveType(db, QStringLiteral("IsUnpaid = ? AND IsActive = ?"), TDBParams { TVariant(1), TVariant(1) });
}

// The inner joins give an empty list for an employee without a leave group as well as for a group
// without active unpaid types. Callers read an empty list as no restriction and keep the code they
// have. Sorting makes the first entry, which serves as the replacement, predictable.
QStringList TLeaveTypes::UnpaidOfGroup(const IDBConnectionPtr& db, const QString& employee)
{
    const IDSPtr rows = db->Open(QStringLiteral("SELECT T.Code FROM HR_EMP E JOIN LV_GROUP_DTL G ON G.Code = E.LeaveGroup "
                                                "JOIN LV_TYPE T ON T.Code = G.LeaveType WHERE E.Code = ? AND T.IsUnpaid = ? AND T.IsActive = ? "
                                                "ORDER BY T.Code"),
        TDBParams { TVariant(employee), TVariant(1), TVariant(1) });
    QStringList codes;
    for (; !rows->Eof(); rows->Next())
        codes << rows->FieldByName(QStringLiteral("Code"))->AsString().trimmed();
    return codes;
}

// With the types UL1 and UL2, a current code of "UL2 " matches after trimming and is returned as
// it came, while "XX" gives way to UL1.
QString TLeaveTypes::UnpaidOfEmployee(const IDBConnectionPtr& db, const QString& employee, const QString& current)
{
    const QStringList types = UnpaidOfGroup(db, employee);
    return types.isEmpty() || types.contains(current.trimmed()) ? current : types.first();
}

// On false the description is left untouched, so the caller must have set it beforehand. A type
// that exists with a null description gives true and an empty text.
bool TLeaveTypes::DescriptionOf(const IDBConnectionPtr& db, const QString& code, QString& description)
{
    const IDSPtr rows = db->Open(QStringLiteral("SELECT Description FROM LV_TYPE WHERE Code = ?"), TDBParams { TVariant(code) });
    if (rows->Eof())
        return false;
    const IDSFieldPtr f = rows->FieldByName(QStringLiteral("Description"));
    description = f->IsNull() ? QString() : f->AsString();
    return true;
}

// ---- The business objects ----

namespace {
// The item's figures as the daily rate reads them, its period and days from
// the class.
template <class TLeave>
void CalculateLeaveRate(TLeave& leave)
{
    // Day count, wages and allowances have their own versions in the open classes, but the date
    // range does not. Fixed allowances are therefore chosen by the calendar month of the post date
    // even where the day count is that of the run.
    TLeaveDailyRate::TItem item;
    item.Employee = leave.GetEmployee();
    item.Code = leave.GetPayrollCode();
    const IDataSnapBrokerPtr broker = BrokerOf(leave);
    if (item.Employee.isEmpty() || item.Code.isEmpty() || !broker)
        return;
    item.TransDate = leave.GetTransDate();
    item.PostDate = leave.GetPostDate();
    leave.GetDateRange(item.PeriodStart, item.PeriodEnd);
    item.DaysBetweenStartAndEndDate = leave.GetDaysBetweenStartAndEndDate();
    // The two lambdas hold the item by reference, so they must not be kept beyond this call. They
    // put off the run reads until Calculate has passed its first checks.
    item.RunWages = [&leave] { return leave.GetWages(); };
    item.AddRunAllowances = [&leave](const IMemDataSetPtr& ds) { leave.GetAllowance(ds); };
    if (const auto rate = TLeaveDailyRate::Calculate(broker, item))
        leave.SetRate(*rate);
}

// What an open item reads of its run: the run's allowances, its wages, the
// days of its pay month.
void LeaveRunAllowances(IBO& bo, const IMemDataSetPtr& dataSet)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!broker)
        return;
    const QString employee = bo.GetFieldValue(QStringLiteral("Employee")).AsString();
    for (const auto& row : TPayrollItemData::RunRows(DataSnapReadConnection(*broker), TPayrollItemData::RunKeyOf(bo), employee, QStringLiteral("AL"))) {
        dataSet->Append();
        dataSet->SetValue(QStringLiteral("PICode"), TVariant(row.PICode));
        dataSet->SetValue(QStringLiteral("Amount"), TVariant(row.Amount));
        dataSet->Post();
    }
}

Currency LeaveRunWages(IBO& bo)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    return broker ? TPayrollItemData::RunSum(DataSnapReadConnection(*broker), TPayrollItemData::RunKeyOf(bo),
                        bo.GetFieldValue(QStringLiteral("Employee")).AsString(), QStringLiteral("WA"))
                  : Currency();
}

int LeaveRunDays(IBO& bo)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    // The run header is read on the plain connection, while the run's rows of an employee go
    // through the user's restricted one.
    return TPayrollItemData::PayMonthDays(
        broker ? TPayrollItemData::RunOf(TDataSnapConnections::Of(*broker), TPayrollItemData::RunKeyOf(bo)) : TPayrollItemData::TRun());
}
} // namespace

void TBO_PaidLeave::CalculateRate() { CalculateLeaveRate(*this); }
// These items bring no run figures: no allowance is added here and GetWages is zero. The fixed
// allowances still reach the script, because Calculate reads them itself.
void TBO_PaidLeave::GetAllowance(const IMemDataSetPtr&) {}
void TBO_PaidLeave::GetDateRange(TDateTime& start, TDateTime& end) { TPayrollItemData::MonthOf(GetPostDate(), start, end); }
int TBO_PaidLeave::GetDaysBetweenStartAndEndDate() { return TPayrollItemData::DaysInMonthOf(GetPostDate()); }
Currency TBO_PaidLeave::GetWages() { return Currency(); }

void TBO_UnpaidLeave::CalculateRate() { CalculateLeaveRate(*this); }
void TBO_UnpaidLeave::GetAllowance(const IMemDataSetPtr&) {}
void TBO_UnpaidLeave::GetDateRange(TDateTime& start, TDateTime& end) { TPayrollItemData::MonthOf(GetPostDate(), start, end); }
int TBO_UnpaidLeave::GetDaysBetweenStartAndEndDate() { return TPayrollItemData::DaysInMonthOf(GetPostDate()); }
Currency TBO_UnpaidLeave::GetWages() { return Currency(); }

void TBO_PaidLeave_Pending::CreateRules(IRules& rules) { InstallRuleSet<TRule_Pending_PaidLeave>(rules); }

void TBO_PaidLeave_Open::GetAllowance(const IMemDataSetPtr& dataSet) { LeaveRunAllowances(*this, dataSet); }
int TBO_PaidLeave_Open::GetDaysBetweenStartAndEndDate() { return LeaveRunDays(*this); }
Currency TBO_PaidLeave_Open::GetWages() { return LeaveRunWages(*this); }
void TBO_PaidLeave_Open::CreateRules(IRules& rules) { InstallRuleSet<TRule_Open_PaidLeave>(rules); }

void TBO_UnpaidLeave_Pending::CreateRules(IRules& rules) { InstallRuleSet<TRule_Pending_UnpaidLeave>(rules); }

void TBO_UnpaidLeave_Open::GetAllowance(const IMemDataSetPtr& dataSet) { LeaveRunAllowances(*this, dataSet); }
int TBO_UnpaidLeave_Open::GetDaysBetweenStartAndEndDate() { return LeaveRunDays(*this); }
Currency TBO_UnpaidLeave_Open::GetWages() { return LeaveRunWages(*this); }
void TBO_UnpaidLeave_Open::CreateRules(IRules& rules) { InstallRuleSet<TRule_Open_UnpaidLeave>(rules); }

void TBO_UnpaidLeave_SingleRecord_Internal::CreateRules(IRules& rules) { InstallRuleSet<TRule_Internal_UnpaidLeave>(rules); }

// ---- Rules ----

namespace {
void NewLeaveItem(IBO& bo, const QString& code)
{
    // One day at a zero rate is the starting point, so the item is worth nothing until a rate is
    // set.
    bo.SetFieldValue(QStringLiteral("Code"), TVariant(code));
    bo.SetFieldValue(QStringLiteral("LeaveDay"), TVariant(TBcd(1)));
    bo.SetFieldValue(QStringLiteral("Rate"), TVariant(TBcd()));
}

IDBConnectionPtr LeaveConnection(IBO& bo)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    return broker ? TDataSnapConnections::Of(*broker) : nullptr;
}

void LeaveDescription(IBO& bo, const TVariant& code)
{
    const IDBConnectionPtr db = LeaveConnection(bo);
    if (!db)
        return;
    // A code that names no leave type has no description to show.
    QString description;
    TLeaveTypes::DescriptionOf(db, code.AsString(), description);
    // Written even when the lookup found nothing, so that the text of the previous code does not
    // stay beside the new one.
    bo.SetFieldValue(QStringLiteral("Description"), TVariant(description));
}

void LeaveAmount(IBO& bo)
{
    // Both factors are read back from the item because the same rule answers a change of either
    // LeaveDay or Rate.
    bo.SetFieldValue(QStringLiteral("Amount"), TVariant(TMY_Payroll_CalcLeave::GetAmount(bo.GetFieldValue(QStringLiteral("LeaveDay")).AsBcd(),
                                                   bo.GetFieldValue(QStringLiteral("Rate")).AsBcd())));
}

// The two interfaces share no common way to calculate here, so the kind is found by cast. An
// object that is neither is passed over without an error.
void LeaveCalculateRate(IBO& bo)
{
    if (auto* paid = dynamic_cast<IBO_PaidLeave*>(&bo))
        paid->CalculateRate();
    else if (auto* unpaid = dynamic_cast<IBO_UnpaidLeave*>(&bo))
        unpaid->CalculateRate();
}
} // namespace

void TBO_PaidLeave_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    const IDBConnectionPtr db = LeaveConnection(bo);
    NewLeaveItem(bo, db ? TLeaveTypes::FirstPaid(db) : QString());
}

void TBO_UnpaidLeave_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    const IDBConnectionPtr db = LeaveConnection(bo);
    NewLeaveItem(bo, db ? TLeaveTypes::FirstUnpaid(db) : QString());
}

void TBO_PaidLeave_Rule_Employee::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    std::make_shared<TVisitor_BO_Contrib>(QStringLiteral("Payroll.Contrib.PaidLeave.DSC"))->VisitBO(bo);
}

void TBO_UnpaidLeave_Rule_Employee::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    std::make_shared<TVisitor_BO_Contrib>(QStringLiteral("Payroll.Contrib.UnpaidLeave.DSC"))->VisitBO(bo);
    // The binding refuses a type outside the employee's leave group: a
    // type the employee cannot take gives way to the group's first.
    const IDBConnectionPtr db = LeaveConnection(bo);
    if (!db)
        return;
    // The list is taken for the new employee in value. If his group allows UL1 and UL2 and the
    // item holds UL3, Code becomes UL1; an empty list leaves Code alone. Comparing the trimmed
    // code matters, since the list is trimmed too.
    const QStringList types = TLeaveTypes::UnpaidOfGroup(db, value.AsString());
    if (!types.isEmpty() && !types.contains(bo.GetFieldValue(QStringLiteral("Code")).AsString().trimmed()))
        bo.SetFieldValue(QStringLiteral("Code"), TVariant(types.first()));
}

void TBO_PaidLeave_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    LeaveDescription(bo, value);
}

void TBO_UnpaidLeave_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    LeaveDescription(bo, value);
}

void TBO_PaidLeave_Rule_LeaveDay::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TBO_Rule_BcdField::DoGetDisplayText(bo, field, text);
    if (!bo.IsNull(field))
        text = FormatFloat(GetDisplayFormat(), bo.GetFieldValue(field).AsBcd().ToExact());
}

QString TBO_PaidLeave_Rule_LeaveDay::GetDisplayFormat() const { return TAppOptions::Current()->GetDisplayFormat(QStringLiteral("DayDisplayFormat")); }

void TBO_PaidLeave_Rule_CalculateAmount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    LeaveAmount(bo);
}

void TBO_UnpaidLeave_Rule_CalculateAmount::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    LeaveAmount(bo);
}

void TBO_PaidLeave_Processed_Rule_CalculateRate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    LeaveCalculateRate(bo);
}

void TBO_UnpaidLeave_Processed_Rule_CalculateRate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Another leave type: the rate the previous type's script gave goes
    // with it, so a type that no script prices adds nothing.
    if (field.compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0)
        bo.SetFieldValue(QStringLiteral("Rate"), TVariant(TBcd()));
    // Must follow the reset: when no script is found no rate is written, and the zero set above
    // stays.
    LeaveCalculateRate(bo);
}

void TBO_UnpaidLeave_Processed_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // Needs the leave type that TBO_UnpaidLeave_Rule puts into a new item, hence its later place
    // in the set. Without an employee CalculateLeaveRate returns early and the rate stays as it
    // was.
    LeaveCalculateRate(bo);
}

// ---- Rule sets ----

namespace {
void SetupPaidLeave(IRules& rules)
{
    rules.Add(std::make_shared<TBO_PaidLeave_Rule>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
    // One amount rule serves both LeaveDay and Rate, and one minutes rule both Employee and
    // LeaveDay. As the instances are shared, they must tell from the field argument which change
    // they answer.
    const auto amount = std::make_shared<TBO_PaidLeave_Rule_CalculateAmount>();
    const auto minutes = std::make_shared<TBO_PaidLeave_Rule_Bcd2TimeMinute>();
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PaidLeave_Rule_Employee>());
    rules.Add(QStringLiteral("Employee"), minutes);
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_PaidLeave_Rule_LeaveDay>());
    rules.Add(QStringLiteral("LeaveDay"), amount);
    rules.Add(QStringLiteral("LeaveDay"), minutes);
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_PaidLeave_Rule_TimeMinute2Bcd>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Rule_TimeMinute>());
    rules.Add(QStringLiteral("Rate"), amount);
    rules.Add(QStringLiteral("LeaveDayAsTime"), std::make_shared<TBO_PayrollItem_Rule_Time2TimeMinute>());
    AddContribSwitchRules(rules);
}

// The unpaid sets; open adds the rate worked out on a new item and on each
// change of employee or code, and computes the amount after the minutes.
void SetupUnpaidLeave(IRules& rules, bool open)
{
    rules.Add(std::make_shared<TBO_UnpaidLeave_Rule>());
    if (open)
        rules.Add(std::make_shared<TBO_UnpaidLeave_Processed_Rule>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
    const auto amount = std::make_shared<TBO_UnpaidLeave_Rule_CalculateAmount>();
    const auto minutes = std::make_shared<TBO_UnpaidLeave_Rule_Bcd2TimeMinute>();
    const auto rate = std::make_shared<TBO_UnpaidLeave_Processed_Rule_CalculateRate>();
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_UnpaidLeave_Rule_Employee>());
    rules.Add(QStringLiteral("Employee"), minutes);
    // Comes after the employee rule, which may have switched Code to a type of the new employee's
    // leave group; added earlier, it would price the old type.
    if (open)
        rules.Add(QStringLiteral("Employee"), rate);
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_UnpaidLeave_Rule_Code>());
    if (open)
        rules.Add(QStringLiteral("Code"), rate);
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_UnpaidLeave_Rule_LeaveDay>());
    if (open) {
        rules.Add(QStringLiteral("LeaveDay"), minutes);
        rules.Add(QStringLiteral("LeaveDay"), amount);
    } else {
        rules.Add(QStringLiteral("LeaveDay"), amount);
        rules.Add(QStringLiteral("LeaveDay"), minutes);
    }
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_UnpaidLeave_Rule_TimeMinute2Bcd>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Rule_TimeMinute>());
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
    // Lets a rate reach Amount however it was set, by hand or by the script.
    rules.Add(QStringLiteral("Rate"), amount);
    rules.Add(QStringLiteral("LeaveDayAsTime"), std::make_shared<TBO_PayrollItem_Rule_Time2TimeMinute>());
    AddContribSwitchRules(rules);
}
} // namespace

void TRule_Pending_PaidLeave::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    SetupPaidLeave(rules);
}

void TRule_Open_PaidLeave::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    // The same rules as in the pending set. What differs for an open paid item is in the class,
    // which takes wages, allowances and days from the run.
    SetupPaidLeave(rules);
}

void TRule_Pending_UnpaidLeave::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    SetupUnpaidLeave(rules, false);
}

void TRule_Open_UnpaidLeave::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    SetupUnpaidLeave(rules, true);
}

void TRule_Internal_UnpaidLeave::Setup(IRules& rules)
{
    TRule_PayrollItem_Contrib::Setup(rules);
    // This set reacts to the employee alone, on top of the contribution rules. It has no rule for
    // LeaveDay or Rate, so a change of those does not work out Amount here.
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_UnpaidLeave_Rule_Employee>());
}
