#pragma once
// The entitlements of one year: a row per employee, a column of entitled
// days per leave type that carries an entitlement and a "BF" column beside
// each type that carries days forward, as the grid's rows describe them
// ("Fields_Idx", "BF_Idx"). Calculate runs the entitlement scripts for the
// selected employees (every row in view when none is selected) and tells
// which of them it could not calculate and why (not active, no leave
// group, a leave type without its scripts); Clear sets the selected rows'
// days to zero; either leaves the values in the grid until the user
// saves. The main form of the entitlement grid set.

#include <QtWidgets/QWidget>

#include "Leave.Entitlement.DB.h"
#include "Report.FormSet.Screens.h"

class QPushButton;

// A decoded column list: line by line, "index=value".
using TLeaveEntitleIndex = std::vector<std::pair<QString, QString>>;

class TLeave_Entitle_fm : public QWidget, public IGridFormSetForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TLeave_Entitle_fm(QWidget* owner = nullptr);

    TGridView* FormSetGrid() override { return gvRestricted; }
    void SetGridFormSet(TGridFormSet& set) override;

    // "Fields_Idx" or "BF_Idx" of the set's rows, decoded.
    static TLeaveEntitleIndex Decode(const QString& base64);
    // The field index of a leave type's days (exact, with its case); -1.
    static int GetFieldIndex(const TLeaveEntitleIndex& fields, const QString& leaveType);

    QPushButton* CalculateButton() const { return edCalcEntitle; }
    QPushButton* ClearButton() const { return btnClearEntitle; }
    void edCalcEntitleClick();
    void btnClearEntitleClick();

private:
    // The selected rows' codes, in the grid's order.
    QStringList SelectedCodes() const;
    // The selected rows' codes, else those of every row in view.
    QStringList CodesToCalculate() const;
    // What the user is told of the employees not calculated.
    QString GapsText(const std::vector<TLVEntitlementGap>& gaps, int year, int count) const;
    void EnsureEditing();
    // Puts the set's object on the row of the code; false when none.
    bool LocateCode(const QString& code) const;
    void SetDays(int fieldIndex, const TBcd& days) const;
    QString Property(const char* name) const;

    TGridFormSet* FSet = nullptr;
    QPushButton* edCalcEntitle;
    QPushButton* btnClearEntitle;
    TGridView* gvRestricted;
};
