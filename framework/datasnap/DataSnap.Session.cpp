#include "DataSnap.Session.h"

#include <QtCore/QUuid>

#include "App.Clock.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.Forward.h"
#include "DB.LaidOut.h"
#include "DB.RowLock.h"
#include "DB.ServerUsers.h"
#include "DataSnap.ResStr.h"
#include "SQL.Clauses.h"

namespace {

void DataSnapAddRights(const IDSPtr& rows, QHash<QString, int>& rights)
{
    for (; !rows->Eof(); rows->Next())
        rights[rows->Field(0)->AsString().trimmed().toUpper()] |= rows->Field(1)->AsInteger();
}

// The registry row every change of users, groups, rights and restrictions
// gives a new value.
constexpr char kDataSnapUsersStamp[] = "Users.Changed";

// A store of users without a registry (a tool's, a test's) keeps no mark.
bool DataSnapHasRegistry(const IDBConnectionPtr& connection)
{
    return !connection->GetFieldDefs(QStringLiteral("SY_REGISTRY")).empty();
}

QString DataSnapUsersStamp(const IDBConnectionPtr& connection)
{
    const IDSPtr row = connection->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = ?"), { TVariant(QString::fromLatin1(kDataSnapUsersStamp)) });
    return row->Eof() ? QString() : row->Field(0)->AsString();
}

// The user's views, when the company keeps any, and whether his view of
// HR_EMP holds every employee (its StateSet's second bit).
TSQLRelationMap DataSnapReadViews(const IDBConnectionPtr& connection, const QString& user, bool& everyEmployee)
{
    TSQLRelationMap views;
    everyEmployee = false;
    if (connection->GetFieldDefs(QStringLiteral("SY_VIEW")).empty())
        return views;
    // A store of an earlier shape (a tool's) keeps no StateSet.
    bool states = false;
    for (const TFieldDef& f : connection->GetFieldDefs(QStringLiteral("SY_VIEW")))
        states = states || f.Name.compare(QLatin1String("StateSet"), Qt::CaseInsensitive) == 0;
    const auto rows = connection->Open(
        QStringLiteral("SELECT ObjectID, ViewName, %1 FROM SY_VIEW WHERE Code = ? AND FilterKey = 0").arg(states ? QStringLiteral("StateSet") : QStringLiteral("0")),
        { TVariant(user) });
    for (; !rows->Eof(); rows->Next()) {
        const QString table = rows->Field(0)->AsString().trimmed();
        views.Add(table, rows->Field(1)->AsString().trimmed());
        if (table.compare(QLatin1String("HR_EMP"), Qt::CaseInsensitive) == 0)
            everyEmployee = !rows->Field(2)->IsNull() && (rows->Field(2)->AsInteger() & 2) != 0;
    }
    rows->Close();
    return views;
}

// A statement as rendered, with its values: run as it stands.
class TDataSnapRenderedClause : public TSQLClause {
public:
    explicit TDataSnapRenderedClause(TSQLStatement statement) : FStatement(std::move(statement)) {}
    void Render(TSQLWriter& w) const override
    {
        w.Text(FStatement.Text);
        w.ReserveParams(FStatement.Params.size());
        for (const TVariant& v : FStatement.Params)
            w.MarkedParam(v);
    }

private:
    TSQLStatement FStatement;
};

// The broker's connection with every statement it runs, a text or one of
// the builder, reading the user's views in place of the tables they
// restrict: the built relations through the map, and then whatever the
// rendered text still reads of those tables (a relation or a condition
// written as text). The tables a statement writes are written as they
// stand, or, for a user the database itself holds to his views (a served
// company's), through his views too, and their rows locked by a no-op
// update of the view (TDBRowLock).
class TDataSnapViewConnection : public TDBConnectionForward, public virtual IDBLocksByUpdate, public virtual IDBLaidOutInserts {
public:
    TDataSnapViewConnection(IDBConnectionPtr connection, TSQLRelationMap views, bool writes, bool restricted)
        : TDBConnectionForward(std::move(connection))
        , FViews(std::move(views))
        , FWrites(writes)
        , FRestricted(restricted)
    {
    }

    bool LocksByUpdate(const QString& table) const override { return FWrites && !FViews.Find(table).isEmpty(); }

    IDBConnectionPtr Plain() const { return Inner(); }
    bool Writes() const { return FWrites; }
    // Whether his views hold some employees only (not a view that only
    // withholds columns of every employee's record).
    bool Restricted() const { return FRestricted; }

    IDBStatementPtr Prepare(const QString& sql) override { return Inner()->Prepare(Read(sql)); }
    int64_t Execute(const QString& sql, const TDBParams& params) override { return Inner()->Execute(Read(sql), params); }
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override { return Inner()->Execute(Read(clause), params); }
    IDSPtr Open(const QString& sql, const TDBParams& params) override { return Inner()->Open(Read(sql), params); }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override { return Inner()->Open(Read(clause), params); }
    // Lists of inserts of values (a run's rows): nothing in them is read;
    // written through the views where the writes go there.
    void ExecuteAll(const ISQLClausesPtr& list) override
    {
        if (!FWrites)
            return Inner()->ExecuteAll(list);
        const auto written = std::make_shared<TSQLClauses>();
        for (int i = 0; i < list->Count(); ++i)
            written->Add(Read(list->Get(i)));
        Inner()->ExecuteAll(written);
    }
    // A run's rows laid out as the connection beneath lays them out, into
    // the views where the writes go there: a clerk's rows go in the same
    // blocks as the administrator's. None where it lays out none.
    IDBInsertLayoutPtr InsertLayout(const TSQLStatement& row) override
    {
        const IDBLaidOutInsertsPtr inner = Supports<IDBLaidOutInserts>(Inner());
        if (!inner)
            return nullptr;
        TSQLStatement written = row;
        written.Text = Read(row.Text);
        return inner->InsertLayout(written);
    }
    void ExecuteLaidOut(const IDBInsertLayout& layout, const unsigned char* const* rows, size_t count) override
    {
        Supports<IDBLaidOutInserts>(Inner())->ExecuteLaidOut(layout, rows, count);
    }

private:
    QString Read(const QString& sql) const { return SQLTextWithRelations(sql, FViews, FWrites); }
    ISQLClausePtr Read(const ISQLClausePtr& clause) const
    {
        TSQLStatement s = RenderSQL(SQLWithRelations(clause, FViews));
        s.Text = Read(s.Text);
        return std::make_shared<TDataSnapRenderedClause>(std::move(s));
    }

    TSQLRelationMap FViews;
    bool FWrites = false;
    bool FRestricted = false;
};

} // namespace

TDataSnapSession::TDataSnapSession(QString user, QHash<QString, int> rights, bool allRights)
    : FUser(std::move(user))
    , FAllRights(allRights)
{
    for (auto it = rights.cbegin(); it != rights.cend(); ++it)
        FRights[it.key().toUpper()] |= it.value();
}

TDataSnapSessionPtr TDataSnapSession::Open(const IDBConnectionPtr& connection, const QString& user)
{
    const auto users = connection->Open(QStringLiteral("SELECT COUNT(*) FROM SY_USER"));
    if (users->Field(0)->AsInt64() == 0)
        return std::make_shared<TDataSnapSession>(user, QHash<QString, int>(), true);
    const auto found = connection->Open(QStringLiteral("SELECT Code FROM SY_USER WHERE UPPER(Code) = UPPER(?)"), { TVariant(user) });
    if (found->Eof())
        RaiseResString(rc_UserNotFound, { user });
    const QString code = found->Field(0)->AsString();
    auto session = std::make_shared<TDataSnapSession>(code, QHash<QString, int>());
    session->FStored = DataSnapHasRegistry(connection);
    if (session->FStored)
        session->FStamp = DataSnapUsersStamp(connection);
    session->Read(connection);
    return session;
}

void TDataSnapSession::Read(const IDBConnectionPtr& connection)
{
    QHash<QString, int> rights;
    DataSnapAddRights(connection->Open(QStringLiteral("SELECT ObjectID, Options FROM SY_USER_RIGHT WHERE Code = ? AND ClassType = 'AC'"),
                          { TVariant(FUser) }),
        rights);
    DataSnapAddRights(connection->Open(QStringLiteral("SELECT R.ObjectID, R.Options FROM SY_GROUP_RIGHT R "
                                                      "JOIN SY_USERGROUP G ON G.UserGroup = R.Code "
                                                      "WHERE G.Code = ? AND R.ClassType = 'AC'"),
                          { TVariant(FUser) }),
        rights);
    FRights = std::move(rights);
    FViews = DataSnapReadViews(connection, FUser, FEveryEmployee);
    FWritesViews = !FViews.IsEmpty() && TFBServerUsers::OwnUsers(connection);
}

void TDataSnapSession::Refresh(const IDBConnectionPtr& connection)
{
    if (!FStored || !connection)
        return;
    QString stamp;
    bool holdsNothing = false;
    try {
        stamp = DataSnapUsersStamp(connection);
    } catch (const EDBError& e) {
        // Every user the company keeps reads its registry: on a server
        // that refuses it him, he holds nothing any more, as a user made
        // inactive or removed holds nothing.
        if (!e.IsNoPermission())
            throw;
        holdsNothing = true;
    }
    if (!holdsNothing && stamp == FStamp)
        return;
    const IDSPtr user = holdsNothing ? nullptr : connection->Open(QStringLiteral("SELECT IsActive FROM SY_USER WHERE Code = ?"), { TVariant(FUser) });
    if (!user || user->Eof() || user->Field(0)->IsNull() || user->Field(0)->AsInteger() == 0) {
        // Nothing more for him: his rights are none from now on, whatever
        // is asked next.
        FRights.clear();
        FAllRights = false;
        RaiseResString(rc_UserNoLongerActive, { FUser });
    }
    user->Close();
    Read(connection);
    FStamp = stamp;
}

namespace {

std::function<void(const IDBConnectionPtr&, const QStringList*)>& DataSnapUsersChangedFollower()
{
    static std::function<void(const IDBConnectionPtr&, const QStringList*)> follower;
    return follower;
}

void DataSnapMarkUsersChanged(const IDBConnectionPtr& connection, const QStringList* users)
{
    if (!DataSnapHasRegistry(connection))
        return;
    const TDBParams params { QUuid::createUuid().toString(QUuid::WithoutBraces), QString::fromLatin1(kDataSnapUsersStamp) };
    if (connection->Execute(QStringLiteral("UPDATE SY_REGISTRY SET RType = 1, RValue = ? WHERE RName = ?"), params) == 0)
        connection->Execute(QStringLiteral("INSERT INTO SY_REGISTRY (RType, RValue, RName, RowVer) VALUES (1, ?, ?, 0)"), params);
    if (const auto& follow = DataSnapUsersChangedFollower())
        follow(connection, users);
}

} // namespace

void TDataSnapSession::SetUsersChangedFollower(std::function<void(const IDBConnectionPtr&, const QStringList*)> follower)
{
    DataSnapUsersChangedFollower() = std::move(follower);
}

void TDataSnapSession::MarkUsersChanged(const IDBConnectionPtr& connection)
{
    DataSnapMarkUsersChanged(connection, nullptr);
}

void TDataSnapSession::MarkUsersChanged(const IDBConnectionPtr& connection, const QStringList& users)
{
    DataSnapMarkUsersChanged(connection, &users);
}

QString TDataSnapSession::EmployeeView() const
{
    return FViews.Find(QStringLiteral("HR_EMP"));
}

IDBConnectionPtr DataSnapReadConnection(const IDataSnapBroker& broker)
{
    const IDBConnectionPtr connection = TDataSnapConnections::Of(broker);
    const TDataSnapSessionPtr session = broker.GetSession();
    if (!connection || !session || session->Views().IsEmpty())
        return connection;
    return std::make_shared<TDataSnapViewConnection>(connection, session->Views(), session->WritesThroughViews(), session->IsRestricted());
}

IDBConnectionPtr DataSnapWriteConnection(const IDataSnapBroker& broker)
{
    const TDataSnapSessionPtr session = broker.GetSession();
    return session && session->WritesThroughViews() ? DataSnapReadConnection(broker) : TDataSnapConnections::Of(broker);
}

IDBConnectionPtr DataSnapReportConnection(const IDataSnapBroker& broker)
{
    // A report is a request: it reads as the user's rights stand now.
    if (const TDataSnapSessionPtr session = broker.GetSession())
        session->Refresh(TDataSnapConnections::Of(broker));
    return DataSnapReadConnection(broker);
}

IDBConnectionPtr DataSnapUpkeepConnection(const IDBConnectionPtr& connection)
{
    if (const auto views = std::dynamic_pointer_cast<TDataSnapViewConnection>(connection))
        return views->Writes() ? connection : views->Plain();
    return connection;
}

IDBConnectionPtr DataSnapPlainConnection(const IDBConnectionPtr& connection)
{
    if (const auto views = std::dynamic_pointer_cast<TDataSnapViewConnection>(connection))
        return views->Plain();
    return connection;
}

bool DataSnapReachesEveryEmployee(const IDBConnectionPtr& connection)
{
    const auto views = std::dynamic_pointer_cast<TDataSnapViewConnection>(connection);
    return !views || !views->Writes() || !views->Restricted();
}

std::optional<QSet<QString>> DataSnapEmployeesOf(const IDataSnapBroker& broker)
{
    const TDataSnapSessionPtr session = broker.GetSession();
    if (!session || !session->IsRestricted())
        return std::nullopt;
    QSet<QString> codes;
    for (IDSPtr rows = DataSnapReadConnection(broker)->Open(QStringLiteral("SELECT Code FROM HR_EMP")); !rows->Eof(); rows->Next())
        codes.insert(rows->Field(0)->AsString().trimmed());
    return codes;
}

TDateTime TDataSnapSession::WorkingDate() const
{
    return FWorkingDate.IsNull() ? TAppClock::Today() : FWorkingDate;
}

IAppOptionsPtr TDataSnapSession::Options() const
{
    return TAppOptions::Current();
}

bool TDataSnapSession::HasRight(const QString& itemID, int action) const
{
    if (FAllRights)
        return true;
    const auto it = FRights.constFind(itemID.trimmed().toUpper());
    return it != FRights.cend() && (it.value() & action) == action;
}
