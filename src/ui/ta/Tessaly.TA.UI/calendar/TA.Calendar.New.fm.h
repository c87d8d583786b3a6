#pragma once
// "New Calendar": one employee's schedule of one year, the entry form of
// the schedule page (the work-calendar form set's, captioned "%s - %d" of
// code and year): the grid of his calendar days (work days without a
// session hidden while the page's filter is on) beside the year's days
// coloured by day type. With a tool down, the days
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

#include "BO.h"
#include "DateTime.h"
#include "Grid.Model.h"
#include "Report.FormSet.Screens.h"
#include "TA.Calendar.MVP.h"

class QComboBox;
class QLabel;
class QToolButton;
class TGridFormSet;
class TGridYearNavigator;
class TLookupEdit;

class TfmCalendarNew : public QWidget, public IGridFormSetForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmCalendarNew(QWidget* owner = nullptr);

    // Called by name by the presenter, in this order; the set-up runs once
    // code and year are known.
    Q_INVOKABLE void SetYear(int value);
    Q_INVOKABLE void SetCode(const QString& value);
    // The page's calendar object (the form set's; a save or a cancel reads
    // a new one, which the set hands over).
    Q_INVOKABLE void SetBO(const IBOPtr& bo);
    Q_INVOKABLE void SetController(const TCalendarModel_ControllerPtr& controller);

    TGridView* FormSetGrid() override { return FGrid; }
    TGridColumns FormSetColumns() override;
    void SetGridFormSet(TGridFormSet& set) override;

    TGridFormSet* FormSet() const { return FSet; }
    TGridYearNavigator* Navigator() const { return FNavigator; }
    const IBO_TA_CalendarPtr& BO() const { return FBO; }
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
    void SetUp();
    void EnsureEditing();
    void Refresh();
    void ShowRestKinds(bool on);
    void RestKindChosen(int index);
    void SetGridEditing(bool on);
    bool GridEvent(QEvent* event);
    // The filter off while days are rewritten, on again after.
    void Filtering(bool on);
    int FYear = 0;
    QString FCode;
    bool FSetUp = false;
    IBO_TA_CalendarPtr FBO;
    TCalendarModel_ControllerPtr FController;
    // Day type and session of each day with a row, by day number.
    std::map<int64_t, std::pair<int, QString>> FDays;
    TGridFormSet* FSet = nullptr;
    bool FHooked = false;
    TGridYearNavigator* FNavigator;
    TGridView* FGrid = nullptr;
    QToolButton* FCancelTool;
    QToolButton* FRestTool;
    QToolButton* FWorkTool;
    QComboBox* FRestKind;
    QLabel* FRestLabel;
    bool FGridEditing = true;
    QAbstractItemView::EditTriggers FEditTriggers;
    TLookupEdit* FSession;
};
