// The in-memory dataset's order, filters and the upkeep of its indexes.

#include <algorithm>
#include <numeric>

#include "DB.MemDataSet.h"

// The answer points into text, which must outlive it. Just the blank itself is cut, not tabs or
// other white space; a text of blanks becomes empty.
QStringView WithoutTrailingBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return QStringView(text).left(n);
}

namespace {

template <class T>
int Order(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

void TMemDataSet::First()
{
    // Comes first because a linked detail may get another view here, and the place below is set
    // within that view.
    FollowMaster();
    // Rows are compacted as the next is appended; the last when the rows are
    // first read (a nested detail mostly holds one or two).
    if (!FRows.empty())
        FRows.back().Values.Compact();
    if (FViewOn) {
        FViewPos = 0;
        // A place past the end is FRow equal to the number of rows, with a view as without one; an
        // empty view starts there.
        FRow = FView.empty() ? int(FRows.size()) : FView.front();
        return;
    }
    FRow = 0;
}

void TMemDataSet::Next()
{
    if (Eof())
        return;
    if (FViewOn) {
        ++FViewPos;
        FRow = FViewPos < int(FView.size()) ? FView[size_t(FViewPos)] : int(FRows.size());
        return;
    }
    ++FRow;
}

// Must build a key exactly as IndexFor does, or lookups miss the row. When field is one of the
// key's fields, value stands in for what the row holds, giving the key the row will have after an
// edit. Fields holding 5 and x give "5|x".
QString TMemDataSet::RowKey(int row, const TIndexKey& key, int field, const TVariant* value) const
{
    QString text;
    for (size_t n = 0; n < key.Fields.size(); ++n) {
        const int f = key.Fields[n];
        text += IndexText(f, f == field ? *value : *Held(FRows[size_t(row)].Values, size_t(f)), key.Fold, n == 0);
    }
    return text;
}

// Append calls this once FRow is on the new row, whose values are not yet filled in. The row is
// filed under what it reads as now, and IndexEdited moves it as SetValue fills it.
void TMemDataSet::IndexAppended()
{
    for (auto it = FIndexes.begin(); it != FIndexes.end(); ++it) {
        const auto k = FIndexKeys.constFind(it.key());
        TESSALY_ASSERT(k != FIndexKeys.constEnd(), "an index of an in-memory dataset without its fields");
        // The new row has the highest number: the end of its bucket.
        (*it)[RowKey(FRow, *k)].push_back(FRow);
    }
}

// Has to run before the value is stored, because the old key is read from the row itself. value is
// what the field will read as, so SetValue passes the implied value where the row will hold
// nothing.
void TMemDataSet::IndexEdited(int field, const TVariant& value)
{
    if (size_t(field) >= FIndexed.size() || !FIndexed[size_t(field)])
        return;
    for (auto it = FIndexes.begin(); it != FIndexes.end(); ++it) {
        const auto k = FIndexKeys.constFind(it.key());
        TESSALY_ASSERT(k != FIndexKeys.constEnd(), "an index of an in-memory dataset without its fields");
        if (std::find(k->Fields.begin(), k->Fields.end(), field) == k->Fields.end())
            continue;
        const QString before = RowKey(FRow, *k);
        const QString after = RowKey(FRow, *k, field, &value);
        // Different values can share a key, such as "AB" and "AB " or, in an index that folds
        // case, "AB" and "ab".
        if (before == after)
            continue;
        // Buckets stay in ascending row order, which the binary search here and Locate's use of
        // the first entry rely on. Row 5 leaves {2, 5, 9} as {2, 9} and turns {1, 7} into {1, 5,
        // 7}. A bucket left empty stays in the index, so a key that is found may have no rows.
        std::vector<int>& from = (*it)[before];
        const auto at = std::lower_bound(from.begin(), from.end(), FRow);
        if (at != from.end() && *at == FRow)
            from.erase(at);
        // This lookup may add a key and move the hash's buckets, so the reference from is not used
        // after it.
        std::vector<int>& to = (*it)[after];
        to.insert(std::lower_bound(to.begin(), to.end(), FRow), FRow);
    }
}

// An empty text gives an empty list, which Sort and SetFilter take as no order of their own.
std::vector<int> TMemDataSet::FieldList(const QString& fields) const
{
    std::vector<int> list;
    for (const QString& name : fields.split(u';', Qt::SkipEmptyParts)) {
        const int i = IndexOf(name.trimmed());
        if (i < 0)
            throw EDBError(QStringLiteral("Field %1 not found in %2").arg(name.trimmed(), FName));
        if (FTemplates[size_t(i)])
            throw EDBError(QStringLiteral("%1 of %2 is a detail, not a value").arg(name.trimmed(), FName));
        list.push_back(i);
    }
    return list;
}

int TMemDataSet::CompareValue(int field, const TVariant& a, const TVariant& b) const
{
    // Null equals null and comes before other values, so sorted rows start with their nulls.
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
    // The field's type decides how to compare, not the kind the values happen to have. Texts
    // compare with regard to case but without trailing blanks, in line with the index keys.
    switch (FDefs[size_t(field)].DataType) {
    case TFieldType::SmallInt:
    case TFieldType::Integer:
    case TFieldType::BigInt: return Order(a.AsInt64(), b.AsInt64());
    case TFieldType::Boolean: return Order(a.AsBoolean(), b.AsBoolean());
    case TFieldType::Decimal: return Order(a.AsBcd(), b.AsBcd());
    case TFieldType::Date:
    case TFieldType::Time:
    case TFieldType::DateTime: return Order(a.AsDateTime(), b.AsDateTime());
    case TFieldType::Blob: return Order(a.AsBytes(), b.AsBytes());
    default: {
        const QString sa = a.AsString(), sb = b.AsString();
        const int c = WithoutTrailingBlanks(sa).compare(WithoutTrailingBlanks(sb));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

// The first field that differs decides. Rows equal in the listed fields answer 0, and the stable
// sorts then leave them in the order they had.
int TMemDataSet::CompareRows(int a, int b, const std::vector<int>& fields) const
{
    for (int f : fields) {
        const int c = CompareValue(f, *Held(FRows[size_t(a)].Values, size_t(f)), *Held(FRows[size_t(b)].Values, size_t(f)));
        if (c != 0)
            return c;
    }
    return 0;
}

bool TMemDataSet::Holds(int row, int field, TMemFilter::TOp op, const TVariant& value) const
{
    // Kept in a local because v refers through it until the end of the method.
    const TRowValues::TRef held = Held(FRows[size_t(row)].Values, size_t(field));
    const TVariant& v = *held;
    if (op == TMemFilter::TOp::Equal)
        return CompareValue(field, v, value) == 0;
    // Equal has already let null match null. For the other operators a null matches nothing: it is
    // not AtMost 5, although CompareValue orders it before 5.
    if (v.IsNull() || value.IsNull())
        return false;
    const int c = CompareValue(field, v, value);
    switch (op) {
    case TMemFilter::TOp::AtLeast: return c >= 0;
    case TMemFilter::TOp::AtMost: return c <= 0;
    case TMemFilter::TOp::Less: return c < 0;
    case TMemFilter::TOp::Greater: return c > 0;
    default: return false;
    }
}

// With by above 0 the row at from moves too, since a new row takes its number: an insert at 2
// turns {0, 2, 4} into {0, 3, 5}. With by below 0 the row at from is the one erased, so just the
// later ones move: {0, 4} becomes {0, 3}.
void TMemDataSet::ViewRowsShifted(int from, int by)
{
    for (int& row : FView)
        if (by > 0 ? row >= from : row > from)
            row += by;
}

void TMemDataSet::Sort(const QString& fields)
{
    const std::vector<int> keys = FieldList(fields);
    std::vector<int> order(FRows.size());
    std::iota(order.begin(), order.end(), 0);
    // order holds the old row number for each new place, and placed is its inverse. Rows c, a, b
    // give order {1, 2, 0} and placed {2, 0, 1}.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return CompareRows(a, b, keys) < 0; });
    std::vector<Row> rows;
    rows.reserve(FRows.size());
    std::vector<int> placed(FRows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        rows.push_back(std::move(FRows[size_t(order[i])]));
        placed[size_t(order[i])] = int(i);
    }
    FRows = std::move(rows);
    RowsChanged();
    if (FViewOn) {
        // The rows shown stay shown, in the new order.
        for (int& row : FView)
            row = placed[size_t(row)];
        // Ascending row numbers are the sorted order now, so an order the filter had given the
        // view is replaced.
        std::sort(FView.begin(), FView.end());
    }
    First();
}

void TMemDataSet::SetFilter(const TMemFilter& filter)
{
    struct TTermAt {
        int Field;
        TMemFilter::TOp Op;
        TVariant Value;
    };
    std::vector<TTermAt> others;
    std::vector<int> keyFields;
    QString key;
    for (const auto& t : filter.Terms()) {
        const std::vector<int> f = FieldList(t.Field);
        if (f.size() != 1)
            throw EDBError(QStringLiteral("A filter term of %1 names one field, not \"%2\"").arg(FName, t.Field));
        // The first Equal term on a field becomes part of the index key. A second one on the same
        // field goes to the other terms, so that both have to hold.
        if (t.Op == TMemFilter::TOp::Equal && std::find(keyFields.begin(), keyFields.end(), f[0]) == keyFields.end()) {
            key += IndexText(f[0], t.Value, false, keyFields.empty());
            keyFields.push_back(f[0]);
        } else {
            // Converted to the field's type now, once, and a value that cannot be converted is
            // refused before the view changes.
            others.push_back({ f[0], t.Op, Coerce(f[0], t.Value) });
        }
    }
    const std::vector<int> orderFields = FieldList(filter.Order());

    std::vector<int> rows;
    if (!keyFields.empty()) {
        // The index is made for the fields in the order of the terms, the order key was put
        // together in. The bucket is copied, as the view is later filtered, sorted and shifted on
        // its own.
        const auto& index = IndexFor(keyFields, false);
        const auto it = index.constFind(key);
        if (it != index.constEnd())
            rows = *it;
    } else {
        rows.resize(FRows.size());
        std::iota(rows.begin(), rows.end(), 0);
    }
    if (!others.empty())
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                       [&](int row) {
                           return std::any_of(others.begin(), others.end(),
                               [&](const TTermAt& t) { return !Holds(row, t.Field, t.Op, t.Value); });
                       }),
            rows.end());
    if (!orderFields.empty())
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return CompareRows(a, b, orderFields) < 0; });
    // Everything that checks the terms and the order has run by now, so a refused filter leaves
    // the former view in place.
    FView = std::move(rows);
    FViewOn = true;
    First();
}

// The leading fields select and the rest order: "A;B;C" with the one value 7 shows the rows whose
// A is 7, ordered by B and then C.
void TMemDataSet::SetKeyView(const QString& fields, const std::vector<TVariant>& key)
{
    const QStringList names = fields.split(u';', Qt::SkipEmptyParts);
    if (key.empty() || size_t(names.size()) < key.size())
        throw EDBError(QStringLiteral("A key view of %1 takes one value for each leading field of \"%2\"").arg(FName, fields));
    TMemFilter filter;
    for (size_t i = 0; i < key.size(); ++i)
        filter.Equal(names[qsizetype(i)].trimmed(), key[i]);
    filter.OrderBy(names.mid(qsizetype(key.size())).join(u';'));
    SetFilter(filter);
}

// FRow is a row number and not a place in the view, so the current row stays current.
void TMemDataSet::ClearFilter()
{
    FViewOn = false;
    FView.clear();
    FViewPos = 0;
    if (FRow > int(FRows.size()))
        FRow = int(FRows.size());
}

void TMemDataSet::SetMasterLink(const IDSPtr& master, const QString& masterFields, const QString& detailFields)
{
    FLinkMaster.reset();
    FLinkKeyValid = false;
    if (!master) {
        ClearFilter();
        return;
    }
    const QStringList m = masterFields.split(u';', Qt::SkipEmptyParts);
    const QStringList d = detailFields.split(u';', Qt::SkipEmptyParts);
    // There may be more detail fields than master fields; SetKeyView orders the detail's rows by
    // the extra ones.
    if (m.isEmpty() || d.size() < m.size())
        throw EDBError(QStringLiteral("A link of %1 needs a detail field for each master field (\"%2\" to \"%3\")").arg(FName, masterFields, detailFields));
    for (const auto& f : d)
        if (IndexOf(f.trimmed()) < 0)
            throw EDBError(QStringLiteral("%1 has no field %2").arg(FName, f.trimmed()));
    for (const auto& f : m)
        master->FieldByName(f.trimmed()); // an absent master field is refused now, not at the first read
    FLinkMasterFields.clear();
    FLinkMasterFieldRefs.clear();
    for (const auto& f : m) {
        FLinkMasterFields << f.trimmed();
        // The field objects are kept so that Follow, which runs often, need not look them up by
        // name.
        FLinkMasterFieldRefs.push_back(master->FieldByName(f.trimmed()));
    }
    FLinkDetailFields = detailFields;
    FLinkMaster = master;
    Follow();
}

namespace {
// Whether a master's key value is the one the detail follows: the same
// text (a number and its text are one key). Values of one kind that are
// equal need no text; a decimal's text also shows its scale, so it is
// always compared as text.
bool SameLinkValue(const TVariant& a, const TVariant& b)
{
    if (a.GetKind() == b.GetKind() && a.GetKind() != TVariant::Kind::Bcd && a == b)
        return true;
    // The null test stands beside the text test so that a null matches just another null, whatever
    // text it gives.
    return a.IsNull() == b.IsNull() && a.AsString() == b.AsString();
}
} // namespace

void TMemDataSet::Follow()
{
    // SetKeyView ends in First, which calls FollowMaster again; the flag marks that a follow is
    // already under way.
    FFollowing = true;
    try {
        const bool onRow = !FLinkMaster->Eof();
        // Every read of a detail's field follows the master: the key is
        // compared in place, and read into a new key only when it moved.
        bool same = FLinkKeyValid && FLinkKey.size() == (onRow ? FLinkMasterFieldRefs.size() : 0);
        // An empty key stands for a master without a row. Reads made while the master stays there
        // change nothing, and its return to a row shows as a difference in size.
        for (size_t i = 0; same && onRow && i < FLinkMasterFieldRefs.size(); ++i)
            same = SameLinkValue(FLinkMasterFieldRefs[i]->AsVariant(), FLinkKey[i]);
        if (!same) {
            std::vector<TVariant> key;
            if (onRow)
                for (const auto& f : FLinkMasterFieldRefs)
                    key.push_back(f->AsVariant());
            if (onRow) {
                SetKeyView(FLinkDetailFields, key);
            } else {
                // No master row: no detail row either.
                FViewOn = true;
                FView.clear();
                FViewPos = 0;
                FRow = int(FRows.size());
            }
            // Stored after the view is built: if SetKeyView throws, the former key stays and the
            // new one is not taken as followed.
            FLinkKey = std::move(key);
            FLinkKeyValid = true;
        }
    } catch (...) {
        // Lowered on a failure too, or the detail would go on looking as if it were in the middle
        // of a follow.
        FFollowing = false;
        throw;
    }
    FFollowing = false;
}
