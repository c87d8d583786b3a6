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
//
// A filled row may also be packed: an amount, a decimal, a count, a date, a
// flag, a null or a text in 8 bytes and a tag byte, other values (bytes, a
// decimal of more than 18 digits, a text that is not a block of its own) as
// values at the end of the same block, the slot giving which. A month of a
// form's amounts then costs 9 bytes a figure, not 32. A text's slot holds
// its characters' block and length and a share of the block, as a QString
// does: a code or a description repeated down a column, its characters
// shared by the rows, costs 9 bytes a row rather than 41, and nothing is
// copied. A packed row is read by value or through TRef, so nothing keeps a
// reference into it past a change; a row is packed only where that takes
// less room than keeping its values.
//
// A packed row that keeps only the fields it holds names each by a byte
// while its fields number 256 or fewer: a month of 21 values among a form's
// 36 fields takes 248 bytes rather than 312.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "Variant.h"

class TRowValues {
public:
    // Rows up to this many fields keep every value.
    static constexpr size_t kDenseFields = 64;

    // A value read in place: one held as a value by reference, a packed
    // one rebuilt in the reference. Lives as long as the row is unchanged.
    class TRef {
    public:
        static TRef At(const TVariant& value)
        {
            TRef r;
            r.FAt = &value;
            return r;
        }
        static TRef Own(TVariant value)
        {
            TRef r;
            r.FOwn = std::move(value);
            return r;
        }
        const TVariant& operator*() const { return FAt ? *FAt : FOwn; }
        const TVariant* operator->() const { return &**this; }

    private:
        TRef() = default;
        TVariant FOwn;
        const TVariant* FAt = nullptr;
    };

    TRowValues() = default;
    explicit TRowValues(size_t fields)
    {
        if (fields == 0 || fields > kDenseFields)
            return;
        TVariant* data = Allocate(fields, false);
        for (size_t i = 0; i < fields; ++i)
            new (data + i) TVariant();
        FData = data;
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
    TVariant operator[](size_t field) const
    {
        if (!FPacked)
            return Slot(field);
        const size_t i = Find(field);
        return i == kNone ? TVariant() : Unpacked(i);
    }
    TRef Ref(size_t field) const
    {
        if (!FPacked)
            return TRef::At(Slot(field));
        const size_t i = Find(field);
        if (i == kNone)
            return TRef::At(Null());
        if (Tags()[i] == kBoxed)
            return TRef::At(*Box(i));
        return TRef::Own(Unpacked(i));
    }
    bool Packed() const { return FPacked; }

    void Set(size_t field, TVariant value)
    {
        if (FPacked) {
            // A field the packed row has a slot for takes the value in place
            // (a null too), unless a value kept after the slots takes the
            // place of one that packed; then, and for a new field, the row is
            // unpacked first.
            const size_t i = Find(field);
            if (i != kNone) {
                uint8_t& tag = Tags()[i];
                uint64_t& slot = Slots()[i];
                const uint8_t oldTag = tag;
                const uint64_t oldSlot = slot;
                if (oldTag == kBoxed) {
                    TVariant& cell = Cells()[slot];
                    if (!PackInline(value, slot, tag)) {
                        cell = std::move(value);
                    } else {
                        Retain(tag, slot);
                        cell = TVariant();
                    }
                    return;
                }
                if (PackInline(value, slot, tag)) {
                    Retain(tag, slot);
                    Drop(oldTag, oldSlot);
                    return;
                }
            } else if (value.IsNull()) {
                return;
            }
            Unpack();
        }
        // A wide row holds no value until one is set, and then names its
        // fields; a row of few fields holds a slot for each from the start.
        if (FDense) {
            Values()[field] = std::move(value);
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
                Values()[i] = std::move(value);
        } else if (!value.IsNull()) {
            InsertAt(i, uint32_t(field), std::move(value));
        }
    }

    // Once a row is filled it takes the smallest of its forms: every value
    // side by side, only the values held with their fields' numbers (a
    // listing of every employee reads dozens of empty columns a row; a month
    // of sums that imply zero holds a third of its amounts), or either of
    // them packed (a form's month of amounts). A wide row gives back the
    // room its values grew into. Again on a packed row: nothing to do.
    void Compact()
    {
        if (FPacked)
            return;
        size_t held = 0, boxed = 0;
        const TVariant* values = Values();
        for (size_t f = 0; f < FSize; ++f)
            if (!values[f].IsNull()) {
                ++held;
                uint64_t slot;
                uint8_t tag;
                boxed += PackInline(values[f], slot, tag) ? 0 : 1;
            }
        // What each form costs: a value held apart its field's number beside
        // it, a packed value its slot and tag, one that does not pack its
        // value as well.
        const size_t named = held * (sizeof(TVariant) + sizeof(uint32_t));
        const size_t all = FDense ? size_t(FSize) * sizeof(TVariant) : named;
        const size_t packedNamed = held * (kPackedCost + NamedFieldBytes()) + boxed * sizeof(TVariant);
        const size_t packedAll = FDense ? size_t(FSize) * kPackedCost + boxed * sizeof(TVariant) : packedNamed;
        const size_t least = std::min({ all, named, packedAll, packedNamed });
        if (least == all && FDense)
            return;
        if (least == named) {
            if (FDense)
                Name();
            else if (FCapacity > FSize)
                Regrow(FSize);
            return;
        }
        PackAll(least == packedAll && FDense);
    }

private:
    static constexpr size_t kNone = size_t(-1);
    // Tags of a packed slot; kBoxed names a value at the block's end. An empty
    // byte array packs: it is how a field that keeps its nulls holds one. A
    // decimal of 18 digits packs as its unscaled count, its scale in the tag
    // (kBcd + scale), so it reads back at the scale it was set with. A text
    // (kText) packs as its block's address, its length in the top 16 bits.
    enum : uint8_t { kNull, kBoolean, kInteger, kInt64, kCurrency, kDateTime, kNoBytes, kBoxed, kText, kBcd };
    static bool PacksBcd(const TBcd& b)
    {
        return b.Unscaled() >= std::numeric_limits<int64_t>::min() && b.Unscaled() <= std::numeric_limits<int64_t>::max();
    }
    static constexpr size_t kPackedCost = sizeof(uint64_t) + 1;
    // What a packed row that names its fields takes for a field's number: a
    // byte while every number is under 256 (a report's month of a few dozen
    // fields, where four bytes a figure were a third of its row), else four.
    static constexpr size_t PackedFieldBytes(size_t fields) { return fields <= 256 ? 1 : sizeof(uint32_t); }
    // That size for this row of values (not packed), by its highest field.
    size_t NamedFieldBytes() const { return PackedFieldBytes(FDense ? FSize : FSize ? Fields()[FSize - 1] + 1 : 0); }

    static const TVariant& Null()
    {
        static const TVariant null;
        return null;
    }
    // A value that packs into its slot and tag; false (both unchanged) for
    // one kept at the block's end.
    static bool PackInline(const TVariant& v, uint64_t& slot, uint8_t& tag)
    {
        switch (v.GetKind()) {
        case TVariant::Kind::Null: tag = kNull, slot = 0; return true;
        case TVariant::Kind::Boolean: tag = kBoolean, slot = *v.Get<bool>() ? 1 : 0; return true;
        case TVariant::Kind::Integer: tag = kInteger, slot = uint64_t(int64_t(*v.Get<int32_t>())); return true;
        case TVariant::Kind::Int64: tag = kInt64, slot = uint64_t(*v.Get<int64_t>()); return true;
        case TVariant::Kind::Currency: tag = kCurrency, slot = uint64_t(v.Get<Currency>()->Raw()); return true;
        case TVariant::Kind::DateTime: tag = kDateTime, slot = uint64_t(v.Get<TDateTime>()->Ms()); return true;
        case TVariant::Kind::Bytes:
            if (!v.Get<QByteArray>()->isEmpty())
                return false;
            tag = kNoBytes, slot = 0;
            return true;
        case TVariant::Kind::Bcd:
            if (!PacksBcd(*v.Get<TBcd>()))
                return false;
            tag = uint8_t(kBcd + v.Get<TBcd>()->Scale()), slot = uint64_t(int64_t(v.Get<TBcd>()->Unscaled()));
            return true;
        case TVariant::Kind::String: {
            // A text of its own block from the block's start, as every text
            // read or built is; a literal's (no block), one cut at its front
            // or one too long for the 16 bits is kept as a value.
            const QString::DataPointer& p = v.Get<QString>()->data_ptr();
            const uint64_t at = uint64_t(reinterpret_cast<uintptr_t>(p.d));
            if (!p.d || p.freeSpaceAtBegin() != 0 || uint64_t(p.size) > kTextLengthMax || (at & ~kTextBlock) != 0)
                return false;
            tag = kText, slot = at | uint64_t(p.size) << kTextLengthShift;
            return true;
        }
        default: return false;
        }
    }
    // A packed text's block, start and length.
    using TTextData = QTypedArrayData<char16_t>;
    static constexpr int kTextLengthShift = 48;
    static constexpr uint64_t kTextBlock = (uint64_t(1) << kTextLengthShift) - 1;
    static constexpr uint64_t kTextLengthMax = 0xFFFF;
    static QString::DataPointer TextShare(uint64_t slot)
    {
        TTextData* d = reinterpret_cast<TTextData*>(uintptr_t(slot & kTextBlock));
        return QString::DataPointer(d, TTextData::dataStart(d, alignof(TTextData::AlignmentDummy)), qsizetype(slot >> kTextLengthShift));
    }
    // A slot that takes a text takes a share of its block; one that lets
    // it go gives its share back (the last frees the block).
    static void Retain(uint8_t tag, uint64_t slot)
    {
        if (tag == kText)
            reinterpret_cast<TTextData*>(uintptr_t(slot & kTextBlock))->ref();
    }
    static void Drop(uint8_t tag, uint64_t slot)
    {
        if (tag == kText)
            const QString released(TextShare(slot));
    }
    TVariant Unpacked(size_t i) const
    {
        const uint64_t slot = Slots()[i];
        switch (Tags()[i]) {
        case kBoolean: return TVariant(slot != 0);
        case kInteger: return TVariant(int(int64_t(slot)));
        case kInt64: return TVariant(int64_t(slot));
        case kCurrency: return TVariant(Currency::FromRaw(int64_t(slot)));
        case kDateTime: return TVariant(TDateTime::FromMs(int64_t(slot)));
        case kNoBytes: return TVariant(QByteArray());
        case kBoxed: return *Box(i);
        case kText: {
            Retain(kText, slot);
            return TVariant(QString(TextShare(slot)));
        }
        case kNull: return TVariant();
        default: return TVariant(TBcd::FromUnscaled(int64_t(slot), Tags()[i] - kBcd));
        }
    }

    // The value of a field in a row of values (not packed).
    const TVariant& Slot(size_t field) const
    {
        const TVariant* values = Values();
        if (FDense)
            return field < FSize ? values[field] : Null();
        const uint32_t* fields = Fields();
        const uint32_t* at = std::lower_bound(fields, fields + FSize, uint32_t(field));
        return at != fields + FSize && *at == field ? values[at - fields] : Null();
    }
    // The slot of a field in a packed row, kNone where it has none.
    size_t Find(size_t field) const
    {
        if (FDense)
            return field < FSize ? field : kNone;
        if (FNarrow) {
            if (field > 255)
                return kNone;
            const uint8_t* fields = NarrowFields();
            const uint8_t* at = std::lower_bound(fields, fields + FSize, uint8_t(field));
            return at != fields + FSize && *at == field ? size_t(at - fields) : kNone;
        }
        const uint32_t* fields = Fields();
        const uint32_t* at = std::lower_bound(fields, fields + FSize, uint32_t(field));
        return at != fields + FSize && *at == field ? size_t(at - fields) : kNone;
    }

    // Room for values, and for a row that names its fields their numbers.
    static TVariant* Allocate(size_t capacity, bool named)
    {
        return static_cast<TVariant*>(::operator new(capacity * (sizeof(TVariant) + (named ? sizeof(uint32_t) : 0))));
    }
    TVariant* Values() const { return static_cast<TVariant*>(FData); }
    // A packed row's block: FSize slots, on a named row their fields, their
    // tags, then FCapacity values that do not pack (a slot whose value was
    // replaced by one that packs leaves its value there, null).
    // fieldBytes: 0 for a row with a slot for every field, else the size of
    // a field's number.
    static size_t CellsAt(size_t n, size_t fieldBytes)
    {
        return (n * (kPackedCost + fieldBytes) + alignof(TVariant) - 1) / alignof(TVariant) * alignof(TVariant);
    }
    static size_t PackedBytes(size_t n, size_t fieldBytes, size_t cells) { return CellsAt(n, fieldBytes) + cells * sizeof(TVariant); }
    // Of a packed row.
    size_t FieldBytes() const { return FDense ? 0 : FNarrow ? 1 : sizeof(uint32_t); }
    uint8_t* NarrowFields() const { return reinterpret_cast<uint8_t*>(Slots() + FSize); }
    // The field of a packed row's slot i.
    uint32_t PackedField(size_t i) const { return FDense ? uint32_t(i) : FNarrow ? NarrowFields()[i] : Fields()[i]; }
    uint64_t* Slots() const { return static_cast<uint64_t*>(FData); }
    uint32_t* Fields() const
    {
        return FPacked ? reinterpret_cast<uint32_t*>(Slots() + FSize) : reinterpret_cast<uint32_t*>(Values() + FCapacity);
    }
    uint8_t* Tags() const { return reinterpret_cast<uint8_t*>(Slots() + FSize) + FSize * FieldBytes(); }
    TVariant* Cells() const { return reinterpret_cast<TVariant*>(static_cast<char*>(FData) + CellsAt(FSize, FieldBytes())); }
    const TVariant* Box(size_t i) const { return Cells() + Slots()[i]; }

    void Release() noexcept
    {
        if (FPacked) {
            for (size_t i = 0; i < FSize; ++i)
                Drop(Tags()[i], Slots()[i]);
            for (size_t i = 0; i < FCapacity; ++i)
                Cells()[i].~TVariant();
        } else {
            for (size_t i = 0; i < FSize; ++i)
                Values()[i].~TVariant();
        }
        ::operator delete(FData);
        FData = nullptr;
        FSize = FCapacity = 0;
        FDense = false;
        FPacked = false;
        FNarrow = false;
    }
    void Take(TRowValues& o) noexcept
    {
        FData = std::exchange(o.FData, nullptr);
        FSize = std::exchange(o.FSize, 0);
        FCapacity = o.FCapacity;
        FDense = o.FDense;
        FPacked = o.FPacked;
        FNarrow = o.FNarrow;
        o.FCapacity = 0;
        o.FDense = false;
        o.FPacked = false;
        o.FNarrow = false;
    }
    void CopyFrom(const TRowValues& o)
    {
        if (o.FSize == 0)
            return;
        if (o.FPacked) {
            // The slots, fields and tags as they are, then each value apart.
            const size_t at = CellsAt(o.FSize, o.FieldBytes());
            char* block = static_cast<char*>(::operator new(PackedBytes(o.FSize, o.FieldBytes(), o.FCapacity)));
            std::memcpy(block, o.FData, at);
            TVariant* cells = reinterpret_cast<TVariant*>(block + at);
            size_t n = 0;
            try {
                for (; n < o.FCapacity; ++n)
                    new (cells + n) TVariant(o.Cells()[n]);
            } catch (...) {
                while (n > 0)
                    cells[--n].~TVariant();
                ::operator delete(block);
                throw;
            }
            FData = block;
            FSize = o.FSize;
            FCapacity = o.FCapacity;
            FDense = o.FDense;
            FPacked = true;
            FNarrow = o.FNarrow;
            for (size_t i = 0; i < FSize; ++i)
                Retain(Tags()[i], Slots()[i]);
            return;
        }
        TVariant* data = Allocate(o.FSize, !o.FDense);
        size_t n = 0;
        try {
            for (; n < o.FSize; ++n)
                new (data + n) TVariant(o.Values()[n]);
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
    // A row of every value keeps only those held, with their fields.
    void Name()
    {
        size_t held = 0;
        for (size_t f = 0; f < FSize; ++f)
            held += Values()[f].IsNull() ? 0 : 1;
        TVariant* data = held ? Allocate(held, true) : nullptr;
        uint32_t* fields = reinterpret_cast<uint32_t*>(data + held);
        size_t n = 0;
        for (size_t f = 0; f < FSize; ++f)
            if (!Values()[f].IsNull()) {
                new (data + n) TVariant(std::move(Values()[f]));
                fields[n++] = uint32_t(f);
            }
        Release();
        FData = data;
        FSize = FCapacity = uint32_t(held);
        FDense = false;
    }
    // The row's values packed: every field's (all) or those held.
    void PackAll(bool all)
    {
        TVariant* values = Values();
        size_t n = 0, cells = 0;
        uint64_t slot;
        uint8_t tag;
        for (size_t i = 0; i < FSize; ++i)
            if (all || !values[i].IsNull()) {
                ++n;
                cells += PackInline(values[i], slot, tag) ? 0 : 1;
            }
        TRowValues packed;
        if (n > 0) {
            // Nothing below throws once the block is had: values move.
            const bool narrow = !all && NamedFieldBytes() == 1;
            packed.FData = ::operator new(PackedBytes(n, all ? 0 : narrow ? 1 : sizeof(uint32_t), cells));
            packed.FSize = uint32_t(n);
            packed.FDense = all;
            packed.FPacked = true;
            packed.FNarrow = narrow;
            uint64_t* slotOf = packed.Slots();
            uint8_t* tags = packed.Tags();
            uint32_t* fields = all || narrow ? nullptr : packed.Fields();
            uint8_t* narrowFields = narrow ? packed.NarrowFields() : nullptr;
            TVariant* kept = packed.Cells();
            size_t at = 0;
            for (size_t i = 0; i < FSize; ++i) {
                if (!all && values[i].IsNull())
                    continue;
                const uint32_t field = FDense ? uint32_t(i) : Fields()[i];
                if (fields)
                    fields[at] = field;
                else if (narrowFields)
                    narrowFields[at] = uint8_t(field);
                if (!PackInline(values[i], slotOf[at], tags[at])) {
                    new (kept + packed.FCapacity) TVariant(std::move(values[i]));
                    slotOf[at] = packed.FCapacity++;
                    tags[at] = kBoxed;
                } else {
                    Retain(tags[at], slotOf[at]);
                }
                ++at;
            }
        }
        *this = std::move(packed);
    }
    // A packed row as values again (to take a field it has no slot for).
    void Unpack()
    {
        TRowValues values;
        if (FDense) {
            values = TRowValues(FSize);
            for (size_t i = 0; i < FSize; ++i)
                values.Values()[i] = Unpacked(i);
        } else {
            size_t held = 0;
            for (size_t i = 0; i < FSize; ++i)
                held += Tags()[i] == kNull ? 0 : 1;
            if (held) {
                values.FData = Allocate(held, true);
                values.FCapacity = uint32_t(held);
                for (size_t i = 0; i < FSize; ++i)
                    if (Tags()[i] != kNull) {
                        new (values.Values() + values.FSize) TVariant(Unpacked(i));
                        values.Fields()[values.FSize++] = PackedField(i);
                    }
            }
        }
        *this = std::move(values);
    }
    // A named row's block at another capacity (at least its size).
    void Regrow(size_t capacity)
    {
        TVariant* data = capacity ? Allocate(capacity, true) : nullptr;
        uint32_t* fields = reinterpret_cast<uint32_t*>(data + capacity);
        for (size_t i = 0; i < FSize; ++i) {
            new (data + i) TVariant(std::move(Values()[i]));
            Values()[i].~TVariant();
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
        TVariant* values = Values();
        new (values + FSize) TVariant();
        for (size_t j = FSize; j > i; --j)
            values[j] = std::move(values[j - 1]);
        values[i] = std::move(value);
        uint32_t* fields = Fields();
        std::memmove(fields + i + 1, fields + i, (FSize - i) * sizeof(uint32_t));
        fields[i] = field;
        ++FSize;
    }
    void Erase(size_t i)
    {
        TVariant* values = Values();
        for (size_t j = i; j + 1 < FSize; ++j)
            values[j] = std::move(values[j + 1]);
        values[FSize - 1].~TVariant();
        uint32_t* fields = Fields();
        std::memmove(fields + i, fields + i + 1, (FSize - i - 1) * sizeof(uint32_t));
        --FSize;
    }

    // A row of few fields: every value (FDense). Otherwise the values set,
    // and after the block's room for values their fields, ascending. Packed
    // (FPacked): FSize slots, fields where named, tags, and FCapacity values.
    void* FData = nullptr;
    uint32_t FSize = 0;
    uint32_t FCapacity : 29 = 0;
    uint32_t FDense : 1 = 0;
    uint32_t FPacked : 1 = 0;
    // A packed row that names its fields: their numbers a byte each.
    uint32_t FNarrow : 1 = 0;
};
