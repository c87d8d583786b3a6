#pragma once
// Field positions by name, whatever the case of the name asked, as datasets
// find their fields: a lookup neither allocates nor compares more names than
// share its slot (a record of a hundred columns is looked up by name many
// times a row, a business object's few fields thousands of times an apply).

#include <QtCore/QString>
#include <vector>

class TFieldNameIndex {
public:
    // False when the name is there already: the first position stays.
    bool Insert(const QString& name, int index);
    // The name stands for index, the last position given winning.
    void Assign(const QString& name, int index);
    // -1 when there is no such name.
    int Find(const QString& name) const;
    bool Contains(const QString& name) const { return Find(name) >= 0; }
    void Clear();

private:
    // Each name is kept case-folded (plain letters lowered, any other text
    // folded as Qt's case-blind comparison folds it) in an open table of a
    // power of two slots, at most half of them taken. A slot's hash is of
    // the folded name's length and a few of its letters: a name asked in
    // plain ASCII is folded while it is compared, never copied.
    struct TSlot {
        QString Folded;
        size_t Hash = 0;
        int Index = -1; // -1: an empty slot
    };
    // The slot holding the folded name, else the empty slot it would take.
    size_t SlotOf(const QString& folded, size_t hash) const;
    // The slot of the name as asked, or npos: the name is not there.
    size_t Lookup(const QString& name) const;
    void Grow();
    std::vector<TSlot> FSlots;
    size_t FCount = 0;
};
