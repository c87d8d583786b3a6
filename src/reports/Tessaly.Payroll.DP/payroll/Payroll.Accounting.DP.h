#pragma once
// The posting input of the chosen pay runs ("PRKey", empty: every run) for
// the chosen employees ("Employee", empty: all): "Main" (the runs, by pay
// year, month and processing date), "EmployeeInfo" (an employee's net pay,
// payment method and analysis codes in a run), "EmployeeTrans" (his pay
// items and deductions) and "EmployerTrans" (the employer's contributions),
// the last three details of "Main" by PRKey. The same data are served as
// pay-process objects through IEnumerable_PayrollProcess, which the
// document builders read. With "BatchSize" (0: none) and more employees in
// the runs than it, only the runs and their employees are read: "Main" and
// "EmployeeInfo" of PRKey and Employee alone (the first step of a posting
// by batches, Payroll.Posting.Batches.h).
//
// The item types posted, their order, the type they are posted under and
// their sign come from the country's member (GetPIType). Every stored
// amount of a posted type reaches the posting: an employee whose branch,
// department, group or category has no code row, a payment method without
// its row, a missing net-pay row, or an item whose entry or setup row is
// gone still posts, with empty texts where the rows are missing.

#include <optional>

#include "DP.Base.h"
#include "Payroll.Accounting.h"

// Where the lines of a type kept in an entry table find their texts: the
// entry (by TransKey) and the setup row of its code (none: the entry's own
// text alone).
struct TAccountingTexts {
    QString PIType;
    QString EntryTable;
    QString SetupTable;
};

struct TPIType {
    TPIType(int aPISeq, QString aPIType, QString aPIType_New, QString aDesc, bool aEmployeeTrans, int aSign)
        : Desc(std::move(aDesc)), EmployeeTrans(aEmployeeTrans), PISeq(aPISeq), PIType(std::move(aPIType)), PIType_New(std::move(aPIType_New)),
          Sign(aSign)
    {
    }
    QString Desc;
    // True: the employee's own line; false: the employer's.
    bool EmployeeTrans;
    int PISeq;
    QString PIType;
    QString PIType_New;
    int Sign;
};

class TDP_Payroll_Accounting : public TDBDataProcessor, public virtual Accounting::IEnumerable_PayrollProcess {
public:
    // The runs' lines and summaries, the items paid in them, the payment
    // methods, the employees' records whole.
    TDBReach Reach() const override;
    // Over the published datasets: call after Execute.
    Accounting::IEnumerator_PayrollProcessPtr GetGenericEnumerator() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // The item types posted, in posting order; none here.
    virtual std::vector<TPIType> GetPIType() const;
    // The types whose lines are kept in an entry table, where their texts
    // are: the description of the item's code in its setup table and the one
    // typed on the item. Types kept in PT_TRANS alone (adjustments, the
    // contributions) have no texts.
    virtual std::vector<TAccountingTexts> TextSources() const;
    // The table expression the lines of the runs in T_Process are read
    // from: PT_TRANS unless a member reads some otherwise.
    virtual QString Lines(const IDBConnectionPtr& connection);

    QString T_Process;
    QString T_Emp;

private:
    // With employees chosen: " AND <alias>.Employee BETWEEN ? AND ?" over
    // their lowest and highest code, and the statement's parameters with
    // those two after the given ones; nothing and the given ones otherwise.
    // A batch of a large run is read by the range of its codes, through the
    // run's index by employee, instead of from every row of the run.
    QString EmployeeRange(const char* alias) const;
    TDBParams WithEmployeeRange(TDBParams params) const;

    QString T_PRKey;
    QString T_Employee;
    std::optional<std::pair<TVariant, TVariant>> FEmployeeRange;
    QString T_PIType;
    // The size of the texts of the lines.
    int FTextSize = 0;
};

// The runs of a processor's datasets as pay processes, one per row of
// "Main"; it owns every process it built until it is destroyed.
class TEnumerator_PayrollProcess final : public TInterfacedObject, public virtual Accounting::IEnumerator_PayrollProcess {
public:
    TEnumerator_PayrollProcess(IMemDataSetPtr main, IMemDataSetPtr info, IMemDataSetPtr employeeTrans, IMemDataSetPtr employerTrans);
    bool MoveNext() override;
    void Reset() override { FRecNo = 0; }
    Accounting::TPayrollProcessPtr GetCurrent() const override;

private:
    IMemDataSetPtr FMain, FInfo, FEmployeeTrans, FEmployerTrans;
    int FRecNo = 0;
    mutable std::vector<Accounting::TPayrollProcessPtr> FOwned;
};
