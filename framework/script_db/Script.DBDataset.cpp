/*
 * Lets scripts walk and edit in-memory datasets through a cursor of their own. A dataset view and
 * its fields share one core, which holds the cursor, the edit state and the column mapping; the
 * view owns it and the fields only watch it. Navigation, editing and value access first sync the
 * core with its source, then put the underlying dataset on the core's row before touching it. A
 * detail view's source syncs its master first, so moving the master changes what the detail shows
 * at its next use.
 */
#include "Script.DBDataset.h"

#include <functional>

namespace {

// Decimals split on scale: one with scale 4 becomes Currency, while scale 2 or 6 becomes Bcd. Time
// shares DateTime, and types not listed are shown as strings.
TScriptFieldType ScriptFieldType(const TFieldDef& def)
{
    switch (def.DataType) {
    case TFieldType::SmallInt:
    case TFieldType::Integer: return TScriptFieldType::Integer;
    case TFieldType::BigInt: return TScriptFieldType::Int64;
    case TFieldType::Boolean: return TScriptFieldType::Boolean;
    case TFieldType::Decimal: return def.Scale == 4 ? TScriptFieldType::Currency : TScriptFieldType::Bcd;
    case TFieldType::Date: return TScriptFieldType::Date;
    case TFieldType::Time:
    case TFieldType::DateTime: return TScriptFieldType::DateTime;
    case TFieldType::Blob: return TScriptFieldType::Blob;
    default: return TScriptFieldType::String;
    }
}

// What a script's view of one dataset knows: where its rows come from, the
// fields it shows and where its cursor stands. Fields hold it weakly, so a
// field a script kept outlives its dataset without dangling.
struct TViewCore {
    enum class TState { Browse, Edit, Insert };

    // The dataset whose rows are shown now: fixed for a top-level view; for a
    // detail, the detail of the master's current row (nothing when the master
    // has none).
    std::function<IMemDataSetPtr()> Source;
    IMemDataSetPtr Template; // gives the fields, also while Source has nothing
    bool IsDetail = false;
    std::vector<TFieldDef> Defs;
    // Needed because nested datasets are skipped: with dataset fields Id, Lines (a DataSet) and
    // Name, Columns is {0, 2}, so script index 1 reads dataset column 2. It runs parallel to Defs.
    std::vector<int> Columns; // per shown field: its index in the dataset
    int64_t RowBytes = 0;     // what one more row of the dataset costs, about

    // Makes the first Sync take the setup branch even when the source returns null, which would
    // otherwise equal the initial Shown.
    bool Started = false;
    IMemDataSetPtr Shown;
    // Zero-based row in Shown, or -1 when there is no row to stand on. It is separate from the
    // dataset's own position, which Row() sets from it.
    int Cursor = -1;
    bool AtEof = true;
    bool AtBof = true;
    // Gates field writes: SetValue refuses while this is Browse. Moving the cursor drops back to
    // Browse.
    TState State = TState::Browse;

    void Init(const IMemDataSetPtr& tmpl)
    {
        Template = tmpl;
        RowBytes = MemRowBytes(*tmpl);
        const TFieldDefs defs = tmpl->FieldDefs();
        for (size_t i = 0; i < defs.size(); ++i) {
            if (defs[i].DataType == TFieldType::DataSet)
                continue;
            Defs.push_back(defs[i]);
            Columns.push_back(int(i));
        }
    }

    // A row of an in-memory dataset holds a value and a detail slot per
    // field, and a whole (empty) detail dataset per nested detail field.
    static int64_t MemRowBytes(IMemDataSet& ds)
    {
        // An estimate, not a measurement. A nested detail whose template has 4 fields adds 512 + 4
        // * 256 = 1536 bytes on top of the per-field cost.
        const TFieldDefs defs = ds.FieldDefs();
        int64_t bytes = 128 + int64_t(defs.size()) * int64_t(sizeof(TVariant) + sizeof(IMemDataSetPtr));
        for (const TFieldDef& def : defs)
            if (def.DataType == TFieldType::DataSet)
                bytes += 512 + int64_t(ds.DetailTemplate(def.Name)->FieldDefs().size()) * 256;
        return bytes;
    }

    int Count() const { return Shown ? Shown->RecordCount() : 0; }

    void GoFirst()
    {
        const int n = Count();
        Cursor = n > 0 ? 0 : -1;
        AtBof = true;
        AtEof = n == 0;
    }

    // Follows the source: a top-level view starts on the row its dataset
    // stands on; a detail starts on its first row whenever its master moves.
    void Sync()
    {
        // For a detail this call also syncs the master and moves the master's dataset to its
        // current row.
        IMemDataSetPtr now = Source();
        // Compared by pointer: the cursor survives only while the source hands back the same
        // dataset object. A different one resets the state to Browse, so an edit under way in a
        // detail ends when its master moves.
        if (!Started || now != Shown) {
            const bool first = !Started;
            Started = true;
            Shown = std::move(now);
            State = TState::Browse;
            const int n = Count();
            if (first && !IsDetail && Shown && n > 0) {
                const int at = Shown->RecNo();
                // A position past the end lands on the last row with Eof set: RecNo 3 of 3 rows
                // gives Cursor 2, AtEof true and AtBof false.
                Cursor = at < n ? at : n - 1;
                AtBof = Cursor == 0 && at < n;
                AtEof = at >= n;
            } else {
                GoFirst();
            }
            return;
        }
        // Rows the host removed meanwhile: stay within the dataset.
        const int n = Count();
        // With the cursor on 4 and only 3 rows left, it moves to 2 and Eof is set. When no rows
        // are left it becomes -1 and both flags are set.
        if (Cursor >= n) {
            Cursor = n - 1;
            AtEof = true;
            AtBof = n == 0;
        }
    }

    // The dataset, standing on the view's current row.
    IMemDataSet& Row()
    {
        // Set on each access, since the host or another view of the same dataset may have moved
        // it. Callers must have checked that Cursor is not negative, which also implies that Shown
        // is set.
        Shown->SetRecNo(Cursor);
        return *Shown;
    }

    // For adding a row when there may be no current one, where Row() cannot be used. A detail
    // without a master row has nowhere to put it, hence the exception.
    IMemDataSet& Writable()
    {
        if (!Shown)
            throw EScriptDatasetError(QStringLiteral("The master dataset has no current record"));
        return *Shown;
    }

    void Browse() { State = TState::Browse; }
};
using TViewCorePtr = std::shared_ptr<TViewCore>;

// Name, type and index are copied or fixed at construction, so they can still be read after the
// dataset is gone; reading or writing the value then throws.
class TScriptDBField : public TInterfacedObject, public virtual IScriptField {
public:
    TScriptDBField(const TViewCorePtr& core, int index)
        : FCore(core)
        , FIndex(index)
        , FName(core->Defs[size_t(index)].Name)
        , FType(ScriptFieldType(core->Defs[size_t(index)]))
    {
    }

    QString GetFieldName() const override { return FName; }
    TScriptFieldType GetDataType() const override { return FType; }
    int GetIndex() const override { return FIndex; }

    TVariant GetValue() const override
    {
        auto core = Core();
        core->Sync();
        // No current row reads as an empty variant instead of an error, unlike writing, which
        // throws.
        if (core->Cursor < 0)
            return TVariant();
        return core->Row().Field(core->Columns[size_t(FIndex)])->AsVariant();
    }

    void SetValue(const TVariant& value) override
    {
        auto core = Core();
        core->Sync();
        // Sync runs before this check, so a change of master row that ended the edit is noticed
        // here, before anything is written to the wrong row.
        if (core->State == TViewCore::TState::Browse || core->Cursor < 0)
            throw EScriptDatasetError(QStringLiteral("Dataset not in edit or insert mode"));
        const TFieldDef& def = core->Defs[size_t(FIndex)];
        TVariant v = value;
        // The dataset keeps a decimal at its column's scale and refuses more
        // digits; a script's result is rounded to it, as a database column would.
        if (def.DataType == TFieldType::Decimal && !v.IsNull()
            && (v.GetKind() == TVariant::Kind::Bcd || v.GetKind() == TVariant::Kind::Currency)) {
            const TBcd b = v.AsBcd();
            // Half-even rounding sends ties to the even digit: at scale 2, 2.345 becomes 2.34 and
            // 2.355 becomes 2.36. Values with no excess digits, and other kinds, pass through
            // unchanged.
            if (b.Scale() > def.Scale)
                v = TVariant(b.RoundTo(def.Scale, TRoundingMode::HalfEven));
        }
        core->Row().SetValue(core->Columns[size_t(FIndex)], v);
    }

private:
    TViewCorePtr Core() const
    {
        auto core = FCore.lock();
        if (!core)
            throw EScriptDatasetError(QStringLiteral("The dataset of this field no longer exists"));
        return core;
    }

    std::weak_ptr<TViewCore> FCore;
    int FIndex;
    QString FName;
    TScriptFieldType FType;
};

class TScriptDBDataset : public TInterfacedObject, public virtual IScriptDataset {
public:
    explicit TScriptDBDataset(TViewCorePtr core)
        : FCore(std::move(core))
    {
        // Built once and in the order of Defs; FindField relies on that to use an index into Defs
        // as an index into FFields.
        for (size_t i = 0; i < FCore->Defs.size(); ++i)
            FFields.push_back(std::make_shared<TScriptDBField>(FCore, int(i)));
    }

    const TViewCorePtr& Core() const { return FCore; }

    void First() override
    {
        auto& c = Synced();
        c.Browse();
        c.GoFirst();
    }

    void Next() override
    {
        auto& c = Synced();
        c.Browse();
        const int n = c.Count();
        if (n == 0) {
            c.AtBof = c.AtEof = true;
        } else if (c.Cursor + 1 < n) {
            ++c.Cursor;
            c.AtBof = c.AtEof = false;
        } else {
            // The cursor stays on the last row and only the flag changes, so a loop of "while not
            // Eof, Next" visits the last row before it stops.
            c.AtEof = true;
        }
    }

    void Prior() override
    {
        auto& c = Synced();
        c.Browse();
        if (c.Count() == 0) {
            c.AtBof = c.AtEof = true;
        } else if (c.Cursor > 0) {
            --c.Cursor;
            c.AtBof = c.AtEof = false;
        } else {
            c.AtBof = true;
        }
    }

    void Last() override
    {
        auto& c = Synced();
        c.Browse();
        // An empty dataset gives 0 - 1 = -1, the usual mark for no row.
        c.Cursor = c.Count() - 1;
        c.AtEof = true;
        c.AtBof = c.Count() == 0;
    }

    bool Eof() override { return Synced().AtEof; }
    bool Bof() override { return Synced().AtBof; }
    int RecordCount() override { return Synced().Count(); }
    bool IsEmpty() override { return RecordCount() == 0; }

    void Append() override
    {
        auto& c = Synced();
        c.Browse();
        c.Writable().Append();
        c.Cursor = c.Count() - 1;
        c.AtBof = c.AtEof = false;
        c.State = TViewCore::TState::Insert;
    }

    void Insert() override
    {
        auto& c = Synced();
        c.Browse();
        if (c.Cursor < 0) {
            Append();
            return;
        }
        // Cursor is not changed here, so later field writes go to whatever row now has that index:
        // this counts on the new row taking the current row's place.
        c.Row().Insert();
        c.AtBof = c.AtEof = false;
        c.State = TViewCore::TState::Insert;
    }

    void Edit() override
    {
        auto& c = Synced();
        // Keeps a fresh row in Insert state when a script calls Edit after Append.
        if (c.State != TViewCore::TState::Browse)
            return;
        if (c.Cursor < 0) {
            Append();
            return;
        }
        c.State = TViewCore::TState::Edit;
    }

    // Field values go straight into the dataset as they are set, so there is nothing to flush;
    // this only closes the edit state.
    void Post() override { Synced().Browse(); }

    void Delete() override
    {
        auto& c = Synced();
        if (c.Cursor < 0)
            throw EScriptDatasetError(QStringLiteral("Cannot perform this operation on an empty dataset"));
        c.Browse();
        // Must be taken before the delete, while Count still includes the row. Deleting row 2 of
        // 0..2 moves the cursor to 1 and sets Eof; deleting row 1 leaves the cursor at 1, now the
        // row that followed.
        const bool wasLast = c.Cursor == c.Count() - 1;
        c.Row().Delete();
        const int n = c.Count();
        if (n == 0) {
            c.Cursor = -1;
            c.AtBof = c.AtEof = true;
            return;
        }
        if (wasLast) {
            c.Cursor = n - 1;
            c.AtEof = true;
        } else {
            c.AtEof = false;
        }
        c.AtBof = false;
    }

    int FieldCount() override { return int(FFields.size()); }

    IScriptFieldPtr Field(int index) override
    {
        // A bad index throws, whereas FindField answers an unknown name with null, so callers must
        // check that result.
        if (index < 0 || index >= int(FFields.size()))
            throw EArgumentOutOfRange(QStringLiteral("Field index %1 out of range").arg(index));
        return FFields[size_t(index)];
    }

    int64_t RowBytes() override { return FCore->RowBytes; }

    IScriptFieldPtr FindField(const QString& name) override
    {
        for (size_t i = 0; i < FCore->Defs.size(); ++i)
            if (FCore->Defs[i].Name.compare(name, Qt::CaseInsensitive) == 0)
                return FFields[i];
        return nullptr;
    }

private:
    TViewCore& Synced()
    {
        FCore->Sync();
        return *FCore;
    }

    TViewCorePtr FCore;
    std::vector<IScriptFieldPtr> FFields;
};

} // namespace

IScriptDatasetPtr ScriptDatasetOf(const IDSPtr& dataset)
{
    TESSALY_ASSERT(dataset != nullptr, "a script needs a dataset, not nothing");
    // An in-memory dataset is shared, so script edits land in the caller's own rows. Any other
    // kind is copied, and the script works on the copy, starting at its first row.
    IMemDataSetPtr mem = std::dynamic_pointer_cast<IMemDataSet>(dataset);
    if (!mem) {
        mem = TMemDataSet::New();
        mem->CopyFrom(*dataset);
        mem->First();
    }
    auto core = std::make_shared<TViewCore>();
    core->Source = [mem] { return mem; };
    core->Init(mem);
    return std::make_shared<TScriptDBDataset>(std::move(core));
}

IScriptDatasetPtr ScriptDetailDatasetOf(const IScriptDatasetPtr& master, const QString& detailField)
{
    auto view = std::dynamic_pointer_cast<TScriptDBDataset>(master);
    TESSALY_ASSERT(view != nullptr, "a detail view needs a master made by ScriptDatasetOf");
    const TViewCorePtr masterCore = view->Core();
    auto core = std::make_shared<TViewCore>();
    // Fields come from the master's template, not from a live row, so the detail has its fields
    // even while the master is empty.
    core->Init(masterCore->Template->DetailTemplate(detailField));
    core->IsDetail = true;
    // The detail keeps its master's view: the master's rows decide what it shows.
    core->Source = [masterCore, detailField]() -> IMemDataSetPtr {
        masterCore->Sync();
        if (masterCore->Cursor < 0)
            return nullptr;
        return masterCore->Row().Detail(detailField);
    };
    return std::make_shared<TScriptDBDataset>(std::move(core));
}
