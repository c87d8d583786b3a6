/*
 * Converts a database's tables to UTF8 by moving their rows through staging tables. Run reads the
 * wanted tables and indexes from the schema script, copies each unconverted table into
 * "UTF8$<name>", drops the original, makes it anew from the script, copies the rows back and drops
 * the staging table; the indexes come last. Each stage is committed before the next, and what
 * exists or is empty in the database tells how far a table has come, so a run that was cut off is
 * taken up by calling Run again. The order of the stages keeps a committed copy of the rows at
 * every point.
 */
#include "DB.Unicode.h"

#include <QtCore/QRegularExpression>

#include "DB.Script.h"

namespace {

// Character set and field type ids as Firebird's system tables hold them.
constexpr int kUnicodeCharSetNone = 0, kUnicodeCharSetUtf8 = 4;
constexpr int kUnicodeChar = 14, kUnicodeVarChar = 37;

struct TUnicodeColumn {
    QString Name;
    int Type = 0;
    int CharSet = 0;
    int Length = 0;
    bool IsText() const { return Type == kUnicodeChar || Type == kUnicodeVarChar; }
};

struct TUnicodeTable {
    QString Name;             // as the catalogue keeps it
    QString Staging;          // "UTF8$<name>"
    QString Statement;        // the script's CREATE TABLE
    QString StagingStatement; // the same, of the staging table
};

// A name as the catalogue keeps it: upper case unless quoted.
QString UnicodeCatalogName(const QString& written)
{
    // "hr_emp" gives "HR_EMP", while a quoted name only loses its outer quotes. Doubled quotes
    // need no care, as the patterns in Run admit no quote inside a name.
    return written.startsWith(u'"') ? written.mid(1, written.size() - 2) : written.toUpper();
}

QString UnicodeQuoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

std::vector<TUnicodeColumn> UnicodeColumns(const IDBConnectionPtr& c, const QString& table)
{
    std::vector<TUnicodeColumn> cols;
    // Length is counted in characters, not bytes, which is what the cast in Run needs. A missing
    // character set reads as 0, the same as NONE.
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_SET_ID, 0), "
                                            "COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS RF "
                                            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = ? "
                                            "ORDER BY RF.RDB$FIELD_POSITION"),
             { table });
         !ds->Eof(); ds->Next())
        cols.push_back({ ds->Field(0)->AsString(), ds->Field(1)->AsInteger(), ds->Field(2)->AsInteger(), ds->Field(3)->AsInteger() });
    return cols;
}

// The statement must be a COUNT with one parameter: a count gives a row even when nothing matches,
// so the field is read without an Eof test.
bool UnicodeExists(const IDBConnectionPtr& c, const QString& sql, const QString& name)
{
    return c->Open(sql, { name })->Field(0)->AsInteger() > 0;
}

bool UnicodeTableExists(const IDBConnectionPtr& c, const QString& table)
{
    return UnicodeExists(c, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), table);
}

bool UnicodeTableEmpty(const IDBConnectionPtr& c, const QString& table)
{
    // FIRST 1 stops at the first row, so a large table costs no more than a small one.
    return c->Open(QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST 1 1 X FROM %1)").arg(UnicodeQuoted(table)))->Field(0)->AsInteger() == 0;
}

// A table without text columns passes as well, and Run then leaves it alone.
bool UnicodeAllUtf8(const std::vector<TUnicodeColumn>& cols)
{
    for (const auto& col : cols)
        if (col.IsText() && col.CharSet != kUnicodeCharSetUtf8)
            return false;
    return true;
}

QStringList UnicodeNames(const std::vector<TUnicodeColumn>& cols)
{
    QStringList names;
    for (const auto& col : cols)
        names << col.Name;
    return names;
}

// The table's columns are the script's, in any order.
void UnicodeCheckColumns(const QString& table, const std::vector<TUnicodeColumn>& found, const std::vector<TUnicodeColumn>& wanted)
{
    // Only names are compared, sorted on both sides, so order does not matter and a difference in
    // type goes through.
    QStringList have = UnicodeNames(found), want = UnicodeNames(wanted);
    have.sort();
    want.sort();
    if (have == want)
        return;
    QStringList missing, extra;
    for (const QString& n : want)
        if (!have.contains(n))
            missing << n;
    for (const QString& n : have)
        if (!want.contains(n))
            extra << n;
    throw EDBError(QStringLiteral("The table %1 has not the columns the conversion to UTF8 expects (missing: %2; not expected: %3)")
                       .arg(table, missing.isEmpty() ? QStringLiteral("none") : missing.join(QStringLiteral(", ")),
                           extra.isEmpty() ? QStringLiteral("none") : extra.join(QStringLiteral(", "))));
}

// Replaces the caller's transaction with a new one. Firebird lets rows be written to a new table
// only once its creation is committed, so Run calls this between making tables and filling them.
void UnicodeCommit(IDBTransactionPtr& tx, const IDBConnectionPtr& c)
{
    tx->Commit();
    tx = c->StartTransaction();
}

} // namespace

void TDBUnicodeUpgrade::Run(const IDBConnectionPtr& c, const QString& schemaScript)
{
    static const QRegularExpression createTable(QStringLiteral(R"(^CREATE\s+TABLE\s+("[^"]+"|[A-Za-z][A-Za-z0-9_$]*)\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createIndex(
        QStringLiteral(R"(^CREATE\s+(?:UNIQUE\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\s+)?INDEX\s+("[^"]+"|[A-Za-z][A-Za-z0-9_$]*)\s+ON\s)"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<TUnicodeTable> tables;
    std::vector<std::pair<QString, QString>> indexes; // name, statement
    for (const TDBScript::TItem& item : TDBScript::Parse(schemaScript)) {
        if (item.Kind == TDBScript::TKind::Commit)
            continue;
        if (const auto m = createTable.match(item.Text); m.hasMatch()) {
            const QString name = UnicodeCatalogName(m.captured(1));
            // All that follows the name is kept word for word, so "CREATE TABLE HR_EMP (ID
            // INTEGER)" also yields CREATE TABLE "UTF8$HR_EMP" (ID INTEGER), with the same
            // columns.
            const QString rest = item.Text.mid(m.capturedEnd(1));
            tables.push_back({ name, QStringLiteral("UTF8$") + name, QStringLiteral("CREATE TABLE %1%2").arg(UnicodeQuoted(name), rest),
                QStringLiteral("CREATE TABLE %1%2").arg(UnicodeQuoted(QStringLiteral("UTF8$") + name), rest) });
        } else if (const auto i = createIndex.match(item.Text); i.hasMatch()) {
            indexes.emplace_back(UnicodeCatalogName(i.captured(1)), item.Text);
        } else {
            // Thrown before the transaction starts, so a script with an unknown statement leaves
            // the database untouched.
            throw EDBError(QStringLiteral("The schema of the conversion to UTF8 holds a statement it cannot take: %1").arg(item.Text.left(80)));
        }
    }

    IDBTransactionPtr tx = c->StartTransaction();
    // The tables to convert: those not yet all UTF8, and those a conversion
    // cut off left in their staging table, which is made now.
    std::vector<const TUnicodeTable*> todo, made;
    for (const TUnicodeTable& t : tables) {
        const bool exists = UnicodeTableExists(c, t.Name);
        const bool staged = UnicodeTableExists(c, t.Staging);
        if (!exists && !staged)
            throw EDBError(QStringLiteral("The table %1 the conversion to UTF8 expects is not in the database").arg(t.Name));
        // A staging table outweighs the test for UTF8: a run cut off after the original was made
        // anew leaves an original that is all UTF8 but may still lack its rows.
        if (!staged && UnicodeAllUtf8(UnicodeColumns(c, t.Name)))
            continue;
        // These pointers stay valid because the tables vector no longer grows after the parsing
        // loop.
        todo.push_back(&t);
        if (!staged) {
            c->Execute(t.StagingStatement);
            made.push_back(&t);
        }
    }
    UnicodeCommit(tx, c);
    // Every table is checked before any row moves; a refusal leaves nothing made.
    try {
        for (const TUnicodeTable* t : todo)
            if (UnicodeTableExists(c, t->Name))
                UnicodeCheckColumns(t->Name, UnicodeColumns(c, t->Name), UnicodeColumns(c, t->Staging));
    } catch (...) {
        // Only this run's staging tables go, and they are still empty. One left by an earlier run
        // may hold the only copy of its rows.
        for (const TUnicodeTable* t : made)
            c->Execute(QStringLiteral("DROP TABLE %1").arg(UnicodeQuoted(t->Staging)));
        tx->Commit();
        throw;
    }
    for (const TUnicodeTable* t : todo) {
        // A missing original means the staging table already has the rows. So does a staging table
        // that is not empty, since these inserts are committed together: it holds a whole copy or
        // nothing.
        if (!UnicodeTableExists(c, t->Name) || !UnicodeTableEmpty(c, t->Staging))
            continue;
        QStringList names, values;
        for (const TUnicodeColumn& col : UnicodeColumns(c, t->Name)) {
            names << UnicodeQuoted(col.Name);
            // Bytes stored under NONE carry no character set, so the cast names the one to read
            // them in. A VARCHAR(30) column is cast to VARCHAR(30) in FallbackCharSet, and the
            // insert then turns it into UTF8. Text in a known set is converted by the server
            // without a cast.
            if (col.IsText() && col.CharSet == kUnicodeCharSetNone)
                values << QStringLiteral("CAST(%1 AS %2(%3) CHARACTER SET %4)")
                              .arg(UnicodeQuoted(col.Name), col.Type == kUnicodeChar ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR"))
                              .arg(col.Length)
                              .arg(QLatin1String(FallbackCharSet));
            else
                values << UnicodeQuoted(col.Name);
        }
        c->Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                       .arg(UnicodeQuoted(t->Staging), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), UnicodeQuoted(t->Name)));
    }
    UnicodeCommit(tx, c);
    // Reached only once the copies are committed. An original made anew by a run that was cut off
    // is dropped too, as its rows are still in staging.
    for (const TUnicodeTable* t : todo)
        if (UnicodeTableExists(c, t->Name))
            c->Execute(QStringLiteral("DROP TABLE %1").arg(UnicodeQuoted(t->Name)));
    UnicodeCommit(tx, c);
    const QString charset = c->Open(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"))->Field(0)->AsString();
    // The default governs columns made later without a character set of their own; existing
    // columns keep theirs.
    if (charset.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) != 0)
        c->Execute(QStringLiteral("ALTER DATABASE SET DEFAULT CHARACTER SET UTF8"));
    for (const TUnicodeTable* t : todo)
        if (!UnicodeTableExists(c, t->Name))
            c->Execute(t->Statement);
    UnicodeCommit(tx, c);
    for (const TUnicodeTable* t : todo) {
        if (!UnicodeTableEmpty(c, t->Name))
            continue;
        QStringList names;
        for (const QString& n : UnicodeNames(UnicodeColumns(c, t->Name)))
            names << UnicodeQuoted(n);
        // One list of names serves both sides, so values are matched by column name and not by
        // position.
        c->Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(UnicodeQuoted(t->Name), names.join(QStringLiteral(", ")), UnicodeQuoted(t->Staging)));
    }
    UnicodeCommit(tx, c);
    // The staging table marks its table as unfinished, so it goes only after the refill is
    // committed; a later run then passes the table over.
    for (const TUnicodeTable* t : todo)
        c->Execute(QStringLiteral("DROP TABLE %1").arg(UnicodeQuoted(t->Staging)));
    UnicodeCommit(tx, c);
    // Dropping a table took its indexes along. The whole script's list is checked, not just that
    // of the converted tables, so a run cut off before this point gets its missing indexes from
    // the next one.
    for (const auto& [name, statement] : indexes)
        if (!UnicodeExists(c, QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), name))
            c->Execute(statement);
    tx->Commit();
}
