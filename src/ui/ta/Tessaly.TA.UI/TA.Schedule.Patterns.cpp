/*
 * Turns what the user ticks or picks into one of four kinds of work-schedule pattern. Each kind
 * has its own page in a stack, and Schedule() reads only the page shown. Three pages are built
 * from tick lists whose row number is also the value handed to the pattern, so the order of the
 * texts carries meaning. The fourth keeps its dates as text in a table, which is parsed again on
 * each read and drives the colouring of the year navigator. SetYear has to run before the custom
 * page accepts any date, because the year starts at 0.
 */
#include "TA.Schedule.Patterns.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "Dialog.Service.h"
#include "Grid.YearNavigator.h"
#include "Options.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.TA.h"
#include "TA.WorkSchedule.h"
#include "UI.Icons.h"

namespace {
TDateTime PatternDateOf(const QTableWidgetItem* item)
{
    // A missing cell, a blank one and a text that does not fit the display format all end as the
    // null date, so callers test IsNull() and need no separate parse error.
    const QDate d = item ? QDate::fromString(item->text().trimmed(), TDisplayFormat::Date()) : QDate();
    return d.isValid() ? TDateTime::EncodeDate(d.year(), d.month(), d.day()) : TDateTime();
}
} // namespace

// --- The check lists -------------------------------------------------------------

TTAScheduleList::TTAScheduleList(QWidget* parent, const QString& name, const QStringList& items, bool lastItem)
    : QListWidget(parent)
    , FLast(lastItem)
{
    setObjectName(name);
    // "All" takes row 0, which pushes the first real item to row 1. Values() relies on this to use
    // the row number as the value.
    QStringList all { QStringLiteral("All") };
    all << items;
    if (lastItem)
        all << QStringLiteral("Last");
    for (const QString& text : all) {
        auto* item = new QListWidgetItem(text, this);
        // Without the selectable flag a row cannot be highlighted; only its check box reacts.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    FSummary = new QLabel(parent);
    FSummary->setObjectName(name + QStringLiteral("Summary"));
    FSummary->setText(Summary());
    // Connected last: ticking the items above also emits itemChanged, and Clicked needs the
    // finished list and FSummary.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { Clicked(item); });
}

QStringList TTAScheduleList::Months()
{
    // Names come from the English locale whatever the user's own is, and their order gives January
    // the value 1 and December 12.
    QStringList m;
    for (int i = 1; i <= 12; ++i)
        m << QLocale(QLocale::English).standaloneMonthName(i);
    return m;
}

QStringList TTAScheduleList::Days()
{
    // Monday comes first, so the values run from 1 for Monday to 7 for Sunday. Reordering the
    // texts would change the patterns built from them.
    return { QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
        QStringLiteral("Saturday"), QStringLiteral("Sunday") };
}

// Counts from 1, so text and value agree: "Week " with 5 gives "Week 1" to "Week 5", and an empty
// prefix gives bare numbers.
QStringList TTAScheduleList::Numbers(const char* prefix, int count)
{
    QStringList n;
    for (int i = 1; i <= count; ++i)
        n << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    return n;
}

void TTAScheduleList::AddBox(QWidget* page, QGridLayout* grid, int column, const QString& caption, TTAScheduleList* list)
{
    // The list and its summary label are created under another parent; here both move into the
    // box, which owns them from then on.
    auto* box = new QGroupBox(caption, page);
    auto* l = new QVBoxLayout(box);
    l->addWidget(list->SummaryLabel());
    l->addWidget(list);
    list->setParent(box);
    list->SummaryLabel()->setParent(box);
    grid->addWidget(box, 0, column);
}

void TTAScheduleList::Clicked(QListWidgetItem* item)
{
    // The setCheckState calls below emit itemChanged and come back here. FQuiet makes those nested
    // calls return at once, so one click is handled once.
    if (FQuiet)
        return;
    FQuiet = true;
    const int index = row(item);
    // Row 0 passes its state to the others. Unticking another row only clears "All" and leaves the
    // rest as they are.
    if (index == 0) {
        for (int i = 1; i < count(); ++i)
            this->item(i)->setCheckState(item->checkState());
    } else if (item->checkState() != Qt::Checked) {
        this->item(0)->setCheckState(Qt::Unchecked);
    }
    // Ticking the last open item by hand must tick "All" too. With twelve months count() is 13:
    // eleven ticked leave "All" clear, the twelfth makes checked equal to 12 and sets it.
    int checked = 0;
    for (int i = 1; i < count(); ++i)
        checked += this->item(i)->checkState() == Qt::Checked;
    if (checked == count() - 1)
        this->item(0)->setCheckState(Qt::Checked);
    FQuiet = false;
    FSummary->setText(Summary());
}

void TTAScheduleList::SetChecked(int index, bool on)
{
    // The change runs through Clicked like a user's click, so index 0 switches the whole list and
    // index 1 is the first value. The index must name an existing row.
    item(index)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

QString TTAScheduleList::Summary() const
{
    // Row 0 is left out of the count, since "All" is not a value itself.
    int checked = 0;
    for (int i = 1; i < count(); ++i)
        checked += item(i)->checkState() == Qt::Checked;
    return checked == count() - 1 ? QStringLiteral("All Selected") : QStringLiteral("%1 Selected").arg(checked);
}

std::vector<int> TTAScheduleList::Values() const
{
    // A week list with "Last" has rows 1 to 5 for the weeks and row 6 for "Last", so ticking rows
    // 2 and 6 gives 2 and 99. Nothing ticked gives an empty vector.
    std::vector<int> values;
    for (int i = 1; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            values.push_back(FLast && i == count() - 1 ? 99 : i);
    return values;
}

// --- Custom dates ----------------------------------------------------------------

TTACustomDates::TTACustomDates(QWidget* parent, const QStringList& names, QColor foreground, QColor background)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    FNavigator = new TGridYearNavigator(this);
    FNavigator->setObjectName(names.value(0));
    layout->addWidget(FNavigator, 1);
    auto* side = new QVBoxLayout;
    FDates = new QTableWidget(0, 1, this);
    FDates->setObjectName(names.value(1));
    FDates->setHorizontalHeaderLabels({ QStringLiteral("Date") });
    FDates->horizontalHeader()->setStretchLastSection(true);
    FDates->setMaximumWidth(150);
    side->addWidget(FDates, 1);
    auto* tools = new QHBoxLayout;
    auto* add = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.AddRow")), QString(), this);
    add->setObjectName(names.value(2));
    add->setToolTip(QStringLiteral("Add a date"));
    auto* remove = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.DeleteRow")), QString(), this);
    remove->setObjectName(names.value(3));
    remove->setToolTip(QStringLiteral("Delete the date"));
    tools->addWidget(add);
    tools->addWidget(remove);
    side->addLayout(tools);
    layout->addLayout(side);
    connect(add, &QPushButton::clicked, this, [this] { AddEmptyDate(); });
    // With no current row there is nothing to remove. The repaint takes the colour off the day
    // whose row is gone.
    connect(remove, &QPushButton::clicked, this, [this] {
        if (FDates->currentRow() >= 0)
            FDates->removeRow(FDates->currentRow());
        FNavigator->update();
    });
    connect(FNavigator, &TGridYearNavigator::DaysClicked, this, [this] {
        TDialogs::Guard([this] {
            bool empty = false;
            // Days already listed are skipped quietly here; passing them to AddDate would run into
            // the duplicate check below. Selected days of another year are skipped as well.
            const std::vector<TDateTime> have = Dates(empty);
            for (const TDateTime d : FNavigator->SelectedDays())
                if (d.Year() == FYear && std::find(have.begin(), have.end(), d.DateOnly()) == have.end())
                    AddDate(d.DateOnly());
            FNavigator->ClearSelection();
        });
    });
    connect(FDates, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        TDialogs::Guard([this, item] {
            // Runs for typed dates and for those AddDate inserts. A blank cell is a valid
            // intermediate state and passes without a message.
            const TDateTime d = PatternDateOf(item);
            if (item->text().trimmed().isEmpty())
                return;
            if (d.IsNull() || d.Year() != FYear) {
                // Signals are blocked so that blanking the cell does not start this check again.
                // The row itself stays, and Dates() then reports it as empty.
                const QSignalBlocker quiet(FDates);
                item->setText(QString());
                RaiseResString(rc_CalendarDateMustBeWithinYear, { FYear });
            }
            // The item is compared with every other row but not with itself. Blank rows parse to
            // the null date and cannot equal d, which is known to be set here.
            for (int r = 0; r < FDates->rowCount(); ++r)
                if (FDates->item(r, 0) != item && PatternDateOf(FDates->item(r, 0)) == d) {
                    const QSignalBlocker quiet(FDates);
                    item->setText(QString());
                    RaiseResString(rc_DuplicateDateIsNotAllowed);
                }
            FNavigator->update();
        });
    });
    FNavigator->SetDayPainter([this, foreground, background](TDateTime day, TGridCellStyle& style) {
        // The table is read afresh for each day drawn, so no second list of dates has to be kept
        // in step; a repaint of the navigator is enough after a change.
        bool empty = false;
        const std::vector<TDateTime> have = Dates(empty);
        if (std::find(have.begin(), have.end(), day.DateOnly()) == have.end())
            return false;
        style.Foreground = foreground;
        style.Background = background;
        return true;
    });
}

void TTACustomDates::SetYear(int year)
{
    FYear = year;
    FNavigator->SetYear(year);
    FNavigator->ClearSelection();
}

void TTACustomDates::AddEmptyDate()
{
    // Blocking the table's signals lets the new row appear without running the date check.
    const QSignalBlocker quiet(FDates);
    FDates->insertRow(FDates->rowCount());
    FDates->setItem(FDates->rowCount() - 1, 0, new QTableWidgetItem());
    FDates->setCurrentCell(FDates->rowCount() - 1, 0);
}

void TTACustomDates::AddDate(TDateTime date)
{
    FDates->insertRow(FDates->rowCount());
    // The check of a typed date runs on the item's change.
    FDates->setItem(FDates->rowCount() - 1, 0, new QTableWidgetItem(date.ToDate().toString(TDisplayFormat::Date())));
    // Sorting comes after the item is set, because it can move the new row away from the last
    // position that setItem addressed.
    FDates->sortItems(0);
    FNavigator->update();
}

std::vector<TDateTime> TTACustomDates::Dates(bool& empty) const
{
    std::vector<TDateTime> out;
    empty = false;
    // Rows without a readable date are left out of the result and only raise the flag, so the
    // vector can be shorter than the table.
    for (int r = 0; r < FDates->rowCount(); ++r) {
        const TDateTime d = PatternDateOf(FDates->item(r, 0));
        if (d.IsNull())
            empty = true;
        else
            out.push_back(d);
    }
    // The table holds texts and typed rows stay where they were entered, so its row order is not
    // relied on for the order of dates.
    std::sort(out.begin(), out.end());
    return out;
}

// --- The pattern pages -----------------------------------------------------------

TTASchedulePatterns::TTASchedulePatterns(QWidget* parent, bool toAssign)
    : QStackedWidget(parent)
    , FToAssign(toAssign)
{
    // The extra page moves the four others up by one, which Schedule() takes off again. The custom
    // page has to stay last, since IsCustom() tests for the last index.
    if (toAssign)
        addWidget(new QWidget(this));
    // Schedule() fetches the lists by these object names. They must be unique over all pages,
    // hence "wsMonths" and "wdMonths" for two lists with the same content.
    const auto list = [this](const char* name, const QStringList& items, bool last) {
        return new TTAScheduleList(this, QLatin1String(name), items, last);
    };
    addWidget(ListPage({ { QStringLiteral("Months"), list("wsMonths", TTAScheduleList::Months(), false) },
        { QStringLiteral("Weeks"), list("wsWeeks", TTAScheduleList::Numbers("Week ", 5), true) },
        { QStringLiteral("Days"), list("wsDays", TTAScheduleList::Days(), false) } }));
    addWidget(ListPage({ { QStringLiteral("Months"), list("wdMonths", TTAScheduleList::Months(), false) },
        { QStringLiteral("Days of Months"), list("wdDaysOfMonths", TTAScheduleList::Numbers("", 31), true) } }));
    addWidget(ListPage({ { QStringLiteral("Week of Year"), list("wwWeeksOfYear", TTAScheduleList::Numbers("", 53), true) },
        { QStringLiteral("Days"), list("wwDays", TTAScheduleList::Days(), false) } }));
    FCustom = new TTACustomDates(this, { QStringLiteral("wsCalNav"), QStringLiteral("wsDates"), QStringLiteral("btnWorkAdd"), QStringLiteral("btnWorkDelete") },
        Qt::white, QColor(0x00, 0x80, 0x00));
    addWidget(FCustom);
}

QStringList TTASchedulePatterns::Kinds(bool toAssign)
{
    // The captions follow the order in which the constructor adds the pages, so a caption's index
    // is the index of its page.
    QStringList kinds { QStringLiteral("By Months"), QStringLiteral("By Days of Month"), QStringLiteral("By Weeks"), QStringLiteral("Custom") };
    if (toAssign)
        kinds.prepend(LoadResString(rc_SessionText));
    return kinds;
}

QWidget* TTASchedulePatterns::ListPage(const std::vector<std::pair<QString, TTAScheduleList*>>& lists)
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    int column = 0;
    for (const auto& [caption, list] : lists) {
        TTAScheduleList::AddBox(page, grid, column++, caption, list);
        // Registers the list for List(), which searches FLists and not the widget tree.
        FLists.push_back(list);
    }
    return page;
}

void TTASchedulePatterns::SetYear(int year)
{
    // Only the custom page depends on the year; the tick lists hold months, weeks and days that
    // fit any year.
    FCustom->SetYear(year);
}

TTAScheduleList* TTASchedulePatterns::List(const QString& name) const
{
    // Names are matched exactly, and an unknown one gives nullptr. Schedule() uses the result
    // unchecked, so a renamed list must be renamed there too.
    for (TTAScheduleList* l : FLists)
        if (l->objectName() == name)
            return l;
    return nullptr;
}

std::unique_ptr<TWorkSchedule> TTASchedulePatterns::Schedule() const
{
    bool empty = false;
    // Maps the page to its kind whether or not the extra page exists. With it, page 2 becomes case
    // 1, the days of the month; without it, page 2 is case 2, the weeks of the year. Page 0 with
    // it gives -1 and ends in the default branch.
    switch (currentIndex() - (FToAssign ? 1 : 0)) {
    case 0: {
        auto s = std::make_unique<TWorkSchedule_MonthWeekDay>();
        s->SetMonths(List(QStringLiteral("wsMonths"))->Values());
        s->SetWeeksOfMonth(List(QStringLiteral("wsWeeks"))->Values());
        s->SetDaysOfWeek(List(QStringLiteral("wsDays"))->Values());
        return s;
    }
    case 1: {
        auto s = std::make_unique<TWorkSchedule_MonthDay>();
        s->SetMonths(List(QStringLiteral("wdMonths"))->Values());
        s->SetDaysOfMonths(List(QStringLiteral("wdDaysOfMonths"))->Values());
        return s;
    }
    case 2: {
        auto s = std::make_unique<TWorkSchedule_WeekDay>();
        s->SetWeeksOfYear(List(QStringLiteral("wwWeeksOfYear"))->Values());
        s->SetDaysOfWeek(List(QStringLiteral("wwDays"))->Values());
        return s;
    }
    case 3: {
        // Blank rows are dropped and the flag stays local, so a caller who wants to know of them
        // has to ask Custom()->Dates itself.
        auto s = std::make_unique<TWorkSchedule_Date>();
        s->SetDates(FCustom->Dates(empty));
        return s;
    }
    default:
        return nullptr;
    }
}
