#pragma once
// The yearly listings of the Malaysian statutory items: EPF, SOCSO and EIS
// of employee and employer, PCB (its four kinds together), CP38, tax
// benefits and deductions, and the HRDF levy.

#include "Payroll.Yearly.DP.h"

class TDP_PayrollYearly_EPFEmployee : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("EE") }; }
};

class TDP_PayrollYearly_EPFEmployer : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("ER") }; }
};

class TDP_PayrollYearly_SOCSOEmployee : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("SE") }; }
};

class TDP_PayrollYearly_SOCSOEmployer : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("SR") }; }
};

class TDP_PayrollYearly_PCB : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("PC"), QStringLiteral("PB"), QStringLiteral("PD"), QStringLiteral("PA") }; }
};

class TDP_PayrollYearly_CP38 : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("TP") }; }
};

class TDP_PayrollYearly_TaxBenefit : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("TB") }; }
};

class TDP_PayrollYearly_TaxDeduction : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("TD") }; }
};

class TDP_PayrollYearly_EISEmployee : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("IE") }; }
};

class TDP_PayrollYearly_EISEmployer : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("IR") }; }
};

// The levy rows of a month exist only once its pending levy is computed:
// every pending month is computed (and committed) before the reads begin.
// A user who reaches only some employees leaves them pending and reads
// such a month as its computation would write it.
class TDP_PayrollYearly_HRDF : public TDP_PayrollYearly_Common {
public:
    // The months' levy, computed first.
    TDBReach Reach() const override;

protected:
    QStringList GetPITypes() const override { return { QStringLiteral("HR") }; }
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    QString Lines(const IDBConnectionPtr& connection) override;

private:
    QString T_Levy;
};
