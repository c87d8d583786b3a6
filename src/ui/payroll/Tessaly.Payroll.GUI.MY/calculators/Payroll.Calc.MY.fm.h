#pragma once
// The calculators menu's small screens: the 2008 payroll calculator, the
// indemnity calculator and the picker of each year's payroll calculator
// (TPayrollCalculators, every one but the newest's).
// None reads or writes company data.

#include <QtWidgets/QWidget>
#include <vector>

#include "Payroll.Calc.MY.h"
#include "Payroll.Calculators.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TfmPayrollCalculator : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator(QWidget* owner = nullptr);

    void btnCalculateClick();
    void btnResetClick();

private:
    struct TAmountBox {
        QLineEdit* Edit;
        QString Label;
        Currency TPayrollCalculator2008Input::*Field;
    };
    QLineEdit* Amount(const char* name, const QString& label, Currency TPayrollCalculator2008Input::*field);
    QLineEdit* Output(const char* name);
    void ShowResult(const TPayrollCalculator2008Result* result);

    std::vector<TAmountBox> FAmounts;
    QLineEdit* FEmployeeRate = nullptr;
    QLineEdit* FEmployerRate = nullptr;
    QSpinBox* FChildren = nullptr;
    QComboBox* FMaritalStatus = nullptr;
    QComboBox* FGender = nullptr;
    QComboBox* FSOCSOCategory = nullptr;
    QCheckBox* FWifeWorking = nullptr;
    QLineEdit* FEE_EPF = nullptr;
    QLineEdit* FER_EPF = nullptr;
    QLineEdit* FEE_SOC = nullptr;
    QLineEdit* FER_SOC = nullptr;
    QLineEdit* FPCB = nullptr;
    QLineEdit* FNetPay = nullptr;
};

class TfmIndemnityCalculator : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmIndemnityCalculator(QWidget* owner = nullptr);

    void Rebuild();
    // The rows the grid shows.
    const std::vector<TIndemnityRow>& Rows() const { return FRows; }

private:
    void Changed();
    void UnitChanged();
    void MethodChanged();

    QSpinBox* FNoticePeriod = nullptr;
    QComboBox* FUnit = nullptr;
    QLabel* FDateLabel = nullptr;
    QDateEdit* FDate = nullptr;
    QComboBox* FRestDay = nullptr;
    QSpinBox* FWorkingDays = nullptr;
    QLineEdit* FWages = nullptr;
    QComboBox* FMethod = nullptr;
    QPushButton* FRebuild = nullptr;
    QTableWidget* FGrid = nullptr;
    QLabel* FFooter = nullptr;
    QList<QWidget*> FNoticeControls;
    std::vector<TIndemnityRow> FRows;
};

class TfmPayrollCalculatorOther : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculatorOther(QWidget* owner = nullptr);

    // A button a year of every calculator but the newest's (which the View
    // menu offers itself), in order: each opens its year's calculator.
    static std::vector<TPayrollCalculator> Offered();
};
