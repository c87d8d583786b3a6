#pragma once
// Where a restore makes its database before it takes its name
// (framework/db only).

#include <memory>

#include "DB.Firebird.CopyRecord.h"
#include "DB.Settings.h"

namespace fbimpl {

// Removes a database: a local file, or the server's, dropped through an
// attachment of its own. False when a server's database could not be
// reached or dropped (it may still be there); true when it is gone.
bool FBDropDatabase(const TDBConnectionParams& params);

// Where a restore makes its database before it takes its name, and the
// moving there (see TFBDatabase::Restore).
class TFBRestorePlace {
public:
    explicit TFBRestorePlace(const TDBConnectionParams& target);
    ~TFBRestorePlace();
    TFBRestorePlace(const TFBRestorePlace&) = delete;
    TFBRestorePlace& operator=(const TFBRestorePlace&) = delete;

    const TDBConnectionParams& Hidden() const { return FHidden; }

    // What the restore made goes (its record too, once it is gone).
    void Discard();

    // The checked database takes its name.
    void Take();

private:
    TDBConnectionParams FTarget;
    TDBConnectionParams FHidden;
    QString FFolder;     // a local file's restore folder
    int FFolderFd = -1;  // held while the restore runs
    QString FServerPath; // the name's path on the server
    std::unique_ptr<TFBCopyRecord> FRecord;
    bool FTaken = false;
};

// The user indexes of the database, each with whether it is in use.
std::vector<std::pair<QString, bool>> FBUserIndexes(const IDBConnectionPtr& connection);

} // namespace fbimpl
