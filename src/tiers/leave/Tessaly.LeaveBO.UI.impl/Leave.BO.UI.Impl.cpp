/*
 * Puts the questions a leave entry raises to the user: first whether the day exceeds the type's
 * entitlement limit, then whether the date holds more than one day of leave. A refusal cancels the
 * pending row, and a transfer changes its leave type. Over a range of days one limit answer is
 * held and reused, under the count set by HoldLimitAnswer. Dates confirmed above one day gather
 * until a save succeeds and travel with each save as a parameter. Separately, a calendar rule
 * warns before changed holidays are saved for a calendar in use.
 */
#include "Leave.BO.UI.Impl.h"

#include <QtCore/QLocale>

#include "BO.Binding.h"
#include "BO.Question.h"
#include "Format.h"
#include "Leave.ExceedDays.h"
#include "Options.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ResStr.Leave.h"
#include "SQL.Clauses.h"

namespace {

const QString kLeaveUIDateFormat = TDisplayFormat::Date();
const QString kExceedLimitPrompt = QStringLiteral("Allow \"<<User>>\" to apply leave exceed leave entitle limit?");

// Compares the calendar dates alone, so a time of day on either side makes no difference.
bool LeaveUISameDate(TDateTime a, TDateTime b) { return a.ToDate() == b.ToDate(); }

// The days of one type in a list "AL=12;MC=14"; 0 when the type has no
// entry or an empty one.
TBcd LeaveUIDaysOf(const QString& list, const QString& type)
{
    // The first exact match wins and an entry without "=" is passed over: in "AL;MC=14", MC gives
    // 14 and AL gives 0.
    for (const QString& entry : list.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(u'=');
        if (eq < 0 || entry.left(eq) != type)
            continue;
        const QString days = entry.mid(eq + 1).trimmed();
        return days.isEmpty() ? TBcd() : TBcd::Parse(days);
    }
    return TBcd();
}

ISQLClausePtr LeaveUIEq(const char* column, const IValuePtr& value)
{
    return std::make_shared<TSQLEqualsPredicate>(QString::fromLatin1(column), value);
}

// The right side is wrapped as an operand naming a column, which makes this a join condition;
// LeaveUIEq compares a column with a value.
ISQLClausePtr LeaveUIOn(const char* left, const char* right)
{
    return std::make_shared<TSQLEqualsPredicate>(QString::fromLatin1(left), TSQLOperand(QString::fromLatin1(right)));
}

} // namespace

void TBO_LV_App_UI::CheckDay()
{
    if (!IsFilled() || GetLeaveDay().IsZero())
        return;
    // Identity and edit state are noted before the limit check, since that check may cancel the
    // row and leave another one current.
    const QString self = GetGUID();
    const bool pending = IsInserting() || IsEditing();
    CalcEntitleDaysOfAMonth();
    // A refused day went with its row, or its change was undone: nothing
    // more to ask.
    if (!IsFilled() || GetGUID() != self || (pending && !IsInserting() && !IsEditing()))
        return;
    const TDateTime date = GetLeaveDate();
    // The current row counts with its present day and is skipped in the loop, so it is not added
    // twice. Leave of every type counts: 0.5 AL and 0.5 MC make 1 and pass, 0.5 and 1 make 1.5 and
    // ask.
    TBcd total = GetLeaveDay();
    for (const auto& [guid, item] : GetItems())
        if (guid != self && LeaveUISameDate(item->GetDate(), date))
            total += item->GetDay();
    if (total <= TBcd(1))
        return;
    if (!TQuestions::Confirm(TQuestionKind::Warning, FormatResString(rc_TotalDaysTakenOnDateAlreadyExceedOneDay, { date.ToDate().toString(kLeaveUIDateFormat) })))
        Cancel();
    else
        FExceedConfirmed.insert(TLeaveExceedDays::Entry(date.ToDate()));
}

void TBO_LV_App_UI::BeforeApplyUpdates()
{
    TBO_LV_App::BeforeApplyUpdates();
    if (const auto client = FindBOProperty<IDataSnapClient>(*this)) {
        // The parameter is set even when no date was confirmed.
        client->SetOptionalParam(QStringLiteral("ExceedDayConfirmed"), TVariant(TLeaveExceedDays::Join(FExceedConfirmed)));
    }
}

void TBO_LV_App_UI::AfterApplyUpdates(bool applied)
{
    // After a failed save the confirmed dates stay, so a retry sends them again.
    TBO_LV_App::AfterApplyUpdates(applied);
    if (applied)
        FExceedConfirmed.clear();
}

void TBO_LV_App_UI::CalcEntitleDaysOfAMonth()
{
    const auto broker = BrokerOf(*this);
    if (!broker)
        return;
    const QString leaveType = GetLeaveType();
    const auto types = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("LV.LeaveType.OPF"));
    if (!types)
        return;
    types->Params().Set(QStringLiteral("Code"), TVariant(leaveType));
    // Types without an entitlement have no limit to check and end here.
    const auto type = IntfCast<IBO_LV_Type>(types->Load());
    if (!type->IsFilled() || !type->GetIsEntitle())
        return;
    const QString typeName = type->GetDescription();

    const TDateTime date = GetLeaveDate();
    const TVariant yearProperty = DataSetPropertyOf(*this, QStringLiteral("Year"));
    // A missing Year becomes 0, which matches no leave date, so nothing is asked. The Entitle and
    // BF lists below belong to one year, hence a date outside it is not checked against them.
    const int year = yearProperty.IsNull() ? 0 : yearProperty.AsInteger();
    if (date.IsNull() || date.Year() != year)
        return;

    // Collects the other rows of the same type and year; the current row is left out because it
    // goes to Check on its own.
    const QString self = GetGUID();
    std::vector<TLeave> taken;
    for (const auto& [guid, item] : GetItems())
        if (guid != self && item->GetCode() == leaveType && !item->GetDate().IsNull() && item->GetDate().Year() == year)
            taken.push_back(TLeave(item->GetDate(), item->GetDay()));
    const TBcd entitle = LeaveUIDaysOf(LeaveAppData::DecodedProperty(*this, QStringLiteral("Entitle")), leaveType);
    const TBcd bf = LeaveUIDaysOf(LeaveAppData::DecodedProperty(*this, QStringLiteral("BF")), leaveType);

    const QString employee = Employee();
    auto select = TSQLSelectClause::New();
    select->AddField("Code").AddField("Name").AddField("JoinDate").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    select->SetWhere(LeaveUIEq("Code", TValueString::New(employee)));
    const IDSPtr row = TDataSnapClient_BO::Open(*this, select);
    const bool found = row && !row->Eof();
    const QString name = found ? row->FieldByName(QStringLiteral("Name"))->AsString() : QString();
    // An employee not found gives an empty name and a null join date, and the check still runs.
    const TDateTime joined = found ? row->FieldByName(QStringLiteral("JoinDate"))->AsDateTime() : TDateTime();

    TLeaveLimit limit(joined, entitle, bf, -8);
    limit.SetTaken(taken);
    const TLeaveLimitResult r = limit.Check(TLeave(date, GetLeaveDay()));
    if (r.Allowed)
        return;
    TBcd yearTaken = GetLeaveDay();
    for (const TLeave& l : taken)
        yearTaken += l.Day;
    // This is the balance of the whole year, apart from the limit just checked. With 14 entitled
    // and 2.5 brought forward, 17 days taken leave -0.5, which is below zero; 16.5 leave 0, which
    // is not.
    const TBcd balance = entitle + bf - yearTaken;
    const bool belowZero = balance < TBcd();
    // A range's answer holds for its later days, but a day that takes the
    // year's balance below zero is asked about again unless the answer was
    // given knowing it.
    if (FFollowing >= 0 && FHeldAnswer >= 0 && (FHeldBelowZero || !belowZero || !FPromptExceedLimit)) {
        TakeLimitAnswer(FHeldAnswer, employee);
        return;
    }
    // Outside a range (FFollowing negative) nothing is stored, so the next day over the limit is
    // asked about afresh.
    const auto hold = [&](int answer) {
        if (FFollowing < 0)
            return;
        FHeldAnswer = answer;
        FHeldBelowZero = belowZero;
    };
    if (!FPromptExceedLimit) {
        // Without the prompt the access right alone decides between allowed (0) and refused (1);
        // unpaid leave is not offered.
        const int answer = MayExceedLimit(name, typeName, r) ? 0 : 1;
        hold(answer);
        TakeLimitAnswer(answer, employee);
        return;
    }
    const QString month = QLocale().monthName(r.Month, QLocale::LongFormat);
    QString message = FormatResString(rc_YouHaveTakenNumDaysOfLeaveType_ButLeaveTypeLimitForMonthYearIsNumDays,
        { r.Taken.ToString(true), typeName, typeName, month, date.Year(), r.Entitle });
    if (belowZero)
        message += QStringLiteral("\r\n") + FormatResString(rc_LeaveYearBalanceBelowZero, { typeName, year, balance.ToString(true) });
    // On the last day of a range FFollowing is 0 and the line is left out, as no later day would
    // use the answer.
    if (FFollowing > 0)
        message += QStringLiteral("\r\n") + LoadResString(rc_LeaveLimitAnswerHoldsForDaysPicked);
    // The order fixes the answer codes that TakeLimitAnswer reads: 0 allows, 1 refuses, 2
    // transfers to unpaid leave.
    const QStringList choices { LoadResString(rc_Allow), LoadResString(rc_NotAllow), LoadResString(rc_TransferToUnpaidLeave) };
    for (;;) {
        int choice = TQuestions::Current()->Choose(LoadResString(rc_LeaveApplication), message, choices);
        if (choice < 0 || choice > 2)
            choice = 1; // closed without a choice: not allowed
        // Choosing to allow without the right brings the same question back, so the user can still
        // refuse or transfer.
        if (choice == 0 && !MayExceedLimit(name, typeName, r))
            continue;
        hold(choice);
        TakeLimitAnswer(choice, employee);
        return;
    }
}

void TBO_LV_App_UI::HoldLimitAnswer(int following)
{
    // Zero or more keeps an answer already held, a negative count ends the range and drops it:
    // calls with 2, 1 and 0 share one answer, and -1 clears it.
    FFollowing = following;
    if (following < 0)
        FHeldAnswer = -1;
}

void TBO_LV_App_UI::TakeLimitAnswer(int answer, const QString& employee)
{
    // Answer 0 matches neither branch and leaves the row as entered.
    if (answer == 1) {
        Cancel();
        return;
    }
    if (answer != 2)
        return;
    const QString unpaid = UnpaidType(employee);
    if (!unpaid.isEmpty()) {
        BeginUpdate();
        SetLeaveType(unpaid);
        EndUpdate();
    }
}

bool TBO_LV_App_UI::MayExceedLimit(const QString& employeeName, const QString& typeName, const TLeaveLimitResult& r)
{
    const auto broker = BrokerOf(*this);
    TRightRequest request;
    request.ID = QString::fromUtf16(ar_ApplyLeaveExceedLeaveEntitleLimit);
    request.Action = 1;
    request.Message = LoadResString(rc_YouDoNotHavePermissionToApplyLeaveExceedLeaveEntitleLimit);
    request.Prompt = kExceedLimitPrompt;
    // These lines describe the case for the permission request; the entitlement is that of the
    // checked month, to one decimal, so 7 reads 7.0.
    request.Details = QStringList {
        QStringLiteral("Employee=") + employeeName,
        QStringLiteral("Leave Type=") + typeName,
        QStringLiteral("Leave Taken=") + r.Taken.ToString(true),
        Format(QStringLiteral("Leave Entitle (%s)=%s"), { QLocale().monthName(r.Month, QLocale::LongFormat), FormatFloat(QStringLiteral("0.0"), r.Entitle.ToExact()) }),
    };
    return HasRightOrGranted(broker ? broker->GetSession() : nullptr, request);
}

QString TBO_LV_App_UI::UnpaidType(const QString& employee)
{
    // Goes from the employee's leave group through the group's lines to their types, so an unpaid
    // type outside the group is not picked.
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("C.Code"));
    ISQLClausePtr from = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("LV_GROUP_DTL B")), LeaveUIOn("A.LeaveGroup", "B.Code"));
    from = std::make_shared<TSQLInnerJoinClause>(from, std::make_shared<TSQLTableClause>(QStringLiteral("LV_TYPE C")), LeaveUIOn("B.LeaveType", "C.Code"));
    s->AddFrom(from);
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(LeaveUIEq("A.Code", TValueString::New(employee)));
    where->Add(LeaveUIEq("C.IsUnpaid", TValueInteger::New(1)));
    where->Add(LeaveUIEq("C.IsActive", TValueInteger::New(1)));
    s->SetWhere(where);
    s->AddOrderBy(QStringLiteral("C.Code"));
    const IDSPtr rows = TDataSnapClient_BO::Open(*this, s);
    // The lowest code wins when the group has several active unpaid types; no row gives an empty
    // text, on which the caller leaves the type unchanged.
    return rows && !rows->Eof() ? rows->Field(0)->AsString() : QString();
}

// --- Holiday calendars ---------------------------------------------------------

void TBO_LV_Calendar_UI_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    const auto days = bo.Find(QStringLiteral("CalendarDays"));
    // Changes to the calendar's header alone need no notice, so the employee query is skipped for
    // them.
    if (!days || !days->DataStore()->Rows()->HasChanges())
        return;
    auto select = TSQLSelectClause::New();
    select->AddField("Code").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    select->SetWhere(LeaveUIEq("Calendar", TValueString::New(bo.GetFieldValue(QStringLiteral("Code")).AsString())));
    const IDSPtr rows = TDataSnapClient_BO::Open(bo, select);
    // One employee on the calendar is enough for the notice. It only informs: no answer is taken
    // and the save goes on.
    if (rows && !rows->Eof())
        TQuestions::Inform(LoadResString(rc_ThisOperationMayTakeSomeTime));
}

void TBO_LV_Calendar_UI::CreateRules(IRules& rules)
{
    // The inherited rules are added first, and the notice joins them.
    TBO_LV_Calendar::CreateRules(rules);
    rules.Add(std::make_shared<TBO_LV_Calendar_UI_Rule>());
}
