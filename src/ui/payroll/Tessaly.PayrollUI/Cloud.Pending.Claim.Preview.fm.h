#pragma once
// The cloud's pending claims of a pay run's employees, shown before any is
// stored: a row per claim with the employee's name and organisation, a tick
// per row, OK and Cancel; the caller stores the ticked claims. A claim the
// service reserved for the run (status 5) comes ticked and stays so; a
// pending one (status 0) starts unticked and may be ticked; others can be
// neither.
//
// The employees are read in parallel, each distinct employee once, by the
// workers of a pool whose connections are the pool's own (one per worker,
// as many workers as the machine has processors), through the views given
// (the user's): an employee he may not see shows no name. A read
// that fails fails the load and the grid stays empty.

#include <QtWidgets/QDialog>

#include "DB.WorkerPool.h"
#include "Grid.Model.h"
#include "Payroll.Cloud.Claim.h"
#include "SQL.Intf.h"

class TGridView;
class QPushButton;

class TfmCloudPendingClaimPreview : public QDialog {
    Q_OBJECT
public:
    // New connections come from open; without it, connections to the
    // database of the connection given, with the settings' credentials.
    TfmCloudPendingClaimPreview(QWidget* owner, IDBConnectionPtr connection, TDBWorkerPool::TConnect open = {}, TSQLRelationMap views = {});
    ~TfmCloudPendingClaimPreview() override;

    // Fills the grid; returns when every employee was read.
    void Load(const TClaimTrans& claims);
    // The ticked claims, in the order they were loaded (not as sorted).
    TClaimTrans GetSelectedClaimTrans() const;

    // Whether a row's tick may be changed.
    static bool CanTick(int status) { return status == 0; }

    TGridView* Grid() const { return FGrid; }
    TGridModel* Model() const { return FModel; }
    // The employee reads of the last load (one per distinct employee).
    int EmployeeReads() const { return FEmployeeReads; }

private:
    IDBConnectionPtr FConn;
    TDBWorkerPool::TConnect FOpen;
    TSQLRelationMap FViews;
    TClaimTrans FClaimTrans;
    IMemDataSetPtr FRows;
    TGridModel* FModel = nullptr;
    TGridView* FGrid = nullptr;
    int FEmployeeReads = 0;
};
