#pragma once
// One month of days to pick from, with days marked in their own colours and
// a hint (holidays, rest days, leave taken). Dates are TDateTime; the week
// starts on Monday.

#include <QtWidgets/QCalendarWidget>
#include <functional>
#include <map>

#include "Grid.Model.h"

class TGridMonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TGridMonthCalendar(QWidget* parent = nullptr);

    void ShowMonth(int year, int month);
    // A day drawn in a style, with a hint shown over it. Marking a day
    // again replaces its mark.
    void MarkDay(TDateTime day, const TGridCellStyle& style, const QString& hint = QString());
    void ClearMarks();
    // The mark of a day, or nothing.
    const TGridCellStyle* MarkOf(TDateTime day) const;
    QString HintOf(TDateTime day) const;

    TDateTime SelectedDay() const;
    void SelectDay(TDateTime day);
    // Called with the day the user clicked.
    std::function<void(TDateTime)> OnDayChosen;

private:
    struct TMark {
        TGridCellStyle Style;
        QString Hint;
    };
    std::map<int64_t, TMark> FMarks; // by whole day
};
