#pragma once
// One employee's schedule of one year, as a page of the calendar screen
// ("%s - %d" of code and year): the grid of his calendar days (the
// work-calendar setup's grid form set, read for the year; work days
// without a session are hidden while the filter is on) under its tool bar,
// beside the year's days coloured by day type. With a tool down, the days
// selected become plain work days ("C"), rest days of the kind chosen ("R")
// or work days of the session chosen ("W", plain work days while it shows
// "To Assign"); days whose new schedule would overlap an existing one go to
// the conflicts dialog. Nothing is written until the page is saved through
// its tool bar. The rest kind shows as a coloured label, swapped for its
// choice box while the mouse is on it. Ctrl alone or the right button on
// the grid (selecting rows, its menu) turns editing off until the next key
// or mouse press without them.

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QWidget>
#include <map>
#include <vector>

#include "DataSnap.Session.h"
#include "DateTime.h"
#include "Grid.Model.h"
#include "TA.Calendar.MVP.h"

class QComboBox;
class QLabel;
class QToolButton;
class TGridFormSet;
class TGridYearNavigator;
class TLookupEdit;

class TSchedulePage : public QWidget {
    Q_OBJECT
public:
    TSchedulePage(int year, const QString& code, IDataSnapBrokerPtr broker, QWidget* parent = nullptr);

    // The presenter the page was made by; the page keeps it alive.
    const IMVPPresenterPtr& Presenter() const { return FPresenter; }
    void SetPresenter(IMVPPresenterPtr presenter) { FPresenter = std::move(presenter); }

    TGridFormSet* FormSet() const { return FSet; }
    TGridYearNavigator* Navigator() const { return FNavigator; }
    // 'C', 'R', 'W', or none.
    void SetTool(char tool);
    char Tool() const;
    // 0 "Rest Day", 1-3 the special rates.
    void SetRestKind(int index);
    void SetSession(const QString& code);
    // What a selection of days in the navigator does with the tool down.
    void PaintDays(const std::vector<TDateTime>& days);
    // "Clear All" of a range: plain work days.
    void ClearRange(TDateTime from, TDateTime to);
    void SetFilter(bool on);
    const TCalendarModel_ControllerPtr& Controller() const { return FController; }
    // How a day is drawn in the navigator.
    bool DayStyle(TDateTime day, TGridCellStyle& style) const;
    // The day's row: its day type and session; false when it has none.
    bool DayOf(TDateTime day, int& dayType, QString& session) const;
    QLabel* RestLabel() const { return FRestLabel; }
    QComboBox* RestKinds() const { return FRestKind; }
    // False while Ctrl or the right button has turned the grid's editing off.
    bool GridEditing() const { return FGridEditing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnsureEditing();
    void Refresh();
    void ShowRestKinds(bool on);
    void RestKindChosen(int index);
    void SetGridEditing(bool on);
    bool GridEvent(QEvent* event);
    int FYear;
    QString FCode;
    IDataSnapBrokerPtr FBroker;
    TCalendarModel_ControllerPtr FController;
    IMVPPresenterPtr FPresenter;
    // Day type and session of each day with a row, by day number.
    std::map<int64_t, std::pair<int, QString>> FDays;
    TGridFormSet* FSet = nullptr;
    TGridYearNavigator* FNavigator;
    QToolButton* FCancelTool;
    QToolButton* FRestTool;
    QToolButton* FWorkTool;
    QComboBox* FRestKind;
    QLabel* FRestLabel;
    bool FGridEditing = true;
    QAbstractItemView::EditTriggers FEditTriggers;
    TLookupEdit* FSession;
};

// The schedule of one employee and one year as a page of the calendar
// screen: the page over its model, made by New, which the screen docks.
class TSchedulePresenter : public TMVPPresenter {
public:
    TSchedulePresenter(TCalendarModelPtr model, TSchedulePage* page);
    // The page of the year and employee; it keeps its presenter.
    static TSchedulePage* New(int year, const QString& code, IDataSnapBrokerPtr broker, QWidget* parent = nullptr);
    const TCalendarModelPtr& CalendarModel() const { return FCalendarModel; }
    TSchedulePage* Page() const;

private:
    TCalendarModelPtr FCalendarModel;
};
