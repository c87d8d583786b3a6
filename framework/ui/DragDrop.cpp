/*
 * Carries rows from one screen to another: they are packed as JSON with the names of the source
 * form and control, and the drop target reads them back and runs the action registered for that
 * source and target. TDragDropTarget filters its control's drag events, asks only the registration
 * table while the drag hovers, and creates the action on the drop. The action comes from a
 * package's exported function and works on the form through an interface the form implements.
 * Without an action or that interface, the drop is ignored.
 */
#include "DragDrop.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMimeData>
#include <QtCore/QObject>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QWidget>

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
        // A cast across to an interface that is no QObject, hence dynamic_cast; a null target
        // gives null as well.
        auto t = dynamic_cast<IDropTarget_AppendByKeyField*>(target);
        if (!t)
            return false;
        t->AppendByKeyField(FKeyField, DragDropColumnValues(rows, FSourceColumn));
        // True says the target was asked, even if no row had a value in the column and the list
        // was empty.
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

const QString kDragDropMimeType = QStringLiteral("application/x-tessaly-dragdrop-rows");

} // namespace

QStringList DragDropColumnValues(const TDragDropRows& rows, const QString& column)
{
    QStringList values;
    for (const auto& row : rows) {
        // A column the row lacks reads as an empty text and is skipped too. Rows holding "A1", ""
        // and "B2" give two values, so positions need not match the rows; duplicates stay.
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
    // The action gets its own copies of the two names, so it does not depend on the factory
    // staying alive.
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
    // Made on the first call, so it is ready even for a registration that runs before main.
    static const QString kind = QStringLiteral("DragDropAction");
    return kind;
}

QString TDragDropActionFactory::ActionName(const QString& sourceForm, const QString& sourceControl, const QString& targetForm, const QString& targetControl)
{
    // TDragDropTarget joins the same text itself in Accepts and Drop: the dots and the comma have
    // to stay alike there, or registered names are no longer matched.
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
    // A registered package without the export, an unknown name and a package that leaves the
    // result empty all come out as null.
    auto fn = addOn->Package().Export<TNewDragDropActionExport>("New");
    if (!fn)
        return nullptr;
    IDragDropActionPtr action;
    fn(name, action);
    return action;
}

// The form is the QObject parent, so this object is deleted with the form.
TDragDropTarget::TDragDropTarget(QWidget* form, QWidget* control)
    : QObject(form)
    , FForm(form)
    , FControl(control ? control : form)
{
    FControl->setAcceptDrops(true);
    FControl->installEventFilter(this);
}

QString TDragDropTarget::TargetName() const
{
    // Read at each call, so the control must bear its registered object name by the time a drag
    // arrives. A form of class TWages_Payroll_MY_fm with a control named gv gives
    // "TWages_Payroll_MY_fm.gv".
    return QString::fromLatin1(FForm->metaObject()->className()) + QLatin1Char('.') + FControl->objectName();
}

bool TDragDropTarget::Accepts(const QString& sourceForm, const QString& sourceControl) const
{
    const QString name = sourceForm + QLatin1Char('.') + sourceControl + QLatin1Char(',') + TargetName();
    return TDragDropActionFactory::IsRegistered(name);
}

bool TDragDropTarget::Drop(const QString& sourceForm, const QString& sourceControl, const TDragDropRows& rows)
{
    const IDragDropActionPtr action = TDragDropActionFactory::New(sourceForm + QLatin1Char('.') + sourceControl + QLatin1Char(',') + TargetName());
    // The form is handed on, not the control, since the action looks for its interface there.
    return action && action->Drop(FForm, rows);
}

QMimeData* TDragDropTarget::NewMimeData(const QString& sourceForm, const QString& sourceControl, const TDragDropRows& rows)
{
    QJsonArray list;
    // The values travel as JSON: a type it lacks, such as a date, arrives as text.
    for (const QVariantMap& row : rows)
        list.append(QJsonObject::fromVariantMap(row));
    QJsonObject o;
    o.insert(QStringLiteral("form"), sourceForm);
    o.insert(QStringLiteral("control"), sourceControl);
    o.insert(QStringLiteral("rows"), list);
    // It has no owner yet; that falls to the caller, or to the QDrag it is given to.
    auto* data = new QMimeData();
    data->setData(kDragDropMimeType, QJsonDocument(o).toJson(QJsonDocument::Compact));
    return data;
}

bool TDragDropTarget::ReadMimeData(const QMimeData& data, QString& sourceForm, QString& sourceControl, TDragDropRows& rows)
{
    if (!data.hasFormat(kDragDropMimeType))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(data.data(kDragDropMimeType));
    if (!doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    sourceForm = o.value(QStringLiteral("form")).toString();
    sourceControl = o.value(QStringLiteral("control")).toString();
    rows.clear();
    for (const QJsonValue& row : o.value(QStringLiteral("rows")).toArray())
        rows.append(row.toObject().toVariantMap());
    // Only the form's name is required; a missing control or row list reads as empty. When this
    // answers false the outputs have already been overwritten, unlike at the two earlier returns.
    return !sourceForm.isEmpty();
}

bool TDragDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FControl)
        return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
        auto* e = static_cast<QDragMoveEvent*>(event);
        QString form, control;
        TDragDropRows rows;
        if (e->mimeData() && ReadMimeData(*e->mimeData(), form, control, rows) && Accepts(form, control)) {
            e->acceptProposedAction();
            return true;
        }
        e->ignore();
        // True keeps the event from the control's own handling, for a refused drag as well.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        QString form, control;
        TDragDropRows rows;
        // The action runs inside this condition, so the drop is accepted only after the form has
        // taken the rows.
        if (e->mimeData() && ReadMimeData(*e->mimeData(), form, control, rows) && Drop(form, control, rows))
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    // Other events, a drag leaving among them, go on to the control.
    return false;
}
