#pragma once
// "Time Attendance Log": the clock pairs of the attendance review corrected
// (clock in, clock out, overtime flag, break time). Each accepted cell goes
// at once into the review's pairs and clock records (TTALogPairEdit); a
// refused one stays as it was and its reason is told once through the
// dialog service. "Recalculate" closes with OK; the review then recalculates
// the days touched. In error mode only the pairs missing a side are shown,
// with their Clock Status and the count of errors in the caption; a
// clock-out without a clock-in may be removed there ("Remove Clock Out"),
// asked first, before its month is paid and after.

#include <QtWidgets/QDialog>
#include <memory>

#include "Cloud.TA.LogPair.Edit.h"

class QLabel;
class QPushButton;
class TGridView;
class TTAGridModel;

class TEF_TimeAttendance_Log : public QDialog {
    Q_OBJECT
public:
    TEF_TimeAttendance_Log(QWidget* owner, const IDataSnapBrokerPtr& broker, IMemDataSetPtr clockRecords, TDateTime maxDate, int64_t tempAutoKey,
        bool errorMode);
    ~TEF_TimeAttendance_Log() override;

    void SetLogPairRecords(const IMemDataSetPtr& pairs);
    TTALogPairEdit& Edit() { return *FEdit; }
    bool IsEdited() const { return FEdit->IsEdited(); }
    TGridView* Grid() const { return FGrid; }
    TTAGridModel* Model() const { return FModel; }
    QPushButton* RecalculateButton() const { return FRecalculate; }
    QPushButton* RemoveClockOutButton() const { return FRemoveClockOut; }
    // The focused row's clock-out removed, when the clerk says so.
    void RemoveClockOut();

private:
    bool Write(int sourceRow, const QString& field, const TVariant& value);
    void RefreshGrid();

    std::unique_ptr<TTALogPairEdit> FEdit;
    QLabel* FErrorLabel;
    TGridView* FGrid;
    TTAGridModel* FModel = nullptr;
    QPushButton* FRecalculate;
    QPushButton* FRemoveClockOut;
    // The row focused, as a row of the editor's rows (-1: none).
    int FocusedRow() const;
    void FollowFocus();
};
