#pragma once
// The "Time Attendance" page of the cloud screen: the attendance review.
// A synchronisation's processed clock data (TTimeAttendanceReview) under the
// filter on three tabs: Log (an employee-day and its pairs), OT (a day's
// overtime and its action) and Leave (each exception with its action, post
// date, deductible minutes and leave type). Pairs missing a side are put to
// the user at once in the pair editor's error mode. A day whose minutes
// outside work were not marked Is OT says so under the Log and OT grids, and
// the OT tab offers it: Overtime marks it and works it out again. Corrections of pairs are
// recalculated at once; everything lands in the shared datasets with Status
// 1 for the next synchronisation to store. Refusals (a closed month, a
// missing post date, a day with unpaired records) are told once through the
// dialog service and leave the cell as it was.

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "Cloud.TA.Review.h"
#include "DataSnap.Session.h"

class QLabel;
class TClauseFactory_ActionCode;
class QPushButton;
class QTabWidget;
class TCloudFilterBar;
class TGridView;
class TTAGridModel;

class TfmTimeAttendance : public QWidget {
    Q_OBJECT
public:
    // The page reads through the read connection of broker's user
    // (DataSnapReadConnection): the stored attendance and the employees it
    // shows are those of his employees only.
    explicit TfmTimeAttendance(QWidget* owner = nullptr, const IDataSnapBrokerPtr& broker = {});
    ~TfmTimeAttendance() override;

    void Load(const TTimeAttendanceReview::TDataSets& dataSets, const std::array<TDateTime, 2>& dates);
    bool IsEdited() const { return FReview && FReview->IsEdited(); }
    void SetIsEdited(bool edited)
    {
        if (FReview)
            FReview->SetIsEdited(edited);
    }

    // Writes the value of a cell editor left open into its row and closes
    // it: every action of the page does so first, and so does a
    // synchronisation before it takes the page's datasets.
    void PostEditors();
    // The filter's Apply: the three tabs rebuilt.
    void btnApplyClick();
    // The pop-up "Edit" of the Log tab: the pair editor over the filtered
    // pairs, recalculating what it changed.
    void actEditLogExecute();
    void SolveMissingClock(const std::vector<int64_t>& calKeys);
    void actEditOTExecute();
    void miBatchEditClick();
    void actOT_ShowLogExecute();
    void actLeave_ShowLogExecute();
    void actShowMapExecute();
    // The points of the focused Log master row's day (the cloud's
    // coordinates of its work time).
    void GetLogPairCoordinates(std::vector<struct TTimeAttendanceMap>& points);

    TTimeAttendanceReview* Review() const { return FReview.get(); }
    TCloudFilterBar* Filter() const { return FFilter; }
    QTabWidget* Tabs() const { return FTabs; }
    TGridView* LogMaster() const { return FLogMaster; }
    TGridView* LogDetails() const { return FLogDetails; }
    TGridView* OTMaster() const { return FOTMaster; }
    TGridView* OTDetails() const { return FOTDetails; }
    TGridView* LeaveGrid() const { return FLeave; }
    QLabel* LastUpdate() const { return FLastUpdate; }
    QLabel* LogNote() const { return FLogNote; }
    QLabel* OTNote() const { return FOTNote; }
    QPushButton* ApplyButton() const { return FApply; }

private:
    void BuildLogTab();
    void BuildOTTab();
    void BuildLeaveTab();
    // The grids over the review's rows just loaded: each tab's models made
    // anew with their columns, editors and writes.
    void ShowLogMasterRows();
    void ShowLogDetailRows();
    void ShowOTMasterRows();
    void ShowOTDetailRows();
    void ShowLeaveRows();
    void ShowDetailsOf(TGridView* master, TTAGridModel* masterModel, TTAGridModel* details);
    // The note of the master's current day (why its minutes outside work
    // are no overtime), shown under the grid while there is one.
    void ShowNoteOf(TGridView* master, TTAGridModel* model, QLabel* note);
    void ShowLog(const QString& employee, const QString& name, TDateTime day);
    void AfterPairEditor(class TEF_TimeAttendance_Log& editor);
    bool OTWrite(int sourceRow, const QString& field, const TVariant& value);
    bool LeaveWrite(int sourceRow, const QString& field, const TVariant& value);
    void LeaveWritten(int sourceRow, const QString& field);
    // A write from an open editor rebuilds the grid's rows once the editor
    // has closed; one from code at once.
    void AfterEdit(TGridView* grid, std::function<void()> refresh);
    // The pick list of the leave types a leave row's action allows.
    TClauseFactory_ActionCode ActionCodeList(int sourceRow) const;
    void RefreshModels();

    IDataSnapBrokerPtr FBroker;
    std::unique_ptr<TTimeAttendanceReview> FReview;
    TCloudFilterBar* FFilter;
    QPushButton* FApply;
    QLabel* FLastUpdate;
    QTabWidget* FTabs;
    TGridView* FLogMaster = nullptr;
    TGridView* FLogDetails = nullptr;
    TGridView* FOTMaster = nullptr;
    TGridView* FOTDetails = nullptr;
    TGridView* FLeave = nullptr;
    TTAGridModel* FLogMasterModel = nullptr;
    TTAGridModel* FLogDetailModel = nullptr;
    TTAGridModel* FOTMasterModel = nullptr;
    TTAGridModel* FOTDetailModel = nullptr;
    TTAGridModel* FLeaveModel = nullptr;
    QLabel* FLogNote = nullptr;
    QLabel* FOTNote = nullptr;
    QWidget* FLogPage;
    QWidget* FOTPage;
    QWidget* FLeavePage;
};
