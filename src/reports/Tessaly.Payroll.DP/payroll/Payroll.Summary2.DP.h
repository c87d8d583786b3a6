#pragma once
// The payroll summary: the totals of the pay items of the chosen pay runs
// ("PRKey", empty = every run) as a cross table, one row per group of the
// fields named in "GroupBy", one column per pay item (type and code) in
// the fixed order of the types (PISeq). Grouped by project, job or task,
// the stored per-employee totals cannot be split, so gross pay, gross
// deduction, gross net pay and net pay are recomputed from each group's
// items. The layout has 800 columns: items beyond them are left out and
// named in the parameter "Warning".
//
// The general summary shows every type but the remuneration bases and the
// parts of the employee EPF; each member shows its own types only.

#include "Payroll.Selection.DP.h"

class TDP_PayrollSummary2 : public TDP_PayrollSelection {
public:
    // The runs' lines and summaries, the children the employees' tax
    // categories count, the month's levy computed first.
    TDBReach Reach() const override;
    // "All process selected", the run's description, or "%d process selected".
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // The HRDF levy of every month waiting for it, committed before the
    // reads, which then see it.
    void WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // The item types of a member; none: every type but the excluded ones.
    virtual QStringList GetPITypes() const { return {}; }

private:
    // The runs chosen into T_Process and the chosen employees into T_Emp,
    // then the employee listing of them ("Employee").
    IMemDataSetPtr ListEmployees(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection);
    // The grouping, by known names only; by employee shows the name.
    QStringList Groups();
    // The restriction of the lines (A) and their runs' details (B) to the
    // member's types, the pay types and the item lists; every value bound.
    QString ItemFilter(TDBParams& values);
    // The statement by which the database sums the lines of each group and
    // item of the runs chosen (whose pay years it adds to years); the types,
    // the pay types and every code are bound.
    QString ItemSumsSQL(const IDBConnectionPtr& connection, const QStringList& groups, TDBParams& values, QList<int>& years);

    QString T_Process;
    QString T_Levy;
    // Held while its "Employee" dataset is published.
    IDataProcessorPtr FEmployeeDP;
};

class TDP_PayrollSummary2_Wages : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("WA") }; }
};
class TDP_PayrollSummary2_Allowance : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("AL") }; }
};
class TDP_PayrollSummary2_Overtime : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("OT") }; }
};
class TDP_PayrollSummary2_Commission : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("CO") }; }
};
class TDP_PayrollSummary2_Claim : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("CL") }; }
};
class TDP_PayrollSummary2_PaidLeave : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("PL") }; }
};
class TDP_PayrollSummary2_Deduction : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("DE") }; }
};
class TDP_PayrollSummary2_UnpaidLeave : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("UL") }; }
};
class TDP_PayrollSummary2_TaxBenefit : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("TB") }; }
};
class TDP_PayrollSummary2_TaxDeduction : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("TD") }; }
};
class TDP_PayrollSummary2_Contribution : public TDP_PayrollSummary2 {
protected:
    QStringList GetPITypes() const override
    {
        return { QStringLiteral("EE"), QStringLiteral("ER"), QStringLiteral("SE"), QStringLiteral("SR"), QStringLiteral("IE"), QStringLiteral("IR"),
            QStringLiteral("PC"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PD"), QStringLiteral("WH"), QStringLiteral("HR") };
    }
};
