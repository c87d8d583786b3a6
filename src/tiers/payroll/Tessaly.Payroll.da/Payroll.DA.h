#pragma once
// The data items of the payroll master data: pay frequencies (with their
// periods as the detail "FrequencyDetail"), contribution sets, wage types,
// allowance, deduction, overtime, payment-method, claim and commission codes,
// and the tree of pay-item types with their active codes.
//
// The tree is one flat dataset: rows with ParentKey 0 are the types, every
// other row hangs under the row whose AutoKey is its ParentKey. AutoKey
// counts 1, 2, 3 ... over the whole dataset, type and code rows interleaved,
// so a screen can build the tree in one pass.
//
// The pay-item transaction items of the same names (wages, allowance ...)
// are other classes (namespace PayrollTransDA): these describe the codes.

#include "DataAccess.Items.h"

namespace PayrollDA {

// An item over one whole table: New gives a fresh unnamed table item.
class TDI_MasterTable : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;

protected:
    virtual QString GetTableName() const = 0;
};

// Pay frequencies and their periods.
class TDI_Frequency final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};

class TDI_Contribution final : public TDI_MasterTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PR_CONTRIB"); }
};

class TDI_Wages final : public TDI_MasterTable {
protected:
    QString GetTableName() const override { return QStringLiteral("HR_WA"); }
};

class TDI_Allowance final : public TDI_MasterTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PR_AL"); }
};

class TDI_Deduction final : public TDI_MasterTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PR_DE"); }
};

class TDI_Overtime final : public TDI_MasterTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PR_OT"); }
};

class TDI_PaymentMethod final : public TDI_MasterTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PR_PM"); }
};

class TDI_Claim final : public TDI_MasterTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PR_CL"); }
};

class TDI_Commission final : public TDI_MasterTable {
protected:
    QString GetTableName() const override { return QStringLiteral("PR_CO"); }
};

// One pay-item type of the tree: its two-letter name, its caption and the
// code table whose active codes hang under it (empty: none).
struct TType {
    QString Description;
    QString Name;
    QString TableName;
    static TType Create(const QString& aName, const QString& aDescription, const QString& aTableName)
    {
        return TType { aDescription, aName, aTableName };
    }
};

// The type tree: AutoKey, ParentKey (64-bit), Type (2), Code and
// Description (as wide as HR_WA's columns of those names).
class TDI_Type_DataSet : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    virtual std::vector<TType> GetTypes() const = 0;
};

// The 26 Malaysian pay-item types; the seven contribution types each list
// every active contribution set again, under their own type row.
class TDI_Type_MY_DataSet final : public TDI_Type_DataSet {
public:
    std::vector<TType> GetTypes() const override;
};

class TDI_Type_MY final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};

} // namespace PayrollDA

// The names the package serves for the server modules (Payroll.DA.Names.inc:
// the master data, the pay items, the pay-run tables and lists, the layout
// years' pay sheets), in registration order.
const std::vector<QString>& PayrollDataItemNames();
