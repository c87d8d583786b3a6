#pragma once
// "Time Attendance Overtime": the review's overtime rows (claimable time,
// break time, OT code, remark) adjusted in place; every changed row gets
// Status 1, and the review copies those into its overtime on "Save" (OK).
// "Time Attendance Batch Edit" writes one value into one column of every
// selected row of such a grid, each row written as if the user had typed
// it.

#include <QtCore/QHash>
#include <QtWidgets/QDialog>

#include "DB.MemDataSet.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QLabel;
class TGridView;
class TTAGridModel;

class TEF_TimeAttendance_Overtime : public QDialog {
    Q_OBJECT
public:
    explicit TEF_TimeAttendance_Overtime(QWidget* owner = nullptr);
    void SetOTRecords(const IMemDataSetPtr& rows);
    const IMemDataSetPtr& GetOTRecords() const { return FOT; }
    bool IsEdited() const { return FIsEdited; }
    TGridView* Grid() const { return FGrid; }
    TTAGridModel* Model() const { return FModel; }
    QPushButton* SaveButton() const { return FSave; }
    // The pop-up's "Batch Edit" over Remark, Claimable, Break Time, OT Code.
    void BatchEdit();

private:
    IMemDataSetPtr FOT;
    bool FIsEdited = false;
    TGridView* FGrid;
    TTAGridModel* FModel = nullptr;
    QPushButton* FSave;
};

class TfmCorvaneBatchEdit : public QDialog {
    Q_OBJECT
public:
    // fields: the offered columns' fields (captions from the grid); a column
    // of integers gets the number box, a column of a lookup (lookups: field
    // to lookup key) the lookup box over the same lookup, any other the text
    // box.
    TfmCorvaneBatchEdit(QWidget* owner, TGridView* grid, const QStringList& fields, const QHash<QString, QString>& lookups = {});
    ~TfmCorvaneBatchEdit() override;
    QComboBox* Fields() const { return FFields; }
    QLineEdit* TextBox() const { return FText; }
    QSpinBox* NumberBox() const { return FNumber; }
    bool NumberPage() const;
    bool LookupPage() const;
    class TLookupEdit* LookupBox() const { return FLookup; }
    // "OK": the value into the chosen column of every selected row, then
    // "Change successfully.". The dialog stays open.
    void Apply();

private:
    void ChooseField(int index);
    TGridView* FGrid;
    QStringList FFieldNames;
    QComboBox* FFields;
    QStackedWidget* FPages;
    QLineEdit* FText;
    QSpinBox* FNumber;
    QLabel* FTextLabel;
    QLabel* FNumberLabel;
    QHash<QString, QString> FLookups;
    class TLookupEdit* FLookup;
    QLabel* FLookupLabel;
};
