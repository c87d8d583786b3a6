// The worker pool over a throwaway database: each worker's own connection
// (no two tasks at once on one), the queue's bound, a failing task that
// ends only itself, a connection that cannot be opened.

#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "DB.Firebird.h"
#include "DB.TestDatabase.h"
#include "DB.WorkerPool.h"

namespace {

// gtest builds a new fixture object for each test, so no rows or pool state pass from one test to
// the next.
class DBWorkerPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE WP_ROW (ID INTEGER NOT NULL, NAME VARCHAR(20))"));
        // Row i holds the name N followed by i, which lets the first test tell whether a task read
        // its own row.
        for (int i = 1; i <= 40; ++i)
            Db.Connection->Execute(QStringLiteral("INSERT INTO WP_ROW (ID, NAME) VALUES (?, ?)"), { i, QStringLiteral("N%1").arg(i) });
    }
    // The returned function captures the fixture by pointer, so it may be called only while the
    // fixture lives; the pools are locals of the test bodies and are gone before Db is destroyed.
    TDBWorkerPool::TConnect Connect()
    {
        return [this] { return TFBDatabase::Open(Db.Params()); };
    }
    TTestDatabase Db;
};

TEST_F(DBWorkerPoolTest, EveryTaskRunsOnItsWorkersOwnConnectionWithinTheBounds)
{
    std::mutex lock;
    std::map<int, QString> names;
    std::set<IDBConnection*> used;
    std::map<IDBConnection*, int> busy;
    std::atomic<bool> shared { false };
    {
        TDBWorkerPool pool(3, 2, Connect());
        for (int i = 1; i <= 40; ++i)
            pool.Post([&, i](const IDBConnectionPtr& c) {
                {
                    std::lock_guard g(lock);
                    // The count before the increment is tested: 0 means the connection was free, 1
                    // means another task on it has not yet reached the decrement below.
                    if (busy[c.get()]++ > 0)
                        shared = true;
                    used.insert(c.get());
                }
                // The query runs with the lock released, so tasks on different workers can
                // overlap; holding it here would serialise them and hide a shared connection.
                const auto row = c->Open(QStringLiteral("SELECT NAME FROM WP_ROW WHERE ID = ?"), { i });
                std::lock_guard g(lock);
                names[i] = row->Field(0)->AsString();
                --busy[c.get()];
            });
        pool.Wait();
        EXPECT_LE(pool.PeakQueued(), 2);
        EXPECT_LE(pool.PeakRunning(), 3);
    }
    EXPECT_FALSE(shared);
    EXPECT_LE(used.size(), 3u);
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(names[17], "N17");
}

TEST_F(DBWorkerPoolTest, AFailingTaskEndsOnlyItselfAndWaitRaisesIt)
{
    std::atomic<int> done { 0 };
    TDBWorkerPool pool(2, 4, Connect());
    for (int i = 1; i <= 10; ++i)
        pool.Post([&, i](const IDBConnectionPtr& c) {
            if (i == 5)
                c->Open(QStringLiteral("SELECT NOSUCH FROM WP_ROW"));
            ++done;
        });
    EXPECT_THROW(pool.Wait(), EDBError);
    // Task 5 throws before its increment, so 10 tasks leave 9. Checking straight after Wait also
    // shows that the failure was raised only once the other tasks had finished.
    EXPECT_EQ(done, 9);
    // The failure was told once; the pool goes on.
    pool.Post([&](const IDBConnectionPtr&) { ++done; });
    EXPECT_NO_THROW(pool.Wait());
    EXPECT_EQ(done, 10);
}

TEST(DBWorkerPool, AConnectionThatCannotBeOpenedFailsTheTasks)
{
    TDBWorkerPool pool(2, 2, [] () -> IDBConnectionPtr { throw EDBError(QStringLiteral("no such database")); });
    bool ran = false;
    pool.Post([&](const IDBConnectionPtr&) { ran = true; });
    EXPECT_THROW(pool.Wait(), EDBError);
    EXPECT_FALSE(ran);
}

} // namespace
