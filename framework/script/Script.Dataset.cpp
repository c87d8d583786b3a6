/*
 * Keeps a dataset's rows in memory and shows them through a view of row indices that a master link
 * can filter and sort. Operations that depend on the view or the cursor call Sync first; it reads
 * the master's key and, when that has changed, rebuilds the view and returns to the first row, so
 * a detail follows its master without being notified. Field objects share the dataset's core and
 * write straight into the current row, which is why posting only changes the state.
 */
#include "Script.Dataset.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <limits>

class TScriptMemDatasetField;

namespace {

// Sync also uses this to see whether the master moved, so two nulls must count as equal: otherwise
// a null key would look changed on each call and keep sending the cursor back to the first row.
bool KeyEquals(const TVariant& a, const TVariant& b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull();
    if (a.GetKind() == b.GetKind())
        return a == b;
    // Master and detail may hold the key in different kinds; as text, an Integer 7 matches a
    // String 7.
    return a.AsString() == b.AsString();
}

// Ordering of the detail rows by their order field: nulls first, numbers and
// dates by value, text by its characters.
bool KeyLess(const TVariant& a, const TVariant& b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && !b.IsNull();
    using K = TVariant::Kind;
    auto numeric = [](K k) { return k == K::Integer || k == K::Int64 || k == K::Currency || k == K::Bcd; };
    // Any mix of these kinds is compared as decimals, since as text 10 would sort before 9.
    if (numeric(a.GetKind()) && numeric(b.GetKind()))
        return a.AsBcd() < b.AsBcd();
    if (a.GetKind() == K::DateTime && b.GetKind() == K::DateTime)
        return a.AsDateTime() < b.AsDateTime();
    return a.AsString() < b.AsString();
}

} // namespace

struct TScriptMemDataset::TCore {
    enum class TState { Browse, Edit, Insert };

    std::vector<TScriptFieldDef> Defs;
    // One object per entry of Defs, at the same index, so a FieldIndex result serves both.
    std::vector<std::shared_ptr<TScriptMemDatasetField>> Fields;
    std::vector<std::vector<TVariant>> Rows;
    std::vector<int> View; // indices into Rows, in the order shown
    int Cursor = -1;       // index into View
    // Kept apart from Cursor because Next on the last row sets Eof without moving: the position
    // alone cannot tell being on the last row from having passed it.
    bool AtEof = true;
    bool AtBof = true;
    TState State = TState::Browse;

    bool Linked = false;
    // Weak, so a detail does not keep its master alive; MasterKey raises once the master is gone.
    std::weak_ptr<IScriptDataset> Master;
    QStringList MasterFields;
    std::vector<int> DetailFields;
    int OrderField = -1;
    // False from SetMasterLink until the next Sync, which then builds the view even if the key
    // equals the previous one.
    bool KeyKnown = false;
    std::vector<TVariant> Key;

    int FieldIndex(const QString& name) const
    {
        for (size_t i = 0; i < Defs.size(); ++i)
            if (Defs[i].Name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    // Reading through GetValue makes a master of this same class sync itself first, so a chain of
    // details updates from the top down.
    std::vector<TVariant> MasterKey()
    {
        std::vector<TVariant> key;
        auto master = Master.lock();
        if (!master)
            throw EScriptDatasetError(QStringLiteral("Master dataset is gone"));
        for (const QString& f : MasterFields) {
            auto field = master->FindField(f);
            if (!field)
                throw EScriptDatasetError(QStringLiteral("Field '%1' not found").arg(f));
            key.push_back(field->GetValue());
        }
        return key;
    }

    // Needs one Key value per detail field: SetMasterLink insists on lists of equal length, and
    // Sync stores Key before it rebuilds the view.
    bool RowMatches(const std::vector<TVariant>& row) const
    {
        for (size_t i = 0; i < DetailFields.size(); ++i)
            if (!KeyEquals(row[size_t(DetailFields[i])], Key[i]))
                return false;
        return true;
    }

    void RebuildView()
    {
        View.clear();
        for (size_t i = 0; i < Rows.size(); ++i)
            if (!Linked || RowMatches(Rows[i]))
                View.push_back(int(i));
        // The sort is stable, so rows with equal order values stay in storage order.
        if (Linked && OrderField >= 0)
            std::stable_sort(View.begin(), View.end(), [this](int a, int b) {
                return KeyLess(Rows[size_t(a)][size_t(OrderField)], Rows[size_t(b)][size_t(OrderField)]);
            });
    }

    void GoFirst()
    {
        Cursor = View.empty() ? -1 : 0;
        AtBof = true;
        AtEof = View.empty();
    }

    // A detail follows its master: when the master stands on another key, the
    // detail shows that key's rows from the first.
    void Sync()
    {
        if (!Linked)
            return;
        std::vector<TVariant> key = MasterKey();
        if (KeyKnown && key.size() == Key.size()
            && std::equal(key.begin(), key.end(), Key.begin(), KeyEquals))
            return;
        // A change pending on the old key's row is kept, since its values are already in Rows.
        if (State != TState::Browse)
            State = TState::Browse;
        Key = std::move(key);
        KeyKnown = true;
        RebuildView();
        GoFirst();
    }

    void CheckBrowse()
    {
        if (State != TState::Browse)
            State = TState::Browse;
    }

    // Gives an index into Rows, not into View, or -1 without a current row. InsertRow and
    // RemoveRow shift storage, so an index taken earlier may then name another row.
    int CurrentRow() const
    {
        return (Cursor >= 0 && Cursor < int(View.size())) ? View[size_t(Cursor)] : -1;
    }

    // Reads Key for a linked dataset, so callers sync first.
    std::vector<TVariant> NewRow() const
    {
        std::vector<TVariant> row(Defs.size());
        if (Linked)
            for (size_t i = 0; i < DetailFields.size(); ++i)
                row[size_t(DetailFields[i])] = Key[i];
        return row;
    }

    // Inserts a row into storage at position at, keeping the view's indices right.
    void InsertRow(int at, std::vector<TVariant> row)
    {
        Rows.insert(Rows.begin() + at, std::move(row));
        for (int& v : View)
            if (v >= at)
                ++v;
    }

    void RemoveRow(int at)
    {
        Rows.erase(Rows.begin() + at);
        // Removing row 1 from the view 0, 1, 2 drops the 1 and then lowers 2, giving 0, 1.
        // Lowering first would turn the 2 into a second 1 and lose that row too.
        View.erase(std::remove(View.begin(), View.end(), at), View.end());
        for (int& v : View)
            if (v > at)
                --v;
    }

    TVariant Coerce(const TScriptFieldDef& def, const TVariant& v) const
    {
        // Nulls leave before the conversions, so an emptied field stays null instead of turning
        // into a zero or a text.
        if (v.IsNull())
            return TVariant();
        switch (def.Type) {
        case TScriptFieldType::String: {
            QString s = v.AsString();
            if (def.Size > 0 && s.size() > def.Size)
                s.truncate(def.Size);
            return TVariant(s);
        }
        case TScriptFieldType::Integer: return TVariant(v.AsInteger());
        case TScriptFieldType::Int64: return TVariant(v.AsInt64());
        case TScriptFieldType::Boolean: return TVariant(v.AsBoolean());
        case TScriptFieldType::Currency: return TVariant(v.AsCurrency());
        // With Scale 2, 0.125 becomes 0.12 and 0.135 becomes 0.14.
        case TScriptFieldType::Bcd: return TVariant(v.AsBcd().RoundTo(def.Scale, TRoundingMode::HalfEven));
        case TScriptFieldType::Date: return TVariant(v.AsDateTime().DateOnly());
        case TScriptFieldType::DateTime: return TVariant(v.AsDateTime());
        case TScriptFieldType::Blob: return TVariant(v.AsBytes());
        }
        return v;
    }
};

// A caller may hold a field longer than its dataset. The pointer to the core does not own it; the
// dataset's destructor clears it through Detach, after which Core raises instead of reading freed
// memory.
class TScriptMemDatasetField : public TInterfacedObject, public virtual IScriptField {
public:
    TScriptMemDatasetField(TScriptMemDataset::TCore* core, int index)
        : FCore(core)
        , FIndex(index)
    {
    }

    void Detach() { FCore = nullptr; }

    QString GetFieldName() const override { return Core()->Defs[size_t(FIndex)].Name; }
    TScriptFieldType GetDataType() const override { return Core()->Defs[size_t(FIndex)].Type; }
    int GetIndex() const override { return FIndex; }

    TVariant GetValue() const override
    {
        auto* core = Core();
        // May rebuild the view and move the cursor, so the row is looked up only afterwards.
        core->Sync();
        const int row = core->CurrentRow();
        return row < 0 ? TVariant() : core->Rows[size_t(row)][size_t(FIndex)];
    }

    void SetValue(const TVariant& value) override
    {
        auto* core = Core();
        // If the master's key changed since Edit, this ends edit mode and the check below raises,
        // so the value does not land in a row of the new key.
        core->Sync();
        const int row = core->CurrentRow();
        if (core->State == TScriptMemDataset::TCore::TState::Browse || row < 0)
            throw EScriptDatasetError(QStringLiteral("Dataset not in edit or insert mode"));
        core->Rows[size_t(row)][size_t(FIndex)] = core->Coerce(core->Defs[size_t(FIndex)], value);
    }

private:
    TScriptMemDataset::TCore* Core() const
    {
        if (!FCore)
            throw EScriptDatasetError(QStringLiteral("The dataset of this field no longer exists"));
        return FCore;
    }

    TScriptMemDataset::TCore* FCore;
    int FIndex;
};

TScriptMemDataset::TScriptMemDataset(std::vector<TScriptFieldDef> fields)
    : FCore(std::make_unique<TCore>())
{
    FCore->Defs = std::move(fields);
    for (size_t i = 0; i < FCore->Defs.size(); ++i)
        FCore->Fields.push_back(std::make_shared<TScriptMemDatasetField>(FCore.get(), int(i)));
}

TScriptMemDataset::~TScriptMemDataset()
{
    for (auto& f : FCore->Fields)
        f->Detach();
}

void TScriptMemDataset::SetMasterLink(const IScriptDatasetPtr& master, const QString& masterFields,
    const QString& detailFields, const QString& orderField)
{
    TESSALY_ASSERT(master != nullptr, "a detail needs a master");
    const QStringList m = masterFields.split(u';', Qt::SkipEmptyParts);
    const QStringList d = detailFields.split(u';', Qt::SkipEmptyParts);
    TESSALY_ASSERT(!m.isEmpty() && m.size() == d.size(), "master and detail fields must pair up");
    // Names are resolved into locals before the core changes, so an unknown field raises and
    // leaves an earlier link as it was. Master field names are looked up only when MasterKey reads
    // them.
    std::vector<int> detail;
    for (const QString& f : d) {
        const int i = FCore->FieldIndex(f.trimmed());
        if (i < 0)
            throw EKeyNotFound(f);
        detail.push_back(i);
    }
    int order = -1;
    if (!orderField.isEmpty()) {
        order = FCore->FieldIndex(orderField);
        if (order < 0)
            throw EKeyNotFound(orderField);
    }
    FCore->Linked = true;
    FCore->Master = master;
    FCore->MasterFields.clear();
    for (const QString& f : m)
        FCore->MasterFields << f.trimmed();
    FCore->DetailFields = std::move(detail);
    FCore->OrderField = order;
    FCore->KeyKnown = false;
    FCore->State = TCore::TState::Browse;
}

void TScriptMemDataset::AppendRecord(const std::vector<TVariant>& values)
{
    Append();
    // Surplus values are ignored. A value given for a detail field replaces the master's key that
    // NewRow put there.
    const size_t n = std::min(values.size(), FCore->Defs.size());
    const int row = FCore->CurrentRow();
    for (size_t i = 0; i < n; ++i)
        FCore->Rows[size_t(row)][i] = FCore->Coerce(FCore->Defs[i], values[i]);
    Post();
}

TVariant TScriptMemDataset::FieldValue(const QString& name)
{
    auto f = FindField(name);
    if (!f)
        throw EKeyNotFound(name);
    return f->GetValue();
}

int TScriptMemDataset::TotalRecordCount() const
{
    // Needs no Sync, so it still answers when the master is gone.
    return int(FCore->Rows.size());
}

void TScriptMemDataset::First()
{
    FCore->Sync();
    FCore->CheckBrowse();
    FCore->GoFirst();
}

void TScriptMemDataset::Next()
{
    FCore->Sync();
    FCore->CheckBrowse();
    auto& c = *FCore;
    if (c.View.empty()) {
        c.AtBof = c.AtEof = true;
        return;
    }
    // With three rows, two calls take the cursor from 0 to 2; a third leaves it on 2 and sets Eof.
    if (c.Cursor + 1 < int(c.View.size())) {
        ++c.Cursor;
        c.AtBof = c.AtEof = false;
    } else {
        c.AtEof = true;
    }
}

void TScriptMemDataset::Prior()
{
    FCore->Sync();
    FCore->CheckBrowse();
    auto& c = *FCore;
    if (c.View.empty()) {
        c.AtBof = c.AtEof = true;
        return;
    }
    if (c.Cursor > 0) {
        --c.Cursor;
        c.AtBof = c.AtEof = false;
    } else {
        c.AtBof = true;
    }
}

void TScriptMemDataset::Last()
{
    FCore->Sync();
    FCore->CheckBrowse();
    auto& c = *FCore;
    // An empty view gives -1, the mark for no current row.
    c.Cursor = int(c.View.size()) - 1;
    c.AtEof = true;
    c.AtBof = c.View.empty();
}

bool TScriptMemDataset::Eof()
{
    // Syncing here lets a loop's Eof test see the new rows after the master moves, without a call
    // to First.
    FCore->Sync();
    return FCore->AtEof;
}

bool TScriptMemDataset::Bof()
{
    FCore->Sync();
    return FCore->AtBof;
}

int TScriptMemDataset::RecordCount()
{
    FCore->Sync();
    return int(FCore->View.size());
}

bool TScriptMemDataset::IsEmpty()
{
    return RecordCount() == 0;
}

void TScriptMemDataset::Append()
{
    FCore->Sync();
    FCore->CheckBrowse();
    auto& c = *FCore;
    c.Rows.push_back(c.NewRow());
    // The new row goes last even when OrderField is set; it takes its sorted place at the next
    // RebuildView.
    c.View.push_back(int(c.Rows.size()) - 1);
    c.Cursor = int(c.View.size()) - 1;
    c.AtBof = c.AtEof = false;
    c.State = TCore::TState::Insert;
}

void TScriptMemDataset::Insert()
{
    FCore->Sync();
    FCore->CheckBrowse();
    auto& c = *FCore;
    const int row = c.CurrentRow();
    if (row < 0) {
        Append();
        return;
    }
    c.InsertRow(row, c.NewRow());
    // With view 0, 1, 2 and the cursor on 1, InsertRow has made the view 0, 2, 3; putting 1 at the
    // cursor gives 0, 1, 2, 3 with the new row current.
    c.View.insert(c.View.begin() + c.Cursor, row);
    c.AtBof = c.AtEof = false;
    c.State = TCore::TState::Insert;
}

void TScriptMemDataset::Edit()
{
    FCore->Sync();
    auto& c = *FCore;
    if (c.State != TCore::TState::Browse)
        return;
    // Without a row to edit, a new one is started, and the state becomes Insert.
    if (c.CurrentRow() < 0) {
        Append();
        return;
    }
    c.State = TCore::TState::Edit;
}

void TScriptMemDataset::Post()
{
    FCore->Sync();
    FCore->State = TCore::TState::Browse;
}

void TScriptMemDataset::Delete()
{
    FCore->Sync();
    auto& c = *FCore;
    const int row = c.CurrentRow();
    if (row < 0)
        throw EScriptDatasetError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    c.State = TCore::TState::Browse;
    // Must be read before RemoveRow shortens the view.
    const bool wasLast = c.Cursor == int(c.View.size()) - 1;
    c.RemoveRow(row);
    if (c.View.empty()) {
        c.Cursor = -1;
        c.AtBof = c.AtEof = true;
        return;
    }
    // After the last row goes, the cursor steps back and Eof is set, so a loop that deletes until
    // Eof ends. Otherwise Cursor keeps its number, which now stands for the following row.
    if (wasLast) {
        c.Cursor = int(c.View.size()) - 1;
        c.AtEof = true;
    } else {
        c.AtEof = false;
    }
    c.AtBof = false;
}

int TScriptMemDataset::FieldCount()
{
    return int(FCore->Defs.size());
}

IScriptFieldPtr TScriptMemDataset::Field(int index)
{
    if (index < 0 || index >= int(FCore->Fields.size()))
        throw EArgumentOutOfRange(QStringLiteral("Field index %1 out of range").arg(index));
    return FCore->Fields[size_t(index)];
}

IScriptFieldPtr TScriptMemDataset::FindField(const QString& name)
{
    const int i = FCore->FieldIndex(name);
    // Repeated calls return the same object, which follows the cursor rather than one row.
    return i < 0 ? nullptr : FCore->Fields[size_t(i)];
}

int64_t TScriptMemDataset::RowBytes()
{
    // The row's values with the allocator's overhead, and its slots in the
    // rows and the view (vectors that grow by doubling, so up to twice).
    return int64_t(FCore->Defs.size() * sizeof(TVariant) + 32 + 2 * (sizeof(std::vector<TVariant>) + sizeof(int)));
}
