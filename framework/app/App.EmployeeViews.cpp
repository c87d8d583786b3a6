#include "App.EmployeeViews.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QRegularExpression>
#include <map>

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

// Who reads: the server's user of a served company, else the program's user
// the connection names.
QString EmployeeViewsReader(bool served)
{
    return served ? QStringLiteral("CURRENT_USER") : QStringLiteral("RDB$GET_CONTEXT('USER_SESSION', '%1')").arg(TDataSnapSession::ReaderVariable());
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

// What a stored view of the naming says of itself: its table and the
// columns it keeps, as the program writes them.
bool EmployeeViewsParse(const QString& source, QString& table, QStringList& withheld)
{
    static const QRegularExpression from(QStringLiteral("\\sFROM \"([^\"]+)\" T(\\s|$)"));
    static const QRegularExpression kept(QStringLiteral("CASE WHEN 1 = 0 THEN T\\.\"([^\"]+)\" END"));
    const QRegularExpressionMatch m = from.match(source);
    if (!m.hasMatch())
        return false;
    table = m.captured(1);
    withheld.clear();
    for (auto it = kept.globalMatch(source); it.hasNext();)
        withheld << it.next().captured(1);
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

QString TEmployeeViews::Name(const QString& table, const QStringList& withheld)
{
    const QString t = table.trimmed().toUpper();
    const QByteArray shape = (t + u'|' + EmployeeViewsShape(withheld).join(u',')).toUtf8();
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(shape, QCryptographicHash::Sha1).toHex().left(8)).toUpper();
    return QStringLiteral("VH_%1_%2").arg(t.left(19), tag);
}

QString TEmployeeViews::Statement(const IDBConnectionPtr& connection, const TEmployeeRowsTable& table, const QStringList& withheld)
{
    const QStringList shape = EmployeeViewsShape(withheld);
    QStringList columns, names;
    for (const TFieldDef& f : connection->GetFieldDefs(table.Table)) {
        const QString c = EmployeeViewsQuoted(f.Name);
        names << c;
        columns << (shape.contains(f.Name.toUpper()) ? QStringLiteral("CASE WHEN 1 = 0 THEN T.%1 END").arg(c) : QStringLiteral("T.") + c);
    }
    TESSALY_ASSERT(!columns.isEmpty(), "a view of employees' rows is of a table the company holds");
    const QString reader = EmployeeViewsReader(TFBServerUsers::OwnUsers(connection));
    const auto held = [&](const QString& kind, const QString& item) {
        return QStringLiteral("EXISTS (SELECT 1 FROM %1 H WHERE H.UserName = %2 AND H.Kind = '%3' AND H.Item = %4)")
            .arg(EmployeeViewsQuoted(kEmployeeViewsHeld), reader, kind, item);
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
        .arg(EmployeeViewsQuoted(Name(table.Table, shape)), names.join(QStringLiteral(", ")), columns.join(QStringLiteral(", ")),
            EmployeeViewsQuoted(table.Table), where);
}

QString TEmployeeViews::Make(const IDBConnectionPtr& connection, const QString& table, const QStringList& withheld)
{
    const std::vector<TEmployeeRowsTable> tables = Tables();
    const TEmployeeRowsTable* t = EmployeeViewsTable(tables, table);
    const TEmployeeRowsTable plain { table.trimmed().toUpper(), {}, {}, {}, {} };
    const QString statement = Statement(connection, t ? *t : plain, withheld);
    const QString name = Name(table, withheld);
    const TDBStoredObject stored = TDBOwnObjects::Stored(connection, QStringLiteral("view"), name);
    if (stored.Source.isEmpty() || stored.Source != TDBOwnObjects::Made(QStringLiteral("view"), statement).Source) {
        connection->Execute(statement);
        // A view reads and writes its table with grants of its own.
        const QString view = EmployeeViewsQuoted(name);
        connection->Execute(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON TABLE %1 TO VIEW %2").arg(EmployeeViewsQuoted(table), view));
        if (t && !t->EmployeeColumn.isEmpty())
            connection->Execute(QStringLiteral("GRANT SELECT ON TABLE %1 TO VIEW %2").arg(EmployeeViewsQuoted(kEmployeeViewsHeld), view));
        if (t && t->IsLines())
            connection->Execute(QStringLiteral("GRANT SELECT ON TABLE %1 TO VIEW %2").arg(EmployeeViewsQuoted(t->MasterTable), view));
        // The server keeps, for the rest of a connection, its first
        // judgement of a table reached through any view: every view holds
        // on the employee's record what his view of it holds (a view writes
        // only its own table, so none is given more than it can use).
        if (table.compare(QLatin1String("HR_EMP"), Qt::CaseInsensitive) != 0 && EmployeeViewsHasRelation(connection, QStringLiteral("HR_EMP")))
            connection->Execute(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON TABLE \"HR_EMP\" TO VIEW %1").arg(view));
    }
    return name;
}

void TEmployeeViews::Keep(const IDBConnectionPtr& connection)
{
    if (!EmployeeViewsHasRelation(connection, kEmployeeViewsHeld))
        return;
    std::map<QString, std::pair<QString, QStringList>> wanted; // name -> table, withheld
    // The shapes made for users stand over the tables as they are.
    for (const auto& [name, source] : EmployeeViewsStanding(connection)) {
        QString table;
        QStringList withheld;
        if (EmployeeViewsParse(source, table, withheld) && Name(table, withheld) == name && EmployeeViewsHasRelation(connection, table))
            wanted[name] = { table, withheld };
    }
    // A view the users' rows name that is gone (an open removed a view of
    // its name the program had not made) is made again, of its table's
    // shape of no column kept; the users' following sets the shape.
    if (EmployeeViewsHasRelation(connection, QStringLiteral("SY_VIEW")))
        for (IDSPtr ds = connection->Open(QStringLiteral("SELECT DISTINCT TRIM(ObjectID), TRIM(ViewName) FROM SY_VIEW WHERE FilterKey = 0 AND ViewName STARTING WITH 'VH_'"));
             !ds->Eof(); ds->Next()) {
            const QString table = ds->Field(0)->IsNull() ? QString() : ds->Field(0)->AsString().toUpper();
            const QString name = ds->Field(1)->AsString().toUpper();
            if (!wanted.contains(name) && !table.isEmpty() && name == Name(table, {}) && EmployeeViewsHasRelation(connection, table))
                wanted[name] = { table, {} };
        }
    for (const auto& [name, shape] : wanted)
        Make(connection, shape.first, shape.second);
}

QStringList TEmployeeViews::ShapeOf(const IDBConnectionPtr& connection, const QString& view)
{
    if (!IsViewName(view))
        return {};
    const TDBStoredObject stored = TDBOwnObjects::Stored(connection, QStringLiteral("view"), view.trimmed().toUpper());
    QString table;
    QStringList withheld;
    if (!EmployeeViewsParse(u' ' + stored.Source, table, withheld))
        return {};
    return withheld;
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
        std::map<QString, std::pair<QString, QStringList>> made;
        for (const auto& [name, source] : EmployeeViewsStanding(connection)) {
            QString table;
            QStringList withheld;
            if (EmployeeViewsParse(source, table, withheld) && TEmployeeViews::Name(table, withheld) == name && EmployeeViewsHasRelation(connection, table))
                made[name] = { table, withheld };
        }
        for (const auto& [name, shape] : made) {
            const TEmployeeRowsTable* t = EmployeeViewsTable(tables, shape.first);
            const TEmployeeRowsTable plain { shape.first, {}, {}, {}, {} };
            own.push_back({ QStringLiteral("view"), name, shape.first, TEmployeeViews::Statement(connection, t ? *t : plain, shape.second), {}, true });
        }
        return own;
    });
    return true;
}();

} // namespace
