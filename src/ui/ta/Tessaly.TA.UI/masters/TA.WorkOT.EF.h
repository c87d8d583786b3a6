#pragma once
// The entry form of an overtime code: its code, description and Active flag,
// and its rows, one per day type, OT period and work session, each naming
// the rule script that splits the overtime minutes into its OT pay items.
// A work day's overtime falls before work, in a break or after work; any
// other day's overtime is all day: the period offered follows the row's day
// type each time the cell is edited (the stored period is the server's to
// check). "OT Rule..." opens the rule editor on the focused row.
//
// A rule the editor gives is held with the code until the code is saved:
// the script rows and the code with its rows are written in one
// transaction, so a save the server refuses leaves the rules in force as
// they were, and Cancel writes nothing. A custom script is never
// overwritten by generated text: choosing the standard rule over one stores
// a new script for the row.

#include "Grid.Editors.h"
#include "Script.Detail.Entry.h"

class TEF_WorkOT final : public TScriptDetailEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_WorkOT(QWidget* owner = nullptr);

    void BindEditors(TEntryFormBinder& binder) override;

    // The day types, 1 to 6, with their texts.
    static std::vector<TGridChoice> DayTypeChoices();
    // The OT periods a row of the day type may take, in the order offered.
    static std::vector<TGridChoice> OTPeriodChoices(int dayType);

    void AddRow() { AddLine(); }
    void DeleteSelectedRows() { DeleteSelectedLines(); }
    // Opens the rule editor on the focused row; the row takes what it gives.
    void EditRule();

private:
    TGridColumns LineColumns() override;
    void ModeChanged() override;
    IGridEditorFactoryPtr FWorkDayPeriods;
    IGridEditorFactoryPtr FOtherPeriods;
    QPushButton* FDefault;
    QPushButton* FRule;
};
