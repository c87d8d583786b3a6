#pragma once
// What a pay run started from the screens asks of the cloud service about
// claims: whether the company is linked, reserving the employees' approved
// claims of the period for the run, fetching them and posting the chosen
// ones as pending claims. The desktop talks to the service through the
// cloud package (TPayrollCloudClaims::Current); tests install their own.

#include <QtCore/QStringList>

#include "DataSnap.Session.h"
#include "Intf.h"
#include "Payroll.Cloud.Claim.h"

class IPayrollCloudClaims : public virtual IInterface {
public:
    // Whether the broker's company is linked to the cloud service.
    virtual bool Linked(const IDataSnapBroker& broker) = 0;
    virtual void MarkPendingCommit(TDateTime dateFrom, TDateTime dateTo, const QStringList& employees) = 0;
    // The employees' claims of the period, one per cloud key; what the
    // download did not take as sent (a row it cannot read, a claim sent
    // twice) is added to refused, each named with why.
    virtual TClaimTrans Fetch(const IDataSnapBroker& broker, TDateTime dateFrom, TDateTime dateTo, const QStringList& employees,
        QStringList& refused) = 0;
    // Posts the claims as pending claims (through the broker's session);
    // answers the claims not posted, each named with why.
    virtual QStringList Post(const IDataSnapBrokerPtr& broker, TClaimTrans& claims) = 0;
};
using IPayrollCloudClaimsPtr = std::shared_ptr<IPayrollCloudClaims>;

class TPayrollCloudClaims {
public:
    // The installed one, else the cloud package's.
    static IPayrollCloudClaimsPtr Current();
    static void SetCurrent(const IPayrollCloudClaimsPtr& claims);
};
