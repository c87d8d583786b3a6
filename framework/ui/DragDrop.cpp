#include "DragDrop.h"

#include <QtCore/QObject>

namespace {

class TDragDropAction_AppendByKeyField : public TInterfacedObjectEx, public virtual IDragDropAction {
public:
    TDragDropAction_AppendByKeyField(QString sourceColumn, QString keyField)
        : FSourceColumn(std::move(sourceColumn))
        , FKeyField(std::move(keyField))
    {
    }
    bool Drop(QObject* target, const TDragDropRows& rows) override
    {
        auto t = dynamic_cast<IDropTarget_AppendByKeyField*>(target);
        if (!t)
            return false;
        t->AppendByKeyField(FKeyField, DragDropColumnValues(rows, FSourceColumn));
        return true;
    }

private:
    QString FSourceColumn;
    QString FKeyField;
};

class TDragDropAction_SetLookupValue : public TInterfacedObjectEx, public virtual IDragDropAction {
public:
    TDragDropAction_SetLookupValue(QString sourceColumn, QString lookupName)
        : FSourceColumn(std::move(sourceColumn))
        , FLookupName(std::move(lookupName))
    {
    }
    bool Drop(QObject* target, const TDragDropRows& rows) override
    {
        auto t = dynamic_cast<IDropTarget_SetLookupValue*>(target);
        if (!t)
            return false;
        t->SetLookupValue(FLookupName, DragDropColumnValues(rows, FSourceColumn));
        return true;
    }

private:
    QString FSourceColumn;
    QString FLookupName;
};

} // namespace

QStringList DragDropColumnValues(const TDragDropRows& rows, const QString& column)
{
    QStringList values;
    for (const auto& row : rows) {
        const QString v = row.value(column).toString();
        if (!v.isEmpty())
            values << v;
    }
    return values;
}

TDragDropAction_AppendByKeyField_Factory::TDragDropAction_AppendByKeyField_Factory(QString sourceColumn, QString keyField)
    : FSourceColumn(std::move(sourceColumn))
    , FKeyField(std::move(keyField))
{
}

IDragDropActionPtr TDragDropAction_AppendByKeyField_Factory::New()
{
    return std::make_shared<TDragDropAction_AppendByKeyField>(FSourceColumn, FKeyField);
}

TDragDropAction_SetLookupValue_Factory::TDragDropAction_SetLookupValue_Factory(QString sourceColumn, QString lookupName)
    : FSourceColumn(std::move(sourceColumn))
    , FLookupName(std::move(lookupName))
{
}

IDragDropActionPtr TDragDropAction_SetLookupValue_Factory::New()
{
    return std::make_shared<TDragDropAction_SetLookupValue>(FSourceColumn, FLookupName);
}

const QString& TDragDropActionFactory::Kind()
{
    static const QString kind = QStringLiteral("DragDropAction");
    return kind;
}

QString TDragDropActionFactory::ActionName(const QString& sourceForm, const QString& sourceControl, const QString& targetForm, const QString& targetControl)
{
    return sourceForm + QLatin1Char('.') + sourceControl + QLatin1Char(',') + targetForm + QLatin1Char('.') + targetControl;
}

void TDragDropActionFactory::Register(const std::vector<QString>& names, const QString& packageFileName)
{
    TPackageNames::Register(Kind(), names, packageFileName);
}

void TDragDropActionFactory::UnRegister(const std::vector<QString>& names)
{
    TPackageNames::UnRegister(Kind(), names);
}

bool TDragDropActionFactory::IsRegistered(const QString& name)
{
    return TPackageNames::Find(Kind(), name) != nullptr;
}

IDragDropActionPtr TDragDropActionFactory::New(const QString& name)
{
    auto addOn = TPackageNames::Find(Kind(), name);
    if (!addOn)
        return nullptr;
    auto fn = addOn->Package().Export<TNewDragDropActionExport>("New");
    if (!fn)
        return nullptr;
    IDragDropActionPtr action;
    fn(name, action);
    return action;
}
