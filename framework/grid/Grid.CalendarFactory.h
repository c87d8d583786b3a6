#pragma once
// Sources that feed calendars: a daily source names the days of one month
// to mark (with its caption as the days' hint); a monthly source lists, for
// one year, what each of the twelve months holds (pairs of caption and key),
// for a lookup by month. Subclasses say where the days and entries come from.

#include <array>
#include <optional>
#include <vector>

#include "DateTime.h"
#include "Grid.MonthCalendar.h"
#include "Values.h"

class TDailyFactory {
public:
    explicit TDailyFactory(QString caption);
    virtual ~TDailyFactory() = default;

    const QString& Caption() const { return FCaption; }
    int Year() const { return FYear; }
    int Month() const { return FMonth; }
    void SetMonth(int year, int month);

    // The days to mark in the month.
    virtual std::vector<TDateTime> GetList() = 0;
    // Shows the month in the calendar with its days marked in the style,
    // the caption as their hint.
    void Mark(TGridMonthCalendar& calendar, const TGridCellStyle& style);

private:
    QString FCaption;
    int FYear = 0;
    int FMonth = 0;
};

// The entries of a month: caption and key, in their order.
using TMonthlyItems = std::vector<std::pair<QString, IValuePtr>>;

class TMonthlyFactory {
public:
    virtual ~TMonthlyFactory() = default;

    int Year() const { return FYear; }
    void SetYear(int year) { FYear = year; }
    // The key of no entry.
    virtual IValuePtr GetKey() const = 0;
    // Rebuilds the twelve months of the year.
    virtual void Recalculate() = 0;
    // January to December; an empty month has no entry list.
    const std::array<std::optional<TMonthlyItems>, 12>& Months() const { return FMonths; }

protected:
    std::array<std::optional<TMonthlyItems>, 12> FMonths;

private:
    int FYear = 0;
};
