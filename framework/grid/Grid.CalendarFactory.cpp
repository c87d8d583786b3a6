/*
 * Marks a month's days on a calendar: SetMonth's year and month choose the page, and the
 * subclass's GetList supplies the days.
 */
#include "Grid.CalendarFactory.h"

TDailyFactory::TDailyFactory(QString caption)
    : FCaption(std::move(caption))
{
}

void TDailyFactory::SetMonth(int year, int month)
{
    FYear = year;
    FMonth = month;
}

void TDailyFactory::Mark(TGridMonthCalendar& calendar, const TGridCellStyle& style)
{
    calendar.ShowMonth(FYear, FMonth);
    calendar.ClearMarks();
    for (const TDateTime day : GetList())
        calendar.MarkDay(day, style, FCaption);
}
