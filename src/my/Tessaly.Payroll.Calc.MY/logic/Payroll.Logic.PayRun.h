#pragma once
// The pay run of the 2008 to 2024 statute years: the run's input loaders, the
// year processors and their run visitors.
//
// A run is one database transaction. It starts by taking the pay month's
// PT_HRDF row (made when the month has none), so that two runs of one month
// never compute on the same to-date figures: the second waits for the first
// to commit and then starts again, seeing the first run's rows (as an
// earlier run of the month, or as a closed month that it refuses). Then it
// takes the HR_EMP rows of the employees it may pay (its list, else every
// employee), which every write of an employee's pay takes first too: such a
// write waits for the run and then meets what it paid, and the run waits for
// one that came first and pays what it saved. Loan
// repayments, the loading, the refusals, the computation of every employee,
// the HRDF mark and the writing of the computed rows (the employees read and
// written a batch at a time) all happen in that transaction, so a refusal or
// a failure leaves nothing behind. An employee's rows are read before any of
// his are written, and only his batch reads them, so a batch read later sees
// what it would have seen first.

#include <exception>
#include <functional>
#include <map>
#include <optional>

#include "DB.TempTable.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Pending.Generator.h"
#include "Payroll.Processor.h"
#include "Payroll.SubProcessor.MY.h"

class TDBRelay;

// One batch of a run's employees: their rows of every dataset of employees'
// rows, and the batch's own copy of what the computation reads of the
// datasets read once for the run (the month's overtime and leave records of
// the batch's employees, the scripts naming their rates, the allowance
// master), so that a batch is computed on a thread of its own without moving
// a cursor another thread reads by.
class TMY_Payroll_Batch {
public:
    // A dataset by the name of its property; nothing when the run did not
    // open it.
    IDSPtr DS(const QString& aName) const;

private:
    friend class TMY_Payroll_Loader_2016;
    std::map<QString, IDSPtr> FDS;
};
using TMY_Payroll_BatchPtr = std::shared_ptr<TMY_Payroll_Batch>;

// The input of a run of 2016 to 2024: the run's employees and the pending
// items this run takes over in temporary tables, and one in-memory dataset
// per kind of input, each opened through its loader of the loader catalog.
// The datasets of the employees' own rows (master data, fixed and pending
// items, to-date and year-to-date figures, ...) hold one batch of employees
// at a time, so that what a run holds does not grow with the company; those
// that name no employee, those that refuse the run as a whole, and the
// month's overtime and leave records (which only a reading of every record
// of their kind finds) are read once for the run. The loaders of the older years open fewer datasets and
// take over fewer kinds of pending item.
class TMY_Payroll_Loader_2016 : public TPayroll_Loader {
public:
    using TPayroll_Loader::TPayroll_Loader;
    void DefineTables() override;
    // The run's employees and pending items, the datasets read once, and how
    // many of the employees load; no employee's own rows yet.
    void Load() override;
    // The next batch of the run's employees in code order (at most
    // aEmployees) with their rows of every dataset of employees' rows;
    // nothing when none is left. A batch holds its datasets for as long as
    // it is held, so the run holds the batch it writes and the one computed
    // meanwhile.
    TMY_Payroll_BatchPtr LoadBatch(int aEmployees);

    // A dataset read once for the run by the name of its property
    // ("EmployeeMonthEndDS", "OvertimeDS", ...); nothing when the loader did
    // not open it.
    IDSPtr DS(const QString& aName) const;
    // How many of the run's employees give an employee row.
    int EmployeesLoading() const { return FEmployeesLoading; }
    // The employees of the batches read so far that gave no employee row (no
    // master row, or a wage type, contribution set or payment method that
    // does not exist), in code order.
    const QStringList& EmployeesNotLoaded() const { return FEmployeesNotLoaded; }
    const QString& PendingTable() const { return T_Pending_Trans; }

protected:
    // Whether the loader opens the dataset of a property.
    virtual bool Opens(const QString& aProperty) const;
    // Whether pending items of a type are taken over.
    virtual bool TakesPending(const QString& aPIType) const;
    // Whether the pending table carries the tax code, deduction type and
    // arrear flag (2008 knows none of them): its work table's kind.
    virtual bool HasPendingTaxColumns() const { return true; }

private:
    // Opens the datasets of the employees' own rows (over the batch) or the
    // others (over the run's employees) into the map.
    void Open(bool aEmployeeRows, std::map<QString, IDSPtr>& aInto);
    // The batch's copy of what it computes from the datasets read once.
    void ShareRunRows(TMY_Payroll_Batch& aBatch) const;
    void LoadPendingTrans(TDateTime aFrom, TDateTime aTo);
    // The pending items of one type that no run has taken, in the columns
    // of the pending table.
    ISQLSelectClausePtr PendingTransOf(const QString& aPIType, const QString& aTable, TDateTime aFrom, TDateTime aTo, bool aCode,
        bool aContribAttr, bool aTaxCode, bool aDeductionType, const QStringList& aCodes) const;

    std::map<QString, IDSPtr> FDS;
    QStringList FEmployeesNotLoaded;
    int FEmployeesLoading = 0;
    QString T_Pending_Trans;
    // The batch's employees; the last code of the batch before (nothing
    // before the first).
    QString T_Batch;
    std::optional<QString> FLastOfBatch;
    // The wage types, contribution groups and payment methods as the first
    // batch read them, compared after every later batch's read: another
    // user's change to them during the run refuses the run rather than
    // paying later batches by other rules. A loader that joins another
    // master table adds its columns here.
    std::optional<QByteArray> FMasterRules;
    QByteArray MasterRules() const;
};

// 2012 to 2015: neither the automatic tax deductions of earlier runs nor the
// attendance error records.
class TMY_Payroll_Loader_2012 : public TMY_Payroll_Loader_2016 {
public:
    using TMY_Payroll_Loader_2016::TMY_Payroll_Loader_2016;

protected:
    bool Opens(const QString& aProperty) const override;
};

// 2009 to 2011: as 2012.
class TMY_Payroll_Loader_2009 final : public TMY_Payroll_Loader_2012 {
public:
    using TMY_Payroll_Loader_2012::TMY_Payroll_Loader_2012;
};

// 2008: the employees, their fixed items and children, the pending items,
// the month's earlier runs, leave and overtime, the allowance types and the
// two guards; no benefit in kind, year-to-date or attendance figures. Only
// wages, bonus, commission, allowances, deductions, loans, director's fees
// and CP38 instalments are taken over as pending items.
class TMY_Payroll_Loader_2008 final : public TMY_Payroll_Loader_2016 {
public:
    using TMY_Payroll_Loader_2016::TMY_Payroll_Loader_2016;

protected:
    bool Opens(const QString& aProperty) const override;
    bool TakesPending(const QString& aPIType) const override;
    bool HasPendingTaxColumns() const override { return false; }
};

// The year processor of the 2008 to 2024 statute years; the members differ
// in their loader, their run visitor and in whether attendance error
// records refuse a run. The run takes its work tables as it begins and
// hands them back, emptied, as it ends.
class TMY_PayrollProcessor_Run : public TPayrollProcessor, public virtual IMY_PayRun_Report, public virtual IPayrollProcessor_Requester {
public:
    TMY_PayrollProcessor_Run(const IPayrollFrequencyPtr& aFrequency, IDBBrokerPtr aBroker, const TTempTable& aTempTables);
    ~TMY_PayrollProcessor_Run() override;
    void Execute() override;
    QStringList GetEmployeesNotLoaded() const override { return FEmployeesNotLoaded; }
    void SetRequester(const IDataSnapBrokerPtr& broker) override { FRequester = broker; }

protected:
    virtual bool RefusesTMSErrorRecords() const = 0;
    virtual std::unique_ptr<TMY_Payroll_Loader_2016> NewLoader(const TTempTable& aTempTables, const IPayrollProcessorPtr& aSelf) const = 0;
    virtual std::shared_ptr<IVisitor_PayrollProcessor> NewRunVisitor(TMY_Payroll_Loader_2016& aLoader, const ISQLClausesPtr& aSQLList) const = 0;

    IDBBrokerPtr FBroker;

private:
    void RunInTransaction(TMY_Payroll_Loader_2016& aLoader);
    void TakeMonth();
    void TakeEmployees();
    static void MeasureTransIndexes(const IDBConnectionPtr& connection);
    void Refuse(TMY_Payroll_Loader_2016& aLoader) const;

    void AppendPendingTrans();

    std::unique_ptr<TTempTable> FTempTables;
    QStringList FEmployeesNotLoaded;
    IDataSnapBrokerPtr FRequester;
};

// The run visitor of 2008 to 2024: every employee of the employee dataset
// through the loading visitors, the fixed items, leave, overtime and claims,
// then (when the payroll holds an item) the contribution rules, EPF, SOCSO,
// EIS, zakat, the PCB block, the net-pay adjustment, the remuneration summary
// and the employee information rows, a batch of loaded employees at a time;
// after every 500 employees, and after the last, the keys of what they
// computed, the PT_TRANS mirrors and the writing of it all; then the run
// header and the HRDF mark. A failure of
// one employee ends the run naming him; what was written before goes with
// the run's transaction. The members name the steps that differ; a step a
// year does not have is left out.
//
// The employees are computed on worker threads (TPayRunHooks::Workers())
// while the run's thread reads the next batch and writes what is computed:
// each batch on one worker, with the batch's own datasets, one batch read
// ahead of the one being written. The run's thread takes each employee's
// rows in order, so the lists written, their keys and the progress told are
// those of a run computing on its own thread; an employee's failure is
// raised when his turn comes, as a refusal of a batch's reading is. What a
// worker reads from the database it asks of the run's thread, which reads
// it in the run's transaction between its writes (TDBRelay); the
// computation writes only to its lists. Where the connection lays rows out
// (embedded, and through a server in blocks), the worker also turns an employee's rows, PT_TRANS mirrors
// included, into the messages of their prepared inserts and lets go of his
// lists, so that the run's thread only patches in the keys and executes; an
// employee whose rows cannot all be laid out is written from his lists as
// before, which refuses what it refused.
class TVisitor_MY_PayrollProcessor_Run : public TInterfacedObject, public virtual IVisitor_PayrollProcessor {
public:
    TVisitor_MY_PayrollProcessor_Run(IDBBrokerPtr aBroker, TMY_Payroll_Loader_2016* aLoader, ISQLClausesPtr aSQLList);
    // A run's visitor is one run's: never copied or assigned.
    TVisitor_MY_PayrollProcessor_Run(const TVisitor_MY_PayrollProcessor_Run&) = delete;
    TVisitor_MY_PayrollProcessor_Run& operator=(const TVisitor_MY_PayrollProcessor_Run&) = delete;
    void VisitPayrollProcessor(const IPayrollProcessorPtr& aProcessor) override;

    struct TLists;
    // A list of computed PT_TRANS rows, in the order the lists are appended
    // to the PT_TRANS list, and whether the run keys its rows: the arrear
    // rows of 2009 to 2015 already carry the key of their bonus or fee.
    struct TComputedList {
        const char* Type;
        bool Keyed;
    };
    // The codes of an employee's pending items by type, which his fixed
    // items of the same code leave to them.
    struct TPendingCodes {
        QStringList Wages, Allowances, Deductions, Benefits;
    };

protected:
    virtual IVisitor_PayrollPtr NewContributionRules() const = 0;
    virtual bool HasEIS() const { return true; }
    virtual bool HasSOCSOTaxDeduction() const { return true; }
    virtual bool HasEISTaxDeduction() const { return false; }
    virtual bool HasZakat() const { return true; }
    virtual bool HasFixedTaxBenefit() const { return true; }
    virtual std::vector<TComputedList> ComputedLists() const;
    virtual IVisitor_PayrollPtr NewPending(const IDSPtr& aDS, int64_t aPRKey, const TLists& aLists, TPendingCodes& aCodes) const;
    virtual IVisitor_PayrollPtr NewToDateContrib(const IDSPtr& aDS) const;
    virtual IVisitor_PayrollPtr NewEPF(int64_t aPRKey, const TLists& aLists) const;
    virtual IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const = 0;
    virtual IVisitor_PayrollPtr NewRemuneration(int64_t aPRKey, const TLists& aLists) const;

    // The statute-year factory of the run's pay year: taken once, before
    // the first employee, and handed to every employee step.
    const IPayrollProcessorFactory_MYPtr& StatuteYear() const { return FStatuteYear; }

private:
    struct TBatchWork;
    class TWorkers;
    struct TLaidOut;
    class TLayouts;
    struct TLayoutCache;
    struct TPendingEmployee;
    // One employee, the current row of the batch's employees, into his own
    // lists; what he reads of the database goes through the broker.
    void ProcessEmployee(const IPayrollProcessorPtr& aProcessor, const IMY_PayrollFrequencyItemPtr& aItem, const TMY_Payroll_Batch& aBatch,
        TLists& aLists, const ISQLClausesPtr& aSQLList, const IDBBrokerPtr& aBroker) const;
    // Every employee of the batch, in order, each told done as he is.
    void ComputeBatch(const IPayrollProcessorPtr& aProcessor, TBatchWork& aWork, const IDBBrokerPtr& aBroker,
        const std::function<void(int)>& aDone, const std::function<bool()>& aStopped) const;
    void WriteComputed(int64_t prKey, std::vector<TPendingEmployee>& employees);
    void WriteListed(int64_t prKey, TLists& lists);
    // The employee's rows in messages, or nothing when one of them has no
    // layout or is refused by it.
    std::unique_ptr<TLaidOut> LayOut(int64_t prKey, const TLists& lists, TLayoutCache& cache) const;
    void AssignAutoKeys(const QString& aAutoKeyID, const QString& aField, const ISQLClausesPtr& aList) const;
    void AppendPayrollTrans(const QString& aCode, int64_t aPRKey, const ISQLClausesPtr& aSource, const ISQLClausesPtr& aPT_Trans) const;

    IDBBrokerPtr FBroker;
    TMY_Payroll_Loader_2016* FLoader;
    ISQLClausesPtr FSQLList;
    IPayrollProcessorFactory_MYPtr FStatuteYear;
    // Why the run's pay year has no factory; each employee fails with it.
    std::exception_ptr FStatuteYearFailure;
    std::shared_ptr<const TPayroll_Sub_Processor_Claim::TEmployeeClaims> FClaims;
    std::vector<TComputedList> FComputedLists;
    // The run's layouts while it runs; nothing where rows are not laid out.
    TLayouts* FLayouts = nullptr;
    // The relay of the run's workers, served between the blocks of a write
    // so that a worker's read does not wait for the whole write.
    TDBRelay* FRelay = nullptr;
};

// The employment test of the fixed items: employed across the whole period,
// joined within it, or resigned within it (whole days, ends included).
bool IsEmployedWithinPeriod(TDateTime aJoin, TDateTime aResign, TDateTime aFrom, TDateTime aTo);

// ---- 2008 to 2015 ----

// 2008: the 2008 payroll, pending items and to-date figures; no tax benefit,
// EIS, zakat or relief; EPF with its bonus and fee rows, PCB with its own
// bonus and fee rows, and the 2008 remuneration summary.
class TVisitor_MY_Processor_ProcessPayroll_2008 final : public TVisitor_MY_PayrollProcessor_Run {
public:
    using TVisitor_MY_PayrollProcessor_Run::TVisitor_MY_PayrollProcessor_Run;

protected:
    IVisitor_PayrollPtr NewContributionRules() const override;
    bool HasEIS() const override { return false; }
    bool HasSOCSOTaxDeduction() const override { return false; }
    bool HasZakat() const override { return false; }
    bool HasFixedTaxBenefit() const override { return false; }
    std::vector<TComputedList> ComputedLists() const override;
    IVisitor_PayrollPtr NewPending(const IDSPtr& aDS, int64_t aPRKey, const TLists& aLists, TPendingCodes& aCodes) const override;
    IVisitor_PayrollPtr NewToDateContrib(const IDSPtr& aDS) const override;
    IVisitor_PayrollPtr NewEPF(int64_t aPRKey, const TLists& aLists) const override;
    IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const override;
    IVisitor_PayrollPtr NewRemuneration(int64_t aPRKey, const TLists& aLists) const override;
};

// 2009 to 2015: no EIS and no relief; EPF and PCB of bonus and director's
// fee arrears ("EB", "ED", "PB", "PD") go to the PT_TRANS list as their
// sub-processors keyed them.
class TVisitor_MY_PayrollProcessor_Arrears : public TVisitor_MY_PayrollProcessor_Run {
public:
    using TVisitor_MY_PayrollProcessor_Run::TVisitor_MY_PayrollProcessor_Run;

protected:
    bool HasEIS() const override { return false; }
    bool HasSOCSOTaxDeduction() const override { return false; }
    std::vector<TComputedList> ComputedLists() const override;
};

class TVisitor_MY_Processor_ProcessPayroll_2009 final : public TVisitor_MY_PayrollProcessor_Arrears {
public:
    using TVisitor_MY_PayrollProcessor_Arrears::TVisitor_MY_PayrollProcessor_Arrears;

protected:
    IVisitor_PayrollPtr NewContributionRules() const override;
    IVisitor_PayrollPtr NewEPF(int64_t aPRKey, const TLists& aLists) const override;
    IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const override;
};

// 2012: the 2012 contribution rules and PCB visitors.
class TVisitor_MY_Processor_ProcessPayroll_2012 final : public TVisitor_MY_PayrollProcessor_Arrears {
public:
    using TVisitor_MY_PayrollProcessor_Arrears::TVisitor_MY_PayrollProcessor_Arrears;

protected:
    IVisitor_PayrollPtr NewContributionRules() const override;
    IVisitor_PayrollPtr NewEPF(int64_t aPRKey, const TLists& aLists) const override;
    IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const override;
};

class TVisitor_MY_Processor_ProcessPayroll_2013 final : public TVisitor_MY_PayrollProcessor_Arrears {
public:
    using TVisitor_MY_PayrollProcessor_Arrears::TVisitor_MY_PayrollProcessor_Arrears;

protected:
    IVisitor_PayrollPtr NewContributionRules() const override;
    IVisitor_PayrollPtr NewEPF(int64_t aPRKey, const TLists& aLists) const override;
    IVisitor_PayrollPtr NewPCB(const IDSFactoryPtr& aDSFactory, int64_t aPRKey, const TLists& aLists, bool aIsMonthEnd) const override;
};

// ---- 2016 to 2024 ----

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

// The year processors: which run visitor, whether attendance error records
// refuse the run (from 2022), and which loader reads its input.
template <class TRunVisitor, bool RefusesTMS, class TLoader = TMY_Payroll_Loader_2016>
class TMY_PayrollProcessorOf : public TMY_PayrollProcessor_Run {
public:
    using TMY_PayrollProcessor_Run::TMY_PayrollProcessor_Run;

protected:
    bool RefusesTMSErrorRecords() const override { return RefusesTMS; }
    std::unique_ptr<TMY_Payroll_Loader_2016> NewLoader(const TTempTable& aTempTables, const IPayrollProcessorPtr& aSelf) const override
    {
        return std::make_unique<TLoader>(FBroker, aTempTables, aSelf);
    }
    std::shared_ptr<IVisitor_PayrollProcessor> NewRunVisitor(TMY_Payroll_Loader_2016& aLoader, const ISQLClausesPtr& aSQLList) const override
    {
        return std::make_shared<TRunVisitor>(FBroker, &aLoader, aSQLList);
    }
};

class TMY_PayrollProcessor_2008 final
    : public TMY_PayrollProcessorOf<TVisitor_MY_Processor_ProcessPayroll_2008, false, TMY_Payroll_Loader_2008> {
public:
    using TMY_PayrollProcessorOf::TMY_PayrollProcessorOf;
};
class TMY_PayrollProcessor_2009 final
    : public TMY_PayrollProcessorOf<TVisitor_MY_Processor_ProcessPayroll_2009, false, TMY_Payroll_Loader_2009> {
public:
    using TMY_PayrollProcessorOf::TMY_PayrollProcessorOf;
};
class TMY_PayrollProcessor_2012 final
    : public TMY_PayrollProcessorOf<TVisitor_MY_Processor_ProcessPayroll_2012, false, TMY_Payroll_Loader_2012> {
public:
    using TMY_PayrollProcessorOf::TMY_PayrollProcessorOf;
};
class TMY_PayrollProcessor_2013 final
    : public TMY_PayrollProcessorOf<TVisitor_MY_Processor_ProcessPayroll_2013, false, TMY_Payroll_Loader_2012> {
public:
    using TMY_PayrollProcessorOf::TMY_PayrollProcessorOf;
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
