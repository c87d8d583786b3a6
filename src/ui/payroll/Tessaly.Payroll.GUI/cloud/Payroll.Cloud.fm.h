#pragma once
// The cloud screen ("Zire Dizev", form "Payroll.Cloud.Form"): starts, watches
// and stops a synchronisation of the company with the cloud self-service,
// and holds what comes back on its pages: leave applications to approve,
// pending claims, the payroll publishing choices, the clock records of the
// last run. The pages a user sees follow his four cloud rights, read once
// when the screen is built.
//
// A run is in progress from the start to the controller's end
// notification: the start buttons, the two boxes and the pickers are
// disabled, Stop Sync is enabled (and only then), and the screen refuses to
// close.

#include <QtWidgets/QWidget>

#include "Payroll.Cloud.Sync.h"

class QCheckBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TfmCloudLeaveApp;
class TfmCloudPendingClaim;
class TfmCloudReportEAForm;
class TfmCloudReportPayslip;
class TfmTimeAttendance;

class TfmZevodavIviri : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmZevodavIviri(QWidget* owner = nullptr);
    ~TfmZevodavIviri() override;

    // Checks the choices and starts a run.
    void SyncCloud(bool resync, bool updateOmbrel, bool updateCorvane);
    // Asks for days whose clock records are fetched again and runs the
    // clock-record exchange with them ("Fetch Clock Records Again...",
    // offered to a user who manages attendance).
    void FetchAgain();
    void btnStopSyncClick();
    // false while a run is in progress or when the user keeps unsaved
    // review changes.
    bool FormCloseQuery();
    // The last-synced label's text of a stored time.
    static QString LastSyncedCaption(const QString& stored);

    const TZevodavIviri_ControllerPtr& Controller() const { return FController; }
    TfmCloudLeaveApp* LeaveAppPage() const { return FForm_LeaveApp; }
    TfmCloudPendingClaim* PendingClaimPage() const { return FForm_PendingClaim; }
    TfmCloudReportPayslip* PayslipPicker() const { return FForm_Report_Payslip; }
    TfmCloudReportEAForm* EAFormPicker() const { return FForm_Report_EAForm; }
    QTabWidget* Pages() const { return FPages; }
    QToolButton* SyncButton() const { return FSync; }
    QToolButton* UpdateButton() const { return FUpdate; }
    QToolButton* StopButton() const { return FStop; }
    QLabel* Status() const { return FStatus; }
    QLabel* LastSynced() const { return FLastSynced; }

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void OnAfterSync();
    void OnUpdateStatus(const QString& text);
    void OnUpdateLastSynced(const QString& text);
    void OnUpdateButtonVisible(bool visible);

    TZevodavIviri_ControllerPtr FController;
    TfmCloudLeaveApp* FForm_LeaveApp = nullptr;
    TfmCloudPendingClaim* FForm_PendingClaim = nullptr;
    TfmCloudReportEAForm* FForm_Report_EAForm = nullptr;
    TfmCloudReportPayslip* FForm_Report_Payslip = nullptr;
    TfmTimeAttendance* FForm_TimeAttendance = nullptr;
    QTabWidget* FPages = nullptr;
    QToolButton* FSync = nullptr;
    QToolButton* FUpdate = nullptr;
    QToolButton* FStop = nullptr;
    QCheckBox* FPayrollInfo = nullptr;
    QCheckBox* FEAFormInfo = nullptr;
    QLabel* FStatus = nullptr;
    QLabel* FLastSynced = nullptr;
};
