/*
 * Adds a context menu to a grid's table that puts one typed value into a column of the selected
 * rows. The menu action picks the column, asks for the text in a dialog and hands both to
 * SetValue, which edits row by row through the model. The action's enabled state also gates
 * SetValue, and it starts disabled.
 */
#include "Grid.ValueFunctions.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>

#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"

TGridValueFunctions::TGridValueFunctions(TGridView* grid)
    : QObject(grid)
    , FGrid(grid)
    , FMenu(new QMenu(grid))
{
    setObjectName(QStringLiteral("GridValueFunctions"));
    FMenu->setObjectName(QStringLiteral("GridValueMenu"));
    FSetValue = FMenu->addAction(QStringLiteral("Set Value..."));
    FSetValue->setObjectName(QStringLiteral("actSetValue"));
    connect(FSetValue, &QAction::triggered, this, [this] { TDialogs::Guard([this] { AskAndSetValue(); }); });
    QTableView* table = grid->Table();
    // Without this policy the table would not emit the signal connected below; its position is in
    // viewport coordinates, hence the mapping through the viewport.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, [this, table](const QPoint& at) { FMenu->popup(table->viewport()->mapToGlobal(at)); });
    SetEnabled(false);
}

void TGridValueFunctions::SetEnabled(bool enabled) { FSetValue->setEnabled(enabled); }

int TGridValueFunctions::TargetColumn() const
{
    const TGridModel* model = FGrid->Model();
    if (!model)
        return -1;
    const QModelIndex current = FGrid->Table()->currentIndex();
    if (current.isValid() && (model->flags(current) & Qt::ItemIsEditable))
        return current.column();
    // When the current cell cannot be edited, takes the first suitable column in model order,
    // which may differ from the order on screen.
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->Column(c).Visible && !model->Column(c).ReadOnly && !model->Column(c).IsLookup())
            return c;
    return -1;
}

int TGridValueFunctions::SetValue(int column, const QString& text)
{
    TGridModel* model = FGrid->Model();
    if (!model || column < 0 || !FSetValue->isEnabled())
        return 0;
    std::vector<int> rows = FGrid->SelectedRows();
    // With nothing selected, the current row alone is the target.
    if (rows.empty() && FGrid->CurrentRow() >= 0)
        rows.push_back(FGrid->CurrentRow());
    int set = 0;
    for (const int row : rows) {
        if (!(model->flags(model->index(row, column)) & Qt::ItemIsEditable))
            continue;
        // A refusal is told by the model; the other rows still take it.
        if (model->SetEditText(row, column, text) && model->PostEdit())
            ++set;
    }
    return set;
}

void TGridValueFunctions::AskAndSetValue()
{
    // The column is settled before the dialog opens, so its title labels the input and the same
    // column receives the value.
    const int column = TargetColumn();
    if (column < 0)
        return;
    QDialog dialog(FGrid);
    dialog.setObjectName(QStringLiteral("GridValueDialog"));
    dialog.setWindowTitle(QStringLiteral("Set Value"));
    auto* form = new QFormLayout(&dialog);
    auto* value = new QLineEdit(&dialog);
    value->setObjectName(QStringLiteral("edValue"));
    form->addRow(FGrid->Model()->Column(column).Title(), value);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (TDialogs::Current()->ShowDialog(dialog))
        SetValue(column, value->text());
}
