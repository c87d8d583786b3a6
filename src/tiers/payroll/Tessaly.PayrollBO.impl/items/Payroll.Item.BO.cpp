/*
 * Fills and keeps consistent the fields of a pay item through rules that run when a list opens, a
 * record is made or posted, or a field changes. The record rule carries dates from one item to the
 * next, while the employee rule copies analysis codes from master data. Quantity and minutes are
 * converted in both directions by paired rules, which rely on the rule-write mark to stop them
 * answering each other. The tax code rules only alter displayed text. Several rules hold state for
 * their own lifetime, so master data they have read once is not read again.
 */
#include "Payroll.Item.BO.h"

#include "App.Clock.h"
#include "BO.Binding.h"
#include "Payroll.BO.Rules.h"
#include "SQL.Clauses.h"

void TRule_PayrollItem::Setup(IRules& rules)
{
    // Passing false makes this a pending or open item, so new rows also get the default project,
    // job and task.
    rules.Add(std::make_shared<TBO_PayrollItem_Rule>(false));
    rules.Add(QStringLiteral("TransDate"), std::make_shared<TBO_PayrollItem_Rule_TransDate>());
}

void TRule_PayrollItem_Contrib::Setup(IRules& rules)
{
    // The inherited set goes first, so the shared record rule is added ahead of the switch
    // defaults.
    TRule_PayrollItem::Setup(rules);
    rules.Add(std::make_shared<TBO_PayrollItem_Contrib_MY_Rule>());
}

// ---- Remembered dates and new-item defaults -------------------------------------

TBO_PayrollItem_Rule::TBO_PayrollItem_Rule(bool aPS)
    : FPS(aPS)
{
}

// Runs from both opening and new-record creation, since either may come first. Once dates are set,
// by this or by Remember, later calls change nothing.
void TBO_PayrollItem_Rule::InitDates(IBO& bo)
{
    // The working date is the session's: the rule learns it from the first
    // item it serves, which knows the session it came through.
    if (FDatesSet)
        return;
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    FEntryDate = broker && broker->GetSession() ? broker->GetSession()->WorkingDate() : TAppClock::Today();
    FTransDate = FEntryDate;
    FPostDate = FEntryDate;
    FDatesSet = true;
}

// Unlike InitDates this overwrites what was held, so the latest opened or posted record decides
// the dates of the next new item.
void TBO_PayrollItem_Rule::Remember(IBO& bo)
{
    FEntryDate = bo.GetFieldValue(QStringLiteral("EntryDate")).AsDateTime();
    FTransDate = bo.GetFieldValue(QStringLiteral("TransDate")).AsDateTime();
    FPostDate = bo.GetFieldValue(QStringLiteral("PostDate")).AsDateTime();
    FDatesSet = true;
}

void TBO_PayrollItem_Rule::DoAfterOpen(IBO& bo)
{
    TRule_BO::DoAfterOpen(bo);
    // Comes before the early return, so an empty list still leaves usable dates.
    InitDates(bo);
    auto* cursor = dynamic_cast<IDataStoreController*>(&bo);
    if (!cursor || bo.IsEmpty())
        return;
    // The list's last record: its dates are where the user left off.
    const auto rows = bo.DataStore()->Rows();
    // Record numbers count from zero here: with 5 records the last is 4. The cursor has to move
    // before Remember, which reads the current record, and it stays on that last row afterwards.
    rows->SetRecNo(rows->RecordCount() - 1);
    Remember(bo);
}

void TBO_PayrollItem_Rule::DoAfterPost(IBO& bo)
{
    TRule_BO::DoAfterPost(bo);
    // Only a record that is there after the post (a posted row is current).
    if (!bo.IsFilled())
        return;
    Remember(bo);
}

namespace {

// The analysis fields an item takes from its table's default or its
// employee, named once: every new item sets them.
const QString kAnalysisFields[3] = { QStringLiteral("Project"), QStringLiteral("Job"), QStringLiteral("Task") };

} // namespace

void TBO_PayrollItem_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    InitDates(bo);
    bo.SetFieldValue(QStringLiteral("TransKey"), TVariant(TAutoKey::New()));
    bo.SetFieldValue(QStringLiteral("EntryDate"), TVariant(FEntryDate));
    bo.SetFieldValue(QStringLiteral("TransDate"), TVariant(FTransDate));
    // Written after TransDate, so the remembered post date stands whatever a rule on TransDate may
    // have put there.
    bo.SetFieldValue(QStringLiteral("PostDate"), TVariant(FPostDate));
    // A table without a default leaves the field empty.
    if (!FPS) {
        // The optional, not its contents, tells whether the codes were read: three empty codes
        // still count as read and are not looked up again.
        if (!FDefaultCodes) {
            const char* const bindings[3] = { "HR.Project.OPF", "HR.Job.OPF", "HR.Task.OPF" };
            FDefaultCodes.emplace();
            for (size_t i = 0; i < 3; ++i)
                (*FDefaultCodes)[i] = DefaultCodeOf(bo, QLatin1String(bindings[i]));
        }
        for (size_t i = 0; i < 3; ++i)
            if (!(*FDefaultCodes)[i].isEmpty())
                bo.SetFieldValue(kAnalysisFields[i], TVariant((*FDefaultCodes)[i]));
    }
    bo.SetFieldValue(QStringLiteral("Amount"), TVariant(Currency()));
}

void TBO_PayrollItem_Rule_TransDate::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    // Validation is the last point where the record still holds the old date; DoChange needs it to
    // tell whether the post date was following.
    FBefore = bo.GetFieldValue(field);
}

void TBO_PayrollItem_Rule_TransDate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const TVariant post = bo.GetFieldValue(QStringLiteral("PostDate"));
    // The post date follows only when it is null or equal to the old transaction date. With both
    // at 5 March, typing 9 March moves both; with the post date at 31 March, it stays there.
    // Clearing the transaction date leaves the post date alone.
    if (value.IsNull() || !(post.IsNull() || (!FBefore.IsNull() && post.AsDateTime() == FBefore.AsDateTime())))
        return;
    if (post.IsNull() || post.AsDateTime() != value.AsDateTime())
        bo.SetFieldValue(QStringLiteral("PostDate"), value);
}

void TBO_PayrollItem_Contrib_MY_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // PCB and PA exclude each other, so only one of the pair may start switched on.
    static const std::pair<QString, bool> switches[] = { { QStringLiteral("EPF"), true }, { QStringLiteral("SOCSO"), true },
        { QStringLiteral("PCB"), true }, { QStringLiteral("PA"), false }, { QStringLiteral("EA"), true }, { QStringLiteral("HRDF"), true },
        { QStringLiteral("OT"), true }, { QStringLiteral("EIS"), true } };
    for (const auto& [name, on] : switches)
        bo.SetFieldValue(name, TVariant(on));
}

// ---- Employee ----------------------------------------------------------------

void TBO_PayrollItem_Rule_Employee::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The map also holds codes that gave no record, as an empty optional, so retyping such a code
    // runs no second select.
    auto known = FEmployees.find(value.AsString());
    if (known == FEmployees.end()) {
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("AutoKey")).AddField(QStringLiteral("Project")).AddField(QStringLiteral("Job")).AddField(QStringLiteral("Task"));
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
        select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Code"), TValueString::New(value.AsString())));
        const IDSPtr row = TDataSnapClient_BO::Open(bo, select);
        std::optional<std::array<TVariant, 3>> values;
        if (row && !row->Eof()) {
            values.emplace();
            for (size_t i = 0; i < 3; ++i)
                (*values)[i] = row->FieldByName(kAnalysisFields[i])->AsVariant();
        }
        known = FEmployees.emplace(value.AsString(), values).first;
    }
    if (!known->second)
        return;
    // A found employee overwrites all three fields, even with null, so table defaults set on the
    // new item do not survive next to an employee's own codes.
    for (size_t i = 0; i < 3; ++i)
        bo.SetFieldValue(kAnalysisFields[i], (*known->second)[i]);
}

bool PayrollItemHasField(IBO& bo, const QString& field)
{
    const auto store = bo.DataStore();
    return store && store->Rows()->FindField(field) != nullptr;
}

Currency PayrollItemWorkingHourPerDay(IBO& bo)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("B.WorkingHourPerDay"));
    // The inner join yields no row when the employee's group is missing or unknown, which ends in
    // the same 0 as an unknown employee.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PR_CONTRIB B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Contrib"), "B.Code")));
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"),
        TValueString::New(bo.GetFieldValue(QStringLiteral("Employee")).AsString())));
    const IDSPtr row = TDataSnapClient_BO::Open(bo, select);
    if (!row || row->Eof())
        return Currency();
    return row->FieldByName(QStringLiteral("WorkingHourPerDay"))->AsCurrency();
}

// ---- Quantity and minutes ------------------------------------------------------

namespace {
// A quantity or minutes at the 18 digits and 8 decimals they are kept at.
TBcd ItemDecimal(const Exact& value)
{
    // Digits past the eighth decimal are dropped, not rounded up: 100 minutes at 8 hours a day is
    // 100 / 60 / 8 = 0.208333..., kept as 0.20833333.
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(TBcd::FromExact(value, 8, TRoundingMode::TowardZero));
}

// The caller passes its own map, so the two conversion directions each read an employee once. An
// answer of 0 hours is remembered too.
TBcd ItemWorkingHours(IBO& bo, std::map<QString, TBcd>& known)
{
    const QString employee = bo.GetFieldValue(QStringLiteral("Employee")).AsString();
    auto it = known.find(employee);
    if (it == known.end())
        it = known.emplace(employee, TBcd::FromCurrency(PayrollItemWorkingHourPerDay(bo))).first;
    return it->second;
}
} // namespace

TBcd TBO_PayrollItem_Rule_Bcd2TimeMinute::GetWorkingHourPerDay(IBO& bo) { return ItemWorkingHours(bo, FHours); }

void TBO_PayrollItem_Rule_Bcd2TimeMinute::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Without this check a typed 100 minutes would become 0.20833333 days, and that quantity would
    // write back 99.9999984 minutes over what the user entered.
    if (BORuleWriting(bo))
        return;
    const TBcd hour = GetHour(bo);
    const TBcd quantity = bo.GetFieldValue(FBcdField).AsBcd();
    // For example, 1.5 days at 8 hours gives 1.5 x 60 x 8 = 720 minutes; with 0 working hours the
    // minutes become 0.
    TBORuleWrite::Set(bo, QStringLiteral("TimeInMinute"), TVariant(ItemDecimal(Exact(quantity) * 60 * Exact(hour))));
}

TBcd TBO_PayrollItem_Rule_TimeMinute2Bcd::GetWorkingHourPerDay(IBO& bo) { return ItemWorkingHours(bo, FHours); }

void TBO_PayrollItem_Rule_TimeMinute2Bcd::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (BORuleWriting(bo))
        return;
    const TBcd hour = GetHour(bo);
    TBcd quantity;
    // With no hours to divide by, the quantity keeps its initial zero, and that zero is still
    // written over the old one.
    if (!hour.IsZero())
        quantity = ItemDecimal(Exact(bo.GetFieldValue(QStringLiteral("TimeInMinute")).AsBcd()) / 60 / Exact(hour));
    TBORuleWrite::Set(bo, FBcdField, TVariant(quantity));
}

void TBO_PayrollItem_Rule_Time2TimeMinute::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // An ordinary write, not one through TBORuleWrite, so it is not marked as a rule's own and a
    // rule on TimeInMinute can go on to update the quantity. 01:30 gives 90.
    bo.SetFieldValue(QStringLiteral("TimeInMinute"), TVariant(TBO_Rule_Time2TimeMinute::MinutesOf(value.AsDateTime())));
}

namespace {
// Only an exact "D" means days; any other unit type, an empty one included, counts as hours.
bool OvertimeCountsInDays(IBO& bo) { return bo.GetFieldValue(QStringLiteral("UnitType")).AsString() == QLatin1String("D"); }
} // namespace

// Two units are 2 x 60 x 8 = 960 minutes for "D" with 8 working hours, and 2 x 60 x 1 = 120
// otherwise. The opposite rule must choose the same hour, or the two fields would disagree.
TBcd TBO_Overtime_Rule_Bcd2TimeMinute::GetHour(IBO& bo) { return OvertimeCountsInDays(bo) ? GetWorkingHourPerDay(bo) : TBcd(1); }

TBcd TBO_Overtime_Rule_TimeMinute2Bcd::GetHour(IBO& bo) { return OvertimeCountsInDays(bo) ? GetWorkingHourPerDay(bo) : TBcd(1); }

// ---- Allowance tax code ------------------------------------------------------------

void TBO_PayrollItem_Rule_TaxCode_DisplayText::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    // The inherited text is set first and remains the result when there is no year or no alias.
    TRule_Value::DoGetDisplayText(bo, field, text);
    const int year = GetTaxYear(bo);
    if (year <= 0)
        return;
    QString alias;
    if (TBO_Allowance_Rule_TaxCode::AliasOf(year, bo.GetFieldValue(field).AsString(), alias))
        text = alias;
}

int TBO_Allowance_Pending_Rule_TaxCode_DisplayText::GetTaxYear(IBO& bo)
{
    const TDateTime post = bo.GetFieldValue(QStringLiteral("PostDate")).AsDateTime();
    // Year 0 stands for no date and makes the caller keep the stored code.
    return post.IsNull() ? 0 : post.Year();
}

int TBO_Allowance_Processed_Rule_TaxCode_DisplayText::GetTaxYear(IBO& bo)
{
    const auto store = bo.DataStore();
    // The run key comes from the parameters the rows were requested with, not from a field of the
    // row, so all rows of one dataset share the same year.
    const TVariant* prKey = store ? store->Rows()->Params().Find(QStringLiteral("PRKey")) : nullptr;
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!prKey || prKey->IsNull() || !broker)
        return 0;
    const IBOBindingPtr run = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Process.OPF"));
    if (!run)
        return 0;
    // The key must be set before Load, which uses it to pick the run.
    run->Params().Set(QStringLiteral("PRKey"), *prKey);
    const IBOPtr process = run->Load();
    // A run that cannot be loaded, or comes back unfilled, also gives 0, so the code is shown as
    // stored.
    return process && process->IsFilled() ? process->GetFieldValue(QStringLiteral("PayYear")).AsInteger() : 0;
}
