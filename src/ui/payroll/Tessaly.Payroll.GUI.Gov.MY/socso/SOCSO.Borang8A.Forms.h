#pragma once
// SOCSO Borang 8A, the month's social-security return: its parameter form
// (pay month, payment method and reference), its data form (one row per
// contributing employee, footers summing the shares, "Save To File") and
// the agency's write form, three steps: the Borang 8A file in the layout of
// its period, the payment appendix Lampiran A and the disc label.

#include "Contrib.Forms.h"
#include "SOCSO8A.h"

class QComboBox;
class QDateEdit;
class QRadioButton;

// The payment methods of the SOCSO forms: "Cash" "C", "Cheque" "H", "Money
// Order" "M", "Others" "O".
QComboBox* NewSOCSOPaymentMethod(QWidget* parent);

class TPF_SOCSOBorang8A : public TContribMonthPF, public IReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_SOCSOBorang8A(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    bool GetRef_Visible() const;

private:
    QComboBox* FPaymentMethod;
    QLineEdit* FRef;
};

class TDF_SOCSOBorang8A : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_SOCSOBorang8A(QWidget* owner = nullptr);
    // The document of the rows the grid shows.
    void DP_To_8A(SOCSO8A::T8A& a) const;
    void SaveToFile() override;
};

class TWF_SOCSOBorang8A : public TContribWizard {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A(QWidget* owner = nullptr);
    void SetElement(const IInterfacePtr& element) override;
    void Visit(SOCSO8A::T8A& a);
    bool HasRef() const;
    // The writer key of the document's period: the layout before July 2014
    // up to June 2014, the new one from July.
    QString Key() const;
    void Save();
    void PrintLampiranA();
    void PrintDiscLabel();
    TCatalog_ValuesPtr LampiranAParams() const;
    TCatalog_ValuesPtr DiscLabelParams() const;

private:
    SOCSO8A::T8A* F8A = nullptr;
    QComboBox* FPaymentMethod;
    QLineEdit* FRef;
    QLineEdit* FName;
    QLineEdit* FPhone;
    QDateEdit* FSubmissionDate;
    QLineEdit* FEmployerName;
    QLineEdit* FEmployerSOCSORef;
    QLineEdit* FRefPerson;
    QLineEdit* FRefPhone;
    QSpinBox* FLabelMonth;
    QSpinBox* FLabelYear;
    QRadioButton* FTest;
    QRadioButton* FProduction;
};
