/*
 * Runs the window of one payroll run, with a list of its employees beside a tabbed dock site that
 * holds a welcome page and the pay sheets opened so far. The constructor reads the run first,
 * since the caption and the choice of welcome form depend on it, then fills the list from storage.
 * List rows and sheet pages are tied by the employee code, which is also the page's name. Menu
 * actions travel through the controller back into the presenter, which changes what is stored and
 * then brings the list and pages in line. A stamp taken at each reload tells CheckRows whether the
 * stored tables have moved since, and the close query lets unsaved sheets hold the window open.
 */
#include "Payroll.MVP.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QUuid>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTableView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.ResStr.h"
#include "App.Session.h"
#include "BO.Binding.h"
#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Grid.View.h"
#include "Payroll.Finalize.h"
#include "Payroll.List.h"
#include "Payroll.Processor.AddEmp.fm.h"
#include "Payroll.Processor.UI.Service.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.PayRun.h"
#include "PaySheet.MVP.AddOn.h"
#include "PaySheet.MVP.h"
#include "Splitter.h"

namespace {

// Throws rather than returning null, so callers dereference the result without a test of their
// own. The broker is asked for at each use and not kept in the presenter.
IDataSnapBrokerPtr DocumentBroker()
{
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    return broker;
}

// Asks the document before its window closes; a refusal keeps it open.
class TPayrollCloseQuery : public QObject {
public:
    // Being a child of the form, the filter is freed with it. It holds the document by plain
    // reference, so the document has to live as long as the form can still receive events.
    TPayrollCloseQuery(QWidget* form, TPayrollPresenter& document)
        : QObject(form)
        , FDocument(document)
    {
        form->installEventFilter(this);
    }

protected:
    // Both steps of a refusal are needed: ignore() makes QWidget::close() report that the window
    // stays, and returning true keeps the form from handling the event itself, which could accept
    // it again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            // A check that fails keeps the window open, its error shown.
            bool mayClose = false;
            TDialogs::Guard([&] { mayClose = FDocument.CanClose(); });
            if (!mayClose) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TPayrollPresenter& FDocument;
};

// Counts as agreement only on an explicit Yes; a No or a dismissed question both give false.
bool DocumentConfirmed(const QString& text)
{
    return TDialogs::Current()->Ask(TQuestionKind::Confirmation, text, qb_Yes | qb_No) == qb_Yes;
}

} // namespace

// The lambdas below capture this and use FForm as their context object, so Qt drops the
// connections when the form is destroyed.
TPayrollPresenter::TPayrollPresenter(QWidget* form, int64_t prKey)
    : TMVPPresenter(TMVPModel::New(), TMVPView::New(form))
    , FPRKey(prKey)
    , FForm(form)
{
    form->resize(800, 600);
    auto* layout = new QHBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);

    // The employee list: the HR navigator where the build has it, its grid
    // shown over the run's employees.
    FList = TFormFactoryCatalog::New(QStringLiteral("Employee.Navigator.Form"), nullptr);
    if (FList)
        FGrid = FList->findChild<TGridView*>(QStringLiteral("gv"));
    // Covers two cases: the build has no navigator form, or it has one without a grid named "gv".
    // In the second the unusable form is deleted; in the first the delete acts on null and does
    // nothing.
    if (!FGrid) {
        delete FList;
        FList = new QWidget;
        FGrid = new TGridView(FList);
        FGrid->setObjectName(QStringLiteral("gv"));
        (new QVBoxLayout(FList))->addWidget(FGrid);
    }
    FList->setObjectName(QStringLiteral("EmployeeNavigator"));
    auto* missing = new QLabel(QStringLiteral("<a href=\"#\">Process Missing Employee</a>"), FList);
    missing->setObjectName(QStringLiteral("lbProcessMissingEmployee"));
    missing->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    missing->setCursor(Qt::PointingHandCursor);
    missing->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; padding: 8px; }"));
    missing->setToolTip(QStringLiteral("Adds the employees the run missed"));
    QObject::connect(missing, &QLabel::linkActivated, FForm, [this](const QString&) { TDialogs::Guard([&] { AddMissingEmployees(); }); });
    if (auto* box = qobject_cast<QVBoxLayout*>(FList->layout()))
        box->addWidget(missing);

    // This dataset lives as long as the model and is refilled in place, so the grid stays bound to
    // the same object through each reload.
    auto rows = TMemDataSet::New(QStringLiteral("Employees"));
    rows->AddField(NewFieldDef(QStringLiteral("Code"), TFieldType::String, 30));
    rows->AddField(NewFieldDef(QStringLiteral("Name"), TFieldType::String, 160));
    rows->AddField(NewFieldDef(QStringLiteral("Attr"), TFieldType::Integer));
    FModel = new TDataSetGridModel(rows, FForm);
    TGridColumn code, name, attr;
    code.FieldName = QStringLiteral("Code");
    code.Width = 90;
    code.Footer = TGridFooterKind::Count;
    // The name takes the room the list has, so no empty strip is left at
    // its right; a longer name widens it.
    name.FieldName = QStringLiteral("Name");
    name.FitText = true;
    attr.FieldName = QStringLiteral("Attr");
    // Attr carries state for the row colours and for AttrOf, not text to read, so it is hidden and
    // kept out of the columns a user may bring back.
    attr.Visible = false;
    attr.Customisable = false;
    FModel->SetColumns({ code, name, attr });
    FModel->SetReadOnly(true);
    FModel->SetCellStyler([](const TGridModel& m, int row, int, TGridCellStyle& style) {
        // Attr is a bit mask, so it is tested by bit and not by equality: a value of 3 gives 3 & 2
        // = 2 and a green row, while 1 gives 0 and the default colours.
        if (m.Value(row, QStringLiteral("Attr")).AsInteger() & 2) {
            style.Background = QColor(198, 239, 206);
            style.Foreground = QColor(0, 97, 0);
        }
    });
    FGrid->SetModel(FModel);
    FGrid->SetColumnsFitWidth(true);
    FGrid->SetMultiSelect(true);
    FController = std::make_unique<TPayroll_Controller>(*this);
    FGrid->Table()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(FGrid->Table(), &QWidget::customContextMenuRequested, FForm, [this](const QPoint& at) {
        auto* menu = new QMenu(FGrid);
        // popup() returns at once, so the menu has to live on the heap; this attribute frees it
        // when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        FController->GetPopupMenu(SelectedCodes(), *menu);
        menu->popup(FGrid->Table()->viewport()->mapToGlobal(at));
    });
    new TPayrollCloseQuery(form, *this);
    QObject::connect(FGrid->Table(), &QAbstractItemView::doubleClicked, FForm, [this](const QModelIndex& index) {
        TDialogs::Guard([&] { OpenPaySheet(FModel->Value(index.row(), QStringLiteral("Code")).AsString()); });
    });

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("DockSite"));
    tabs->setDocumentMode(true);
    layout->addWidget(new TSplitterPresenter(FList, tabs, form, 300));
    FDockSite = TDockSitePresenter::New(tabs);
    QObject::connect(tabs, &QTabWidget::currentChanged, FForm, [this] { FollowPage(); });

    // Has to come before the next lines: it fills the month-end flag, month, year and description
    // that the welcome form and the caption are made from. If the run is not found it throws, and
    // the window is never built.
    ReadProcess();
    FWelcomeID = WelcomeFormID(FMonthEnd, FPayMonth);
    // A fresh identifier in braces serves as the welcome page's name, so it does not collide with
    // a pay sheet page, which is named by its employee code.
    FWelcomePage = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    form->setWindowTitle(Caption());
    Reload();
    ShowWelcome();
}

TPayrollPresenter::~TPayrollPresenter() = default;

namespace {
// Ties the presenter's life to the window: the form owns this child, and the child holds the
// shared pointer. It also lets code that has only the window reach the presenter, and passes
// CheckRows on to it.
class TPayrollPresenterKeeper : public QObject, public IDocumentRows {
public:
    TPayrollPresenterKeeper(QWidget* form, std::shared_ptr<TPayrollPresenter> presenter)
        : QObject(form)
        , FPresenter(std::move(presenter))
    {
    }
    void CheckRows() override { FPresenter->CheckRows(); }
    TPayrollPresenter* Presenter() const { return FPresenter.get(); }

private:
    std::shared_ptr<TPayrollPresenter> FPresenter;
};
} // namespace

// The form stays in a unique_ptr until it is handed over, so a constructor that throws, as for a
// missing run, does not leak it. For key 42 the window is registered as "Payroll.Document.42".
QWidget* TPayrollPresenter::OpenDocument(int64_t prKey)
{
    auto form = std::make_unique<QWidget>();
    new TPayrollPresenterKeeper(form.get(), std::make_shared<TPayrollPresenter>(form.get(), prKey));
    return TAppDocuments::Show(QStringLiteral("Payroll.Document.%1").arg(prKey), form.release());
}

// Looks through the window's direct children only, and gives null for a null window or one without
// a keeper. The keeper still owns the presenter, so the pointer must not outlast the window.
TPayrollPresenter* TPayrollPresenter::Of(const QWidget* window)
{
    if (window)
        for (QObject* child : window->children())
            if (const auto* keeper = dynamic_cast<TPayrollPresenterKeeper*>(child))
                return keeper->Presenter();
    return nullptr;
}

// December matters only at month end: a month-end run of month 12 gets the year-end form, one of
// month 6 the month-end form, and a run that is not month-end gets the frequency form even in
// month 12.
QString TPayrollPresenter::WelcomeFormID(bool isMonthEnd, int payMonth)
{
    if (!isMonthEnd)
        return QStringLiteral("PaySheet.Index.Frequency.Form");
    return payMonth == 12 ? QStringLiteral("PaySheet.Index.YearEnd.Form") : QStringLiteral("PaySheet.Index.MonthEnd.Form");
}

// Called again before employees are added, so that the choice of dialog and service rests on the
// run as stored then, not as it was when the window opened.
void TPayrollPresenter::ReadProcess()
{
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, DocumentBroker(), QStringLiteral("Payroll.Process.OPF"));
    binding->Params().Set(QStringLiteral("PRKey"), TVariant(FPRKey));
    const IBOPtr run = binding->Load();
    if (!run || !run->IsFilled())
        throw EUserError(QStringLiteral("No payroll of key %1").arg(FPRKey));
    FDescription = run->GetFieldValue(QStringLiteral("Description1")).AsString();
    FPayMonth = run->GetFieldValue(QStringLiteral("PayMonth")).AsInteger();
    FPayYear = run->GetFieldValue(QStringLiteral("PayYear")).AsInteger();
    FMonthEnd = run->GetFieldValue(QStringLiteral("IsMonthEnd")).AsBoolean();
    FFrequency = run->GetFieldValue(QStringLiteral("Frequency")).AsString();
}

// The month is padded to two digits: a run described as "Salary" for month 3 of 2024 reads "Salary
// [Period: 03 / 2024]".
QString TPayrollPresenter::Caption() const
{
    return QStringLiteral("%1 [Period: %2 / %3]").arg(FDescription).arg(FPayMonth, 2, 10, QLatin1Char('0')).arg(FPayYear);
}

// Returns at once while the stamp is unchanged, so frequent calls cost little. Otherwise it either
// finds the run gone and closes the window, or reloads the list and closes the sheets of employees
// no longer in it.
void TPayrollPresenter::CheckRows()
{
    if (FGone || !FStamp.Changed())
        return;
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, DocumentBroker(), QStringLiteral("Payroll.Process.OPF"));
    binding->Params().Set(QStringLiteral("PRKey"), TVariant(FPRKey));
    const IBOPtr run = binding->Load();
    if (!run || !run->IsFilled() || IntfCast<IDataStoreController>(run)->RecordCount() == 0) {
        // Nothing of it is stored: no page is saved, none asked about.
        FGone = true;
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_PayRunGone, { Caption() }));
        // The form may sit inside a hosting window; closing that one takes the frame along with
        // the form.
        QWidget* window = FForm->parentWidget() ? FForm->parentWidget() : FForm;
        // Queued, so the close happens after this method has returned; a direct close could
        // destroy the presenter while it is still running. With the window as context, the call is
        // dropped if the window goes first.
        QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
        return;
    }
    // Must precede the loop below, because AttrOf searches the list and has to see the employees
    // as they are now.
    Reload();
    // A sheet of an employee the run no longer holds shows rows that are
    // gone.
    for (const QString& page : FDockSite->Pages())
        if (page != FWelcomePage && AttrOf(page) < 0) {
            // An edit still open is cancelled before the page closes, so changes to rows that no
            // longer exist are not left pending.
            if (const IMVPPresenterPtr sheet = FDockSite->FindPresenter(page))
                if (const IMVPCommandPtr cancel = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Cancel")); cancel && cancel->IsEnabled())
                    cancel->Execute();
            FDockSite->ClosePage(page);
            TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_PaySheetGone, { page }));
        }
}

// Replaces the list's contents with the stored employees. The old rows are emptied only after the
// read has succeeded, so a read that throws leaves the list as it was.
void TPayrollPresenter::Reload()
{
    // The run's employees: those with items of the run, finalized by bit
    // 128 of their information row.
    TDBParams params;
    params.Set(QStringLiteral("PRKey"), TVariant(FPRKey));
    // Counted before the read: a write while it reads is read next time.
    FStamp = TRowsStamp(*DocumentBroker(), { QStringLiteral("PT_PROCESS"), QStringLiteral("PT_INFO") });
    const IMemDataSetPtr read = TPayrollList::Read(DocumentBroker(), QStringLiteral("Payroll.Process.Employee.OPF"), params);
    const auto rows = static_cast<TDataSetGridModel*>(FModel)->Rows();
    rows->EmptyDataSet();
    PayrollListCopy(read, rows);
    FModel->Refresh();
}

// Gives -1 for a code not in the list, which CheckRows relies on to tell a missing employee from
// one whose Attr is 0.
int TPayrollPresenter::AttrOf(const QString& code) const
{
    for (int row = 0; row < FModel->RowCount(); ++row)
        if (FModel->Value(row, QStringLiteral("Code")).AsString() == code)
            return FModel->Value(row, QStringLiteral("Attr")).AsInteger();
    return -1;
}

// Moves the list to the employee whose sheet has become active. The welcome page has no row, so it
// leaves the selection alone.
void TPayrollPresenter::FollowPage()
{
    if (!FDockSite || !FGrid)
        return;
    const QString page = FDockSite->ActivePage();
    if (page.isEmpty() || page == FWelcomePage)
        return;
    for (int row = 0; row < FModel->RowCount(); ++row)
        if (FModel->Value(row, QStringLiteral("Code")).AsString() == page) {
            // The list is touched only when it differs from the wanted state, so a selection that
            // already fits is not set again and the grid does not scroll for nothing.
            if (FGrid->CurrentRow() != row || FGrid->SelectedRows() != std::vector<int> { row }) {
                FGrid->SetCurrentRow(row);
                FGrid->SelectRows({ row });
                FGrid->Table()->scrollTo(FModel->index(row, 0));
            }
            return;
        }
}

// Can be called at any time: an open welcome page is brought forward, and one that was closed is
// built again under the same name.
void TPayrollPresenter::ShowWelcome()
{
    if (FDockSite->Activate(FWelcomePage))
        return;
    QWidget* page = TFormFactoryCatalog::New(FWelcomeID, nullptr);
    if (!page) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, QStringLiteral("No package of this build serves %1").arg(FWelcomeID));
        return;
    }
    // The page is a plain QWidget here, so the run is handed over as dynamic properties. They are
    // set before docking, so they are in place when the page is first shown.
    page->setProperty("PayrollKey", QVariant::fromValue<qint64>(FPRKey));
    page->setProperty("PayrollMonth", FPayMonth);
    page->setProperty("PayrollYear", FPayYear);
    FDockSite->DockForm(FWelcomePage, page, QStringLiteral("Welcome"));
}

// The code doubles as the page name, so an employee has at most one sheet here: opening the same
// code again just activates the page.
void TPayrollPresenter::OpenPaySheet(const QString& code)
{
    if (code.isEmpty() || FDockSite->Activate(code))
        return;
    const IMVPPresenterPtr sheet = TPaySheetFactory::New(FPayYear, FPRKey, code);
    if (!sheet)
        return;
    FDockSite->DockPresenter(code, sheet, code);
    // Once the sheet leaves its edit (saved, or cancelled back to what is
    // stored), its finalized flag shows in the list.
    const IMVPCommandPtr save = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Save"));
    if (!save)
        return;
    // The subscription is stored in the save command itself. Capturing the command or the sheet by
    // shared pointer would make them keep each other alive, hence the weak pointers, and the proxy
    // for the document.
    const IProxyPtr document = GetProxy();
    const std::weak_ptr<IMVPCommand> saved = save;
    const std::weak_ptr<IMVPPresenter> page = sheet;
    save->Subscribe([document, saved, page] {
        const auto command = saved.lock();
        const auto self = std::dynamic_pointer_cast<TPayrollPresenter>(document->GetTarget());
        const auto owner = page.lock();
        // A disabled save means the sheet holds no unsaved changes. While the user is still
        // editing, the command is enabled and the list is left alone.
        if (command && self && owner && !command->IsEnabled())
            self->PaySheetSaved(Supports<IBO>(command->GetSelection()));
    });
}

// Takes the flag from the sheet's own information row, so the list is updated without another
// read. A sheet or information row that is missing or empty changes nothing.
void TPayrollPresenter::PaySheetSaved(const IBOPtr& sheet)
{
    if (!sheet || !sheet->IsFilled())
        return;
    const IBOPtr info = sheet->Find(QStringLiteral("D_PT_Info"));
    if (!info || !info->IsFilled())
        return;
    SetAttr({ sheet->GetFieldValue(QStringLiteral("Employee")).AsString() }, info->GetFieldValue(QStringLiteral("Finalize")).AsBoolean());
}

void TPayrollPresenter::SetAttr(const QStringList& codes, bool finalized)
{
    const auto rows = static_cast<TDataSetGridModel*>(FModel)->Rows();
    for (rows->First(); !rows->Eof(); rows->Next())
        if (codes.contains(rows->FieldByName(QStringLiteral("Code"))->AsString())) {
            const int now = rows->FieldByName(QStringLiteral("Attr"))->AsInteger();
            // Rows whose mask would stay the same are skipped, so no needless edit is opened on
            // them.
            if (GetAttr(now, finalized) == now)
                continue;
            rows->Edit();
            rows->SetValue(QStringLiteral("Attr"), TVariant(GetAttr(now, finalized)));
            rows->Post();
        }
    FModel->Refresh();
}

// The list is marked only after the request has returned; if it throws, the rows keep their old
// colours.
void TPayrollPresenter::Finalize(const QStringList& codes, bool value)
{
    // Open pay sheets are saved first, so the request works on what is stored.
    for (const QString& code : codes)
        if (const IMVPPresenterPtr sheet = FDockSite->FindPresenter(code)) {
            if (const IMVPCommandPtr save = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Save")))
                save->Execute();
            // With the page closed, opening the employee again builds a new sheet from what is
            // stored, including the changed flag.
            FDockSite->ClosePage(code);
        }
    TPayrollFinalize::Execute(*DocumentBroker(), FPRKey, codes, value);
    SetAttr(codes, value);
}

void TPayrollPresenter::DropRows(const QStringList& codes)
{
    const auto rows = static_cast<TDataSetGridModel*>(FModel)->Rows();
    // Next is called only when nothing was deleted, since a delete already brings the following
    // row under the cursor. With rows A, B, C and codes A and B, deleting A lands on B; a further
    // Next would skip it.
    for (rows->First(); !rows->Eof();)
        if (codes.contains(rows->FieldByName(QStringLiteral("Code"))->AsString()))
            rows->Delete();
        else
            rows->Next();
    FModel->Refresh();
    for (const QString& code : codes) {
        // Works on a copy of the page names, because closing pages changes the dock site's own
        // list during the loop.
        const QStringList pages = FDockSite->Pages();
        for (int i = int(pages.size()) - 1; i >= 0; --i)
            if (pages[i].compare(code, Qt::CaseInsensitive) == 0)
                FDockSite->ClosePage(pages[i]);
    }
}

// Each employee is deleted and saved separately, so the whole is not one unit. With A, B and C
// selected and B refused, A is already gone, C is untouched, and the error goes on to the caller
// after the list is reread.
void TPayrollPresenter::Delete(const QStringList& codes)
{
    if (codes.isEmpty() || !DocumentConfirmed(LoadResString(rc_DeleteEmployeeProcessedPayroll)))
        return;
    try {
        for (const QString& code : codes) {
            const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, DocumentBroker(), QStringLiteral("Payroll.Delete.Single.Employee.OPF"));
            binding->Params().Set(QStringLiteral("PRKey"), TVariant(FPRKey));
            binding->Params().Set(QStringLiteral("Employee"), TVariant(code));
            binding->Load();
            binding->Delete();
            binding->Save();
        }
    } catch (...) {
        // Those deleted before the refusal are gone: the list shows what is
        // stored.
        Reload();
        throw;
    }
    // Reached only when all deletions went through, so the rows can be dropped from the list
    // without rereading, and the employees' open pages closed with them.
    DropRows(codes);
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_DeleteDone));
}

// The frequency counts only outside month end: a month-end run gets the month-end form whatever it
// says, and otherwise an empty frequency means ad hoc.
QString TPayrollPresenter::AddEmployeeFormID(bool isMonthEnd, const QString& frequency)
{
    if (isMonthEnd)
        return QStringLiteral("Payroll.Processor.AddEmp.MonthEnd.Form");
    return frequency.isEmpty() ? QStringLiteral("Payroll.Processor.AddEmp.AdHoc.Form") : QStringLiteral("Payroll.Processor.AddEmp.Freq.Form");
}

void TPayrollPresenter::AddMissingEmployees()
{
    ReadProcess();
    const QString formID = AddEmployeeFormID(FMonthEnd, FFrequency);
    // Owns the form on every way out of the method; the dialog pointer below is only a typed view
    // of the same object.
    const std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(formID, nullptr));
    auto* dialog = dynamic_cast<TfmPayrollProcessor_AddEmp*>(form.get());
    // True both when no form was made and when the form made is of another class, since
    // dynamic_cast gives null in either case.
    if (!dialog) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, QStringLiteral("No package of this build serves %1").arg(formID));
        return;
    }
    dialog->SetPayrollKey(FPRKey);
    if (!TDialogs::Current()->ShowDialog(*dialog) || dialog->SelectedCount() <= 0)
        return;
    std::unique_ptr<TPayrollProcessorService> service;
    // Takes the same three-way choice as AddEmployeeFormID. The two have to stay in step, or the
    // dialog and the service would fill the request for different kinds of run.
    if (FMonthEnd)
        service = std::make_unique<TPayrollProcessorService_MonthEnd>();
    else if (FFrequency.isEmpty())
        service = std::make_unique<TPayrollProcessorService_AdHoc>();
    else
        service = std::make_unique<TPayrollProcessorService_Frequency>();
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Restores the cursor on leaving the block, also when a step throws; otherwise the wait
        // cursor would stay over the whole application.
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, DocumentBroker(), QStringLiteral("Payroll.Processor.OPF"));
        if (!binding)
            throw EUserError(QStringLiteral("Binding Payroll.Processor.OPF not found"));
        const IBOPtr request = binding->Append();
        auto* processor = dynamic_cast<IBO_PayrollProcessor*>(request.get());
        if (!processor)
            throw EUserError(QStringLiteral("Payroll.Processor.OPF gives no pay-run request"));
        // One request is filled in turn by the run key, the dialog and the service. Because the
        // service comes last, its values would win over the dialog's for a field both set. Nothing
        // is sent before Save.
        processor->SetPRKey(FPRKey);
        dialog->VisitBO(*request);
        service->VisitBO(*request);
        binding->Save();
    }
    Reload();
}

// Goes through the source rows because a sorted or filtered view may number its rows differently
// from the model.
QStringList TPayrollPresenter::SelectedCodes() const
{
    QStringList codes;
    for (const int row : FGrid->SelectedSourceRows())
        codes << FModel->Value(row, QStringLiteral("Code")).AsString();
    return codes;
}

// Sheets are settled one by one, and what was settled stays so. With A and B unsaved, Yes for A
// and then Cancel for B leaves A stored, B still in edit and the window open.
bool TPayrollPresenter::CanClose()
{
    if (FGone)
        return true;
    for (const QString& page : FDockSite->Pages()) {
        const IMVPPresenterPtr sheet = FDockSite->FindPresenter(page);
        // A pay sheet's "Entry.Save" is enabled while it holds changes not
        // saved.
        const IMVPCommandPtr save = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Save"));
        if (!save || !save->IsEnabled())
            continue;
        // Brings the sheet forward first, so the user sees whose changes the question is about.
        FDockSite->Activate(page);
        switch (TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_DoYouWantToSaveChanges), qb_Yes | qb_No | qb_Cancel)) {
        case qb_Yes:
            save->Execute();
            if (save->IsEnabled())
                return false; // the save was refused: the changes stay on screen
            break;
        case qb_No:
            if (const IMVPCommandPtr cancel = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Cancel")))
                cancel->Execute();
            break;
        default:
            return false;
        }
    }
    return true;
}

TPayroll_Controller::~TPayroll_Controller() { FreeItems(); }

// Deletes in reverse order of creation and then clears the list, so a second call, such as the
// destructor's after a menu was rebuilt, does not meet the same items again.
void TPayroll_Controller::FreeItems()
{
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
        delete it->data();
    FItems.clear();
}

// An empty caption makes a separator, and an empty handler leaves the item unconnected. The item
// is the connection's context, so the handler goes with it, and Guard keeps an error from escaping
// into Qt's event loop.
QAction* TPayroll_Controller::AddMenuItem(QMenu& menu, const QString& caption, const QString& name, std::function<void()> handler)
{
    QAction* item = caption.isEmpty() ? menu.addSeparator() : menu.addAction(caption);
    item->setObjectName(name);
    if (handler)
        QObject::connect(item, &QAction::triggered, item, [handler = std::move(handler)] { TDialogs::Guard(handler); });
    FItems.push_back(item);
    return item;
}

void TPayroll_Controller::GetPopupMenu(const QStringList& keys, QMenu& menu)
{
    // The handlers capture the controller and not the list, so they read FKeys when clicked. It
    // therefore has to stay unchanged until the menu is done.
    FKeys = keys;
    FreeItems();
    // The items act on the selection kept when the menu opened.
    AddMenuItem(menu, QStringLiteral("Delete Paysheet"), QStringLiteral("Delete"), [this] { FDocument.Delete(FKeys); });
    AddMenuItem(menu, QString(), QString(), nullptr);
    AddMenuItem(menu, QStringLiteral("Mark Finalize"), QStringLiteral("MarkFinalize"), [this] { FDocument.Finalize(FKeys, true); });
    AddMenuItem(menu, QStringLiteral("Cancel Finalize"), QStringLiteral("CancelFinalize"), [this] { FDocument.Finalize(FKeys, false); });
    AddMenuItem(menu, QString(), QString(), nullptr);
    AddMenuItem(menu, QStringLiteral("Show Welcome"), QStringLiteral("ShowWelcome"), [this] { FDocument.ShowWelcome(); });
}

// Closes the pages while the dock site still exists. It asks nothing about unsaved changes; that
// question belongs to CanClose, when the window is asked to close.
void TPayrollPresenter::BeforeDestruction()
{
    for (const QString& page : FDockSite->Pages())
        FDockSite->ClosePage(page);
}
