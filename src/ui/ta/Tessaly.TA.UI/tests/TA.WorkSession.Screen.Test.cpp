// The work session entry as a clerk uses it, through the program's name
// tables and the real bindings: a new session ends work at 17:00, a buffer
// is made unlimited, a break cleared, the server's clock-time check told
// once, the rebuild question declined, Cancel writes nothing, and "Site
// Photo" offered only with the company's shared storage link.

#include "TA.UI.Fixture.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "BO.Question.h"
#include "Payroll.ResStr.TA.h"
#include "Progress.Window.h"
#include "Grid.View.h"
#include "Report.FormSet.Screens.h"
#include "TA.GUI.Params.h"
#include "TA.Session.h"
#include "TA.Setup.h"

namespace {

// Set owns the screen and Form is a bare pointer into it, so Form is good only while the Set it
// was taken from lives. A test that resets Set has to call Open again before it uses W or Form.
class WorkSessionScreen : public TAScreens {
protected:
    // With no code the entry starts a new record, otherwise it opens the stored one for browsing,
    // and a test must run Edit before it changes anything. The method returns void because
    // ASSERT_TRUE needs that.
    void Open(const char* code = nullptr)
    {
        Set = std::make_unique<TClassicFormSet>(TSetup_TA::NewWorkSession(), Broker);
        Set->resize(TOffscreenKit::CaptureSize);
        Set->OpenBrowse();
        if (code)
            Set->OpenEntry(QLatin1String(code));
        else
            Set->NewEntry();
        Form = Set->EntryForm();
        ASSERT_TRUE(Form);
        Set->show();
        TOffscreenKit::ProcessEvents();
    }
    // The screen goes first, while the broker and database it was built on are still there. The
    // link is put back to NULL here rather than in the one test that sets it, so it is cleared
    // even when that test stops at a failed ASSERT.
    void TearDown() override
    {
        Set.reset();
        Seed->Db->Execute("UPDATE SY_PROFILE SET URL_Quarvel = NULL");
        TAScreens::TearDown();
    }
    // Finds an editor by its object name at any depth below the form. The check is an EXPECT
    // because an ASSERT cannot stand in a function that returns a value; the name is printed so
    // that a renamed control is easy to spot.
    template <class T>
    T* W(const char* name)
    {
        auto* w = Form->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    // setText alone does not raise editingFinished, which Qt sends when a user leaves the field or
    // presses Enter. Emitting it by hand lets whatever the form does on leaving the field run as
    // it would for a clerk.
    void Type(const char* editor, const QString& text)
    {
        auto* e = W<QLineEdit>(editor);
        e->setText(text);
        emit e->editingFinished();
    }
    bool Run(const char* command) { return Set->Entry().Execute(QLatin1String(command)); }
    // Reads the row from the database and not from the form, so it shows what was really written.
    // The columns come back joined by commas, an emptied one as "-".
    static QString Stored(const char* code)
    {
        return Rows("SELECT WorkStart, WorkDuration, LateInBuffer, EarlyOutBuffer, BreakStart1, BreakDuration1 FROM TA_SESSION WHERE Code = ?",
            { QString::fromLatin1(code) });
    }
    std::unique_ptr<TClassicFormSet> Set;
    QWidget* Form = nullptr;
};

TEST_F(WorkSessionScreen, ANewSessionEndsAtFiveAndIsSavedWithItsTimes)
{
    Open();
    EXPECT_EQ(W<QLineEdit>("dbedWorkEnd")->text(), "05:00 PM");
    Type("dbedCode", QStringLiteral("S10"));
    Type("dbedDescription", QStringLiteral("Late shift"));
    // The typed times mix 12-hour and 24-hour forms on purpose: "10:00 am", "13:00" and "1:30 PM"
    // must all be understood.
    Type("dbedWorkStart", QStringLiteral("10:00 am"));
    Type("dbedBreakStartTime1", QStringLiteral("13:00"));
    Type("dbedBreakEndTime1", QStringLiteral("1:30 PM"));
    // Break 2 has no times, so it has nothing to reset. isVisibleTo asks about the button relative
    // to the form, whether or not the form itself is on the screen.
    EXPECT_FALSE(W<QToolButton>("btnResetBreak2")->isVisibleTo(Form));
    EXPECT_TRUE(W<QToolButton>("btnResetBreak1")->isVisibleTo(Form));
    TOffscreenKit::SavePng(Set.get(), QStringLiteral("TA.WorkSession.Entry.New"));
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    // 10:00 to 17:00, the break 180 minutes after the start for 30.
    EXPECT_EQ(Stored("S10"), "10:00,420,0,0,180,30");
    // The browse test expects an exact list of codes, so the extra session must not stay behind.
    Seed->Db->Execute("DELETE FROM TA_SESSION WHERE Code = 'S10'");
}

TEST_F(WorkSessionScreen, SetAsUnlimitedEmptiesTheBufferAndHidesItself)
{
    // Both buffers need a number first, since the unlimited button is shown only beside a buffer
    // that has one.
    Seed->Db->Execute("UPDATE TA_SESSION SET LateInBuffer = 10, EarlyOutBuffer = 5 WHERE Code = 'S08'");
    Open("S08");
    auto* lateIn = W<QPushButton>("btnLateInUnlimited");
    EXPECT_TRUE(lateIn->isVisibleTo(Form));
    EXPECT_FALSE(lateIn->isEnabled()) << "browsed, not edited";
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    EXPECT_TRUE(lateIn->isEnabled());
    TOffscreenKit::SavePng(Set.get(), QStringLiteral("TA.WorkSession.Entry.Unlimited"));
    // click() does nothing on a disabled button, so this step depends on the Edit above.
    lateIn->click();
    EXPECT_FALSE(lateIn->isVisibleTo(Form));
    EXPECT_TRUE(W<QLineEdit>("dbedLateInBuffer")->text().isEmpty());
    // Typing a number shows it again.
    Type("dbedEarlyOutBuffer", QString());
    EXPECT_FALSE(W<QPushButton>("btnEarlyOutUnlimited")->isVisibleTo(Form));
    Type("dbedEarlyOutBuffer", QStringLiteral("15"));
    EXPECT_TRUE(W<QPushButton>("btnEarlyOutUnlimited")->isVisibleTo(Form));
    // The lunch break cleared by its reset.
    W<QToolButton>("btnResetBreak1")->click();
    EXPECT_FALSE(W<QToolButton>("btnResetBreak1")->isVisibleTo(Form));
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    // Work still runs from 08:00 for 540 minutes, to 17:00; the late-in buffer and both break
    // columns are empty, and the early-out buffer holds the 15 typed last.
    EXPECT_EQ(Stored("S08"), "08:00,540,-,15,-,-");
    // Puts S08 back: lunch starts 240 minutes after 08:00, at 12:00, and lasts 60.
    Seed->Db->Execute("UPDATE TA_SESSION SET LateInBuffer = NULL, EarlyOutBuffer = NULL, BreakStart1 = 240, BreakDuration1 = 60 WHERE Code = 'S08'");
}

// A break outside the working day is the server's refusal, told once; the
// session and its calendars stay as they were.
TEST_F(WorkSessionScreen, ABreakOutsideTheDayIsRefusedOnceAndWritesNothing)
{
    const QString before = Stored("S08");
    Open("S08");
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    // 07:00 to 07:30 lies wholly before the session's 08:00 start.
    Type("dbedBreakStartTime1", QStringLiteral("07:00"));
    Type("dbedBreakEndTime1", QStringLiteral("07:30"));
    EXPECT_FALSE(Run(TEntryFormSet::Save));
    ASSERT_EQ(Dialogs->Texts().size(), 1) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(Dialogs->Texts().front(), FormatResString(rc_BreakStartMustBeBetweenWorkStartAndWorkEnd, { 1 }));
    // A refused save stays in edit mode, so the clerk can correct the entry or, as here, cancel
    // it.
    EXPECT_EQ(Set->Entry().Mode(), TFormSetMode::Edit);
    EXPECT_EQ(Stored("S08"), before);
    ASSERT_TRUE(Run(TEntryFormSet::Cancel));
    EXPECT_EQ(Stored("S08"), before);
}

// Declining the rebuild saves the session and leaves the calendars; Cancel
// writes neither; accepted, the rebuild reports to the progress window.
TEST_F(WorkSessionScreen, DecliningTheRebuildOrCancellingLeavesTheCalendars)
{
    // The calendar day matches S08 as stored: in at 480 minutes (08:00), out at 1020 (17:00), and
    // 480 minutes of work, which is the 540 between them less the 60 of lunch.
    const TDateTime day = D(2024, 4, 1);
    Seed->Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, Session, WorkStart, WorkEnd, WorkDuration, SessionIn1, SessionOut1, "
                      "LateInBuffer, EarlyOutBuffer, RowVer) VALUES (?, ?, 'E1', 3, 'S08', ?, ?, 480, ?, ?, -1, -1, 1)",
        { Seed->Db->NextValue("TA_CALENDAR"), day, TASession::AddMinutes(day, 480), TASession::AddMinutes(day, 1020), TASession::AddMinutes(day, 480),
            TASession::AddMinutes(day, 1020) });
    const QString calendar = Rows("SELECT CalDate, Session, WorkStart, WorkEnd FROM TA_CALENDAR ORDER BY AutoKey");
    const QString before = Stored("S08");
    Open("S08");
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Type("dbedWorkStart", QStringLiteral("07:30"));
    ASSERT_TRUE(Run(TEntryFormSet::Cancel));
    EXPECT_EQ(Stored("S08"), before);
    // The rebuild question belongs to Save; editing and cancelling must not raise it.
    EXPECT_TRUE(Dialogs->Texts().isEmpty());

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Type("dbedWorkStart", QStringLiteral("07:30"));
    // The answer is set before Save because the question comes up, and is answered, inside that
    // call.
    Dialogs->Answer(qb_No);
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(Dialogs->Texts(), QStringList { "Session has existing schedules. Do you want to reset all existing future schedules?" });
    EXPECT_EQ(Rows("SELECT CalDate, Session, WorkStart, WorkEnd FROM TA_CALENDAR ORDER BY AutoKey"), calendar);
    // The session did change, which proves that No declines only the rebuild and not the save.
    EXPECT_NE(Stored("S08"), before);

    // The test and the factory share one sink, so its captions and texts can still be read after
    // the save is over. SetFactory hands back the factory it replaces, which is put back below.
    const auto progress = std::make_shared<TProgressTextSink>();
    const auto previous = TProgressWindows::SetFactory([progress] { return progress; });
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Type("dbedWorkStart", QStringLiteral("07:00"));
    Dialogs->Answer(qb_Yes);
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    TProgressWindows::SetFactory(previous);
    EXPECT_EQ(progress->Captions, QStringList { "Reset Schedule" });
    EXPECT_EQ(progress->Texts, QStringList { "Resetting all existing future schedules for employee (E1) year (2024)" });
    // The calendar day now starts at hour 7, the start just saved. Days without a session are left
    // out of the comparison.
    EXPECT_EQ(Rows("SELECT CalDate, Session, EXTRACT(HOUR FROM WorkStart) FROM TA_CALENDAR WHERE Session IS NOT NULL"), "2024-04-01,S08,7");
    Seed->Db->Execute("DELETE FROM TA_CALENDAR");
    Seed->Db->Execute("UPDATE TA_SESSION SET WorkStart = ?, WorkDuration = 540, BreakStart1 = 240, BreakDuration1 = 60 WHERE Code = 'S08'",
        { TASession::TimeOfDay(8, 0) });
}

TEST_F(WorkSessionScreen, SitePhotoOnlyWithTheSharedStorageLink)
{
    Open("S08");
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    EXPECT_FALSE(W<QCheckBox>("dbcbLogPhoto")->isEnabled());
    // The GPS box is the control: it is enabled in the same edit, so the photo box is off for want
    // of the link and not because the form is read-only.
    EXPECT_TRUE(W<QCheckBox>("dbcbLogGPS")->isEnabled());
    Set.reset();
    // The link is stored before the screen is built anew, so the second Open starts with it in
    // place.
    Seed->Db->Execute("UPDATE SY_PROFILE SET URL_Quarvel = 'https://share.example.invalid/s/ta'");
    Open("S08");
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    EXPECT_TRUE(W<QCheckBox>("dbcbLogPhoto")->isEnabled());
    ASSERT_TRUE(Run(TEntryFormSet::Cancel));
}

TEST_F(WorkSessionScreen, TheListAndThePrintParameters)
{
    Set = std::make_unique<TClassicFormSet>(TSetup_TA::NewWorkSession(), Broker);
    Set->resize(TOffscreenKit::CaptureSize);
    Set->OpenBrowse();
    Set->show();
    TOffscreenKit::ProcessEvents();
    TGridView* grid = Set->BrowseGrid();
    ASSERT_TRUE(grid && grid->Model());
    QStringList codes;
    for (int r = 0; r < grid->Model()->RowCount(); ++r)
        codes << grid->Model()->Value(r, QStringLiteral("Code")).AsString();
    // Sorting frees the check from the grid's own order. By character code "-" comes before "S",
    // and digits before "N", hence "SN" last.
    codes.sort();
    EXPECT_EQ(codes, QStringList({ "----", "S08", "S09", "SN" }));
    TOffscreenKit::SavePng(Set.get(), QStringLiteral("TA.WorkSession.Browse"));

    TReportParamsContext browse;
    browse.Codes = { QStringLiteral("S08"), QStringLiteral("S09") };
    const auto listed = TReportParamsProviders::Params(QStringLiteral("TA.WorkSession.Browse.Params.Report"), browse);
    // The browse provider gives Code as a list, one value for each code passed in, while the entry
    // provider below gives a single string taken from the open record.
    EXPECT_EQ(IntfCast<IValueList>(listed->Get(QStringLiteral("Code")))->AsStrings(), QStringList({ "S08", "S09" }));
    Set->OpenEntry(QStringLiteral("S09"));
    TReportParamsContext entry;
    entry.Record = Set->Entry().Binder().Record();
    const auto one = TReportParamsProviders::Params(QStringLiteral("TA.WorkOT.Entry.Params.Report"), entry);
    EXPECT_EQ(one->AsString(QStringLiteral("Code")), "S09");
    // A context without a record yields an empty parameter list.
    EXPECT_EQ(TAParams_EntryCode({})->Count(), 0);
}

} // namespace
