#pragma once
// What the payroll reports' parameter forms share: the eight selections of
// employees by their organisation codes (each empty: all), the list of
// named items the user ticks and orders (grouping, sorting), the year of
// the session's working date and the pay year of a run.

#include <QtCore/QStringList>
#include <vector>

#include "MVP.Services.h"
#include "Report.Setup.h"
#include "Values.h"

class QGridLayout;
class QLabel;
class QListWidget;
class QSpinBox;
class QWidget;
class TMultiLookupEdit;

class TPayrollReportLookups {
public:
    // The eight edits, children of the owner, named "HR_Employee" to
    // "HR_Task" (the names the drag-and-drop actions drop into). A lookup
    // whose package is not loaded leaves its edit without rows; the form
    // still gives its parameters.
    explicit TPayrollReportLookups(QWidget* owner);
    // Two columns of four, captioned, from the row and column given (each
    // selection takes a caption's column and an edit's).
    void Place(QGridLayout& grid, int row, int column) const;
    // "Employee", "Branch", "Department", "Group", "Category", "Project",
    // "Job", "Task", each the list of codes chosen.
    std::vector<std::pair<QString, IValuePtr>> Params() const;
    TMultiLookupEdit* Lookup(const QString& componentName) const;
    // The dropped codes join the lookup's selection (a name no edit has is
    // ignored).
    void SetLookupValue(const QString& lookupName, const QStringList& values) const;

private:
    QWidget* FOwner;
    std::vector<std::pair<QString, TMultiLookupEdit*>> FEdits; // parameter name, edit
};

// One item of a report's list: the name sent, the caption shown, ticked.
struct TPayrollReportItem {
    const char* Name;
    const char* Caption;
    bool Ticked = false;
};

// A list whose order the user drags, with a tick box per item unless
// ordered only; laid out in columns so that every item is in sight.
QListWidget* NewPayrollReportList(QWidget* owner, const QString& objectName, const std::vector<TPayrollReportItem>& items, bool tickable,
    int rows = 3);
// The names of the items in the list's order joined by ";": the ticked
// ones only, or all.
QString PayrollReportListNames(const QListWidget& list, bool tickedOnly);

// The year of the session's working date (today without one).
int PayrollReportWorkingYear();
// The first day of the working date's month.
QDate PayrollReportWorkingMonth();
// The pay year of a run, read through the payroll tier; 0 when there is no
// such run or no company is open.
int PayrollReportRunYear(int64_t prKey);

// A parameter form's grid: captions right-aligned before their edits, the
// edits' columns sharing the width.
QGridLayout* NewPayrollReportGrid(QWidget* form);
QLabel* NewPayrollReportLabel(QWidget* form, const QString& text, bool top = false);

// "Year" of the opener sets the year; else "PRKey" the pay year of that
// run (a run not found leaves it).
void PayrollReportOpeningYear(QSpinBox& year, const TCatalog_ValuesPtr& values);

// The report types of a form that chooses the setup of the run, by caption
// in the order they are added.
class TPayrollReportTypes {
public:
    void Add(const QString& caption, IReportSetupPtr setup) { FTypes.emplace_back(caption, std::move(setup)); }
    QStringList Captions() const;
    // Nothing for a caption no type has.
    IReportSetupPtr Setup(const QString& caption) const;

private:
    std::vector<std::pair<QString, IReportSetupPtr>> FTypes;
};
