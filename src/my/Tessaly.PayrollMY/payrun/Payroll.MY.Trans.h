#pragma once
// The pay transaction: one PT_TRANS row in memory (IPayroll_Trans), filled
// from an entry-table insert (row converters TS2P_*), from a computed payroll
// (payroll converters TP2P_*) or from an edited row of a pay-sheet grid
// (delta converters TD2P_*), and written as the PT_TRANS insert, update or
// delete (writers TP2S_*). PT_TRANS keeps earnings positive and deductions,
// contributions and tax negative.
//
// The three converter catalogs and the posting catalogs of the 2008 and 2009
// layers are built once, when the package loads, and only read after that:
// pay runs of two companies build their statement lists on two threads.

#include <optional>

#include "Catalog.h"
#include "DB.Intf.h"
#include "Payroll.Intf.MY.PayRun.h"
#include "SQL.Intf.h"

class IPayroll_Trans;
using IPayroll_TransPtr = std::shared_ptr<IPayroll_Trans>;

// The row's properties are value objects held by reference: a converter
// shares the statement's own objects, so a key numbered in the statement is
// the key of the record. A property never set is absent (nothing).
class IPayroll_Trans : public virtual IElement {
public:
    virtual IValueCurrencyPtr GetAmount() const = 0;
    virtual IValueInt64Ptr GetAutoKey() const = 0;
    virtual IValueIntegerPtr GetContribAttr() const = 0;
    virtual IValueStringPtr GetEmployee() const = 0;
    virtual IValueStringPtr GetJob() const = 0;
    virtual IValueStringPtr GetPICode() const = 0;
    virtual IValueStringPtr GetPIType() const = 0;
    virtual IValueInt64Ptr GetPRKey() const = 0;
    virtual IValueStringPtr GetProject() const = 0;
    virtual IValueStringPtr GetTask() const = 0;
    virtual IValueInt64Ptr GetTransKey() const = 0;
    virtual void SetAmount(const IValueCurrencyPtr& value) = 0;
    virtual void SetAutoKey(const IValueInt64Ptr& value) = 0;
    virtual void SetContribAttr(const IValueIntegerPtr& value) = 0;
    virtual void SetEmployee(const IValueStringPtr& value) = 0;
    virtual void SetJob(const IValueStringPtr& value) = 0;
    virtual void SetPICode(const IValueStringPtr& value) = 0;
    virtual void SetPIType(const IValueStringPtr& value) = 0;
    virtual void SetPRKey(const IValueInt64Ptr& value) = 0;
    virtual void SetProject(const IValueStringPtr& value) = 0;
    virtual void SetTask(const IValueStringPtr& value) = 0;
    virtual void SetTransKey(const IValueInt64Ptr& value) = 0;
};

class IVisitor_Payroll_Trans : public virtual IInterface {
public:
    virtual void VisitPayrollTrans(const IPayroll_TransPtr& trans) = 0;
};

class TPayroll_Trans : public TInterfacedObject, public virtual IPayroll_Trans {
public:
    void Accept(const IInterfacePtr& visitor) override;
    IValueCurrencyPtr GetAmount() const override { return FAmount; }
    IValueInt64Ptr GetAutoKey() const override { return FAutoKey; }
    IValueIntegerPtr GetContribAttr() const override { return FContribAttr; }
    IValueStringPtr GetEmployee() const override { return FEmployee; }
    IValueStringPtr GetJob() const override { return FJob; }
    IValueStringPtr GetPICode() const override { return FPICode; }
    IValueStringPtr GetPIType() const override { return FPIType; }
    IValueInt64Ptr GetPRKey() const override { return FPRKey; }
    IValueStringPtr GetProject() const override { return FProject; }
    IValueStringPtr GetTask() const override { return FTask; }
    IValueInt64Ptr GetTransKey() const override { return FTransKey; }
    void SetAmount(const IValueCurrencyPtr& value) override { FAmount = value; }
    void SetAutoKey(const IValueInt64Ptr& value) override { FAutoKey = value; }
    void SetContribAttr(const IValueIntegerPtr& value) override { FContribAttr = value; }
    void SetEmployee(const IValueStringPtr& value) override { FEmployee = value; }
    void SetJob(const IValueStringPtr& value) override { FJob = value; }
    void SetPICode(const IValueStringPtr& value) override { FPICode = value; }
    void SetPIType(const IValueStringPtr& value) override { FPIType = value; }
    void SetPRKey(const IValueInt64Ptr& value) override { FPRKey = value; }
    void SetProject(const IValueStringPtr& value) override { FProject = value; }
    void SetTask(const IValueStringPtr& value) override { FTask = value; }
    void SetTransKey(const IValueInt64Ptr& value) override { FTransKey = value; }

    // A new record with AutoKey 0 and the run key.
    static IPayroll_TransPtr New(int64_t aPRKey);

private:
    IValueCurrencyPtr FAmount;
    IValueInt64Ptr FAutoKey;
    IValueIntegerPtr FContribAttr;
    IValueStringPtr FEmployee;
    IValueStringPtr FJob;
    IValueStringPtr FPICode;
    IValueStringPtr FPIType;
    IValueInt64Ptr FPRKey;
    IValueStringPtr FProject;
    IValueStringPtr FTask;
    IValueInt64Ptr FTransKey;
};

// ---- Row converters: an entry-table insert to a record ----

class ISQL_To_PayrollTrans : public virtual IInterface {
public:
    virtual IPayroll_TransPtr GetPayroll_Trans() const = 0;
};

class TSQL_To_PayrollTrans;
// The class of a row converter: makes one for a run key.
using TS2P_Class = std::shared_ptr<TSQL_To_PayrollTrans> (*)(int64_t aPRKey);

class TSQL_To_PayrollTrans : public TInterfacedObject, public virtual ISQL_To_PayrollTrans, public virtual IVisitor_SQLClause {
public:
    explicit TSQL_To_PayrollTrans(int64_t aPRKey);
    IPayroll_TransPtr GetPayroll_Trans() const override { return FPayroll_Trans; }

    // Key of a statement list ("WA", "EE", "SE", ...) to its converter.
    static const ICatalog<QString, TS2P_Class>& GetCatalog();
    // The keys in registration order.
    static QStringList GetCatalogKeys();

protected:
    // The insert's own value objects of TransKey, Employee, Project, Job and
    // Task into the record; the insert itself.
    ISQLInsertClausePtr ReadHead(const ISQLClausePtr& clause);
    static IValuePtr ValueOf(const ISQLInsertClausePtr& insert, const char* column);
    // A new amount: the insert's Amount times sign.
    static IValueCurrencyPtr SignedAmount(const ISQLInsertClausePtr& insert, int sign);

    int64_t FPRKey;
    IPayroll_TransPtr FPayroll_Trans;
};

// Code, Amount and ContribAttr as they stand.
class TS2P_Wages : public TSQL_To_PayrollTrans {
public:
    using TSQL_To_PayrollTrans::TSQL_To_PayrollTrans;
    void VisitSQLClause(const ISQLClausePtr& clause) override;
};
class TS2P_Allowance : public TSQL_To_PayrollTrans {
public:
    using TSQL_To_PayrollTrans::TSQL_To_PayrollTrans;
    void VisitSQLClause(const ISQLClausePtr& clause) override;
};
// Minus the amount.
class TS2P_Deduction : public TSQL_To_PayrollTrans {
public:
    using TSQL_To_PayrollTrans::TSQL_To_PayrollTrans;
    void VisitSQLClause(const ISQLClausePtr& clause) override;
};
// The row's Code is the item type (EE or ER); minus the amount, ContribAttr 0.
class TS2P_EPF : public TSQL_To_PayrollTrans {
public:
    using TSQL_To_PayrollTrans::TSQL_To_PayrollTrans;
    void VisitSQLClause(const ISQLClausePtr& clause) override;
};
class TS2P_SOCSO : public TSQL_To_PayrollTrans {
public:
    using TSQL_To_PayrollTrans::TSQL_To_PayrollTrans;
    void VisitSQLClause(const ISQLClausePtr& clause) override;
};
class TS2P_PCB_Normal : public TSQL_To_PayrollTrans {
public:
    using TSQL_To_PayrollTrans::TSQL_To_PayrollTrans;
    void VisitSQLClause(const ISQLClausePtr& clause) override;
};
class TS2P_PCB_Additional : public TSQL_To_PayrollTrans {
public:
    using TSQL_To_PayrollTrans::TSQL_To_PayrollTrans;
    void VisitSQLClause(const ISQLClausePtr& clause) override;
};
class TS2P_Tax_Benefit : public TSQL_To_PayrollTrans {
public:
    using TSQL_To_PayrollTrans::TSQL_To_PayrollTrans;
    void VisitSQLClause(const ISQLClausePtr& clause) override;
};
// The amount times the sign of a tax-deduction item (-1), ContribAttr 0.
class TS2P_Tax_Deduction : public TSQL_To_PayrollTrans {
public:
    using TSQL_To_PayrollTrans::TSQL_To_PayrollTrans;
    void VisitSQLClause(const ISQLClausePtr& clause) override;
};
class TS2P_EIS : public TSQL_To_PayrollTrans {
public:
    using TSQL_To_PayrollTrans::TSQL_To_PayrollTrans;
    void VisitSQLClause(const ISQLClausePtr& clause) override;
};

// ---- Writers: a record to its PT_TRANS statement ----

class IPayrollTrans_To_SQL : public virtual IInterface {
public:
    // The statement built by the visit; nothing before it.
    virtual ISQLClausePtr GetSQL() const = 0;
};

class TVisitor_PayrollTrans_To_SQL : public TInterfacedObject, public virtual IVisitor_Payroll_Trans, public virtual IPayrollTrans_To_SQL {
public:
    ISQLClausePtr GetSQL() const override { return FSQL; }

protected:
    ISQLClausePtr FSQL;
};

// The values are copied when the record is visited: number the record's
// keys first.
class TP2S_InsertSQL : public TVisitor_PayrollTrans_To_SQL {
public:
    void VisitPayrollTrans(const IPayroll_TransPtr& trans) override;
};
class TP2S_UpdateSQL : public TVisitor_PayrollTrans_To_SQL {
public:
    void VisitPayrollTrans(const IPayroll_TransPtr& trans) override;
};
class TP2S_DeleteSQL : public TVisitor_PayrollTrans_To_SQL {
public:
    void VisitPayrollTrans(const IPayroll_TransPtr& trans) override;
};

// The PT_TRANS insert of one entry statement: the converter of the list's
// key reads it, the insert writer writes the record. The entry's TransKey
// must hold its final key already.
ISQLClausePtr PostEntrySQL(const QString& aKey, int64_t aPRKey, const ISQLClausePtr& aEntry);

// A posting of one run: the statements it collects, executed by its caller.
class TPayroll_Posting : public TInterfacedObjectEx, public virtual IPayroll_Posting {
public:
    explicit TPayroll_Posting(int64_t aPRKey);
    ISQLClausesPtr GetSQLs() const override { return FSQLList; }
    void SetSQLs(const ISQLClausesPtr& aList) { FSQLList = aList; }
    int64_t GetPRKey() const { return FPRKey; }

protected:
    ISQLClausesPtr FSQLList;
    int64_t FPRKey;
};

// ---- Payroll converters: a computed figure of a payroll to a record ----

class IPayroll_To_PayrollTrans : public virtual IInterface {
public:
    virtual IPayroll_TransPtr GetPayroll_Trans() const = 0;
};

class TPayroll_To_PayrollTrans;
using TP2P_Class = std::shared_ptr<TPayroll_To_PayrollTrans> (*)(int64_t aPRKey);

// A converter keeps the figure it read as plain values: the record (value
// objects) is made only when someone asks for it, and the insert of a
// posting is bound straight from the figure (a run posts a score of figures
// per employee).
class TPayroll_To_PayrollTrans : public TInterfacedObject, public virtual IPayroll_To_PayrollTrans, public virtual IVisitor_Payroll {
public:
    explicit TPayroll_To_PayrollTrans(int64_t aPRKey);
    // Made from the figure read on first ask; the same record after that.
    IPayroll_TransPtr GetPayroll_Trans() const override { return Record(); }

    // The PT_TRANS insert of the figure read, as TP2S_InsertSQL writes the
    // record (AutoKey 0, TransKey 0); once the record is made (and perhaps
    // changed), the insert is written from the record.
    ISQLClausePtr NewInsertSQL() const;

    // The general payroll converters, by item type.
    static const ICatalog<QString, TP2P_Class>& GetCatalog();

protected:
    // TransKey 0, the type, no item code, the attribute's cost allocation,
    // the amount, ContribAttr 0.
    void Fill(const IPayrollPtr& payroll, const QString& piType, Currency amount);
    void Fill(const IPayrollPtr& payroll, const char* piType, Currency amount);
    // The record, made from the figure first; a converter that sets more
    // than Fill does sets it here after Fill.
    const IPayroll_TransPtr& Record() const;

    int64_t FPRKey;

private:
    struct TFigure {
        QString PIType, Employee, Project, Job, Task;
        Currency Amount;
    };
    mutable IPayroll_TransPtr FRecord;
    mutable std::optional<TFigure> FFigure;
};

// The general converters. Each posts one figure of the payroll.
class TP2P_RE_Normal_EPF : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_RE_Wages_SOCSO : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_RE_Normal_PCB : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_RE_EIS : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_EPF_Employee_Normal : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_EIS_Employee : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_EIS_Employer : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_GrossPay : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
// Minus the gross deduction.
class TP2P_GrossDeduct : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_GrossNetPay : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_Adjustment : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_NetPay : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The converters of the 2009 layer (additional remuneration, zakat,
// exempt allowance and compensation, taxable compensation).
class TP2P_EPF_Employee_Additional : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_RE_Additional_EPF : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_RE_Additional_PCB : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_PCB_Additional : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_Zakat : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_Tax_Exempted_Allowance : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_Tax_Exempted_Compensation : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
// Positive: the taxable compensation.
class TP2P_Taxable_Compensation : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The converters of the 2008 layer (bonus and director's-fee EPF).
class TP2P_RE_Bonus_EPF : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_RE_Director_EPF : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_EPF_Employee_Bonus : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TP2P_EPF_Employee_Director : public TPayroll_To_PayrollTrans {
public:
    using TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The postings of a statute layer: the item types a run or a recalculation
// posts from a computed payroll, each by its converter. An item type the
// layer does not post is EKeyNotFound (a programming error of the caller).
class TPayroll_Postings_2009 {
public:
    // "EW", "EA", "WF", "AF", "WS", "WP", "AP", "WI", "GP", "GD", "GN", "AJ",
    // "NP", "PA", "ZA", "TX", "XC", "RC", "IE", "IR".
    static const ICatalog<QString, TP2P_Class>& GetCatalog();
    static QStringList GetCatalogKeys();
    // The PT_TRANS insert (AutoKey 0, TransKey 0) of the figure posted under
    // aID; a zero figure is posted too.
    static ISQLClausePtr GetInsertSQL(const QString& aID, int64_t aPRKey, const IPayrollPtr& aPayroll);
};
class TPayroll_Postings_2008 {
public:
    // "EW", "EB", "ED", "WF", "BF", "DF", "WS", "WP", "WI", "GP", "GD", "GN",
    // "AJ", "NP".
    static const ICatalog<QString, TP2P_Class>& GetCatalog();
    static QStringList GetCatalogKeys();
    static ISQLClausePtr GetInsertSQL(const QString& aID, int64_t aPRKey, const IPayrollPtr& aPayroll);
};

// ---- Delta converters: an edited grid row to a record ----

class IDeltaDS_To_PayrollTrans : public virtual IInterface {
public:
    virtual IPayroll_TransPtr GetPayroll_Trans() const = 0;
};

class TDeltaDS_To_PayrollTrans;
using TD2P_Class = std::shared_ptr<TDeltaDS_To_PayrollTrans> (*)(int64_t aPRKey);

// Reads the row a dataset stands on: for an edit delta the value each field
// holds after the edit (TDeltaDataSet gives exactly that). The amount is the
// amount field (null as 0) times the sign of the item class of the type.
class TDeltaDS_To_PayrollTrans : public TInterfacedObject, public virtual IDeltaDS_To_PayrollTrans, public virtual IVisitor<IDS> {
public:
    explicit TDeltaDS_To_PayrollTrans(int64_t aPRKey);
    IPayroll_TransPtr GetPayroll_Trans() const override { return FPayroll_Trans; }
    void Visit(IDS& aDataSet) override;

    // Item type to converter, the 26 types of the pay-sheet grids.
    static const ICatalog<QString, TD2P_Class>& GetCatalog();

    virtual QString GetAmountField() const { return QStringLiteral("Amount"); }
    virtual bool GetHasPICode() const = 0;
    virtual bool GetHasContribAttr() const = 0;
    virtual QString GetPIType() const = 0;

protected:
    IPayroll_TransPtr FPayroll_Trans;
    int64_t FPRKey;
};

// One class per item type: its code, whether the row's Code is the item code,
// whether its ContribAttr is copied, and the amount field.
template <bool HasPICode, bool HasContribAttr>
class TD2P_Kind : public TDeltaDS_To_PayrollTrans {
public:
    using TDeltaDS_To_PayrollTrans::TDeltaDS_To_PayrollTrans;
    bool GetHasPICode() const override { return HasPICode; }
    bool GetHasContribAttr() const override { return HasContribAttr; }
};
class TD2P_Wages final : public TD2P_Kind<true, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("WA"); } };
class TD2P_Allowance final : public TD2P_Kind<true, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("AL"); } };
class TD2P_Deduction final : public TD2P_Kind<true, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("DE"); } };
class TD2P_Advance_Deduct final : public TD2P_Kind<false, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("AD"); } };
class TD2P_Bonus final : public TD2P_Kind<false, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("BO"); } };
class TD2P_Commission final : public TD2P_Kind<true, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("CO"); } };
class TD2P_Overtime final : public TD2P_Kind<true, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("OT"); } };
class TD2P_Claim final : public TD2P_Kind<true, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("CL"); } };
class TD2P_Director final : public TD2P_Kind<false, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("DT"); } };
class TD2P_Loan final : public TD2P_Kind<false, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("LO"); } };
class TD2P_PaidLeave final : public TD2P_Kind<true, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("PL"); } };
class TD2P_UnpaidLeave final : public TD2P_Kind<true, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("UL"); } };
class TD2P_TaxCP38 final : public TD2P_Kind<false, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("TP"); } };
class TD2P_EPF_Employee final : public TD2P_Kind<false, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("EE"); } };
class TD2P_EPF_Employer final : public TD2P_Kind<false, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("ER"); } };
class TD2P_EPF_Employee_Bonus final : public TD2P_Kind<false, false> {
public:
    using TD2P_Kind::TD2P_Kind;
    QString GetPIType() const override { return QStringLiteral("EB"); }
    QString GetAmountField() const override { return QStringLiteral("EPFAmount"); }
};
class TD2P_EPF_Employee_Director final : public TD2P_Kind<false, false> {
public:
    using TD2P_Kind::TD2P_Kind;
    QString GetPIType() const override { return QStringLiteral("ED"); }
    QString GetAmountField() const override { return QStringLiteral("EPFAmount"); }
};
class TD2P_SOCSO_Employee final : public TD2P_Kind<false, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("SE"); } };
class TD2P_SOCSO_Employer final : public TD2P_Kind<false, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("SR"); } };
class TD2P_PCB_Normal final : public TD2P_Kind<false, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("PC"); } };
class TD2P_PCB_Bonus final : public TD2P_Kind<false, false> {
public:
    using TD2P_Kind::TD2P_Kind;
    QString GetPIType() const override { return QStringLiteral("PB"); }
    QString GetAmountField() const override { return QStringLiteral("PCBAmount"); }
};
class TD2P_PCB_Director final : public TD2P_Kind<false, false> {
public:
    using TD2P_Kind::TD2P_Kind;
    QString GetPIType() const override { return QStringLiteral("PD"); }
    QString GetAmountField() const override { return QStringLiteral("PCBAmount"); }
};
class TD2P_TaxBenefit final : public TD2P_Kind<true, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("TB"); } };
class TD2P_TaxDeduction final : public TD2P_Kind<true, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("TD"); } };
class TD2P_Advance_Paid final : public TD2P_Kind<false, false> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("AA"); } };
class TD2P_Compensation final : public TD2P_Kind<false, true> { public: using TD2P_Kind::TD2P_Kind; QString GetPIType() const override { return QStringLiteral("CP"); } };
