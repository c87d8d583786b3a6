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

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DB.Firebird.h"

extern char** environ;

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
    // Parameters for a throwaway database (a path, or "server:path"): a
    // test's file need not survive a crash, so commits do not wait for the disk.
    static TDBConnectionParams Throwaway(const QString& database)
    {
        TDBConnectionParams p = TDBConnectionParams::FromSettings(database);
        p.ForcedWrites = false;
        return p;
    }
    // The server's administrator and the folder whose *.conf files its
    // databases.conf takes in (scripts/fbserver.sh), empty when the run
    // names none: a company that keeps its own users needs both.
    static QString AdminUser() { return qEnvironmentVariable("TESSALY_DB_ADMIN_USER"); }
    static QString AdminPassword() { return qEnvironmentVariable("TESSALY_DB_ADMIN_PASSWORD"); }
    static QString ConfFolder() { return Name().isEmpty() ? QString() : qEnvironmentVariable("TESSALY_FBSERVER_CONF"); }
    // What the server's own client (isql-fb) prints for the statements,
    // signed in as the server's user with his password: nothing of the
    // program's between.
    static QString Isql(const QString& database, const QString& serverUser, const QString& password, const QString& statements)
    {
        QProcess isql;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ISC_USER"), serverUser);
        env.insert(QStringLiteral("ISC_PASSWORD"), password);
        isql.setProcessEnvironment(env);
        isql.setProcessChannelMode(QProcess::MergedChannels);
        isql.start(QStringLiteral("isql-fb"), { QStringLiteral("-q"), QStringLiteral("-b"), database });
        // A client that never ran proves nothing of what it would have been
        // refused.
        if (!isql.waitForStarted()) {
            ADD_FAILURE() << "isql-fb did not start";
            return QStringLiteral("isql-fb did not start");
        }
        isql.write((statements + QStringLiteral(";\nCOMMIT;\n")).toUtf8());
        isql.closeWriteChannel();
        if (!isql.waitForFinished(30000))
            ADD_FAILURE() << "isql-fb did not finish within 30 seconds";
        return QString::fromUtf8(isql.readAll());
    }
    // Puts the lines into the server's databases.conf under name.conf and
    // answers the file, which the caller removes. The server reads the
    // folder at each connection, so the file is written whole under another
    // name first.
    static QString AddConf(const QString& name, const QByteArray& lines)
    {
        const QString path = ConfFolder() + u'/' + name + QStringLiteral(".conf");
        const QString part = path + QStringLiteral(".part");
        QFile f(part);
        if (ConfFolder().isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(lines) != lines.size())
            throw EDBError(QStringLiteral("cannot write ") + part);
        f.close();
        QFile::remove(path);
        if (!QFile::rename(part, path))
            throw EDBError(QStringLiteral("cannot write ") + path);
        return path;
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

    TDBConnectionParams Params() const { return TTestServer::Throwaway(Name()); }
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
            // A run through the server without one checks nothing: it fails.
            if (qEnvironmentVariableIsSet("TESSALY_TEST_SERVER_RUN"))
                FAIL() << "No Firebird test server: TESSALY_TEST_SERVER is not set (start one with scripts/fbserver.sh, run "
                          "scripts/test.sh, or leave the .Server runs out with ctest -E Server)";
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

// This test program run again as a second process, for what only another
// process shows (a file held by another program, a program killed part-way).
// The program's main hands the arguments to its child code.
class TTestChild {
public:
    explicit TTestChild(const QStringList& args)
    {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        const QByteArray self = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
        std::vector<QByteArray> bytes { self };
        for (const auto& a : args)
            bytes.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (auto& b : bytes)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        const int rc = posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        FOut = out[0];
        if (rc != 0) {
            ::close(FOut);
            throw std::runtime_error("posix_spawn");
        }
    }
    ~TTestChild()
    {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            Wait();
        }
        ::close(FOut);
    }

    bool Running()
    {
        int status = 0;
        if (FPid <= 0)
            return false;
        if (::waitpid(FPid, &status, WNOHANG) != FPid)
            return true;
        Ended(status);
        return false;
    }
    void Kill() { ::kill(FPid, SIGKILL); }
    // The exit code (-1 when killed), once the child has ended; what it wrote is then in Output.
    int Wait()
    {
        char buf[4096];
        for (ssize_t n; (n = ::read(FOut, buf, sizeof buf)) > 0;)
            FOutput.append(buf, n);
        int status = 0;
        if (FPid > 0 && ::waitpid(FPid, &status, 0) == FPid)
            Ended(status);
        return FExit;
    }
    QString Output() const { return QString::fromUtf8(FOutput); }

private:
    void Ended(int status)
    {
        FExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        FPid = 0;
    }

    pid_t FPid = 0;
    int FOut = -1;
    int FExit = -1;
    QByteArray FOutput;
};
