#pragma once
// The "Pending Claim" page of the cloud screen: the claims the last
// synchronisation fetched, one row per employee, claim type and month with
// the month's totals beside what payroll already paid, the year-to-date
// total and the limits; under it the claims of the focused month. A whole
// month (only the claims the filters list) or one claim is approved,
// rejected or undone, and every decision goes to the cloud at once, claim
// by claim: a claim that fails does not stop the others, and the first
// failure is raised after the last. The page owns the claims it is given;
// the database is only read.
//
// A claim of another status than pending, approved or rejected is never
// listed but counts in the month's bill count and total.

#include <QtCore/QHash>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "Claim.Chart.h"
#include "Claim.Summary.h"
#include "Cloud.Attachment.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"

class QCheckBox;
class QPushButton;
class TApproval_Controller;
class TApprovalGridModel;
class TCloudFilterBar;
class TGridView;
class TReportPreview;
struct TCloudClaimPrintRow;

class TfmCloudPendingClaim : public QWidget {
    Q_OBJECT
public:
    using TTextEvent = std::function<void(QObject* sender, const QString&)>;
    // The page reads through the read connection of broker's user
    // (DataSnapReadConnection): the names, limits and paid claims it shows
    // beside the cloud's claims are those of his employees only.
    explicit TfmCloudPendingClaim(QWidget* owner = nullptr, const IDataSnapBrokerPtr& broker = {});
    ~TfmCloudPendingClaim() override;

    void Load(TClaimTrans claims);
    TfmCloudPendingClaim& SetOnUpdateStatus(TTextEvent v) { FOnUpdateStatus = std::move(v); return *this; }
    void RefreshGrid();
    // The history of the focused month: twelve months up to it.
    std::vector<TChartData> GetChartData(int status) const;
    std::vector<TAttachment> GetAttachments() const;
    // The summaries of the master rows, each once, in row order.
    std::vector<TClaimSummary*> GetSummaries() const;
    // "Edit": the correction dialog over the listed summaries; after OK the
    // page is rebuilt from all its claims.
    void acEditExecute();
    // "Print": the claims the page lists under the master rows the grid's
    // filter lets through, previewed in a window of their own (answered).
    TReportPreview* btnPrintClick();
    std::vector<TCloudClaimPrintRow> PrintRows() const;
    // Sends the claims; raises the first failure after trying every one.
    void SyncToCloud(const std::vector<TClaimTran*>& claims, const QString& email);

    TGridView* Master() const { return FMaster; }
    TGridView* Detail() const { return FDetail; }
    TCloudFilterBar* Filter() const { return FFilter; }
    const TClaimSummaries& Summaries() const { return FSummaries; }

private:
    void BuildSummary();
    void ShowDetail();
    void UpdateMasterGrid();
    void MasterDecided(int sourceRow);
    void DetailPosted(int sourceRow);
    void Send(const std::vector<TClaimTran*>& claims, const QString& email);
    TClaimSummary* SummaryOfMaster(int sourceRow, int* month = nullptr) const;
    int FocusedMaster() const;
    TClaimTran* ClaimOfDetail(int sourceRow) const;
    bool Shows(const TClaimTran& claim) const;

    IDataSnapBrokerPtr FBroker;
    // The claim types' descriptions by code, shown beside each row's code.
    QHash<QString, QString> FClaimNames;
    std::vector<std::unique_ptr<TClaimTran>> FClaims;
    TClaimSummaries FSummaries;
    TTextEvent FOnUpdateStatus;
    IMemDataSetPtr FMasterRows, FDetailRows;
    TApprovalGridModel* FMasterModel = nullptr;
    TApprovalGridModel* FDetailModel = nullptr;
    TGridView* FMaster = nullptr;
    TGridView* FDetail = nullptr;
    TApproval_Controller* FMasterApproval = nullptr;
    TApproval_Controller* FDetailApproval = nullptr;
    TCloudFilterBar* FFilter = nullptr;
    QPushButton* FApply = nullptr;
    QPushButton* FPrint = nullptr;
    // The filters of the last refresh.
    bool FByDate = true;
    TDateTime FFrom, FTo;
    bool FPending = true, FApproved = true, FRejected = false;
    bool FFilling = false;
};
