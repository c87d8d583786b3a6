#pragma once
// Columns of a referenced table in any grid that holds its key: a grid of
// pending items holding an employee code can offer the employee's name,
// department or join date as further columns, which the user shows through
// the column chooser.
//
// Host side: TCreateColumns_TableField_Factory_Catalog knows which package
// file serves each name ("Employee", "Project", ...; the program registers
// its tables at start-up); the first request loads the package and asks its
// plain export "New". Package side: each package compiles its own
// TCreateColumns_TableField_Catalog (the object library
// fw_catalog_tablefield, with the export), so its store is private to it.

#include <QtCore/QStringList>
#include <functional>

#include "DataSnap.Session.h"
#include "Package.h"

class TGridView;
struct TTableFieldColumnsMade;

// Adds columns to a grid.
class ICreateColumns : public virtual IInterface {
public:
    virtual void Apply(TGridView& view) = 0;
};
using ICreateColumnsPtr = std::shared_ptr<ICreateColumns>;

// The columns of one referenced table, tied to the grid's key column.
class ICreateColumns_TableField : public virtual IInterface {
public:
    // keyField: the field the grid's key column shows (an employee code).
    virtual ICreateColumnsPtr New(const QString& keyField) = 0;
};
using ICreateColumns_TableFieldPtr = std::shared_ptr<ICreateColumns_TableField>;

// A field's display label from its name as spelled: its words apart
// ("JoinDate" -> "Join Date", "HRGroup" -> "HR Group", "Address1" ->
// "Address 1", "DOB" stays).
QString TableFieldLabel(const QString& name);

// The name of a field of a table as its owner spells it (the database
// hands names out in capitals); empty when the owner does not know it.
using TTableFieldSpelling = std::function<QString(const QString& table, const QString& field)>;

// The table's fields as hidden, read-only columns named "<group>.<field>"
// after the key column, each showing the field of the row whose key the
// grid's row holds (empty where no row has it), captioned "<group> <label>"
// with the field's display label (of its spelling when one is given, else
// of its name capitalised, "SHOESIZE" -> "Shoesize"), wide enough for its
// caption and, once shown, for its texts (FitText). The columns come from the table's definition; its rows are
// read once, when a value of one of them is first asked (a grid that never
// shows one reads none), on the open company's connection (TAppSession's
// broker unless one is given; without a company, adding the columns is
// refused). The table's own key field and the fields left out get no
// column; a column the grid already has is not added again.
class TCreateColumns_TableField : public TInterfacedObject, public virtual ICreateColumns_TableField {
public:
    TCreateColumns_TableField(QString table, QString group, QString keyField, QStringList leftOut = {},
        IDataSnapBrokerPtr broker = nullptr, TTableFieldSpelling spelling = {});
    ICreateColumnsPtr New(const QString& keyField) override;

private:
    QString FTable, FGroup, FKeyField;
    QStringList FLeftOut;
    IDataSnapBrokerPtr FBroker;
    TTableFieldSpelling FSpelling;
    // The columns as made for a grid key, font and table definition, shared
    // by the creators this one hands out.
    std::shared_ptr<TTableFieldColumnsMade> FMade;
};

// Signature of the plain export "New" of a table-field package.
using TNewCreateColumnsExport = void (*)(const QString& name, const QString& keyField, ICreateColumnsPtr& result);

// Host-level table of creator names to the packages that serve them.
class TCreateColumns_TableField_Factory_Catalog {
public:
    static const QString& Kind();
    // A name already registered raises EDuplicateKey; the names before it stay.
    static void Register(const std::vector<QString>& names, const QString& packageFileName);
    static void UnRegister(const std::vector<QString>& names);
    static bool IsRegistered(const QString& name);
    // The creator of the name's columns for the key field, from the package
    // that serves the name; nothing for a name no package serves.
    static ICreateColumnsPtr New(const QString& name, const QString& keyField);
};

// A package's own creators by name (exact text). Its store is made by the
// first registration and dropped when the last name is removed; asking it
// while it does not exist fails an assertion, as a package that serves no
// name was never meant to be asked.
class TESSALY_LOCAL TCreateColumns_TableField_Catalog {
public:
    // Parallel lists; unequal lengths fail an assertion. A name already
    // registered raises EDuplicateKey; the names before it stay.
    static void Register(const std::vector<QString>& names, const std::vector<ICreateColumns_TableFieldPtr>& creators);
    // Absent names are skipped.
    static void UnRegister(const std::vector<QString>& names);
    // The name's creator asked for the key field's columns; nothing for a
    // name not registered.
    static ICreateColumnsPtr New(const QString& name, const QString& keyField);
};
