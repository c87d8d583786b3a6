#pragma once
// The work-unit summary: for the chosen pay runs ("PRKey", empty = every
// run) and employees, the work units (and, with "ShowAmount", the amounts)
// of every pay-item code of wages, allowances, overtime, commissions and
// deductions taken by a run, one row per group of the fields named in
// "GroupBy", one column per code: Cn the work units, An the amounts of the
// same item. The layout has 400 columns of each: items beyond them are
// left out and named in the parameter "Warning".

#include "Payroll.Selection.DP.h"

class TDP_WorkUnitSummary : public TDP_PayrollSelection {
public:
    // The runs' lines and the item lines of the kinds it lists.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // The one item type a member lists; empty: all five.
    virtual QString GetPIType() const { return QString(); }

private:
    QString T_Process;
    IDataProcessorPtr FEmployeeDP;
};

class TDP_WorkUnitSummary_Wages : public TDP_WorkUnitSummary {
protected:
    QString GetPIType() const override { return QStringLiteral("WA"); }
};
class TDP_WorkUnitSummary_Allowance : public TDP_WorkUnitSummary {
protected:
    QString GetPIType() const override { return QStringLiteral("AL"); }
};
class TDP_WorkUnitSummary_Overtime : public TDP_WorkUnitSummary {
protected:
    QString GetPIType() const override { return QStringLiteral("OT"); }
};
class TDP_WorkUnitSummary_Commission : public TDP_WorkUnitSummary {
protected:
    QString GetPIType() const override { return QStringLiteral("CO"); }
};
class TDP_WorkUnitSummary_Deduction : public TDP_WorkUnitSummary {
protected:
    QString GetPIType() const override { return QStringLiteral("DE"); }
};
