#pragma once
// The customisation item of grid table views: the fields a company added to
// a table become columns of the form's grids that show that table.

#include "DIY.Decorator.h"

// Each grid view of the form gets one column per added field it has no
// column for, after its own columns, captioned by the field and hidden, so
// the user shows it through the column chooser as any other. A grid
// without a model, a field its rows do not carry, or a table without added
// fields, is left as it is.
class TDIYVisitor_GridTableView : public TInterfacedObject, public virtual IVisitor_Form {
public:
    TDIYVisitor_GridTableView(QString tableName, TDIYAddedFields addedFields);
    void VisitForm(QWidget* form) override;
    const QString& TableName() const { return FTableName; }

private:
    QString FTableName;
    TDIYAddedFields FAddedFields;
};
