#pragma once
// An in-memory dataset: fields defined by the program (or copied from a table's
// or a query's metadata), rows appended and read back through IDS. A field of
// type DataSet holds, for every row, a nested detail dataset with the fields
// of its template.
//
// Values are kept in the kind of their field: a DECIMAL field keeps TBcd at the
// field's scale (Currency for four decimals, as the database gives them) and
// refuses a value that would lose digits; dates keep no time of day, times no
// date.

#include <algorithm>
#include <array>

#include <QtCore/QHash>

#include "DB.FieldIndex.h"
#include "DB.RowValues.h"
#include "DB.Intf.h"

class IMemDataSet;
using IMemDataSetPtr = std::shared_ptr<IMemDataSet>;

// A text as the database compares it: without its trailing blanks.
QStringView WithoutTrailingBlanks(const QString& text);

// What happened to a row since the changes were last merged (a dataset that
// logs its changes).
enum class TUpdateStatus : uint8_t { Unmodified, Modified, Inserted, Deleted };

// A typed condition on the rows of an in-memory dataset: every term must
// hold. A value is taken in its field's kind (a date field compared with a
// date-time compares the date; "2" finds an integer 2); texts compare with
// their case and without trailing blanks, as the database compares them. A
// null value equals only null and is neither less nor more than anything.
// No text is parsed: a filter is built from fields and values, never from
// formatted dates or quoted codes.
class TMemFilter {
public:
    enum class TOp { Equal, AtLeast, AtMost, Less, Greater };
    struct TTerm {
        QString Field;
        TOp Op;
        TVariant Value;
    };

    TMemFilter& Equal(const QString& field, const TVariant& value) { return Add(field, TOp::Equal, value); }
    TMemFilter& AtLeast(const QString& field, const TVariant& value) { return Add(field, TOp::AtLeast, value); }
    TMemFilter& AtMost(const QString& field, const TVariant& value) { return Add(field, TOp::AtMost, value); }
    TMemFilter& Less(const QString& field, const TVariant& value) { return Add(field, TOp::Less, value); }
    TMemFilter& Greater(const QString& field, const TVariant& value) { return Add(field, TOp::Greater, value); }
    // The order of the rows shown: field names separated by ';'; rows of
    // equal fields keep their dataset order. Empty: the dataset's order.
    TMemFilter& OrderBy(const QString& fields)
    {
        FOrder = fields;
        return *this;
    }

    const std::vector<TTerm>& Terms() const { return FTerms; }
    const QString& Order() const { return FOrder; }

private:
    TMemFilter& Add(const QString& field, TOp op, const TVariant& value)
    {
        FTerms.push_back({ field, op, value });
        return *this;
    }
    std::vector<TTerm> FTerms;
    QString FOrder;
};

class IMemDataSet : public virtual IDS {
public:
    virtual QString Name() const = 0;

    // Fields are defined while the dataset has no rows.
    virtual void AddField(const TFieldDef& def) = 0;
    virtual void AddFields(const TFieldDefs& defs) = 0;
    // A nested detail field; the returned template takes the detail's fields.
    virtual IMemDataSetPtr AddDetail(const QString& name) = 0;

    // Adds an empty row and makes it the current one.
    virtual void Append() = 0;
    // Adds an empty row before the current one (at the end when there is no
    // current row) and makes it the current one.
    virtual void Insert() = 0;
    // Removes the current row; the row after it becomes the current one.
    virtual void Delete() = 0;
    virtual void SetValue(const QString& field, const TVariant& value) = 0;
    virtual void SetValue(int field, const TVariant& value) = 0;
    // The field's position (-1: no such field), for a caller that reads and
    // sets a field by name several times a row: the name looked up once.
    virtual int FieldIndex(const QString& field) const = 0;
    // The value a field reads in a row that holds none for it (a sum's
    // zero), named while the dataset has no rows: its rows keep only the
    // values that differ, so a table of sums mostly zero costs what its other
    // figures cost. Such a field never reads null, unless it keeps its
    // nulls: then a null set in it is held (as a few bytes) and read as null,
    // for a table where a month without a figure is told from a zero.
    virtual void SetImpliedValue(int field, const TVariant& value, bool keepNulls = false) = 0;
    // Room for this many rows in all: a dataset whose size is known beforehand
    // is not grown by doubling (every row moved, up to twice the room held).
    virtual void Reserve(int rows) = 0;
    // Appends a row holding the values of the source's current row, field by
    // field of the same name (fields the source lacks stay null).
    virtual void AppendFrom(const IDS& source) = 0;
    // Appends every row of the source from its first; defines the fields from
    // the source when this dataset has none.
    virtual void CopyFrom(IDS& source) = 0;
    // The detail dataset of the current row.
    virtual IMemDataSetPtr Detail(const QString& field) const = 0;
    // The template that gives the details of a field their fields (there is
    // one even while the dataset has no rows).
    virtual IMemDataSetPtr DetailTemplate(const QString& field) const = 0;

    // While a filter is on, RecordCount, RecNo, SetRecNo, First, Next, Eof
    // and IsEmpty count and move over the rows it shows.
    virtual int RecordCount() const = 0;
    // The current row from 0; RecordCount() at the end.
    virtual int RecNo() const = 0;
    virtual void SetRecNo(int row) = 0;
    // Removes every row, keeping the fields.
    virtual void EmptyDataSet() = 0;

    // The rows whose field holds key, in dataset order (row numbers for
    // SetRecNo). Texts compare without regard to case or trailing blanks, so
    // "e001 " finds the rows of "E001". Each field's index is built once, on
    // first use, in one pass; a lookup then never walks the rows. Appends and
    // edits keep the indexes current (an edit moves its row between buckets);
    // inserting, deleting, sorting or emptying drops them. A bucket may move
    // when the rows change: read it again after a change. Bucket answers the
    // dataset's own rows and is refused while a filter is on. An employee's
    // rows of a shared dataset are read through it, never by walking a cursor.
    virtual const std::vector<int>& Bucket(const QString& field, const QString& key) = 0;
    // Moves to the first row whose fields (names separated by ';') hold the
    // values, each taken in its field's kind; texts compare without trailing
    // blanks, and with their case unless caseInsensitive. False, the current
    // row unchanged, when no row matches. Indexed like Bucket; while a filter
    // is on, the first row it shows that matches.
    virtual bool Locate(const QString& fields, const std::vector<TVariant>& values, bool caseInsensitive = false) = 0;

    // Request parameters of the dataset; a nested detail reads its master's.
    virtual TDBParams& Params() = 0;
    virtual IMemDataSetPtr Master() const = 0;

    // Orders the rows by fields separated by ';' ("TransDate;Employee"),
    // each in its kind, nulls first, ascending; rows of equal fields keep
    // their order. Rows appended later go at the end. Goes to the first row.
    virtual void Sort(const QString& fields) = 0;
    // Shows only the rows for which the filter holds, in its order, and goes
    // to the first. The rows are chosen when the filter is set: a row
    // appended or inserted while it is on is shown (at the end, or where it
    // was inserted) and an edited row stays, until the filter is set again.
    // Equal terms are looked up through the indexes of Bucket and Locate, so
    // a filter with one never walks the rows the key leaves out; other terms
    // are tested on the rows the key gives (on every row without a key).
    virtual void SetFilter(const TMemFilter& filter) = 0;
    // The rows of one key: the leading fields of fields (as many as key has
    // values) equal to key, ordered by the remaining fields. A master-detail
    // view per key: ("Employee;AdjTransDate", { code }) shows one
    // employee's rows in time order.
    virtual void SetKeyView(const QString& fields, const std::vector<TVariant>& key) = 0;
    // Shows every row again; the current row stays current.
    virtual void ClearFilter() = 0;
    virtual bool Filtered() const = 0;

    // Change log (off unless switched on, so datasets that are only filled
    // and read keep no old values). While it is on, a row appended or
    // inserted is Inserted, a row edited keeps the values it had (its old
    // values) and is Modified, and a deleted row leaves the rows but is kept,
    // with its old values, among the deleted rows until the changes are
    // merged. The details of a row log as their master does.
    virtual void SetLogChanges(bool on) = 0;
    virtual bool LogChanges() const = 0;
    virtual TUpdateStatus UpdateStatus() const = 0;
    // The value the field held when the changes were last merged; null for
    // an inserted row.
    virtual TVariant OldValue(const QString& field) const = 0;
    // Edits are bracketed: Edit (or Append, Insert) starts one, Post keeps
    // it, Cancel undoes it (a row appended or inserted goes again). SetValue
    // outside a bracket is kept as if posted.
    virtual void Edit() = 0;
    virtual void Post() = 0;
    virtual void Cancel() = 0;
    // Whether any row, or any row's detail, holds an unmerged change.
    virtual bool HasChanges() const = 0;
    // The rows deleted since the merge: their old values by row and field.
    virtual int DeletedCount() const = 0;
    virtual TVariant DeletedValue(int row, const QString& field) const = 0;
    // Accepts every change: rows Unmodified, old values and deleted rows
    // dropped (details included).
    virtual void MergeChangeLog() = 0;
    // Undoes every change since the merge: edited rows take their old values
    // again, inserted rows go, deleted rows come back at the end. Refused
    // while a filter is on.
    virtual void CancelUpdates() = 0;
    // Undoes the changes of the current row alone: an edited row takes its
    // old values again (its details their own), an inserted row goes; the
    // row after it, or the one before at the end, becomes current.
    virtual void RevertRecord() = 0;

    // Display metadata of a field: the name of the format that shows it
    // (empty: none). Kept by name; a field the dataset lacks is refused.
    virtual void SetFieldMetadata(const QString& field, const QString& metadata) = 0;
    virtual QString FieldMetadata(const QString& field) const = 0;

    // Links the dataset as a detail of another: from then on it shows only
    // the rows whose leading fields of detailFields (names separated by ';')
    // equal the master's masterFields in the master's current row, ordered
    // by the further detail fields, and follows the master as it moves. A
    // field read while the master's row has no detail rows reads as null (0
    // or the empty text). A null master ends the link and shows every row.
    virtual void SetMasterLink(const IDSPtr& master, const QString& masterFields, const QString& detailFields) = 0;
};

// The last few distinct texts of a column being filled: a text equal to one
// of them is handed back as that one, kept once and shared by the rows, not
// once a row (a listing repeats its codes and "----" down a column, item
// lines take turns with a few texts). Other values pass as they are.
class TRecentTexts {
public:
    TVariant Shared(TVariant value)
    {
        if (value.GetKind() != TVariant::Kind::String)
            return value;
        const auto seen = std::find(FTexts.begin(), FTexts.end(), value);
        if (seen != FTexts.end())
            return *seen;
        FTexts[FNext] = value;
        FNext = (FNext + 1) % FTexts.size();
        return value;
    }

private:
    std::array<TVariant, 8> FTexts;
    size_t FNext = 0;
};

// An owned object, copied with what owns it (null stays null).
template <class T>
class TCopiedPtr {
public:
    TCopiedPtr() = default;
    TCopiedPtr(TCopiedPtr&&) noexcept = default;
    TCopiedPtr& operator=(TCopiedPtr&&) noexcept = default;
    TCopiedPtr(const TCopiedPtr& o) : FP(o.FP ? std::make_unique<T>(*o.FP) : nullptr) {}
    TCopiedPtr& operator=(const TCopiedPtr& o)
    {
        if (this != &o)
            FP = o.FP ? std::make_unique<T>(*o.FP) : nullptr;
        return *this;
    }
    explicit operator bool() const { return bool(FP); }
    T* operator->() const { return FP.get(); }
    T& operator*() const { return *FP; }
    // The object, made empty if there was none.
    T& Make()
    {
        if (!FP)
            FP = std::make_unique<T>();
        return *FP;
    }

private:
    std::unique_ptr<T> FP;
};

class TMemDataSet : public TInterfacedObject, public virtual IMemDataSet {
public:
    explicit TMemDataSet(QString name = QString());
    static IMemDataSetPtr New(const QString& name = QString()) { return std::make_shared<TMemDataSet>(name); }

    // IDS
    void First() override;
    bool Eof() const override
    {
        FollowMaster();
        return FViewOn ? FViewPos >= int(FView.size()) : FRow >= int(FRows.size());
    }
    void Next() override;
    bool IsEmpty() const override
    {
        FollowMaster();
        return FViewOn ? FView.empty() : FRows.empty();
    }
    int FieldCount() const override { return int(FDefs.size()); }
    IDSFieldPtr Field(int index) const override;
    IDSFieldPtr FieldByName(const QString& name) const override;
    IDSFieldPtr FindField(const QString& name) const override;
    QStringList FieldNames() const override;
    TFieldDefs FieldDefs() const override { return FDefs; }
    void Close() override { EmptyDataSet(); }

    // IMemDataSet
    QString Name() const override { return FName; }
    void AddField(const TFieldDef& def) override;
    void AddFields(const TFieldDefs& defs) override;
    IMemDataSetPtr AddDetail(const QString& name) override;
    void Append() override;
    void Insert() override;
    void Delete() override;
    void SetValue(const QString& field, const TVariant& value) override;
    int FieldIndex(const QString& field) const override { return IndexOf(field); }
    void SetValue(int field, const TVariant& value) override;
    void SetImpliedValue(int field, const TVariant& value, bool keepNulls = false) override;
    void Reserve(int rows) override;
    void AppendFrom(const IDS& source) override;
    void CopyFrom(IDS& source) override;
    IMemDataSetPtr Detail(const QString& field) const override;
    IMemDataSetPtr DetailTemplate(const QString& field) const override;
    int RecordCount() const override
    {
        FollowMaster();
        return FViewOn ? int(FView.size()) : int(FRows.size());
    }
    int RecNo() const override
    {
        FollowMaster();
        return FViewOn ? FViewPos : FRow;
    }
    void SetRecNo(int row) override;
    void EmptyDataSet() override;
    const std::vector<int>& Bucket(const QString& field, const QString& key) override;
    bool Locate(const QString& fields, const std::vector<TVariant>& values, bool caseInsensitive = false) override;
    TDBParams& Params() override;
    IMemDataSetPtr Master() const override { return FMaster.lock(); }
    void Sort(const QString& fields) override;
    void SetFilter(const TMemFilter& filter) override;
    void SetKeyView(const QString& fields, const std::vector<TVariant>& key) override;
    void ClearFilter() override;
    bool Filtered() const override { return FViewOn; }
    void SetLogChanges(bool on) override;
    bool LogChanges() const override { return FLogChanges; }
    TUpdateStatus UpdateStatus() const override;
    TVariant OldValue(const QString& field) const override;
    void Edit() override;
    void Post() override;
    void Cancel() override;
    bool HasChanges() const override;
    int DeletedCount() const override { return int(FDeleted.size()); }
    TVariant DeletedValue(int row, const QString& field) const override;
    void MergeChangeLog() override;
    void CancelUpdates() override;
    void RevertRecord() override;
    void SetFieldMetadata(const QString& field, const QString& metadata) override;
    QString FieldMetadata(const QString& field) const override;
    void SetMasterLink(const IDSPtr& master, const QString& masterFields, const QString& detailFields) override;

    // The value of a field in the current row (used by the fields), read in
    // place until the row changes.
    TRowValues::TRef Value(int field) const;

private:
    int IndexOf(const QString& name) const;
    const IDSFieldPtr& FieldAt(int index) const;
    IMemDataSetPtr NewDetail(int field);
    TVariant Coerce(int field, const TVariant& value) const;

    // A row's values, and apart from them what few rows have: its nested
    // details, the values it had before an edit and a status other than
    // Unmodified. A report holds a row for every line it prints, so a row
    // costs its values and a pointer (24 bytes).
    struct Row {
        struct TMore {
            std::vector<IMemDataSetPtr> Details;
            // The values of a merged row from its first edit (shared by the
            // copy an edit keeps, never changed in place).
            std::shared_ptr<const TRowValues> Old;
            TUpdateStatus Status = TUpdateStatus::Unmodified;
        };
        TRowValues Values;
        TCopiedPtr<TMore> More;

        TUpdateStatus Status() const { return More ? More->Status : TUpdateStatus::Unmodified; }
        void SetStatus(TUpdateStatus status)
        {
            if (More || status != TUpdateStatus::Unmodified)
                More.Make().Status = status;
        }

        const std::vector<IMemDataSetPtr>& Details() const
        {
            static const std::vector<IMemDataSetPtr> none;
            return More ? More->Details : none;
        }
        std::vector<IMemDataSetPtr>& DetailsToSet() { return More.Make().Details; }
        // The values before the first edit; only of a Modified row.
        const TRowValues& Old() const { return *More->Old; }
        void SetOld(TRowValues values) { More.Make().Old = std::make_shared<const TRowValues>(std::move(values)); }
        void DropOld()
        {
            if (More)
                More->Old.reset();
        }
    };
    Row NewRow();
    // A field's value in a row, its implied value where the row holds none.
    TRowValues::TRef Held(const TRowValues& values, size_t field) const
    {
        TRowValues::TRef v = values.Ref(field);
        if (field >= FImplied.size())
            return v;
        if (v->IsNull())
            return TRowValues::TRef::At(FImplied[field]);
        return FNullsKept[field] && v->GetKind() == TVariant::Kind::Bytes ? TRowValues::TRef::At(NoValue()) : v;
    }
    static const TVariant& NoValue()
    {
        static const TVariant null;
        return null;
    }
    // Rows changed: every index is stale.
    void RowsChanged()
    {
        if (!FIndexes.empty()) {
            FIndexes.clear();
            FIndexed.clear();
        }
    }
    // The text a value is indexed under in the field's kind, as the first
    // part of a key or a later one. A key's first part is the value's own
    // text where it needs no change (shared with the row, not copied: a
    // detail linked by employee keeps one key per employee); a later part
    // is led by '|'.
    QString IndexText(int field, const TVariant& value, bool fold, bool first) const;
    const QHash<QString, std::vector<int>>& IndexFor(const std::vector<int>& fields, bool fold);
    QString FName;
    TFieldDefs FDefs;
    // Per field: what it reads where a row holds nothing (null for most;
    // empty until a field is given one).
    std::vector<TVariant> FImplied;
    // Per field of FImplied: whether a null set is held, as an empty byte
    // array (a kind no field with an implied value takes otherwise).
    std::vector<bool> FNullsKept;
    std::vector<IMemDataSetPtr> FTemplates; // per field: detail template or nothing
    mutable std::vector<IDSFieldPtr> FFields; // per field: made when first asked for
    TFieldNameIndex FIndex;
    std::vector<Row> FRows;
    int FRow = 0;
    TDBParams FParams;
    std::weak_ptr<IMemDataSet> FMaster;
    // Per field, for the rows appended from another dataset (a text
    // repeated down a column kept once); made on the first such row.
    std::vector<TRecentTexts> FAppendedTexts;
    // Per field list (and case folding): the index text of a row to its rows.
    QHash<QString, QHash<QString, std::vector<int>>> FIndexes;

    // Index upkeep: the fields and folding each index name stands for.
    struct TIndexKey {
        std::vector<int> Fields;
        bool Fold = false;
    };
    QHash<QString, TIndexKey> FIndexKeys;
    // Per field: whether an index kept now reads it (an edit of another field
    // leaves every index as it is).
    std::vector<bool> FIndexed;
    QString RowKey(int row, const TIndexKey& key, int field = -1, const TVariant* value = nullptr) const;
    void IndexAppended();
    void IndexEdited(int field, const TVariant& value);
    std::vector<int> FieldList(const QString& fields) const;
    int CompareRows(int a, int b, const std::vector<int>& fields) const;
    int CompareValue(int field, const TVariant& a, const TVariant& b) const;
    bool Holds(int row, int field, TMemFilter::TOp op, const TVariant& value) const;
    void ViewRowsShifted(int from, int by);

    // The rows a filter shows (dataset row numbers), and the place in them.
    bool FViewOn = false;
    std::vector<int> FView;
    int FViewPos = 0;

    // The change log.
    enum class TEditState { Browse, Edit, Insert };
    void RowEdited(Row& row);
    bool FLogChanges = false;
    std::vector<Row> FDeleted;
    TEditState FState = TEditState::Browse;
    int FEditRow = 0; // the row the bracket edits
    Row FEditCopy;
    QHash<QString, QString> FMetadata;

    // The master link: the detail's view follows the master's key, read
    // again whenever the detail is read.
    void FollowMaster() const
    {
        if (FLinkMaster && !FFollowing)
            const_cast<TMemDataSet*>(this)->Follow();
    }
    void Follow();
    IDSPtr FLinkMaster;
    QStringList FLinkMasterFields;
    // The master's fields of the link, found once.
    std::vector<IDSFieldPtr> FLinkMasterFieldRefs;
    QString FLinkDetailFields;
    std::vector<TVariant> FLinkKey;
    bool FLinkKeyValid = false;
    bool FFollowing = false;
};
