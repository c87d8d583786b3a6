// Rows taken before a write: a second writer of the same rows waits for the
// first and then holds them itself, in the same transaction, whatever the
// first did with them; a row nobody holds is taken at once; taking changes
// nothing a reader sees; a no-wait taker is refused at once.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include "DB.RowLock.h"
#include "DB.TestDatabase.h"

namespace {

class RowLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = std::make_unique<TTestDatabase>();
        A = Db->Connection;
        A->ExecuteDDL("CREATE TABLE T_EMP (ID INTEGER NOT NULL PRIMARY KEY, CODE VARCHAR(20) CHARACTER SET UTF8 NOT NULL, "
                      "NAME VARCHAR(40) CHARACTER SET UTF8, ROWVER INTEGER)");
        A->ExecuteDDL("CREATE UNIQUE INDEX T_EMP_IDX ON T_EMP (CODE)");
        const auto tx = A->StartTransaction();
        for (int i = 1; i <= 250; ++i)
            A->Execute("INSERT INTO T_EMP (ID, CODE, NAME, ROWVER) VALUES (?, ?, 'n', 1)", { i, QStringLiteral("E%1").arg(i, 3, 10, QChar(u'0')) });
        tx->Commit();
        B = TFBDatabase::Open(Db->Params());
    }
    void TearDown() override
    {
        B->Close();
    }

    static std::vector<TVariant> Codes(std::initializer_list<const char*> codes)
    {
        std::vector<TVariant> out;
        for (const char* c : codes)
            out.emplace_back(QString::fromLatin1(c));
        return out;
    }

    // B takes the codes while A holds them and does what it does with them,
    // A ending after a pause: how long B waited and what it then failed
    // with (empty when it took them), then what B reads of the row E001.
    struct TSecond {
        qint64 WaitedMs = 0;
        QString Failure;
        QString Read;
    };
    TSecond SecondTaker(const std::vector<TVariant>& codes, const std::function<void()>& firstDoes, bool commit = true)
    {
        const auto held = A->StartTransaction();
        TDBRowLock::Take(A, "T_EMP", "CODE", codes);
        firstDoes();
        std::atomic<bool> started { false };
        TSecond second;
        std::thread other([&] {
            const auto tx = B->StartTransaction();
            QElapsedTimer t;
            t.start();
            started = true;
            try {
                TDBRowLock::Take(B, "T_EMP", "CODE", codes);
                second.WaitedMs = t.elapsed();
                second.Read = B->Open("SELECT NAME || '/' || ROWVER FROM T_EMP WHERE CODE = 'E001'")->Field(0)->AsString();
                B->Execute("UPDATE T_EMP SET NAME = 'second' WHERE CODE = 'E001'");
                tx->Commit();
            } catch (const EDBError& e) {
                second.WaitedMs = t.elapsed();
                second.Failure = e.Message();
            }
        });
        while (!started)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        if (commit)
            held->Commit();
        else
            held->Rollback();
        other.join();
        return second;
    }

    std::unique_ptr<TTestDatabase> Db;
    IDBConnectionPtr A, B;
};

// The holder only took the rows, changed one or deleted one, then committed
// or rolled back: the second taker waits for it, then holds the rows (its
// update goes through) and reads what the holder left.
TEST_F(RowLockTest, TheSecondTakerWaitsThenHoldsTheRows)
{
    const struct {
        const char* name;
        const char* firstDoes; // nullptr: takes them only
        bool commit;
        const char* read;
    } cases[] = {
        { "taken only", nullptr, true, "n/1" },
        { "changed and committed", "UPDATE T_EMP SET NAME = 'first', ROWVER = 2 WHERE CODE = 'E001'", true, "first/2" },
        { "changed and rolled back", "UPDATE T_EMP SET NAME = 'first', ROWVER = 2 WHERE CODE = 'E001'", false, "n/1" },
        { "another row deleted", "DELETE FROM T_EMP WHERE CODE = 'E002'", true, "n/1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        A->Execute("UPDATE T_EMP SET NAME = 'n', ROWVER = 1 WHERE CODE = 'E001'");
        const TSecond second = SecondTaker(Codes({ "E002", "E001" }), [&] {
            if (c.firstDoes)
                A->Execute(QString::fromLatin1(c.firstDoes));
        }, c.commit);
        EXPECT_EQ(second.Failure, QString());
        EXPECT_GE(second.WaitedMs, 300);
        EXPECT_EQ(second.Read, QString::fromLatin1(c.read));
        EXPECT_EQ(A->Open("SELECT NAME FROM T_EMP WHERE CODE = 'E001'")->Field(0)->AsString(), "second");
    }
}

// Several takers waiting on one holder at once (three clerks saving while a
// fourth holds the row): each holds the row in turn and sees what the one
// before it wrote, so none of the read-then-write steps is lost.
TEST_F(RowLockTest, TakersWaitingTogetherHoldTheRowInTurn)
{
    constexpr int kWaiting = 3;
    std::vector<IDBConnectionPtr> others;
    for (int i = 0; i < kWaiting; ++i)
        others.push_back(TFBDatabase::Open(Db->Params()));
    const auto held = A->StartTransaction();
    TDBRowLock::Take(A, "T_EMP", "CODE", Codes({ "E001" }));
    std::atomic<int> started { 0 };
    std::vector<QString> failures(kWaiting);
    std::vector<std::thread> threads;
    for (int i = 0; i < kWaiting; ++i)
        threads.emplace_back([&, i] {
            const IDBConnectionPtr& c = others[size_t(i)];
            try {
                const auto tx = c->StartTransaction();
                ++started;
                TDBRowLock::Take(c, "T_EMP", "CODE", Codes({ "E001" }));
                const int64_t seen = c->Open("SELECT ROWVER FROM T_EMP WHERE CODE = 'E001'")->Field(0)->AsInt64();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                c->Execute("UPDATE T_EMP SET ROWVER = ? WHERE CODE = 'E001'", { TVariant(seen + 1) });
                tx->Commit();
            } catch (const EDBError& e) {
                failures[size_t(i)] = e.Message();
            }
        });
    while (started < kWaiting)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    A->Execute("UPDATE T_EMP SET ROWVER = 10 WHERE CODE = 'E001'");
    held->Commit();
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < kWaiting; ++i)
        EXPECT_EQ(failures[size_t(i)], QString()) << "taker " << i;
    EXPECT_EQ(A->Open("SELECT ROWVER FROM T_EMP WHERE CODE = 'E001'")->Field(0)->AsInt64(), 10 + kWaiting);
    for (auto& c : others)
        c->Close();
}

// Keys past one block are all held: a writer of the last one waits; keys
// given twice, unordered or null are taken once; rows of other keys are
// free at once; the taking changes no value.
TEST_F(RowLockTest, EveryKeyOfEveryBlockIsHeldAndNoOtherRow)
{
    std::vector<TVariant> codes { TVariant() };
    for (int i = 250; i >= 2; --i)
        codes.emplace_back(QStringLiteral("E%1").arg(i, 3, 10, QChar(u'0')));
    codes.emplace_back(QStringLiteral("E250"));
    const auto held = A->StartTransaction();
    TDBRowLock::Take(A, "T_EMP", "CODE", codes);

    const auto tx = B->StartTransaction();
    QElapsedTimer t;
    t.start();
    B->Execute("UPDATE T_EMP SET NAME = 'free' WHERE CODE = 'E001'");
    EXPECT_LT(t.elapsed(), 2000);
    tx->Commit();

    std::atomic<qint64> done { 0 };
    std::thread other([&] {
        const auto w = B->StartTransaction();
        TDBRowLock::Take(B, "T_EMP", "CODE", Codes({ "E250" }));
        done = QDateTime::currentMSecsSinceEpoch();
        w->Commit();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const qint64 released = QDateTime::currentMSecsSinceEpoch();
    EXPECT_EQ(done, 0);
    held->Commit();
    other.join();
    EXPECT_GE(done, released);
    EXPECT_EQ(A->Open("SELECT COUNT(*) FROM T_EMP WHERE NAME = 'n' AND ROWVER = 1")->Field(0)->AsInteger(), 249);
}

// Every row of a table at once, in key order; outside a transaction nothing
// is taken.
TEST_F(RowLockTest, EveryRowOfTheTable)
{
    EXPECT_THROW(TDBRowLock::TakeAll(A, "T_EMP", "CODE"), EAssertionFailed);
    const auto held = A->StartTransaction();
    TDBRowLock::TakeAll(A, "T_EMP", "CODE");
    std::atomic<bool> done { false };
    std::thread other([&] {
        const auto w = B->StartTransaction();
        TDBRowLock::Take(B, "T_EMP", "CODE", Codes({ "E123" }));
        B->Execute("UPDATE T_EMP SET NAME = 'later' WHERE CODE = 'E123'");
        done = true;
        w->Commit();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(done);
    held->Commit();
    other.join();
    EXPECT_EQ(A->Open("SELECT NAME FROM T_EMP WHERE CODE = 'E123'")->Field(0)->AsString(), "later");
}

// A no-wait taker of a held row is refused at once, not after the lock
// timeout, and holds nothing; once the holder ends it takes the row, and a
// plain writer then waits for it. A row nobody holds is taken at once.
TEST_F(RowLockTest, ANoWaitTakerIsRefusedAtOnceWhileTheRowIsHeld)
{
    const auto held = A->StartTransaction();
    TDBRowLock::Take(A, "T_EMP", "CODE", Codes({ "E001" }));
    {
        // A plain write in a no-wait transaction fails at once too, in the
        // system's words and with the code TryTake reads.
        const auto tx = B->StartNoWait();
        QElapsedTimer t;
        t.start();
        try {
            B->Execute("UPDATE T_EMP SET NAME = 'x' WHERE CODE = 'E001'");
            ADD_FAILURE() << "the held row was written";
        } catch (const EDBError& e) {
            EXPECT_TRUE(TDBRowLock::IsHeldElsewhere(e)) << e.Message().toStdString();
        }
        EXPECT_LT(t.elapsed(), 2000);
        tx->Rollback();
    }
    {
        const auto tx = B->StartNoWait();
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(TDBRowLock::TryTake(B, "T_EMP", "CODE", Codes({ "E002", "E001" })));
        EXPECT_LT(t.elapsed(), 2000);
        tx->Rollback();
    }
    {
        const auto tx = B->StartNoWait();
        EXPECT_TRUE(TDBRowLock::TryTake(B, "T_EMP", "CODE", Codes({ "E002", "E003" })));
        tx->Rollback();
    }
    held->Commit();

    const auto tx = B->StartNoWait();
    ASSERT_TRUE(TDBRowLock::TryTake(B, "T_EMP", "CODE", Codes({ "E001" })));
    std::atomic<bool> done { false };
    std::thread other([&] {
        const auto w = A->StartTransaction();
        TDBRowLock::Take(A, "T_EMP", "CODE", Codes({ "E001" }));
        done = true;
        w->Commit();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(done);
    tx->Commit();
    other.join();
    EXPECT_TRUE(done);
}

// Only a held row met without waiting reads as held elsewhere: a wait that
// timed out, a unique value used already or a bare failure do not.
TEST(RowLockHeldElsewhere, ByTheCodesOfTheError)
{
    const struct {
        const char* name;
        std::vector<int64_t> codes;
        bool held;
    } cases[] = {
        { "row taken WITH LOCK", { 335544336, 335545096, 335544878 }, true },
        { "row updated", { 335544336, 335544451, 335544878 }, true },
        { "lock conflict", { 335544345 }, true },
        { "wait timed out", { 335544336, 335544510, 335544451 }, false },
        { "unique value", { 335544665, 335545072 }, false },
        { "no codes", {}, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDBRowLock::IsHeldElsewhere(EDBError(QStringLiteral("x"), 0, c.codes)), c.held) << c.name;
}

TEST(RowLockOrder, NumbersAsNumbersTextByItsBytes)
{
    EXPECT_TRUE(TDBRowLock::Before(TVariant(int64_t(9)), TVariant(int64_t(10))));
    EXPECT_TRUE(TDBRowLock::Before(TVariant(QStringLiteral("E10")), TVariant(QStringLiteral("E9"))));
    EXPECT_TRUE(TDBRowLock::Before(TVariant(QStringLiteral("Z")), TVariant(QStringLiteral("a"))));
    EXPECT_FALSE(TDBRowLock::Before(TVariant(QStringLiteral("E1")), TVariant(QStringLiteral("E1"))));
}

} // namespace
