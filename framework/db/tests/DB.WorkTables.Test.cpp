// The work tables of runs: the keeper makes each kind's tables as declared
// for the database as it stands, makes again exactly those the catalogue
// holds otherwise, and drops every other table named "T_..."; runs take the
// tables by kind, two runs of one connection never the same one, runs of
// several connections at once each with rows of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

#include "DB.TempTable.h"
#include "DB.TestDatabase.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

namespace {

TWorkTableList& WorkTestList()
{
    static TWorkTableList list;
    return list;
}

int WorkTestSourceSize(const IDBConnectionPtr& c)
{
    for (const TFieldDef& d : c->GetFieldDefs(QStringLiteral("W_SOURCE")))
        if (d.Name == u"CODE")
            return d.Size;
    return 1;
}

// Codes sized like W_SOURCE.Code; pay lines with an index.
const TWorkTableKind kWorkTestCodes { WorkTestList(), "W_CODES",
    [](TWorkTableDef& t, const IDBConnectionPtr& c) {
        t.AddString(QStringLiteral("Code"), WorkTestSourceSize(c), true).AddDecimal(QStringLiteral("Amount"), 18, 2);
        t.SetPrimaryKey({ QStringLiteral("Code") });
    },
    3 };
const TWorkTableKind kWorkTestLines { WorkTestList(), "W_LINES",
    [](TWorkTableDef& t, const IDBConnectionPtr&) {
        t.AddInt64(QStringLiteral("TransKey"), true).AddString(QStringLiteral("PIType"), 2).AddDate(QStringLiteral("PostDate"));
        t.SetIndex({ QStringLiteral("PIType") });
    },
    2 };

int WorkCount(const IDBConnectionPtr& c, const QString& sql)
{
    return c->Open(sql)->Field(0)->AsInteger();
}

// The engine's number of each table named "T_...": a table made again takes
// another.
std::map<QString, int> WorkRelationIds(const IDBConnectionPtr& c)
{
    std::map<QString, int> ids;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), RDB$RELATION_ID FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'T_'"));
         !ds->Eof(); ds->Next())
        ids[ds->Field(0)->AsString()] = ds->Field(1)->AsInteger();
    return ids;
}

class WorkTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL(QStringLiteral("CREATE TABLE W_SOURCE (Code VARCHAR(12) NOT NULL)"));
        ASSERT_TRUE(TWorkTables::Keep(C, WorkTestList()).isEmpty());
    }
    TTestDatabase Db;
    IDBConnectionPtr C;
};

TEST_F(WorkTables, TheKeeperMakesEveryTableAsDeclared)
{
    EXPECT_EQ(WorkRelationIds(C).size(), 5u);
    EXPECT_TRUE(TWorkTables::Differing(C, WorkTestList()).isEmpty());
    QStringList names = TWorkTables::Names(C);
    names.sort();
    EXPECT_EQ(names, (QStringList { "T_W_CODES_1", "T_W_CODES_2", "T_W_CODES_3", "T_W_LINES_1", "T_W_LINES_2" }));
    EXPECT_TRUE(TWorkTableList::Declares(QStringLiteral("t_w_codes_3")));
    EXPECT_FALSE(TWorkTableList::Declares(QStringLiteral("T_W_CODES_4")));
    const TFieldDefs codes = C->GetFieldDefs(QStringLiteral("T_W_CODES_2"));
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].Size, 12);
    EXPECT_TRUE(codes[0].Required);
    EXPECT_EQ(WorkCount(C, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'T_W_' AND RDB$RELATION_TYPE = 4")), 5);
    // As declared, nothing is made again.
    const auto before = WorkRelationIds(C);
    EXPECT_TRUE(TWorkTables::Keep(C, WorkTestList()).isEmpty());
    EXPECT_EQ(WorkRelationIds(C), before);
}

// Each case leaves the database other than the list declares; the keeper
// finds exactly the tables it names, makes them again as declared, and
// leaves every other one as it stood.
TEST_F(WorkTables, TheKeeperMakesAgainExactlyWhatDiffersFromTheDeclaration)
{
    const struct {
        const char* Checks;
        QStringList Statements;
        QStringList Differing;
    } cases[] = {
        { "a column narrower", { "DROP TABLE T_W_CODES_2",
              "CREATE GLOBAL TEMPORARY TABLE T_W_CODES_2 (Code VARCHAR(11) CHARACTER SET UTF8 NOT NULL, Amount DECIMAL(18,2), PRIMARY KEY (Code)) ON COMMIT PRESERVE ROWS" },
            { "T_W_CODES_2" } },
        { "a column of another scale", { "DROP TABLE T_W_CODES_1",
              "CREATE GLOBAL TEMPORARY TABLE T_W_CODES_1 (Code VARCHAR(12) CHARACTER SET UTF8 NOT NULL, Amount DECIMAL(18,4), PRIMARY KEY (Code)) ON COMMIT PRESERVE ROWS" },
            { "T_W_CODES_1" } },
        { "a column more", { "ALTER TABLE T_W_LINES_1 ADD Extra INTEGER" }, { "T_W_LINES_1" } },
        { "a column that may be empty", { "ALTER TABLE T_W_LINES_2 ALTER TransKey DROP NOT NULL" }, { "T_W_LINES_2" } },
        { "no key", { "DROP TABLE T_W_CODES_3",
              "CREATE GLOBAL TEMPORARY TABLE T_W_CODES_3 (Code VARCHAR(12) CHARACTER SET UTF8 NOT NULL, Amount DECIMAL(18,2)) ON COMMIT PRESERVE ROWS" },
            { "T_W_CODES_3" } },
        { "no index", { "DROP INDEX T_W_LINES_1_I" }, { "T_W_LINES_1" } },
        { "an index of its own", { "CREATE INDEX T_W_LINES_2_X ON T_W_LINES_2 (PostDate)" }, { "T_W_LINES_2" } },
        { "a check", { "ALTER TABLE T_W_LINES_2 ADD CONSTRAINT T_W_CHECK CHECK (TransKey > 0)" }, { "T_W_LINES_2" } },
        { "rows that go at each commit", { "DROP TABLE T_W_LINES_1",
              "CREATE GLOBAL TEMPORARY TABLE T_W_LINES_1 (TransKey BIGINT NOT NULL, PIType VARCHAR(2) CHARACTER SET UTF8, PostDate DATE) ON COMMIT DELETE ROWS",
              "CREATE INDEX T_W_LINES_1_I ON T_W_LINES_1 (PIType)" },
            { "T_W_LINES_1" } },
        { "a table of rows of its own", { "DROP TABLE T_W_LINES_2",
              "CREATE TABLE T_W_LINES_2 (TransKey BIGINT NOT NULL, PIType VARCHAR(2) CHARACTER SET UTF8, PostDate DATE)",
              "CREATE INDEX T_W_LINES_2_I ON T_W_LINES_2 (PIType)" },
            { "T_W_LINES_2" } },
        { "missing", { "DROP TABLE T_W_CODES_1" }, { "T_W_CODES_1" } },
        { "the database's column widened", { "ALTER TABLE W_SOURCE ALTER Code TYPE VARCHAR(16)" }, { "T_W_CODES_1", "T_W_CODES_2", "T_W_CODES_3" } },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Checks);
        for (const QString& s : k.Statements)
            C->ExecuteDDL(s);
        // A connection of its own reads the catalogue as it stands now.
        const IDBConnectionPtr fresh = TFBDatabase::Open(Db.Params());
        EXPECT_EQ(TWorkTables::Differing(fresh, WorkTestList()), k.Differing);
        const auto before = WorkRelationIds(fresh);
        EXPECT_TRUE(TWorkTables::Keep(fresh, WorkTestList()).isEmpty());
        EXPECT_TRUE(TWorkTables::Differing(fresh, WorkTestList()).isEmpty());
        const auto after = WorkRelationIds(fresh);
        ASSERT_EQ(after.size(), 5u);
        for (const auto& [name, id] : after) {
            if (!k.Differing.contains(name)) {
                EXPECT_EQ(before.at(name), id) << name.toStdString() << " was made again";
            }
        }
        fresh->Close();
    }
}

// Whatever else is named "T_..." goes: an earlier build's tables of a run
// without a word, anything else named; a table of another name stays.
TEST_F(WorkTables, TheKeeperDropsEveryOtherTableNamedT)
{
    C->ExecuteDDL({ QStringLiteral("CREATE GLOBAL TEMPORARY TABLE T_ZZ (N INTEGER) ON COMMIT PRESERVE ROWS"),
        QStringLiteral("CREATE TABLE T_W_CODES_4 (N INTEGER)"), QStringLiteral("CREATE GLOBAL TEMPORARY TABLE T_C1A_0F3A9B_7 (N INTEGER) ON COMMIT PRESERVE ROWS"),
        QStringLiteral("CREATE TABLE W_KEPT (N INTEGER)") });
    QStringList named = TWorkTables::Keep(C, WorkTestList());
    named.sort();
    EXPECT_EQ(named, (QStringList { "table T_W_CODES_4", "table T_ZZ" }));
    QStringList left;
    for (const auto& [name, id] : WorkRelationIds(C))
        left << name;
    EXPECT_EQ(left, (QStringList { "T_W_CODES_1", "T_W_CODES_2", "T_W_CODES_3", "T_W_LINES_1", "T_W_LINES_2" }));
    EXPECT_FALSE(C->GetFieldDefs(QStringLiteral("W_KEPT")).empty());
}

// Two runs on one connection (one inside the other) take two tables of the
// kind and keep their rows apart; another connection takes the first table
// with rows of its own. A table handed back is empty and free again; a name
// is a run's table only while a run of that connection holds it.
TEST_F(WorkTables, RunsOnOneConnectionTakeTablesOfTheirOwn)
{
    const IDBConnectionPtr other = TFBDatabase::Open(Db.Params());
    TTempTable outer("Outer"), inner("Inner"), elsewhere("Elsewhere");
    const QString first = outer.Take(C, kWorkTestCodes);
    const QString second = inner.Take(C, kWorkTestCodes);
    EXPECT_EQ(first, "T_W_CODES_1");
    EXPECT_EQ(second, "T_W_CODES_2");
    EXPECT_EQ(elsewhere.Take(other, kWorkTestCodes), first);
    C->Execute(QStringLiteral("INSERT INTO %1 (Code, Amount) VALUES ('E1', 1.50)").arg(first));
    C->Execute(QStringLiteral("INSERT INTO %1 (Code) VALUES ('E2')").arg(second));
    C->Execute(QStringLiteral("INSERT INTO %1 (Code) VALUES ('E3')").arg(second));
    other->Execute(QStringLiteral("INSERT INTO %1 (Code) VALUES ('X9')").arg(first));
    EXPECT_EQ(WorkCount(C, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Code = 'E1'").arg(first)), 1);
    EXPECT_EQ(WorkCount(C, QStringLiteral("SELECT COUNT(*) FROM %1").arg(first)), 1);
    EXPECT_EQ(WorkCount(C, QStringLiteral("SELECT COUNT(*) FROM %1").arg(second)), 2);
    EXPECT_EQ(WorkCount(other, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Code = 'X9'").arg(first)), 1);
    EXPECT_TRUE(TTempTable::IsIssued(C, second.toLower()));
    EXPECT_FALSE(TTempTable::IsIssued(other, second));

    // The third table is the last: a fourth run of the connection is a
    // broken assumption, and takes nothing.
    TTempTable third, fourth;
    EXPECT_EQ(third.Take(C, kWorkTestCodes), "T_W_CODES_3");
    EXPECT_THROW(fourth.Take(C, kWorkTestCodes), EAssertionFailed);
    EXPECT_TRUE(fourth.Names().isEmpty());
    third.ReleaseAll();

    inner.ReleaseAll();
    EXPECT_TRUE(inner.Names().isEmpty());
    EXPECT_FALSE(TTempTable::IsIssued(C, second));
    EXPECT_EQ(WorkCount(C, QStringLiteral("SELECT COUNT(*) FROM %1").arg(second)), 0);
    EXPECT_EQ(WorkCount(C, QStringLiteral("SELECT COUNT(*) FROM %1").arg(first)), 1);
    // A table left with rows (its run could not empty it) is emptied as the
    // next run takes it.
    C->Execute(QStringLiteral("INSERT INTO %1 (Code) VALUES ('E4')").arg(second));
    TTempTable next;
    EXPECT_EQ(next.Take(C, kWorkTestCodes), second);
    EXPECT_EQ(WorkCount(C, QStringLiteral("SELECT COUNT(*) FROM %1").arg(second)), 0);
    next.ReleaseAll();
    outer.ReleaseAll();
    elsewhere.ReleaseAll();
    EXPECT_EQ(WorkCount(other, QStringLiteral("SELECT COUNT(*) FROM %1").arg(first)), 0);
    other->Close();
}

// Many connections run at once, each run taking two tables of one kind and
// one of another, writing and reading its rows, then handing them back:
// none is refused, none sees another's rows, none is left with a row.
TEST_F(WorkTables, ManyConnectionsRunAtOnce)
{
    constexpr int kConnections = 8, kRounds = 40;
    std::vector<IDBConnectionPtr> connections;
    for (int i = 0; i < kConnections; ++i)
        connections.push_back(TFBDatabase::Open(Db.Params()));
    std::latch start(kConnections);
    std::vector<QString> failures(static_cast<size_t>(kConnections));
    std::vector<std::thread> threads;
    for (int i = 0; i < kConnections; ++i)
        threads.emplace_back([&, i] {
            const IDBConnectionPtr& c = connections[size_t(i)];
            start.arrive_and_wait();
            try {
                for (int round = 0; round < kRounds; ++round) {
                    TTempTable run, nested;
                    const QString a = run.Take(c, kWorkTestCodes), b = nested.Take(c, kWorkTestCodes), lines = run.Take(c, kWorkTestLines);
                    c->Execute(QStringLiteral("INSERT INTO %1 (Code) VALUES (?)").arg(a), { QStringLiteral("C%1").arg(i) });
                    c->Execute(QStringLiteral("INSERT INTO %1 (Code) VALUES (?)").arg(b), { QStringLiteral("N%1").arg(i) });
                    c->Execute(QStringLiteral("INSERT INTO %1 (TransKey, PIType) VALUES (?, 'AL')").arg(lines), { int64_t(round) });
                    const auto only = [&](const QString& table) {
                        const IDSPtr ds = c->Open(QStringLiteral("SELECT COUNT(*), MIN(Code) FROM ") + table);
                        return ds->Field(0)->AsInteger() == 1 ? ds->Field(1)->AsString() : QStringLiteral("%1 rows").arg(ds->Field(0)->AsInteger());
                    };
                    const QString seen = only(a) + u',' + only(b);
                    if (seen != QStringLiteral("C%1,N%1").arg(i) || WorkCount(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(lines)) != 1)
                        throw EDBError(QStringLiteral("round %1 read %2").arg(round).arg(seen));
                    nested.ReleaseAll();
                    run.ReleaseAll();
                }
            } catch (const std::exception& e) {
                failures[size_t(i)] = QString::fromUtf8(e.what());
            }
        });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < kConnections; ++i) {
        EXPECT_EQ(failures[size_t(i)], QString()) << "connection " << i;
        for (const QString& t : WorkTestList().Names())
            EXPECT_EQ(WorkCount(connections[size_t(i)], QStringLiteral("SELECT COUNT(*) FROM ") + t), 0) << t.toStdString();
        connections[size_t(i)]->Close();
    }
}

} // namespace
