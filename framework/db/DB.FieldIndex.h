#pragma once
// Field positions by name, whatever the case of the name asked, as datasets
// find their fields: a lookup neither allocates nor compares more names than
// share its bucket (a record of a hundred columns is looked up by name many
// times a row).

#include <QtCore/QString>
#include <unordered_map>

class TFieldNameIndex {
public:
    // False when the name is there already: the first position stays.
    bool Insert(const QString& name, int index) { return FMap.emplace(name, index).second; }
    // The name stands for index, the last position given winning.
    void Assign(const QString& name, int index) { FMap.insert_or_assign(name, index); }
    // -1 when there is no such name.
    int Find(const QString& name) const
    {
        const auto it = FMap.find(name);
        return it == FMap.end() ? -1 : it->second;
    }
    bool Contains(const QString& name) const { return FMap.find(name) != FMap.end(); }
    void Clear() { FMap.clear(); }

private:
    // Equal names without regard to case hash alike: letters are folded as
    // the comparison folds them. Not noexcept on purpose: the table then
    // keeps each name's hash beside it, so a lookup hashes only the name
    // asked, never the names it walks past.
    struct THash {
        size_t operator()(const QString& s) const
        {
            size_t h = 14695981039346656037ull;
            for (const QChar c : s) {
                char16_t u = c.unicode();
                if (u >= u'A' && u <= u'Z')
                    u = char16_t(u + 32);
                else if (u >= 0x80)
                    u = c.toCaseFolded().unicode();
                h = (h ^ u) * 1099511628211ull;
            }
            return h;
        }
    };
    // Names in plain letters compare here; any other character hands the
    // pair to the full comparison.
    struct TEqual {
        bool operator()(const QString& a, const QString& b) const noexcept
        {
            if (a.size() == b.size()) {
                const QChar* x = a.constData();
                const QChar* y = b.constData();
                qsizetype i = 0;
                for (; i < a.size(); ++i) {
                    char16_t u = x[i].unicode(), v = y[i].unicode();
                    if (u >= 0x80 || v >= 0x80)
                        break;
                    if (u == v)
                        continue;
                    if (u >= u'A' && u <= u'Z')
                        u = char16_t(u + 32);
                    if (v >= u'A' && v <= u'Z')
                        v = char16_t(v + 32);
                    if (u != v)
                        return false;
                }
                if (i == a.size())
                    return true;
            }
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };
    std::unordered_map<QString, int, THash, TEqual> FMap;
};
