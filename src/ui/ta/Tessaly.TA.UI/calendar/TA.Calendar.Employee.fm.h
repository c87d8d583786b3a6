#pragma once
// "Maintain Calendar": for one year, the work schedules (kind 'C') or the
// traveller locations (kind 'L') of many employees at once. The left side
// lists the year's employees, each with a check box; the right side is a
// dock site of the calendars opened per employee ("View Schedule"). The
// bulk commands (the wizard, "Copy From" one employee, "Clear All" of a
// date range) run for every checked employee, each run in one transaction
// (TTAScheduleRun); an employee whose calendar page is open takes part only
// once the page is closed, so no page shows what a command replaced.

#include <QtWidgets/QWidget>
#include <map>

#include "DataSnap.Session.h"
#include "Dock.Site.h"
#include "TA.Calendar.Employees.h"
#include "TA.Calendar.Tools.h"

class QSpinBox;
class QLabel;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QAction;

class TfmCalendarEmployee : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmCalendarEmployee(QWidget* owner = nullptr);
    ~TfmCalendarEmployee() override;

    // 'C' schedules, 'L' traveller locations; sets the current year.
    Q_INVOKABLE void SetType(QChar value);
    void SetYear(int year);
    int Year() const { return FYear; }
    QChar Type() const { return FType; }

    QTableWidget* Grid() const { return FGrid; }
    // Checks the employees of the codes (and unchecks the others).
    void CheckEmployees(const QStringList& codes);
    QStringList CheckedEmployees() const;
    // The commands; each checks the selection first and tells its refusal.
    void Wizard();
    void CopyFrom();
    void ClearAll();
    // Opens (or activates) the employee's calendar page.
    void View(const QString& code);
    IDockSitePresenterPtr DockSite() const { return FDockSite; }
    // Whether the commands may run: the refusal told, false.
    bool Validate();
    QString PageCaption(const QString& code) const;
    void RefreshGrid();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadEmployees();
    QChar FType;
    int FYear = 0;
    std::vector<TTACalendarEmployee> FEmployees;
    // The employees checked for the last command, by code: their row once
    // the grid is refilled (-1 until then).
    std::map<QString, int> FChecked;
    IDockSitePresenterPtr FDockSite;
    QSpinBox* FYearBox;
    QToolButton* FWizard;
    QAction* FWizardAction;
    QAction* FCopyAction;
    QAction* FClearAction;
    QTableWidget* FGrid;
    QTabWidget* FPages;
    QLabel* FHint = nullptr;
};
