// Temporary tables made from several connections at once on one company
// (users printing or running pay at the same moment): every table a run asks
// for is made once under a name no other run holds, whatever the catalogue
// conflicts between their definitions, and each run's tables go with it;
// connections taking keys meanwhile get every key they ask for.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>

#include "DB.TempTable.h"
#include "DB.TestDatabase.h"
#include "SQL.Clauses.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

namespace {

int TempTablesLeft(const IDBConnectionPtr& c)
{
    return c->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'T_C'"))->Field(0)->AsInteger();
}

// One run's tables as a report or a pay run makes them: a keyed list of
// employees, a second with an index, rows in both, then dropped.
void TempTableRun(const IDBConnectionPtr& c, TTempTable& temp)
{
    auto employees = temp.NewClause();
    employees->AddString("Code", 30, true).AddDecimal("Amount", 18, 2);
    employees->SetPrimaryKey({ "Code" });
    const QString first = temp.Add(c, employees);
    auto items = temp.NewClause();
    items->AddInt64("TransKey", true).AddString("PIType", 2);
    const QString second = temp.Add(c, items, { "PIType" });
    auto tx = c->StartTransaction();
    c->Execute(QStringLiteral("INSERT INTO %1 (Code, Amount) VALUES (?, ?)").arg(first), { QStringLiteral("E1"), TVariant(1.5_cur) });
    c->Execute(QStringLiteral("INSERT INTO %1 (TransKey, PIType) VALUES (?, ?)").arg(second), { int64_t(1), QStringLiteral("AL") });
    EXPECT_EQ(c->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(first))->Field(0)->AsInteger(), 1);
    tx->Commit();
    temp.DropAll(c);
}

struct TStressCase {
    const char* Name;
    int Connections;
    bool SharedRun; // one run's tables made from every connection at once
    bool TakeKeys; // every other connection takes blocks of keys instead
};

void PrintTo(const TStressCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TempTableStress : public ::testing::TestWithParam<TStressCase> {};

// Several connections make and drop tables over and over at the same time,
// for a bounded number of rounds and at most a minute: none is refused, none
// meets a table of its own name, and none is left behind. Connections taking
// keys while the others define tables get blocks that never overlap.
TEST_P(TempTableStress, ManyConnectionsMakeTheirTablesAtOnce)
{
    const TStressCase& p = GetParam();
    TTestDatabase db;
    constexpr int kRounds = 60;
    std::vector<IDBConnectionPtr> connections;
    for (int i = 0; i < p.Connections; ++i)
        connections.push_back(TFBDatabase::Open(db.Params()));
    TTempTable shared("Shared");
    std::latch start(p.Connections);
    std::atomic<int> made { 0 };
    std::vector<QString> failures(size_t(p.Connections));
    const auto takesKeys = [&](int i) { return p.TakeKeys && i % 2 == 1; };
    constexpr int kBlock = 3;
    if (p.TakeKeys)
        connections.front()->ExecuteDDL(QStringLiteral("CREATE SEQUENCE T_STRESS_KEYS"));
    std::atomic<int> defining { 0 };
    for (int i = 0; i < p.Connections; ++i)
        defining += takesKeys(i) ? 0 : 1;
    std::vector<std::vector<int64_t>> keys(size_t(p.Connections));
    std::vector<std::thread> threads;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < p.Connections; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            try {
                // Keys are taken for as long as any connection defines tables.
                if (takesKeys(i)) {
                    while (defining.load() > 0)
                        keys[size_t(i)].push_back(connections[size_t(i)]->Reserve(QStringLiteral("T_STRESS_KEYS"), kBlock));
                    return;
                }
                for (int round = 0; round < kRounds && clock.elapsed() < 60000; ++round) {
                    TTempTable own("Run");
                    TTempTable& temp = p.SharedRun ? shared : own;
                    if (p.SharedRun) {
                        auto clause = temp.NewClause();
                        clause->AddString("Code", 30, true);
                        temp.Add(connections[size_t(i)], clause, { "Code" });
                    } else
                        TempTableRun(connections[size_t(i)], temp);
                    ++made;
                }
            } catch (const std::exception& e) {
                failures[size_t(i)] = QString::fromUtf8(e.what());
            }
            if (!takesKeys(i))
                --defining;
        });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < p.Connections; ++i)
        EXPECT_EQ(failures[size_t(i)], QString()) << "connection " << i;
    EXPECT_GT(made.load(), 0);
    if (p.TakeKeys) {
        std::vector<int64_t> firsts;
        for (const auto& k : keys)
            firsts.insert(firsts.end(), k.begin(), k.end());
        std::sort(firsts.begin(), firsts.end());
        EXPECT_FALSE(firsts.empty());
        for (size_t k = 1; k < firsts.size(); ++k)
            EXPECT_GE(firsts[k] - firsts[k - 1], kBlock) << "blocks at " << firsts[k - 1] << " and " << firsts[k];
    }
    if (p.SharedRun) {
        // Every table of the shared run under a name of its own, then gone.
        const QStringList names = shared.Names();
        EXPECT_EQ(int(names.size()), made.load());
        EXPECT_EQ(int(QSet<QString>(names.begin(), names.end()).size()), int(names.size()));
        EXPECT_EQ(TempTablesLeft(connections.front()), int(names.size()));
        shared.DropAll(connections.front());
    }
    EXPECT_EQ(TempTablesLeft(connections.front()), 0);
    for (auto& c : connections)
        c->Close();
}

INSTANTIATE_TEST_SUITE_P(Cases, TempTableStress,
    ::testing::Values(TStressCase { "twelve connections, a run each", 12, false, false }, TStressCase { "twelve connections, one run", 12, true, false },
        TStressCase { "six connections taking keys while six make runs", 12, false, true }),
    [](const auto& info) { return std::string(info.param.TakeKeys ? "KeysMeanwhile" : info.param.SharedRun ? "OneRun" : "ARunEach"); });

} // namespace
