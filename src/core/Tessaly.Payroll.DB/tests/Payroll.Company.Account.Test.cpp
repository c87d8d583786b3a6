// A company on a server that keeps its own users: the office's administrator
// makes it so once, as the server's administrator; from then on each user
// connects as himself, the server checks his password, and the database
// itself holds him to what his rights give. Checked from outside the
// program: each user's own connection, any statement he likes. Through the
// server CI starts; opened directly a company needs no server users.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include "App.Backup.h"
#include "App.ServerGrants.h"
#include "App.SignIn.h"
#include "App.UserEmployeeRestriction.h"
#include "App.Users.h"
#include "DB.Firebird.h"
#include "DB.OwnObjects.h"
#include "DB.ServerUsers.h"
#include "DB.TestDatabase.h"
#include "DataSnap.Session.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Company.Account.h"
#include "Payroll.DB.h"
#include "Payroll.Seed.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Schema.h"
#include "Payroll.Upgrade.h"
#include "Payroll.WorkTables.h"
#include "Progress.h"
#include "SQL.Clauses.h"

#include "Payroll.Served.Company.h"

TEST(ServerCompany, ALocalFileKeepsTheProgramsOwnUsers)
{
    QTemporaryDir folder;
    EXPECT_THROW(MakeServerCompany(folder.filePath("local.fdb"), "SYSDBA", "x", "Boss", "long enough"), EUserError);
}

TEST(ServerCompany, EachUserSignsInAsHimselfAndTheDatabaseHoldsHimToHisRights)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    EXPECT_FALSE(company.Made.CompanyCreated);
    EXPECT_TRUE(company.Made.ConfLines.contains(company.Made.Path));

    // Nobody but the company's own users signs in now, the server's
    // administrator included.
    try {
        company.AsServerAdmin();
        ADD_FAILURE() << "the server's administrator signed in";
    } catch (const EDBError& e) {
        EXPECT_TRUE(TFBServerUsers::IsSignInRefusal(e)) << e.what();
    }
    EXPECT_THROW(company.As("Boss", "wrong password"), EDBError);
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    EXPECT_TRUE(TAppSignIn::OnServer(boss));
    EXPECT_TRUE(TFBServerUsers::IsAdministrator(boss));
    const auto session = TAppSignIn::SignInOnServer(boss);
    EXPECT_EQ(session->User(), "Boss");
    EXPECT_TRUE(session->HasRight(TAppUsers::MaintainRight()));
    // The administrator backs the company up through the server as himself
    // (File, Backup): the server's services sign him in as the company does.
    {
        QTemporaryDir folder;
        const QString backup = folder.filePath("served.fbk");
        TNullProgressSink progress;
        EXPECT_NO_THROW(TAppBackup::Backup(*TDataSnapBroker::New(boss, session), backup, progress));
        EXPECT_GT(QFileInfo(backup).size(), 0);
    }
    // No hash of a password is left in the company.
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM SY_USER WHERE Passwd IS NOT NULL"), 0);

    const QString leaveRight = QString::fromUtf16(ar_Leave_Application);
    const QString payrollRight = QString::fromUtf16(ar_Open_Payroll);
    MakeUser(boss, "nobody", "nobody's own", {});
    MakeUser(boss, "leave.clerk", "leave clerk's", { leaveRight });
    MakeUser(boss, "pay-clerk", "pay clerk's", { payrollRight });
    {
        auto tx = boss->StartTransaction();
        TAppUsers::Restrict(boss, "pay-clerk", { "E01", "E02" });
        tx->Commit();
    }
    const IDBConnectionPtr nobody = company.As("nobody", "nobody's own");
    const IDBConnectionPtr leave = company.As("leave.clerk", "leave clerk's");
    const IDBConnectionPtr pay = company.As("pay-clerk", "pay clerk's");
    EXPECT_FALSE(TFBServerUsers::IsAdministrator(pay));
    for (const IDBConnectionPtr& c : { nobody, leave, pay })
        EXPECT_NO_THROW(TAppSignIn::SignInOnServer(c));
    // Each opens the company as the program does at his sign-in: its checks
    // of the schema read what a user may read, and leave the server's own
    // view of its users standing.
    for (const auto& [user, password] : { std::pair { "Boss", kBossPasswordText }, { "nobody", "nobody's own" }, { "leave.clerk", "leave clerk's" }, { "pay-clerk", "pay clerk's" } }) {
        TDBConnectionParams p = TTestServer::Throwaway(company.Made.Path.isEmpty() ? QString() : TTestServer::DatabaseName(company.Made.Path));
        p.UserName = TFBServerUsers::UserName(user);
        p.Password = password;
        p.Role = TFBServerUsers::AdminRole();
        try {
            TPayrollDB::Open(p)->Close();
        } catch (const std::exception& e) {
            ADD_FAILURE() << user << " opens the company: " << e.what();
        }
    }
    EXPECT_EQ(Count(boss, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'").arg(TFBServerUsers::UsersView())), 1);

    // What each one's own connection reaches, whatever he asks of it.
    const struct {
        const char* Checks;
        IDBConnectionPtr Connection;
        QString Statement;
        bool Refused;
    } cases[] = {
        { "no right: no employee's wages", nobody, "SELECT Wages, NewIC, BankAccNo FROM HR_EMP", true },
        { "no right: no employee's fixed allowances", nobody, "SELECT COUNT(*) FROM HR_EMP_AL", true },
        { "no right: no entitlement", nobody, "SELECT COUNT(*) FROM LV_ENTITLE", true },
        // The dashboards show the month's pay by employee and the day's
        // leave to every user they do not bar.
        { "no right: the month's pay the dashboard shows", nobody, "SELECT COUNT(*) FROM PT_TRANS", false },
        { "no right: no rights given to himself", nobody,
            QStringLiteral("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (-1, 'NOBODY', 'AC', '%1', 1)").arg(payrollRight), true },
        { "no right: no user made active", nobody, "UPDATE SY_USER SET IsActive = 1", true },
        { "no right: the server's verifiers of the others", nobody, "SELECT COUNT(*) FROM PLG$SRP", true },
        { "leave clerk: the leave of every employee", leave, "SELECT COUNT(*) FROM LV_APP", false },
        { "leave clerk: no wages, identity or bank", leave, "SELECT Wages, NewIC, BankAccNo FROM HR_EMP", true },
        { "leave clerk: no employee changed", leave, "UPDATE HR_EMP SET BankAccNo = '1'", true },
        { "leave clerk: no pay items", leave, "SELECT COUNT(*) FROM PT_AL", true },
        { "leave clerk: no leave type changed", leave, "UPDATE LV_TYPE SET Description = 'x'", true },
        { "restricted payroll clerk: not the employees' table", pay, "SELECT Wages FROM HR_EMP", true },
        { "restricted payroll clerk: no employee's bank account changed", pay, "UPDATE HR_EMP SET BankAccNo = '1' WHERE Code = 'E03'", true },
        { "restricted payroll clerk: no employee removed", pay, "DELETE FROM HR_EMP WHERE Code = 'E04'", true },
        { "restricted payroll clerk: no right granted", pay, "DELETE FROM SY_USER_RIGHT", true },
    };
    const std::map<IDBConnectionPtr, std::pair<QString, QString>> signIns { { nobody, { "nobody", "nobody's own" } },
        { leave, { "leave.clerk", "leave clerk's" } }, { pay, { "pay-clerk", "pay clerk's" } } };
    const QString database = TTestServer::DatabaseName(company.Made.Path);
    for (const auto& c : cases) {
        // From outside: the server's own client, his own name and password.
        const auto& [user, password] = signIns.at(c.Connection);
        const QString printed = Isql(database, user, password, c.Statement);
        EXPECT_EQ(printed.contains("no permission"), c.Refused) << c.Checks << " (isql-fb): " << printed.toStdString();
        EXPECT_FALSE(printed.contains("Your user name and password are not defined")) << printed.toStdString();
        const QString refusal = Refusal([&] { c.Connection->Open(c.Statement)->Eof(); });
        EXPECT_EQ(!refusal.isEmpty(), c.Refused) << c.Checks << ": " << refusal.toStdString();
        if (c.Refused && !refusal.isEmpty() && !c.Statement.contains("PLG$")) {
            EXPECT_TRUE(refusal.startsWith("Your rights in this company do not reach this")) << c.Checks << ": " << refusal.toStdString();
        }
    }
    // The leave clerk reads the employees' names through his own view of
    // the record, which hands him no pay, identity or bank account; what
    // his rights give on the other tables he reaches as they stand.
    const auto leaveViews = TDataSnapSession::Open(boss, "leave.clerk")->Views();
    ASSERT_FALSE(leaveViews.Find("HR_EMP").isEmpty());
    EXPECT_TRUE(leaveViews.Find("LV_APP").isEmpty());
    EXPECT_EQ(Count(leave, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Name IS NOT NULL").arg(leaveViews.Find("HR_EMP"))), 4);
    EXPECT_EQ(Count(leave, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Wages IS NOT NULL OR NewIC IS NOT NULL OR BankAccNo IS NOT NULL")
                               .arg(leaveViews.Find("HR_EMP"))),
        0);
    // His leave to write, the month's pay by employee to read (the payroll
    // dashboard shows it to whoever it does not bar), no pay row to change;
    // a user of no right writes no leave; a leave clerk the dashboard bars
    // reads no pay at all.
    EXPECT_TRUE(Refusal([&] { leave->Open(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"))->Eof(); }).isEmpty());
    EXPECT_FALSE(Refusal([&] { leave->Execute(QStringLiteral("DELETE FROM PT_TRANS")); }).isEmpty());
    EXPECT_TRUE(Refusal([&] { leave->Execute(QStringLiteral("DELETE FROM LV_APP WHERE 1 = 0")); }).isEmpty());
    EXPECT_FALSE(Refusal([&] { leave->Execute(QStringLiteral("UPDATE %1 SET Name = 'x'").arg(leaveViews.Find("HR_EMP"))); }).isEmpty());
    const auto nobodyViews = TDataSnapSession::Open(boss, "nobody")->Views();
    EXPECT_FALSE(Refusal([&] { nobody->Execute(QStringLiteral("DELETE FROM LV_APP")); }).isEmpty());
    EXPECT_FALSE(Refusal([&] { nobody->Execute(QStringLiteral("UPDATE %1 SET Name = 'x'").arg(nobodyViews.Find("HR_EMP"))); }).isEmpty());
    EXPECT_EQ(Count(nobody, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Name IS NOT NULL").arg(nobodyViews.Find("HR_EMP"))), 4);
    MakeUser(boss, "leave.only", "leave only's", { leaveRight, QString::fromUtf16(ar_NotAllowedViewPayrollDashboard) });
    const IDBConnectionPtr leaveOnly = company.As("leave.only", "leave only's");
    EXPECT_NO_THROW(TAppSignIn::SignInOnServer(leaveOnly));
    for (const char* table : { "PT_TRANS", "PT_AL" })
        EXPECT_FALSE(Refusal([&] { leaveOnly->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))->Eof(); }).isEmpty()) << table;
    EXPECT_EQ(Count(leaveOnly, QStringLiteral("SELECT COUNT(*) FROM LV_APP")), 0);
    // The restricted clerk's own view holds his two employees, and changes
    // only them.
    const QString view = session->Views().IsEmpty() ? TDataSnapSession::Open(boss, "pay-clerk")->EmployeeView() : QString();
    ASSERT_FALSE(view.isEmpty());
    EXPECT_EQ(Count(pay, QStringLiteral("SELECT COUNT(*) FROM %1").arg(view)), 2);
    EXPECT_EQ(Count(pay, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Code IN ('E03', 'E04')").arg(view)), 0);
    // A payroll clerk holds the record while he pays, and changes none.
    EXPECT_FALSE(Refusal([&] { pay->Execute(QStringLiteral("UPDATE %1 SET BankAccNo = '9' WHERE Code = 'E01'").arg(view)); }).isEmpty());
    EXPECT_EQ(pay->Execute(QStringLiteral("UPDATE %1 SET Code = Code WHERE Code = 'E03'").arg(view)), 0);
    // And so from outside: his two employees, and no change of another.
    const QString own = Isql(database, "pay-clerk", "pay clerk's", QStringLiteral("SELECT LIST(Code) FROM %1").arg(view));
    EXPECT_TRUE(own.contains("E01,E02") || own.contains("E02,E01")) << own.toStdString();
    Isql(database, "pay-clerk", "pay clerk's", QStringLiteral("UPDATE %1 SET BankAccNo = '9' WHERE Code IN ('E03', 'E04')").arg(view));
    Isql(database, "pay-clerk", "pay clerk's", QStringLiteral("DELETE FROM %1 WHERE Code = 'E04'").arg(view));
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM HR_EMP WHERE Code = 'E04'"), 1);
    // His view is nobody else's.
    EXPECT_FALSE(Refusal([&] { leave->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(view))->Eof(); }).isEmpty());
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM HR_EMP WHERE BankAccNo <> '5140-1234-5678'"), 0);

    // A right taken away takes the grant with it, and the connection the
    // clerk signed in with before: his next statement there is refused in
    // plain words, and so is the same statement over a new connection.
    EXPECT_EQ(Count(leave, QStringLiteral("SELECT COUNT(*) FROM LV_ENTITLE")), 0);
    EXPECT_EQ(Count(pay, QStringLiteral("SELECT COUNT(*) FROM %1").arg(view)), 2);
    {
        auto tx = boss->StartTransaction();
        boss->Execute("DELETE FROM SY_USER_RIGHT WHERE Code = 'leave.clerk'");
        TDataSnapSession::MarkUsersChanged(boss, { "leave.clerk" });
        tx->Commit();
    }
    const QString ended = Refusal([&] { leave->Open(QStringLiteral("SELECT COUNT(*) FROM LV_ENTITLE"))->Eof(); });
    EXPECT_TRUE(ended.startsWith("The office's administrator changed your rights in this company")) << ended.toStdString();
    // Whose grants did not change keeps his connection.
    EXPECT_EQ(Count(pay, QStringLiteral("SELECT COUNT(*) FROM %1").arg(view)), 2);
    const IDBConnectionPtr again = company.As("leave.clerk", "leave clerk's");
    const QString revoked = Refusal([&] { again->Open("SELECT COUNT(*) FROM LV_ENTITLE")->Eof(); });
    EXPECT_TRUE(revoked.startsWith("Your rights in this company do not reach this")) << revoked.toStdString();
    EXPECT_EQ(TAppServerGrants::Held(boss, "leave.clerk"), TAppServerGrants::Wanted(boss, "leave.clerk"));
    again->Close();

    // Each one's sign-in finds his grants in step.
    EXPECT_NO_THROW(TAppServerGrants::Check(boss, "pay-clerk"));
    for (const IDBConnectionPtr& c : { nobody, pay })
        c->Close();
}

// A restricted clerk writes through his views, as his program does: the
// database itself refuses his write of another employee's pending item,
// leave application or attendance row, whether it makes one, moves his own
// to another or removes another's, and takes his own. Checked from outside
// (isql-fb, his own password) and through his own connection, which says
// so in plain words.
TEST(ServerCompany, TheDatabaseRefusesARestrictedClerksWriteOfAnotherEmployeesRow)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    TAppSignIn::SignInOnServer(boss);
    // Pay, leave and attendance: what his writes below go to.
    MakeRestrictedPayClerk(boss, { QString::fromUtf16(ar_Open_Payroll), QString::fromUtf16(ar_Leave_Application), QString::fromUtf16(ar_Manage_Cloud_TimeAttendance) });
    // One row of each kind for E01, his, and for E03, not his.
    const TDateTime day = TDateTime::EncodeDate(2026, 3, 2);
    for (const char* employee : { "E01", "E03" }) {
        const TVariant e(QString::fromLatin1(employee));
        boss->Execute("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Description, "
                      "AllowanceType, WorkUnit, Rate, Amount, ContribAttr) VALUES (?, ?, ?, ?, 0, ?, '----', '----', '----', 'MEAL', 'Meal', 1, 1, 10, 10, 0)",
            { TVariant(boss->NextValue("PT_AL")), TVariant(day), TVariant(day), TVariant(day), e });
        boss->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, RowVer) VALUES (?, ?, ?, ?, 'AL', 1, 0)",
            { TVariant(boss->NextValue("LV_APP")), e, TVariant(day), TVariant(day) });
        boss->Execute("INSERT INTO TA_SUMMARY (AutoKey, CalKey, TransDate, Employee, ClockStatus) VALUES (?, 0, ?, ?, 0)",
            { TVariant(boss->NextValue("TA_SUMMARY")), TVariant(day), e });
    }
    const TSQLRelationMap views = TDataSnapSession::Open(boss, "pay-clerk")->Views();
    const IDBConnectionPtr pay = company.As("pay-clerk", "pay clerk's");
    const QString database = TTestServer::DatabaseName(company.Made.Path);
    const struct {
        const char* Table;
        const char* Key;
        const char* Employee;
        // An insert of a row of the employee %2 under the key %1, into %3.
        const char* Insert;
        const char* Change; // a column of his own row to change
    } kinds[] = {
        { "PT_AL", "TransKey", "Employee",
            "INSERT INTO %3 (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Description, AllowanceType, "
            "WorkUnit, Rate, Amount, ContribAttr) VALUES (%1, '2026-03-02', '2026-03-02', '2026-03-02', 0, '%2', '----', '----', '----', 'MEAL', "
            "'Meal', 1, 1, 10, 10, 0)",
            "Amount = 12" },
        { "LV_APP", "DocKey", "Code",
            "INSERT INTO %3 (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, RowVer) VALUES (%1, '%2', '2026-03-03', '2026-03-03', 'AL', 1, 0)",
            "LeaveDay = 0.5" },
        { "TA_SUMMARY", "AutoKey", "Employee", "INSERT INTO %3 (AutoKey, CalKey, TransDate, Employee, ClockStatus) VALUES (%1, 0, '2026-03-03', '%2', 0)",
            "ClockStatus = 2" },
    };
    const QString outside = TFBServerUsers::OutsideException();
    for (const auto& k : kinds) {
        const QString table = QString::fromLatin1(k.Table), view = views.Find(table), column = QString::fromLatin1(k.Employee);
        ASSERT_FALSE(view.isEmpty()) << k.Table;
        const auto rows = [&](const char* employee) {
            return Count(boss, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'").arg(table, column, QString::fromLatin1(employee)));
        };
        const auto isql = [&](const QString& statement) { return Isql(database, "pay-clerk", "pay clerk's", statement); };
        // Another employee's row made, his own moved to another: refused.
        const QString made = isql(QString::fromLatin1(k.Insert).arg(QStringLiteral("900001"), QStringLiteral("E03"), view));
        EXPECT_TRUE(made.contains(outside)) << k.Table << ": " << made.toStdString();
        const QString moved = isql(QStringLiteral("UPDATE %1 SET %2 = 'E03' WHERE %2 = 'E01'").arg(view, column));
        EXPECT_TRUE(moved.contains(outside)) << k.Table << ": " << moved.toStdString();
        // Another's row removed or changed: out of his reach.
        isql(QStringLiteral("DELETE FROM %1 WHERE %2 = 'E03'").arg(view, column));
        isql(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = 'E03'").arg(view, QString::fromLatin1(k.Change), column));
        EXPECT_EQ(rows("E03"), 1) << k.Table;
        EXPECT_EQ(Count(boss, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'E03' AND %3").arg(table, column, QString::fromLatin1(k.Change))), 0)
            << k.Table;
        // Through his own connection: the refusal in plain words.
        const QString refusal = Refusal([&] { pay->Execute(QString::fromLatin1(k.Insert).arg(QStringLiteral("900002"), QStringLiteral("E03"), view)); });
        EXPECT_TRUE(refusal.startsWith("The company's database refused the change: employee E03 is not one of the employees you may work with"))
            << k.Table << ": " << refusal.toStdString();
        // His own: made, changed, locked by a no-op update, removed.
        EXPECT_FALSE(isql(QString::fromLatin1(k.Insert).arg(QStringLiteral("900003"), QStringLiteral("E01"), view)).contains("Statement failed"))
            << k.Table;
        EXPECT_EQ(rows("E01"), 2) << k.Table;
        EXPECT_FALSE(isql(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = 900003").arg(view, QString::fromLatin1(k.Change), QString::fromLatin1(k.Key)))
                         .contains("Statement failed"))
            << k.Table;
        EXPECT_EQ(pay->Execute(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3 = 'E01'").arg(view, QString::fromLatin1(k.Key), column)), 2) << k.Table;
        EXPECT_FALSE(isql(QStringLiteral("DELETE FROM %1 WHERE %2 = 900003").arg(view, QString::fromLatin1(k.Key))).contains("Statement failed")) << k.Table;
        EXPECT_EQ(rows("E01"), 1) << k.Table;
    }
    // His employee's record is locked through his view as his rows are.
    EXPECT_EQ(pay->Execute(QStringLiteral("UPDATE %1 SET Code = Code WHERE Code IN ('E01', 'E03')").arg(views.Find("HR_EMP"))), 1);
    // He makes nothing of the database's, a run's work table neither.
    const QString work = Isql(database, "pay-clerk", "pay clerk's", "CREATE GLOBAL TEMPORARY TABLE T_CLERK_WORK (A INTEGER)");
    EXPECT_TRUE(work.contains("There is no privilege for this operation")) << work.toStdString();
    // The open's check keeps the triggers on the company.
    TDBConnectionParams p = TTestServer::Throwaway(database);
    p.UserName = TFBServerUsers::UserName("Boss");
    p.Password = TServedCompany::kBossPassword;
    p.Role = TFBServerUsers::AdminRole();
    TPayrollDB::Open(p)->Close();
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'TS$G_PT_AL'"), 1);
    pay->Close();
}

// The database grants PUBLIC nothing but what the server keeps for its
// users' own passwords: the restricting triggers raise their refusal by a
// grant of their own. Once the administrator opened the company and signed
// in as the program does (which takes away the grant to PUBLIC an earlier
// build gave), a clerk of every employee still writes the table, a
// restricted clerk writes his employee's row through his view and is
// refused another's in the triggers' words, and each still changes his own
// password.
TEST(ServerCompany, TheDatabaseGrantsPublicNothingAndItsTriggersStillRefuse)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    {
        const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
        TAppSignIn::SignInOnServer(boss);
        MakeRestrictedPayClerk(boss);
        MakeUser(boss, "pay-all", "pay all's", { QString::fromUtf16(ar_Open_Payroll) });
        boss->Execute(QStringLiteral("GRANT USAGE ON EXCEPTION %1 TO PUBLIC").arg(TFBServerUsers::OutsideException()));
        boss->Close();
    }
    const TDBConnectionParams p = company.Params("Boss", TServedCompany::kBossPassword);
    QStringList removed;
    const IDBConnectionPtr boss = TPayrollDB::Open(p, &removed);
    EXPECT_EQ(removed, QStringList()) << "the program's own, gone without a word";
    TAppSignIn::SignInOnServer(boss);
    QStringList toPublic;
    for (IDSPtr ds = boss->Open(QStringLiteral("SELECT DISTINCT TRIM(RDB$RELATION_NAME) FROM RDB$USER_PRIVILEGES P WHERE RDB$USER = 'PUBLIC' "
                                               "AND NOT EXISTS (SELECT 1 FROM RDB$RELATIONS R WHERE R.RDB$RELATION_NAME = P.RDB$RELATION_NAME "
                                               "AND R.RDB$SYSTEM_FLAG = 1) ORDER BY 1"));
         !ds->Eof(); ds->Next())
        if (!TWorkTableList::Declares(ds->Field(0)->AsString()))
            toPublic << ds->Field(0)->AsString();
    // Beside the server's view, only every user's share of the work tables.
    EXPECT_EQ(toPublic, QStringList { TFBServerUsers::UsersView() });
    EXPECT_EQ(TWorkTables::Differing(boss, PayrollWorkTables()), QStringList());

    const QString view = TDataSnapSession::Open(boss, "pay-clerk")->Views().Find("PT_AL");
    ASSERT_FALSE(view.isEmpty());
    const IDBConnectionPtr pay = company.As("pay-clerk", "pay clerk's");
    const IDBConnectionPtr all = company.As("pay-all", "pay all's");
    EXPECT_EQ(InsertAllowance(all, QStringLiteral("PT_AL"), 900000, "E04"), QString());
    EXPECT_EQ(InsertAllowance(pay, view, 900001, "E01"), QString());
    const QString refused = InsertAllowance(pay, view, 900002, "E03");
    EXPECT_TRUE(refused.startsWith("The company's database refused the change: employee E03 is not one of the employees you may work with"))
        << refused.toStdString();
    EXPECT_NO_THROW(TAppSignIn::ChangePassword(pay, "pay-clerk", "pay clerk's", "the clerk's very own"));
    EXPECT_NO_THROW(TAppSignIn::ChangePassword(all, "pay-all", "pay all's", "all's very own"));
    pay->Close();
    all->Close();
    company.As("pay-clerk", "the clerk's very own")->Close();
    company.As("pay-all", "all's very own")->Close();
    boss->Close();
}

// "--create-server-account" cut off anywhere can be run again: it finishes
// what was left (the administrator with the password given this time, the
// other users, the lines for databases.conf), and on a company that keeps
// its users already it says so and gives its lines, changing nothing. Each
// state a cut-off run leaves, made as it leaves it.
TEST(ServerCompany, AnAccountMakingCutOffIsRunAgain)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    RegisterPayrollAccessRights();
    const QString serverAdmin = TTestServer::AdminUser(), serverPassword = TTestServer::AdminPassword();
    const QString first = QStringLiteral("boss's first 1"), again = QStringLiteral("boss's again 2");
    const struct {
        const char* Checks;
        // What the run did before it was cut off, on the company as the
        // server's administrator signs in to it.
        std::function<void(const TPayrollSeed& seed)> Left;
        bool Kept; // its lines were in databases.conf already
    } cases[] = {
        { "cut off after the administrator went in, before the others",
            [&](const TPayrollSeed& seed) {
                TDBConnectionParams as = TTestServer::Throwaway(seed.DatabaseName());
                as.UserName = serverAdmin;
                as.Password = serverPassword;
                const IDBConnectionPtr c = TPayrollDB::Open(as);
                TAppSignIn::MakeServerAdministrator(c, QStringLiteral("Boss"));
                c->Close();
                TFBServerUsers::AddThroughService(as, QStringLiteral("Boss"), first, true);
            },
            false },
        { "cut off after every user went in, before the lines were printed",
            [&](const TPayrollSeed& seed) { MakeServerCompany(seed.DatabaseName(), serverAdmin, serverPassword, QStringLiteral("Boss"), first); }, false },
        { "cut off while the server made its user table, before its view",
            [&](const TPayrollSeed& seed) {
                TDBConnectionParams as = TTestServer::Throwaway(seed.DatabaseName());
                as.UserName = serverAdmin;
                as.Password = serverPassword;
                const IDBConnectionPtr c = TFBDatabase::Open(as);
                c->ExecuteDDL(QStringLiteral("CREATE TABLE PLG$SRP (PLG$USER_NAME SEC$USER_NAME NOT NULL PRIMARY KEY, PLG$VERIFIER VARCHAR(128) "
                                             "CHARACTER SET OCTETS NOT NULL, PLG$SALT VARCHAR(32) CHARACTER SET OCTETS NOT NULL, PLG$COMMENT "
                                             "RDB$DESCRIPTION, PLG$FIRST SEC$NAME_PART, PLG$MIDDLE SEC$NAME_PART, PLG$LAST SEC$NAME_PART, "
                                             "PLG$ATTRIBUTES RDB$DESCRIPTION, PLG$ACTIVE BOOLEAN)"));
                c->Close();
            },
            false },
        { "run to its end, its lines in databases.conf: nothing to do but say so",
            [&](const TPayrollSeed& seed) { MakeServerCompany(seed.DatabaseName(), serverAdmin, serverPassword, QStringLiteral("Boss"), first); }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        TPayrollSeed seed;
        seed.Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name, IsActive) VALUES (?, 'clerk', 'Clerk', 1)", { TVariant(seed.Db->NextValue("SY_USER")) });
        seed.Db->Close();
        seed.Db.reset();
        const QString path = seed.DatabaseName().mid(seed.DatabaseName().indexOf(u':') + 1);
        c.Left(seed);
        QString conf;
        if (c.Kept)
            conf = TTestServer::AddConf(TFBServerUsers::Alias(path), TFBServerUsers::ConfLines(path).toUtf8());
        TServerCompany made;
        try {
            made = MakeServerCompany(seed.DatabaseName(), serverAdmin, serverPassword, QStringLiteral("Boss"), again);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "run again: " << e.what();
        }
        EXPECT_EQ(made.AlreadyKept, c.Kept);
        EXPECT_EQ(made.ConfLines, TFBServerUsers::ConfLines(path));
        EXPECT_EQ(made.Users, c.Kept ? QStringList() : QStringList { "clerk" });
        if (!c.Kept)
            conf = TTestServer::AddConf(TFBServerUsers::Alias(path), made.ConfLines.toUtf8());
        // The administrator signs in with the password of the run that
        // finished the company; the clerk is the server's user.
        TDBConnectionParams boss = TTestServer::Throwaway(seed.DatabaseName());
        boss.UserName = TFBServerUsers::UserName("Boss");
        boss.Password = c.Kept ? first : again;
        boss.Role = TFBServerUsers::AdminRole();
        try {
            const IDBConnectionPtr b = TPayrollDB::Open(boss);
            EXPECT_TRUE(TFBServerUsers::IsAdministrator(b));
            EXPECT_TRUE(TFBServerUsers::Exists(b, QStringLiteral("clerk")));
            EXPECT_EQ(Count(b, "SELECT COUNT(*) FROM SY_USER WHERE Passwd IS NOT NULL"), 0);
            b->Close();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the administrator's sign-in: " << e.what();
        }
        QFile::remove(conf);
    }
}

// A backup of a company that keeps its users carries their logins, each
// with his password, the administrator's role on the server, every user's
// grants and the record that they were followed; the crafter's copy of it
// adds a login of his own with that role. Restored, by File, Restore's own
// call or by another tool, and made a served company again
// (--create-server-account): from outside (isql-fb) no old password signs
// in, nor the crafter's, only the administrator named with the password
// given; his sign-in follows every user again; the restore names what it
// removed.
TEST(ServerCompany, AnAccountMakingOfARestoredCopyLetsNoOldPasswordIn)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const QString database = TTestServer::DatabaseName(company.Made.Path);
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    const auto session = TAppSignIn::SignInOnServer(boss);
    MakeUser(boss, "clerk2", "clerk2's own", { QString::fromUtf16(ar_Open_Payroll), QString::fromUtf16(ar_Maintain_Employee) });
    MakeUser(boss, "leave.clerk", "leave clerk's", { QString::fromUtf16(ar_Leave_Application) });
    const auto followed = [](const IDBConnectionPtr& c) {
        return c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_REGISTRY WHERE RName = ?"), { TVariant(TFBServerUsers::FollowedRecord()) })->Field(0)->AsInteger();
    };
    ASSERT_EQ(followed(boss), 1);
    const std::pair<const char*, const char*> old[] = { { "Boss", kBossPasswordText }, { "clerk2", "clerk2's own" }, { "leave.clerk", "leave clerk's" },
        { "MALLORY", "mallory's own" } };
    const auto signsIn = [](const QString& db, const char* user, const char* password) {
        const QString printed = Isql(db, QString::fromLatin1(user), QString::fromLatin1(password), "SELECT COUNT(*) FROM HR_EMP");
        return !printed.contains("Your user name and password are not defined");
    };
    EXPECT_TRUE(signsIn(database, "clerk2", "clerk2's own"));

    QTemporaryDir folder;
    TNullProgressSink progress;
    const QString backup = folder.filePath("served.fbk");
    TAppBackup::Backup(*TDataSnapBroker::New(boss, session), backup, progress);
    // The crafter's copy: the backup restored elsewhere, a login of his own
    // put in as the server puts one in, the administrator's role with it.
    const QString crafted = TTestServer::DatabaseName(folder.filePath("crafted.fdb"));
    TFBDatabase::Restore(backup, TTestServer::Throwaway(crafted));
    TDBConnectionParams serverAdmin = TTestServer::Throwaway(crafted);
    serverAdmin.UserName = TTestServer::AdminUser();
    serverAdmin.Password = TTestServer::AdminPassword();
    serverAdmin.Role.clear();
    TFBServerUsers::AddThroughService(serverAdmin, "MALLORY", "mallory's own", true);
    const QString craftedBackup = folder.filePath("crafted.fbk");
    TFBDatabase::Backup(TTestServer::Throwaway(crafted), craftedBackup);

    for (const bool program : { true, false }) {
        SCOPED_TRACE(program ? "restored by File, Restore" : "restored by another tool");
        const QString restored = TTestServer::DatabaseName(folder.filePath(program ? "restored.fdb" : "other.fdb"));
        if (program) {
            const QStringList removed = TAppBackup::Restore(*TDataSnapBroker::New(boss, session), craftedBackup, restored, progress, TPayrollDB::CheckRestored);
            for (const char* named : { "role RDB$ADMIN granted to user BOSS", "role RDB$ADMIN granted to user MALLORY", "logins BOSS, CLERK2, LEAVE.CLERK, MALLORY" })
                EXPECT_TRUE(removed.contains(QLatin1String(named))) << named << " in " << removed.join(", ").toStdString();
            // The clerks' grants of their rights, counted.
            EXPECT_TRUE(std::any_of(removed.begin(), removed.end(), [](const QString& n) { return n.endsWith(" grants to user CLERK2"); }))
                << removed.join(", ").toStdString();
            const IDBConnectionPtr there = TFBDatabase::Open(TTestServer::Throwaway(restored));
            EXPECT_EQ(Count(there, QStringLiteral("SELECT COUNT(*) FROM %1").arg(TFBServerUsers::UsersTable())), 0);
            EXPECT_EQ(followed(there), 0);
            EXPECT_EQ(Count(there, "SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER_TYPE = 8 AND (RDB$PRIVILEGE = 'M' "
                                   "OR RDB$USER IN ('CLERK2', 'LEAVE.CLERK', 'MALLORY'))"),
                0);
            there->Close();
        } else {
            TFBDatabase::Restore(craftedBackup, TTestServer::Throwaway(restored));
        }
        const TServerCompany made
            = MakeServerCompany(restored, TTestServer::AdminUser(), TTestServer::AdminPassword(), QStringLiteral("Boss"), QStringLiteral("boss's new 2"));
        EXPECT_EQ(made.Users, (QStringList { "clerk2", "leave.clerk" }));
        const QString conf = TTestServer::AddConf(TFBServerUsers::Alias(made.Path), made.ConfLines.toUtf8());
        for (const auto& [user, password] : old)
            EXPECT_FALSE(signsIn(restored, user, password)) << user << " with his old password";
        EXPECT_TRUE(signsIn(restored, "Boss", "boss's new 2"));
        try {
            TDBConnectionParams p = TTestServer::Throwaway(restored);
            p.UserName = TFBServerUsers::UserName("Boss");
            p.Password = QStringLiteral("boss's new 2");
            p.Role = TFBServerUsers::AdminRole();
            const IDBConnectionPtr newBoss = TPayrollDB::Open(p);
            std::vector<std::pair<QString, bool>> users;
            for (const TFBServerUsers::TUser& u : TFBServerUsers::Users(newBoss))
                users.emplace_back(u.Name, u.Administrator);
            std::sort(users.begin(), users.end());
            EXPECT_EQ(users, (std::vector<std::pair<QString, bool>> { { "BOSS", true }, { "CLERK2", false }, { "LEAVE.CLERK", false } }));
            // His sign-in follows every user: each holds his rights' grants
            // again, and no more.
            TAppSignIn::SignInOnServer(newBoss);
            const auto texts = [](const TAppServerGrants::TGrants& grants) {
                QStringList t;
                for (const TAppServerGrants::TGrant& g : grants)
                    t << g.Text();
                return t.join(", ").toStdString();
            };
            for (const char* user : { "clerk2", "leave.clerk" }) {
                EXPECT_FALSE(TAppServerGrants::Wanted(newBoss, user).empty()) << user;
                EXPECT_EQ(texts(TAppServerGrants::Held(newBoss, user)), texts(TAppServerGrants::Wanted(newBoss, user))) << user;
            }
            newBoss->Close();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the administrator's sign-in: " << e.what();
        }
        QFile::remove(conf);
    }
    boss->Close();
}

// A company of its own users one version behind is upgraded as its
// administrator opens it when nobody else has it open: the server's own
// reading of the company as its security database is nobody's. Another
// user's connection still stops the upgrade, counted alone.
TEST(ServerCompany, AnUpgradeCountsTheUsersAttachedNotTheServer)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    {
        const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
        TAppSignIn::SignInOnServer(boss);
        MakeUser(boss, "clerk", "clerk's own", {});
        TPayrollUpgrade::WriteVersion(boss, { TPayrollSchema::Major, TPayrollSchema::Minor - 1 });
        boss->Close();
    }
    const TDBConnectionParams p = company.Params("Boss", TServedCompany::kBossPassword);
    const IDBConnectionPtr clerk = company.As("clerk", "clerk's own");
    try {
        TPayrollDB::Open(p)->Close();
        ADD_FAILURE() << "upgraded a company the clerk has open";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_UpgradeUsersAttached, { p.Database, "1" }));
    }
    clerk->Close();
    try {
        const IDBConnectionPtr c = TPayrollDB::Open(p);
        EXPECT_EQ(TPayrollUpgrade::ReadVersion(c), TPayrollUpgrade::Current());
        c->Close();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the administrator alone: " << e.what();
    }
}

// The program's own objects are judged by what they are, never by their
// names. A restricting trigger of the program's name whose body is
// another's (one that sets every allowance a clerk saves to 1.00) goes as
// the administrator opens the company, named, and his sign-in makes it
// again as the program makes it; the program's own others stay. The
// upgrade's guard procedure a served upgrade cut off left goes without a
// word and the upgrade goes on; one of its name of another's making is
// named.
TEST(ServerCompany, TheDatabaseKeepsTheProgramsOwnObjectsByWhatTheyAre)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const TDBConnectionParams p = company.Params("Boss", TServedCompany::kBossPassword);
    const QString payTrigger = QStringLiteral("TS$G_PT_AL"), recordTrigger = QStringLiteral("TS$G_HR_EMP");
    const auto source = [&](const IDBConnectionPtr& c, const QString& trigger) { return TDBOwnObjects::Stored(c, QStringLiteral("trigger"), trigger); };
    QString guard;
    TDBStoredObject recordMade;
    {
        const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
        TAppSignIn::SignInOnServer(boss);
        MakeRestrictedPayClerk(boss);
        recordMade = source(boss, recordTrigger);
        for (const TDBOwnObject& o : TDBOwnObjects::Of(boss))
            if (o.Name == u"UPGRADE_GUARD")
                guard = o.Statement;
        ASSERT_FALSE(guard.isEmpty());
        boss->ExecuteDDL(QStringLiteral("RECREATE TRIGGER \"%1\" FOR PT_AL ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 32000 AS\n"
                                        "BEGIN\n  IF (NOT DELETING) THEN NEW.Amount = 1;\nEND")
                             .arg(payTrigger));
        // As a served upgrade cut off after its first script leaves it.
        boss->ExecuteDDL(guard);
        TPayrollUpgrade::WriteVersion(boss, { TPayrollSchema::Major, TPayrollSchema::Minor - 1 });
        boss->Close();
    }
    QStringList removed;
    {
        const IDBConnectionPtr boss = TPayrollDB::Open(p, &removed);
        EXPECT_EQ(removed.join(", ").toStdString(), QStringLiteral("trigger %1 on PT_AL").arg(payTrigger).toStdString());
        EXPECT_EQ(TPayrollUpgrade::ReadVersion(boss), TPayrollUpgrade::Current());
        EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'UPGRADE_GUARD'"), 0);
        EXPECT_EQ(source(boss, recordTrigger), recordMade) << "the program's own stays as it was";
        EXPECT_TRUE(source(boss, payTrigger).Source.isEmpty());
        TAppSignIn::SignInOnServer(boss);
        EXPECT_EQ(TDBOwnObjects::Judge(boss, TDBOwnObjects::Of(boss), QStringLiteral("trigger"), payTrigger), TDBOwnObjects::TVerdict::Kept);
        boss->Close();
    }
    // The clerk's save runs nothing of the other's body, and the made
    // trigger holds him to his employees.
    const QString view = TDataSnapSession::Open(company.As("Boss", TServedCompany::kBossPassword), "pay-clerk")->Views().Find("PT_AL");
    ASSERT_FALSE(view.isEmpty());
    const IDBConnectionPtr pay = company.As("pay-clerk", "pay clerk's");
    EXPECT_EQ(InsertAllowance(pay, view, 900001, "E01"), QString());
    EXPECT_FALSE(InsertAllowance(pay, view, 900002, "E03").isEmpty());
    pay->Close();
    {
        const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
        EXPECT_EQ(boss->Open("SELECT Amount FROM PT_AL WHERE TransKey = 900001")->Field(0)->AsCurrency(), Currency::FromUnits(10));
        boss->ExecuteDDL(QString(guard).replace(QStringLiteral("EXECUTE STATEMENT STMT;"), QStringLiteral("EXECUTE STATEMENT STMT || ' ';")));
        boss->Close();
    }
    const IDBConnectionPtr boss = TPayrollDB::Open(p, &removed);
    EXPECT_EQ(removed.join(", ").toStdString(), "procedure UPGRADE_GUARD");
    boss->Close();
}

// The runs' work tables are the administrator's to make: a company whose
// tables are not all as this build declares them (one missing, one of
// another definition, a stray table of the name) is refused to another
// user in words, and left as it stands; the administrator's open makes
// them as declared, drops the stray one naming it, and the other user then
// opens the company.
TEST(ServerCompany, AnotherUserWaitsForTheAdministratorToMakeTheWorkTables)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    QString database;
    {
        const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
        database = boss->DatabaseName();
        MakeUser(boss, "clerk", "clerk's own", {});
        boss->ExecuteDDL(QStringList { "DROP TABLE T_EMPLOYEES_4", "DROP TABLE T_RUNS_1",
            "CREATE GLOBAL TEMPORARY TABLE T_RUNS_1 (PRKey INTEGER NOT NULL) ON COMMIT PRESERVE ROWS",
            "CREATE GLOBAL TEMPORARY TABLE T_ZZ (A INTEGER) ON COMMIT PRESERVE ROWS" });
        boss->Close();
    }
    try {
        TPayrollDB::Open(company.Params("clerk", "clerk's own"))->Close();
        ADD_FAILURE() << "the clerk opened the company";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_CompanyWorkTablesNotMade, { database }));
    }
    {
        const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
        EXPECT_EQ(TWorkTables::Differing(boss, PayrollWorkTables()), (QStringList { "T_EMPLOYEES_4", "T_RUNS_1" }));
        EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'T_ZZ'"), 1);
        boss->Close();
    }
    QStringList removed;
    const IDBConnectionPtr boss = TPayrollDB::Open(company.Params("Boss", TServedCompany::kBossPassword), &removed);
    EXPECT_EQ(removed, QStringList { "table T_ZZ" });
    EXPECT_EQ(TWorkTables::Differing(boss, PayrollWorkTables()), QStringList());
    boss->Close();
    EXPECT_NO_THROW(TPayrollDB::Open(company.Params("clerk", "clerk's own"))->Close());
}

// A company one step of this build behind is the administrator's to bring
// up: another user who opens it first is told so in words, and the
// company is left as it stands until the administrator opens it.
TEST(ServerCompany, AnotherUserWaitsForTheAdministratorToUpgradeTheCompany)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    QString behind;
    {
        const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
        MakeUser(boss, "clerk", "clerk's own", {});
        behind = QString::number(TPayrollSchema::Minor - 1);
        boss->Execute("UPDATE SY_REGISTRY SET RValue = ? WHERE RName = 'db.version.minor'", { TVariant(behind) });
        boss->Close();
    }
    try {
        TPayrollDB::Open(company.Params("clerk", "clerk's own"))->Close();
        ADD_FAILURE() << "the clerk opened the company";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_CompanyUpgradeNeedsAdministrator, { TTestServer::DatabaseName(company.Made.Path) })) << e.Message().toStdString();
    }
    {
        const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
        EXPECT_EQ(Count(boss, QStringLiteral("SELECT COUNT(*) FROM SY_REGISTRY WHERE RName = 'db.version.minor' AND RValue = '%1'").arg(behind)), 1);
        boss->Close();
    }
    TPayrollDB::Open(company.Params("Boss", TServedCompany::kBossPassword))->Close();
    EXPECT_NO_THROW(TPayrollDB::Open(company.Params("clerk", "clerk's own"))->Close());
}

TEST(ServerCompany, AUserChangesHisOwnPasswordOnTheServer)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    MakeUser(boss, "clerk", "set by boss", {});
    {
        auto tx = boss->StartTransaction();
        TUserSetting setting;
        setting.ChangePassword = true;
        TAppUsers::WriteSetting(boss, "clerk", setting);
        tx->Commit();
    }
    // The administrator's connection changes no other user's password, and
    // not his own in the other's name.
    EXPECT_THROW(TAppSignIn::ChangePassword(boss, "clerk", TServedCompany::kBossPassword, "the boss's new one"), EUserError);
    company.As("Boss", TServedCompany::kBossPassword)->Close();
    const IDBConnectionPtr clerk = company.As("clerk", "set by boss");
    EXPECT_TRUE(TAppSignIn::MustChangePassword(clerk, "clerk"));
    EXPECT_THROW(TAppSignIn::ChangePassword(clerk, "clerk", "not the current", "his very own"), EUserError);
    TAppSignIn::ChangePassword(clerk, "clerk", "set by boss", "his very own");
    EXPECT_FALSE(TAppSignIn::MustChangePassword(clerk, "clerk"));
    clerk->Close();
    EXPECT_THROW(company.As("clerk", "set by boss"), EDBError);
    company.As("clerk", "his very own")->Close();
    // The administrator's word before what cannot be undone is the
    // server's check of his password too.
    EXPECT_NO_THROW(TAppUsers::ConfirmAdministrator(boss, "Boss", TServedCompany::kBossPassword));
    EXPECT_THROW(TAppUsers::ConfirmAdministrator(boss, "Boss", "not his"), EUserError);
    EXPECT_THROW(TAppUsers::ConfirmAdministrator(boss, "clerk", "his very own"), EUserError);
}

// A settings file others may read is made its owner's; the answer says
// whether it held a password, which start-up then tells.
TEST(CompanyAccount, ASettingsFileWithAPasswordIsItsOwnersAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Tessaly.ini");
    const auto write = [&](const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    };
    write("[Company]\nLast=/data/acme.fdb\n");
    EXPECT_FALSE(TDBConnectionParams::SecureSettingsFile(path));
    EXPECT_FALSE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    write("[Database]\nUserName=TESSALY\nPassword=secret\n");
    EXPECT_TRUE(TDBConnectionParams::SecureSettingsFile(path));
    EXPECT_FALSE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(TDBConnectionParams::SecureSettingsFile(path));
}
