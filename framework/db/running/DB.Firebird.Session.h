#pragma once
// An attachment of the Firebird connection with what it keeps: its
// transaction, prepared statements, cursors (framework/db only).

#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "DB.Firebird.Prepared.h"
#include "DB.Settings.h"

namespace fbimpl {

class TFBCursor;

class TFBSession : public std::enable_shared_from_this<TFBSession> {
public:
    explicit TFBSession(QString name);
    ~TFBSession();
    // Raises the error that ended the session, or that it is closed.
    void CheckOpen() const;

    // Runs fn on the attachment, a failure raised as EDBError; one that
    // says the server ended the attachment, or that the link to it is
    // gone, ends the session (Ended): nothing more is sent through it, and
    // closing it lets its handles go without a word to the server.
    template <class Fn>
    auto Guard(Fn&& fn, const QString& context = QString()) -> decltype(fn())
    {
        try {
            return fn();
        } catch (const FbException& e) {
            throw Failure(e, context);
        }
    }
    EDBError Failure(const FbException& e, const QString& context = QString());
    // What ended the session; every later use raises it again.
    std::optional<EDBError> Ended;

    ITransaction* Start(bool write) { return Start(write ? WriteTpb() : ReadTpb()); }
    ITransaction* Start(const std::vector<unsigned char>& tpb);

    // Commits (or rolls back) a transaction this layer started for itself.
    void End(ITransaction* tra, bool commit);
    std::shared_ptr<TFBPrepared> Prepared(const QString& sql);
    std::shared_ptr<TFBPrepared> PrepareOwn(const QString& sql);
    void Track(const std::shared_ptr<TFBPrepared>& p);

    // Inserts of one row's text ("INSERT INTO t (...) VALUES (?, ...)")
    // sent several rows at a time through a server, where every execution
    // is a round trip: an EXECUTE BLOCK whose bound parameters are the rows'
    // values, its inserts naming them (Firebird 3 has no batch of its own),
    // and a last parameter telling how many of its rows to write, so that
    // one block serves every shorter run too: compiling a block costs a
    // server as much as writing several blocks of rows.
    // An embedded engine writes single rows faster than it compiles and runs
    // the blocks, so there rows go one at a time.
    struct TInsertBlocks {
        std::shared_ptr<TFBPrepared> Row;
        // The most rows a block takes; 1: rows go one at a time.
        int MaxRows = 1;
        // By the rows each takes.
        std::map<int, std::shared_ptr<TFBPrepared>> ByRows;
    };
    // The blocks of rowSql; row: that text prepared already, to serve as the
    // single row's statement (else one is prepared).
    TInsertBlocks& InsertBlocks(const QString& rowSql, const std::shared_ptr<TFBPrepared>& row = nullptr);
    // A block taking at least rows rows: the smallest prepared, else one
    // prepared now, of the most rows a block takes (of the next power of two
    // for a short first run, so that a few rows do not compile a large
    // block); nothing when the database refuses it (then blocks of that text
    // stay below rows).
    std::shared_ptr<TFBPrepared> InsertBlock(TInsertBlocks& blocks, const QString& rowSql, int rows);
    // Rows of one text, in order, in tra.
    void WriteInserts(ITransaction* tra, const std::vector<TSQLStatement>& rows);
    // Messages of row's insert, in order, in tra: their values copied into
    // the blocks' messages, so that the rows take the round trips their
    // statements would.
    void WriteMessages(ITransaction* tra, const std::shared_ptr<TFBPrepared>& row, const unsigned char* const* messages, size_t count);

    // Releases the cached statements no cursor is reading.
    void TrimCache();

    // Closes the cursors reading in tra (every cursor when tra is nil).
    void EndCursors(ITransaction* tra);

    // The declared columns of a table or view (none for another name), read
    // once per connection; a definition run through the connection forgets them.
    const TFBRelationColumns& RelationColumns(ITransaction* tra, const QString& relation);

    // Ends the attachment; drop removes the database too.
    void Close(bool drop = false);
    // Lets every handle go without a call to the server (its link is gone).
    void Abandon();

    QString Name;
    ThrowStatusWrapper St;
    IAttachment* Att = nullptr;
    // The caller's transaction and the savepoints opened inside it; each level
    // carries an id so that a handle can tell whether it is still open.
    ITransaction* Tra = nullptr;
    std::vector<uint64_t> Levels;
    uint64_t NextLevelId = 1;
    std::unordered_map<QString, std::shared_ptr<TFBPrepared>> Cache;
    std::unordered_map<QString, TFBRelationColumns> Relations;
    // The column definitions GetFieldDefs answered, by table; a table that
    // has none yet is asked again. Forgotten with Relations, and when the
    // connection runs a statement that defines something. A definition
    // another connection commits (a column another user's program added)
    // cannot be seen that way: what was read is read again after a while.
    struct TKeptFieldDefs {
        TFieldDefs Defs;
        std::chrono::steady_clock::time_point Read;
    };
    static constexpr auto kFieldDefsAge = std::chrono::seconds(2);
    std::unordered_map<QString, TKeptFieldDefs> FieldDefs;
    std::unordered_map<QString, TInsertBlocks> Blocks;
    // What ChangeCount answers: a count a table's writes raise and one that
    // anything the connection cannot tell the table of raises for all of
    // them (a procedure, a block, a definition, a rollback).
    std::unordered_map<QString, uint64_t> TableChanges;
    uint64_t AllChanges = 0;
    // Whether each relation asked about is a table (a view's rows change
    // with the tables it reads); forgotten with Relations.
    std::unordered_map<QString, bool> IsTable;
    void Changed(const TFBPrepared& p);
    // Through a server: every execution is a round trip.
    bool Remote = false;
    // What it was opened with, for the engine's services on its behalf.
    TDBConnectionParams Params;
    std::vector<std::weak_ptr<TFBPrepared>> Statements;
    std::vector<std::weak_ptr<TFBCursor>> Cursors;
};

} // namespace fbimpl
