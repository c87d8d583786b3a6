// Restricting a user to some employees: his view of HR_EMP and the maker's
// views made and recorded in one transaction, a later set in place of the
// earlier one, a failing maker leaving the earlier set in force, nothing
// written without a maker or for an unknown user, and lifting it dropping
// only his own views.

#include <gtest/gtest.h>

#include "App.AutoCreateView.h"
#include "App.UserEmployeeRestriction.h"
#include "DB.TestDatabase.h"
#include "Errors.h"
#include "SQL.Clauses.h"

namespace {

// A maker of one view over EMP_ROWS, as the program's maker makes one per
// table of employees' rows; it fails when asked to.
class TRowsViewMaker : public TAutoCreateView {
public:
    inline static bool Fail = false;
    inline static QStringList Calls;

    void CreateViews(const IDBConnectionPtr& broker, const QString& objectId, const QString& userName, const ISQLClausePtr& where) override
    {
        Calls << QStringLiteral("create %1 %2 %3").arg(objectId, userName, SQLWithLiterals(where));
        const QString view = TUniqueName::New(QStringLiteral("V_"));
        broker->Execute(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM EMP_ROWS WHERE Employee IN (SELECT Code FROM HR_EMP WHERE %2)")
                            .arg(view, SQLWithLiterals(where)));
        for (const auto& row : Rows(broker, userName))
            DropUserView(broker, row);
        broker->Execute(QStringLiteral("DELETE FROM SY_VIEW WHERE Code = ? AND ObjectID = 'EMP_ROWS'"), { userName });
        broker->Execute(QStringLiteral("INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, ObjectID, StateSet, RowVer) VALUES (?, ?, 0, ?, 'EMP_ROWS', 0, 0)"),
            { broker->NextValue(QStringLiteral("SY_VIEW")), userName, view });
        if (Fail)
            throw EUserError(QStringLiteral("the maker failed"));
    }
    void DropViews(const IDBConnectionPtr& broker, const QString& objectId, const QString& userName) override
    {
        Calls << QStringLiteral("drop %1 %2").arg(objectId, userName);
        for (const auto& row : Rows(broker, userName))
            DropUserView(broker, row);
        broker->Execute(QStringLiteral("DELETE FROM SY_VIEW WHERE Code = ? AND ObjectID = 'EMP_ROWS'"), { userName });
    }

private:
    static QStringList Rows(const IDBConnectionPtr& broker, const QString& user)
    {
        QStringList r;
        for (auto ds = broker->Open(QStringLiteral("SELECT ViewName FROM SY_VIEW WHERE Code = ? AND ObjectID = 'EMP_ROWS'"), { user }); !ds->Eof(); ds->Next())
            r << ds->Field(0)->AsString().trimmed();
        return r;
    }
};

ISQLClausePtr CodeIn(const QStringList& codes)
{
    return std::make_shared<TSQLINPredicate>(QStringLiteral("Code"), codes);
}

class UserEmployeeRestriction : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL({ "CREATE TABLE SY_USER (AutoKey BIGINT NOT NULL, Code VARCHAR(20) NOT NULL)",
            "CREATE TABLE SY_VIEW (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20), FilterKey BIGINT, ViewName VARCHAR(31), "
            "ObjectID VARCHAR(31), StateSet BIGINT, RowVer INTEGER)",
            "CREATE SEQUENCE SY_VIEW", "CREATE TABLE HR_EMP (Code VARCHAR(20) NOT NULL, Branch VARCHAR(20))",
            "CREATE TABLE EMP_ROWS (Employee VARCHAR(20), Amount INTEGER)", "CREATE VIEW V_EMP_ROWS AS SELECT * FROM EMP_ROWS" });
        for (const char* user : { "Clerk", "HEAD" })
            C->Execute("INSERT INTO SY_USER VALUES (1, ?)", { TVariant(user) });
        for (const char* code : { "E1", "E2", "E3" }) {
            C->Execute("INSERT INTO HR_EMP VALUES (?, 'HQ')", { TVariant(code) });
            C->Execute("INSERT INTO EMP_ROWS VALUES (?, 1)", { TVariant(code) });
        }
        TRowsViewMaker::Fail = false;
        TRowsViewMaker::Calls.clear();
        TAutoCreateViewFactory::Register([] { return std::make_shared<TRowsViewMaker>(); });
    }
    void TearDown() override { TAutoCreateViewFactory::UnRegister(); }

    // The user's rows: table=employees the view shows, in AutoKey order.
    std::string Restriction(const QString& user)
    {
        const IDBConnectionPtr reader = TFBDatabase::Open(Db.Params());
        QStringList out;
        for (auto ds = C->Open("SELECT ObjectID, ViewName FROM SY_VIEW WHERE Code = ? AND FilterKey = 0 ORDER BY AutoKey", { TVariant(user) });
             !ds->Eof(); ds->Next()) {
            const QString view = ds->Field(1)->AsString().trimmed();
            EXPECT_TRUE(TUniqueName::IsUnique(view, "V_")) << view.toStdString();
            const QString column = ds->Field(0)->AsString().trimmed() == "HR_EMP" ? "Code" : "Employee";
            QStringList codes;
            for (auto rows = reader->Open(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(column, CheckSQLIdentifier(view))); !rows->Eof(); rows->Next())
                codes << rows->Field(0)->AsString().trimmed();
            out << ds->Field(0)->AsString().trimmed() + u'=' + codes.join(u',');
        }
        reader->Close();
        return out.join(u' ').toStdString();
    }
    // The views of the makers' names in the database.
    int UserViews()
    {
        int n = 0;
        for (auto ds = C->Open("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL"); !ds->Eof(); ds->Next())
            n += TUniqueName::IsUnique(ds->Field(0)->AsString(), "V_");
        return n;
    }

    TTestDatabase Db;
    IDBConnectionPtr C;
};

TEST_F(UserEmployeeRestriction, SetMakesHisViewOfTheEmployeesAndAsksTheMakerForTheRest)
{
    TUserEmployeeRestriction::Set(C, "clerk", CodeIn({ "E1", "E3" }));
    EXPECT_EQ(Restriction("Clerk"), "HR_EMP=E1,E3 EMP_ROWS=E1,E3");
    EXPECT_EQ(TRowsViewMaker::Calls, QStringList { "create HR_EMP Clerk Code IN ('E1', 'E3')" });
    EXPECT_TRUE(TUniqueName::IsUnique(TUserEmployeeRestriction::EmployeeView(C, "CLERK"), "V_"));
    EXPECT_TRUE(TUserEmployeeRestriction::EmployeeView(C, "HEAD").isEmpty());
    EXPECT_FALSE(C->InTransaction());

    TUserEmployeeRestriction::Set(C, "HEAD", CodeIn({ "E2" }));
    TUserEmployeeRestriction::Set(C, "Clerk", CodeIn({ "E3" }));
    EXPECT_EQ(Restriction("Clerk"), "HR_EMP=E3 EMP_ROWS=E3");
    EXPECT_EQ(Restriction("HEAD"), "HR_EMP=E2 EMP_ROWS=E2");
    EXPECT_EQ(UserViews(), 4); // the earlier set of the clerk is gone
}

// Most of an office of 1,603: more employees than the engine takes in one
// list, every one of them shown and nobody else.
TEST_F(UserEmployeeRestriction, ARestrictionToMoreEmployeesThanOneListTakesShowsEachOfThem)
{
    QStringList most { "E2" };
    auto tx = C->StartTransaction();
    for (int i = 1; i <= 1600; ++i) {
        const QString code = QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0'));
        C->Execute("INSERT INTO HR_EMP VALUES (?, 'HQ')", { TVariant(code) });
        C->Execute("INSERT INTO EMP_ROWS VALUES (?, 1)", { TVariant(code) });
        most << code;
    }
    tx->Commit();
    TUserEmployeeRestriction::Set(C, "Clerk", CodeIn(most));
    const QString shown = most.join(u',');
    EXPECT_EQ(Restriction("Clerk"), ("HR_EMP=" + shown + " EMP_ROWS=" + shown).toStdString());
}

TEST_F(UserEmployeeRestriction, AFailureLeavesTheEarlierRestrictionInForce)
{
    TUserEmployeeRestriction::Set(C, "Clerk", CodeIn({ "E1" }));
    const QString view = TUserEmployeeRestriction::EmployeeView(C, "Clerk");
    TRowsViewMaker::Fail = true;
    EXPECT_THROW(TUserEmployeeRestriction::Set(C, "Clerk", CodeIn({ "E2" })), EUserError);
    EXPECT_THROW(TUserEmployeeRestriction::Set(C, "Clerk", std::make_shared<TSQLTextClause>("NoSuchColumn = 1")), EDBError);
    EXPECT_EQ(TUserEmployeeRestriction::EmployeeView(C, "Clerk"), view);
    EXPECT_EQ(Restriction("Clerk"), "HR_EMP=E1 EMP_ROWS=E1");
    EXPECT_EQ(UserViews(), 2);
    EXPECT_FALSE(C->InTransaction());
}

TEST_F(UserEmployeeRestriction, NothingIsWrittenWithoutAMakerOrForAnUnknownUser)
{
    EXPECT_THROW(TUserEmployeeRestriction::Set(C, "nobody", CodeIn({ "E1" })), EUserError);
    TAutoCreateViewFactory::UnRegister();
    try {
        TUserEmployeeRestriction::Set(C, "Clerk", CodeIn({ "E1" }));
        FAIL() << "restricted without the views of his rows";
    } catch (const EUserError& e) {
        EXPECT_TRUE(e.Message().contains("Clerk")) << e.Message().toStdString();
    }
    EXPECT_EQ(Restriction("Clerk"), "");
    EXPECT_EQ(UserViews(), 0);
}

TEST_F(UserEmployeeRestriction, ClearDropsOnlyHisViewsAndLeavesTheProgramsOwn)
{
    TUserEmployeeRestriction::Set(C, "Clerk", CodeIn({ "E1" }));
    TUserEmployeeRestriction::Set(C, "HEAD", CodeIn({ "E2" }));
    // A row naming a view the program reads is his row, not his view.
    C->Execute("INSERT INTO SY_VIEW VALUES (99, 'Clerk', 0, 'V_EMP_ROWS', 'OTHER', 0, 0)");
    TRowsViewMaker::Calls.clear();
    TUserEmployeeRestriction::Clear(C, "clerk");
    EXPECT_EQ(TRowsViewMaker::Calls, QStringList { "drop HR_EMP Clerk" });
    EXPECT_EQ(Restriction("Clerk"), "");
    EXPECT_EQ(Restriction("HEAD"), "HR_EMP=E2 EMP_ROWS=E2");
    EXPECT_EQ(UserViews(), 2);
    EXPECT_EQ(C->Open("SELECT COUNT(*) FROM V_EMP_ROWS")->Field(0)->AsInteger(), 3);

    // Without a maker the rows go all the same; a user without any is left
    // as he is.
    TAutoCreateViewFactory::UnRegister();
    TUserEmployeeRestriction::Clear(C, "HEAD");
    TUserEmployeeRestriction::Clear(C, "HEAD");
    EXPECT_EQ(Restriction("HEAD"), "");
    EXPECT_EQ(UserViews(), 0);
}

} // namespace
