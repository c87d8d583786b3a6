#pragma once
// The dialog in which the user picks which of the holidays the holiday
// service gave for a year go into a holiday calendar: the country's states
// on the left, the holidays on the right with a tick each. Choosing a state
// ticks the holidays kept in that state (its code one of the holiday's
// states, or the holiday kept in "All"), dropping the ticks made before;
// the user then ticks and unticks by hand. The holidays chosen come back in
// the order they were ticked.

#include <QtWidgets/QDialog>
#include <vector>

#include "Country.State.h"
#include "Holiday.h"

class QLabel;
class QPushButton;
class TDataSetGridModel;
class TGridView;

class TfmHoliday : public QDialog {
    Q_OBJECT
public:
    explicit TfmHoliday(QWidget* owner = nullptr);
    ~TfmHoliday() override;

    // The states listed by name.
    void SetStates(const std::vector<TCountryState>& states);
    void SetHolidays(const std::vector<THoliday>& holidays);
    std::vector<THoliday> SelectedHolidays() const;

    // Chooses the state of the code as a click on its row does; false
    // when no row has it.
    bool ChooseState(const QString& code);
    // Ticks or unticks a holiday by its place in the list given.
    void SetTicked(int index, bool ticked);
    // Whether a holiday's states keep it in the state of the code.
    static bool KeptIn(const QStringList& states, const QString& code);

    TGridView* StateGrid() const { return FStates; }
    TGridView* HolidayGrid() const { return FHolidays; }

private:
    void StateChosen();
    void TickChanged(int row);
    void ShowCount();
    std::vector<THoliday> FItems;
    std::vector<int> FTicked; // indexes into FItems, in the order ticked
    TGridView* FStates;
    TGridView* FHolidays;
    TDataSetGridModel* FStateModel = nullptr;
    TDataSetGridModel* FHolidayModel = nullptr;
    QLabel* FCount;
    bool FFilling = false;
};
