#include "DataSnap.Session.h"

#include "App.Clock.h"
#include "DataSnap.ResStr.h"

namespace {

void DataSnapAddRights(const IDSPtr& rows, QHash<QString, int>& rights)
{
    for (; !rows->Eof(); rows->Next())
        rights[rows->Field(0)->AsString().trimmed().toUpper()] |= rows->Field(1)->AsInteger();
}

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
    return std::make_shared<TDataSnapSession>(code, rights);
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
