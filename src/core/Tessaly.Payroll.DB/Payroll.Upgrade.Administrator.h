#pragma once
// The administrator an upgrade makes (TAppSignIn's rules for his code and
// password), and where the program asks for him: the database's name in,
// nothing back when the user would not choose one. Apart from the upgrade
// itself, so that the sign-in that asks for him reaches no statement.

#include <QtCore/QString>
#include <functional>
#include <optional>

struct TUpgradeAdministrator {
    QString Code;
    QString Name;
    QString Password;
};
using TUpgradeAdministratorSource = std::function<std::optional<TUpgradeAdministrator>(const QString& database)>;
