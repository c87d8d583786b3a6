#pragma once
// EPF Borang A, the month's provident-fund return: its parameter form (pay
// month, payment method and reference), its data form (one row per
// contributing member, footers summing both shares, "Save To File") and the
// agency's write form, three steps: the Borang A file, the payment form
// BBCD and the disc label.

#include "Contrib.Forms.h"
#include "EPFA.h"

class QComboBox;
class QDateEdit;
class QRadioButton;

class TPF_EPFBorangA : public TContribMonthPF, public IReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_EPFBorangA(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    void EnableEdNumbers();

private:
    QRadioButton* FCash;
    QRadioButton* FOthers;
    QLineEdit* FNumber;
};

class TDF_EPFBorangA : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_EPFBorangA(QWidget* owner = nullptr);
    // The document of the rows the grid shows.
    void DP_To_A(EPFA::TA& a) const;
    void SaveToFile() override;
};

class TWF_EPFBorangA_2007 : public TContribWizard {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_2007(QWidget* owner = nullptr);
    void SetElement(const IInterfacePtr& element) override;
    void Visit(EPFA::TA& a);
    bool HasRef() const;
    // The three steps' buttons.
    void SaveToDisc();
    void PrintBBCD();
    void PrintDiscLabel();
    // The parameters of the two prints, as the buttons hand them over.
    TCatalog_ValuesPtr BBCDParams() const;
    TCatalog_ValuesPtr DiscLabelParams() const;

private:
    EPFA::TA* FA = nullptr;
    QDateEdit* FProcessingDate;
    QComboBox* FMedia;
    QComboBox* FFormat;
    QComboBox* FPaymentMethod;
    QLineEdit* FRef;
    QLineEdit* FName;
    QLineEdit* FPhone;
    QLineEdit* FIC;
    QLineEdit* FPosition;
    QLineEdit* FEmployerName;
    QLineEdit* FEmployerEPFRef;
    QLineEdit* FRefPerson;
    QLineEdit* FRefPhone;
    QLineEdit* FTitle;
    QSpinBox* FLabelMonth;
    QSpinBox* FLabelYear;
};
