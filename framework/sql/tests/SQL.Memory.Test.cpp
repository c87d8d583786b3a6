// Statement memory: pieces carved from a thread's blocks, a block given back
// when its last piece is freed, on whatever thread, also after the thread
// that carved it has ended.

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "SQL.Clauses.h"

namespace {

TSQLInsertShapePtr TransShape()
{
    static const auto shape = std::make_shared<const TSQLInsertShape>(QStringLiteral("PT_TRANS"),
        QStringList { QStringLiteral("AutoKey"), QStringLiteral("Employee"), QStringLiteral("Amount") });
    return shape;
}

std::string ParamsOf(const ISQLClausePtr& clause)
{
    QStringList out;
    for (const TVariant& v : RenderSQL(clause).Params)
        out << v.AsString();
    return out.join(u'|').toStdString();
}

} // namespace

// A run's worker thread builds the rows, the run's own thread writes and drops
// them: they must stay whole after the worker has ended, and every block must
// go back once the last row is dropped.
TEST(StatementMemory, RowsOutliveTheThreadThatBuiltThemAndTheirBlocksGoBack)
{
    const long before = TStatementMemory::BlockCount();
    constexpr int Rows = 5000; // several blocks' worth
    std::vector<ISQLClausePtr> rows;
    std::thread worker([&] {
        for (int i = 0; i < Rows; ++i) {
            auto insert = TSQLInsertClause::New(TransShape());
            insert->AddParam(int64_t(i)).AddParam(QStringLiteral("E%1").arg(i)).AddParam(Currency::FromSen(i));
            rows.push_back(insert);
        }
    });
    worker.join();
    EXPECT_GT(TStatementMemory::BlockCount(), before + 2);

    for (int i = 0; i < Rows; i += 499)
        EXPECT_EQ(ParamsOf(rows[size_t(i)]), QStringLiteral("%1|E%1|%2").arg(i).arg(TVariant(Currency::FromSen(i)).AsString()).toStdString());
    // Numbering a key in place, as a run does before it writes.
    {
        const auto first = IntfCast<ISQLInsertClause>(rows.front());
        IntfCast<IValueInt64>(first->GetValue(QStringLiteral("AutoKey")))->SetValue(41);
        EXPECT_EQ(ParamsOf(first), "41|E0|0");
        EXPECT_EQ(RenderSQL(first).Text, TransShape()->GetText());
    }

    // Dropped in an order unlike the building one: every other row first.
    for (size_t i = 0; i < rows.size(); i += 2)
        rows[i].reset();
    EXPECT_GT(TStatementMemory::BlockCount(), before);
    rows.clear();
    EXPECT_EQ(TStatementMemory::BlockCount(), before);
}

// Pieces of every size handed to another thread and freed there while the
// carving thread goes on: no two live pieces overlap, and nothing is left.
TEST(StatementMemory, PiecesFreedOnAnotherThreadWhileCarvingGoesOn)
{
    const long before = TStatementMemory::BlockCount();
    std::mutex lock;
    std::condition_variable ready;
    std::deque<std::pair<unsigned char*, size_t>> handed;
    bool done = false;
    int damaged = 0;

    std::thread freer([&] {
        for (;;) {
            std::unique_lock<std::mutex> hold(lock);
            ready.wait(hold, [&] { return done || !handed.empty(); });
            if (handed.empty() && done)
                return;
            const auto [piece, size] = handed.front();
            handed.pop_front();
            hold.unlock();
            for (size_t i = 0; i < size; ++i)
                if (piece[i] != static_cast<unsigned char>(size + i))
                    ++damaged;
            TStatementMemory::Free(piece);
        }
    });
    std::thread carver([&] {
        std::vector<std::pair<unsigned char*, size_t>> kept;
        for (size_t n = 0; n < 20000; ++n) {
            const size_t size = 1 + (n * 7919) % TStatementMemory::MaxPiece;
            auto* piece = static_cast<unsigned char*>(TStatementMemory::Allocate(size));
            EXPECT_EQ(reinterpret_cast<uintptr_t>(piece) % TStatementMemory::Alignment, 0u);
            for (size_t i = 0; i < size; ++i)
                piece[i] = static_cast<unsigned char>(size + i);
            if (n % 3 == 0) {
                kept.emplace_back(piece, size);
                continue;
            }
            std::lock_guard<std::mutex> hold(lock);
            handed.emplace_back(piece, size);
            ready.notify_one();
        }
        // The ones kept back are freed by the carver itself, last.
        for (const auto& [piece, size] : kept) {
            for (size_t i = 0; i < size; ++i)
                if (piece[i] != static_cast<unsigned char>(size + i))
                    ++damaged;
            TStatementMemory::Free(piece);
        }
    });
    carver.join();
    {
        std::lock_guard<std::mutex> hold(lock);
        done = true;
    }
    ready.notify_one();
    freer.join();
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(TStatementMemory::BlockCount(), before);
}

// Larger pieces come from the general heap: a row of many columns (its values
// do not fit a piece) takes no block and renders like any other.
TEST(StatementMemory, LargePiecesComeFromTheHeap)
{
    std::thread worker([] {
        const long before = TStatementMemory::BlockCount();
        TStatementAllocator<char> bytes;
        char* big = bytes.allocate(TStatementMemory::MaxPiece + 1);
        std::memset(big, 1, TStatementMemory::MaxPiece + 1);
        EXPECT_EQ(TStatementMemory::BlockCount(), before);
        bytes.deallocate(big, TStatementMemory::MaxPiece + 1);

        QStringList columns;
        for (int i = 0; i < 100; ++i)
            columns << QStringLiteral("C%1").arg(i);
        auto wide = TSQLInsertClause::New(std::make_shared<const TSQLInsertShape>(QStringLiteral("T_WIDE"), columns));
        for (int i = 0; i < 100; ++i)
            wide->AddParam(i);
        EXPECT_EQ(ParamsOf(wide).substr(0, 8), "0|1|2|3|");
        EXPECT_EQ(RenderSQL(wide).Params.size(), 100u);
        EXPECT_EQ(RenderSQL(wide).Params.back().AsInteger(), 99);
    });
    worker.join();
}
