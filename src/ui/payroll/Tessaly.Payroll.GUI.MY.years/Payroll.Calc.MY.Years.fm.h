#pragma once
// The PCB calculator of a statute year: the month's PCB, the employee's and
// employer's EPF, SOCSO and EIS and the net pay of one hypothetical
// employee, from amounts typed for the month (MTH) and the year so far
// (YTD), and the print of the tax authority's worksheet of the method. A
// what-if tool: it reads nothing from a company and writes nothing to one.
//
// One form for every year (TfmPayrollCalculator_MY); each year's class only
// names its year, whose rows and switches are TPayrollCalculatorYear's.
// Calculate reads every box exactly (an amount may group its thousands,
// "1,234.56"; a rate takes none); a box it cannot read is told by its
// caption through the dialog service and leaves no result. The computation
// is the year's plug-in's (TPayrollCalculatorRun); what it raises is told,
// and the payroll is dropped so no unfinished worksheet can be printed.

#include <QtWidgets/QWidget>

#include "Payroll.Calc.MY.Compute.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QGridLayout;
class QBoxLayout;

class TfmPayrollCalculator_MY : public QWidget {
    Q_OBJECT
public:
    int Year() const { return FYear.Year; }
    const TPayrollCalculatorYear& YearSetup() const { return FYear; }
    // The payroll of the last calculation, or nothing.
    IMY_Payroll_2009Ptr Payroll() const { return FPayroll; }
    // The month's EPF defaults in percent (0 until a year that has them asks).
    Currency Default_EE_EPFRate() const { return FDefault_EE_EPFRate; }
    Currency Default_ER_EPFRate() const { return FDefault_ER_EPFRate; }
    // What the boxes hold, read exactly; the caption of the first box that
    // is not a number is EUserError.
    TPayrollCalculatorInput ReadInput() const;

public slots:
    void Calculate();
    void Reset();
    // Language 0 English, 1 Bahasa Malaysia.
    void Print(int language);

protected:
    TfmPayrollCalculator_MY(int year, QWidget* owner);

private:
    struct TRow {
        QLineEdit* Month = nullptr;
        QLineEdit* YTD = nullptr;
    };
    struct TToggleRow {
        QToolButton* EPF = nullptr;
        QToolButton* SOCSO = nullptr;
        QToolButton* PCB = nullptr;
        QToolButton* EIS = nullptr;
    };

    void BuildHeader(QBoxLayout* page);
    void BuildMonthRows(QBoxLayout* page);
    void BuildParameters(QBoxLayout* page);
    void BuildBottom(QBoxLayout* page);
    QLineEdit* NewAmount(const QString& name, const QString& caption, int width);
    TToggleRow NewToggles(const QString& row, QBoxLayout* into);
    void AddParameterRow(QGridLayout* grid, int row, const QString& caption, const QString& caption2, const QString& part,
        const QString& limit, const QString& note, TRow boxes);
    QLabel* NewResult(const QString& name);
    void MonthChanged();
    void TaxResidentClicked();
    void SetDefault_EE_EPFRate(Currency rate);
    void SetDefault_ER_EPFRate(Currency rate);
    void UpdateActions();
    void ShowResults(const TPayrollCalculatorResult& r, const TPayrollCalculatorInput& in);
    void ClearResults();
    static TPayrollCalculatorToggles TogglesOf(const TToggleRow& row);

    const TPayrollCalculatorYear& FYear;
    IMY_Payroll_2009Ptr FPayroll;
    Currency FDefault_EE_EPFRate;
    Currency FDefault_ER_EPFRate;

    QSpinBox* FMonth = nullptr;
    QRadioButton* FMale = nullptr;
    QRadioButton* FFemale = nullptr;
    QCheckBox* FTaxResident = nullptr;
    QCheckBox* FDisabled = nullptr;
    QRadioButton* FSingle = nullptr;
    QRadioButton* FMarried = nullptr;
    QRadioButton* FDivorced = nullptr;
    QRadioButton* FWidow = nullptr;
    QCheckBox* FSpouseWorking = nullptr;
    QCheckBox* FSpouseDisabled = nullptr;
    QLineEdit* FChildNo = nullptr;
    QLineEdit* FEE_EPF_Rate = nullptr;
    QLineEdit* FER_EPF_Rate = nullptr;
    QComboBox* FEISType = nullptr;
    QRadioButton* FSOCSOCategory1 = nullptr;
    QRadioButton* FSOCSOCategory2 = nullptr;
    QComboBox* FMethod = nullptr;

    QLineEdit* FMth_RE_Normal = nullptr;
    QLineEdit* FMth_RE_Additional = nullptr;
    QLineEdit* FMth_DE_Normal = nullptr;
    QLineEdit* FMth_DE_Additional = nullptr;
    TToggleRow FRE_NormalToggles;
    TToggleRow FRE_AdditionalToggles;
    TToggleRow FDE_NormalToggles;
    TToggleRow FDE_AdditionalToggles;

    QLineEdit* FMth_RE_Normal_2 = nullptr;
    QLineEdit* FMth_RE_Additional_2 = nullptr;
    QLineEdit* FMth_EPF_Normal = nullptr;
    QLineEdit* FMth_EPF_Additional = nullptr;
    QLineEdit* FYTD_RE_Normal = nullptr;
    QLineEdit* FYTD_RE_Additional = nullptr;
    QLineEdit* FYTD_EPF_Normal = nullptr;
    QLineEdit* FYTD_EPF_Additional = nullptr;
    TRow FZakat;
    TRow FLevy;
    QLineEdit* FYTD_PCB_Normal = nullptr;
    QLineEdit* FYTD_PCB_Additional = nullptr;
    std::vector<std::pair<QString, TRow>> FReliefs;
    std::vector<std::pair<QString, TRow>> FBenefits;

    QLabel* FEE_EPF = nullptr;
    QLabel* FER_EPF = nullptr;
    QLabel* FEE_EIS = nullptr;
    QLabel* FER_EIS = nullptr;
    QLabel* FEE_SOCSO = nullptr;
    QLabel* FER_SOCSO = nullptr;
    QLabel* FPCB = nullptr;
    QLabel* FTotalNetPay = nullptr;

    QPushButton* FCalculate = nullptr;
    QPushButton* FReset = nullptr;
    QToolButton* FPrint = nullptr;

    // Every amount box with its caption for the messages, in screen order.
    std::vector<std::pair<QLineEdit*, QString>> FAmounts;
    // What follows Tax Resident, in the order it is set.
    std::vector<QWidget*> FResidentControls;
};

// The calculators, one a statute year, each in its year's screen package
// as "Form.Payroll.Calculator.<year>".
class TfmPayrollCalculator2009 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2009(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2009, owner)
    {
    }
};

class TfmPayrollCalculator2010 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2010(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2010, owner)
    {
    }
};

class TfmPayrollCalculator2011 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2011(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2011, owner)
    {
    }
};

class TfmPayrollCalculator2012 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2012(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2012, owner)
    {
    }
};

class TfmPayrollCalculator2013 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2013(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2013, owner)
    {
    }
};

class TfmPayrollCalculator2014 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2014(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2014, owner)
    {
    }
};

class TfmPayrollCalculator2015 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2015(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2015, owner)
    {
    }
};

class TfmPayrollCalculator2016 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2016(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2016, owner)
    {
    }
};

class TfmPayrollCalculator2017 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2017(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2017, owner)
    {
    }
};

class TfmPayrollCalculator2018 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2018(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2018, owner)
    {
    }
};

class TfmPayrollCalculator2019 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2019(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2019, owner)
    {
    }
};

class TfmPayrollCalculator2020 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2020(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2020, owner)
    {
    }
};

class TfmPayrollCalculator2021 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2021(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2021, owner)
    {
    }
};

class TfmPayrollCalculator2022 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2022(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2022, owner)
    {
    }
};

class TfmPayrollCalculator2023 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2023(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2023, owner)
    {
    }
};

class TfmPayrollCalculator2024 final : public TfmPayrollCalculator_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollCalculator2024(QWidget* owner = nullptr)
        : TfmPayrollCalculator_MY(2024, owner)
    {
    }
};
