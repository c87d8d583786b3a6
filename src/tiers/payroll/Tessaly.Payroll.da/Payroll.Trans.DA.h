#pragma once
// The data items of pay-item transactions. For each kind of pay item:
//
// - processed: the entry rows a pay run posted under the kind's item code,
//   for the run ":PRKey" (no date condition);
// - pending: the entry rows dated from ":DateFrom" to ":DateTo" (both
//   included) that no run has posted under the kind's item code; a PT_TRANS
//   row of another item code with the same TransKey does not count.
//
// Advances paid and advances deducted share PT_AD: while pending the row's
// Sign tells them apart (1 paid, -1 deducted; any other value is neither),
// once processed the item code of its PT_TRANS row does.
//
// Besides these: the plain items of the pay-run tables and the fields of the
// pay-run request record. Every value reaches a statement bound.
//
// The master-data items of the same names (wages, allowance ...) are other
// classes (namespace PayrollDA): these describe the entry rows.

#include "DataAccess.Items.h"

class TSQLClauseFactory_Payroll {
public:
    // Every column of the item table (alias A) of the rows posted to the run
    // ":PRKey" under the item code; the add-on condition, when given, is the
    // WHERE clause, else there is none.
    static ISQLSelectClausePtr GetProcessedSQL(const QString& aPayrollType, const QString& aPayrollItemTable,
        const ISQLClausePtr& aSearchCondAddOn = nullptr);
    // Every column of the item table (alias A) of the rows dated in
    // [":DateFrom", ":DateTo"] that no run posted under the item code, and
    // the add-on condition when given.
    static ISQLSelectClausePtr GetPendingSQL(const QString& aPayrollType, const QString& aPayrollItemTable,
        const ISQLClausePtr& aSearchCondAddOn = nullptr);
};

namespace PayrollTransDA {

// A processed or pending item of one kind: New gives a fresh unnamed query.
class TDI_TransQuery : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;

protected:
    virtual ISQLSelectClausePtr GetSQL() const = 0;
};

// The processed rows of one kind: item code and item table.
template <const char* PIType, const char* Table>
class TDI_ProcessedOf : public TDI_TransQuery {
protected:
    ISQLSelectClausePtr GetSQL() const override
    {
        return TSQLClauseFactory_Payroll::GetProcessedSQL(QLatin1String(PIType), QLatin1String(Table));
    }
};

// The pending rows of one kind without an add-on condition.
template <const char* PIType, const char* Table>
class TDI_PendingOf : public TDI_TransQuery {
protected:
    ISQLSelectClausePtr GetSQL() const override
    {
        return TSQLClauseFactory_Payroll::GetPendingSQL(QLatin1String(PIType), QLatin1String(Table));
    }
};

namespace Kind {
inline constexpr char WA[] = "WA", AL[] = "AL", OT[] = "OT", CL[] = "CL", DT[] = "DT", CO[] = "CO", BO[] = "BO", AA[] = "AA", LO[] = "LO",
                      DE[] = "DE", AD[] = "AD", TP[] = "TP", PL[] = "PL", UL[] = "UL", TB[] = "TB", TD[] = "TD", CP[] = "CP";
inline constexpr char PT_WA[] = "PT_WA", PT_AL[] = "PT_AL", PT_OT[] = "PT_OT", V_PT_CL[] = "V_PT_CL", PT_DT[] = "PT_DT", PT_CO[] = "PT_CO",
                      PT_BO[] = "PT_BO", PT_AD[] = "PT_AD", PT_LO[] = "PT_LO", PT_DE[] = "PT_DE", PT_TP[] = "PT_TP", PT_PL[] = "PT_PL",
                      PT_UL[] = "PT_UL", PT_TB[] = "PT_TB", PT_TD[] = "PT_TD", PT_CP[] = "PT_CP";
} // namespace Kind

class TDI_Wages final : public TDI_ProcessedOf<Kind::WA, Kind::PT_WA> {};
class TDI_Allowance final : public TDI_ProcessedOf<Kind::AL, Kind::PT_AL> {};
class TDI_Overtime final : public TDI_ProcessedOf<Kind::OT, Kind::PT_OT> {};
class TDI_Claim final : public TDI_ProcessedOf<Kind::CL, Kind::V_PT_CL> {};
class TDI_Director final : public TDI_ProcessedOf<Kind::DT, Kind::PT_DT> {};
class TDI_Commission final : public TDI_ProcessedOf<Kind::CO, Kind::PT_CO> {};
class TDI_Bonus final : public TDI_ProcessedOf<Kind::BO, Kind::PT_BO> {};
class TDI_AdvancePaid final : public TDI_ProcessedOf<Kind::AA, Kind::PT_AD> {};
class TDI_Loan final : public TDI_ProcessedOf<Kind::LO, Kind::PT_LO> {};
class TDI_Deduction final : public TDI_ProcessedOf<Kind::DE, Kind::PT_DE> {};
class TDI_AdvanceDeduct final : public TDI_ProcessedOf<Kind::AD, Kind::PT_AD> {};
class TDI_CP38 final : public TDI_ProcessedOf<Kind::TP, Kind::PT_TP> {};
class TDI_PaidLeave final : public TDI_ProcessedOf<Kind::PL, Kind::PT_PL> {};
class TDI_UnpaidLeave final : public TDI_ProcessedOf<Kind::UL, Kind::PT_UL> {};
class TDI_Tax_Benefit final : public TDI_ProcessedOf<Kind::TB, Kind::PT_TB> {};
class TDI_Tax_Deduction final : public TDI_ProcessedOf<Kind::TD, Kind::PT_TD> {};
class TDI_Compensation final : public TDI_ProcessedOf<Kind::CP, Kind::PT_CP> {};

class TDI_PendingWages final : public TDI_PendingOf<Kind::WA, Kind::PT_WA> {};
class TDI_PendingAllowance final : public TDI_PendingOf<Kind::AL, Kind::PT_AL> {};
class TDI_PendingOvertime final : public TDI_PendingOf<Kind::OT, Kind::PT_OT> {};
class TDI_PendingClaim final : public TDI_PendingOf<Kind::CL, Kind::V_PT_CL> {};
class TDI_PendingDirector final : public TDI_PendingOf<Kind::DT, Kind::PT_DT> {};
class TDI_PendingCommission final : public TDI_PendingOf<Kind::CO, Kind::PT_CO> {};
class TDI_PendingBonus final : public TDI_PendingOf<Kind::BO, Kind::PT_BO> {};
class TDI_PendingLoan final : public TDI_PendingOf<Kind::LO, Kind::PT_LO> {};
class TDI_PendingDeduction final : public TDI_PendingOf<Kind::DE, Kind::PT_DE> {};
class TDI_PendingCP38 final : public TDI_PendingOf<Kind::TP, Kind::PT_TP> {};
class TDI_PendingPaidLeave final : public TDI_PendingOf<Kind::PL, Kind::PT_PL> {};
class TDI_PendingUnpaidLeave final : public TDI_PendingOf<Kind::UL, Kind::PT_UL> {};
class TDI_PendingTax_Benefit final : public TDI_PendingOf<Kind::TB, Kind::PT_TB> {};
class TDI_PendingTax_Deduction final : public TDI_PendingOf<Kind::TD, Kind::PT_TD> {};
class TDI_PendingCompensation final : public TDI_PendingOf<Kind::CP, Kind::PT_CP> {};

// Pending advances: the rows of PT_AD whose Sign is 1 (paid) or -1 (deducted).
class TDI_PendingAdvancePaid final : public TDI_TransQuery {
protected:
    ISQLSelectClausePtr GetSQL() const override;
};
class TDI_PendingAdvanceDeduct final : public TDI_TransQuery {
protected:
    ISQLSelectClausePtr GetSQL() const override;
};

// Items over one whole pay-run table (or a table read by one key field).
class TDI_TransTable : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;

protected:
    virtual QString GetTableName() const = 0;
};

class TDI_PendingUnpaidLeave_SingleRecord_Internal final : public TDI_TransTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PT_UL"); }
};
class TDI_Payroll_Trans final : public TDI_TransTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PT_TRANS"); }
};
class TDI_EA final : public TDI_TransTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PT_EA"); }
};
class TDI_EC final : public TDI_TransTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PT_EC"); }
};
class TDI_Process_Default final : public TDI_TransTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PT_PROCESS"); }
};
class TDI_Info final : public TDI_TransTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PT_INFO"); }
};
class TDI_HRDF final : public TDI_TransTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PT_HRDF"); }
};

// One pay-run header, read by its key "PRKEY".
class TDI_Process final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};

// The pay-run request record: 56 fields, no rows. The client writes the
// record; the rule that starts the run reads it field by field.
class TDI_DataSet_PayrollProcessor final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override {}
};

class TDI_PayrollProcessor final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};

} // namespace PayrollTransDA
