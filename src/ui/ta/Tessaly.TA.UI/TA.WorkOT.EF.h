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

#include <QtWidgets/QWidget>
#include <map>

#include "DIY.Scripts.h"
#include "Grid.Column.h"
#include "Grid.Editors.h"
#include "Report.FormSet.Screens.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TBOGridModel;
class TGridView;
class TfmOTRule;

class TEF_WorkOT : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_WorkOT(QWidget* owner = nullptr);
    ~TEF_WorkOT() override;

    void BindEditors(TEntryFormBinder& binder) override;
    void SetFormSet(TEntryFormSet& set) override;

    // The day types, 1 to 6, with their texts.
    static std::vector<TGridChoice> DayTypeChoices();
    // The OT periods a row of the day type may take, in the order offered.
    static std::vector<TGridChoice> OTPeriodChoices(int dayType);

    void AddRow();
    void DeleteSelectedRows();
    // Opens the rule editor on the focused row; the row takes what it gives.
    void EditRule();
    // The editor the button opens (a test answers it through the dialog
    // service).
    TGridView* Grid() const { return FGrid; }

private:
    void ModeChanged();
    void ShowRows();
    bool Editing() const;
    IBOPtr Rows() const;
    IDataSnapBrokerPtr Broker() const;
    QString DescriptionOf(const QString& guid) const;
    TEntryFormBinder* FBinder = nullptr;
    TEntryFormSet* FSet = nullptr;
    IBOPtr FShownRows;
    TDIYHeldScripts FHeld;
    mutable std::map<QString, QString> FDescriptions;
    IGridEditorFactoryPtr FWorkDayPeriods;
    IGridEditorFactoryPtr FOtherPeriods;
    QLineEdit* FCode;
    QLineEdit* FDescription;
    QCheckBox* FActive;
    QPushButton* FDefault;
    TGridView* FGrid;
    TBOGridModel* FModel = nullptr;
    QPushButton* FAdd;
    QPushButton* FDelete;
    QPushButton* FRule;
};
