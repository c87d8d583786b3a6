#pragma once
// The EA detail listing: for one statement year, how each amount of the
// yearly remuneration statement comes about, per selected employee, per EA
// column ("B-1-a") and per pay item, month by month.
//
// "Main" lists the employees with at least one non-zero item (by name);
// "Detail1" one row per employee and column (the months and the total of its
// items), following "Main"; "Detail2" one row per non-zero item, following
// "Detail1" and ordered by caption; "Employee" the HR_EMP rows of "Main".
// A year class only collects the items (CreateItems); the base sorts, groups
// and publishes them.

#include <array>

#include "Currency.h"
#include "DP.Base.h"
#include "Tax.Form.DP.h"

// One line of the listing before it is published: one pay item (or one
// exemption or relief code) of one employee in one EA column, with the
// amounts of pay months 1 to 12.
class TEADtlItem {
public:
    const QString& GetEmployee() const { return FEmployee; }
    const QString& GetColumn() const { return FColumn; }
    const QString& GetPIType() const { return FPIType; }
    const QString& GetPICode() const { return FPICode; }
    void SetEmployee(const QString& value) { FEmployee = value; }
    void SetColumn(const QString& value) { FColumn = value; }
    void SetPIType(const QString& value) { FPIType = value; }
    void SetPICode(const QString& value) { FPICode = value; }
    // Month 1 to 12; another month raises EArgumentOutOfRange.
    Currency GetAmounts(int month) const;
    void SetAmounts(int month, Currency value);
    bool IsZero() const;

private:
    QString FEmployee, FColumn, FPIType, FPICode;
    std::array<Currency, 12> FAmounts {};
};
using TEADtlItems = std::vector<std::unique_ptr<TEADtlItem>>;

class TDP_Tax_EADtl : public TDBDataProcessor {
public:
    // The year's pay by box, the employees' records whole.
    TDBReach Reach() const override;
    QString GetTitle() override;

    // The published order of the items: by employee, then column; equal
    // texts compare exactly, different ones by the locale.
    static bool ItemBefore(const TEADtlItem& a, const TEADtlItem& b);
    // The code a "Detail2" row shows: tax items (types "TX", "TB", "TD") by
    // their alias when the year's lists have one, any other by its code.
    static QString ShownCode(const QString& piType, const QString& piCode, const QHash<QString, QString>& aliases);
    // The year's tax-item aliases by id, allowances, benefits and deductions
    // in turn; an id listed twice raises EDuplicateKey.
    static QHash<QString, QString> TaxItemAliases(int year);

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // Appends the year's items (the employees are in T_Emp).
    virtual void CreateItems(const IDBConnectionPtr& connection, int year) = 0;
    // One item per row from the current one to the end, in the column given:
    // fields Employee, PIType, PICode (null: empty) and M1 .. M12.
    void DSToItem(IDS& dataset, const QString& column);
    void AddItem(std::unique_ptr<TEADtlItem> item) { FItems.push_back(std::move(item)); }
    // The items of the EA form's box rules (the boxes named as columns,
    // "B_1_a" as "B-1-a"), pay item by pay item and month by month, then the
    // year's exempt allowances (under "F-1" and, taken off, "B-1-c-2") and
    // relief claims ("D-5-a"), code by code.
    void CreateItemsOf(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRules& rules);

    QString T_Emp;

private:
    void FillEmployees(const IDBConnectionPtr& connection);
    void CollectRule(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRule& rule);
    void CollectExemptions(const IDBConnectionPtr& connection, int year);
    void CollectReliefs(const IDBConnectionPtr& connection, int year);
    IMemDataSetPtr NewDetail(const IDBConnectionPtr& connection, const QString& name, bool perItem) const;

    IDataSourcePtr FDtl1Dsr;
    std::vector<std::pair<QString, QString>> FKeyTables; // employee column, key table
    TEADtlItems FItems;
};
