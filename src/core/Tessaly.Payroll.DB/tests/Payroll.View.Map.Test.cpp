// The views that restrict a user to some employees: a view of every table of
// employees' rows with their
// SY_VIEW rows made in one transaction, the earlier set dropped and its rows
// repointed, a failure part-way leaving the earlier set in force, values of
// the condition written as literals that cannot break out of the definition.

#include <gtest/gtest.h>

#include "App.AutoCreateView.h"
#include "DB.TestDatabase.h"
#include "Integrity.Resource.h"
#include "Payroll.Schema.h"
#include "Payroll.Seed.h"
#include "Payroll.View.Map.h"
#include "SQL.Clauses.h"

namespace {

const QString kUser = QStringLiteral("o'neil");

ISQLClausePtr CodeIs(const QString& code)
{
    return std::make_shared<TSQLEqualsPredicate>("Code", SQLParam(TVariant(code)));
}

struct TViewRow {
    int64_t AutoKey;
    QString ViewName;
    QString ObjectID;
};

std::vector<TViewRow> ViewRows(const IDBConnectionPtr& db, const QString& user)
{
    std::vector<TViewRow> r;
    auto ds = db->Open(QStringLiteral("SELECT AutoKey, ViewName, ObjectID, FilterKey, StateSet, RowVer FROM SY_VIEW WHERE Code = ? ORDER BY AutoKey"), { user });
    for (; !ds->Eof(); ds->Next()) {
        EXPECT_EQ(ds->Field(3)->AsInt64(), 0);
        EXPECT_EQ(ds->Field(4)->AsInt64(), 0);
        EXPECT_EQ(ds->Field(5)->AsInt64(), 0);
        r.push_back({ ds->Field(0)->AsInt64(), ds->Field(1)->AsString().trimmed(), ds->Field(2)->AsString().trimmed() });
    }
    ds->Close();
    return r;
}

// The views made for users: named "V_" and sixteen hexadecimal digits (the
// schema's own views have names of their own).
QStringList Views(const IDBConnectionPtr& db)
{
    QStringList r;
    auto ds = db->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL "
                                      "AND TRIM(RDB$RELATION_NAME) SIMILAR TO 'V\\_[0-9A-F]{16}' ESCAPE '\\' ORDER BY 1"));
    for (; !ds->Eof(); ds->Next())
        r << ds->Field(0)->AsString();
    ds->Close();
    return r;
}

// The fixture's employees each have a row of PT_WA: its view shows which of
// them the user sees.
QString WAView(const std::vector<TViewRow>& rows)
{
    for (const auto& r : rows)
        if (r.ObjectID == QLatin1String("PT_WA"))
            return r.ViewName;
    ADD_FAILURE() << "no view of PT_WA";
    return QStringLiteral("PT_WA");
}

QStringList EmployeesIn(const IDBConnectionPtr& db, const QString& view)
{
    QStringList r;
    auto ds = db->Open(QStringLiteral("SELECT Employee FROM %1 ORDER BY Employee").arg(CheckSQLIdentifier(view)));
    for (; !ds->Eof(); ds->Next())
        r << ds->Field(0)->AsString().trimmed();
    ds->Close();
    return r;
}

class PayrollViewMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* id : { "E1", "E2", "E3" }) {
            const QString code = QString::fromLatin1(id);
            TPayrollSeed::TEmployee e;
            e.Code = code;
            Seed.Employee(e);
            Seed.Db->Execute(QStringLiteral("INSERT INTO PT_WA (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code) "
                                            "VALUES (?, ?, ?, ?, 0, ?, '----', '----', '----', '----')"),
                { Seed.Db->NextValue("PT_WA"), TDateTime::EncodeDate(2024, 1, 31), TDateTime::EncodeDate(2024, 1, 31),
                    TDateTime::EncodeDate(2024, 1, 31), code });
        }
        // The views are read through a connection of their own: a connection
        // that has read a view holds it, and the database refuses to drop a
        // view in use.
        Reader = Seed.Connect();
    }
    void TearDown() override { Reader->Close(); }

    // The reader's own cached statements would hold the views it read.
    IDBConnectionPtr FreshReader()
    {
        Reader->Close();
        Reader = Seed.Connect();
        return Reader;
    }

    TPayrollSeed Seed;
    IDBConnectionPtr Reader;
};

TEST_F(PayrollViewMap, MakesOneViewPerTableAndRecordsItForTheUser)
{
    TPayroll_AutoCreateView views;
    views.CreateViews(Seed.Db, "hr_emp", kUser, std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { CodeIs("E1"), CodeIs("E3") }));

    const auto rows = ViewRows(Seed.Db, kUser);
    ASSERT_EQ(rows.size(), size_t(TPayroll_AutoCreateView::FilteredTables().size()));
    QStringList tables;
    for (const auto& r : rows)
        tables << r.ObjectID;
    EXPECT_EQ(tables, TPayroll_AutoCreateView::FilteredTables());
    QStringList names;
    for (const auto& r : rows) {
        EXPECT_TRUE(r.ViewName.startsWith("V_")) << r.ViewName.toStdString();
        names << r.ViewName;
    }
    names.sort();
    EXPECT_EQ(Views(Seed.Db), names);
    EXPECT_EQ(EmployeesIn(Reader, WAView(rows)), (QStringList { "E1", "E3" }));
    EXPECT_TRUE(ViewRows(Seed.Db, "o").empty());
}

TEST_F(PayrollViewMap, ASecondSetReplacesTheFirstOnTheSameRows)
{
    TPayroll_AutoCreateView views;
    views.CreateViews(Seed.Db, "HR_EMP", kUser, CodeIs("E1"));
    const auto first = ViewRows(Seed.Db, kUser);
    EXPECT_EQ(EmployeesIn(Reader, WAView(first)), QStringList { "E1" });

    FreshReader();
    views.CreateViews(Seed.Db, "HR_EMP", kUser, CodeIs("E2"));
    const auto second = ViewRows(Seed.Db, kUser);
    ASSERT_EQ(second.size(), size_t(TPayroll_AutoCreateView::FilteredTables().size()));
    QStringList names;
    for (size_t i = 0; i < second.size(); ++i) {
        EXPECT_EQ(second[i].AutoKey, first[i].AutoKey);
        EXPECT_NE(second[i].ViewName, first[i].ViewName);
        names << second[i].ViewName;
    }
    names.sort();
    EXPECT_EQ(Views(Seed.Db), names); // the earlier views are gone
    EXPECT_EQ(EmployeesIn(Reader, WAView(second)), QStringList { "E2" });
}

TEST_F(PayrollViewMap, AFailureAtTheNinthTableLeavesTheEarlierSetInForce)
{
    TPayroll_AutoCreateView views;
    views.CreateViews(Seed.Db, "HR_EMP", kUser, CodeIs("E1"));
    const auto before = ViewRows(Seed.Db, kUser);
    const QStringList viewsBefore = Views(Seed.Db);

    QStringList broken = TPayroll_AutoCreateView::FilteredTables();
    broken[8] = QStringLiteral("PT_NOSUCH");
    TPayroll_AutoCreateView failing(broken);
    EXPECT_THROW(failing.CreateViews(Seed.Db, "HR_EMP", kUser, CodeIs("E2")), EDBError);

    const auto after = ViewRows(Seed.Db, kUser);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].ViewName, before[i].ViewName) << after[i].ObjectID.toStdString();
    EXPECT_EQ(Views(Seed.Db), viewsBefore);
    EXPECT_EQ(EmployeesIn(FreshReader(), WAView(after)), QStringList { "E1" });
    EXPECT_FALSE(Seed.Db->InTransaction());
}

TEST_F(PayrollViewMap, OtherObjectsWriteNothingAndDroppingRemovesOnlyTheUsersViews)
{
    TPayroll_AutoCreateView views;
    views.CreateViews(Seed.Db, "HR_BRANCH", kUser, CodeIs("E1"));
    EXPECT_TRUE(ViewRows(Seed.Db, kUser).empty());
    EXPECT_TRUE(Views(Seed.Db).isEmpty());

    views.CreateViews(Seed.Db, "HR_EMP", kUser, CodeIs("E1"));
    views.CreateViews(Seed.Db, "HR_EMP", "clerk", CodeIs("E2"));
    views.DropViews(Seed.Db, "HR_BRANCH", kUser);
    EXPECT_EQ(ViewRows(Seed.Db, kUser).size(), size_t(TPayroll_AutoCreateView::FilteredTables().size()));

    views.DropViews(Seed.Db, "HR_EMP", kUser);
    EXPECT_TRUE(ViewRows(Seed.Db, kUser).empty());
    const auto clerk = ViewRows(Seed.Db, "clerk");
    ASSERT_EQ(clerk.size(), size_t(TPayroll_AutoCreateView::FilteredTables().size()));
    QStringList names;
    for (const auto& r : clerk)
        names << r.ViewName;
    names.sort();
    EXPECT_EQ(Views(Seed.Db), names);
}

// A SY_VIEW row may name anything: only a view of the makers' names is
// dropped, whether the user's views are dropped or replaced; a view the
// program reads and a table lose their row and stay.
TEST_F(PayrollViewMap, OnlyViewsOfTheMakersNamesAreDropped)
{
    const auto all = [&] {
        QStringList r;
        auto ds = Seed.Db->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) IN "
                                               "('V_LV_APP', 'V_PT_CL', 'PT_WA', 'HR_EMP', 'V_0123456789abcdef') ORDER BY 1"));
        for (; !ds->Eof(); ds->Next())
            r << ds->Field(0)->AsString();
        return r.join(u' ').toStdString();
    };
    ASSERT_EQ(all(), "HR_EMP PT_WA V_LV_APP V_PT_CL");
    const auto record = [&](const QString& view, const QString& table) {
        Seed.Db->Execute("INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, ObjectID, StateSet, RowVer) VALUES (?, ?, 0, ?, ?, 0, 0)",
            { Seed.Db->NextValue("SY_VIEW"), kUser, view, table });
    };

    // Replacing: the rows of PT_WA and V_PT_CL name objects of the program.
    record("V_LV_APP", "PT_WA");
    record("V_PT_CL", "V_PT_CL");
    TPayroll_AutoCreateView views;
    views.CreateViews(Seed.Db, "HR_EMP", kUser, CodeIs("E1"));
    EXPECT_EQ(all(), "HR_EMP PT_WA V_LV_APP V_PT_CL");
    const auto rows = ViewRows(Seed.Db, kUser);
    ASSERT_EQ(rows.size(), size_t(TPayroll_AutoCreateView::FilteredTables().size()));
    EXPECT_EQ(EmployeesIn(FreshReader(), WAView(rows)), QStringList { "E1" });
    EXPECT_EQ(Views(Seed.Db).size(), TPayroll_AutoCreateView::FilteredTables().size());

    // Dropping: rows of a table, of the program's views and of a name that
    // only looks like the makers' go; their objects stay.
    Seed.Db->Execute("CREATE VIEW \"V_0123456789abcdef\" AS SELECT * FROM HR_EMP");
    record("PT_WA", "HR_EMP");
    record("V_LV_APP", "HR_EMP");
    record("V_0123456789abcdef", "HR_EMP");
    // Closed, not opened as a company again: that would remove the view of
    // nobody's making at once.
    Reader->Close();
    views.DropViews(Seed.Db, "HR_EMP", kUser);
    EXPECT_TRUE(ViewRows(Seed.Db, kUser).empty());
    EXPECT_TRUE(Views(Seed.Db).isEmpty());
    EXPECT_EQ(all(), "HR_EMP PT_WA V_0123456789abcdef V_LV_APP V_PT_CL");
    EXPECT_EQ(Seed.Count("SELECT COUNT(*) FROM V_LV_APP"), 0);
}

// Every table the employee's code is held in has its view, which filters
// it by the column that holds the code.
TEST(PayrollViewMapTables, EveryTableOfEmployeesRowsHasItsView)
{
    for (const TIntegrityReference& ref : TIntegrityResource::Document(QStringLiteral("D_HR_EMPLOYEE")).References) {
        if (ref.IsMaster)
            continue;
        EXPECT_TRUE(TPayroll_AutoCreateView::FilteredTables().contains(ref.Table.toUpper())) << ref.Table.toStdString();
        EXPECT_EQ(TPayroll_AutoCreateView::EmployeeColumn(ref.Table).toUpper(), ref.Field.toUpper()) << ref.Table.toStdString();
    }
}

// The schema says whose rows each table holds, and the list of tables of
// employees' rows is what it says: a table with an employee's column, one
// of the employee's record (HR_EMP_, a code of his), and the lines of such
// a table (a column of its master's key, named after it) are each marked,
// and a table added to the schema unmarked fails here.
TEST(PayrollViewMapTables, TheSchemaMarksEveryTableOfEmployeesRows)
{
    const TSchema& schema = TPayrollSchema::Schema();
    QStringList marked;
    for (const TSchemaTable& t : schema.Tables)
        if (!t.EmployeeColumn.isEmpty())
            marked << t.Name.toUpper();
    for (const TSchemaTable& t : schema.Tables) {
        if (t.Name.compare(QLatin1String("HR_EMP"), Qt::CaseInsensitive) == 0)
            continue;
        const QString name = t.Name.toUpper();
        const bool listed = TPayroll_AutoCreateView::FilteredTables().contains(name);
        if (t.FindColumn(QStringLiteral("Employee")) || name.startsWith(QLatin1String("HR_EMP_"))) {
            EXPECT_TRUE(!t.EmployeeColumn.isEmpty() && listed) << name.toStdString() << " holds an employee's rows";
        }
        for (const QString& master : marked)
            if (name.startsWith(master + u'_') && t.FindColumn(QStringLiteral("ParentKey")) && t.EmployeeColumn.isEmpty()) {
                EXPECT_TRUE(t.MasterTable.compare(master, Qt::CaseInsensitive) == 0 && listed) << name.toStdString() << " holds lines of " << master.toStdString();
            }
        if (!t.EmployeeColumn.isEmpty() || !t.MasterTable.isEmpty()) {
            EXPECT_TRUE(listed) << name.toStdString();
        }
    }
    for (const QString& table : TPayroll_AutoCreateView::FilteredTables())
        EXPECT_TRUE(schema.FindTable(table) || std::any_of(schema.Views.begin(), schema.Views.end(), [&](const TSchemaView& v) { return v.Name == table; }))
            << table.toStdString();
}

TEST(UniqueName, TellsItsOwnNames)
{
    struct Case {
        QString Name;
        bool Unique;
    };
    const Case cases[] = {
        { TUniqueName::New("V_"), true },
        { "V_0123456789ABCDEF", true },
        { "V_0123456789abcdef", false },
        { "V_0123456789ABCDE", false },
        { "V_0123456789ABCDEF0", false },
        { "V_LV_APP", false },
        { "V_PT_CL", false },
        { "X_0123456789ABCDEF", false },
        { "HR_EMP", false },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TUniqueName::IsUnique(c.Name, "V_"), c.Unique) << c.Name.toStdString();
}

TEST_F(PayrollViewMap, ConditionValuesStayLiteralsInTheDefinition)
{
    TPayroll_AutoCreateView views;
    views.CreateViews(Seed.Db, "HR_EMP", kUser, CodeIs("E1') OR (1=1"));
    const auto rows = ViewRows(Seed.Db, kUser);
    ASSERT_EQ(rows.size(), size_t(TPayroll_AutoCreateView::FilteredTables().size()));
    EXPECT_TRUE(EmployeesIn(Reader, WAView(rows)).isEmpty());
}

TEST(SQLWithLiterals, WritesEachValueAsAnEscapedLiteral)
{
    struct Case {
        ISQLClausePtr Clause;
        QString Text;
    };
    const std::vector<Case> cases {
        { CodeIs("E1"), "Code = 'E1'" },
        { CodeIs("O'Brien"), "Code = 'O''Brien'" },
        { std::make_shared<TSQLEqualsPredicate>("Active", SQLParam(TVariant(7))), "Active = 7" },
        { std::make_shared<TSQLEqualsPredicate>("Wage", SQLParam(TVariant(Currency::FromUnits(1500)))), "Wage = 1500" },
        { std::make_shared<TSQLEqualsPredicate>("Note", SQLParam(TVariant())), "Note = NULL" },
        { std::make_shared<TSQLEqualsPredicate>("JoinDate", SQLParam(TVariant(TDateTime::EncodeDate(2024, 2, 29)))),
            "JoinDate = TIMESTAMP '2024-02-29 00:00:00.000'" },
        { std::make_shared<TSQLEqualsPredicate>("Name", SQLParam(TVariant("what?"))), "Name = 'what?'" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SQLWithLiterals(c.Clause), c.Text);
    EXPECT_THROW(SQLWithLiterals(std::make_shared<TSQLEqualsPredicate>("Photo", SQLParam(TVariant(QByteArray("\x01\x02"))))), ESQLError);
    EXPECT_EQ(TUniqueName::New("V_").size(), 18);
    EXPECT_TRUE(IsSQLIdentifier(TUniqueName::New("V_")));
    EXPECT_NE(TUniqueName::New("V_"), TUniqueName::New("V_"));
}

} // namespace
