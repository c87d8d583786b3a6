// A connection lent to worker threads: what a worker reads runs on the
// owner's connection (inside the owner's transaction, which no other
// connection sees) and comes back as rows that outlive it; writes are
// refused; a failing read raises on the worker; closing releases a worker
// waiting for the owner.

#include <gtest/gtest.h>

#include <thread>

#include "DB.Relay.h"
#include "DB.TestDatabase.h"
#include "Errors.h"
#include "Task.h"

namespace {

class DBRelayTest : public ::testing::Test {
protected:
    void SetUp() override { Db.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE RL_ROW (ID INTEGER NOT NULL, NAME VARCHAR(20))")); }
    TTestDatabase Db;
};

TEST_F(DBRelayTest, AWorkersReadRunsInTheOwnersTransactionAndItsRowsOutliveIt)
{
    const IDBTransactionPtr tx = Db.Connection->StartTransaction();
    for (int i = 1; i <= 3; ++i)
        Db.Connection->Execute(QStringLiteral("INSERT INTO RL_ROW (ID, NAME) VALUES (?, ?)"), { i, QStringLiteral("N%1").arg(i) });
    TDBRelay relay(Db.Connection);
    IDSPtr rows;
    bool done = false;
    std::thread worker([&] {
        rows = relay.Connection()->Open(QStringLiteral("SELECT NAME FROM RL_ROW WHERE ID >= ? ORDER BY ID"), { 2 });
        relay.Publish([&] { done = true; });
    });
    relay.ServeUntil([&] { return done; });
    worker.join();
    tx->Rollback();
    QStringList names;
    for (; !rows->Eof(); rows->Next())
        names << rows->Field(0)->AsString();
    EXPECT_EQ(names, QStringList({ "N2", "N3" }));
}

TEST_F(DBRelayTest, WritesAreRefusedAndAFailingReadRaisesOnTheWorker)
{
    TDBRelay relay(Db.Connection);
    const IDBConnectionPtr lent = relay.Connection();
    EXPECT_THROW(lent->Execute(QStringLiteral("DELETE FROM RL_ROW"), {}), EAssertionFailed);
    EXPECT_THROW(lent->StartTransaction(), EAssertionFailed);
    EXPECT_THROW(lent->ExecuteDDL(QStringLiteral("DROP TABLE RL_ROW")), EAssertionFailed);
    bool failed = false, done = false;
    std::thread worker([&] {
        try {
            lent->Open(QStringLiteral("SELECT NOTHING FROM RL_ROW"), {});
        } catch (const EDBError&) {
            failed = true;
        }
        relay.Publish([&] { done = true; });
    });
    relay.ServeUntil([&] { return done; });
    worker.join();
    EXPECT_TRUE(failed);
}

TEST_F(DBRelayTest, ClosingReleasesAWaitingWorkerAndRefusesLaterReads)
{
    TDBRelay relay(Db.Connection);
    const IDBConnectionPtr lent = relay.Connection();
    int cancelled = 0;
    std::thread worker([&] {
        for (int i = 0; i < 2; ++i)
            try {
                // The owner never serves: the first read waits until closed
                // (or, closed first, is refused as the second is).
                lent->Open(QStringLiteral("SELECT ID FROM RL_ROW"), {});
            } catch (const ECancelled&) {
                ++cancelled;
            }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    relay.Close();
    worker.join();
    EXPECT_EQ(cancelled, 2);
}

} // namespace
