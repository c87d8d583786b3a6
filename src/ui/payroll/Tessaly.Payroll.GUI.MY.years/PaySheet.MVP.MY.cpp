/*
 * Builds one employee's pay sheet screen from a table of per-year values, so the years share one
 * code path and differ in data only. PaySheetLayoutOf turns a year into a layout,
 * TPaySheetLayout::Of hands out the cached one, and the presenter's Build reads it to make the
 * document, then the commands, then the links that run them. Commands, batch entries, links and
 * open pages are joined by plain string ids, so an id has to be spelled alike in each place. The
 * loaded sheet is shared as the selection of several models, and whoever replaces the record has
 * to set it in all of them. Build must run once after construction and before the document or its
 * pages are used.
 */
#include "PaySheet.MVP.MY.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Command.Presenter.h"
#include "DataSnap.OPF.h"
#include "Dialog.Service.h"
#include "Dock.Site.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "PaySheet.MVP.MY.OnlinePCB.h"
#include "Payroll.List.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"
#include "UI.ResStr.h"
#include "Values.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

using TLayoutItems = std::vector<TPaySheetLayout::TItemPage>;
using TLayoutBindings = std::vector<TPaySheetLayout::TBinding>;

// The item pages of the 2009 layout on, in the order they are made; a
// layout changes the claim page and (2008) drops what it has not.
TLayoutItems PaySheetItemPages(const QString& claimForm)
{
    // Command is the id Build registers the page command under, and the batch and the bindings
    // refer to it by that id. The 2008 branch of PaySheetLayoutOf also picks pages to drop or
    // change by this id, so renaming one means following it through all these tables.
    return {
        { "WA", "D_Wages", QStringLiteral("Wages.Payroll.Form") },
        { "AL", "D_Allowance", QStringLiteral("Allowance.Payroll.Form") },
        { "OT", "D_Overtime", QStringLiteral("Overtime.Payroll.Form") },
        { "CO", "D_Commission", QStringLiteral("Commission.Payroll.Form") },
        { "CL", "D_Claim", claimForm },
        { "PL", "D_PaidLeave", QStringLiteral("PaidLeave.Payroll.Form") },
        { "DT", "D_Director", QStringLiteral("Director.Payroll.2009.Form") },
        { "BO", "D_Bonus", QStringLiteral("Bonus.Payroll.2009.Form") },
        { "CP", "D_Compensation", QStringLiteral("Compensation.Payroll.Form") },
        { "AA", "D_AdvancePaid", QStringLiteral("AdvancePaid.Payroll.Form") },
        { "LO", "D_Loan", QStringLiteral("Loan.Payroll.Form") },
        { "DE", "D_Deduction", QStringLiteral("Deduction.Payroll.Form") },
        { "UL", "D_UnpaidLeave", QStringLiteral("UnpaidLeave.Payroll.Form") },
        { "TP", "D_CP38", QStringLiteral("CP38.Payroll.Form") },
        { "AD", "D_AdvanceDeduct", QStringLiteral("AdvanceDeduct.Payroll.Form") },
        { "TB", "D_TaxBenefit", QStringLiteral("TaxBenefit.Payroll.Form") },
        { "TD", "D_TaxDeduction", QStringLiteral("TaxDeduction.Payroll.Form") },
    };
}

// Several controls may run one command: cmdPaidLeave, cmdOpenPL and miOpenPL all run "PL". The
// table is the full set; PaySheetLayoutOf copies out of it what a year keeps, so a new control is
// added here first.
const TLayoutBindings& PaySheetBindings()
{
    static const TLayoutBindings bindings {
        { "cmdWages", "WA" },
        { "cmdAllowance", "AL" },
        { "cmdOvertime", "OT" },
        { "cmdCommission", "CO" },
        { "cmdClaim", "CL" },
        { "cmdPaidLeave", "PL" },
        { "cmdDirector", "DT" },
        { "cmdBonus", "BO" },
        { "cmdAdvancePaid", "AA" },
        { "cmdLoan", "LO" },
        { "cmdDeduction", "DE" },
        { "cmdUnpaidLeave", "UL" },
        { "cmdCP38", "TP" },
        { "cmdAdvanceDeduct", "AD" },
        { "cmdTaxBenefit", "TB" },
        { "cmdTaxDeduction", "TD" },
        { "cmdOpenWA", "WA" },
        { "cmdOpenAL", "AL" },
        { "cmdOpenOT", "OT" },
        { "cmdOpenCO", "CO" },
        { "cmdOpenCL", "CL" },
        { "cmdOpenPL", "PL" },
        { "cmdOpenDT", "DT" },
        { "cmdOpenBO", "BO" },
        { "cmdOpenCP", "CP" },
        { "cmdOpenAA", "AA" },
        { "cmdOpenLO", "LO" },
        { "cmdOpenDE", "DE" },
        { "cmdOpenUL", "UL" },
        { "cmdOpenTP", "TP" },
        { "cmdOpenAD", "AD" },
        { "cmdOpenTB", "TB" },
        { "cmdOpenTD", "TD" },
        { "cmdOpenPayrollInfo", "Open.Payroll.Info" },
        { "cmdOpenChild", "Open.Child" },
        { "cmdOpenAllDetails", "Open.All.Details" },
        { "cmdReset", "Reset" },
        { "cmdEPF", "Employee.EPF" },
        { "cmdPCB", "Employee.PCB" },
        { "cmdPrint", "Print.PCB" },
        { "cmdRecalcContrib", "Recalc.Contrib" },
        { "miOpenPL", "PL" },
        { "miOpenCP", "CP" },
        { "cmdOpenBorneAllowance", "BorneAllowance" },
        { "miOpenBorneAllowance", "BorneAllowance" },
    };
    return bindings;
}

// The order is the order in which "Open.All.Details" opens the pages, and it is not that of the
// item page table: BorneAllowance follows CP, and TP comes before UL. The last id decides which
// page ends up in front.
const QStringList kPaySheetBatch { "WA", "AL", "OT", "CO", "CL", "PL", "DT", "BO", "CP", "BorneAllowance", "AA", "LO", "DE", "TP", "UL", "AD",
    "TB", "TD", "Open.Payroll.Info" };

// Each value has its own starting year, so a layout mixes eras. For 2016 this gives the 2016
// setup, the 2012 contribution forms, the older information and claim forms, and children in the
// batch; for 2021 the setup is still that of 2019 while the claim form is the newer one.
TPaySheetLayout PaySheetLayoutOf(int year)
{
    TPaySheetLayout l;
    l.Year = year;
    const bool claims2021 = year >= 2021;
    l.ItemPages = PaySheetItemPages(claims2021 ? QStringLiteral("Claim.Payroll.Form") : QStringLiteral("PaySheet.Claim.Form"));
    l.InfoForm = year >= 2018 ? QStringLiteral("Payroll.Info.2018.Form") : QStringLiteral("Payroll.Info.Form");
    l.HasChild = year >= 2010;
    l.EPFForm = year >= 2012 ? QStringLiteral("Employee.EPF.2012.Form") : QStringLiteral("Employee.EPF.2009.Form");
    l.PCBForm = year >= 2012 ? QStringLiteral("Employee.PCB.2012.Form") : QStringLiteral("Employee.PCB.2009.Form");
    l.Batch = kPaySheetBatch;
    // Children have a page from 2010 but join the batch only from 2016. From 2010 to 2015 the page
    // is opened by its own link alone, and from 2016 it is the page the batch ends on.
    if (year >= 2016)
        l.Batch << QStringLiteral("Open.Child");
    // The children binding is left out together with its command, which Build registers under the
    // same HasChild flag.
    for (const auto& b : PaySheetBindings())
        if (l.HasChild || QLatin1String(b.Command) != QLatin1String("Open.Child"))
            l.Bindings.push_back(b);
    l.OpenInfoAtStart = year >= 2018;
    // Read from the newest setup down, the first match wins: 2023 and 2024 take the 2022 setup,
    // 2017 that of 2016. A newer setup has to be put at the top, since below an older year it
    // would never be reached. Setup and SetupName are set as a pair.
    if (year >= 2022) {
        l.Setup = TSetup_PaySheet::NewPaySheet_2022;
        l.SetupName = QStringLiteral("NewPaySheet_2022");
    } else if (year >= 2019) {
        l.Setup = TSetup_PaySheet::NewPaySheet_2019;
        l.SetupName = QStringLiteral("NewPaySheet_2019");
    } else if (year >= 2018) {
        l.Setup = TSetup_PaySheet::NewPaySheet_2018;
        l.SetupName = QStringLiteral("NewPaySheet_2018");
    } else if (year >= 2016) {
        l.Setup = TSetup_PaySheet::NewPaySheet_2016;
        l.SetupName = QStringLiteral("NewPaySheet_2016");
    } else if (year >= 2012) {
        l.Setup = TSetup_PaySheet::NewPaySheet_2012;
        l.SetupName = QStringLiteral("NewPaySheet_2012");
    } else if (year >= 2009) {
        l.Setup = TSetup_PaySheet::NewPaySheet_2009;
        l.SetupName = QStringLiteral("NewPaySheet_2009");
    } else {
        // The oldest layout: twelve item pages, the general director and
        // bonus pages, no contribution pages, print or recalculation.
        l.Setup = TSetup_PaySheet::NewPaySheet_2008;
        l.SetupName = QStringLiteral("NewPaySheet_2008");
        TLayoutItems items;
        // Taken by value, because the form of DT and BO is changed on the copy before it is kept.
        // Of the seventeen pages five are dropped, which leaves twelve.
        for (auto item : l.ItemPages) {
            const QString code = QLatin1String(item.Command);
            if (code == QLatin1String("CP") || code == QLatin1String("AA") || code == QLatin1String("AD") || code == QLatin1String("TB")
                || code == QLatin1String("TD"))
                continue;
            if (code == QLatin1String("DT"))
                item.Form = QStringLiteral("Director.Payroll.Form");
            if (code == QLatin1String("BO"))
                item.Form = QStringLiteral("Bonus.Payroll.Form");
            items.push_back(item);
        }
        l.ItemPages = items;
        // An empty EPFForm is what Build tests to leave out both contribution pages and the
        // recalculation, so the two forms are cleared together.
        l.EPFForm.clear();
        l.PCBForm.clear();
        // Replaced as a whole rather than filtered: it is the common batch without CP, AA, AD, TB
        // and TD, the pages dropped above.
        l.Batch = QStringList { "WA", "AL", "OT", "CO", "CL", "PL", "DT", "BO", "BorneAllowance", "LO", "DE", "TP", "UL", "Open.Payroll.Info" };
        // Control names, not command ids. The loop below looks each one up in the common table, so
        // the command a control runs is stated in one place, and the bindings come out in the
        // order of this list.
        static const QStringList kept { "cmdWages", "cmdAllowance", "cmdOvertime", "cmdCommission", "cmdClaim", "cmdPaidLeave", "cmdDirector",
            "cmdBonus", "cmdLoan", "cmdDeduction", "cmdUnpaidLeave", "cmdCP38", "cmdOpenWA", "cmdOpenAL", "cmdOpenOT", "cmdOpenCO", "cmdOpenCL",
            "cmdOpenPL", "cmdOpenDT", "cmdOpenBO", "cmdOpenLO", "cmdOpenDE", "cmdOpenUL", "cmdOpenTP", "cmdOpenPayrollInfo", "cmdOpenAllDetails",
            "cmdReset", "cmdOpenBorneAllowance" };
        TLayoutBindings bindings;
        for (const QString& control : kept)
            for (const auto& b : PaySheetBindings())
                if (control == QLatin1String(b.Control))
                    bindings.push_back(b);
        l.Bindings = bindings;
    }
    return l;
}

} // namespace

// A year outside the range takes the nearest layout: 2005 becomes 2008 and index 0, and with 2024
// as the last year 2030 becomes 2024 and index 16. The Year of the result is then the layout's own
// year, not the one asked for.
const TPaySheetLayout& TPaySheetLayout::Of(int year)
{
    // Built once on first use and never changed afterwards, so the reference returned stays valid
    // for the process; the presenter keeps one as its FLayout.
    static const std::vector<TPaySheetLayout> layouts = [] {
        std::vector<TPaySheetLayout> all;
        // Every year gets an entry, even when it equals its neighbour, because the lookup below
        // uses the year minus 2008 as the index. A gap would shift all later years.
        for (int y = 2008; y <= TPayrollProcessorFactory::LastYear; ++y)
            all.push_back(PaySheetLayoutOf(y));
        return all;
    }();
    return layouts[std::clamp(year, 2008, TPayrollProcessorFactory::LastYear) - 2008];
}

// Makes a fresh binding on each call, from the setup and the values kept since construction, so a
// reload asks for the same run and employee. The broker is taken from the session each time rather
// than stored. Without one it raises EUserError.
IBOBindingPtr TPaySheetDocument::NewBinding() const
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    // The setup lists its datasets in one sequence; the entry named "Main" becomes the sheet's own
    // business object and the others its details, in their given order.
    TOPFDetails details;
    QString mainBO;
    for (const auto& [name, bo] : FSetup.DataSets)
        if (name == QLatin1String("Main"))
            mainBO = bo;
        else
            details.emplace_back(name, bo);
    const IBOBindingPtr binding
        = std::make_shared<TBOBinding>(TKeyedDataSnapOPF::Make(TPersistenceClass::Multi, broker, mainBO, FSetup.ClientModule, details));
    binding->Params().Set(QStringLiteral("PRKey"), FValues->Get(QStringLiteral("PRKey"))->AsVariant());
    binding->Params().Set(QStringLiteral("Code"), TVariant(FValues->AsString(QStringLiteral("Code"))));
    return binding;
}

// Opening the entry alone would leave the models on the old record, so TakeRecord follows at once.
// The owning presenter's selection is not touched here; TPaySheetPresenter_MY::Reload sets it
// afterwards.
void TPaySheetDocument::Reload()
{
    FEntry->Open(NewBinding());
    TakeRecord();
}

// The record is held in three places: FSheet, this presenter's model and the model of the entry
// presenter at child 0. All are set here, so no command goes on reading a record the entry has let
// go. It needs child 0, which the constructor adds near its end.
void TPaySheetDocument::TakeRecord()
{
    FSheet = FEntry->Binder().Record();
    GetModel()->SetSelection(FSheet);
    GetPresenters().Item(0)->GetModel()->SetSelection(FSheet);
}

// The order matters: the binding is made first, so a missing broker raises before the entry form
// is created; the editors are bound before the entry opens the data; and the record is read only
// after that, for the models and the entry presenter to start on.
TPaySheetDocument::TPaySheetDocument(const TFormSetDocumentSetup& setup, const TCatalog_ValuesPtr& values)
    : TMVPPresenter(TMVPModel::New(), TMVPView::New(new QWidget))
    , FSetup(setup)
    , FValues(values)
{
    QWidget* form = GetView()->GetWidget();
    form->setWindowTitle(setup.Title);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    FEntry = new TEntryFormSet(form);
    // Edit, Save and Cancel over the sheet, as a document form set shows
    // them: a paid month is corrected here.
    QToolBar* bar = NewFormSetToolBar(form);
    layout->addWidget(bar);

    const IBOBindingPtr binding = NewBinding();

    FMaster = TFormFactoryCatalog::New(setup.EntryFormID, form);
    if (!FMaster)
        throw EUserError(FormatResString(rc_FormNotInThisBuild, { setup.EntryFormID }));
    // Drops any top-level window flag the form was made with, so that it sits inside the layout
    // instead of opening as a window of its own.
    FMaster->setWindowFlags(Qt::Widget);
    layout->addWidget(FMaster);
    // An entry form that does not implement the interface is still shown, but no editors are bound
    // to the entry.
    if (auto* entry = dynamic_cast<IFormSetEntryForm*>(FMaster)) {
        entry->BindEditors(FEntry->Binder());
        entry->SetFormSet(*FEntry);
    }
    FEntry->Open(binding);
    // TakeRecord cannot be used yet, as the entry presenter it reaches is added further down. That
    // presenter receives the sheet through its model when it is made.
    FSheet = FEntry->Binder().Record();
    GetModel()->SetSelection(FSheet);
    // Edit puts the sheet's main dataset in its edit state, where its item
    // rows take changes and the sheet's rules recompute it; Save applies
    // the whole sheet at once, Cancel reads it again.
    // A sheet another user deleted (the employee taken out of the run, the
    // run deleted) is not edited: saving it would write nothing.
    FEntry->SetEditCheck([this] {
        // The run's employee list is read anew at each Edit, so the answer reflects the store at
        // that moment and not the time the sheet was opened. An empty list, as for a deleted run,
        // also ends in the message and a refusal.
        TDBParams params;
        params.Set(QStringLiteral("PRKey"), FValues->Get(QStringLiteral("PRKey"))->AsVariant());
        const QString code = FValues->AsString(QStringLiteral("Code"));
        const IMemDataSetPtr employees = TPayrollList::Read(TAppSession::Broker(), QStringLiteral("Payroll.Process.Employee.OPF"), params);
        for (employees->First(); !employees->Eof(); employees->Next())
            if (employees->FieldByName(QStringLiteral("Code"))->AsString() == code)
                return true;
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_PaySheetGone, { code }));
        return false;
    });
    FEntry->AddAfterExecute(QLatin1String(TEntryFormSet::Edit), [this](const QString&, bool done) {
        // A refused or failed Edit reports done as false, and the dataset then stays out of its
        // edit state.
        if (done)
            if (const auto cursor = Supports<IDataStoreController>(FEntry->Binder().Record()))
                cursor->Edit();
    });

    // The master entry presenter: the sheet's record and its entry commands.
    auto master = std::make_shared<TMVPPresenter>(TMVPModel::New(FSheet), TMVPView::New(FMaster));
    // Must be the first child added: TakeRecord and the payroll screens reach it as child 0.
    GetPresenters().Add(master);
    std::vector<IMVPCommandPtr> commands;
    for (const char* id : { TEntryFormSet::Edit, TEntryFormSet::Save, TEntryFormSet::Cancel }) {
        const QString name = QLatin1String(id);
        TEntryFormSet* entry = FEntry;
        commands.push_back(master->AddCommand(std::make_shared<TMVPCommand_Proc>(name, [entry, name] { entry->Execute(name); })));
        TCommandPresenter::New(commands.back(), AddFormSetCommandAction(bar, name));
    }
    // The lambda holds copies of the command pointers and is tied to the form as context object,
    // so the connection ends when the form is destroyed.
    const auto update = [entry = FEntry, commands] {
        for (const auto& c : commands)
            c->SetEnabled(entry->Enabled(c->GetID()));
    };
    // Called once by hand to set the buttons for the starting mode; later changes arrive through
    // ModeChanged.
    update();
    QObject::connect(FEntry, &TEntryFormSet::ModeChanged, form, update);
}

// Makes only the window and the dock site. The tab widget gets a parent here but is placed in the
// layout by Build, after the document, which is what puts the pages below it.
TPaySheetPresenter_MY::TPaySheetPresenter_MY(int layoutYear, int64_t payrollKey, const QString& code)
    : TPaySheetPresenter(payrollKey, code, new QWidget)
    , FLayout(TPaySheetLayout::Of(layoutYear))
{
    QWidget* host = GetView()->GetWidget();
    host->setObjectName(QStringLiteral("PaySheetHost"));
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* tabs = new QTabWidget(host);
    tabs->setObjectName(QStringLiteral("PaySheetPages"));
    tabs->setDocumentMode(true);
    FDockSite = TDockSitePresenter::New(tabs);
}

void TPaySheetPresenter_MY::Build()
{
    QWidget* host = GetView()->GetWidget();
    // The cast relies on the constructor having given the host a QVBoxLayout, and the lookup below
    // on the object name set there.
    auto* layout = static_cast<QVBoxLayout*>(host->layout());
    auto* tabs = host->findChild<QTabWidget*>(QStringLiteral("PaySheetPages"));
    const int64_t payrollKey = PaySheetModel()->GetPayrollKey();
    const QString code = PaySheetModel()->GetCode();

    // Two catalogs are made for two readers. The first holds the key and code as single values,
    // from which the document builds its binding; the second goes to the layout's setup function,
    // which is given the employee as a list, here with one code in it.
    const auto values = TCatalog_Values::New();
    values->Add(QStringLiteral("PRKey"), TValueInt64::New(payrollKey));
    values->Add(QStringLiteral("Code"), TValueString::New(code));
    const auto params = TCatalog_Values::New();
    const IValueListPtr employee = TValueList::New();
    employee->Add(TValueString::New(code));
    params->Add(QStringLiteral("Employee"), employee);
    params->Add(QStringLiteral("PRKey"), TValueInt64::New(payrollKey));

    FDocument = std::make_shared<TPaySheetDocument>(FLayout.Setup(params), values);
    GetPresenters().Add(FDocument);
    QWidget* documentForm = FDocument->GetView()->GetWidget();
    documentForm->setParent(host);
    layout->addWidget(documentForm);
    layout->addWidget(tabs, 1);
    documentForm->show();
    // Every command reads the sheet as its selection.
    GetModel()->SetSelection(FDocument->Sheet());

    for (const auto& item : FLayout.ItemPages)
        AddCommand(std::make_shared<TCommand_OpenPage_PIType>(QLatin1String(item.Command), QLatin1String(item.DataSet), item.Form, FDockSite));
    AddCommand(std::make_shared<TCommand_OpenPage_BorneAllowance>(QStringLiteral("BorneAllowance"), FDockSite));
    AddCommand(std::make_shared<TCommand_OpenPage_Info>(QStringLiteral("Open.Payroll.Info"), FLayout.InfoForm, FDockSite));
    if (FLayout.HasChild)
        AddCommand(std::make_shared<TCommand_OpenPage_Child>(QStringLiteral("Open.Child"), FDockSite));
    // The pages open behind one another: only the one the batch ends on is
    // shown, not each in turn.
    std::vector<IMVPCommandPtr> batch;
    // The commands are looked up now, not when the batch runs, so every page command has to be
    // registered above this loop. An id without a command gives a null entry, which is skipped on
    // execution.
    for (const QString& id : FLayout.Batch)
        batch.push_back(FindCommand(id));
    AddCommand(std::make_shared<TMVPCommand_Proc>(QStringLiteral("Open.All.Details"), [this, batch] {
        TDockSitePresenter::TActivationHold hold(FDockSite);
        for (const auto& c : batch)
            if (c)
                c->Execute();
    }));
    // Kept under its own type because the month-end flag is set on it after it is registered. The
    // flag is read once, when the screen is built.
    auto reset = std::make_shared<TCommand_Reset>(QStringLiteral("Reset"), GetProxyObject());
    AddCommand(reset);
    reset->SetMonthEnd(IsMonthEnd(payrollKey) != 0);
    if (!FLayout.EPFForm.isEmpty()) {
        AddCommand(std::make_shared<TCommand_OpenPage_Contribution>(QStringLiteral("Employee.EPF"), FLayout.EPFForm, FDockSite));
        AddCommand(std::make_shared<TCommand_OpenPage_Contribution>(QStringLiteral("Employee.PCB"), FLayout.PCBForm, FDockSite));
        // A plain pointer is enough to read the mode at the time of the call, so the recalculation
        // sees whether the sheet is out of browse mode then, not when the command was made.
        TEntryFormSet* entry = &FDocument->Entry();
        // The sheet comes from the selection, which follows a reload.
        AddCommand(std::make_shared<TCommand_CalculateContrib>(
            QStringLiteral("Recalc.Contrib"), nullptr, [entry] { return entry->Mode() != TFormSetMode::Browse; }, true));
    }
    // A layout year without a print gives a null command, and "Print.PCB" is then simply not
    // registered; the binding loop below turns its button off.
    if (const IMVPCommandPtr print = NewPrintPCBCommand(FLayout.Year, FDockSite))
        AddCommand(print);

    // Runs after the last registration, so that no page command is missed, and before the first
    // page is opened at the end of Build. A page command added later would have no entry set by
    // this loop.
    for (int i = 0; i < GetCommands().Count(); ++i)
        if (auto page = std::dynamic_pointer_cast<TCommand_OpenPage>(GetCommands().Item(i)))
            page->SetEntry(&FDocument->Entry());

    // The classic page's links and menu items run the commands; a name the
    // page has not (the paid-leave link of the 2009 and 2018 pages) binds
    // nothing, and a link whose command the layout has not is shown off.
    QWidget* master = FDocument->MasterForm();
    for (const auto& b : FLayout.Bindings) {
        // Searched as QObject and not as QWidget, since menu items are not widgets and would
        // otherwise not be found.
        QObject* control = master->findChild<QObject*>(QLatin1String(b.Control));
        if (const IMVPCommandPtr command = FindCommand(QLatin1String(b.Command)))
            TCommandPresenter::New(command, control);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setEnabled(false);
    }
    // Holds the classic page at its smallest height, so extra height in the window goes to the
    // tabs, which have the stretch.
    documentForm->setMaximumHeight(documentForm->minimumSizeHint().height());
    // The command can be used without a null check because it is registered above for every
    // layout.
    if (FLayout.OpenInfoAtStart)
        FindCommand(QStringLiteral("Open.Payroll.Info"))->Execute();
    // Cancel reads the sheet again: the pages the user had open show the
    // sheet as stored, on the same tabs.
    FDocument->Entry().AddAfterExecute(QLatin1String(TEntryFormSet::Cancel), [this](const QString&, bool done) {
        if (done)
            ShowStoredSheet();
    });
}

// Runs after a Cancel, when the entry has already read the sheet again, so it takes that record
// with TakeRecord instead of opening a new binding as Reload does.
void TPaySheetPresenter_MY::ShowStoredSheet()
{
    // Only the page the clerk had in front is built again, once.
    TDockSitePresenter::TActivationHold hold(FDockSite);
    // Names and front page are noted before anything closes, as closing changes both. The names
    // serve twice: to close the pages, and as command ids to open them again in the same order.
    const QStringList pages = FDockSite->Pages();
    const QString active = FDockSite->ActivePage();
    for (const QString& page : pages)
        if (!FDockSite->ClosePage(page))
            return;
    // Done between closing and reopening, so that the reopened pages find the new record as the
    // selection.
    FDocument->TakeRecord();
    GetModel()->SetSelection(FDocument->Sheet());
    for (const QString& page : pages)
        if (const IMVPCommandPtr open = FindCommand(page))
            open->Execute();
    // Comes last, because the page in front after the loop need not be the one the user had there.
    if (!active.isEmpty())
        FDockSite->Activate(active);
}

// Unlike the return after a Cancel, this reads the sheet through a new binding and does not
// restore the open pages: only the information page comes back, for layouts from 2018.
void TPaySheetPresenter_MY::Reload()
{
    // The pages that come forward one by one as the others close are not
    // built on the way.
    TDockSitePresenter::TActivationHold hold(FDockSite);
    // The list is asked for again on each turn, as each close shortens it. A page that refuses to
    // close ends the loop, which would otherwise never finish.
    while (!FDockSite->Pages().isEmpty())
        if (!FDockSite->ClosePage(FDockSite->Pages().front()))
            break;
    FDocument->Reload();
    GetModel()->SetSelection(FDocument->Sheet());
    if (FLayout.OpenInfoAtStart)
        FindCommand(QStringLiteral("Open.Payroll.Info"))->Execute();
}

void TPaySheetPresenter_MY::BeforeDestruction()
{
    // The pages leave the dock site one by one before it goes, none built
    // on the way.
    {
        // The inner block ends the hold while the dock site still exists; the reset comes after
        // it.
        TDockSitePresenter::TActivationHold hold(FDockSite);
        if (FDockSite)
            while (!FDockSite->Pages().isEmpty()) {
                const QStringList pages = FDockSite->Pages();
                if (!FDockSite->ClosePage(pages.front()))
                    break;
            }
    }
    FDockSite.reset();
}

// Loads the run's record by its key through a binding of its own, apart from the pay sheet's. No
// open company, no run and an unfilled record all give 0, so Build then sets the reset command as
// for a run that is not a month end.
int TPaySheetPresenter_MY::IsMonthEnd(int64_t payrollKey)
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        return 0;
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Process.OPF"));
    binding->Params().Set(QStringLiteral("PRKey"), TVariant(payrollKey));
    const IBOPtr run = binding->Load();
    if (!run || !run->IsFilled())
        return 0;
    return run->GetFieldValue(QStringLiteral("IsMonthEnd")).AsInteger();
}
