/*
 * Reads the company's options into memory and writes them back under a version check. Each way of
 * setting a value passes through SetText, which records the key, and those keys decide what Save
 * writes. The version that Load answers has to be handed to Save, and the one Save answers to the
 * next Save.
 */
#include "App.OptionStore.h"

#include "DataSnap.Errors.h"
#include "DataSnap.ResStr.h"
#include "ResourceString.h"

namespace {
constexpr int kOptionValueWidth = 255;

// Answers 0 when there is no option set. A NULL version reads as 0, which agrees with the COALESCE
// in Save's update.
int64_t OptionSetKey(const IDBConnectionPtr& c, int* rowVer)
{
    const IDSPtr row = c->Open(QStringLiteral("SELECT AutoKey, RowVer FROM SY_OPTION WHERE Code = ?"), { TVariant(QString()) });
    if (row->Eof())
        return 0;
    if (rowVer)
        *rowVer = row->Field(1)->IsNull() ? 0 : row->Field(1)->AsInteger();
    return row->Field(0)->AsInt64();
}

[[noreturn]] void OptionSetChanged()
{
    const QString table = QStringLiteral("SY_OPTION");
    throw ERecordChanged(FormatResString(rc_RecordChangedByAnotherUser, { table, QStringLiteral("(company options)") }), table, QString());
}
} // namespace

void TStoredAppOptions::SetDisplayFormat(const QString& key, const QString& format)
{
    SetText(key, format);
}

// Stored as text, so that the key is recorded like any other: a precision of 2 becomes "2".
void TStoredAppOptions::SetRoundingPrecision(const QString& key, int precision)
{
    SetText(key, QString::number(precision));
}

void TStoredAppOptions::SetText(const QString& key, const QString& value)
{
    TAppOptions::SetText(key, value);
    std::lock_guard g(FKeysLock);
    if (!FKeys.contains(key))
        FKeys << key;
}

QStringList TStoredAppOptions::Keys() const
{
    std::lock_guard g(FKeysLock);
    return FKeys;
}

void TStoredAppOptions::Assign(const TStoredAppOptions& other)
{
    if (&other == this)
        return;
    // Keys answers a copy and releases the other set's lock before SetText takes this one's, so
    // the two locks are never held together here. Keys that only this set has keep their values.
    for (const QString& key : other.Keys())
        SetText(key, other.GetText(key));
}

TAppOptionSet TAppOptionStore::Load(const IDBConnectionPtr& c)
{
    TAppOptionSet set;
    set.Options = TStoredAppOptions::New();
    const int64_t key = OptionSetKey(c, &set.RowVer);
    // Without a set the options stay empty and the version 0, which is what Save expects for a
    // first save.
    if (key == 0)
        return set;
    const IDSPtr rows = c->Open(QStringLiteral("SELECT OName, OValue FROM SY_OPTION_DTL WHERE ParentKey = ? ORDER BY AutoKey"), { TVariant(key) });
    for (; !rows->Eof(); rows->Next())
        set.Options->SetText(rows->Field(0)->AsString(), rows->Field(1)->IsNull() ? QString() : rows->Field(1)->AsString());
    return set;
}

int TAppOptionStore::Save(const IDBConnectionPtr& c, const TStoredAppOptions& options, int rowVer)
{
    std::vector<std::pair<QString, QString>> values;
    for (const QString& key : options.Keys())
        values.emplace_back(key, options.GetText(key));
    // Checked before the transaction starts, so a value that is too long stops the save before
    // anything is written.
    for (const auto& [name, value] : values)
        if (value.size() > kOptionValueWidth)
            throw EUserError(QStringLiteral("The option %1 is longer than %2 characters").arg(name).arg(kOptionValueWidth));

    const IDBTransactionPtr tx = c->StartTransaction();
    try {
        int64_t key = OptionSetKey(c, nullptr);
        if (key == 0) {
            // A company made before its option set was: the first save makes it.
            if (rowVer != 0)
                OptionSetChanged();
            key = c->NextValue(QStringLiteral("SY_OPTION"));
            // The version is tested and raised in one statement. If two users read version 3, the
            // first save makes it 4 and the second finds no row with 3, so it is refused before
            // any value is written.
            c->Execute(QStringLiteral("INSERT INTO SY_OPTION (AutoKey, Code, RowVer) VALUES (?, ?, 1)"), { TVariant(key), TVariant(QString()) });
        } else if (c->Execute(QStringLiteral("UPDATE SY_OPTION SET RowVer = COALESCE(RowVer, 0) + 1 WHERE AutoKey = ? AND COALESCE(RowVer, 0) = ?"),
                       { TVariant(key), TVariant(rowVer) })
            == 0) {
            OptionSetChanged();
        }
        const IDBStatementPtr update = c->Prepare(QStringLiteral("UPDATE SY_OPTION_DTL SET OValue = ? WHERE ParentKey = ? AND OName = ?"));
        const IDBStatementPtr insert = c->Prepare(QStringLiteral("INSERT INTO SY_OPTION_DTL (AutoKey, ParentKey, OName, OValue) VALUES (?, ?, ?, ?)"));
        // Tries the update first and inserts only when no row has that name. Rows whose key the
        // options do not hold are left alone.
        for (const auto& [name, value] : values)
            if (update->Execute({ TVariant(value), TVariant(key), TVariant(name) }) == 0)
                insert->Execute({ TVariant(c->NextValue(QStringLiteral("SY_OPTION_DTL"))), TVariant(key), TVariant(name), TVariant(value) });
        tx->Commit();
    } catch (const EDBError& e) {
        // Another save holds the set: it saved first.
        if (e.IsLockConflict())
            OptionSetChanged();
        throw;
    }
    // Holds for both branches: a first save goes from 0 to the stored 1, an update from 3 to 4.
    return rowVer + 1;
}
