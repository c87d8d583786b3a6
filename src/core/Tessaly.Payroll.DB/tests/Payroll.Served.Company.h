#pragma once
// A company made a server company of its own users, as the office's
// administrator makes it (--create-server-account), and how its users reach
// it from outside the program: each one's own connection, and the server's
// own client (isql-fb) signed in as him.

#include <gtest/gtest.h>

#include <functional>

#include <QtCore/QFile>

#include "App.ServerGrants.h"
#include "App.SignIn.h"
#include "App.Users.h"
#include "DB.Firebird.h"
#include "DB.ServerUsers.h"
#include "DB.TestDatabase.h"
#include "DataSnap.Session.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Company.Account.h"
#include "Payroll.Seed.h"

inline constexpr const char* kBossPasswordText = "boss's own 1";

// A company made a server company of its own users, its lines in the test
// server's databases.conf while it stands.
class TServedCompany {
public:
    TServedCompany()
    {
        // The payroll rights and what the database grants by them.
        RegisterPayrollAccessRights();
        FServerAdmin = qEnvironmentVariable("TESSALY_DB_ADMIN_USER");
        FServerAdminPassword = qEnvironmentVariable("TESSALY_DB_ADMIN_PASSWORD");
        const QString conf = qEnvironmentVariable("TESSALY_FBSERVER_CONF");
        if (FServerAdminPassword.isEmpty() || conf.isEmpty())
            throw EDBError(QStringLiteral("the test server names its administrator and its conf.d (scripts/fbserver.sh)"));
        for (const char* code : { "E01", "E02", "E03", "E04" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            e.Wages = Currency::FromUnits(4000);
            FSeed.Employee(e);
        }
        FSeed.Db->Execute("UPDATE HR_EMP SET NewIC = '850615-14-5001', BankAccNo = '5140-1234-5678'");
        // The server reads a company's lines as it opens it: nobody has it
        // open when they go in.
        FSeed.Db->Close();
        FSeed.Db.reset();
        Made = MakeServerCompany(FSeed.DatabaseName(), FServerAdmin, FServerAdminPassword, QStringLiteral("Boss"), kBossPassword);
        FConf = TTestServer::AddConf(TFBServerUsers::Alias(Made.Path), Made.ConfLines.toUtf8());
    }
    ~TServedCompany()
    {
        QFile::remove(FConf);
    }
    // What the program signs the user in with, and his own connection so.
    TDBConnectionParams Params(const QString& code, const QString& password) const
    {
        TDBConnectionParams p = TTestServer::Throwaway(FSeed.DatabaseName());
        p.UserName = TFBServerUsers::UserName(code);
        p.Password = password;
        p.Role = TFBServerUsers::AdminRole();
        return p;
    }
    IDBConnectionPtr As(const QString& code, const QString& password) const { return TFBDatabase::Open(Params(code, password)); }
    IDBConnectionPtr AsServerAdmin() const
    {
        TDBConnectionParams p = TTestServer::Throwaway(FSeed.DatabaseName());
        p.UserName = FServerAdmin;
        p.Password = FServerAdminPassword;
        return TFBDatabase::Open(p);
    }
    static inline const QString kBossPassword = QString::fromLatin1(kBossPasswordText);
    TServerCompany Made;

private:
    TPayrollSeed FSeed;
    QString FServerAdmin, FServerAdminPassword, FConf;
};

// The refusal of a statement by the database, in the program's words; empty
// when it ran.
inline QString Refusal(const std::function<void()>& statement)
{
    try {
        statement();
    } catch (const EDBError& e) {
        return e.Message();
    }
    return QString();
}

// A pending allowance of the employee under the key, written into the
// table or view as the writer's connection writes it: the database's
// refusal, empty when it took it.
inline QString InsertAllowance(const IDBConnectionPtr& writer, const QString& into, int key, const char* employee)
{
    return Refusal([&] {
        writer->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                                       "Description, AllowanceType, WorkUnit, Rate, Amount, ContribAttr) VALUES (%2, '2026-03-02', '2026-03-02', "
                                       "'2026-03-02', 0, '%3', '----', '----', '----', 'MEAL', 'Meal', 1, 1, 10, 10, 0)")
                            .arg(into)
                            .arg(key)
                            .arg(QLatin1String(employee)));
    });
}

// What the server's own client (isql-fb) prints for the statement, signed
// in as the user with his own password.
inline QString Isql(const QString& database, const QString& user, const QString& password, const QString& statement)
{
    return TTestServer::Isql(database, TFBServerUsers::UserName(user), password, statement);
}

inline int Count(const IDBConnectionPtr& c, const QString& sql)
{
    return c->Open(sql)->Field(0)->AsInteger();
}

// A user the administrator makes, as the Users screen's save does: the
// server user, his row and his rights, in one transaction.
inline void MakeUser(const IDBConnectionPtr& boss, const QString& code, const QString& password, const QStringList& rights)
{
    auto tx = boss->StartTransaction();
    TFBServerUsers::Create(boss, code, password, false);
    boss->Execute("INSERT INTO SY_USER (AutoKey, Code, Name, IsActive) VALUES (?, ?, ?, 1)", { TVariant(boss->NextValue("SY_USER")), TVariant(code), TVariant(code) });
    for (const QString& right : rights)
        boss->Execute("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (?, ?, 'AC', ?, 1)",
            { TVariant(boss->NextValue("SY_USER_RIGHT")), TVariant(code), TVariant(right) });
    TDataSnapSession::MarkUsersChanged(boss, { code });
    tx->Commit();
}

// A payroll clerk ("pay-clerk", his password "pay clerk's") restricted to
// E01 and E02, as the administrator makes him, holding the rights given
// (payroll alone unless told).
inline void MakeRestrictedPayClerk(const IDBConnectionPtr& boss, QStringList rights = {})
{
    if (rights.isEmpty())
        rights << QString::fromUtf16(ar_Open_Payroll);
    MakeUser(boss, "pay-clerk", "pay clerk's", rights);
    auto tx = boss->StartTransaction();
    TAppUsers::Restrict(boss, "pay-clerk", { "E01", "E02" });
    tx->Commit();
}
