#pragma once
// The server modules of the year's tax documents and balances: the receipts
// of the monthly tax remitted ("Tax.Receipt.DSM", TAX_RECEIPT laid out by
// month) and an employee's opening balances of a year
// ("Payroll.Trans.Opening.DSM", PT_TRANS_OB as one row of columns); and the
// modules over a run's computed items, the last run of a period and the HRDF
// levy records.

#include "DataSnap.Module.h"

class TDSM_Tax_Receipt : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Tax.Receipt.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

class TDSM_OpeningPayrollTrans : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.Opening.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// "Payroll.Trans.DSM": PT_TRANS rows, keys from the series of PT_TRANS.
class TDSM_Payroll_Trans : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// "Payroll.LastProcess.DSM": read only.
class TDSM_LastProcess : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.LastProcess.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// The lists the payroll screens read, read only: a delta sent to them is
// refused.
class TDSM_PayrollList : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
};

// "Payroll.Process.Employee.DSM": the employees of a run.
class TDSM_ProcessEmployee final : public TDSM_PayrollList {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Process.Employee.DI"); }
    TDSPAccess Access() const override;
};

// "Payroll.Trans.Opening.Employee.DSM": the employees with or without
// opening balances of a year.
class TDSM_OpeningEmployee final : public TDSM_PayrollList {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.Opening.Employee.DI"); }
    TDSPAccess Access() const override;
};

// "Payroll.Pending.Count.DSM": the pending items counted.
class TDSM_PendingCount final : public TDSM_PayrollList {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Pending.Count.DI"); }
    TDSPAccess Access() const override;
};

// "Payroll.Pending.Day.DSM": the days a kind's pending items were posted on.
class TDSM_PendingDay final : public TDSM_PayrollList {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Pending.Day.DI"); }
    TDSPAccess Access() const override;
};

// "Payroll.Processor.Employee.DSM": the employees a pay run may still take.
class TDSM_ProcessorEmployee final : public TDSM_PayrollList {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Processor.Employee.DI"); }
    TDSPAccess Access() const override;
};

// "Payroll.Process.Before.DSM": the runs before a pay month, counted.
class TDSM_ProcessBefore final : public TDSM_PayrollList {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Process.Before.DI"); }
    TDSPAccess Access() const override;
};

// "Payroll.Process.Year.DSM": the runs of a year.
class TDSM_ProcessYear final : public TDSM_PayrollList {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Process.Year.DI"); }
    TDSPAccess Access() const override;
};

// "Payroll.Process.Period.DSM": the runs of a year or of one of its months.
class TDSM_ProcessPeriod final : public TDSM_PayrollList {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Process.Period.DI"); }
    TDSPAccess Access() const override;
};

// "Payroll.Year.Count.DSM": each year's runs and opening balances counted.
class TDSM_YearCount final : public TDSM_PayrollList {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Year.Count.DI"); }
    TDSPAccess Access() const override;
};

// "Payroll.HRDF.DSM": the levy records with their row versions.
class TDSM_HRDF : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.HRDF.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// The year the months are of goes out with the data and comes back with
// every delta ("Year").
class TDSPRule_Tax_Receipt_GetProperties : public TDSPRule_Read {
public:
    TDSPRule_Tax_Receipt_GetProperties()
        : TDSPRule(QString())
        , TDSPRule_Read(QString())
    {
    }
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;
};

// A month's row written back: per kind (PCB, then CP38), a receipt given
// where the month had none is inserted (its key goes back to the client), one
// cleared of number, date and amount is deleted (its key cleared), any other
// change updates the receipt. Each is judged by the receipt stored first: a
// receipt of the month given meanwhile, or one gone, moved to another month
// or changed since the client read it, is refused.
class TDSPRule_Tax_Receipt_Write : public TDSPRule_Write {
public:
    TDSPRule_Tax_Receipt_Write()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    QString StoredTable() const override { return QStringLiteral("TAX_RECEIPT"); }
    QStringList StoredKeyFields() const override { return { QStringLiteral("PayYear"), QStringLiteral("PayMonth"), QStringLiteral("DocType") }; }
    bool JudgesStoredRows() const override { return true; }
};

// The year and the employee go out with the balances and come back with
// every delta, with the lists of tax-item columns ("TA_Fields",
// "TD_Fields"; the employee and the lists as Base64 text).
class TDSPRule_OpeningPayrollTrans_Read : public TDSPRule_Read {
public:
    TDSPRule_OpeningPayrollTrans_Read()
        : TDSPRule(QString())
        , TDSPRule_Read(QString())
    {
    }
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;
};

// An employee's balances of a year written back by replacing all his rows of
// the year: one row per column that holds an amount. The columns and the
// items they store are those of the year's lists, worked out here again:
// the lists the client sends back are not read, and the employee must be
// one the company has. A pay run reads them as his year to date: the
// employee's row is taken first, as every write of his pay takes it.
class TDSPRule_OpeningPayrollTrans_Write : public TDSPRule_Write {
public:
    TDSPRule_OpeningPayrollTrans_Write()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    // The stored balances, by kind and code, are judged against those read.
    QString StoredTable() const override { return QStringLiteral("PT_TRANS_OB"); }
    QStringList StoredKeyFields() const override { return { QStringLiteral("PayYear"), QStringLiteral("Employee") }; }
    bool JudgesStoredRows() const override { return true; }
};

// Life insurance and the retired civil servant's life insurance exclude each
// other, and the latter excludes EPF balances.
class TDSPRule_OpeningPayrollTrans_LifeInsurance : public TDSPRule_Write {
public:
    TDSPRule_OpeningPayrollTrans_LifeInsurance()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};
