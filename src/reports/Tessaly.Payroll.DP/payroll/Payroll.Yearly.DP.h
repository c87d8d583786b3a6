#pragma once
// The yearly listings: for one kind of pay item, the amounts of the twelve
// pay months ending with "Year"/"Month" side by side (m1 the earliest, m12
// that month) and their total, one row per group of the attributes named
// in "GroupBy" (Employee, Name, Branch, Department, HRGroup, Category,
// Project, Job, Task). Every pay run of a month counts, whatever its
// frequency. Each member only names the pay-item types it sums.
//
// "Project", "Job" and "Task" restrict the pay items (an item's own
// project), the other lists the employees.

#include "DP.Base.h"

class TDP_PayrollYearly_Common : public TDBDataProcessor {
public:
    // The runs of the year and their lines, the employees' records whole.
    TDBReach Reach() const override;
    // "dd/MM/yyyy till dd/MM/yyyy": the last day of the month asked for and
    // the same day eleven months before (cut to that month's length).
    QString GetTitle() override;

protected:
    // The pay-item type codes the listing sums.
    virtual QStringList GetPITypes() const = 0;
    // Whether every type it sums is one the payroll keeps negative (a
    // deduction or a contribution): "Header"."Deduction", so that the
    // listing states the amounts as amounts.
    bool ListsDeductions() const;
    // The pay-item types whose lines are taken off the sums again (their
    // amounts read negated); none unless a member says so.
    virtual QStringList GetDeductedPITypes() { return {}; }

    void CreateParams(TDataProcessorParams& params) override;
    void DoExecute(const IDataProcessorBrokerPtr& broker) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // The first month (day 1) of the listing and its last.
    QDate FirstMonth();
    QDate LastMonth();
    // The table expression the lines are read from: PT_TRANS unless a
    // member reads some otherwise.
    virtual QString Lines(const IDBConnectionPtr& connection);

private:
    void AddSQLFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& alias, const QString& field);
    QStringList& GetGroupBy() { return FGroupBy; }

    QStringList FGroupBy;
    std::vector<std::pair<QString, QString>> FKeyTables;
    QString T_Emp;
};

// Refuses a pay month no listing can cover, before anything is made.
void CheckYearMonth(int year, int month);

// The caption of a listing's month: "Apr-2023".
QString YearlyMonthCaption(const QDate& month);

class TDP_PayrollYearly_AdvanceDeduct : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("AD") }; }
};

class TDP_PayrollYearly_Allowance : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("AL") }; }
};

class TDP_PayrollYearly_Bonus : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("BO") }; }
};

class TDP_PayrollYearly_Claim : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("CL") }; }
};

class TDP_PayrollYearly_Commission : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("CO") }; }
};

class TDP_PayrollYearly_Deduction : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("DE") }; }
};

class TDP_PayrollYearly_Director : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("DT") }; }
};

// Gross pay and gross deduction can leave out advances: with
// "ExcludeAdvance" the advances of the months (AA paid out, AD deducted)
// are taken off again.
class TDP_PayrollYearly_GrossAdvance : public TDP_PayrollYearly_Common {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    QStringList GetDeductedPITypes() override;
    virtual QString AdvanceType() const = 0;
};

class TDP_PayrollYearly_GrossDeduct : public TDP_PayrollYearly_GrossAdvance {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("GD") }; }
    QString AdvanceType() const override { return QStringLiteral("AD"); }
};

class TDP_PayrollYearly_GrossPay : public TDP_PayrollYearly_GrossAdvance {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("GP") }; }
    QString AdvanceType() const override { return QStringLiteral("AA"); }
};

class TDP_PayrollYearly_Loan : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("LO") }; }
};

class TDP_PayrollYearly_NetPay : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("NP") }; }
};

class TDP_PayrollYearly_Overtime : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("OT") }; }
};

class TDP_PayrollYearly_PaidLeave : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("PL") }; }
};

class TDP_PayrollYearly_UnpaidLeave : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("UL") }; }
};

class TDP_PayrollYearly_Wages : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("WA") }; }
};

class TDP_PayrollYearly_GrossNetPay : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("GN") }; }
};

class TDP_PayrollYearly_Adjustment : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("AJ") }; }
};

class TDP_PayrollYearly_AdvancePaid : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("AA") }; }
};

class TDP_PayrollYearly_Compensation : public TDP_PayrollYearly_Common {
protected:
    QStringList GetPITypes() const override { return { QStringLiteral("CP") }; }
};
