/*
 * Declares the global temporary tables a program works in and keeps a Firebird database's set of
 * them in step with those declarations. A kind enters itself in its list when constructed, a list
 * enters itself in one registry for the whole process, and a kind's callback fills the definition
 * from which the DDL is written. Keep reads the catalogue, compares it with the definitions, then
 * drops, creates, indexes and grants what differs before it tries to drop every other table named
 * "T_...". Differing makes the same comparison and changes nothing. Kinds and lists are held by
 * plain pointer, so they must stay in place and outlive their use.
 */
#include "DB.WorkTables.h"

#include <QtCore/QRegularExpression>
#include <map>
#include <mutex>

#include "DB.ServerUsers.h"
#include "SQL.Intf.h"

namespace {

// Guards the registry below. Both are statics inside functions, built on first use, so a list
// constructed during static initialisation of another source finds them ready.
std::mutex& WorkListsLock()
{
    static std::mutex m;
    return m;
}

std::vector<const TWorkTableList*>& WorkLists()
{
    static std::vector<const TWorkTableList*> lists;
    return lists;
}

// The tables an earlier build made for each run ("T_C<attachment>_<random>_<n>"):
// the program's own, dropped without a word.
bool WorkTableOfEarlierBuild(const QString& name)
{
    // "T_C1A_0F3B9C_2" matches, "T_KEYS_1" does not. The match decides only whether Keep reports a
    // dropped table, not whether it drops it.
    static const QRegularExpression re(QStringLiteral("^T_C[0-9A-Z]{1,13}_[0-9A-F]{6}_[0-9]+$"));
    return re.match(name).hasMatch();
}

// What the catalogue holds of a table.
struct TWorkStored {
    // RDB$RELATION_TYPE, with null read as 0; compared with the one type CreateTable makes.
    int RelationType = 0;
    // In the order of RDB$FIELD_POSITION, since the comparison with a definition goes position by
    // position.
    std::vector<TSchemaColumn> Columns;
    // Anything of it no work table holds (a computed column, a default, a
    // domain or a check of the database's own, a constraint besides its key,
    // an index on an expression or out of use, a column of a type no
    // definition here writes).
    bool Other = false;
    // The key's columns in segment order; empty for a table without a primary key.
    QStringList Key;
    // The other indexes: name, then columns.
    std::map<QString, QStringList> Indexes;
    // Whether every user may read and write his own rows of it.
    bool Shared = false;
};

// A column of the catalogue; Other when no work table's definition writes
// its type.
bool WorkStoredColumn(TSchemaColumn& c, int type, int subType, int scale, int precision, int length, int charset)
{
    // The cases are Firebird's RDB$FIELD_TYPE codes. SMALLINT is let through here only because a
    // decimal may be stored in one; the last line turns down a plain one.
    switch (type) {
    case 8: c.Type = TSchemaType::Integer; break;
    case 16: c.Type = TSchemaType::BigInt; break;
    case 12: c.Type = TSchemaType::Date; break;
    case 37: c.Type = TSchemaType::VarChar; break;
    case 7: c.Type = TSchemaType::SmallInt; break;
    default: return false;
    }
    // Firebird keeps a decimal as a scaled integer: type 8 with scale -2 and precision 9 becomes
    // Decimal(9, 2). With scale 0 only the sub type (1 or 2) tells a decimal from a plain integer,
    // hence the second half of the test.
    if (scale < 0 || ((type == 7 || type == 8 || type == 16) && (subType == 1 || subType == 2))) {
        c.Type = TSchemaType::Decimal;
        c.Precision = precision;
        c.Scale = -scale;
    }
    // Length is filled in for text alone and precision and scale for decimals alone. The
    // definition's Add methods leave the same ones 0, so WorkStoredAsDefined can compare all three
    // whatever the type.
    if (c.Type == TSchemaType::VarChar) {
        c.Length = length;
        // Character set 4 is UTF8 in Firebird's catalogue.
        c.Utf8 = charset == 4;
    }
    return c.Type != TSchemaType::SmallInt;
}

// Every table named "T_...": its columns, key and indexes.
std::map<QString, TWorkStored> WorkStoredTables(const IDBConnectionPtr& connection)
{
    // Keyed by the catalogue's own spelling, which is upper case for a name created without
    // quotes; callers look up with toUpper() for that reason.
    std::map<QString, TWorkStored> tables;
    // One row a column, views and system tables left out. The last field is 1 for whatever a plain
    // column does not have; a column declared without a domain has one the engine named "RDB$...",
    // so any other source is a domain of the database's own.
    for (IDSPtr ds = connection->Open(QStringLiteral(
             "SELECT TRIM(R.RDB$RELATION_NAME), COALESCE(R.RDB$RELATION_TYPE, 0), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, "
             "COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(F.RDB$FIELD_PRECISION, 0), "
             "COALESCE(F.RDB$CHARACTER_LENGTH, 0), COALESCE(F.RDB$CHARACTER_SET_ID, 0), COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), "
             "CASE WHEN F.RDB$COMPUTED_BLR IS NOT NULL OR F.RDB$VALIDATION_BLR IS NOT NULL OR F.RDB$DEFAULT_VALUE IS NOT NULL "
             "OR RF.RDB$DEFAULT_VALUE IS NOT NULL OR RF.RDB$FIELD_SOURCE NOT STARTING WITH 'RDB$' THEN 1 ELSE 0 END "
             "FROM RDB$RELATIONS R LEFT JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
             "LEFT JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
             "WHERE R.RDB$RELATION_NAME STARTING WITH 'T_' AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL "
             "ORDER BY 1, RF.RDB$FIELD_POSITION"));
         !ds->Eof(); ds->Next()) {
        TWorkStored& t = tables[ds->Field(0)->AsString()];
        t.RelationType = ds->Field(1)->AsInteger();
        // The outer join gives a table without columns one row of nulls. Its entry has been made
        // by now, so the table still counts as standing.
        if (ds->Field(2)->IsNull())
            continue;
        TSchemaColumn c;
        c.Name = ds->Field(2)->AsString();
        c.NotNull = ds->Field(9)->AsInteger() != 0;
        // A column that cannot be written by a definition is still added to the list, but Other
        // alone already makes the table differ.
        if (!WorkStoredColumn(c, ds->Field(3)->AsInteger(), ds->Field(4)->AsInteger(), ds->Field(5)->AsInteger(), ds->Field(6)->AsInteger(),
                ds->Field(7)->AsInteger(), ds->Field(8)->AsInteger())
            || ds->Field(10)->AsInteger() != 0)
            t.Other = true;
        t.Columns.push_back(c);
    }
    if (tables.empty())
        return tables;
    // One row an index segment, ordered by position, so that key and index columns are gathered in
    // their declared order. An index on an expression has no segments and comes as a single row
    // with a null column.
    for (IDSPtr ds = connection->Open(QStringLiteral(
             "SELECT TRIM(I.RDB$RELATION_NAME), TRIM(I.RDB$INDEX_NAME), TRIM(S.RDB$FIELD_NAME), TRIM(RC.RDB$CONSTRAINT_TYPE), "
             "CASE WHEN I.RDB$EXPRESSION_BLR IS NOT NULL OR COALESCE(I.RDB$INDEX_INACTIVE, 0) <> 0 OR COALESCE(I.RDB$UNIQUE_FLAG, 0) <> 0 "
             "OR COALESCE(I.RDB$INDEX_TYPE, 0) <> 0 THEN 1 ELSE 0 END "
             "FROM RDB$INDICES I LEFT JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
             "LEFT JOIN RDB$RELATION_CONSTRAINTS RC ON RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
             "WHERE I.RDB$RELATION_NAME STARTING WITH 'T_' AND COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, 2, S.RDB$FIELD_POSITION"));
         !ds->Eof(); ds->Next()) {
        const auto t = tables.find(ds->Field(0)->AsString());
        // The query also returns indexes of relations the first one left out.
        if (t == tables.end())
            continue;
        const QString column = ds->Field(2)->IsNull() ? QString() : ds->Field(2)->AsString();
        const QString constraint = ds->Field(3)->IsNull() ? QString() : ds->Field(3)->AsString();
        // The key's index is taken out before the test below, which would otherwise mark every
        // table with a primary key as Other because that index is unique.
        if (constraint == u"PRIMARY KEY") {
            t->second.Key << column;
            continue;
        }
        // A key's unique flag is the key's own; any other constraint, or
        // an index of another make, is none of a work table's.
        if (!constraint.isEmpty() || ds->Field(4)->AsInteger() != 0 || column.isEmpty())
            t->second.Other = true;
        t->second.Indexes[ds->Field(1)->AsString()] << column;
    }
    // A CHECK constraint has no index, so the query above cannot show it.
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT DISTINCT TRIM(RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS "
                                                     "WHERE RDB$RELATION_NAME STARTING WITH 'T_' AND RDB$CONSTRAINT_TYPE IN ('CHECK', 'UNIQUE', 'FOREIGN KEY')"));
         !ds->Eof(); ds->Next())
        if (const auto t = tables.find(ds->Field(0)->AsString()); t != tables.end())
            t->second.Other = true;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'PUBLIC' AND RDB$USER_TYPE = 8 "
                                                     "AND RDB$OBJECT_TYPE = 0 AND RDB$RELATION_NAME STARTING WITH 'T_' AND RDB$FIELD_NAME IS NULL "
                                                     "AND RDB$PRIVILEGE IN ('S', 'I', 'U', 'D') AND COALESCE(RDB$GRANT_OPTION, 0) = 0 "
                                                     "GROUP BY 1 HAVING COUNT(DISTINCT RDB$PRIVILEGE) = 4"));
         !ds->Eof(); ds->Next())
        if (const auto t = tables.find(ds->Field(0)->AsString()); t != tables.end())
            t->second.Shared = true;
    return tables;
}

// Every user's connection reads and writes only its own rows of a work
// table, so the table is granted to every user at once: a grant a user
// would cost each user's following as many rows as the tables.
QString WorkTableShared(const QString& table)
{
    return QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO PUBLIC").arg(table);
}

// Whether the catalogue holds the table exactly as the definition makes it.
bool WorkStoredAsDefined(const TWorkStored& s, const TWorkTableDef& d, const QString& table)
{
    // The RDB$RELATION_TYPE of a global temporary table made with ON COMMIT PRESERVE ROWS; an
    // ordinary table or one that deletes its rows on commit fails here and is made again.
    constexpr int kPreserveRows = 4;
    // The sizes must agree before the loop, which indexes both column lists with the same i.
    // Shared is not part of the comparison: a missing grant is mended without making the table
    // again.
    if (s.Other || s.RelationType != kPreserveRows || s.Columns.size() != d.Columns().size() || !SchemaSameNames(s.Key, d.PrimaryKey()))
        return false;
    for (size_t i = 0; i < s.Columns.size(); ++i) {
        const TSchemaColumn& a = s.Columns[i];
        const TSchemaColumn& b = d.Columns()[i];
        if (a.Name.compare(b.Name, Qt::CaseInsensitive) != 0 || a.Type != b.Type || a.NotNull != b.NotNull || a.Length != b.Length
            || a.Precision != b.Precision || a.Scale != b.Scale || (a.Type == TSchemaType::VarChar && a.Utf8 != b.Utf8))
            return false;
    }
    if (d.Index().isEmpty())
        return s.Indexes.empty();
    // The name CreateIndex gives, in capitals as the catalogue holds it: T_KEYS_1 has T_KEYS_1_I.
    // An index under another name, or a second one, makes the table differ.
    const auto index = s.Indexes.find((table + QStringLiteral("_I")).toUpper());
    return s.Indexes.size() == 1 && index != s.Indexes.end() && SchemaSameNames(index->second, d.Index());
}

} // namespace

// --- TWorkTableDef -------------------------------------------------------------------

TWorkTableDef& TWorkTableDef::Add(TSchemaColumn column)
{
    CheckSQLIdentifier(column.Name);
    // Names are compared without regard to case, as the engine does for unquoted ones, so "Id"
    // after "ID" is refused.
    if (Find(column.Name))
        throw EDBError(QStringLiteral("Column %1 is defined twice").arg(column.Name));
    FColumns.push_back(std::move(column));
    return *this;
}

TWorkTableDef& TWorkTableDef::AddString(const QString& column, int length, bool required)
{
    // 8191 characters of up to 4 bytes each in UTF8 make 32764 bytes, just within the 32765 a
    // Firebird VARCHAR can hold.
    if (length < 1 || length > 8191)
        throw EDBError(QStringLiteral("Text column %1 has an invalid length %2").arg(column).arg(length));
    TSchemaColumn c { column, TSchemaType::VarChar, length, 0, 0, required };
    return Add(c);
}

TWorkTableDef& TWorkTableDef::AddDecimal(const QString& column, int precision, int scale, bool required)
{
    // 18 digits are what a 64-bit scaled integer holds. The scale counts digits within the
    // precision, so (5, 5) passes and (5, 6) is refused.
    if (precision < 1 || precision > 18 || scale < 0 || scale > precision)
        throw EDBError(QStringLiteral("Decimal column %1 has an invalid precision or scale").arg(column));
    TSchemaColumn c { column, TSchemaType::Decimal, 0, precision, scale, required };
    return Add(c);
}

TWorkTableDef& TWorkTableDef::AddInteger(const QString& column, bool required)
{
    return Add({ column, TSchemaType::Integer, 0, 0, 0, required });
}

TWorkTableDef& TWorkTableDef::AddInt64(const QString& column, bool required)
{
    return Add({ column, TSchemaType::BigInt, 0, 0, 0, required });
}

TWorkTableDef& TWorkTableDef::AddDate(const QString& column, bool required)
{
    return Add({ column, TSchemaType::Date, 0, 0, 0, required });
}

// Returns a pointer into the column vector, good only until the next Add, which may move the
// columns. Null when there is no such column.
const TSchemaColumn* TWorkTableDef::Find(const QString& column) const
{
    for (const TSchemaColumn& c : FColumns)
        if (c.Name.compare(column, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Call after the key's columns have been added. A second call replaces the key's column list.
TWorkTableDef& TWorkTableDef::SetPrimaryKey(const QStringList& columns)
{
    for (const QString& k : columns) {
        auto it = std::find_if(FColumns.begin(), FColumns.end(), [&](const TSchemaColumn& c) { return c.Name.compare(k, Qt::CaseInsensitive) == 0; });
        if (it == FColumns.end())
            throw EDBError(QStringLiteral("Key column %1 is not a column of the table").arg(k));
        // Key columns are made NOT NULL here, whatever their Add call said, so that the DDL
        // declares them so and the later comparison expects the catalogue's null flag to be set.
        it->NotNull = true;
    }
    FKey = columns;
    return *this;
}

// A definition has one index at most, since a second call replaces the first. The columns must
// have been added before.
TWorkTableDef& TWorkTableDef::SetIndex(const QStringList& columns)
{
    for (const QString& k : columns)
        if (!Find(k))
            throw EDBError(QStringLiteral("Index column %1 is not a column of the table").arg(k));
    FIndex = columns;
    return *this;
}

QString TWorkTableDef::CreateTable(const QString& table) const
{
    TESSALY_ASSERT(!FColumns.empty(), "A work table has columns");
    QStringList defs;
    for (const TSchemaColumn& c : FColumns)
        defs << TSchemaDDL::Identifier(c.Name) + u' ' + TSchemaDDL::ColumnType(c) + (c.NotNull ? QStringLiteral(" NOT NULL") : QString());
    QStringList key;
    for (const QString& k : FKey)
        key << TSchemaDDL::Identifier(k);
    if (!key.isEmpty())
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE GLOBAL TEMPORARY TABLE %1 (%2) ON COMMIT PRESERVE ROWS").arg(CheckSQLIdentifier(table), defs.join(QStringLiteral(", ")));
}

// Returns an empty string when the definition has no index, which Keep takes as nothing to run.
// The "_I" ending has to agree with the one WorkStoredAsDefined looks for.
QString TWorkTableDef::CreateIndex(const QString& table) const
{
    if (FIndex.isEmpty())
        return QString();
    QStringList columns;
    for (const QString& c : FIndex)
        columns << TSchemaDDL::Identifier(c);
    return QStringLiteral("CREATE INDEX %1_I ON %1 (%2)").arg(CheckSQLIdentifier(table), columns.join(QStringLiteral(", ")));
}

// --- TWorkTableKind ------------------------------------------------------------------

TWorkTableKind::TWorkTableKind(TWorkTableList& list, const char* name, TDefine define, int instances)
    : FName(QString::fromLatin1(name))
    , FDefine(std::move(define))
    , FInstances(instances)
{
    // The name goes into the table name unquoted, and having no '%' in it keeps the chained arg()
    // calls of Table() from replacing part of the name.
    static const QRegularExpression shape(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    TESSALY_ASSERT(shape.match(FName).hasMatch() && FName.size() <= kLongestName, "A work table's kind is a short name in capitals");
    TESSALY_ASSERT(FInstances >= 1 && FInstances <= 99, "A work table's kind has 1 to 99 tables");
    list.Add(*this);
}

TWorkTableKind::TWorkTableKind(TWorkTableList& list, const char* name, const char* keyColumn, TDefine define, int instances)
    : TWorkTableKind(list, name, std::move(define), instances)
{
    FKeyColumn = QString::fromLatin1(keyColumn);
}

// Runs the callback anew on each call and hands it the connection, so a definition may depend on
// the database at hand.
TWorkTableDef TWorkTableKind::Define(const IDBConnectionPtr& connection) const
{
    TWorkTableDef d;
    FDefine(d, connection);
    // Whoever finds a kind through TWorkTableList::Keys can rely on this shape: a single column,
    // which is also the primary key.
    TESSALY_ASSERT(FKeyColumn.isEmpty() || (d.Columns().size() == 1 && SchemaSameNames(d.PrimaryKey(), { FKeyColumn })),
        "A key table's kind is its key column alone");
    return d;
}

// Instances count from 1: kind KEYS with 2 instances has T_KEYS_1 and T_KEYS_2.
QString TWorkTableKind::Table(int instance) const
{
    return QStringLiteral("T_%1_%2").arg(FName).arg(instance);
}

// --- TWorkTableList ------------------------------------------------------------------

TWorkTableList::TWorkTableList()
{
    std::lock_guard lock(WorkListsLock());
    // The pointer is never taken out again, so a list must live for as long as Keys or Declares
    // may be called.
    WorkLists().push_back(this);
}

void TWorkTableList::Add(const TWorkTableKind& kind)
{
    TESSALY_ASSERT(!Find(kind.Name()), "A work table's kind is declared once");
    FKinds.push_back(&kind);
}

const TWorkTableKind* TWorkTableList::Find(const QString& name) const
{
    for (const TWorkTableKind* k : FKinds)
        if (k->Name().compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return nullptr;
}

QStringList TWorkTableList::Names() const
{
    QStringList names;
    for (const TWorkTableKind* k : FKinds)
        for (int i = 1; i <= k->Instances(); ++i)
            names << k->Table(i);
    return names;
}

// Searches every list of the process and returns the first match in order of registration, or
// null. Kinds without a key column are passed over, so an empty argument finds nothing.
const TWorkTableKind* TWorkTableList::Keys(const QString& keyColumn)
{
    std::lock_guard lock(WorkListsLock());
    for (const TWorkTableList* list : WorkLists())
        for (const TWorkTableKind* k : list->FKinds)
            if (!k->KeyColumn().isEmpty() && k->KeyColumn().compare(keyColumn, Qt::CaseInsensitive) == 0)
                return k;
    return nullptr;
}

// Builds each declared name and compares it, without regard to case, so instance numbers out of
// range are not declared: with 2 instances, T_KEYS_3 gives false.
bool TWorkTableList::Declares(const QString& table)
{
    std::lock_guard lock(WorkListsLock());
    for (const TWorkTableList* list : WorkLists())
        for (const TWorkTableKind* k : list->FKinds)
            for (int i = 1; i <= k->Instances(); ++i)
                if (k->Table(i).compare(table, Qt::CaseInsensitive) == 0)
                    return true;
    return false;
}

// --- TWorkTables ---------------------------------------------------------------------

QStringList TWorkTables::Keep(const IDBConnectionPtr& connection, const TWorkTableList& list)
{
    // Tables of the list are taken out of this map as they are met; what remains after the loop is
    // dropped.
    std::map<QString, TWorkStored> stored = WorkStoredTables(connection);
    QStringList drops, tables, indexes, grants;
    for (const TWorkTableKind* kind : list.Kinds()) {
        const TWorkTableDef d = kind->Define(connection);
        for (int i = 1; i <= kind->Instances(); ++i) {
            const QString table = kind->Table(i);
            const auto s = stored.find(table.toUpper());
            const bool standing = s != stored.end();
            // Read from the entry before it is erased, as the iterator is invalid afterwards. A
            // table as defined but not shared gets a grant alone; one that differs is dropped,
            // made, indexed and granted; a missing one goes through the same without the drop.
            const bool same = standing && WorkStoredAsDefined(s->second, d, table);
            const bool shared = same && s->second.Shared;
            if (standing)
                stored.erase(s);
            if (!shared)
                grants << WorkTableShared(table);
            if (same)
                continue;
            if (standing)
                drops << QStringLiteral("DROP TABLE ") + table;
            tables << d.CreateTable(table);
            if (const QString index = d.CreateIndex(table); !index.isEmpty())
                indexes << index;
        }
    }
    // A table another connection holds is waited for a while (one it only
    // knows of lets go at once).
    for (const QStringList* step : { &drops, &tables, &indexes, &grants })
        if (!step->isEmpty())
            connection->ExecuteDDL(*step);
    // What is left is no table of the list.
    QStringList named;
    // The prefix "T_" belongs to the list given: an ordinary table so named, or one declared only
    // in another list, is dropped here too.
    for (const auto& [name, table] : stored) {
        // One another connection holds (an earlier build's run's) is not
        // waited for: a later keeping drops it.
        try {
            // A transaction for each table, so that one which cannot be dropped does not hold back
            // the others.
            const IDBTransactionPtr t = connection->StartNoWait();
            // Quoted because this name comes from the catalogue and need not be a plain
            // identifier.
            connection->Execute(QStringLiteral("DROP TABLE ") + TFBServerUsers::QuotedName(name));
            t->Commit();
        } catch (const EDBError&) {
            continue;
        }
        // Reached only after the drop has committed, so the names returned are of tables really
        // gone.
        if (!WorkTableOfEarlierBuild(name))
            named << QStringLiteral("table ") + name;
    }
    return named;
}

// Lists declared tables that are missing, differ from their definition or lack the grant to
// PUBLIC. Tables the list does not name are not reported, though Keep would drop them.
QStringList TWorkTables::Differing(const IDBConnectionPtr& connection, const TWorkTableList& list)
{
    const std::map<QString, TWorkStored> stored = WorkStoredTables(connection);
    QStringList differing;
    for (const TWorkTableKind* kind : list.Kinds()) {
        const TWorkTableDef d = kind->Define(connection);
        for (int i = 1; i <= kind->Instances(); ++i) {
            const QString table = kind->Table(i);
            const auto s = stored.find(table.toUpper());
            if (s == stored.end() || !WorkStoredAsDefined(s->second, d, table) || !s->second.Shared)
                differing << table;
        }
    }
    return differing;
}

// Recognises a privilege letter that WorkTableShared grants on a table of any list. Who holds the
// privilege is not looked at, so that is for the caller to check.
bool TWorkTables::IsShareGrant(const QString& object, QChar privilege)
{
    return QStringLiteral("SIUD").contains(privilege) && TWorkTableList::Declares(object);
}

// Names the tables that both stand in the database and are declared by some list, whether or not
// they match their definition.
QStringList TWorkTables::Names(const IDBConnectionPtr& connection)
{
    QStringList names;
    for (const auto& [name, table] : WorkStoredTables(connection))
        if (TWorkTableList::Declares(name))
            names << name;
    return names;
}
