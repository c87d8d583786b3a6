#pragma once
// The salary-credit dialog of Maybank. Choosing HRPay or Ancillary Pay puts
// that format's customer product into its edit (over what was typed) and
// its example under it; the Client Batch ID shows an example of the working
// date's batch.

#include "Bank.Giro.Dialog.h"

class QLabel;
class QLineEdit;

class TESSALY_LOCAL TBankGiro_MBBEMY final : public TBankGiroDialog {
    Q_OBJECT
    Q_PROPERTY(QString Default_CustomerProduct_Text READ Default_CustomerProduct_Text WRITE SetDefault_CustomerProduct_Text)
    Q_PROPERTY(QString CustomerProductExample_Caption READ CustomerProductExample_Caption WRITE SetCustomerProductExample_Caption)
    Q_PROPERTY(QString Default_ClientBatchID_Caption READ Default_ClientBatchID_Caption)
public:
    Q_INVOKABLE explicit TBankGiro_MBBEMY(QWidget* owner = nullptr);
    QString Default_CustomerProduct_Text() const { return FDefault_CustomerProduct_Text; }
    void SetDefault_CustomerProduct_Text(const QString& text);
    QString CustomerProductExample_Caption() const { return FCustomerProductExample_Caption; }
    void SetCustomerProductExample_Caption(const QString& caption);
    // "e.g: SALARY-" and the working date as yyyymmdd.
    QString Default_ClientBatchID_Caption() const;

protected:
    void FormatChosen(int format) override;

private:
    QLineEdit* CustomerProduct() const;
    QLabel* Example(const char* name) const;
    QString FDefault_CustomerProduct_Text;
    QString FCustomerProductExample_Caption;
};
