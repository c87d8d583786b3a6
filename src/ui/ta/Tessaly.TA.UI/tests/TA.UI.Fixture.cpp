/*
 * Adds three work sessions to the test company once per suite, and opens the employee calendar
 * screen for the tests that ask for it. Suite setup stops with an exception if the report rights
 * are not registered. Opening the screen swaps the progress factory for one that hands out the
 * fixture's own sink, and teardown undoes the two steps in reverse order.
 */
#include "TA.UI.Fixture.h"

#include "Form.Factory.h"
#include "DataSnap.ProcessorRights.h"
#include "TA.Calendar.Employee.fm.h"
#include "TA.Session.h"

void TAScreens::SetUpTestSuite()
{
    // The rights that guard the report processors are the program's,
    // registered by the command table's library.
    if (TDataProcessorRights::RightOf(QStringLiteral("Payroll.Payslip.DP")).isEmpty())
        throw std::runtime_error("no report rights");
    SetUpCompany();
    const auto session = [](const char* code, const char* description, int start, int duration, int breakStart, int breakDuration) {
        Seed->Db->Execute("INSERT INTO TA_SESSION (AutoKey, Code, Description, IsActive, IsDefault, WorkStart, WorkDuration, BreakStart1, "
                          "BreakDuration1, LogClock, LogGPS, LogPhoto, RowVer) VALUES (?, ?, ?, 1, 0, ?, ?, ?, ?, 1, 0, 0, 1)",
            { Seed->Db->NextValue("TA_SESSION"), QString::fromLatin1(code), QString::fromLatin1(description), TASession::TimeOfDay(start, 0), duration,
                breakStart, breakDuration });
    };
    session("S08", "Office 8 to 5", 8, 540, 240, 60);
    session("S09", "Office 9 to 6", 9, 540, 0, 0);
    // Durations are minutes: 22:00 plus 660 ends at 09:00 the next day.
    session("SN", "Night 10 to 9", 22, 660, 0, 0);
}

void TACalendarScreens::OpenCalendarScreen(QChar kind)
{
    PreviousProgress = TProgressWindows::SetFactory([this] { return Progress; });
    QWidget* form = TFormFactoryCatalog::New(QStringLiteral("TA.Calendar.Employee"), nullptr);
    ASSERT_TRUE(form);
    Screen.reset(static_cast<TfmCalendarEmployee*>(form));
    QMetaObject::invokeMethod(form, "SetType", Q_ARG(QChar, kind));
    Screen->resize(TOffscreenKit::CaptureSize);
    Screen->show();
    TOffscreenKit::ProcessEvents();
}

void TACalendarScreens::TearDown()
{
    Screen.reset();
    // The factory set on opening captures this fixture, so the previous one must be back before
    // the fixture is destroyed.
    TProgressWindows::SetFactory(PreviousProgress);
    TAScreens::TearDown();
}
