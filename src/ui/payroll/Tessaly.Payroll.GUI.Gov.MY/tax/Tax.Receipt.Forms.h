#pragma once
// The tax receipts of a year: per month the receipt number, date and
// amount of the monthly tax and of the CP38 deductions paid to the tax
// authority. The grid set shows the year's twelve months (no month is added
// or removed); "Calculate Amount" puts the deductions the pay runs of each
// selected month made into its amounts, to be saved with the document.
// Numbers and dates are the clerk's to type.

#include <QtWidgets/QWidget>

#include "Report.FormSet.Screens.h"

class QPushButton;
class TGridView;

class TfmTaxReceipt final : public QWidget, public IGridFormSetForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTaxReceipt(QWidget* owner = nullptr);
    TGridView* FormSetGrid() override { return gv; }
    TGridColumns FormSetColumns() override;
    void SetGridFormSet(TGridFormSet& set) override;
    QPushButton* CalculateButton() const { return edCalcEntitle; }

    // "Calculate Amount" over the selected rows; answers how many months
    // took new amounts. Changes stay in the document until it is saved.
    int CalculateAmount();

private:
    void UpdateCalculate();
    TGridView* gv;
    QPushButton* edCalcEntitle;
    TGridFormSet* FSet = nullptr;
};
