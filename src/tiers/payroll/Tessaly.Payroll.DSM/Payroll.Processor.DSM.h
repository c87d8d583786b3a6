#pragma once
// The pay-run request module and the modules over the run header PT_PROCESS.
// Inserting one request record starts a pay run: the checks of the request
// come first, then the employees' rows of an existing run are removed when
// the request names that run, then the year's processor computes and writes
// the run, and the run's key goes back to the client in "PRKey". The request
// record itself is never stored. The module's own rules share one reading of
// the record (TPayRunRequest).

#include <vector>

#include "DataSnap.Module.h"
#include "Payroll.PayRun.Request.h"

// "Payroll.Processor.DSM": the rules of a run request, in order. The checks
// of the acceptable dates and of the date range are the transaction tier's
// rules, added in their two slots.
class TDSM_PayrollProcessor : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Processor.DI"); }
    void DoCreateServices(IDSPRules& rules) override;

protected:
    // After the acceptable ranges are read, before the pay-year check.
    virtual void AddAllowDateCheck(IDSPRules& rules);
    // After the pay-year check, before the request's own checks.
    virtual void AddDateFromToCheck(IDSPRules& rules);
    TDSPAccess Access() const override;
};

// "Payroll.Process.DSM": the run header, key from the series of PT_PROCESS,
// the contribution switches as Booleans over ContribAttr, IsMonthEnd as a
// Boolean, the row version.
class TDSM_Process : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Process.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// "Payroll.Process.Default.DSM": every run header, with the rules above.
class TDSM_Process_Default : public TDSM_Process {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Process.Default.DI"); }
};

// The request of the row being applied, one for the module's own rules.
using TPayRunRequestPtr = std::shared_ptr<TPayRunRequest>;

// A rule of the module that works on the request the reading rule read.
class TDSPRule_PayrollProcessor_Request : public TDSPRule_Write {
public:
    explicit TDSPRule_PayrollProcessor_Request(TPayRunRequestPtr request)
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
        , FRequest(std::move(request))
    {
    }

protected:
    const TPayRunRequest& Request() const { return *FRequest; }
    TPayRunRequest& Request() { return *FRequest; }

private:
    TPayRunRequestPtr FRequest;
};

// Reads the inserted record into the request, before the module's other
// rules: the rules after it take what it read.
class TDSPRule_PayrollProcessor_Read : public TDSPRule_PayrollProcessor_Request {
public:
    explicit TDSPRule_PayrollProcessor_Read(TPayRunRequestPtr request)
        : TDSPRule(QString())
        , TDSPRule_PayrollProcessor_Request(std::move(request))
    {
    }
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// Pay years before 2000 have no rules: refused before anything is computed,
// an absent year as year 0.
class TDSPRule_PayrollProcessor_PayYear : public TDSPRule_PayrollProcessor_Request {
public:
    explicit TDSPRule_PayrollProcessor_PayYear(TPayRunRequestPtr request)
        : TDSPRule(QString())
        , TDSPRule_PayrollProcessor_Request(std::move(request))
    {
    }
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// What the request names must be there: its pay frequency (a request without
// one, as a reset sends, names none), every employee it lists, and the run it
// carries a key of, in the pay year and month it asks for. Without it a
// misspelt code is a run that quietly pays nobody, and a wrong key writes the
// employees into another month's run.
class TDSPRule_PayrollProcessor_CheckRequest : public TDSPRule_PayrollProcessor_Request {
public:
    explicit TDSPRule_PayrollProcessor_CheckRequest(TPayRunRequestPtr request)
        : TDSPRule(QString())
        , TDSPRule_PayrollProcessor_Request(std::move(request))
    {
    }
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A request that carries a run's key computes the listed employees again into
// that run: their computed rows of the run go first (the header stays).
class TDSPRule_PayrollProcessor_Reset : public TDSPRule_PayrollProcessor_Request {
public:
    explicit TDSPRule_PayrollProcessor_Reset(TPayRunRequestPtr request)
        : TDSPRule(QString())
        , TDSPRule_PayrollProcessor_Request(std::move(request))
    {
    }
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// The trigger: the request made into a frequency item and a processor of the
// pay year, run on the apply's connection; the run's key goes back in
// "PRKey".
class TDSPRule_PayrollProcessor_Write : public TDSPRule_PayrollProcessor_Request {
public:
    explicit TDSPRule_PayrollProcessor_Write(TPayRunRequestPtr request)
        : TDSPRule(QString())
        , TDSPRule_PayrollProcessor_Request(std::move(request))
    {
    }
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    // The run ran inside the apply, so the apply's commit is the run's: the
    // index figures are measured again then, as a run of its own does.
    void DoAfterCommit(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    bool FRan = false;
};
