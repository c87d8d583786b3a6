#pragma once
// The correction of downloaded claims, opened from the pending-claim page's
// "Edit": every claim of the summaries the page shows, one row each, whose
// post date, claim code, description, references and amount may be put
// right. A changed row is sent to the cloud at once (its error, if any,
// stays with the claim and turns its row red); "Save" closes with OK, and
// the page then rebuilds its summaries. Closing otherwise changes nothing
// on the page; rows already sent stay sent.

#include <QtWidgets/QDialog>

#include "Claim.Summary.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"

class TApprovalGridModel;
class TGridView;

class TEF_CloudPendingClaim : public QDialog {
    Q_OBJECT
public:
    TEF_CloudPendingClaim(QWidget* owner, IDataSnapBrokerPtr broker);
    void SetSummaries(const std::vector<TClaimSummary*>& summaries);
    void btnSaveClick();
    TGridView* Grid() const { return FGrid; }

private:
    void RowPosted(int sourceRow);
    IDataSnapBrokerPtr FBroker;
    std::vector<TClaimSummary*> FSummaries;
    IMemDataSetPtr FRows;
    TApprovalGridModel* FModel = nullptr;
    TGridView* FGrid = nullptr;
    bool FFilling = false;
};
