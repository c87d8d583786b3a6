#include "Payroll.Schema.Spelling.h"

#include <QtCore/QHash>

#include "Payroll.Schema.h"

QString PayrollSchemaColumnName(const QString& table, const QString& column)
{
    // Every grid of employees' rows asks for the employee's eighty-odd
    // columns as it is made, so the schema (the program's own, never
    // changing) is filed once by table and column without regard to case.
    static const QHash<QString, QString> spelled = [] {
        QHash<QString, QString> names;
        for (const TSchemaTable& t : TPayrollSchema::Schema().Tables)
            for (const TSchemaColumn& c : t.Columns) {
                // The first table and column of a name, as the schema's own search finds them.
                const QString key = t.Name.toCaseFolded() + QLatin1Char('.') + c.Name.toCaseFolded();
                if (!names.contains(key))
                    names.insert(key, c.Name);
            }
        return names;
    }();
    return spelled.value(table.toCaseFolded() + QLatin1Char('.') + column.toCaseFolded());
}
