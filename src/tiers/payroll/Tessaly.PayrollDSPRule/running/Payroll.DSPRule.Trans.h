#pragma once
// The write rules of pay items that belong to a run. Every edit of such an
// item reaches two places: the item's entry table (PT_WA, PT_AL ...) and its
// posting in PT_TRANS, which reports and later runs read. The postings are
// made by the delta converters of the item types (TD2P_*, found by type in
// their catalog) from the row as the edit leaves it, and written by the
// PT_TRANS writers; an employee whose processed item changed is computed
// again by the single-employee recalculation inside the apply's transaction,
// so the edit and the recomputation stand or fall together.

#include "DataSnap.FieldRules.h"
#include "Payroll.MY.Trans.h"

// The postings of delta rows.
class TPayrollTransPosting {
public:
    // The posting of the delta's current row for run aPRKey.
    static IPayroll_TransPtr Of(const TD2P_Class& aConverter, int64_t aPRKey, TDSPDelta& delta);
    // Inserts the posting with a new AutoKey from "PT_TRANS".
    static void Insert(const IDBConnectionPtr& broker, const IPayroll_TransPtr& trans);
    // Deletes the PT_TRANS rows of the item key and type.
    static void Delete(const IDBConnectionPtr& broker, const IPayroll_TransPtr& trans);
    // The converter of an item type ("WA", "LO" ...).
    static TD2P_Class Converter(const QString& aPIType);
};

// Hands out the run of a processed-item grid with its data: the properties
// "PRKey" (the request's parameter) and "PayYear" (that run's pay year),
// both sent back with every delta.
class TDSPRule_SingleType_MultiEmp_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_SingleType_MultiEmp_Read(const QString& id = QString()) : TDSPRule(id), TDSPRule_Read(id) {}
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;

private:
    TVariant FPRKey, FPayYear;
};

// Processed items of one type edited in their grid: the posting follows the
// row, and the employees whose figures the edit changed are computed again
// (an edit that changes none of the check fields recomputes nobody). The run
// and its pay year are the delta's "PRKey" and the PT_PROCESS row of it: a
// pay year the client sends back is not trusted.
class TDSPRule_SingleType_MultiEmp_Write : public TDSPRule_Write {
public:
    TDSPRule_SingleType_MultiEmp_Write(const QString& id, QStringList checkFields, TD2P_Class converter);
    IPayroll_TransPtr GetPayrollTrans(TDSPDelta& delta) const;
    void Recalculate(const IDBConnectionPtr& broker, const TDSPDelta& delta, const QString& employee) const;
    void DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
    void DoAfterDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
    // Every row that moves an item to an employee must find him in the run.
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    QStringList FCheckFields;
    TD2P_Class FConverter;
};

// The summary postings of a pay sheet's main record.
class TDSPRule_PaySheet_Update : public TDSPRule_Write {
public:
    explicit TDSPRule_PaySheet_Update(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    // Deletes the employee's postings of the type in the run.
    static void DoDelete(const IDBConnectionPtr& broker, int64_t aPRKey, const QString& aEmployee, const QString& aPIType);
    // One posting of the record's field named like the type, times the sign;
    // its TransKey from "PT_TRANS_" and the type.
    static void DoPosting(const IDBConnectionPtr& broker, const TDSPDelta& record, const QString& aPIType, int aSign);
};

// An edited pay sheet: its gross pay, gross deduction, net pay, gross-net
// pay and adjustment postings rewritten; the month's HRDF levy marked for
// recomputation.
class TDSPRule_PaySheet_Common_Update : public TDSPRule_PaySheet_Update {
public:
    explicit TDSPRule_PaySheet_Common_Update(const QString& id = QString()) : TDSPRule(id), TDSPRule_PaySheet_Update(id) {}
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
};

// The pay-sheet writers of item rows: each writes its entry table and the
// row's posting itself (the manual-applied rule beside it keeps the
// framework from writing the rows). A member names its converter, its table
// and the columns it adds to the family's.
class TDSPRule_PI_Update : public TDSPRule_Write {
public:
    explicit TDSPRule_PI_Update(const QString& id) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    // A line gone or changed since it was read: its pay sheet named.
    void RefuseChangedRow(const IDBConnectionPtr& broker, const TDSPDelta& delta) const override;

    virtual TD2P_Class GetD2P() const = 0;
    virtual QString GetTableName() const = 0;
    virtual QStringList InsertFields() const;
    virtual QStringList UpdateFields() const;
    virtual bool DeleteFromSource() const { return true; }

private:
    // A line changed or removed is one of the sheet's run, as posted.
    void CheckPostedInRun(const IDBConnectionPtr& broker, const TDSPDelta& delta) const;
};

// A member of the family: its item type, table and added columns.
class TDSPRule_PI_UpdateMember : public TDSPRule_PI_Update {
public:
    TDSPRule_PI_UpdateMember(const QString& id, QString piType, QString table, QStringList insertAdds, QStringList updateAdds, bool deleteFromSource = true);
    TD2P_Class GetD2P() const override { return TPayrollTransPosting::Converter(FPIType); }
    QString GetTableName() const override { return FTable; }
    QStringList InsertFields() const override { return TDSPRule_PI_Update::InsertFields() + FInsertAdds; }
    QStringList UpdateFields() const override { return TDSPRule_PI_Update::UpdateFields() + FUpdateAdds; }
    bool DeleteFromSource() const override { return FDeleteFromSource; }

private:
    QString FPIType, FTable;
    QStringList FInsertAdds, FUpdateAdds;
    bool FDeleteFromSource;
};

class TDSPRule_WA_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_WA_Update(const QString& id);
};
class TDSPRule_AL_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_AL_Update(const QString& id);
};
class TDSPRule_OT_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_OT_Update(const QString& id);
};
class TDSPRule_CO_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_CO_Update(const QString& id);
};
// A claim line deleted from a pay sheet keeps its PT_CL row: the claim goes
// back to pending.
class TDSPRule_CL_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_CL_Update(const QString& id);
};
class TDSPRule_PL_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_PL_Update(const QString& id);
};
class TDSPRule_DT_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_DT_Update(const QString& id);
};
class TDSPRule_BO_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_BO_Update(const QString& id);
};
class TDSPRule_LO_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_LO_Update(const QString& id);
};
class TDSPRule_DE_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_DE_Update(const QString& id);
};
class TDSPRule_UL_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_UL_Update(const QString& id);
};
class TDSPRule_TP_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_TP_Update(const QString& id);
};
class TDSPRule_AD_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_AD_Update(const QString& id);
};
class TDSPRule_EE_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_EE_Update(const QString& id);
};
class TDSPRule_ER_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_ER_Update(const QString& id);
};
class TDSPRule_SE_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_SE_Update(const QString& id);
};
class TDSPRule_SR_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_SR_Update(const QString& id);
};
class TDSPRule_PC_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_PC_Update(const QString& id);
};
class TDSPRule_CP_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_CP_Update(const QString& id);
};
// Allowances borne by the employer (allowance types 2 and 3).
class TDSPRule_BorneAllowance_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_BorneAllowance_Update(const QString& id);
};
// An advance paid from a pay sheet; its partner deduction comes from
// TDSPRule_AdvancePaid_Posting.
class TDSPRule_AA_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_AA_Update(const QString& id);
};
