#pragma once
// The cloud's pending claims of a pay run's employees, shown before any is
// stored: a row per claim with the employee's name and organisation, a tick
// per row, OK and Cancel; the caller stores the ticked claims. A claim the
// service reserved for the run (status 5) comes ticked and stays so; a
// pending one (status 0) starts unticked and may be ticked; others can be
// neither.
//
// The claims' employees are read in one read through the tier
// (ReadCloudEmployees over the broker: the user's views), each once: an
// employee he may not see shows no name. A read that fails fails the load
// and the grid stays empty.

#include <QtWidgets/QDialog>

#include "DataSnap.Session.h"
#include "Grid.Model.h"
#include "Payroll.Cloud.Claim.h"
#include "Payroll.Cloud.Master.h"

class TGridView;
class QPushButton;

class TfmCloudPendingClaimPreview : public QDialog {
    Q_OBJECT
public:
    // Reads through broker; without one, the session's.
    explicit TfmCloudPendingClaimPreview(QWidget* owner, IDataSnapBrokerPtr broker = nullptr);
    ~TfmCloudPendingClaimPreview() override;

    // Fills the grid; returns when every employee was read.
    void Load(const TClaimTrans& claims);
    // The ticked claims, in the order they were loaded (not as sorted).
    TClaimTrans GetSelectedClaimTrans() const;

    // Whether a row's tick may be changed.
    static bool CanTick(int status) { return status == 0; }

    TGridView* Grid() const { return FGrid; }
    TGridModel* Model() const { return FModel; }

private:
    IDataSnapBrokerPtr FBroker;
    TClaimTrans FClaimTrans;
    IMemDataSetPtr FRows;
    TGridModel* FModel = nullptr;
    TGridView* FGrid = nullptr;
};
