#include "App.EmployeeViews.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QRegularExpression>
#include <map>
#include <set>

#include "DB.OwnObjects.h"
#include "DB.ServerUsers.h"
#include "DataSnap.Session.h"

namespace {

QString EmployeeViewsQuoted(const QString& name)
{
    return TFBServerUsers::QuotedName(name.toUpper());
}

const QString kEmployeeViewsHeld = QStringLiteral("SY_USER_HELD");

bool EmployeeViewsHasRelation(const IDBConnectionPtr& connection, const QString& name)
{
    return !connection->GetFieldDefs(name).empty();
}

// Who reads: the server's user of a served company, else the user named.
QString EmployeeViewsReader(const QString& reader)
{
    return reader.isEmpty() ? QStringLiteral("CURRENT_USER") : TFBServerUsers::Literal(reader);
}

// The columns kept, in capitals, each once, in order.
QStringList EmployeeViewsShape(const QStringList& withheld)
{
    QStringList shape;
    for (const QString& c : withheld)
        if (!shape.contains(c.trimmed().toUpper()))
            shape << c.trimmed().toUpper();
    shape.sort();
    return shape;
}

const QRegularExpression& EmployeeViewsNaming()
{
    static const QRegularExpression re(QStringLiteral("^VH_[A-Z0-9_$]+_[0-9A-F]{8}$"));
    return re;
}

// What a stored view of the naming says of itself: its table, the columns
// it keeps and its reader (empty: the server's user), as the program
// writes them.
bool EmployeeViewsParse(const QString& source, QString& table, QStringList& withheld, QString& reader)
{
    static const QRegularExpression from(QStringLiteral("\\sFROM \"([^\"]+)\" T(\\s|$)"));
    static const QRegularExpression kept(QStringLiteral("CASE WHEN 1 = 0 THEN T\\.\"([^\"]+)\" END"));
    static const QRegularExpression named(QStringLiteral("H\\.UserName = '((?:[^']|'')*)'"));
    const QRegularExpressionMatch m = from.match(source);
    if (!m.hasMatch())
        return false;
    table = m.captured(1);
    withheld.clear();
    for (auto it = kept.globalMatch(source); it.hasNext();)
        withheld << it.next().captured(1);
    const QRegularExpressionMatch r = named.match(source);
    reader = r.hasMatch() ? r.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")) : QString();
    return true;
}

const TEmployeeRowsTable* EmployeeViewsTable(const std::vector<TEmployeeRowsTable>& tables, const QString& table)
{
    for (const TEmployeeRowsTable& t : tables)
        if (t.Table.compare(table, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// What the catalogue keeps of the program's views: name -> source.
std::map<QString, QString> EmployeeViewsStanding(const IDBConnectionPtr& connection)
{
    std::map<QString, QString> standing;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), RDB$VIEW_SOURCE FROM RDB$RELATIONS "
                                                     "WHERE RDB$VIEW_BLR IS NOT NULL AND RDB$RELATION_NAME STARTING WITH 'VH_'"));
         !ds->Eof(); ds->Next())
        if (EmployeeViewsNaming().match(ds->Field(0)->AsString()).hasMatch())
            standing[ds->Field(0)->AsString()] = ds->Field(1)->AsString().trimmed();
    return standing;
}

} // namespace

QString TEmployeeViews::ReaderName(const QString& code)
{
    return TFBServerUsers::UserName(code);
}

std::vector<TEmployeeRowsTable> TEmployeeViews::Tables()
{
    std::vector<TEmployeeRowsTable> tables { { QStringLiteral("HR_EMP"), QStringLiteral("Code"), {}, {}, {} } };
    if (const TAutoCreateViewPtr maker = TAutoCreateViewFactory::New())
        for (const TEmployeeRowsTable& t : maker->EmployeeTables())
            tables.push_back(t);
    return tables;
}

QString TEmployeeViews::Name(const QString& table, const QStringList& withheld, const QString& reader)
{
    const QString t = table.trimmed().toUpper();
    const QByteArray shape = (t + u'|' + EmployeeViewsShape(withheld).join(u',') + u'|' + reader).toUtf8();
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(shape, QCryptographicHash::Sha1).toHex().left(8)).toUpper();
    return QStringLiteral("VH_%1_%2").arg(t.left(19), tag);
}

QString TEmployeeViews::Statement(const IDBConnectionPtr& connection, const TEmployeeRowsTable& table, const QStringList& withheld, const QString& reader)
{
    const QStringList shape = EmployeeViewsShape(withheld);
    QStringList columns, names;
    for (const TFieldDef& f : connection->GetFieldDefs(table.Table)) {
        const QString c = EmployeeViewsQuoted(f.Name);
        names << c;
        columns << (shape.contains(f.Name.toUpper()) ? QStringLiteral("CASE WHEN 1 = 0 THEN T.%1 END").arg(c) : QStringLiteral("T.") + c);
    }
    TESSALY_ASSERT(!columns.isEmpty(), "a view of employees' rows is of a table the company holds");
    const QString who = EmployeeViewsReader(reader);
    const auto held = [&](const QString& kind, const QString& item) {
        return QStringLiteral("EXISTS (SELECT 1 FROM %1 H WHERE H.UserName = %2 AND H.Kind = '%3' AND H.Item = %4)")
            .arg(EmployeeViewsQuoted(kEmployeeViewsHeld), who, kind, item);
    };
    QString where;
    if (!table.EmployeeColumn.isEmpty()) {
        const QString employee = table.IsLines()
            ? QStringLiteral("(SELECT M.%1 FROM %2 M WHERE M.%3 = T.%4)")
                  .arg(EmployeeViewsQuoted(table.EmployeeColumn), EmployeeViewsQuoted(table.MasterTable), EmployeeViewsQuoted(table.MasterKey),
                      EmployeeViewsQuoted(table.MasterLink))
            : QStringLiteral("T.") + EmployeeViewsQuoted(table.EmployeeColumn);
        where = QStringLiteral(" WHERE NOT %1 OR %2").arg(held(QStringLiteral("X"), QStringLiteral("''")), held(QStringLiteral("E"), employee));
    }
    return QStringLiteral("CREATE OR ALTER VIEW %1 (%2) AS SELECT %3 FROM %4 T%5")
        .arg(EmployeeViewsQuoted(Name(table.Table, shape, reader)), names.join(QStringLiteral(", ")), columns.join(QStringLiteral(", ")),
            EmployeeViewsQuoted(table.Table), where);
}

namespace {

// What each view is granted on the tables it reaches (of "SIUD"): a view
// reads and writes its table with grants of its own, and reads the held
// rows and a line's master. The server keeps, for the rest of a connection,
// its first judgement of a table reached through any view: every view holds
// on the employee's record what his view of it holds, and a line's view on
// its master what the master's view holds, so that a read of a loan's
// schedule leaves his view of the loan its update (a view writes only its
// own table, so none is given more than it can use).
std::map<QString, QString> EmployeeViewsGrants(const IDBConnectionPtr& connection, const TEmployeeRowsTable* t, const QString& table)
{
    const QString all = QStringLiteral("SIUD");
    std::map<QString, QString> grants { { table.trimmed().toUpper(), all } };
    if (t && !t->EmployeeColumn.isEmpty())
        grants.emplace(kEmployeeViewsHeld, QStringLiteral("S"));
    if (t && t->IsLines())
        grants[t->MasterTable.toUpper()] = all;
    if (table.compare(QLatin1String("HR_EMP"), Qt::CaseInsensitive) != 0 && EmployeeViewsHasRelation(connection, QStringLiteral("HR_EMP")))
        grants[QStringLiteral("HR_EMP")] = all;
    return grants;
}

QString EmployeeViewsPrivileges(const QString& privileges)
{
    QStringList words;
    for (const QChar p : privileges)
        words << (p == u'S' ? QStringLiteral("SELECT") : p == u'I' ? QStringLiteral("INSERT") : p == u'U' ? QStringLiteral("UPDATE") : QStringLiteral("DELETE"));
    return words.join(QStringLiteral(", "));
}

// What the views of the program's naming are granted, as "VIEW|TABLE|P".
std::set<QString> EmployeeViewsHeldGrants(const IDBConnectionPtr& connection)
{
    std::set<QString> held;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$USER), TRIM(RDB$RELATION_NAME), TRIM(RDB$PRIVILEGE) FROM RDB$USER_PRIVILEGES "
                                                     "WHERE RDB$USER_TYPE = 1 AND RDB$USER STARTING WITH 'VH_' AND RDB$FIELD_NAME IS NULL"));
         !ds->Eof(); ds->Next())
        held.insert(ds->Field(0)->AsString() + u'|' + ds->Field(1)->AsString() + u'|' + ds->Field(2)->AsString());
    return held;
}

// Makes the view unless it stands as the program makes it, and grants it
// what it is to hold: every grant when it is made, else those the views'
// grants read (held) lack, when given (a view an earlier build made).
QString EmployeeViewsMake(const IDBConnectionPtr& connection, const QString& table, const QStringList& withheld, const QString& reader, bool* made = nullptr,
    const std::set<QString>* held = nullptr)
{
    const std::vector<TEmployeeRowsTable> tables = TEmployeeViews::Tables();
    const TEmployeeRowsTable* t = EmployeeViewsTable(tables, table);
    const TEmployeeRowsTable plain { table.trimmed().toUpper(), {}, {}, {}, {} };
    const QString statement = TEmployeeViews::Statement(connection, t ? *t : plain, withheld, reader);
    const QString name = TEmployeeViews::Name(table, withheld, reader);
    const TDBStoredObject stored = TDBOwnObjects::Stored(connection, QStringLiteral("view"), name);
    const bool standing = !stored.Source.isEmpty() && stored.Source == TDBOwnObjects::Made(QStringLiteral("view"), statement).Source;
    if (standing && !held)
        return name;
    if (!standing) {
        connection->Execute(statement);
        if (made)
            *made = true;
    }
    const QString view = EmployeeViewsQuoted(name);
    for (const auto& [on, privileges] : EmployeeViewsGrants(connection, t, table)) {
        QString missing;
        for (const QChar p : privileges)
            if (!standing || !held->contains(name + u'|' + on + u'|' + p))
                missing += p;
        if (!missing.isEmpty())
            connection->Execute(QStringLiteral("GRANT %1 ON TABLE %2 TO VIEW %3").arg(EmployeeViewsPrivileges(missing), EmployeeViewsQuoted(on), view));
    }
    return name;
}

struct TEmployeeViewShape {
    QString Table, Reader;
    QStringList Withheld;
};

// The views of the program's naming that say of themselves a shape whose
// name they bear, by name.
std::map<QString, TEmployeeViewShape> EmployeeViewsOwnStanding(const IDBConnectionPtr& connection)
{
    std::map<QString, TEmployeeViewShape> own;
    for (const auto& [name, source] : EmployeeViewsStanding(connection)) {
        TEmployeeViewShape shape;
        if (EmployeeViewsParse(source, shape.Table, shape.Withheld, shape.Reader) && TEmployeeViews::Name(shape.Table, shape.Withheld, shape.Reader) == name
            && EmployeeViewsHasRelation(connection, shape.Table))
            own[name] = shape;
    }
    return own;
}

} // namespace

QString TEmployeeViews::Make(const IDBConnectionPtr& connection, const QString& table, const QStringList& withheld, const QString& user)
{
    return EmployeeViewsMake(connection, table, withheld, TFBServerUsers::OwnUsers(connection) ? QString() : ReaderName(user));
}

void TEmployeeViews::DropUnused(const IDBConnectionPtr& connection, const QString& view)
{
    TEmployeeViewShape shape;
    const TDBStoredObject stored = TDBOwnObjects::Stored(connection, QStringLiteral("view"), view.trimmed().toUpper());
    if (!IsViewName(view) || !EmployeeViewsParse(u' ' + stored.Source, shape.Table, shape.Withheld, shape.Reader) || shape.Reader.isEmpty())
        return;
    const IDSPtr named = connection->Open(QStringLiteral("SELECT COUNT(*) FROM SY_VIEW WHERE FilterKey = 0 AND ViewName = ?"), { TVariant(view.trimmed().toUpper()) });
    const bool used = named->Field(0)->AsInteger() > 0;
    named->Close();
    if (!used)
        RetireView(connection, view.trimmed().toUpper());
}

int TEmployeeViews::Keep(const IDBConnectionPtr& connection)
{
    if (!EmployeeViewsHasRelation(connection, kEmployeeViewsHeld))
        return 0;
    // The shapes made for users stand over the tables as they are.
    std::map<QString, TEmployeeViewShape> wanted = EmployeeViewsOwnStanding(connection);
    // A view the users' rows name that is gone (an open removed a view of
    // its name the program had not made) is made again, of its table's
    // shape of no column kept; the users' following sets the shape.
    if (EmployeeViewsHasRelation(connection, QStringLiteral("SY_VIEW"))) {
        const bool served = TFBServerUsers::OwnUsers(connection);
        for (IDSPtr ds = connection->Open(QStringLiteral("SELECT DISTINCT TRIM(ObjectID), TRIM(ViewName), TRIM(Code) FROM SY_VIEW WHERE FilterKey = 0 AND ViewName STARTING WITH 'VH_'"));
             !ds->Eof(); ds->Next()) {
            const QString table = ds->Field(0)->IsNull() ? QString() : ds->Field(0)->AsString().toUpper();
            const QString name = ds->Field(1)->AsString().toUpper();
            const QString reader = served ? QString() : ReaderName(ds->Field(2)->AsString());
            if (!wanted.contains(name) && !table.isEmpty() && name == Name(table, {}, reader) && EmployeeViewsHasRelation(connection, table))
                wanted[name] = { table, reader, {} };
        }
    }
    // What the views standing are granted, read once: a view an earlier
    // build made is granted what this one grants.
    const std::set<QString> held = EmployeeViewsHeldGrants(connection);
    int made = 0;
    for (const auto& [name, shape] : wanted) {
        bool again = false;
        EmployeeViewsMake(connection, shape.Table, shape.Withheld, shape.Reader, &again, &held);
        made += again ? 1 : 0;
    }
    return made;
}

QStringList TEmployeeViews::ShapeOf(const IDBConnectionPtr& connection, const QString& view)
{
    if (!IsViewName(view))
        return {};
    const TDBStoredObject stored = TDBOwnObjects::Stored(connection, QStringLiteral("view"), view.trimmed().toUpper());
    TEmployeeViewShape shape;
    if (!EmployeeViewsParse(u' ' + stored.Source, shape.Table, shape.Withheld, shape.Reader))
        return {};
    return shape.Withheld;
}

bool TEmployeeViews::IsViewName(const QString& name)
{
    return EmployeeViewsNaming().match(name.trimmed().toUpper()).hasMatch();
}

namespace {

// The views are the program's own: a company keeps those of exactly the
// text the program makes for it now.
const bool kEmployeeViewsOwn = [] {
    TDBOwnObjects::Register(QStringLiteral("employee views"), [](const IDBConnectionPtr& connection) {
        std::vector<TDBOwnObject> own;
        if (!EmployeeViewsHasRelation(connection, kEmployeeViewsHeld))
            return own;
        const std::vector<TEmployeeRowsTable> tables = TEmployeeViews::Tables();
        for (const auto& [name, shape] : EmployeeViewsOwnStanding(connection)) {
            const TEmployeeRowsTable* t = EmployeeViewsTable(tables, shape.Table);
            const TEmployeeRowsTable plain { shape.Table, {}, {}, {}, {} };
            own.push_back({ QStringLiteral("view"), name, shape.Table, TEmployeeViews::Statement(connection, t ? *t : plain, shape.Withheld, shape.Reader), {}, true });
        }
        return own;
    });
    return true;
}();

} // namespace
