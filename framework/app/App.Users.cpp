/*
 * Keeps what SY_USER holds beside the password and decides who may maintain users. Maintainers is
 * the question most of it leans on: CheckMaintainerLeft raises when its list is empty,
 * EnsureAdministrator grants rights only then, and ConfirmAdministrator looks a signed-in code up
 * in it. Setting and WriteSetting carry a user's row to and from TUserSetting, and Restrict goes
 * through both before it touches the restriction itself. EnsureAdministrator opens a transaction
 * of its own; the other writes here open none and belong to the caller's.
 */
#include "App.Users.h"

#include "App.ServerGuards.h"
#include "DB.ServerUsers.h"

#include "DataSnap.Session.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "App.Shell.ResStr.h"
#include "App.SignIn.h"
#include "App.UserEmployeeRestriction.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Connections.h"
#include "Package.h"
#include "SQL.Clauses.h"

namespace {

// The framework's own items, registered while the program runs.
const TRegistrationUnit kAppUsersRightsUnit(
    [] {
        auto& items = TAccessRightItem_Repository::Instance();
        items.Register(TAppUsers::MaintainRight(), kAccessActionBasic, LoadResString(rc_UsersRightGroup), LoadResString(rc_UsersRightCaption));
        items.Register(TAppUsers::BackupRight(), kAccessActionBasic, LoadResString(rc_BackupRightGroup), LoadResString(rc_BackupRightCaption));
        items.Register(TAppUsers::RestoreRight(), kAccessActionBasic, LoadResString(rc_BackupRightGroup), LoadResString(rc_RestoreRightCaption));
    },
    [] {
        // Has to name the same rights as the function above, or an item would stay registered
        // after its unit is gone.
        auto& items = TAccessRightItem_Repository::Instance();
        items.UnRegister(TAppUsers::MaintainRight());
        items.UnRegister(TAppUsers::BackupRight());
        items.UnRegister(TAppUsers::RestoreRight());
    });

} // namespace

TUserSetting TUserSetting::FromBytes(const QByteArray& bytes)
{
    TUserSetting s;
    // Bytes that are no JSON object come out as an empty object, so a setting that does not parse
    // reads as defaults instead of raising.
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    // Earlier builds kept whether he is asked for a new password here.
    s.ChangePassword = o.value(QStringLiteral("ChangePassword")).toBool();
    // Codes are trimmed, and blanks and values that are no strings are dropped: [" E01 ", "", 7]
    // leaves just E01.
    for (const auto& code : o.value(QStringLiteral("Employees")).toArray())
        if (const QString c = code.toString().trimmed(); !c.isEmpty())
            s.Employees << c;
    return s;
}

QByteArray TUserSetting::ToBytes() const
{
    // ChangePassword is left out of the JSON on purpose: WriteSetting stores it in its own column.
    QJsonObject o;
    if (!Employees.isEmpty())
        o.insert(QStringLiteral("Employees"), QJsonArray::fromStringList(Employees));
    // No employees gives empty bytes rather than "{}", which WriteSetting turns into a NULL
    // Setting.
    return o.isEmpty() ? QByteArray() : QJsonDocument(o).toJson(QJsonDocument::Compact);
}

TUserSetting TAppUsers::Setting(const IDBConnectionPtr& connection, const QString& user)
{
    const IDSPtr row
        = connection->Open(QStringLiteral("SELECT Setting, ChangePassword FROM SY_USER WHERE UPPER(Code) = UPPER(?)"), { TVariant(user.trimmed()) });
    if (row->Eof())
        return {};
    TUserSetting setting = row->Field(0)->IsNull() ? TUserSetting() : TUserSetting::FromBytes(row->Field(0)->AsBytes());
    // The column has the last word: it overwrites whatever FromBytes found under the old JSON key,
    // and NULL counts as not asked.
    setting.ChangePassword = !row->Field(1)->IsNull() && row->Field(1)->AsInteger() != 0;
    return setting;
}

// Both columns are overwritten on every call, so a caller changing one value must start from what
// Setting returns, as Restrict does; a fresh TUserSetting holding only employees would also clear
// a pending request for a new password.
void TAppUsers::WriteSetting(const IDBConnectionPtr& connection, const QString& user, const TUserSetting& setting, bool ofTheRecordsOwnSave)
{
    const QByteArray bytes = setting.ToBytes();
    // A change of his setting is a change of his record: a save of the
    // record read before it is refused as another user's change.
    connection->Execute(QStringLiteral("UPDATE SY_USER SET Setting = ?, ChangePassword = ?%1 WHERE UPPER(Code) = UPPER(?)")
                            .arg(ofTheRecordsOwnSave ? QString() : QStringLiteral(", RowVer = COALESCE(RowVer, 0) + 1")),
        { bytes.isEmpty() ? TVariant() : TVariant(bytes), TVariant(setting.ChangePassword ? 1 : 0), TVariant(user.trimmed()) });
}

void TAppUsers::PasswordChosen(const IDBConnectionPtr& connection, const QString& user)
{
    // On a served company a user changes his own row through the program's
    // procedure only, which knows him by his sign-in.
    if (TFBServerUsers::OwnUsers(connection) && !TFBServerUsers::IsAdministrator(connection)
        && TFBServerUsers::CurrentUser(connection) == TFBServerUsers::UserName(user)) {
        // The procedure's name is an identifier and cannot be bound as a parameter, hence the
        // quoting; no user is passed.
        connection->Execute(QStringLiteral("EXECUTE PROCEDURE %1").arg(TFBServerUsers::QuotedName(TAppServerGuards::PasswordChosenProcedure())));
        return;
    }
    // The test on ChangePassword keeps RowVer still when nothing was being asked, so a record
    // someone has open is not refused on saving for a change that never happened.
    connection->Execute(QStringLiteral("UPDATE SY_USER SET ChangePassword = 0, RowVer = COALESCE(RowVer, 0) + 1 WHERE UPPER(Code) = UPPER(?) AND ChangePassword <> 0"),
        { TVariant(user.trimmed()) });
}

QStringList TAppUsers::Maintainers(const IDataSnapBroker& broker)
{
    return Maintainers(TDataSnapConnections::Of(broker));
}

QStringList TAppUsers::Maintainers(const IDBConnectionPtr& connection)
{
    // A user's rights are his own and his groups'; a row without IsActive
    // is an active user, as signing in reads it.
    const QString right = MaintainRight().toUpper();
    // Only the lowest bit of Options grants the right: 3 counts, 2 does not, and NULL does not
    // either. EXISTS rather than joins to the user keeps each row of SY_USER to one line, even
    // when he holds the right himself and through several groups. The right is bound twice, once
    // for each branch.
    const IDSPtr rows = connection->Open(
        QStringLiteral("SELECT U.Code FROM SY_USER U WHERE COALESCE(U.IsActive, 1) <> 0 AND ("
                       "EXISTS (SELECT 1 FROM SY_USER_RIGHT R WHERE R.Code = U.Code AND R.ClassType = 'AC' AND UPPER(R.ObjectID) = ? "
                       "AND BIN_AND(R.Options, 1) = 1) "
                       "OR EXISTS (SELECT 1 FROM SY_USERGROUP G JOIN SY_GROUP_RIGHT R ON R.Code = G.UserGroup WHERE G.Code = U.Code "
                       "AND R.ClassType = 'AC' AND UPPER(R.ObjectID) = ? AND BIN_AND(R.Options, 1) = 1)) ORDER BY U.Code"),
        { TVariant(right), TVariant(right) });
    QStringList codes;
    for (; !rows->Eof(); rows->Next())
        codes << rows->Field(0)->AsString().trimmed();
    rows->Close();
    return codes;
}

void TAppUsers::CheckMaintainerLeft(const IDBConnectionPtr& connection)
{
    if (Maintainers(connection).isEmpty())
        RaiseResString(rc_UsersLastMaintainer, { TAccessRightItem_Repository::Instance().CaptionOf(MaintainRight()) });
}

bool TAppUsers::EnsureAdministrator(const IDBConnectionPtr& connection)
{
    // The usual way out: while one active user holds the right, nothing is written and no
    // transaction is started.
    if (!Maintainers(connection).isEmpty())
        return false;
    auto tx = connection->StartTransaction();
    // The lowest AutoKey among the active users stands for the first user; an inactive one is
    // passed over.
    const IDSPtr first = connection->Open(QStringLiteral("SELECT FIRST 1 Code FROM SY_USER WHERE COALESCE(IsActive, 1) <> 0 ORDER BY AutoKey"));
    if (first->Eof())
        return false;
    const QString code = first->Field(0)->AsString().trimmed();
    first->Close();
    for (const QString& right : { MaintainRight(), BackupRight(), RestoreRight() }) {
        const IDSPtr held = connection->Open(
            QStringLiteral("SELECT AutoKey FROM SY_USER_RIGHT WHERE Code = ? AND ClassType = 'AC' AND UPPER(ObjectID) = ?"), { code, right.toUpper() });
        // An existing row keeps its other option bits: Options 4 becomes 5, and NULL becomes 1. A
        // second row for the same right is never added beside it.
        if (!held->Eof())
            connection->Execute(QStringLiteral("UPDATE SY_USER_RIGHT SET Options = BIN_OR(COALESCE(Options, 0), 1) WHERE AutoKey = ?"),
                { held->Field(0)->AsInt64() });
        else
            connection->Execute(QStringLiteral("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (?, ?, 'AC', ?, 1)"),
                { TVariant(connection->NextValue(QStringLiteral("SY_USER_RIGHT"))), code, right });
        held->Close();
    }
    tx->Commit();
    return true;
}

void TAppUsers::ConfirmAdministrator(const IDBConnectionPtr& connection, const QString& code, const QString& password)
{
    // Signing in comes first, so that a code lacks the right is told only to someone who knew its
    // password.
    TAppSignIn::SignIn(connection, code, password);
    if (!Maintainers(connection).contains(code.trimmed(), Qt::CaseInsensitive))
        RaiseResString(rc_UsersNotAdministrator, { code.trimmed(), TAccessRightItem_Repository::Instance().CaptionOf(MaintainRight()) });
}

void TAppUsers::Restrict(const IDBConnectionPtr& connection, const QString& user, const QStringList& employees)
{
    // His setting first: what follows the restriction (a served company's
    // grants) reads it there.
    TUserSetting setting = Setting(connection, user);
    // The lists are compared in order, so A, B against B, A counts as a change. An equal list
    // skips the write and leaves RowVer alone, while the restriction below is set again either
    // way.
    if (setting.Employees != employees) {
        setting.Employees = employees;
        WriteSetting(connection, user, setting);
    }
    if (employees.isEmpty())
        TUserEmployeeRestriction::Clear(connection, user);
    else
        // Held by the codes themselves: a code the company does not hold
        // names nobody, and a list of thousands is no statement's.
        TUserEmployeeRestriction::Set(connection, user, employees);
}

// The counts stand in the order of the table names below, so two results can be compared position
// by position; without a connection the list is empty.
std::vector<std::optional<uint64_t>> TAppUsers::ChangeCounts(const IDataSnapBroker& broker)
{
    std::vector<std::optional<uint64_t>> counts;
    const IDBConnectionPtr connection = TDataSnapConnections::Of(broker);
    if (!connection)
        return counts;
    for (const char* table : { "SY_USER", "SY_USERGROUP", "SY_GROUP", "SY_USER_RIGHT", "SY_GROUP_RIGHT", "HR_EMP" })
        counts.push_back(connection->ChangeCount(QLatin1String(table)));
    return counts;
}
