#pragma once
// A throwaway database in a temporary folder, removed with the folder.
//
// The data-layer suites run twice: with the files opened in-process, and
// through a Firebird server when TESSALY_TEST_SERVER names one
// ("localhost/3051"; scripts/fbserver.sh starts one and scripts/test.sh does
// so for every run). The server runs on this machine as the same user, so the
// files still live in the test's temporary folder and go with it; the account
// comes from the settings (TESSALY_DB_USER, TESSALY_DB_PASSWORD).
//
// A server that is named but cannot be used fails the whole program. The
// server run of ctest (TESSALY_TEST_SERVER_RUN) without a server named is
// skipped, saying so.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "DB.Firebird.h"

class TTestServer {
public:
    // The server part of database names, empty when the tests open files in-process.
    static QString Name() { return qEnvironmentVariable("TESSALY_TEST_SERVER").trimmed(); }
    // How the tests name the database file at path: the path, or "server:path".
    static QString DatabaseName(const QString& path)
    {
        const QString server = Name();
        return server.isEmpty() ? path : server + u':' + path;
    }
};

class TTestDatabase {
public:
    explicit TTestDatabase(const QString& fileName = QStringLiteral("test.fdb"))
    {
        if (!FDir.isValid())
            throw EDBError(QStringLiteral("No temporary folder"));
        FPath = FDir.filePath(fileName);
        Connection = TFBDatabase::Create(Params());
    }
    ~TTestDatabase()
    {
        if (Connection)
            Connection->Close();
    }

    TDBConnectionParams Params() const { return TDBConnectionParams::FromSettings(Name()); }
    // The database's name for a connection ("server:path" through a server).
    QString Name() const { return TTestServer::DatabaseName(FPath); }
    // The file on this machine.
    const QString& Path() const { return FPath; }
    QString Folder() const { return FDir.path(); }

    IDBConnectionPtr Connection;

private:
    QTemporaryDir FDir;
    QString FPath;
};

// Checks once per program that a named test server serves: a database made
// through it, written and read.
class TTestServerCheck : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QString server = TTestServer::Name();
        if (server.isEmpty()) {
            if (qEnvironmentVariableIsSet("TESSALY_TEST_SERVER_RUN"))
                GTEST_SKIP() << "No Firebird test server: TESSALY_TEST_SERVER is not set (start one with scripts/fbserver.sh, or run "
                                "scripts/test.sh)";
            return;
        }
        try {
            TTestDatabase probe(QStringLiteral("probe.fdb"));
            probe.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE PROBE (ID INTEGER)"));
            probe.Connection->Execute(QStringLiteral("INSERT INTO PROBE VALUES (?)"), { 1 });
            if (probe.Connection->Open(QStringLiteral("SELECT COUNT(*) FROM PROBE"))->Field(0)->AsInteger() != 1)
                FAIL() << "The Firebird test server " << server.toStdString() << " lost a row";
        } catch (const std::exception& e) {
            FAIL() << "The Firebird test server " << server.toStdString() << " (TESSALY_TEST_SERVER) cannot be used: " << e.what();
        }
    }
};
inline const bool kTestServerCheckAdded = (::testing::AddGlobalTestEnvironment(new TTestServerCheck), true);
