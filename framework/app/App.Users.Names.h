#pragma once
// The names of the users' and the groups' records (App.Users.Store.h): their
// modules, details and the fields a screen shows and sets. Apart from the
// store, so that a screen names them without the store's server side.

#include <QtCore/QString>

namespace SystemUser {
inline const QString UserDSM = QStringLiteral("System.User.DSM");
inline const QString UserDSC = QStringLiteral("System.User.DSC");
inline const QString UserOPF = QStringLiteral("System.User.OPF");
inline const QString GroupDSM = QStringLiteral("System.Group.DSM");
inline const QString GroupDSC = QStringLiteral("System.Group.DSC");
inline const QString GroupOPF = QStringLiteral("System.Group.OPF");
// The details.
inline const QString Groups = QStringLiteral("Groups");
inline const QString Users = QStringLiteral("Users");
inline const QString Rights = QStringLiteral("Rights");
// The user's fields that stand in for his setting and his password.
inline const QString NewPassword = QStringLiteral("NewPassword");
inline const QString ChangePassword = QStringLiteral("ChangePassword");
inline const QString Employees = QStringLiteral("Employees");
} // namespace SystemUser
