#pragma once
// The PCB tax-category code of an employee: "C1" for a single employee
// without children, otherwise "C", the category, ".K" and, when there are
// children, "A" and their number ("C2.K", "C3.KA2", "C2.KA1.5").

#include <array>
#include <memory>
#include <vector>

#include "Currency.h"

class IDBConnection;
using IDBConnectionPtr = std::shared_ptr<IDBConnection>;

class TPCBCategory {
public:
    // Married ("M", any case): category 2, or 3 when the spouse works; single
    // ("S", any case) without children: category 1; anyone else: category 3.
    // The gender does not matter.
    static QString GetTaxCategory(const QString& gender, const QString& maritalStatus, Currency children, bool wifeWorking);
    // The digit after the first "C"; 1 when there is no "C". A character that
    // is not a digit is EConvertError.
    static int TaxCategoryOf(const QString& code);
    // The number after the first "KA"; 0 when there is none. A malformed
    // number is EConvertError.
    static Currency ChildrenOf(const QString& code);
};

// The tax category an employee had in one pay month (period year * 100 +
// month) and the run it comes from. The setters answer the item, so that
// calls chain.
class TTaxCategoryItem {
public:
    explicit TTaxCategoryItem(int month = 0)
        : FMonth(month)
    {
    }
    int Month() const { return FMonth; }
    bool IsMonthEnd() const { return FIsMonthEnd; }
    int64_t PRKey() const { return FPRKey; }
    const QString& TaxCategory() const { return FTaxCategory; }
    TTaxCategoryItem& SetIsMonthEnd(bool value)
    {
        FIsMonthEnd = value;
        return *this;
    }
    TTaxCategoryItem& SetPRKey(int64_t value)
    {
        FPRKey = value;
        return *this;
    }
    TTaxCategoryItem& SetTaxCategory(const QString& value)
    {
        FTaxCategory = value;
        return *this;
    }

private:
    int FMonth;
    bool FIsMonthEnd = false;
    int64_t FPRKey = 0;
    QString FTaxCategory;
};

// One employee's tax categories over the twelve pay months that end with a
// given month, newest first: item 1 is that month, item 12 eleven months
// earlier (crossing into the previous year as needed).
class TTaxCategoryData {
public:
    TTaxCategoryData(QString employee, int year, int month);

    const QString& Employee() const { return FEmployee; }
    // Items 1 to 12; another index is EArgumentOutOfRange.
    TTaxCategoryItem& GetData(int index);
    const TTaxCategoryItem& GetData(int index) const;
    // The item of a period (year * 100 + month), or nothing outside the window.
    TTaxCategoryItem* DataOf(int period);
    // The newest item with a category, or nothing when no month has one.
    const TTaxCategoryItem* Latest() const;
    // A run's row of the period, met in key order: a month-end run's row
    // wins, else the row of the run with the highest key. Outside the window
    // it is passed over.
    void Take(int period, int64_t prKey, bool isMonthEnd, const QString& taxCategory);

private:
    QString FEmployee;
    std::array<TTaxCategoryItem, 12> FItems;
};

using TTaxCategoryDataList = std::vector<std::unique_ptr<TTaxCategoryData>>;

// The tax category each employee had in each of the twelve pay months that
// end with a given month, from the runs of the company database: a month's
// category is that of its month-end run, else that of its run with the
// highest process key; a month without a run keeps an empty category.
class TTaxCategoryDB {
public:
    // Employees in the order first met; tempTable, when given, names the run's
    // temporary table whose column Code lists the employees to read.
    static TTaxCategoryDataList Get(const IDBConnectionPtr& connection, int year, int month, const QString& tempTable = QString());
    // The same choice for every month of every employee, made inside the
    // database and never read out: inserts into table (columns PRKey,
    // PayMonth, Employee, TaxCategory) the chosen run's row of each
    // employee and month whose category is not empty. Employees are told
    // apart as Get tells them (exactly, trailing blanks counting). tempTable,
    // when given, lists the employees to write, as Get's does.
    static void InsertAllMonths(const IDBConnectionPtr& connection, const QString& table, int year, int month, const QString& tempTable = QString());
    // The same choice for the latest month of each employee that has a
    // category: one row per employee.
    static void InsertLatestMonth(const IDBConnectionPtr& connection, const QString& table, int year, int month, const QString& tempTable = QString());
};
