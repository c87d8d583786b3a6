#pragma once
// CP38, the extra monthly tax the authority orders deducted from one
// employee: its rows on the page of a pay run and on the page of pending
// items, and the batch that puts twelve months of one employee's
// instalments on the pending page at once. The batch only adds rows to the
// page's document and saves that document in one apply, so a month the
// company has closed for him refuses the whole batch and the rows stay on
// the page to be put right.

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include "Grid.Column.h"
#include "Report.FormSet.Screens.h"

class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class TDataSetGridModel;
class TDragDropTarget;
class TGridView;
class TLookupEdit;

class TCP38_Payroll_Base_fm : public QWidget, public IGridFormSetForm {
    Q_OBJECT
public:
    TGridView* FormSetGrid() override { return gv; }
    TGridColumns FormSetColumns() override;
    void SetGridFormSet(TGridFormSet& set) override;
    TGridFormSet* Set() const { return FSet; }

protected:
    TCP38_Payroll_Base_fm(const QString& objectName, QWidget* owner);
    TGridView* gv;

private:
    TGridFormSet* FSet = nullptr;
    TDragDropTarget* FDropTarget;
    // The lookups of the employee, project, job and task columns, made once.
    std::vector<IGridEditorFactoryPtr> FLookups;
};

class TCP38_Payroll_MY_fm final : public TCP38_Payroll_Base_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCP38_Payroll_MY_fm(QWidget* owner = nullptr);
};

class TCP38_Payroll_Pending_MY_fm final : public TCP38_Payroll_Base_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCP38_Payroll_Pending_MY_fm(QWidget* owner = nullptr);
    // "Generate...": the batch form over the page's rows, shown modally.
    void Generate();
    QPushButton* GenerateButton() const { return btnGenerate; }

private:
    QPushButton* btnGenerate;
};

class TCP38_Batch_MY_fm final : public QDialog {
    Q_OBJECT
public:
    TCP38_Batch_MY_fm(TGridFormSet& target, QWidget* owner = nullptr);
    ~TCP38_Batch_MY_fm() override;

    // The rows are those of months 1..12, in order.
    TDataSetGridModel* Model() const { return FModel; }
    TGridView* Grid() const { return gv; }
    QMenu* Menu() const { return FMenu; }
    QPushButton* GenerateButton() const { return btnGenerate; }

    // The context menu's four commands.
    void MarkHighlighted(bool ticked);
    void MarkAll(bool ticked);

    // Puts the ticked rows on the page and saves the page's document once.
    // Answers the number of rows saved (0: a refusal was told, and the rows
    // the page took stay there unsaved).
    int Generate();

private:
    // What a header input does to every row, ticked or not.
    void Rewrite(const std::function<void(const IMemDataSetPtr& rows)>& change);
    void ApplyYear(int year);
    void ApplyDay(int day);
    void UpdateGenerate();
    TGridFormSet& FTarget;
    IMemDataSetPtr FRows;
    TDataSetGridModel* FModel;
    TGridView* gv;
    QMenu* FMenu;
    TLookupEdit* edEmployee;
    QSpinBox* edTransYear;
    QSpinBox* edTransDay;
    QLineEdit* edTransAmount;
    QLineEdit* edDescription;
    QLineEdit* edRef1;
    QLineEdit* edRef2;
    QPushButton* btnGenerate;
    QPushButton* btnCancel;
};
