// Restricting a user to some employees: rows the company holds him to and
// the program's views of each table of employees' rows, which on a company
// file name their reader (his own views), holding his employees' rows only
// while he is restricted, whatever connection reads them; a change of his
// employees changing rows and no definition; an earlier build's views of a
// literal list replaced by the program's.

#include <gtest/gtest.h>

#include "App.AutoCreateView.h"
#include "App.EmployeeViews.h"
#include "App.UserEmployeeRestriction.h"
#include "DB.OwnObjects.h"
#include "DB.TestDatabase.h"
#include "DataSnap.Connections.h"
#include "Errors.h"
#include "SQL.Clauses.h"

namespace {

// The program's tables of employees' rows, as a maker names them: one
// table of an employee's rows and the lines of another's.
class TRowsViewMaker : public TAutoCreateView {
public:
    std::vector<TEmployeeRowsTable> EmployeeTables() const override
    {
        return { { QStringLiteral("EMP_ROWS"), QStringLiteral("Employee"), {}, {}, {} },
            { QStringLiteral("EMP_LINES"), QStringLiteral("Employee"), QStringLiteral("EMP_ROWS"), QStringLiteral("RowKey"), QStringLiteral("ParentKey") } };
    }
};

class UserEmployeeRestriction : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL({ "CREATE TABLE SY_USER (AutoKey BIGINT NOT NULL, Code VARCHAR(20) NOT NULL, Setting BLOB, ChangePassword SMALLINT, RowVer INTEGER, "
                        "IsActive SMALLINT)",
            "CREATE TABLE SY_USER_RIGHT (Code VARCHAR(20), ClassType VARCHAR(10), ObjectID VARCHAR(100), Options INTEGER)",
            "CREATE TABLE SY_GROUP_RIGHT (Code VARCHAR(20), ClassType VARCHAR(10), ObjectID VARCHAR(100), Options INTEGER)",
            "CREATE TABLE SY_USERGROUP (Code VARCHAR(20), UserGroup VARCHAR(20))",
            "CREATE TABLE SY_VIEW (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20), FilterKey BIGINT, ViewName VARCHAR(34), "
            "ObjectID VARCHAR(100), StateSet BIGINT, RowVer INTEGER)",
            "CREATE SEQUENCE SY_VIEW",
            "CREATE TABLE SY_USER_HELD (AutoKey BIGINT NOT NULL PRIMARY KEY, UserName VARCHAR(63) NOT NULL, Kind CHAR(1) NOT NULL, Item VARCHAR(40) NOT NULL)",
            "CREATE UNIQUE INDEX SY_USER_HELD_IDX ON SY_USER_HELD (UserName, Kind, Item)", "CREATE SEQUENCE SY_USER_HELD",
            "CREATE TABLE HR_EMP (Code VARCHAR(20) NOT NULL, Branch VARCHAR(20), Wages NUMERIC(18, 4))",
            "CREATE TABLE EMP_ROWS (RowKey INTEGER NOT NULL, Employee VARCHAR(20), Amount INTEGER)",
            "CREATE TABLE EMP_LINES (ParentKey INTEGER, Amount INTEGER)" });
        for (const char* user : { "Clerk", "HEAD" })
            C->Execute("INSERT INTO SY_USER (AutoKey, Code) VALUES (1, ?)", { TVariant(user) });
        int key = 0;
        for (const char* code : { "E1", "E2", "E3" }) {
            C->Execute("INSERT INTO HR_EMP VALUES (?, 'HQ', 4000)", { TVariant(code) });
            C->Execute("INSERT INTO EMP_ROWS VALUES (?, ?, 1)", { TVariant(++key), TVariant(code) });
            C->Execute("INSERT INTO EMP_LINES VALUES (?, 1)", { TVariant(key) });
        }
        TAutoCreateViewFactory::Register([] { return std::make_shared<TRowsViewMaker>(); });
    }
    void TearDown() override { TAutoCreateViewFactory::UnRegister(); }

    // What the user reads of each table through his views, as his session
    // reads it: table=employees, in the order of the rows.
    std::string Restriction(const QString& user)
    {
        const IDBConnectionPtr reader = TFBDatabase::Open(Db.Params());
        const auto session = TDataSnapSession::Open(reader, user);
        const IDataSnapBrokerPtr broker = TDataSnapBroker::New(reader, session);
        const IDBConnectionPtr through = DataSnapReadConnection(*broker);
        QStringList out;
        for (const char* table : { "HR_EMP", "EMP_ROWS", "EMP_LINES" }) {
            if (session->Views().Find(QLatin1String(table)).isEmpty())
                continue;
            QStringList codes;
            const QString sql = QLatin1String(table) == QLatin1String("EMP_LINES")
                ? QStringLiteral("SELECT R.Employee FROM EMP_LINES L JOIN EMP_ROWS R ON R.RowKey = L.ParentKey ORDER BY 1")
                : QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(QLatin1String(table) == QLatin1String("HR_EMP") ? "Code" : "Employee", QLatin1String(table));
            for (auto rows = through->Open(sql); !rows->Eof(); rows->Next())
                codes << rows->Field(0)->AsString().trimmed();
            out << QLatin1String(table) + u'=' + codes.join(u',');
        }
        reader->Close();
        return out.join(u' ').toStdString();
    }
    int Views()
    {
        return C->Open("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0")->Field(0)->AsInteger();
    }

    TTestDatabase Db;
    IDBConnectionPtr C;
};

// Each user reads his employees' rows, lines by their master's, and
// nothing of the others', through views of his own; a change of his
// employees is rows, no definition; lifting it lets him read every row and
// his views go.
TEST_F(UserEmployeeRestriction, EachUserReadsHisEmployeesThroughViewsThatHoldHisRows)
{
    TUserEmployeeRestriction::Set(C, "clerk", QStringList { "E1", "E3" });
    TUserEmployeeRestriction::Set(C, "HEAD", QStringList { "E2" });
    EXPECT_EQ(Restriction("Clerk"), "HR_EMP=E1,E3 EMP_ROWS=E1,E3 EMP_LINES=E1,E3");
    EXPECT_EQ(Restriction("HEAD"), "HR_EMP=E2 EMP_ROWS=E2 EMP_LINES=E2");
    EXPECT_NE(TUserEmployeeRestriction::EmployeeView(C, "CLERK"), TUserEmployeeRestriction::EmployeeView(C, "HEAD"));
    EXPECT_EQ(TUserEmployeeRestriction::Employees(C, "Clerk"), (QStringList { "E1", "E3" }));
    EXPECT_EQ(Views(), 6);
    // Whatever reads his view reads his employees only.
    EXPECT_EQ(C->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TUserEmployeeRestriction::EmployeeView(C, "CLERK")))->Field(0)->AsInteger(), 2);
    EXPECT_FALSE(C->InTransaction());

    TUserEmployeeRestriction::Set(C, "Clerk", QStringList { "E3", "E2" });
    EXPECT_EQ(Restriction("Clerk"), "HR_EMP=E2,E3 EMP_ROWS=E2,E3 EMP_LINES=E2,E3");
    EXPECT_EQ(Views(), 6);
    EXPECT_EQ(C->Open("SELECT COUNT(*) FROM SY_USER_HELD WHERE UserName = 'CLERK'")->Field(0)->AsInteger(), 3);

    TUserEmployeeRestriction::Clear(C, "CLERK");
    EXPECT_EQ(Restriction("Clerk"), "");
    EXPECT_TRUE(TUserEmployeeRestriction::EmployeeView(C, "Clerk").isEmpty());
    EXPECT_EQ(C->Open("SELECT COUNT(*) FROM SY_USER_HELD WHERE UserName = 'CLERK'")->Field(0)->AsInteger(), 0);
    EXPECT_EQ(Restriction("HEAD"), "HR_EMP=E2 EMP_ROWS=E2 EMP_LINES=E2");
    EXPECT_EQ(Views(), 3);
    EXPECT_THROW(TUserEmployeeRestriction::Set(C, "nobody", QStringList { "E1" }), EUserError);
}

// Four thousand employees of five thousand: no list to outgrow, each read.
TEST_F(UserEmployeeRestriction, ARestrictionToThousandsOfEmployeesShowsEachOfThem)
{
    QStringList most;
    {
        auto tx = C->StartTransaction();
        for (int i = 1; i <= 5000; ++i) {
            const QString code = QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0'));
            C->Execute("INSERT INTO HR_EMP VALUES (?, 'HQ', 1)", { TVariant(code) });
            if (i <= 4000)
                most << code;
        }
        tx->Commit();
    }
    TUserEmployeeRestriction::Set(C, "Clerk", most);
    const IDBConnectionPtr reader = TFBDatabase::Open(Db.Params());
    const IDataSnapBrokerPtr broker = TDataSnapBroker::New(reader, TDataSnapSession::Open(reader, "Clerk"));
    EXPECT_EQ(DataSnapReadConnection(*broker)->Open("SELECT COUNT(*) FROM HR_EMP WHERE Code STARTING WITH 'F'")->Field(0)->AsInteger(), 4000);
}

// The columns kept from a user read empty through the view of his shape,
// which he reads whether or not he is restricted; a view stands as the
// program makes it, and one whose table gained a column is made again.
TEST_F(UserEmployeeRestriction, KeptColumnsReadEmptyAndTheViewsFollowTheirTables)
{
    TUserEmployeeRestriction::Withhold(C, "HEAD", { { "HR_EMP", { "Wages" } } });
    const IDBConnectionPtr reader = TFBDatabase::Open(Db.Params());
    {
        const IDataSnapBrokerPtr broker = TDataSnapBroker::New(reader, TDataSnapSession::Open(reader, "HEAD"));
        const IDSPtr rows = DataSnapReadConnection(*broker)->Open("SELECT COUNT(*), COUNT(Wages) FROM HR_EMP");
        EXPECT_EQ(rows->Field(0)->AsInteger(), 3);
        EXPECT_EQ(rows->Field(1)->AsInteger(), 0);
    }
    const QString view = TUserEmployeeRestriction::EmployeeView(C, "HEAD");
    EXPECT_EQ(TEmployeeViews::ShapeOf(C, view), QStringList { "WAGES" });
    const std::vector<TDBOwnObject> own = TDBOwnObjects::Of(C);
    EXPECT_EQ(TDBOwnObjects::Judge(C, own, "view", view.toUpper()), TDBOwnObjects::TVerdict::Kept);

    C->ExecuteDDL("ALTER TABLE HR_EMP ADD Grade VARCHAR(5)");
    EXPECT_EQ(TDBOwnObjects::Judge(C, TDBOwnObjects::Of(C), "view", view.toUpper()), TDBOwnObjects::TVerdict::Foreign);
    {
        auto tx = C->StartTransaction();
        TEmployeeViews::Keep(C);
        tx->Commit();
    }
    EXPECT_EQ(TDBOwnObjects::Judge(C, TDBOwnObjects::Of(C), "view", view.toUpper()), TDBOwnObjects::TVerdict::Kept);
    EXPECT_EQ(reader->GetFieldDefs(view).size(), 4u);
    reader->Close();
}

// On a company file the views hold the employees of the program's user
// the connection names: two sessions on one connection each read their
// own, however their statements alternate, prepared ones too.
TEST_F(UserEmployeeRestriction, TwoUsersOnOneConnectionEachReadTheirOwn)
{
    TUserEmployeeRestriction::Set(C, "Clerk", QStringList { "E1" });
    TUserEmployeeRestriction::Set(C, "HEAD", QStringList { "E2", "E3" });
    const IDBConnectionPtr shared = TFBDatabase::Open(Db.Params());
    const IDBConnectionPtr clerk = DataSnapReadConnection(*TDataSnapBroker::New(shared, TDataSnapSession::Open(shared, "Clerk")));
    const IDBConnectionPtr head = DataSnapReadConnection(*TDataSnapBroker::New(shared, TDataSnapSession::Open(shared, "HEAD")));
    const IDBStatementPtr count = head->Prepare("SELECT COUNT(*) FROM EMP_ROWS");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(clerk->Open("SELECT COUNT(*) FROM EMP_ROWS")->Field(0)->AsInteger(), 1);
        EXPECT_EQ(count->Open()->Field(0)->AsInteger(), 2);
        EXPECT_EQ(clerk->Open("SELECT COUNT(*) FROM EMP_LINES")->Field(0)->AsInteger(), 1);
    }
    // The connection itself reads every row.
    EXPECT_EQ(shared->Open("SELECT COUNT(*) FROM EMP_ROWS")->Field(0)->AsInteger(), 3);
    shared->Close();
}

// A user an earlier build restricted through views of his own, of a list
// of his employees, is held to the same employees by rows and reads the
// shared views once the schema is followed; his old views go.
TEST_F(UserEmployeeRestriction, AnEarlierBuildsViewsOfALiteralListGiveWayToThePrograms)
{
    const QString old = TUniqueName::New("V_");
    C->ExecuteDDL(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM HR_EMP WHERE Code IN ('E2')").arg(old));
    C->Execute("INSERT INTO SY_VIEW VALUES (100, 'Clerk', 0, ?, 'HR_EMP', 0, 0)", { TVariant(old) });
    C->Execute("UPDATE SY_USER SET Setting = ? WHERE Code = 'Clerk'", { TVariant(QByteArray(R"({"Employees":["E2"]})")) });
    EXPECT_EQ(TUserEmployeeRestriction::FollowSchema(C), 1);
    EXPECT_EQ(Restriction("Clerk"), "HR_EMP=E2 EMP_ROWS=E2 EMP_LINES=E2");
    EXPECT_EQ(C->Open("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", { TVariant(old) })->Field(0)->AsInteger(), 0);
    EXPECT_EQ(TUserEmployeeRestriction::FollowSchema(C), 0) << "nothing more to follow";
}

} // namespace
