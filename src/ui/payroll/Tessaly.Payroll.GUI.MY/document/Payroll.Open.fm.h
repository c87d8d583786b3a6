#pragma once
// "Open Payroll": the runs of the working month as tiles, and under them a
// tile for each past pay year with runs or opening balances, counted. A
// run's tile opens its payroll document, its pay-item grids, its prints and
// its delete (asked, then the administrator's password); its caption is
// retitled in place. A year's tile opens the year's past-payroll browser and
// its yearly prints. With nothing selected the menu starts a new pay run or
// a year's opening balances. Every read goes through the payroll tier's
// lists, every write through its bindings. Brought to the front after this
// program wrote runs or opening balances (a run made, deleted, retitled
// elsewhere), or with the working date moved to another month, the tiles
// are read again (Document.Rows.h).

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>
#include <functional>

#include "DB.MemDataSet.h"
#include "DateTime.h"
#include "Document.Rows.h"
#include "Grid.GroupArrange.h"
#include "Report.FormSet.h"
#include "Report.Setup.h"

class QLabel;
class QLineEdit;

// The tiles of the working month's runs and of the pay years.
class TPayroll_GroupsCreator : public TInterfacedObject, public virtual IGroupsCreator {
public:
    explicit TPayroll_GroupsCreator(TDateTime workingDate)
        : FWorkingDate(workingDate)
    {
    }
    TGroups CreateGroups() override;

    // The tile of the current row of "Payroll.Process.Period.OPF" (kind 1),
    // its pay month and date range shown under the names given.
    static TGroupItem RunTile(const IMemDataSetPtr& row, const QString& payMonthName, const QString& dateRangeName);
    // "Mar 2024": the English short month name and the year.
    static QString MonthText(int month, int year);
    // The tables the tiles are read from (runs, opening balances): the
    // windows of tiles stamp what they read with them.
    static QStringList Tables();

private:
    TDateTime FWorkingDate;
};

// What the tiles' menus and actions do; the past-payroll browser shares it
// for its runs and its opening balances.
class TOpenPayroll_Controller : public TInterfacedObject, public virtual IGroupArrangeController {
public:
    // Changed runs after a delete or a retitle (the view reads its tiles
    // again).
    explicit TOpenPayroll_Controller(std::function<void()> changed)
        : FChanged(std::move(changed))
    {
    }

    // Only a run's tile is retitled.
    bool CanEdit(const TGroupItem& item) override;
    void EditItem(const TGroupItem& item, const QString& text) override;
    void DeleteItem(const TGroupItem& item) override;
    void SelectedItem(const TGroupSelection& selection) override;
    void OpenItem(const TGroupItem& item) override;
    void GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show) override;

    // On the current tile: its run's document, its year's past-payroll
    // browser or its year's opening balances.
    void OnOpen();
    // The run's header in its own document: its descriptions, dates and
    // references, edited and saved through the run's binding.
    void OnOpenProcess();
    // Asked first, then the administrator's password; the run removed
    // through the tier, which may refuse.
    void OnDelete();
    // Asks a pay year (2000 to 2100) and opens its opening balances.
    void NewPayrollOpening();
    void OpenPayrollOpening(int year);

    const TGroupItem* CurrentItem() const { return FHasCurrent ? &FCurrentItem : nullptr; }
    // The document the last command opened (tests look at it).
    QWidget* LastOpened() const { return FLastOpened; }

private:
    void AddRunMenu(QMenu& menu);
    void AddYearMenu(QMenu& menu);
    int64_t CurrentKey() const;
    int CurrentYear() const;
    void OpenTransGrid(const QString& caption, bool setYear, const std::function<TGridFormSetSetup()>& setup);
    void PrintRun(const char16_t* windowID, const std::function<IReportSetupPtr()>& setup, bool byMonth, bool byYear);
    // A yearly listing of one kind for the tile's year.
    void PrintYearlyListing(const IReportSetupPtr& setup, const QString& piType);
    void PaymentSummary();
    void TaxReceipt();

    std::function<void()> FChanged;
    TGroupItem FCurrentItem;
    bool FHasCurrent = false;
    QWidget* FLastOpened = nullptr;
};

class TfmOpenPayroll : public QWidget, public IDocumentRows {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmOpenPayroll(QWidget* owner = nullptr);

    TGroupArrangeView* Tiles() const { return ListView1; }
    QLabel* NewPayrollLink() const { return lbNewPayroll; }
    const std::shared_ptr<TOpenPayroll_Controller>& Controller() const { return FController; }
    // Reads the runs and years of the working month again.
    void Refresh();
    void CheckRows() override;

private:
    QLabel* lbTitle;
    TGroupArrangeView* ListView1;
    QLabel* lbNewPayroll;
    std::shared_ptr<TOpenPayroll_Controller> FController;
    TRowsStamp FStamp;
    TDateTime FWorkingDate;
};

// An administrator's code and password before what cannot be undone: the
// typed password masked, kept only until the dialog goes.
class TfmAdminPassword : public QDialog {
    Q_OBJECT
public:
    explicit TfmAdminPassword(QWidget* owner = nullptr);
    QLineEdit* User() const { return FUser; }
    QLineEdit* Password() const { return FPassword; }

private:
    QLineEdit* FUser;
    QLineEdit* FPassword;
};

// A line of text asked under a caption and a prompt, proposed a value.
class TfmInputQuery : public QDialog {
    Q_OBJECT
public:
    TfmInputQuery(const QString& caption, const QString& prompt, const QString& value, QWidget* owner = nullptr);
    QLineEdit* Value() const { return FValue; }

private:
    QLineEdit* FValue;
};
