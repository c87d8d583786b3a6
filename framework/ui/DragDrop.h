#pragma once
// Drag and drop between screens.
//
// Which action runs for a drop is decided by the pair of source and target,
// named "<source form class>.<control>,<target form class>.<control>"
// ("TBF_Employee.gv,TWages_Payroll_MY_fm.gv"). The packages that serve such
// names carry their own action catalog (DragAndDrop.Action.Catalog.h) and the
// plain export New; the host side (TDragDropActionFactory) names the package
// of each action name and loads it on the first drop.
//
// The actions here act through what the target offers: a target screen that
// takes rows appended by a key field implements IDropTarget_AppendByKeyField,
// a report-parameter form that takes codes into a lookup filter implements
// IDropTarget_SetLookupValue. A target that offers neither is left as it is
// (the drop does nothing), so an action may be registered before its screen
// is built.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <vector>

#include "Catalog.h"
#include "Package.h"

class QMimeData;
class QWidget;

// The dragged rows, each as its columns' values by column name.
using TDragDropRows = QList<QVariantMap>;

class IDragDropAction : public virtual IInterface {
public:
    // Applies the dropped rows to the target; false when the target takes no
    // such drop (nothing changed).
    virtual bool Drop(QObject* target, const TDragDropRows& rows) = 0;
};
using IDragDropActionPtr = std::shared_ptr<IDragDropAction>;

class IDragDropActionFactory : public virtual IInterface {
public:
    virtual IDragDropActionPtr New() = 0;
};
using IDragDropActionFactoryPtr = std::shared_ptr<IDragDropActionFactory>;

// What target screens implement beside being widgets.
class IDropTarget_AppendByKeyField {
public:
    virtual ~IDropTarget_AppendByKeyField() = default;
    // One new row per value, its key field set to the value.
    virtual void AppendByKeyField(const QString& keyField, const QStringList& values) = 0;
};

class IDropTarget_SetLookupValue {
public:
    virtual ~IDropTarget_SetLookupValue() = default;
    // The lookup of the name takes the values as its selection.
    virtual void SetLookupValue(const QString& lookupName, const QStringList& values) = 0;
};

// Appends one row per dropped row to the target grid, its key field set from
// the source column.
class TDragDropAction_AppendByKeyField_Factory : public TInterfacedObject, public virtual IDragDropActionFactory {
public:
    TDragDropAction_AppendByKeyField_Factory(QString sourceColumn, QString keyField);
    IDragDropActionPtr New() override;
    const QString& SourceColumn() const { return FSourceColumn; }
    const QString& KeyField() const { return FKeyField; }

private:
    QString FSourceColumn;
    QString FKeyField;
};

// Sets the target form's lookup of the name to the codes of the source column.
class TDragDropAction_SetLookupValue_Factory : public TInterfacedObject, public virtual IDragDropActionFactory {
public:
    TDragDropAction_SetLookupValue_Factory(QString sourceColumn, QString lookupName);
    IDragDropActionPtr New() override;
    const QString& SourceColumn() const { return FSourceColumn; }
    const QString& LookupName() const { return FLookupName; }

private:
    QString FSourceColumn;
    QString FLookupName;
};

// One registration list of a package: every name served by the same factory.
struct TDragDropActionList {
    std::vector<QString> Names;
    IDragDropActionFactoryPtr Factory;
};

// The values of one column of the dragged rows, in their order, without
// empty ones.
QStringList DragDropColumnValues(const TDragDropRows& rows, const QString& column);

// Signature of the plain export "New" of a drag-and-drop package.
using TNewDragDropActionExport = void (*)(const QString& name, IDragDropActionPtr& result);

// Makes a widget a drop target for the registered actions: rows dragged
// from a source (its form class and control, carried in the drag's data)
// are dropped through the action named for that source and this target,
// "<source form>.<control>,<target form class>.<control name>", on the
// form. A drop no action is registered for is not taken.
class TDragDropTarget : public QObject {
    Q_OBJECT
public:
    // The control is the widget that takes drops (the form itself when
    // none is given); the target form gets the action's work.
    explicit TDragDropTarget(QWidget* form, QWidget* control = nullptr);
    // The target's half of the action name.
    QString TargetName() const;
    // Whether an action is registered for drops from that source here.
    bool Accepts(const QString& sourceForm, const QString& sourceControl) const;
    // Runs the action of that source on the form; false when none is
    // registered or the form takes no such drop.
    bool Drop(const QString& sourceForm, const QString& sourceControl, const TDragDropRows& rows);

    // What a drag source hands out, and its reading back (false for data of
    // another kind).
    static QMimeData* NewMimeData(const QString& sourceForm, const QString& sourceControl, const TDragDropRows& rows);
    static bool ReadMimeData(const QMimeData& data, QString& sourceForm, QString& sourceControl, TDragDropRows& rows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FForm;
    QWidget* FControl;
};

// Host-level table of action names to the packages that serve them.
class TDragDropActionFactory {
public:
    static const QString& Kind();
    // "<source form>.<control>,<target form>.<control>"
    static QString ActionName(const QString& sourceForm, const QString& sourceControl, const QString& targetForm, const QString& targetControl);
    // A name already registered raises EDuplicateKey; the names before it stay.
    static void Register(const std::vector<QString>& names, const QString& packageFileName);
    static void UnRegister(const std::vector<QString>& names);
    static bool IsRegistered(const QString& name);
    // The action of the name from the package that serves it, or nothing.
    static IDragDropActionPtr New(const QString& name);
};
