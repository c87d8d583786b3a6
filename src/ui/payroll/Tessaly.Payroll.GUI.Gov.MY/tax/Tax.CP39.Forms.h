#pragma once
// CP39, the month's remittance of the tax deducted from pay (PCB and CP38),
// and CP39A, the remittance of the tax on arrears paid in the month for an
// earlier pay month: their parameter forms (the period, the payment's
// reference, branches and date), their data forms (one row per employee,
// footers summing both deductions, "Save To File" over the rows shown) and
// the tax authority's write form, two steps: the file and its disc label.

#include "Contrib.Forms.h"
#include "Tax.CP39.h"

class QDateEdit;

// The payment's inputs both returns take.
class TCP39PaymentInputs {
public:
    void AddTo(TContribMonthPF& form, std::function<void(const QString&, QWidget*)> addRow);
    void Append(std::vector<std::pair<QString, IValuePtr>>& params) const;

private:
    QLineEdit* FRef = nullptr;
    QLineEdit* FBankBranches = nullptr;
    QDateEdit* FPaymentDate = nullptr;
};

class TPF_Tax_BorangCP39 : public TContribMonthPF, public IReportParamForm, public IReportSetupProvider {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_BorangCP39(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    // The processor of the year's layout.
    void OnGetReportSetup(IReportSetupPtr& setup) override;

private:
    TCP39PaymentInputs FPayment;
};

class TPF_Tax_BorangCP39A : public TContribMonthPF, public IReportParamForm, public IReportSetupProvider {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_BorangCP39A(QWidget* owner = nullptr);
    QSpinBox* PayYear() const { return FPayYear; }
    QSpinBox* PayMonth() const { return FPayMonth; }
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    void OnGetReportSetup(IReportSetupPtr& setup) override;
    // Arrears are of the month the clerk types: nothing the return was
    // opened from says which.
    void VisitCatalogIntf(const TCatalog_ValuesPtr&) override {}

private:
    QSpinBox* FPayYear;
    QSpinBox* FPayMonth;
    TCP39PaymentInputs FPayment;
};

// The data form of both returns; the document's ID and period are the
// return's.
class TDF_Tax_BorangCP39 : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_BorangCP39(QWidget* owner = nullptr);
    // The document of the rows the grid shows.
    void DP_To_CP39(CP39::TCP39& doc) const;
    void SaveToFile() override;

protected:
    TDF_Tax_BorangCP39(QWidget* owner, const QString& caption, const QString& documentId);

private:
    QString FDocumentId;
};

class TDF_Tax_BorangCP39A final : public TDF_Tax_BorangCP39 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_BorangCP39A(QWidget* owner = nullptr);
};

// The tax authority's file, then its disc label.
class TWF_Tax_BorangCP39 : public TContribWizard {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39(QWidget* owner = nullptr);
    void SetElement(const IInterfacePtr& element) override;
    void Visit(CP39::TCP39& doc);
    void SaveToDisc();
    void PrintDiscLabel();
    // The parameters of the label's print, as the button hands them over.
    TCatalog_ValuesPtr DiscLabelParams() const;

protected:
    void PageEntered(int index) override;

private:
    CP39::TCP39* FDoc = nullptr;
    QLineEdit* FEmployerName;
    QLineEdit* FEmployerRef;
    QSpinBox* FLabelMonth;
    QSpinBox* FLabelYear;
};
