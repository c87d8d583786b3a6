#pragma once
// The column editor hook: a column names the editor its cells are edited
// with, and a factory makes that editor (a delegate) for a grid. The plain
// editors are registered under the names below by the grid library; a
// package registers its own (a lookup combo, a popup) under its own names
// while it is loaded, or a screen hands a factory to the column directly.

#include <QtCore/QString>
#include <functional>

#include "Grid.Column.h"
#include "Intf.h"

class QAbstractItemDelegate;
class QModelIndex;
class QObject;

// Names of the plain editors.
inline const QString kGridEditor_Text = QStringLiteral("Text");
inline const QString kGridEditor_Currency = QStringLiteral("Currency");
inline const QString kGridEditor_Decimal = QStringLiteral("Decimal");
inline const QString kGridEditor_Date = QStringLiteral("Date");
inline const QString kGridEditor_Check = QStringLiteral("Check");
inline const QString kGridEditor_ImageCombo = QStringLiteral("ImageCombo");
inline const QString kGridEditor_CheckCombo = QStringLiteral("CheckCombo");
// Shown, not edited: a picture kept in a blob (a thumbnail in the cell) and a
// note that may be kept as HTML (its text, without the formatting).
inline const QString kGridEditor_Picture = QStringLiteral("Picture");
inline const QString kGridEditor_RichText = QStringLiteral("RichText");

class IGridEditorFactory : public virtual IInterface {
public:
    // A new delegate for the column's cells, owned by parent. It reads a
    // cell's value through TGridRole::Value (a TVariant) or Qt::EditRole
    // (the editing text) and writes it back through the same roles; the
    // model refuses what the field's rules refuse.
    virtual QAbstractItemDelegate* CreateDelegate(const TGridColumn& column, QObject* parent) = 0;
};

// A factory from a function.
class TGridEditorFactory_Proc : public TInterfacedObject, public virtual IGridEditorFactory {
public:
    using TMake = std::function<QAbstractItemDelegate*(const TGridColumn&, QObject*)>;
    explicit TGridEditorFactory_Proc(TMake make) : FMake(std::move(make)) {}
    static IGridEditorFactoryPtr New(TMake make) { return std::make_shared<TGridEditorFactory_Proc>(std::move(make)); }
    QAbstractItemDelegate* CreateDelegate(const TGridColumn& column, QObject* parent) override { return FMake(column, parent); }

private:
    TMake FMake;
};

// The editors by name, one store per process. Names compare without regard
// to case.
class TGridEditors {
public:
    // A name already registered raises EDuplicateKey.
    static void Register(const QString& name, const IGridEditorFactoryPtr& factory);
    static void UnRegister(const QString& name);
    // The factory of a name, or nothing.
    static IGridEditorFactoryPtr Find(const QString& name);
    // The factory a column's cells are edited with: its own, else its
    // name's, else the plain editor of the field's type (the model's
    // TGridRole::FieldType); nothing leaves the grid's default.
    static IGridEditorFactoryPtr ForColumn(const TGridColumn& column, const QModelIndex& cell);
};

// A cell's own editor where one column holds different kinds of values by
// row (a value column whose row says whether it is a date or a flag):
// answers the factory for the cell, or nothing for the column's editor. A
// grid makes one delegate per factory and column: answer the same factory
// object for the cells that share an editor.
using TGridRowEditor = std::function<IGridEditorFactoryPtr(const QModelIndex& cell)>;
