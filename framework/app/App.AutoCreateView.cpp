#include "App.AutoCreateView.h"

#include <QtCore/QUuid>

namespace {
TAutoCreateViewFactory::TClass& AutoCreateViewClass()
{
    static TAutoCreateViewFactory::TClass viewClass;
    return viewClass;
}

QString SQLLiteralOf(const TVariant& v)
{
    switch (v.GetKind()) {
    case TVariant::Kind::Null:
        return QStringLiteral("NULL");
    case TVariant::Kind::Boolean:
        return v.AsBoolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TVariant::Kind::Integer:
    case TVariant::Kind::Int64:
        return QString::number(v.AsInt64());
    case TVariant::Kind::Currency:
        return v.AsCurrency().ToString();
    case TVariant::Kind::Bcd:
        return v.AsBcd().ToString();
    case TVariant::Kind::DateTime: {
        const QDateTime dt = v.AsDateTime().ToDateTime();
        if (!dt.isValid())
            return QStringLiteral("NULL");
        return QStringLiteral("TIMESTAMP '%1'").arg(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    }
    case TVariant::Kind::String: {
        QString text = v.AsString();
        if (text.contains(QChar(0)))
            throw ESQLError(QStringLiteral("A text with a NUL character cannot be written into a definition"));
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    case TVariant::Kind::Bytes:
        break;
    }
    throw ESQLError(QStringLiteral("A value of this kind cannot be written into a definition"));
}
} // namespace

void TAutoCreateViewFactory::Register(TClass viewClass)
{
    AutoCreateViewClass() = std::move(viewClass);
}

void TAutoCreateViewFactory::UnRegister()
{
    AutoCreateViewClass() = nullptr;
}

TAutoCreateViewPtr TAutoCreateViewFactory::New()
{
    return AutoCreateViewClass() ? AutoCreateViewClass()() : nullptr;
}

QString TUniqueName::New(const QString& prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::Id128).toUpper().left(16);
}

bool TUniqueName::IsUnique(const QString& name, const QString& prefix)
{
    if (name.size() != prefix.size() + 16 || !name.startsWith(prefix))
        return false;
    for (int i = int(prefix.size()); i < name.size(); ++i) {
        const QChar c = name[i];
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

namespace {

const int64_t kRetiredViewKey = -1;

bool AutoCreateViewExists(const IDBConnectionPtr& connection, const QString& view)
{
    const IDSPtr ds = connection->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NOT NULL"),
        { TVariant(view) });
    const bool exists = ds->Field(0)->AsInt64() > 0;
    ds->Close();
    return exists;
}

} // namespace

void DropUserView(const IDBConnectionPtr& connection, const QString& name)
{
    const QString view = name.trimmed();
    if (!TUniqueName::IsUnique(view, QStringLiteral("V_")) || !AutoCreateViewExists(connection, view))
        return;
    const IDSPtr retired = connection->Open(QStringLiteral("SELECT COUNT(*) FROM SY_VIEW WHERE Code = '' AND ViewName = ?"), { TVariant(view) });
    const bool known = retired->Field(0)->AsInt64() > 0;
    retired->Close();
    if (!known)
        connection->Execute(QStringLiteral("INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, ObjectID, StateSet, RowVer) VALUES (?, '', ?, ?, NULL, 1, 0)"),
            { TVariant(connection->NextValue(QStringLiteral("SY_VIEW"))), TVariant(kRetiredViewKey), TVariant(view) });
}

QStringList RecordedUserViews(const IDBConnectionPtr& connection)
{
    QStringList views;
    if (connection->GetFieldDefs(QStringLiteral("SY_VIEW")).empty())
        return views;
    const IDSPtr rows = connection->Open(QStringLiteral("SELECT ViewName FROM SY_VIEW WHERE FilterKey IN (0, ?) ORDER BY AutoKey"), { TVariant(kRetiredViewKey) });
    for (; !rows->Eof(); rows->Next()) {
        const QString view = rows->Field(0)->AsString().trimmed();
        if (TUniqueName::IsUnique(view, QStringLiteral("V_")))
            views << view;
    }
    rows->Close();
    return views;
}

int DropRetiredViews(const IDBConnectionPtr& connection)
{
    std::vector<std::pair<int64_t, QString>> retired;
    {
        const IDSPtr rows = connection->Open(QStringLiteral("SELECT AutoKey, ViewName FROM SY_VIEW WHERE FilterKey = ? ORDER BY AutoKey"),
            { TVariant(kRetiredViewKey) });
        for (; !rows->Eof(); rows->Next())
            retired.emplace_back(rows->Field(0)->AsInt64(), rows->Field(1)->AsString().trimmed());
        rows->Close();
    }
    if (connection->InTransaction())
        return int(retired.size());
    int left = 0;
    for (const auto& [key, view] : retired) {
        try {
            auto tx = connection->StartNoWait();
            if (TUniqueName::IsUnique(view, QStringLiteral("V_")) && AutoCreateViewExists(connection, view))
                connection->Execute(QStringLiteral("DROP VIEW ") + CheckSQLIdentifier(view));
            connection->Execute(QStringLiteral("DELETE FROM SY_VIEW WHERE AutoKey = ?"), { TVariant(key) });
            tx->Commit();
        } catch (const EDBError&) {
            // Still read through: it goes at a later try.
            ++left;
        }
    }
    return left;
}

void CreateEmployeeViews(const IDBConnectionPtr& connection, const QString& userName, const std::vector<TEmployeeRowsTable>& tables,
    const ISQLClausePtr& permitted)
{
    const QString where = permitted ? QStringLiteral(" WHERE ") + SQLWithLiterals(permitted) : QString();
    const bool own = !connection->InTransaction();
    auto tx = connection->StartTransaction();
    for (const TEmployeeRowsTable& t : tables) {
        CheckSQLIdentifier(t.Table);
        CheckSQLIdentifier(t.EmployeeColumn);
        if (t.IsLines()) {
            CheckSQLIdentifier(t.MasterTable);
            CheckSQLIdentifier(t.MasterKey);
            CheckSQLIdentifier(t.MasterLink);
        }
        int64_t key = 0;
        QString earlier;
        auto row = connection->Open(QStringLiteral("SELECT AutoKey, ViewName FROM SY_VIEW WHERE Code = ? AND ObjectID = ? AND FilterKey = 0"),
            { userName, t.Table });
        if (!row->Eof()) {
            key = row->Field(0)->AsInt64();
            earlier = row->Field(1)->AsString().trimmed();
        }
        row->Close();
        if (!earlier.isEmpty())
            DropUserView(connection, earlier);

        const QString view = TUniqueName::New(QStringLiteral("V_"));
        const QString employees = QStringLiteral("SELECT Code FROM HR_EMP%1").arg(where);
        if (t.IsLines())
            connection->Execute(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2 WHERE %3 IN (SELECT %4 FROM %5 WHERE %6 IN (%7))")
                                    .arg(CheckSQLIdentifier(view), t.Table, t.MasterLink, t.MasterKey, t.MasterTable, t.EmployeeColumn, employees));
        else
            connection->Execute(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2 WHERE %3 IN (%4)").arg(CheckSQLIdentifier(view), t.Table, t.EmployeeColumn, employees));
        if (key == 0)
            connection->Execute(QStringLiteral("INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, ObjectID, StateSet, RowVer) "
                                               "VALUES (?, ?, 0, ?, ?, 0, 0)"),
                { connection->NextValue(QStringLiteral("SY_VIEW")), userName, view, t.Table });
        else
            connection->Execute(QStringLiteral("UPDATE SY_VIEW SET ViewName = ? WHERE AutoKey = ?"), { view, key });
    }
    tx->Commit();
    // The views it retired go now, unless someone still reads through
    // them; inside a caller's transaction the caller sees to it.
    if (own)
        DropRetiredViews(connection);
}

void DropEmployeeViews(const IDBConnectionPtr& connection, const QString& userName)
{
    const bool own = !connection->InTransaction();
    auto tx = connection->StartTransaction();
    std::vector<std::pair<int64_t, QString>> recorded;
    auto rows = connection->Open(QStringLiteral("SELECT AutoKey, ViewName FROM SY_VIEW WHERE Code = ? AND FilterKey = 0 ORDER BY AutoKey"), { userName });
    for (; !rows->Eof(); rows->Next())
        recorded.emplace_back(rows->Field(0)->AsInt64(), rows->Field(1)->AsString().trimmed());
    rows->Close();
    for (const auto& [key, view] : recorded) {
        DropUserView(connection, view);
        connection->Execute(QStringLiteral("DELETE FROM SY_VIEW WHERE AutoKey = ?"), { key });
    }
    tx->Commit();
    if (own)
        DropRetiredViews(connection);
}

QString SQLWithLiterals(const ISQLClausePtr& clause)
{
    const TSQLStatement s = RenderSQL(clause);
    QString out;
    size_t next = 0;
    QChar quote; // inside a quoted literal or identifier of the text itself
    for (const QChar c : s.Text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('?')) {
            if (next >= s.Params.size())
                throw ESQLError(QStringLiteral("The condition has more marks than values"));
            out += SQLLiteralOf(s.Params[next++]);
        } else {
            out += c;
        }
    }
    if (next != s.Params.size())
        throw ESQLError(QStringLiteral("The condition has more values than marks"));
    return out;
}
