#pragma once
// "Conflict Employees": the days on which the schedule processor did not
// write a new schedule because an existing different one is there, one row
// per conflict (employee, old and new schedule), from which the user picks
// the ones whose new schedule replaces the old. A conflict whose old day
// starts before today cannot be picked: it would change a past schedule.
// "Overwrite" closes with OK; the caller then has the processor write
// exactly the days picked (Selected).

#include <QtWidgets/QDialog>
#include <map>
#include <vector>

#include "DataSnap.Session.h"
#include "TA.WorkSchedule.Processor.h"

class QCheckBox;
class QTableWidget;

class TfmConflictEmp : public QDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmConflictEmp(QWidget* owner = nullptr);

    using TConflicts = std::map<QString, std::vector<TWorkSchedule_Conflict>>;
    using TSelected = std::map<QString, std::vector<TCalendarDatePtr>>;
    void SetDatas(const TConflicts& datas, const IDataSnapBrokerPtr& broker = nullptr);
    const TSelected& Selected() const { return FSelected; }

    QTableWidget* Grid() const { return FGrid; }
    // Checks or unchecks every row that may be picked.
    void CheckAll(bool on);
    // What Overwrite does; a refusal raises and the dialog stays.
    void Overwrite();

    // "%s\r\n%s - %s": the session and the day's start and end.
    static QString ScheduleText(const TCalendarDate& day);

private:
    TConflicts FDatas;
    TSelected FSelected;
    QTableWidget* FGrid;
    QCheckBox* FAll;
};
