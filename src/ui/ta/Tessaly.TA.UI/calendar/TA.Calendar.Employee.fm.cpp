/*
 * Lists the employees of a year with check boxes, runs bulk commands on the checked ones and docks
 * one calendar page per employee. SetType must come first: it creates the dock site and loads the
 * first year. Each command goes through Validate, which also remembers the checked codes in
 * FChecked so that RefreshGrid can tick them again after rebuilding the rows. The type decides the
 * path throughout: 'L' works with a location processor, other types with a work-schedule
 * processor, and TTAScheduleRun applies either one to the employees. Pages are found by caption,
 * which joins employee code and year.
 */
#include "TA.Calendar.Employee.fm.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "App.Command.h"
#include "App.Session.h"
#include "Dialog.Service.h"
#include "Payroll.DefaultCode.h"
#include "Form.Factory.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.TA.h"
#include "TA.Calendar.Confirmation.fm.h"
#include "TA.Calendar.DB.h"
#include "TA.Calendar.MVP.h"
#include "TA.Location.Wizard.fm.h"
#include "TA.WorkSchedule.Wizard.fm.h"
#include "UI.ResStr.h"

namespace {
// The order matters: RefreshGrid fills eight columns from ceName on by index, and the constructor
// hides ceBranch to ceTask as one range. A new column must keep both runs unbroken.
enum TCalendarEmployeeColumn { ceCode, ceName, ceBranch, ceHRGroup, ceDepartment, ceCategory, ceProject, ceJob, ceTask, ceTraveller, ceAction, ceCount };
} // namespace

TfmCalendarEmployee::TfmCalendarEmployee(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmCalendarEmployee"));
    setWindowTitle(QStringLiteral("Maintain Calendar"));
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(this);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("Year"), left));
    FYearBox = new QSpinBox(left);
    FYearBox->setObjectName(QStringLiteral("edYear"));
    FYearBox->setRange(2010, 9999);
    FYearBox->setMinimumWidth(80);
    tools->addWidget(FYearBox);
    tools->addStretch(1);
    FWizard = new QToolButton(left);
    FWizard->setObjectName(QStringLiteral("btnWizard"));
    FWizard->setPopupMode(QToolButton::MenuButtonPopup);
    FWizard->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(FWizard);
    FWizardAction = menu->addAction(QStringLiteral("Wizard"));
    FWizardAction->setObjectName(QStringLiteral("actWizard"));
    FCopyAction = menu->addAction(QStringLiteral("Copy From"));
    FCopyAction->setObjectName(QStringLiteral("actCopyFrom"));
    FClearAction = menu->addAction(QStringLiteral("Clear All"));
    FClearAction->setObjectName(QStringLiteral("actClearAll"));
    FWizard->setMenu(menu);
    // The default action makes a click on the button itself start the wizard, while the arrow
    // beside it opens the menu with all three commands.
    FWizard->setDefaultAction(FWizardAction);
    tools->addWidget(FWizard);
    leftLayout->addLayout(tools);
    FGrid = new QTableWidget(0, ceCount, left);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->setHorizontalHeaderLabels({ QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Branch"), QStringLiteral("HR Group"),
        QStringLiteral("Department"), QStringLiteral("Category"), QStringLiteral("Project"), QStringLiteral("Job"), QStringLiteral("Task"),
        QStringLiteral("Traveller"), QString() });
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::NoSelection);
    FGrid->verticalHeader()->setVisible(false);
    // These columns are filled with data but not shown.
    for (int c = ceBranch; c <= ceTask; ++c)
        FGrid->setColumnHidden(c, true);
    FGrid->setColumnWidth(ceCode, 90);
    FGrid->setColumnWidth(ceAction, 120);
    FGrid->setColumnWidth(ceTraveller, 70);
    // The name takes the width left: read whole, never cut.
    FGrid->horizontalHeader()->setSectionResizeMode(ceName, QHeaderView::Stretch);
    FGrid->horizontalHeader()->setStretchLastSection(false);
    leftLayout->addWidget(FGrid, 1);
    // Until a calendar is opened the right side says how to open one.
    auto* right = new QStackedWidget(splitter);
    auto* hint = FHint = new QLabel(right);
    hint->setObjectName(QStringLiteral("lbHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: palette(mid); font-size: 11pt;"));
    right->addWidget(hint);
    FPages = new QTabWidget(right);
    FPages->setObjectName(QStringLiteral("DockSite"));
    FPages->setTabsClosable(true);
    right->addWidget(FPages);
    // Index 0 of the stack is the hint and 1 the tabs. The tab widget also signals when its last
    // page goes, with no current page left, which brings the hint back.
    connect(FPages, &QTabWidget::currentChanged, right, [this, right] { right->setCurrentIndex(FPages->count() > 0 ? 1 : 0); });
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 490, 790 });
    layout->addWidget(splitter);

    connect(FWizardAction, &QAction::triggered, this, [this] { TDialogs::Guard([this] { Wizard(); }); });
    connect(FCopyAction, &QAction::triggered, this, [this] { TDialogs::Guard([this] { CopyFrom(); }); });
    connect(FClearAction, &QAction::triggered, this, [this] { TDialogs::Guard([this] { ClearAll(); }); });
    // The comparison skips a value that is already the current year, so only a real change reloads
    // the employees.
    connect(FYearBox, &QSpinBox::valueChanged, this, [this](int year) {
        if (year != FYear)
            TDialogs::Guard([this, year] { SetYear(year); });
    });
}

// The pages are closed here, while the tab widget still exists; as a child widget it is destroyed
// only later, by the QWidget destructor.
TfmCalendarEmployee::~TfmCalendarEmployee()
{
    if (FDockSite)
        for (const QString& page : FDockSite->Pages())
            FDockSite->ClosePage(page);
}

// Starts over for a type: a new dock site, no remembered ticks and the year of the working date.
void TfmCalendarEmployee::SetType(QChar value)
{
    FType = value.toUpper();
    FDockSite = TDockSitePresenter::New(FPages);
    FChecked.clear();
    FGrid->setColumnHidden(ceTraveller, FType != QLatin1Char('L'));
    FYear = 0;
    // The box is blocked so that its change signal does not load the year once before SetYear
    // does. The value is read back from the box because its range clamps it: a working date in
    // 2009 would give 2010.
    const QSignalBlocker quiet(FYearBox);
    FYearBox->setValue(TAppSession::WorkingDate().Year());
    SetYear(FYearBox->value());
}

// Can be called from code or from the year box. In the first case the box is brought into line
// with its signals blocked, or it would call back into SetYear.
void TfmCalendarEmployee::SetYear(int year)
{
    FYear = year;
    if (FYearBox->value() != year) {
        const QSignalBlocker quiet(FYearBox);
        FYearBox->setValue(year);
    }
    // For locations a past year disables the whole button, and with it the menu, so none of the
    // three commands can be started there. The current year and later ones stay enabled.
    if (FType == QLatin1Char('L'))
        FWizard->setEnabled(year >= TAppClock::Today().Year());
    LoadEmployees();
    RefreshGrid();
}

void TfmCalendarEmployee::LoadEmployees()
{
    FEmployees = ReadCalendarYearEmployees(TAppSession::Broker(), FYear, FType == QLatin1Char('L'));
}

// Code E01 in 2024 gives "E01 - 2024". View docks pages under this text and Validate looks them up
// by it, so both must build it here. With the year in it, one employee can have pages open for
// several years.
QString TfmCalendarEmployee::PageCaption(const QString& code) const
{
    return QStringLiteral("%1 - %2").arg(code).arg(FYear);
}

// Rebuilds every row from FEmployees. Ticks come back from FChecked, not from the old rows, so a
// tick made since the last Validate is lost.
void TfmCalendarEmployee::RefreshGrid()
{
    // Who has days in the year now.
    if (FType == QLatin1Char('C'))
        FEmployees = ReadCalendarYearEmployees(TAppSession::Broker(), FYear, false);
    FGrid->setUpdatesEnabled(false);
    FGrid->setRowCount(0);
    for (const TTACalendarEmployee& e : FEmployees) {
        const int row = FGrid->rowCount();
        FGrid->insertRow(row);
        auto* code = new QTableWidgetItem(e.Code);
        code->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        code->setCheckState(Qt::Unchecked);
        FGrid->setItem(row, ceCode, code);
        const QString texts[] = { e.Name, e.Branch, e.HRGroup, e.Department, e.Category, e.Project, e.Job, e.Task };
        // The groups' codes (all but the name): a new company's default
        // code shows as none.
        for (int c = 0; c < 8; ++c)
            FGrid->setItem(row, ceName + c, new QTableWidgetItem(c == 0 ? texts[c] : ShownCode(texts[c])));
        FGrid->setItem(row, ceTraveller, new QTableWidgetItem(e.IsTraveller ? QStringLiteral("Yes") : QString()));
        const bool location = FType == QLatin1Char('L');
        // A location page can be opened for anyone listed, since a traveller may have no places
        // yet. A schedule page needs an employee with days in the year, so without them the row
        // has no button.
        if (location || e.Scheduled) {
            auto* view = new QPushButton(location ? QStringLiteral("View Location") : QStringLiteral("View Schedule"), FGrid);
            view->setObjectName(QStringLiteral("btnView_%1").arg(e.Code));
            // The click handler keeps its own copy of the code, because FEmployees is replaced
            // when the year is read again.
            const QString c = e.Code;
            connect(view, &QPushButton::clicked, this, [this, c] { TDialogs::Guard([this, c] { View(c); }); });
            FGrid->setCellWidget(row, ceAction, view);
        }
        // Codes no longer listed simply find no row; their entry stays in the map and is used if
        // they are listed again.
        if (const auto it = FChecked.find(e.Code); it != FChecked.end()) {
            it->second = row;
            code->setCheckState(Qt::Checked);
        }
    }
    FGrid->setUpdatesEnabled(true);
    // The hint says what to do: with nobody listed, how someone comes to be.
    if (!FEmployees.empty())
        FHint->setText(QStringLiteral("Tick the employees the Wizard, Copy From and Clear All commands are for, or open an employee's "
                                      "calendar with the button on his row."));
    else if (FType == QLatin1Char('L'))
        FHint->setText(FormatResString(rc_NoTravellerToLocate, { FYear }));
    else
        FHint->setText(FormatResString(rc_NoEmployeeOfTheYear, { FYear }));
}

void TfmCalendarEmployee::CheckEmployees(const QStringList& codes)
{
    for (int r = 0; r < FGrid->rowCount(); ++r)
        FGrid->item(r, ceCode)->setCheckState(codes.contains(FGrid->item(r, ceCode)->text()) ? Qt::Checked : Qt::Unchecked);
}

QStringList TfmCalendarEmployee::CheckedEmployees() const
{
    QStringList out;
    for (int r = 0; r < FGrid->rowCount(); ++r)
        if (FGrid->item(r, ceCode)->checkState() == Qt::Checked)
            out << FGrid->item(r, ceCode)->text();
    return out;
}

// An empty selection and an open page are both refused with a message. The open page is looked up
// for the current year only, so a page of the same employee for another year does not block the
// command.
bool TfmCalendarEmployee::Validate()
{
    const QStringList checked = CheckedEmployees();
    if (checked.isEmpty()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_SelectAtLeastOneEmployee));
        return false;
    }
    FChecked.clear();
    for (const QString& code : checked) {
        if (FDockSite && FDockSite->Find(PageCaption(code))) {
            TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_CloseOpenedCalendarForSelectedEmployees, { PageCaption(code) }));
            return false;
        }
        FChecked[code] = -1;
    }
    return true;
}

// Both wizards get year and employees before they are shown. A schedule wizard that is cancelled
// leaves the grid alone.
void TfmCalendarEmployee::Wizard()
{
    if (!Validate())
        return;
    if (FType == QLatin1Char('L')) {
        TfmLocationWizard wizard(this);
        wizard.SetYear(FYear);
        wizard.SetEmployees(CheckedEmployees());
        // The wizard closes with Cancel after its run too.
        TDialogs::Current()->ShowDialog(wizard);
        RefreshGrid();
        return;
    }
    TfmWorkScheduleWizard wizard(this);
    wizard.SetYear(FYear);
    wizard.SetEmployees(CheckedEmployees());
    if (TDialogs::Current()->ShowDialog(wizard))
        RefreshGrid();
}

void TfmCalendarEmployee::CopyFrom()
{
    if (!Validate())
        return;
    const QStringList targets = CheckedEmployees();
    TfmCalendarConfirmation confirm(this);
    confirm.SetYear(FYear);
    confirm.SetType(FType);
    // Validate has ensured at least one target, so the count is above zero and the dialog asks for
    // a source employee. From its OK the dates and the source are known to be filled in.
    confirm.SetCount(int(targets.size()));
    if (!TDialogs::Current()->ShowDialog(confirm))
        return;
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    const QString source = confirm.Employee();
    if (FType == QLatin1Char('L')) {
        // Each place on its own date, from the first date that may be written.
        TLocation_Processor locations(FYear);
        locations.AddItem(broker, confirm.DateFrom(), confirm.DateTo(), source);
        TTAScheduleRun(broker, FYear)
            .Run(locations, targets, LoadResString(rc_CopyLocation),
                [&source](const QString& e) { return FormatResString(rc_CopyingLocationForEmployeeFromEmployee, { e, source }); },
                [](TLocation_Processor& p, const QString&) { p.Process(); });
        RefreshGrid();
        return;
    }
    TWorkSchedule_Processor processor(FYear, std::make_shared<TTA_DBCalendarStore>(broker));
    // The source and the range are given to the processor once, before the run; the run then calls
    // ProcessWorkSchedule on that same processor for the targets.
    processor.ProcessCalendarDates(source, confirm.DateFrom(), confirm.DateTo());
    TTAScheduleRun run(broker, FYear);
    // Conflicts are resolved after the run has returned, so a failure there may follow changes
    // already made. The grid is therefore reread on the failing path too, before the exception
    // goes on to Guard.
    try {
        run.Run(processor, targets, LoadResString(rc_CopySchedule),
            [&source](const QString& e) { return FormatResString(rc_CopyingScheduleForEmployeeFromEmployee, { e, source }); },
            [](TWorkSchedule_Processor& p, const QString&) { p.ProcessWorkSchedule(false, true, true); });
        run.ResolveConflicts(processor, this);
    } catch (...) {
        RefreshGrid();
        throw;
    }
    RefreshGrid();
}

// SetCount is not called on the dialog, so its count stays 0 and it hides the source employee and
// words its message for clearing.
void TfmCalendarEmployee::ClearAll()
{
    if (!Validate())
        return;
    TfmCalendarConfirmation confirm(this);
    confirm.SetYear(FYear);
    confirm.SetType(FType);
    if (!TDialogs::Current()->ShowDialog(confirm))
        return;
    if (FType == QLatin1Char('L')) {
        // Past places are not touched: only dates from the processor's on.
        TLocation_Processor locations(FYear);
        // Starts at the later of the two dates and includes the last one. If DateFrom is 1
        // January, the processor's date 10 May and DateTo 12 May, three items are added: 10, 11
        // and 12 May. With DateTo in April the loop adds none.
        for (TDateTime d = std::max(confirm.DateFrom(), locations.GetDate()); d <= confirm.DateTo(); d = d.AddDays(1))
            locations.AddItem(d, QString(), QString(), 0);
        TTAScheduleRun(TAppSession::Broker(), FYear)
            .Run(locations, CheckedEmployees(), LoadResString(rc_ClearLocation),
                [](const QString& e) { return FormatResString(rc_ClearingLocationForEmployee, { e }); },
                [](TLocation_Processor& p, const QString&) { p.Clear(); });
        return;
    }
    TWorkSchedule_Processor processor(FYear);
    // One entry per day, both ends included: 1 to 3 May adds three. The dialog has checked the
    // order, so the range holds at least one day.
    for (TDateTime d = confirm.DateFrom(); d <= confirm.DateTo(); d = d.AddDays(1))
        processor.AddDate(d, TWorkSchedule_Info(3, QString()));
    TTAScheduleRun run(TAppSession::Broker(), FYear);
    run.Run(processor, CheckedEmployees(), LoadResString(rc_ClearSchedule),
        [](const QString& e) { return FormatResString(rc_ClearingScheduleForEmployee, { e }); },
        [](TWorkSchedule_Processor& p, const QString&) { p.ProcessNoWorkSchedule(true, false, true); });
}

// An open page is activated rather than docked twice. Without a dock site, that is before SetType,
// nothing happens.
void TfmCalendarEmployee::View(const QString& code)
{
    if (!FDockSite)
        return;
    const QString caption = PageCaption(code);
    if (FDockSite->Activate(caption))
        return;
    if (FType == QLatin1Char('L'))
        FDockSite->DockForm(caption, TLocationPresenter::New(FYear, code, TAppSession::Broker()), caption);
    else
        FDockSite->DockForm(caption, TSchedulePresenter::New(FYear, code, TAppSession::Broker()), caption);
}

void TfmCalendarEmployee::closeEvent(QCloseEvent* event)
{
    // Each page, last first, may keep the screen open.
    if (FDockSite) {
        // A page that refuses to close stops the loop and keeps this screen open, but those closed
        // before it stay closed. With pages A, B and C, if B refuses, C has already been closed
        // and A has not been asked.
        QStringList pages = FDockSite->Pages();
        for (auto it = pages.rbegin(); it != pages.rend(); ++it)
            if (QWidget* page = FDockSite->Find(*it); page && !page->close()) {
                event->ignore();
                return;
            }
    }
    QWidget::closeEvent(event);
}
