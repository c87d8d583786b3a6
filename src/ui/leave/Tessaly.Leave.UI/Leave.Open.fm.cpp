/*
 * Shows a tile for each leave year and runs the commands on it. The groups creator reads the years
 * and their leave days, the view draws them, and the controller gets the view's selections,
 * openings and menu requests. The controller keeps a copy of the current tile; its commands take
 * the year from that copy and show what they make as a document. The page keeps the change counts
 * seen at its last fill and refills when they differ, so the counts and the tiles must be read in
 * step.
 */
#include "Leave.Open.fm.h"

#include "Leave.Processor.fm.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

#include "App.Command.h"
#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Leave.MVP.h"
#include "Leave.Reads.h"
#include "Leave.Setup.h"
#include "Leave.Years.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Command.Table.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"
#include "Values.h"

namespace {

// The last millisecond of the year, so that a range ending here takes in 31 December whole and not
// just its midnight.
TDateTime OpenLeaveYearEnd(int year)
{
    return TDateTime::EncodeDateTime(year, 12, 31, 23, 59, 59, 999);
}

// Throws when no company is open, so callers need no null check. The reference lives on the
// session's own pointer: use it within the call, as the callers here do, and do not store it.
const IDataSnapBroker& OpenLeaveBroker()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    return *broker;
}

int OpenLeaveWorkingYear()
{
    return TAppSession::WorkingDate().Year();
}

// The "Year" entry is more than a caption: CurrentYear() reads the year back from it, so its name
// and plain number must stay. Each tile built costs one read of the year's leave days.
TGroupItem OpenLeaveTile(int kind, const QString& caption, int year)
{
    TGroupItem item;
    item.Kind = kind;
    item.Caption = caption;
    item.Picture = QStringLiteral("Payroll.PastYear.48");
    item.Info.push_back(TLeave_GroupsCreator::LeaveDaysEntry(TLeave_GroupsCreator::LeaveDays(year)));
    item.Info.push_back({ QStringLiteral("Year"), QString::number(year), 0 });
    return item;
}

// A link blue while it can be clicked, grey while it cannot.
void OpenLeaveLinkEnabled(QLabel* l, bool enabled)
{
    // The text is rebuilt from the "Caption" property because the label's own text is already the
    // marked-up link. The colour stands in the anchor itself, since rich text gives links their
    // own colour whatever the label's style.
    l->setEnabled(enabled);
    l->setText(QStringLiteral("<a href=\"#\" style=\"color: %1; text-decoration: none;\">%2</a>")
                   .arg(enabled ? QStringLiteral("blue") : QStringLiteral("gray"), l->property("Caption").toString()));
}

// The caption is stored as a property before the first call of OpenLeaveLinkEnabled, which reads
// it from there.
QLabel* OpenLeaveLink(const char* name, const char* caption, QWidget* owner)
{
    auto* l = new QLabel(owner);
    l->setObjectName(QLatin1String(name));
    l->setProperty("Caption", QLatin1String(caption));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    l->setTextInteractionFlags(Qt::TextBrowserInteraction);
    l->setCursor(Qt::PointingHandCursor);
    OpenLeaveLinkEnabled(l, true);
    return l;
}

// What a command run from the page reports back: a failure is told.
void OpenLeaveRun(const char16_t* guid)
{
    // A failure is thrown, which also stops a caller that wanted to go on, as OnLeaveEntitle does.
    // A command the build does not have is only told, and any other outcome passes without a word.
    const TCommandResult r = TCommandRegistry::Application().Execute(QString::fromUtf16(guid), TAppDocuments::Current());
    if (r.Outcome == TCommandOutcome::Failed)
        throw EUserError(r.Message);
    if (r.NotInThisBuild())
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, r.Message);
}
} // namespace

// --- The tiles ------------------------------------------------------------

TBcd TLeave_GroupsCreator::LeaveDays(int year)
{
    return LeaveDaysOfYear(OpenLeaveBroker(), year);
}

TGroupInfoItem TLeave_GroupsCreator::LeaveDaysEntry(const TBcd& days)
{
    // A row of an application is one day of it: the tile tells days.
    if (days.IsZero())
        return { QStringLiteral("Leave"), QStringLiteral("No leave applied"), 1 };
    const TBcd one = TBcd::Parse(u"1");
    // Strictly more than one: 0.5 and 1 read "day", 1.5 and 2 read "days".
    const bool plural = days > one;
    return { QStringLiteral("Leave"), QStringLiteral("%1 %2 of leave").arg(days.ToString(true), plural ? QStringLiteral("days") : QStringLiteral("day")), 1 };
}

// Makes two groups in a fixed order: the working year as the single tile of the first, with kind
// 1, and the other years with kind 2. The second group stands even when it has no tiles. Throws
// when no company is open.
TGroups TLeave_GroupsCreator::CreateGroups()
{
    const int year = OpenLeaveWorkingYear();
    TGroups groups(2);
    groups[0].Caption = QStringLiteral("Current Leave");
    groups[0].Items.push_back(OpenLeaveTile(1, QStringLiteral("Year: %1").arg(year), year));
    groups[1].Caption = QStringLiteral("Other Leave");
    // The years of entitlements, then those of applications, each once;
    // ordered so that the tiles stand in the same place each time.
    QStringList years;
    for (const int y : LeaveOtherYears(OpenLeaveBroker(), year))
        years << QString::number(y);
    for (const QString& y : years)
        groups[1].Items.push_back(OpenLeaveTile(2, QStringLiteral("Year: %1").arg(y), y.toInt()));
    return groups;
}

// --- The controller -------------------------------------------------------

void TLeave_Controller::DeleteItem(const TGroupItem&)
{
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, QStringLiteral("Delete Item is under construction .."));
}

// The inquiry link needs exactly one tile, but the current tile is taken from the front of any
// selection that is not empty. An empty selection greys the link and leaves the former tile
// current. The tile is copied, so it stays valid when a refresh rebuilds the tiles.
void TLeave_Controller::SelectedItem(const TGroupSelection& selection)
{
    OpenLeaveLinkEnabled(FForm->InquiryLink(), selection.size() == 1);
    if (selection.empty())
        return;
    FCurrentItem = *selection.front();
    FHasCurrent = true;
}

// The tile is made current first, because OnOpen() takes its year from there and does nothing
// without one.
void TLeave_Controller::OpenItem(const TGroupItem& item)
{
    FCurrentItem = item;
    FHasCurrent = true;
    OnOpen();
}

// The current tile is forgotten first and set again only for a selection of exactly one, so that a
// menu command cannot act on a tile chosen earlier.
void TLeave_Controller::GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show)
{
    show = true;
    menu.clear();
    FHasCurrent = false;
    if (selection.size() != 1)
        return;
    FCurrentItem = *selection.front();
    FHasCurrent = true;
    // Only the tiles OpenLeaveTile makes with kind 1 or 2 stand for a year; others get an empty
    // menu.
    if (FCurrentItem.Kind != 1 && FCurrentItem.Kind != 2)
        return;
    // The menu is the context of each connection, which therefore ends with the menu. The command
    // is captured by value as the parameter is gone by the time the action fires, and it runs
    // inside the guard since an exception must not leave a slot.
    const auto add = [&menu](const char* caption, std::function<void()> run) {
        QAction* a = menu.addAction(QLatin1String(caption));
        QObject::connect(a, &QAction::triggered, &menu, [run] { TDialogs::Guard(run); });
    };
    add("Open...", [this] { OnOpen(); });
    menu.addSeparator();
    add("Batch Leave Application...", [this] { OnShowAll(); });
    add("Open Leave Entitlement...", [this] { OnLeaveEntitle(); });
    menu.addSeparator();
    add("Print Leave Application Report...", [this] { OnPrintLeaveApp(); });
}

// Answers 0 when the tile has no readable "Year" entry. Callers check FHasCurrent first.
int TLeave_Controller::CurrentYear() const
{
    return FCurrentItem.InfoText(QStringLiteral("Year")).toInt();
}

void TLeave_Controller::Opened(const QString& id, QWidget* form)
{
    FLastOpened = TAppDocuments::Show(id, form);
}

// The form has no owner until Opened() hands it on, so a presenter that throws while building must
// take the form with it. The document id carries the year, as "Leave.Window.2024", which keeps the
// windows of two years apart.
void TLeave_Controller::OnOpen()
{
    if (!FHasCurrent)
        return;
    const int year = CurrentYear();
    auto* form = new QWidget;
    try {
        new TLeavePresenter(form, year);
    } catch (...) {
        delete form;
        throw;
    }
    Opened(QStringLiteral("Leave.Window.%1").arg(year), form);
}

// Opens the batch grid on the year's applications, 1 January to the last moment of 31 December. As
// in OnOpen(), the new grid is deleted by hand if opening it throws, because nothing owns it yet.
void TLeave_Controller::OnShowAll()
{
    if (!FHasCurrent)
        return;
    const int year = CurrentYear();
    TGridFormSetSetup setup = TSetup_LV::NewLeaveAppBatch();
    setup.Caption = QStringLiteral("%1 - %2").arg(setup.Caption).arg(year);
    auto* set = new TGridFormSet(setup, TAppSession::Broker());
    try {
        set->Open({ { QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(year, 1, 1)) },
            { QStringLiteral("DateTo"), TValueDate::New(OpenLeaveYearEnd(year)) } });
    } catch (...) {
        delete set;
        throw;
    }
    Opened(QStringLiteral("Leave.Application.Batch.Form.%1").arg(year), set);
}

// The recalculation command runs before the grid is opened, so that the grid reads what it left
// behind; if it fails, OpenLeaveRun throws and no grid is made. The command runs even without a
// current tile. The grid is shown through LeaveShowEntitlementGrid, so it replaces the year's
// earlier one.
void TLeave_Controller::OnLeaveEntitle()
{
    OpenLeaveRun(cmd_RecalculateLeaveEntitlements);
    if (!FHasCurrent)
        return;
    TGridFormSetSetup setup = TSetup_LV::NewLeaveEntitle();
    setup.Caption = QStringLiteral("%1 - %2").arg(setup.Caption, FCurrentItem.InfoText(QStringLiteral("Year")));
    auto* set = new TGridFormSet(setup, TAppSession::Broker());
    try {
        set->Open({ { QStringLiteral("Year"), TValueInteger::New(CurrentYear()) } });
    } catch (...) {
        delete set;
        throw;
    }
    FLastOpened = LeaveShowEntitlementGrid(CurrentYear(), set);
}

void TLeave_Controller::OnPrintLeaveApp()
{
    if (!FHasCurrent)
        return;
    const int year = CurrentYear();
    auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(year, 1, 1)));
    params->Add(QStringLiteral("DateTo"), TValueDate::New(OpenLeaveYearEnd(year)));
    const IReportSetupPtr setup = TSetup_LV::NewReport_LeaveApplication();
    // Both forms are looked up before the report window is made, so that a build lacking either
    // one tells its name and opens nothing.
    for (const QString& form : { setup->ParamFormID(), setup->DataFormID() })
        if (!TFormFactoryCatalog::IsServed(form)) {
            TDialogs::Current()->ShowMessage(TQuestionKind::Information, QStringLiteral("%1 is not part of this build").arg(form));
            return;
        }
    FLastOpened = TReportWindow::NewReportWindow(QString::fromUtf16(ar_Print_Leave_Application_Report), setup, params, TAppDocuments::Current(), true);
}

// The form is made by name from the catalog, so its class is not known here and the year goes in
// as the property "Year". It must be set before the form is shown.
void TLeave_Controller::LeaveInquiry()
{
    if (!FHasCurrent)
        return;
    QWidget* form = TFormFactoryCatalog::New(QStringLiteral("Leave.Application.Inquiry.Form"), nullptr);
    if (!form) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, QStringLiteral("Leave.Application.Inquiry.Form is not part of this build"));
        return;
    }
    form->setProperty("Year", CurrentYear());
    Opened(QStringLiteral("Leave.Application.Inquiry.Form.%1").arg(CurrentYear()), form);
}

// --- The page -------------------------------------------------------------

TfmOpenLeave::TfmOpenLeave(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmOpenLeave"));
    setWindowTitle(QStringLiteral("Open Leave"));
    auto* layout = new QVBoxLayout(this);
    lbTitle = GroupArrangePageTitle(this, layout, QStringLiteral(" Open Leave"));
    ListView1 = new TGroupArrangeView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    layout->addWidget(ListView1, 1);
    auto* links = new QHBoxLayout;
    links->setContentsMargins(12, 6, 12, 10);
    lbNewLeave = OpenLeaveLink("lbNewLeave", "New Leave Application", this);
    lbInquiry = OpenLeaveLink("lbInquiry", "Leave Inquiry", this);
    // No tile is chosen yet; SelectedItem() turns the link on.
    OpenLeaveLinkEnabled(lbInquiry, false);
    links->addWidget(lbNewLeave);
    links->addSpacing(24);
    links->addWidget(lbInquiry);
    links->addStretch(1);
    layout->addLayout(links);
    // Made after the links, because the controller reaches for InquiryLink() on a selection, and
    // set on the view before the first fill.
    FController = std::make_shared<TLeave_Controller>(this);
    ListView1->SetController(FController);
    connect(lbNewLeave, &QLabel::linkActivated, this, [] { TDialogs::Guard([] { OpenLeaveRun(cmd_NewLeaveApplication); }); });
    connect(lbInquiry, &QLabel::linkActivated, this, [this] { TDialogs::Guard([this] { FController->LeaveInquiry(); }); });
    // Without an open company the page starts empty; the timer below fills it once there is one.
    if (TAppSession::Broker())
        TDialogs::Guard([this] { Refresh(); });
    auto* follow = new QTimer(this);
    follow->setInterval(1000);
    connect(follow, &QTimer::timeout, this, [this] {
        if (isVisible() && TAppSession::Broker())
            TDialogs::Guard([this] { RefreshIfChanged(); });
    });
    follow->start();
}

// The counts are read before the tiles. A change saved between the two reads then differs from
// FSeen at the next look and brings another fill; read the other way round, it would be counted as
// seen and never shown.
void TfmOpenLeave::Refresh()
{
    FSeen = Changes();
    TLeave_GroupsCreator creator;
    ListView1->Fill(creator);
}

// An entry without a value means that the connection does not count that change. Without a company
// the list is empty, which differs from a filled one, so opening a company also brings a refill.
std::vector<std::optional<uint64_t>> TfmOpenLeave::Changes() const
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    return broker ? ReadLeaveChangeCounts(*broker) : std::vector<std::optional<uint64_t>>();
}

void TfmOpenLeave::RefreshIfChanged()
{
    // A connection that counts no changes is read again each time.
    const auto now = Changes();
    // Seen 5 and 9, now 5 and 10: refill. Now 5 and 9 again: the tiles stay. Now 5 and no value:
    // refill, since nothing can be concluded from it.
    const bool unknown = std::any_of(now.begin(), now.end(), [](const auto& c) { return !c; });
    if (unknown || now != FSeen)
        Refresh();
}

// Looks for changes at once instead of waiting for the next tick of the timer, then hands the
// event on to QWidget in every case.
bool TfmOpenLeave::event(QEvent* e)
{
    if ((e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) && TAppSession::Broker())
        TDialogs::Guard([this] { RefreshIfChanged(); });
    return QWidget::event(e);
}
