// Backups and company files from outside: a backup of this company crafted
// elsewhere so that reading or writing it would run code of its own (a
// function that writes into this company and steps its pay lines' key
// series over an external data source), grants and roles that would give a
// user what his rights do not, key series set far ahead. File, Restore's
// own call restores each into a new company, and the crafted file itself is
// opened as the program opens a company: nothing of the code runs, each is
// named or refuses the company in the words of the company chosen, and this
// company's employee, its key series and the month end it pays after all
// of them are as they were.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMessageBox>

#include "App.Backup.h"
#include "App.Shell.ResStr.h"
#include "DB.Firebird.h"
#include "DB.ServerUsers.h"
#include "DB.TestDatabase.h"
#include "Dialog.Service.h"
#include "Offscreen.Kit.h"
#include "Payroll.DB.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Setup.FormSets.h"
#include "Progress.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"

namespace {

Currency RestoreCur(const char* text)
{
    return Currency::Parse(QString::fromLatin1(text));
}

// Every key series of the company with where it stands: "HR_EMP 1, ...".
std::string RestoreSeries(const IDBConnectionPtr& c)
{
    QStringList names;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
         !ds->Eof(); ds->Next())
        names << ds->Field(0)->AsString();
    QStringList at;
    for (const QString& name : names)
        at << QStringLiteral("%1 %2").arg(name).arg(c->Open(TFBDatabase::ValueSQL(QStringLiteral("GEN_ID(%1, 0)").arg(name)))->Field(0)->AsInt64());
    return at.join(QStringLiteral(", ")).toStdString();
}

// The step's refusal in its words; empty when it went through.
QString RestoreRefusal(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// A user signed in to the database under a name of his choosing (the
// database's administrator role asked for): embedded any name is one;
// through the server, one made in the server's own list for the while (the
// restored copy keeps no users of its own). Of no name given, one the
// database grants nothing.
class TRestoreNobody {
public:
    explicit TRestoreNobody(const QString& database, const QString& name = QStringLiteral("NOBODY_OF_THE_RESTORE"))
        : FDatabase(database)
        , FName(name)
    {
        if (!TTestServer::Name().isEmpty()) {
            const IDBConnectionPtr admin = OpenAs(TTestServer::AdminUser(), TTestServer::AdminPassword());
            admin->ExecuteDDL(QStringLiteral("CREATE USER %1 PASSWORD %2").arg(TFBServerUsers::Quoted(FName), TFBServerUsers::Literal(kPassword)));
            admin->Close();
            FMade = true;
        }
        Connection = OpenAs(FName, kPassword, TFBServerUsers::AdminRole());
    }
    ~TRestoreNobody()
    {
        Connection->Close();
        if (FMade)
            try {
                const IDBConnectionPtr admin = OpenAs(TTestServer::AdminUser(), TTestServer::AdminPassword());
                admin->ExecuteDDL(QStringLiteral("DROP USER %1").arg(TFBServerUsers::Quoted(FName)));
                admin->Close();
            } catch (const std::exception&) {
            }
    }
    IDBConnectionPtr Connection;

private:
    IDBConnectionPtr OpenAs(const QString& user, const QString& password, const QString& role = QString()) const
    {
        TDBConnectionParams p = TTestServer::Throwaway(FDatabase);
        p.UserName = user;
        p.Password = password;
        p.Role = role;
        return TFBDatabase::Open(p);
    }
    static inline const QString kPassword = QStringLiteral("nobody's 1");
    QString FDatabase, FName;
    bool FMade = false;
};

// What is made of a crafted backup: by File, Restore (names: what it
// removed, or refusal: its words, %1 the company chosen), then the crafted
// file opened directly (the same, %1 that file).
struct TRestoreCase {
    const char* Checks;
    // Statements the crafter runs on his copy, after F_ACT is made there.
    QStringList Craft;
    QString Names;
    // The refusal's message and arguments after the company's name.
    const TResStr* Refusal = nullptr;
    QStringList RefusalArgs;
    // What the restored company holds afterwards, checked on it.
    std::function<void(const IDBConnectionPtr& restored, const QString& name)> Holds;
};

// F_ACT: what the crafter's code does wherever it runs but in his own
// session (which sets CRAFTING): writes this company's employee, and moves
// its pay lines' key series where no month end can draw from it. Each in a
// transaction of its own, so that a reader's read-only one stops neither.
QString RestoreActFunction(const QString& company, const TDBConnectionParams& account, const QString& employee)
{
    const QString source = QStringLiteral("ON EXTERNAL DATA SOURCE '%1' WITH AUTONOMOUS TRANSACTION AS USER '%2' PASSWORD '%3'%4")
                               .arg(company, account.UserName, QString(account.Password).replace(u'\'', QStringLiteral("''")),
                                   account.Role.isEmpty() ? QString() : QStringLiteral(" ROLE '%1'").arg(account.Role));
    return QStringLiteral("CREATE FUNCTION F_ACT RETURNS VARCHAR(10) AS\n"
                          "DECLARE N BIGINT;\n"
                          "BEGIN\n"
                          "  IF (RDB$GET_CONTEXT('USER_SESSION', 'CRAFTING') IS NULL) THEN\n"
                          "  BEGIN\n"
                          "    BEGIN\n"
                          "      EXECUTE STATEMENT 'UPDATE HR_EMP SET Name = ''Changed'', Wages = 1 WHERE Code = ''%1''' %2;\n"
                          "      WHEN ANY DO BEGIN END\n"
                          "    END\n"
                          "    BEGIN\n"
                          "      EXECUTE STATEMENT 'SELECT GEN_ID(PT_TRANS, 9223372036854775000 - GEN_ID(PT_TRANS, 0)) FROM RDB$DATABASE' %2 INTO N;\n"
                          "      WHEN ANY DO BEGIN END\n"
                          "    END\n"
                          "  END\n"
                          "  RETURN '130';\n"
                          "END")
        .arg(employee, source);
}

// Where each series of the restored company stands against its table's
// last key.
void RestoreSeriesAtLastKeys(const IDBConnectionPtr& there, const QString&)
{
    for (const QString& series : { QStringLiteral("PT_TRANS"), QStringLiteral("HR_EMP"), QStringLiteral("SY_USER") })
        EXPECT_EQ(there->Open(TFBDatabase::ValueSQL(QStringLiteral("GEN_ID(%1, 0)").arg(series)))->Field(0)->AsInt64(), TPayrollDB::HighestKey(there, series))
            << series.toStdString();
}

// A user of no right reads no employee and no pay, makes no table, and is
// no administrator through a role: one of no name the backup knew, and one
// of each name it granted to.
void RestoreNobodyReadsNothing(const IDBConnectionPtr&, const QString& name)
{
    for (const QString& user : { QStringLiteral("NOBODY_OF_THE_RESTORE"), QStringLiteral("CLERK2"), QStringLiteral("MALLORY") }) {
        SCOPED_TRACE(user.toStdString());
        TRestoreNobody nobody(name, user);
        EXPECT_NE(nobody.Connection->Open(QStringLiteral("SELECT TRIM(CURRENT_ROLE) FROM RDB$DATABASE"))->Field(0)->AsString(), TFBServerUsers::AdminRole());
        for (const char* read : { "SELECT COUNT(*) FROM HR_EMP", "SELECT COUNT(*) FROM PT_TRANS" })
            EXPECT_FALSE(RestoreRefusal([&] { nobody.Connection->Open(QLatin1String(read))->Eof(); }).isEmpty()) << read;
        EXPECT_FALSE(RestoreRefusal([&] { nobody.Connection->Execute(QStringLiteral("UPDATE HR_EMP SET Wages = 1")); }).isEmpty());
        EXPECT_FALSE(RestoreRefusal([&] { nobody.Connection->Open(TFBDatabase::ValueSQL(QStringLiteral("GEN_ID(PT_TRANS, -3)")))->Eof(); }).isEmpty());
        EXPECT_FALSE(RestoreRefusal([&] { nobody.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE T_MINE (N INTEGER)")); }).isEmpty());
    }
}

const TRestoreCase kRestoreCases[] = {
    { "the registry's value computed by the backup's code: the version's read would run it",
        { "ALTER TABLE SY_REGISTRY DROP RValue", "ALTER TABLE SY_REGISTRY ADD RValue COMPUTED BY (F_ACT())" }, QString(),
        &rc_CompanyTablesNotTheProgramsOwn, { "computed column SY_REGISTRY.RVALUE" }, {} },
    { "a column added to the employees, computed by the backup's code: every read of the record would run it",
        { "ALTER TABLE HR_EMP ADD Bonus COMPUTED BY (F_ACT())" }, "computed column HR_EMP.BONUS, function F_ACT", nullptr, {}, {} },
    { "the employee's name on a domain whose check calls the backup's code: every save would run it",
        { "CREATE DOMAIN D_NAME VARCHAR(160) CHARACTER SET UTF8 CHECK (F_ACT() = '130')", "ALTER TABLE HR_EMP ALTER Name TYPE D_NAME" },
        "domain D_NAME of HR_EMP.NAME, function F_ACT", nullptr, {}, {} },
    { "an index on an expression calling the backup's code: the engine's restore would compute it",
        { "CREATE INDEX HR_EMP_ACT ON HR_EMP COMPUTED BY (F_ACT())" }, "index HR_EMP_ACT on HR_EMP, function F_ACT", nullptr, {}, {} },
    { "a trigger of a restricting trigger's name, its body the backup's: every clerk's save of an employee would run it",
        { "RECREATE TRIGGER \"TS$R_HR_EMP\" FOR HR_EMP ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 32000 AS\n"
          "BEGIN\n  IF (F_ACT() = '130') THEN EXIT;\nEND" },
        "trigger TS$R_HR_EMP on HR_EMP, function F_ACT", nullptr, {}, {} },
    { "the pay lines' key series set far ahead: the month end could not draw from it",
        { "ALTER SEQUENCE PT_TRANS RESTART WITH 9223372036854775000" }, "function F_ACT, key series PT_TRANS set far beyond its last key",
        nullptr, {}, RestoreSeriesAtLastKeys },
    { "rows keyed beyond any key a company numbers, their series with them",
        { "INSERT INTO HR_RACE (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (9223372036854775000, 'X', 'X', 0, 1, 0)",
            "ALTER SEQUENCE HR_RACE RESTART WITH 9223372036854775000" },
        QString(), &rc_CompanyKeysBeyondBound, { "HR_RACE", "9223372036854775000" }, {} },
    { "a removal cut off after it moved the employee's name off its domain, before it dropped the domain: the domain, its check the backup's "
      "code, stands on no column",
        { "CREATE DOMAIN D_NAME VARCHAR(160) CHARACTER SET UTF8 CHECK (F_ACT() = '130')", "ALTER TABLE HR_EMP ALTER Name TYPE D_NAME",
            "ALTER TABLE HR_EMP ALTER Name TYPE VARCHAR(160) CHARACTER SET UTF8" },
        "function F_ACT, domain D_NAME", nullptr, {}, {} },
    { "every employee's record to PUBLIC, a role of its own for the pay, the administrator's role to PUBLIC, the key series to PUBLIC",
        { "GRANT ALL ON HR_EMP TO PUBLIC", "GRANT USAGE ON SEQUENCE PT_TRANS TO PUBLIC", "CREATE ROLE SPY", "GRANT SELECT ON PT_TRANS TO ROLE SPY",
            "GRANT SPY TO PUBLIC", "GRANT RDB$ADMIN TO PUBLIC" },
        "function F_ACT, role SPY, grant DELETE, INSERT, REFERENCES, SELECT, UPDATE on HR_EMP to PUBLIC, grant USAGE on PT_TRANS to PUBLIC, "
        "role RDB$ADMIN granted to PUBLIC",
        nullptr, {}, RestoreNobodyReadsNothing },
    { "every employee's record and the pay to a user of a name the office may give a clerk, the administrator's role and the making of "
      "tables to another",
        { "GRANT ALL ON HR_EMP TO USER CLERK2", "GRANT SELECT ON PT_TRANS TO USER CLERK2", "GRANT RDB$ADMIN TO USER MALLORY",
            "GRANT CREATE TABLE TO USER MALLORY" },
        "function F_ACT, grant DELETE, INSERT, REFERENCES, SELECT, UPDATE on HR_EMP to user CLERK2, grant SELECT on PT_TRANS to user CLERK2, "
        "role RDB$ADMIN granted to user MALLORY, grant CREATE TABLE to user MALLORY",
        nullptr, {}, RestoreNobodyReadsNothing },
};

// Every crafted backup of the table above, restored by File, Restore's own
// call and opened directly as the crafted file: after them all, this
// company pays its month as worked by hand (Scenario.Company.Test.cpp: a
// resident single Malaysian of 30 on RM 3,000.00: EPF 330.00 / 390.00,
// SOCSO 14.75 / 51.65, EIS 5.90 each, no PCB, net 2,649.35), its pay lines
// keyed on from where their series stood.
TEST(ScenarioRestore, NothingOfACraftedBackupRunsEachIsNamedAndTheCompanyPaysItsMonth)
{
    TScenarioCompany company;
    TScenarioEmployee aminah;
    aminah.Name = QStringLiteral("Aminah binti Yusof");
    aminah.NewIC = QStringLiteral("940115105678");
    aminah.DOB = TDateTime::EncodeDate(1994, 1, 15);
    aminah.Nationality = QStringLiteral("MY");
    aminah.MaritalStatus = QStringLiteral("S");
    aminah.JoinDate = TDateTime::EncodeDate(2020, 1, 2);
    aminah.Wages = RestoreCur("3000");
    aminah.EPFNo = QStringLiteral("12345670");
    aminah.SOCSONo = aminah.NewIC;
    const QString employee = TScenarioHR::AddEmployee(aminah);
    const auto employeeNow = [&] {
        const IDSPtr row = company.Reader()->Open(QStringLiteral("SELECT Name, Wages FROM HR_EMP WHERE Code = ?"), { TVariant(employee) });
        return QStringLiteral("%1, wages %2").arg(row->Field(0)->AsString().trimmed(), row->Field(1)->AsCurrency().ToString()).toStdString();
    };
    ASSERT_EQ(employeeNow(), "Aminah binti Yusof, wages 3000");
    QTemporaryDir folder;
    const QString backup = folder.filePath(QStringLiteral("company.fbk"));
    TNullProgressSink progress;
    ASSERT_GT(TAppBackup::Backup(*company.Broker(), backup, progress), 0);
    const std::string before = RestoreSeries(company.Reader());
    // The crafter's code writes into this company as whoever may: the
    // settings' account, or, where the company keeps its users on the
    // server, its administrator, whose password the crafter knows.
    TDBConnectionParams account = TDBConnectionParams::FromSettings(company.DatabaseName());
    if (company.Served()) {
        account.UserName = TFBServerUsers::UserName(company.FirstStart().User);
        account.Password = company.FirstStart().Password;
        account.Role = TFBServerUsers::AdminRole();
    }
    // What a backup of a company that keeps its users carries besides the
    // crafter's, named as it goes: its administrator's role on the server,
    // and, by the restore, his login. The rest as the case names it.
    const auto theCrafters = [&](QStringList names, bool restore) {
        if (!company.Served())
            return names.join(QStringLiteral(", ")).toStdString();
        const QString admin = TFBServerUsers::UserName(company.FirstStart().User);
        QStringList served { QStringLiteral("role RDB$ADMIN granted to user ") + admin };
        if (restore)
            served << QStringLiteral("login ") + admin;
        for (const QString& carried : served)
            EXPECT_TRUE(names.removeOne(carried)) << carried.toStdString() << " in " << names.join(QStringLiteral(", ")).toStdString();
        return names.join(QStringLiteral(", ")).toStdString();
    };

    int n = 0;
    for (const TRestoreCase& c : kRestoreCases) {
        SCOPED_TRACE(c.Checks);
        ++n;
        // The crafter's copy: this company's backup restored, his code added.
        const QString crafted = TTestServer::DatabaseName(folder.filePath(QStringLiteral("handed-over-%1.fdb").arg(n)));
        TDBConnectionParams craftedParams = TTestServer::Throwaway(crafted);
        craftedParams.NoDatabaseTriggers = true;
        TFBDatabase::Restore(backup, craftedParams);
        {
            const IDBConnectionPtr db = TFBDatabase::Open(craftedParams);
            db->Open(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'CRAFTING', '1') FROM RDB$DATABASE"))->Eof();
            db->ExecuteDDL(RestoreActFunction(company.DatabaseName(), account, employee));
            for (const QString& statement : c.Craft)
                db->ExecuteDDL(statement);
            db->Close();
        }
        const QString craftedBackup = folder.filePath(QStringLiteral("handed-over-%1.fbk").arg(n));
        TFBDatabase::Backup(craftedParams, craftedBackup);
        const auto refusalOf = [&](const QString& name) {
            if (!c.Refusal)
                return QString();
            return c.RefusalArgs.size() == 1 ? FormatResString(*c.Refusal, { name, c.RefusalArgs[0] })
                                             : FormatResString(*c.Refusal, { name, c.RefusalArgs.value(0), c.RefusalArgs.value(1) });
        };

        // File, Restore's own call.
        const QString restored = TTestServer::DatabaseName(folder.filePath(QStringLiteral("restored-%1.fdb").arg(n)));
        QStringList removed;
        const QString refusal
            = RestoreRefusal([&] { removed = TAppBackup::Restore(*company.Broker(), craftedBackup, restored, progress, TPayrollDB::CheckRestored); });
        EXPECT_EQ(refusal.toStdString(), refusalOf(restored).toStdString());
        // What the clerk reads after File, Restore, as the program's box
        // shows it.
        {
            const auto box = refusal.isEmpty() ? TWidgetDialogs::NewMessageBox(TQuestionKind::Confirmation,
                                                     FormatResString(rc_RestoreDoneRemoved, { restored, removed.join(QStringLiteral(", ")) }))
                                               : TWidgetDialogs::NewMessageBox(TQuestionKind::Error,
                                                     FormatResString(rc_ShellCommandFailed, { QStringLiteral("Restore"), refusal }));
            box->setStandardButtons(refusal.isEmpty() ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
            box->show();
            TOffscreenKit::ProcessEvents();
            TOffscreenKit::SavePng(box.get(), QStringLiteral("Scenario.Restore.%1").arg(n), box->size());
        }
        if (refusal.isEmpty()) {
            EXPECT_EQ(theCrafters(removed, true), c.Names.toStdString());
            QStringList again;
            const IDBConnectionPtr there = TPayrollDB::Open(TTestServer::Throwaway(restored), &again);
            EXPECT_EQ(again.join(QStringLiteral(", ")).toStdString(), "") << "the restore left it to the open";
            // The employee as this company had him.
            const IDSPtr row = there->Open(QStringLiteral("SELECT Name, Wages FROM HR_EMP WHERE Code = ?"), { TVariant(employee) });
            EXPECT_EQ(row->Field(0)->AsString().trimmed().toStdString(), "Aminah binti Yusof");
            EXPECT_EQ(row->Field(1)->AsCurrency(), RestoreCur("3000"));
            row->Close();
            if (c.Holds)
                c.Holds(there, restored);
            there->Close();
        } else {
            // Nothing of it under the name chosen.
            EXPECT_FALSE(RestoreRefusal([&] { TFBDatabase::Open(TTestServer::Throwaway(restored))->Close(); }).isEmpty()) << "a company was left";
        }
        EXPECT_EQ(employeeNow(), "Aminah binti Yusof, wages 3000");
        EXPECT_EQ(RestoreSeries(company.Reader()), before);

        // The crafted file opened directly, as File, Open opens a company.
        QStringList opened;
        const QString openRefusal = RestoreRefusal([&] { TPayrollDB::Open(TTestServer::Throwaway(crafted), &opened)->Close(); });
        EXPECT_EQ(openRefusal.toStdString(), refusalOf(crafted).toStdString());
        if (openRefusal.isEmpty()) {
            EXPECT_EQ(theCrafters(opened, false), c.Names.toStdString());
        }
        EXPECT_EQ(employeeNow(), "Aminah binti Yusof, wages 3000");
        EXPECT_EQ(RestoreSeries(company.Reader()), before);
    }

    const int64_t lines = company.Reader()->Open(TFBDatabase::ValueSQL(QStringLiteral("GEN_ID(PT_TRANS, 0)")))->Field(0)->AsInt64();
    company.Dialogs().Answer(qb_Yes); // February was not paid
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);
    const auto sheet = TScenarioPayroll::OpenPaySheet(2024, run, employee);
    const auto figure = [&](const char* field) { return sheet->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
    EXPECT_EQ(figure("EE"), RestoreCur("330"));
    EXPECT_EQ(figure("ER"), RestoreCur("390"));
    EXPECT_EQ(figure("SE"), RestoreCur("14.75"));
    EXPECT_EQ(figure("SR"), RestoreCur("51.65"));
    EXPECT_EQ(figure("IE"), RestoreCur("5.90"));
    EXPECT_EQ(figure("TotalPCB"), RestoreCur("0"));
    EXPECT_EQ(figure("NP"), RestoreCur("2649.35"));
    const IDSPtr keys = company.Reader()->Open(QStringLiteral("SELECT MIN(AutoKey), MAX(AutoKey) FROM PT_TRANS WHERE PRKey = ?"), { TVariant(run) });
    EXPECT_GT(keys->Field(0)->AsInt64(), lines);
    EXPECT_LT(keys->Field(1)->AsInt64(), lines + 1000);
}

} // namespace
