#pragma once
// The data folders of the other payroll programs, written here table by
// table, byte for byte as FoxPro lays them out (TDBFWriter): never taken
// from those programs. They hold what such folders hold: deleted records,
// blank (zero) dates, fixed-width text with its trailing blanks, code-page
// text, and, when asked, a table cut short.

#include <QtCore/QString>

struct TMigrationFolderOptions {
    // The employee table cut short of the records its header names.
    bool TruncatedEmployees = false;
    // Without the optional EIS columns of the item tables.
    bool WithoutEIS = false;
    // Employees besides the fixture's own (a benchmark's).
    int MoreEmployees = 0;
    // Only the employee of that place among the live ones (from 0), the
    // code tables whole; -1: every employee.
    int OnlyEmployee = -1;
};

void WriteUBSFolder(const QString& folder, const TMigrationFolderOptions& options = {});
void WriteEMASFolder(const QString& folder, const TMigrationFolderOptions& options = {});
