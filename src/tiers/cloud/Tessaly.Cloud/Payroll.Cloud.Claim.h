#pragma once
// Expense claims between the cloud's self-service and payroll's pending
// claims (PT_CL). The synchronisation uploads the claim types, reports the
// claims payroll committed, paid or deleted, and downloads a period's
// claims for approval; the approval screen writes each decision back; the
// pay-run screens reserve a period's approved claims (pending commit),
// download them by employee and post the chosen ones as pending claims.
//
// Claim status (the service's numbering): 0 pending, 1 approved, 2
// rejected, 3 left out of every download, 4 committed to payroll, 5
// pending commit.
//
// Claims enter PT_CL only through payroll's pending-claim binding
// ("Payroll.Trans.Claim.Pending.OPF") and its rules; their employees' rows
// are taken first, as every writer of an employee's pay takes them. A claim
// posted again while its earlier row is unpaid replaces that row; one whose
// row was paid is not posted again. A claim the rules refuse stays out and
// is named in Refusals() with its key; the others still go in. A claim of
// an employee outside the restriction of the user posting is refused so
// before anything of his is replaced, and so is a claim whose earlier row
// is such an employee's (the cloud moved the claim to another employee).
// A row of a download that cannot be read is refused on its own likewise.

#include <QtCore/QStringList>
#include <map>
#include <vector>

#include "Currency.h"
#include "DB.JSON.h"
#include "DateTime.h"
#include "Payroll.Cloud.Item.h"
#include "Variant.h"

class IDataSnapBroker;
class TSQLRelationMap;
using IDataSnapBrokerPtr = std::shared_ptr<IDataSnapBroker>;

namespace CloudClaim {
inline constexpr int Pending = 0;
inline constexpr int Approved = 1;
inline constexpr int Rejected = 2;
inline constexpr int Hidden = 3;
inline constexpr int Committed = 4;
inline constexpr int PendingCommit = 5;
} // namespace CloudClaim

// One claim of the cloud service.
struct TClaimTran {
    Currency Amount;
    QByteArray Attachments;
    QStringList AttachmentURLs;
    int64_t AutoKey = 0;
    TVariant Description;
    QString Employee;
    TVariant EntryDate;
    QString Error;
    TVariant Job;
    TVariant LastModified;
    QByteArray Note;
    TVariant PICode;
    TDateTime PostDate;
    TVariant Project;
    TVariant Ref1, Ref2;
    TVariant RejectReason;
    TVariant Source_TransKey;
    int Status = 0;
    TVariant Task;
    TVariant TransDate;

    int AttachmentCount() const { return int(AttachmentsToStringArray().size()); }
    QStringList AttachmentsToStringArray() const;
};
using TClaimTrans = std::vector<TClaimTran>;

// One JSON text per claim type (PR_CL row); with resync every version is
// raised first.
class TJSONProvider_Claim {
public:
    static std::vector<QByteArray> Get(const IDBConnectionPtr& connection, bool resync);
};

// Reports committed, paid and deleted pending claims and learns the keys
// of the desktop's own; one transaction.
class TCloud_ClaimTran_Post : public TCloud_Item {
public:
    TCloud_ClaimTran_Post(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled = {});
    void Sync(const IDBConnectionPtr& connection, bool resync) const;
};

// A period's claims for approval (neither hidden nor pending commit).
class TCloud_ClaimTran_Get : public TCloud_Item {
public:
    TCloud_ClaimTran_Get(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled = {});
    void Sync(const IDBConnectionPtr& connection, TDateTime dateFrom, TDateTime dateTo, TClaimTrans& items) const;
};

// A period's claims of the employees, for a pay run (neither rejected nor
// hidden).
class TCloud_ClaimTran_Get_By_Employees : public TCloud_Item {
public:
    TCloud_ClaimTran_Get_By_Employees(TCloudAddress address, int64_t companyID);
    void Sync(const IDBConnectionPtr& connection, TDateTime dateFrom, TDateTime dateTo, const QStringList& employees, TClaimTrans& items) const;
};

// One claim's decision written back; the message of a failure stays in
// the claim's Error.
class TCloud_ClaimTran_Put : public TCloud_Item {
public:
    TCloud_ClaimTran_Put(TCloudAddress address, int64_t companyID);
    void Sync(TClaimTran& claim, const QString& email) const;
    QByteArray Body(const TClaimTran& claim) const;
};

// Reserves the employees' approved claims of a period for a pay run.
class TCloud_ClaimTran_Put_Status_PendingCommit : public TCloud_Item {
public:
    TCloud_ClaimTran_Put_Status_PendingCommit(TCloudAddress address, int64_t companyID);
    void Sync(TDateTime dateFrom, TDateTime dateTo, const QStringList& employees) const;
};

// Posts the chosen claims as pending claims and reports them committed.
class TCloud_ClaimTran_Post_From_Array : public TCloud_Item {
public:
    TCloud_ClaimTran_Post_From_Array(TCloudAddress address, int64_t companyID);
    void SetBroker(IDataSnapBrokerPtr broker) { FBroker = std::move(broker); }
    void Sync(const IDBConnectionPtr& connection, TClaimTrans& claims) const;
    // The report of a posted claim (status 4).
    static TJsonObject Report(const TClaimTran& claim);

private:
    // Appends the claims through the binding, each in the step that deletes
    // its unpaid earlier row (a claim whose key is in replace); answers those
    // written. A claim refused keeps its earlier row and is named.
    std::vector<TClaimTran*> Append(const IDataSnapBrokerPtr& broker, const std::vector<TClaimTran*>& claims, const QSet<int64_t>& replace) const;
    IDataSnapBrokerPtr FBroker;
};
