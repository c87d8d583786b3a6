#pragma once
// Firebird databases through Firebird's own client interface.
//
// A database named by a file path is opened in-process by the embedded engine;
// "host:path" reaches a server. Both use the same connection type.
//
// Values: NUMERIC and DECIMAL travel as scaled 64-bit integers, so amounts,
// rates and work units keep every digit in both directions. A parameter value
// with more decimals than its column keeps is refused rather than rounded;
// rounding is the caller's decision. A value with more digits than a NUMERIC
// or DECIMAL column declares is refused too (Firebird itself would store
// 100000.0 in a DECIMAL(6,1)), as is a text longer than its column takes.
// The refusal names the column where the statement's text shows it
// (DB.Params.h), else the mark by its place ("Parameter 2 of the
// statement"). Text is UTF8.

#include <functional>

#include "DB.Connection.h"
#include "DB.Settings.h"

// What a backup or a restore tells as it goes: the bytes of the backup
// written or read so far.
using TFBProgress = std::function<void(qint64 bytes)>;
// How a restore runs: each line of the engine's output handed on, the bytes
// of the backup read so far, the indexes left inactive (a copy read once and
// thrown away, whose index expressions, which may call the copy's own code,
// are never computed), and the caller's own check of the restored database
// before it takes its name (raising refuses the restore, which is removed).
// IndexesAfterCheck: the indexes are restored inactive and put in use only
// once the check has passed (it may remove an index on an expression
// calling the backup's code, which the engine would otherwise compute as
// it makes it); one that cannot be put in use refuses the restore.
struct TFBRestoreOptions {
    std::function<void(const QString&)> Line;
    TFBProgress Progress;
    bool InactiveIndexes = false;
    bool IndexesAfterCheck = false;
    std::function<void(const IDBConnectionPtr&)> Check;
};

// The points of a backup and a restore where a test ends the process (a
// program killed part-way): Step is told each line of the engine's output
// and the program's own steps by name ("backup written" before a backup
// takes its name; "restored", "checked", and through a server "shadowed"
// and "moved", as a restore goes). Process-wide, nothing by default.
class TFBServiceSteps {
public:
    using THook = std::function<void(const QString& step)>;
    static void Step(const QString& step);
    static void Set(THook hook);
};

class TFBDatabase {
public:
    // Opens an existing database. A missing file, or one that is not a
    // database, raises EDBError naming it.
    static IDBConnectionPtr Open(const TDBConnectionParams& params);
    // Creates a new, empty database (SQL dialect 3, default character set
    // UTF8) and opens it. An existing file is refused with EDBError.
    static IDBConnectionPtr Create(const TDBConnectionParams& params);
    // What a connection was opened with (its user's own name, password and
    // role for a company that keeps its users on a server), for a service
    // of the engine on its behalf; the settings' for a connection of
    // another kind.
    static TDBConnectionParams ParamsOf(const IDBConnectionPtr& connection);
    // The password the connection hands on (ParamsOf) once its user chose a
    // new one on the server: the connections a screen or a run opens beside
    // it sign in with what the server now holds.
    static void KeepPassword(const IDBConnectionPtr& connection, const QString& password);

    // A backup of the database, taken by the engine that serves it (so an
    // open database is copied consistently, never byte by byte) and written
    // to a local file, whether the database is local or on a server. It is
    // written under a hidden name in the file's folder (".<name>.<id>.backup",
    // its owner's alone, mode 0600) and takes the file's name only once it
    // is whole and on the disk: a backup cut short, or a program killed
    // part-way, leaves an earlier backup of that name as it was. The hidden
    // files of backups killed part-way go at the next backup to that name,
    // and at the program's next start (RemoveInterruptedCopies: each backup
    // keeps a record while it runs, as a restore does).
    static void Backup(const TDBConnectionParams& params, const QString& backupFile, const TFBProgress& progress = {});
    // A new database restored from a local backup file by the engine that
    // is to serve it: a local file in-process, or "host:/path" through the
    // server's services, the backup sent from here. A database that exists
    // is never touched (EDBError). The engine reads the backup through the
    // service from this program, never from the file itself: a cut or
    // damaged backup ends the restore with the engine's error, never with
    // its prompt for another volume (which reads the console). The restore
    // is judged by the engine's status and its own output; a backup that is
    // not whole is refused with EDBError saying so, and what the engine made
    // of it is removed, never left as a company.
    //
    // The database is made under a hidden name beside the one asked for,
    // checked there (every index the backup holds is in place and active,
    // then the caller's Check), and takes its name only then, so a program
    // killed part-way never leaves a database under that name:
    // - a local file is restored into a folder of its own,
    //   ".<name>.<id>.restoring" (mode 0700), made the owner's alone (mode
    //   0600; the engine gives what it makes mode 0660 whatever the mask)
    //   and renamed to its name, never over a file that appeared meanwhile;
    // - through a server, which offers no renaming, the database is restored
    //   as ".<name>.<id>.restoring" in the server's folder of the name, and
    //   the server then writes its copy under the name as a shadow of it (a
    //   file the engine refuses to open as a database) which is set free
    //   once it is whole ("moved"); the hidden database is then dropped. The
    //   server makes both files with a mode of its own (0660, its account's).
    // Each restore keeps a record in the folder "restoring" beside the
    // settings file while it runs; RemoveInterruptedCopies clears what a restore
    // killed part-way left.
    static void Restore(const QString& backupFile, const TDBConnectionParams& params, const TFBRestoreOptions& options = {});
    // Removes what restores and backups killed part-way left (a restore's
    // hidden database, and through a server a shadow that had not been set
    // free; a backup's hidden file, an upgrade's own backup among them), by
    // their records; one still running is left alone, and so is a record
    // whose server cannot be reached now. Answers the names removed. Run at
    // the program's start.
    static QStringList RemoveInterruptedCopies();
    // Gives a local database file (made under a hidden name) its name,
    // never replacing a file that appeared there meanwhile: false when the
    // name is taken; EDBError when the file system refuses.
    static bool RenameNoReplace(const QString& from, const QString& to);
    // The indexes of the database's own (keys among them) that are not in
    // use (one a restore left inactive, or one switched off), by name.
    static QStringList IndexesNotInUse(const IDBConnectionPtr& connection);

    // Sets the engine's properties of the database file as a database made
    // with these parameters has them: the page cache of the engine's own
    // setting, the engine's sweep interval, and forced writes as the
    // parameters ask. Works on a database that is open.
    static void ResetProperties(const TDBConnectionParams& params);

    // The folder the embedded engine keeps its lock files in unless
    // FIREBIRD_LOCK names one: "tessaly-firebird" in the user's runtime
    // folder when there is one, else "tessaly-firebird-<uid>" in the
    // temporary folder; made with mode 0700. A folder of that name which is
    // not this user's own (another account made it first, or it is a
    // symbolic link) is refused with EDBError naming it: whoever owns it
    // could read or break the locks of every company the user opens.
    static QString EmbeddedLockFolder(const QString& runtimeDir, const QString& tempDir);

    // Adds a user to the security database the database of `as` names
    // (itself, for a company that keeps its own users) through the server's
    // services, signed in as `as`: the server's administrator, or the
    // database's owner. The name as the server keeps it (capitals).
    static void AddServiceUser(const TDBConnectionParams& as, const QString& name, const QString& password, bool administrator);

    // A select answering one row with the value of a BIGINT expression (a
    // series' next key, the attachment's number) that reads no table. A
    // select of it from RDB$DATABASE now and then finds no row while other
    // attachments define or drop tables, which rewrite that row.
    static QString ValueSQL(const QString& expression);
    // The same for several BIGINT expressions, in one row (V0, V1, ...). A
    // block's header takes no parameter marks here: the expressions are the
    // caller's own text (checked names, numbers).
    static QString ValueSQL(const QStringList& expressions);
};
