#pragma once
// The values of one row of an in-memory dataset, by field. A row of a few
// dozen fields keeps every value side by side while it is filled, and once
// filled only its values where that takes less room. A wider row keeps
// only the fields that hold a value, in field order, from the start: the
// cross tables of the summaries run to 800 columns of which an employee's
// row fills a few dozen, and an empty cell must cost nothing there, or the
// table grows by tens of kilobytes an employee.
//
// A row is one pointer and two counts: its values, and for a row that names
// its fields their numbers after them, in one block. A report holds a row
// of this for every line of every employee it prints, so the header and a
// second allocation a row add up to tens of megabytes at 50,000.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "Variant.h"

class TRowValues {
public:
    // Rows up to this many fields keep every value.
    static constexpr size_t kDenseFields = 64;

    TRowValues() = default;
    explicit TRowValues(size_t fields)
    {
        if (fields == 0 || fields > kDenseFields)
            return;
        FData = Allocate(fields, false);
        for (size_t i = 0; i < fields; ++i)
            new (FData + i) TVariant();
        FSize = FCapacity = uint32_t(fields);
        FDense = true;
    }
    TRowValues(const TRowValues& o) { CopyFrom(o); }
    TRowValues(TRowValues&& o) noexcept { Take(o); }
    TRowValues& operator=(const TRowValues& o)
    {
        if (this != &o) {
            Release();
            CopyFrom(o);
        }
        return *this;
    }
    TRowValues& operator=(TRowValues&& o) noexcept
    {
        if (this != &o) {
            Release();
            Take(o);
        }
        return *this;
    }
    ~TRowValues() { Release(); }

    // Null for a field that holds nothing.
    const TVariant& operator[](size_t field) const
    {
        if (FDense)
            return field < FSize ? FData[field] : Null();
        const uint32_t* fields = Fields();
        const uint32_t* at = std::lower_bound(fields, fields + FSize, uint32_t(field));
        return at != fields + FSize && *at == field ? FData[at - fields] : Null();
    }

    void Set(size_t field, TVariant value)
    {
        // A wide row holds no value until one is set, and then names its
        // fields; a row of few fields holds a slot for each from the start.
        if (FDense) {
            FData[field] = std::move(value);
            return;
        }
        // Rows are mostly filled in field order: the end first.
        const uint32_t* fields = Fields();
        const uint32_t* at = FSize > 0 && fields[FSize - 1] < field ? fields + FSize : std::lower_bound(fields, fields + FSize, uint32_t(field));
        const size_t i = size_t(at - fields);
        if (i < FSize && *at == field) {
            if (value.IsNull())
                Erase(i);
            else
                FData[i] = std::move(value);
        } else if (!value.IsNull()) {
            InsertAt(i, uint32_t(field), std::move(value));
        }
    }

    // Once a row is filled: a row of few fields keeps only its values from
    // then on wherever that takes less room (a listing of every employee
    // reads dozens of empty columns a row; a month of sums that imply zero
    // holds a third of its amounts), and a wide row gives back the room its
    // values grew into.
    void Compact()
    {
        if (!FDense) {
            if (FCapacity > FSize)
                Regrow(FSize);
            return;
        }
        size_t held = 0;
        for (size_t f = 0; f < FSize; ++f)
            held += FData[f].IsNull() ? 0 : 1;
        // A value held apart costs its field's number beside it (in the same
        // block as the values, so the block itself costs what a full row's does).
        if (held * (sizeof(TVariant) + sizeof(uint32_t)) >= size_t(FSize) * sizeof(TVariant))
            return;
        TVariant* data = held ? Allocate(held, true) : nullptr;
        uint32_t* fields = reinterpret_cast<uint32_t*>(data + held);
        size_t n = 0;
        for (size_t f = 0; f < FSize; ++f)
            if (!FData[f].IsNull()) {
                new (data + n) TVariant(std::move(FData[f]));
                fields[n++] = uint32_t(f);
            }
        Release();
        FData = data;
        FSize = FCapacity = uint32_t(held);
        FDense = false;
    }

private:
    static const TVariant& Null()
    {
        static const TVariant null;
        return null;
    }
    // Room for values, and for a row that names its fields their numbers.
    static TVariant* Allocate(size_t capacity, bool named)
    {
        return static_cast<TVariant*>(::operator new(capacity * (sizeof(TVariant) + (named ? sizeof(uint32_t) : 0))));
    }
    uint32_t* Fields() const { return reinterpret_cast<uint32_t*>(FData + FCapacity); }

    void Release() noexcept
    {
        for (size_t i = 0; i < FSize; ++i)
            FData[i].~TVariant();
        ::operator delete(FData);
        FData = nullptr;
        FSize = FCapacity = 0;
        FDense = false;
    }
    void Take(TRowValues& o) noexcept
    {
        FData = std::exchange(o.FData, nullptr);
        FSize = std::exchange(o.FSize, 0);
        FCapacity = o.FCapacity;
        FDense = o.FDense;
        o.FCapacity = 0;
        o.FDense = false;
    }
    void CopyFrom(const TRowValues& o)
    {
        if (o.FSize == 0)
            return;
        TVariant* data = Allocate(o.FSize, !o.FDense);
        size_t n = 0;
        try {
            for (; n < o.FSize; ++n)
                new (data + n) TVariant(o.FData[n]);
        } catch (...) {
            while (n > 0)
                data[--n].~TVariant();
            ::operator delete(data);
            throw;
        }
        FData = data;
        FSize = FCapacity = o.FSize;
        FDense = o.FDense;
        if (!FDense)
            std::memcpy(Fields(), o.Fields(), FSize * sizeof(uint32_t));
    }
    // A named row's block at another capacity (at least its size).
    void Regrow(size_t capacity)
    {
        TVariant* data = capacity ? Allocate(capacity, true) : nullptr;
        uint32_t* fields = reinterpret_cast<uint32_t*>(data + capacity);
        for (size_t i = 0; i < FSize; ++i) {
            new (data + i) TVariant(std::move(FData[i]));
            FData[i].~TVariant();
        }
        if (FSize)
            std::memcpy(fields, Fields(), FSize * sizeof(uint32_t));
        ::operator delete(FData);
        FData = data;
        FCapacity = uint32_t(capacity);
    }
    void InsertAt(size_t i, uint32_t field, TVariant value)
    {
        if (FSize == FCapacity)
            Regrow(std::max<size_t>(4, size_t(FCapacity) * 2));
        new (FData + FSize) TVariant();
        for (size_t j = FSize; j > i; --j)
            FData[j] = std::move(FData[j - 1]);
        FData[i] = std::move(value);
        uint32_t* fields = Fields();
        std::memmove(fields + i + 1, fields + i, (FSize - i) * sizeof(uint32_t));
        fields[i] = field;
        ++FSize;
    }
    void Erase(size_t i)
    {
        for (size_t j = i; j + 1 < FSize; ++j)
            FData[j] = std::move(FData[j + 1]);
        FData[FSize - 1].~TVariant();
        uint32_t* fields = Fields();
        std::memmove(fields + i, fields + i + 1, (FSize - i - 1) * sizeof(uint32_t));
        --FSize;
    }

    // A row of few fields: every value (FDense). Otherwise the values set,
    // and after the block's room for values their fields, ascending.
    TVariant* FData = nullptr;
    uint32_t FSize = 0;
    uint32_t FCapacity : 31 = 0;
    uint32_t FDense : 1 = 0;
};
