#pragma once
// Backing the open company up and restoring a backup into a new company,
// both through the services of the engine that serves the company (the
// program's own engine for a company file, the server's for "host:/path"),
// telling their progress as they go.
//
// A backup holds every wage and every user of the company: only a user
// holding the right to back up takes one (refused otherwise, nothing
// written), and the file is its owner's alone (mode 0600). A restore makes
// a new company: it is refused onto the open company and onto any database
// that exists, and a backup that is not whole is refused with nothing left.

#include <QtCore/QString>

#include "DataSnap.Session.h"

class IProgressSink;

class TAppBackup {
public:
    // Backs the broker's company up to the file; answers the file's size.
    static qint64 Backup(const IDataSnapBroker& broker, const QString& backupFile, IProgressSink& progress);
    // Restores the backup into the new database (a file path or
    // "host:/path"); openCompany is the database the program has open
    // (empty: none).
    static void Restore(const QString& backupFile, const QString& database, const QString& openCompany, IProgressSink& progress);
    // "12.3 MB" of a size in bytes.
    static QString SizeText(qint64 bytes);
};
