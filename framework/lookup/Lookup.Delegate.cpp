/*
 * Edits a grid cell with a lookup's drop-down and stores the chosen row's key in it. createEditor
 * makes the property and its edit for the cell, setEditorData loads the cell's key, and
 * setModelData writes it back. Choosing a row emits commitData, on which the view calls
 * setModelData while the editor stays open, so the same edit may be committed again when it
 * closes. The factory functions at the end wrap the delegate for columns, directly or under a
 * registered name.
 */
#include "Lookup.Delegate.h"

#include "Grid.Model.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"

#include <QtWidgets/QComboBox>

TLookupComboDelegate::TLookupComboDelegate(QString lookupKey, IDataSnapBrokerPtr broker, TLookupRowParams params, QObject* parent)
    : QStyledItemDelegate(parent)
    , FLookupKey(std::move(lookupKey))
    , FBroker(std::move(broker))
    , FParams(std::move(params))
{
}

QWidget* TLookupComboDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const ILookupPropPtr prop = TLookupFactory::NewLP(FLookupKey);
    // The row's parameters are set before the edit receives the property, so it is never handed
    // one still lacking them.
    if (FParams)
        FParams(*prop, index);
    auto* edit = new TLookupEdit(parent);
    // Without a filled background the cell's own painted text would show through the editor.
    edit->setAutoFillBackground(true);
    edit->SetLookup(prop, FBroker);
    // A row the user chooses (a click, or Down and Return in the drop-down)
    // is the cell's at once: the cell may be left by a button outside the
    // grid, which the box's own focus never tells the grid.
    connect(edit->Combo(), &QComboBox::activated, this, [this, edit] { emit const_cast<TLookupComboDelegate*>(this)->commitData(edit); });
    return edit;
}

void TLookupComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<TLookupEdit*>(editor);
    const TVariant value = index.data(TGridRole::Value).value<TVariant>();
    // A null cell opens as an empty key, matching how setModelData compares it.
    edit->SetValue(value.IsNull() ? QString() : value.AsString());
}

void TLookupComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = static_cast<TLookupEdit*>(editor);
    const QString key = edit->Value();
    const TVariant before = index.data(TGridRole::Value).value<TVariant>();
    // Only a real change is written. A stored "00007 " equals the key "00007" once trimmed, and a
    // null cell equals an empty key, so opening and leaving a cell, or a second commit, leaves the
    // model untouched.
    if ((before.IsNull() ? QString() : before.AsString().trimmed()) == key)
        return;
    // Clearing the box stores null, not an empty string.
    model->setData(index, QVariant::fromValue(key.isEmpty() ? TVariant() : TVariant(key)), TGridRole::Value);
}

void TLookupComboDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

IGridEditorFactoryPtr NewLookupEditorFactory(const QString& lookupKey, const IDataSnapBrokerPtr& broker, TLookupRowParams params)
{
    // The key, broker and parameters are captured by value because the factory runs after this
    // call has returned.
    return TGridEditorFactory_Proc::New([lookupKey, broker, params](const TGridColumn&, QObject* parent) -> QAbstractItemDelegate* {
        return new TLookupComboDelegate(lookupKey, broker, params, parent);
    });
}

QString RegisterLookupEditor(const QString& lookupKey, const IDataSnapBrokerPtr& broker, TLookupRowParams params)
{
    // "LeaveType.LP" becomes "Lookup:LeaveType.LP". UnRegisterLookupEditor builds the same name,
    // so the prefix has to change in both places.
    const QString name = QStringLiteral("Lookup:") + lookupKey;
    TGridEditors::Register(name, NewLookupEditorFactory(lookupKey, broker, std::move(params)));
    return name;
}

void UnRegisterLookupEditor(const QString& lookupKey) { TGridEditors::UnRegister(QStringLiteral("Lookup:") + lookupKey); }
