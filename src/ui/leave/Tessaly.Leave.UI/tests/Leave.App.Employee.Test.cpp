// An employee's leave of a year as his sheet shows it, over the company
// through the real bindings: the type buttons of his group, days picked
// with a type down appending rows and moving the balance, rest days and
// public holidays asked about, "C" removing one row of a day, a day or a
// type picked in a row's cell over the month's limit asked about once and
// the answer standing, and a day after his resignation refused by the
// server, told once, the rows kept.

#include "Leave.UI.Fixture.h"

#include <QtWidgets/QCheckBox>
#include <QtCore/QLocale>
#include <QtWidgets/QLabel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Grid.YearNavigator.h"
#include "Leave.App.Employee.fm.h"
#include "Leave.MVP.h"
#include "Lookup.Edit.h"
#include "Payroll.ResStr.Leave.h"
#include "Payroll.ResStr.TA.h"
#include "Report.FormSet.Screens.h"

namespace {

class LeaveAppEmployee : public LeaveScreens {
protected:
    void SetUp() override
    {
        LeaveScreens::SetUp();
        Seed->Db->Execute("DELETE FROM LV_APP WHERE Code IN ('E1', 'E3')");
        Seed->Db->Execute("DELETE FROM PT_UL");
        Seed->Db->Execute("DELETE FROM TA_CALENDAR WHERE Employee = 'E1'");
        Seed->Db->Execute("UPDATE HR_EMP SET ResignDate = NULL WHERE Code = 'E3'");
        // E1 is entitled to 12 days of AL and 14 of MC in 2024: up to March
        // he has accrued 3 and 3.5.
        Seed->Db->Execute("DELETE FROM LV_ENTITLE WHERE Code = 'E1'");
        for (const auto& [type, days] : { std::pair { "AL", 12 }, std::pair { "MC", 14 } })
            Seed->Db->Execute("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (?, 2024, 'E1', ?, 0, ?, 1)",
                { Seed->Db->NextValue("LV_ENTITLE"), QString::fromLatin1(type), days });
        // A Saturday kept as a rest day, a public holiday on Friday 1 March.
        for (const auto& [day, type] : { std::pair { D(2024, 3, 9), 1 }, std::pair { D(2024, 3, 1), 2 }, std::pair { D(2024, 3, 4), 3 } })
            Seed->Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, Employee, CalDate, DayType, RowVer) VALUES (?, 'E1', ?, ?, 1)",
                { Seed->Db->NextValue("TA_CALENDAR"), day, type });
        Host = std::make_unique<QWidget>();
        Host->resize(TOffscreenKit::CaptureSize);
        Window = new TLeavePresenter(Host.get(), 2024);
    }
    void TearDown() override
    {
        Host.reset();
        LeaveScreens::TearDown();
    }
    TLeave_App_Employee_fm* Open(const char* code)
    {
        auto values = TCatalog_Values::New();
        values->Add(QStringLiteral("Code"), TValueString::New(QLatin1String(code)));
        Window->DoOpenLeaveSheet(values);
        Sheet = Window->Sheet(QLatin1String(code));
        return Sheet ? dynamic_cast<TLeave_App_Employee_fm*>(Sheet->FormSet()->MainForm()) : nullptr;
    }
    // A leave window of 2024 of its own, the employee's sheet opened in it.
    TLeave_App_Employee_fm* OpenInNewWindow(const char* code)
    {
        Host = std::make_unique<QWidget>();
        Host->resize(TOffscreenKit::CaptureSize);
        Window = new TLeavePresenter(Host.get(), 2024);
        return Open(code);
    }
    // "type:taken:balance" of the balance grid.
    static QString Balance(TLeave_App_Employee_fm* form, const char* type)
    {
        TDataSetGridModel* m = form->Balance();
        for (int r = 0; r < m->RowCount(); ++r)
            if (m->Value(r, QStringLiteral("LeaveType")).AsString() == QLatin1String(type))
                return m->Value(r, QStringLiteral("Taken")).AsBcd().ToString(true) + u':' + m->Value(r, QStringLiteral("Balance")).AsBcd().ToString(true);
        return QStringLiteral("none");
    }
    // "date type days" of the sheet's rows, in their order.
    QString SheetRows() const
    {
        QStringList out;
        TGridModel* m = Sheet->FormSet()->Model();
        for (int r = 0; r < m->RowCount(); ++r)
            out << m->Value(r, QStringLiteral("LeaveDate")).AsDateTime().ToDate().toString(Qt::ISODate) + u' '
                    + m->Value(r, QStringLiteral("LeaveType")).AsString() + u' ' + m->Value(r, QStringLiteral("LeaveDay")).AsBcd().ToString(true);
        return out.join(u',');
    }
    // The question of an Annual Leave day over a month's accrued days.
    static QString LimitText(const char* taken, int month, const char* limit)
    {
        return FormatResString(rc_YouHaveTakenNumDaysOfLeaveType_ButLeaveTypeLimitForMonthYearIsNumDays,
            { QString::fromLatin1(taken), "Annual Leave", "Annual Leave", QLocale().monthName(month, QLocale::LongFormat), 2024, TBcd::Parse(QString::fromLatin1(limit)) });
    }
    // Picks a type in the Leave Type cell of the row of a date as the user
    // does: the cell's editor opened, the type chosen in its popup, the
    // editor closed with Enter (committed) or Escape. With days given, the
    // row of the date that holds them.
    static bool PickTypeInCell(TLeave_App_Employee_fm* form, TDateTime date, const char* type, bool commit = true, const char* days = nullptr)
    {
        QTableView* table = form->FormSetGrid()->Table();
        TGridModel* m = form->FormSetGrid()->Model();
        const auto other = [&](int r) {
            return m->Value(r, QStringLiteral("LeaveDate")).AsDateTime().ToDate() != date.ToDate()
                || (days && m->Value(r, QStringLiteral("LeaveDay")).AsBcd().ToString(true) != QLatin1String(days));
        };
        int row = 0;
        while (row < m->RowCount() && other(row))
            ++row;
        if (row == m->RowCount())
            return false;
        const QModelIndex cell = m->index(row, m->ColumnOf(QStringLiteral("LeaveType")));
        table->setCurrentIndex(cell);
        table->edit(cell);
        auto* edit = qobject_cast<TLookupEdit*>(table->indexWidget(cell));
        if (!edit || !edit->SetValue(QLatin1String(type)))
            return false;
        QAbstractItemDelegate* delegate = table->itemDelegateForIndex(cell);
        if (commit)
            emit delegate->commitData(edit);
        emit delegate->closeEditor(edit, commit ? QAbstractItemDelegate::SubmitModelCache : QAbstractItemDelegate::RevertModelCache);
        return table->indexWidget(cell) == nullptr;
    }
    std::unique_ptr<QWidget> Host;
    TLeavePresenter* Window = nullptr;
    TLeaveSheetPresenter* Sheet = nullptr;
};

// The sheet's main form: the employee, his group's types as buttons in
// their stored order, coloured from the palette (the shipped types have no
// colour), the balance of the year.
TEST_F(LeaveAppEmployee, TheFormShowsTheEmployeeHisTypesAndBalance)
{
    TLeave_App_Employee_fm* form = Open("E1");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->CodeLabel()->text(), "E1");
    EXPECT_EQ(form->NameLabel()->text(), "Person E1");
    EXPECT_EQ(form->ButtonCodes(), QStringList({ "AL", "UL", "MC", "T/O" }));
    EXPECT_EQ(form->Button(QStringLiteral("AL"))->property("LeaveColor").value<QColor>(), QColor(0, 128, 0));
    EXPECT_EQ(form->Button(QStringLiteral("MC"))->property("LeaveColor").value<QColor>(), QColor(255, 0, 255));
    EXPECT_EQ(form->Navigator()->Year(), 2024);
    EXPECT_EQ(Balance(form, "AL"), "0:12");
    EXPECT_EQ(Balance(form, "MC"), "0:14");
}

// The palette: a type's own colour (stored blue-green-red) is kept; the
// first ten without one take the palette in order, the rest its last.
TEST(LeaveAppEmployeePalette, TypesWithoutAColourTakeThePaletteInOrderThenItsLast)
{
    int index = 0;
    EXPECT_EQ(TLeave_App_Employee_fm::ButtonColor(TVariant(0x0000FF), index), QColor(255, 0, 0));
    EXPECT_EQ(index, 0);
    QList<QColor> got;
    for (int i = 0; i < 12; ++i)
        got << TLeave_App_Employee_fm::ButtonColor(TVariant(), index);
    EXPECT_EQ(got[0], QColor(0, 128, 0));
    EXPECT_EQ(got[9], QColor(124, 252, 0));
    EXPECT_EQ(got[10], QColor(124, 252, 0));
    EXPECT_EQ(got[11], QColor(124, 252, 0));
}

// Two picks with AL down append two rows and count them in the balance;
// saved, they are the employee's rows of LV_APP.
TEST_F(LeaveAppEmployee, TwoPicksWithATypeAppendRowsAndMoveTheBalance)
{
    TLeave_App_Employee_fm* form = Open("E1");
    ASSERT_TRUE(form);
    form->Button(QStringLiteral("AL"))->setChecked(true);
    form->ApplyDays({ D(2024, 3, 4) });
    form->ApplyDays({ D(2024, 3, 5) });
    EXPECT_EQ(SheetRows(), "2024-03-04 AL 1,2024-03-05 AL 1");
    EXPECT_EQ(Balance(form, "AL"), "2:10");
    EXPECT_EQ(Balance(form, "MC"), "0:14");
    EXPECT_EQ(Dialogs->Texts(), QStringList()); // a work day asks nothing
    // The time is read as hours and minutes, its caption says so, its footer too.
    TGridModel* m = Sheet->FormSet()->Model();
    const int minutes = m->ColumnOf(QStringLiteral("TimeInMinute"));
    ASSERT_GE(minutes, 0);
    EXPECT_EQ(m->Column(minutes).Title(), "Time (h:mm)");
    EXPECT_EQ(m->DisplayText(0, minutes), "8:00");
    EXPECT_EQ(m->FooterText(minutes), "16:00");
    // Monday's caption is red, Tuesday's is not.
    EXPECT_TRUE(RedCaption(form->Navigator(), 0));
    EXPECT_FALSE(RedCaption(form->Navigator(), 1));
    // The picked days are drawn in AL's colour.
    TGridCellStyle style;
    ASSERT_TRUE(form->DayStyle(D(2024, 3, 5), style));
    EXPECT_EQ(style.Background, QColor(0, 128, 0));
    TOffscreenKit::SavePng(Host.get(), QStringLiteral("Leave.App.Employee"));
    TOffscreenKit::SavePng(Host.get(), QStringLiteral("Leave.App.Employee.1920"), QSize(1920, 1080));
    ASSERT_TRUE(Sheet->FormSet()->Execute(QLatin1String(TEntryFormSet::Save)));
    EXPECT_EQ(Rows("SELECT LeaveDate, LeaveType, LeaveDay FROM LV_APP WHERE Code = 'E1' ORDER BY LeaveDate"),
        "2024-03-04,AL,1;2024-03-05,AL,1");
}

// At 1280 x 800, and in the 1280 x 727 the program's window of that size
// leaves a document, the months take three rows of four and the grids
// under them keep room for rows; the splitter moves both ways, down to
// the months at their least.
TEST_F(LeaveAppEmployee, TheGridsUnderTheMonthsKeepRoomAndTheSplitterMoves)
{
    TLeave_App_Employee_fm* form = Open("E1");
    ASSERT_TRUE(form);
    auto* splitter = form->findChild<QSplitter*>(QStringLiteral("LeaveSplitter"));
    ASSERT_TRUE(splitter);
    QTableView* table = form->FormSetGrid()->Table();
    const auto rowsShown = [&] { return table->viewport()->height() / table->verticalHeader()->defaultSectionSize(); };
    for (const int height : { 800, 727 }) {
        SCOPED_TRACE(height);
        Host->resize(1280, height);
        TOffscreenKit::SavePng(Host.get(), QStringLiteral("Leave.App.Employee.Rows.%1").arg(height), Host->size());
        EXPECT_EQ(form->Navigator()->MonthsPerRow(), 4);
        EXPECT_GE(rowsShown(), height == 800 ? 6 : 4);
        const int months = form->Navigator()->height();
        const int total = splitter->sizes().at(0) + splitter->sizes().at(1);
        splitter->setSizes({ months + 60, total - months - 60 });
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(form->Navigator()->height(), months + 60);
        splitter->setSizes({ 1, total - 1 });
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(form->Navigator()->height(), form->Navigator()->minimumSizeHint().height());
        EXPECT_GE(form->Navigator()->height(), 3 * 8 * 16);
        EXPECT_LE(form->Navigator()->height(), months);
        splitter->setSizes({ months, total - months });
        TOffscreenKit::ProcessEvents();
    }
    Host->resize(TOffscreenKit::CaptureSize);
}

// Two users adding leave to one sheet: what the other saved meanwhile comes
// into this sheet with its save, rows and balance, so neither is left with
// a balance that leaves out the other's days.
TEST_F(LeaveAppEmployee, TheOtherUsersLeaveComesInWithTheSave)
{
    TLeave_App_Employee_fm* form = Open("E1");
    ASSERT_TRUE(form);
    for (const TDateTime day : { D(2024, 3, 11), D(2024, 3, 12) })
        Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute) VALUES (?, 'E1', ?, ?, 'AL', 1, 480)",
            { Seed->Db->NextValue(QStringLiteral("LV_APP")), day, day });
    form->Button(QStringLiteral("AL"))->setChecked(true);
    form->ApplyDays({ D(2024, 3, 4) });
    EXPECT_EQ(Balance(form, "AL"), "1:11") << "the other user's days are not seen while this sheet is edited";
    ASSERT_TRUE(Sheet->FormSet()->Execute(QLatin1String(TEntryFormSet::Save)));
    EXPECT_EQ(SheetRows(), "2024-03-04 AL 1,2024-03-11 AL 1,2024-03-12 AL 1");
    EXPECT_EQ(Balance(form, "AL"), "3:9");
    TOffscreenKit::SavePng(Host.get(), QStringLiteral("Leave.App.Employee.TwoUsers"));
}

// A range over a rest day and a public holiday asks once for both; a "No"
// leaves them out and takes the working day. A rest day picked alone is
// asked about by its date. Without a type down nothing happens; with "C"
// down one row of the day goes, the first in record order.
TEST_F(LeaveAppEmployee, RestDaysAndHolidaysAreAskedAndClearRemovesOneRowOfADay)
{
    TLeave_App_Employee_fm* form = Open("E1");
    ASSERT_TRUE(form);
    form->ApplyDays({ D(2024, 3, 8) });
    EXPECT_EQ(SheetRows(), "");
    form->Button(QStringLiteral("MC"))->setChecked(true);
    Dialogs->Answer(qb_No);
    form->ApplyDays({ D(2024, 3, 1), D(2024, 3, 8), D(2024, 3, 9) });
    EXPECT_EQ(Dialogs->Texts(),
        QStringList({ FormatResString(rc_LeaveDaysOffChosen, { QStringLiteral("01/03/2024, a public holiday\r\n09/03/2024, a rest day") }) }));
    EXPECT_EQ(SheetRows(), "2024-03-08 MC 1");
    Dialogs->Answer(qb_Yes);
    form->ApplyDays({ D(2024, 3, 9) });
    EXPECT_EQ(Dialogs->Texts().back(), FormatResString(rc_DateIsRestDay_DoYouStillWantToContinue, { QStringLiteral("09/03/2024") }));
    EXPECT_EQ(SheetRows(), "2024-03-08 MC 1,2024-03-09 MC 1");
    form->Button(QStringLiteral("AL"))->setChecked(true);
    EXPECT_FALSE(form->Button(QStringLiteral("MC"))->isChecked());
    // A second day on the 8th is warned of; gone ahead with, it stays.
    Dialogs->Answer(qb_Yes);
    form->ApplyDays({ D(2024, 3, 8) });
    EXPECT_EQ(Dialogs->Texts().back(), FormatResString(rc_TotalDaysTakenOnDateAlreadyExceedOneDay, { QStringLiteral("08/03/2024") }));
    EXPECT_EQ(SheetRows(), "2024-03-08 MC 1,2024-03-09 MC 1,2024-03-08 AL 1");
    form->ClearButton()->setChecked(true);
    EXPECT_FALSE(form->Button(QStringLiteral("AL"))->isChecked());
    form->ApplyDays({ D(2024, 3, 8) });
    // The first row of the 8th in record order goes, the later one stays.
    EXPECT_EQ(SheetRows(), "2024-03-09 MC 1,2024-03-08 AL 1");
    // The rest day's mark goes with its box; the leave's colour stays.
    form->RestDayBox()->setChecked(false);
    TGridCellStyle off;
    EXPECT_TRUE(form->DayStyle(D(2024, 3, 9), off));
    EXPECT_EQ(off.Background, QColor(255, 0, 255));
    TGridCellStyle holiday;
    EXPECT_TRUE(form->DayStyle(D(2024, 3, 1), holiday));
    EXPECT_EQ(holiday.Background, QColor(255, 168, 181));
    form->PublicHolidayBox()->setChecked(false);
    TGridCellStyle none;
    EXPECT_FALSE(form->DayStyle(D(2024, 3, 1), none));
}

// A second day on one date is asked about; gone ahead with, both are
// stored. A day another user saved meanwhile comes into the sheet with its
// own save; one he saves while this sheet is being edited was never seen
// here, so the server refuses this sheet's day on its date.
TEST_F(LeaveAppEmployee, MoreThanADayOnADateIsStoredOnlyWhereTheUserWentAhead)
{
    TLeave_App_Employee_fm* form = Open("E1");
    ASSERT_TRUE(form);
    const auto otherUserSaves = [this](TDateTime day) {
        Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute) VALUES (?, 'E1', ?, ?, 'MC', 1, 480)",
            { Seed->Db->NextValue(QStringLiteral("LV_APP")), day, day });
    };
    otherUserSaves(D(2024, 3, 6));
    form->Button(QStringLiteral("AL"))->setChecked(true);
    form->ApplyDays({ D(2024, 3, 4) });
    form->Button(QStringLiteral("MC"))->setChecked(true);
    Dialogs->Answer(qb_Yes);
    form->ApplyDays({ D(2024, 3, 4) });
    EXPECT_EQ(Dialogs->Texts(), QStringList({ FormatResString(rc_TotalDaysTakenOnDateAlreadyExceedOneDay, { QStringLiteral("04/03/2024") }) }));
    ASSERT_TRUE(Sheet->FormSet()->Execute(QLatin1String(TEntryFormSet::Save)));
    EXPECT_EQ(Rows("SELECT LeaveDate, LeaveType, LeaveDay FROM LV_APP WHERE Code = 'E1' ORDER BY LeaveDate, LeaveType"),
        "2024-03-04,AL,1;2024-03-04,MC,1;2024-03-06,MC,1");
    EXPECT_TRUE(SheetRows().contains("2024-03-06 MC 1")) << SheetRows().toStdString();

    form->Button(QStringLiteral("AL"))->setChecked(true);
    form->ApplyDays({ D(2024, 3, 7) });
    otherUserSaves(D(2024, 3, 7));
    EXPECT_FALSE(Sheet->FormSet()->Execute(QLatin1String(TEntryFormSet::Save)));
    ASSERT_EQ(Dialogs->Texts().size(), 2);
    EXPECT_EQ(Dialogs->Texts().back(), LoadResString(rc_EmployeeAlreadyTakenNumDayLeaveOnDate));
    EXPECT_EQ(Rows("SELECT SUM(LeaveDay) FROM LV_APP WHERE Code = 'E1' AND LeaveDate = '2024-03-07'"), "1");
}

// A type picked in a row's Leave Type cell is checked as a picked day is:
// over the month's limit the user is asked once, and his answer stands
// (the row keeps its old type, or moves to unpaid leave); a pick closed
// with Escape asks nothing.
TEST_F(LeaveAppEmployee, ATypePickedInTheCellIsHeldToTheMonthsLimit)
{
    const struct {
        const char* Name;
        int Choice;
        const char* Type;
    } cases[] = { { "not allow", 1, "MC" }, { "transfer", 2, "UL" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Seed->Db->Execute("DELETE FROM LV_APP WHERE Code = 'E1'");
        Dialogs = std::make_shared<TScriptedDialogs>();
        TDialogsOverride scope(Dialogs);
        TLeave_App_Employee_fm* form = OpenInNewWindow("E1");
        ASSERT_TRUE(form);
        // April's 4 accrued days of AL taken (March's pay run is closed to
        // unpaid leave), then a day of MC.
        form->Button(QStringLiteral("AL"))->setChecked(true);
        form->ApplyDays({ D(2024, 4, 1), D(2024, 4, 2), D(2024, 4, 3), D(2024, 4, 4) });
        form->Button(QStringLiteral("MC"))->setChecked(true);
        form->ApplyDays({ D(2024, 4, 5) });
        ASSERT_EQ(Dialogs->Texts(), QStringList());

        ASSERT_TRUE(PickTypeInCell(form, D(2024, 4, 5), "AL", false));
        EXPECT_EQ(Dialogs->Texts(), QStringList());

        Dialogs->Answer(c.Choice);
        ASSERT_TRUE(PickTypeInCell(form, D(2024, 4, 5), "AL"));
        EXPECT_EQ(Dialogs->Texts(), QStringList({ LimitText("5", 4, "4") }));
        EXPECT_EQ(SheetRows(), QStringLiteral("2024-04-01 AL 1,2024-04-02 AL 1,2024-04-03 AL 1,2024-04-04 AL 1,2024-04-05 %1 1").arg(QLatin1String(c.Type)));
        EXPECT_EQ(Balance(form, "AL"), "4:8");
        ASSERT_TRUE(Sheet->FormSet()->Execute(QLatin1String(TEntryFormSet::Save))) << Dialogs->Texts().join(u'|').toStdString();
        EXPECT_EQ(Dialogs->Texts().size(), 1);
        EXPECT_EQ(Rows("SELECT LeaveType FROM LV_APP WHERE Code = 'E1' AND LeaveDate = '2024-04-05'"), QLatin1String(c.Type));
    }
}

// A full day on a date that holds half a day already is trimmed to the
// other half when its type changes, and only then held to the month's
// limit. "Not Allow" undoes the trimming together with the type: the row
// is as stored. Allowed or moved to unpaid leave, it keeps its half day.
// Stored as the batch grid or another user may leave them: April's 4
// accrued days of AL taken, and 5 April holding a full day of MC and half a
// day of MC.
TEST_F(LeaveAppEmployee, ATrimmedDayRefusedByTheMonthsLimitIsLeftAsStored)
{
    const struct {
        const char* Name;
        int Choice;
        const char* Row; // the full day's row afterwards
        const char* Taken; // AL taken:balance
        const char* Stored; // LV_APP of 5 April
    } cases[] = {
        { "not allow", 1, "2024-04-05 MC 1", "4:8", "MC,0.5;MC,1" },
        { "allow", 0, "2024-04-05 AL 0.5", "4.5:7.5", "AL,0.5;MC,0.5" },
        { "transfer", 2, "2024-04-05 UL 0.5", "4:8", "MC,0.5;UL,0.5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Seed->Db->Execute("DELETE FROM LV_APP WHERE Code = 'E1'");
        const auto store = [&](TDateTime day, const char* type, const char* days, int minutes) {
            Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute) VALUES (?, 'E1', ?, ?, ?, ?, ?)",
                { Seed->Db->NextValue(QStringLiteral("LV_APP")), day, day, QString::fromLatin1(type), TBcd::Parse(QString::fromLatin1(days)), minutes });
        };
        for (int day = 1; day <= 4; ++day)
            store(D(2024, 4, day), "AL", "1", 480);
        store(D(2024, 4, 5), "MC", "1", 480);
        store(D(2024, 4, 5), "MC", "0.5", 240);
        Dialogs = std::make_shared<TScriptedDialogs>();
        TDialogsOverride scope(Dialogs);
        TLeave_App_Employee_fm* form = OpenInNewWindow("E1");
        ASSERT_TRUE(form);
        // In date order; the order of the sheet's rows is not what is checked.
        const auto inOrder = [](const QString& text) {
            QStringList rows = text.split(u',');
            rows.sort();
            return rows.join(u',');
        };
        const auto sorted = [&] { return inOrder(SheetRows()); };
        const auto stored = [&](const char* row) {
            return inOrder(QStringLiteral("2024-04-01 AL 1,2024-04-02 AL 1,2024-04-03 AL 1,2024-04-04 AL 1,2024-04-05 MC 0.5,") + QLatin1String(row));
        };
        ASSERT_EQ(sorted(), stored("2024-04-05 MC 1"));
        ASSERT_TRUE(Sheet->FormSet()->Execute(QLatin1String(TEntryFormSet::Edit)));

        Dialogs->Answer(c.Choice);
        ASSERT_TRUE(PickTypeInCell(form, D(2024, 4, 5), "AL", true, "1"));
        EXPECT_EQ(Dialogs->Texts(), QStringList({ LimitText("4.5", 4, "4") }));
        EXPECT_EQ(sorted(), stored(c.Row));
        EXPECT_EQ(Balance(form, "AL"), QLatin1String(c.Taken));
        ASSERT_TRUE(Sheet->FormSet()->Execute(QLatin1String(TEntryFormSet::Save))) << Dialogs->Texts().join(u'|').toStdString();
        EXPECT_EQ(Dialogs->Texts().size(), 1);
        EXPECT_EQ(Rows("SELECT LeaveType, LeaveDay FROM LV_APP WHERE Code = 'E1' AND LeaveDate = '2024-04-05' ORDER BY LeaveType, LeaveDay"),
            QLatin1String(c.Stored));
    }
}

// A day picked over the month's limit is asked about once; not allowed, it
// is not kept (nor counted); allowed, it stays. A second day on a date
// whose warning is answered No is not kept either.
TEST_F(LeaveAppEmployee, ADayPickedOverTheMonthsLimitIsKeptOnlyWhenAllowed)
{
    TLeave_App_Employee_fm* form = Open("E1");
    ASSERT_TRUE(form);
    form->Button(QStringLiteral("AL"))->setChecked(true);
    Dialogs->Answer(1);
    form->ApplyDays({ D(2024, 3, 4), D(2024, 3, 5), D(2024, 3, 6), D(2024, 3, 7) });
    EXPECT_EQ(Dialogs->Texts(), QStringList({ LimitText("4", 3, "3") }));
    EXPECT_EQ(SheetRows(), "2024-03-04 AL 1,2024-03-05 AL 1,2024-03-06 AL 1");
    EXPECT_EQ(Balance(form, "AL"), "3:9");
    Dialogs->Answer(0);
    form->ApplyDays({ D(2024, 3, 7) });
    EXPECT_EQ(Dialogs->Texts().size(), 2);
    EXPECT_EQ(SheetRows(), "2024-03-04 AL 1,2024-03-05 AL 1,2024-03-06 AL 1,2024-03-07 AL 1");
    EXPECT_EQ(Balance(form, "AL"), "4:8");
    form->Button(QStringLiteral("MC"))->setChecked(true);
    Dialogs->Answer(qb_No);
    form->ApplyDays({ D(2024, 3, 4) });
    EXPECT_EQ(Dialogs->Texts().back(), FormatResString(rc_TotalDaysTakenOnDateAlreadyExceedOneDay, { QStringLiteral("04/03/2024") }));
    EXPECT_EQ(SheetRows(), "2024-03-04 AL 1,2024-03-05 AL 1,2024-03-06 AL 1,2024-03-07 AL 1");
    EXPECT_EQ(Balance(form, "MC"), "0:14");
}

// A range picked over the month's limit is asked about once, its answer
// going for its other days; the day that takes the year's balance below
// zero is asked about again, saying so. With ten days of AL stored by
// April, 6 to 9 May: May's limit is 12 x 5 / 12 = 5 days, the year's 12.
TEST_F(LeaveAppEmployee, ARangeOverTheLimitIsAskedOnceAndTellsOfABalanceBelowZero)
{
    const QString holds = LoadResString(rc_LeaveLimitAnswerHoldsForDaysPicked);
    const QString belowZero = FormatResString(rc_LeaveYearBalanceBelowZero, { "Annual Leave", 2024, "-1" });
    const QString first = LimitText("11", 5, "5") + "\r\n" + holds;
    const struct {
        const char* Name;
        int Choice;
        QStringList Asked;
        const char* May; // the sheet's May rows
        const char* Taken; // AL taken:balance
    } cases[] = {
        { "allow", 0, { first, LimitText("13", 5, "5") + "\r\n" + belowZero + "\r\n" + holds },
            "2024-05-06 AL 1,2024-05-07 AL 1,2024-05-08 AL 1,2024-05-09 AL 1", "14:-2" },
        { "not allow", 1, { first }, "", "10:2" },
        { "transfer", 2, { first }, "2024-05-06 UL 1,2024-05-07 UL 1,2024-05-08 UL 1,2024-05-09 UL 1", "10:2" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Seed->Db->Execute("DELETE FROM LV_APP WHERE Code = 'E1'");
        for (const TDateTime day : { D(2024, 2, 1), D(2024, 2, 2), D(2024, 2, 5), D(2024, 2, 6), D(2024, 2, 7), D(2024, 2, 8), D(2024, 2, 9),
                 D(2024, 4, 1), D(2024, 4, 2), D(2024, 4, 3) })
            Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute) VALUES (?, 'E1', ?, ?, 'AL', 1, 480)",
                { Seed->Db->NextValue(QStringLiteral("LV_APP")), day, day });
        Dialogs = std::make_shared<TScriptedDialogs>();
        TDialogsOverride scope(Dialogs);
        TLeave_App_Employee_fm* form = OpenInNewWindow("E1");
        ASSERT_TRUE(form);
        ASSERT_EQ(Balance(form, "AL"), "10:2");
        form->Button(QStringLiteral("AL"))->setChecked(true);
        for (qsizetype i = 0; i < c.Asked.size(); ++i)
            Dialogs->Answer(c.Choice);
        form->ApplyDays({ D(2024, 5, 6), D(2024, 5, 7), D(2024, 5, 8), D(2024, 5, 9) });
        EXPECT_EQ(Dialogs->Texts(), c.Asked);
        EXPECT_EQ(SheetRows().split(u',').filter(QStringLiteral("2024-05-")).join(u','), QLatin1String(c.May));
        EXPECT_EQ(Balance(form, "AL"), QLatin1String(c.Taken));
        // A day picked alone afterwards is asked about afresh.
        Dialogs->Answer(1);
        form->ApplyDays({ D(2024, 5, 10) });
        ASSERT_EQ(Dialogs->Texts().size(), c.Asked.size() + 1);
        EXPECT_FALSE(Dialogs->Texts().back().contains(holds));
    }
}

// An application after the employee's resignation: the server refuses the
// save, the user is told once, and the rows stay on the screen to mend.
TEST_F(LeaveAppEmployee, ALeaveAfterTheResignationIsRefusedOnceAndTheRowsStay)
{
    Seed->Db->Execute("UPDATE HR_EMP SET ResignDate = ? WHERE Code = 'E3'", { D(2024, 3, 20) });
    TLeave_App_Employee_fm* form = Open("E3");
    ASSERT_TRUE(form);
    form->Button(QStringLiteral("T/O"))->setChecked(true);
    form->ApplyDays({ D(2024, 3, 25) });
    EXPECT_FALSE(Sheet->FormSet()->Execute(QLatin1String(TEntryFormSet::Save)));
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_TRUE(Dialogs->Texts().front().startsWith(QStringLiteral("You are not allowed to apply leave on"))) << Dialogs->Texts().front().toStdString();
    EXPECT_EQ(SheetRows(), "2024-03-25 T/O 1");
    EXPECT_NE(Sheet->FormSet()->Mode(), TFormSetMode::Browse);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_APP WHERE Code = 'E3'"), "0");
}

} // namespace
