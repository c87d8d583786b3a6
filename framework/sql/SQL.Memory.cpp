#include "SQL.Memory.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

// A block starts with its count; each piece is preceded by the address of
// its block.
struct alignas(TStatementMemory::Alignment) TStatementBlock {
    // While a thread carves from the block the count starts at OwnerShare
    // and only frees are taken off it, so it cannot reach 0 however many
    // pieces come back early; the carving thread gives back what it did not
    // hand out when it moves on to a fresh block.
    std::atomic<int64_t> Live;
};
constexpr int64_t OwnerShare = int64_t(1) << 48;
constexpr size_t HeadSize = sizeof(TStatementBlock*);
constexpr size_t PrefetchLine = 64;
constexpr size_t PrefetchAhead = 1024;
static_assert(sizeof(TStatementBlock) % TStatementMemory::Alignment == 0);
static_assert(HeadSize % TStatementMemory::Alignment == 0);

std::atomic<long> gBlocks { 0 };

TStatementBlock* NewBlock(int64_t live)
{
    void* raw = std::malloc(TStatementMemory::BlockSize);
    if (!raw)
        throw std::bad_alloc();
    gBlocks.fetch_add(1, std::memory_order_relaxed);
    return new (raw) TStatementBlock { live };
}

void ReleasePieces(TStatementBlock* block, int64_t pieces) noexcept
{
    if (block->Live.fetch_sub(pieces, std::memory_order_acq_rel) == pieces) {
        block->~TStatementBlock();
        std::free(block);
        gBlocks.fetch_sub(1, std::memory_order_relaxed);
    }
}

void* Carve(char* at, TStatementBlock* block)
{
    *reinterpret_cast<TStatementBlock**>(at) = block;
    return at + HeadSize;
}

// The block a thread carves from. Plain data, so it is still readable while
// the thread is being torn down.
struct TStatementCursor {
    TStatementBlock* Block;
    char* Next;
    char* End;
    int64_t Handed;
    bool Gone;
};
thread_local constinit TStatementCursor tCursor {};

void Retire(TStatementCursor& c) noexcept
{
    if (c.Block)
        ReleasePieces(c.Block, OwnerShare - c.Handed);
    c = TStatementCursor { nullptr, nullptr, nullptr, 0, c.Gone };
}

// Gives the thread's block back when the thread ends.
struct TStatementCursorGuard {
    bool Armed = false;
    ~TStatementCursorGuard()
    {
        Retire(tCursor);
        tCursor.Gone = true;
    }
};
thread_local TStatementCursorGuard tGuard;

size_t RoundedPiece(size_t bytes)
{
    return (bytes + TStatementMemory::Alignment - 1) & ~(TStatementMemory::Alignment - 1);
}

} // namespace

void* TStatementMemory::Allocate(size_t bytes)
{
    if (bytes > MaxPiece)
        throw std::bad_alloc(); // the allocator takes such pieces from the heap
    const size_t need = HeadSize + RoundedPiece(bytes == 0 ? 1 : bytes);
    TStatementCursor& c = tCursor;
    if (c.Gone) { // a statement made while the thread ends: a block of its own
        TStatementBlock* own = NewBlock(1);
        return Carve(reinterpret_cast<char*>(own) + sizeof(TStatementBlock), own);
    }
    if (!c.Block || size_t(c.End - c.Next) < need) {
        tGuard.Armed = true;
        TStatementBlock* block = NewBlock(OwnerShare);
        Retire(c);
        char* start = reinterpret_cast<char*>(block);
        c.Block = block;
        c.Next = start + sizeof(TStatementBlock);
        c.End = start + BlockSize;
        c.Handed = 0;
    }
    void* piece = Carve(c.Next, c.Block);
    c.Next += need;
    ++c.Handed;
    // The next pieces follow this one: ask for their lines now, so that
    // filling them does not wait on memory (a run writes every statement it
    // keeps into memory nobody touched for a long time).
    const size_t left = size_t(c.End - c.Next);
    for (size_t line = PrefetchAhead; line < PrefetchAhead + need && line < left; line += PrefetchLine)
        __builtin_prefetch(c.Next + line, 1, 3);
    return piece;
}

void TStatementMemory::Free(void* piece) noexcept
{
    ReleasePieces(*reinterpret_cast<TStatementBlock**>(static_cast<char*>(piece) - HeadSize), 1);
}

long TStatementMemory::BlockCount() noexcept
{
    return gBlocks.load(std::memory_order_relaxed);
}
