/*
 * Turns a described schema into Firebird statements, reads the schema of an open database back
 * from the RDB$ catalogue, and lists where the two differ. Apply has one builder for each kind of
 * object, and the builders pass names through Identifier. Read fills the same structures, so
 * Differences compares them without touching a database. Triggers, procedures and other code are
 * known by kind, name and table, not by their source. Find collects those the description lacks
 * and the caller does not keep, and Remove drops them in rounds and returns what would not go.
 */
#include "DB.Schema.h"

#include <QtCore/QSet>
#include <algorithm>

#include "SQL.Intf.h"

namespace {

// The reserved words of Firebird 3: a column with one of these names must be
// written in double quotes wherever a statement names it.
const QSet<QString>& ReservedWords()
{
    // The set is built by the first call and kept for the life of the program; later calls get a
    // reference to the same set.
    static const QSet<QString> words = [] {
        const char* list[] = {
            "ADD", "ADMIN", "ALL", "ALTER", "AND", "ANY", "AS", "AT", "AVG", "BEGIN", "BETWEEN", "BIGINT", "BIT_LENGTH", "BLOB",
            "BOOLEAN", "BOTH", "BY", "CASE", "CAST", "CHAR", "CHAR_LENGTH", "CHARACTER", "CHARACTER_LENGTH", "CHECK", "CLOSE",
            "COLLATE", "COLUMN", "COMMIT", "CONNECT", "CONSTRAINT", "CORR", "COUNT", "COVAR_POP", "COVAR_SAMP", "CREATE", "CROSS",
            "CURRENT", "CURRENT_CONNECTION", "CURRENT_DATE", "CURRENT_ROLE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
            "CURRENT_TRANSACTION", "CURRENT_USER", "CURSOR", "DATE", "DAY", "DEC", "DECIMAL", "DECLARE", "DEFAULT", "DELETE",
            "DELETING", "DETERMINISTIC", "DISCONNECT", "DISTINCT", "DOUBLE", "DROP", "ELSE", "END", "ESCAPE", "EXECUTE", "EXISTS",
            "EXTERNAL", "EXTRACT", "FALSE", "FETCH", "FILTER", "FLOAT", "FOR", "FOREIGN", "FROM", "FULL", "FUNCTION", "GDSCODE",
            "GLOBAL", "GRANT", "GROUP", "HAVING", "HOUR", "IN", "INDEX", "INNER", "INSENSITIVE", "INSERT", "INSERTING", "INT",
            "INTEGER", "INTO", "IS", "JOIN", "LEADING", "LEFT", "LIKE", "LONG", "LOWER", "MAX", "MERGE", "MIN", "MINUTE", "MONTH",
            "NATIONAL", "NATURAL", "NCHAR", "NO", "NOT", "NULL", "NUMERIC", "OCTET_LENGTH", "OF", "OFFSET", "ON", "ONLY", "OPEN",
            "OR", "ORDER", "OUTER", "OVER", "PARAMETER", "PLAN", "POSITION", "POST_EVENT", "PRECISION", "PRIMARY", "PROCEDURE",
            "RDB$DB_KEY", "RDB$RECORD_VERSION", "REAL", "RECORD_VERSION", "RECREATE", "RECURSIVE", "REFERENCES", "REGR_AVGX",
            "REGR_AVGY", "REGR_COUNT", "REGR_INTERCEPT", "REGR_R2", "REGR_SLOPE", "REGR_SXX", "REGR_SXY", "REGR_SYY", "RELEASE",
            "RETURN", "RETURNING_VALUES", "RETURNS", "REVOKE", "RIGHT", "ROLLBACK", "ROW", "ROW_COUNT", "ROWS", "SAVEPOINT",
            "SCROLL", "SECOND", "SELECT", "SENSITIVE", "SET", "SIMILAR", "SMALLINT", "SOME", "SQLCODE", "SQLSTATE", "START",
            "STDDEV_POP", "STDDEV_SAMP", "SUM", "TABLE", "THEN", "TIME", "TIMESTAMP", "TO", "TRAILING", "TRIGGER", "TRIM", "TRUE",
            "UNION", "UNIQUE", "UNKNOWN", "UPDATE", "UPDATING", "UPPER", "USER", "USING", "VALUE", "VALUES", "VAR_POP", "VAR_SAMP",
            "VARCHAR", "VARIABLE", "VARYING", "VIEW", "WHEN", "WHERE", "WHILE", "WITH", "YEAR",
        };
        QSet<QString> s;
        for (const char* w : list)
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words;
}

QString Join(const QStringList& names)
{
    QStringList q;
    // Each name is checked and quoted by itself, so Date and Name come out as "DATE", Name. The
    // order is kept, as it has a meaning in an index and in a view's column list.
    for (const auto& n : names)
        q << TSchemaDDL::Identifier(n);
    return q.join(QStringLiteral(", "));
}

} // namespace

const TSchemaColumn* TSchemaTable::FindColumn(const QString& name) const
{
    // The result points into Columns: it holds until the table goes or its column list changes.
    // The first match wins.
    for (const auto& c : Columns)
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const TSchemaTable* TSchema::FindTable(const QString& name) const
{
    // As with FindColumn, the pointer is into the schema's own list and must not outlive it; null
    // means there is no such table.
    for (const auto& t : Tables)
        if (t.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool TSchemaDDL::IsReservedWord(const QString& name)
{
    // The set holds upper case words and its lookup is exact, so the name is raised first: Date,
    // date and DATE are all found.
    return ReservedWords().contains(name.toUpper());
}

QString TSchemaDDL::Identifier(const QString& name)
{
    CheckSQLIdentifier(name);
    // The check comes first, on the bare name, before quotes are put round it. A quoted name is
    // case-sensitive in Firebird, so only its upper case form means the same column as the
    // unquoted one: Value becomes "VALUE", while Amount stays Amount.
    return IsReservedWord(name) ? u'"' + name.toUpper() + u'"' : name;
}

QString TSchemaDDL::ColumnType(const TSchemaColumn& c)
{
    // Used by the two text types alone; for the others the flag has no effect on the definition.
    const QString charset = c.Utf8 ? QStringLiteral(" CHARACTER SET UTF8") : QString();
    switch (c.Type) {
    case TSchemaType::SmallInt: return QStringLiteral("SMALLINT");
    case TSchemaType::Integer: return QStringLiteral("INTEGER");
    case TSchemaType::BigInt: return QStringLiteral("BIGINT");
    // Precision counts all the digits and Scale those after the point: 15 and 2 give
    // DECIMAL(15,2), which has room for 13 digits before it.
    case TSchemaType::Decimal: return QStringLiteral("DECIMAL(%1,%2)").arg(c.Precision).arg(c.Scale);
    case TSchemaType::Date: return QStringLiteral("DATE");
    case TSchemaType::Time: return QStringLiteral("TIME");
    case TSchemaType::TimeStamp: return QStringLiteral("TIMESTAMP");
    case TSchemaType::Char: return QStringLiteral("CHAR(%1)").arg(c.Length) + charset;
    case TSchemaType::VarChar: return QStringLiteral("VARCHAR(%1)").arg(c.Length) + charset;
    // Read accepts a blob only with this sub-type and segment size. Change one and the other must
    // follow, or a database made here can no longer be read back.
    case TSchemaType::Blob: return QStringLiteral("BLOB SUB_TYPE 0 SEGMENT SIZE 512");
    }
    // Reached only with a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new type is not handled.
    return QString();
}

QString TSchemaDDL::CreateTable(const TSchemaTable& t)
{
    QStringList defs;
    // NOT NULL has to follow the whole type, character set included: Name VARCHAR(20) CHARACTER
    // SET UTF8 NOT NULL.
    for (const auto& c : t.Columns)
        defs << Identifier(c.Name) + u' ' + ColumnType(c) + (c.NotNull ? QStringLiteral(" NOT NULL") : QString());
    // An empty key name means a table without a primary key, and the clause is left out. Otherwise
    // the key must be one of the table's columns and be marked NotNull. Apply builds the text of
    // its tables before it runs anything, so a bad key throws while the database is still
    // untouched.
    if (!t.PrimaryKey.isEmpty()) {
        const TSchemaColumn* k = t.FindColumn(t.PrimaryKey);
        if (!k || !k->NotNull)
            throw EDBError(QStringLiteral("The key %1 of %2 is not a required column").arg(t.PrimaryKey, t.Name));
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(Identifier(t.PrimaryKey));
    }
    // The two-argument form of arg fills both places in one pass, so a percent sign within a value
    // is not taken for another place.
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(Identifier(t.Name), defs.join(QStringLiteral(", ")));
}

QString TSchemaDDL::CreateIndex(const TSchemaIndex& i)
{
    // The word UNIQUE brings its own trailing space, so that without it just one space is left
    // between CREATE and INDEX.
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(i.Unique ? QStringLiteral("UNIQUE ") : QString(), Identifier(i.Name), Identifier(i.Table), Join(i.Columns));
}

QString TSchemaDDL::CreateView(const TSchemaView& v)
{
    // The query goes in as written. All three values are given to a single arg call for its sake:
    // a query with LIKE '%1' would otherwise have its own text replaced by a later arg. The column
    // list names the query's results by position, so both must have the same order and count.
    return QStringLiteral("CREATE VIEW %1 (%2) AS %3").arg(Identifier(v.Name), Join(v.Columns), v.Select);
}

QString TSchemaDDL::CreateGenerator(const QString& name)
{
    return QStringLiteral("CREATE SEQUENCE ") + Identifier(name);
}

void TSchemaDDL::Apply(const IDBConnectionPtr& connection, const TSchema& schema)
{
    // Tables and key series depend on nothing else in the schema, so they go first. Indexes and
    // views name tables, which must exist by then.
    QStringList first;
    for (const auto& t : schema.Tables)
        first << CreateTable(t);
    for (const auto& g : schema.Generators)
        first << CreateGenerator(g);
    connection->ExecuteDDL(first);
    QStringList indexes;
    for (const auto& i : schema.Indexes)
        indexes << CreateIndex(i);
    if (!indexes.isEmpty())
        connection->ExecuteDDL(indexes);
    // Views keep the order of the description, so one that selects from another belongs after it
    // in the list.
    QStringList views;
    for (const auto& v : schema.Views)
        views << CreateView(v);
    if (!views.isEmpty())
        connection->ExecuteDDL(views);
}

QStringList TSchemaReader::ReadPrimaryKey(const IDBConnectionPtr& connection, const QString& table)
{
    // Gives the key's columns in key order, however many there are, and an empty list for a table
    // without a key or an unknown one. Read, by contrast, refuses a key of several columns.
    QStringList columns;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
                                                     "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                                                     "WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RC.RDB$RELATION_NAME = ? ORDER BY S.RDB$FIELD_POSITION"),
             { TVariant(table.toUpper()) });
         !ds->Eof(); ds->Next())
        columns << ds->Field(0)->AsString();
    return columns;
}

TSchema TSchemaReader::Read(const IDBConnectionPtr& c)
{
    // Relations come first, each with its columns and key, then indexes, key series and code. The
    // lists are filled in the order of the selects, by name, so two reads of an unchanged database
    // give the same result.
    TSchema s;
    // Persistent tables (type 0) and views (type 1) of the user.
    auto rel = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), RDB$RELATION_TYPE, CAST(RDB$VIEW_SOURCE AS VARCHAR(8000)) FROM RDB$RELATIONS "
                                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$RELATION_TYPE IN (0, 1) ORDER BY RDB$RELATION_NAME"));
    // The loop below reads these fields by number, so the select list and the Field calls must
    // change together. A column's own null flag goes before that of its domain, and 0 stands in
    // when neither is set. RDB$FIELD_POSITION gives the columns their order, which Differences
    // compares.
    auto columns = c->Prepare(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION, "
        "F.RDB$CHARACTER_LENGTH, COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), F.RDB$CHARACTER_SET_ID, F.RDB$SEGMENT_LENGTH "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"));
    // Both this and the column query are prepared once and opened again for each relation with its
    // name as the parameter.
    auto key = c->Prepare(QStringLiteral(
        "SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
        "WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RC.RDB$RELATION_NAME = ? ORDER BY S.RDB$FIELD_POSITION"));
    for (; !rel->Eof(); rel->Next()) {
        const QString name = rel->Field(0)->AsString();
        const bool isView = rel->Field(1)->AsInteger() == 1;
        std::vector<TSchemaColumn> cols;
        // The name goes in just as the catalogue gave it, without a change of case, so relations
        // created with quoted lower case names are found too.
        auto ds = columns->Open({ name });
        for (; !ds->Eof(); ds->Next()) {
            TSchemaColumn col;
            col.Name = ds->Field(0)->AsString();
            const int type = ds->Field(1)->AsInteger();
            const int scale = ds->Field(3)->AsInteger();
            col.NotNull = ds->Field(6)->AsInteger() != 0;
            // 4 is the engine's number for the UTF8 character set.
            col.Utf8 = ds->Field(7)->AsInteger() == 4;
            // These are the type codes of RDB$FIELD_TYPE. One not listed ends the whole read with
            // an error rather than leaving the column out, since a schema short of a column would
            // compare wrongly.
            switch (type) {
            case 7: col.Type = TSchemaType::SmallInt; break;
            case 8: col.Type = TSchemaType::Integer; break;
            case 16: col.Type = TSchemaType::BigInt; break;
            case 12: col.Type = TSchemaType::Date; break;
            case 13: col.Type = TSchemaType::Time; break;
            case 35: col.Type = TSchemaType::TimeStamp; break;
            case 14: col.Type = TSchemaType::Char; break;
            case 37: col.Type = TSchemaType::VarChar; break;
            case 261: col.Type = TSchemaType::Blob; break;
            default: throw EDBError(QStringLiteral("Column %1.%2 has a type (%3) the schema does not describe").arg(name, col.Name).arg(type));
            }
            // The engine stores a decimal as a scaled whole number with a negative scale, so the
            // type set above is replaced. A BIGINT with precision 15 and scale -2 becomes Decimal
            // with Precision 15 and Scale 2, which ColumnType writes as DECIMAL(15,2). With scale
            // 0 the whole-number type stands.
            if (scale < 0) {
                col.Type = TSchemaType::Decimal;
                col.Precision = ds->Field(4)->AsInteger();
                col.Scale = -scale;
            }
            // The length is in characters, as the definition states it, not in bytes, which can be
            // up to four times as many in UTF8.
            if (col.Type == TSchemaType::Char || col.Type == TSchemaType::VarChar)
                col.Length = ds->Field(5)->AsInteger();
            // TSchemaColumn has no fields for a blob's sub-type or segment size, so one that
            // departs from the single form ColumnType writes cannot be described and stops the
            // read.
            if (col.Type == TSchemaType::Blob && (ds->Field(2)->AsInteger() != 0 || ds->Field(8)->AsInteger() != 512))
                throw EDBError(QStringLiteral("Column %1.%2 is not a binary blob of 512-byte segments").arg(name, col.Name));
            cols.push_back(col);
        }
        if (isView) {
            // A view keeps just the names of its columns; their types follow from its query.
            TSchemaView v;
            v.Name = name;
            for (const auto& col : cols)
                v.Columns << col.Name;
            // Runs of spaces and line breaks become single spaces, so the text fits on one line in
            // a report of differences.
            v.Select = rel->Field(2)->AsString().simplified();
            s.Views.push_back(v);
        } else {
            TSchemaTable t;
            t.Name = name;
            // The columns are moved, not copied, so cols is not to be read after this; the next
            // relation starts with a new vector.
            t.Columns = std::move(cols);
            auto k = key->Open({ name });
            QStringList keys;
            for (; !k->Eof(); k->Next())
                keys << k->Field(0)->AsString();
            // PrimaryKey holds one name, so a longer key cannot be represented, and keeping its
            // first column alone would describe another key.
            if (keys.size() > 1)
                throw EDBError(QStringLiteral("Table %1 has a primary key of several columns").arg(name));
            // With an empty list value(0) gives an empty string, which is how a table without a
            // key is described.
            t.PrimaryKey = keys.value(0);
            s.Tables.push_back(std::move(t));
        }
    }

    // An index that serves a constraint is left out, be it a primary key, a unique or a foreign
    // key, because the engine makes and drops it with that constraint. The join keeps to
    // persistent tables, so indexes of temporary ones do not appear.
    auto idx = c->Open(QStringLiteral(
        "SELECT TRIM(I.RDB$INDEX_NAME), TRIM(I.RDB$RELATION_NAME), COALESCE(I.RDB$UNIQUE_FLAG, 0) FROM RDB$INDICES I "
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = I.RDB$RELATION_NAME "
        "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$RELATION_TYPE = 0 "
        "AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS RC WHERE RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME) "
        "ORDER BY I.RDB$INDEX_NAME"));
    auto segments = c->Prepare(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = ? ORDER BY RDB$FIELD_POSITION"));
    for (; !idx->Eof(); idx->Next()) {
        TSchemaIndex i;
        i.Name = idx->Field(0)->AsString();
        i.Table = idx->Field(1)->AsString();
        i.Unique = idx->Field(2)->AsInteger() != 0;
        // Segments come in index order, which matters: an index on A, B is not the same as one on
        // B, A.
        auto seg = segments->Open({ i.Name });
        for (; !seg->Eof(); seg->Next())
            i.Columns << seg->Field(0)->AsString();
        s.Indexes.push_back(i);
    }

    auto gen = c->Open(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    for (; !gen->Eof(); gen->Next())
        s.Generators << gen->Field(0)->AsString();
    s.Code = ReadCode(c);
    return s;
}

QString TSchemaCode::Text() const
{
    // Reads as "trigger T1 on ORDERS" where a table is known and as "procedure P1" where it is
    // not. Differences and Names both use this text.
    return Table.isEmpty() ? QStringLiteral("%1 %2").arg(Kind, Name) : QStringLiteral("%1 %2 on %3").arg(Kind, Name, Table);
}

std::vector<TSchemaCode> TSchemaReader::ReadCode(const IDBConnectionPtr& c)
{
    std::vector<TSchemaCode> code;
    // Each select answers the name, the table (or nothing) and whether the
    // code is external (a function of a library).
    const std::pair<const char*, const char*> kinds[] = {
        // The engine keeps a check's own triggers under flag 3: the check
        // stands for them.
        { "trigger", "SELECT TRIM(RDB$TRIGGER_NAME), TRIM(RDB$RELATION_NAME), 0 FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1" },
        { "check", "SELECT TRIM(RDB$CONSTRAINT_NAME), TRIM(RDB$RELATION_NAME), 0 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE = 'CHECK' ORDER BY 1" },
        { "package", "SELECT TRIM(RDB$PACKAGE_NAME), CAST(NULL AS VARCHAR(63)), 0 FROM RDB$PACKAGES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1" },
        { "procedure",
            "SELECT TRIM(RDB$PROCEDURE_NAME), CAST(NULL AS VARCHAR(63)), 0 FROM RDB$PROCEDURES "
            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL ORDER BY 1" },
        { "function",
            "SELECT TRIM(RDB$FUNCTION_NAME), CAST(NULL AS VARCHAR(63)), CASE WHEN RDB$MODULE_NAME IS NULL THEN 0 ELSE 1 END FROM RDB$FUNCTIONS "
            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL ORDER BY 1" },
    };
    // The pairs are run in turn, so the result is grouped by kind and sorted by name within each.
    // The third field overrides the kind: a function with a module name becomes "external
    // function", which ForeignDrop needs to form the right statement. A null table becomes an
    // empty string, the mark Text looks for.
    for (const auto& [kind, sql] : kinds)
        for (IDSPtr ds = c->Open(QString::fromLatin1(sql)); !ds->Eof(); ds->Next())
            code.push_back({ ds->Field(2)->AsInteger() ? QStringLiteral("external function") : QString::fromLatin1(kind), ds->Field(0)->AsString(),
                ds->Field(1)->IsNull() ? QString() : ds->Field(1)->AsString() });
    return code;
}

bool SchemaSameNames(const QStringList& a, const QStringList& b)
{
    // Unequal lengths are settled first, so the loop can index both lists by i. Names are compared
    // place by place: A, B equals a, b but not B, A.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

namespace {
QString TypeText(const TSchemaColumn& c)
{
    // The character set is taken out because Differences judges it apart from the type; left in, a
    // column described without one would differ from a UTF8 column.
    QString t = TSchemaDDL::ColumnType(c);
    t.remove(QStringLiteral(" CHARACTER SET UTF8"));
    return t + (c.NotNull ? QStringLiteral(" NOT NULL") : QString());
}

// A view's query as written, whatever its spacing and final semicolon.
QString ViewQuery(const QString& select)
{
    QString q = select.simplified();
    if (q.endsWith(u';'))
        q.chop(1);
    // Trimmed again because a space may have stood before the semicolon: "select 1 from T ;" ends
    // as "select 1 from T".
    return q.trimmed();
}

// One case for all names lets a plain contains find them, and the sorting gives the report a
// steady order.
QStringList UpperSorted(const QStringList& names)
{
    QStringList r;
    for (const auto& n : names)
        r << n.toUpper();
    r.sort();
    return r;
}
} // namespace

QStringList TSchemaReader::Differences(const TSchema& described, const TSchema& read)
{
    // Each kind of object is checked both ways: what is described but missing or different, then
    // what is there but not described. An empty list means that no difference was found.
    QStringList out;
    for (const auto& t : described.Tables) {
        const TSchemaTable* r = read.FindTable(t.Name);
        if (!r) {
            out << QStringLiteral("table %1 is missing").arg(t.Name);
            // A missing table gets one line; its columns are not gone through.
            continue;
        }
        if (t.PrimaryKey.compare(r->PrimaryKey, Qt::CaseInsensitive) != 0)
            out << QStringLiteral("%1: primary key %2, described %3").arg(t.Name, r->PrimaryKey, t.PrimaryKey);
        // Columns are compared by position up to the longer list, so one gap shows up in what
        // follows. With A, B, C described and A, C read, the lines are "column 2 is C, described
        // B" and "column C is missing".
        const size_t n = std::max(t.Columns.size(), r->Columns.size());
        for (size_t i = 0; i < n; ++i) {
            const TSchemaColumn* d = i < t.Columns.size() ? &t.Columns[i] : nullptr;
            const TSchemaColumn* a = i < r->Columns.size() ? &r->Columns[i] : nullptr;
            if (!d || !a) {
                out << QStringLiteral("%1: column %2 is %3").arg(t.Name, (d ? d : a)->Name, d ? QStringLiteral("missing") : QStringLiteral("not described"));
                continue;
            }
            // One line at most for a column: a wrong name hides a wrong type, and a wrong type
            // hides a wrong character set. The last test looks at text columns alone, since Utf8
            // is true by default for numbers and dates as well, and it works one way: a column
            // described without UTF8 may have it.
            if (d->Name.compare(a->Name, Qt::CaseInsensitive) != 0)
                out << QStringLiteral("%1: column %2 is %3, described %4").arg(t.Name).arg(i + 1).arg(a->Name, d->Name);
            else if (TypeText(*d) != TypeText(*a))
                out << QStringLiteral("%1.%2: %3, described %4").arg(t.Name, d->Name, TypeText(*a), TypeText(*d));
            else if (d->Utf8 && !a->Utf8 && (d->Type == TSchemaType::Char || d->Type == TSchemaType::VarChar))
                out << QStringLiteral("%1.%2: not UTF8").arg(t.Name, d->Name);
        }
    }
    for (const auto& r : read.Tables)
        if (!described.FindTable(r.Name))
            out << QStringLiteral("table %1 is not described").arg(r.Name);

    // Serves both directions, with the schema to search as a parameter. The pointer is into that
    // schema's list.
    const auto findIndex = [](const TSchema& s, const QString& name) -> const TSchemaIndex* {
        for (const auto& i : s.Indexes)
            if (i.Name.compare(name, Qt::CaseInsensitive) == 0)
                return &i;
        return nullptr;
    };
    for (const auto& i : described.Indexes) {
        const TSchemaIndex* r = findIndex(read, i.Name);
        // The line tells what the database has, not what was described: table, uniqueness and
        // columns, whichever of them differs.
        if (!r)
            out << QStringLiteral("index %1 is missing").arg(i.Name);
        else if (i.Table.compare(r->Table, Qt::CaseInsensitive) != 0 || i.Unique != r->Unique || !SchemaSameNames(i.Columns, r->Columns))
            out << QStringLiteral("index %1 is %2%3 (%4)").arg(i.Name, r->Unique ? QStringLiteral("unique on ") : QStringLiteral("on "), r->Table, r->Columns.join(u','));
    }
    for (const auto& r : read.Indexes)
        if (!findIndex(described, r.Name))
            out << QStringLiteral("index %1 is not described").arg(r.Name);

    for (const auto& v : described.Views) {
        const TSchemaView* r = nullptr;
        for (const auto& x : read.Views)
            if (x.Name.compare(v.Name, Qt::CaseInsensitive) == 0)
                r = &x;
        if (!r)
            out << QStringLiteral("view %1 is missing").arg(v.Name);
        else if (!SchemaSameNames(v.Columns, r->Columns))
            out << QStringLiteral("view %1 has the columns %2").arg(v.Name, r->Columns.join(u','));
        else if (ViewQuery(v.Select).compare(ViewQuery(r->Select), Qt::CaseInsensitive) != 0)
            out << QStringLiteral("view %1 selects %2").arg(v.Name, r->Select);
    }
    for (const auto& r : read.Views)
        if (std::none_of(described.Views.begin(), described.Views.end(), [&](const TSchemaView& v) { return v.Name.compare(r.Name, Qt::CaseInsensitive) == 0; }))
            out << QStringLiteral("view %1 is not described").arg(r.Name);

    // Kind and name decide; the table does not, so a trigger of the same name on another table
    // counts as found. The kind is compared exactly.
    const auto findCode = [](const std::vector<TSchemaCode>& list, const TSchemaCode& code) {
        return std::any_of(list.begin(), list.end(),
            [&](const TSchemaCode& c) { return c.Kind == code.Kind && c.Name.compare(code.Name, Qt::CaseInsensitive) == 0; });
    };
    for (const auto& d : described.Code)
        if (!findCode(read.Code, d))
            out << QStringLiteral("%1 is missing").arg(d.Text());
    for (const auto& r : read.Code)
        if (!findCode(described.Code, r))
            out << QStringLiteral("%1 is not described").arg(r.Text());

    const QStringList dg = UpperSorted(described.Generators), rg = UpperSorted(read.Generators);
    for (const auto& g : dg)
        if (!rg.contains(g))
            out << QStringLiteral("key series %1 is missing").arg(g);
    for (const auto& g : rg)
        if (!dg.contains(g))
            out << QStringLiteral("key series %1 is not described").arg(g);
    return out;
}

namespace {

// A name of the catalogue as a statement writes it: in double quotes, as it
// stands (whatever it holds), its own quotes doubled.
QString ForeignQuoted(const QString& name)
{
    // replace changes the string it is called on, hence the copy. Unlike Identifier this neither
    // checks the name nor changes its case, so a"b becomes "a""b" and a lower case name stays what
    // the catalogue holds.
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString ForeignDrop(const TSchemaCode& o)
{
    // A check has no DROP statement of its own and goes through its table, so Table must be set
    // for this kind. For the rest the kind itself is the SQL word: "external function" gives DROP
    // EXTERNAL FUNCTION.
    if (o.Kind == u"check")
        return QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(ForeignQuoted(o.Table), ForeignQuoted(o.Name));
    return QStringLiteral("DROP %1 %2").arg(o.Kind.toUpper(), ForeignQuoted(o.Name));
}

} // namespace

std::vector<TSchemaCode> TSchemaForeign::Find(const IDBConnectionPtr& connection, const TSchema& described, const TKeep& keep)
{
    std::vector<TSchemaCode> found;
    std::vector<TSchemaCode> code = TSchemaReader::ReadCode(connection);
    // An object is moved out only after both tests have read it. An empty keep spares nothing. The
    // match is by kind and name, as in Differences.
    for (TSchemaCode& c : code)
        if (std::none_of(described.Code.begin(), described.Code.end(),
                [&](const TSchemaCode& d) { return d.Kind == c.Kind && d.Name.compare(c.Name, Qt::CaseInsensitive) == 0; })
            && !(keep && keep(c)))
            found.push_back(std::move(c));
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                                     "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$RELATION_TYPE = 1 ORDER BY 1"));
         !ds->Eof(); ds->Next()) {
        const QString view = ds->Field(0)->AsString();
        // Views are not part of ReadCode and are matched against the described views by name; keep
        // sees them as kind "view" with an empty table.
        if (std::none_of(described.Views.begin(), described.Views.end(), [&](const TSchemaView& v) { return v.Name.compare(view, Qt::CaseInsensitive) == 0; })
            && !(keep && keep({ QStringLiteral("view"), view, QString() })))
            found.push_back({ QStringLiteral("view"), view, QString() });
    }
    // A domain of the database's own that no column stands on (a column's
    // is TSchemaTables'): what a removal cut off between moving the column
    // off it and dropping it leaves, or a parameter's; its check or default
    // may call code, which goes only after it. The engine names its own
    // RDB$<n>, a name no database may give one.
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(F.RDB$FIELD_NAME) FROM RDB$FIELDS F "
                                                     "WHERE COALESCE(F.RDB$SYSTEM_FLAG, 0) = 0 AND F.RDB$FIELD_NAME NOT STARTING WITH 'RDB$' "
                                                     "AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS RF WHERE RF.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME) "
                                                     "ORDER BY 1"));
         !ds->Eof(); ds->Next()) {
        // Domains have no place in a description, so only keep can spare one.
        const TSchemaCode domain { QStringLiteral("domain"), ds->Field(0)->AsString(), QString() };
        if (!(keep && keep(domain)))
            found.push_back(domain);
    }
    return found;
}

std::vector<TSchemaCode> TSchemaForeign::Remove(const IDBConnectionPtr& connection, const std::vector<TSchemaCode>& objects)
{
    // Triggers first (nothing depends on one), then in turns: an object
    // another still uses is refused until that one has gone.
    std::vector<TSchemaCode> left = objects;
    // The partition is stable, so apart from the triggers the order of the caller is kept.
    std::stable_partition(left.begin(), left.end(), [](const TSchemaCode& o) { return o.Kind == u"trigger"; });
    // With function F used by procedure P and the list F, P, the first round is refused F and
    // drops P, and the second drops F. The loop ends when nothing is left.
    while (!left.empty()) {
        std::vector<TSchemaCode> still;
        for (const TSchemaCode& o : left)
            try {
                // Each object has a call of its own, so a refusal concerns that object alone and
                // the round goes on. Whatever the reason for the error, the object is tried again
                // in the next round.
                connection->ExecuteDDL(ForeignDrop(o));
            } catch (const EDBError&) {
                still.push_back(o);
            }
        // A round that dropped nothing would be followed by the same round without end. What
        // remains is returned to the caller; an empty result means everything went.
        if (still.size() == left.size())
            break;
        left = std::move(still);
    }
    return left;
}

QString TSchemaForeign::Names(const std::vector<TSchemaCode>& objects)
{
    // An empty list of objects gives an empty string.
    QStringList names;
    for (const TSchemaCode& o : objects)
        names << o.Text();
    return names.join(QStringLiteral(", "));
}
