#pragma once
// Attendance of a throwaway company (TPayrollSeed) as the attendance reports
// read it: work sessions and the calendar days they make (through the
// engine's session arithmetic), clock records run through the clock-log
// processor, and the processor's pairs, daily summaries and transactions
// stored by the synchronisation's attendance store. Summaries, pairs and
// transactions are never written by hand here. Tests and the benchmark link
// it (target Tessaly.TA.DP.testing).

#include <map>

#include "Payroll.Seed.h"
#include "DB.MemDataSet.h"

class TTAReportSeed {
public:
    explicit TTAReportSeed(TPayrollSeed& seed);

    struct TBreak {
        int Start = 0, Duration = 0; // minutes from the session's start
    };
    // A work session starting at hour:minute, of duration minutes, with up
    // to three breaks and the leave rule of the GUID.
    void Session(const QString& code, int hour, int minute, int duration, const std::vector<TBreak>& breaks = {},
        const QString& leaveRule = QString(), int lateInBuffer = 0, int earlyOutBuffer = 0);
    // A rule script of the company's own under a new GUID; answers the
    // GUID.
    QString Script(const QString& name, const QString& text);
    // A calendar day: a work day of the session, or (no session) a day of
    // the given type. Answers its key.
    int64_t Day(const QString& employee, TDateTime date, int dayType, const QString& session = QString());
    // Monday to Friday work days of the session, Saturday and Sunday rest
    // days, from one date to another.
    void Weeks(const QString& employee, TDateTime from, TDateTime to, const QString& session);

    // Clock records, at the time clocked and (when given) the time after
    // adjustment.
    struct TClock {
        TDateTime At;
        TDateTime Adjusted {}; // At when null
        bool Traveller = false;
        QString Remark {};
        QByteArray Attachments {};
        // On a clock-out: the employee claims the time beyond the session
        // as overtime, less a break of so many minutes.
        bool Overtime = false;
        int OvertimeBreak = 0;
    };
    void ClockIn(const QString& employee, const TClock& clock);
    void ClockOut(const QString& employee, const TClock& clock);
    // A clock-in and a clock-out on the day, "hh:mm" each.
    void Pair(const QString& employee, TDateTime day, const char* in, const char* out);
    // The same, the clock-out claiming overtime.
    void OvertimePair(const QString& employee, TDateTime day, const char* in, const char* out, int breakMinutes = 0);

    // A leave application day (what the leave module's view shows).
    void LeaveDay(const QString& employee, TDateTime date, const QString& leaveType, const QString& description, const char* days = "1");

    // Runs the clock-log processor over the records given since the last
    // run (from firstDay on, today being the day after lastDay) and stores
    // the rows it made. Answers the number of records it left unpaired.
    int Process(TDateTime firstDay, TDateTime lastDay);

    // Decides the day's overtime, as the review screen does: "OT" posts it
    // to a pay item, "CC" cancels it.
    void AssignOvertime(const QString& employee, TDateTime date, const QString& piType = QStringLiteral("OT"),
        const QString& piCode = QStringLiteral("OT1"));

    // Many rows in one transaction (for measurements): the employees' stored
    // rows are made by the processor as above.
    TPayrollSeed& Seed() { return FSeed; }

private:
    void Clock(const QString& employee, int type, const TClock& clock);

    TPayrollSeed& FSeed;
    IMemDataSetPtr FLog;
    // The sessions' stored values by code (start, duration, breaks, buffers).
    std::map<QString, std::vector<TVariant>> FSessions;
    int64_t FNextRecord = 1;
};

// "hh:mm" on the day.
TDateTime TAAt(TDateTime day, const char* time);
