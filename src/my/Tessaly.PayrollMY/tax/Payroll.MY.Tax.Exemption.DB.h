#pragma once
// The tax-exempt allowances of one pay year from the company database: every
// allowance with a tax code paid through pay runs or entered as an opening
// balance, per employee and tax code, split into what came with normal and
// with additional remuneration, and how much of it is exempt under the year's
// allowance caps.

#include <functional>

#include "DB.MemDataSet.h"
#include "Payroll.MY.Tax.Exemption.h"

class TTaxExemptionDB {
public:
    // The computed relations; tempTable, when given, names the run's temporary
    // table whose column Code lists the employees to read.
    static TTaxExemptionRels Get(const IDBConnectionPtr& connection, int payYear, const QString& tempTable = QString());
    // The same relations one employee at a time, from one read ordered by
    // employee: take is handed each employee's computed relations, which go
    // once it returns unless it moves them out. Employees come in the
    // database's order of their codes.
    static void ForEachEmployee(const IDBConnectionPtr& connection, int payYear, const QString& tempTable,
        const std::function<void(TTaxExemptionRels&)>& take);
    // One row per employee and tax code: Employee, Code, BF, AllowableBF,
    // M1ValueN, M1ValueA, M1LastAccum, M1AllowableN, M1AllowableA ..
    // M12AllowableA, TotalValue and TotalAllowable (the months only).
    static IMemDataSetPtr GetAsMemDS(const IDBConnectionPtr& connection, int payYear, const QString& tempTable = QString());
    // The same rows with only Employee, Code and TotalAllowable, for a form
    // that prints the year's exempt amount and not its months.
    static IMemDataSetPtr GetTotalsAsMemDS(const IDBConnectionPtr& connection, int payYear, const QString& tempTable = QString());
};
