#pragma once
// The payroll information of the employee in the run ("D_PT_Info"), the
// page of the 2018 layout on: the payment method, a description and two
// references are typed while the pay sheet is edited; the join date, tax
// category and residence, SOCSO and EIS types and the EPF rates are shown.
// The EIS category stands beside the EIS type for an employee outside EIS
// (EISType 0), decided when the page is given its record.

#include <QtWidgets/QWidget>

#include "Entry.Binder.h"
#include "PaySheet.MVP.h"

class QCheckBox;
class QLabel;

class TPayroll_Info_MY2018_fm final : public QWidget, public IPaySheetDetailPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPayroll_Info_MY2018_fm(QWidget* owner = nullptr);

    void SetDetail(const IBOPtr& detail) override;
    void SetReadOnly(bool readOnly) override;
    // The same, under the name the information pages have always had.
    void SetDataSet(const IBOPtr& info) { SetDetail(info); }

private:
    TEntryFormBinder FBinder;
    std::vector<std::pair<QWidget*, QString>> FFields;
    QCheckBox* FTaxResident;
    QLabel* FEISCategory = nullptr;
    IBOPtr FInfo;
};
