// The employee work calendar and the work-schedule wizard as a clerk uses
// them, from the built screen package over the real bindings: the
// selection checks, the wizard's refusals and a generated year, "Copy From"
// whose conflicts go through the conflicts dialog to an overwrite, "Clear
// All", each run one transaction (a refusal half-way leaves every calendar
// as it was), and an employee's schedule page painted with its tools.

#include "TA.UI.Fixture.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QToolBar>
#include <QtGui/QAction>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Grid.YearNavigator.h"
#include "DIY.Decorator.h"
#include "Lookup.Edit.h"
#include "MVP.Services.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.TA.h"
#include "Progress.Window.h"
#include "Report.FormSet.Screens.h"
#include "TA.Calendar.Confirmation.fm.h"
#include "TA.Calendar.Employee.fm.h"
#include "TA.ConflictEmp.fm.h"
#include "TA.Calendar.MVP.h"
#include "TA.Calendar.New.fm.h"
#include "TA.Session.h"
#include "TA.WorkSchedule.Wizard.fm.h"

namespace {

class CalendarScreens : public TACalendarScreens {
protected:
    void SetUp() override
    {
        TAScreens::SetUp();
        Seed->Db->Execute("DELETE FROM TA_CALENDAR");
        OpenCalendarScreen(QChar(u'C'));
    }
    void TearDown() override
    {
        Seed->Db->Execute("DELETE FROM TA_CALENDAR");
        TACalendarScreens::TearDown();
    }
    static QString Days(const char* employee, const char* from = "2024-01-01", const char* to = "2024-12-31")
    {
        return Rows("SELECT CalDate, DayType, Session FROM TA_CALENDAR WHERE Employee = ? AND CalDate BETWEEN ? AND ? AND "
                    "NOT (DayType = 3 AND Session IS NULL) ORDER BY CalDate",
            { QString::fromLatin1(employee), TDateTime::Parse(QLatin1String(from)), TDateTime::Parse(QLatin1String(to)) });
    }
    static int AllRows() { return Count("SELECT COUNT(*) FROM TA_CALENDAR"); }
    // The wizard answered: its pages worked by the handler, then Process.
    void AnswerWizard(std::function<void(TfmWorkScheduleWizard&)> fill)
    {
        Dialogs->OnDialog(QStringLiteral("fmWorkScheduleWizard"), [this, fill](QDialog& d) {
            auto& wizard = static_cast<TfmWorkScheduleWizard&>(d);
            fill(wizard);
            if (!WizardPng.isEmpty()) {
                wizard.ShowPage(WizardPage);
                TOffscreenKit::SavePng(&wizard, WizardPng, wizard.size());
            }
            d.findChild<QPushButton*>("btnProcess")->click();
            return d.result() == QDialog::Accepted;
        });
    }
    void AnswerConfirmation(const char* from, const char* to, const char* source = nullptr)
    {
        Dialogs->OnDialog(QStringLiteral("fmCalendarConfirmation"), [=, this](QDialog& d) {
            auto& c = static_cast<TfmCalendarConfirmation&>(d);
            Confirmations << c.Message();
            c.SetDates(TDateTime::Parse(QLatin1String(from)), TDateTime::Parse(QLatin1String(to)));
            if (source)
                c.SetEmployee(QLatin1String(source));
            d.findChild<QPushButton*>("btnOK")->click();
            return d.result() == QDialog::Accepted;
        });
    }

    // The entry form of E1's schedule page, docked by the screen.
    TfmCalendarNew* ScheduleForm() const
    {
        // The test and the package each have the classes' meta-objects: a
        // form is found by its name.
        QWidget* host = Screen->DockSite()->Find(QStringLiteral("E1 - 2024"));
        return host ? static_cast<TfmCalendarNew*>(host->findChild<QWidget*>(QStringLiteral("fmCalendarNew"))) : nullptr;
    }
    // E1's page over a year the wizard generated with S08.
    TfmCalendarNew* OpenSchedule()
    {
        Screen->CheckEmployees({ QStringLiteral("E1") });
        AnswerWizard([](TfmWorkScheduleWizard& w) {
            w.SetWorkKind(1);
            w.SetSession(QStringLiteral("S08"));
        });
        Screen->Wizard();
        Screen->View(QStringLiteral("E1"));
        return ScheduleForm();
    }

    QStringList Confirmations;
    QString WizardPng;
    int WizardPage = 0;
};

TEST_F(CalendarScreens, EveryCommandNeedsACheckedEmployee)
{
    EXPECT_EQ(Screen->Year(), 2024);
    ASSERT_EQ(Screen->Grid()->rowCount(), 3);
    // The employees' default groups, "----", show as no code.
    for (int r = 0; r < Screen->Grid()->rowCount(); ++r)
        for (int c = 0; c < Screen->Grid()->columnCount(); ++c)
            if (const QTableWidgetItem* item = Screen->Grid()->item(r, c)) {
                EXPECT_NE(item->text().trimmed(), QLatin1String("----")) << r << " " << c;
            }
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("TA.Calendar.Employee"));
    Screen->Wizard();
    Screen->CopyFrom();
    Screen->ClearAll();
    EXPECT_EQ(Dialogs->Texts(), QStringList(3, LoadResString(rc_SelectAtLeastOneEmployee)));
    EXPECT_TRUE(Dialogs->DialogsShown().isEmpty());
}

// Rest days on Saturdays and Sundays, then S08 on the other days from
// today: one year of two employees.
TEST_F(CalendarScreens, TheWizardGeneratesAYear)
{
    Screen->CheckEmployees({ QStringLiteral("E2"), QStringLiteral("E1") });
    WizardPng = QStringLiteral("TA.WorkSchedule.Wizard.RestDay");
    AnswerWizard([](TfmWorkScheduleWizard& w) {
        w.SetRestKind(1);
        w.List(QStringLiteral("rdDays"))->SetChecked(0, false);
        w.List(QStringLiteral("rdDays"))->SetChecked(6, true);
        w.List(QStringLiteral("rdDays"))->SetChecked(7, true);
        EXPECT_EQ(w.List(QStringLiteral("rdDays"))->Summary(), "2 Selected");
        w.SetWorkKind(1);
        w.SetSession(QStringLiteral("S08"));
    });
    Screen->Wizard();
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList { "fmWorkScheduleWizard" });
    // 15 March to 31 December: 292 days, 84 of them weekend days, so 208
    // work days an employee.
    EXPECT_EQ(Dialogs->Texts(), QStringList { QStringLiteral("The work schedule of 2024 (session S08) is written.\r\nEmployees: 2\r\n"
                                                             "Days given the session: 416\r\nDays before 15/03/2024, the working date, were "
                                                             "not given the session: a schedule never rewrites past days. To prepare an "
                                                             "earlier month, set File > Working Date to its first day and run the wizard "
                                                             "again.\r\nRest days kept as they were (Skip Rest Day): 168") });
    EXPECT_EQ(Progress->Captions, QStringList({ "Generate Rest Day", "Generate Work Schedule" }));
    EXPECT_EQ(Progress->Texts.first(), "Generating Rest Day for employee (E1)");
    EXPECT_EQ(Progress->Texts.last(), "Generating Work Schedule for employee (E2)");
    // From today, Friday 15 March: the weekend rest days, Monday a work day
    // of S08; the Monday before today has no session.
    EXPECT_EQ(Days("E1", "2024-03-11", "2024-03-18"), "2024-03-15,3,S08;2024-03-16,1,-;2024-03-17,1,-;2024-03-18,3,S08");
    EXPECT_EQ(Days("E2", "2024-03-11", "2024-03-18"), Days("E1", "2024-03-11", "2024-03-18"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA_CALENDAR WHERE Employee = 'E1' AND Session = 'S08'"), 208);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA_CALENDAR WHERE Employee = 'E3'"), 0);
    // The grid now offers both schedules.
    EXPECT_TRUE(Screen->Grid()->cellWidget(0, 10));
    EXPECT_FALSE(Screen->Grid()->cellWidget(2, 10));
}

// The schedule starts at the working date (File > Working Date), not at the
// system's today: from 1 January the whole year is prepared; a working date
// after the year writes no session, and says why and what to do.
TEST_F(CalendarScreens, TheWorkScheduleStartsAtTheWorkingDateAndSaysWhatItLeft)
{
    const auto wizardFor = [this](TDateTime workingDate) {
        Clerk()->SetWorkingDate(workingDate);
        Screen->CheckEmployees({ QStringLiteral("E1") });
        AnswerWizard([](TfmWorkScheduleWizard& w) {
            w.SetWorkKind(1);
            w.SetSession(QStringLiteral("S08"));
        });
        Screen->Wizard();
    };
    wizardFor(D(2024, 1, 1));
    // No rest days chosen: every one of the 366 days of 2024.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA_CALENDAR WHERE Employee = 'E1' AND Session = 'S08'"), 366);
    EXPECT_EQ(Dialogs->Texts(), QStringList { QStringLiteral("The work schedule of 2024 (session S08) is written.\r\nEmployees: 1\r\n"
                                                             "Days given the session: 366") });
    Seed->Db->Execute("DELETE FROM TA_CALENDAR");
    wizardFor(D(2026, 12, 29));
    Clerk()->SetWorkingDate(TDateTime());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA_CALENDAR WHERE Employee = 'E1' AND Session = 'S08'"), 0);
    EXPECT_EQ(Dialogs->Texts().value(1), QStringLiteral("The work schedule of 2024 (session S08) is written.\r\nEmployees: 1\r\n"
                                                        "Days given the session: 0\r\nDays before 29/12/2026, the working date, were not given "
                                                        "the session: a schedule never rewrites past days. To prepare an earlier month, set "
                                                        "File > Working Date to its first day and run the wizard again."));
}

TEST_F(CalendarScreens, TheWizardsRefusalsWriteNothing)
{
    Screen->CheckEmployees({ QStringLiteral("E1") });
    WizardPng = QStringLiteral("TA.WorkSchedule.Wizard.WorkSchedule");
    WizardPage = 1;
    AnswerWizard([](TfmWorkScheduleWizard& w) { w.SetWorkKind(4); });
    Screen->Wizard();
    WizardPng.clear();
    AnswerWizard([](TfmWorkScheduleWizard& w) {
        w.SetRestKind(2);
        w.AddEmptyDate(0);
    });
    Screen->Wizard();
    // A date typed twice is refused and its row left empty, which Process
    // refuses in turn.
    AnswerWizard([](TfmWorkScheduleWizard& w) {
        w.SetRestKind(2);
        w.AddDate(0, D(2024, 5, 1));
        w.AddEmptyDate(0);
        auto* dates = w.findChild<QTableWidget*>(QStringLiteral("rdDates"));
        dates->item(dates->rowCount() - 1, 0)->setText(QStringLiteral("01/05/2024"));
    });
    Screen->Wizard();
    EXPECT_EQ(Dialogs->Texts(), QStringList({ LoadResString(rc_SelectASession), LoadResString(rc_CalendarDateCannotBeEmpty),
                                    LoadResString(rc_DuplicateDateIsNotAllowed), LoadResString(rc_CalendarDateCannotBeEmpty) }));
    EXPECT_EQ(AllRows(), 0);
    // Both at "To Assign", or a session whose schedule is: nothing would
    // be written, which the clerk is told; the wizard stays open.
    Seed->Db->Execute("DELETE FROM TA_CALENDAR");
    for (const bool session : { false, true }) {
        const qsizetype told = Dialogs->Texts().size();
        bool open = false;
        Dialogs->OnDialog(QStringLiteral("fmWorkScheduleWizard"), [&](QDialog& d) {
            if (session)
                static_cast<TfmWorkScheduleWizard&>(d).SetSession(QStringLiteral("S08"));
            d.findChild<QPushButton*>("btnProcess")->click();
            open = d.result() != QDialog::Accepted;
            return false;
        });
        Screen->Wizard();
        EXPECT_TRUE(open);
        EXPECT_EQ(Dialogs->Texts().mid(told),
            QStringList { session ? FormatResString(rc_WorkScheduleSessionWithoutDays, { QStringLiteral("S08") }) : LoadResString(rc_WorkScheduleNothingChosen) });
        EXPECT_EQ(AllRows(), 0);
    }
}

// The rest days and the work schedule are one write: a refusal on E2's
// work days, after both employees' weekend rest days and E1's work days
// were saved, leaves no day of either.
TEST_F(CalendarScreens, TheWizardsRestDaysAndScheduleAreOneWrite)
{
    Seed->Db->Execute("CREATE EXCEPTION E_TA_TEST 'Calendar is locked'");
    Seed->Db->Execute("CREATE TRIGGER TA_TEST_REFUSE FOR TA_CALENDAR BEFORE INSERT OR UPDATE AS BEGIN "
                      "IF (NEW.Employee = 'E2' AND NEW.Session IS NOT NULL) THEN EXCEPTION E_TA_TEST; END");
    Screen->CheckEmployees({ QStringLiteral("E1"), QStringLiteral("E2") });
    AnswerWizard([](TfmWorkScheduleWizard& w) {
        w.SetRestKind(1);
        w.List(QStringLiteral("rdDays"))->SetChecked(0, false);
        w.List(QStringLiteral("rdDays"))->SetChecked(6, true);
        w.List(QStringLiteral("rdDays"))->SetChecked(7, true);
        w.SetWorkKind(1);
        w.SetSession(QStringLiteral("S08"));
    });
    Screen->Wizard();
    Seed->Db->Execute("DROP TRIGGER TA_TEST_REFUSE");
    Seed->Db->Execute("DROP EXCEPTION E_TA_TEST");
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_TRUE(Dialogs->Texts().first().contains(QStringLiteral("Calendar is locked"))) << Dialogs->Texts().first().toStdString();
    EXPECT_EQ(Progress->Captions, QStringList({ "Generate Rest Day", "Generate Work Schedule" }));
    EXPECT_EQ(AllRows(), 0) << Rows("SELECT Employee, COUNT(*), MIN(CalDate), MAX(CalDate) FROM TA_CALENDAR GROUP BY Employee").toStdString();
}

// E1's days of 3 to 5 April are copied to E2, whose night session of 2
// April runs into the morning of 3 April: the copy writes the other days,
// the conflicts dialog offers 3 April, and its overwrite writes it and
// empties the night before.
TEST_F(CalendarScreens, ACopyWithConflictsGoesThroughTheDialogToAnOverwrite)
{
    Screen->CheckEmployees({ QStringLiteral("E1") });
    AnswerWizard([](TfmWorkScheduleWizard& w) {
        w.SetWorkKind(1);
        w.SetSession(QStringLiteral("S08"));
    });
    Screen->Wizard();
    Screen->CheckEmployees({ QStringLiteral("E2") });
    AnswerWizard([](TfmWorkScheduleWizard& w) {
        w.SetWorkKind(4);
        w.SetSession(QStringLiteral("SN"));
        w.AddDate(1, D(2024, 4, 2));
    });
    Screen->Wizard();
    ASSERT_EQ(Days("E2"), "2024-04-02,3,SN");

    Screen->CheckEmployees({ QStringLiteral("E2") });
    const qsizetype told = Dialogs->Texts().size();
    AnswerConfirmation("2024-04-03", "2024-04-05", "E1");
    QStringList offered;
    Dialogs->OnDialog(QStringLiteral("fmConflictEmp"), [&](QDialog& d) {
        auto& c = static_cast<TfmConflictEmp&>(d);
        for (int r = 0; r < c.Grid()->rowCount(); ++r)
            offered << c.Grid()->item(r, 0)->text() + u' ' + c.Grid()->item(r, 1)->text() + u' ' + c.Grid()->item(r, 3)->text().section(u'\n', 0, 0).trimmed();
        TOffscreenKit::SavePng(&c, QStringLiteral("TA.ConflictEmp"), c.size());
        c.CheckAll(true);
        d.findChild<QPushButton*>("btnOverwrite")->click();
        return d.result() == QDialog::Accepted;
    });
    Screen->CopyFrom();
    EXPECT_EQ(Confirmations, QStringList { "Copy schedule in date range below from selected employee to 1 employee(s)?" });
    EXPECT_EQ(offered, QStringList { "E2 Person E2 S08" });
    EXPECT_EQ(Dialogs->Texts().mid(told), QStringList { LoadResString(rc_ConflictScheduleOverwriteDone) });
    EXPECT_EQ(Days("E2", "2024-04-03", "2024-04-05"), Days("E1", "2024-04-03", "2024-04-05"));
    EXPECT_TRUE(Days("E2", "2024-04-03", "2024-04-05").startsWith(QStringLiteral("2024-04-03,3,S08")));
    EXPECT_TRUE(Days("E2", "2024-04-02", "2024-04-02").isEmpty()) << "the night that ran into it is emptied";
    EXPECT_TRUE(Progress->Captions.contains(QStringLiteral("Copy Schedule")));
    EXPECT_TRUE(Progress->Captions.contains(QStringLiteral("Overwrite schedule")));
    EXPECT_TRUE(Progress->Texts.contains(QStringLiteral("Copying schedule for employee (E2) from employee (E1)")));
}

// Clear All empties the range; a refusal on the second employee leaves the
// first one's calendar as it was too.
TEST_F(CalendarScreens, ClearAllIsOneTransaction)
{
    Screen->CheckEmployees({ QStringLiteral("E1"), QStringLiteral("E2") });
    AnswerWizard([](TfmWorkScheduleWizard& w) {
        w.SetWorkKind(1);
        w.SetSession(QStringLiteral("S08"));
    });
    Screen->Wizard();
    const qsizetype told = Dialogs->Texts().size();
    const QString before = Rows("SELECT Employee, CalDate, DayType, Session, RowVer FROM TA_CALENDAR ORDER BY Employee, CalDate");
    // The second employee's calendar is taken by another writer.
    Seed->Db->Execute("CREATE EXCEPTION E_TA_TEST 'Calendar is locked'");
    Seed->Db->Execute("CREATE TRIGGER TA_TEST_REFUSE FOR TA_CALENDAR BEFORE UPDATE OR DELETE AS BEGIN IF (OLD.Employee = 'E2') THEN EXCEPTION E_TA_TEST; END");
    Screen->CheckEmployees({ QStringLiteral("E1"), QStringLiteral("E2") });
    AnswerConfirmation("2024-04-01", "2024-04-30");
    TDialogs::Guard([this] { Screen->ClearAll(); });
    Seed->Db->Execute("DROP TRIGGER TA_TEST_REFUSE");
    Seed->Db->Execute("DROP EXCEPTION E_TA_TEST");
    ASSERT_EQ(Dialogs->Texts().size(), told + 1);
    EXPECT_EQ(Rows("SELECT Employee, CalDate, DayType, Session, RowVer FROM TA_CALENDAR ORDER BY Employee, CalDate"), before);

    // A past day with a session is kept whatever the range.
    Seed->Db->Execute("UPDATE TA_CALENDAR SET Session = 'S09' WHERE Employee = 'E1' AND CalDate = ?", { D(2024, 3, 14) });
    AnswerConfirmation("2024-03-01", "2024-04-30");
    Screen->ClearAll();
    EXPECT_EQ(Confirmations.last(), "Clear all schedule in date range?");
    EXPECT_EQ(Days("E1", "2024-03-01", "2024-04-30"), "2024-03-14,3,S09");
    EXPECT_FALSE(Days("E1", "2024-05-01", "2024-05-31").isEmpty());
    EXPECT_EQ(Progress->Texts.last(), "Clearing schedule for employee (E2)");
}

TEST_F(CalendarScreens, TheConfirmationsDates)
{
    TfmCalendarConfirmation c;
    c.SetYear(2024);
    c.SetType(QChar(u'C'));
    EXPECT_EQ(c.DateFrom(), D(2024, 3, 15));
    EXPECT_EQ(c.DateTo(), D(2024, 12, 31));
    c.SetYear(2025);
    EXPECT_EQ(c.DateFrom(), D(2025, 1, 1));
    c.SetYear(2023);
    EXPECT_EQ(c.DateFrom(), D(2023, 12, 31));
    const auto refusal = [&c](TDateTime from, TDateTime to, const char* box) -> QString {
        c.SetDates(from, to);
        try {
            c.CheckDate(QLatin1String(box));
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("accepted");
    };
    EXPECT_EQ(refusal(D(2023, 6, 1), D(2023, 5, 1), "edDateFrom"), "Date from cannot be later than date to");
    EXPECT_EQ(refusal(D(2023, 6, 1), D(2023, 5, 1), "edDateTo"), "Date to cannot be earlier than date from");
    EXPECT_EQ(refusal(D(2022, 6, 1), D(2023, 5, 1), "edDateFrom"), "Date from must be within year 2023");
    EXPECT_EQ(refusal(D(2023, 6, 1), D(2024, 5, 1), "edDateTo"), "Date to must be within year 2023");
    c.SetDates(D(2023, 6, 1), TDateTime());
    try {
        c.Confirm();
        ADD_FAILURE() << "an empty date is refused";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), LoadResString(rc_DateFromCannotLeaveBlank));
    }
    // Copying asks for the employee first.
    c.SetCount(2);
    c.SetDates(D(2023, 6, 1), D(2023, 6, 2));
    c.Confirm();
    EXPECT_EQ(Dialogs->Texts(), QStringList { LoadResString(rc_SelectAnEmployeeToCopyFrom) });
    EXPECT_NE(c.result(), QDialog::Accepted);
}

// The company's default session, "----", is no code a clerk reads: the
// wizard's summary names it as the default session, and the schedule's
// grid shows it as none.
TEST_F(CalendarScreens, TheDefaultSessionShowsAsNone)
{
    Screen->CheckEmployees({ QStringLiteral("E1") });
    AnswerWizard([](TfmWorkScheduleWizard& w) {
        w.SetWorkKind(1);
        w.SetSession(QStringLiteral("----"));
    });
    Screen->Wizard();
    ASSERT_FALSE(Dialogs->Texts().isEmpty());
    EXPECT_TRUE(Dialogs->Texts().front().startsWith(QStringLiteral("The work schedule of 2024 (the default session) is written.")))
        << Dialogs->Texts().front().toStdString();
    Screen->View(QStringLiteral("E1"));
    TfmCalendarNew* page = ScheduleForm();
    ASSERT_TRUE(page);
    TGridModel* m = page->FormSet()->Model();
    int shown = 0;
    for (int r = 0; r < m->RowCount(); ++r)
        if (m->Value(r, QStringLiteral("Session")).AsString().trimmed() == QLatin1String("----")) {
            EXPECT_EQ(m->DisplayText(r, m->ColumnOf(QStringLiteral("Session"))), QString()) << r;
            ++shown;
        }
    EXPECT_GT(shown, 0);
}

TEST_F(CalendarScreens, ASchedulePageIsPaintedWithItsTools)
{
    auto* page = OpenSchedule();
    ASSERT_TRUE(page);
    EXPECT_EQ(Screen->DockSite()->Pages(), QStringList { "E1 - 2024" });
    // A command leaves out an employee whose page is open.
    Screen->CheckEmployees({ QStringLiteral("E1") });
    const qsizetype told = Dialogs->Texts().size();
    Screen->ClearAll();
    EXPECT_EQ(Dialogs->Texts().mid(told), QStringList { FormatResString(rc_CloseOpenedCalendarForSelectedEmployees, { "E1 - 2024" }) });

    const QString saved = Days("E1");
    page->SetTool('R');
    page->SetRestKind(2);
    page->PaintDays({ D(2024, 4, 1), D(2024, 4, 2), D(2024, 4, 3) });
    int dayType = 0;
    QString session;
    ASSERT_TRUE(page->DayOf(D(2024, 4, 2), dayType, session));
    EXPECT_EQ(dayType, 5);
    TGridCellStyle style;
    ASSERT_TRUE(page->DayStyle(D(2024, 4, 2), style));
    EXPECT_EQ(style.Foreground, QColor(0xfc, 0x45, 0x03));
    // W with "To Assign": plain work days, hidden from the filtered grid.
    page->SetTool('W');
    page->PaintDays({ D(2024, 4, 8) });
    ASSERT_TRUE(page->DayOf(D(2024, 4, 8), dayType, session));
    EXPECT_EQ(dayType, 3);
    EXPECT_TRUE(session.isEmpty());
    EXPECT_EQ(Days("E1"), saved) << "nothing is written until the page is saved";
    // Its Clear All of a range: plain work days, in the page only.
    AnswerConfirmation("2024-05-06", "2024-05-07");
    page->findChild<QPushButton*>(QStringLiteral("btnClearAll"))->click();
    ASSERT_TRUE(page->DayOf(D(2024, 5, 6), dayType, session));
    EXPECT_TRUE(session.isEmpty());
    EXPECT_EQ(Days("E1"), saved);
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("TA.Calendar.Schedule"));
    ASSERT_TRUE(page->FormSet()->Execute(QStringLiteral("Entry.Save"))) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_TRUE(Days("E1", "2024-04-01", "2024-04-08").startsWith(QStringLiteral("2024-04-01,5,-;2024-04-02,5,-;2024-04-03,5,-")));
    EXPECT_FALSE(Days("E1", "2024-04-08", "2024-04-08").contains(QStringLiteral("S08")));

    // A public holiday's description cannot be edited; another day's can.
    Seed->Db->Execute("UPDATE TA_CALENDAR SET DayType = 2, Session = NULL, Description = 'Hari Raya' WHERE Employee = 'E1' AND CalDate = ?",
        { D(2024, 4, 10) });
    // The tab's close button closes the saved page.
    auto* tabs = Screen->findChild<QTabWidget*>(QStringLiteral("DockSite"));
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 1);
    emit tabs->tabCloseRequested(0);
    EXPECT_TRUE(Screen->DockSite()->Pages().isEmpty());
    EXPECT_EQ(tabs->count(), 0);
    Screen->View(QStringLiteral("E1"));
    page = ScheduleForm();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->FormSet()->Execute(QStringLiteral("Entry.Edit")));
    TGridModel* model = page->FormSet()->Model();
    const int description = model->ColumnOf(QStringLiteral("Description"));
    int holiday = -1, workDay = -1;
    for (int r = 0; r < model->RowCount(); ++r) {
        const TDateTime d = model->Value(r, QStringLiteral("CalDate")).AsDateTime().DateOnly();
        if (d == D(2024, 4, 10))
            holiday = r;
        if (d == D(2024, 4, 11))
            workDay = r;
    }
    ASSERT_GE(holiday, 0);
    ASSERT_GE(workDay, 0);
    EXPECT_FALSE(model->flags(model->index(holiday, description)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(workDay, description)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->setData(model->index(holiday, description), QStringLiteral("Changed"), Qt::EditRole));
}

TEST_F(CalendarScreens, TheRestKindLabelIsSwappedForItsBoxUnderTheMouse)
{
    TfmCalendarNew* page = OpenSchedule();
    ASSERT_TRUE(page);
    QLabel* label = page->RestLabel();
    QComboBox* kinds = page->RestKinds();
    const auto shown = [&](bool labelShown, bool boxShown) {
        EXPECT_EQ(!label->isHidden(), labelShown);
        EXPECT_EQ(!kinds->isHidden(), boxShown);
    };
    // "W" at start: neither; "R": the label, in orange.
    shown(false, false);
    page->SetTool('R');
    TOffscreenKit::ProcessEvents();
    shown(true, false);
    EXPECT_EQ(label->text(), LoadResString(rc_RestDay));
    EXPECT_TRUE(label->styleSheet().contains(QStringLiteral("#ff8000")));
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &enter);
    shown(false, true);
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("TA.Calendar.Schedule.RestKinds"));
    QCoreApplication::sendEvent(kinds, &leave);
    shown(true, false);
    // A kind chosen: the label takes its text and colour, and comes back.
    QCoreApplication::sendEvent(label, &enter);
    kinds->setCurrentIndex(2);
    emit kinds->activated(2);
    shown(true, false);
    EXPECT_EQ(label->text(), LoadResString(rc_RestDay_SpecialRate_2));
    EXPECT_TRUE(label->styleSheet().contains(QStringLiteral("#fc4503")));
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("TA.Calendar.Schedule.RestLabel"));
    page->PaintDays({ D(2024, 6, 3) });
    int dayType = 0;
    QString session;
    ASSERT_TRUE(page->DayOf(D(2024, 6, 3), dayType, session));
    EXPECT_EQ(dayType, 5) << "the day takes the kind the label shows";
    // Another tool hides both, even with the box swapped in.
    QCoreApplication::sendEvent(label, &enter);
    page->SetTool('C');
    shown(false, false);
    page->SetTool('R');
    shown(true, false);
    EXPECT_EQ(label->text(), LoadResString(rc_RestDay_SpecialRate_2));
}

// The page made by its presenter; the controller's filter hides the work
// days without a session, on the model the form set makes anew after a save
// as well.
TEST_F(CalendarScreens, TheScheduleGridHidesWorkDaysWithoutASession)
{
    TfmCalendarNew* page = OpenSchedule();
    ASSERT_TRUE(page);
    const auto plainDays = [page] {
        const IMemDataSetPtr rows = page->FormSet()->BO()->DataStore()->Rows();
        int plain = 0;
        for (int r = 0; r < rows->RecordCount(); ++r) {
            rows->SetRecNo(r);
            plain += rows->FieldByName(QStringLiteral("DayType"))->AsVariant().AsInteger() == 3
                && rows->FieldByName(QStringLiteral("Session"))->AsVariant().IsNull();
        }
        return std::pair { rows->RecordCount(), plain };
    };
    // The page the screen docked is the host of its presenter, over its
    // year and code; the work-calendar set's entry form, served under
    // "TA.Calendar", was handed the year, the code, the set's object and
    // the presenter's controller.
    auto* host = static_cast<TCalendarHostForm*>(Screen->DockSite()->Find(QStringLiteral("E1 - 2024")));
    ASSERT_TRUE(host);
    EXPECT_EQ(host->windowTitle(), "E1 - 2024");
    const auto presenter = std::dynamic_pointer_cast<TSchedulePresenter>(host->Presenter());
    ASSERT_TRUE(presenter);
    EXPECT_EQ(presenter->Host(), host);
    EXPECT_EQ(presenter->EntryForm(), page);
    EXPECT_EQ(presenter->FormSet(), page->FormSet());
    EXPECT_EQ(presenter->FormSet()->Setup().FormID, "TA.Calendar");
    EXPECT_EQ(presenter->CalendarModel()->GetYear(), 2024);
    EXPECT_EQ(presenter->CalendarModel()->GetCode(), "E1");
    EXPECT_EQ(page->windowTitle(), "E1 - 2024");
    EXPECT_EQ(page->Navigator()->Year(), 2024);
    EXPECT_EQ(std::dynamic_pointer_cast<IBO>(page->BO()), page->FormSet()->BO());
    EXPECT_EQ(page->Controller(), presenter->Controller());
    ASSERT_TRUE(page->Controller()->Filtered());
    EXPECT_EQ(page->Controller()->GetModel(), page->FormSet()->Model());
    // Rows come from the engine: no New or Delete on the page's tool bar.
    for (const char* command : { "Entry.Insert", "Entry.Delete" }) {
        EXPECT_FALSE(page->FormSet()->Enabled(QLatin1String(command))) << command;
        EXPECT_FALSE(page->FormSet()->Execute(QLatin1String(command))) << command;
        QAction* action = page->FormSet()->ToolBar()->findChild<QAction*>(QLatin1String(command));
        ASSERT_TRUE(action) << command;
        EXPECT_FALSE(action->isVisible()) << command;
    }
    EXPECT_TRUE(page->FormSet()->Enabled(QStringLiteral("Entry.Edit")));
    page->SetTool('W');
    page->PaintDays({ D(2024, 7, 1), D(2024, 7, 2) });
    auto [all, plain] = plainDays();
    ASSERT_GT(plain, 1);
    EXPECT_EQ(page->FormSet()->Model()->RowCount(), all - plain);
    page->SetFilter(false);
    EXPECT_EQ(page->FormSet()->Model()->RowCount(), all);
    page->SetFilter(true);
    ASSERT_TRUE(page->FormSet()->Execute(QStringLiteral("Entry.Save"))) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(page->Controller()->GetModel(), page->FormSet()->Model());
    std::tie(all, plain) = plainDays();
    EXPECT_EQ(page->FormSet()->Model()->RowCount(), all - plain);
}

// A customisation item visits the page's host form through its view;
// another visitor is given nothing. The view takes the embedded form's
// close query with it when it goes.
TEST_F(CalendarScreens, TheViewHandsItsHostToAFormVisitorOnly)
{
    struct TFormSeen : TInterfacedObject, virtual IVisitor_Form {
        void VisitForm(QWidget* form) override { Seen.push_back(form); }
        std::vector<QWidget*> Seen;
    };
    struct TPresenterSeen : TInterfacedObject, virtual IVisitor_Presenter {
        void VisitPresenter(const IMVPPresenterPtr&) override { ++Count; }
        int Count = 0;
    };
    TfmCalendarNew* page = OpenSchedule();
    ASSERT_TRUE(page);
    auto* host = static_cast<TCalendarHostForm*>(Screen->DockSite()->Find(QStringLiteral("E1 - 2024")));
    const auto element = std::dynamic_pointer_cast<IElement>(host->Presenter()->GetView());
    ASSERT_TRUE(element);
    const auto forms = std::make_shared<TFormSeen>();
    const auto presenters = std::make_shared<TPresenterSeen>();
    element->Accept(forms);
    element->Accept(presenters);
    EXPECT_EQ(forms->Seen, std::vector<QWidget*> { host });
    EXPECT_EQ(presenters->Count, 0);

    // A host of its own: closing is refused while the query refuses, and
    // allowed once the view has gone.
    auto* own = new TCalendarHostForm(2024, QStringLiteral("E2"));
    own->SetCloseQuery([] { return false; });
    auto view = std::make_shared<TCalendarView>(own);
    EXPECT_FALSE(own->close());
    view.reset();
    EXPECT_FALSE(own->HasCloseQuery());
    EXPECT_TRUE(own->close());
    delete own;
}

TEST_F(CalendarScreens, CtrlOrTheRightButtonTurnsTheGridsEditingOff)
{
    TfmCalendarNew* page = OpenSchedule();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->FormSet()->Execute(QStringLiteral("Entry.Edit")));
    QTableView* table = page->FormSet()->Grid()->Table();
    const QAbstractItemView::EditTriggers triggers = table->editTriggers();
    ASSERT_NE(triggers, QAbstractItemView::NoEditTriggers);
    const auto key = [table](Qt::Key k, Qt::KeyboardModifiers m) {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QCoreApplication::sendEvent(table, &e);
    };
    const auto press = [table](Qt::MouseButton b, Qt::KeyboardModifiers m) {
        const QPointF at(4, 4);
        QMouseEvent e(QEvent::MouseButtonPress, at, table->viewport()->mapToGlobal(at), b, b, m);
        QCoreApplication::sendEvent(table->viewport(), &e);
    };
    struct Step {
        const char* what;
        std::function<void()> send;
        bool editing;
    };
    const std::vector<Step> steps = {
        // A modifier key's own press comes with the state before it: the
        // event reports it held.
        { "Ctrl alone", [&] { key(Qt::Key_Control, Qt::NoModifier); }, false },
        { "Ctrl+A, still only Ctrl", [&] { key(Qt::Key_A, Qt::ControlModifier); }, false },
        { "a plain key", [&] { key(Qt::Key_Down, Qt::NoModifier); }, true },
        { "Ctrl+Shift", [&] { key(Qt::Key_Shift, Qt::ControlModifier); }, true },
        { "the right button", [&] { press(Qt::RightButton, Qt::NoModifier); }, false },
        { "Ctrl+click", [&] { press(Qt::LeftButton, Qt::ControlModifier); }, false },
        { "a plain click", [&] { press(Qt::LeftButton, Qt::NoModifier); }, true },
        { "the right button again", [&] { press(Qt::RightButton, Qt::NoModifier); }, false },
        { "a plain key after the button", [&] { key(Qt::Key_Up, Qt::NoModifier); }, true },
    };
    for (const Step& s : steps) {
        s.send();
        EXPECT_EQ(page->GridEditing(), s.editing) << s.what;
        EXPECT_EQ(table->editTriggers(), s.editing ? triggers : QAbstractItemView::NoEditTriggers) << s.what;
    }
    EXPECT_TRUE(page->FormSet()->Execute(QStringLiteral("Entry.Cancel")));
}

} // namespace

namespace {

// The traveller kind: travellers only, and their places copied and cleared
// from today on, each run one transaction.
TEST_F(CalendarScreens, TravellersPlacesAreCopiedAndClearedFromToday)
{
    Seed->Db->Execute("UPDATE HR_EMP SET IsTraveller = 1 WHERE Code IN ('E1', 'E2')");
    Seed->Db->Execute("DELETE FROM TA_LOCATION");
    for (const TDateTime d : { D(2024, 3, 1), D(2024, 4, 1), D(2024, 4, 2) })
        Seed->Db->Execute("INSERT INTO TA_LOCATION (AutoKey, CalDate, Employee, Description, GeoLat, GeoLong, Radius, RowVer) "
                          "VALUES (?, ?, 'E1', 'Site', 3.139003, 101.686855, 60, 1)",
            { Seed->Db->NextValue("TA_LOCATION"), d });
    // Nobody a traveller: the list is empty and the page says how one comes
    // to be listed.
    Seed->Db->Execute("UPDATE HR_EMP SET IsTraveller = 0");
    QMetaObject::invokeMethod(Screen.get(), "SetType", Q_ARG(QChar, QChar(u'L')));
    EXPECT_EQ(Screen->Grid()->rowCount(), 0);
    auto* hint = Screen->findChild<QLabel*>(QStringLiteral("lbHint"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(), FormatResString(rc_NoTravellerToLocate, { 2024 }));
    // A full name is read whole in the list.
    Screen->resize(TOffscreenKit::CaptureSize);
    Screen->show();
    TOffscreenKit::ProcessEvents();
    EXPECT_GE(Screen->Grid()->columnWidth(1), Screen->Grid()->fontMetrics().horizontalAdvance(QStringLiteral("Aminah binti Abdul Rahman")) + 8);
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("TA.Traveller.Nobody"));
    EXPECT_TRUE(hint->isVisible() || !Screen->isVisible());
    Seed->Db->Execute("UPDATE HR_EMP SET IsTraveller = 1 WHERE Code IN ('E1', 'E2')");
    QMetaObject::invokeMethod(Screen.get(), "SetType", Q_ARG(QChar, QChar(u'L')));
    ASSERT_EQ(Screen->Grid()->rowCount(), 2);
    EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Tick the employees")));
    EXPECT_FALSE(Screen->Grid()->isColumnHidden(9));
    Screen->CheckEmployees({ QStringLiteral("E2") });
    AnswerConfirmation("2024-03-16", "2024-04-30", "E1");
    Screen->CopyFrom();
    const auto places = [] { return Rows("SELECT CalDate, Description, Radius FROM TA_LOCATION WHERE Employee = 'E2' ORDER BY CalDate"); };
    EXPECT_EQ(places(), "2024-04-01,Site,60;2024-04-02,Site,60") << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(Confirmations.last(), "Copy location in date range below from selected employee to 1 employee(s)?");
    EXPECT_TRUE(Progress->Texts.contains(QStringLiteral("Copying location for employee (E2) from employee (E1)")));

    Screen->CheckEmployees({ QStringLiteral("E1"), QStringLiteral("E2") });
    AnswerConfirmation("2024-04-02", "2024-04-30");
    Screen->ClearAll();
    EXPECT_EQ(places(), "2024-04-01,Site,60");
    EXPECT_EQ(Rows("SELECT CalDate FROM TA_LOCATION WHERE Employee = 'E1' ORDER BY CalDate"), "2024-03-01;2024-04-01");
    EXPECT_EQ(Progress->Texts.last(), "Clearing location for employee (E2)");
    Seed->Db->Execute("DELETE FROM TA_LOCATION");
    Seed->Db->Execute("UPDATE HR_EMP SET IsTraveller = 0");
}

} // namespace
