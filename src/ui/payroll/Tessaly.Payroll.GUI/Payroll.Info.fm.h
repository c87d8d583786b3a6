#pragma once
// "Payroll Info": the page of a pay sheet that shows one employee's payment
// details for the run. The payment method, the description and the two
// references are edited; the join date, tax category, SOCSO type, EPF rates
// and tax residence are shown. The pay sheet hands the page its employee
// information record as its detail (SetDetail, or SetDataSet by name); choosing a payment method while
// the sheet is being edited puts the information record into edit first, so
// that the method chosen is written; outside an edit nothing changes.

#include <QtWidgets/QWidget>

#include "BO.h"
#include "PaySheet.MVP.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TEntryFormBinder;
class TLookupEdit;

class TPayroll_Info_fm : public QWidget, public IPaySheetDetailPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPayroll_Info_fm(QWidget* owner = nullptr);

    Q_INVOKABLE void SetDataSet(const IBOPtr& dataSet);
    void SetDetail(const IBOPtr& detail) override { SetDataSet(detail); }
    void SetReadOnly(bool readOnly) override;
    // The payment method's popup opens.
    void OnPopup();
    TLookupEdit* PaymentMethod() const { return FPaymentMethod; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IBOPtr FInfo;
    TEntryFormBinder* FBinder;
    TLookupEdit* FPaymentMethod;
    QCheckBox* FTaxResident;
};

Q_DECLARE_METATYPE(IBOPtr)
