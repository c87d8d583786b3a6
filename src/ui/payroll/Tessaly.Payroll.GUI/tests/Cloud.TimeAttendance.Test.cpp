// The attendance review page of the cloud screen, opened from the built
// plug-in as a clerk over a company paid by a real March run, with a month
// of April's clock records run through the clock-log processor and stored:
// the pair missing its clock out put in the pair editor at once, the Log
// tab's composed Clock Status, the OT tab's colouring, a day of a closed
// month refused once, Cancel of the pair editor writing nothing, a
// correction recalculated, the overtime editor's batch edit, the log viewer
// and the offline map with its key kept out of sight.

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include "App.Clock.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "Cloud.StandIn.h"
#include "Cloud.Page.h"
#include "Cloud.TimeAttendance.Grid.h"
#include "Cloud.TimeAttendance.Log.EF.h"
#include "Cloud.TimeAttendance.Overtime.EF.h"
#include "Cloud.TimeAttendance.fm.h"
#include "DataSnap.OPF.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "DropDown.Edit.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"
#include "Map.View.h"
#include "Net.Loopback.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"
#include "TA.Cloud.h"
#include "TA.Report.Seed.h"
#include "TimeAttendance.Map.fm.h"

namespace {

// Fixes the year at 2024, where 1 April is a Monday. The weekday tests, row counts and overtime
// days below depend on that.
TDateTime TaD(int m, int d) { return TDateTime::EncodeDate(2024, m, d); }

class AttendanceReview : public ::testing::Test {
protected:
    // Builds the company once for the suite: employees, the closed March, the profile, an overtime
    // code, then the clock records, which Process turns into the stored days and pairs. The
    // calendar weeks and clock records must be in place before Process reads them.
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Seed = new TPayrollSeed();
        QStringList codes;
        for (const char* code : { "E1", "E2", "E3" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            Seed->Employee(e);
            // The names matter as well as the codes: the closed-month message and the log viewer's
            // title are checked against "Person E3" and "Person E1".
            Seed->Db->Execute("UPDATE HR_EMP SET Name = ? WHERE Code = ?", { QStringLiteral("Person %1").arg(e.Code), e.Code });
        }
        TDirectRun run;
        run.Employees = { QStringLiteral("E3") };
        DirectRunPay(Seed->Db, run); // March is closed for E3
        Seed->Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyName = 'Acme Sdn Bhd', BRN = '123-A', CompanyID = 42, APIVer = 1, TimeZoneBias = 480, "
                                          "URL_Quarvel = 'https://files.acme.test/s/k1', GoogleMapsAPIKey = NULL"));
        // The one overtime code the batch edit and the synchronisation test write into claims. It
        // must exist before the lookup in the batch editor can accept it.
        Seed->Db->Execute(QStringLiteral("INSERT INTO PR_OT (AutoKey, Code, Description, IsDefault, IsActive, ContribAttr, Rate, UnitType, PayRate, "
                                          "RowVer) VALUES (?, 'OTN', 'Overtime normal day', 0, 1, 13, 1.5, 'H', NULL, 0)"),
            { Seed->Db->NextValue(QStringLiteral("PR_OT")) });
        TTAReportSeed ta(*Seed);
        // The day runs from 09:00 for 540 minutes, to 18:00. The pair editor shows these as the
        // expected 09:00 AM and 06:00 PM, and time worked after 18:00 is what becomes overtime.
        ta.Session("S1", 9, 0, 540);
        for (const char* e : { "E1", "E2" }) {
            ta.Weeks(QLatin1String(e), TaD(4, 1), TaD(4, 30), QStringLiteral("S1"));
            for (int d = 1; d <= 30; ++d) {
                const TDateTime day = TaD(4, d);
                // dayOfWeek() counts Monday as 1, so 6 and 7 are the weekend. April 2024 keeps 22
                // work days for each of the two employees.
                if (day.ToDate().dayOfWeek() > 5)
                    continue;
                // The order of the branches decides the day. The two special days come first, then
                // multiples of 5 (the 5th, 10th, 15th, 25th and 30th are work days) with work
                // until 20:00, then days with a remainder of 3 by 7, clocked in at 09:25. The 10th
                // fits both rules and is an overtime day, so the late days are the 3rd, 17th and
                // 24th.
                if (QLatin1String(e) == u"E2" && d == 29)
                    ta.ClockIn(QLatin1String(e), { TAAt(day, "09:00") }); // no clock out
                else if (QLatin1String(e) == u"E1" && d == 2) {
                    // The file names are split at the line break only; the space inside "team
                    // photo.jpg" checks that one name is not read as two.
                    ta.ClockIn(QLatin1String(e), { .At = TAAt(day, "09:00"), .Attachments = "gate.jpg\nteam photo.jpg" });
                    ta.ClockOut(QLatin1String(e), { .At = TAAt(day, "18:00") });
                } else if (d % 5 == 0)
                    ta.OvertimePair(QLatin1String(e), day, "09:00", "20:00", 15);
                else if (d % 7 == 3)
                    ta.Pair(QLatin1String(e), day, "09:25", "18:00");
                else
                    ta.Pair(QLatin1String(e), day, "09:00", "18:00");
            }
        }
        // E3 gets five calendar days in the closed month but a single pair, on the 26th. The other
        // four are rows without clock records.
        ta.Weeks(QStringLiteral("E3"), TaD(3, 25), TaD(3, 29), QStringLiteral("S1"));
        ta.Pair(QStringLiteral("E3"), TaD(3, 26), "09:00", "18:00");
        // The range starts in March so that E3's closed week is processed together with April.
        ta.Process(TaD(3, 25), TaD(4, 30));
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        Seed = nullptr;
    }
    void SetUp() override
    {
        qputenv("TESSALY_SECRET_KEY_FILE", QString(Keys.path() + QStringLiteral("/secret.key")).toUtf8());
        qputenv("TESSALY_CLOUD_SERVICE", StandIn->Address().toUtf8());
        qunsetenv("TESSALY_MAPKEY_SERVICE");
        StandIn->AddCompany(1, 42, "{}");
        Clock = std::make_unique<TAppClockOverride>(TDateTime::EncodeDateTime(2024, 5, 2, 10, 0, 0));
        TAppSession::SetCurrent(Clerk());
        TAppSession::SetBroker(TDataSnapBroker::New(Seed->Db, Clerk()));
        Dialogs = std::make_shared<TScriptedDialogs>();
        DialogsScope = std::make_unique<TDialogsOverride>(Dialogs);
    }
    // Takes things down in the reverse of SetUp. The screen goes first, while the broker, the
    // session, the scripted dialogs and the clock it was opened with are still installed.
    void TearDown() override
    {
        Screen.reset();
        DialogsScope.reset();
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
        Clock.reset();
        qunsetenv("TESSALY_CLOUD_SERVICE");
        qunsetenv("TESSALY_SECRET_KEY_FILE");
    }
    // Signs in once per process and hands the same session to each test, since the static is
    // filled on the first call only. The administrator is created only when the database has no
    // users, so the sign-in that follows has an account to use.
    static TDataSnapSessionPtr Clerk()
    {
        static const TDataSnapSessionPtr session = [] {
            if (!TAppSignIn::HasUsers(Seed->Db))
                TAppSignIn::CreateAdministrator(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
            return TAppSignIn::SignIn(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        }();
        return session;
    }
    // The cloud screen from the plug-in, its Time Attendance page loaded as
    // a synchronisation hands it over (the processor's datasets, here empty:
    // everything processed is stored already).
    TfmTimeAttendance* OpenReview()
    {
        // The new form is built before reset() destroys the one held until then. A page pointer
        // from an earlier call is dead afterwards and must be replaced by the one returned here.
        Screen.reset(TFormFactoryCatalog::New(QStringLiteral("Payroll.Cloud.Form"), nullptr));
        EXPECT_NE(Screen, nullptr);
        Screen->resize(TOffscreenKit::CaptureSize);
        Screen->show();
        auto* pages = Screen->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        for (int i = 0; i < pages->count(); ++i)
            if (pages->tabText(i) == u"Time Attendance")
                pages->setCurrentIndex(i);
        // The plug-in's own class: found by name (its meta-object is the
        // plug-in's), used through the same declaration.
        auto* page = static_cast<TfmTimeAttendance*>(Screen->findChild<QWidget*>(QStringLiteral("fmTimeAttendance")));
        EXPECT_NE(page, nullptr);
        // March is included so that E3's closed week is shown beside April. The range handed to
        // Load below is April's alone, the month the run is said to have covered.
        page->Filter()->SetDateRange(TaD(3, 1), TaD(4, 30));
        TTALog_Processor p(nullptr, TaD(4, 1), false);
        p.CreateResultDatasets();
        auto sets = p.GetDatasets();
        // The fifth dataset is replaced by an empty one named "Log", so the page is handed no new
        // clock records and shows what the suite stored.
        sets[4] = TMemDataSet::New(QStringLiteral("Log"));
        page->Load(sets, { TaD(4, 1), TaD(4, 30) });
        TOffscreenKit::ProcessEvents();
        return page;
    }
    // Finds the first row of the employee on that day, ignoring the time part of TransDate, and
    // gives -1 when there is none. A row number holds only until the rows change, so the tests
    // look it up again after an edit.
    static int RowOf(TGridView* grid, const char* employee, TDateTime day)
    {
        for (int r = 0; r < grid->Model()->RowCount(); ++r)
            if (grid->Model()->Value(r, QStringLiteral("Employee")).AsString() == QLatin1String(employee)
                && grid->Model()->Value(r, QStringLiteral("TransDate")).AsDateTime().DateOnly() == day)
                return r;
        return -1;
    }
    // Flattens the stored pairs and transactions into text, one line per row, so that two moments
    // can be compared with a single equality. The order by AutoKey keeps the comparison
    // independent of how the database returns the rows, and RowVer is among the values so that a
    // changed row version shows too.
    static QString StoredRows()
    {
        QStringList rows;
        for (const char* sql : { "SELECT AutoKey, AdjInTime, AdjOutTime, BreakTime, IsOT, RowVer FROM TA_LOG_PAIR ORDER BY AutoKey",
                 "SELECT AutoKey, PIType, PICode, AdjAllowable, PostDate FROM TA_TRANS ORDER BY AutoKey" }) {
            const IDSPtr r = Seed->Db->Open(QLatin1String(sql));
            for (r->First(); !r->Eof(); r->Next()) {
                QStringList values;
                for (int i = 0; i < r->FieldCount(); ++i)
                    values << r->Field(i)->AsString();
                rows << values.join(u'|');
            }
        }
        return rows.join(u'\n');
    }
    // Picks the tab by its caption. A caption that matches no tab leaves the current one as it is,
    // so the spelling must follow the page's. Events are processed afterwards so that the tab is
    // laid out before it is read or captured.
    static void SelectTab(TfmTimeAttendance* page, const char* caption)
    {
        for (int i = 0; i < page->Tabs()->count(); ++i)
            if (page->Tabs()->tabText(i) == QLatin1String(caption))
                page->Tabs()->setCurrentIndex(i);
        TOffscreenKit::ProcessEvents();
    }

    static TPayrollSeed* Seed;
    static std::unique_ptr<TCloudStandIn> StandIn;
    static QTemporaryDir Keys;
    std::unique_ptr<TAppClockOverride> Clock;
    std::shared_ptr<TScriptedDialogs> Dialogs;
    std::unique_ptr<TDialogsOverride> DialogsScope;
    std::unique_ptr<QWidget> Screen;
};

TPayrollSeed* AttendanceReview::Seed = nullptr;
// Made during static initialisation, before any test body runs, so its address can be read by the
// first SetUp. It lives to the end of the program, so anything a test registers with it must not
// refer to that test's locals.
std::unique_ptr<TCloudStandIn> AttendanceReview::StandIn = std::make_unique<TCloudStandIn>();
QTemporaryDir AttendanceReview::Keys;

// A synchronisation of April read while the dates shown are May's (the
// working date's month) shows April: the dates take its first day.
TEST_F(AttendanceReview, AnEarlierMonthSynchronisedIsShown)
{
    TfmTimeAttendance* page = OpenReview();
    ASSERT_TRUE(page);
    // Moves the filter off the month the next Load brings: with May shown and April loaded, the
    // page has to change the dates by itself.
    page->Filter()->SetDateRange(TaD(5, 1), TaD(5, 31));
    TTALog_Processor p(nullptr, TaD(4, 1), false);
    p.CreateResultDatasets();
    auto sets = p.GetDatasets();
    sets[4] = TMemDataSet::New(QStringLiteral("Log"));
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [](QDialog&) { return false; });
    page->Load(sets, { TaD(4, 1), TaD(4, 30) });
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(page->Filter()->DateFrom().DateOnly(), TaD(4, 1));
    // Only the start is pulled back. The end stays at 31 May, so the shown range grows from one
    // month to two and does not jump to April alone.
    EXPECT_EQ(page->Filter()->DateTo().DateOnly(), TaD(5, 31));
    EXPECT_GT(page->LogMaster()->Model()->RowCount(), 0);
}

TEST_F(AttendanceReview, AMonthOfClockDataOnThreeTabsAfterTheUnpairedDayIsPutToTheUser)
{
    // Starts at -1 so that a dialog that never opened is told apart from one that opened without
    // rows.
    int errorRows = -1;
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [&](QDialog& d) {
        auto& editor = static_cast<TEF_TimeAttendance_Log&>(d);
        errorRows = editor.Grid()->Model()->RowCount();
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Time Attendance Log (1 error)"));
        d.resize(1240, 300);
        TOffscreenKit::SavePng(&d, QStringLiteral("ta-pair-editor-errors"), d.size());
        // False leaves the editor as Cancel does, so the pair keeps its missing clock out and the
        // Log tab below still reports it.
        return false;
    });
    TfmTimeAttendance* page = OpenReview();
    EXPECT_EQ(errorRows, 1) << "E2's clock in of 29 April without its clock out";
    EXPECT_EQ(page->LastUpdate()->text(), QStringLiteral("Days from 01/04/2024 updated with the cloud's clock records"));

    TGridModel* log = page->LogMaster()->Model();
    EXPECT_EQ(log->RowCount(), 2 * 22 + 5) << "April's work days of E1 and E2, and E3's March week (absent but one day)";
    // The 3rd is one of the days clocked in at 09:25 against a session starting at 09:00, which
    // gives "Late in".
    const int late = RowOf(page->LogMaster(), "E1", TaD(4, 3));
    ASSERT_GE(late, 0);
    EXPECT_EQ(log->Value(late, QStringLiteral("ClockStatus")).AsString(), QStringLiteral("Late in"));
    const int open = RowOf(page->LogMaster(), "E2", TaD(4, 29));
    ASSERT_GE(open, 0);
    EXPECT_EQ(log->Value(open, QStringLiteral("ClockStatus")).AsString(), QStringLiteral("No clock out"));
    page->LogMaster()->SetCurrentRow(late);
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(page->LogDetails()->Model()->RowCount(), 1);
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("ta-review-log"));
    // A clock in with two photos: their count, and the pop-up's files under
    // the share link.
    page->LogMaster()->SetCurrentRow(RowOf(page->LogMaster(), "E1", TaD(4, 2)));
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(page->LogDetails()->Model()->Value(0, QStringLiteral("AttachmentsIn")).AsInteger(), 2);
    EXPECT_EQ(page->Review()->AttachmentsOf(QStringLiteral("E1"), TaD(4, 2), TDateTime::EncodeDateTime(2024, 4, 2, 9, 0, 0), true),
        (QStringList { QStringLiteral("gate.jpg"), QStringLiteral("team photo.jpg") }));
    // The last argument chooses the side: true asks for the clock in's files, false for the clock
    // out's. The clock out of 2 April was stored without any, so its list is empty although the
    // same day has two files.
    EXPECT_TRUE(page->Review()->AttachmentsOf(QStringLiteral("E1"), TaD(4, 2), TDateTime::EncodeDateTime(2024, 4, 2, 9, 0, 0), false).isEmpty());
    EXPECT_TRUE(page->Review()->AttachmentsOf(QStringLiteral("E1"), TaD(4, 2), TDateTime(), true).isEmpty()) << "no system clock in, no files";
    TGridView* details = page->LogDetails();
    const QModelIndex files = details->Model()->index(0, details->Model()->ColumnOf(QStringLiteral("AttachmentsIn")));
    details->Table()->setCurrentIndex(files);
    details->Table()->edit(files);
    TOffscreenKit::ProcessEvents();
    // The editor that edit() opens is a child of the table, so it can be found from there. It
    // exists only while the cell is being edited.
    auto* dropDown = details->Table()->findChild<TDropDownEdit*>();
    ASSERT_NE(dropDown, nullptr);
    dropDown->DropDown();
    TOffscreenKit::ProcessEvents();
    QWidget* popup = nullptr;
    // The pop-up is searched for among the application's widgets and by class name as text,
    // because its class is the plug-in's own and a typed search from here would depend on the
    // meta-objects being the same.
    for (QWidget* w : QApplication::allWidgets())
        if (!popup && w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("TfmCloudAttachment"))
            popup = w;
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->findChild<QListWidget*>(), nullptr);
    EXPECT_EQ(popup->findChild<QListWidget*>()->count(), 2);
    QImage shot = TOffscreenKit::Capture(Screen.get());
    {
        QPainter painter(&shot);
        // A grab of the screen does not contain the pop-up's separate window, so it is painted on
        // at the difference of the two windows' global positions. With the screen at (100, 50) and
        // the pop-up at (500, 300), it lands at (400, 250).
        painter.drawPixmap(popup->window()->mapToGlobal(QPoint()) - Screen->mapToGlobal(QPoint()), popup->window()->grab());
    }
    EXPECT_TRUE(shot.save(TOffscreenKit::ScreenshotDirectory() + QStringLiteral("/ta-review-attachments.png")));
    popup->window()->close();
    // The cell's editor is closed too, after its pop-up, so that no editor is open when the test
    // moves on to the OT tab.
    details->Table()->closePersistentEditor(files);
    TOffscreenKit::ProcessEvents();

    // The OT tab: a day given "Overtime" with a code-less claim is red.
    SelectTab(page, "OT");
    TGridModel* ot = page->OTMaster()->Model();
    ASSERT_GT(ot->RowCount(), 4);
    const int day = RowOf(page->OTMaster(), "E1", TaD(4, 5));
    ASSERT_GE(day, 0);
    const int action = ot->ColumnOf(QStringLiteral("Action"));
    // The post date is emptied first because choosing "Overtime" requires one. The choice is then
    // refused: the action stays "Unassigned" and the user is told why.
    ot->SetValue(day, ot->ColumnOf(QStringLiteral("PostDate")), TVariant());
    ot->SetValue(day, action, TVariant(QStringLiteral("Overtime")));
    EXPECT_EQ(ot->Value(day, QStringLiteral("Action")).AsString(), QStringLiteral("Unassigned"));
    // Reads the first text shown in this test, so nothing before this point may have put a message
    // to the user.
    ASSERT_EQ(Dialogs->Texts().value(0), QStringLiteral("Please assign post date for this record."));
    ot->SetValue(day, ot->ColumnOf(QStringLiteral("PostDate")), TVariant(TaD(4, 30)));
    ot->SetValue(day, action, TVariant(QStringLiteral("Overtime")));
    // Looked up again, as the row may no longer be where it was after the action changed.
    const int row = RowOf(page->OTMaster(), "E1", TaD(4, 5));
    EXPECT_EQ(ot->Value(row, QStringLiteral("Action")).AsString(), QStringLiteral("Overtime"));
    EXPECT_EQ(ot->CellStyle(row, 0).Background, QColor(252, 164, 164));
    // Every claim of E2's day coded: its "Overtime" is green.
    const IMemDataSetPtr& overtime = page->Review()->Overtime();
    // The code is written into the review's overtime claims directly, not through the grid. The
    // colour of the day has to come from its claims: E2's day turns green once they are coded,
    // while E1's, with the same action, stays red.
    for (overtime->First(); !overtime->Eof(); overtime->Next())
        if (overtime->FieldByName("Employee")->AsString() == u"E2" && overtime->FieldByName("TransDate")->AsDate() == TaD(4, 5))
            overtime->SetValue(QStringLiteral("PICode"), QStringLiteral("OT1"));
    const int coded = RowOf(page->OTMaster(), "E2", TaD(4, 5));
    ot->SetValue(coded, action, TVariant(QStringLiteral("Overtime")));
    EXPECT_EQ(ot->CellStyle(RowOf(page->OTMaster(), "E2", TaD(4, 5)), 0).Background, QColor(137, 244, 180));
    EXPECT_EQ(ot->CellStyle(RowOf(page->OTMaster(), "E1", TaD(4, 5)), 0).Background, QColor(252, 164, 164));
    page->OTMaster()->SetCurrentRow(ot->RowCount() - 1);
    TOffscreenKit::ProcessEvents();
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("ta-review-ot"));

    SelectTab(page, "Leave");
    EXPECT_GT(page->LeaveGrid()->Model()->RowCount(), 0);
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("ta-review-leave"));
    // Ctrl picks rows and the right button opens the menu without an editor.
    QTableView* table = page->LeaveGrid()->Table();
    // The edit triggers are the visible sign of the table's state: none while a press must not
    // open an editor, the original set otherwise. They are remembered before the first press
    // because each later check compares with them.
    const auto triggers = table->editTriggers();
    struct Press {
        const char* name;
        std::function<void()> send;
        bool editing;
    } presses[] = {
        { "Ctrl", [&] { QKeyEvent e(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier); QApplication::sendEvent(table, &e); }, false },
        { "Shift", [&] { QKeyEvent e(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier); QApplication::sendEvent(table, &e); }, true },
        { "Ctrl+C", [&] { QKeyEvent e(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier); QApplication::sendEvent(table, &e); }, false },
        { "a letter", [&] { QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); QApplication::sendEvent(table, &e); }, true },
        { "right button", [&] { QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(table->viewport(), &e); }, false },
        { "left button", [&] { QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(table->viewport(), &e); }, true },
    };
    for (const Press& p : presses) {
        p.send();
        EXPECT_EQ(table->editTriggers(), p.editing ? triggers : QAbstractItemView::NoEditTriggers) << p.name;
    }
    // The page counts as edited because of the actions and post dates set on the OT tab above.
    EXPECT_TRUE(page->IsEdited());

    // The Leave Type cell lists the types the row's action allows: the
    // employee's paid, entitled and active types for "Leave", his unpaid ones
    // for "Unpaid Leave", nothing for another action.
    auto& db = *Seed->Db;
    // Two types that differ only in their entitled and unpaid flags, both put into group RG1. The
    // employee of the first leave row is then moved to that group, so the lists below depend on
    // the flags alone. These rows stay in the shared database.
    for (const auto& [code, entitle, unpaid] : { std::tuple { "RAL", 1, 0 }, std::tuple { "RUL", 0, 1 } }) {
        db.Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsActive, IsDefault, IsEntitle, IsUnpaid, IsBF) VALUES (?, ?, ?, 1, 0, ?, ?, 0)"),
            { db.NextValue(QStringLiteral("LV_TYPE")), code, code, entitle, unpaid });
        db.Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType) VALUES (?, 'RG1', ?)"), { db.NextValue(QStringLiteral("LV_GROUP_DTL")), code });
    }
    TGridModel* leaves = page->LeaveGrid()->Model();
    const int leaveRow = 0;
    const QString employee = leaves->Value(leaveRow, QStringLiteral("Employee")).AsString();
    db.Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'RG1' WHERE Code = ?"), { employee });
    const int actionColumn = leaves->ColumnOf(QStringLiteral("Action")), typeColumn = leaves->ColumnOf(QStringLiteral("LeaveType"));
    // Sets the action, opens the Leave Type cell and reads the codes its lookup offers. A cell
    // without a lookup form gives an empty list, which is the answer expected for "Unassigned".
    const auto listed = [&](const char* action) {
        leaves->SetValue(leaveRow, actionColumn, TVariant(QString::fromLatin1(action)));
        const QModelIndex cell = leaves->index(leaveRow, typeColumn);
        table->setCurrentIndex(cell);
        table->edit(cell);
        auto* edit = qobject_cast<TLookupEdit*>(table->indexWidget(cell));
        QStringList codes;
        if (edit && edit->Form()) {
            edit->Refresh();
            const IMemDataSetPtr& rows = edit->Form()->Model()->Rows();
            for (rows->First(); rows && !rows->Eof(); rows->Next())
                codes << rows->FieldByName(QStringLiteral("Code"))->AsString();
        }
        // Closes the editor with RevertModelCache, so nothing is written into the cell and the
        // next call opens a new editor for the next action.
        if (edit)
            emit table->itemDelegateForIndex(cell)->closeEditor(edit, QAbstractItemDelegate::RevertModelCache);
        return codes;
    };
    EXPECT_EQ(listed("Leave"), QStringList { QStringLiteral("RAL") });
    EXPECT_EQ(listed("Unpaid Leave"), QStringList { QStringLiteral("RUL") });
    EXPECT_EQ(listed("Unassigned"), QStringList());
}

// The clock out E2 forgot on 29 April, completed in the log dialog the
// review opens at once: the Expected columns show the day's session, the
// empty cell opens at its end on the day, text that is not a time is
// refused and told, a typed time confirmed with Enter is taken, and the
// recalculated day is complete.
TEST_F(AttendanceReview, AMissingClockOutIsTypedInTheLogDialogAndCompletesTheDay)
{
    // Set only at the end of the handler. The test would otherwise pass over a dialog that never
    // opened or a handler that left early.
    bool recalculated = false;
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [&](QDialog& d) {
        auto& editor = static_cast<TEF_TimeAttendance_Log&>(d);
        TGridModel* m = editor.Model();
        QTableView* table = editor.Grid()->Table();
        d.resize(1240, 300);
        d.show();
        EXPECT_EQ(m->DisplayText(0, m->ColumnOf(QStringLiteral("ExpectedInTime"))), QStringLiteral("09:00 AM"));
        EXPECT_EQ(m->DisplayText(0, m->ColumnOf(QStringLiteral("ExpectedOutTime"))), QStringLiteral("06:00 PM"));
        const QModelIndex out = m->index(0, m->ColumnOf(QStringLiteral("AdjOutTime")));
        // indexWidget gives the editor that edit() has just opened on the cell. The result is null
        // when the cell did not open a line edit, which both callers check.
        const auto open = [&] {
            table->setCurrentIndex(out);
            table->edit(out);
            return qobject_cast<QLineEdit*>(table->indexWidget(out));
        };
        QLineEdit* typed = open();
        // ADD_FAILURE with a return is used because gtest's ASSERT macros return void and cannot
        // stand in a handler that returns bool.
        if (!typed) {
            ADD_FAILURE() << "the clock out opens a text editor";
            return false;
        }
        EXPECT_EQ(typed->text(), QStringLiteral("29/04/2024 06:00 PM"));
        TOffscreenKit::SavePng(&d, QStringLiteral("ta-pair-editor-clock-out"), d.size());
        typed->setText(QStringLiteral("tea time"));
        editor.Grid()->PostEditor();
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(Dialogs->Texts().value(Dialogs->Texts().size() - 1),
            QStringLiteral("\"tea time\" is not a time. Type a time such as 06:00 PM, or a date and time such as 29/04/2024 06:00 PM."));
        // The refused text leaves the cell empty; the suggested 06:00 PM is not written in its
        // place. The editor is opened afresh for the second attempt.
        EXPECT_TRUE(m->Value(0, QStringLiteral("AdjOutTime")).IsNull());
        typed = open();
        if (!typed)
            return false;
        // A time without a date is taken on the row's own day, so "06:30 PM" becomes 29 April
        // 18:30. From 09:00 that is nine and a half hours, the 570 minutes checked below, and the
        // title's count falls from 1 to 0.
        typed->setText(QStringLiteral("06:30 PM"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(typed, &enter);
        TOffscreenKit::ProcessEvents();
        EXPECT_FALSE(editor.Grid()->Editing());
        EXPECT_EQ(m->Value(0, QStringLiteral("AdjOutTime")).AsDateTime(), TDateTime::EncodeDateTime(2024, 4, 29, 18, 30, 0));
        EXPECT_EQ(m->Value(0, QStringLiteral("WorkDuration")).AsInteger(), 570);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Time Attendance Log (0 error)"));
        TOffscreenKit::SavePng(&d, QStringLiteral("ta-pair-editor-completed"), d.size());
        EXPECT_TRUE(editor.RecalculateButton()->isEnabled());
        recalculated = true;
        // True accepts the dialog, so the completed pair goes back to the page and the day's
        // status is worked out again.
        return true;
    });
    TfmTimeAttendance* page = OpenReview();
    ASSERT_TRUE(recalculated);
    const int day = RowOf(page->LogMaster(), "E2", TaD(4, 29));
    ASSERT_GE(day, 0);
    EXPECT_EQ(page->LogMaster()->Model()->Value(day, QStringLiteral("ClockStatus")).AsString(), QStringLiteral("On time")) << "in at 09:00, out after 18:00";
}

TEST_F(AttendanceReview, ADayOfAClosedMonthIsRefusedOnceAndCancelWritesNothing)
{
    // This first handler answers the dialog that opens with the page. It is replaced below, before
    // the editor is opened by hand.
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [](QDialog&) { return false; });
    TfmTimeAttendance* page = OpenReview();
    const QString before = StoredRows();
    // The number of questions so far is kept so that only those raised by the editor are counted.
    const int asked = int(Dialogs->Asked().size());
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [&](QDialog& d) {
        auto& editor = static_cast<TEF_TimeAttendance_Log&>(d);
        TGridModel* m = editor.Model();
        const int closed = RowOf(editor.Grid(), "E3", TaD(3, 26));
        EXPECT_GE(closed, 0);
        m->SetValue(closed, m->ColumnOf(QStringLiteral("AdjOutTime")), TVariant(TDateTime::EncodeDateTime(2024, 3, 26, 17, 0, 0)));
        // A day of an open month takes the change.
        const int open = RowOf(editor.Grid(), "E1", TaD(4, 2));
        // The 59 seconds are not counted: 09:00 to 19:00:59 gives 600 minutes, not 601.
        m->SetValue(open, m->ColumnOf(QStringLiteral("AdjOutTime")), TVariant(TDateTime::EncodeDateTime(2024, 4, 2, 19, 0, 59)));
        EXPECT_EQ(m->Value(open, QStringLiteral("WorkDuration")).AsInteger(), 600);
        EXPECT_TRUE(editor.RecalculateButton()->isEnabled());
        d.resize(1240, 420);
        editor.Grid()->SetCurrentRow(open);
        TOffscreenKit::SavePng(&d, QStringLiteral("ta-pair-editor"), d.size());
        return false;
    });
    page->actEditLogExecute();
    const auto& asks = Dialogs->Asked();
    // Two cells were changed but just one question may be added: the edit of E3's closed March
    // day. The change to E1's open April day is taken without a word.
    ASSERT_EQ(int(asks.size()), asked + 1) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(asks.back().Text, QStringLiteral("Employee [Person E3] payroll (Mar 2024) already closed, edit is not allowed"));
    EXPECT_EQ(StoredRows(), before) << "nothing stored: the review writes through the next synchronisation";
}

TEST_F(AttendanceReview, ACorrectedPairIsRecalculatedAndItsDaysOvertimeReplaced)
{
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [](QDialog&) { return false; });
    TfmTimeAttendance* page = OpenReview();
    TTimeAttendanceReview* review = page->Review();
    // Adds up the minutes and the status values of E1's claims on one day. Summing all the claims
    // shows whether old ones were left beside new ones: 105 and 45 together would give 150.
    const auto overtimeOf = [&](TDateTime day) {
        int minutes = 0, changed = 0;
        const IMemDataSetPtr& ot = review->Overtime();
        for (ot->First(); !ot->Eof(); ot->Next())
            if (ot->FieldByName("Employee")->AsString() == u"E1" && ot->FieldByName("TransDate")->AsDate() == day) {
                minutes += ot->FieldByName("Duration")->AsInteger();
                changed += ot->FieldByName("Status")->AsInteger();
            }
        return std::pair { minutes, changed };
    };
    const auto [before, unchanged] = overtimeOf(TaD(4, 10));
    EXPECT_EQ(before, 105) << "18:00 to 20:00 less the 15 minutes' break";
    EXPECT_EQ(unchanged, 0);
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [&](QDialog& d) {
        auto& editor = static_cast<TEF_TimeAttendance_Log&>(d);
        TGridModel* m = editor.Model();
        const int r = RowOf(editor.Grid(), "E1", TaD(4, 10));
        // Moving the clock out from 20:00 to 19:00 leaves one hour after the session's end. Less
        // the 15 minutes' break, that is the 45 minutes expected after the recalculation.
        m->SetValue(r, m->ColumnOf(QStringLiteral("AdjOutTime")), TVariant(TDateTime::EncodeDateTime(2024, 4, 10, 19, 0, 0)));
        editor.RecalculateButton()->click();
        return true;
    });
    page->actEditLogExecute();
    const auto [after, changed] = overtimeOf(TaD(4, 10));
    EXPECT_EQ(after, 45) << "the day's overtime replaced by the recalculated one";
    // The status was 0 on the untouched claims; a value above it marks the recalculated ones as
    // changed.
    EXPECT_GT(changed, 0);
    EXPECT_TRUE(page->IsEdited());
    EXPECT_LT(review->TempAutoKey(), 1);
}

TEST_F(AttendanceReview, OvertimeBatchEditWritesTheCodeIntoEverySelectedRowThroughTheCodesLookup)
{
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [](QDialog&) { return false; });
    TfmTimeAttendance* page = OpenReview();
    const QString code = QStringLiteral("OTN");
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Overtime"), [&](QDialog& d) {
        auto& editor = static_cast<TEF_TimeAttendance_Overtime&>(d);
        TGridView* grid = editor.Grid();
        grid->SelectRows({ 0, 1, 2 });
        // The current column decides which field the batch dialog starts with, here Break Time, a
        // number.
        grid->Table()->setCurrentIndex(grid->Model()->index(0, grid->Model()->ColumnOf(QStringLiteral("BreakTime"))));
        // Making a cell current replaces the table's selection, so the three rows are selected
        // again. Without this the batch edit would not have the three rows to work on.
        grid->SelectRows({ 0, 1, 2 });
        // Registered inside the editor's handler because the batch dialog opens from within it,
        // during BatchEdit, and the handler needs nothing beyond that call.
        Dialogs->OnDialog(QStringLiteral("fmCorvaneBatchEdit"), [&](QDialog& b) {
            auto& batch = static_cast<TfmCorvaneBatchEdit&>(b);
            EXPECT_EQ(batch.Fields()->currentText(), QStringLiteral("Break Time"));
            EXPECT_TRUE(batch.NumberPage());
            // "OT Code" is chosen through the overtime codes' lookup.
            batch.Fields()->setCurrentIndex(3);
            EXPECT_TRUE(batch.LookupPage());
            EXPECT_TRUE(batch.LookupBox()->SetValue(code));
            batch.Apply();
            b.resize(360, 140);
            TOffscreenKit::SavePng(&b, QStringLiteral("ta-ot-batch-edit"), b.size());
            // Apply has already written the code into the rows, so leaving the dialog with false
            // does not take it back.
            return false;
        });
        editor.BatchEdit();
        d.resize(1000, 420);
        TOffscreenKit::SavePng(&d, QStringLiteral("ta-overtime-editor"), d.size());
        EXPECT_TRUE(editor.SaveButton()->isEnabled());
        return true;
    });
    page->actEditOTExecute();
    EXPECT_TRUE(Dialogs->Texts().contains(QStringLiteral("Change successfully.")));
    int coded = 0;
    const IMemDataSetPtr& ot = page->Review()->Overtime();
    // Counts the claims in the review's own dataset, not in the editor's grid, so the three rows
    // must have come through the save with the code and marked as changed.
    for (ot->First(); !ot->Eof(); ot->Next())
        if (ot->FieldByName("PICode")->AsString() == code && ot->FieldByName("Status")->AsInteger() == 1)
            ++coded;
    EXPECT_EQ(coded, 3);
}

TEST_F(AttendanceReview, TheLogViewerAndTheOfflineMapOfADay)
{
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [](QDialog&) { return false; });
    StandIn->Answer([](const TCloudStandIn::TRequest&, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (!route.contains(QStringLiteral("timeattendancecoordinates")))
            return std::nullopt;
        TCloudStandIn::TReply reply;
        reply.Status = 200;
        reply.Body = R"({"timeattendancecoordinates":[
            {"adjtransdate":"2024-04-05T01:00:00Z","geolat":3.1390,"geolong":101.6869,"transtype":1,"stateattr":2},
            {"adjtransdate":"2024-04-05T04:00:00Z","geolat":3.1440,"geolong":101.6920,"transtype":3,"stateattr":4},
            {"adjtransdate":"2024-04-05T05:00:00Z","geolat":3.1410,"geolong":101.6950,"transtype":2,"stateattr":1},
            {"adjtransdate":"2024-04-05T06:00:00Z","geolat":3.1380,"geolong":101.6890,"transtype":1,"stateattr":1},
            {"adjtransdate":"2024-04-05T12:00:00Z","geolat":3.1395,"geolong":101.6875,"transtype":2,"stateattr":0}]})";
        return reply;
    });
    // Gives the branches a position and a radius, then puts all employees into the first branch.
    // This is what the map draws its one circle from.
    Seed->Db->Execute(QStringLiteral("UPDATE HR_BRANCH SET GeoLat = 3.1392, GeoLong = 101.6870, Radius = 150, Description = 'Head Office'"));
    Seed->Db->Execute(QStringLiteral("UPDATE HR_EMP SET Branch = (SELECT MIN(Code) FROM HR_BRANCH)"));
    TfmTimeAttendance* page = OpenReview();
    page->LogMaster()->SetCurrentRow(RowOf(page->LogMaster(), "E1", TaD(4, 5)));

    // A key service that refuses, then the profile's own key.
    TLoopbackHttpServer keys([](const auto&) { return TLoopbackHttpServer::TReply { 403, "Forbidden", {}, {} }; });
    qputenv("TESSALY_MAPKEY_SERVICE", keys.Url(QStringLiteral("/v1/google-map-keys")).toString().toUtf8());
    // The pass without a key has to come first: the second one saves a key to the profile, and it
    // stays there.
    for (const char* key : { "", "SECRET-MAP-KEY-7" }) {
        if (*key) {
            // The key is saved through the application's own persistence object, as the program
            // would do it, and the next opening of the map has to find it.
            auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Single, TAppSession::Broker(), QStringLiteral("Payroll.Profile.OPF"));
            pf->Open();
            pf->Records()->SetValue(QStringLiteral("GoogleMapsAPIKey"), QString::fromLatin1(key));
            pf->Records()->Post();
            pf->Save();
        }
        Dialogs->OnDialog(QStringLiteral("fmTimeAttendanceMap"), [&](QDialog& d) {
            auto& map = static_cast<TfmTimeAttendanceMap&>(d);
            EXPECT_EQ(map.CoordinatesCount(), 5);
            EXPECT_EQ(map.Map()->HasAPIKey(), *key != 0);
            int notices = 0;
            for (QWidget* w : d.findChildren<QWidget*>()) {
                const auto* label = qobject_cast<QLabel*>(w);
                EXPECT_FALSE(label && label->text().contains(QStringLiteral("SECRET"))) << "the key is never shown";
                EXPECT_FALSE(w->windowTitle().contains(QStringLiteral("SECRET")) || w->toolTip().contains(QStringLiteral("SECRET")));
                // isVisibleTo asks whether the label would show if the dialog did, so the check
                // holds even when the dialog itself is not on the screen.
                if (label && label->isVisibleTo(&d) && label->text() == u"Map key unavailable")
                    ++notices;
            }
            EXPECT_EQ(notices, *key ? 0 : 1);
            // In Office points stay off until the route is shown.
            EXPECT_EQ(map.Map()->Markers().size(), 3u);
            map.ShowRoute()->setChecked(true);
            EXPECT_EQ(map.Map()->Markers().size(), 5u);
            // In time order the points are in, status, out, in, out. The lines join 09:00 to
            // 12:00, 12:00 to 13:00 and 14:00 to 20:00, and the gap from 13:00 to 14:00 is left
            // open.
            EXPECT_EQ(map.Map()->Lines().size(), 3u) << "in-out twice and a status between: nothing from the first out to the second in";
            EXPECT_EQ(map.Map()->Circles().size(), 1u);
            // Opened after the route is shown, when the five points have markers, so index 1 is
            // the second one, the status update. Its 04:00Z is shown as 12:00 PM local time, and
            // 3.1440 without its trailing zero.
            map.OpenMarker(1);
            EXPECT_EQ(map.Map()->Popup()->text(), QStringLiteral("<b>Status Update - 12:00 PM</b><br />Lat: 3.144<br />Long: 101.692<br />"));
            if (*key == 0) {
                d.resize(1200, 700);
                TOffscreenKit::SavePng(&d, QStringLiteral("ta-map"), d.size());
            }
            return false;
        });
        page->actShowMapExecute();
    }
    qunsetenv("TESSALY_MAPKEY_SERVICE");
    // Two openings of the map but one request: the second pass finds the profile's key and does
    // not turn to the service.
    EXPECT_EQ(keys.Requests().size(), 1u) << "asked while the profile had no key";
    EXPECT_EQ(Dialogs->Texts().count(QStringLiteral("Map key unavailable")), 0) << "shown on the map, never asked";

    // The log viewer of the OT tab's day.
    SelectTab(page, "OT");
    page->OTMaster()->SetCurrentRow(RowOf(page->OTMaster(), "E1", TaD(4, 5)));
    Dialogs->OnDialog(QStringLiteral("fmTimeAttendanceLog"), [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Time Attendance Log - E1 Person E1 (05/04/2024)"));
        auto* grid = d.findChild<TGridView*>(QStringLiteral("gv"));
        // E1's day of 5 April has a single pair, so the viewer lists one row.
        EXPECT_EQ(grid->Model()->RowCount(), 1);
        d.resize(820, 240);
        TOffscreenKit::SavePng(&d, QStringLiteral("ta-show-log"), d.size());
        return true;
    });
    page->actOT_ShowLogExecute();
    EXPECT_TRUE(Dialogs->DialogsShown().contains(QStringLiteral("fmTimeAttendanceLog")));
}


// Each action of the page taken while the OT tab's Action cell still has
// its drop-down open: the choice in the editor is written first, the editor
// closes, and no editor outlives the rows it was opened on. "Sync All" (and
// "Update Payroll", the same run) then stores the day's overtime as pending
// overtime, and the page takes the run's new datasets.
TEST_F(AttendanceReview, EveryActionOfThePageTakesTheChoiceOfAnOpenEditor)
{
    QStringList warnings;
    // Qt's message handler is a plain function pointer, so the lambda installed below cannot
    // capture. It reaches the test's list through this static pointer, which is emptied again
    // before the list goes out of scope.
    static QStringList* caught = nullptr;
    caught = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (caught)
            *caught << text;
    });
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [](QDialog&) { return false; });
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Overtime"), [](QDialog&) { return false; });
    Dialogs->OnDialog(QStringLiteral("fmTimeAttendanceLog"), [](QDialog&) { return false; });
    const TDateTime day = TaD(4, 5);
    TfmTimeAttendance* page = nullptr;
    // The sync and update buttons belong to the cloud screen, the others to the page, so the name
    // decides where the search starts. It reads page at the time of the call, which the loop
    // replaces with each new screen.
    const auto button = [&](const char* name) {
        auto* b = (std::string_view(name).starts_with("btnSync") || std::string_view(name) == "btnUpdate" ? static_cast<QWidget*>(Screen.get()) : page)
                      ->findChild<QAbstractButton*>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    };
    const struct {
        const char* action;
        std::function<void()> take;
        bool syncs;
    } cases[] = {
        { "Apply", [&] { button("btnApply")->click(); }, false },
        { "Edit", [&] { button("btnEditOT")->click(); }, false },
        { "Show Log", [&] { button("btnOTShowLog")->click(); }, false },
        { "Sync All", [&] { button(button("btnUpdate")->isVisible() ? "btnUpdate" : "btnSync")->click(); }, true },
    };
    // A run counts as ended when btnSync is enabled again. Events are processed meanwhile so that
    // the run can go on, and after 60 seconds the wait gives up and leaves it to the checks that
    // follow.
    const auto runEnded = [&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        TOffscreenKit::ProcessEvents();
        while (!button("btnSync")->isEnabled() && std::chrono::steady_clock::now() < until)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        warnings.clear();
        page = OpenReview();
        if (c.syncs) {
            // The page as a run hands it over: what it changes, the next run stores.
            button("btnSync")->click();
            runEnded();
        }
        SelectTab(page, "OT");
        // A coded day, its post date given: "Overtime" may be chosen.
        const IMemDataSetPtr& overtime = page->Review()->Overtime();
        // The day's claims are coded and its post date filled in before the editor opens, so that
        // "Overtime" is a choice the page can accept and the test is about the open editor alone.
        for (overtime->First(); !overtime->Eof(); overtime->Next())
            if (overtime->FieldByName("Employee")->AsString() == u"E1" && overtime->FieldByName("TransDate")->AsDate() == day)
                overtime->SetValue(QStringLiteral("PICode"), QStringLiteral("OTN"));
        TGridModel* ot = page->OTMaster()->Model();
        ot->SetValue(RowOf(page->OTMaster(), "E1", day), ot->ColumnOf(QStringLiteral("PostDate")), TVariant(TaD(4, 30)));
        QTableView* table = page->OTMaster()->Table();
        const QModelIndex cell = ot->index(RowOf(page->OTMaster(), "E1", day), ot->ColumnOf(QStringLiteral("Action")));
        table->setCurrentIndex(cell);
        table->edit(cell);
        auto* combo = qobject_cast<QComboBox*>(table->indexWidget(cell));
        ASSERT_NE(combo, nullptr);
        // The choice is made in the combo box only; the model still holds the old action. The
        // action taken next has to write it, or it is lost.
        combo->setCurrentIndex(combo->findText(QStringLiteral("Overtime")));
        c.take();
        if (c.syncs)
            runEnded();
        // Closing an editor and deleting it can be put off to later rounds of the event loop, so
        // several are run before looking for one left open.
        for (int i = 0; i < 3; ++i)
            TOffscreenKit::ProcessEvents();
        EXPECT_FALSE(page->OTMaster()->Editing());
        // Qt warns by this name when a view is asked to close an editor that does not belong to
        // it, which is what an editor outliving its rows would cause.
        EXPECT_EQ(warnings.filter(QStringLiteral("closeEditor")), QStringList());
        if (!c.syncs) {
            const int row = RowOf(page->OTMaster(), "E1", day);
            ASSERT_GE(row, 0);
            EXPECT_EQ(page->OTMaster()->Model()->Value(row, QStringLiteral("Action")).AsString(), QStringLiteral("Overtime"));
            continue;
        }
        // "rror" without its first letter finds both "Error" and "error".
        EXPECT_EQ(Dialogs->Texts().filter(QStringLiteral("rror")), QStringList());
        // Rows without a SourceKey are left out, so only overtime that refers back to a source can
        // satisfy the check.
        const IDSPtr pending = Seed->Db->Open(QStringLiteral("SELECT Code, TransDate FROM PT_OT WHERE Employee = 'E1' AND SourceKey IS NOT NULL"));
        ASSERT_FALSE(pending->Eof()) << "the chosen overtime is pending for payroll";
        EXPECT_EQ(pending->Field(0)->AsString(), QStringLiteral("OTN"));
        EXPECT_EQ(pending->Field(1)->AsDateTime().DateOnly(), day);
        EXPECT_TRUE(page->isEnabled());
    }
    caught = nullptr;
    qInstallMessageHandler(previous);
}

// A clock-in waiting for its clock out of an employee the attendance
// calendar has no day for (E4, just taken on): the pair editor the page
// opens lists it beside E2's open day, as many rows as its title counts.
TEST_F(AttendanceReview, AnOpenDayWithoutACalendarDayIsListedInTheLogDialog)
{
    // E4 is given no calendar weeks, unlike E1 to E3. His single clock in is processed for that
    // one day alone.
    TPayrollSeed::TEmployee e;
    e.Code = QStringLiteral("E4");
    Seed->Employee(e);
    TTAReportSeed ta(*Seed);
    ta.ClockIn(QStringLiteral("E4"), { TAAt(TaD(4, 25), "09:00") });
    ta.Process(TaD(4, 25), TaD(4, 25));
    QStringList listed;
    QString title;
    Dialogs->OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [&](QDialog& d) {
        auto& editor = static_cast<TEF_TimeAttendance_Log&>(d);
        title = editor.windowTitle();
        TGridModel* m = editor.Grid()->Model();
        for (int r = 0; r < m->RowCount(); ++r)
            listed << m->Value(r, QStringLiteral("Employee")).AsString() + u' ' + m->Value(r, QStringLiteral("TransDate")).AsDateTime().ToDate().toString(Qt::ISODate);
        d.resize(1240, 300);
        TOffscreenKit::SavePng(&d, QStringLiteral("ta-pair-editor-no-calendar-day"), d.size());
        return false;
    });
    OpenReview();
    // The screen is closed before E4's rows are deleted, so that it is not left showing a pair and
    // an employee the database no longer has.
    Screen.reset();
    // The company as the other cases found it.
    Seed->Db->Execute(QStringLiteral("DELETE FROM TA_LOG_PAIR WHERE Employee = 'E4'"));
    Seed->Db->Execute(QStringLiteral("DELETE FROM HR_EMP WHERE Code = 'E4'"));
    EXPECT_EQ(title, QStringLiteral("Time Attendance Log (2 error)"));
    // The rows come in order of date, not of employee: E4's 25 April stands before E2's 29 April.
    EXPECT_EQ(listed, (QStringList { "E4 2024-04-25", "E2 2024-04-29" }));
}

} // namespace
