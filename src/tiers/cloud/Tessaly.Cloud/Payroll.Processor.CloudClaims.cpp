/*
 * Gives a pay run its claim operations on the cloud service. Current returns the installed
 * implementation, or a new service object when none is installed; that object passes each call on
 * to a cloud item built from the registration it last read.
 */
#include "Payroll.Processor.CloudClaims.h"

#include <mutex>

#include "DataSnap.Connections.h"
#include "Payroll.Cloud.Version.h"

namespace {

// The cloud package's items over the company's registration, read afresh
// at each link check.
class TPayrollCloudClaims_Service : public TInterfacedObject, public virtual IPayrollCloudClaims {
public:
    // Has to come first on an object: it fills FCompanyID and FAddress, which the other three
    // methods use without reading the registration again.
    bool Linked(const IDataSnapBroker& broker) override { return TProvider_CompanyInfo::Get(TDataSnapConnections::Of(broker), FCompanyID, FAddress); }
    void MarkPendingCommit(TDateTime dateFrom, TDateTime dateTo, const QStringList& employees) override
    {
        TCloud_ClaimTran_Put_Status_PendingCommit(FAddress, FCompanyID).Sync(dateFrom, dateTo, employees);
    }
    TClaimTrans Fetch(const IDataSnapBroker& broker, TDateTime dateFrom, TDateTime dateTo, const QStringList& employees,
        QStringList& refused) override
    {
        TClaimTrans items;
        const TCloud_ClaimTran_Get_By_Employees get(FAddress, FCompanyID);
        get.Sync(TDataSnapConnections::Of(broker), dateFrom, dateTo, employees, items);
        refused << get.Refusals();
        return items;
    }
    QStringList Post(const IDataSnapBrokerPtr& broker, TClaimTrans& claims) override
    {
        TCloud_ClaimTran_Post_From_Array post(FAddress, FCompanyID);
        post.SetBroker(broker);
        post.Sync(TDataSnapConnections::Of(*broker), claims);
        return post.Refusals();
    }

private:
    int64_t FCompanyID = 0;
    TCloudAddress FAddress;
};

// A function-local static is built on first use, so calls made during static initialisation find
// it ready.
std::mutex& CloudClaimsLock()
{
    static std::mutex lock;
    return lock;
}
IPayrollCloudClaimsPtr& CloudClaimsInstalled()
{
    static IPayrollCloudClaimsPtr installed;
    return installed;
}

} // namespace

IPayrollCloudClaimsPtr TPayrollCloudClaims::Current()
{
    std::lock_guard g(CloudClaimsLock());
    if (const auto& installed = CloudClaimsInstalled())
        return installed;
    // A new object each time, so what Linked stored is not shared between two calls of Current;
    // keep one object for the whole run.
    return std::make_shared<TPayrollCloudClaims_Service>();
}

void TPayrollCloudClaims::SetCurrent(const IPayrollCloudClaimsPtr& claims)
{
    std::lock_guard g(CloudClaimsLock());
    // Installing a null pointer brings the default service back.
    CloudClaimsInstalled() = claims;
}
