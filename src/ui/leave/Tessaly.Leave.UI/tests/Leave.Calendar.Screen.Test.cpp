// The holiday calendar's screens as a clerk uses them, through the program's
// name tables, the real bindings and the server's rules: days marked on the
// year's navigator, cleared, their descriptions typed, a year read again; a
// date taken twice refused at the save; Cancel writing nothing; holidays
// taken from the holiday service over the loopback server through the
// picker, and each of the service's refusals told before the picker opens;
// the print of the year's picture over its days.

#include "Leave.UI.Fixture.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include "Form.Factory.h"
#include "Grid.View.h"
#include "Grid.YearNavigator.h"
#include "Host.Names.h"
#include "Leave.Setup.h"
#include "Net.Loopback.h"
#include "Package.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ResStr.Leave.h"
#include "Report.Access.h"
#include "UI.ResStr.h"
#include "Report.FormSet.Screens.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Window.h"

namespace {

class LeaveCalendarScreen : public LeaveScreens {
protected:
    void SetUp() override
    {
        LeaveScreens::SetUp();
        Seed->Db->Execute("DELETE FROM LV_CALENDAR_DAYS");
        Seed->Db->Execute("DELETE FROM TA_CALENDAR");
        Set = std::make_unique<TClassicFormSet>(TSetup_LV::NewPHCalendar(), Broker);
        Set->resize(TOffscreenKit::CaptureSize);
        Set->OpenBrowse();
        Set->OpenEntry(QStringLiteral("KL"));
        Form = Set->EntryForm();
        ASSERT_TRUE(Form);
        Nav = Form->findChild<TGridYearNavigator*>(QStringLiteral("CalNav"));
        Grid = Form->findChild<TGridView*>(QStringLiteral("gv"));
        Clear = Form->findChild<QToolButton*>(QStringLiteral("btnClear"));
        Public = Form->findChild<QToolButton*>(QStringLiteral("btnPublic"));
        Import = Form->findChild<QToolButton*>(QStringLiteral("cxButton1"));
        Year = Form->findChild<QSpinBox*>(QStringLiteral("edCurrentYear"));
        ASSERT_TRUE(Nav && Grid && Clear && Public && Import && Year);
        Set->show();
        TOffscreenKit::ProcessEvents();
    }
    void TearDown() override
    {
        Set.reset();
        qunsetenv("TESSALY_HOLIDAY_SERVICE");
        LeaveScreens::TearDown();
    }
    // Days picked on the navigator as the user clicks them: the first one
    // plain, the others with Ctrl.
    void Click(const std::vector<TDateTime>& days)
    {
        bool first = true;
        for (const TDateTime d : days) {
            QTest::mouseClick(Nav, Qt::LeftButton, first ? Qt::KeyboardModifiers() : Qt::ControlModifier, Nav->DayRect(d).center());
            first = false;
        }
    }
    // "yyyy-MM-dd description" of the days the form shows.
    QString Shown() const
    {
        QStringList out;
        auto* model = Grid->Model();
        for (int r = 0; r < model->RowCount(); ++r)
            out << model->Value(r, QStringLiteral("CalDay")).AsDateTime().ToDate().toString(Qt::ISODate) + QLatin1Char(' ')
                    + model->Value(r, QStringLiteral("Description")).AsString();
        return out.join(u';');
    }
    static QString StoredDays() { return Rows("SELECT CalDay, DayType, Description FROM LV_CALENDAR_DAYS WHERE Code = 'KL' ORDER BY CalDay, AutoKey"); }
    static QString Attendance() { return Rows("SELECT Employee, CalDate, DayType FROM TA_CALENDAR ORDER BY Employee, CalDate"); }
    // Holidays served by the loopback server, its address the setting.
    std::unique_ptr<TLoopbackHttpServer> Service(TLoopbackHttpServer::TReply reply)
    {
        auto server = std::make_unique<TLoopbackHttpServer>([reply](const TLoopbackHttpServer::TRequest&) { return reply; });
        qputenv("TESSALY_HOLIDAY_SERVICE", server->Url(QStringLiteral("/")).toString().toUtf8());
        return server;
    }
    static TLoopbackHttpServer::TReply Holidays2024()
    {
        return TLoopbackHttpServer::Json("[{\"date\":\"2024-02-10\",\"name\":\"Chinese New Year\",\"states\":[\"All\"]},"
                                         "{\"date\":\"2024-02-01\",\"name\":\"Federal Territory Day\",\"states\":[\"KUL\",\"LBN\",\"PJY\"]},"
                                         "{\"date\":\"2024-05-01\",\"name\":\"Labour Day\",\"states\":[\"All\"]},"
                                         "{\"date\":\"2024-05-01\",\"name\":\"Hari Pekerja Selangor\",\"states\":[\"SGR\"]},"
                                         "{\"date\":\"2024-12-11\",\"name\":\"Sultan of Selangor's Birthday\",\"states\":[\"SGR\"]}]");
    }
    bool Run(const char* command) { return Set->Entry().Execute(QLatin1String(command)); }

    // The day is painted as a holiday on the navigator.
    bool Painted(TDateTime day) const
    {
        const QImage image = Nav->grab().toImage();
        return image.pixelColor(Nav->DayRect(day).topLeft() + QPoint(3, 3)) == QColor(255, 168, 181);
    }
    // Chooses a state in the picker as a click on its row does.
    static bool ChooseState(QDialog& picker, const QString& code)
    {
        auto* states = picker.findChild<TGridView*>(QStringLiteral("gvState"));
        for (int r = 0; states && r < states->Model()->RowCount(); ++r)
            if (states->Model()->Value(r, QStringLiteral("Code")).AsString() == code) {
                states->SetCurrentRow(r);
                return true;
            }
        return false;
    }

    std::unique_ptr<TClassicFormSet> Set;
    QWidget* Form = nullptr;
    TGridYearNavigator* Nav = nullptr;
    TGridView* Grid = nullptr;
    QToolButton* Clear = nullptr;
    QToolButton* Public = nullptr;
    QToolButton* Import = nullptr;
    QSpinBox* Year = nullptr;
};

// The form comes from the package the program's table names, with the
// form set's tool bar; the year box shows the working year.
TEST_F(LeaveCalendarScreen, TheEntryFormIsThePackagesAndOpensOnTheWorkingYear)
{
    const auto addOn = TPackageNames::Find(PackageKind::Form, QStringLiteral("LV.Calendar.Entry"));
    ASSERT_TRUE(addOn);
    EXPECT_EQ(addOn->Package().FileName(), "Tessaly.Leave.UI.bpl");
    EXPECT_STREQ(Form->metaObject()->className(), "TEF_Calendar");
    EXPECT_EQ(Year->value(), 2024);
    EXPECT_EQ(Nav->Year(), 2024);
    // Outside Edit the day buttons are off and the year may change.
    EXPECT_FALSE(Public->isEnabled());
    EXPECT_FALSE(Import->isEnabled());
    EXPECT_TRUE(Year->isEnabled());
    ASSERT_TRUE(Set->ToolBar());
    EXPECT_TRUE(Set->ToolBar()->findChild<QAction*>(QStringLiteral("Entry.Edit"))->isEnabled());
    EXPECT_FALSE(Set->ToolBar()->findChild<QAction*>(QStringLiteral("Entry.Save"))->isEnabled());
}

// The list of calendars shows the columns of its browse form, the default
// calendar's row bold; each page's print gets its own values.
TEST_F(LeaveCalendarScreen, TheListShowsItsColumnsAndTheDefaultCalendar)
{
    Set->OpenBrowse();
    TGridModel* list = Set->BrowseGrid()->Model();
    ASSERT_TRUE(list);
    QStringList shown;
    for (int c = 0; c < list->columnCount(); ++c)
        if (list->Column(c).Visible)
            shown << list->Column(c).Title();
    EXPECT_EQ(shown, QStringList({ "Code", "Description", "Active" }));
    QStringList rows;
    for (int r = 0; r < list->RowCount(); ++r)
        rows << list->Value(r, QStringLiteral("Code")).AsString() + (list->CellStyle(r, 0).Bold ? QStringLiteral("*") : QString());
    EXPECT_EQ(rows, QStringList({ "----*", "KL" }));
    TOffscreenKit::SavePng(Set.get(), QStringLiteral("Leave.Calendar.Browse"));
    // The list's print is given the codes selected; the entry's, its code
    // and the year it shows.
    Set->BrowseGrid()->SelectRows({ 1 });
    const auto listed = Set->PrintParams();
    ASSERT_TRUE(Supports<IValueList>(listed->Get(QStringLiteral("Code"))));
    EXPECT_EQ(listed->AsString(QStringLiteral("Code")), "KL");
    Set->OpenEntry(QStringLiteral("KL"));
    const auto entry = Set->PrintParams();
    EXPECT_EQ(entry->AsString(QStringLiteral("Code")), "KL");
    EXPECT_EQ(entry->Get(QStringLiteral("Year"))->AsVariant().AsInteger(), 2024);
}

// P marks the days clicked as public holidays, once, painted on the
// navigator; C clears one; the description typed in the list is kept; the
// save stores the days and carries them into the attendance of the
// calendar's employees.
TEST_F(LeaveCalendarScreen, DaysMarkedClearedAndTypedAreSavedWithTheCalendar)
{
    // In Browse a click changes nothing.
    Public->setEnabled(true);
    Public->setChecked(true);
    Click({ D(2024, 8, 31) });
    EXPECT_EQ(Shown(), "");

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    EXPECT_TRUE(Public->isEnabled());
    EXPECT_FALSE(Year->isEnabled());
    Public->setChecked(true);
    Click({ D(2024, 8, 31), D(2024, 9, 16), D(2024, 5, 1) });
    EXPECT_EQ(Shown(), "2024-05-01 Public Holiday;2024-08-31 Public Holiday;2024-09-16 Public Holiday");
    Click({ D(2024, 8, 31), D(2024, 9, 16), D(2024, 5, 1) });
    EXPECT_EQ(Shown().count(u';'), 2);
    EXPECT_TRUE(Painted(D(2024, 8, 31)));
    EXPECT_FALSE(Painted(D(2024, 8, 30)));
    TOffscreenKit::SavePng(Set.get(), QStringLiteral("Leave.Calendar.Edit"));
    TOffscreenKit::SavePng(Set.get(), QStringLiteral("Leave.Calendar.Edit.1920"), QSize(1920, 1080));

    Clear->setChecked(true);
    EXPECT_FALSE(Public->isChecked());
    Click({ D(2024, 9, 16) });
    EXPECT_EQ(Shown(), "2024-05-01 Public Holiday;2024-08-31 Public Holiday");
    EXPECT_FALSE(Painted(D(2024, 9, 16)));

    auto* model = Grid->Model();
    EXPECT_TRUE(model->SetEditText(1, model->ColumnOf(QStringLiteral("Description")), QStringLiteral("Hari Merdeka")));
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    // The calendar's employees follow it: the user is told the save may take a while.
    EXPECT_EQ(Dialogs->Texts(), QStringList({ LoadResString(rc_ThisOperationMayTakeSomeTime) }));
    EXPECT_EQ(StoredDays(), "2024-05-01,2,Public Holiday;2024-08-31,2,Hari Merdeka");
    EXPECT_EQ(Attendance(), "E1,2024-05-01,2;E1,2024-08-31,2;E2,2024-05-01,2;E2,2024-08-31,2;E3,2024-05-01,2;E3,2024-08-31,2");
    EXPECT_TRUE(Grid->Model()->ReadOnly()); // read only again in Browse
}

// The default button is offered only while the calendar is edited; saved
// down, the calendar is the company's default and the one that was is no
// longer.
TEST_F(LeaveCalendarScreen, TheDefaultButtonMakesThisCalendarTheDefault)
{
    auto* button = Form->findChild<QPushButton*>(QStringLiteral("btnDefault"));
    ASSERT_TRUE(button);
    ASSERT_EQ(Rows("SELECT Code FROM LV_CALENDAR WHERE IsDefault = 1"), "----");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isChecked());
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    EXPECT_TRUE(button->isEnabled());
    button->click();
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(Rows("SELECT Code FROM LV_CALENDAR WHERE IsDefault = 1"), "KL");
    // Back as it was for the other tests.
    Seed->Db->Execute("UPDATE LV_CALENDAR SET IsDefault = CASE WHEN Code = '----' THEN 1 ELSE 0 END");
}

// Cancel drops every day marked or cleared and writes neither the
// calendar's days nor any attendance row, new or stored.
TEST_F(LeaveCalendarScreen, CancelWritesNothing)
{
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Public->setChecked(true);
    Click({ D(2024, 1, 1), D(2024, 6, 3) });
    ASSERT_EQ(Shown().count(u';'), 1);
    ASSERT_TRUE(Run(TEntryFormSet::Cancel));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(StoredDays(), "");
    EXPECT_EQ(Attendance(), "");
    EXPECT_TRUE(Dialogs->Texts().isEmpty());

    // With days stored: one cleared, one added, one renamed, then Cancel.
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Public->setChecked(true);
    Click({ D(2024, 5, 1), D(2024, 8, 31) });
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    const QString days = StoredDays();
    const QString attendance = Attendance();
    ASSERT_FALSE(attendance.isEmpty());
    const int told = Dialogs->Texts().size();
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Clear->setChecked(true);
    Click({ D(2024, 5, 1) });
    Public->setChecked(true);
    Click({ D(2024, 12, 25) });
    auto* model = Grid->Model();
    ASSERT_TRUE(model->SetEditText(0, model->ColumnOf(QStringLiteral("Description")), QStringLiteral("Renamed")));
    ASSERT_TRUE(Run(TEntryFormSet::Cancel));
    EXPECT_EQ(Shown(), "2024-05-01 Public Holiday;2024-08-31 Public Holiday");
    EXPECT_EQ(StoredDays(), days);
    EXPECT_EQ(Attendance(), attendance);
    EXPECT_EQ(Dialogs->Texts().size(), told);
}

// Another year is read again from the database and shown on the navigator;
// only between edits.
TEST_F(LeaveCalendarScreen, ChangingTheYearReadsThatYearsDays)
{
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Public->setChecked(true);
    Click({ D(2024, 12, 25) });
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    Seed->Db->Execute("INSERT INTO LV_CALENDAR_DAYS (AutoKey, Code, DayType, CalDay, Description, RowVer) VALUES (?, 'KL', 2, ?, 'New Year', 1)",
        { Seed->Db->NextValue("LV_CALENDAR_DAYS"), D(2025, 1, 1) });
    Year->setValue(2025);
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(Nav->Year(), 2025);
    EXPECT_EQ(Shown(), "2025-01-01 New Year");
    Year->setValue(2024);
    EXPECT_EQ(Shown(), "2024-12-25 Public Holiday");
}

// Holidays chosen in the picker, with the state chosen: the holidays kept
// in Selangor, Labour Day and Selangor's own on one date made one day.
// Existing days go on Yes; a day kept on No meets a chosen holiday of its
// date and the save refuses the date, told once, the calendar staying in
// Edit with what was there.
TEST_F(LeaveCalendarScreen, HolidaysTakenFromTheServiceThroughThePicker)
{
    const auto server = Service(Holidays2024());
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Public->setChecked(true);
    Click({ D(2024, 5, 1), D(2024, 3, 11) });
    ASSERT_EQ(Shown().count(u';'), 1);

    QString caption;
    Dialogs->OnDialog(QStringLiteral("fmHoliday"), [&](QDialog& dialog) {
        caption = dialog.windowTitle();
        EXPECT_TRUE(ChooseState(dialog, QStringLiteral("SGR")));
        TOffscreenKit::SavePng(&dialog, QStringLiteral("Leave.Holiday.Picker.Selangor"), QSize(760, 480));
        return true;
    });
    Dialogs->Answer(qb_No); // keep the days there are
    Import->click();
    EXPECT_EQ(caption, "Holiday 2024");
    EXPECT_EQ(Dialogs->Texts(), QStringList({ LoadResString(rc_DeleteExistingHoliday) }));
    EXPECT_EQ(Shown(), "2024-02-10 Chinese New Year;2024-03-11 Public Holiday;2024-05-01 Public Holiday;"
                       "2024-05-01 Labour Day, Hari Pekerja Selangor;2024-12-11 Sultan of Selangor's Birthday");

    EXPECT_FALSE(Run(TEntryFormSet::Save));
    EXPECT_EQ(Dialogs->Texts().mid(1), QStringList({ FormatResString(rc_DuplicateDateNotAllowed, { "01/05/2024" }) }));
    EXPECT_EQ(Set->Entry().Mode(), TFormSetMode::Edit);
    EXPECT_EQ(Shown().count(u';'), 4);
    EXPECT_EQ(StoredDays(), "");

    // Again, answering Yes: the days there were go.
    Dialogs->Answer(qb_Yes);
    Import->click();
    EXPECT_EQ(Shown(), "2024-02-10 Chinese New Year;2024-05-01 Labour Day, Hari Pekerja Selangor;2024-12-11 Sultan of Selangor's Birthday");
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    EXPECT_EQ(StoredDays(), "2024-02-10,2,Chinese New Year;2024-05-01,2,Labour Day, Hari Pekerja Selangor;2024-12-11,2,Sultan of Selangor's Birthday");
    EXPECT_EQ(server->Requests().size(), 2u);
    EXPECT_EQ(server->Requests()[0].Target, "/holidays?year=2024&country=MY");
}

// Holidays of one date whose names together pass the 160 characters a day's
// description holds are cut there; Cancel in the picker changes nothing.
TEST_F(LeaveCalendarScreen, AJoinedDescriptionIsCutAndACancelledPickerChangesNothing)
{
    const QString longName(120, QChar(u'x'));
    const auto server = Service(TLoopbackHttpServer::Json(
        QStringLiteral("[{\"date\":\"2024-06-17\",\"name\":\"%1\",\"states\":[\"All\"]},{\"date\":\"2024-06-17\",\"name\":\"%1\",\"states\":[\"All\"]}]")
            .arg(longName)
            .toUtf8()));
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Import->click(); // no handler: the picker is cancelled
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList({ "fmHoliday" }));
    EXPECT_EQ(Shown(), "");
    Dialogs->OnDialog(QStringLiteral("fmHoliday"), [](QDialog& dialog) {
        EXPECT_TRUE(ChooseState(dialog, QStringLiteral("JHR")));
        return true;
    });
    Import->click();
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    const QString stored = Rows("SELECT Description FROM LV_CALENDAR_DAYS WHERE Code = 'KL'");
    EXPECT_EQ(stored, (longName + QStringLiteral(", ") + longName).left(160));
}

// Each refusal of the service reaches the user through the dialog service
// before the picker opens, and the calendar stays as it was.
TEST_F(LeaveCalendarScreen, TheServicesRefusalsAreToldAndChangeNothing)
{
    const struct {
        const char* Name;
        TLoopbackHttpServer::TReply Reply;
        const char* Told;
    } cases[] = {
        { "not found", TLoopbackHttpServer::Json("{}", 404, "No Holidays Here"), "No Holidays Here" },
        { "no JSON", TLoopbackHttpServer::Json("<html>busy</html>"), "Invalid content" },
        { "not an array", TLoopbackHttpServer::Json("{\"date\":\"2024-01-01\"}"), "Invalid JSON array" },
        { "over 2 MiB", TLoopbackHttpServer::Json("[" + QByteArray(3 * 1024 * 1024, ' ') + "]"), nullptr },
    };
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Public->setChecked(true);
    Click({ D(2024, 3, 11) });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialogs = std::make_shared<TScriptedDialogs>();
        TDialogsOverride scope(Dialogs);
        const auto server = Service(c.Reply);
        Import->click();
        ASSERT_EQ(Dialogs->Texts().size(), 1);
        if (c.Told) {
            EXPECT_EQ(Dialogs->Texts().front(), QString::fromLatin1(c.Told));
        }
        EXPECT_EQ(Dialogs->Asked().front().Kind, TQuestionKind::Error);
        EXPECT_TRUE(Dialogs->DialogsShown().isEmpty());
        EXPECT_EQ(Shown(), "2024-03-11 Public Holiday");
    }
    ASSERT_TRUE(Run(TEntryFormSet::Cancel));
    EXPECT_EQ(StoredDays(), "");
}

// The entry's print: its processor given the year shown and the picture of
// its months, the saved holidays painted on it and the days selected not;
// page 1 of the PDF shows the picture over the list of the year's days.
TEST_F(LeaveCalendarScreen, ThePrintIsTheYearsPictureOverItsDays)
{
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Public->setChecked(true);
    Click({ D(2024, 8, 31), D(2024, 5, 1) });
    auto* model = Grid->Model();
    ASSERT_TRUE(model->SetEditText(1, model->ColumnOf(QStringLiteral("Description")), QStringLiteral("Hari Merdeka")));
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    Seed->Db->Execute("INSERT INTO LV_CALENDAR_DAYS (AutoKey, Code, DayType, CalDay, Description, RowVer) VALUES (?, 'KL', 2, ?, 'New Year', 1)",
        { Seed->Db->NextValue("LV_CALENDAR_DAYS"), D(2025, 1, 1) });
    // A day selected but not marked is not the calendar's.
    Nav->SelectDays({ D(2024, 10, 31) });

    // The program's table guards the print with the holiday calendars' right.
    EXPECT_EQ(TDataProcessorRights::RightOf(Set->Setup().DataProcessor), QString::fromUtf16(ar_Maintain_PublicHoliday));
    const QString group = Set->Setup().ReportGroup;
    ASSERT_TRUE(TReportTemplates::Contains(group));
    const IDataProcessorPtr dp = Set->Print();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TReportPreview*>(w))
            w->close();
    ASSERT_TRUE(dp);
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    main->First();
    const QImage picture = QImage::fromData(main->FieldByName(QStringLiteral("Calendar"))->AsBytes());
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(714, 563) * 3);
    // Where the navigator at its design size draws a day, the picture has
    // it three times as large.
    TGridYearNavigator probe;
    probe.SetYear(2024);
    probe.resize(714, 563);
    const auto pink = [&](TDateTime day) { return picture.pixelColor((probe.DayRect(day).topLeft() + QPoint(3, 3)) * 3) == QColor(255, 168, 181); };
    EXPECT_TRUE(pink(D(2024, 8, 31)));
    EXPECT_TRUE(pink(D(2024, 5, 1)));
    EXPECT_FALSE(pink(D(2024, 8, 30)));
    EXPECT_FALSE(pink(D(2024, 10, 31)));

    static QTemporaryDir folder;
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("calendar.pdf"));
    TReportRenderer renderer(TReportTemplates::Get(group), dp->GetDataItems());
    EXPECT_EQ(renderer.WritePdf(pdf), 1);
    ReportPdf::Tool(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
        QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
        QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("Leave.Calendar.Print")) });
    const QImage page = renderer.PageImage(0, 60);
    ASSERT_FALSE(page.isNull());
    EXPECT_FALSE(TOffscreenKit::IsBlank(page));
    const QStringList lines = ReportPdf::Text(pdf).split(u'\n');
    const auto lineOf = [&](const char* text) {
        for (const QString& line : lines)
            if (line.contains(QLatin1String(text)))
                return line.simplified();
        return QString();
    };
    EXPECT_EQ(lineOf("Code"), "Code KL Year 2024");
    EXPECT_EQ(lineOf("Kuala"), "Description Kuala Lumpur");
    EXPECT_EQ(lineOf("01/05/2024"), "01/05/2024 Wednesday Public Holiday");
    EXPECT_EQ(lineOf("31/08/2024"), "31/08/2024 Saturday Hari Merdeka");
    EXPECT_TRUE(lineOf("New Year").isEmpty()) << "another year's day";
    const QStringList images = ReportPdf::Tool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf }).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(images.size(), 1) << images.join(u'\n').toStdString();
}

// Two users edit the calendar at once, each on a connection of his own and
// both marking 31 August: the first save stands, the second is refused as a
// change by another user and keeps his edits on screen; the date is stored
// once.
TEST_F(LeaveCalendarScreen, TwoUsersMarkingOneCalendarStoreADateOnce)
{
    const IDBConnectionPtr other = Seed->Connect();
    TClassicFormSet second(TSetup_LV::NewPHCalendar(), TDataSnapBroker::New(other, Clerk()));
    second.resize(TOffscreenKit::CaptureSize);
    second.OpenEntry(QStringLiteral("KL"));
    auto* secondNav = second.EntryForm()->findChild<TGridYearNavigator*>(QStringLiteral("CalNav"));
    auto* secondPublic = second.EntryForm()->findChild<QToolButton*>(QStringLiteral("btnPublic"));
    second.show();
    TOffscreenKit::ProcessEvents();

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    ASSERT_TRUE(second.Entry().Execute(QLatin1String(TEntryFormSet::Edit)));
    Public->setChecked(true);
    secondPublic->setChecked(true);
    Click({ D(2024, 8, 31) });
    QTest::mouseClick(secondNav, Qt::LeftButton, {}, secondNav->DayRect(D(2024, 8, 31)).center());
    QTest::mouseClick(secondNav, Qt::LeftButton, Qt::ControlModifier, secondNav->DayRect(D(2024, 9, 16)).center());

    ASSERT_TRUE(Run(TEntryFormSet::Save));
    const int told = Dialogs->Texts().size();
    EXPECT_FALSE(second.Entry().Execute(QLatin1String(TEntryFormSet::Save)));
    // The notice that the save may take a while, then the refusal, once.
    EXPECT_EQ(Dialogs->Texts().mid(told),
        QStringList({ LoadResString(rc_ThisOperationMayTakeSomeTime), LoadResString(rc_EntryChangedByAnotherUser) }));
    EXPECT_EQ(second.Entry().Mode(), TFormSetMode::Edit);
    EXPECT_EQ(second.EntryForm()->findChild<TGridView*>(QStringLiteral("gv"))->Model()->RowCount(), 2);
    EXPECT_EQ(StoredDays(), "2024-08-31,2,Public Holiday");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_CALENDAR_DAYS WHERE Code = 'KL' AND CalDay = '2024-08-31'"), "1");
}

} // namespace
