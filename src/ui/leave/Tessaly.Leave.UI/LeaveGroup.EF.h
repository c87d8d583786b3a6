#pragma once
// The entry form of a leave group: its code, description and Active flag,
// and its lines, one leave type each with the scripts that compute its
// entitlement policy, unpaid-leave amount and carried-forward balance.
// The three script buttons open the settings dialogs on the focused line.
//
// A script the dialogs give is held with the group until the group is
// saved: the script rows (SY_DIY, filed under their kind by SY_DIY_OBJECT)
// and the group with its lines are written in one transaction, so a save
// the server refuses leaves the scripts in force as they were, and Cancel
// writes nothing. A custom script is never overwritten by generated text:
// choosing the standard settings on it stores a new script for the line.

#include "Script.Detail.Entry.h"

class TEF_LeaveGroup final : public TScriptDetailEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_LeaveGroup(QWidget* owner = nullptr);

    void BindEditors(TEntryFormBinder& binder) override;

    // The script fields of a line and the kind of script each holds.
    static QString KindOf(const QString& field);
    // Opens the settings dialog of the field ("GetEntitlePolicy",
    // "CalcAmount", "CalcBF") on the focused line; the line names the
    // script chosen.
    void EditScript(const QString& field);

private:
    TGridColumns LineColumns() override;
    QPushButton* FDefault;
    QPushButton* FPolicy;
    QPushButton* FAmount;
    QPushButton* FBF;
};
