#pragma once
// Leave applications between the cloud's self-service and the payroll's
// leave register LV_APP. A run calls, in this order: S01_Sync with the
// applications of the previous download (and what the approval screen did
// to them), the download, S02_Sync with the fresh list; the approval
// screen then shows what remains.
//
// Status as this exchange treats it: 1 approved and to be taken into
// payroll; 3 cancelled (never downloaded); 5 taken into payroll by the
// program; 4 the status the program sends rows read from LV_APP under;
// every other value is passed through.
//
// Approved applications enter LV_APP only through the leave module's batch
// binding ("LV.LeaveApp.Batch.OPF") and so through its rules (the
// employee's row taken first, unpaid leave kept in payroll through its
// pending binding). An application those rules refuse, or would ask the
// user about, stays out, is named with its key, employee and date in
// Refusals() and is not reported as taken; the others still go in. An
// application sent twice, one LV_APP already holds under its cloud key, or
// one whose row (its DocKey, of its employee and date) lost its key to a
// resync, is stored once; and there is one application per employee, day
// and leave type from the service, whatever key it arrives with: a row of
// that leave without a key takes the application's, one under another key
// (or an application of the same run) sets it aside by name. A row of the
// download that cannot be read (a member
// of the wrong type or missing, an employee the company does not have, a
// date outside the payroll's years) is refused on its own likewise.

#include <QtCore/QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Bcd.h"
#include "DB.JSON.h"
#include "DateTime.h"
#include "Payroll.Cloud.Item.h"

class IDataSnapBroker;
using IDataSnapBrokerPtr = std::shared_ptr<IDataSnapBroker>;

namespace CloudLeave {
inline constexpr int Approved = 1;
inline constexpr int Cancelled = 3;
inline constexpr int FromPayroll = 4;
inline constexpr int Taken = 5;
// The packets of one request at most.
inline constexpr int PacketBatch = 100;
} // namespace CloudLeave

// The labels of the statuses, by number (the approval screen's log).
extern const char* const c_Leave_Status_Desc[7];

// The leave engine has a TLeaveApp of its own: the cloud's application
// lives in a namespace, Cloud::TLeaveApp.
namespace Cloud {

// One leave application of the cloud service.
class TLeaveApp {
public:
    TLeaveApp(QByteArray attachments, QStringList attachmentURL, int64_t cloudAutoKey, int64_t docKey, QString code, TDateTime leaveDate,
        std::optional<TDateTime> leaveFrom, std::optional<TDateTime> leaveTo, TDateTime postDate, QString description, QString leaveType,
        TBcd leaveDay, QString rejectReason, int status);

    int AttachmentCount() const { return FAttachmentCount; }
    const QByteArray& Attachments() const { return FAttachments; }
    const QStringList& AttachmentURLs() const { return FAttachmentURLs; }
    int64_t Cloud_AutoKey() const { return FCloud_AutoKey; }
    const QString& Code() const { return FCode; }
    const QString& Description() const { return FDescription; }
    int64_t DocKey() const { return FDocKey; }
    const QString& Hash() const { return FHash; }
    TDateTime LeaveDate() const { return FLeaveDate; }
    TDateTime PostDate() const { return FPostDate; }
    const TBcd& LeaveDay() const { return FLeaveDay; }
    // Start and end of hourly leave (local time); none for whole days.
    const std::optional<TDateTime>& LeaveFrom() const { return FLeaveFrom; }
    const std::optional<TDateTime>& LeaveTo() const { return FLeaveTo; }
    const QString& LeaveType() const { return FLeaveType; }
    const QString& oRejectReason() const { return FoRejectReason; }
    int oStatus() const { return FoStatus; }
    const QString& RejectReason() const { return FRejectReason; }
    int Status() const { return FStatus; }

    void SetDocKey(int64_t value) { FDocKey = value; }
    void SetPostDate(TDateTime value) { FPostDate = value; }
    void SetRejectReason(const QString& value) { FRejectReason = value; }
    void SetStatus(int value) { FStatus = value; }
    // The reject reason of the approval log: an application whose reject
    // reason equals it and whose status is unchanged is not modified.
    void SetoRejectReason(const QString& value);
    void SetAttachments(const QByteArray& value) { FAttachments = value; }
    void SetAttachmentURLs(const QStringList& value) { FAttachmentURLs = value; }

    // Changed since it was received (status or reject reason).
    bool Modified() const;
    QStringList AttachmentsToStringArray() const;
    // MD5 (lower-case hex) of the fields joined by ",", with the reject
    // reason given.
    QString GetHashString(const QString& rejectReason) const;

private:
    int FAttachmentCount = 0;
    QByteArray FAttachments;
    QStringList FAttachmentURLs;
    int64_t FCloud_AutoKey = 0;
    QString FCode;
    QString FDescription;
    int64_t FDocKey = 0;
    QString FHash;
    TDateTime FLeaveDate, FPostDate;
    TBcd FLeaveDay;
    std::optional<TDateTime> FLeaveFrom, FLeaveTo;
    QString FLeaveType;
    QString FoRejectReason;
    int FoStatus = 0;
    QString FRejectReason;
    int FStatus = 0;
};
using TLeaveAppPtr = std::shared_ptr<TLeaveApp>;
using TLeaveApps = std::vector<TLeaveAppPtr>;

// One entry of an application's approval log.
struct TLeaveAppLog {
    TDateTime PostDate;
    QString Description;
    int Status = 0;
    QString Name;
    static TLeaveAppLog Create(TDateTime postDate, QString description, int status, QString name)
    {
        return TLeaveAppLog { postDate, std::move(description), status, std::move(name) };
    }
};
using TLeaveAppLogs = std::map<int64_t, std::vector<TLeaveAppLog>>;

} // namespace Cloud

using Cloud::TLeaveAppLog;
using Cloud::TLeaveAppLogs;
using Cloud::TLeaveAppPtr;
using Cloud::TLeaveApps;

class TCloud_LeaveApp_Download : public TCloud_Item {
public:
    TCloud_LeaveApp_Download(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled = {});
    // The company's applications from the date on, but the cancelled ones.
    void Sync(const IDBConnectionPtr& connection, TDateTime dateFrom, TLeaveApps& items) const;
};

class TCloud_LeaveApp_Upload : public TCloud_Item {
public:
    TCloud_LeaveApp_Upload(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled = {});
    // The broker the applications are written through (the run's user);
    // the synchronisation's own session when none is given.
    void SetBroker(IDataSnapBrokerPtr broker) { FBroker = std::move(broker); }

    // The previous download: approved applications into LV_APP and
    // reported as taken, changed ones reported, local ones sent.
    void S01_Sync(const IDBConnectionPtr& connection, bool resync, const TLeaveApps& leaveApps) const;
    // The fresh download: taken applications LV_APP lacks are written, all
    // taken ones reported with their rows and dropped from the list.
    void S02_Sync(const IDBConnectionPtr& connection, TLeaveApps& leaveApps) const;

    // The outgoing text of an application (members in the service's
    // order); sourceDocKey and logDescription only when given.
    static TJsonObject ToJson(const Cloud::TLeaveApp& app, int status, std::optional<int64_t> sourceDocKey = std::nullopt,
        std::optional<QString> logDescription = std::nullopt);
    // "%s by %d min (%s - %s)" of hourly leave, else the description.
    static QString DescriptionOf(const Cloud::TLeaveApp& app);

private:
    // The applications in LV_APP: those it holds under their cloud key
    // taken as they stand (each key once), the others written through the
    // batch binding; answers those taken (their DocKey set), the refused
    // ones named in Refusals().
    TLeaveApps AppendLeaveApp(const IDBConnectionPtr& connection, const TLeaveApps& apps) const;
    TLeaveApps WriteLeaveApps(const IDBConnectionPtr& connection, const TLeaveApps& apps) const;
    // Posts in batches; answers the pairs (cloud key, DocKey) the replies
    // give.
    std::vector<std::pair<int64_t, int64_t>> PostPackets(const std::vector<QByteArray>& texts) const;
    std::vector<QByteArray> LocalRows(const IDBConnectionPtr& connection, const QString& where, const std::vector<int64_t>& keys) const;

    IDataSnapBrokerPtr FBroker;
};

class TCloud_LeaveAppLog_Download : public TCloud_Item {
public:
    TCloud_LeaveAppLog_Download(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled = {});
    void Sync(const TLeaveApps& leaveApps, TLeaveAppLogs& logs) const;
};
