// The pay-run SQL loaders through the host's name table: the ids the
// program registers are the ids the package serves, in order; each loader's
// statement and bound values, to the character (golden file); every
// statement runs on a company database; the rows of the statements whose
// meaning is easy to get wrong.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "DB.TempTable.h"
#include "DB.TestDatabase.h"
#include "Host.Names.h"
#include "Package.h"
#include "Payroll.DB.h"
#include "Payroll.Loader.SQL.h"
#include "Payroll.SQL.Visitor.h"
#include "Payroll.WorkTables.h"
#include "SQL.Clauses.h"

namespace {

// The range is March 2024, the same month as the year 2024 and month 3 in ArgsOf. The remuneration
// test at the end also uses To for its run and bonus rows, so the dates and those numbers must
// change together.
const TDateTime From = TDateTime::EncodeDate(2024, 3, 1);
const TDateTime To = TDateTime::EncodeDate(2024, 3, 31);

// The arguments each loader is given in the golden file.
TLoaderArgs ArgsOf(const QString& id)
{
    // Drops the common prefix, so "Payroll.Loader.SQL.MY.Overtime.Script" is matched below as
    // "Overtime.Script".
    const QString name = id.mid(QStringLiteral("Payroll.Loader.SQL.MY.").size());
    // T_PEND and T_EMP are placeholders: they go into the golden text as they stand, and
    // LoaderDB::Args replaces them with real table names.
    if (name == QLatin1String("Pending"))
        return { TVariant(QStringLiteral("T_PEND")) };
    // Must stay ahead of the "SingleEmp." test, which these ids would also match and which passes
    // only three values. "SingleEmp.Arrear.YTD.Tax" is not caught here and falls through to that
    // test.
    if (name.startsWith(QLatin1String("SingleEmp.Arrear.Bonus")) || name.startsWith(QLatin1String("SingleEmp.Arrear.Director")))
        return { TVariant(QStringLiteral("E001")), TVariant(2022), TVariant(2024), TVariant(3), TVariant(99) };
    if (name.startsWith(QLatin1String("SingleEmp.")))
        return { TVariant(QStringLiteral("E001")), TVariant(2023), TVariant(12) };
    // Whole names are compared, so "Overtime.Script" and the other script loaders do not get dates
    // but the year and month of the last return.
    if (name == QLatin1String("Overtime") || name == QLatin1String("UnpaidLeave") || name == QLatin1String("PaidLeave")
        || name == QLatin1String("TMS.ErrorRecords"))
        return { TVariant(QStringLiteral("T_EMP")), TVariant(From), TVariant(To) };
    // The run key is larger than 32 bits can hold: cut to 32 bits, 5000000000 would become
    // 705032704 and show up as a changed value in the golden file.
    if (name == QLatin1String("Employee.SameMonthProcess"))
        return { TVariant(QStringLiteral("T_EMP")), TVariant(2024), TVariant(3), TVariant(int64_t(5000000000)) };
    return { TVariant(QStringLiteral("T_EMP")), TVariant(2024), TVariant(3) };
}

QString Golden(const ISQLClausePtr& clause)
{
    // Gives the statement, then one line "-- " with the bound values in order, joined by " | ". A
    // null is written as <null> so that it differs from an empty string.
    const TSQLStatement s = RenderSQL(clause);
    QStringList values;
    for (const TVariant& v : s.Params)
        values << (v.IsNull() ? QStringLiteral("<null>") : v.AsString());
    return s.Text + QStringLiteral("\n-- ") + values.join(QStringLiteral(" | ")) + u'\n';
}

IPayroll_Loader_SQLPtr Loader(const QString& id)
{
    // New gives null for an unknown id. Throwing here fails the test with the id in the message,
    // where the callers would otherwise dereference null.
    IPayroll_Loader_SQLPtr loader = TPayroll_Loader_SQL_FactoryCatalog::New(id);
    if (!loader)
        throw std::runtime_error(("no loader " + id).toStdString());
    return loader;
}

} // namespace

TEST(PayrollLoaderSQL, TheProgramRegistersTheIdsThePackageServes)
{
    const std::vector<QString>& names = PayrollLoaderSQLMYNames();
    // One id for each concrete loader class of the header; the abstract
    // TMY_Payroll_Loader_SQL_SingleEmp_Arrear has none. Adding or removing a loader changes this
    // number.
    ASSERT_EQ(names.size(), 33u);
    for (const QString& id : names)
        EXPECT_TRUE(TPayroll_Loader_SQL_FactoryCatalog::New(id)) << id.toStdString();
    EXPECT_EQ(TPayroll_Loader_SQL_FactoryCatalog::New(QStringLiteral("Payroll.Loader.SQL.MY.Nothing")), nullptr);
    // Still 1 after a lookup of every id and of an unknown one: the loaders share one load of the
    // package.
    EXPECT_EQ(TPackage::LoadCount(QStringLiteral("Tessaly.Payroll.Loader.MY.bpl")), 1);
    try {
        TPayroll_Loader_SQL_FactoryCatalog::Get(QStringLiteral("Payroll.Loader.SQL.MY.Nothing"));
        // Reached only if Get returns. For an unknown id Get must throw, unlike New, which returns
        // null.
        FAIL();
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("SQL loader (Payroll.Loader.SQL.MY.Nothing) not found"));
    }
}

// Every statement as text with its bound values. TESSALY_WRITE_GOLDEN=1
// rewrites the file; read the diff statement by statement before committing.
TEST(PayrollLoaderSQL, StatementsAndValuesOfEveryLoader)
{
    QString all;
    // The blocks follow the order of the name list, so reordering the ids changes the golden file
    // even when no statement changed.
    for (const QString& id : PayrollLoaderSQLMYNames())
        all += QStringLiteral("## ") + id + u'\n' + Golden(Loader(id)->New(ArgsOf(id))) + u'\n';
    QFile file(QStringLiteral(TESSALY_LOADER_GOLDEN));
    // In this mode nothing is compared and the test passes once the file is written. Neither open
    // uses QIODevice::Text, so line ends are kept as they are: a golden file converted to CRLF
    // would contain no "\n\n" and fail the size check below.
    if (qEnvironmentVariableIsSet("TESSALY_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(all.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Cutting at blank lines makes a failure print one statement instead of the whole file. Each
    // block ends with a blank line, so both lists finish with an empty piece.
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QStringLiteral("\n\n"));
    const QStringList actual = all.split(QStringLiteral("\n\n"));
    // Has to be an ASSERT: the loop indexes expected by the size of actual.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString());
}

// No value of a caller ever reaches the text: a table argument that is not a
// plain identifier is refused, and an employee code is bound.
TEST(PayrollLoaderSQL, ArgumentsAreBoundOrRefused)
{
    EXPECT_THROW(Loader(QStringLiteral("Payroll.Loader.SQL.MY.Employee"))->New({ TVariant(QStringLiteral("T_EMP A; DROP TABLE HR_EMP")) }),
        EUserError);
    // The table name is a plain identifier here, so what is refused is the missing year and month.
    EXPECT_THROW(Loader(QStringLiteral("Payroll.Loader.SQL.MY.Previous.Trans"))->New({ TVariant(QStringLiteral("T_EMP")) }), EUserError);
    const TSQLStatement s = RenderSQL(
        Loader(QStringLiteral("Payroll.Loader.SQL.MY.SingleEmp.Child"))->New({ TVariant(QStringLiteral("E' OR ''='")) }));
    // Holds for the whole text, so a quoted literal added to this statement would fail here too.
    // The value must arrive in Params unchanged, with its quotes neither doubled nor removed.
    EXPECT_FALSE(s.Text.contains(u'\''));
    ASSERT_EQ(s.Params.size(), 1u);
    EXPECT_EQ(s.Params[0].AsString(), QStringLiteral("E' OR ''='"));
    // A loader that reads three arguments ignores a fourth.
    EXPECT_EQ(RenderSQL(Loader(QStringLiteral("Payroll.Loader.SQL.MY.YTD.Tax"))->New(ArgsOf(QStringLiteral("Payroll.Loader.SQL.MY.YTD.Tax")))).Text,
        RenderSQL(Loader(QStringLiteral("Payroll.Loader.SQL.MY.YTD.Tax"))
                      ->New({ TVariant(QStringLiteral("T_EMP")), TVariant(2024), TVariant(3), TVariant(QStringLiteral("x")) }))
            .Text);
}

TEST(PayrollLoaderSQL, ExcludeResignedEmployeeJoinsTheConditionByAnd)
{
    const TDateTime from = TDateTime::EncodeDate(2024, 3, 1);
    // The three starting points of a WHERE: none, a single predicate, and an OR. The OR must keep
    // its own parentheses. AND binds tighter, so without them "IsActive = ? OR Code = ? AND (...)"
    // would let every active employee through, resigned or not.
    struct TCase {
        ISQLClausePtr Where;
        const char* Expected;
    } cases[] = {
        { nullptr, "SELECT A.Code FROM HR_EMP A WHERE (A.ResignDate IS NULL OR A.ResignDate >= ?)" },
        { std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.IsActive"), TValueInteger::New(1)),
            "SELECT A.Code FROM HR_EMP A WHERE (A.IsActive = ? AND (A.ResignDate IS NULL OR A.ResignDate >= ?))" },
        { std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> {
              std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.IsActive"), TValueInteger::New(1)),
              std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), TValueString::New(QStringLiteral("E1"))) }),
            "SELECT A.Code FROM HR_EMP A WHERE ((A.IsActive = ? OR A.Code = ?) AND (A.ResignDate IS NULL OR A.ResignDate >= ?))" },
    };
    for (const TCase& c : cases) {
        auto s = TSQLSelectClause::New();
        s->AddField(QStringLiteral("A.Code")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
        if (c.Where)
            s->SetWhere(c.Where);
        // The visitor changes the select in place, so the statement is rendered only afterwards.
        s->Accept(std::make_shared<TSQL_Exclude_Resigned_Employee>(QStringLiteral("A"), from));
        const TSQLStatement r = RenderSQL(s);
        EXPECT_EQ(r.Text.toStdString(), c.Expected);
        // Placeholders are bound by position, and the new condition goes after the existing ones,
        // so its date must be the last value: 1, E1, from in the third case. With >=, an employee
        // who resigned on 1 March is kept and one who resigned on 29 February is left out.
        EXPECT_EQ(r.Params.back().AsDateTime(), from);
    }
    // On a clause that is not a select the visitor must change nothing.
    auto table = std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A"));
    table->Accept(std::make_shared<TSQL_Exclude_Resigned_Employee>(QStringLiteral("A"), from));
    EXPECT_EQ(RenderSQL(table).Text, QStringLiteral("HR_EMP A"));
}

// ---- On a company database ----

namespace {
// Gives each test its own database in a temporary directory, with an employee table and a pending
// table taken from FTemp. Tests put the requested employee codes into the Employees table
// themselves.
class LoaderDB : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        Db = TPayrollDB::Create(TTestServer::DatabaseName(FDir.filePath(QStringLiteral("loaders.fdb"))));
        Employees = FTemp.Take(Db, PayrollWork::CodeKeys);
        Pending = FTemp.Take(Db, PayrollWork::PayRunPending);
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT has stopped SetUp, and Db may then still be null. The
        // temporary tables are released while the connection is open.
        if (Db) {
            FTemp.ReleaseAll();
            Db->Close();
        }
    }
    TLoaderArgs Args(const QString& id) const
    {
        // Only the first argument can be a placeholder. The employee code of a SingleEmp loader is
        // left as it is.
        TLoaderArgs a = ArgsOf(id);
        if (a[0].AsString() == QLatin1String("T_EMP"))
            a[0] = TVariant(Employees);
        else if (a[0].AsString() == QLatin1String("T_PEND"))
            a[0] = TVariant(Pending);
        return a;
    }
    // Takes the name without the prefix, while Args and Loader take the full id. An empty args
    // means the defaults of Args, so a loader cannot be opened with no arguments through here.
    IDSPtr Open(const QString& name, TLoaderArgs args = {})
    {
        const QString id = QStringLiteral("Payroll.Loader.SQL.MY.") + name;
        return Db->Open(Loader(id)->New(args.empty() ? Args(id) : args));
    }
    void Exec(const QString& sql, const TDBParams& params = {}) { Db->Execute(sql, params); }

    // Declared first and so destroyed last: the directory is deleted after the Db reference to its
    // file is gone.
    QTemporaryDir FDir;
    TTempTable FTemp;
    IDBConnectionPtr Db;
    QString Employees, Pending;
};
} // namespace

TEST_F(LoaderDB, EveryStatementRunsOnACompanyDatabase)
{
    // No rows are inserted, so this shows only that each statement is valid against the schema.
    // What the statements return is checked in the tests below.
    for (const QString& id : PayrollLoaderSQLMYNames()) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_NO_THROW(Db->Open(Loader(id)->New(Args(id)))->Eof());
    }
}

// The employee of the run needs his master row, wage type, contribution set
// and payment method: a run reports the requested employees that did not
// load (the statement itself keeps its inner joins).
TEST_F(LoaderDB, EmployeeLoaderJoinsMasterData)
{
    // The three placeholders are AutoKey, Code and WagesType. E003 gets a wage type with no master
    // row, so the inner join drops it.
    const char* insert = "INSERT INTO HR_EMP (AutoKey, Code, Gender, Branch, HRGroup, Department, Category, Project, Job, Task, Nationality, "
                         "Race, Religion, Calendar, WagesType, Contrib, Frequency, PaymentMethod, LeaveGroup, WorkOT, IsActive, Wages) "
                         "VALUES (?, ?, 'M', '----', '----', '----', '----', '----', '----', '----', 'MY', '----', 'I', '----', ?, '----', "
                         "'----', '----', '----', '----', 1, 3000)";
    Exec(QString::fromLatin1(insert), { 1, QStringLiteral("E002"), QStringLiteral("----") });
    Exec(QString::fromLatin1(insert), { 2, QStringLiteral("E001"), QStringLiteral("----") });
    Exec(QString::fromLatin1(insert), { 3, QStringLiteral("E003"), QStringLiteral("NOSUCH") });
    // E404 has no HR_EMP row at all. E002 goes in before E001 in both tables, so the expected
    // order E001, E002 has to come from the statement.
    for (const char* code : { "E003", "E002", "E001", "E404" })
        Exec(QStringLiteral("INSERT INTO %1 (Code) VALUES (?)").arg(Employees), { QString::fromLatin1(code) });
    const IDSPtr ds = Open(QStringLiteral("Employee"));
    QStringList codes;
    for (; !ds->Eof(); ds->Next())
        codes << ds->FieldByName(QStringLiteral("Employee"))->AsString();
    EXPECT_EQ(codes, QStringList({ "E001", "E002" }));
    // The number of columns, unrelated to the equal number of loaders. It can be read after the
    // last row.
    EXPECT_EQ(ds->FieldCount(), 33);
}

// Two equal items of a month (the same code and amount in two runs) are two
// payments: the month's remuneration counts both.
TEST_F(LoaderDB, ToDateRemunerationKeepsEqualRowsOfTwoRuns)
{
    Exec(QStringLiteral("INSERT INTO %1 (Code) VALUES ('E001')").arg(Employees));
    // Both runs belong to month 3 of 2024, the month ArgsOf asks for, and only run 2 is a
    // month-end run. Their items differ in nothing but the keys, so a UNION that removes
    // duplicates could merge them into one row of 100.
    for (int run : { 1, 2 }) {
        Exec(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, IsMonthEnd) VALUES (?, ?, 3, 2024, ?)"),
            { run, To, run == 2 ? 1 : 0 });
        Exec(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                            "VALUES (?, ?, ?, 'AL', 'MEAL', 'E001', '----', '----', '----', 100, 7)"),
            { run, run, 10 + run });
    }
    // The bonus detail carries pay year 2023 while its run is of 2024, so the 2023 expected below
    // can only come from this row. TransKey 21 ties it to the PT_TRANS row that follows.
    Exec(QStringLiteral("INSERT INTO PT_BO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, PayYear) "
                        "VALUES (21, ?, ?, ?, 'E001', '----', '----', '----', 500, 2023)"),
        { To, To, To });
    Exec(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                        "VALUES (3, 2, 21, 'BO', 'E001', '----', '----', '----', 500, 1)"));
    const IDSPtr ds = Open(QStringLiteral("ToDate.Remuneration"));
    QStringList rows;
    // The allowances have no detail row and so a null pay year, written as "-".
    for (; !ds->Eof(); ds->Next())
        rows << ds->FieldByName(QStringLiteral("PIType"))->AsString() + u' ' + ds->FieldByName(QStringLiteral("Amount"))->AsCurrency().ToString()
                + u' ' + (ds->FieldByName(QStringLiteral("PayYear"))->IsNull() ? QStringLiteral("-") : ds->FieldByName(QStringLiteral("PayYear"))->AsString());
    // Sorted here, so the test does not depend on the order in which the statement returns its
    // rows.
    rows.sort();
    EXPECT_EQ(rows, QStringList({ "AL 100 -", "AL 100 -", "BO 500 2023" }));
}
