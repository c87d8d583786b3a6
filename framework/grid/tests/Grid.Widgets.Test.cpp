// The check list, the group-arrange view, the month calendar and the year
// navigator, offscreen.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>
#include <set>

#include "Grid.CheckList.h"
#include "Grid.Golden.h"
#include "Grid.GroupView.h"
#include "Grid.MonthCalendar.h"
#include "Grid.YearNavigator.h"
#include "Offscreen.Kit.h"

namespace {

// Seven choices whose values are single bits: Sunday is 1 shifted by 0, so 1, Monday 2, and so on
// to Saturday at 64. All seven ticked make 127, and 128 is the lowest bit that belongs to no item,
// which is why the check list test uses it.
std::vector<TGridChoice> GridTestWeekDays()
{
    std::vector<TGridChoice> days;
    const char* names[] = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    for (int d = 0; d < 7; ++d)
        days.push_back({ TVariant(1 << d), QString::fromLatin1(names[d]), QIcon() });
    return days;
}

// Qt needs its application object before the first widget is built, so it is set up once ahead of
// the suite's first test. The fixture holds no widgets or data; each test makes its own.
class GridWidgetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
};

TEST_F(GridWidgetsTest, TheCheckListTicksBitsAndValuesAndKeepsBitsNoItemNames)
{
    TGridCheckList list;
    list.SetChoices(GridTestWeekDays());
    int told = 0;
    // Counts calls, not ticks: setting several bits, or ticking every item, is expected to tell
    // once for the whole change.
    list.OnChanged = [&] { ++told; };

    // Ticks Sunday (1) and Saturday (64); 128 has no item to show it, so the list has to remember
    // it apart from the ticks.
    list.SetCheckedBits(1 | 64 | 128);
    EXPECT_EQ(list.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list.item(6)->checkState(), Qt::Checked);
    EXPECT_EQ(list.item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(told, 1);

    list.item(0)->setCheckState(Qt::Unchecked); // as the user's click does
    // 193 less Sunday's 1 leaves 192: a user's click changes that item's bit alone and the unnamed
    // 128 stays.
    EXPECT_EQ(list.CheckedBits(), 64 | 128);
    EXPECT_EQ(told, 2);
    list.CheckAll(true);
    EXPECT_EQ(list.CheckedBits(), 127 | 128);
    EXPECT_EQ(told, 3);
    list.CheckAll(false);
    // Unticking every item clears only the bits that have items, so the result is 128, not 0.
    EXPECT_EQ(list.CheckedBits(), 128);

    // Values compare as numbers whatever their kind.
    list.SetCheckedValues({ TVariant(int64_t(2)), TVariant(Currency::FromUnits(4)) });
    // Stops the test here on a wrong size, since the next two checks index the vector.
    ASSERT_EQ(list.CheckedValues().size(), 2u);
    EXPECT_EQ(list.CheckedValues()[0], TVariant(2));
    EXPECT_EQ(list.CheckedValues()[1], TVariant(4));

    // Items from a dataset's rows.
    auto rows = TMemDataSet::New();
    rows->AddFields({ { QStringLiteral("Code"), TFieldType::String, 10 }, { QStringLiteral("Description"), TFieldType::String, 40 } });
    for (auto [code, text] : { std::pair { "AL", "Annual Leave" }, { "MC", "Medical Leave" }, { "UL", "Unpaid Leave" } }) {
        rows->Append();
        rows->SetValue(0, TVariant(code));
        rows->SetValue(1, TVariant(text));
        rows->Post();
    }
    TGridCheckList leave;
    leave.SetChoicesFrom(*rows, QStringLiteral("Code"), QStringLiteral("Description"));
    // Text values match without regard to case: "mc" ticks the item whose code is "MC".
    leave.SetCheckedValues({ TVariant("mc") });
    ASSERT_EQ(leave.count(), 3);
    EXPECT_EQ(leave.item(1)->text(), "Medical Leave");
    EXPECT_EQ(leave.CheckedValues(), std::vector<TVariant> { TVariant("MC") });

    list.SetCheckedBits(2 | 32);
    list.resize(220, 190);
    list.show();
    TOffscreenKit::SavePng(&list, QStringLiteral("check-list"), QSize(220, 190));
}

// A list of no choices says why in the words given; given choices, it shows
// them alone.
TEST_F(GridWidgetsTest, TheCheckListOfNoChoicesSaysWhy)
{
    // Both lists are drawn at one size and after pending events, so that two images can differ
    // only by what the lists show.
    const auto drawn = [](TGridCheckList& list) {
        list.resize(220, 90);
        list.show();
        TOffscreenKit::ProcessEvents();
        return list.grab().toImage();
    };
    TGridCheckList bare, told;
    told.SetEmptyText(QStringLiteral("No user groups yet."));
    // The two lists differ only in the empty text, so a difference between the images shows that
    // the text is painted.
    EXPECT_NE(drawn(told), drawn(bare));
    TOffscreenKit::SavePng(&told, QStringLiteral("check-list-empty"), QSize(220, 90));
    bare.SetChoices(GridTestWeekDays());
    told.SetChoices(GridTestWeekDays());
    EXPECT_EQ(drawn(told), drawn(bare));
}

// Department, Name, Active and Basic (summed).
IMemDataSetPtr GridGroupTestRows()
{
    auto rows = TMemDataSet::New();
    TFieldDef basic { QStringLiteral("Basic"), TFieldType::Decimal };
    basic.Precision = 18;
    basic.Scale = 4;
    rows->AddFields({ { QStringLiteral("Department"), TFieldType::String, 10 }, { QStringLiteral("Name"), TFieldType::String, 40 },
        { QStringLiteral("Active"), TFieldType::Boolean }, basic });
    struct TRow {
        const char *Department, *Name;
        bool Active;
        const char* Basic;
    } data[] = {
        { "ACC", "Tan Mei Ling", true, "4200.10" },
        { "HR", "Ahmad bin Ali", true, "3800.20" },
        { "ACC", "Siti Aminah", false, "5150.70" },
        { "", "Kumar a/l Raju", true, "2500" },
        { "ACC", "Lim Wei", true, "0.01" },
    };
    for (const auto& r : data) {
        rows->Append();
        // The row without a department leaves the field unassigned instead of storing an empty
        // string, so the grouping also meets a row that has no value in its group column.
        if (*r.Department)
            rows->SetValue(0, TVariant(r.Department));
        rows->SetValue(1, TVariant(r.Name));
        rows->SetValue(2, TVariant(r.Active));
        rows->SetValue(3, TVariant(Currency::Parse(QString::fromLatin1(r.Basic))));
        rows->Post();
    }
    return rows;
}

TEST_F(GridWidgetsTest, TheGroupViewArrangesRowsByNestedColumnsWithExactGroupSums)
{
    auto rows = GridGroupTestRows();
    TDataSetGridModel model(rows);
    auto columns = TDataSetGridModel::ColumnsOf(*rows);
    columns[1].Width = 200;
    columns[3].Footer = TGridFooterKind::Sum;
    columns[3].DisplayFormat = QStringLiteral(",0.00");
    model.SetColumns(columns);
    // Sorted by name, a model row is no longer the dataset row: Lim Wei is dataset row 4 but
    // stands third in the model. The edit further down therefore goes through RowOfSource.
    model.SortBy(1);

    TGridGroupView view;
    view.SetModel(&model);
    // Department is the outer group and Active the group nested inside it.
    view.SetGroupColumns({ 0, 2 });
    view.resize(800, 400);
    view.show();
    TOffscreenKit::ProcessEvents();
    EXPECT_TRUE(GridMatchesGolden(QStringLiteral("group-arrange.txt"), view.ArrangementText()));
    TOffscreenKit::SavePng(&view, QStringLiteral("group-arrange"), QSize(800, 400));

    // An edit moves its group's sum; no groups leaves plain rows.
    model.SetEditText(model.RowOfSource(4), 3, QStringLiteral("0.02"));
    // Dataset row 4 is in ACC, so its sum becomes 4,200.10 + 5,150.70 + 0.02 = 9,350.82 over three
    // rows. The text is read with no events processed after the edit, so it must already be up to
    // date.
    EXPECT_TRUE(view.ArrangementText().contains(QStringLiteral("Department: ACC (3) | 9,350.82")));
    view.SetGroupColumns({});
    // One newline for each of the five rows and one more; a group line left behind would raise the
    // count.
    EXPECT_EQ(view.ArrangementText().count(QLatin1Char('\n')), 1 + 5);
}

TEST_F(GridWidgetsTest, TheMonthCalendarMarksDaysAndTellsTheDayClicked)
{
    TGridMonthCalendar calendar;
    calendar.ShowMonth(2024, 4);
    TGridCellStyle holiday;
    holiday.Foreground = Qt::red;
    holiday.Bold = true;
    TGridCellStyle leave;
    leave.Background = QColor(255, 230, 160);
    const TDateTime raya = TDateTime::EncodeDate(2024, 4, 10);
    calendar.MarkDay(raya, holiday, QStringLiteral("Hari Raya Aidilfitri"));
    calendar.MarkDay(TDateTime::EncodeDate(2024, 4, 11), holiday, QStringLiteral("Hari Raya Aidilfitri (second day)"));
    calendar.MarkDay(TDateTime::EncodeDate(2024, 4, 22), leave, QStringLiteral("AL"));
    calendar.MarkDay(TDateTime::EncodeDate(2024, 4, 22), leave, QStringLiteral("AL 0.5"));

    // Checked with ASSERT because the next line dereferences the mark.
    ASSERT_TRUE(calendar.MarkOf(raya));
    EXPECT_EQ(calendar.MarkOf(raya)->Foreground, QColor(Qt::red));
    // The day was marked twice; the later hint replaces the earlier one and is not joined to it.
    EXPECT_EQ(calendar.HintOf(TDateTime::EncodeDate(2024, 4, 22)), "AL 0.5");
    EXPECT_EQ(calendar.dateTextFormat(QDate(2024, 4, 22)).toolTip(), "AL 0.5");
    EXPECT_FALSE(calendar.MarkOf(TDateTime::EncodeDate(2024, 4, 12)));

    TDateTime chosen;
    calendar.OnDayChosen = [&](TDateTime d) { chosen = d; };
    calendar.resize(360, 260);
    calendar.show();
    TOffscreenKit::ProcessEvents();
    // This is the object name Qt gives the table inside QCalendarWidget. It is an internal name,
    // so a null result is checked before the table is used.
    auto* days = calendar.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_TRUE(days);
    QModelIndex twentieth;
    // The search starts below the row of weekday names. The days shown from the neighbouring
    // months are the end of March and the start of May, so "20" is found once among the days.
    for (int r = 1; r < days->model()->rowCount() && !twentieth.isValid(); ++r)
        for (int c = 0; c < days->model()->columnCount(); ++c)
            if (days->model()->index(r, c).data().toString() == QLatin1String("20"))
                twentieth = days->model()->index(r, c);
    ASSERT_TRUE(twentieth.isValid());
    // An item view takes its mouse events on the viewport, and visualRect gives viewport
    // coordinates.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(twentieth).center());
    EXPECT_EQ(chosen, TDateTime::EncodeDate(2024, 4, 20));
    EXPECT_EQ(calendar.SelectedDay(), TDateTime::EncodeDate(2024, 4, 20));
    TOffscreenKit::SavePng(&calendar, QStringLiteral("month-calendar"), QSize(360, 260));

    calendar.ClearMarks();
    EXPECT_FALSE(calendar.MarkOf(raya));
    // QCalendarWidget keeps its own format for each date, so clearing the marks must reset that
    // too or the day would stay red.
    EXPECT_FALSE(calendar.dateTextFormat(QDate(2024, 4, 10)).hasProperty(QTextFormat::ForegroundBrush));
}

} // namespace

// The year navigator: a click selects a day, Ctrl adds and removes, Shift
// and a drag select runs in the order the days were added; the painter is
// asked for the days drawn, and another year drops the selection.
TEST_F(GridWidgetsTest, TheYearNavigatorSelectsDaysInOrderAndPaintsThroughItsOwner)
{
    TGridYearNavigator nav;
    nav.SetYear(2024);
    nav.resize(714, 563);
    // A set, because a repaint may ask for the same day again; its size is then the number of
    // different days asked for.
    std::set<int64_t> asked;
    nav.SetDayPainter([&](TDateTime day, TGridCellStyle& style) {
        asked.insert(day.Days());
        if (day != TDateTime::EncodeDate(2024, 8, 31))
            return false;
        style.Background = QColor(255, 168, 181);
        style.Foreground = Qt::red;
        return true;
    });
    nav.show();
    TOffscreenKit::ProcessEvents();
    // 2024 is a leap year: 366 means each of its days was asked for and none from a neighbouring
    // year.
    EXPECT_EQ(asked.size(), 366u);
    EXPECT_TRUE(asked.count(TDateTime::EncodeDate(2024, 2, 29).Days()));

    int clicks = 0;
    QObject::connect(&nav, &TGridYearNavigator::DaysClicked, [&] { ++clicks; });
    // The year is fixed at 2024, so this gives usable points only until the navigator moves to
    // 2025.
    const auto at = [&](int m, int d) { return nav.DayRect(TDateTime::EncodeDate(2024, m, d)).center(); };
    const auto days = [&] {
        QStringList out;
        for (const TDateTime d : nav.SelectedDays())
            out << d.ToDate().toString(QStringLiteral("MM-dd"));
        return out.join(u',');
    };
    // DayAt must undo DayRect; the days tried are the first and last of the year, the leap day and
    // one in the middle.
    for (const auto& [m, d] : std::vector<std::pair<int, int>> { { 1, 1 }, { 2, 29 }, { 12, 31 }, { 6, 15 } })
        EXPECT_EQ(nav.DayAt(at(m, d)), TDateTime::EncodeDate(2024, m, d)) << m << "-" << d;
    EXPECT_TRUE(nav.DayRect(TDateTime::EncodeDate(2025, 1, 1)).isEmpty());

    QTest::mouseClick(&nav, Qt::LeftButton, {}, at(5, 1));
    EXPECT_EQ(days(), "05-01");
    QTest::mouseClick(&nav, Qt::LeftButton, Qt::ControlModifier, at(8, 31));
    QTest::mouseClick(&nav, Qt::LeftButton, Qt::ControlModifier, at(3, 10));
    EXPECT_EQ(days(), "05-01,08-31,03-10");
    QTest::mouseClick(&nav, Qt::LeftButton, Qt::ControlModifier, at(8, 31));
    // Ctrl on a selected day takes it out and leaves the others in their order.
    EXPECT_EQ(days(), "05-01,03-10");
    // A plain click drops the earlier selection and becomes the start of the Shift run, which here
    // crosses from April into May.
    QTest::mouseClick(&nav, Qt::LeftButton, {}, at(4, 29));
    QTest::mouseClick(&nav, Qt::LeftButton, Qt::ShiftModifier, at(5, 2));
    EXPECT_EQ(days(), "04-29,04-30,05-01,05-02");
    QTest::mousePress(&nav, Qt::LeftButton, {}, at(12, 24));
    // Built by hand so that it reports the left button as held, as a move within a drag does. It
    // jumps from the 24th to the 26th, so the 25th must be filled in.
    QMouseEvent move(QEvent::MouseMove, QPointF(at(12, 26)), QPointF(nav.mapToGlobal(at(12, 26))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&nav, &move);
    QTest::mouseRelease(&nav, Qt::LeftButton, {}, at(12, 26));
    EXPECT_EQ(days(), "12-24,12-25,12-26");
    // Four clicks up to the Ctrl removal, two for the Shift run, and one for the whole drag.
    EXPECT_EQ(clicks, 7);
    EXPECT_TRUE(nav.IsSelected(TDateTime::EncodeDate(2024, 12, 25)));

    nav.SetYear(2025);
    EXPECT_TRUE(nav.SelectedDays().empty());
    nav.SelectDays({ TDateTime::EncodeDate(2025, 2, 1), TDateTime::EncodeDate(2024, 2, 1), TDateTime::EncodeDate(2025, 2, 1) });
    EXPECT_EQ(nav.SelectedDays().size(), 1u); // another year's day and a repeat are dropped
}

// However narrow the navigator is shown (the schedule page's at 1280 px),
// a day's cell holds "28" with room beside it: four months a row where they
// fit, else three, else two.
TEST_F(GridWidgetsTest, TheYearNavigatorNeverRunsDayNumbersTogether)
{
    TGridYearNavigator nav;
    nav.SetYear(2024);
    const int number = nav.fontMetrics().horizontalAdvance(QStringLiteral("28"));
    // The widths that just hold four, three and two months of such cells.
    const int month = 7 * nav.DayCellWidth() + 8;
    // With a 20 px cell, for example, a month is 7 * 20 + 8 = 148 px and the widths are 595, 588
    // and 441: the first holds four months, the second falls just short of four and the third just
    // short of three.
    const struct {
        int Width, MonthsPerRow;
    } cases[] = { { 4 * month + 3, 4 }, { 4 * month - 4, 3 }, { 3 * month - 3, 2 } };
    for (const auto& c : cases) {
        // The navigator is not shown in this test, and Qt holds back a hidden widget's resize
        // event until it is shown, so the layout read below must follow the current size without
        // waiting for that event.
        nav.resize(c.Width, 563);
        EXPECT_EQ(nav.MonthsPerRow(), c.MonthsPerRow) << c.Width;
        for (int m = 1; m <= 12; ++m) {
            // The 28th exists in every month, so one check serves all twelve.
            const QRect day = nav.DayRect(TDateTime::EncodeDate(2024, m, 28));
            EXPECT_GE(day.width(), number + nav.fontMetrics().horizontalAdvance(QLatin1Char(' '))) << c.Width << " month " << m;
            EXPECT_LE(day.right(), c.Width) << c.Width << " month " << m;
            // Fewer months a row mean more rows in the same height: three, four, then six. The
            // first day of each month must still lie within it.
            EXPECT_LE(nav.DayRect(TDateTime::EncodeDate(2024, m, 1)).bottom(), 563) << c.Width << " month " << m;
        }
    }
    // Layouts respect this hint but resize() does not, which is how the narrowest case above could
    // be set below three months.
    EXPECT_GE(nav.minimumSizeHint().width(), 3 * month);
}
