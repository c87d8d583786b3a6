#pragma once
// The changes a client sends back for one dataset: per row its kind (insert,
// update, delete), the old and new value of each field and whether the client
// gave the field a new value; per row the changes of its nested details; and
// the optional parameters the server handed out with the data, which come
// back with every delta.
//
// A field counts as changed only when the client assigned it a value other
// than its old one: "changed to empty" and "not changed" are never confused.

#include <QtCore/QSet>
#include <map>

#include "DB.Delta.h"

class TDataSnapSession;

enum class TUpdateKind { Insert, Update, Delete };

class TDSPDelta;
using TDSPDeltaPtr = std::shared_ptr<TDSPDelta>;

class TDSPDelta {
public:
    TDSPDelta(QString name, TFieldDefs defs);
    static TDSPDeltaPtr New(const QString& name, const TFieldDefs& defs) { return std::make_shared<TDSPDelta>(name, defs); }

    // The dataset's name: empty for the main dataset, else the detail's.
    const QString& Name() const { return FName; }
    const TFieldDefs& FieldDefs() const { return FRows->Defs(); }
    bool HasField(const QString& field) const { return FRows->HasField(field); }

    // Adds a row of that kind and makes it the current one.
    void Append(TUpdateKind kind);
    // Adds a field the client did not send (null and not assigned in every
    // row), after the others: the apply fills its old value from the row
    // the company holds.
    void AddField(const TFieldDef& def);
    int RowCount() const { return FRows->RecordCount(); }
    int Row() const { return FRows->RecNo(); }
    void SetRow(int row) { FRows->SetRecNo(row); }
    // Calls f on every row in turn, the delta left on the row it was on.
    template <class F>
    void EachRow(F f)
    {
        const int keep = Row();
        for (int r = 0; r < RowCount(); ++r) {
            SetRow(r);
            f();
        }
        SetRow(keep);
    }
    TUpdateKind Kind() const { return FKinds.at(size_t(Row())); }

    TVariant OldValue(const QString& field) const { return FRows->OldValue(field); }
    TVariant NewValue(const QString& field) const { return FRows->NewValue(field); }
    bool IsAssigned(const QString& field) const { return HasField(field) && FRows->IsAssigned(field); }
    // By position in FieldDefs() (IndexOf: -1 when there is no such field),
    // for the apply's loops over every field of every row.
    int IndexOf(const QString& field) const { return FRows->IndexOf(field); }
    bool IsAssignedAt(int field) const { return FRows->IsAssignedAt(field); }
    const TVariant& NewValueAt(int field) const { return FRows->NewValueAt(field); }
    bool IsWrittenAt(int field) const { return !FNotWrittenAt.at(size_t(field)); }
    void SetOldValueAt(int field, const TVariant& value) { FRows->SetOldValueAt(field, value); }
    void SetNewValueAt(int field, const TVariant& value) { FRows->SetNewValueAt(field, value); }
    // Assigned a value that differs from the old one.
    bool IsChanged(const QString& field) const;
    // The new value where the row carries one, else the old one.
    TVariant Value(const QString& field) const;
    void SetOldValue(const QString& field, const TVariant& value) { FRows->SetOldValue(field, value); }
    void SetNewValue(const QString& field, const TVariant& value) { FRows->SetNewValue(field, value); }

    // The changes of a nested detail under the current row (nothing when
    // the detail did not change).
    TDSPDeltaPtr Detail(const QString& name) const;
    TDSPDeltaPtr AddDetail(const QString& name, const TFieldDefs& defs);
    // Every detail name under the current row, in the order added.
    QStringList DetailNames() const;

    // Name, value pairs handed out with the data and sent back unchanged.
    TDBParams& OptionalParams() { return FOptional; }
    const TDBParams& OptionalParams() const { return FOptional; }

    // A field whose provider flags are cleared is neither written nor used
    // to find the row (a value computed on read).
    void ClearProviderFlags(const QString& field);
    bool IsWritten(const QString& field) const { return !FNotWritten.contains(field.toUpper()); }

    // The values the rules set in the row that go back to the client (a key
    // from a series, a new row version), in the order set.
    void SetReturned(const QString& field, const TVariant& value)
    {
        if (IsReturnable(field))
            FReturned.at(size_t(Row())).emplace_back(field, value);
    }
    // A field whose value as written never goes back to the client (a
    // secret stored in a protected form the client must not see).
    void SetNotReturned(const QString& field) { FNotReturned.insert(field.toUpper()); }
    bool IsReturnable(const QString& field) const { return !FNotReturned.contains(field.toUpper()); }
    const std::vector<std::pair<QString, TVariant>>& Returned() const { return FReturned.at(size_t(Row())); }

    // Who sends the changes (set by the apply).
    const TDataSnapSession* Session() const { return FSession; }
    void SetSession(const TDataSnapSession* session) { FSession = session; }

    // The rows as a dataset (values after the edit).
    TDeltaDataSet& Rows() { return *FRows; }

private:
    QString FName;
    std::shared_ptr<TDeltaDataSet> FRows;
    std::vector<TUpdateKind> FKinds;
    std::vector<std::vector<std::pair<QString, TVariant>>> FReturned;
    std::vector<std::vector<std::pair<QString, TDSPDeltaPtr>>> FDetails;
    TDBParams FOptional;
    QSet<QString> FNotWritten; // rules clear a field once per row: kept once
    std::vector<bool> FNotWrittenAt; // the same, by the position of a field the delta has
    QSet<QString> FNotReturned;
    const TDataSnapSession* FSession = nullptr;
};
