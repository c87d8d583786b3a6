#pragma once
// The lookup combo as a grid cell's editor: a column names it through the
// grid's column editor hook, either with a factory of its own
//
//   column.Editor = NewLookupEditorFactory("LeaveType.LP", broker);
//
// or by the name a lookup key is registered under (RegisterLookupEditor),
// and its cells are edited with the lookup's drop-down grid. The cell stores
// the key of the row chosen, as it is chosen; a key the lookup does not list
// is not written.

#include <QtWidgets/QStyledItemDelegate>

#include "Grid.Editors.h"
#include "Lookup.Prop.h"

// Sets a lookup's parameters from the row being edited (the row's employee
// for an employee's leave types, the row's pay year for tax items).
using TLookupRowParams = std::function<void(ILookupProp& prop, const QModelIndex& cell)>;

class TLookupComboDelegate : public QStyledItemDelegate {
public:
    TLookupComboDelegate(QString lookupKey, IDataSnapBrokerPtr broker, TLookupRowParams params, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QString FLookupKey;
    IDataSnapBrokerPtr FBroker;
    TLookupRowParams FParams;
};

// A column editor factory of the lookup combo over the lookup of the key.
IGridEditorFactoryPtr NewLookupEditorFactory(const QString& lookupKey, const IDataSnapBrokerPtr& broker, TLookupRowParams params = {});

// The lookup combo of the key under its own name in the grid's editors
// ("Lookup:" and the key), for columns that name their editor; the name.
QString RegisterLookupEditor(const QString& lookupKey, const IDataSnapBrokerPtr& broker, TLookupRowParams params = {});
void UnRegisterLookupEditor(const QString& lookupKey);
