#pragma once
// What the listings of pay data share: the code lists that choose employees
// ("Employee", "Branch", "Department", "Group", "Category", through the
// employee's record) and pay items ("Project", "Job", "Task", through the
// item's own columns), an optional list of pay runs ("PRKey"), the chosen
// employees gathered once into the table T_Emp that every later statement
// joins, and the code tables published beside "Main".
//
// A list becomes a key table only when it names codes; an empty list
// restricts nothing. Codes are bound into the key tables, never written
// into a statement.

#include "DP.Base.h"

class TDP_PayrollSelection : public TDBDataProcessor {
public:
    // The chosen employees' records whole, which the lookups publish, and the
    // runs chosen; each listing adds what it reads of pay.
    TDBReach Reach() const override;

protected:
    // Declares the eight lists, in the order above.
    static void AddSelectionParams(TDataProcessorParams& params);
    // The key tables of the lists that name codes ("PRKey" too when
    // withRuns), then T_Emp: Code, Name, Branch, Department, HRGroup,
    // Category sized like HR_EMP's columns.
    void DefineSelectionTables(const IDBConnectionPtr& connection, bool withRuns = false);
    // " AND column IN (SELECT key FROM keytable)" for a list that names
    // codes, else nothing.
    QString ListFilter(const QString& list, const QString& column) const;
    // "HR_EMP alias", reached from the key table of the "Employee" list
    // where it names codes: a batch of a few employees of a large company
    // reads their rows by key, not every employee's.
    QString EmployeeTable(const QString& alias) const;
    // Fills T_Emp with the employees the five employee lists choose
    // (resigned ones too).
    void FillEmp(const IDBConnectionPtr& connection);
    // The title of a listing of pay runs: every run, how many were chosen,
    // or the one run's description from the published "Process".
    QString RunsTitle();
    // What a heading says a listing of runs covers, in "Parameter":
    // "Period", the pay month or the first and last ("March 2024 to April
    // 2024"), and "Runs", the one run's description or how many runs
    // ("2 payrolls"). Declared by AddCoverageParams, set from the runs
    // (PRKey) of the table given before the parameters are published.
    static void AddCoverageParams(TDataProcessorParams& params);
    void SetCoverage(const IDBConnectionPtr& connection, const QString& runTable);
    // Publishes "Employee" (HR_EMP's rows of T_Emp) and the whole code
    // tables "Branch" .. "Task", each following "Main" by its own field.
    void PublishLookups(const IDBConnectionPtr& connection);
    // The same with the processor's own "Employee" rows.
    void PublishLookups(const IDBConnectionPtr& connection, const IMemDataSetPtr& employee);
    // "HR.Employee.DP" making the listing a summary prints beside its rows,
    // without the listing's details (allowances, children, history and the
    // rest, some 3 KB an employee), which no summary prints.
    static IDataProcessorPtr NewEmployeeListing();
    // Sorts by "SortBy" (known field names only) and goes to the first row.
    void SortBySortBy(const IMemDataSetPtr& dataset);

    QString T_Emp;

private:
    std::vector<std::pair<QString, QString>> FKeyTables;
};

// A field definition for an in-memory dataset typed like a table's column.
TFieldDef SelectionFieldLike(const IDBConnectionPtr& connection, const QString& table, const QString& column, const QString& name = QString());
