/*
 * Runs the leave window of one year: a list of employees on the left and, on the right, a tab with
 * a leave sheet for each employee opened. Opening a row first runs the pending entitlement
 * recalculation, then activates the employee's page or builds a new one around a grid form set.
 * The employee code is the page's ID, which is how sheets are found again. On closing, the window
 * asks each sheet in turn, and a sheet with unsaved changes can stop it. The presenters are
 * children of the widgets they serve and go with them.
 */
#include "Leave.MVP.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Command.h"
#include "App.ResStr.h"
#include "App.Session.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Grid.DataBinder.h"
#include "Grid.FieldReload.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.App.Employee.fm.h"
#include "Leave.BO.Intf.h"
#include "Leave.Reads.h"
#include "Leave.Setup.h"
#include "Leave.Years.h"
#include "Options.h"
#include "Package.h"
#include "Payroll.Command.Table.h"
#include "Report.FormSet.Screens.h"

namespace {

// The last millisecond of 31 December, so a row with a time on that day still falls within the
// year.
TDateTime LeaveYearEnd(int year)
{
    return TDateTime::EncodeDateTime(year, 12, 31, 23, 59, 59, 999);
}

// The employee list where the build has no navigator form: the columns the
// navigator shows, in a grid of its own.
QWidget* LeavePlainNavigator(QWidget* owner)
{
    auto* form = new QWidget(owner);
    form->setObjectName(QStringLiteral("Employee_Navigator"));
    form->setWindowTitle(QStringLiteral("Employee"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("Employee"), form);
    caption->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px;"));
    layout->addWidget(caption);
    auto* grid = new TGridView(form);
    grid->setObjectName(QStringLiteral("gv"));
    grid->SetColumnsFitWidth(true);
    layout->addWidget(grid, 1);
    return form;
}
} // namespace

// --- The sheet ------------------------------------------------------------------

TLeaveSheetPresenter::TLeaveSheetPresenter(QWidget* form, int year, const QString& code, TCatalog_ValuesPtr printParams)
    : QObject(form)
    , FYear(year)
    , FCode(code)
    , FForm(form)
    , FPrintParams(std::move(printParams))
{
    form->setWindowTitle(code);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    // Parameters handed in are used as they are. Without them the catalog covers the whole year of
    // this one employee, whose code goes in as a list of one.
    if (!FPrintParams) {
        FPrintParams = TCatalog_Values::New();
        FPrintParams->Add(QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(year, 1, 1)));
        FPrintParams->Add(QStringLiteral("DateTo"), TValueDate::New(LeaveYearEnd(year)));
        const IValueListPtr employees = TValueList::New();
        employees->Add(TValueString::New(code));
        FPrintParams->Add(QStringLiteral("Employee"), employees);
        FPrintParams->Add(QStringLiteral("SortBy"), TValueString::New(QStringLiteral("Employee")));
    }
    // The set is owned by the form, so it is destroyed together with the page.
    FFormSet = new TGridFormSet(TSetup_LV::NewLeaveApplication(), TAppSession::Broker(), form);
    layout->addWidget(FFormSet);
    // The employee's form is the set's main form; a build without it shows
    // the plain grid with the columns that matter.
    if (!FFormSet->MainForm()) {
        TGridColumns columns;
        for (const auto& [field, caption, width] : std::vector<std::tuple<const char*, const char*, int>> {
                 { "LeaveDate", "Date", 110 }, { "LeaveType", "Leave Type", 110 }, { "Description", "Description", 0 }, { "LeaveDay", "Days", 90 } }) {
            TGridColumn c;
            c.FieldName = QLatin1String(field);
            c.Caption = QLatin1String(caption);
            c.Width = width;
            if (c.FieldName == QLatin1String("LeaveDate"))
                c.Footer = TGridFooterKind::Count;
            if (c.FieldName == QLatin1String("LeaveDay")) {
                c.Footer = TGridFooterKind::Sum;
                if (const auto options = TAppOptions::Current())
                    c.DisplayFormat = options->GetDisplayFormat(QStringLiteral("DayDisplayFormat"));
            }
            columns.push_back(c);
        }
        FFormSet->SetColumns(columns);
        FFormSet->Grid()->SetColumnsFitWidth(true);
    }
    // Opens on the same employee and dates as the default print parameters: for 2024, from 1
    // January to 31 December 23:59:59.999.
    FFormSet->Open({ { QStringLiteral("Code"), TValueString::New(code) },
        { QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(year, 1, 1)) },
        { QStringLiteral("DateTo"), TValueDate::New(LeaveYearEnd(year)) } });
    // The cast gives null when there is no main form or it is of another class, and then the plain
    // grid needs none of this.
    if (auto* main = dynamic_cast<TLeave_App_Employee_fm*>(FFormSet->MainForm())) {
        main->SetYear(year);
        main->SetCode(code);
        main->SetBO(FFormSet->BO());
    }
    // The application object keeps lists of the rows as they were and are;
    // they follow the grid's saves, cancels and reverts.
    const auto hook = [this](void (IBO_LV_App::*step)()) {
        // The business object is asked for at each run, not captured once, and one without the
        // IBO_LV_App interface is passed over.
        return [this, step](const QString&, bool) {
            if (const auto app = Supports<IBO_LV_App>(FFormSet->BO()))
                (app.get()->*step)();
        };
    };
    // Each command has its own step: a save resets the old items, a cancel resets the current
    // ones, and a revert is passed on as a revert.
    FFormSet->AddAfterExecute(QLatin1String(TEntryFormSet::Save), hook(&IBO_LV_App::ResetOldItems));
    FFormSet->AddAfterExecute(QLatin1String(TEntryFormSet::Cancel), hook(&IBO_LV_App::ResetItems));
    FFormSet->AddAfterExecute(QLatin1String(TGridFormSet::Revert), hook(&IBO_LV_App::Revert));
}

// Nothing is asked in browse mode. On Yes the answer is the result of the save, so a save that
// reports failure keeps the sheet open with its changes. Cancel, or any answer other than Yes and
// No, keeps it open too.
bool TLeaveSheetPresenter::CanClose()
{
    if (FFormSet->Mode() == TFormSetMode::Browse)
        return true;
    switch (TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_DoYouWantToSaveChanges), qb_Yes | qb_No | qb_Cancel)) {
    case qb_Yes:
        return FFormSet->Execute(QLatin1String(TEntryFormSet::Save));
    case qb_No:
        return FFormSet->Execute(QLatin1String(TEntryFormSet::Cancel));
    default:
        return false;
    }
}

// Until this is called the form closes without a question. The window presenter does not call it
// for the sheets it docks, but asks them through CanClose.
void TLeaveSheetPresenter::AskOnClose()
{
    FForm->installEventFilter(this);
}

bool TLeaveSheetPresenter::eventFilter(QObject* watched, QEvent* event)
{
    // Ignoring the event keeps the form open, and returning true stops the event from reaching the
    // form's own close handling.
    if (watched == FForm && event->type() == QEvent::Close && !CanClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- The window -------------------------------------------------------------

TLeavePresenter::TLeavePresenter(QWidget* form, int year)
    : QObject(form)
    , FForm(form)
    , FYear(year)
{
    // Of finds the presenter by this object name among the form's direct children, so the name and
    // the parent must both stay as they are.
    setObjectName(QStringLiteral("LeavePresenter"));
    form->setWindowTitle(QStringLiteral("%1 Leave").arg(year));
    form->resize(700, 500);
    form->installEventFilter(this);
    auto* layout = new QHBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    FSplitter = new QSplitter(form);
    FSplitter->setObjectName(QStringLiteral("LeaveSplitter"));
    layout->addWidget(FSplitter);

    const QString navigator = QStringLiteral("Employee.Navigator.Form");
    const QString navigatorPackage = TFormFactoryCatalog::PackageOf(navigator);
    // The navigator form is created only when its package is known and present. If that yields
    // nothing, the plain list takes its place, so FNavigator is set from here on.
    if (!navigatorPackage.isEmpty() && TPackage(navigatorPackage).IsPresent())
        FNavigator = TFormFactoryCatalog::New(navigator, FSplitter);
    if (!FNavigator)
        FNavigator = LeavePlainNavigator(FSplitter);
    FSplitter->addWidget(FNavigator);
    // Without a grid in the navigator no binder is made, and there is no row to open a sheet from.
    if (auto* grid = FNavigator->findChild<TGridView*>()) {
        const auto marked = [](TGridModel* model) {
            model->SetCellStyler([](const TGridModel& m, int row, int, TGridCellStyle& style) {
                // The styler reads Attr from the row itself, so the field must be among those
                // queried even though it need not be a column.
                if (m.Value(row, QStringLiteral("Attr")).AsString() == QLatin1String("1")) {
                    style.Bold = true;
                    style.Foreground = QColor(0, 90, 160);
                }
            });
        };
        auto* browse = dynamic_cast<IFormSetBrowseForm*>(FNavigator);
        TGridFieldReload* reload = TGridFieldReload::Of(grid);
        // Both are needed: browse supplies the columns and reload tells which fields are shown. If
        // either is missing, the list is bound with Code and Name only.
        if (browse && reload) {
            // The navigator's own columns over rows that carry every field of
            // the employee (and the mark); only those it shows are read, and
            // read again when the user shows another.
            const IDataSnapBrokerPtr broker = TAppSession::Broker();
            // Without a broker the carried fields come down to Attr, the one the cell styler
            // reads.
            const TFieldDefs carried = broker ? ReadLeaveNavigatorColumns(*broker) : TFieldDefs { { QStringLiteral("Attr"), TFieldType::String, 1 } };
            FBinder = new TGridDataBinder(
                grid, broker, LeaveNavigatorSelect(year, reload->Fields(), carried), carried, [browse](const IMemDataSetPtr& rows) { return browse->BrowseColumns(rows); },
                [browse, marked](TDataSetGridModel* model) {
                    browse->BrowseShown();
                    marked(model);
                },
                this);
            // The outer function captures by value, as it is called after the constructor has
            // returned and its locals are gone.
            reload->SetReload([this, year, carried](const QStringList& fields) {
                TDialogs::Guard([&] {
                    FBinder->SetQuery(LeaveNavigatorSelect(year, fields, carried), carried);
                });
            });
        } else {
            FBinder = new TGridDataBinder(grid, TAppSession::Broker(), LeaveNavigatorSelect(year),
                { { QStringLiteral("Code"), QStringLiteral("Code") }, { QStringLiteral("Name"), QStringLiteral("Name") } }, this);
            marked(FBinder->Model());
        }
        // Both kinds of binding meet here: opening a row passes its values to DoOpenLeaveSheet.
        FBinder->SetOnOpenRow([this](const TCatalog_ValuesPtr& values) { DoOpenLeaveSheet(values); });
    }

    FPages = new QTabWidget(FSplitter);
    FPages->setObjectName(QStringLiteral("LeaveDockSite"));
    FPages->setDocumentMode(true);
    FSplitter->addWidget(FPages);
    // Extra width goes to the pages when the window is resized, while the employee list keeps its
    // own.
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    // Wide enough for a full name beside its code.
    FSplitter->setSizes({ 360, 900 });
    FDockSite = TDockSitePresenter::New(FPages);

    // The welcome page is docked under an empty ID, which no employee's code can equal, since
    // blank codes are turned away; CanClose skips it by the same mark. If the form cannot be
    // created, the window opens without it.
    if (QWidget* welcome = TFormFactoryCatalog::New(QStringLiteral("Leave.Welcome.Form"), nullptr)) {
        welcome->setProperty("Year", year);
        FDockSite->DockForm(QString(), welcome, welcome->windowTitle());
    }
}

TLeavePresenter::~TLeavePresenter()
{
    if (FForm)
        FForm->removeEventFilter(this);
}

TLeavePresenter* TLeavePresenter::Of(QWidget* form)
{
    return form ? form->findChild<TLeavePresenter*>(QStringLiteral("LeavePresenter"), Qt::FindDirectChildrenOnly) : nullptr;
}

void TLeavePresenter::DoOpenLeaveSheet(const TCatalog_ValuesPtr& values)
{
    // The entitlements queued since the window opened are worked off first,
    // every time, so a sheet shows what the employee is entitled to now.
    const TCommandResult recalculated = TCommandRegistry::Application().Execute(QString::fromUtf16(cmd_RecalculateLeaveEntitlements));
    // Only a failed outcome stops here, before a page is looked up, so an employee whose sheet is
    // already open is not brought forward either.
    if (recalculated.Outcome == TCommandOutcome::Failed)
        throw EUserError(recalculated.Message);
    const QString code = values ? values->AsString(QStringLiteral("Code")).trimmed() : QString();
    if (code.isEmpty())
        return;
    // An employee has at most one sheet: opening the same row again activates the page that is
    // there, with its unsaved changes.
    if (FDockSite->Find(code)) {
        FDockSite->Activate(code);
        return;
    }
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("LeaveSheet"));
    try {
        // The page has no parent until it is docked, so it is deleted by hand if building the
        // sheet throws. The presenter needs no pointer kept, as it is a child of the page.
        new TLeaveSheetPresenter(page, FYear, code);
    } catch (...) {
        delete page;
        throw;
    }
    FDockSite->DockForm(code, page, code);
}

// Gives null for a code without a page and for a page that holds no sheet, such as the welcome
// page.
TLeaveSheetPresenter* TLeavePresenter::Sheet(const QString& code) const
{
    QWidget* page = FDockSite->Find(code);
    return page ? page->findChild<TLeaveSheetPresenter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Stops at the first sheet that refuses. With three changed sheets, saving the first and
// cancelling at the second keeps the window open: the first stays saved and the third is never
// asked.
bool TLeavePresenter::CanClose()
{
    for (const QString& id : FDockSite->Pages())
        if (!id.isEmpty())
            if (TLeaveSheetPresenter* sheet = Sheet(id); sheet && !sheet->CanClose())
                return false;
    return true;
}

bool TLeavePresenter::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window's own close event is held back; whatever else the filter sees goes on as
    // usual.
    if (watched == FForm && event->type() == QEvent::Close && !CanClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
