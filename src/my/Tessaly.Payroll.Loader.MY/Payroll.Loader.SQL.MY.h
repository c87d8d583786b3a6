#pragma once
// The SQL loaders of a Malaysian pay run, one class per loader, each
// registered under "Payroll.Loader.SQL.MY." and its name (the class name is
// that name with its dots turned into underscores). Arguments, by position:
// first the run's employee table (a temporary table with one column "Code"),
// the run's pending table (Pending; with a second table of employees, only
// their rows), or one employee code (the "SingleEmp" loaders); then, as each loader needs them, the pay year and month, the
// first and last date of the run's calculation range, or the key of the
// current run. Every value of the arguments is bound; table names are plain
// identifiers put into the relation through a pattern.
//
// A run reads its employees a batch at a time through a batch table, so the
// loaders of employees' rows read the table's employees first and reach each
// one's rows through the index by employee (the loader of earlier runs'
// PT_TRANS rows pairs those runs with the batch's employees first, for the
// index of run and employee): a batch never reads every row of a relation.

#include "Payroll.Loader.SQL.h"

class TMY_Payroll_Loader_SQL_Employee : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Allowance : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Deduction : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Child : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Pending : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Previous_Trans : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
// Overtime, unpaid and paid leave posted in the range that no transaction of
// their type has taken.
class TMY_Payroll_Loader_SQL_Overtime : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Overtime_Script : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_UnpaidLeave : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_UnpaidLeave_Script : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_YTD_Tax : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_YTD_Tax_Deduction : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_YTD_Allowance_TaxCode : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Opening_Balance : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_SingleEmp_Employee : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_SingleEmp_Child : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_SingleEmp_Opening_Balance : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_SingleEmp_Arrear_YTD_Tax : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_SingleEmp_Arrear_YTD_Tax_Deduction : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_SingleEmp_Arrear_YTD_Allowance_TaxCode : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_SingleEmp_PT_Info : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Previous_Trans_Allowance_TaxCode : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
// The arrears of one kind (bonus or director's fee) belonging to a past year
// and paid by later runs that were not month-end runs: one statement, the
// kind given by the four texts of the subclass.
class TMY_Payroll_Loader_SQL_SingleEmp_Arrear : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;

protected:
    virtual QString GetPIType() const = 0;
    virtual QString GetPIType_EPF() const = 0;
    virtual QString GetPIType_PCB() const = 0;
    virtual QString GetTableName() const = 0;
};
class TMY_Payroll_Loader_SQL_SingleEmp_Arrear_Bonus : public TMY_Payroll_Loader_SQL_SingleEmp_Arrear {
protected:
    QString GetPIType() const override { return QStringLiteral("BO"); }
    QString GetPIType_EPF() const override { return QStringLiteral("EB"); }
    QString GetPIType_PCB() const override { return QStringLiteral("PB"); }
    QString GetTableName() const override { return QStringLiteral("PT_BO"); }
};
class TMY_Payroll_Loader_SQL_SingleEmp_Arrear_Director : public TMY_Payroll_Loader_SQL_SingleEmp_Arrear {
protected:
    QString GetPIType() const override { return QStringLiteral("DT"); }
    QString GetPIType_EPF() const override { return QStringLiteral("ED"); }
    QString GetPIType_PCB() const override { return QStringLiteral("PD"); }
    QString GetTableName() const override { return QStringLiteral("PT_DT"); }
};
class TMY_Payroll_Loader_SQL_Previous_AutoTrans_TaxDeduction : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Employee_MonthEnd : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_TaxBenefit : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_PaidLeave : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_PaidLeave_Script : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Allowance_Master : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_Employee_SameMonthProcess : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
// Every remuneration row of the month's runs, with the bonus and
// director's-fee rows and the pay year their detail rows carry (one WITH
// statement over a union of three selects).
class TMY_Payroll_Loader_SQL_ToDate_Remuneration : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
class TMY_Payroll_Loader_SQL_TMS_ErrorRecords : public TPayroll_Loader_SQL {
public:
    ISQLClausePtr New(const TLoaderArgs& args) override;
};
