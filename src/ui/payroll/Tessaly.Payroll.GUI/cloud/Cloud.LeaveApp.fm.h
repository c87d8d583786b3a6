#pragma once
// The "Leave App" page of the cloud screen: the leave applications the last
// synchronisation fetched, filtered, approved or rejected (with a reason and
// a post date), their attachments and their approval history. Every
// decision goes at once into the application object the controller holds;
// the next synchronisation sends it. The page has no save of its own.
//
// Statuses shown: 0 "Pending", 1 "Approved", 2 "Rejected", 6 "Requested"
// (by their boxes); cancelled applications and those of status 4 or 5 are
// never shown. An undo gives an application fetched as requested back its
// request, any other its pending status.
//
// The approver is the signed-in user: the page decides nothing for anybody
// else, and without the right "Manage Cloud Leave Application" every
// decision is refused through the dialog service.

#include <QtWidgets/QWidget>
#include <functional>
#include <map>

#include "Cloud.Attachment.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "Payroll.Cloud.Leave.h"
#include "Payroll.Cloud.Master.h"

class QCheckBox;
class QPushButton;
class TApproval_Controller;
class TApprovalGridModel;
class TCloudFilterBar;
class TDataSetGridModel;
class TGridView;

class TfmCloudLeaveApp : public QWidget {
    Q_OBJECT
public:
    using TBoolEvent = std::function<void(QObject* sender, bool)>;
    // The page reads through the read connection of broker's user
    // (DataSnapReadConnection).
    explicit TfmCloudLeaveApp(QWidget* owner = nullptr, IDataSnapBrokerPtr broker = {});
    ~TfmCloudLeaveApp() override;

    void Load(const TLeaveApps& leaveApps);
    // The logs (nothing: the last ones handed over).
    void LoadLeaveAppLog(const TLeaveAppLogs* logs);
    // Posts a row being edited into its application; false (told through
    // the dialog service) when its post date is empty.
    bool ApplyUpdates();
    void SetSyncCloudInProgress(bool value);
    void SetBtnApply_Enabled(bool value);
    void SetDateRangeEnabled(bool value);
    TfmCloudLeaveApp& SetOnIncludeLeaveAppLog(TBoolEvent v) { FOnIncludeLeaveAppLog = std::move(v); return *this; }
    TfmCloudLeaveApp& SetOnUpdateButtonVisible(TBoolEvent v) { FOnUpdateButtonVisible = std::move(v); return *this; }
    std::vector<TAttachment> GetAttachments() const;
    // The status an undo gives back.
    int OnGetOStatus(int sourceRow) const;

    void btnApplyClick();
    void acLoadLeaveAppLogExecute();

    TGridView* Grid() const { return FGrid; }
    TGridView* LogGrid() const { return FLogGrid; }
    TApproval_Controller* Approval() const { return FApproval; }
    TCloudFilterBar* Filter() const { return FFilter; }
    QCheckBox* ShowLeaveAppLog() const { return FShowLog; }
    const IMemDataSetPtr& Rows() const { return FRows; }

private:
    Cloud::TLeaveApp* AppOfRow(int sourceRow) const;
    void ShowLogOf(int sourceRow);
    void ResetLeaveAppLog();
    void RowPosted(int sourceRow);
    bool MayDecide() const;

    IDataSnapBrokerPtr FBroker;
    std::map<QString, TEmployee> FEmployees;
    TLeaveAppLogs FLeaveAppsLog;
    bool FHasLog = false;
    TLeaveApps FLeaveApps;
    int FTimeZoneBias = 0;
    TBoolEvent FOnIncludeLeaveAppLog;
    TBoolEvent FOnUpdateButtonVisible;
    IMemDataSetPtr FRows;
    IMemDataSetPtr FLogRows;
    TApprovalGridModel* FModel = nullptr;
    TDataSetGridModel* FLogModel = nullptr;
    TGridView* FGrid = nullptr;
    TGridView* FLogGrid = nullptr;
    TApproval_Controller* FApproval = nullptr;
    TCloudFilterBar* FFilter = nullptr;
    QCheckBox* FShowLog = nullptr;
    QPushButton* FApply = nullptr;
    bool FFilling = false;
};
