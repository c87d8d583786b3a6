/*
 * Lists the code a database keeps in its own tables (computed columns, checks, defaults, named
 * domains, expression indexes) and takes out what a statement can take out. Find reads the RDB$
 * catalogue into entries, compares them with a described schema and changes nothing. Remove turns
 * the entries into DDL by their Kind and returns those it could not clear, which Names puts into
 * one line of text. The Kind strings are the link between the three, so a new or renamed kind must
 * be matched in Find, Remove and Text together.
 */
#include "DB.Schema.Tables.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include "DB.Schema.h"

namespace {

// A name of the catalogue as a statement writes it, whatever it holds.
QString TablesQuoted(const QString& name)
{
    // The copy is there because replace changes its string in place. Doubling inner quotes keeps
    // the name one identifier: a"b is written "a""b".
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The type a column had on its domain, as a column's own definition writes
// it; empty for a type no definition here writes.
QString TablesType(int type, int subType, int scale, int precision, int length, const QString& charset, int segment)
{
    // Starts with a space so that it can follow the type directly; empty when the column has no
    // character set.
    const QString set = charset.isEmpty() ? QString() : QStringLiteral(" CHARACTER SET ") + charset;
    if (scale < 0 && (type == 7 || type == 8 || type == 16)) {
        // The catalogue can hold no precision for a scaled integer; the digits then follow the
        // storage type. Type 8, sub type 1, scale -2 and precision 0 give NUMERIC(9,2).
        const int digits = precision > 0 ? precision : type == 7 ? 4 : type == 8 ? 9 : 18;
        return QStringLiteral("%1(%2,%3)").arg(subType == 1 ? QStringLiteral("NUMERIC") : QStringLiteral("DECIMAL")).arg(digits).arg(-scale);
    }
    switch (type) {
    case 7: return QStringLiteral("SMALLINT");
    case 8: return QStringLiteral("INTEGER");
    case 16: return QStringLiteral("BIGINT");
    case 10: return QStringLiteral("FLOAT");
    case 27: return QStringLiteral("DOUBLE PRECISION");
    case 12: return QStringLiteral("DATE");
    case 13: return QStringLiteral("TIME");
    case 35: return QStringLiteral("TIMESTAMP");
    case 23: return QStringLiteral("BOOLEAN");
    case 14: return QStringLiteral("CHAR(%1)").arg(length) + set;
    case 37: return QStringLiteral("VARCHAR(%1)").arg(length) + set;
    case 261:
        // Only sub type 1, text, takes a character set. A missing segment length falls back to 80.
        return QStringLiteral("BLOB SUB_TYPE %1 SEGMENT SIZE %2").arg(subType).arg(segment > 0 ? segment : 80) + (subType == 1 ? set : QString());
    default: return QString();
    }
}

} // namespace

QString TSchemaTableCode::Text() const
{
    const QString column = QStringLiteral("%1.%2").arg(Table, Column);
    if (Kind == u"computed column")
        return QStringLiteral("computed column ") + column;
    if (Kind == u"domain")
        return QStringLiteral("domain %1 of %2").arg(Object, column);
    if (Kind == u"check")
        return QStringLiteral("check of ") + column;
    if (Kind == u"default")
        return QStringLiteral("default of ") + column;
    if (Kind == u"index")
        return QStringLiteral("index %1 on %2").arg(Object, Table);
    // Whatever kind is left, as "not a table": Object then holds a phrase rather than a name,
    // giving for example "ORDERS, which is a view".
    return QStringLiteral("%1, which is %2").arg(Table, Object);
}

// One column can give several entries, for instance a default of its own and a check. Query errors
// are not caught here and reach the caller.
std::vector<TSchemaTableCode> TSchemaTables::Find(const IDBConnectionPtr& connection, const TSchema& described)
{
    std::vector<TSchemaTableCode> found;
    // The tables the schema describes are tables of rows of their own.
    QHash<QString, QString> kinds;
    // The order of the CASE matters: views and external tables have a non-zero relation type too,
    // so they must be tested before the catch-all 'no table'. An ordinary table gets an empty
    // text, and trimmed() keeps padding from making it look filled.
    for (IDSPtr ds = connection->Open(QStringLiteral(
             "SELECT TRIM(RDB$RELATION_NAME), CASE WHEN RDB$VIEW_BLR IS NOT NULL THEN 'a view' WHEN RDB$EXTERNAL_FILE IS NOT NULL "
             "THEN 'the rows of a file' WHEN COALESCE(RDB$RELATION_TYPE, 0) IN (4, 5) THEN 'a temporary table' "
             "WHEN COALESCE(RDB$RELATION_TYPE, 0) <> 0 THEN 'no table' ELSE '' END FROM RDB$RELATIONS"));
         !ds->Eof(); ds->Next())
        kinds.insert(ds->Field(0)->AsString(), ds->Field(1)->AsString().trimmed());
    // Keys are upper-cased TABLE.COLUMN on both sides, so the schema's spelling does not matter.
    QSet<QString> describedColumns;
    for (const TSchemaTable& t : described.Tables) {
        for (const TSchemaColumn& c : t.Columns)
            describedColumns.insert(t.Name.toUpper() + u'.' + c.Name.toUpper());
        const auto kind = kinds.constFind(t.Name.toUpper());
        // A described table that the catalogue lacks is passed over; only one that exists as
        // something else is reported.
        if (kind != kinds.constEnd() && !kind->isEmpty())
            found.push_back({ QStringLiteral("not a table"), t.Name.toUpper(), QString(), *kind, QString(), false, true });
    }
    // Every column of the tables (views' columns are the view's query's).
    for (IDSPtr ds = connection->Open(QStringLiteral(
             "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), TRIM(RF.RDB$FIELD_SOURCE), "
             "CASE WHEN F.RDB$COMPUTED_BLR IS NULL THEN 0 ELSE 1 END, CASE WHEN F.RDB$VALIDATION_BLR IS NULL THEN 0 ELSE 1 END, "
             "CASE WHEN F.RDB$DEFAULT_VALUE IS NULL THEN 0 ELSE 1 END, CASE WHEN RF.RDB$DEFAULT_VALUE IS NULL THEN 0 ELSE 1 END, "
             "COALESCE(F.RDB$SYSTEM_FLAG, 0), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
             "COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0), TRIM(CS.RDB$CHARACTER_SET_NAME), COALESCE(F.RDB$SEGMENT_LENGTH, 0) "
             "FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
             "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
             "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
             "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL ORDER BY 1, RF.RDB$FIELD_POSITION"));
         !ds->Eof(); ds->Next()) {
        TSchemaTableCode c;
        c.Table = ds->Field(0)->AsString();
        c.Column = ds->Field(1)->AsString();
        c.Described = describedColumns.contains(c.Table.toUpper() + u'.' + c.Column.toUpper());
        const QString domain = ds->Field(2)->AsString();
        const bool computed = ds->Field(3)->AsInteger() != 0, checked = ds->Field(4)->AsInteger() != 0;
        const bool domainDefault = ds->Field(5)->AsInteger() != 0, columnDefault = ds->Field(6)->AsInteger() != 0;
        // The engine's own domains (of its tables and its security
        // tables) are none of the database's making.
        const bool system = ds->Field(7)->AsInteger() != 0;
        if (computed) {
            c.Kind = QStringLiteral("computed column");
            found.push_back(c);
            // A computed column gives this one entry; its domain is not looked at further.
            continue;
        }
        // Pushed while Object is still empty: that is how Remove tells a column's own default from
        // one held by its domain. Setting Object earlier would send the wrong statement.
        if (columnDefault) {
            c.Kind = QStringLiteral("default");
            found.push_back(c);
        }
        if (system)
            continue;
        // A domain the engine made for the column is named RDB$<n>; one of
        // any other name is the database's own.
        if (!domain.startsWith(QLatin1String("RDB$"))) {
            c.Kind = QStringLiteral("domain");
            c.Object = domain;
            // Tells Remove to try dropping the domain once a column has moved off it.
            c.NamedDomain = true;
            c.Type = TablesType(ds->Field(8)->AsInteger(), ds->Field(9)->AsInteger(), ds->Field(10)->AsInteger(), ds->Field(11)->AsInteger(),
                ds->Field(12)->AsInteger(), ds->Field(13)->IsNull() ? QString() : ds->Field(13)->AsString(), ds->Field(14)->AsInteger());
            found.push_back(c);
            // The domain entry stands for the domain's check and default as well, so they get no
            // entries of their own.
            continue;
        }
        // The check and default below sit on the domain made for this column, so Remove must
        // address them by the domain's name.
        c.Object = domain;
        if (checked) {
            c.Kind = QStringLiteral("check");
            found.push_back(c);
        }
        if (domainDefault) {
            c.Kind = QStringLiteral("default");
            found.push_back(c);
        }
    }
    // Only indexes built on an expression are read; those on plain columns hold no code.
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME), TRIM(RDB$RELATION_NAME) FROM RDB$INDICES "
                                                     "WHERE RDB$EXPRESSION_BLR IS NOT NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
         !ds->Eof(); ds->Next())
        found.push_back({ QStringLiteral("index"), ds->Field(1)->AsString(), QString(), ds->Field(0)->AsString(), QString(), false, false });
    return found;
}

// Works through the entries in the order given, and one refused statement does not stop the rest.
std::vector<TSchemaTableCode> TSchemaTables::Remove(const IDBConnectionPtr& connection, const std::vector<TSchemaTableCode>& found)
{
    std::vector<TSchemaTableCode> left;
    QStringList domains;
    for (const TSchemaTableCode& c : found) {
        const QString table = TablesQuoted(c.Table), column = TablesQuoted(c.Column);
        QString ddl;
        if (c.Kind == u"computed column" && !c.Described)
            ddl = QStringLiteral("ALTER TABLE %1 DROP %2").arg(table, column);
        else if (c.Kind == u"domain" && !c.Type.isEmpty())
            ddl = QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(table, column, c.Type);
        else if (c.Kind == u"check")
            ddl = QStringLiteral("ALTER DOMAIN %1 DROP CONSTRAINT").arg(TablesQuoted(c.Object));
        else if (c.Kind == u"default")
            ddl = c.Object.isEmpty() ? QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 DROP DEFAULT").arg(table, column)
                                     : QStringLiteral("ALTER DOMAIN %1 DROP DEFAULT").arg(TablesQuoted(c.Object));
        else if (c.Kind == u"index")
            ddl = QStringLiteral("DROP INDEX %1").arg(TablesQuoted(c.Object));
        // No statement fits: a computed column the schema describes, a domain whose type
        // TablesType cannot write, or something that is not a table.
        if (ddl.isEmpty()) {
            left.push_back(c);
            continue;
        }
        try {
            connection->ExecuteDDL(ddl);
            // Noted only after the column has left the domain, and once per domain: three columns
            // on one domain lead to a single DROP DOMAIN.
            if (c.NamedDomain && !domains.contains(c.Object))
                domains << c.Object;
        } catch (const EDBError&) {
            left.push_back(c);
        }
    }
    // A domain no column stands on any more goes; one still used elsewhere
    // (a procedure's parameter) goes with what uses it, or stays unused.
    for (const QString& d : domains)
        try {
            // Runs after the whole loop, since a domain cannot go while a column still uses it. A
            // refusal here is not added to the result.
            connection->ExecuteDDL(QStringLiteral("DROP DOMAIN %1").arg(TablesQuoted(d)));
        } catch (const EDBError&) {
        }
    return left;
}

QString TSchemaTables::Names(const std::vector<TSchemaTableCode>& found)
{
    QStringList names;
    for (const TSchemaTableCode& c : found)
        names << c.Text();
    return names.join(QStringLiteral(", "));
}
