/*
 * Reads from the payroll schema which tables and views hold employees' rows and by which column,
 * and registers the class that answers this to the view factory. One list, built from the schema
 * on first use, serves the whole file: the table names and the column lookup are read from it, and
 * a view object matches its own table names against it.
 */
#include "Payroll.View.Map.h"

#include "Package.h"
#include "Payroll.Schema.h"

namespace {
const QString kEmployeeTable = QStringLiteral("HR_EMP");

bool IsEmployeeTable(const QString& objectId)
{
    return objectId.trimmed().compare(kEmployeeTable, Qt::CaseInsensitive) == 0;
}

// The schema's tables and views of employees' rows, as the schema marks
// them, in its order; HR_EMP's own view stands apart.
const std::vector<TEmployeeRowsTable>& PayrollEmployeeRowsTables()
{
    // Built once, so the references handed out stay valid and a schema changed later would not
    // show here.
    static const std::vector<TEmployeeRowsTable> tables = [] {
        const TSchema& schema = TPayrollSchema::Schema();
        std::vector<TEmployeeRowsTable> out;
        for (const TSchemaTable& t : schema.Tables) {
            if (IsEmployeeTable(t.Name))
                continue;
            if (!t.EmployeeColumn.isEmpty())
                out.push_back({ t.Name.toUpper(), t.EmployeeColumn, {}, {}, {} });
            else if (!t.MasterTable.isEmpty()) {
                // Lines carry no employee column, so they borrow their master's, with the key and
                // link that lead to it. The master must hold the column itself: lines of lines are
                // not followed.
                const TSchemaTable* master = schema.FindTable(t.MasterTable);
                TESSALY_ASSERT(master && !master->EmployeeColumn.isEmpty(), "the lines' master is a table of employees' rows");
                out.push_back({ t.Name.toUpper(), master->EmployeeColumn, master->Name.toUpper(), master->PrimaryKey, t.MasterLink });
            }
        }
        for (const TSchemaView& v : schema.Views)
            if (!v.EmployeeColumn.isEmpty())
                out.push_back({ v.Name.toUpper(), v.EmployeeColumn, {}, {}, {} });
        return out;
    }();
    return tables;
}
} // namespace

const QStringList& TPayroll_AutoCreateView::FilteredTables()
{
    static const QStringList tables = [] {
        QStringList names;
        for (const TEmployeeRowsTable& t : PayrollEmployeeRowsTables())
            names << t.Table;
        return names;
    }();
    return tables;
}

// Empty for a lines table, whose column is its master's, as well as for HR_EMP and unknown names.
QString TPayroll_AutoCreateView::EmployeeColumn(const QString& table)
{
    for (const TEmployeeRowsTable& t : PayrollEmployeeRowsTables())
        if (t.Table.compare(table.trimmed(), Qt::CaseInsensitive) == 0)
            return t.IsLines() ? QString() : t.EmployeeColumn;
    return QString();
}

TPayroll_AutoCreateView::TPayroll_AutoCreateView(QStringList tables)
    : FTables(std::move(tables))
{
}

// Gives one entry per name in FTables, in that order, duplicates included.
std::vector<TEmployeeRowsTable> TPayroll_AutoCreateView::EmployeeTables() const
{
    std::vector<TEmployeeRowsTable> tables;
    for (const QString& name : FTables) {
        const auto& all = PayrollEmployeeRowsTables();
        const auto found = std::find_if(all.begin(), all.end(), [&](const TEmployeeRowsTable& t) { return t.Table.compare(name, Qt::CaseInsensitive) == 0; });
        // A table the schema does not mark (a test's own) names its
        // employee by the column of the schema's convention.
        tables.push_back(found != all.end() ? *found : TEmployeeRowsTable { name, QStringLiteral("Employee"), {}, {}, {} });
    }
    return tables;
}

namespace {
// The factory is given a maker, so each call of it builds a new view object.
const TRegistrationUnit kPayrollViewMapUnit([] { TAutoCreateViewFactory::Register([] { return std::make_shared<TPayroll_AutoCreateView>(); }); },
    [] { TAutoCreateViewFactory::UnRegister(); });
} // namespace
