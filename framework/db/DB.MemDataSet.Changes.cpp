// The in-memory dataset's change log and the display metadata of its fields.

#include "DB.MemDataSet.h"

// The flag goes down into the templates as well as the details the rows already hold. Statuses
// given earlier stay: turning logging on does not mark rows that were appended before.
void TMemDataSet::SetLogChanges(bool on)
{
    FLogChanges = on;
    for (auto& t : FTemplates)
        if (t)
            t->SetLogChanges(on);
    for (auto& r : FRows)
        for (auto& d : r.Details())
            if (d)
                d->SetLogChanges(on);
}

// SetValue calls this before it stores the new value, so Old takes the row as it was before its
// first change. Later changes leave Old alone: 5 set to 7 and then to 9 still has 5 as its old
// value. An Inserted row keeps its status and gets no old values.
void TMemDataSet::RowEdited(Row& row)
{
    if (row.Status() == TUpdateStatus::Unmodified) {
        row.SetOld(row.Values);
        row.SetStatus(TUpdateStatus::Modified);
    }
}

TUpdateStatus TMemDataSet::UpdateStatus() const
{
    if (Eof())
        throw EDBError(QStringLiteral("%1 has no current row").arg(FName));
    return FRows[size_t(FRow)].Status();
}

TVariant TMemDataSet::OldValue(const QString& field) const
{
    const int i = IndexOf(field);
    if (i < 0)
        throw EDBError(QStringLiteral("Field %1 not found in %2").arg(field, FName));
    if (Eof())
        throw EDBError(QStringLiteral("%1 has no current row").arg(FName));
    const Row& r = FRows[size_t(FRow)];
    switch (r.Status()) {
    case TUpdateStatus::Inserted: return TVariant();
    // Read through Held, because a stored nothing can stand for the column's implied value in the
    // old values as in the current ones.
    case TUpdateStatus::Modified: return *Held(r.Old(), size_t(i));
    default: return *Held(r.Values, size_t(i));
    }
}

void TMemDataSet::Edit()
{
    if (Eof())
        throw EDBError(QStringLiteral("%1 has no current row").arg(FName));
    // A second Edit inside an open bracket must not take a new copy, or Cancel would return to
    // half-edited values.
    if (FState != TEditState::Browse)
        return;
    FEditCopy = FRows[size_t(FRow)];
    FEditRow = FRow;
    FState = TEditState::Edit;
}

// SetValue has already written the values into the row, so posting just drops the copy; the row's
// status stays for the change log.
void TMemDataSet::Post()
{
    FState = TEditState::Browse;
    FEditCopy = Row();
}

void TMemDataSet::Cancel()
{
    const TEditState state = FState;
    FState = TEditState::Browse;
    if (state != TEditState::Browse && FRow != FEditRow) {
        // The bracket's row, wherever the dataset has moved since.
        if (FViewOn)
            throw EDBError(QStringLiteral("%1: the edit is cancelled on its own row").arg(FName));
        FRow = FEditRow;
    }
    if (state == TEditState::Insert && !Eof()) {
        // The row never existed: it goes without a trace in the log.
        const bool log = FLogChanges;
        FLogChanges = false;
        Delete();
        FLogChanges = log;
    } else if (state == TEditState::Edit && !Eof()) {
        // The row is replaced as a whole below, without SetValue, so IndexEdited does not see the
        // change.
        RowsChanged();
        // The details were not copied: they are the row's own, edited in place.
        auto details = FRows[size_t(FRow)].Details();
        FRows[size_t(FRow)] = std::move(FEditCopy);
        if (!details.empty() || FRows[size_t(FRow)].More)
            FRows[size_t(FRow)].DetailsToSet() = std::move(details);
    }
    FEditCopy = Row();
}

// Goes through FRows and not the view, so changes in rows a filter hides count too. A row inserted
// and then deleted leaves nothing here to find.
bool TMemDataSet::HasChanges() const
{
    if (!FDeleted.empty())
        return true;
    for (const auto& r : FRows) {
        if (r.Status() != TUpdateStatus::Unmodified)
            return true;
        for (const auto& d : r.Details())
            if (d && d->HasChanges())
                return true;
    }
    return false;
}

// row counts from 0 in the order of deletion. Delete has put a modified row's old values back by
// then: a 5 edited to 7 and then deleted reads 5.
TVariant TMemDataSet::DeletedValue(int row, const QString& field) const
{
    const int i = IndexOf(field);
    if (i < 0)
        throw EDBError(QStringLiteral("Field %1 not found in %2").arg(field, FName));
    if (row < 0 || row >= int(FDeleted.size()))
        throw EDBError(QStringLiteral("Deleted row %1 of %2 is out of range").arg(row).arg(FName));
    return *Held(FDeleted[size_t(row)].Values, size_t(i));
}

// Makes the current values the new starting point: a later CancelUpdates goes back to here and no
// further, and the deleted rows are gone.
void TMemDataSet::MergeChangeLog()
{
    FDeleted.clear();
    FState = TEditState::Browse;
    for (auto& r : FRows) {
        r.SetStatus(TUpdateStatus::Unmodified);
        r.DropOld();
        for (auto& d : r.Details())
            if (d)
                d->MergeChangeLog();
    }
}

void TMemDataSet::CancelUpdates()
{
    // FView holds row numbers, and the rebuilding below would leave them pointing at other rows.
    if (FViewOn)
        throw EDBError(QStringLiteral("The changes of %1 are undone with its filter cleared").arg(FName));
    RowsChanged();
    std::vector<Row> rows;
    rows.reserve(FRows.size() + FDeleted.size());
    for (auto& r : FRows) {
        if (r.Status() == TUpdateStatus::Inserted)
            continue;
        if (r.Status() == TUpdateStatus::Modified)
            r.Values = r.Old();
        rows.push_back(std::move(r));
    }
    // Deleted rows come back at the end, not where they stood: rows A, B, C with A deleted and D
    // inserted become B, C, A. Their values need no undoing here, since Delete did that.
    for (auto& r : FDeleted)
        rows.push_back(std::move(r));
    FDeleted.clear();
    FRows = std::move(rows);
    for (auto& r : FRows) {
        r.SetStatus(TUpdateStatus::Unmodified);
        r.DropOld();
        for (auto& d : r.Details())
            if (d)
                d->CancelUpdates();
    }
    FState = TEditState::Browse;
    FRow = 0;
}

void TMemDataSet::RevertRecord()
{
    if (Eof())
        throw EDBError(QStringLiteral("%1 has no current row").arg(FName));
    if (FState != TEditState::Browse)
        Cancel();
    if (Eof())
        return; // the open edit was an insert, and it went
    // Taken after Cancel, which may erase a row and so move the others in memory.
    Row& r = FRows[size_t(FRow)];
    if (r.Status() == TUpdateStatus::Inserted) {
        const bool log = FLogChanges;
        FLogChanges = false;
        Delete();
        FLogChanges = log;
        // Deleting the last of 3 rows leaves the place at 2, past the end; this steps back to row
        // 1.
        if (Eof() && RecordCount() > 0)
            SetRecNo(RecordCount() - 1);
        return;
    }
    RowsChanged();
    if (r.Status() == TUpdateStatus::Modified) {
        r.Values = r.Old();
        r.DropOld();
        r.SetStatus(TUpdateStatus::Unmodified);
    }
    for (auto& d : r.Details())
        if (d)
            d->CancelUpdates();
}

void TMemDataSet::SetFieldMetadata(const QString& field, const QString& metadata)
{
    if (IndexOf(field) < 0)
        throw EDBError(QStringLiteral("Field %1 not found in %2").arg(field, FName));
    FMetadata.insert(field.toUpper(), metadata);
}

QString TMemDataSet::FieldMetadata(const QString& field) const
{
    // A field without metadata, or one the dataset does not have, gives an empty string and no
    // error.
    return FMetadata.value(field.toUpper());
}
