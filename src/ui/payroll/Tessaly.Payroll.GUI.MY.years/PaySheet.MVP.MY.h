#pragma once
// The pay sheet of one employee in one processed run, as each statute
// layout year shows it: a host window with the pay sheet's document (the
// classic page over the sheet read through its era's setup) at the top and
// a dock site of pages below, the commands that open a page per pay-item
// type, the information, children, contribution and borne-allowance pages,
// reset and recalculation, and the classic page's links and menu items bound
// to them by name.
//
// The years differ only in the values of their layout (TPaySheetLayout):
// the setup of the era, the page forms, the item pages the layout has, what
// "Open.All.Details" opens, the controls bound and whether the information
// page opens with the sheet. Each year's package registers a presenter class
// of its own over this one.
//
// The structure the payroll screens rely on: child presenter 0 is the pay
// sheet's document, whose child presenter 0 is the master entry presenter
// with "Entry.Edit", "Entry.Save" and "Entry.Cancel".

#include <QtCore/QStringList>
#include <functional>
#include <vector>

#include "BO.Binding.h"
#include "Entry.FormSet.h"
#include "PaySheet.MVP.h"
#include "Report.FormSet.h"

class TPaySheetLayout {
public:
    struct TItemPage {
        const char* Command;
        const char* DataSet;
        QString Form;
    };
    struct TBinding {
        const char* Control;
        const char* Command;
    };

    // The layout that serves a layout year (2008 to 2024; earlier years
    // take 2008's, later 2024's).
    static const TPaySheetLayout& Of(int year);

    int Year = 0;
    std::function<TFormSetDocumentSetup(const TCatalog_ValuesPtr&)> Setup;
    QString SetupName;
    std::vector<TItemPage> ItemPages;
    QString InfoForm;
    bool HasChild = false;
    // The contribution pages, the recalculation (none in 2008).
    QString EPFForm;
    QString PCBForm;
    QStringList Batch;
    std::vector<TBinding> Bindings;
    bool OpenInfoAtStart = false;
};

// The pay sheet's document: the sheet read through the setup's client
// module and business objects for the run's key and the employee's code,
// shown by the setup's entry form in its window; its child 0 is the entry
// presenter, whose commands are the entry's.
class TPaySheetDocument : public TMVPPresenter {
public:
    TPaySheetDocument(const TFormSetDocumentSetup& setup, const TCatalog_ValuesPtr& values);
    const IBOPtr& Sheet() const { return FSheet; }
    // Reads the sheet again through a new binding on the session's broker.
    void Reload();
    // Takes the record the entry holds now (after a Cancel read it again)
    // as the sheet the pages and commands work on.
    void TakeRecord();
    TEntryFormSet& Entry() { return *FEntry; }
    QWidget* MasterForm() const { return FMaster; }

private:
    IBOBindingPtr NewBinding() const;
    TFormSetDocumentSetup FSetup;
    TCatalog_ValuesPtr FValues;
    IBOPtr FSheet;
    TEntryFormSet* FEntry;
    QWidget* FMaster = nullptr;
};

class TPaySheetPresenter_MY : public TPaySheetPresenter {
public:
    TPaySheetPresenter_MY(int layoutYear, int64_t payrollKey, const QString& code);
    // Builds the screen once the presenter is held (its commands point back
    // at it through its proxy).
    void Build();

    const TPaySheetLayout& Layout() const { return FLayout; }
    IDockSitePresenter& DockSite() { return *FDockSite; }
    IProxyPtr GetProxyObject() { return GetProxy(); }
    TPaySheetDocument& Document() const { return *FDocument; }
    void Reload() override;

    // The month-end flag of the run (PT_Process.IsMonthEnd); 0 for a key
    // without a run.
    static int IsMonthEnd(int64_t payrollKey);

protected:
    void BeforeDestruction() override;

private:
    // The pages open again over the sheet the entry read again.
    void ShowStoredSheet();
    const TPaySheetLayout& FLayout;
    IDockSitePresenterPtr FDockSite;
    std::shared_ptr<TPaySheetDocument> FDocument;
};
