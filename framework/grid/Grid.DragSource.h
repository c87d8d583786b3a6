#pragma once
// Makes a grid a drag source for the drag-and-drop actions: dragging the
// selected rows hands out each row's shown columns by the name
// "<control><field>" ("gvCode"), with the source form's class and the
// control's name, so a target finds the action registered for that pair
// (DragDrop.h).

#include <QtCore/QObject>
#include <QtCore/QPoint>

#include "DragDrop.h"

class TGridView;

class TGridDragSource : public QObject {
    Q_OBJECT
public:
    TGridDragSource(TGridView* grid, QString sourceForm);
    const QString& SourceForm() const { return FSourceForm; }
    // The rows a drag of the selection hands out.
    TDragDropRows SelectedRows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TGridView* FGrid;
    QString FSourceForm;
    QPoint FPressed;
    bool FArmed = false;
};
