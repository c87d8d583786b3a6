#include "Cloud.PendingClaim.fm.h"

TfmCloudPendingClaim::TfmCloudPendingClaim(QWidget* owner, IDBConnectionPtr connection)
    : QWidget(owner)
    , FConn(std::move(connection))
{
    setObjectName(QStringLiteral("fmCloudPendingClaim"));
}

TfmCloudPendingClaim::~TfmCloudPendingClaim() = default;

void TfmCloudPendingClaim::Load(TClaimTrans claims)
{
    FClaims = std::move(claims);
}
