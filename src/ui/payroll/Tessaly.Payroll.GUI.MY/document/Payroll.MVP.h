#pragma once
// The window of one processed payroll: at the left its employees (each
// marked green once finalized), at the right a page per opened pay sheet
// and a welcome page naming the run. Opening an employee opens the pay
// sheet of the run's pay year once (its page is activated afterwards);
// employees are deleted from the run, marked finalized or cleared, and the
// welcome page shown again, from the list's popup too; employees the run
// missed are added through the run's add-employee dialog. Closing the
// window asks about pay sheets with changes not saved. Questions and notices
// go through the dialog service; a refused delete reloads the list so it
// shows what is stored. Brought to the front after this program wrote the
// run's rows (Document.Rows.h), the window reads its employees again, a
// pay sheet of an employee no longer in the run closing; a run deleted is
// told and its window closes.

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "BO.h"
#include "Dock.Site.h"
#include "Document.Rows.h"
#include "MVP.h"

class QMenu;
class QTabWidget;
class TGridModel;
class TGridView;
class TPayrollPresenter;

// The employee list's popup: for the employees selected when it opens,
// "Delete Paysheet", "Mark Finalize", "Cancel Finalize" and "Show Welcome".
// The items it added the time before are removed first.
class TPayroll_Controller {
public:
    explicit TPayroll_Controller(TPayrollPresenter& document) : FDocument(document) {}
    ~TPayroll_Controller();
    void GetPopupMenu(const QStringList& keys, QMenu& menu);

private:
    QAction* AddMenuItem(QMenu& menu, const QString& caption, const QString& name, std::function<void()> handler);
    void FreeItems();

    TPayrollPresenter& FDocument;
    QStringList FKeys;
    // Guarded: the menu may go first and take its items with it.
    std::vector<QPointer<QAction>> FItems;
};

class TPayrollPresenter : public TMVPPresenter {
public:
    TPayrollPresenter(QWidget* form, int64_t prKey);
    ~TPayrollPresenter() override;

    // The run's document on a window of its own, shown as a document of the
    // running program; the window keeps the presenter.
    static QWidget* OpenDocument(int64_t prKey);
    // The presenter of a window OpenDocument made, or nothing.
    static TPayrollPresenter* Of(const QWidget* window);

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
    // After a pay sheet was saved: its finalized flag into its row's Attr.
    void PaySheetSaved(const IBOPtr& sheet);
    void Finalize(const QStringList& codes, bool value);
    void Delete(const QStringList& codes);
    // Reads the run's employees again.
    void Reload();
    // What the window does when it comes to the front (IDocumentRows).
    void CheckRows();
    // Whether the run is gone and its window closing.
    bool Gone() const { return FGone; }
    // Whether the window may close: each page in turn, a pay sheet with
    // changes not saved asking the user to save them (Yes saves, No drops
    // them, Cancel keeps the window open); the first page that stays stops.
    bool CanClose();
    // The codes of the employees selected in the list.
    QStringList SelectedCodes() const;
    TPayroll_Controller& Controller() { return *FController; }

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
    // The list's highlight moves to the employee whose pay sheet is the
    // page shown (the welcome page leaves it where it is).
    void FollowPage();

    int64_t FPRKey;
    QWidget* FForm;
    QWidget* FList = nullptr;
    TGridView* FGrid = nullptr;
    TGridModel* FModel = nullptr;
    IDockSitePresenterPtr FDockSite;
    std::unique_ptr<TPayroll_Controller> FController;
    QString FWelcomeID;
    QString FWelcomePage;
    QString FDescription;
    QString FFrequency;
    int FPayMonth = 0, FPayYear = 0;
    bool FMonthEnd = false;
    bool FGone = false;
    TRowsStamp FStamp;
};
