#pragma once
// The tax reliefs of one pay year from the company database: every relief
// amount claimed through pay runs or entered as an opening balance, the EPF
// that counts as relief, the employees' tax category of each month and
// whether each month had a pay run that computed the monthly tax deduction,
// grouped into relief relations and computed by the year's relief calculator.
// "ZAKAT", "LEVY" and "DEPARTURE.LEVY" are stored like reliefs but are none.

#include <functional>

#include "DB.MemDataSet.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Tax.Relief.Relation.h"

class TTaxReliefDB {
public:
    // The computed relations; tempTable, when given, names the run's temporary
    // table whose column Code lists the employees to read. A pay year served by
    // a statute year without tax parameters fails when it meets EPF.
    static TTaxReliefRels Get(const IDBConnectionPtr& connection, int payYear, const QString& tempTable = QString());
    // The same relations one employee at a time, from one read ordered by
    // employee: take is handed each employee's computed relations (never
    // none), which go once it returns unless it moves them out, so only one
    // employee's working set is held. Employees come in the database's order
    // of their codes. categories, when given, is handed before them each
    // employee's tax categories of the year's twelve months, chosen from the
    // same read as TTaxCategoryDB::Get(connection, payYear, 12) chooses them,
    // for a caller that needs the runs' categories too.
    static void ForEachEmployee(const IDBConnectionPtr& connection, int payYear, const QString& tempTable,
        const std::function<void(TTaxReliefRels&)>& take, const std::function<void(const TTaxCategoryData&)>& categories = {});
    // One row per employee and relief code: Employee, Code, BF, ClaimableBF,
    // M1Value, M1Claimable, M1LastAccum, M1LastAccumAdj .. M12LastAccumAdj,
    // TotalValue (the months' amounts) and TotalClaimable (the months'
    // claimable amounts and adjustments).
    static IMemDataSetPtr GetAsMemDS(const IDBConnectionPtr& connection, int payYear, const QString& tempTable = QString());
    // The same rows with only Employee, Code and TotalClaimable, for a form
    // that prints the year's claim and not its months.
    static IMemDataSetPtr GetTotalsAsMemDS(const IDBConnectionPtr& connection, int payYear, const QString& tempTable = QString());
};
