#pragma once
// A year of days to pick from: the twelve months of one year side by side,
// four to a row (three or two where four would run their day numbers
// together), weeks starting on Monday. The user selects days by clicking
// (one day), Ctrl-clicking (a day more or less), Shift-clicking or dragging
// (a run of days); the selection keeps the order in which days were added.
// The owner paints days through a painter asked for every day drawn, and
// fills the popup menu shown on a right click. Dates are TDateTime.

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <vector>

#include "Grid.Model.h"

class QMenu;

class TGridYearNavigator : public QWidget {
    Q_OBJECT
public:
    explicit TGridYearNavigator(QWidget* parent = nullptr);

    void SetYear(int year);
    int Year() const { return FYear; }

    // The days selected, in the order they were added.
    std::vector<TDateTime> SelectedDays() const;
    bool IsSelected(TDateTime day) const;
    void SelectDays(const std::vector<TDateTime>& days);
    void ClearSelection();

    // Asked for each day drawn; answers whether the day gets the style
    // (else it is drawn plain: weekends grey).
    using TDayPainter = std::function<bool(TDateTime day, TGridCellStyle& style)>;
    void SetDayPainter(TDayPainter painter);
    // A day drawn as a piece of a band (runs of days that belong together):
    // filled and edged, its ends rounded where the band starts or stops.
    // A banded day shows no selection of its own: the bander draws it.
    struct TDayBand {
        QColor Fill;
        QColor Border;
        bool RoundStart = false;
        bool RoundEnd = false;
    };
    using TDayBander = std::function<bool(TDateTime day, TDayBand& band)>;
    void SetDayBander(TDayBander bander) { FBander = std::move(bander); update(); }
    // The colour of a weekday caption (column 0 is Monday); an invalid colour
    // gives the plain caption.
    void SetWeekdayCaptionColor(int column, const QColor& color);
    QColor WeekdayCaptionColor(int column) const { return FCaptionColors.at(size_t(column)); }
    // The menu of a right click; empty menus are not shown.
    QMenu* PopupMenu() const { return FMenu; }

    // Where a day of the year is drawn (empty for another year's day).
    QRect DayRect(TDateTime day) const;
    // The day drawn at a point, or none (0).
    TDateTime DayAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The narrowest a day's cell may be, and the months a row holds at the
    // width the navigator has.
    int DayCellWidth() const;
    int MonthsPerRow() const;

signals:
    // The user finished a selection with the mouse.
    void DaysClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The minimum height follows the months a row holds.
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect MonthRect(int month) const;
    QRect CellRect(int month, int row, int column) const;
    void SelectRun(const QDate& from, const QDate& to);
    int FYear;
    std::vector<QDate> FSelected;
    std::vector<QDate> FBeforeDrag; // the selection a drag adds its run to
    QDate FAnchor;
    bool FDragging = false;
    TDayPainter FPainter;
    TDayBander FBander;
    std::array<QColor, 7> FCaptionColors;
    QMenu* FMenu;
    int FMonthsPerRow = 0;
};
