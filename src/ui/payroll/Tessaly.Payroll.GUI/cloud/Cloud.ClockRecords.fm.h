#pragma once
// The "Time Attendance" page until the attendance review is built: the log
// pairs the last synchronisation's clock-log processor made, read only.

#include <QtWidgets/QWidget>

#include "Payroll.Cloud.Sync.h"

class QLabel;
class TDataSetGridModel;
class TGridView;

class TfmCloudClockRecords : public QWidget {
    Q_OBJECT
public:
    explicit TfmCloudClockRecords(QWidget* owner = nullptr);
    void Load(const TTimeAttendanceDataSets& dataSets, const std::array<TDateTime, 2>& dates);
    // Unsaved changes of the review (none here).
    bool IsEdited() const { return false; }
    void SetIsEdited(bool) {}
    TGridView* Grid() const { return FGrid; }

private:
    QLabel* FPeriod;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
};
