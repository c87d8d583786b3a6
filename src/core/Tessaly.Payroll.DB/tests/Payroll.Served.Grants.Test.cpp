// What the database of a served company lets each of its users do, tried
// from outside the program with the server's own client signed in as him
// (isql-fb, his own password): for every table and view of the company and
// every view of his own a read, an insert, a change of each column he may
// change and a removal, each touching no row, and a step of every key
// series. Each is refused exactly where his rights' declared work grants
// nothing: users of each single right, of no right, a clerk restricted to
// one employee, one whose rights withhold the employee's pay; an inactive
// user is not let in at all. The administrator's rows are as they were.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryFile>

#include <functional>
#include <map>

#include "App.EmployeeViews.h"
#include "App.ServerGrants.h"
#include "App.ServerGuards.h"
#include "App.UserEmployeeRestriction.h"
#include "App.Users.h"
#include "DB.Schema.h"
#include "DB.WorkTables.h"
#include "DataSnap.AccessRight.h"
#include "Payroll.Schema.h"
#include "Payroll.Served.Company.h"
#include "SQL.Clauses.h"

namespace {

// A statement the user's isql-fb runs, and the grant that lets it.
struct TGrantsProbe {
    QString Statement;
    TAppServerGrants::TGrant Needs;
};

// What isql-fb said of each statement of a script, one a line: the
// statements it refused for want of a privilege, by their number, and
// those it refused for any other reason.
struct TGrantsRun {
    std::map<int, QString> NoPermission;
    std::map<int, QString> Other;
    QString Output;
};

TGrantsRun GrantsRunAs(const QString& database, const QString& user, const QString& password, const QStringList& statements)
{
    QTemporaryFile script;
    EXPECT_TRUE(script.open());
    for (const QString& s : statements)
        script.write((s + QStringLiteral(";\n")).toUtf8());
    script.write("ROLLBACK;\n");
    script.close();
    QProcess isql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), TFBServerUsers::UserName(user));
    env.insert(QStringLiteral("ISC_PASSWORD"), password);
    isql.setProcessEnvironment(env);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), { QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("-i"), script.fileName(), database });
    EXPECT_TRUE(isql.waitForStarted());
    isql.waitForFinished(300000);
    TGrantsRun run;
    run.Output = QString::fromUtf8(isql.readAll());
    // "Statement failed, SQLSTATE = 28000\nno permission for ...\nAfter line 11 in file ...":
    // a statement refused as it ran says the line before its own, one
    // refused as it was read ("At line 12") its own.
    static const QRegularExpression at(QStringLiteral("(At|After) line (\\d+) in file"));
    const QStringList failures = run.Output.split(QStringLiteral("Statement failed"));
    for (qsizetype i = 1; i < failures.size(); ++i) {
        const QRegularExpressionMatch m = at.match(failures[i]);
        if (!m.hasMatch())
            continue;
        const int line = m.captured(2).toInt() + (m.captured(1) == QLatin1String("After") ? 1 : 0);
        if (failures[i].contains(QLatin1String("no permission")))
            run.NoPermission[line] = failures[i].section(u'\n', 1, 1);
        else
            run.Other[line] = failures[i].section(u'\n', 1, 1);
    }
    return run;
}

QString GrantsQuoted(const QString& name)
{
    return u'"' + name.toUpper() + u'"';
}

// Every probe of the relations and series: each needs one privilege.
std::vector<TGrantsProbe> GrantsProbes(const IDBConnectionPtr& boss, const QStringList& relations, const QStringList& series, const TAppServerGrants::TGrants& wanted)
{
    std::vector<TGrantsProbe> probes;
    for (const QString& r : relations) {
        const TFieldDefs columns = boss->GetFieldDefs(r);
        if (columns.empty())
            continue;
        const QString rel = GrantsQuoted(r), first = GrantsQuoted(columns.front().Name);
        // A read of a column: one of nothing but a constant is not judged.
        probes.push_back({ QStringLiteral("SELECT FIRST 1 %2 FROM %1 WHERE 1 = 0").arg(rel, first), { r.toUpper(), u'S', 0, QString() } });
        probes.push_back({ QStringLiteral("INSERT INTO %1 (%2) SELECT NULL FROM RDB$DATABASE WHERE 1 = 0").arg(rel, first), { r.toUpper(), u'I', 0, QString() } });
        // A change of a column he is not granted alone, judged by the
        // table's whole update.
        QString plain = first;
        for (const TFieldDef& f : columns)
            if (!wanted.contains({ r.toUpper(), u'U', 0, f.Name.toUpper() })) {
                plain = GrantsQuoted(f.Name);
                break;
            }
        probes.push_back({ QStringLiteral("UPDATE %1 SET %2 = NULL WHERE 1 = 0").arg(rel, plain), { r.toUpper(), u'U', 0, QString() } });
        probes.push_back({ QStringLiteral("DELETE FROM %1 WHERE 1 = 0").arg(rel), { r.toUpper(), u'D', 0, QString() } });
        // A column he may change alone (his lock's, his own flag).
        for (const TAppServerGrants::TGrant& g : wanted)
            if (g.Object == r.toUpper() && g.Privilege == u'U' && !g.Field.isEmpty())
                probes.push_back({ QStringLiteral("UPDATE %1 SET %2 = NULL WHERE 1 = 0").arg(rel, GrantsQuoted(g.Field)), g });
    }
    for (const QString& g : series)
        probes.push_back({ QStringLiteral("SELECT GEN_ID(%1, -3) FROM RDB$DATABASE WHERE 1 = 0").arg(GrantsQuoted(g)), { g.toUpper(), u'G', 14, QString() } });
    return probes;
}

// Whether the grants let the probe: its own privilege, or for a column's
// change the table's whole.
bool GrantsLet(const TAppServerGrants::TGrants& grants, const TAppServerGrants::TGrant& needs)
{
    if (grants.contains(needs))
        return true;
    // Every user's share of the runs' work tables.
    if (needs.Type == 0 && needs.Field.isEmpty() && TWorkTables::IsShareGrant(needs.Object, needs.Privilege))
        return true;
    return needs.Privilege == u'U' && !needs.Field.isEmpty() && grants.contains({ needs.Object, u'U', 0, QString() });
}

std::map<QString, int64_t> GrantsCounts(const IDBConnectionPtr& boss)
{
    std::map<QString, int64_t> counts;
    for (const TSchemaTable& t : TPayrollSchema::Schema().Tables)
        counts[t.Name.toUpper()] = boss->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(GrantsQuoted(t.Name)))->Field(0)->AsInt64();
    return counts;
}

} // namespace

TEST(ServerCompany, TheDatabaseGrantsEachUserHisRightsWorkOnEveryTableAndSeriesAndNothingMore)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    TAppSignIn::SignInOnServer(boss);
    const QString database = TTestServer::DatabaseName(company.Made.Path);

    // A user of each right alone, of none, a clerk restricted to E01 and
    // one whose rights keep the employees' pay from him.
    std::vector<std::pair<QString, QString>> users; // code, what he holds
    const auto password = [](const QString& code) { return code.toLower() + QStringLiteral("'s own"); };
    int n = 0;
    for (const TAccessRightItem& item : TAccessRightItem_Repository::Instance().Items()) {
        if (item.Denial || item.Rights == 0 || item.ID.compare(TAppUsers::MaintainRight(), Qt::CaseInsensitive) == 0)
            continue;
        const QString code = QStringLiteral("R%1").arg(++n, 3, 10, QLatin1Char('0'));
        MakeUser(boss, code, password(code), { item.ID });
        users.emplace_back(code, item.Group + QStringLiteral(" - ") + item.Caption);
    }
    ASSERT_GT(n, 50);
    MakeUser(boss, "NOBODY", password("NOBODY"), {});
    users.emplace_back("NOBODY", "no right");
    MakeUser(boss, "CLERK", password("CLERK"),
        { QString::fromUtf16(ar_Open_Payroll), QString::fromUtf16(ar_Pending_Allowance), QString::fromUtf16(ar_Leave_Application), QString::fromUtf16(ar_Maintain_Loan) });
    {
        auto tx = boss->StartTransaction();
        TAppUsers::Restrict(boss, "CLERK", { "E01" });
        tx->Commit();
    }
    users.emplace_back("CLERK", "payroll, allowances, leave and loans of E01 only");
    MakeUser(boss, "HRONLY", password("HRONLY"), { QString::fromUtf16(ar_Maintain_Employee) });
    users.emplace_back("HRONLY", "employees without their wages");

    const std::map<QString, int64_t> before = GrantsCounts(boss);
    QStringList relations, series;
    for (IDSPtr ds = boss->Open("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$RELATION_NAME NOT STARTING WITH 'PLG$' "
                                "ORDER BY 1");
         !ds->Eof(); ds->Next())
        relations << ds->Field(0)->AsString();
    for (IDSPtr ds = boss->Open("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"); !ds->Eof(); ds->Next())
        series << ds->Field(0)->AsString();
    ASSERT_GT(relations.size(), 100);
    ASSERT_GT(series.size(), 100);

    QStringList faults;
    for (const auto& [code, holds] : users) {
        const TAppServerGrants::TGrants wanted = TAppServerGrants::Wanted(boss, code);
        EXPECT_EQ(TAppServerGrants::Held(boss, code), wanted) << code.toStdString() << " (" << holds.toStdString() << ")";
        // His own views first: the server keeps, for the rest of a
        // connection, its first judgement of a table reached through a
        // view, and a refused read of the table itself before would stand
        // for his view's too.
        QStringList ordered;
        const TSQLRelationMap views = TDataSnapSession::Open(boss, code)->Views();
        for (const QString& t : views.Tables())
            if (relations.contains(views.Find(t), Qt::CaseInsensitive))
                ordered << views.Find(t).toUpper();
        for (const QString& r : relations)
            if (!ordered.contains(r, Qt::CaseInsensitive))
                ordered << r;
        const std::vector<TGrantsProbe> probes = GrantsProbes(boss, ordered, series, wanted);
        QStringList statements;
        for (const TGrantsProbe& p : probes)
            statements << p.Statement;
        const TGrantsRun run = GrantsRunAs(database, code, password(code), statements);
        ASSERT_FALSE(run.Output.contains("Your user name and password are not defined")) << code.toStdString();
        for (size_t i = 0; i < probes.size(); ++i) {
            const int line = int(i) + 1;
            const bool let = GrantsLet(wanted, probes[i].Needs);
            const bool refused = run.NoPermission.contains(line);
            if (let == refused)
                faults << QStringLiteral("%1 (%2): %3 %4 %5").arg(code, holds, let ? QStringLiteral("refused") : QStringLiteral("let"), probes[i].Statement,
                    refused ? run.NoPermission.at(line) : QString());
            else if (run.Other.contains(line))
                faults << QStringLiteral("%1 (%2): %3: %4").arg(code, holds, run.Other.at(line), probes[i].Statement);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " probes not as the declared work grants:\n" << faults.mid(0, 60).join(u'\n').toStdString();
    // Nobody's probe changed a row.
    EXPECT_EQ(GrantsCounts(boss), before);

    // The restricted clerk reaches the tables of employees' rows through
    // his views only, and no user but the administrator a key series.
    const TAppServerGrants::TGrants clerk = TAppServerGrants::Wanted(boss, "CLERK");
    for (const char* table : { "HR_EMP", "PT_AL", "LV_APP", "HR_LO", "HR_LO_SCHEDULE", "HR_LO_TRANS" })
        EXPECT_FALSE(GrantsLet(clerk, { QString::fromLatin1(table), u'S', 0, QString() })) << table;
    for (const auto& [code, holds] : users)
        for (const TAppServerGrants::TGrant& g : TAppServerGrants::Wanted(boss, code))
            EXPECT_NE(g.Type, 14) << code.toStdString() << " " << g.Text().toStdString();
    // Nothing of the company's granted to PUBLIC or to a role (the
    // server's own objects aside: its users' view, its catalogue) but
    // every user's share of the work tables: reading and writing his own
    // rows of each.
    QStringList toAll;
    for (IDSPtr ds = boss->Open("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$PRIVILEGE), RDB$OBJECT_TYPE, RDB$FIELD_NAME, RDB$GRANT_OPTION FROM RDB$USER_PRIVILEGES "
                                "WHERE (RDB$USER = 'PUBLIC' OR RDB$USER_TYPE = 13) AND RDB$RELATION_NAME NOT STARTING WITH 'PLG$' "
                                "AND RDB$RELATION_NAME NOT STARTING WITH 'RDB$' AND RDB$RELATION_NAME NOT STARTING WITH 'SEC$' AND RDB$RELATION_NAME NOT STARTING WITH 'MON$'");
         !ds->Eof(); ds->Next()) {
        const bool share = ds->Field(2)->AsInteger() == 0 && ds->Field(3)->IsNull() && ds->Field(4)->AsInteger() == 0
            && TWorkTables::IsShareGrant(ds->Field(0)->AsString(), ds->Field(1)->AsString().at(0));
        if (!share)
            toAll << ds->Field(0)->AsString() + u' ' + ds->Field(1)->AsString();
    }
    EXPECT_EQ(toAll, QStringList());

    // A user made inactive holds nothing and is not let in.
    {
        auto tx = boss->StartTransaction();
        boss->Execute("UPDATE SY_USER SET IsActive = 0 WHERE Code = 'CLERK'");
        TDataSnapSession::MarkUsersChanged(boss, { "CLERK" });
        tx->Commit();
    }
    const TGrantsRun inactive = GrantsRunAs(database, "CLERK", password("CLERK"), { "SELECT 1 FROM RDB$DATABASE" });
    EXPECT_TRUE(inactive.Output.contains("Your user name and password are not defined")) << inactive.Output.toStdString();
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'CLERK' AND RDB$USER_TYPE = 8"), 0);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM SY_VIEW WHERE Code = 'CLERK' AND FilterKey = 0"), 0);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM SY_USER_HELD WHERE UserName = 'CLERK'"), 0);
}

// A value of the column's kind for a row the test makes: the key given, the
// employee given, else a small value of the row's own (numbers and texts
// differ between rows, so that no unique index of a year, a period or a
// code refuses a second row of one employee).
QString RowsValue(const TFieldDef& f, const QString& keyColumn, int64_t key, const QString& employeeColumn, const QString& employee)
{
    if (f.Name.compare(keyColumn, Qt::CaseInsensitive) == 0)
        return QString::number(key);
    if (f.Name.compare(employeeColumn, Qt::CaseInsensitive) == 0)
        return QStringLiteral("'%1'").arg(employee);
    const int own = int(key % 100);
    switch (f.DataType) {
    case TFieldType::String:
    case TFieldType::FixedChar:
        return f.Size >= 2 ? QStringLiteral("'%1'").arg(own, 2, 10, QChar(u'0')) : QStringLiteral("'X'");
    case TFieldType::Date:
    case TFieldType::DateTime:
        return QStringLiteral("'2026-03-02'");
    case TFieldType::Time:
        return QStringLiteral("'08:00'");
    case TFieldType::Blob:
    case TFieldType::Memo:
        return QStringLiteral("NULL");
    case TFieldType::Boolean:
        return QStringLiteral("0");
    default:
        return QString::number(own % 10);
    }
}

QString RowsKeyColumn(const IDBConnectionPtr& c, const QString& table)
{
    const QStringList columns = TSchemaReader::ReadPrimaryKey(c, table);
    return columns.size() == 1 ? columns.front() : QString();
}

// One user the oracle judges: his rights (ids) and the employees he is held
// to (none: every employee).
struct TOracleUser {
    const char* Code;
    QStringList Rights;
    QStringList Employees;
};

// The program is the oracle of a user's rows: in every table of employees'
// rows (a loan's lines aside, which go by their loan), a row of one of his
// employees, of another, one of his moved to another and one of an
// employee the company does not hold, each made, changed and removed
// through what he reads the table by (his view, else the table) with the
// server's own client. The database's answer is the program's: his grants
// as the program works them out, and his employees as the program holds
// him to them. Returns the answers that differ; counts the tables tried.
QStringList OracleAnswers(const TServedCompany& company, const IDBConnectionPtr& boss, const TOracleUser& user, int64_t& key, int& tables, QStringList& skipped)
{
    const QString database = TTestServer::DatabaseName(company.Made.Path);
    const QString code = QString::fromLatin1(user.Code), password = code + QStringLiteral("'s own");
    MakeUser(boss, code, password, user.Rights);
    if (!user.Employees.isEmpty()) {
        auto tx = boss->StartTransaction();
        TAppUsers::Restrict(boss, code, user.Employees);
        tx->Commit();
    }
    const QStringList held = TUserEmployeeRestriction::Employees(boss, code);
    EXPECT_EQ(held, user.Employees) << user.Code;
    // Whom he may work with: his, or every employee the company holds.
    QStringList his = held;
    if (his.isEmpty())
        for (IDSPtr ds = boss->Open(QStringLiteral("SELECT TRIM(Code) FROM HR_EMP")); !ds->Eof(); ds->Next())
            his << ds->Field(0)->AsString();
    const TAppServerGrants::TGrants wanted = TAppServerGrants::Wanted(boss, code);
    const TSQLRelationMap views = TDataSnapSession::Open(boss, code)->Views();
    const auto isql = [&](const QString& statement) { return Isql(database, code, password, statement); };

    QStringList faults;
    for (const TEmployeeRowsTable& t : TEmployeeViews::Tables()) {
        if (t.IsLines() || t.Table.compare(QLatin1String("HR_EMP"), Qt::CaseInsensitive) == 0)
            continue;
        const QString table = t.Table.toUpper(), column = t.EmployeeColumn.toUpper();
        const TFieldDefs defs = boss->GetFieldDefs(table);
        const QString keyColumn = RowsKeyColumn(boss, table);
        if (defs.empty() || keyColumn.isEmpty()) {
            skipped << table + QStringLiteral(" (no key of one column)");
            continue;
        }
        QString relation = views.Find(table).toUpper();
        if (relation.isEmpty()) {
            if (!held.isEmpty()) {
                faults << QStringLiteral("%1: %2, held to some employees, has no view of it").arg(table, code);
                continue;
            }
            relation = table;
        }
        const auto insert = [&](const QString& into, int64_t k, const QString& employee) {
            QStringList names, values;
            for (const TFieldDef& f : defs)
                if (f.Required || f.Name.compare(keyColumn, Qt::CaseInsensitive) == 0 || f.Name.compare(column, Qt::CaseInsensitive) == 0) {
                    names << f.Name.toUpper();
                    values << RowsValue(f, keyColumn, k, column, employee);
                }
            return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(into, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        };
        const int64_t mine = ++key, others = ++key;
        try {
            auto tx = boss->StartTransaction();
            boss->Execute(insert(table, mine, QStringLiteral("E01")));
            boss->Execute(insert(table, others, QStringLiteral("E03")));
            tx->Commit();
        } catch (const EDBError& e) {
            skipped << table + QStringLiteral(" (") + e.EngineText().section(u'\n', 0, 1) + u')';
            continue;
        }
        ++tables;
        const auto exists = [&](int64_t k) {
            return Count(boss, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(table, keyColumn).arg(k)) == 1;
        };
        const auto may = [&](QChar privilege, const QString& employee) {
            return GrantsLet(wanted, { relation, privilege, 0, QString() }) && his.contains(employee);
        };
        // The database's answer to each, against the program's.
        const auto judge = [&](const QString& what, const QString& statement, bool let, const std::function<bool()>& done) {
            const QString printed = isql(statement);
            const bool didIt = !printed.contains(QLatin1String("Statement failed")) && done();
            if (didIt != let)
                faults << QStringLiteral("%1 as %2, %3: the program %4, the database %5: %6 %7")
                              .arg(table, code, what, let ? QStringLiteral("lets him") : QStringLiteral("refuses"), didIt ? QStringLiteral("did it") : QStringLiteral("refused"),
                                  statement, printed.simplified().left(200));
        };
        const int64_t made = ++key, madeOthers = ++key, madeNobodys = ++key;
        // What he reads of the two rows.
        const QString read = isql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IN (%3, %4)").arg(relation, keyColumn).arg(mine).arg(others));
        const int readable = (may(u'S', QStringLiteral("E01")) ? 1 : 0) + (may(u'S', QStringLiteral("E03")) ? 1 : 0);
        if (readable > 0 && !read.simplified().endsWith(QString::number(readable)))
            faults << QStringLiteral("%1 as %2: the program shows him %3 of the two rows, the database: %4").arg(table, code).arg(readable).arg(read.simplified().left(200));
        if (readable == 0 && !read.contains(QLatin1String("Statement failed")) && !read.simplified().endsWith(QStringLiteral(" 0")))
            faults << QStringLiteral("%1 as %2: the program shows him neither row, the database: %3").arg(table, code, read.simplified().left(200));
        judge(QStringLiteral("his employee's row made"), insert(relation, made, QStringLiteral("E01")), may(u'I', QStringLiteral("E01")), [&] { return exists(made); });
        judge(QStringLiteral("another's row made"), insert(relation, madeOthers, QStringLiteral("E03")), may(u'I', QStringLiteral("E03")),
            [&] { return exists(madeOthers); });
        judge(QStringLiteral("a row made of an employee the company does not hold"), insert(relation, madeNobodys, QStringLiteral("E99")),
            may(u'I', QStringLiteral("E99")), [&] { return exists(madeNobodys); });
        judge(QStringLiteral("his row changed"), QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3 = %4").arg(relation, column, keyColumn).arg(mine),
            may(u'U', QStringLiteral("E01")), [] { return true; });
        judge(QStringLiteral("his row moved to another"), QStringLiteral("UPDATE %1 SET %2 = 'E03' WHERE %3 = %4").arg(relation, column, keyColumn).arg(mine),
            may(u'U', QStringLiteral("E01")) && may(u'U', QStringLiteral("E03")),
            [&] { return Count(boss, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3 AND %4 = 'E03'").arg(table, keyColumn).arg(mine).arg(column)) == 1; });
        // Moved or not, the row goes back to E01 for what follows.
        boss->Execute(QStringLiteral("UPDATE %1 SET %2 = 'E01' WHERE %3 = %4").arg(table, column, keyColumn).arg(mine));
        judge(QStringLiteral("another's row removed"), QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(relation, keyColumn).arg(others), may(u'D', QStringLiteral("E03")),
            [&] { return !exists(others); });
        judge(QStringLiteral("his row removed"), QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(relation, keyColumn).arg(mine), may(u'D', QStringLiteral("E01")),
            [&] { return !exists(mine); });
    }
    return faults;
}

// The oracle over users of several kinds: a clerk of every right but the
// users' own held to one employee, the keeper of the employees' records
// without the wages' right, a leave clerk held to one employee, and a user
// of no right.
TEST(ServerCompany, TheDatabaseAnswersEachKindOfUsersRowsOfEveryTableAsTheProgramDoes)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    TAppSignIn::SignInOnServer(boss);
    QStringList every;
    for (const TAccessRightItem& item : TAccessRightItem_Repository::Instance().Items())
        if (!item.Denial && item.Rights != 0 && item.ID.compare(TAppUsers::MaintainRight(), Qt::CaseInsensitive) != 0)
            every << item.ID;
    const TOracleUser users[] = {
        { "CLERK", every, { QStringLiteral("E01") } },
        { "KEEPER", { QString::fromUtf16(ar_Maintain_Employee) }, {} },
        { "LEAVER", { QString::fromUtf16(ar_Leave_Application) }, { QStringLiteral("E01") } },
        { "NOBODY", {}, {} },
    };
    int64_t key = 800000;
    for (const TOracleUser& user : users) {
        int tables = 0;
        QStringList skipped;
        const QStringList faults = OracleAnswers(company, boss, user, key, tables, skipped);
        EXPECT_GT(tables, 20) << user.Code << " skipped: " << skipped.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(faults.isEmpty()) << user.Code << ": " << faults.size() << " answers not the program's:\n" << faults.join(u'\n').toStdString();
    }
}

// The rows every user shares, each guarded by who may change it, tried with
// the server's own client as the user: a script of another screen's kind,
// another employee's pay run, loan line, a month's levy or tax receipt, a
// registry row, another user's row, a key series, a table of one's own;
// and the columns a right withholds, neither read nor written.
TEST(ServerCompany, TheDatabaseGuardsTheRowsItsUsersShare)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    TAppSignIn::SignInOnServer(boss);
    const QString database = TTestServer::DatabaseName(company.Made.Path);

    // The company's rows: the annual leave's entitlement script (a leave
    // group's kind) and the bonus wages' (the employee's), a pay run of
    // E01 to E03 and one of E01 alone, a loan of E03's, a month's levy and
    // tax receipt, the mail server's secret.
    const auto script = [&](const char* guid, const char* kind) {
        boss->Execute("INSERT INTO SY_DIY (AutoKey, GUID, Description, DIYType, Data) VALUES (?, ?, 'script', 1, 'begin end.')",
            { TVariant(boss->NextValue("SY_DIY")), TVariant(QString::fromLatin1(guid)) });
        boss->Execute("INSERT INTO SY_DIY_OBJECT (AutoKey, ObjectID, DIYType, GUID) VALUES (?, ?, 1, ?)",
            { TVariant(boss->NextValue("SY_DIY_OBJECT")), TVariant(QString::fromLatin1(kind)), TVariant(QString::fromLatin1(guid)) });
    };
    script("{00000000-0000-0000-0000-00000000000A}", "LV_ENTITLE_POLICY");
    script("{00000000-0000-0000-0000-00000000000B}", "PR_BO_WAGES");
    const auto run = [&](int64_t key, const QStringList& employees) {
        boss->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, IsMonthEnd) VALUES (?, '2026-02-28', 2, 2026, 1)", { TVariant(key) });
        for (const QString& e : employees)
            boss->Execute("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, PaymentMethod, PayType) VALUES (?, ?, ?, 'CASH', 0)",
                { TVariant(boss->NextValue("PT_INFO")), TVariant(key), TVariant(e) });
    };
    run(901, { "E01", "E02", "E03" });
    run(902, { "E01" });
    const auto loan = [&](const char* employee) {
        const int64_t key = boss->NextValue("HR_LO");
        boss->Execute("INSERT INTO HR_LO (AutoKey, DocNo, DocDate, Code, IsActive) VALUES (?, ?, '2026-01-01', ?, 1)",
            { TVariant(key), TVariant(QStringLiteral("L%1").arg(key)), TVariant(QString::fromLatin1(employee)) });
        boss->Execute("INSERT INTO HR_LO_SCHEDULE (AutoKey, ParentKey, SchDate, Amount, IsPaid) VALUES (?, ?, '2026-03-31', 100, 0)",
            { TVariant(boss->NextValue("HR_LO_SCHEDULE")), TVariant(key) });
        return key;
    };
    const int64_t othersLoan = loan("E03");
    boss->Execute("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status) VALUES (?, 2, 2026, 1, 1)", { TVariant(boss->NextValue("PT_HRDF")) });
    boss->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, Amount) VALUES (?, 2026, 2, 800)", { TVariant(boss->NextValue("TAX_RECEIPT")) });
    boss->Execute("UPDATE SY_PROFILE SET SMTP_URI = 'smtp://mail:sealed@host', CloudToken = 'sealed-token'");

    MakeUser(boss, "HR", "hr's own", { QString::fromUtf16(ar_Maintain_Employee) });
    MakeUser(boss, "CLERK", "clerk's own", { QString::fromUtf16(ar_Open_Payroll), QString::fromUtf16(ar_Maintain_Loan) });
    {
        auto tx = boss->StartTransaction();
        TAppUsers::Restrict(boss, "CLERK", { "E01", "E02" });
        tx->Commit();
    }
    MakeUser(boss, "RUNNER", "runner's own", { QString::fromUtf16(ar_New_Payroll), QString::fromUtf16(ar_Open_Payroll) });
    {
        auto tx = boss->StartTransaction();
        TAppUsers::Restrict(boss, "RUNNER", { "E01" });
        tx->Commit();
    }
    MakeUser(boss, "ATTEND", "attend's own", { QString::fromUtf16(ar_Manage_Cloud_TimeAttendance) });
    MakeUser(boss, "LEAVE", "leave's own", { QString::fromUtf16(ar_Leave_Application) });
    MakeUser(boss, "PAY", "pay's own", { QString::fromUtf16(ar_Open_Payroll) });
    MakeUser(boss, "NOBODY", "nobody's own", {});
    {
        auto tx = boss->StartTransaction();
        boss->Execute("UPDATE SY_USER SET ChangePassword = 1 WHERE Code = 'NOBODY'");
        tx->Commit();
    }
    const QString clerkLines = TDataSnapSession::Open(boss, "CLERK")->Views().Find("HR_LO_TRANS");
    const QString clerkSchedule = TDataSnapSession::Open(boss, "CLERK")->Views().Find("HR_LO_SCHEDULE");
    const QString hrRecord = TDataSnapSession::Open(boss, "HR")->Views().Find("HR_EMP");
    const QString runnerLines = TDataSnapSession::Open(boss, "RUNNER")->Views().Find("PT_INFO");
    ASSERT_FALSE(clerkLines.isEmpty());
    ASSERT_FALSE(runnerLines.isEmpty());
    ASSERT_FALSE(hrRecord.isEmpty());

    enum class TAnswer { Done, NoPermission, NoPrivilege, Refused, Guarded, Outside };
    const struct {
        const char* Checks;
        const char* User;
        const char* Password;
        QString Statement;
        TAnswer Answer;
    } cases[] = {
        { "an employee's right writes his own kind of script", "HR", "hr's own",
            "UPDATE SY_DIY SET Data = 'begin end.' WHERE GUID = '{00000000-0000-0000-0000-00000000000B}'", TAnswer::Done },
        { "... and not the leave group's entitlement script", "HR", "hr's own",
            "UPDATE SY_DIY SET Data = 'Result := 99;' WHERE GUID = '{00000000-0000-0000-0000-00000000000A}'", TAnswer::Guarded },
        { "... nor files a script under another's kind", "HR", "hr's own",
            "INSERT INTO SY_DIY_OBJECT (AutoKey, ObjectID, DIYType, GUID) VALUES (-1, 'LV_CALC_AMOUNT', 1, '{00000000-0000-0000-0000-00000000000B}')",
            TAnswer::Guarded },
        { "... nor reads or sets the wages", "HR", "hr's own", "SELECT Wages FROM HR_EMP", TAnswer::NoPermission },
        { "... nor the employees' fixed allowances", "HR", "hr's own", "SELECT COUNT(*) FROM HR_EMP_AL", TAnswer::NoPermission },
        { "... nor raises them", "HR", "hr's own", "UPDATE HR_EMP_AL SET Rate = Rate * 10", TAnswer::NoPermission },
        { "... nor reads their wage history", "HR", "hr's own", "SELECT COUNT(*) FROM HR_EMP_HISTORY", TAnswer::NoPermission },
        { "... nor removes them but with an employee removed", "HR", "hr's own", "EXECUTE PROCEDURE TS$GONE_ROWS('HR_EMP_AL', 'CODE', 'E01')", TAnswer::Guarded },
        { "... nor rows of another table by that road", "HR", "hr's own", "EXECUTE PROCEDURE TS$GONE_ROWS('PT_TRANS', 'EMPLOYEE', 'E99')", TAnswer::Guarded },
        { "... nor counts the pay of an employee who stands", "HR", "hr's own", "SELECT N FROM TS$CODE_USES('HR_EMP', 'PT_INFO', 'EMPLOYEE', 'E01')",
            TAnswer::Guarded },
        { "... but of a code gone", "HR", "hr's own", "SELECT N FROM TS$CODE_USES('HR_EMP', 'PT_INFO', 'EMPLOYEE', 'E99')", TAnswer::Done },
        { "... of a table that holds it only", "HR", "hr's own", "SELECT N FROM TS$CODE_USES('HR_EMP', 'PR_CONTRIB', 'CODE', 'E99')", TAnswer::Guarded },
        { "... not even through his view", "HR", "hr's own", QStringLiteral("UPDATE %1 SET Wages = 9999 WHERE Code = 'E01'").arg(hrRecord), TAnswer::Refused },
        { "a restricted clerk removes no run of another's employees", "CLERK", "clerk's own", "DELETE FROM PT_PROCESS WHERE PRKey = 901", TAnswer::Guarded },
        { "... nor moves it to another month", "CLERK", "clerk's own", "UPDATE PT_PROCESS SET PayMonth = 3 WHERE PRKey = 901", TAnswer::Guarded },
        { "... but his own", "CLERK", "clerk's own", "UPDATE PT_PROCESS SET PayMonth = 3 WHERE PRKey = 902", TAnswer::Done },
        { "... raises no instalment of another's loan", "CLERK", "clerk's own", "UPDATE HR_LO_SCHEDULE SET Amount = 5000", TAnswer::NoPermission },
        { "... not through his view either", "CLERK", "clerk's own", QStringLiteral("UPDATE %1 SET Amount = 5000").arg(clerkSchedule), TAnswer::Done },
        { "... adds no line to another's loan", "CLERK", "clerk's own",
            QStringLiteral("INSERT INTO %1 (AutoKey, ParentKey, TransDate, TransType, DR, CR) VALUES (-1, %2, '2026-03-01', 'LO', 10000, 0)")
                .arg(clerkLines)
                .arg(othersLoan),
            TAnswer::Outside },
        { "... nor a line under a loan the company does not hold (the next loan's key)", "CLERK", "clerk's own",
            QStringLiteral("INSERT INTO %1 (AutoKey, ParentKey, TransDate, TransType, DR, CR) VALUES (-2, %2, '2026-03-01', 'LO', 10000, 0)")
                .arg(clerkLines)
                .arg(othersLoan + 1000),
            TAnswer::Guarded },
        { "... writes no month's levy", "CLERK", "clerk's own", "UPDATE PT_HRDF SET Rate = 0", TAnswer::Guarded },
        { "a restricted clerk of the month end makes no run of nobody (every user's working date would follow it)", "RUNNER", "runner's own",
            "INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, IsMonthEnd) VALUES (-7, '2030-12-31', 12, 2030, 1)", TAnswer::Guarded },
        { "... but one of his employee", "RUNNER", "runner's own",
            QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, IsMonthEnd) VALUES (-8, '2026-03-31', 3, 2026, 1);\n"
                           "INSERT INTO %1 (AutoKey, PRKey, Employee, PaymentMethod, PayType) VALUES (-9, -8, 'E01', 'CASH', 0)")
                .arg(runnerLines),
            TAnswer::Done },
        { "... nor tax receipt", "CLERK", "clerk's own", "INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, Amount) VALUES (-1, 2026, 3, 1)", TAnswer::NoPermission },
        { "attendance holds an employee's record and sets no bank account", "ATTEND", "attend's own", "UPDATE HR_EMP SET BankAccNo = '1'", TAnswer::Guarded },
        { "... nor the company's name", "ATTEND", "attend's own", "UPDATE SY_PROFILE SET CompanyName = 'x'", TAnswer::Guarded },
        { "leave rewrites no leave type", "LEAVE", "leave's own", "UPDATE LV_TYPE SET Description = 'x'", TAnswer::NoPermission },
        { "... nor the schema's version", "LEAVE", "leave's own", "UPDATE SY_REGISTRY SET RValue = '131' WHERE RName = 'db.version'", TAnswer::Guarded },
        { "... but keeps his own working date", "LEAVE", "leave's own",
            "UPDATE OR INSERT INTO SY_REGISTRY (RName, RType, RValue, RowVer) VALUES ('WorkingDate/LEAVE', 1, '2026-03-01', 0) MATCHING (RName)", TAnswer::Done },
        { "... and not another's", "LEAVE", "leave's own",
            "UPDATE OR INSERT INTO SY_REGISTRY (RName, RType, RValue, RowVer) VALUES ('WorkingDate/BOSS', 1, '2026-03-01', 0) MATCHING (RName)", TAnswer::Guarded },
        { "payroll rewrites no contribution", "PAY", "pay's own", "UPDATE PR_CONTRIB SET Description = 'x'", TAnswer::NoPermission },
        { "... nor an employee's identity numbers: his spouse's", "LEAVE", "leave's own", "SELECT SpouseICNo FROM HR_EMP", TAnswer::NoPermission },
        { "... his permit's", "LEAVE", "leave's own", "SELECT PermitNo, ImmigrationNo FROM HR_EMP", TAnswer::NoPermission },
        { "... his pilgrims' fund's", "LEAVE", "leave's own", "SELECT THNo FROM HR_EMP", TAnswer::NoPermission },
        { "no right: no secret of the profile", "NOBODY", "nobody's own", "SELECT SMTP_URI FROM SY_PROFILE", TAnswer::NoPermission },
        { "... nor the cloud's token", "NOBODY", "nobody's own", "SELECT CloudToken FROM SY_PROFILE", TAnswer::NoPermission },
        { "... the rest of it", "NOBODY", "nobody's own", "SELECT CompanyName FROM V_SY_PROFILE", TAnswer::Done },
        { "... no employee's fixed allowances", "NOBODY", "nobody's own", "SELECT COUNT(*) FROM HR_EMP_AL", TAnswer::NoPermission },
        { "... no other user's setting", "NOBODY", "nobody's own", "UPDATE SY_USER SET Setting = NULL WHERE Code = 'Boss'", TAnswer::NoPermission },
        { "... no other user asked for a new password", "NOBODY", "nobody's own", "UPDATE SY_USER SET ChangePassword = 1 WHERE Code = 'Boss'", TAnswer::NoPermission },
        { "... nor his own row changed but by the program's procedure", "NOBODY", "nobody's own", "UPDATE SY_USER SET ChangePassword = 0 WHERE Code = 'NOBODY'",
            TAnswer::NoPermission },
        { "... through which he chose his own", "NOBODY", "nobody's own", "EXECUTE PROCEDURE TS$PASSWORD_CHOSEN", TAnswer::Done },
        { "... no key series stepped back", "NOBODY", "nobody's own", "SELECT GEN_ID(SY_USER, -3) FROM RDB$DATABASE", TAnswer::NoPermission },
        { "... nor through the program's procedure", "NOBODY", "nobody's own", "SELECT LAST_KEY FROM TS$KEYS('SY_USER', -3)", TAnswer::Guarded },
        { "... which draws keys forwards", "NOBODY", "nobody's own", "SELECT LAST_KEY FROM TS$KEYS('SY_USER', 1)", TAnswer::Done },
        { "... no numbering removed", "NOBODY", "nobody's own", "DELETE FROM SY_DOCNO", TAnswer::NoPermission },
        { "... no table of his own", "NOBODY", "nobody's own", "CREATE TABLE JUNK (A INTEGER)", TAnswer::NoPrivilege },
        { "... nor a work table", "NOBODY", "nobody's own", "CREATE GLOBAL TEMPORARY TABLE T_RUN_WORK (A INTEGER)", TAnswer::NoPrivilege },
        { "... nor anything else", "NOBODY", "nobody's own", "CREATE SEQUENCE JUNK_KEYS", TAnswer::NoPrivilege },
    };
    for (const auto& c : cases) {
        const QString printed = Isql(database, QString::fromLatin1(c.User), QString::fromLatin1(c.Password), c.Statement);
        const bool failed = printed.contains("Statement failed");
        switch (c.Answer) {
        case TAnswer::Done:
            EXPECT_FALSE(failed) << c.Checks << ": " << printed.toStdString();
            break;
        case TAnswer::NoPermission:
            EXPECT_TRUE(failed && printed.contains("no permission")) << c.Checks << ": " << printed.toStdString();
            break;
        case TAnswer::NoPrivilege:
            EXPECT_TRUE(failed && printed.contains("There is no privilege for this operation")) << c.Checks << ": " << printed.toStdString();
            break;
        case TAnswer::Refused:
            EXPECT_TRUE(failed) << c.Checks << ": " << printed.toStdString();
            break;
        case TAnswer::Guarded:
            EXPECT_TRUE(failed && printed.contains(TAppServerGuards::RefusedException())) << c.Checks << ": " << printed.toStdString();
            break;
        case TAnswer::Outside:
            EXPECT_TRUE(failed && printed.contains(TFBServerUsers::OutsideException())) << c.Checks << ": " << printed.toStdString();
            break;
        }
    }
    // The guards stand as the program makes them: a following keeps them
    // and makes none again.
    for (const TAppServerGuards::TObject& o : TAppServerGuards::Objects(boss)) {
        if (o.Kind == u"exception" || o.Kind == u"table")
            continue;
        const IDSPtr stored = o.Kind == u"trigger"
            ? boss->Open("SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = ?", { TVariant(o.Name) })
            : boss->Open("SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ?", { TVariant(o.Name) });
        ASSERT_FALSE(stored->Eof()) << o.Name.toStdString();
        EXPECT_EQ(stored->Field(0)->AsString().trimmed().toStdString(), o.Source.trimmed().toStdString()) << o.Name.toStdString();
    }
    // As the administrator reads them back.
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM SY_DIY WHERE Data = 'Result := 99;'"), 0);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM PT_PROCESS WHERE PRKey = 901 AND PayMonth = 2"), 1);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM PT_PROCESS WHERE PayYear = 2030"), 0);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM HR_LO_SCHEDULE WHERE Amount <> 100"), 0);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM HR_LO_TRANS"), 0);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM HR_EMP WHERE Wages = 9999 OR BankAccNo = '1'"), 0);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM SY_REGISTRY WHERE RName = 'db.version' AND RValue = '131'"), 0);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM SY_USER WHERE Code = 'Boss' AND ChangePassword = 1"), 0);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM SY_USER WHERE Code = 'NOBODY' AND ChangePassword = 0"), 1);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'JUNK'"), 0);
    EXPECT_GT(Count(boss, "SELECT GEN_ID(SY_USER, 0) FROM RDB$DATABASE"), Count(boss, "SELECT MAX(AutoKey) FROM SY_USER"));
}

// A user whose row the company lost otherwise than by the Users screen (a
// tool deleted it) holds nothing once the administrator's following runs:
// his grants go and his login is made inactive, so the server's own client
// lets him read nothing.
TEST(ServerCompany, TheDatabaseLeavesAServerUserTheCompanyNoLongerHasNothing)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    TAppSignIn::SignInOnServer(boss);
    MakeUser(boss, "STRAY", "stray's own", { QString::fromUtf16(ar_Open_Payroll) });
    const QString database = TTestServer::DatabaseName(company.Made.Path);
    EXPECT_FALSE(Isql(database, "STRAY", "stray's own", "SELECT COUNT(*) FROM PT_TRANS").contains("Statement failed")) << "his right's work, before";
    {
        auto tx = boss->StartTransaction();
        boss->Execute("DELETE FROM SY_USER_RIGHT WHERE Code = 'STRAY'");
        boss->Execute("DELETE FROM SY_USER WHERE Code = 'STRAY'");
        tx->Commit();
    }
    {
        auto tx = boss->StartTransaction();
        TAppServerGrants::FollowAll(boss);
        tx->Commit();
    }
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'STRAY'"), 0);
    EXPECT_EQ(Count(boss, "SELECT COUNT(*) FROM SEC$USERS WHERE SEC$USER_NAME = 'STRAY' AND SEC$ACTIVE"), 0);
    EXPECT_TRUE(Isql(database, "STRAY", "stray's own", "SELECT COUNT(*) FROM PT_TRANS").contains("Statement failed"));
}

// A clerk of pay runs restricted to E01 reads a loan's schedule and then
// closes the loan, through his views, on one connection: the server keeps
// its first judgement of a table reached through any view, and the
// schedule's view reads the loan to find its employee; the loan's own view
// still changes it. So too once the administrator's sign-in has granted the
// views an earlier build made what they now hold.
TEST(ServerCompany, TheDatabaseLetsARestrictedClerkChangeALoanAfterReadingItsScheduleThroughHisViews)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    TAppSignIn::SignInOnServer(boss);
    MakeUser(boss, "RUNS", "runs' own", { QString::fromUtf16(ar_New_Payroll), QString::fromUtf16(ar_New_Payroll_Final) });
    {
        auto tx = boss->StartTransaction();
        TAppUsers::Restrict(boss, "RUNS", { "E01" });
        tx->Commit();
    }
    const TSQLRelationMap views = TDataSnapSession::Open(boss, "RUNS")->Views();
    const QString loan = views.Find(QStringLiteral("HR_LO")), schedule = views.Find(QStringLiteral("HR_LO_SCHEDULE"));
    ASSERT_TRUE(TEmployeeViews::IsViewName(loan) && TEmployeeViews::IsViewName(schedule)) << loan.toStdString() << " " << schedule.toStdString();
    const QString database = TTestServer::DatabaseName(company.Made.Path);
    const QString work = QStringLiteral("SELECT FIRST 1 S.AutoKey FROM %1 S WHERE 1 = 0;\n"
                                        "UPDATE %2 SET IsActive = 0 WHERE 1 = 0;\n")
                             .arg(schedule, loan);
    EXPECT_FALSE(Isql(database, "RUNS", "runs' own", work).contains("Statement failed")) << Isql(database, "RUNS", "runs' own", work).toStdString();

    // As an earlier build left the schedule's view: reading the loan alone.
    {
        auto tx = boss->StartTransaction();
        boss->Execute(QStringLiteral("REVOKE INSERT, UPDATE, DELETE ON TABLE HR_LO FROM VIEW %1").arg(schedule));
        tx->Commit();
    }
    ASSERT_TRUE(Isql(database, "RUNS", "runs' own", work).contains("no permission for UPDATE access to TABLE HR_LO")) << "the fault shown";
    {
        auto tx = boss->StartTransaction();
        TEmployeeViews::Keep(boss);
        tx->Commit();
    }
    EXPECT_FALSE(Isql(database, "RUNS", "runs' own", work).contains("Statement failed")) << Isql(database, "RUNS", "runs' own", work).toStdString();
}

// No user makes an object of the database: a user of no right and a
// payroll clerk alike are refused a table, a temporary one named as the
// runs' work tables are or not, a trigger on a work table and a grant of
// one; their runs work in the company's own work tables, which they use.
TEST(ServerCompany, TheDatabaseLetsNoUserMakeAnything)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    TAppSignIn::SignInOnServer(boss);
    MakeUser(boss, "NOBODY", "nobody's own", {});
    MakeUser(boss, "PAY", "pay's own", { QString::fromUtf16(ar_Open_Payroll), QString::fromUtf16(ar_New_Payroll) });
    const QString database = TTestServer::DatabaseName(company.Made.Path);
    const QString relations = QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS");
    const int before = Count(boss, relations);
    for (const auto& [user, password] : { std::pair { "NOBODY", "nobody's own" }, { "PAY", "pay's own" } }) {
        for (const char* statement : { "CREATE TABLE JUNK (A INTEGER)", "CREATE GLOBAL TEMPORARY TABLE T_RUN_WORK (A INTEGER) ON COMMIT PRESERVE ROWS",
                 "CREATE GLOBAL TEMPORARY TABLE JUNK_WORK (A INTEGER) ON COMMIT DELETE ROWS",
                 "CREATE TRIGGER T_JUNK FOR T_KEYS_CODE_1 ACTIVE BEFORE INSERT AS BEGIN END", "GRANT SELECT ON T_KEYS_CODE_1 TO USER BOSS" }) {
            const QString printed = Isql(database, QString::fromLatin1(user), QString::fromLatin1(password), QString::fromLatin1(statement));
            EXPECT_TRUE(printed.contains("Statement failed")) << user << ", " << statement << ": " << printed.toStdString();
        }
        const QString used = Isql(database, QString::fromLatin1(user), QString::fromLatin1(password),
            "INSERT INTO T_KEYS_CODE_1 (Code) VALUES ('E01');\nSELECT COUNT(*) FROM T_KEYS_CODE_1;\nDELETE FROM T_KEYS_CODE_1");
        EXPECT_FALSE(used.contains("Statement failed")) << user << ": " << used.toStdString();
    }
    EXPECT_EQ(Count(boss, relations), before);
}
