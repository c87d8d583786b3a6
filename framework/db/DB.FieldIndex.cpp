#include "DB.FieldIndex.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kNone = size_t(-1);

char16_t FoldPlain(char16_t u) { return char16_t(u - u'A') < 26u ? char16_t(u | 0x20) : u; }

// Lanes of 16 bits below 0x80 gain 0x20 where they lie in A..Z: four plain
// units folded at once.
uint64_t FoldPlain4(uint64_t w)
{
    return w | (((w + 0x003F003F003F003Full) & ~(w + 0x0025002500250025ull) & 0x0080008000800080ull) >> 2);
}

constexpr uint64_t kBeyondPlain4 = 0xFF80FF80FF80FF80ull;

// The four units a name is hashed on: its first, second, middle and last;
// field names differ in these and their length far more often than not, and
// a collision costs one more comparison.
uint64_t Sampled(const QChar* s, qsizetype n)
{
    if (n == 0)
        return 0;
    return uint64_t(s[0].unicode()) | uint64_t(s[n > 1 ? 1 : 0].unicode()) << 16 | uint64_t(s[n / 2].unicode()) << 32 | uint64_t(s[n - 1].unicode()) << 48;
}

size_t Mixed(uint64_t sampled, qsizetype n)
{
    uint64_t h = (sampled ^ uint64_t(n) * 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
    return size_t(h ^ (h >> 31));
}

size_t FoldedHash(const QString& folded)
{
    return Mixed(Sampled(folded.constData(), folded.size()), folded.size());
}

bool Plain(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString Folded(const QString& name)
{
    if (!Plain(name))
        return name.toCaseFolded();
    QString f = name;
    for (QChar& c : f)
        c = QChar(FoldPlain(c.unicode()));
    return f;
}

// The name asked equals the folded one, its plain letters folded four at a
// time (a 16-bit unit below 0x80 gains 0x20 when it lies in A..Z). Meeting a
// unit beyond plain letters, it clears plain and answers no: the whole name
// is then folded and compared again. A plain unit that differs tells the
// names apart however the rest folds, as folding keeps the length.
bool EqualsFolded(const QChar* q, const QChar* k, qsizetype n, bool& plain)
{
    qsizetype j = 0;
    for (; j + 4 <= n; j += 4) {
        uint64_t w, f;
        std::memcpy(&w, q + j, sizeof w);
        std::memcpy(&f, k + j, sizeof f);
        if (w & kBeyondPlain4) {
            plain = false;
            return false;
        }
        if (FoldPlain4(w) != f)
            return false;
    }
    for (; j < n; ++j) {
        const char16_t u = q[j].unicode();
        if (u >= 0x80) {
            plain = false;
            return false;
        }
        if (FoldPlain(u) != k[j].unicode())
            return false;
    }
    return true;
}

} // namespace

size_t TFieldNameIndex::SlotOf(const QString& folded, size_t hash) const
{
    const size_t mask = FSlots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const TSlot& s = FSlots[i];
        if (s.Index < 0 || (s.Hash == hash && s.Folded == folded))
            return i;
    }
}

size_t TFieldNameIndex::Lookup(const QString& name) const
{
    if (FCount == 0)
        return kNone;
    const QChar* q = name.constData();
    const qsizetype n = name.size();
    // A name beyond plain letters at one of the hashed places is folded
    // whole first; anywhere else, when the comparison meets it.
    const uint64_t sampled = Sampled(q, n);
    bool plain = (sampled & kBeyondPlain4) == 0;
    const size_t hash = Mixed(FoldPlain4(sampled), n);
    if (plain) {
        const size_t mask = FSlots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const TSlot& s = FSlots[i];
            if (s.Index < 0)
                return kNone;
            if (s.Hash == hash && s.Folded.size() == n && EqualsFolded(q, s.Folded.constData(), n, plain))
                return i;
            if (!plain)
                break;
        }
    }
    const QString folded = name.toCaseFolded();
    const size_t i = SlotOf(folded, FoldedHash(folded));
    return FSlots[i].Index < 0 ? kNone : i;
}

int TFieldNameIndex::Find(const QString& name) const
{
    const size_t i = Lookup(name);
    return i == kNone ? -1 : FSlots[i].Index;
}

void TFieldNameIndex::Grow()
{
    std::vector<TSlot> old = std::move(FSlots);
    FSlots.assign(old.empty() ? 16 : old.size() * 2, TSlot());
    for (TSlot& s : old)
        if (s.Index >= 0)
            FSlots[SlotOf(s.Folded, s.Hash)] = std::move(s);
}

bool TFieldNameIndex::Insert(const QString& name, int index)
{
    if ((FCount + 1) * 2 > FSlots.size())
        Grow();
    QString folded = Folded(name);
    const size_t hash = FoldedHash(folded);
    TSlot& s = FSlots[SlotOf(folded, hash)];
    if (s.Index >= 0)
        return false;
    s = TSlot { std::move(folded), hash, index };
    ++FCount;
    return true;
}

void TFieldNameIndex::Assign(const QString& name, int index)
{
    if (!Insert(name, index))
        FSlots[Lookup(name)].Index = index;
}

void TFieldNameIndex::Clear()
{
    FSlots.clear();
    FCount = 0;
}
