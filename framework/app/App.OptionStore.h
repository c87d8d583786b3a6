#pragma once
// The company-wide options as the company database keeps them: the option set
// of SY_OPTION whose Code is empty, its values one SY_OPTION_DTL row a key
// (OName, OValue). A key without a row answers its shipped default.
//
// Two users may edit the options at once. A save names the version of the set
// it read; when somebody saved the set since, the save is refused whole
// (ERecordChanged) and nothing of the other save is overwritten.

#include <memory>

#include "DB.Intf.h"
#include "Options.h"

// Options that remember which keys were given a value (read from the store
// or set since), so that a save writes those and leaves defaults unstored.
class TStoredAppOptions : public TAppOptions {
public:
    static std::shared_ptr<TStoredAppOptions> New() { return std::make_shared<TStoredAppOptions>(); }
    void SetDisplayFormat(const QString& key, const QString& format) override;
    void SetRoundingPrecision(const QString& key, int precision) override;
    void SetText(const QString& key, const QString& value) override;
    // The keys given a value, in the order first given.
    QStringList Keys() const;
    // Gives this set every value another one holds.
    void Assign(const TStoredAppOptions& other);

private:
    mutable std::mutex FKeysLock;
    QStringList FKeys;
};

struct TAppOptionSet {
    std::shared_ptr<TStoredAppOptions> Options;
    int RowVer = 0; // the version of the set read
};

class TAppOptionStore {
public:
    static TAppOptionSet Load(const IDBConnectionPtr& connection);
    // Writes every key the options hold a value for, in one transaction, and
    // answers the set's new version. ERecordChanged when the set's version is
    // no longer the one read (or another save holds it); EUserError for a
    // value longer than its column.
    static int Save(const IDBConnectionPtr& connection, const TStoredAppOptions& options, int rowVer);
};
