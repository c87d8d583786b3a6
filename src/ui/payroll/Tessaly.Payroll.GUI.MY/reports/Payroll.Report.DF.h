#pragma once
// What the payroll reports' data forms share: a read-only grid over a
// processor's "Main" with the columns a form gives, then a hidden column
// for every further field the processor delivers (the user may show it),
// and the employee's name looked up from the processor's "Employee" rows
// where "Main" carries only his code.

#include <QtCore/QHash>

#include "DP.Intf.h"
#include "Grid.Column.h"

class QWidget;
class TDataSetGridModel;
class TGridView;

// Caption, field and kind of one column a form gives.
struct TPayrollReportColumn {
    const char* Caption;
    const char* Field;
    bool Visible = true;
    TGridFooterKind Footer = TGridFooterKind::None;
    // A decimal shown as money; else in the company's format of the option
    // named (units, rates).
    bool Amount = true;
    const char* Display = nullptr;
};

// The columns given whose field "Main" has, in order, then the further
// fields hidden (decimals among them as money).
TGridColumns PayrollReportColumns(IMemDataSet& main, const std::vector<TPayrollReportColumn>& columns);

// The columns of these fields hold a code of a code table (a branch, an
// item): a new company's default code shows as none.
void PayrollReportShowCodes(TGridColumns& columns, std::initializer_list<const char*> fields);

// The employees' names by code, read through "Main"'s link to "Employee"
// (each row's linked record); "Main" is left on its first row.
QHash<QString, QString> PayrollReportEmployeeNames(TDataItems& items);

// The width that shows the longest of the texts whole, within reason.
int PayrollReportTextWidth(const QStringList& texts);

// "Employee Name": the name of the row's employee, looked up by "Employee",
// wide enough for the longest name.
TGridColumn PayrollReportNameColumn(QHash<QString, QString> names);

// The contribution kinds of a pay item's attribute, bit by bit (1 EPF, 2
// SOCSO, 4 PCB, 8 EA, 16 HRDF, 32 OT, 64 additional PCB under the text
// given, 128 EIS).
std::vector<TGridChoice> PayrollContribChoices(const QString& additionalPCB);

// A data form's read-only grid filling the form: columns sharing its width,
// headers centred.
TGridView* NewPayrollReportGridView(QWidget* form, const QString& objectName);

// Shows rows in a grid with the columns given, through a new model in
// place of the one before (deleted).
void PayrollReportShowRows(TGridView& grid, TDataSetGridModel*& model, const IMemDataSetPtr& rows, TGridColumns columns);
