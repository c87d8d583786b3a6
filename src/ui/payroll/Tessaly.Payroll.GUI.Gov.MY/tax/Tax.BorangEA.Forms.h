#pragma once
// Borang EA and Borang EC, the yearly statements of remuneration of the
// private and the public sector: the parameter forms (the year, which picks
// the setup of the year's layout, and the eight selections), the data forms
// (one row per employee, the columns of the year's layout, the employees
// whose boxes were customised by hand painted light yellow), and the
// customisation editors that keep one record per employee and year whose
// boxes the statement takes over its own. The two are twins: one base of
// each kind, and what tells them apart in one table (TBorangTwin).

#include <QtCore/QSet>
#include <QtWidgets/QWidget>
#include <functional>

#include "Contrib.Forms.h"
#include "Entry.FormSet.h"
#include "Payroll.Tax.Borang.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QToolBar;
class TDataSetGridModel;
class TGridView;
class TLookupEdit;
class TReportWindow;
class IDockSitePresenter;

// What tells the EA and EC forms apart.
struct TBorangTwin {
    QString Form;         // "EA"
    QString Table;        // the customised records, "PT_EA"
    QString YearField;    // "EAYear"
    QString EditorFormID; // "Tax.BorangEA.Form"
    QString Client;       // "Payroll.EA.DSC"
    QString BusinessObject;
    QString Persistence;  // "Payroll.EA.OPF"
    std::function<std::shared_ptr<IBorangLayout>(int year)> Layout;
    // The report setup of a form year (its processor makes the statement).
    std::function<IReportSetupPtr(int year)> Setup;
    // The year entry forms: (first form year, form ID), oldest first.
    std::vector<std::pair<int, QString>> EntryForms;

    static const TBorangTwin& EA();
    static const TBorangTwin& EC();
    // The entry form of a form year's layout.
    QString EntryFormOf(int year) const;
    // The employees with a customised record of the year, by code, each
    // once.
    QStringList Customised(int year) const;
};

// ---------------------------------------------------------------- parameters

// The year and the eight selections of employees; rows dragged from the
// browse grids drop into the selections.
class TBorangPF : public TContribSelectionPF, public IReportSetupProvider {
    Q_OBJECT
public:
    TBorangPF(QWidget* owner, const QString& caption, const QString& objectName);
    // The eight selections, then "Year".
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
};

class TPF_Tax_BorangEA final : public TBorangPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_BorangEA(QWidget* owner = nullptr);
    void OnGetReportSetup(IReportSetupPtr& setup) override;
    // The opener's "Year", else the pay year of its run ("PRKey").
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;
    static IReportSetupPtr SetupOf(int year);
};

class TPF_Tax_BorangEC final : public TBorangPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_BorangEC(QWidget* owner = nullptr);
    void OnGetReportSetup(IReportSetupPtr& setup) override;
    // The EC form starts on the working date's year wherever it is opened.
    void VisitCatalogIntf(const TCatalog_ValuesPtr&) override {}
    static IReportSetupPtr SetupOf(int year);
};

// ---------------------------------------------------------------- data

class TBorangDF : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    TBorangDF(QWidget* owner, const TBorangTwin& twin, const QString& caption);
    ~TBorangDF() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    // The columns of a form year: the employee's code (hidden, counted),
    // then every box of the year's layout captioned "B-1-a", amounts summed.
    TGridColumns CreateColumns(int year) const;

    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Model() const { return FModel; }
    int Year() const { return FYear; }
    QLabel* CustomizeLink() const { return FLink; }
    // Whether the employee of a grid row has a customised record.
    bool IsCustomised(int row) const;
    // The customisation editor of the year, handed to the program's window
    // (each call a new one).
    QWidget* Customize();

protected:
    // A data cell double-clicked.
    virtual void CellDoubleClicked() {}
    const TBorangTwin& FTwin;

private:
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    QLabel* FLink;
    QSet<QString> FList;
    int FYear = 0;
};

class TDF_Tax_BorangEA final : public TBorangDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_BorangEA(QWidget* owner = nullptr);
    // Every employee's boxes month by month and pay item by pay item, in a
    // report window of its own; form years before 2021 are refused.
    TReportWindow* DrillDown();
    static IReportSetupPtr DetailSetupOf(int year);

protected:
    void CellDoubleClicked() override;
};

class TDF_Tax_BorangEC final : public TBorangDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_BorangEC(QWidget* owner = nullptr);
};

// ---------------------------------------------------------------- editors

// One employee's customised record of a year: the year's entry form over
// it, with Edit, Save and Cancel. A record not stored yet starts as a new
// one, which the server keys by the employee and year it was opened with.
// Every box the clerk leaves empty shows, greyed, what the statement
// prints there (the year's processor run for the employee): the figures of
// the year's pay and the particulars the company holds, which typing over
// replaces.
class TBorangEntryPage : public QWidget {
    Q_OBJECT
public:
    TBorangEntryPage(const TBorangTwin& twin, int year, const QString& employee, QWidget* owner = nullptr);
    TEntryFormSet& Entry() { return FEntry; }
    QWidget* EntryForm() const { return FForm; }
    QToolBar* ToolBar() const { return FToolBar; }

signals:
    void Saved();

private:
    void ShowComputed();
    void StartNewWhenEmpty();
    void UpdateActions();
    const TBorangTwin& FTwin;
    int FYear;
    QString FEmployee;
    TEntryFormSet FEntry;
    QWidget* FForm = nullptr;
    QToolBar* FToolBar;
};

class TBorangEditor : public QWidget {
    Q_OBJECT
public:
    TBorangEditor(QWidget* owner, const TBorangTwin& twin, const QString& caption, const QString& objectName);
    ~TBorangEditor() override;

    void Visit(int year);
    void RefreshGrid();
    // The employee's page, made or activated.
    TBorangEntryPage* OpenEntryForm(const QString& employee);
    // "Customize": the employee chosen, listed at once, and his page.
    void Customize();
    // "Delete": the selected employees' records, once confirmed; the list
    // is read again whatever happened.
    void DeleteSelected();

    int Year() const { return FYear; }
    QStringList Codes() const;
    TGridView* Grid() const { return gv; }
    TLookupEdit* EmployeeEdit() const { return edEmployee; }
    QPushButton* DeleteButton() const { return btnDelete; }
    QPushButton* CustomizeButton() const { return btnCustomize; }
    IDockSitePresenter& DockSite() const { return *FDockSite; }

private:
    void AppendCode(const QString& code);
    void UpdateDelete();
    const TBorangTwin& FTwin;
    int FYear;
    QLabel* lbYear;
    TLookupEdit* edEmployee;
    QPushButton* btnCustomize;
    QPushButton* btnDelete;
    TGridView* gv;
    IMemDataSetPtr FRows;
    TDataSetGridModel* FModel;
    QTabWidget* FPages;
    std::shared_ptr<IDockSitePresenter> FDockSite;
};

class TfmTaxBorangEA final : public TBorangEditor {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTaxBorangEA(QWidget* owner = nullptr);
};

class TfmTaxBorangEC final : public TBorangEditor {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTaxBorangEC(QWidget* owner = nullptr);
};
