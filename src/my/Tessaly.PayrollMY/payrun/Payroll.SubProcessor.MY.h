#pragma once
// The sub-processors of a pay run shared by the statute years: payroll
// visitors that turn the employee's master data and the run's input rows into
// pay items and append the statements recording them to the run's statement
// lists (the processor executes the lists later, in order; a sub-processor
// never executes anything). One sub-processor serves the whole run and keeps
// no state between employees.
//
// The run's input datasets (pending items, overtime, leave) hold the rows of
// every employee. An employee's rows are read from the dataset's bucket of
// his code, never by walking a shared cursor: rows are found whatever their
// order and however the code was keyed (case, trailing blanks), and a lookup
// costs the same for the ten-thousandth employee as for the first. The
// datasets are in-memory datasets (IMemDataSet).
//
// Money written to two-decimal columns is whole sen: a prorated fixed amount
// is rounded to the sen (half away from zero) before it is capped and paid.

#include <functional>

#include "Bcd.h"
#include "DB.MemDataSet.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.Frequency.h"
#include "Payroll.Intf.MY.PayRun.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Loader.SQL.h"

class TClaim;

class TPayroll_Sub_Processor : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    // The rows of an employee in a run's input dataset, in dataset order (an
    // empty or missing dataset has none). The dataset must be in memory.
    static const std::vector<int>& EmployeeRows(const IDSPtr& aDataSet, const QString& aEmployee);
    // A prorated amount as the run pays it: to the sen, half away from zero.
    static Currency ToSen(Currency aAmount);
};

// Wages, fixed allowances, fixed deductions and fixed benefits in kind of the
// master data, capped to the month: the run pays its share of the month's
// amount, never more than the month's amount less what earlier runs of the
// month paid, never less than 0. A code the run already holds as a pending
// item is left out, unless the request computes automatic items anyway.
class TPayroll_Sub_Processor_Fixed : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_Fixed(IPayrollProcessorPtr aProcessor, ISQLClausesPtr aSQLs, QStringList aPendingCodeList);

protected:
    bool IsPending(const QString& aCode) const;
    IMY_PayrollFrequencyItemPtr RunItem() const;
    // The month's amount M and the run's share P of a master amount, to the sen.
    static void MonthAndShare(const IPayrollPtr& aPayroll, Currency aAmount, Currency& aMonth, Currency& aShare);

    std::vector<QString> FPendingCodeList; // sorted, ordinal
    IPayrollProcessorPtr FProcessor;
    ISQLClausesPtr FSQLs;
};

class TPayroll_Sub_Processor_Wages : public TPayroll_Sub_Processor_Fixed {
public:
    using TPayroll_Sub_Processor_Fixed::TPayroll_Sub_Processor_Fixed;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;
};

// With a selection of codes on the run: the first master item of each
// selected code; without one: every master item. The month cap tests every
// fixed allowance of the code in turn.
class TPayroll_Sub_Processor_Allowance : public TPayroll_Sub_Processor_Fixed {
public:
    using TPayroll_Sub_Processor_Fixed::TPayroll_Sub_Processor_Fixed;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    void CalcAllowance(const IPayrollPtr& aPayroll, const IPI_AllowancePtr& aMaster);
};

// As the allowances, except that the month cap looks only at the first fixed
// deduction of the code (what the month already deducted under a second
// deduction of the same code is not counted).
class TPayroll_Sub_Processor_Deduction : public TPayroll_Sub_Processor_Fixed {
public:
    using TPayroll_Sub_Processor_Fixed::TPayroll_Sub_Processor_Fixed;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    void CalcDeduction(const IPayrollPtr& aPayroll, const IPI_DeductionPtr& aMaster);
};

class TPayroll_Sub_Processor_TaxBenefit : public TPayroll_Sub_Processor_Fixed {
public:
    using TPayroll_Sub_Processor_Fixed::TPayroll_Sub_Processor_Fixed;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;
};

// Pays the selected transactions of the employee's claims: a claim item and
// a "CL" PT_TRANS row each, and an update of the claim row when the user
// changed its amount.
class TPayroll_Sub_Processor_Claim : public TPayroll_Sub_Processor {
public:
    // The claims by employee: made once for a run, read by each employee's
    // visitor (on whichever thread computes him).
    using TEmployeeClaims = QHash<QString, std::vector<std::shared_ptr<TClaim>>>;
    static std::shared_ptr<const TEmployeeClaims> ByEmployee(const std::vector<std::shared_ptr<TClaim>>& aClaimTrans);

    TPayroll_Sub_Processor_Claim(int64_t aPRKey, const std::vector<std::shared_ptr<TClaim>>& aClaimTrans,
        ISQLClausesPtr aSQLList, ISQLClausesPtr aPT_Trans_SQLList);
    TPayroll_Sub_Processor_Claim(int64_t aPRKey, std::shared_ptr<const TEmployeeClaims> aEmployeeClaims, ISQLClausesPtr aSQLList,
        ISQLClausesPtr aPT_Trans_SQLList);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    std::shared_ptr<const TEmployeeClaims> FEmployeeClaims;
    int64_t FPRKey;
    ISQLClausesPtr FPT_Trans_SQLList;
    ISQLClausesPtr FSQLList;
};

// The employee's and the employer's SOCSO ("SE", "SR" PT_SO rows) and, when
// the employer bears the employee's share, that share as an allowance of the
// first SOCSO allowance type of the allowance master.
class TPayroll_Sub_Processor_SOCSO : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_SOCSO(IDBBrokerPtr aDBBroker, IDSPtr aAllowanceMasterDS, ISQLClausesPtr aSOCSO_SQLs,
        ISQLClausesPtr aAllowance_SQLs);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    IDSPtr FAllowanceMasterDS;
    ISQLClausesPtr FAllowance_SQLs;
    IDBBrokerPtr FDBBroker;
    ISQLClausesPtr FSOCSO_SQLs;
};

// The employer-borne share of a contribution as an allowance of the first
// allowance type allowanceType of the master (work unit 1, 60 minutes, the
// rate the amount); with no such type the run stops with the message naming
// the type, before anything is added or appended.
void AddBorneAllowance(const IPayrollPtr& aPayroll, const IDSPtr& aAllowanceMasterDS, int aAllowanceType,
    const QString& aTypeName, Currency aAmount, const ISQLClausesPtr& aAllowance_SQLs);

// Overtime rows of the run: pay rate and amount worked out where asked (the
// code's pay-rate script, else the default rate of the unit type), rounded as
// the company's rate rounding says; an overtime item and an "OT" PT_TRANS row
// per row, and an update of the row when it was worked out.
class TPayroll_Sub_Processor_Overtime : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_Overtime(IDBBrokerPtr aDBBroker, int64_t aPRKey, IDSPtr aOvertimeDS, IDSPtr aOvertimeScriptDS,
        int aPayrollYear, int aPayrollMonth, int aCutOffDay, ISQLClausesPtr aSQLs, ISQLClausesPtr aPT_Trans_SQLs);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

    // The overtime base and what it is made of (master rows, then this run's
    // items), as the pay-rate script sees them; a null dataset is given
    // nothing.
    static Currency OvertimeBase(const IPayrollPtr& aPayroll, const IMemDataSetPtr& aOTContribDS);
    static IMemDataSetPtr NewOTContribDS(const IDBBrokerPtr& aDBBroker);

private:
    int FCutOffDay;
    IDBBrokerPtr FDBBroker;
    IDSPtr FOvertimeDS;
    IDSPtr FOvertimeScriptDS;
    int FPayrollMonth;
    int FPayrollYear;
    int64_t FPRKey;
    ISQLClausesPtr FPT_Trans_SQLs;
    ISQLClausesPtr FSQLs;
};

// Paid and unpaid leave rows of the run: the amount of a row without one (or
// of every row, when the run says so) from the leave group's amount script,
// written back to the row; a leave item and a "PL" / "UL" PT_TRANS row per
// row. A row whose group and type have no script keeps its amount.
class TPayroll_Sub_Processor_Leave : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_Leave(IDBBrokerPtr aDBBroker, int64_t aPRKey, IDSPtr aLeaveDS, IDSPtr aLeaveScriptDS,
        ISQLClausesPtr aSQLs, ISQLClausesPtr aPT_Trans_SQLs);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

protected:
    virtual const char* Table() const = 0;
    virtual const char* PIType() const = 0;
    virtual bool ForceRecalculation(const IMY_PayrollFrequencyItemPtr& aItem) const = 0;
    virtual IPayrollItemPtr NewItem(Currency aAmount) const = 0;

    IDBBrokerPtr FDBBroker;
    int64_t FPRKey;
    IDSPtr FLeaveDS;
    IDSPtr FLeaveScriptDS;
    ISQLClausesPtr FSQLs;
    ISQLClausesPtr FPT_Trans_SQLs;
};

class TPayroll_Sub_Processor_UnpaidLeave : public TPayroll_Sub_Processor_Leave {
public:
    using TPayroll_Sub_Processor_Leave::TPayroll_Sub_Processor_Leave;

protected:
    const char* Table() const override { return "PT_UL"; }
    const char* PIType() const override { return "UL"; }
    bool ForceRecalculation(const IMY_PayrollFrequencyItemPtr& aItem) const override { return aItem->GetCalcUnpaidLeaveAmount(); }
    IPayrollItemPtr NewItem(Currency aAmount) const override;
};

class TPayroll_Sub_Processor_PaidLeave : public TPayroll_Sub_Processor_Leave {
public:
    using TPayroll_Sub_Processor_Leave::TPayroll_Sub_Processor_Leave;

protected:
    const char* Table() const override { return "PT_PL"; }
    const char* PIType() const override { return "PL"; }
    bool ForceRecalculation(const IMY_PayrollFrequencyItemPtr& aItem) const override { return aItem->GetCalcPaidLeaveAmount(); }
    IPayrollItemPtr NewItem(Currency aAmount) const override;
};

// The employee's settings the run was computed with: one PT_INFO row.
class TPayroll_Sub_Processor_PT_Info : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_PT_Info(int64_t aPRKey, ISQLClausesPtr aPT_Info_SQLs, QString aPaymentMethod, int aPayType,
        TDateTime aProcessDate);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    QString FPaymentMethod;
    int FPayType;
    int64_t FPRKey;
    TDateTime FProcessDate;
    ISQLClausesPtr FPT_Info_SQLs;
};

// One PT_INFO_CHILD row per child that qualified for child relief.
class TPayroll_Sub_Processor_PT_Info_Child : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_PT_Info_Child(int64_t aPRKey, ISQLClausesPtr aSQLs);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    int64_t FPRKey;
    ISQLClausesPtr FSQLs;
};

// The pending items keyed in for the run: an item of the row's type and a
// PT_TRANS row per row; the codes of pending wages, allowances, deductions
// (and, from 2009, benefits in kind) are noted, so the fixed items of those
// codes are not paid again. The lists belong to the creator.
class TPayroll_Sub_Processor_Pending_2009 : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_Pending_2009(IDSPtr aPendingDS, int64_t aPRKey, ISQLClausesPtr aPT_Trans_SQLs,
        QStringList* aPendingCodeList_Wages, QStringList* aPendingCodeList_Allowance,
        QStringList* aPendingCodeList_Deduction, QStringList* aPendingCodeList_TaxBenefit);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

protected:
    // The 2008 layer knows no tax code, deduction type, arrear or benefits
    // in kind here.
    virtual bool Is2008() const { return false; }

    QStringList* FPendingCodeList_Allowance;
    QStringList* FPendingCodeList_Deduction;
    QStringList* FPendingCodeList_TaxBenefit;
    QStringList* FPendingCodeList_Wages;
    IDSPtr FPendingDS;
    int64_t FPRKey;
    ISQLClausesPtr FPT_Trans_SQLs;
};

class TPayroll_Sub_Processor_Pending_2008 : public TPayroll_Sub_Processor_Pending_2009 {
public:
    TPayroll_Sub_Processor_Pending_2008(IDSPtr aPendingDS, int64_t aPRKey, ISQLClausesPtr aPT_Trans_SQLs,
        QStringList* aPendingCodeList_Wages, QStringList* aPendingCodeList_Allowance,
        QStringList* aPendingCodeList_Deduction);

protected:
    bool Is2008() const override { return true; }
};

// The run's remuneration bases and totals, one PT_TRANS row per item type
// and employee in the type's list, zero amounts included.
class TPayroll_Sub_Processor_Remuneration_2009 : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_Remuneration_2009(int64_t aPRKey, ISQLClausesPtr aWF_SQLs, ISQLClausesPtr aAF_SQLs,
        ISQLClausesPtr aWS_SQLs, ISQLClausesPtr aWP_SQLs, ISQLClausesPtr aAP_SQLs, ISQLClausesPtr aWI_SQLs,
        ISQLClausesPtr aGP_SQLs, ISQLClausesPtr aGD_SQLs, ISQLClausesPtr aGN_SQLs, ISQLClausesPtr aAJ_SQLs,
        ISQLClausesPtr aNP_SQLs);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    int64_t FPRKey;
    std::vector<std::pair<QString, ISQLClausesPtr>> FLists; // in posting order
};

class TPayroll_Sub_Processor_Remuneration_2008 : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_Remuneration_2008(int64_t aPRKey, ISQLClausesPtr aWF_SQLs, ISQLClausesPtr aBF_SQLs,
        ISQLClausesPtr aDF_SQLs, ISQLClausesPtr aWS_SQLs, ISQLClausesPtr aWP_SQLs, ISQLClausesPtr aWI_SQLs,
        ISQLClausesPtr aGP_SQLs, ISQLClausesPtr aGD_SQLs, ISQLClausesPtr aGN_SQLs, ISQLClausesPtr aAJ_SQLs,
        ISQLClausesPtr aNP_SQLs);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    int64_t FPRKey;
    std::vector<std::pair<QString, ISQLClausesPtr>> FLists;
};

// A visitor that moves an employee's rows of a loaded dataset into the
// payroll; the rows are those of the dataset's bucket of the payroll's
// employee (see above), in dataset order.
class TVisitor_DS_To_Payroll : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    explicit TVisitor_DS_To_Payroll(IDSPtr aDS)
        : FDS(std::move(aDS))
    {
    }

protected:
    // Calls fn with the dataset on each row of the payroll's employee.
    void ForEachRow(const IPayrollPtr& aPayroll, const std::function<void(const IDS&)>& fn) const;

    IDSPtr FDS;
};

// ---- The frame of a run ----

class TTempTable;

// The base of the statute years' input loaders: the run's employees in a
// work table of codes (one column "Code"), and the statement of a loader id of
// the loader catalog. An explicit employee list is taken as given (each code
// once, bound); without one every active employee is taken.
class TPayroll_Loader {
public:
    TPayroll_Loader(IDBBrokerPtr aBroker, const TTempTable& aTempTables, IPayrollProcessorPtr aProcessor);
    virtual ~TPayroll_Loader();

    virtual void DefineTables();
    virtual void Load();
    // The statement of a loader; an id the catalog lacks raises naming it.
    ISQLClausePtr GetSQL(const QString& aId, const TLoaderArgs& aArgs) const;
    const QString& EmployeeTable() const { return T_Employee; }

protected:
    IDBBrokerPtr FBroker;
    IPayrollProcessorPtr FProcessor;
    std::unique_ptr<TTempTable> FTempTables;
    QString T_Employee;
};

// The user a run is made by (the header's user name); set by the program
// when a user logs in, empty otherwise.
class TPayRunSession {
public:
    static QString UserName();
    static void SetUserName(const QString& aUserName);
};

// The run's header: an INSERT of its PT_PROCESS row, or, when the run
// exists, an UPDATE that raises its row version by one; appended to the run's
// list.
class TPayroll_Process_PT_Process : public TInterfacedObject, public virtual IVisitor_PayrollProcessor {
public:
    TPayroll_Process_PT_Process(IDBBrokerPtr aDBBroker, int64_t aPRKey, QString aUser, ISQLClausesPtr aSQLs);
    void VisitPayrollProcessor(const IPayrollProcessorPtr& aProcessor) override;
    // The header row of a run (contribution bits: EPF 1, SOCSO 2, PCB 4 + 64,
    // EIS 128).
    static ISQLClausePtr Get_SQL_PT_Process(const IPayrollProcessorPtr& aProcessor, int64_t aPRKey, const QString& aUser);

private:
    IDBBrokerPtr FDBBroker;
    int64_t FPRKey;
    ISQLClausesPtr FSQLs;
    QString FUser;
};

// Marks the pay month's HRDF levy to be computed again: its PT_HRDF row is
// made (Status 1, the company's levy rate) or set back to Status 1 (a new
// run also refreshes the rate). Written at once.
class TPayroll_HRDF : public TInterfacedObject, public virtual IVisitor_PayrollProcessor {
public:
    explicit TPayroll_HRDF(IDBBrokerPtr aDBBroker)
        : FDBBroker(std::move(aDBBroker))
    {
    }
    void VisitPayrollProcessor(const IPayrollProcessorPtr& aProcessor) override;

private:
    IDBBrokerPtr FDBBroker;
};
