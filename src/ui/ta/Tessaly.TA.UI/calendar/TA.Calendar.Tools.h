#pragma once
// What the calendar screens do to many employees' attendance calendars at
// once, without their widgets: a run of the
// work-schedule processor over the checked employees' calendars of the year
// (the wizard, "Copy From", "Clear All", the conflicts overwrite).
//
// A run is one write (TTAScheduleWrite): every employee's calendar is
// opened for the whole year through "TA.WorkCalendar.OPF", given to the
// processor, rewritten and saved; a refusal half-way leaves every calendar
// as it was. Days before today that carry a session are the processor's to
// keep.

#include <QtCore/QStringList>
#include <functional>
#include <vector>

#include "DataSnap.Session.h"
#include "TA.Location.Processor.h"
#include "TA.Schedule.Write.h"
#include "TA.WorkSchedule.Processor.h"

class IProgressSink;
class QWidget;

namespace TACalendarTools {
// The day type's name as the progress texts give it: "Rest Day", "Public
// Holiday", "Work Schedule", the special-rate texts.
QString DayTypeName(int dayType);
} // namespace TACalendarTools

class TTAScheduleRun {
public:
    TTAScheduleRun(IDataSnapBrokerPtr broker, int year);

    // Runs the step for each employee (sorted by code) under the progress
    // caption, each reported with the text made from its code.
    using TText = std::function<QString(const QString& employee)>;
    using TStep = std::function<void(TWorkSchedule_Processor& processor, const QString& employee)>;
    void Run(TWorkSchedule_Processor& processor, QStringList employees, const QString& caption, const TText& text, const TStep& step);
    // The same over the employees' traveller locations of the year
    // ("TA.WorkLocation.OPF").
    using TLocationStep = std::function<void(TLocation_Processor& processor, const QString& employee)>;
    void Run(TLocation_Processor& processor, QStringList employees, const QString& caption, const TText& text, const TLocationStep& step);

    // When the processor collected conflicts: the conflicts dialog, and on
    // its OK the chosen days written over the old ones (one transaction),
    // then "Conflict schedule overwrite done!". Answers whether it wrote.
    bool ResolveConflicts(TWorkSchedule_Processor& processor, QWidget* owner);

    IProgressSink& Progress();
    // The runs as one write (the wizard's rest days and work schedule).
    void AsOneWrite(const std::function<void()>& runs) const { FWrite.AsOneWrite(runs); }

private:
    IDataSnapBrokerPtr FBroker;
    TTAScheduleWrite FWrite;
    std::shared_ptr<IProgressSink> FProgress;
};
