#pragma once
// The pay run of the 2016 to 2024 statute years: the run's input loader, the
// year processors and their run visitors.
//
// A run is one database transaction. It starts by taking the pay month's
// PT_HRDF row (made when the month has none), so that two runs of one month
// never compute on the same to-date figures: the second waits for the first
// to commit and then starts again, seeing the first run's rows (as an
// earlier run of the month, or as a closed month that it refuses). Loan
// repayments, the loading, the refusals, the computation of every employee,
// the HRDF mark and the execution of the collected statements all happen in
// that transaction, so a refusal or a failure leaves nothing behind.

#include <map>

#include "DB.TempTable.h"
#include "Payroll.Processor.h"
#include "Payroll.SubProcessor.MY.h"

// The input of a run of 2016 to 2024: the run's employees and the pending
// items this run takes over in temporary tables, and one in-memory dataset
// per kind of input, each opened through its loader of the loader catalog.
class TMY_Payroll_Loader_2016 : public TPayroll_Loader {
public:
    using TPayroll_Loader::TPayroll_Loader;
    void DefineTables() override;
    void Load() override;

    // A dataset by the name of its property ("EmployeeDS", "AllowanceDS",
    // ...); nothing when the loader did not open it.
    IDSPtr DS(const QString& aName) const;
    // The employees of the run that gave no employee row (no master row, or
    // a wage type, contribution set or payment method that does not exist).
    const QStringList& EmployeesNotLoaded() const { return FEmployeesNotLoaded; }
    const QString& PendingTable() const { return T_Pending_Trans; }

protected:
    // The 2012 loader opens neither the automatic tax deductions of earlier
    // runs nor the attendance error records.
    virtual bool OpensAutoTransAndTMS() const { return true; }

private:
    void LoadPendingTrans(TDateTime aFrom, TDateTime aTo);
    void InsertPendingTrans(const QString& aPIType, const QString& aTable, TDateTime aFrom, TDateTime aTo, bool aCode, bool aContribAttr,
        bool aTaxCode, bool aDeductionType, const QStringList& aCodes);

    std::map<QString, IDSPtr> FDS;
    QStringList FEmployeesNotLoaded;
    QString T_Pending_Trans;
};

class TMY_Payroll_Loader_2012 final : public TMY_Payroll_Loader_2016 {
public:
    using TMY_Payroll_Loader_2016::TMY_Payroll_Loader_2016;

protected:
    bool OpensAutoTransAndTMS() const override { return false; }
};

// The year processor of the 2016 to 2024 statute years; the members differ
// in their run visitor and in whether attendance error records refuse a run.
class TMY_PayrollProcessor_Run : public TPayrollProcessor, public virtual IMY_PayRun_Report {
public:
    TMY_PayrollProcessor_Run(const IPayrollFrequencyPtr& aFrequency, IDBBrokerPtr aBroker, const TTempTable& aTempTables);
    ~TMY_PayrollProcessor_Run() override;
    void Execute() override;
    QStringList GetEmployeesNotLoaded() const override { return FEmployeesNotLoaded; }

protected:
    virtual bool RefusesTMSErrorRecords() const = 0;
    virtual std::shared_ptr<IVisitor_PayrollProcessor> NewRunVisitor(TMY_Payroll_Loader_2016& aLoader, const ISQLClausesPtr& aSQLList) const = 0;

    IDBBrokerPtr FBroker;

private:
    void RunInTransaction(TMY_Payroll_Loader_2016& aLoader);
    void TakeMonth();
    void Refuse(TMY_Payroll_Loader_2016& aLoader) const;

    std::unique_ptr<TTempTable> FTempTables;
    QStringList FEmployeesNotLoaded;
};

// The run visitor of 2016 to 2024: every employee of the employee dataset
// through the loading visitors, the fixed items, leave, overtime and claims,
// then (when the payroll holds an item) the contribution rules, EPF, SOCSO,
// EIS, zakat, the PCB block, the net-pay adjustment, the remuneration summary
// and the employee information rows; after the last employee the keys of
// every list, the PT_TRANS mirrors, the run header and the HRDF mark. A
// failure of one employee ends the run naming him; nothing collected is
// executed then.
class TVisitor_MY_PayrollProcessor_Run : public TInterfacedObject, public virtual IVisitor_PayrollProcessor {
public:
    TVisitor_MY_PayrollProcessor_Run(IDBBrokerPtr aBroker, TMY_Payroll_Loader_2016* aLoader, ISQLClausesPtr aSQLList);
    void VisitPayrollProcessor(const IPayrollProcessorPtr& aProcessor) override;

    struct TLists;

protected:
    virtual IVisitor_PayrollPtr NewContributionRules() const = 0;
    virtual bool HasEIS() const { return true; }
    virtual bool HasEISTaxDeduction() const { return false; }
    virtual IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const = 0;

private:
    void ProcessEmployee(const IPayrollProcessorPtr& aProcessor, const IMY_PayrollFrequencyItemPtr& aItem, TLists& aLists,
        const IVisitor_PayrollPtr& aClaims);
    void AssignAutoKeys(const QString& aAutoKeyID, const QString& aField, const ISQLClausesPtr& aList) const;
    void AppendPayrollTrans(const QString& aCode, int64_t aPRKey, const ISQLClausesPtr& aSource, const ISQLClausesPtr& aPT_Trans) const;

    IDBBrokerPtr FBroker;
    TMY_Payroll_Loader_2016* FLoader;
    ISQLClausesPtr FSQLList;
};

// The employment test of the fixed items: employed across the whole period,
// joined within it, or resigned within it (whole days, ends included).
bool IsEmployedWithinPeriod(TDateTime aJoin, TDateTime aResign, TDateTime aFrom, TDateTime aTo);

class TVisitor_MY_Processor_ProcessPayroll_2016 final : public TVisitor_MY_PayrollProcessor_Run {
public:
    using TVisitor_MY_PayrollProcessor_Run::TVisitor_MY_PayrollProcessor_Run;

protected:
    IVisitor_PayrollPtr NewContributionRules() const override;
    bool HasEIS() const override { return false; }
    IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const override;
};

class TVisitor_MY_PayrollProcessor_2018 final : public TVisitor_MY_PayrollProcessor_Run {
public:
    using TVisitor_MY_PayrollProcessor_Run::TVisitor_MY_PayrollProcessor_Run;

protected:
    IVisitor_PayrollPtr NewContributionRules() const override;
    IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const override;
};

class TVisitor_MY_PayrollProcessor_2019 final : public TVisitor_MY_PayrollProcessor_Run {
public:
    using TVisitor_MY_PayrollProcessor_Run::TVisitor_MY_PayrollProcessor_Run;

protected:
    IVisitor_PayrollPtr NewContributionRules() const override;
    IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const override;
};

class TVisitor_MY_PayrollProcessor_2020 final : public TVisitor_MY_PayrollProcessor_Run {
public:
    using TVisitor_MY_PayrollProcessor_Run::TVisitor_MY_PayrollProcessor_Run;

protected:
    IVisitor_PayrollPtr NewContributionRules() const override;
    IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const override;
};

class TVisitor_MY_PayrollProcessor_2022 final : public TVisitor_MY_PayrollProcessor_Run {
public:
    using TVisitor_MY_PayrollProcessor_Run::TVisitor_MY_PayrollProcessor_Run;

protected:
    IVisitor_PayrollPtr NewContributionRules() const override;
    bool HasEISTaxDeduction() const override { return true; }
    IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const override;
};

class TVisitor_MY_PayrollProcessor_2023 final : public TVisitor_MY_PayrollProcessor_Run {
public:
    using TVisitor_MY_PayrollProcessor_Run::TVisitor_MY_PayrollProcessor_Run;

protected:
    IVisitor_PayrollPtr NewContributionRules() const override;
    bool HasEISTaxDeduction() const override { return true; }
    IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const override;
};

// The year processors: which run visitor, and whether attendance error
// records refuse the run (from 2022).
template <class TRunVisitor, bool RefusesTMS>
class TMY_PayrollProcessorOf : public TMY_PayrollProcessor_Run {
public:
    using TMY_PayrollProcessor_Run::TMY_PayrollProcessor_Run;

protected:
    bool RefusesTMSErrorRecords() const override { return RefusesTMS; }
    std::shared_ptr<IVisitor_PayrollProcessor> NewRunVisitor(TMY_Payroll_Loader_2016& aLoader, const ISQLClausesPtr& aSQLList) const override
    {
        return std::make_shared<TRunVisitor>(FBroker, &aLoader, aSQLList);
    }
};

class TMY_PayrollProcessor_2016 final : public TMY_PayrollProcessorOf<TVisitor_MY_Processor_ProcessPayroll_2016, false> {
public:
    using TMY_PayrollProcessorOf::TMY_PayrollProcessorOf;
};
class TMY_PayrollProcessor_2018 final : public TMY_PayrollProcessorOf<TVisitor_MY_PayrollProcessor_2018, false> {
public:
    using TMY_PayrollProcessorOf::TMY_PayrollProcessorOf;
};
class TMY_PayrollProcessor_2019 final : public TMY_PayrollProcessorOf<TVisitor_MY_PayrollProcessor_2019, false> {
public:
    using TMY_PayrollProcessorOf::TMY_PayrollProcessorOf;
};
class TMY_PayrollProcessor_2020 final : public TMY_PayrollProcessorOf<TVisitor_MY_PayrollProcessor_2020, false> {
public:
    using TMY_PayrollProcessorOf::TMY_PayrollProcessorOf;
};
class TMY_PayrollProcessor_2022 final : public TMY_PayrollProcessorOf<TVisitor_MY_PayrollProcessor_2022, true> {
public:
    using TMY_PayrollProcessorOf::TMY_PayrollProcessorOf;
};
class TMY_PayrollProcessor_2023 final : public TMY_PayrollProcessorOf<TVisitor_MY_PayrollProcessor_2023, true> {
public:
    using TMY_PayrollProcessorOf::TMY_PayrollProcessorOf;
};
