/*
 * Adds the screens' checks to the work session and location objects. For a session, the rule
 * compares old and new schedule fields before the save, finds the employee-years that use it, and
 * after a confirmation rebuilds and saves those calendars. The transaction opened for this stays
 * in the rule across the session's own save, and the after-save call ends it. For a location,
 * Calculate restores refused edits before raising the message.
 */
#include "TA.BO.UI.h"

#include "App.Clock.h"
#include "BO.Binding.h"
#include "BO.Question.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "Payroll.ResStr.TA.h"
#include "SQL.Clauses.h"
#include "TA.WorkSchedule.Processor.h"

namespace {

// Old and new value of a field of the current row, as the same text (a null
// value being empty text).
bool TASessionUIChanged(const IMemDataSetPtr& rows, const char* field)
{
    const QString name = QString::fromLatin1(field);
    const TVariant before = rows->OldValue(name);
    const TVariant now = rows->FieldByName(name)->AsVariant();
    // Null and empty text count as equal, so with one side null the field has changed only if the
    // other holds some text: null to 0 is a change, null to an empty string is not.
    if (before.IsNull() || now.IsNull())
        return before.IsNull() != now.IsNull() && !(before.IsNull() ? now : before).AsString().isEmpty();
    return before.AsString() != now.AsString();
}

// One unit of the rebuild: each pair gets its own processor, calendar binding and progress text.
struct TTAEmployeeYear {
    QString Employee;
    int Year;
};

} // namespace

void TBO_TA_Session_UI_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    // The returns below must leave no transaction behind, because DoAfterApplyUpdates takes an
    // empty member to mean that this save has nothing to end.
    FTransaction.reset();
    const IMemDataSetPtr rows = bo.DataStore()->Rows();
    if (!rows->HasChanges() || rows->IsEmpty() || rows->Eof())
        return;
    // A change of code, description, colour, activity, default flag or leave
    // rule alone touches no calendar.
    static const char* const kScheduleFields[] = { "LogClock", "LogGPS", "LogPhoto", "LateInBuffer", "EarlyOutBuffer", "WorkStart", "WorkEnd",
        "BreakStartTime1", "BreakEndTime1", "BreakStartTime2", "BreakEndTime2", "BreakStartTime3", "BreakEndTime3" };
    bool changed = false;
    for (const char* f : kScheduleFields)
        if (rows->FindField(QString::fromLatin1(f)) && TASessionUIChanged(rows, f))
            changed = true;
    if (!changed)
        return;
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    // The calendar rows still carry the code from before the edit, so a session renamed from S08
    // to S09 must be searched for as S08.
    const QString code = rows->OldValue(QStringLiteral("Code")).AsString();
    if (!broker || code.isEmpty())
        return;
    const IDBConnectionPtr connection = TDataSnapConnections::Of(*broker);

    // The calendars are found by the code as loaded, from today on.
    auto s = TSQLSelectClause::New();
    s->SetDistinct(true);
    // Distinct pairs of employee and year reduce many days to one rebuild each; days in July 2025
    // and January 2026 give two pairs for the same employee.
    s->AddField("Employee").AddField("EXTRACT(YEAR FROM CalDate) AS CalYear").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("TA_CALENDAR")));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Session"), SQLParam(TVariant(code))),
        std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QStringLiteral("CalDate"), SQLParam(TVariant(TAppClock::Today()))),
    }));
    s->AddOrderBy(QStringLiteral("Employee")).AddOrderBy(QStringLiteral("CalYear"));
    // The pairs are read out in full first, so the query is finished before the question is asked
    // and before the rebuild writes to the same table.
    std::vector<TTAEmployeeYear> found;
    for (const IDSPtr r = connection->Open(s); !r->Eof(); r->Next())
        found.push_back({ r->Field(0)->AsString(), r->Field(1)->AsInteger() });
    if (found.empty() || !TQuestions::Confirm(TQuestionKind::Confirmation, LoadResString(rc_SessionHasExistingSchedules)))
        return;

    // Ended by DoAfterApplyUpdates, after the session's own save.
    FTransaction = connection->StartTransaction();
    auto& session = dynamic_cast<TBO_TA_Session_UI&>(bo);
    IProgressSink& sink = session.ProgressSink();
    TProgressScope progress(sink, LoadResString(rc_ResetSchedule));
    for (const TTAEmployeeYear& ey : found) {
        TWorkSchedule_Processor processor(ey.Year);
        const IBOBindingPtr calendar = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("TA.WorkCalendar.OPF"));
        // A throw from here on leaves FTransaction set; the caller's DoAfterApplyUpdates with
        // applied false then rolls back the calendars already saved.
        if (!calendar)
            throw EUserError(QStringLiteral("Business object TA.WorkCalendar.OPF not found"));
        calendar->Params().Set(QStringLiteral("Employee"), TVariant(ey.Employee));
        calendar->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(ey.Year, 1, 1)));
        // The range ends at the last millisecond of 31 December because the calendar query
        // compares time stamps; ending at midnight would drop a row of that day that carries a
        // time.
        calendar->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDateTime(ey.Year, 12, 31, 23, 59, 59, 999)));
        processor.SetBO(IntfCast<IBO_TA_Calendar>(calendar->Load()));
        // The processor gets the edited session object itself, since its new times have not been
        // sent to the database yet.
        processor.ProcessCalendarDates(Self<IBO_TA_Session>(&session));
        sink.SetText(FormatResString(rc_ResettingAllExistingFutureSchedules, { ey.Employee, ey.Year }));
        processor.ProcessWorkSchedule(false, true, true);
        calendar->Save();
    }
}

void TBO_TA_Session_UI_Rule::DoAfterApplyUpdates(IBO& bo, bool applied)
{
    TRule_BO::DoAfterApplyUpdates(bo, applied);
    // Moved out first, so the member is already empty if Commit or Rollback throws, and a later
    // save can't end the same transaction again.
    const IDBTransactionPtr transaction = std::move(FTransaction);
    FTransaction.reset();
    if (!transaction)
        return;
    if (applied)
        transaction->Commit();
    else
        transaction->Rollback();
}

IProgressSink& TBO_TA_Session_UI::ProgressSink()
{
    // Without a sink from the caller, one is created on first use and then kept for this object's
    // later saves.
    if (!FSink)
        FSink = TProgressSinks::New();
    return *FSink;
}

void TBO_TA_Session_UI::CreateRules(IRules& rules)
{
    TBO_TA_Session::CreateRules(rules);
    rules.Add(std::make_shared<TBO_TA_Session_UI_Rule>());
}

void TBO_TA_Location_UI::Calculate()
{
    TBO_TA_Location::Calculate();
    const TDateTime today = TAppClock::Today();
    // The old items are the locations as saved, by GUID; a record without an entry there is
    // treated as new and handled further down.
    const auto saved = GetOldItems().find(GetGUID());
    if (saved != GetOldItems().end()) {
        const ITALocation& old = *saved->second;
        // A saved location from today on may change freely; a past one only
        // in its description.
        if (old.GetCalDate().DateOnly() >= today)
            return;
        // Dates are compared by day, without their time. When day, radius and coordinate all
        // match, the edit touched something else, such as the description, and passes.
        if (GetCalDate().DateOnly() == old.GetCalDate().DateOnly() && GetRadius() == old.GetRadius()
            && GetFieldValue(QStringLiteral("GeoCoordinate")).AsString() == old.GetCoordinate())
            return;
        // Put back without the rules, which would run this again, and the
        // snapshot with it.
        DisableRules();
        try {
            SetCalDate(old.GetCalDate());
            SetRadius(old.GetRadius());
            SetFieldValue(QStringLiteral("GeoCoordinate"), TVariant(old.GetCoordinate()));
        } catch (...) {
            EnableRules();
            throw;
        }
        EnableRules();
        // The item object holds its own copy of these values, so it must be put back along with
        // the record or the two would disagree.
        if (const auto current = GetItems().find(GetGUID()); current != GetItems().end()) {
            current->second->SetCalDate(old.GetCalDate());
            current->second->SetRadius(old.GetRadius());
            current->second->SetCoordinate(old.GetCoordinate());
        }
        // Raised last, when the record is restored and the rules are on again, so the caller finds
        // a usable object after the refusal.
        RaiseResString(rc_CannotSetOrModifyLocationForPastDates);
    }
    // A new record without a date yet is let through; the check applies once a date is set.
    if (GetCalDate().IsNull() || GetCalDate().DateOnly() >= today)
        return;
    // Setting the date with the rules on would run Calculate again from inside itself. With today
    // at 18 June, a new location dated 11 June becomes 18 June and is then refused.
    DisableRules();
    try {
        SetCalDate(today);
    } catch (...) {
        EnableRules();
        throw;
    }
    EnableRules();
    if (const auto current = GetItems().find(GetGUID()); current != GetItems().end())
        current->second->SetCalDate(today);
    RaiseResString(rc_CannotSetOrModifyLocationForPastDates);
}
