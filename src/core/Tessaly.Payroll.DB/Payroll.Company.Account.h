#pragma once
// The company account of a company on a Firebird server: what the office's
// administrator runs once ("Tessaly --create-server-account host:/path").
// As the server's administrator it makes the account the settings name
// (TESSALY unless they name another) with a new random password, gives it
// the company (creating the company first when the server has none there),
// and writes name and password into this user's settings file, readable by
// its owner only. The other workstations take the same two settings.

#include <QtCore/QString>

struct TCompanyAccount {
    QString Account;
    QString Password;
    bool CompanyCreated = false;
};

// database: "host:/path"; a local file is refused (it needs no account).
// Raises EDBError or EUserError when the server refuses.
TCompanyAccount MakeServerCompanyAccount(const QString& database, const QString& adminUser, const QString& adminPassword);
