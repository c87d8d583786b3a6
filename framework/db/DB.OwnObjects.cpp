/*
 * Collects the triggers, views and procedures that registered makers list as the program's own,
 * and judges whether an object in the database is one of them. Judge picks the own objects of the
 * same kind and name, reads the catalogue through Stored, and has Made work out from a CREATE
 * statement what the catalogue would hold had it been run. The two results are then compared, so
 * Made and Stored must follow the same conventions for text, type number and table. The makers sit
 * in one mutex-guarded map shared by Register and Of.
 */
#include "DB.OwnObjects.h"

#include <QtCore/QRegularExpression>
#include <map>
#include <mutex>

namespace {

struct TOwnObjectsMakers {
    std::mutex Lock;
    std::map<QString, TDBOwnObjects::TMaker> Makers;
};

TOwnObjectsMakers& OwnObjectsMakers()
{
    // Built at the first call, so Register can be called from a static initializer in another
    // source file, whatever the order those run in.
    static TOwnObjectsMakers makers;
    return makers;
}

// A name as a statement writes it, as the catalogue keeps it: a quoted one
// as it stands, another in capitals.
QString OwnObjectsName(const QString& written)
{
    // The size test keeps a lone quote character, which both starts and ends with a quote, from
    // being cut. Thus "My ""T""" in quotes becomes My "T", and pt_al becomes PT_AL.
    if (written.startsWith(u'"') && written.endsWith(u'"') && written.size() >= 2)
        return written.mid(1, written.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return written.toUpper();
}

// The text compares whatever ends its lines.
QString OwnObjectsText(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// An event's number in the engine's count of a trigger's events.
int OwnObjectsEvent(const QString& event)
{
    // Whatever is not INSERT or UPDATE counts as 3, so the caller must pass one of the three event
    // words; the header pattern in Made lets no other through.
    const QString e = event.toUpper();
    return e == u"INSERT" ? 1 : e == u"UPDATE" ? 2 : 3;
}

} // namespace

void TDBOwnObjects::Register(const QString& maker, TMaker objects)
{
    // A second registration under the same maker name replaces the first, so its objects are not
    // listed twice.
    std::lock_guard lock(OwnObjectsMakers().Lock);
    OwnObjectsMakers().Makers[maker] = std::move(objects);
}

std::vector<TDBOwnObject> TDBOwnObjects::Of(const IDBConnectionPtr& connection)
{
    // The makers are copied under the lock and called after it is released. The mutex is not
    // recursive, so a maker that registered another while the lock was held would deadlock. The
    // map gives them in the order of their names.
    std::vector<TMaker> makers;
    {
        std::lock_guard lock(OwnObjectsMakers().Lock);
        for (const auto& [name, maker] : OwnObjectsMakers().Makers)
            makers.push_back(maker);
    }
    std::vector<TDBOwnObject> objects;
    for (const TMaker& maker : makers)
        for (TDBOwnObject& o : maker(connection))
            objects.push_back(std::move(o));
    return objects;
}

// Tries the patterns that fit the kind and fills the fields from the captures. A statement that
// none of them fits comes back with an empty Source, which Judge takes as no match. Any kind other
// than trigger and view is read as a procedure.
TDBStoredObject TDBOwnObjects::Made(const QString& kind, const QString& statement)
{
    TDBStoredObject made;
    const QString text = OwnObjectsText(statement);
    if (kind == u"trigger") {
        // Captures: 1 name, 2 table, 3 active or not, 4 phase, 5 the list of events, 6 position.
        // The lookahead at the end leaves AS out of the match, so the source cut at its end still
        // begins with AS.
        static const QRegularExpression header(
            QStringLiteral("^\\s*CREATE\\s+(?:OR\\s+ALTER\\s+)?TRIGGER\\s+(\"(?:[^\"]|\"\")*\"|\\S+)\\s+FOR\\s+(\"(?:[^\"]|\"\")*\"|\\S+)\\s+"
                           "(?:(ACTIVE|INACTIVE)\\s+)?(BEFORE|AFTER)\\s+((?:INSERT|UPDATE|DELETE)(?:\\s+OR\\s+(?:INSERT|UPDATE|DELETE))*)\\s+"
                           "(?:POSITION\\s+(\\d+)\\s+)?(?=AS\\s)"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = header.match(text);
        if (!m.hasMatch()) {
            // A trigger on the database's definitions: after (or before) a
            // table is made.
            static const QRegularExpression definitions(
                QStringLiteral("^\\s*CREATE\\s+(?:OR\\s+ALTER\\s+)?TRIGGER\\s+(\"(?:[^\"]|\"\")*\"|\\S+)\\s+(?:(ACTIVE|INACTIVE)\\s+)?(BEFORE|AFTER)\\s+"
                               "CREATE\\s+TABLE\\s+(?:POSITION\\s+(\\d+)\\s+)?(?=AS\\s)"),
                QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch d = definitions.match(text);
            if (!d.hasMatch()) {
                // A trigger on the database's transactions: as one
                // commits.
                static const QRegularExpression commits(QStringLiteral("^\\s*CREATE\\s+(?:OR\\s+ALTER\\s+)?TRIGGER\\s+(\"(?:[^\"]|\"\")*\"|\\S+)\\s+"
                                                                       "(?:(ACTIVE|INACTIVE)\\s+)?ON\\s+TRANSACTION\\s+COMMIT\\s+(?:POSITION\\s+(\\d+)\\s+)?(?=AS\\s)"),
                    QRegularExpression::CaseInsensitiveOption);
                const QRegularExpressionMatch t = commits.match(text);
                if (!t.hasMatch())
                    return made;
                // A statement without the word captures nothing here, which differs from INACTIVE
                // and so counts as active.
                made.Active = t.captured(2).compare(QLatin1String("INACTIVE"), Qt::CaseInsensitive) != 0;
                // The engine's kind of a trigger on the database's events;
                // a transaction's commit is its fourth.
                constexpr int kOnTransactionCommit = 8195;
                made.Type = kOnTransactionCommit;
                made.Position = t.captured(3).isEmpty() ? 0 : t.captured(3).toInt();
                made.Source = text.mid(t.capturedEnd(0));
                return made;
            }
            made.Active = d.captured(2).compare(QLatin1String("INACTIVE"), Qt::CaseInsensitive) != 0;
            // The engine's kind of such a trigger, its phase in the lowest
            // bit and the making of a table in the next.
            constexpr int kDefinitionTrigger = 0x4000, kCreateTable = 2;
            // AFTER CREATE TABLE gives 16384 + 2 + 1 = 16387, BEFORE gives 16386.
            made.Type = kDefinitionTrigger | kCreateTable | (d.captured(3).compare(QLatin1String("AFTER"), Qt::CaseInsensitive) == 0 ? 1 : 0);
            made.Position = d.captured(4).isEmpty() ? 0 : d.captured(4).toInt();
            made.Source = text.mid(d.capturedEnd(0));
            return made;
        }
        made.Table = OwnObjectsName(m.captured(2));
        made.Active = m.captured(3).compare(QLatin1String("INACTIVE"), Qt::CaseInsensitive) != 0;
        // The engine counts a trigger's events as its phase (1 before, 2
        // after) and each event in two bits of its own, from the second.
        int type = m.captured(4).compare(QLatin1String("BEFORE"), Qt::CaseInsensitive) == 0 ? 1 : 2;
        const QStringList events = m.captured(5).split(QRegularExpression(QStringLiteral("\\s+OR\\s+"), QRegularExpression::CaseInsensitiveOption));
        for (qsizetype i = 0; i < events.size(); ++i)
            type += OwnObjectsEvent(events[i].trimmed()) << (2 * i + 1);
        // BEFORE INSERT is 1 + (1 << 1) - 2 = 1 and AFTER DELETE is 2 + (3 << 1) - 2 = 6. BEFORE
        // INSERT OR UPDATE is 1 + 2 + (2 << 3) - 2 = 17. The order in which the events are written
        // changes the number.
        made.Type = type - 2;
        made.Position = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
        // A trigger keeps its text from its AS on.
        made.Source = text.mid(m.capturedEnd(0));
        return made;
    }
    // A view keeps what follows the AS after its columns.
    static const QRegularExpression view(QStringLiteral("^\\s*CREATE\\s+(?:OR\\s+ALTER\\s+)?VIEW\\s+(\"(?:[^\"]|\"\")*\"|\\S+)\\s*(?:\\([^)]*\\))?\\s*AS\\s+"),
        QRegularExpression::CaseInsensitiveOption);
    // The view text is trimmed at both ends here and in Stored; the trigger and procedure texts
    // are trimmed in neither. Change one side and the comparison in Judge fails.
    if (kind == u"view") {
        if (const QRegularExpressionMatch m = view.match(text); m.hasMatch())
            made.Source = text.mid(m.capturedEnd(0)).trimmed();
        return made;
    }
    // A procedure keeps what follows its AS.
    static const QRegularExpression procedure(QStringLiteral("^\\s*CREATE\\s+(?:OR\\s+ALTER\\s+)?PROCEDURE\\s"), QRegularExpression::CaseInsensitiveOption);
    // AS may follow a closing bracket directly: "(A INTEGER)AS BEGIN END" keeps "BEGIN END".
    // Unlike a trigger's text, this one starts after the AS and its spaces.
    static const QRegularExpression as(QStringLiteral("[\\s)]AS\\s+"), QRegularExpression::CaseInsensitiveOption);
    if (procedure.match(text).hasMatch())
        if (const QRegularExpressionMatch m = as.match(text); m.hasMatch())
            made.Source = text.mid(m.capturedEnd(0));
    return made;
}

// The name is compared as given, so it must be spelled as the catalogue keeps it. An object that
// is not found leaves the result as constructed.
TDBStoredObject TDBOwnObjects::Stored(const IDBConnectionPtr& connection, const QString& kind, const QString& name)
{
    TDBStoredObject stored;
    if (kind == u"trigger") {
        const IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
                                                          "COALESCE(RDB$TRIGGER_INACTIVE, 0), RDB$TRIGGER_SOURCE "
                                                          "FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = ?"),
            { TVariant(name) });
        if (ds->Eof())
            return stored;
        // A trigger on the database itself has no relation; the empty table matches what Made
        // leaves for one.
        stored.Table = ds->Field(0)->IsNull() ? QString() : ds->Field(0)->AsString();
        stored.Type = ds->Field(1)->AsInteger();
        stored.Position = ds->Field(2)->AsInteger();
        stored.Active = ds->Field(3)->AsInteger() == 0;
        stored.Source = ds->Field(4)->IsNull() ? QString() : OwnObjectsText(ds->Field(4)->AsString());
        return stored;
    }
    if (kind == u"view") {
        // The test on RDB$VIEW_BLR keeps out plain tables, which share RDB$RELATIONS with the
        // views.
        const IDSPtr ds = connection->Open(QStringLiteral("SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NOT NULL"),
            { TVariant(name) });
        if (!ds->Eof() && !ds->Field(0)->IsNull())
            stored.Source = OwnObjectsText(ds->Field(0)->AsString()).trimmed();
        return stored;
    }
    // A packaged procedure may bear the same name as a standalone one, so those are left out.
    const IDSPtr ds = connection->Open(QStringLiteral("SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
                                                      "WHERE RDB$PROCEDURE_NAME = ? AND RDB$PACKAGE_NAME IS NULL"),
        { TVariant(name) });
    if (!ds->Eof() && !ds->Field(0)->IsNull())
        stored.Source = OwnObjectsText(ds->Field(0)->AsString());
    return stored;
}

// None means that no own object bears this kind and name, and is answered without asking the
// database. Kept means the stored object matches the present statement of one still wanted;
// Retired that it matches an earlier statement, or one no longer kept. Foreign means the name is
// known but the content is not.
TDBOwnObjects::TVerdict TDBOwnObjects::Judge(const IDBConnectionPtr& connection, const std::vector<TDBOwnObject>& own, const QString& kind,
    const QString& name)
{
    std::vector<const TDBOwnObject*> named;
    for (const TDBOwnObject& o : own)
        if (o.Kind == kind && o.Name.compare(name, Qt::CaseInsensitive) == 0)
            named.push_back(&o);
    if (named.empty())
        return TVerdict::None;
    TDBStoredObject stored;
    try {
        stored = Stored(connection, kind, name);
    } catch (const EDBError&) {
        // A text too long to read here is none the program makes.
        return TVerdict::Foreign;
    }
    // Made keeps the case of a quoted table name, so both sides go to capitals before they are
    // compared.
    stored.Table = stored.Table.toUpper();
    const auto makes = [&](const QString& statement) {
        TDBStoredObject made = Made(kind, statement);
        made.Table = made.Table.toUpper();
        return !made.Source.isEmpty() && made == stored;
    };
    // The present statement is tried before the earlier ones, so an object that matches both is
    // judged by its Kept flag.
    for (const TDBOwnObject* o : named) {
        if (makes(o->Statement))
            return o->Kept ? TVerdict::Kept : TVerdict::Retired;
        for (const QString& earlier : o->Earlier)
            if (makes(earlier))
                return TVerdict::Retired;
    }
    return TVerdict::Foreign;
}
