#pragma once
// The claims of a pay run that exceed a yearly or monthly limit, before the
// run: above, one row per claim with its limits and what was already
// claimed; below, the pending transactions of the claim in focus, each
// ticked to be paid by the run and with an amount the user may lower. The
// dialog changes the claims' transactions in place; the caller hands every
// claim to the run on OK and starts nothing on Cancel. The figures at the
// bottom are the focused claim's, recomputed at each change: the month's
// total (what was claimed plus the ticked amounts) and by how much it
// passes each limit.

#include <QtWidgets/QDialog>

#include "Payroll.Claim.h"

class TGridView;
class TGridModel;
class QLabel;
class QLineEdit;

class TWF_Claim : public QDialog {
    Q_OBJECT
public:
    explicit TWF_Claim(QWidget* owner = nullptr);
    ~TWF_Claim() override;

    // The claims shown, in their order; the first gets the focus.
    void SetItems(TClaimArray items);
    const TClaimArray& Items() const { return FItems; }

    // What the user does in the grids.
    void FocusClaim(int index);
    void SetTranSelected(int tran, bool selected);
    void SetTranAmount(int tran, Currency amount);

    TGridModel* ClaimModel() const { return FClaimModel; }
    TGridModel* TranModel() const { return FTranModel; }
    QString TotalText() const;
    QString MonthlyExceedText() const;
    QString YearlyExceedText() const;
    QString TranCaption() const;

private:
    void ShowTrans();
    void RefreshSummary();
    void TranEdited(int row);
    TClaim* Focused() const;

    TClaimArray FItems;
    int FFocus = -1;
    bool FFilling = false;
    TGridModel* FClaimModel = nullptr;
    TGridModel* FTranModel = nullptr;
    TGridView* FClaimGrid = nullptr;
    TGridView* FTranGrid = nullptr;
    QLabel* FTranCaption = nullptr;
    QLineEdit* FMthExAmt = nullptr;
    QLineEdit* FYrExAmt = nullptr;
    QLineEdit* FTotalAmt = nullptr;
};
