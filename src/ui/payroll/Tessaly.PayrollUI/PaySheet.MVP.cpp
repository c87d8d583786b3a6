/*
 * Runs the pay sheet's screen: commands open its pages, recalculate it and reset it, and helpers
 * fill the grids of its detail pages. An open-page command brings its docked page forward or,
 * failing that, builds one from the selected sheet and docks it under the command's own id. Pages
 * built with an entry form set follow its mode through PaySheetFollowEntry and are read-only while
 * it browses. A plain grid page gets its rows later, through the dock's build hook, so by then the
 * entry may be gone and is held by a guarded pointer.
 */
#include "PaySheet.MVP.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "App.ResStr.h"
#include "App.Session.h"
#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Dock.Site.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "MVP.Services.h"
#include "Report.FormSet.Screens.h"
#include "UI.ResStr.h"
#include "PaySheet.Calculator.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"

TPaySheetPresenter::TPaySheetPresenter(int64_t payrollKey, const QString& code, QWidget* host)
    : TMVPPresenter(std::make_shared<TPaySheetModel>(payrollKey, code), TMVPView::New(host))
{
    // The host is used without a test, so it must not be null.
    host->setWindowTitle(code);
}

IPaySheetModelPtr TPaySheetPresenter::PaySheetModel() const { return IntfCast<IPaySheetModel>(GetModel()); }

TCommand_CalculateContrib::TCommand_CalculateContrib(QString id, IBOPtr bo, std::function<bool()> editing, bool recalculate)
    : TMVPCommand(std::move(id))
    , FBO(std::move(bo))
    , FEditing(std::move(editing))
    , FRecalculate(recalculate)
{
}

void TCommand_CalculateContrib::DoExecute()
{
    // A command made without an editing test counts as not editing and is refused in the same way
    // as a sheet that is being browsed.
    if (!FEditing || !FEditing()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_YouMustFirstClickEditButton));
        return;
    }
    // The object given at construction wins; without one the command works on the current
    // selection.
    const IBO_PSPtr sheet = IntfCast<IBO_PS>(FBO ? FBO : Supports<IBO>(GetSelection()));
    // The sheet's own rule recomputes on Dirty, inside the user's edit.
    if (FRecalculate)
        sheet->SetDirty(true);
    // The calculator is chosen by the payroll year of the sheet's own payroll. It runs over the
    // whole sheet whether or not FRecalculate has marked it dirty.
    TPaySheetCalculatorFactory::New(sheet->GetPayroll()->GetFrequency()->GetPayrollYear())->CalculateAll(sheet);
}

namespace {
// The captions of the sheet's detail pages, for a page shown as a plain grid.
QString PaySheetDetailCaption(const QString& dataSet)
{
    static const std::map<QString, const char*> captions {
        { QStringLiteral("D_Wages"), "Wages" },
        { QStringLiteral("D_Allowance"), "Allowance" },
        { QStringLiteral("D_Overtime"), "Overtime" },
        { QStringLiteral("D_Commission"), "Commission" },
        { QStringLiteral("D_Claim"), "Claims" },
        { QStringLiteral("D_PaidLeave"), "Paid Leave" },
        { QStringLiteral("D_Director"), "Director Fees" },
        { QStringLiteral("D_Bonus"), "Bonus" },
        { QStringLiteral("D_Compensation"), "Compensation" },
        { QStringLiteral("D_AdvancePaid"), "Advance Paid" },
        { QStringLiteral("D_Loan"), "Loan" },
        { QStringLiteral("D_Deduction"), "Deduction" },
        { QStringLiteral("D_UnpaidLeave"), "Unpaid Leave" },
        { QStringLiteral("D_CP38"), "CP38" },
        { QStringLiteral("D_AdvanceDeduct"), "Advance Deduct" },
        { QStringLiteral("D_TaxBenefit"), "Tax Benefit" },
        { QStringLiteral("D_TaxDeduction"), "Optional Tax Relief" },
        { QStringLiteral("D_BorneAllowance"), "Borne By Employer" },
        { QStringLiteral("D_PT_Info"), "Payroll Info" },
        { QStringLiteral("D_PT_Info_Child"), "Child" },
    };
    const auto it = captions.find(dataSet);
    // A dataset that is not in the table is shown under its own name, so a page has a title even
    // then.
    return it != captions.end() ? QString::fromUtf8(it->second) : dataSet;
}
} // namespace

void PaySheetFollowEntry(QWidget* page, TEntryFormSet* entry, std::function<void(bool readOnly)> apply)
{
    // Without an entry there is no mode to follow, so the page is made read-only once and stays
    // that way.
    if (!entry) {
        apply(true);
        return;
    }
    // ModeChanged reports only later changes, so the present mode is applied first. Callers must
    // therefore have everything that apply uses ready before they call.
    apply(entry->Mode() == TFormSetMode::Browse);
    // With the page as context, Qt drops the connection when the page is destroyed. That lets
    // callers capture a bare pointer to the page in apply.
    QObject::connect(entry, &TEntryFormSet::ModeChanged, page, [apply](TFormSetMode mode) { apply(mode == TFormSetMode::Browse); });
}

namespace {

// A grid page's rows: its model over the detail with the page's columns, the
// row tool bar and the sheet's totals following its edits.
void ShowPaySheetDetailRows(QWidget* form, const IBOPtr& detail, TEntryFormSet* entry)
{
    TGridView* grid = nullptr;
    TGridColumns columns;
    IGridFormSetForm* set = dynamic_cast<IGridFormSetForm*>(form);
    if (set) {
        grid = set->FormSetGrid();
        columns = set->FormSetColumns();
    }
    // A form that offers no grid of its own through the interface is searched for a grid among its
    // children.
    if (!grid)
        grid = form->findChild<TGridView*>();
    // With no grid or no detail the page is left as it was built, with neither rows nor tool bar.
    if (grid && detail) {
        auto* model = new TBOGridModel(detail, form);
        const auto rows = detail->DataStore()->Rows();
        TGridColumns shown;
        // A page that names no columns gets the detail's visible fields; one that names them keeps
        // its own list and order.
        if (columns.empty()) {
            for (auto& c : TDataSetGridModel::ColumnsOf(*rows))
                if (detail->GetVisible(c.FieldName))
                    shown.push_back(c);
        } else
            // A page's column of a field the era's detail has not is left out.
            for (auto& c : columns)
                if (rows->FindField(c.FieldName))
                    shown.push_back(c);
        model->SetColumns(shown);
        grid->SetModel(model);
        if (set)
            set->FormSetModel(*model);
        // The handlers below test this pointer before use, as it turns null once the model is
        // destroyed.
        QPointer<TBOGridModel> guarded(model);
        QAction* add = nullptr;
        QAction* remove = nullptr;
        // The tool bar goes in only where the form has a box layout to take it as first item.
        // Otherwise add and remove stay null, which the loop further down allows for.
        if (auto* box = qobject_cast<QBoxLayout*>(form->layout())) {
            QToolBar* bar = NewFormSetToolBar(form);
            bar->setObjectName(QStringLiteral("tbPaySheetRows"));
            add = AddFormSetCommandAction(bar, QLatin1String(TEntryFormSet::Insert));
            remove = AddFormSetCommandAction(bar, QLatin1String(TEntryFormSet::Delete));
            QObject::connect(add, &QAction::triggered, form, [guarded, grid] {
                TDialogs::Guard([&] {
                    if (guarded)
                        PaySheetAppendRow(*guarded, *grid);
                });
            });
            QObject::connect(remove, &QAction::triggered, form, [guarded, grid] {
                TDialogs::Guard([&] {
                    if (guarded)
                        PaySheetDeleteRow(*guarded, *grid);
                });
            });
            box->insertWidget(0, bar);
        }
        // A row typed, added or deleted recomputes the sheet: its page of
        // figures shows the new totals at once, not after the save.
        if (entry) {
            QPointer<TEntryFormSet> sheetEntry(entry);
            const auto showTotals = [form, sheetEntry] {
                // The refresh waits for the event loop, so it runs after the model has finished
                // the change that raised the signal. Calls are not merged: three signals queue
                // three refreshes. With the form as context, a refresh still waiting is dropped if
                // the page goes first.
                QTimer::singleShot(0, form, [sheetEntry] {
                    if (sheetEntry)
                        sheetEntry->Binder().Refresh();
                });
            };
            // The four signals cover a typed cell, an added row, a deleted row and a reset of the
            // whole model.
            QObject::connect(model, &QAbstractItemModel::dataChanged, form, showTotals);
            QObject::connect(model, &QAbstractItemModel::rowsInserted, form, showTotals);
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, form, showTotals);
            QObject::connect(model, &QAbstractItemModel::modelReset, form, showTotals);
        }
        // This must stay below the tool bar code: the function is called at once, and it has
        // captured add and remove by value.
        PaySheetFollowEntry(form, entry, [guarded, add, remove](bool readOnly) {
            if (guarded)
                guarded->SetReadOnly(readOnly);
            for (QAction* a : { add, remove })
                if (a)
                    a->setEnabled(!readOnly);
        });
    }
}

} // namespace

QWidget* NewPaySheetDetailPage(const QString& formId, const QString& dataSet, const IBOPtr& detail, int year, TEntryFormSet* entry)
{
    QWidget* form = TFormFactoryCatalog::New(formId, nullptr);
    // A form id the catalog does not know gives a bare page with one grid, which
    // ShowPaySheetDetailRows later finds as a child and fills.
    if (!form) {
        form = new QWidget;
        form->setWindowTitle(PaySheetDetailCaption(dataSet));
        auto* layout = new QVBoxLayout(form);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* grid = new TGridView(form);
        grid->setObjectName(QStringLiteral("PaySheetDetailGrid"));
        layout->addWidget(grid);
    }
    new TInterfaceComponent(form, detail);
    // A page with this interface looks after its own rows. It gets the year before the detail and
    // returns early, so neither the by-name SetYear nor the grid build below is applied to it.
    if (auto* page = dynamic_cast<IPaySheetDetailPage*>(form)) {
        page->SetYear(year);
        page->SetDetail(detail);
        PaySheetFollowEntry(form, entry, [page](bool readOnly) { page->SetReadOnly(readOnly); });
        return form;
    }
    // An item page bound to a year says so by a SetYear(int) of its own;
    // the sheet hands it its pay year without knowing the page's class.
    if (form->metaObject()->indexOfMethod("SetYear(int)") >= 0)
        QMetaObject::invokeMethod(form, "SetYear", Q_ARG(int, year));
    // Its grid is filled when the page is first brought forward: a page
    // docked behind the others costs its form alone until it is looked at.
    QPointer<TEntryFormSet> sheetEntry(entry);
    // If the entry has gone by the time the page is first shown, data() gives null; the rows still
    // appear, but read-only and without refreshing the sheet's totals.
    SetDockPageBuild(form, [form, detail, sheetEntry] { ShowPaySheetDetailRows(form, detail, sheetEntry.data()); });
    return form;
}

void PaySheetAppendRow(TBOGridModel& model, TGridView& grid)
{
    // PostEdit first completes an edit still open in the grid. If it returns false no row is
    // added, and the unfinished edit is left for the user to deal with.
    if (model.ReadOnly() || !model.PostEdit())
        return;
    const auto cursor = Supports<IDataStoreController>(model.BO());
    if (!cursor)
        return;
    // The row's rules give it the sheet's employee, its kind's defaults and
    // the run's dates; the user types the rest into the grid.
    cursor->Append();
    // The new row is posted at once, so it is already in the detail when the model is refreshed
    // and the last row selected. With 5 rows after the refresh, that is row 4.
    cursor->Post();
    model.Refresh();
    grid.SetCurrentRow(model.RowCount() - 1);
}

void PaySheetDeleteRow(TBOGridModel& model, TGridView& grid)
{
    const int row = grid.CurrentRow();
    // A negative row means that none is current, so there is nothing to delete. An open edit that
    // cannot be posted stops the deletion too.
    if (model.ReadOnly() || row < 0 || !model.PostEdit())
        return;
    const auto cursor = Supports<IDataStoreController>(model.BO());
    if (!cursor)
        return;
    // The grid's row number follows what is on screen, so it is translated to the model's source
    // row. The move must come before Delete, which takes no row and acts on the current one.
    model.MoveTo(model.SourceRow(row));
    cursor->Delete();
    model.Refresh();
}

TCommand_OpenPage::TCommand_OpenPage(QString id, IDockSitePresenterPtr dockSite)
    : TMVPCommand(std::move(id), QString(), true)
    , FDockSite(std::move(dockSite))
{
}

void TCommand_OpenPage::DoExecute()
{
    // The id is also the key that AddForm docks under, so running the command again brings the
    // same page forward instead of building a second.
    if (!FDockSite->Activate(GetID()))
        DoOpenPage();
}

// Only stored here: a page takes the entry when it is built, so a later change does not reach
// pages already docked.
void TCommand_OpenPage::SetEntry(TEntryFormSet* entry) { FEntry = entry; }

void TCommand_OpenPage::AddForm(QWidget* form, const QString& caption) { FDockSite->DockForm(GetID(), form, caption); }

// Null when the selection offers no business object, so callers must allow for having no sheet.
IBOPtr TCommand_OpenPage::Sheet() const { return Supports<IBO>(GetSelection()); }

TCommand_OpenPage_PIType::TCommand_OpenPage_PIType(QString id, QString dataSet, QString formName, IDockSitePresenterPtr dockSite)
    : TCommand_OpenPage(std::move(id), std::move(dockSite))
    , FDataSet(std::move(dataSet))
    , FFormName(std::move(formName))
{
}

void TCommand_OpenPage_PIType::DoOpenPage()
{
    const IBOPtr sheet = Sheet();
    // Without a sheet the page still opens, with a null detail and the year 0.
    const IBOPtr detail = sheet ? sheet->Find(FDataSet) : nullptr;
    // Stays 0 unless the sheet's D_ProcessInfo is there and filled; the page receives that 0 as
    // its year.
    int year = 0;
    if (sheet)
        if (const IBOPtr process = sheet->Find(QStringLiteral("D_ProcessInfo")); process && process->IsFilled())
            year = process->GetFieldValue(QStringLiteral("PayYear")).AsInteger();
    QWidget* page = NewPaySheetDetailPage(FFormName, FDataSet, detail, year, Entry());
    page->resize(500, 200);
    AddForm(page, page->windowTitle());
}

// This command and the next two only fix the dataset and, but for the Info one, the form name; the
// opening itself is left to TCommand_OpenPage_PIType.
TCommand_OpenPage_BorneAllowance::TCommand_OpenPage_BorneAllowance(QString id, IDockSitePresenterPtr dockSite)
    : TCommand_OpenPage_PIType(std::move(id), QStringLiteral("D_BorneAllowance"), QStringLiteral("PaySheet.BorneAllowance.Form"), std::move(dockSite))
{
}

TCommand_OpenPage_Info::TCommand_OpenPage_Info(QString id, QString formName, IDockSitePresenterPtr dockSite)
    : TCommand_OpenPage_PIType(std::move(id), QStringLiteral("D_PT_Info"), std::move(formName), std::move(dockSite))
{
}

TCommand_OpenPage_Child::TCommand_OpenPage_Child(QString id, IDockSitePresenterPtr dockSite)
    : TCommand_OpenPage_PIType(std::move(id), QStringLiteral("D_PT_Info_Child"), QStringLiteral("Payroll.Info.Child.Form"), std::move(dockSite))
{
}

TCommand_OpenPage_Contribution::TCommand_OpenPage_Contribution(QString id, QString formName, IDockSitePresenterPtr dockSite)
    : TCommand_OpenPage(std::move(id), std::move(dockSite))
    , FFormName(std::move(formName))
{
}

void TCommand_OpenPage_Contribution::DoOpenPage()
{
    QWidget* form = TFormFactoryCatalog::New(FFormName, nullptr);
    // Unlike a detail page, a contribution page has no plain grid to fall back on. The user is
    // told and nothing is docked, so the next run tries again.
    if (!form) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_FormNotInThisBuild, { FFormName }));
        return;
    }
    if (auto* page = dynamic_cast<IPaySheetPage*>(form)) {
        // The sheet is handed over first because PaySheetFollowEntry calls SetReadOnly at once,
        // and the page should have its sheet by then.
        page->SetPaySheet(Sheet());
        PaySheetFollowEntry(form, Entry(), [page](bool readOnly) { page->SetReadOnly(readOnly); });
    }
    AddForm(form, form->windowTitle());
}

TCommand_Reset::TCommand_Reset(QString id, IProxyPtr presenter)
    : TMVPCommand(std::move(id), QString(), false)
    , FOwner(std::move(presenter))
{
}

void TCommand_Reset::DoExecute()
{
    // Nothing happens when the proxy is null or its target is not a pay-sheet presenter.
    const auto sheet = std::dynamic_pointer_cast<TPaySheetPresenter>(FOwner ? FOwner->GetTarget() : nullptr);
    if (!sheet)
        return;
    const IMVPCommandPtr save = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Save"));
    // An enabled Save command is taken as the sign of unsaved changes; without one the first
    // question is skipped.
    if (save && save->IsEnabled())
        switch (TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_DoYouWantToSaveChanges), qb_Yes | qb_No | qb_Cancel)) {
        case qb_Yes:
            save->Execute();
            if (save->IsEnabled())
                return; // the save was refused: the changes stay on screen
            break;
        case qb_No:
            if (const IMVPCommandPtr cancel = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Cancel")))
                cancel->Execute();
            break;
        // Cancel ends the reset here, with the edits untouched.
        default:
            return;
        }
    // Asked in each case, even right after a save or a discard. Answering no stops the reset but
    // does not undo what the first question led to.
    if (TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_AreYouSureWantToReset), qb_Yes | qb_No) != qb_Yes)
        return;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard puts the cursor back when this block is left, also by an exception, and so
        // before the closing message is shown.
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.Reset.Single.Employee.OPF"));
        binding->Params().Set(QStringLiteral("PRKey"), TVariant(sheet->PaySheetModel()->GetPayrollKey()));
        binding->Params().Set(QStringLiteral("Employee"), TVariant(sheet->PaySheetModel()->GetCode()));
        const IBOPtr row = binding->Load();
        // When the load finds nothing for this payroll key and employee, the delete and save are
        // skipped, but the sheet is still reloaded and the reset still reported as completed.
        if (row && row->IsFilled()) {
            IntfCast<IDataStoreController>(row)->Delete();
            binding->Save();
        }
        // Comes after the save, so that the sheet is read again with the deletion already stored.
        sheet->Reload();
    }
    // The command is looked up afresh after the reload, and the sheet is put back into editing
    // where it has such a command.
    if (const IMVPCommandPtr edit = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Edit")))
        edit->Execute();
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_ResetCompleted));
}

IMVPCommandPtr PaySheetEntryCommand(const IMVPPresenterPtr& sheet, const QString& id)
{
    if (!sheet)
        return nullptr;
    // The sheet's own command wins. Failing that, the search goes down two levels, to the first
    // presenter of the sheet's first presenter; the others are not searched.
    if (IMVPCommandPtr own = sheet->FindCommand(id))
        return own;
    if (sheet->GetPresenters().Count() == 0)
        return nullptr;
    const IMVPPresenterPtr document = sheet->GetPresenters().Item(0);
    // An empty level gives null, as does an id not found, so callers test the result before
    // executing it.
    if (document->GetPresenters().Count() == 0)
        return nullptr;
    return document->GetPresenters().Item(0)->FindCommand(id);
}
