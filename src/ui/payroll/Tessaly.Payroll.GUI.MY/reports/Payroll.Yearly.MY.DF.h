#pragma once
// The statutory members of the yearly payroll report's data forms (EPF,
// SOCSO, EIS, PCB, CP38, tax benefit, optional tax relief, HRDF).

#include "Payroll.Yearly.DF.h"

class TDF_PayrollYearly_CP38 final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_CP38(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_TaxBenefit final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_TaxBenefit(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_TaxDeduction final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_TaxDeduction(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_PCB final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_PCB(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_EPFEmployee final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_EPFEmployee(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_EPFEmployer final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_EPFEmployer(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_SOCSOEmployee final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_SOCSOEmployee(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_SOCSOEmployer final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_SOCSOEmployer(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_EISEmployee final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_EISEmployee(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_EISEmployer final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_EISEmployer(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_HRDF final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_HRDF(QWidget* owner = nullptr);
};
