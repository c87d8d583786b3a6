#pragma once
// What the leave report data processors share: the lists that choose
// employees (each a key table joined to the employee query), the table of
// the report's employees, the lookup datasets published beside "Main", the
// checks of a report's year and period made before any work, and the
// decimal fields of leave days.

#include "DP.Base.h"
#include "HR.Common.h"

// The columns of HR_EMP a report's employee table holds, in order.
const QStringList& LeaveEmployeeColumns();

// Leave days: DECIMAL(18,8), as LV_APP.LeaveDay and LV_ENTITLE.Days.
constexpr int kLeaveDayPrecision = 18;
constexpr int kLeaveDayScale = 8;
TFieldDef LeaveDayField(const QString& name);
TFieldDef LeaveTextField(const QString& name, int size);
// A value of a leave-day field as an exact decimal (null reads as 0).
TBcd LeaveDays(const IDSField& field);

// The statement's rows copied into a new in-memory dataset of the name,
// standing on its first row.
IMemDataSetPtr LeaveOpenToMemDS(const IDBConnectionPtr& connection, const QString& name, const ISQLClausePtr& select);

// A select standing as a relation of a join: "(SELECT ...) T", its values
// bound like any other.
class TLeaveDerivedTable : public TSQLClause {
public:
    TLeaveDerivedTable(ISQLClausePtr select, QString alias)
        : FSelect(std::move(select))
        , FAlias(std::move(alias))
    {
    }
    void Render(TSQLWriter& w) const override { w.Text(QStringLiteral("(")).Clause(FSelect).Text(QStringLiteral(") ") + FAlias); }

private:
    ISQLClausePtr FSelect;
    QString FAlias;
};

// The base of the leave reports that choose employees by lists.
class TDP_LeaveReport : public TDBDataProcessor {
public:
    // The employees chosen and their records, of which a leave report
    // shows no pay, identity number or bank account; each report adds what
    // it reads of leave.
    TDBReach Reach() const override;

protected:
    // Refuses a year no report can cover (0 is the default of a parameter
    // never set) before anything is made or written.
    static void CheckYear(int year);
    // Refuses a period whose ends are not both given or which ends before it
    // begins, before anything is made or written.
    static void CheckPeriod(TDateTime dateFrom, TDateTime dateTo);

    // Declares the list parameters of the lists named, in the order given.
    void AddListParams(TDataProcessorParams& params, const QStringList& lists) const;
    // Makes the key table of each list named that holds codes.
    void DefineKeyTables(const IDBConnectionPtr& connection, const QStringList& lists);
    // Restricts the select by a list: when it holds codes, the key table
    // (under the alias) is joined on field = key field; else nothing.
    void AddSQLFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& alias, const QString& field,
        const QString& keyField = QStringLiteral("Code"));
    // Restricts a select over HR_EMP under alias A by every list of the
    // key tables made, aliases B, C, ... in the order of the lists.
    void FilterEmployees(const ISQLSelectClausePtr& select);

    // A work table of employees (PayrollWork::Employees), keyed by Code:
    // FillEmployees writes the columns it is given.
    QString DefineEmployeeTable(const IDBConnectionPtr& connection);
    // Fills the employee table with the chosen employees' columns; with a
    // cut-off date, those who resigned before it are left out.
    void FillEmployees(const IDBConnectionPtr& connection, const QString& table, const QStringList& columns, TDateTime resignedBefore = TDateTime());

    // The HR_EMP rows of the employee table and the whole code tables, each
    // linked to "Main" (which must be published) on the field of its name,
    // then "Parameter"; the code tables only when asked.
    void PublishEmployeeLookups(const IDBConnectionPtr& connection, const QString& employees, const QString& mainField, bool codeTables);

    // The key-table names by list parameter.
    QString KeyTable(const QString& list) const;

private:
    std::vector<std::pair<QString, QString>> FKeyTables;
};
