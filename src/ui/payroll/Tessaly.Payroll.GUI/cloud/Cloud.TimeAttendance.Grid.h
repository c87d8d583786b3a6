#pragma once
// What the attendance review's grids share: a grid model over an in-memory
// dataset whose cell writes a screen may check or take over (a refused or
// handled write leaves the cell as it was), and the columns they show.

#include <functional>

#include "Grid.Model.h"

class TTAGridModel : public TDataSetGridModel {
    Q_OBJECT
public:
    // Answers whether the plain write of the value still happens.
    using TWrite = std::function<bool(int sourceRow, const QString& field, const TVariant& value)>;
    using TWritten = std::function<void(int sourceRow, const QString& field)>;
    explicit TTAGridModel(IMemDataSetPtr rows, QObject* parent = nullptr);
    void SetOnWrite(TWrite write) { FWrite = std::move(write); }
    void SetOnWritten(TWritten written) { FWritten = std::move(written); }

protected:
    void SourceSetValue(int sourceRow, int field, const TVariant& value) override;

private:
    TWrite FWrite;
    TWritten FWritten;
};

class TGridView;

// Rows are picked with Ctrl held and the pop-up menu opened with the right
// button without starting an editor: a key pressed with exactly Ctrl held,
// or a right-button press, turns the grid's editing off; any other key or
// button turns it back on.
void TAEditingSwitch(TGridView* grid);

// A column of a review grid; times of day show "hh:mm AP".
TGridColumn TAColumn(const char* field, const char* caption, bool visible = true, bool readOnly = true, int width = 0);
// A read-only code (branch, session, OT item ...): a new company's default
// code shows as no code.
TGridColumn TACodeColumn(const char* field, const char* caption, bool visible = true, int width = 0);
TGridColumn TATimeColumn(const char* field, const char* caption, bool visible = true, bool readOnly = true);
// A flag of 1 and 0 shown as a check box.
TGridColumn TACheckColumn(const char* field, const char* caption, bool visible = true, bool readOnly = true, int width = 70);
TGridColumn TAChoiceColumn(const char* field, const char* caption, std::vector<TGridChoice> choices, bool readOnly = true);
// "Rest Day", "Public Holiday", "Work Day", the special rates; "Offline" ..
// "Traveller"; "OT" .. "Flexi Hours".
std::vector<TGridChoice> TADayTypeChoices();
std::vector<TGridChoice> TAGPSChoices();
std::vector<TGridChoice> TATransTypeChoices();
std::vector<TGridChoice> TATextChoices(const QStringList& texts);
QString TATimeText(const TVariant& value);
// "dd/MM/yyyy hh:mm AP"; empty for no time.
QString TADateTimeText(TDateTime value);

// The editor of a clock time typed as text: a time ("06:00 PM") or a date
// and time ("08/04/2024 06:00 PM"). An empty cell opens at Opening's time;
// Read turns the text into the time written and raises EUserError for text
// it cannot read, which is told and leaves the cell as it was.
struct TTAClockTimeRules {
    std::function<TDateTime(const QModelIndex& cell)> Opening;
    std::function<TDateTime(const QModelIndex& cell, const QString& text)> Read;
};
IGridEditorFactoryPtr TAClockTimeEditor(TTAClockTimeRules rules);
