/*
 * Keeps each marked day twice: in a map keyed by whole day, which answers the style and hint
 * queries, and as a date text format, which the calendar paints from. Marking and clearing update
 * both together, so the two stay in step.
 */
#include "Grid.MonthCalendar.h"

#include <QtGui/QTextCharFormat>

TGridMonthCalendar::TGridMonthCalendar(QWidget* parent)
    : QCalendarWidget(parent)
{
    setObjectName(QStringLiteral("GridMonthCalendar"));
    setFirstDayOfWeek(Qt::Monday);
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Only a mouse click reaches OnDayChosen; SelectDay moves the selection without calling it.
    connect(this, &QCalendarWidget::clicked, this, [this](QDate d) {
        if (OnDayChosen)
            OnDayChosen(TDateTime::FromDate(d));
    });
}

void TGridMonthCalendar::ShowMonth(int year, int month)
{
    setCurrentPage(year, month);
}

void TGridMonthCalendar::MarkDay(TDateTime day, const TGridCellStyle& style, const QString& hint)
{
    FMarks[day.Days()] = { style, hint };
    QTextCharFormat f;
    // An invalid colour is left unset, so the calendar's own colour for that weekday still shows
    // through.
    if (style.Background.isValid())
        f.setBackground(style.Background);
    if (style.Foreground.isValid())
        f.setForeground(style.Foreground);
    f.setFontWeight(style.Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(style.Italic);
    f.setToolTip(hint);
    setDateTextFormat(day.ToDate(), f);
}

void TGridMonthCalendar::ClearMarks()
{
    FMarks.clear();
    // A null date tells Qt to drop the formats of all dates at once.
    setDateTextFormat(QDate(), QTextCharFormat());
}

const TGridCellStyle* TGridMonthCalendar::MarkOf(TDateTime day) const
{
    auto it = FMarks.find(day.Days());
    // The pointer leads into the map: ClearMarks invalidates it, while marking the day again
    // changes the style it points to.
    return it == FMarks.end() ? nullptr : &it->second.Style;
}

QString TGridMonthCalendar::HintOf(TDateTime day) const
{
    auto it = FMarks.find(day.Days());
    return it == FMarks.end() ? QString() : it->second.Hint;
}

TDateTime TGridMonthCalendar::SelectedDay() const
{
    return TDateTime::FromDate(selectedDate());
}

void TGridMonthCalendar::SelectDay(TDateTime day)
{
    setSelectedDate(day.ToDate());
}
