#pragma once
// The window of one processed payroll: at the left its employees (each
// marked green once finalized), at the right a page per opened pay sheet
// and a welcome page naming the run. Opening an employee opens the pay
// sheet of the run's pay year once (its page is activated afterwards);
// employees are deleted from the run, marked finalized or cleared, and the
// welcome page shown again. Questions and notices go through the dialog
// service; a refused delete reloads the list so it shows what is stored.

#include <QtWidgets/QWidget>

#include "Dock.Site.h"
#include "MVP.h"

class QTabWidget;
class TGridModel;
class TGridView;

class TPayrollPresenter : public TMVPPresenter {
public:
    TPayrollPresenter(QWidget* form, int64_t prKey);
    ~TPayrollPresenter() override;

    int64_t PayrollKey() const { return FPRKey; }
    // The welcome form of a run: the year-end one for a month-end run of
    // December, the month-end one for other month-end runs, else the
    // frequency one.
    static QString WelcomeFormID(bool isMonthEnd, int payMonth);
    // The list's Attr with the finalized bit (2) given or cleared.
    static int GetAttr(int attr, bool finalized) { return finalized ? (attr | 2) : (attr & ~2); }

    // The add-employee dialog of a run: the month-end one, the ad hoc one
    // for a run of no frequency, else the frequency one.
    static QString AddEmployeeFormID(bool isMonthEnd, const QString& frequency);

    void ShowWelcome();
    // The run's dialog picks employees it missed; on OK with some picked, a
    // pay run for them into the same run (those already in it are computed
    // again, once), checked by the service of the run's kind; then the list
    // is read again. Cancel, or nothing picked, writes nothing.
    void AddMissingEmployees();
    void OpenPaySheet(const QString& code);
    void Finalize(const QStringList& codes, bool value);
    void Delete(const QStringList& codes);
    // Reads the run's employees again.
    void Reload();

    IDockSitePresenter& DockSite() { return *FDockSite; }
    TGridModel* Employees() const { return FModel; }
    QWidget* EmployeeList() const { return FList; }
    int AttrOf(const QString& code) const;
    QString Caption() const;

protected:
    void BeforeDestruction() override;

private:
    void ReadProcess();
    void SetAttr(const QStringList& codes, bool finalized);
    void DropRows(const QStringList& codes);

    int64_t FPRKey;
    QWidget* FForm;
    QWidget* FList = nullptr;
    TGridView* FGrid = nullptr;
    TGridModel* FModel = nullptr;
    IDockSitePresenterPtr FDockSite;
    QString FWelcomeID;
    QString FWelcomePage;
    QString FDescription;
    QString FFrequency;
    int FPayMonth = 0, FPayYear = 0;
    bool FMonthEnd = false;
};
