#pragma once
// How to reach a company database.
//
// Database names the database in one of Firebird's forms:
//   "/data/acme.fdb"                  a file opened in-process (embedded; no server)
//   "server:/data/acme.fdb"           a Firebird server on its default port
//   "server/3051:/data/acme.fdb"      a server on another port
//
// The user name, password and role come from settings, never from code:
//   1. the environment: TESSALY_DB_USER, TESSALY_DB_PASSWORD, TESSALY_DB_ROLE;
//   2. the program's settings file (TAppSettings, group
//      "Database": UserName, Password, Role);
//   3. the documented defaults below (DefaultSetting).
// An embedded database checks no password; a server does.
//
// A company on a server that keeps its own users (DB.ServerUsers.h) is
// opened by each user as himself, with his own password and no account of
// the settings'. A company an earlier build reached through the company
// account ("TESSALY" unless the settings name another) is opened with
// that account's settings until it is brought over. Never the server's
// administrator by default.

#include <QtCore/QString>

struct TDBConnectionParams {
    QString Database;
    QString UserName;
    QString Password;
    QString Role;
    // Page size of a database created with these parameters.
    int PageSize = 16384;
    // A database created with these parameters has each commit on the disk
    // before the commit returns. Only throwaway databases (the tests') switch
    // it off: a company file without it can lose committed pay runs in a crash.
    bool ForcedWrites = true;
    // Opens the database without running its database triggers (on connect,
    // on transaction, on DDL): for a copy that came from outside, whose code
    // must never run. The owner's or the administrator's right.
    bool NoDatabaseTriggers = false;

    // The database is a local file opened in-process.
    bool IsEmbedded() const;

    // Parameters for a database with user name, password and role from the settings.
    static TDBConnectionParams FromSettings(const QString& database);
    // The shipped default of a setting ("UserName": "TESSALY"; the others empty).
    static QString DefaultSetting(const QString& key);

    // The user's settings file.
    static QString SettingsFilePath();
    // A setting of the program (a service's address): the environment
    // variable when it is set, else the key ("Cloud/ServiceAddress") of the
    // user's settings file; trimmed, empty when neither has it.
    static QString ProgramSetting(const char* environment, const QString& key);
    // A settings file is its owner's alone: one others may read is made so
    // (mode 0600). Answers whether it had to be and holds a password.
    static bool SecureSettingsFile(const QString& path);
};
