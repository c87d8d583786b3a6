#pragma once
// Scripts in the engine's script dialect, as the schema's upgrade steps are
// shipped: statements end with ";" or with the terminator "SET TERM" names
// (procedure bodies hold ";" of their own), "/* ... */" and "--" comments
// are no statements, a UTF-8 byte-order mark at the start is skipped.
// "COMMIT RETAIN;" (or "COMMIT;") commits what ran so far, so later
// statements see the definitions before it; "SET AUTODDL ON/OFF" changes
// nothing here (definitions always wait for the next commit).
//
// A script runs in transactions of its own on a connection outside any
// transaction: a failing statement rolls back what ran since the last
// commit and raises EDBScriptError naming the statement, so a script that
// stops part-way keeps exactly the work of its committed parts.

#include <QtCore/QStringList>
#include <functional>

#include "DB.Connection.h"

class EDBScriptError : public EDBError {
public:
    EDBScriptError(const QString& message, QString statement, int index)
        : EDBError(message), FStatement(std::move(statement)), FIndex(index)
    {
    }
    // The statement that failed as the script writes it, and its place
    // (from 0) among the script's statements.
    const QString& Statement() const { return FStatement; }
    int Index() const { return FIndex; }

private:
    QString FStatement;
    int FIndex;
};

class TDBScript {
public:
    enum class TKind { Statement, Commit };
    struct TItem {
        TKind Kind = TKind::Statement;
        QString Text;
    };
    // The statements and commits of a script in their order, without their
    // terminators, comments and SET TERM / SET AUTODDL lines. A text
    // literal ('it''s; fine') never ends a statement.
    static std::vector<TItem> Parse(const QString& script);
    // The script's text from bytes: UTF-8, a byte-order mark dropped.
    static QString FromUtf8(const QByteArray& bytes);

    // Called before each statement runs, with its place and text.
    using TObserver = std::function<void(int index, const QString& statement)>;
    // Runs the script; returns the number of statements run.
    static int Run(const IDBConnectionPtr& connection, const QString& script, const TObserver& observer = {});
    // Runs the script's statements in the caller's transaction, which commits
    // them with its own work: the script's commits are left to the caller. A
    // failing statement raises EDBScriptError and rolls back nothing itself.
    static int RunInTransaction(const IDBConnectionPtr& connection, const QString& script, const TObserver& observer = {});
};
