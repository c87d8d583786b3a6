/*
 * Reads an employee's day types into a map by date, words one day type as a line of text and puts
 * the collected lines to the user as a single yes/no question. The pieces share no state. An empty
 * line from the wording step marks a day that needs no question, so such lines are to be left out
 * before the question is asked.
 */
#include "Leave.DaysOff.h"

#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Options.h"
#include "Payroll.ResStr.Leave.h"

std::map<QDate, int> LeaveCalendarDayTypes(const IDataSnapBrokerPtr& broker, const QString& employee, QDate from, QDate to)
{
    std::map<QDate, int> types;
    // Without a broker the map is empty, just as for a range that has no rows.
    const IBOBindingPtr calendar = broker ? TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("TA.WorkCalendar.OPF")) : nullptr;
    if (!calendar)
        return types;
    calendar->Params().Set(QStringLiteral("Employee"), TVariant(employee));
    calendar->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::FromDate(from)));
    // The range ends on the last millisecond of the last day: for 9 March that is 10 March 00:00
    // less 1 ms, so a time on 9 March still falls inside.
    calendar->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::FromMs(TDateTime::FromDate(to.addDays(1)).Ms() - 1)));
    const IMemDataSetPtr rows = calendar->Load()->DataStore()->Rows();
    for (int r = 0; r < rows->RecordCount(); ++r) {
        rows->SetRecNo(r);
        // A null type is stored as 0, which LeaveDayOffLine words as no day off. If a date comes
        // twice, the later row wins.
        const TVariant type = rows->FieldByName(QStringLiteral("DayType"))->AsVariant();
        types[rows->FieldByName(QStringLiteral("CalDate"))->AsVariant().AsDateTime().ToDate()] = type.IsNull() ? 0 : type.AsInteger();
    }
    return types;
}

QString LeaveDayOffLine(int dayType, QDate day, const QString& what)
{
    // The special-rate rest days are rest days too.
    const TResStr* kind = nullptr;
    // Types 1, 4, 5 and 6 read as a rest day and 2 as a public holiday; 0, 3 and the rest give an
    // empty line.
    if (dayType == 1 || (dayType >= 4 && dayType <= 6))
        kind = &rc_LeaveDayOffRestDay;
    else if (dayType == 2)
        kind = &rc_LeaveDayOffPublicHoliday;
    if (!kind)
        return QString();
    const QString date = day.toString(TDisplayFormat::Date());
    return FormatResString(*kind, { what.isEmpty() ? date : FormatResString(rc_LeaveDayOffOfEmployee, { what, date }) });
}

namespace {
bool LeaveAskDaysOff(const TResStr& question, const QStringList& lines)
{
    // Only an explicit Yes counts as consent.
    return TDialogs::Current()->Ask(TQuestionKind::Confirmation, FormatResString(question, { lines.join(QStringLiteral("\r\n")) }), qb_Yes | qb_No)
        == qb_Yes;
}
} // namespace

bool LeaveAskDaysOffChosen(const QStringList& lines) { return LeaveAskDaysOff(rc_LeaveDaysOffChosen, lines); }
bool LeaveAskDaysOffSaved(const QStringList& lines) { return LeaveAskDaysOff(rc_LeaveDaysOffSaved, lines); }
