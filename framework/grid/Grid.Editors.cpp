#include "Grid.Editors.h"

#include <QtCore/QHash>
#include <QtCore/QModelIndex>
#include <mutex>

#include "DB.Connection.h"
#include "Errors.h"
#include "Grid.Model.h"

namespace {

struct TGridEditorStore {
    std::mutex Lock;
    QHash<QString, IGridEditorFactoryPtr> ByName; // upper-case names
};

TGridEditorStore& GridEditorStore()
{
    static TGridEditorStore store;
    return store;
}

// The plain editor of a field's type.
QString GridPlainEditorOf(TFieldType type)
{
    switch (type) {
    case TFieldType::Decimal:
        return kGridEditor_Decimal;
    case TFieldType::Date:
    case TFieldType::DateTime:
        return kGridEditor_Date;
    case TFieldType::Boolean:
        return kGridEditor_Check;
    default:
        return QString();
    }
}

} // namespace

void TGridEditors::Register(const QString& name, const IGridEditorFactoryPtr& factory)
{
    TESSALY_ASSERT(!name.isEmpty() && factory, "A grid editor needs a name and a factory");
    auto& s = GridEditorStore();
    std::lock_guard lock(s.Lock);
    const QString key = name.toUpper();
    if (s.ByName.contains(key))
        throw EDuplicateKey(name);
    s.ByName.insert(key, factory);
}

void TGridEditors::UnRegister(const QString& name)
{
    auto& s = GridEditorStore();
    std::lock_guard lock(s.Lock);
    s.ByName.remove(name.toUpper());
}

IGridEditorFactoryPtr TGridEditors::Find(const QString& name)
{
    auto& s = GridEditorStore();
    std::lock_guard lock(s.Lock);
    return s.ByName.value(name.toUpper());
}

IGridEditorFactoryPtr TGridEditors::ForColumn(const TGridColumn& column, const QModelIndex& cell)
{
    if (column.Editor)
        return column.Editor;
    if (!column.EditorName.isEmpty())
        return Find(column.EditorName);
    if (!column.Choices.empty())
        return Find(column.ChoiceBits ? kGridEditor_CheckCombo : kGridEditor_ImageCombo);
    if (!cell.isValid())
        return nullptr;
    const QString plain = GridPlainEditorOf(TFieldType(cell.data(TGridRole::FieldType).toInt()));
    return plain.isEmpty() ? nullptr : Find(plain);
}
