#pragma once
// The company schema's spelling of its columns, for screens that name a
// column a user or a grid gave in any case (columns captioned in words by
// it), without reaching the schema's definitions.

#include <QtCore/QString>

// The column as the program's schema spells it, table and column found
// without regard to case ("hr_emp", "JOINDATE" -> "JoinDate"); empty for a
// column the schema does not describe (a company's own field) or a table
// it lacks.
QString PayrollSchemaColumnName(const QString& table, const QString& column);
