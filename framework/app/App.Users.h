#pragma once
// The company's users as the office keeps them: who may maintain them, what
// each user's row keeps beside his password, and the one check every change
// of users, groups or rights passes (an active user holding the right to
// maintain users is always left).
//
// The framework registers three access-right items of its own, under the
// command ids that open what they guard: maintaining users, user groups and
// their access rights (the Setup menu's three screens, and every write of
// SY_USER, SY_GROUP, SY_USERGROUP and their rights), backing the open
// company up, and restoring a backup into a new company. A company made
// before these items existed has nobody holding them: its first user, the
// administrator of its first start, is granted them when he signs in
// (EnsureAdministrator), and nobody else.

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <optional>
#include <vector>

#include "DB.Intf.h"

class IDataSnapBroker;

inline constexpr char16_t ar_Maintain_Users[] = u"{2E8B5D17-4A9C-4F36-8B21-6D3A0C9E7F52}";
inline constexpr char16_t ar_Backup_Company[] = u"{8A5E2B47-7D19-4C83-B6F0-3E9A1D6C2B58}";
inline constexpr char16_t ar_Restore_Company[] = u"{1C9D7F63-5A2E-4B94-8D17-7F4C0E3A9B25}";

// What a user's row keeps beside his password: whether he is asked for a
// new password at his next sign-in (its column ChangePassword), and the
// employees he is restricted to (none: every employee), as a JSON object in
// SY_USER.Setting. A row without a setting, or with one that does not read,
// keeps no employees.
struct TUserSetting {
    bool ChangePassword = false;
    QStringList Employees;

    static TUserSetting FromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const;
};

class TAppUsers {
public:
    static QString MaintainRight() { return QString::fromUtf16(ar_Maintain_Users); }
    static QString BackupRight() { return QString::fromUtf16(ar_Backup_Company); }
    static QString RestoreRight() { return QString::fromUtf16(ar_Restore_Company); }

    // The setting of the user (a code as SY_USER spells it; compared
    // without case); an unknown user keeps none.
    static TUserSetting Setting(const IDBConnectionPtr& connection, const QString& user);
    // Writes the setting, in the caller's transaction, as a change of his
    // record (its version moves), but within the save of the record itself,
    // whose own version rule has moved it already.
    static void WriteSetting(const IDBConnectionPtr& connection, const QString& user, const TUserSetting& setting, bool ofTheRecordsOwnSave = false);
    // The user chose his own password: he is asked for none at his next
    // sign-in. The one write of his own row a served company's database
    // lets a user make. In the caller's transaction.
    static void PasswordChosen(const IDBConnectionPtr& connection, const QString& user);

    // The active users who hold the right to maintain users, through their
    // own rights or a group's, in code order.
    static QStringList Maintainers(const IDBConnectionPtr& connection);
    // The same of the broker's company (a screen's question).
    static QStringList Maintainers(const IDataSnapBroker& broker);
    // Refuses (EUserError) a company left without such a user; run inside
    // the write's transaction, after its changes, so the write is undone.
    static void CheckMaintainerLeft(const IDBConnectionPtr& connection);
    // A company where no active user may set up users: its first active
    // user is granted the framework's three items, in one transaction.
    // Answers whether he was.
    static bool EnsureAdministrator(const IDBConnectionPtr& connection);

    // The administrator's word before what cannot be undone (a pay run's
    // removal): the code and password sign in, and the user must be one
    // of the Maintainers. EUserError otherwise, naming the right he lacks;
    // a wrong password is told as signing in tells it.
    static void ConfirmAdministrator(const IDBConnectionPtr& connection, const QString& code, const QString& password);

    // Restricts the user to the employees (codes), or lets him see every
    // one when there are none; inside the caller's transaction.
    static void Restrict(const IDBConnectionPtr& connection, const QString& user, const QStringList& employees);

    // How often the broker's connection has written the users, groups,
    // their rights and the employees they may be restricted to
    // (IDBConnection::ChangeCount, no statement): a screen of them that
    // stands open reads again once another screen of the program saved.
    static std::vector<std::optional<uint64_t>> ChangeCounts(const IDataSnapBroker& broker);
};
