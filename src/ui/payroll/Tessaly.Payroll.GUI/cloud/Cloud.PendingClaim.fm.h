#pragma once
// The "Pending Claim" page of the cloud screen: the claims the last
// synchronisation fetched, for the payroll staff to approve or reject. The
// page owns the claims it is given; every decision goes to the cloud at
// once, claim by claim.

#include <QtWidgets/QWidget>
#include <functional>

#include "DB.Intf.h"
#include "Payroll.Cloud.Claim.h"

class TfmCloudPendingClaim : public QWidget {
    Q_OBJECT
public:
    using TTextEvent = std::function<void(QObject* sender, const QString&)>;
    explicit TfmCloudPendingClaim(QWidget* owner = nullptr, IDBConnectionPtr connection = {});
    ~TfmCloudPendingClaim() override;
    void Load(TClaimTrans claims);
    TfmCloudPendingClaim& SetOnUpdateStatus(TTextEvent v) { FOnUpdateStatus = std::move(v); return *this; }
    const TClaimTrans& Claims() const { return FClaims; }

private:
    IDBConnectionPtr FConn;
    TClaimTrans FClaims;
    TTextEvent FOnUpdateStatus;
};
