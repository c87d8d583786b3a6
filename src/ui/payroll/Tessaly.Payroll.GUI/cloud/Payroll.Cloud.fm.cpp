/*
 * Builds the cloud synchronisation screen and connects it to the controller that does the
 * exchange. The constructor lays out buttons, status labels and pages, then registers callbacks
 * through which the controller fills the pages and reports progress. The start actions all end in
 * SyncCloud, which checks the choices, posts pending edits, locks the inputs and calls the
 * controller's Sync. OnAfterSync undoes that locking, so the two must be kept in step. The enabled
 * state of FSync doubles as the sign of a running synchronisation, which FormCloseQuery reads.
 */
#include "Payroll.Cloud.fm.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Cloud.TimeAttendance.fm.h"
#include "Cloud.LeaveApp.fm.h"
#include "Cloud.PendingClaim.fm.h"
#include "Cloud.Publish.h"
#include "Cloud.Report.Picker.h"
#include "DataSnap.Session.h"
#include "Date.Edit.h"
#include "Dialog.Service.h"
#include "Options.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Reports.h"
#include "UI.Icons.h"

namespace {

QToolButton* CloudSyncButton(QWidget* owner, const char* name, const QString& caption, const QString& image)
{
    auto* b = new QToolButton(owner);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setIcon(TUIIcons::Icon(image, caption));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setMinimumHeight(30);
    return b;
}

// With no current session the answer is false, so a screen built without a login shows no pages
// and does not offer the fetch-again action.
bool CloudRight(const char16_t* id)
{
    const auto session = TAppSession::Current();
    return session && session->HasRight(QString::fromUtf16(id));
}

// The days whose clock records are fetched again, asked of the clerk:
// from the first of the working date's month to the day before it.
bool CloudAskFetchAgain(QWidget* owner, TDateTime& from, TDateTime& to)
{
    // The dialog lives on the stack and owns the widgets made below, so the dates must be read
    // from the boxes before this function returns.
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("dlgFetchClockRecordsAgain"));
    dialog.setWindowTitle(QStringLiteral("Fetch Clock Records Again"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* note = new QLabel(LoadResString(rc_CloudFetchAgainNote), &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout();
    const QDate working = TAppSession::WorkingDate().ToDate();
    // The program's date editor: a date typed whole ("30/04/2024") is the
    // date taken, never one whose month a separator skipped.
    const auto dateBox = [&](const char* name, QDate value) {
        auto* box = new TDateEdit(value, &dialog);
        box->setObjectName(QLatin1String(name));
        box->setCalendarPopup(true);
        DateEdit::SetDateRange(box);
        return box;
    };
    auto* fromBox = dateBox("edFetchFrom", QDate(working.year(), working.month(), 1));
    // On the first of a month the day before falls in the previous month, ahead of From, so the
    // working date itself is used. Working date 15 May gives 1 May to 14 May; working date 1 May
    // gives 1 May to 1 May, not 30 April.
    auto* toBox = dateBox("edFetchTo", working.addDays(-1) < fromBox->date() ? working : working.addDays(-1));
    form->addRow(QStringLiteral("From"), fromBox);
    form->addRow(QStringLiteral("To"), toBox);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Only the caption changes: the button keeps its accept role, so the accepted signal still
    // fires for it.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Fetch"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(420, dialog.sizeHint().height());
    // On cancel, from and to are left untouched; the caller must test the result before using
    // them.
    if (!TDialogs::Current()->ShowDialog(dialog))
        return false;
    from = TDateTime::FromDate(fromBox->date());
    to = TDateTime::FromDate(toBox->date());
    return true;
}

} // namespace

// The callbacks given to the controller read the page pointers when they are called, not when they
// are registered, so the pages can be created further down. They must all exist before a first run
// starts, because SyncCloud and the load callbacks use them without a null check.
TfmZevodavIviri::TfmZevodavIviri(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmZevodavIviri"));
    setWindowTitle(QStringLiteral("Cloud Sync (Zire Dizev)"));
    const IDataSnapBrokerPtr broker = TAppSession::Broker();

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->addStretch(1);
    FSync = CloudSyncButton(this, "btnSync", QStringLiteral("Sync All"), QStringLiteral("Edit.Refresh"));
    auto* syncMenu = new QMenu(FSync);
    // The three flags are passed through to the controller's Sync in the same order: resync, leave
    // applications, clock records. Resync sets all three, while a plain click on the button leaves
    // the first one off.
    syncMenu->addAction(QStringLiteral("Resync"), this, [this] { TDialogs::Guard([this] { SyncCloud(true, true, true); }); })->setObjectName(QStringLiteral("miResync"));
    FSync->setMenu(syncMenu);
    // In this mode a click on the button's face emits clicked and starts the usual run; the menu
    // opens from the arrow alone.
    FSync->setPopupMode(QToolButton::MenuButtonPopup);
    FUpdate = CloudSyncButton(this, "btnUpdate", QStringLiteral("Update Payroll"), QStringLiteral("Edit.Refresh"));
    auto* updateMenu = new QMenu(FUpdate);
    updateMenu->addAction(QStringLiteral("Update Leave Applications Only"), this, [this] { TDialogs::Guard([this] { SyncCloud(false, true, false); }); })
        ->setObjectName(QStringLiteral("miUpdateOmbrel"));
    updateMenu->addAction(QStringLiteral("Update Clock Records Only"), this, [this] { TDialogs::Guard([this] { SyncCloud(false, false, true); }); })
        ->setObjectName(QStringLiteral("miUpdateCorvane"));
    FUpdate->setMenu(updateMenu);
    FUpdate->setPopupMode(QToolButton::MenuButtonPopup);
    // FSync and FUpdate take turns: the screen opens with FSync, and OnUpdateButtonVisible swaps
    // them. Both start the same run when clicked and differ in their menus.
    FUpdate->setVisible(false);
    FStop = CloudSyncButton(this, "btnStopSync", QStringLiteral("Stop Sync"), QStringLiteral("Edit.CancelDoc"));
    for (QToolButton* b : { FSync, FUpdate })
        connect(b, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { SyncCloud(false, true, true); }); });
    // Days of clock records fetched again, from either menu.
    if (CloudRight(ar_Manage_Cloud_TimeAttendance))
        for (QMenu* menu : { syncMenu, updateMenu })
            menu->addAction(QStringLiteral("Fetch Clock Records Again..."), this, [this] { TDialogs::Guard([this] { FetchAgain(); }); })
                ->setObjectName(QStringLiteral("miFetchAgain"));
    // Nothing to stop until a run starts.
    FStop->setEnabled(false);
    connect(FStop, &QToolButton::clicked, this, [this] { btnStopSyncClick(); });
    top->addWidget(FSync);
    top->addWidget(FUpdate);
    top->addWidget(FStop);
    layout->addLayout(top);

    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(FPages, 1);
    auto* bottom = new QHBoxLayout();
    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("lbStatus"));
    // Plain text keeps angle brackets in a message from being taken as markup.
    FStatus->setTextFormat(Qt::PlainText);
    // The whole message, on as many lines as it takes.
    FStatus->setWordWrap(true);
    // With the horizontal size hint ignored, a long message wraps within the width the layout
    // gives it instead of forcing the window wider.
    FStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FLastSynced = new QLabel(this);
    FLastSynced->setObjectName(QStringLiteral("lbLastSynced"));
    FLastSynced->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bottom->addWidget(FStatus, 1);
    bottom->addWidget(FLastSynced);
    layout->addLayout(bottom);

    // The rights, once.
    const bool manageLeaveApp = CloudRight(ar_Manage_Cloud_LeaveApp);
    // These flags go both to the controller and to the page table below, so what a run may handle
    // and which tabs are shown rest on the same reading of the rights.
    const bool manageClaim = CloudRight(ar_Manage_Cloud_PendingClaim);
    const bool managePayroll = CloudRight(ar_Manage_Cloud_Payroll);
    const bool manageTimeAttendance = CloudRight(ar_Manage_Cloud_TimeAttendance);

    const auto ui = std::make_shared<TQtUIThread>(this);
    FController = TZevodavIviri_Controller::Create(broker, ui);
    if (const auto session = TAppSession::Current())
        FController->SetUserName(session->User()).SetSession(session);
    FController->SetOnAfterSync([this](auto) { OnAfterSync(); })
        .SetOnUpdateStatus([this](auto, const QString& t) { OnUpdateStatus(t); })
        .SetOnUpdateLastSynced([this](auto, const QString& t) { OnUpdateLastSynced(t); })
        .SetOnLoadLeaveApp([this](auto, const TLeaveApps& apps) { TDialogs::Guard([&] { FForm_LeaveApp->Load(apps); }); })
        .SetOnLoadLeaveAppLog([this](auto, const TLeaveAppLogs& logs) { TDialogs::Guard([&] { FForm_LeaveApp->LoadLeaveAppLog(&logs); }); })
        .SetOnLoadClaimTran([this](auto, TClaimTrans claims) { TDialogs::Guard([&] { FForm_PendingClaim->Load(std::move(claims)); }); })
        .SetOnLoadTimeAttendance([this](auto, const TTimeAttendanceDataSets& d, const std::array<TDateTime, 2>& dates) { FForm_TimeAttendance->Load(d, dates); })
        .SetManageClaim(manageClaim)
        .SetManageLeaveApp(manageLeaveApp)
        .SetManagePayroll(managePayroll)
        .SetManageTimeAttendance(manageTimeAttendance)
        .SetOnUpdateButtonVisible([this](auto, bool v) { OnUpdateButtonVisible(v); })
        .SetOnError([](auto, const QString& t) { TDialogs::Current()->ShowMessage(TQuestionKind::Error, t); })
        .SetOnInformation([](auto, const QString& t) { TDialogs::Current()->ShowMessage(TQuestionKind::Information, t); })
        .SetPublishPayslip(&TCloudPublish::Payslip)
        .SetPublishEAForm(&TCloudPublish::EAForm);
    // Fills the label at once from the stored time; later changes arrive through the callback
    // registered above.
    OnUpdateLastSynced(FController->LastSynced());

    // Created without a parent on purpose: the loop over the page table gives the page its owner,
    // either the tab widget or this screen.
    FForm_LeaveApp = new TfmCloudLeaveApp(nullptr, broker);
    FForm_LeaveApp->SetOnIncludeLeaveAppLog([this](QObject*, bool v) { FController->SetIncludeLeaveAppLog(v); })
        .SetOnUpdateButtonVisible([this](QObject*, bool v) { OnUpdateButtonVisible(v); });
    FForm_PendingClaim = new TfmCloudPendingClaim(nullptr, broker);
    FForm_PendingClaim->SetOnUpdateStatus([this](QObject*, const QString& t) { OnUpdateStatus(t); });

    auto* payroll = new QWidget();
    payroll->setObjectName(QStringLiteral("pnPayroll"));
    auto* payrollLayout = new QVBoxLayout(payroll);
    FPayrollInfo = new QCheckBox(QStringLiteral("Include Employee Payroll Info"), payroll);
    FPayrollInfo->setObjectName(QStringLiteral("cbPayrollInfo"));
    FForm_Report_Payslip = new TfmCloudReportPayslip(payroll);
    FEAFormInfo = new QCheckBox(QStringLiteral("Include EA Form Info"), payroll);
    FEAFormInfo->setObjectName(QStringLiteral("cbEAFormInfo"));
    FForm_Report_EAForm = new TfmCloudReportEAForm(payroll);
    FForm_Report_EAForm->SetOnGetReport([this](QObject*, int year) { return FController->GetEAFormReport(year); });
    // The list type is spelled out because the widgets are of different classes and no common type
    // could be deduced from the braces.
    for (QWidget* w : std::initializer_list<QWidget*> { FPayrollInfo, FForm_Report_Payslip, FEAFormInfo, FForm_Report_EAForm }) {
        w->setMaximumWidth(520);
        payrollLayout->addWidget(w);
    }
    payrollLayout->addStretch(1);
    FForm_TimeAttendance = new TfmTimeAttendance(nullptr, broker);

    const struct {
        QWidget* page;
        const char* name;
        const char* caption;
        bool shown;
    } pages[] = {
        { FForm_LeaveApp, "tsLeaveApp", "Leave App", manageLeaveApp },
        { FForm_PendingClaim, "tsPendingClaim", "Pending Claim", manageClaim },
        { payroll, "tsPayroll", "Payroll", managePayroll },
        { FForm_TimeAttendance, "tsTimeAttendance", "Time Attendance", manageTimeAttendance },
    };
    // A page without its right is still created and kept as a hidden child of this screen.
    // SyncCloud and OnAfterSync call into the leave, attendance and picker widgets whatever the
    // rights are, and parenting them here also has them destroyed with the screen.
    for (const auto& p : pages) {
        p.page->setProperty("tabName", QLatin1String(p.name));
        if (p.shown)
            FPages->addTab(p.page, QLatin1String(p.caption));
        else
            p.page->setParent(this), p.page->hide();
    }
    // A user with none of the four rights gets no empty tab frame.
    FPages->setVisible(FPages->count() > 0);

    // The payroll box and the payslip report start from what the controller holds, whereas the EA
    // form box starts unticked whenever the screen is built.
    FPayrollInfo->setChecked(FController->IncludePayrollInfo());
    FEAFormInfo->setChecked(false);
    FForm_Report_Payslip->SetReport(FController->PayslipReport());
}

// Stopping comes first, while the members and child widgets still exist, because the controller's
// callbacks hold a pointer to this screen.
TfmZevodavIviri::~TfmZevodavIviri()
{
    // A run still going reports into nothing once the window is gone.
    FController->StopSync();
}

// An empty stored value means no run has been recorded. Anything else is parsed by the
// controller's own reader and shown in the program's display format.
QString TfmZevodavIviri::LastSyncedCaption(const QString& stored)
{
    if (stored.isEmpty())
        return QStringLiteral("Last synced: Never");
    return QStringLiteral("Last synced: %1").arg(TZevodavIviri_Controller::ParseLastSynced(stored).ToDateTime().toString(TDisplayFormat::DateTime()));
}

// The order matters. The checks that can refuse come first and change nothing on the screen; then
// open edits are written, the leave page applies its updates, the inputs are locked, and the
// choices are handed over just before Sync. A new check that may refuse belongs above the locking,
// since OnAfterSync, which unlocks, follows a run.
void TfmZevodavIviri::SyncCloud(bool resync, bool updateOmbrel, bool updateCorvane)
{
    const auto dialogs = TDialogs::Current();
    // A ticked picker needs a report chosen; an unticked one may stay empty.
    if (FForm_Report_Payslip->GetChecked() && FForm_Report_Payslip->Report().isEmpty()) {
        dialogs->ShowMessage(TQuestionKind::Information, LoadResString(rc_SelectPayslipReport));
        return;
    }
    if (FForm_Report_EAForm->GetChecked() && FForm_Report_EAForm->Report().isEmpty()) {
        dialogs->ShowMessage(TQuestionKind::Information, LoadResString(rc_SelectEAFormReport));
        return;
    }
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // Stays empty when there is no broker, which the test below treats like a profile without the
    // setting: the user is asked to confirm if a report is to be published, and is not asked
    // otherwise.
    QString restricted;
    if (broker)
        restricted = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Profile.OPF"))->Load()->GetFieldValue(QStringLiteral("URL_Restricted")).AsString();
    if ((FForm_Report_Payslip->GetChecked() || FForm_Report_EAForm->GetChecked()) && restricted.isEmpty()
        && dialogs->Ask(TQuestionKind::Confirmation, LoadResString(rc_RestrictedCloudDriveNotTurnedOn), qb_OK | qb_Cancel) != qb_OK)
        return;
    // The run takes the attendance page's datasets: an editor left open
    // writes its value first, and the page waits for the run's end.
    FForm_TimeAttendance->PostEditors();
    // Set before ApplyUpdates, so the leave page already counts as in a run while it applies; a
    // refusal takes it back.
    FForm_LeaveApp->SetSyncCloudInProgress(true);
    if (!FForm_LeaveApp->ApplyUpdates()) {
        // A refused start leaves the log switch as it was.
        FForm_LeaveApp->SetSyncCloudInProgress(false);
        return;
    }
    // Locking is done before Sync is called, so an end notification, however early it comes, finds
    // the controls already disabled and its enabling is the last word.
    FForm_Report_Payslip->DisableControls();
    FForm_Report_EAForm->DisableControls();
    for (QWidget* w : std::initializer_list<QWidget*> { FSync, FUpdate, FEAFormInfo, FPayrollInfo, FForm_TimeAttendance })
        w->setEnabled(false);
    FStop->setEnabled(true);
    // The choices are copied into the controller here, and the widgets they come from stay
    // disabled until the run ends.
    FController->SetIncludePayrollInfo(FPayrollInfo->isChecked())
        .SetIncludeReportPayslip(FForm_Report_Payslip->GetChecked())
        .SetPayslipYear(FForm_Report_Payslip->GetYear())
        .SetPayslipMonth(FForm_Report_Payslip->GetMonth())
        .SetPayslipReport(FForm_Report_Payslip->Report())
        .SetIncludeEAFormInfo(FEAFormInfo->isChecked())
        .SetIncludeReportEAForm(FForm_Report_EAForm->GetChecked())
        .SetEAFormYear(FForm_Report_EAForm->GetYear())
        .SetEAFormReport(FForm_Report_EAForm->Report())
        .SetURL_Restricted(restricted);
    FController->Sync(resync, updateOmbrel, updateCorvane);
}

void TfmZevodavIviri::FetchAgain()
{
    TDateTime from, to;
    if (!CloudAskFetchAgain(this, from, to))
        return;
    // Equal dates pass and fetch a single day.
    if (to < from) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_DateFromMustBeEarlierThanDateTo));
        return;
    }
    // The range must be in the controller before SyncCloud starts the run. The flags that follow
    // limit that run to the clock records.
    FController->SetFetchAgain(from, to);
    SyncCloud(false, false, true);
}

// Only asks the controller to stop. The buttons stay as they are until OnAfterSync is called.
void TfmZevodavIviri::btnStopSyncClick()
{
    FController->StopSync();
}

// The counterpart of the locking in SyncCloud: a widget added to the list there must be added here
// too, or it stays disabled after the first run.
void TfmZevodavIviri::OnAfterSync()
{
    for (QWidget* w : std::initializer_list<QWidget*> { FSync, FUpdate, FEAFormInfo, FPayrollInfo, FForm_TimeAttendance })
        w->setEnabled(true);
    FStop->setEnabled(false);
    FForm_LeaveApp->SetSyncCloudInProgress(false);
    FForm_Report_Payslip->EnableControls();
    FForm_Report_EAForm->EnableControls();
}

void TfmZevodavIviri::OnUpdateStatus(const QString& text)
{
    // Works on a copy, since replace changes the string in place. The label gets the message with
    // line breaks turned into spaces, while the tooltip keeps them.
    FStatus->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    FStatus->setToolTip(text);
}

void TfmZevodavIviri::OnUpdateLastSynced(const QString& text)
{
    FLastSynced->setText(LastSyncedCaption(text));
}

// Keeps exactly one of the two start buttons visible. Both the controller and the leave page call
// it.
void TfmZevodavIviri::OnUpdateButtonVisible(bool visible)
{
    FUpdate->setVisible(visible);
    FSync->setVisible(!visible);
}

// A run in progress refuses the close whatever the user answers about his edits; without a run,
// the close goes ahead if there are no edits or he agrees to discard them.
bool TfmZevodavIviri::FormCloseQuery()
{
    // Hiding FSync in favour of FUpdate does not affect this, as visibility and enabling are
    // separate. Disabling the whole screen would, because isEnabled also follows the parents.
    const bool running = !FSync->isEnabled();
    if (running)
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_SyncInProgress));
    if (FForm_TimeAttendance->IsEdited()) {
        if (TDialogs::Current()->Ask(TQuestionKind::Information, LoadResString(rc_DoYouWantToDiscardChanges), qb_Yes | qb_No) != qb_Yes)
            return false;
        // Clears the mark so that the question is not repeated for edits already given up.
        FForm_TimeAttendance->SetIsEdited(false);
    }
    return !running;
}

void TfmZevodavIviri::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}
