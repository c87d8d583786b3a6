#pragma once
// The hidden names of restores and backups under way, and the records they
// keep while they run (framework/db only).

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include "DB.Firebird.h"

namespace fbimpl {

// The hook TFBServiceSteps tells the steps to.
TFBServiceSteps::THook& FBStepHook();
// What the last failed system call failed with, in words.
QString FBErrno();
// A file's name made hidden: a dot before it, unless it has one (the
// engine reads a name that starts with two dots as the folder above).
QString FBHiddenStem(const QString& name);
// A hidden name beside a file (or a server's database) of that name:
// ".<name>.<16 hex digits>.<what>" in its folder.
QString FBHiddenSibling(const QString& path, const char* what);
// The hidden files or folders of a kind beside the file, made by this
// program (FBHiddenSibling).
QStringList FBHiddenSiblings(const QFileInfo& file, const char* what);
// Whether a file or folder is held by nobody: its holder (a backup or a
// restore of this program, the engine on a database) keeps it locked while
// it works, so one nobody holds was left by a program killed part-way.
bool FBNobodyHolds(const QString& path);
// Removes a restore's own folder with what the engine made in it.
void FBRemoveRestoreFolder(const QString& folder);
// The folder of the records restores and backups keep while they run:
// "restoring" beside the settings file, its owner's alone.
QString FBRestoreRecordFolder();
// The hidden names a record may name: a restore's own (".<name>.<16 hex
// digits>.restoring") and a backup's (".<name>.<16 hex digits>.backup"),
// never anything else.
bool FBIsRestoreHiddenName(const QString& name);
bool FBIsBackupHiddenName(const QString& name);

// What a restore or a backup keeps while it runs: a file in the record
// folder naming its hidden database or file, locked until it has removed or
// renamed that, so that one a program killed part-way left is found at the
// next start.
class TFBCopyRecord {
public:
    explicit TFBCopyRecord(const QString& hidden);
    ~TFBCopyRecord() { End(FRemove); }
    TFBCopyRecord(const TFBCopyRecord&) = delete;
    TFBCopyRecord& operator=(const TFBCopyRecord&) = delete;

    // What the record names is gone: the record goes with it (else it stays
    // for the next start).
    void Gone() { FRemove = true; }

private:
    void End(bool remove);

    QString FPath;
    int FFd = -1;
    bool FRemove = false;
};

} // namespace fbimpl
