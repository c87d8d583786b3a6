#pragma once
// Memory of statements. A pay run builds a score of inserts per employee,
// keeps every one of them until it writes them, and then lets them all go at
// once. From the general heap each of those inserts was a search among the
// fragments that the previous run's statements left behind; here a thread
// carves its statements out of blocks of its own, one after the other, and
// a block goes back to the heap when the last piece carved from it is freed,
// on whatever thread that happens.
//
// The price: one long-lived statement keeps its whole block (64 KiB) alive.
// Statements are made to be executed and dropped, so that is rare; a piece
// larger than MaxPiece comes from the general heap.

#include <cstddef>
#include <new>

class TStatementMemory {
public:
    static constexpr size_t BlockSize = 64 * 1024;
    static constexpr size_t MaxPiece = 2048;
    // Pieces are aligned for anything of at most this alignment.
    static constexpr size_t Alignment = 8;

    // bytes at most MaxPiece.
    static void* Allocate(size_t bytes);
    // A piece of Allocate, from any thread.
    static void Free(void* piece) noexcept;
    // The blocks this process holds now (for tests).
    static long BlockCount() noexcept;
};

// A standard allocator over TStatementMemory, for the objects and the value
// arrays of statements (std::allocate_shared, containers). It has no state:
// a piece finds its block by itself.
template <class T>
class TStatementAllocator {
public:
    using value_type = T;

    TStatementAllocator() noexcept = default;
    template <class U>
    TStatementAllocator(const TStatementAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t n)
    {
        if (!InBlocks(n)) {
            if (n > size_t(-1) / sizeof(T))
                throw std::bad_array_new_length();
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        }
        return static_cast<T*>(TStatementMemory::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if (!InBlocks(n))
            ::operator delete(p, std::align_val_t(alignof(T)));
        else
            TStatementMemory::Free(p);
    }

    template <class U>
    bool operator==(const TStatementAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const TStatementAllocator<U>&) const noexcept
    {
        return false;
    }

private:
    static bool InBlocks(size_t n) noexcept
    {
        return alignof(T) <= TStatementMemory::Alignment && n <= TStatementMemory::MaxPiece / sizeof(T);
    }
};
