#include "DataSnap.Session.h"

#include "App.Clock.h"
#include "DataSnap.ResStr.h"

namespace {

void DataSnapAddRights(const IDSPtr& rows, QHash<QString, int>& rights)
{
    for (; !rows->Eof(); rows->Next())
        rights[rows->Field(0)->AsString().trimmed().toUpper()] |= rows->Field(1)->AsInteger();
}

// The user's views, when the company keeps any.
TSQLRelationMap DataSnapReadViews(const IDBConnectionPtr& connection, const QString& user)
{
    TSQLRelationMap views;
    if (connection->GetFieldDefs(QStringLiteral("SY_VIEW")).empty())
        return views;
    const auto rows = connection->Open(QStringLiteral("SELECT ObjectID, ViewName FROM SY_VIEW WHERE Code = ? AND FilterKey = 0"), { TVariant(user) });
    for (; !rows->Eof(); rows->Next())
        views.Add(rows->Field(0)->AsString().trimmed(), rows->Field(1)->AsString().trimmed());
    rows->Close();
    return views;
}

// The broker's connection with the built statements it opens rendered
// through the user's views.
class TDataSnapViewConnection : public TInterfacedObject, public virtual IDBConnection {
public:
    TDataSnapViewConnection(IDBConnectionPtr connection, TSQLRelationMap views, bool everyStatement)
        : FConnection(std::move(connection))
        , FViews(std::move(views))
        , FEveryStatement(everyStatement)
    {
    }

    int64_t NextValue(const QString& series) override { return FConnection->NextValue(series); }
    int64_t Reserve(const QString& series, int count) override { return FConnection->Reserve(series, count); }
    QString DatabaseName() const override { return FConnection->DatabaseName(); }
    bool Connected() const override { return FConnection->Connected(); }
    void Close() override { FConnection->Close(); }
    IDBTransactionPtr StartTransaction() override { return FConnection->StartTransaction(); }
    IDBTransactionPtr StartSnapshot() override { return FConnection->StartSnapshot(); }
    IDBTransactionPtr StartNoWait() override { return FConnection->StartNoWait(); }
    bool InTransaction() const override { return FConnection->InTransaction(); }
    IDBStatementPtr Prepare(const QString& sql) override { return FConnection->Prepare(sql); }
    int64_t Execute(const QString& sql, const TDBParams& params) override { return FConnection->Execute(sql, params); }
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        return FConnection->Execute(FEveryStatement ? SQLWithRelations(clause, FViews) : clause, params);
    }
    IDSPtr Open(const QString& sql, const TDBParams& params) override { return FConnection->Open(sql, params); }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        return FConnection->Open(SQLWithRelations(clause, FViews), params);
    }
    void ExecuteDDL(const QString& sql) override { FConnection->ExecuteDDL(sql); }
    void ExecuteDDL(const QStringList& statements) override { FConnection->ExecuteDDL(statements); }
    TFieldDefs GetFieldDefs(const QString& table) override { return FConnection->GetFieldDefs(table); }
    std::optional<uint64_t> ChangeCount(const QString& table) override { return FConnection->ChangeCount(table); }
    void ExecuteAll(const ISQLClausesPtr& list) override { FConnection->ExecuteAll(list); }

private:
    IDBConnectionPtr FConnection;
    TSQLRelationMap FViews;
    bool FEveryStatement;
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
    QHash<QString, int> rights;
    DataSnapAddRights(connection->Open(QStringLiteral("SELECT ObjectID, Options FROM SY_USER_RIGHT WHERE Code = ? AND ClassType = 'AC'"),
                          { TVariant(code) }),
        rights);
    DataSnapAddRights(connection->Open(QStringLiteral("SELECT R.ObjectID, R.Options FROM SY_GROUP_RIGHT R "
                                                      "JOIN SY_USERGROUP G ON G.UserGroup = R.Code "
                                                      "WHERE G.Code = ? AND R.ClassType = 'AC'"),
                          { TVariant(code) }),
        rights);
    auto session = std::make_shared<TDataSnapSession>(code, rights);
    session->SetViews(DataSnapReadViews(connection, code));
    return session;
}

QString TDataSnapSession::EmployeeView() const
{
    return FViews.Find(QStringLiteral("HR_EMP"));
}

namespace {
IDBConnectionPtr DataSnapThroughViews(const IDataSnapBroker& broker, bool everyStatement)
{
    const IDBConnectionPtr connection = broker.GetConnection();
    const TDataSnapSessionPtr session = broker.GetSession();
    if (!connection || !session || session->Views().IsEmpty())
        return connection;
    return std::make_shared<TDataSnapViewConnection>(connection, session->Views(), everyStatement);
}
} // namespace

IDBConnectionPtr DataSnapReadConnection(const IDataSnapBroker& broker)
{
    return DataSnapThroughViews(broker, false);
}

IDBConnectionPtr DataSnapReportConnection(const IDataSnapBroker& broker)
{
    return DataSnapThroughViews(broker, true);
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
