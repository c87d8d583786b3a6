#pragma once
// The value functions of an editable grid, on its popup menu: "Set Value..."
// gives the chosen column one value on every selected row (a repayment of
// 250.00 on six months of a schedule at once). The value is asked in a small
// dialog shown through the dialog service ("GridValueDialog", its edit
// "edValue") and typed as the column's kind is; a row whose source refuses
// it is told once and keeps its value. The form enables the functions while
// its record is being edited.

#include <QtCore/QObject>

class QAction;
class QMenu;
class TGridView;

class TGridValueFunctions : public QObject {
    Q_OBJECT
public:
    explicit TGridValueFunctions(TGridView* grid);

    QMenu* Menu() const { return FMenu; }
    QAction* SetValueAction() const { return FSetValue; }
    void SetEnabled(bool enabled);
    // The column the function works on: the current cell's, else the first
    // editable one shown.
    int TargetColumn() const;
    // Sets the text on the selected rows (the current row when none is
    // selected) of the column; the rows set.
    int SetValue(int column, const QString& text);
    // "Set Value...": asks the value, then sets it.
    void AskAndSetValue();

private:
    TGridView* FGrid;
    QMenu* FMenu;
    QAction* FSetValue;
};
