#pragma once
// What the monthly statutory returns share: the title of a pay month, the
// country list the SOCSO forms link to an employee's nationality, amount
// fields typed like PT_TRANS.Amount, and the one grouped read of a month's
// pay lines by employee and pay-item type.

#include <QtCore/QHash>

#include "DB.MemDataSet.h"
#include "DP.Base.h"

namespace StatutoryDP {

// The locale's short month name, a blank and the year ("Mar 2024"); a month
// outside 1..12 has no name.
QString MonthTitle(int year, int month);

// A field named name with the type, size and scale of the table's column.
TFieldDef ColumnField(const TFieldDefs& table, const QString& column, const QString& name);

// One summed column of a month's read: the lines of a pay-item type, a
// contribution (stored negative, published positive) or a base (as stored).
struct TMonthSum {
    const char* Alias;
    const char* PIType;
    bool Contribution;
};

// SELECT B.Employee, SUM(...) AS <alias> ... over every pay run of the year
// and month (PT_PROCESS A, PT_TRANS B), only lines of the types summed and
// of an amount other than 0; grouped by employee. The types, the period and
// the zero are bound. The names come from the employees' records the return
// publishes anyway (TEmployeeNames): joining HR_EMP and grouping by its
// name took two thirds of the read.
ISQLSelectClausePtr MonthSums(int year, int month, const std::vector<TMonthSum>& sums);

// The first and the last day of a pay month; a month outside 1..12 or a
// year outside 1..9999 raises EDataProcessorError naming it.
void MonthRange(int year, int month, TDateTime& first, TDateTime& last);

} // namespace StatutoryDP

namespace StatutoryDP {

// The names of the employees of a dataset of HR_EMP's rows ("Code",
// "Name"), found by code as the database compares codes (trailing blanks
// do not count); a code without a row has no name, and its lines stay out
// of the return as they did when the read joined HR_EMP.
class TEmployeeNames {
public:
    explicit TEmployeeNames(const IMemDataSetPtr& employees);
    // The name of the employee, or nothing.
    const QString* Find(const QString& code) const;

private:
    QHash<QString, QString> FNames;
};

// Appends a row to main with the code and the employee's name in its first
// two fields; a code without a record appends nothing and answers false.
bool AppendEmployeeRow(const IMemDataSetPtr& main, const TEmployeeNames& names, const QString& code);

} // namespace StatutoryDP

namespace StatutoryDP {

// "Main" of a contribution return: "Employee" typed like PT_TRANS.Employee,
// "Name" like HR_EMP.Name, then the amount fields named, each a decimal of
// PT_TRANS.Amount's precision and scale.
IMemDataSetPtr NewContributionMain(const IDBConnectionPtr& connection, const std::vector<const char*>& amounts);
// Appends to main, for each row of the read of an employee with a name
// whose two contributions add up to more than 0, the employee, the name,
// both contributions, their total and the remuneration, in main's field
// order.
void AppendPositiveTotals(const IMemDataSetPtr& main, IDS& read, const TEmployeeNames& names, const char* employee, const char* employer,
    const char* remuneration);

} // namespace StatutoryDP

// The monthly contribution schedules (EPF Borang A, SOCSO Borang 8A): the pay
// month ("Year", "Month"), its title, the payment method and reference the
// template prints, and the employees chosen ("Employee"; none: everybody).
// Employees() reads their records.
class TDP_StatutoryMonthSchedule : public TDBDataProcessor {
public:
    // The month's contributions, the employees' records whole (their
    // identity and fund numbers).
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // HR_EMP's rows of the employees chosen, by code.
    IMemDataSetPtr Employees(const IDBConnectionPtr& connection) const;

    // The key table of the list; empty: everybody.
    QString T_Employee;
};

// A printed companion of a submission (a disc label, a covering form): no
// query; the caller fills the parameters from what was submitted and the
// template prints them from "Parameter".
class TDP_SubmissionParameters : public TDBDataProcessor {
protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};

// The employee lists of the SOCSO registration forms of a calendar month:
// eight lists that narrow HR_EMP ("Employee", "Branch", "Department",
// "Group", "Category", "Project", "Job", "Task"; an empty one narrows
// nothing), then "Year" and "Month".
class TDP_SOCSO_EmployeeForm : public TDBDataProcessor {
public:
    // The employees' records whole (their identity and fund numbers).
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // Narrows a select over "HR_EMP A" by the lists that name codes.
    void AddSelection(const ISQLSelectClausePtr& select) const;
    // The first and the last day of the month asked for.
    void MonthRange(TDateTime& first, TDateTime& last);
    // Publishes main (ordered by "Name"), the parameters and the countries
    // following main's "Nationality".
    void PublishForm(const IMemDataSetPtr& main);

private:
    std::vector<std::pair<int, QString>> FKeyTables;
};

namespace StatutoryDP {

// "BIN_AND(column, bit) <> 0" for one of the contribution attribute's bits.
ISQLClausePtr BitIsOn(const QString& column, int bit);

} // namespace StatutoryDP
