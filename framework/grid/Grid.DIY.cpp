/*
 * Walks the grid views of a form and appends a hidden column for each added field that the grid's
 * model carries but does not show yet. The list of fields is asked for once per form, and only if
 * the form has a grid at all.
 */
#include "Grid.DIY.h"

#include "Grid.View.h"

TDIYVisitor_GridTableView::TDIYVisitor_GridTableView(QString tableName, TDIYAddedFields addedFields)
    : FTableName(std::move(tableName))
    , FAddedFields(std::move(addedFields))
{
}

void TDIYVisitor_GridTableView::VisitForm(QWidget* form)
{
    const auto views = form->findChildren<TGridView*>();
    if (views.isEmpty())
        return;
    const QStringList fields = FAddedFields ? FAddedFields(FTableName) : QStringList();
    if (fields.isEmpty())
        return;
    for (TGridView* view : views) {
        TGridModel* model = view->Model();
        if (!model)
            continue;
        // The columns are extended in a copy and handed back in one go, so the model takes the new
        // set once per visit.
        TGridColumns columns = model->Columns();
        for (const auto& field : fields) {
            // A grid whose rows another screen reads (a navigator) may not
            // carry the field.
            if (model->ColumnOf(field) >= 0 || !model->HasField(field))
                continue;
            TGridColumn c;
            c.FieldName = field;
            c.Caption = field;
            c.Visible = false;
            columns.push_back(std::move(c));
        }
        // A model that gained nothing is not given its columns again.
        if (columns.size() != model->Columns().size())
            model->SetColumns(std::move(columns));
    }
}
