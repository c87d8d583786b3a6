/*
 * Runs a schedule or location processor over many employees and then lets the user overwrite the
 * conflicts it met. Both Run overloads pass the work to the shared writer, which calls back with
 * an employee's rows; the processor is bound to them before the step runs. ResolveConflicts reads
 * the processor's conflicts, so it belongs after a run, and sends the chosen days through Run
 * again.
 */
#include "TA.Calendar.Tools.h"

#include <QtWidgets/QWidget>

#include "Dialog.Service.h"
#include "Payroll.ResStr.TA.h"
#include "Progress.Window.h"
#include "TA.ConflictEmp.fm.h"

QString TACalendarTools::DayTypeName(int dayType)
{
    switch (dayType) {
    case 1:
        return LoadResString(rc_RestDay);
    case 2:
        return LoadResString(rc_PublicHoliday);
    case 3:
        return QStringLiteral("Work Schedule");
    case 4:
        return LoadResString(rc_RestDay_SpecialRate_1);
    case 5:
        return LoadResString(rc_RestDay_SpecialRate_2);
    case 6:
        return LoadResString(rc_RestDay_SpecialRate_3);
    // An unknown type shows as its number, so 9 gives "9".
    default:
        return QString::number(dayType);
    }
}

// FBroker copies the pointer before FWrite takes it by move. Members are initialised in
// declaration order, so FBroker must stay declared ahead of FWrite.
TTAScheduleRun::TTAScheduleRun(IDataSnapBrokerPtr broker, int year)
    : FBroker(broker)
    , FWrite(std::move(broker), year)
{
}

IProgressSink& TTAScheduleRun::Progress()
{
    // Made on first use and kept, so an overwrite after a run reports in the same window.
    if (!FProgress)
        FProgress = TProgressWindows::New();
    return *FProgress;
}

void TTAScheduleRun::Run(TWorkSchedule_Processor& processor, QStringList employees, const QString& caption, const TText& text, const TStep& step)
{
    FWrite.Run(Progress(), QStringLiteral("TA.WorkCalendar.OPF"), std::move(employees), caption, text, [&](const IBOPtr& rows, const QString& employee) {
        processor.SetBO(IntfCast<IBO_TA_Calendar>(rows));
        step(processor, employee);
    });
}

void TTAScheduleRun::Run(TLocation_Processor& processor, QStringList employees, const QString& caption, const TText& text, const TLocationStep& step)
{
    FWrite.Run(Progress(), QStringLiteral("TA.WorkLocation.OPF"), std::move(employees), caption, text, [&](const IBOPtr& rows, const QString& employee) {
        processor.SetBO(IntfCast<IBO_TA_Location>(rows));
        step(processor, employee);
    });
}

bool TTAScheduleRun::ResolveConflicts(TWorkSchedule_Processor& processor, QWidget* owner)
{
    if (processor.Conflicts().empty())
        return false;
    TfmConflictEmp dialog(owner);
    dialog.SetDatas(processor.Conflicts(), FBroker);
    if (!TDialogs::Current()->ShowDialog(dialog))
        return false;
    // Kept in a local because the step below looks up each employee's days in it; the employees
    // come from its keys, so at() finds them.
    const auto selected = dialog.Selected();
    QStringList employees;
    for (const auto& [employee, days] : selected)
        employees << employee;
    Run(processor, employees, LoadResString(rc_OverwriteSchedule),
        [](const QString& e) { return FormatResString(rc_OverwritingConflictSchedule, { e }); },
        [&selected](TWorkSchedule_Processor& p, const QString& e) { p.OverwriteConflictSchedule(selected.at(e)); });
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_ConflictScheduleOverwriteDone));
    return true;
}
