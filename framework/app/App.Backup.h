#pragma once
// Backing the open company up and restoring a backup into a new company,
// both through the services of the engine that serves the company (the
// program's own engine for a company file, the server's for "host:/path"),
// telling their progress as they go.
//
// A backup holds every wage and every user of the company: only a user
// holding the right to back up takes one (refused otherwise, nothing
// written), and the file is its owner's alone (mode 0600). It is written
// under a hidden name beside the file and replaces an earlier backup of
// that name only once it is whole (TFBDatabase::Backup).
//
// A restore makes a new company, and only a user holding the right to
// restore makes one: it is refused onto the open company and onto any
// database that exists, and a backup that is not whole is refused with
// nothing left. The company is restored under a hidden name and takes its
// name only once it is whole, every key and index in use and the schema's
// version row in its registry, and the company's own check passed
// (TFBDatabase::Restore): a company keeps nothing of a backup's code.

#include <QtCore/QStringList>
#include <functional>

#include "DataSnap.Session.h"

class IProgressSink;

class TAppBackup {
public:
    // Backs the broker's company up to the file; answers the file's size.
    static qint64 Backup(const IDataSnapBroker& broker, const QString& backupFile, IProgressSink& progress);
    // Restores the backup into the new database (a file path or
    // "host:/path"), as the broker's user; the broker's company is the one
    // the program has open. company is the company's check of the restored
    // database, on it before it takes its name (run without its database
    // triggers, before any of its indexes is made, before any of its rows
    // is read, and told the name it is to take, which its refusals name):
    // it removes what the program does not make and answers what it
    // removed, which Restore answers; raising refuses the restore. Then the
    // registry's version row is looked for, and the indexes are made.
    using TCompanyCheck = std::function<QStringList(const IDBConnectionPtr& restored, const QString& company)>;
    static QStringList Restore(const IDataSnapBroker& broker, const QString& backupFile, const QString& database, IProgressSink& progress,
        const TCompanyCheck& company);
    // Removes what restores and backups killed part-way left (TFBDatabase's
    // records of them), before any company opens: the program's start.
    static QStringList RemoveInterruptedCopies();
    // "12.3 MB" of a size in bytes.
    static QString SizeText(qint64 bytes);
};
