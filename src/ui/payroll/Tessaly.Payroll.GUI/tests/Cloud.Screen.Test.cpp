// The cloud screen opened from the built plug-in over a company paid by a
// real run, as a clerk, against the stand-in: its four pages, a run started
// from "Sync All" with the leave applications it brings down, approving one
// (status 1, "Update Payroll" shown), the undo of a requested application
// (back to 6), the attachment pop-up, a decision without the right refused
// with no request made, the choices checked before a run starts, the
// service out of reach, the screen refusing to close during a run.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <thread>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>

#include "App.Clock.h"
#include "Cloud.PendingClaim.Report.h"
#include "Cloud.Publish.h"
#include "DataSnap.AccessRight.h"
#include "MVP.Services.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.Report.Templates.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Window.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "Cloud.StandIn.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>
#include <QtCore/QRegularExpression>
#include "DropDown.Edit.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"
#include "Report.FormSet.Screens.h"
#include <tuple>

namespace {

class CloudScreen : public ::testing::Test {
protected:
    // Runs once for the suite: three employees, one pay run over them and the company's profile.
    // The pay run is what the payslip test at the end publishes.
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Seed = new TPayrollSeed();
        QStringList codes;
        for (const char* code : { "E1", "E2", "E3" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            Seed->Employee(e);
            Seed->Db->Execute("UPDATE HR_EMP SET Name = ?, Email = ? WHERE Code = ?",
                { QStringLiteral("Person %1").arg(e.Code), e.Code.toLower() + QStringLiteral("@acme.test"), e.Code });
            codes << e.Code;
        }
        TDirectRun run;
        run.Employees = codes;
        DirectRunPay(Seed->Db, run);
        Seed->Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyName = 'Acme Sdn Bhd', BRN = '123-A', CompanyID = 42, APIVer = 1, TimeZoneBias = 480, "
                                          "URL_Quarvel = 'https://files.acme.test/s/k1'"));
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        Seed = nullptr;
    }
    void SetUp() override
    {
        // The key file lies in the fixture's temporary folder, so no key is carried over from one
        // test to the next.
        qputenv("TESSALY_SECRET_KEY_FILE", QString(Keys.path() + QStringLiteral("/secret.key")).toUtf8());
        // The address must be in the environment before a run starts; two tests replace or remove
        // it before they open the screen.
        qputenv("TESSALY_CLOUD_SERVICE", StandIn->Address().toUtf8());
        StandIn->AddCompany(1, 42, "{}");
        // The database outlives the tests, so the time stored by an earlier run has to go, or
        // "Last synced: Never" would not hold at the start of a test.
        Seed->Db->Execute(QStringLiteral("DELETE FROM SY_REGISTRY WHERE RName = 'last.synced'"));
        // Every date the tests expect hangs on this moment: the "15/03/2024 10:00 AM" of the last
        // sync, the 01/03 to 14/03 offered for fetching clock records, and March as the month the
        // claims page lists at first.
        Clock = std::make_unique<TAppClockOverride>(TDateTime::EncodeDateTime(2024, 3, 15, 10, 0, 0));
        TAppSession::SetCurrent(Clerk());
        TAppSession::SetBroker(TDataSnapBroker::New(Seed->Db, Clerk()));
        // The test keeps its own pointer to the scripted dialogs, so that it can set answers
        // beforehand and read afterwards what was told.
        Dialogs = std::make_shared<TScriptedDialogs>();
        DialogsScope = std::make_unique<TDialogsOverride>(Dialogs);
    }
    void TearDown() override
    {
        // The screen goes first, while the dialogs, the broker, the session and the fixed clock it
        // was opened under are still in place.
        Screen.reset();
        DialogsScope.reset();
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
        Clock.reset();
        qunsetenv("TESSALY_CLOUD_SERVICE");
        qunsetenv("TESSALY_SECRET_KEY_FILE");
    }
    // Signs in once and hands the same session to later tests. The account is created only while
    // the database has no users, and Seed must be set before the first call.
    static TDataSnapSessionPtr Clerk()
    {
        static const TDataSnapSessionPtr session = [] {
            if (!TAppSignIn::HasUsers(Seed->Db))
                TAppSignIn::CreateAdministrator(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
            return TAppSignIn::SignIn(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        }();
        return session;
    }
    // An hourly application is taken from 06:00 to 08:30 UTC.
    void PutLeave(int64_t key, const char* employee, int status, const char* attachments = nullptr, bool hourly = false)
    {
        // The service's form for attachments is the base64 of the file names joined by line
        // breaks, as one JSON string, or a bare null when there are none.
        QByteArray names = "null";
        if (attachments)
            names = '"' + QByteArray(attachments).toBase64() + '"';
        // The day comes from the key's last digit: key 31 is taken on 11 March, 35 on 15 March.
        // Two keys with the same last digit would share a day, and LeaveRowOf could not tell them
        // apart.
        const QString day = QStringLiteral("2024-03-%1").arg(10 + key % 10, 2, 10, QLatin1Char('0'));
        const auto at = [&](const char* time) { return hourly ? QStringLiteral("\"%1T%2:00.000Z\"").arg(day, QLatin1String(time)) : QStringLiteral("null"); };
        // The arguments fill the markers by number and not by place in the text, so the hours, %6
        // and %7, come last although they stand before the status, %4. A new marker needs its
        // argument at the matching position of the chain.
        StandIn->Put(TCloudStandIn::TKind::LeaveApp, 42,
            QStringLiteral(R"({"autokey":%1,"employee":"%2","leavedate":"%3T00:00:00.000Z","postdate":"%3T00:00:00.000Z",)"
                           R"("description":"Family matters","leavetype":"AL","leaveday":"1","leavefrom":%6,"leaveto":%7,"sign":null,)"
                           R"("source_dockey":null,"status":%4,"attachments":%5})")
                .arg(key)
                .arg(QLatin1String(employee))
                .arg(day)
                .arg(status)
                .arg(QString::fromLatin1(names))
                .arg(at("06:00"), at("08:30"))
                .toUtf8());
    }
    // The key also goes into the description and the reference, so claim 91 prints as "Clinic 91"
    // and can be found in a report's text. All claims share the code MED, which lets the claims of
    // one employee and month fall into a single row of the upper grid.
    void PutClaim(int64_t key, const char* employee, const char* postDate, const char* amount, int status, const char* attachments = nullptr)
    {
        QByteArray names = "null";
        if (attachments)
            names = '"' + QByteArray(attachments).toBase64() + '"';
        StandIn->Put(TCloudStandIn::TKind::Claim, 42,
            QStringLiteral(R"({"autokey":%1,"status":%2,"postdate":"%3","entrydate":null,"transdate":null,"employee":"%4","picode":"MED",)"
                           R"("description":"Clinic %1","ref1":"R-%1","ref2":null,"amount":"%5","note":null,"attachments":%6,"lastmodified":7})")
                .arg(key)
                .arg(status)
                .arg(QLatin1String(postDate), QLatin1String(employee), QLatin1String(amount), QString::fromLatin1(names))
                .toUtf8());
    }
    // Reads the service's copy and not the grid, so it proves that a decision was sent. Text that
    // is no number gives 0 as well, the same value as a pending claim.
    int ClaimStatus(int64_t key) const { return StandIn->Member(TCloudStandIn::TKind::Claim, 42, key, "status").toInt(); }
    int PutsOfClaims() const { return StandIn->Log().filter(QRegularExpression(QStringLiteral("^PUT .*claimtrans$"))).size(); }
    TGridView* MasterGrid() const { return Child<TGridView>("gvMaster"); }
    TGridView* DetailGrid() const { return Child<TGridView>("gvDetail"); }
    // Finds the first row of the month, whoever the employee is, or -1 when the filters leave the
    // month out. Rows are looked up again after a refresh, since their positions may change.
    int MasterRowOf(int year, int month) const
    {
        for (int r = 0; r < MasterGrid()->Model()->rowCount(); ++r)
            if (MasterGrid()->Model()->Value(r, QStringLiteral("Year")).AsInteger() == year
                && MasterGrid()->Model()->Value(r, QStringLiteral("Mth")).AsInteger() == month)
                return r;
        return -1;
    }
    // The row buttons live in a widget placed over the Status cell. The result is null when the
    // cell has no such widget or the widget has no button of that name, and tests use the null to
    // show that a button is not offered.
    QToolButton* GridButton(TGridView* grid, int row, const char* name) const
    {
        const int column = grid->Model()->ColumnOf(grid == LeaveGrid() ? QStringLiteral("Status") : grid == MasterGrid() ? QStringLiteral("Status") : QStringLiteral("Status"));
        QWidget* cell = grid->Table()->indexWidget(grid->Model()->index(row, column));
        return cell ? cell->findChild<QToolButton*>(QLatin1String(name)) : nullptr;
    }
    // Creates the screen through the form factory by its ID. The fixture keeps the ownership and
    // the returned pointer is only a view of it. The capture size is set before showing, so the
    // layout is the one the screenshots show.
    QWidget* Open()
    {
        Screen.reset(TFormFactoryCatalog::New(QStringLiteral("Payroll.Cloud.Form"), nullptr));
        EXPECT_NE(Screen, nullptr);
        Screen->resize(TOffscreenKit::CaptureSize);
        Screen->show();
        TOffscreenKit::ProcessEvents();
        return Screen.get();
    }
    // A child that is missing or of another type is reported by its name, and the null is still
    // returned. The tests that check for absence use findChild or the button helpers instead.
    template <class T> T* Child(const char* name) const
    {
        T* w = Screen->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Presses "Sync All" and lets the interface thread take the run's posts.
    void SyncAll()
    {
        Child<QToolButton>("btnSync")->click();
        // The sync button is disabled for the length of the run, so its return marks the end. The
        // loop has to keep processing events, because the run's posts reach the screen only
        // through this thread, and the 60 seconds keep a stuck run from hanging the suite.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        TOffscreenKit::ProcessEvents();
        while (!Child<QToolButton>("btnSync")->isEnabled() && std::chrono::steady_clock::now() < until)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        // Posts may still be queued when the button comes back; a few more rounds let them land
        // before the caller reads the grids.
        for (int i = 0; i < 5; ++i)
            TOffscreenKit::ProcessEvents();
    }
    TGridView* LeaveGrid() const { return Child<TGridView>("gv"); }
    TVariant LeaveValue(int row, const char* field) const { return LeaveGrid()->Model()->Value(row, QLatin1String(field)); }
    // The reverse of the day PutLeave derives: key 33 is looked for on day 13. Returns -1 when the
    // filters hide the application.
    int LeaveRowOf(int64_t key) const
    {
        // Descriptions are alike: the date tells the rows apart.
        for (int r = 0; r < LeaveGrid()->Model()->rowCount(); ++r)
            if (LeaveValue(r, "LeaveDate").AsDateTime().Day() == 10 + key % 10)
                return r;
        return -1;
    }
    // The leave grid's counterpart of GridButton, with the same null when the row does not offer
    // the button.
    QToolButton* CellButton(int row, const char* name) const
    {
        const int column = LeaveGrid()->Model()->ColumnOf(QStringLiteral("Status"));
        QWidget* cell = LeaveGrid()->Table()->indexWidget(LeaveGrid()->Model()->index(row, column));
        return cell ? cell->findChild<QToolButton*>(QLatin1String(name)) : nullptr;
    }
    // Selects the page by its caption; a caption that matches no tab leaves the current page as it
    // is.
    void ShowPage(const char* caption) const
    {
        auto* pages = Child<QTabWidget>("PageControl1");
        for (int i = 0; i < pages->count(); ++i)
            if (pages->tabText(i) == QLatin1String(caption))
                pages->setCurrentIndex(i);
        TOffscreenKit::ProcessEvents();
    }

    // Made and freed by the suite's set-up and tear-down, not by the single tests.
    static TPayrollSeed* Seed;
    QTemporaryDir Keys;
    // Created together with the fixture object, before SetUp runs, because SetUp needs its
    // address.
    std::unique_ptr<TCloudStandIn> StandIn = std::make_unique<TCloudStandIn>();
    std::unique_ptr<TAppClockOverride> Clock;
    std::shared_ptr<TScriptedDialogs> Dialogs;
    std::unique_ptr<TDialogsOverride> DialogsScope;
    std::unique_ptr<QWidget> Screen;
};

TPayrollSeed* CloudScreen::Seed = nullptr;

// Follows one screen from its first opening through a sync, an approval, the attachment pop-up and
// an undo. The steps build on each other: the approval changes which buttons are shown, and the
// filter set near the end brings in the third application.
TEST_F(CloudScreen, ASyncBringsTheLeaveApplicationsToApprove)
{
    // Of the three, 31 carries two files and 33 has status 6, a request, which the default filters
    // leave out until "Request" is ticked.
    PutLeave(31, "E1", 0, "mc-slip.pdf\nreceipt.jpg");
    PutLeave(32, "E2", 0);
    PutLeave(33, "E3", 6);
    Open();
    EXPECT_EQ(Child<QLabel>("lbLastSynced")->text(), QStringLiteral("Last synced: Never"));
    auto* pages = Child<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Leave App"));
    EXPECT_EQ(pages->tabText(3), QStringLiteral("Time Attendance"));
    EXPECT_FALSE(Child<QToolButton>("btnUpdate")->isVisible());

    SyncAll();
    // No dialog may have been told anything; a failed run would show its message here.
    EXPECT_EQ(Dialogs->Texts(), QStringList());
    EXPECT_EQ(Child<QLabel>("lbStatus")->toolTip(), QStringLiteral("Sync completed."));
    EXPECT_EQ(Child<QLabel>("lbLastSynced")->text(), QStringLiteral("Last synced: 15/03/2024 10:00 AM")); // the 12-hour clock of every screen
    // Pending and approved are shown by default; the requested one is not.
    ASSERT_EQ(LeaveGrid()->Model()->rowCount(), 2);
    // The application of 12 March stands ahead of the one of 11 March, so rows are found by
    // LeaveRowOf below and not by the order they were put in.
    EXPECT_EQ(LeaveValue(0, "Name").AsString(), QStringLiteral("Person E2"));
    // The employees' default branch, department and the like, "----", show
    // as no code in every column, shown or not.
    for (int r = 0; r < LeaveGrid()->Model()->RowCount(); ++r)
        for (int c = 0; c < int(LeaveGrid()->Model()->Columns().size()); ++c)
            EXPECT_NE(LeaveGrid()->Model()->DisplayText(r, c).trimmed(), QLatin1String("----")) << LeaveGrid()->Model()->Column(c).FieldName.toStdString();
    // The dataset still holds the dashes; only the displayed text leaves them out.
    EXPECT_EQ(LeaveValue(0, "Branch").AsString().trimmed(), QStringLiteral("----"));
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("cloud-sync-leave"));

    const int row = LeaveRowOf(31);
    ASSERT_GE(row, 0);
    ASSERT_NE(CellButton(row, "btnApprove"), nullptr);
    CellButton(row, "btnApprove")->click();
    TOffscreenKit::ProcessEvents();
    // The row is looked up anew because the approval may have refreshed the grid. Status 1 is
    // approved.
    EXPECT_EQ(LeaveValue(LeaveRowOf(31), "Status").AsInteger(), 1);
    // With a decision waiting for payroll, "Update Payroll" takes the place of "Sync All", which
    // is checked to be hidden a few lines below.
    EXPECT_TRUE(Child<QToolButton>("btnUpdate")->isVisible());
    // Its menu says what each part updates.
    QStringList parts;
    for (const QAction* a : Child<QToolButton>("btnUpdate")->menu()->actions())
        parts << a->text();
    EXPECT_EQ(parts, QStringList({ "Update Leave Applications Only", "Update Clock Records Only", "Fetch Clock Records Again..." }));
    EXPECT_FALSE(Child<QToolButton>("btnSync")->isVisible());
    EXPECT_NE(CellButton(LeaveRowOf(31), "btnUnapprove"), nullptr);
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("cloud-sync-leave-approved"));

    // The attachments of the row: its two files, by their links.
    const QModelIndex files = LeaveGrid()->Model()->index(LeaveRowOf(31), LeaveGrid()->Model()->ColumnOf(QStringLiteral("Attachments")));
    // The cell is made current and then opened for editing, since the drop-down exists only as the
    // cell's editor.
    LeaveGrid()->Table()->setCurrentIndex(files);
    LeaveGrid()->Table()->edit(files);
    TOffscreenKit::ProcessEvents();
    auto* dropDown = LeaveGrid()->Table()->findChild<TDropDownEdit*>();
    ASSERT_NE(dropDown, nullptr);
    dropDown->DropDown();
    TOffscreenKit::ProcessEvents();
    QWidget* popup = nullptr;
    // The pop-up is found by its run-time class name among all the widgets of the application, as
    // it is not a child of the screen.
    for (QWidget* w : QApplication::allWidgets())
        if (!popup && w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("TfmCloudAttachment"))
            popup = w;
    ASSERT_NE(popup, nullptr);
    QStringList names;
    for (int i = 0; i < popup->findChild<QListWidget*>()->count(); ++i)
        names << popup->findChild<QListWidget*>()->item(i)->text();
    EXPECT_EQ(names, QStringList({ "mc-slip.pdf", "receipt.jpg" }));
    // Capturing the screen does not include the pop-up, which is a window of its own. It is
    // painted in at the distance between the two windows' global positions.
    QImage shot = TOffscreenKit::Capture(Screen.get());
    {
        QPainter painter(&shot);
        painter.drawPixmap(popup->window()->mapToGlobal(QPoint()) - Screen->mapToGlobal(QPoint()), popup->window()->grab());
    }
    EXPECT_TRUE(shot.save(TOffscreenKit::ScreenshotDirectory() + QStringLiteral("/cloud-sync-leave-attachments.png")));
    // The pop-up and the cell's editor are closed before the filters change, so that no editor is
    // open while the grid is filled again.
    dropDown->CloseUp(TPopupResult::Cancel);
    LeaveGrid()->Table()->setCurrentIndex(QModelIndex());
    TOffscreenKit::ProcessEvents();

    // The requested one: approved, then undone, is a request again.
    auto* leavePage = Screen->findChild<QWidget*>(QStringLiteral("fmCloudLeaveApp"));
    // Changing the check box alone does not list the request; "Apply" does.
    leavePage->findChild<QCheckBox*>(QStringLiteral("edRequest"))->setChecked(true);
    leavePage->findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
    TOffscreenKit::ProcessEvents();
    ASSERT_EQ(LeaveGrid()->Model()->rowCount(), 3);
    const int requested = LeaveRowOf(33);
    EXPECT_EQ(LeaveValue(requested, "Status").AsInteger(), 6);
    CellButton(requested, "btnApprove")->click();
    TOffscreenKit::ProcessEvents();
    // The undo has to bring back 6, the status the application came with, and not the 0 of a
    // pending one.
    CellButton(LeaveRowOf(33), "btnUnapprove")->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(LeaveValue(LeaveRowOf(33), "Status").AsInteger(), 6);

    for (const char* page : { "Pending Claim", "Payroll", "Time Attendance" }) {
        ShowPage(page);
        TOffscreenKit::SavePng(Screen.get(), QStringLiteral("cloud-sync-%1").arg(QString::fromLatin1(page).toLower().replace(u' ', u'-')));
    }
}

// An hourly application's hours show in the company's time on the clock
// of every screen: 06:00 and 08:30 UTC eight hours on.
TEST_F(CloudScreen, AnHourlyApplicationShowsItsHoursOnTheTwelveHourClock)
{
    PutLeave(35, "E1", 0, nullptr, true);
    Open();
    SyncAll();
    const int row = LeaveRowOf(35);
    ASSERT_GE(row, 0);
    TGridModel* model = LeaveGrid()->Model();
    // The displayed text is compared, as the 12-hour form belongs to the display: 06:00 plus 480
    // minutes is 14:00, and 08:30 becomes 16:30.
    EXPECT_EQ(model->DisplayText(row, model->ColumnOf(QStringLiteral("LeaveFrom"))), QStringLiteral("02:00 PM"));
    EXPECT_EQ(model->DisplayText(row, model->ColumnOf(QStringLiteral("LeaveTo"))), QStringLiteral("04:30 PM"));
}

// Shows that the right is checked before anything is changed or sent: the row keeps its status,
// one message is told and the request log does not grow.
TEST_F(CloudScreen, ADecisionWithoutTheRightIsRefusedAndNothingIsSent)
{
    PutLeave(41, "E1", 0);
    Open();
    SyncAll();
    ASSERT_EQ(LeaveGrid()->Model()->rowCount(), 1);
    // The sync itself has filled the log, so the later check is against this count and not against
    // zero.
    const int requests = StandIn->Log().size();
    // The session without rights comes in only after the sync, which therefore ran with the full
    // ones. The empty table of rights is what makes the approval fail.
    const auto clerk = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK2"), QHash<QString, int>());
    TAppSession::SetCurrent(clerk);
    CellButton(0, "btnApprove")->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(LeaveValue(0, "Status").AsInteger(), 0);
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "You have no right to Manage Cloud Leave Application" }));
    EXPECT_EQ(StandIn->Log().size(), requests);
}

TEST_F(CloudScreen, TheChoicesAreCheckedBeforeARunStarts)
{
    Open();
    ShowPage("Payroll");
    // The boxes are clicked and not just set, so that whatever hangs on a user's click runs too.
    Screen->findChild<QWidget*>(QStringLiteral("fmCloudReportPayslip"))->findChild<QCheckBox*>(QStringLiteral("cbUpload"))->click();
    Screen->findChild<QWidget*>(QStringLiteral("fmCloudReportEAForm"))->findChild<QCheckBox*>(QStringLiteral("cbUpload"))->click();
    Child<QToolButton>("btnSync")->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "Please select the payslip report and try again." }));
    EXPECT_TRUE(Child<QToolButton>("btnSync")->isEnabled());
    EXPECT_TRUE(StandIn->Log().isEmpty());
}

TEST_F(CloudScreen, TheServiceOutOfReachEndsTheRunAndSyncMayStartAgain)
{
    qputenv("TESSALY_CLOUD_SERVICE", "http://127.0.0.1:9/api");
    Open();
    SyncAll();
    // The message names the host alone, without the port and path, and the status line's tool tip
    // repeats it.
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "Cannot reach the cloud service at 127.0.0.1" }));
    EXPECT_EQ(Child<QLabel>("lbStatus")->toolTip(), QStringLiteral("Cannot reach the cloud service at 127.0.0.1"));
    // A failed run must not store a time of last sync.
    EXPECT_EQ(Child<QLabel>("lbLastSynced")->text(), QStringLiteral("Last synced: Never"));
    EXPECT_TRUE(Child<QToolButton>("btnSync")->isEnabled());
}

// A computer without the service's address: the clerk is told what to ask
// for and the administrator where to put it, whole in the status line.
TEST_F(CloudScreen, WithoutTheServiceAddressTheClerkIsToldWhatToAskFor)
{
    const QTemporaryDir folder;
    // Settings objects created from here on look for the user's settings in an empty folder.
    // Otherwise an address set up on the machine that runs the tests could be found and the
    // message would not appear. The folder has to live until the end of the test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    qunsetenv("TESSALY_CLOUD_SERVICE");
    Open();
    SyncAll();
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    // Only the beginning is compared, because the path of the settings file follows and differs
    // from run to run.
    const QString told = Dialogs->Texts()[0];
    EXPECT_TRUE(told.startsWith(QStringLiteral("This computer is not set up for the cloud service yet: ask your administrator to give it the cloud "
                                               "service's address.\r\n(For the administrator: put the service's https address as ServiceAddress in "
                                               "the [Cloud] group of the settings file ")))
        << told.toStdString();
    // The status line shows the same words with each line break turned into a space, so a single
    // label can wrap the text to its width.
    EXPECT_EQ(Child<QLabel>("lbStatus")->text(), QString(told).replace(QStringLiteral("\r\n"), QStringLiteral(" "))) << "the line is never cut";
    // Taller than one line of its font means that the label wraps.
    EXPECT_GT(Child<QLabel>("lbStatus")->height(), Child<QLabel>("lbStatus")->fontMetrics().height()) << "it wraps";
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("cloud-sync-no-address"));
}

// "Fetch Clock Records Again..." asks for the days, defaulting to the
// working date's month up to the day before it, and runs the clock-record
// exchange with them, the days typed as typed; a period that ends before it
// starts is refused.
TEST_F(CloudScreen, ClockRecordsOfChosenDaysAreFetchedAgain)
{
    Open();
    QMenu* menu = Child<QToolButton>("btnSync")->menu();
    ASSERT_TRUE(menu);
    QAction* again = menu->findChild<QAction*>(QStringLiteral("miFetchAgain"));
    ASSERT_TRUE(again);
    QStringList defaults;
    // The script is tied to the dialog's object name and runs in place of the user. Returning true
    // accepts the dialog and false cancels it.
    Dialogs->OnDialog(QStringLiteral("dlgFetchClockRecordsAgain"), [&](QDialog& d) {
        auto* from = d.findChild<QDateEdit*>(QStringLiteral("edFetchFrom"));
        auto* to = d.findChild<QDateEdit*>(QStringLiteral("edFetchTo"));
        if (!from || !to)
            return false;
        // The offered dates are noted before they are overwritten and checked after the run.
        defaults << from->text() << to->text();
        from->setDate(QDate(2024, 3, 4));
        to->setDate(QDate(2024, 3, 6));
        d.show();
        TOffscreenKit::SavePng(&d, QStringLiteral("cloud-fetch-again"), d.size());
        return true;
    });
    // The menu item starts a run of its own, so the wait below is the one SyncAll does, without
    // its click.
    again->trigger();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    TOffscreenKit::ProcessEvents();
    while (!Child<QToolButton>("btnSync")->isEnabled() && std::chrono::steady_clock::now() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 5; ++i)
        TOffscreenKit::ProcessEvents();
    // The fixed clock stands at 15 March, so the offer runs from the first of the month to 14
    // March, the day before.
    EXPECT_EQ(defaults, QStringList({ "01/03/2024", "14/03/2024" }));
    // Nothing was fetched before: the window runs from the first day asked.
    EXPECT_EQ(StandIn->Log().filter(QStringLiteral("timeattendancelogbycompany?datefrom=2024-03-04%2000:00:00&dateto=2024-03-14%2023:59:59")).size(), 1)
        << StandIn->Log().join(u'\n').toStdString();
    EXPECT_EQ(Child<QLabel>("lbStatus")->toolTip(), QStringLiteral("Sync completed."));

    // The days typed, as a clerk types them by keyboard alone (the first
    // date, Tab, the second, Enter), are the days fetched.
    QString typedInto;
    Dialogs->OnDialog(QStringLiteral("dlgFetchClockRecordsAgain"), [&](QDialog& d) {
        d.show();
        d.activateWindow();
        // Key events go to the focused widget, and focus needs an active window. If the window
        // never becomes active the script cancels, and the checks on the typed dates fail.
        if (!QTest::qWaitForWindowActive(&d))
            return false;
        auto* from = d.findChild<QDateEdit*>(QStringLiteral("edFetchFrom"));
        from->setFocus(Qt::TabFocusReason);
        // Everything is selected first, so the typed date replaces the offered one instead of
        // being mixed into it.
        from->selectAll();
        QTest::keyClicks(from, QStringLiteral("01/02/2024"));
        QTest::keyClick(from, Qt::Key_Tab);
        // Whatever widget holds the focus after Tab gets the second date. Its name is kept and
        // checked later, which proves that one Tab is enough to leave the first box.
        QWidget* next = QApplication::focusWidget();
        typedInto = next ? next->objectName() : QString();
        QTest::keyClicks(next, QStringLiteral("29/02/2024"));
        QTest::keyClick(next, Qt::Key_Return);
        // Enter itself must have accepted the dialog; the script only reports the result.
        return d.result() == QDialog::Accepted;
    });
    again->trigger();
    TOffscreenKit::ProcessEvents();
    // The deadline set before the first fetch still applies, so both runs share its 60 seconds.
    while (!Child<QToolButton>("btnSync")->isEnabled() && std::chrono::steady_clock::now() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 5; ++i)
        TOffscreenKit::ProcessEvents();
    EXPECT_EQ(typedInto, "edFetchTo") << "Tab leaves the From box";
    // Both typed days appear as they were typed, the 29th being valid because 2024 is a leap year.
    EXPECT_EQ(StandIn->Log().filter(QStringLiteral("timeattendancelogbycompany?datefrom=2024-02-01%2000:00:00&dateto=2024-02-29%2023:59:59")).size(), 1)
        << StandIn->Log().join(u'\n').toStdString();

    // A date the box cannot read ("20/24/") is refused where Enter is
    // pressed: told, and no fetch runs with a date guessed.
    const qsizetype asked = StandIn->Log().size();
    // Starts as true so that the test cannot pass by accident: if the dialog never opens or its
    // window never becomes active, the value stays true and the check below fails.
    bool accepted = true;
    Dialogs->OnDialog(QStringLiteral("dlgFetchClockRecordsAgain"), [&](QDialog& d) {
        d.show();
        d.activateWindow();
        if (!QTest::qWaitForWindowActive(&d))
            return false;
        auto* to = d.findChild<QDateEdit*>(QStringLiteral("edFetchTo"));
        to->setFocus(Qt::TabFocusReason);
        to->selectAll();
        QTest::keyClicks(to, QStringLiteral("20/24/"));
        QTest::keyClick(to, Qt::Key_Return);
        accepted = d.result() == QDialog::Accepted;
        return accepted;
    });
    again->trigger();
    TOffscreenKit::ProcessEvents();
    EXPECT_FALSE(accepted);
    // Told messages add up over the test, so only the last one belongs to this step.
    EXPECT_EQ(Dialogs->Texts().last(), QStringLiteral("\"20/24/\" is not a date: type it as day/month/year, as 01/04/2024."));
    EXPECT_EQ(StandIn->Log().size(), asked) << "nothing is sent";

    Dialogs->OnDialog(QStringLiteral("dlgFetchClockRecordsAgain"), [&](QDialog& d) {
        // The dates are set directly this time, each valid in itself, so that only their order can
        // be refused.
        d.findChild<QDateEdit*>(QStringLiteral("edFetchFrom"))->setDate(QDate(2024, 3, 6));
        d.findChild<QDateEdit*>(QStringLiteral("edFetchTo"))->setDate(QDate(2024, 3, 4));
        return true;
    });
    again->trigger();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(Dialogs->Texts().last(), QStringLiteral("Date from must be earlier than date to"));
    EXPECT_EQ(StandIn->Log().size(), asked) << "nothing is sent";
}

// A month of one approved and one pending claim reads "Null" and offers
// the decision; approving it sends both and turns the row approved; with
// "Approved" unticked only the pending claim is listed and decided.
TEST_F(CloudScreen, AMonthIsDecidedForTheClaimsTheFiltersList)
{
    // March adds up to 120.50 + 80.00 = 200.50, while the year to date counts the approved claim
    // only, 120.50. The February claim is there to show that neither the list nor the decision
    // reaches it.
    PutClaim(51, "E1", "2024-03-04", "120.50", 1);
    PutClaim(52, "E1", "2024-03-08", "80.00", 0);
    PutClaim(53, "E1", "2024-02-08", "40.00", 0);
    Open();
    SyncAll();
    ShowPage("Pending Claim");
    // February lies outside the working month the date range starts at.
    ASSERT_EQ(MasterGrid()->Model()->rowCount(), 1);
    int march = MasterRowOf(2024, 3);
    ASSERT_EQ(march, 0);
    // "Null" is what the row shows when its claims do not share one status.
    EXPECT_EQ(MasterGrid()->Model()->Value(march, QStringLiteral("Status")).AsString(), QStringLiteral("Null"));
    EXPECT_EQ(MasterGrid()->Model()->Value(march, QStringLiteral("BillCount")).AsInteger(), 2);
    EXPECT_EQ(MasterGrid()->Model()->Value(march, QStringLiteral("TotalAmt")).AsCurrency(), 200.5_cur);
    EXPECT_EQ(MasterGrid()->Model()->Value(march, QStringLiteral("YTD")).AsCurrency(), 120.5_cur);
    // The lower grid follows the current row of the upper one, so the row has to be selected
    // before the claims are counted.
    MasterGrid()->SetCurrentRow(march);
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(DetailGrid()->Model()->rowCount(), 2);
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("cloud-pending-claim"));

    // "Approved" unticked: the month lists its pending claim only.
    Screen->findChild<QWidget*>(QStringLiteral("fmCloudPendingClaim"))->findChild<QCheckBox*>(QStringLiteral("edApproved"))->setChecked(false);
    Screen->findChild<QWidget*>(QStringLiteral("fmCloudPendingClaim"))->findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
    TOffscreenKit::ProcessEvents();
    // "Apply" fills the grid again, so the row is looked up again and selected anew.
    march = MasterRowOf(2024, 3);
    ASSERT_GE(march, 0);
    MasterGrid()->SetCurrentRow(march);
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(DetailGrid()->Model()->rowCount(), 1);
    // The month's count still covers both claims although the lower grid now lists one: the status
    // filter narrows what is decided, not what is totalled.
    EXPECT_EQ(MasterGrid()->Model()->Value(march, QStringLiteral("BillCount")).AsInteger(), 2);
    const int puts = PutsOfClaims();
    ASSERT_NE(GridButton(MasterGrid(), march, "btnApprove"), nullptr);
    GridButton(MasterGrid(), march, "btnApprove")->click();
    TOffscreenKit::ProcessEvents();
    // One more request, as the hidden approved claim is not sent again. Claim 52 turns to 1 and
    // the February claim 53 keeps its 0.
    EXPECT_EQ(PutsOfClaims(), puts + 1);
    EXPECT_EQ(ClaimStatus(52), 1);
    EXPECT_EQ(ClaimStatus(53), 0);
    EXPECT_EQ(Child<QLabel>("lbStatus")->toolTip(), QStringLiteral("Sync claim tran completed."));
    EXPECT_EQ(Dialogs->Texts(), QStringList());
}

// Rejecting one claim empties its reason; while a reason is typed the row
// offers "Apply Update" in place of its undo, which keeps the reason, closes
// the editor and sends the claim with it, once.
TEST_F(CloudScreen, ATypedRejectReasonIsSentByApplyUpdate)
{
    PutClaim(71, "E3", "2024-03-05", "30.00", 0);
    Open();
    SyncAll();
    ShowPage("Pending Claim");
    ASSERT_EQ(MasterGrid()->Model()->rowCount(), 1);
    MasterGrid()->SetCurrentRow(0);
    TOffscreenKit::ProcessEvents();
    ASSERT_EQ(DetailGrid()->Model()->rowCount(), 1);
    GridButton(DetailGrid(), 0, "btnReject")->click();
    TOffscreenKit::ProcessEvents();
    // The rejection is sent at once, without a reason, and gives status 2. The count of requests
    // is taken after it, so that only the sending of the reason is measured.
    EXPECT_EQ(ClaimStatus(71), 2);
    const int puts = PutsOfClaims();

    QTableView* table = DetailGrid()->Table();
    const QModelIndex reason = DetailGrid()->Model()->index(0, DetailGrid()->Model()->ColumnOf(QStringLiteral("RejectReason")));
    table->setCurrentIndex(reason);
    table->edit(reason);
    TOffscreenKit::ProcessEvents();
    // An item view keeps its cell editors as children of the viewport, which is where this one is
    // found and, at the end, found missing.
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("No receipt"));
    // The buttons change as soon as the text is edited, before anything is saved: the undo is gone
    // and "Apply Update" stands in its place.
    EXPECT_EQ(GridButton(DetailGrid(), 0, "btnUnreject"), nullptr);
    QToolButton* apply = GridButton(DetailGrid(), 0, "btnApplyUpdate");
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(PutsOfClaims(), puts) << "nothing is sent while the reason is typed";
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("cloud-pending-claim-apply-update"));

    // This click arrives while the editor is still open. The typed text has to be stored before
    // the claim is sent, or the service would get an empty reason.
    apply->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(DetailGrid()->Model()->Value(0, QStringLiteral("RejectReason")).AsString(), QStringLiteral("No receipt"));
    EXPECT_EQ(PutsOfClaims(), puts + 1);
    EXPECT_EQ(StandIn->Member(TCloudStandIn::TKind::Claim, 42, 71, "rejectreason"), QByteArray("\"No receipt\""));
    EXPECT_EQ(ClaimStatus(71), 2);
    EXPECT_EQ(table->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_NE(GridButton(DetailGrid(), 0, "btnUnreject"), nullptr);
    EXPECT_EQ(Dialogs->Texts(), QStringList());
}

// The pay sheet's claims page, opened from the plug-in and bound as the pay
// sheet binds it: one bar per claim code with the sum of its amounts,
// captioned by the claim type's description (a code without a type shows
// itself), read from the chart's series.
TEST_F(CloudScreen, ThePaySheetClaimsPageShowsABarPerClaimCode)
{
    // The database is shared by the suite, so both codes are removed before they are added. TOLL
    // gets no claim type on purpose.
    Seed->Db->Execute(QStringLiteral("DELETE FROM PR_CL WHERE Code IN ('MEDC', 'PARK')"));
    Seed->Db->Execute(QStringLiteral("INSERT INTO PR_CL (AutoKey, Code, Description, RowVer) VALUES (?, 'MEDC', 'Medical', 1)"),
        { Seed->Db->NextValue(QStringLiteral("PR_CL")) });
    Seed->Db->Execute(QStringLiteral("INSERT INTO PR_CL (AutoKey, Code, Description, RowVer) VALUES (?, 'PARK', 'Parking', 1)"),
        { Seed->Db->NextValue(QStringLiteral("PR_CL")) });
    std::unique_ptr<QWidget> page(TFormFactoryCatalog::New(QStringLiteral("PaySheet.Claim.Form"), nullptr));
    ASSERT_NE(page, nullptr);
    // The factory returns a plain widget; the grid and the column set are reached through the
    // interface the page also implements.
    auto* set = dynamic_cast<IGridFormSetForm*>(page.get());
    ASSERT_NE(set, nullptr);
    const IMemDataSetPtr rows = TMemDataSet::New(QStringLiteral("D_Claim"));
    TFieldDef code { QStringLiteral("CODE"), TFieldType::String, 20 };
    TFieldDef description { QStringLiteral("DESCRIPTION"), TFieldType::String, 160 };
    TFieldDef amount { QStringLiteral("AMOUNT"), TFieldType::Decimal, 0, 18, 4 };
    TFieldDef post { QStringLiteral("PostDate"), TFieldType::Date };
    rows->AddFields({ post, code, description, amount });
    // MEDC appears twice, 120.50 + 79.50 = 200.00, with descriptions unlike the claim type's. This
    // proves that the bar's caption comes from the type and not from the rows.
    for (const auto& [c, text, value] : { std::tuple { "MEDC", "Clinic", 120.5_cur }, std::tuple { "PARK", "Mall", 12_cur },
             std::tuple { "MEDC", "Dentist", 79.5_cur }, std::tuple { "TOLL", "Highway", 8.4_cur } }) {
        rows->Append();
        rows->SetValue(QStringLiteral("PostDate"), TDateTime::EncodeDate(2024, 3, 4));
        rows->SetValue(QStringLiteral("CODE"), QString::fromLatin1(c));
        rows->SetValue(QStringLiteral("DESCRIPTION"), QString::fromLatin1(text));
        rows->SetValue(QStringLiteral("AMOUNT"), value);
        rows->Post();
    }
    auto* model = new TDataSetGridModel(rows, page.get());
    TGridColumns shown;
    // Only the columns that have a field in this small dataset are handed to the model; the page
    // defines more than the four fields filled here, or may do so later.
    for (const TGridColumn& c : set->FormSetColumns())
        if (rows->FindField(c.FieldName))
            shown.push_back(c);
    model->SetColumns(shown);
    set->FormSetGrid()->SetModel(model);
    page->resize(900, 420);
    page->show();
    TOffscreenKit::ProcessEvents();

    auto* view = page->findChild<QChartView*>(QStringLiteral("gvSummary"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->chart()->series().size(), 1);
    auto* series = static_cast<QStackedBarSeries*>(view->chart()->series().first());
    EXPECT_EQ(series->name(), QStringLiteral("Amount"));
    QStringList bars;
    for (QBarSet* b : series->barSets()) {
        // A stacked series holds one value per category in each bar set. Adding them gives the
        // bar's total wherever in the set the amount stands.
        double sum = 0;
        for (int i = 0; i < b->count(); ++i)
            sum += b->at(i);
        bars << QStringLiteral("%1 %2").arg(b->label()).arg(sum, 0, 'f', 2);
    }
    // TOLL has no claim type, so its code serves as the caption.
    EXPECT_EQ(bars, QStringList({ "Medical 200.00", "Parking 12.00", "TOLL 8.40" }));
    EXPECT_FALSE(view->chart()->legend()->isVisible());
    TOffscreenKit::SavePng(page.get(), QStringLiteral("paysheet-claims"), QSize(900, 420));
    auto* levels = page->findChild<QTabWidget*>(QStringLiteral("Levels"));
    // The second tab holds the single claims: four rows, against three bars on the first.
    levels->setCurrentIndex(1);
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(set->FormSetGrid()->Model()->rowCount(), 4);
    TOffscreenKit::SavePng(page.get(), QStringLiteral("paysheet-claims-detail"), QSize(900, 420));
}

// Three claims of a month, the second refused by the service: the first
// and the third are sent, the status line shows the refusal and the error
// is told.
TEST_F(CloudScreen, AFailedClaimDoesNotStopTheOthers)
{
    for (int k : { 61, 62, 63 })
        PutClaim(k, "E2", "2024-03-05", "10.00", 0);
    Open();
    SyncAll();
    ShowPage("Pending Claim");
    ASSERT_EQ(MasterGrid()->Model()->rowCount(), 1);
    StandIn->Answer([](const TCloudStandIn::TRequest& r, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        // The refusal is matched on the key in the body. It hits claim 62 alone because the claims
        // are sent in separate requests.
        if (r.Verb == "PUT" && route == QStringLiteral("claimtrans") && r.Body.contains("\"autokey\":62")) {
            TCloudStandIn::TReply reply;
            reply.Status = 409;
            reply.Reason = "Conflict";
            reply.Body = R"({"error":"Claim 62 was changed by the employee"})";
            return reply;
        }
        return std::nullopt;
    });
    MasterGrid()->SetCurrentRow(0);
    TOffscreenKit::ProcessEvents();
    GridButton(MasterGrid(), 0, "btnApprove")->click();
    TOffscreenKit::ProcessEvents();
    // Claim 63 was sent after the refusal and is approved, while 62 keeps the service's status of
    // 0. The message is told once and also stays in the status line.
    EXPECT_EQ(ClaimStatus(61), 1);
    EXPECT_EQ(ClaimStatus(62), 0);
    EXPECT_EQ(ClaimStatus(63), 1);
    EXPECT_EQ(Child<QLabel>("lbStatus")->toolTip(), QStringLiteral("Claim 62 was changed by the employee"));
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "Claim 62 was changed by the employee" }));
}

// The history of a January row: February of the year before to January,
// labelled Feb/24 ... Jan/25, approved amounts from payroll and the
// downloaded claims, rejected ones alone when asked.
TEST_F(CloudScreen, TheHistoryChartCoversTwelveMonthsUpToTheRow)
{
    // The three cover both sides of the chart: an approved claim in January, and in November a
    // rejected 30.00 beside an approved 20.00, which must not be added together.
    PutClaim(71, "E3", "2025-01-06", "55.00", 1);
    PutClaim(72, "E3", "2024-11-06", "30.00", 2);
    PutClaim(73, "E3", "2024-11-07", "20.00", 1);
    Open();
    SyncAll();
    ShowPage("Pending Claim");
    auto* page = Screen->findChild<QWidget*>(QStringLiteral("fmCloudPendingClaim"));
    // The date range starts at the working month, March 2024, and would hide these months, so it
    // is switched off. Rejected claims are listed as well.
    page->findChild<QCheckBox*>(QStringLiteral("edDate"))->setChecked(false);
    page->findChild<QCheckBox*>(QStringLiteral("edRejected"))->setChecked(true);
    page->findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
    TOffscreenKit::ProcessEvents();
    const int january = MasterRowOf(2025, 1);
    ASSERT_GE(january, 0);
    MasterGrid()->SetCurrentRow(january);
    // The chart belongs to the History cell of the row and opens from the cell's drop-down editor,
    // so the cell is edited first.
    const QModelIndex history = MasterGrid()->Model()->index(january, MasterGrid()->Model()->ColumnOf(QStringLiteral("History")));
    MasterGrid()->Table()->setCurrentIndex(history);
    MasterGrid()->Table()->edit(history);
    TOffscreenKit::ProcessEvents();
    auto* editor = MasterGrid()->Table()->findChild<TDropDownEdit*>(QStringLiteral("edHistory"));
    ASSERT_NE(editor, nullptr);
    editor->DropDown();
    TOffscreenKit::ProcessEvents();
    QChartView* view = nullptr;
    // The drop-down is a top-level window, so the chart is searched for in the visible windows and
    // not below the screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!view && w->isVisible())
            view = w->findChild<QChartView*>(QStringLiteral("HistoryChart"));
    ASSERT_NE(view, nullptr);
    // Reads the chart back as two lists. They are filled through references because gtest's ASSERT
    // macros need a function that returns nothing; a failed one leaves only the lambda.
    const auto read = [&](QStringList& labels, QStringList& values) {
        labels.clear();
        values.clear();
        auto* axis = qobject_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(axis, nullptr);
        labels = axis->categories();
        auto* series = qobject_cast<QStackedBarSeries*>(view->chart()->series().value(0));
        ASSERT_NE(series, nullptr);
        // Each month has a bar set of its own, with its amount at its own category, so the values
        // lie on the diagonal: the tenth is the tenth set's entry at position nine.
        for (int i = 0; i < series->count(); ++i)
            values << QString::number(series->barSets().at(i)->at(i), 'f', 2);
    };
    QStringList labels, values;
    read(labels, values);
    EXPECT_EQ(labels, QStringList({ "Feb/24", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan/25" }));
    // November shows the approved 20.00 without the rejected 30.00, and January 55.00.
    EXPECT_EQ(values, QStringList({ "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "20.00", "0.00", "55.00" }));
    // The drop-down is a window of its own: drawn over the screen where it opened.
    QImage shot = TOffscreenKit::Capture(Screen.get());
    {
        QPainter painter(&shot);
        painter.drawPixmap(view->window()->mapToGlobal(QPoint()) - Screen->mapToGlobal(QPoint()), view->window()->grab());
    }
    EXPECT_TRUE(shot.save(TOffscreenKit::ScreenshotDirectory() + QStringLiteral("/cloud-pending-claim-history.png")));
    EXPECT_TRUE(view->window()->grab().save(TOffscreenKit::ScreenshotDirectory() + QStringLiteral("/claim-chart.png")));
    // The same chart is switched to rejected claims and read again: position 9, November, becomes
    // 30.00 and position 11, January, 0.00.
    view->parentWidget()->findChild<QRadioButton*>(QStringLiteral("rbRejected"))->click();
    read(labels, values);
    EXPECT_EQ(values.at(9), QStringLiteral("30.00"));
    EXPECT_EQ(values.at(11), QStringLiteral("0.00"));
}

// "Edit" on the pending claims: closing the dialog without a change sends
// and writes nothing; a corrected row goes to the cloud at once, and after
// "Save" the page shows the claim in its new month.
TEST_F(CloudScreen, TheEditDialogSendsEachCorrectedRowAndCancelSendsNothing)
{
    PutClaim(81, "E1", "2024-03-04", "120.50", 0);
    Open();
    SyncAll();
    ShowPage("Pending Claim");
    auto* page = Screen->findChild<QWidget*>(QStringLiteral("fmCloudPendingClaim"));
    // Without the date range the claim stays listed after it has moved to April.
    page->findChild<QCheckBox*>(QStringLiteral("edDate"))->setChecked(false);
    page->findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
    TOffscreenKit::ProcessEvents();
    ASSERT_EQ(MasterGrid()->Model()->rowCount(), 1);
    // "Edit" is an action of the grid's table and is found by its object name; the scripts below
    // take over once the dialog opens.
    const auto edit = [&] {
        for (QAction* a : MasterGrid()->Table()->actions())
            if (a->objectName() == QLatin1String("acEdit"))
                a->trigger();
        TOffscreenKit::ProcessEvents();
    };
    const int requests = StandIn->Log().size();
    Dialogs->OnDialog(QStringLiteral("EF_CloudPendingClaim"), [](QDialog&) { return false; });
    edit();
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList({ "EF_CloudPendingClaim" }));
    // The service still has the old amount and has seen no further request, so opening and closing
    // the dialog has no effect there.
    EXPECT_EQ(StandIn->Log().size(), requests);
    EXPECT_EQ(StandIn->Member(TCloudStandIn::TKind::Claim, 42, 81, "amount"), QByteArray("\"120.50\""));

    // This script replaces the cancelling one for the same dialog. It changes two values, presses
    // "Save" and reports whether the dialog accepted.
    Dialogs->OnDialog(QStringLiteral("EF_CloudPendingClaim"), [&](QDialog& dialog) {
        auto* grid = dialog.findChild<TGridView*>(QStringLiteral("gv"));
        EXPECT_EQ(grid->Model()->rowCount(), 1);
        grid->Model()->SetValue(0, grid->Model()->ColumnOf(QStringLiteral("Amount")), TVariant(99.9_cur));
        grid->Model()->SetValue(0, grid->Model()->ColumnOf(QStringLiteral("PostDate")), TVariant(TDateTime::EncodeDate(2024, 4, 2)));
        TOffscreenKit::SavePng(&dialog, QStringLiteral("cloud-pending-claim-edit"), QSize(900, 420));
        dialog.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    edit();
    // The count covers the whole test: two requests for the two values changed, and none from the
    // cancelled dialog.
    EXPECT_EQ(PutsOfClaims(), 2);
    EXPECT_EQ(Dialogs->Texts(), QStringList());
    ASSERT_EQ(MasterGrid()->Model()->rowCount(), 1);
    // The page was filled again after the save: the claim has left March and now stands in April
    // with the new amount.
    EXPECT_EQ(MasterGrid()->Model()->Value(0, QStringLiteral("Mth")).AsInteger(), 4);
    EXPECT_EQ(MasterGrid()->Model()->Value(0, QStringLiteral("TotalAmt")).AsCurrency(), 99.9_cur);
}

// Print lists the claims of the rows the page shows (a rejected claim with
// "Rejected" unticked is left out), one attachment row per link under the
// same key, ordered by employee and post date; page 1 is drawn by the
// preview and its text read back from the PDF of the same data.
TEST_F(CloudScreen, PrintListsTheClaimsThePageShowsWithTheirLinks)
{
    // The claims are put in neither key nor date order, and 93 is a rejected one, which the
    // default filter hides.
    PutClaim(92, "E2", "2024-03-06", "45.00", 0);
    PutClaim(91, "E1", "2024-03-09", "80.25", 1);
    PutClaim(90, "E1", "2024-03-04", "120.50", 0, "bill-a.pdf\r\nbill-b.jpg\r\nbill-c.png");
    PutClaim(93, "E3", "2024-03-05", "60.00", 2);
    Open();
    SyncAll();
    ShowPage("Pending Claim");
    auto* page = Screen->findChild<QWidget*>(QStringLiteral("fmCloudPendingClaim"));
    page->findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
    TOffscreenKit::ProcessEvents();
    // Two rows for three claims: E1's two fall in one month and share a row.
    ASSERT_EQ(MasterGrid()->Model()->rowCount(), 2);

    // The group's four listings offered by the captions a clerk reads,
    // never their names; the one with the limits chosen.
    Dialogs->Answer(1);
    // The scripted answer 1 counts from 0 and so picks the second caption, the listing with the
    // limits.
    page->findChild<QPushButton*>(QStringLiteral("btnPrint"))->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "Select Report" }));
    ASSERT_EQ(Dialogs->Choices().size(), 1u);
    EXPECT_EQ(Dialogs->Choices()[0], QStringList({ "Pending Claim", "Pending Claim With Limit Info", "Pending Claim By Branch and Department",
                                         "Pending Claim By Branch, Department and Claim" }));
    // The captions offered and the templates' names stand in the same order; the choice is made by
    // caption and the template is fetched by name.
    EXPECT_EQ(TReportTemplates::Names(QString::fromUtf16(kCloudClaimReportGroup)),
        QStringList({ "PR.Cloud.Claim.Report", "PR.Cloud.Claim.Report With Limit Info", "PR.Cloud.Claim.Report By Branch N Dept",
            "PR.Cloud.Claim.Report By Branch N Dept by Claim Code" }));
    TReportPreview* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PendingClaimPreview") && w->isVisible())
            preview = static_cast<TReportPreview*>(w);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->PageCount(), 1);
    const QString png = preview->SavePagePng(0, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("cloud-pending-claim-print.png")));
    EXPECT_FALSE(TOffscreenKit::IsBlank(QImage(png)));
    preview->close();

    // The same rows headless: the datasets and the page's text.
    std::vector<TClaimTran> claims(3);
    // The print rows below hold pointers into this vector, so it must keep its size and outlive
    // the call to Run.
    claims[0].AutoKey = 91, claims[0].PostDate = TDateTime::EncodeDate(2024, 3, 9), claims[0].Amount = 80.25_cur;
    claims[0].Description = QStringLiteral("Clinic 91");
    claims[1].AutoKey = 90, claims[1].PostDate = TDateTime::EncodeDate(2024, 3, 4), claims[1].Amount = 120.5_cur;
    claims[1].Description = QStringLiteral("Clinic 90");
    claims[1].AttachmentURLs = QStringList { "https://files.acme.test/s/k1/bill-a.pdf", "https://files.acme.test/s/k1/bill-b.jpg",
        "https://files.acme.test/s/k1/bill-c.png" };
    claims[2].AutoKey = 92, claims[2].PostDate = TDateTime::EncodeDate(2024, 3, 6), claims[2].Amount = 45_cur;
    claims[2].Description = QStringLiteral("Clinic 92");
    TCloudClaimPrintRow e2 { "E2", "Person E2", "KL", "", "", "", "", "", "", "MED", TVariant(), TVariant(), TVariant(45_cur), { &claims[2] } };
    // The total of 200.75 is 80.25 + 120.50, and the monthly limit is 150. E2's row above has
    // empty values in place of its limits, which must come out as null and not as zero.
    TCloudClaimPrintRow e1 { "E1", "Person E1", "", "", "", "", "", "", "", "MED", TVariant(150_cur), TVariant(1800_cur), TVariant(200.75_cur),
        { &claims[0], &claims[1] } };
    // Both the rows and E1's claims are passed in the wrong order, E2 first and 91 before 90. The
    // sequence read back, 90, 91, 92, therefore proves the sorting.
    const IDataProcessorPtr dp = TCloudClaimPrint::Run(Seed->Db, { e2, e1 }, QStringLiteral("ADMIN"));
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    QStringList order;
    for (main->First(); !main->Eof(); main->Next())
        order << QStringLiteral("%1 %2 %3").arg(main->FieldByName(QStringLiteral("Employee"))->AsString(),
                     main->FieldByName(QStringLiteral("AutoKey"))->AsString(),
                     main->FieldByName(QStringLiteral("MonthlyLimit"))->IsNull() ? QStringLiteral("-")
                                                                                   : main->FieldByName(QStringLiteral("MonthlyLimit"))->AsCurrency().ToString(0));
    EXPECT_EQ(order, QStringList({ "E1 90 150", "E1 91 150", "E2 92 -" }));
    // The loop has left Main past its last row. Back on the first one, claim 90 of E1, the
    // employee's dataset can be read for that row.
    main->First();
    EXPECT_EQ(dp->GetDataItems().Get(QStringLiteral("Attachment"))->RecordCount(), 3) << "the three links follow claim 90";
    EXPECT_EQ(dp->GetDataItems().Get(QStringLiteral("Employee"))->FieldByName(QStringLiteral("Name"))->AsString(), QStringLiteral("Person E1"));
    EXPECT_EQ(main->FieldMetadata(QStringLiteral("Amount")), QStringLiteral("Payroll.Value"));
    for (const char* item : { "Profile", "Option", "User", "Branch", "Department", "Claim" })
        EXPECT_TRUE(dp->GetDataItems().Contains(QLatin1String(item))) << item;

    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("claims.pdf"));
    TReportRenderer renderer(
        TReportTemplates::Get(QString::fromUtf16(kCloudClaimReportGroup), QStringLiteral("PR.Cloud.Claim.Report With Limit Info")), dp->GetDataItems());
    EXPECT_EQ(renderer.WritePdf(pdf), 1);
    // Runs of spaces and line breaks are reduced to single spaces, so the searches do not depend
    // on the page's layout.
    const QString text = ReportPdf::Text(pdf).simplified();
    for (const char* expected : { "Pending Claim", "Acme Sdn Bhd", "Person E1", "Clinic 90", "120.50", "150.00", "1,800.00", "Clinic 92", "45.00",
             "bill-b.jpg", "Printed by ADMIN" })
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf(QLatin1String("Clinic 90")), text.indexOf(QLatin1String("Clinic 91")));
    // The links are printed right under their own claim: the last of the three still comes before
    // the next claim.
    EXPECT_LT(text.indexOf(QLatin1String("bill-c.png")), text.indexOf(QLatin1String("Clinic 91")));

    // By branch, department and claim: the rows in that order, each group
    // headed, counted and summed, the whole at the end, a group of employees
    // without a branch or department read as such; the plain listing shows
    // no limits.
    {
        const QString name = QStringLiteral("PR.Cloud.Claim.Report By Branch N Dept by Claim Code");
        // The groups come from the order of the rows, so Main is put into the order that belongs
        // to this template before it is rendered. The order stays in force for the plain listing
        // further down.
        main->Sort(TCloudClaimPrint::SortOf(name));
        const QString grouped = QDir(work.path()).filePath(QStringLiteral("grouped.pdf"));
        TReportRenderer byCode(TReportTemplates::Get(QString::fromUtf16(kCloudClaimReportGroup), name), dp->GetDataItems());
        EXPECT_EQ(byCode.WritePdf(grouped), 1);
        const QString words = ReportPdf::Text(grouped).simplified();
        // In reading order: E1's claims (no branch, no department) 120.50 +
        // 80.25 = 200.75, then E2's (branch KL, no department) 45.00.
        qsizetype at = 0;
        for (const char* expected : { "Branch: (No branch)", "Department: (No department)", "Claim: MED", "Clinic 90", "Clinic 91", "Total Claim MED",
                 "200.75", "Total Department (No department)", "200.75", "Total Branch (No branch)", "200.75", "Branch: KL",
                 "Department: (No department)", "Clinic 92", "Total Branch KL", "45.00", "Grand Total", "245.75" }) {
            // Each search starts behind the previous match, so the repeated 200.75 has to appear
            // three times, for the claim, the department and the branch. A phrase that is not
            // found gives -1, which fails the check and leaves the position for the next search.
            const qsizetype found = words.indexOf(QLatin1String(expected), at);
            EXPECT_GE(found, at) << expected << " after " << at << "\n" << words.toStdString();
            if (found >= 0)
                at = found + qsizetype(qstrlen(expected));
        }
        // The heading stands above the claims it groups, and the grand total of 200.75 + 45.00 =
        // 245.75 follows the last claim.
        EXPECT_LT(words.indexOf(QLatin1String("Claim: MED")), words.indexOf(QLatin1String("Clinic 90")));
        EXPECT_LT(words.indexOf(QLatin1String("Clinic 92")), words.indexOf(QLatin1String("Grand Total")));
        const QString plainPdf = QDir(work.path()).filePath(QStringLiteral("plain.pdf"));
        // No template name is given here, and the group's plain listing is used.
        TReportRenderer plain(TReportTemplates::Get(QString::fromUtf16(kCloudClaimReportGroup)), dp->GetDataItems());
        EXPECT_EQ(plain.WritePdf(plainPdf), 1);
        EXPECT_FALSE(ReportPdf::Text(plainPdf).contains(QLatin1String("Mthly Limit")));
        EXPECT_TRUE(ReportPdf::PagePng(grouped, 1, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("cloud-pending-claim-by-code"))));
    }

    // Nothing listed: an empty listing, which the preview shows as no pages.
    const IDataProcessorPtr empty = TCloudClaimPrint::Run(Seed->Db, {}, QStringLiteral("ADMIN"));
    // With no rows the datasets still exist and are merely empty, so they can be read without a
    // check for null.
    EXPECT_EQ(empty->GetDataItems().Get(QStringLiteral("Main"))->RecordCount(), 0);
    EXPECT_EQ(empty->GetDataItems().Get(QStringLiteral("Attachment"))->RecordCount(), 0);
    TReportPreview emptyPreview;
    emptyPreview.SetReport(TReportTemplates::Get(QString::fromUtf16(kCloudClaimReportGroup)), empty);
    EXPECT_EQ(emptyPreview.PageCount(), 0);
}

// The approval log of a rejected application: "Created By" on the first
// entry, "Reverted to Pending By" on a later pending one, "ADMIN" for an
// entry without a name, times moved by the company's time zone, and the
// last rejection's description as the row's reject reason.
TEST_F(CloudScreen, TheLeaveLogShowsWhoDecidedWhat)
{
    // Status 2 is a rejected application, listed only because "Rejected" is ticked below.
    PutLeave(91, "E1", 2);
    StandIn->Answer([](const TCloudStandIn::TRequest&, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (route != QStringLiteral("leaveapps/leavebykey"))
            return std::nullopt;
        TCloudStandIn::TReply r;
        r.Headers.push_back({ "Content-Type", "application/json" });
        r.Body = R"({"leaveapplog":[{"postdate":"2024-03-01T02:00:00.000Z","description":"Filed","status":0,"name":"Ali"},)"
                 R"({"postdate":"2024-03-02T02:00:00.000Z","description":"Again","status":0,"name":null},)"
                 R"({"postdate":"2024-03-03T02:30:00.000Z","description":"No cover","status":2,"name":"Boss"}]})";
        return r;
    });
    Open();
    auto* leavePage = Screen->findChild<QWidget*>(QStringLiteral("fmCloudLeaveApp"));
    leavePage->findChild<QCheckBox*>(QStringLiteral("edRejected"))->setChecked(true);
    // The log is asked for before the sync, so the rows come in with their entries and reject
    // reasons.
    leavePage->findChild<QCheckBox*>(QStringLiteral("cbShowLeaveAppLog"))->click();
    SyncAll();
    ASSERT_EQ(LeaveGrid()->Model()->rowCount(), 1);
    LeaveGrid()->SetCurrentRow(0);
    TOffscreenKit::ProcessEvents();
    // The reason is the description of the third entry, the one with status 2.
    EXPECT_EQ(LeaveValue(0, "RejectReason").AsString(), QStringLiteral("No cover"));
    TGridModel* logs = Child<TGridView>("gv2")->Model();
    ASSERT_EQ(logs->rowCount(), 3);
    QStringList statuses;
    for (int r = 0; r < 3; ++r)
        statuses << logs->Value(r, QStringLiteral("Status")).AsString();
    // The first two entries share status 0 and differ by position: the first is the filing and the
    // second a return to pending. The second has no name and reads ADMIN.
    EXPECT_EQ(statuses, QStringList({ "Created By Ali", "Reverted to Pending By ADMIN", "Rejected By Boss" }));
    // 02:30 UTC plus the company's 480 minutes is 10:30.
    EXPECT_EQ(logs->Value(2, QStringLiteral("PostDate")).AsDateTime(), TDateTime::EncodeDateTime(2024, 3, 3, 10, 30, 0));
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("cloud-sync-leave-log"));

    // Unticked, the reasons and the log rows go.
    leavePage->findChild<QCheckBox*>(QStringLiteral("cbShowLeaveAppLog"))->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(LeaveValue(0, "RejectReason").AsString(), QString());
    EXPECT_EQ(logs->rowCount(), 0);
}

// While a run is held at the handshake the screen refuses to close; Stop
// Sync is enabled while the start controls are not, and only then.
TEST_F(CloudScreen, TheScreenStaysOpenWhileARunIsInProgress)
{
    std::atomic<bool> held { false }, release { false };
    StandIn->Answer([&](const TCloudStandIn::TRequest&, int, const QString&) -> std::optional<TCloudStandIn::TReply> {
        // The first request raises the flag and then waits for the test's release. Once that is
        // set, it and later requests pass without waiting.
        held = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::nullopt;
    });
    Open();
    EXPECT_FALSE(Child<QToolButton>("btnStopSync")->isEnabled()) << "nothing runs to be stopped";
    Child<QToolButton>("btnSync")->click();
    // This wait processes no events, so the request has to be sent from a thread other than the
    // interface's. From here on the run is known to be in progress.
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(Child<QToolButton>("btnSync")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>("cbPayrollInfo")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>("btnStopSync")->isEnabled());
    // close() returns false when the window refuses, which it does with a message and without
    // disappearing.
    EXPECT_FALSE(Screen->close());
    EXPECT_TRUE(Screen->isVisible());
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "Sync in progress, please wait." }));
    // The release has to come before the wait, as the run cannot end while its first request is
    // held.
    release = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!Child<QToolButton>("btnSync")->isEnabled() && std::chrono::steady_clock::now() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(Child<QCheckBox>("cbPayrollInfo")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>("btnStopSync")->isEnabled());
    EXPECT_TRUE(Screen->close());
}

} // namespace


// The payslips of a pay process go up as the report window prints them:
// one PDF per employee, under his code, in a PUT of "paysheet/<PRKey>".
// Publishing gives the pay process alone, so the window prints without the
// note a clerk may type on the parameter form.
TEST_F(CloudScreen, PublishingPutsThePayslipsTheReportWindowPrintsOnePerEmployee)
{
    // The highest key belongs to the latest pay process in the shared database; the suite's set-up
    // ran one.
    const int64_t prKey = Seed->Value(QStringLiteral("SELECT MAX(PRKey) FROM PT_PROCESS")).AsInt64();
    auto opening = TCatalog_Values::New();
    opening->Add(QStringLiteral("PRKey"), TValueInt64::New(prKey));
    TReportWindow window(TSetup_Payroll::NewReport_Payroll_PaySlip(), opening);
    // The note's edit box is looked up after a first run of the window. It is then emptied and the
    // window run again, so the second run prints without the note.
    window.Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    auto* note = window.findChild<QPlainTextEdit*>(QStringLiteral("edMessage"));
    ASSERT_NE(note, nullptr);
    note->clear();
    window.Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    const IDataProcessorPtr dp = window.ReportRun().DataProcessor();
    ASSERT_TRUE(dp);
    QTemporaryDir work;
    const QString printed = QDir(work.path()).filePath(QStringLiteral("printed.pdf"));
    // Three pages, one per employee; the comparison below relies on this.
    ASSERT_EQ(TReportRenderer(window.ReportRun().Template(), dp->GetDataItems()).WritePdf(printed), 3);
    // The extracted text has a form feed between pages, so the entries of the list are the single
    // payslips, in the order they were printed.
    const QStringList pages = ReportPdf::Text(printed).split(u'\f');

    TCloudSettings settings;
    settings.Address = StandIn->Address();
    TCloudAddress address;
    address.Url = settings.BaseAddress(1);
    address.TimeoutMs = 30000;
    // Publishes directly, without the cloud screen, given only the pay process and the payslip
    // report group.
    TCloudPublish::Payslip(TCloudPublishing(Seed->Db, address, 42), prKey, QLatin1String(rg_Payroll_PaySlip));
    const QString route = QStringLiteral("paysheet/%1").arg(prKey);
    // The three payslips are small enough to travel in a single body.
    ASSERT_EQ(StandIn->Published(42, route).size(), 1u);
    // The documents are written as files to the test's folder, which has to last until they have
    // been read.
    const auto documents = StandIn->PublishedDocuments(42, route, work.path());
    ASSERT_EQ(documents.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const QString code = QStringLiteral("E%1").arg(i + 1);
        SCOPED_TRACE(code.toStdString());
        const auto& [employee, file] = documents[size_t(i)];
        EXPECT_EQ(employee, code);
        EXPECT_EQ(ReportPdf::Pages(file), 1);
        // Each published file has one page, and its text must equal the page the window printed at
        // the same position.
        EXPECT_EQ(ReportPdf::Text(file).split(u'\f').value(0).toStdString(), pages.value(i).toStdString());
        // A page missing on both sides would compare as two empty texts, so the employee's name is
        // looked for as well.
        EXPECT_TRUE(pages.value(i).contains(QStringLiteral("Person ") + code));
    }
}
