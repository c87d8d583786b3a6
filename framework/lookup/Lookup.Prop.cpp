/*
 * Turns what a lookup declares into rows: TLookupProp_Table composes a statement, TLookupProp_SQL
 * runs it and copies the result into memory, and DefaultKey then searches such rows for the one to
 * pre-select. The new-entry actions share one handler held here, and none is available until it is
 * installed.
 */
#include "Lookup.Prop.h"

#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "Lookup.ResStr.h"
#include "SQL.Clauses.h"
#include "Values.h"

// Scans with the dataset's own cursor, which stays on the marked row, or at the end when none is
// marked. With A unmarked and B and C marked, the result is B.
QString TLookupProp::DefaultKey(ILookupProp& prop, const IMemDataSetPtr& rows)
{
    const QString field = prop.DefaultField();
    if (field.isEmpty() || !rows || !rows->FindField(field))
        return QString();
    const QString key = prop.KeyField();
    for (rows->First(); !rows->Eof(); rows->Next())
        if (rows->FieldByName(field)->AsBoolean())
            return rows->FieldByName(key)->AsString();
    return QString();
}

IMemDataSetPtr TLookupProp_SQL::Rows(const IDataSnapBrokerPtr& broker)
{
    auto rows = TMemDataSet::New(QStringLiteral("Lookup"));
    // Without a connection the caller still gets a dataset, but one with no fields, which is why
    // DefaultKey tests FindField first.
    if (!broker || !TDataSnapConnections::Of(*broker))
        return rows;
    // A user restricted to some employees picks among his own.
    const IDSPtr read = DataSnapReadConnection(*broker)->Open(NewSQLClause());
    rows->CopyFrom(*read);
    read->Close();
    rows->First();
    return rows;
}

std::optional<QStringList> TLookupProp_SQL::ReadTables()
{
    // A lookup whose statement the screen has not given yet reads nothing.
    const ISQLSelectClausePtr clause = NewSQLClause();
    if (!clause)
        return std::nullopt;
    return SQLTables(clause);
}

ISQLSelectClausePtr TLookupProp_Table::NewSQLClause()
{
    const TLookupTableRows rows = TableRows();
    auto select = TSQLSelectClause::New();
    for (const QString& field : rows.Fields)
        select->AddField(field);
    select->AddFrom(std::make_shared<TSQLTableClause>(rows.Table));
    // No flags means no WHERE at all; several are joined by AND, so a row must match each one.
    if (!rows.Equal.empty()) {
        auto where = std::make_shared<TSQLAndBooleanExpr>();
        for (const auto& [column, value] : rows.Equal)
            where->Add(std::make_shared<TSQLEqualsPredicate>(column, TValueInteger::New(value)));
        select->SetWhere(where);
    }
    for (const QString& order : rows.OrderBy)
        select->AddOrderBy(order);
    return select;
}

TFieldDef TLookupProp_DS::TextField(const QString& name, int size)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = TFieldType::String;
    d.Size = size;
    return d;
}

TFieldDef TLookupProp_DS::DecimalField(const QString& name, int scale)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = TFieldType::Decimal;
    // Digits in all: a scale of 2 leaves 16 before the point.
    d.Precision = 18;
    d.Scale = scale;
    return d;
}

namespace {
TLookupNewEntryHandler& LookupNewEntryHandlerSlot()
{
    // Built on first use, so a handler can be installed even during static initialisation.
    static TLookupNewEntryHandler handler;
    return handler;
}
} // namespace

TAction_Lookup_NewEntry::TAction_Lookup_NewEntry(QString rightID, QString setup)
    : FRightID(std::move(rightID))
    , FSetup(std::move(setup))
{
}

bool TAction_Lookup_NewEntry::IsAvailable(const TDataSnapSessionPtr& session) const
{
    return session && session->HasRight(FRightID) && LookupNewEntryHandlerSlot();
}

QString TAction_Lookup_NewEntry::Execute(const TDataSnapSessionPtr& session)
{
    // Tested again here, since calling an empty handler would throw std::bad_function_call instead
    // of the user's message.
    if (!IsAvailable(session))
        throw EUserError(LoadResString(rc_LookupNewEntryNotAllowed));
    return LookupNewEntryHandlerSlot()(CommandID(), FSetup).trimmed();
}

TLookupNewEntryHandler TAction_Lookup_NewEntry::SetHandler(TLookupNewEntryHandler handler)
{
    // Installing an empty handler withdraws the action from everyone, as IsAvailable tests the
    // slot.
    TLookupNewEntryHandler previous = std::move(LookupNewEntryHandlerSlot());
    LookupNewEntryHandlerSlot() = std::move(handler);
    return previous;
}
