#pragma once
// What the served benchmarks share: a loopback Firebird server of the
// program's own (scripts/fbserver.sh in a folder of its own), stopped when
// it goes; companies on it that keep their own users, made as
// "Tessaly --create-server-account" makes them; their users made and given
// rights as the Setup screens save them (the users' binding,
// "System.User.OPF"); and the sign-in the program takes to such a company
// (TShellSignIn::RunOnServer: the user's own name and password, the
// administrators' role, then TAppSignIn::SignInOnServer).

#include <QtCore/QFile>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include "App.SignIn.h"
#include "Bench.PayRun.h"
#include "App.Users.Names.h"
#include "BO.Binding.h"
#include "DB.Connection.Forward.h"
#include "DB.Firebird.h"
#include "DB.ServerUsers.h"
#include "DB.Settings.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.OPF.h"
#include "DataSnap.Session.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Company.Account.h"
#include "Payroll.DB.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

// What went through a connection while some work ran (TBenchTimed): each
// statement's text, its spaces run together and cut at 400 characters, how
// often it ran and the milliseconds from each call to its answer (the
// server's work and the wire both), summed.
struct TBenchStatements {
    struct TRuns {
        int Count = 0;
        double Ms = 0;
    };
    std::map<QString, TRuns> ByText;
    // Whether what goes through now is counted (the timed step of some
    // work, not the steps around it).
    bool On = false;

    void Add(const QString& text, const QElapsedTimer& t)
    {
        if (!On)
            return;
        TRuns& runs = ByText[text.simplified().left(400)];
        ++runs.Count;
        runs.Ms += double(t.nsecsElapsed()) / 1e6;
    }
    // The statements that took longest, then the most run, and the sums.
    void Print(const QString& title, size_t top = 8) const
    {
        std::vector<std::pair<QString, TRuns>> all(ByText.begin(), ByText.end());
        int count = 0;
        double ms = 0;
        for (const auto& [text, runs] : all) {
            count += runs.Count;
            ms += runs.Ms;
        }
        std::printf("  %s: %d statements of %zu texts, %.0f ms\n", qPrintable(title), count, all.size(), ms);
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.second.Ms > b.second.Ms; });
        for (size_t i = 0; i < std::min(top, all.size()); ++i)
            std::printf("    %8.1f ms %6d x  %s\n", all[i].second.Ms, all[i].second.Count, qPrintable(all[i].first.left(200)));
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.second.Count > b.second.Count; });
        std::printf("    the most run:\n");
        for (size_t i = 0; i < std::min(top, all.size()); ++i)
            std::printf("    %8.1f ms %6d x  %s\n", all[i].second.Ms, all[i].second.Count, qPrintable(all[i].first.left(200)));
        std::fflush(stdout);
    }
};

// A connection that times each statement going through it into the
// statements given, and hands every call on to the connection it wraps.
class TBenchTimed : public TDBConnectionForward {
    template <class F>
    auto Timed(const QString& text, F&& f)
    {
        QElapsedTimer t;
        t.start();
        auto r = f();
        FStatements.Add(text, t);
        return r;
    }

public:
    TBenchTimed(IDBConnectionPtr connection, TBenchStatements& statements)
        : TDBConnectionForward(std::move(connection))
        , FStatements(statements)
    {
    }
    int64_t NextValue(const QString& series) override { return Timed(QStringLiteral("NEXT VALUE FOR ") + series, [&] { return Inner()->NextValue(series); }); }
    int64_t Reserve(const QString& series, int count) override
    {
        return Timed(QStringLiteral("keys reserved of ") + series, [&] { return Inner()->Reserve(series, count); });
    }
    std::vector<int64_t> ReserveEach(const std::vector<std::pair<QString, int>>& blocks) override
    {
        return Timed(QStringLiteral("keys reserved of %1 series").arg(blocks.size()), [&] { return Inner()->ReserveEach(blocks); });
    }
    IDBStatementPtr Prepare(const QString& sql) override
    {
        return std::make_shared<TStatement>(Timed(QStringLiteral("prepared: ") + sql, [&] { return Inner()->Prepare(sql); }), FStatements);
    }
    int64_t Execute(const QString& sql, const TDBParams& params) override { return Timed(sql, [&] { return Inner()->Execute(sql, params); }); }
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        return Timed(RenderSQL(clause).Text, [&] { return Inner()->Execute(clause, params); });
    }
    IDSPtr Open(const QString& sql, const TDBParams& params) override { return Timed(sql, [&] { return Inner()->Open(sql, params); }); }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        return Timed(RenderSQL(clause).Text, [&] { return Inner()->Open(clause, params); });
    }
    void ExecuteDDL(const QString& sql) override
    {
        Timed(sql, [&] {
            Inner()->ExecuteDDL(sql);
            return 0;
        });
    }
    void ExecuteDDL(const QStringList& statements) override
    {
        Timed(statements.value(0) + QStringLiteral(" (and the rest of a list)"), [&] {
            Inner()->ExecuteDDL(statements);
            return 0;
        });
    }
    TFieldDefs GetFieldDefs(const QString& table) override
    {
        return Timed(QStringLiteral("the columns of ") + table, [&] { return Inner()->GetFieldDefs(table); });
    }
    void ExecuteAll(const ISQLClausesPtr& list) override
    {
        const QString first = list->Count() > 0 ? RenderSQL(list->Get(0)).Text : QString();
        Timed(QStringLiteral("a list of statements, the first ") + first, [&] {
            Inner()->ExecuteAll(list);
            return 0;
        });
    }

private:
    class TStatement : public TInterfacedObject, public virtual IDBStatement {
    public:
        TStatement(IDBStatementPtr statement, TBenchStatements& statements)
            : FStatement(std::move(statement))
            , FStatements(statements)
        {
        }
        QString SQL() const override { return FStatement->SQL(); }
        int64_t Execute(const TDBParams& params) override
        {
            QElapsedTimer t;
            t.start();
            const int64_t n = FStatement->Execute(params);
            FStatements.Add(FStatement->SQL(), t);
            return n;
        }
        IDSPtr Open(const TDBParams& params) override
        {
            QElapsedTimer t;
            t.start();
            IDSPtr ds = FStatement->Open(params);
            FStatements.Add(FStatement->SQL(), t);
            return ds;
        }

    private:
        IDBStatementPtr FStatement;
        TBenchStatements& FStatements;
    };

    TBenchStatements& FStatements;
};

// A loopback server of the program's own, stopped when it goes. The
// master companies stay embedded: the server is named only to what asks
// for it (Name).
class TBenchServer {
public:
    TBenchServer()
    {
        FScript = QStringLiteral(TESSALY_SOURCE_DIR "/scripts/fbserver.sh");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TESSALY_FBSERVER_DIR"), FDir.filePath(QStringLiteral("server")));
        FProcess.setProcessEnvironment(env);
        FProcess.start(QStringLiteral("bash"), { FScript, QStringLiteral("start") });
        if (!FProcess.waitForFinished(120000) || FProcess.exitCode() != 0)
            throw EDBError(QStringLiteral("The loopback server did not start: %1").arg(QString::fromUtf8(FProcess.readAllStandardError())));
        for (const QByteArray& line : FProcess.readAllStandardOutput().split('\n')) {
            const QByteArray l = line.trimmed();
            if (!l.startsWith("export "))
                continue;
            const QList<QByteArray> kv = l.mid(7).split('=');
            if (kv.size() == 2)
                qputenv(kv[0].constData(), kv[1]);
        }
        FServer = qEnvironmentVariable("TESSALY_TEST_SERVER");
        qunsetenv("TESSALY_TEST_SERVER");
    }
    ~TBenchServer()
    {
        for (const QString& conf : FConfs)
            QFile::remove(conf);
        QProcess stop;
        stop.setProcessEnvironment(FProcess.processEnvironment());
        stop.start(QStringLiteral("bash"), { FScript, QStringLiteral("stop") });
        stop.waitForFinished(60000);
    }
    TBenchServer(const TBenchServer&) = delete;
    TBenchServer& operator=(const TBenchServer&) = delete;

    QString Name(const QString& path) const { return FServer + u':' + path; }

    // Makes the company at path (a file of this machine, nobody in it) one
    // that keeps its own users, its administrator the code and password
    // given, as the office's administrator does once; the server takes it
    // from then on.
    void KeepOwnUsers(const QString& path, const QString& administrator, const QString& password)
    {
        const TServerCompany made = MakeServerCompany(Name(path), qEnvironmentVariable("TESSALY_DB_ADMIN_USER"),
            qEnvironmentVariable("TESSALY_DB_ADMIN_PASSWORD"), administrator, password);
        Conf(made.Path, made.ConfLines);
    }
    // A copy, at path, of a company that keeps its own users: the lines
    // the server takes it by, under its own path.
    void TakeCopy(const QString& path) { Conf(path, TFBServerUsers::ConfLines(path)); }

    // The company at path opened as the user, as the sign-in opens it (his
    // own name and password, the administrators' role, which the server
    // gives only to them).
    IDBConnectionPtr As(const QString& path, const QString& code, const QString& password) const
    {
        TDBConnectionParams params = TDBConnectionParams::FromSettings(Name(path));
        params.UserName = TFBServerUsers::UserName(code);
        params.Password = password;
        params.Role = TFBServerUsers::AdminRole();
        return TPayrollDB::Open(params);
    }
    // The user's sign-in to the company at path as the program takes it;
    // the connection and the session of the user it signed in. Timed into
    // the statements given, the connection is one that times what goes
    // through it (the company's opening counted whole).
    std::pair<IDBConnectionPtr, TDataSnapSessionPtr> SignIn(const QString& path, const QString& code, const QString& password,
        TBenchStatements* timed = nullptr) const
    {
        QElapsedTimer t;
        t.start();
        IDBConnectionPtr db = As(path, code, password);
        if (timed) {
            timed->Add(QStringLiteral("the company opened as the user (TPayrollDB::Open: connected, judged, upgraded where due)"), t);
            db = std::make_shared<TBenchTimed>(db, *timed);
        }
        return { db, TAppSignIn::SignInOnServer(db) };
    }

private:
    // The server reads its conf.d at each connection: a file written whole
    // under another name first.
    void Conf(const QString& path, const QString& lines)
    {
        const QString conf = qEnvironmentVariable("TESSALY_FBSERVER_CONF") + u'/' + TFBServerUsers::Alias(path) + QStringLiteral(".conf");
        QFile f(conf + QStringLiteral(".part"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(lines.toUtf8()) < 0)
            throw EDBError(QStringLiteral("Cannot write %1").arg(f.fileName()));
        f.close();
        QFile::remove(conf);
        if (!f.rename(conf))
            throw EDBError(QStringLiteral("Cannot write %1").arg(conf));
        FConfs << conf;
    }

    QTemporaryDir FDir;
    QString FScript, FServer;
    QStringList FConfs;
    QProcess FProcess;
};

// A user as the administrator makes him on the Users and Access Rights
// screens: his first password (not to be changed at his first sign-in, so
// that he signs in as the program's own sign-in would let him), the items
// granted to him alone, each with every action it offers, and the
// employees he is restricted to (none: every one).
struct TBenchUser {
    QString Code;
    QString Password;
    QStringList Rights;
    QStringList Employees;
};

// The users' binding opened whole, as both screens open it.
inline IBOPFPtr BenchUsersBinding(const IDataSnapBrokerPtr& broker)
{
    const IBOPFPtr pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, broker, SystemUser::UserOPF);
    if (!pf)
        throw EDBError(QStringLiteral("No package serves %1").arg(SystemUser::UserOPF));
    pf->Open();
    return pf;
}

// The item's row in a user's rights, with every action the item offers.
inline void BenchRightRow(const IBOPFPtr& users, const QString& right)
{
    const TAccessRightItem* item = TAccessRightItem_Repository::Instance().Find(right);
    if (!item)
        throw EDBError(QStringLiteral("No item %1 is registered").arg(right));
    const IMemDataSetPtr rows = users->Client()->GetDataSet(SystemUser::Rights);
    rows->Append();
    rows->SetValue(QStringLiteral("ObjectID"), TVariant(item->ID));
    rows->SetValue(QStringLiteral("Options"), TVariant(item->Rights));
    rows->Post();
}

// A new user's record in the binding, unsaved.
inline void BenchUserRecord(const IBOPFPtr& users, const TBenchUser& u)
{
    const IMemDataSetPtr rows = users->Records();
    rows->Append();
    rows->SetValue(QStringLiteral("Code"), TVariant(u.Code));
    rows->SetValue(QStringLiteral("Name"), TVariant(QStringLiteral("Kerani ") + u.Code));
    rows->SetValue(QStringLiteral("IsActive"), TVariant(true));
    rows->SetValue(SystemUser::NewPassword, TVariant(u.Password));
    rows->SetValue(SystemUser::ChangePassword, TVariant(false));
    if (!u.Employees.isEmpty())
        rows->SetValue(SystemUser::Employees, TVariant(u.Employees.join(u'\n')));
    rows->Post();
    for (const QString& right : u.Rights)
        BenchRightRow(users, right);
}

// Makes the users, a save each, as the administrator's broker saves them.
inline void BenchMakeUsers(const IDataSnapBrokerPtr& broker, const std::vector<TBenchUser>& users)
{
    for (const TBenchUser& u : users) {
        const IBOPFPtr pf = BenchUsersBinding(broker);
        BenchUserRecord(pf, u);
        pf->Save();
    }
}

// The office's users USER<from>..USER<to - 1>: each holding three of the
// payroll's items, every fourth restricted to three of the benchmarks'
// employees (of the first employees given).
inline std::vector<TBenchUser> BenchOfficeUsers(int from, int to, const QString& password, int employees)
{
    std::vector<TBenchUser> made;
    size_t count = 0;
    const TPayrollAccessRightDef* defs = PayrollAccessRightDefs(count);
    for (int i = from; i < to; ++i) {
        TBenchUser u { QStringLiteral("USER%1").arg(i, 3, 10, QLatin1Char('0')), password, {}, {} };
        for (int k = 0; k < 3; ++k)
            u.Rights << QString::fromUtf16(defs[(size_t(i) * 7 + size_t(k) * 13) % count].ID);
        u.Rights.removeDuplicates();
        if (i % 4 == 0)
            for (int e = 0; e < 3; ++e)
                u.Employees << BenchPayRunEmployeeCode((i * 3 + e) % employees);
        made.push_back(u);
    }
    return made;
}
