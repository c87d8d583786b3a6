#include "Grid.DragSource.h"

#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>

#include "Grid.Model.h"
#include "Grid.View.h"

TGridDragSource::TGridDragSource(TGridView* grid, QString sourceForm)
    : QObject(grid)
    , FGrid(grid)
    , FSourceForm(std::move(sourceForm))
{
    FGrid->Table()->viewport()->installEventFilter(this);
}

TDragDropRows TGridDragSource::SelectedRows() const
{
    TDragDropRows rows;
    const TGridModel* model = FGrid->Model();
    if (!model)
        return rows;
    const QString control = FGrid->objectName();
    for (const int row : FGrid->SelectedRows()) {
        QVariantMap values;
        for (int c = 0; c < int(model->Columns().size()); ++c)
            values.insert(control + model->Column(c).FieldName, model->Value(row, c).AsString());
        rows << values;
    }
    return rows;
}

bool TGridDragSource::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        FArmed = e->button() == Qt::LeftButton;
        FPressed = e->position().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        FArmed = false;
    } else if (event->type() == QEvent::MouseMove && FArmed) {
        const auto* e = static_cast<QMouseEvent*>(event);
        if ((e->position().toPoint() - FPressed).manhattanLength() >= QApplication::startDragDistance()) {
            FArmed = false;
            const TDragDropRows rows = SelectedRows();
            if (!rows.isEmpty()) {
                auto* drag = new QDrag(FGrid);
                drag->setMimeData(TDragDropTarget::NewMimeData(FSourceForm, FGrid->objectName(), rows));
                drag->exec(Qt::CopyAction);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
