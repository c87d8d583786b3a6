#include "DB.Firebird.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <chrono>
#include <bit>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <ibase.h>
#include <firebird/Interface.h>

#include "App.Settings.h"
#include "DB.FieldIndex.h"
#include "DB.LaidOut.h"
#include "DB.Params.h"
#include "Int128.h"
#include "SQL.Intf.h"

using namespace Firebird;

namespace {

constexpr unsigned kDialect = 3;
// Firebird counts days from 17 November 1858; TDateTime from 30 December 1899.
constexpr int64_t kDateOffset = 15018;
constexpr int kCacheLimit = 256;

IMaster* Master()
{
    static IMaster* master = [] {
        // The embedded engine keeps its lock files in one folder per machine,
        // by default /tmp/firebird, which the first user to create it owns.
        // A folder per user lets every account open its own databases; the
        // engine still locks each database file itself.
        if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            qputenv("FIREBIRD_LOCK", QFile::encodeName(TFBDatabase::EmbeddedLockFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath())));
        return fb_get_master_interface();
    }();
    return master;
}

IUtil* Util()
{
    return Master()->getUtilInterface();
}

EDBError ToError(const FbException& e, const QString& context = QString())
{
    char buf[4096];
    Util()->formatStatus(buf, sizeof buf, e.getStatus());
    QString text = QString::fromUtf8(buf).trimmed();
    const intptr_t* v = e.getStatus()->getErrors();
    std::vector<int64_t> codes;
    for (int i = 0; v[i] != isc_arg_end && i < 60;) {
        if (v[i] == isc_arg_gds)
            codes.push_back(v[i + 1]);
        i += (v[i] == isc_arg_cstring) ? 3 : 2;
    }
    const int sqlCode = int(isc_sqlcode(v));
    // A row deleted by a transaction that committed while this one waited for
    // it comes back as a bare engine text, not as an update conflict; it is
    // the same situation for whoever tried to change the row.
    constexpr int64_t kIscRandom = 335544382, kIscUpdateConflict = 335544451;
    if (std::find(codes.begin(), codes.end(), kIscRandom) != codes.end()
        && text.contains(QLatin1String("cannot update erased record"), Qt::CaseInsensitive))
        codes.push_back(kIscUpdateConflict);
    // What the user can act on is said in the system's words (Firebird's
    // are about its own machinery: "deadlock", "unique index HR_EMP_IDX");
    // the engine's text stays with the error for the log.
    const QString plain = EDBError::PlainMessage(text, codes);
    if (!plain.isEmpty())
        return EDBError(plain, sqlCode, std::move(codes), text);
    return EDBError(context.isEmpty() ? text : context + QStringLiteral(": ") + text, sqlCode, std::move(codes), text);
}

// Runs fn, turning a Firebird failure into EDBError.
template <class Fn>
auto Guard(Fn&& fn, const QString& context = QString()) -> decltype(fn())
{
    try {
        return fn();
    } catch (const FbException& e) {
        throw ToError(e, context);
    }
}

int BytesPerChar(unsigned charSet)
{
    switch (charSet) {
    case 4: // UTF8
        return 4;
    case 3: // UNICODE_FSS
        return 3;
    default:
        return 1;
    }
}

int64_t Pow10(int n)
{
    int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

int128_t Pow10x(int n)
{
    int128_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// Layout of one value in a message, and what it is.
struct TFBColumn {
    unsigned Type = 0;
    int SubType = 0;
    unsigned Length = 0;
    unsigned CharSet = 0;
    int Scale = 0;
    unsigned Offset = 0;
    unsigned NullOffset = 0;
    TFieldDef Def;
    // Of a parameter: the column it goes into or is compared with ("TABLE.COLUMN",
    // empty when it is none), and the digits the column declares (0 when
    // only the storage type limits it).
    QString Column;
    int Precision = 0;
};

// A column as the catalogue declares it.
struct TFBColumnDecl {
    int Type = 0; // RDB$FIELD_TYPE
    int SubType = 0;
    int Scale = 0;
    int Precision = 0;
};
using TFBRelationColumns = std::unordered_map<QString, TFBColumnDecl>;

// The parameter of message type sqlType (and scale) can be the column.
bool SameType(unsigned sqlType, int scale, const TFBColumnDecl& d)
{
    switch (sqlType) {
    case SQL_SHORT: return d.Type == 7 && d.Scale == scale;
    case SQL_LONG: return d.Type == 8 && d.Scale == scale;
    case SQL_INT64: return d.Type == 16 && d.Scale == scale;
    case SQL_TEXT:
    case SQL_VARYING: return d.Type == 14 || d.Type == 37;
    case SQL_TYPE_DATE: return d.Type == 12;
    case SQL_TYPE_TIME: return d.Type == 13;
    case SQL_TIMESTAMP: return d.Type == 35;
    case SQL_BLOB: return d.Type == 261;
    case SQL_BOOLEAN: return d.Type == 23;
    case SQL_FLOAT: return d.Type == 10;
    case SQL_DOUBLE: return d.Type == 27;
    default: return false;
    }
}

TFieldDef DefOf(unsigned type, int subType, int scale, unsigned length, unsigned charSet, bool nullable, const QString& name)
{
    TFieldDef d;
    d.Name = name;
    d.Required = !nullable;
    const auto number = [&](TFieldType plain, int digits) {
        if (scale < 0) {
            d.DataType = TFieldType::Decimal;
            d.Scale = -scale;
        } else {
            d.DataType = plain;
        }
        d.Precision = digits;
    };
    switch (type) {
    case SQL_SHORT: number(TFieldType::SmallInt, 4); break;
    case SQL_LONG: number(TFieldType::Integer, 9); break;
    case SQL_INT64: number(TFieldType::BigInt, 18); break;
    case SQL_FLOAT:
    case SQL_D_FLOAT:
    case SQL_DOUBLE: d.DataType = TFieldType::Float; break;
    case SQL_TYPE_DATE: d.DataType = TFieldType::Date; break;
    case SQL_TYPE_TIME: d.DataType = TFieldType::Time; break;
    case SQL_TIMESTAMP: d.DataType = TFieldType::DateTime; break;
    case SQL_TEXT:
        d.DataType = TFieldType::FixedChar;
        d.Size = int(length) / BytesPerChar(charSet);
        break;
    case SQL_VARYING:
        d.DataType = TFieldType::String;
        d.Size = int(length) / BytesPerChar(charSet);
        break;
    case SQL_BLOB: d.DataType = subType == 1 ? TFieldType::Memo : TFieldType::Blob; break;
    case SQL_BOOLEAN: d.DataType = TFieldType::Boolean; break;
    default: d.DataType = TFieldType::Unknown; break;
    }
    return d;
}

std::vector<TFBColumn> ColumnsOf(ThrowStatusWrapper* st, IMessageMetadata* meta)
{
    std::vector<TFBColumn> cols;
    const unsigned n = meta->getCount(st);
    cols.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        TFBColumn c;
        c.Type = meta->getType(st, i);
        c.SubType = meta->getSubType(st, i);
        c.Length = meta->getLength(st, i);
        c.CharSet = meta->getCharSet(st, i);
        c.Scale = meta->getScale(st, i);
        c.Offset = meta->getOffset(st, i);
        c.NullOffset = meta->getNullOffset(st, i);
        c.Def = DefOf(c.Type, c.SubType, c.Scale, c.Length, c.CharSet, meta->isNullable(st, i), QString::fromUtf8(meta->getAlias(st, i)));
        cols.push_back(std::move(c));
    }
    return cols;
}

// A write transaction of an isolation that waits up to 60 seconds for a row
// another user is changing, or not at all.
std::vector<unsigned char> BuildWriteTpb(std::initializer_list<unsigned char> isolation, bool wait = true)
{
    ThrowStatusWrapper st(Master()->getStatus());
    IXpbBuilder* b = Util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
    b->insertTag(&st, isc_tpb_write);
    for (const unsigned char tag : isolation)
        b->insertTag(&st, tag);
    if (wait) {
        b->insertTag(&st, isc_tpb_wait);
        b->insertInt(&st, isc_tpb_lock_timeout, 60);
    } else {
        b->insertTag(&st, isc_tpb_nowait);
    }
    std::vector<unsigned char> r(b->getBuffer(&st), b->getBuffer(&st) + b->getBufferLength(&st));
    b->dispose();
    st.dispose();
    return r;
}

const std::vector<unsigned char>& WriteTpb()
{
    // Read committed: each statement sees what others committed.
    static const std::vector<unsigned char> tpb = BuildWriteTpb({ isc_tpb_read_committed, isc_tpb_rec_version });
    return tpb;
}

const std::vector<unsigned char>& SnapshotTpb()
{
    // One snapshot: every statement sees the database as it stood when the
    // transaction started, whatever others commit meanwhile.
    static const std::vector<unsigned char> tpb = BuildWriteTpb({ isc_tpb_concurrency });
    return tpb;
}

const std::vector<unsigned char>& NoWaitTpb()
{
    // Read committed like WriteTpb; a held row fails the statement at once.
    static const std::vector<unsigned char> tpb = BuildWriteTpb({ isc_tpb_read_committed, isc_tpb_rec_version }, false);
    return tpb;
}

const std::vector<unsigned char>& ReadTpb()
{
    static const std::vector<unsigned char> tpb = [] {
        ThrowStatusWrapper st(Master()->getStatus());
        IXpbBuilder* b = Util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        b->insertTag(&st, isc_tpb_read);
        b->insertTag(&st, isc_tpb_read_committed);
        b->insertTag(&st, isc_tpb_rec_version);
        b->insertTag(&st, isc_tpb_nowait);
        std::vector<unsigned char> r(b->getBuffer(&st), b->getBuffer(&st) + b->getBufferLength(&st));
        b->dispose();
        st.dispose();
        return r;
    }();
    return tpb;
}

class TFBSession;
class TFBCursor;

// The table an insert ("INSERT INTO t", "UPDATE OR INSERT INTO t", "MERGE
// INTO t"), update ("UPDATE t") or delete ("DELETE FROM t") names, in
// capitals unless quoted; empty when the text is none of those.
QString DMLTarget(const QString& sql)
{
    int i = 0;
    const int n = int(sql.size());
    const auto word = [&]() -> QString {
        while (i < n && sql[i].isSpace())
            ++i;
        if (i < n && sql[i] == u'"') {
            const int end = int(sql.indexOf(u'"', i + 1));
            if (end < 0)
                return QString();
            const QString quoted = sql.mid(i + 1, end - i - 1);
            i = end + 1;
            return QStringLiteral("\"") + quoted;
        }
        const int from = i;
        while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$'))
            ++i;
        return sql.mid(from, i - from).toUpper();
    };
    const auto name = [](const QString& w) { return w.startsWith(u'"') ? w.mid(1) : w; };
    const QString verb = word();
    if (verb == u"INSERT" || verb == u"MERGE")
        return word() == u"INTO" ? name(word()) : QString();
    if (verb == u"DELETE")
        return word() == u"FROM" ? name(word()) : QString();
    if (verb == u"UPDATE") {
        const QString next = word();
        if (next != u"OR")
            return name(next);
        return word() == u"INSERT" && word() == u"INTO" ? name(word()) : QString();
    }
    return QString();
}

// One prepared statement with its parameter and row layouts.
class TFBPrepared {
public:
    TFBPrepared(TFBSession* session, const QString& sql);
    // A statement whose marks the caller has worked out already (a block of
    // rows, whose text names its parameters inside).
    TFBPrepared(TFBSession* session, const QString& sql, TSQLParamMarks marks);
    ~TFBPrepared() { Free(); }
    TFBPrepared(const TFBPrepared&) = delete;
    TFBPrepared& operator=(const TFBPrepared&) = delete;

    void Free();
    bool IsPrepared() const { return FStmt != nullptr; }
    bool IsSelect() const { return FType == isc_info_sql_stmt_select || FType == isc_info_sql_stmt_select_for_upd; }
    // The table an insert, update or delete writes; empty for a statement
    // that may write anything (a procedure, a block, a definition) and for
    // a select, which writes nothing.
    const QString& Writes() const { return FWrites; }
    // The rows changed when count asks for them (a second round trip
    // through a server).
    int64_t Execute(ITransaction* tra, const TDBParams& params, bool count = true);
    // One execution with the values of every row, row after row, in the
    // order of the marks; a block writes count of the rows it takes.
    void ExecuteRows(ITransaction* tra, const TSQLStatement* const* rows, size_t count);
    IResultSet* OpenCursor(ITransaction* tra, const TDBParams& params);
    const std::vector<TFBColumn>& In() const { return FIn; }
    const TSQLParamMarks& Marks() const { return FMarks; }
    size_t InLength() const { return FInBuf.size(); }
    // A block of inserts takes up to BlockRows rows and writes as many as
    // its last parameter says; 0: not a block.
    size_t BlockRows = 0;
    // Marks rows past count of a block's message as nulls (nothing of them
    // is sent) and sets the count.
    void SetBlockCount(unsigned char* message, size_t count) const;

    QString SQL;
    std::vector<TFBColumn> Out;
    unsigned OutLength = 0;
    IMessageMetadata* OutMeta = nullptr;
    bool Busy = false;

private:
    void Init();
    void Prepare();
    void Describe(ITransaction* tra);
    void NameColumns(ITransaction* tra);
    void Bind(ITransaction* tra, const TDBParams& params);
    void BindValue(ITransaction* tra, size_t index, const TVariant& v) { EncodeValue(tra, index, v, FInBuf.data()); }

public:
    // The value of mark index into a message of this statement's input (a
    // blob needs tra, to be written in).
    void EncodeValue(ITransaction* tra, size_t index, const TVariant& v, unsigned char* message) const;
    // One execution with a message laid out beforehand.
    void ExecuteMessage(ITransaction* tra, const unsigned char* message);

private:
    [[noreturn]] void Refuse(size_t index, const QString& why) const;

    TFBSession* FSession;
    TSQLParamMarks FMarks;
    IStatement* FStmt = nullptr;
    unsigned FType = 0;
    IMessageMetadata* FInMeta = nullptr;
    std::vector<TFBColumn> FIn;
    std::vector<unsigned char> FInBuf;
    std::vector<unsigned char> FOutBuf;
    QString FWrites;
};

class TFBSession : public std::enable_shared_from_this<TFBSession> {
public:
    explicit TFBSession(QString name)
        : Name(std::move(name))
        , St(Master()->getStatus())
    {
    }
    ~TFBSession()
    {
        try {
            Close();
        } catch (...) {
        }
        St.dispose();
    }

    void CheckOpen() const
    {
        if (!Att)
            throw EDBError(QStringLiteral("The connection to %1 is closed").arg(Name));
    }

    ITransaction* Start(bool write) { return Start(write ? WriteTpb() : ReadTpb()); }
    ITransaction* Start(const std::vector<unsigned char>& tpb)
    {
        CheckOpen();
        return Guard([&] { return Att->startTransaction(&St, unsigned(tpb.size()), tpb.data()); });
    }

    // Commits (or rolls back) a transaction this layer started for itself.
    void End(ITransaction* tra, bool commit)
    {
        if (!tra)
            return;
        if (!commit)
            ++AllChanges;
        try {
            if (commit)
                tra->commit(&St);
            else
                tra->rollback(&St);
        } catch (const FbException& e) {
            if (commit) {
                try {
                    tra->rollback(&St);
                } catch (const FbException&) {
                    tra->release();
                }
                throw ToError(e);
            }
            tra->release();
        }
    }

    std::shared_ptr<TFBPrepared> Prepared(const QString& sql)
    {
        CheckOpen();
        auto it = Cache.find(sql);
        if (it != Cache.end() && !it->second->Busy)
            return it->second;
        auto p = std::make_shared<TFBPrepared>(this, sql);
        Track(p);
        if (it == Cache.end()) {
            if (int(Cache.size()) >= kCacheLimit)
                TrimCache();
            Cache.emplace(sql, p);
        }
        return p;
    }

    std::shared_ptr<TFBPrepared> PrepareOwn(const QString& sql)
    {
        CheckOpen();
        auto p = std::make_shared<TFBPrepared>(this, sql);
        Track(p);
        return p;
    }

    void Track(const std::shared_ptr<TFBPrepared>& p)
    {
        if (Statements.size() > 1024)
            std::erase_if(Statements, [](const auto& w) { return w.expired(); });
        Statements.push_back(p);
    }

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
    void TrimCache()
    {
        Blocks.clear();
        for (auto it = Cache.begin(); it != Cache.end();) {
            if (it->second->Busy) {
                ++it;
                continue;
            }
            it->second->Free();
            it = Cache.erase(it);
        }
        std::erase_if(Statements, [](const auto& w) { return w.expired(); });
    }

    // Closes the cursors reading in tra (every cursor when tra is nil).
    void EndCursors(ITransaction* tra);

    // The declared columns of a table or view (none for another name), read
    // once per connection; a definition run through the connection forgets them.
    const TFBRelationColumns& RelationColumns(ITransaction* tra, const QString& relation);

    // Ends the attachment; drop removes the database too.
    void Close(bool drop = false);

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
    void Changed(const TFBPrepared& p)
    {
        if (p.IsSelect())
            return;
        if (p.Writes().isEmpty())
            ++AllChanges;
        else
            ++TableChanges[p.Writes()];
    }
    // Through a server: every execution is a round trip.
    bool Remote = false;
    std::vector<std::weak_ptr<TFBPrepared>> Statements;
    std::vector<std::weak_ptr<TFBCursor>> Cursors;
};

// --- Prepared statements ------------------------------------------------------------

TFBPrepared::TFBPrepared(TFBSession* session, const QString& sql)
    : SQL(sql)
    , FSession(session)
    , FMarks(TSQLParamMarks::Parse(sql))
{
    Init();
}

TFBPrepared::TFBPrepared(TFBSession* session, const QString& sql, TSQLParamMarks marks)
    : SQL(sql)
    , FSession(session)
    , FMarks(std::move(marks))
{
    Init();
}

void TFBPrepared::Init()
{
    const QString& sql = SQL;
    try {
        Guard([&] { Prepare(); });
    } catch (...) {
        Free();
        throw;
    }
    if (FMarks.Marks.size() != FIn.size()) {
        Free();
        throw EDBError(QStringLiteral("The statement has %1 parameter mark(s) but the database reads %2: %3")
                           .arg(FMarks.Marks.size())
                           .arg(FIn.size())
                           .arg(sql));
    }
    if (FType == isc_info_sql_stmt_insert || FType == isc_info_sql_stmt_update || FType == isc_info_sql_stmt_delete)
        FWrites = DMLTarget(sql);
}

void TFBPrepared::Prepare()
{
    auto* st = &FSession->St;
    const QByteArray text = FMarks.Text.toUtf8();
    // A statement can be prepared outside any transaction of the caller.
    ITransaction* tra = FSession->Tra;
    ITransaction* own = tra ? nullptr : FSession->Start(false);
    try {
        FStmt = FSession->Att->prepare(st, tra ? tra : own, unsigned(text.size()), text.constData(), kDialect, IStatement::PREPARE_PREFETCH_METADATA);
        FType = FStmt->getType(st);
        Describe(tra ? tra : own);
    } catch (...) {
        FSession->End(own, false);
        throw;
    }
    FSession->End(own, true);
}

void TFBPrepared::Describe(ITransaction* tra)
{
    auto* st = &FSession->St;

    // Parameters: CHAR values are written as VARCHAR of the same size,
    // so no value needs padding.
    IMessageMetadata* in = FStmt->getInputMetadata(st);
    bool hasText = false;
    for (unsigned i = 0, n = in->getCount(st); i < n; ++i)
        hasText = hasText || in->getType(st, i) == SQL_TEXT;
    if (hasText) {
        IMetadataBuilder* b = in->getBuilder(st);
        for (unsigned i = 0, n = in->getCount(st); i < n; ++i)
            if (in->getType(st, i) == SQL_TEXT)
                b->setType(st, i, SQL_VARYING);
        IMessageMetadata* coerced = b->getMetadata(st);
        b->release();
        in->release();
        in = coerced;
    }
    FInMeta = in;
    FIn = ColumnsOf(st, FInMeta);
    FInBuf.assign(FInMeta->getMessageLength(st), 0);
    NameColumns(tra);

    OutMeta = FStmt->getOutputMetadata(st);
    Out = ColumnsOf(st, OutMeta);
    OutLength = OutMeta->getMessageLength(st);
    FOutBuf.assign(OutLength, 0);
}

// The column of each parameter, as the statement's text names it and the
// catalogue confirms it: a column of that name and of the parameter's type in
// the named table, or in exactly one of the statement's tables.
void TFBPrepared::NameColumns(ITransaction* tra)
{
    for (size_t i = 0; i < FIn.size() && i < FMarks.Marks.size(); ++i) {
        const auto& mark = FMarks.Marks[i];
        if (mark.Field.isEmpty())
            continue;
        TFBColumn& c = FIn[i];
        const QStringList candidates = mark.Relation.isEmpty() ? FMarks.Relations : QStringList { mark.Relation };
        TFBColumnDecl found;
        QString relation;
        int matches = 0;
        for (const QString& r : candidates) {
            const auto& columns = FSession->RelationColumns(tra, r);
            const auto it = columns.find(mark.Field);
            if (it == columns.end() || !SameType(c.Type, c.Scale, it->second))
                continue;
            ++matches;
            found = it->second;
            relation = r;
        }
        if (matches != 1)
            continue;
        c.Column = relation + u'.' + mark.Field;
        // NUMERIC and DECIMAL declare their digits; the database stores up to
        // the limit of the integer beneath them.
        const bool number = c.Type == SQL_SHORT || c.Type == SQL_LONG || c.Type == SQL_INT64;
        if (number && (found.SubType == 1 || found.SubType == 2) && found.Precision > 0)
            c.Precision = found.Precision;
    }
}

void TFBPrepared::Free()
{
    auto* st = &FSession->St;
    if (FInMeta) {
        FInMeta->release();
        FInMeta = nullptr;
    }
    if (OutMeta) {
        OutMeta->release();
        OutMeta = nullptr;
    }
    if (FStmt) {
        try {
            FStmt->free(st);
        } catch (const FbException&) {
            FStmt->release();
        }
        FStmt = nullptr;
    }
}

void TFBPrepared::Refuse(size_t index, const QString& why) const
{
    QString who;
    if (index < FIn.size() && !FIn[index].Column.isEmpty())
        who = QStringLiteral("Column %1").arg(FIn[index].Column);
    else if (index < FMarks.Marks.size() && !FMarks.Marks[index].Name.isEmpty())
        who = QStringLiteral("Parameter :%1 of the statement").arg(FMarks.Marks[index].Name);
    else
        who = QStringLiteral("Parameter %1 of the statement").arg(index + 1);
    throw EDBError(who + QStringLiteral(": ") + why);
}

void TFBPrepared::Bind(ITransaction* tra, const TDBParams& params)
{
    if (!FStmt)
        throw EDBError(QStringLiteral("The statement is no longer prepared (its connection was closed)"));
    const auto values = FMarks.Resolve(params);
    for (size_t i = 0; i < values.size(); ++i)
        BindValue(tra, i, *values[i]);
}

void TFBPrepared::EncodeValue(ITransaction* tra, size_t index, const TVariant& v, unsigned char* message) const
{
    const TFBColumn& c = FIn[index];
    unsigned char* data = message + c.Offset;
    auto* isNull = reinterpret_cast<short*>(message + c.NullOffset);
    // A date of 0 is "no date" and is stored as NULL; a time of 0 is midnight.
    const bool noDate = (c.Type == SQL_TYPE_DATE || c.Type == SQL_TIMESTAMP) && v.Get<TDateTime>() && v.Get<TDateTime>()->IsNull();
    if (v.IsNull() || noDate) {
        *isNull = -1;
        return;
    }
    *isNull = 0;
    switch (c.Type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const int scale = -c.Scale;
        int128_t unscaled = 0;
        int from = 0;
        switch (v.GetKind()) {
        case TVariant::Kind::Boolean:
        case TVariant::Kind::Integer:
        case TVariant::Kind::Int64: unscaled = v.AsInt64(); break;
        case TVariant::Kind::Currency:
            unscaled = v.Get<Currency>()->Raw();
            from = 4;
            break;
        case TVariant::Kind::Bcd:
        case TVariant::Kind::String: {
            TBcd b;
            if (auto p = v.Get<TBcd>())
                b = *p;
            else if (!TBcd::TryParse(v.Get<QString>()->trimmed(), b))
                Refuse(index, QStringLiteral("'%1' is not a number").arg(*v.Get<QString>()));
            unscaled = b.Unscaled();
            from = b.Scale();
            break;
        }
        default: Refuse(index, QStringLiteral("a number is expected, not %1").arg(v.AsString()));
        }
        if (from > scale) {
            const int128_t d = Pow10x(from - scale);
            if (unscaled % d != 0)
                Refuse(index, QStringLiteral("%1 has more decimals than the %2 the column keeps").arg(v.AsString()).arg(scale));
            unscaled /= d;
        } else if (from < scale) {
            if (unscaled > INT64_MAX || unscaled < INT64_MIN || __builtin_mul_overflow(unscaled, Pow10x(scale - from), &unscaled))
                Refuse(index, QStringLiteral("%1 is too large").arg(v.AsString()));
        }
        const int128_t lo = c.Type == SQL_SHORT ? INT16_MIN : c.Type == SQL_LONG ? INT32_MIN : INT64_MIN;
        const int128_t hi = c.Type == SQL_SHORT ? INT16_MAX : c.Type == SQL_LONG ? INT32_MAX : INT64_MAX;
        if (unscaled < lo || unscaled > hi)
            Refuse(index, QStringLiteral("%1 is too large for the column").arg(v.AsString()));
        // The database would store more digits than the column declares.
        if (c.Precision > 0 && (unscaled >= Pow10x(c.Precision) || unscaled <= -Pow10x(c.Precision)))
            Refuse(index, QStringLiteral("%1 has more digits than the column's %2 (%3 of them decimals)").arg(v.AsString()).arg(c.Precision).arg(scale));
        if (c.Type == SQL_SHORT)
            *reinterpret_cast<int16_t*>(data) = int16_t(unscaled);
        else if (c.Type == SQL_LONG)
            *reinterpret_cast<int32_t*>(data) = int32_t(unscaled);
        else
            *reinterpret_cast<int64_t*>(data) = int64_t(unscaled);
        break;
    }
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP: {
        TDateTime d;
        try {
            d = v.AsDateTime();
        } catch (const EConvertError&) {
            Refuse(index, QStringLiteral("%1 is not a date").arg(v.AsString()));
        }
        const ISC_DATE date = ISC_DATE(d.Days() + kDateOffset);
        const ISC_TIME time = ISC_TIME(d.TimeOfDayMs()) * 10;
        if (c.Type == SQL_TYPE_DATE)
            *reinterpret_cast<ISC_DATE*>(data) = date;
        else if (c.Type == SQL_TYPE_TIME)
            *reinterpret_cast<ISC_TIME*>(data) = time;
        else
            *reinterpret_cast<ISC_TIMESTAMP*>(data) = ISC_TIMESTAMP { date, time };
        break;
    }
    case SQL_VARYING: {
        const QByteArray bytes = (v.GetKind() == TVariant::Kind::Bytes) ? *v.Get<QByteArray>() : v.AsString().toUtf8();
        // A column of a multi-byte character set takes as many characters as
        // it declares, however many bytes each needs.
        const int perChar = BytesPerChar(c.CharSet);
        const qsizetype chars = perChar == 1 ? bytes.size() : std::count_if(bytes.begin(), bytes.end(), [](char b) { return (uchar(b) & 0xC0) != 0x80; });
        if (bytes.size() > qsizetype(c.Length) || chars > qsizetype(c.Length) / perChar)
            Refuse(index, QStringLiteral("the text is longer than the %1 characters the column takes").arg(c.Length / unsigned(perChar)));
        *reinterpret_cast<uint16_t*>(data) = uint16_t(bytes.size());
        memcpy(data + sizeof(uint16_t), bytes.constData(), size_t(bytes.size()));
        break;
    }
    case SQL_BLOB: {
        const QByteArray bytes = (v.GetKind() == TVariant::Kind::Bytes) ? *v.Get<QByteArray>() : v.AsString().toUtf8();
        if (!tra)
            Refuse(index, QStringLiteral("a blob is written only as the statement runs"));
        auto* st = &FSession->St;
        ISC_QUAD id {};
        IBlob* blob = FSession->Att->createBlob(st, tra, &id, 0, nullptr);
        try {
            constexpr qsizetype kSegment = 32768;
            for (qsizetype pos = 0; pos < bytes.size(); pos += kSegment)
                blob->putSegment(st, unsigned(std::min(kSegment, bytes.size() - pos)), bytes.constData() + pos);
            blob->close(st);
        } catch (...) {
            try {
                blob->cancel(st);
            } catch (const FbException&) {
                blob->release();
            }
            throw;
        }
        *reinterpret_cast<ISC_QUAD*>(data) = id;
        break;
    }
    case SQL_BOOLEAN: *reinterpret_cast<FB_BOOLEAN*>(data) = v.AsBoolean() ? FB_TRUE : FB_FALSE; break;
    case SQL_NULL: break;
    default: Refuse(index, QStringLiteral("the column's type (%1) takes no values from this program").arg(c.Type));
    }
}

int64_t TFBPrepared::Execute(ITransaction* tra, const TDBParams& params, bool count)
{
    if (IsSelect())
        throw EDBError(QStringLiteral("A select statement is opened, not executed: %1").arg(SQL));
    Bind(tra, params);
    auto* st = &FSession->St;
    return Guard([&] {
        FStmt->execute(st, tra, FInMeta, FInBuf.data(), Out.empty() ? nullptr : OutMeta, Out.empty() ? nullptr : FOutBuf.data());
        return count ? int64_t(FStmt->getAffectedRecords(st)) : int64_t(0);
    });
}

void TFBPrepared::ExecuteRows(ITransaction* tra, const TSQLStatement* const* rows, size_t count)
{
    if (!FStmt)
        throw EDBError(QStringLiteral("The statement is no longer prepared (its connection was closed)"));
    // A block's last mark is its count, not a row's value.
    const size_t values = BlockRows ? (FIn.size() - 1) / BlockRows * count : FIn.size();
    size_t index = 0;
    for (size_t r = 0; r < count; ++r)
        for (const TVariant& v : rows[r]->Params) {
            if (index >= values)
                throw EDBError(QStringLiteral("The rows carry more values than the statement has marks: %1").arg(SQL.left(120)));
            BindValue(tra, index++, v);
        }
    if (index != values)
        throw EDBError(QStringLiteral("The rows carry fewer values than the statement has marks: %1").arg(SQL.left(120)));
    if (BlockRows)
        SetBlockCount(FInBuf.data(), count);
    auto* st = &FSession->St;
    Guard([&] { FStmt->execute(st, tra, FInMeta, FInBuf.data(), nullptr, nullptr); });
}

void TFBPrepared::SetBlockCount(unsigned char* message, size_t count) const
{
    const size_t columns = (FIn.size() - 1) / BlockRows;
    if (count == 0 || count > BlockRows || columns * BlockRows + 1 != FIn.size())
        throw EDBError(QStringLiteral("A block of %1 rows cannot write %2: %3").arg(BlockRows).arg(count).arg(SQL.left(120)));
    const short null = -1, value = 0;
    for (size_t i = count * columns; i + 1 < FIn.size(); ++i)
        memcpy(message + FIn[i].NullOffset, &null, sizeof null);
    const TFBColumn& n = FIn.back();
    const int32_t rows = int32_t(count);
    memcpy(message + n.Offset, &rows, sizeof rows);
    memcpy(message + n.NullOffset, &value, sizeof value);
}

void TFBPrepared::ExecuteMessage(ITransaction* tra, const unsigned char* message)
{
    if (!FStmt)
        throw EDBError(QStringLiteral("The statement is no longer prepared (its connection was closed)"));
    auto* st = &FSession->St;
    Guard([&] { FStmt->execute(st, tra, FInMeta, const_cast<unsigned char*>(message), nullptr, nullptr); });
}

IResultSet* TFBPrepared::OpenCursor(ITransaction* tra, const TDBParams& params)
{
    if (!IsSelect())
        throw EDBError(QStringLiteral("The statement returns no rows: %1").arg(SQL));
    Bind(tra, params);
    return Guard([&] { return FStmt->openCursor(&FSession->St, tra, FInMeta, FInBuf.data(), OutMeta, 0); });
}

// --- Cursors, datasets and fields ---------------------------------------------------

// The state of an open select, shared by its dataset and its fields.
class TFBCursor {
public:
    std::shared_ptr<TFBSession> Session;
    std::shared_ptr<TFBPrepared> Prepared;
    TDBParams Params;
    ITransaction* Tra = nullptr;
    bool OwnsTra = false;
    IResultSet* Rs = nullptr;
    std::vector<unsigned char> Buf;
    bool Holds = false;
    bool HasRow = false;
    bool Moved = false;
    bool Empty = true;

    ~TFBCursor() { Close(); }

    void Open()
    {
        Session->CheckOpen();
        // A statement reads one cursor at a time: take it back, or another
        // statement of the same text when someone else reads it now.
        if (!Holds) {
            if (!Prepared->IsPrepared() || Prepared->Busy)
                Prepared = Session->Prepared(Prepared->SQL);
            Prepared->Busy = true;
            Holds = true;
        }
        if (Session->Tra) {
            Tra = Session->Tra;
            OwnsTra = false;
        } else {
            Tra = Session->Start(false);
            OwnsTra = true;
        }
        try {
            Rs = Prepared->OpenCursor(Tra, Params);
        } catch (...) {
            EndTransaction(false);
            throw;
        }
        Buf.assign(Prepared->OutLength, 0);
        Moved = false;
        Fetch();
        Empty = !HasRow;
    }

    void Fetch()
    {
        if (!Rs) {
            HasRow = false;
            return;
        }
        HasRow = Guard([&] { return Rs->fetchNext(&Session->St, Buf.data()) == IStatus::RESULT_OK; });
    }

    void EndTransaction(bool commit)
    {
        if (OwnsTra && Tra)
            Session->End(Tra, commit);
        Tra = nullptr;
        OwnsTra = false;
    }

    void Close()
    {
        HasRow = false;
        if (Rs) {
            try {
                Rs->close(&Session->St);
            } catch (const FbException&) {
                Rs->release();
            }
            Rs = nullptr;
        }
        try {
            EndTransaction(true);
        } catch (const EDBError&) {
        }
        if (Holds) {
            Prepared->Busy = false;
            Holds = false;
        }
    }

    const unsigned char* Row() const
    {
        if (!HasRow)
            throw EDBError(QStringLiteral("The dataset has no current row"));
        return Buf.data();
    }
};

void TFBSession::EndCursors(ITransaction* tra)
{
    for (auto& w : Cursors)
        if (auto c = w.lock())
            if (!tra || c->Tra == tra)
                c->Close();
    std::erase_if(Cursors, [](const auto& w) { return w.expired(); });
}

const TFBRelationColumns& TFBSession::RelationColumns(ITransaction* tra, const QString& relation)
{
    const auto known = Relations.find(relation);
    if (known != Relations.end())
        return known->second;
    static const char* const sql = "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_SCALE, "
                                   "F.RDB$FIELD_PRECISION FROM RDB$RELATION_FIELDS RF "
                                   "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                   "WHERE RF.RDB$RELATION_NAME = CAST(? AS VARCHAR(63) CHARACTER SET UTF8)";
    TFBRelationColumns columns;
    IStatement* stmt = nullptr;
    IMessageMetadata* in = nullptr;
    IMessageMetadata* out = nullptr;
    IResultSet* rs = nullptr;
    try {
        stmt = Att->prepare(&St, tra, 0, sql, kDialect, IStatement::PREPARE_PREFETCH_METADATA);
        in = stmt->getInputMetadata(&St);
        out = stmt->getOutputMetadata(&St);
        std::vector<unsigned char> inBuf(in->getMessageLength(&St)), row(out->getMessageLength(&St));
        const QByteArray name = relation.toUtf8().left(252);
        unsigned char* d = inBuf.data() + in->getOffset(&St, 0);
        *reinterpret_cast<uint16_t*>(d) = uint16_t(name.size());
        memcpy(d + sizeof(uint16_t), name.constData(), size_t(name.size()));
        *reinterpret_cast<short*>(inBuf.data() + in->getNullOffset(&St, 0)) = 0;
        const auto number = [&](unsigned i) -> int {
            if (*reinterpret_cast<const short*>(row.data() + out->getNullOffset(&St, i)))
                return 0;
            const unsigned char* v = row.data() + out->getOffset(&St, i);
            switch (out->getType(&St, i)) {
            case SQL_SHORT: return *reinterpret_cast<const int16_t*>(v);
            case SQL_LONG: return *reinterpret_cast<const int32_t*>(v);
            default: return int(*reinterpret_cast<const int64_t*>(v));
            }
        };
        rs = stmt->openCursor(&St, tra, in, inBuf.data(), out, 0);
        while (rs->fetchNext(&St, row.data()) == IStatus::RESULT_OK) {
            const unsigned char* f = row.data() + out->getOffset(&St, 0);
            const QString field = QString::fromUtf8(reinterpret_cast<const char*>(f) + 2, *reinterpret_cast<const uint16_t*>(f));
            columns[field] = TFBColumnDecl { number(1), number(2), number(3), number(4) };
        }
        rs->close(&St);
        rs = nullptr;
        in->release();
        in = nullptr;
        out->release();
        out = nullptr;
        stmt->free(&St);
    } catch (...) {
        if (rs)
            rs->release();
        if (in)
            in->release();
        if (out)
            out->release();
        if (stmt)
            stmt->release();
        throw;
    }
    return Relations.emplace(relation, std::move(columns)).first->second;
}

void TFBSession::Close(bool drop)
{
    if (!Att)
        return;
    EndCursors(nullptr);
    if (Tra) {
        try {
            Tra->rollback(&St);
        } catch (const FbException&) {
            Tra->release();
        }
        Tra = nullptr;
        Levels.clear();
    }
    Cache.clear();
    Blocks.clear();
    Relations.clear();
    FieldDefs.clear();
    for (auto& w : Statements)
        if (auto p = w.lock())
            p->Free();
    Statements.clear();
    if (drop) {
        IAttachment* att = std::exchange(Att, nullptr);
        Guard([&] { att->dropDatabase(&St); });
        return;
    }
    try {
        Att->detach(&St);
    } catch (const FbException&) {
        Att->release();
    }
    Att = nullptr;
}

class TFBField : public TInterfacedObject, public virtual IDSField {
public:
    TFBField(std::shared_ptr<TFBCursor> cursor, const TFBColumn& column)
        : FCursor(std::move(cursor))
        , FCol(column)
    {
    }

    const TFieldDef& Def() const override { return FCol.Def; }

    bool IsNull() const override { return *reinterpret_cast<const short*>(FCursor->Row() + FCol.NullOffset) != 0; }

    TVariant AsVariant() const override
    {
        const unsigned char* row = FCursor->Row();
        if (*reinterpret_cast<const short*>(row + FCol.NullOffset))
            return TVariant();
        const unsigned char* d = row + FCol.Offset;
        switch (FCol.Type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            const int64_t raw = Raw(d);
            // Four decimals are money's own scale; other decimals stay TBcd.
            if (FCol.Scale == -4)
                return TVariant(Currency::FromRaw(raw));
            if (FCol.Scale < 0)
                return TVariant(TBcd::FromUnscaled(raw, -FCol.Scale));
            if (FCol.Type == SQL_INT64)
                return TVariant(raw);
            return TVariant(int(raw));
        }
        case SQL_TYPE_DATE: return TVariant(TDateTime::FromDays(*reinterpret_cast<const ISC_DATE*>(d) - kDateOffset));
        case SQL_TYPE_TIME: return TVariant(TDateTime::FromMs(*reinterpret_cast<const ISC_TIME*>(d) / 10));
        case SQL_TIMESTAMP: {
            const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(d);
            return TVariant(TDateTime::FromMs((int64_t(ts->timestamp_date) - kDateOffset) * TDateTime::MsPerDay + ts->timestamp_time / 10));
        }
        case SQL_TEXT:
        case SQL_VARYING: {
            if (FCol.CharSet == 1) // OCTETS
                return TVariant(TextBytes(d));
            return TVariant(QString::fromUtf8(TextBytes(d)));
        }
        case SQL_BLOB: {
            const QByteArray bytes = ReadBlob(*reinterpret_cast<const ISC_QUAD*>(d));
            if (FCol.SubType == 1)
                return TVariant(QString::fromUtf8(bytes));
            return TVariant(bytes);
        }
        case SQL_BOOLEAN: return TVariant(*d != FB_FALSE);
        case SQL_FLOAT:
        case SQL_D_FLOAT:
        case SQL_DOUBLE:
            throw EDBError(QStringLiteral("Column %1 holds a floating-point number, which this program does not read").arg(FCol.Def.Name));
        default: throw EDBError(QStringLiteral("Column %1 has a type (%2) this program does not read").arg(FCol.Def.Name).arg(FCol.Type));
        }
    }

    int64_t AsInt64() const override
    {
        if (IsInteger())
            return IsNull() ? 0 : Raw(FCursor->Row() + FCol.Offset);
        return IDSField::AsInt64();
    }
    int32_t AsInteger() const override
    {
        if (IsInteger() && FCol.Type != SQL_INT64)
            return IsNull() ? 0 : int32_t(Raw(FCursor->Row() + FCol.Offset));
        return IDSField::AsInteger();
    }
    Currency AsCurrency() const override
    {
        if (IsNumber() && FCol.Scale >= -4) {
            if (IsNull())
                return Currency();
            int64_t r = 0;
            if (__builtin_mul_overflow(Raw(FCursor->Row() + FCol.Offset), Pow10(4 + FCol.Scale), &r))
                throw EOverflow(FCol.Def.Name);
            return Currency::FromRaw(r);
        }
        return IDSField::AsCurrency();
    }
    QString AsString() const override
    {
        if ((FCol.Type == SQL_VARYING || FCol.Type == SQL_TEXT) && FCol.CharSet != 1)
            return IsNull() ? QString() : QString::fromUtf8(TextBytes(FCursor->Row() + FCol.Offset));
        return IDSField::AsString();
    }

private:
    bool IsNumber() const { return FCol.Type == SQL_SHORT || FCol.Type == SQL_LONG || FCol.Type == SQL_INT64; }
    bool IsInteger() const { return IsNumber() && FCol.Scale == 0; }

    int64_t Raw(const unsigned char* d) const
    {
        switch (FCol.Type) {
        case SQL_SHORT: return *reinterpret_cast<const int16_t*>(d);
        case SQL_LONG: return *reinterpret_cast<const int32_t*>(d);
        default: return *reinterpret_cast<const int64_t*>(d);
        }
    }

    QByteArray TextBytes(const unsigned char* d) const
    {
        if (FCol.Type == SQL_VARYING)
            return QByteArray(reinterpret_cast<const char*>(d) + 2, *reinterpret_cast<const uint16_t*>(d));
        // CHAR values come padded with blanks to their full size.
        qsizetype n = qsizetype(FCol.Length);
        if (FCol.CharSet != 1)
            while (n > 0 && d[n - 1] == ' ')
                --n;
        return QByteArray(reinterpret_cast<const char*>(d), n);
    }

    QByteArray ReadBlob(ISC_QUAD id) const
    {
        auto& s = *FCursor->Session;
        s.CheckOpen();
        return Guard([&] {
            QByteArray out;
            IBlob* blob = s.Att->openBlob(&s.St, FCursor->Tra, &id, 0, nullptr);
            try {
                char buf[32768];
                for (;;) {
                    unsigned got = 0;
                    const int r = blob->getSegment(&s.St, sizeof buf, buf, &got);
                    if (r == IStatus::RESULT_NO_DATA)
                        break;
                    out.append(buf, qsizetype(got));
                }
                blob->close(&s.St);
            } catch (...) {
                blob->release();
                throw;
            }
            return out;
        });
    }

    std::shared_ptr<TFBCursor> FCursor;
    TFBColumn FCol;
};

class TFBDataSet : public TInterfacedObject, public virtual IDS {
public:
    explicit TFBDataSet(std::shared_ptr<TFBCursor> cursor)
        : FCursor(std::move(cursor))
    {
        const auto& cols = FCursor->Prepared->Out;
        for (size_t i = 0; i < cols.size(); ++i) {
            FFields.push_back(std::make_shared<TFBField>(FCursor, cols[i]));
            FIndex.Assign(cols[i].Def.Name, int(i));
        }
    }
    ~TFBDataSet() override { FCursor->Close(); }

    void First() override
    {
        if (!FCursor->Moved && FCursor->Rs)
            return;
        FCursor->Close();
        FCursor->Open();
    }
    bool Eof() const override { return !FCursor->HasRow; }
    void Next() override
    {
        if (!FCursor->HasRow)
            return;
        FCursor->Moved = true;
        FCursor->Fetch();
    }
    bool IsEmpty() const override { return FCursor->Empty || !FCursor->Rs; }
    int FieldCount() const override { return int(FFields.size()); }
    IDSFieldPtr Field(int index) const override
    {
        if (index < 0 || index >= int(FFields.size()))
            throw EDBError(QStringLiteral("Field index %1 is out of range").arg(index));
        return FFields[size_t(index)];
    }
    IDSFieldPtr FieldByName(const QString& name) const override
    {
        auto f = FindField(name);
        if (!f)
            throw EDBError(QStringLiteral("Field %1 not found").arg(name));
        return f;
    }
    IDSFieldPtr FindField(const QString& name) const override
    {
        const int i = FIndex.Find(name);
        return i < 0 ? nullptr : FFields[size_t(i)];
    }
    QStringList FieldNames() const override
    {
        QStringList r;
        for (const auto& f : FFields)
            r << f->FieldName();
        return r;
    }
    TFieldDefs FieldDefs() const override
    {
        TFieldDefs r;
        for (const auto& f : FFields)
            r.push_back(f->Def());
        return r;
    }
    void Close() override
    {
        FCursor->Close();
        FCursor->Empty = true;
    }

private:
    std::shared_ptr<TFBCursor> FCursor;
    std::vector<IDSFieldPtr> FFields;
    TFieldNameIndex FIndex;
};

IDSPtr OpenDataSet(const std::shared_ptr<TFBSession>& s, const std::shared_ptr<TFBPrepared>& p, const TDBParams& params)
{
    s->Changed(*p);
    auto c = std::make_shared<TFBCursor>();
    c->Session = s;
    c->Prepared = p;
    c->Params = params;
    p->Busy = true;
    c->Holds = true;
    c->Open();
    if (s->Cursors.size() > 256)
        std::erase_if(s->Cursors, [](const auto& w) { return w.expired(); });
    s->Cursors.push_back(c);
    return std::make_shared<TFBDataSet>(c);
}

int64_t ExecutePrepared(TFBSession& s, TFBPrepared& p, const TDBParams& params)
{
    s.CheckOpen();
    s.Changed(p);
    if (s.Tra)
        return p.Execute(s.Tra, params);
    ITransaction* t = s.Start(true);
    int64_t n = 0;
    try {
        n = p.Execute(t, params);
    } catch (...) {
        s.End(t, false);
        throw;
    }
    // A failed commit rolls back by itself.
    s.End(t, true);
    return n;
}

// A statement that defines, changes or drops a table or view (a view made
// through Execute, say): what the connection knows of columns is stale after it.
bool IsDefinition(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    for (const char* word : { "CREATE ", "ALTER ", "DROP ", "RECREATE " })
        if (text.startsWith(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// --- Inserts in blocks --------------------------------------------------------------

// "INSERT INTO t (columns) VALUES (?, ...)" with one bound value a mark, as
// the statement builder writes an insert of a shape.
bool IsPlainInsert(const TSQLStatement& s)
{
    static const QString head = QStringLiteral("INSERT INTO ");
    static const QString values = QStringLiteral(" VALUES (");
    if (!s.Text.startsWith(head) || s.Params.empty())
        return false;
    const qsizetype at = s.Text.indexOf(values);
    if (at < 0 || !s.Text.endsWith(u')'))
        return false;
    size_t marks = 0;
    for (qsizetype i = at + values.size(); i < s.Text.size() - 1; ++i) {
        const QChar c = s.Text[i];
        if (c == u'?')
            ++marks;
        else if (c != u',' && c != u' ')
            return false;
    }
    return marks == s.Params.size();
}

// The declared type of a block's parameter that takes a value as the
// column's own parameter does; empty for a type a block does not carry.
QString BlockParamType(const TFBColumn& c)
{
    const auto number = [&](const char* plain, int digits) {
        return c.Scale == 0 ? QString::fromLatin1(plain) : QStringLiteral("NUMERIC(%1, %2)").arg(digits).arg(-c.Scale);
    };
    switch (c.Type) {
    case SQL_SHORT: return number("SMALLINT", 4);
    case SQL_LONG: return number("INTEGER", 9);
    case SQL_INT64: return number("BIGINT", 18);
    case SQL_TYPE_DATE: return QStringLiteral("DATE");
    case SQL_TYPE_TIME: return QStringLiteral("TIME");
    case SQL_TIMESTAMP: return QStringLiteral("TIMESTAMP");
    case SQL_BOOLEAN: return QStringLiteral("BOOLEAN");
    case SQL_DOUBLE: return QStringLiteral("DOUBLE PRECISION");
    case SQL_FLOAT: return QStringLiteral("FLOAT");
    case SQL_VARYING: {
        const char* charSet = c.CharSet == 0 ? "NONE" : c.CharSet == 1 ? "OCTETS" : c.CharSet == 2 ? "ASCII" : c.CharSet == 3 ? "UNICODE_FSS"
            : c.CharSet == 4                                                                                ? "UTF8"
                                                                                                            : nullptr;
        const unsigned chars = c.Length / unsigned(BytesPerChar(c.CharSet));
        if (!charSet || chars == 0)
            return QString();
        return QStringLiteral("VARCHAR(%1) CHARACTER SET %2").arg(chars).arg(QLatin1String(charSet));
    }
    default: return QString();
    }
}

TFBSession::TInsertBlocks& TFBSession::InsertBlocks(const QString& rowSql, const std::shared_ptr<TFBPrepared>& row)
{
    auto it = Blocks.find(rowSql);
    if (it != Blocks.end() && it->second.Row->IsPrepared())
        return it->second;
    TInsertBlocks b;
    b.Row = row && row->IsPrepared() && row->SQL == rowSql ? row : PrepareOwn(rowSql);
    const auto& in = b.Row->In();
    bool typed = Remote && !in.empty();
    for (const TFBColumn& c : in)
        typed = typed && !BlockParamType(c).isEmpty();
    if (typed) {
        // Within what one statement and one message of Firebird 3 take.
        constexpr size_t kMaxRows = 64, kMaxText = 48000, kMaxMessage = 30000, kMaxParams = 1200;
        // A row's insert, its parameters' declarations and its condition.
        const size_t text = size_t(rowSql.size()) + in.size() * 48 + 20;
        b.MaxRows = int(std::min({ kMaxRows, kMaxText / text, kMaxMessage / std::max<size_t>(1, b.Row->InLength()), (kMaxParams - 1) / in.size() }));
        b.MaxRows = std::max(1, b.MaxRows);
    }
    return Blocks.insert_or_assign(rowSql, std::move(b)).first->second;
}

std::shared_ptr<TFBPrepared> TFBSession::InsertBlock(TInsertBlocks& b, const QString& rowSql, int rows)
{
    if (auto it = b.ByRows.lower_bound(rows); it != b.ByRows.end())
        return it->second;
    const int capacity = std::min(b.MaxRows, int(std::bit_ceil(unsigned(rows))));
    const auto& in = b.Row->In();
    const TSQLParamMarks& rowMarks = b.Row->Marks();
    const qsizetype valuesAt = rowSql.indexOf(QStringLiteral(" VALUES ("));
    const QString head = rowSql.left(valuesAt);
    QString text = QStringLiteral("EXECUTE BLOCK (");
    TSQLParamMarks marks;
    marks.Relations = rowMarks.Relations;
    size_t index = 0;
    for (int r = 0; r < capacity; ++r)
        for (size_t c = 0; c < in.size(); ++c, ++index) {
            if (index)
                text += QStringLiteral(", ");
            text += QStringLiteral("P%1 %2 = ?").arg(index).arg(BlockParamType(in[c]));
            TSQLParamMarks::Mark m = c < rowMarks.Marks.size() ? rowMarks.Marks[c] : TSQLParamMarks::Mark();
            m.Index = int(index);
            m.Name.clear();
            marks.Marks.push_back(std::move(m));
        }
    text += QStringLiteral(", N INTEGER = ?) AS BEGIN\n");
    TSQLParamMarks::Mark count;
    count.Index = int(index);
    marks.Marks.push_back(std::move(count));
    index = 0;
    for (int r = 0; r < capacity; ++r) {
        if (r)
            text += QStringLiteral("IF (N > %1) THEN ").arg(r);
        text += head + QStringLiteral(" VALUES (");
        for (size_t c = 0; c < in.size(); ++c, ++index)
            text += (c ? QStringLiteral(", :P") : QStringLiteral(":P")) + QString::number(index);
        text += QStringLiteral(");\n");
    }
    text += QStringLiteral("END");
    marks.Text = text;
    marks.PositionalCount = int(marks.Marks.size());
    std::shared_ptr<TFBPrepared> p;
    try {
        p = std::make_shared<TFBPrepared>(this, text, std::move(marks));
    } catch (const EDBError&) {
        // Too large for this database after all: smaller blocks.
        b.MaxRows = std::max(1, capacity / 2);
        return nullptr;
    }
    const auto& to = p->In();
    if (to.empty() || to.back().Type != SQL_LONG || to.back().Scale != 0)
        throw EDBError(QStringLiteral("The block's row count is not an integer: %1").arg(rowSql.left(120)));
    p->BlockRows = size_t(capacity);
    Track(p);
    b.ByRows.emplace(capacity, p);
    return p;
}

// The rows the next block writes: as many of those left as a block takes.
int BlockRows(size_t left, int maxRows)
{
    if (left < 2 || maxRows < 2)
        return 1;
    return int(std::min<size_t>(left, size_t(maxRows)));
}

void TFBSession::WriteInserts(ITransaction* tra, const std::vector<TSQLStatement>& rows)
{
    if (rows.empty())
        return;
    TInsertBlocks& b = InsertBlocks(rows.front().Text);
    std::vector<const TSQLStatement*> row;
    row.reserve(rows.size());
    for (const TSQLStatement& r : rows)
        row.push_back(&r);
    size_t done = 0;
    while (done < rows.size()) {
        const int size = BlockRows(rows.size() - done, b.MaxRows);
        std::shared_ptr<TFBPrepared> p = size == 1 ? b.Row : InsertBlock(b, rows.front().Text, size);
        if (!p)
            continue;
        p->ExecuteRows(tra, row.data() + done, size_t(size));
        done += size_t(size);
    }
}

void TFBSession::WriteMessages(ITransaction* tra, const std::shared_ptr<TFBPrepared>& row, const unsigned char* const* messages, size_t count)
{
    TInsertBlocks& b = InsertBlocks(row->SQL, row);
    const std::vector<TFBColumn>& in = row->In();
    std::vector<uint64_t> block;
    size_t done = 0;
    while (done < count) {
        const int size = BlockRows(count - done, b.MaxRows);
        std::shared_ptr<TFBPrepared> p = size == 1 ? nullptr : InsertBlock(b, row->SQL, size);
        if (size > 1 && !p)
            continue;
        // A block's parameter is declared as its column's (BlockParamType),
        // so a value's bytes are the same in both messages.
        const auto& to = p ? p->In() : in;
        bool same = p && to.size() == in.size() * p->BlockRows + 1;
        for (size_t i = 0; same && i + 1 < to.size(); ++i) {
            const TFBColumn& a = in[i % in.size()];
            same = to[i].Type == a.Type && to[i].Scale == a.Scale && to[i].Length == a.Length && to[i].CharSet == a.CharSet;
        }
        if (!same) {
            row->ExecuteMessage(tra, messages[done++]);
            continue;
        }
        block.assign((p->InLength() + 7) / 8, 0);
        auto* message = reinterpret_cast<unsigned char*>(block.data());
        size_t index = 0;
        for (int r = 0; r < size; ++r) {
            const unsigned char* from = messages[done + size_t(r)];
            for (const TFBColumn& c : in) {
                const TFBColumn& t = to[index++];
                short isNull;
                memcpy(&isNull, from + c.NullOffset, sizeof isNull);
                memcpy(message + t.NullOffset, &isNull, sizeof isNull);
                if (isNull)
                    continue;
                size_t bytes = c.Length;
                if (c.Type == SQL_VARYING) {
                    uint16_t length;
                    memcpy(&length, from + c.Offset, sizeof length);
                    bytes = sizeof(uint16_t) + length;
                }
                memcpy(message + t.Offset, from + c.Offset, bytes);
            }
        }
        p->SetBlockCount(message, size_t(size));
        p->ExecuteMessage(tra, message);
        done += size_t(size);
    }
}

// --- Transactions -------------------------------------------------------------------

class TFBTransaction : public TInterfacedObject, public virtual IDBTransaction {
public:
    TFBTransaction(std::shared_ptr<TFBSession> session, size_t level, uint64_t id)
        : FSession(std::move(session))
        , FLevel(level)
        , FId(id)
    {
    }
    ~TFBTransaction() override
    {
        if (IsActive()) {
            try {
                Rollback();
            } catch (...) {
            }
        }
    }

    bool IsActive() const override
    {
        const auto& l = FSession->Levels;
        return FSession->Att && FLevel < l.size() && l[FLevel] == FId;
    }

    void Commit() override
    {
        if (!IsActive())
            throw EDBError(QStringLiteral("The transaction is no longer active"));
        auto& s = *FSession;
        if (s.Levels.size() != FLevel + 1)
            throw EDBError(QStringLiteral("A transaction started inside this one is still active"));
        if (FLevel == 0) {
            s.EndCursors(s.Tra);
            Guard([&] { s.Tra->commit(&s.St); });
            s.Tra = nullptr;
        } else {
            Guard([&] { s.Att->execute(&s.St, s.Tra, 0, SavepointSQL("RELEASE SAVEPOINT").constData(), kDialect, nullptr, nullptr, nullptr, nullptr); });
        }
        s.Levels.pop_back();
    }

    void Rollback() override
    {
        if (!IsActive())
            throw EDBError(QStringLiteral("The transaction is no longer active"));
        auto& s = *FSession;
        // What was read inside may have been written inside.
        ++s.AllChanges;
        // Rolling back undoes everything started inside it as well.
        if (FLevel == 0) {
            s.EndCursors(s.Tra);
            s.Levels.clear();
            ITransaction* t = s.Tra;
            s.Tra = nullptr;
            try {
                t->rollback(&s.St);
            } catch (const FbException& e) {
                t->release();
                throw ToError(e);
            }
            return;
        }
        s.Levels.resize(FLevel);
        Guard([&] {
            s.Att->execute(&s.St, s.Tra, 0, SavepointSQL("ROLLBACK TO SAVEPOINT").constData(), kDialect, nullptr, nullptr, nullptr, nullptr);
            s.Att->execute(&s.St, s.Tra, 0, SavepointSQL("RELEASE SAVEPOINT").constData(), kDialect, nullptr, nullptr, nullptr, nullptr);
        });
    }

private:
    QByteArray SavepointSQL(const char* verb) const { return QByteArray(verb) + " TESSALY_SP" + QByteArray::number(qulonglong(FLevel)); }

    std::shared_ptr<TFBSession> FSession;
    size_t FLevel;
    uint64_t FId;
};

// --- Statements handed out ----------------------------------------------------------

class TFBStatement : public TInterfacedObject, public virtual IDBStatement {
public:
    TFBStatement(std::shared_ptr<TFBSession> s, std::shared_ptr<TFBPrepared> p)
        : FSession(std::move(s))
        , FPrepared(std::move(p))
    {
    }
    QString SQL() const override { return FPrepared->SQL; }
    int64_t Execute(const TDBParams& params) override { return ExecutePrepared(*FSession, *FPrepared, params); }
    IDSPtr Open(const TDBParams& params) override
    {
        FSession->CheckOpen();
        // One prepared statement reads one cursor at a time.
        auto p = FPrepared->Busy ? FSession->PrepareOwn(FPrepared->SQL) : FPrepared;
        return OpenDataSet(FSession, p, params);
    }

private:
    std::shared_ptr<TFBSession> FSession;
    std::shared_ptr<TFBPrepared> FPrepared;
};

// --- The connection -----------------------------------------------------------------

TDBParams WithClauseParams(const TSQLStatement& s, const TDBParams& params)
{
    if (!params.Positional().empty())
        throw EDBError(QStringLiteral("A built statement carries its own values; only named values may be added"));
    TDBParams r(s.Params);
    for (const auto& n : params.Names())
        r.Set(n, *params.Find(n));
    return r;
}

// A layout over a statement of its own, which only the owner executes; its
// description is read by the threads that encode.
class TFBInsertLayout final : public IDBInsertLayout {
public:
    TFBInsertLayout(std::shared_ptr<TFBPrepared> p, QString table)
        : P(std::move(p))
        , FTable(std::move(table))
        , FLength((P->InLength() + 7) / 8 * 8)
    {
    }
    const QString& Text() const override { return P->SQL; }
    const QString& Table() const override { return FTable; }
    size_t Length() const override { return FLength; }
    int Mark(const QString& column) const override
    {
        const auto& marks = P->Marks().Marks;
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i].Field.compare(column, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    // Packed: per column its null flag (a byte), then unless null its
    // bytes, a text as its length and the bytes it takes.
    bool Encode(const std::vector<TVariant>& values, std::vector<unsigned char>& packed) const override
    {
        const auto& in = P->In();
        if (values.size() != in.size())
            return false;
        thread_local std::vector<uint64_t> scratch;
        scratch.assign(FLength / 8, 0);
        auto* message = reinterpret_cast<unsigned char*>(scratch.data());
        try {
            for (size_t i = 0; i < values.size(); ++i)
                P->EncodeValue(nullptr, i, values[i], message);
        } catch (const EDBError&) {
            return false;
        }
        for (const TFBColumn& c : in) {
            const bool isNull = *reinterpret_cast<const short*>(message + c.NullOffset) != 0;
            packed.push_back(isNull ? 1 : 0);
            if (isNull)
                continue;
            const unsigned char* data = message + c.Offset;
            const size_t bytes = c.Type == SQL_VARYING ? sizeof(uint16_t) + *reinterpret_cast<const uint16_t*>(data) : c.Length;
            packed.insert(packed.end(), data, data + bytes);
        }
        return true;
    }
    size_t Unpack(const unsigned char* packed, unsigned char* message) const override
    {
        const unsigned char* at = packed;
        for (const TFBColumn& c : P->In()) {
            const bool isNull = *at++ != 0;
            *reinterpret_cast<short*>(message + c.NullOffset) = isNull ? -1 : 0;
            if (isNull)
                continue;
            size_t bytes = c.Length;
            if (c.Type == SQL_VARYING) {
                uint16_t length;
                memcpy(&length, at, sizeof length);
                bytes = sizeof(uint16_t) + length;
            }
            memcpy(message + c.Offset, at, bytes);
            at += bytes;
        }
        return size_t(at - packed);
    }
    void SetKey(unsigned char* message, int mark, int64_t key) const override
    {
        const TFBColumn& c = P->In()[size_t(mark)];
        const bool fits = c.Scale == 0 && (c.Type == SQL_INT64 || (c.Type == SQL_LONG && key >= INT32_MIN && key <= INT32_MAX));
        if (!fits)
            throw EDBError(QStringLiteral("Key %1 does not fit %2").arg(key).arg(c.Column.isEmpty() ? QString::number(mark + 1) : c.Column));
        *reinterpret_cast<short*>(message + c.NullOffset) = 0;
        if (c.Type == SQL_INT64)
            *reinterpret_cast<int64_t*>(message + c.Offset) = key;
        else
            *reinterpret_cast<int32_t*>(message + c.Offset) = int32_t(key);
    }

    std::shared_ptr<TFBPrepared> P;

private:
    QString FTable;
    size_t FLength;
};

class TFBConnection : public TInterfacedObject, public virtual IDBConnection, public virtual IDBLaidOutInserts {
public:
    // The attachment closes with Close, or when its last user (connection,
    // dataset, statement or transaction) is released.
    explicit TFBConnection(std::shared_ptr<TFBSession> s)
        : FSession(std::move(s))
    {
    }

    QString DatabaseName() const override { return FSession->Name; }
    bool Connected() const override { return FSession->Att != nullptr; }
    void Close() override { FSession->Close(); }
    // Removes the database itself; the connection is closed after.
    void Drop()
    {
        FSession->CheckOpen();
        FSession->Close(true);
    }

    IDBTransactionPtr StartTransaction() override { return Begin(WriteTpb()); }
    IDBTransactionPtr StartSnapshot() override { return Begin(SnapshotTpb()); }
    IDBTransactionPtr StartNoWait() override { return Begin(NoWaitTpb()); }

    IDBTransactionPtr Begin(const std::vector<unsigned char>& tpb)
    {
        auto& s = *FSession;
        s.CheckOpen();
        const uint64_t id = s.NextLevelId++;
        const size_t level = s.Levels.size();
        if (level == 0) {
            s.Tra = s.Start(tpb);
        } else {
            const QByteArray sql = "SAVEPOINT TESSALY_SP" + QByteArray::number(qulonglong(level));
            Guard([&] { s.Att->execute(&s.St, s.Tra, 0, sql.constData(), kDialect, nullptr, nullptr, nullptr, nullptr); });
        }
        s.Levels.push_back(id);
        return std::make_shared<TFBTransaction>(FSession, level, id);
    }
    bool InTransaction() const override { return FSession->Tra != nullptr; }

    IDBStatementPtr Prepare(const QString& sql) override { return std::make_shared<TFBStatement>(FSession, FSession->PrepareOwn(sql)); }

    int64_t Execute(const QString& sql, const TDBParams& params) override
    {
        if (IsDefinition(sql)) {
            // As ExecuteDDL: statements prepared before hold the objects
            // the definition may change or drop.
            FSession->TrimCache();
            FSession->Relations.clear();
            FSession->FieldDefs.clear();
            FSession->IsTable.clear();
        }
        auto p = FSession->Prepared(sql);
        return ExecutePrepared(*FSession, *p, params);
    }
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        const TSQLStatement s = RenderSQL(clause);
        return Execute(s.Text, WithClauseParams(s, params));
    }
    void ExecuteAll(const ISQLClausesPtr& list) override
    {
        auto& s = *FSession;
        s.CheckOpen();
        ITransaction* own = s.Tra ? nullptr : s.Start(true);
        ITransaction* tra = own ? own : s.Tra;
        try {
            // A run of inserts of one text goes in blocks; the run is held to
            // a bound so that a long list takes little memory at once. Each
            // statement moves its own table's count, as one executed alone.
            constexpr size_t kRun = 4096;
            std::vector<TSQLStatement> run;
            auto flush = [&] {
                if (run.empty())
                    return;
                const QString target = DMLTarget(run.front().Text);
                if (target.isEmpty())
                    ++s.AllChanges;
                else
                    ++s.TableChanges[target];
                s.WriteInserts(tra, run);
                run.clear();
            };
            // The rows of a shape share its text: it is checked once (the
            // copy held keeps the text where it is).
            QString plain;
            for (int i = 0; i < list->Count(); ++i) {
                TSQLStatement st = RenderSQL(list->Get(i));
                if ((!plain.isNull() && st.Text.constData() == plain.constData()) || IsPlainInsert(st)) {
                    plain = st.Text;
                    if (!run.empty() && run.front().Text.constData() != st.Text.constData() && run.front().Text != st.Text)
                        flush();
                    run.push_back(std::move(st));
                    if (run.size() >= kRun)
                        flush();
                    continue;
                }
                flush();
                const TDBParams params(st.Params);
                const auto p = s.Prepared(st.Text);
                s.Changed(*p);
                p->Execute(tra, params, false);
            }
            flush();
        } catch (...) {
            s.End(own, false);
            throw;
        }
        s.End(own, true);
    }
    IDBInsertLayoutPtr InsertLayout(const TSQLStatement& row) override
    {
        auto& s = *FSession;
        s.CheckOpen();
        if (!IsPlainInsert(row))
            return nullptr;
        auto p = s.PrepareOwn(row.Text);
        if (p->In().size() != row.Params.size() || p->Marks().Marks.size() != row.Params.size())
            return nullptr;
        for (const TFBColumn& c : p->In())
            if (c.Type == SQL_BLOB || c.Type == SQL_TEXT)
                return nullptr;
        return std::make_shared<TFBInsertLayout>(std::move(p), DMLTarget(row.Text));
    }
    void ExecuteLaidOut(const IDBInsertLayout& layout, const unsigned char* const* rows, size_t count) override
    {
        auto& s = *FSession;
        s.CheckOpen();
        const auto* fb = dynamic_cast<const TFBInsertLayout*>(&layout);
        if (!fb)
            throw EDBError(QStringLiteral("The rows were laid out for another connection"));
        if (count == 0)
            return;
        ITransaction* own = s.Tra ? nullptr : s.Start(true);
        ITransaction* tra = own ? own : s.Tra;
        try {
            if (fb->Table().isEmpty())
                ++s.AllChanges;
            else
                ++s.TableChanges[fb->Table()];
            if (s.Remote)
                s.WriteMessages(tra, fb->P, rows, count);
            else
                for (size_t i = 0; i < count; ++i)
                    fb->P->ExecuteMessage(tra, rows[i]);
        } catch (...) {
            s.End(own, false);
            throw;
        }
        s.End(own, true);
    }
    IDSPtr Open(const QString& sql, const TDBParams& params) override { return OpenDataSet(FSession, FSession->Prepared(sql), params); }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        const TSQLStatement s = RenderSQL(clause);
        return Open(s.Text, WithClauseParams(s, params));
    }

    void ExecuteDDL(const QString& sql) override { ExecuteDDL(QStringList { sql }); }

    void ExecuteDDL(const QStringList& statements) override
    {
        auto& s = *FSession;
        s.CheckOpen();
        // Prepared statements hold the tables they name; a definition that
        // changes or drops a table needs them released.
        s.TrimCache();
        s.Relations.clear();
        s.FieldDefs.clear();
        s.IsTable.clear();
        ++s.AllChanges;
        ITransaction* t = s.Start(true);
        try {
            for (const auto& sql : statements) {
                const QByteArray text = sql.toUtf8();
                Guard([&] { s.Att->execute(&s.St, t, unsigned(text.size()), text.constData(), kDialect, nullptr, nullptr, nullptr, nullptr); },
                    statements.size() > 1 ? sql.left(120) : QString());
            }
        } catch (...) {
            s.End(t, false);
            throw;
        }
        s.End(t, true);
    }

    std::optional<uint64_t> ChangeCount(const QString& table) override
    {
        auto& s = *FSession;
        s.CheckOpen();
        const QString name = table.toUpper();
        auto known = s.IsTable.find(name);
        if (known == s.IsTable.end()) {
            auto ds = Open(QStringLiteral("SELECT RDB$VIEW_BLR IS NULL FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), { name });
            known = s.IsTable.emplace(name, !ds->Eof() && ds->Field(0)->AsBoolean()).first;
        }
        if (!known->second)
            return std::nullopt;
        const auto changes = s.TableChanges.find(name);
        return s.AllChanges + (changes == s.TableChanges.end() ? 0 : changes->second);
    }

    TFieldDefs GetFieldDefs(const QString& table) override
    {
        FSession->CheckOpen();
        const QString name = table.toUpper();
        const auto now = std::chrono::steady_clock::now();
        if (const auto known = FSession->FieldDefs.find(name);
            known != FSession->FieldDefs.end() && now - known->second.Read < TFBSession::kFieldDefsAge)
            return known->second.Defs;
        TFieldDefs defs = ReadFieldDefs(name);
        if (defs.empty())
            FSession->FieldDefs.erase(name);
        else
            FSession->FieldDefs.insert_or_assign(name, TFBSession::TKeptFieldDefs { defs, now });
        return defs;
    }

    TFieldDefs ReadFieldDefs(const QString& table)
    {
        static const QString sql = QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION, "
            "F.RDB$CHARACTER_LENGTH, RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION");
        TFieldDefs defs;
        auto ds = Open(sql, { table });
        for (; !ds->Eof(); ds->Next()) {
            TFieldDef d;
            d.Name = ds->Field(0)->AsString();
            const int type = ds->Field(1)->AsInteger();
            const int scale = ds->Field(3)->AsInteger();
            const int precision = ds->Field(4)->AsInteger();
            d.Required = ds->Field(6)->AsInteger() != 0 || ds->Field(7)->AsInteger() != 0;
            const auto number = [&](TFieldType plain, int digits) {
                d.DataType = scale < 0 ? TFieldType::Decimal : plain;
                d.Precision = (scale < 0 && precision > 0) ? precision : digits;
                d.Scale = -scale;
            };
            switch (type) {
            case 7: number(TFieldType::SmallInt, 4); break;
            case 8: number(TFieldType::Integer, 9); break;
            case 16: number(TFieldType::BigInt, 18); break;
            case 10:
            case 11:
            case 27: d.DataType = TFieldType::Float; break;
            case 12: d.DataType = TFieldType::Date; break;
            case 13: d.DataType = TFieldType::Time; break;
            case 35: d.DataType = TFieldType::DateTime; break;
            case 14:
                d.DataType = TFieldType::FixedChar;
                d.Size = ds->Field(5)->AsInteger();
                break;
            case 37:
                d.DataType = TFieldType::String;
                d.Size = ds->Field(5)->AsInteger();
                break;
            case 261: d.DataType = ds->Field(2)->AsInteger() == 1 ? TFieldType::Memo : TFieldType::Blob; break;
            case 23: d.DataType = TFieldType::Boolean; break;
            default: d.DataType = TFieldType::Unknown; break;
            }
            defs.push_back(d);
        }
        return defs;
    }

    int64_t NextValue(const QString& series) override { return Reserve(series, 1); }

    int64_t Reserve(const QString& series, int count) override { return ReserveEach({ { series, count } }).front(); }

    // One statement for every series asked (each a round trip through a
    // server), reading no table: see TFBDatabase::ValueSQL.
    std::vector<int64_t> ReserveEach(const std::vector<std::pair<QString, int>>& blocks) override
    {
        if (blocks.empty())
            return {};
        QStringList values;
        for (const auto& [series, count] : blocks) {
            if (count < 1)
                throw EDBError(QStringLiteral("A block of keys needs at least one key"));
            CheckSQLIdentifier(series);
            values << QStringLiteral("GEN_ID(%1, %2)").arg(series).arg(count);
        }
        const IDSPtr ds = Open(TFBDatabase::ValueSQL(values), TDBParams());
        std::vector<int64_t> first;
        for (size_t i = 0; i < blocks.size(); ++i)
            first.push_back(ds->Field(int(i))->AsInt64() - blocks[i].second + 1);
        return first;
    }

    std::shared_ptr<TFBSession> Session() const { return FSession; }

private:
    std::shared_ptr<TFBSession> FSession;
};

std::vector<unsigned char> Dpb(const TDBConnectionParams& p, bool create)
{
    ThrowStatusWrapper st(Master()->getStatus());
    IXpbBuilder* b = Util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    b->insertString(&st, isc_dpb_user_name, p.UserName.toUtf8().constData());
    if (!p.Password.isEmpty())
        b->insertString(&st, isc_dpb_password, p.Password.toUtf8().constData());
    if (!p.Role.isEmpty())
        b->insertString(&st, isc_dpb_sql_role_name, p.Role.toUtf8().constData());
    b->insertString(&st, isc_dpb_lc_ctype, "UTF8");
    b->insertTag(&st, isc_dpb_utf8_filename);
    if (p.IsEmbedded())
        b->insertString(&st, isc_dpb_config, "Providers=Engine12");
    if (p.NoDatabaseTriggers)
        b->insertInt(&st, isc_dpb_no_db_triggers, 1);
    if (create) {
        b->insertInt(&st, isc_dpb_sql_dialect, int(kDialect));
        b->insertInt(&st, isc_dpb_page_size, p.PageSize);
        b->insertString(&st, isc_dpb_set_db_charset, "UTF8");
        if (!p.ForcedWrites)
            b->insertInt(&st, isc_dpb_force_write, 0);
    }
    std::vector<unsigned char> r(b->getBuffer(&st), b->getBuffer(&st) + b->getBufferLength(&st));
    b->dispose();
    st.dispose();
    return r;
}

IDBConnectionPtr Attach(const TDBConnectionParams& params, bool create)
{
    const QString name = params.Database.trimmed();
    if (name.isEmpty())
        throw EDBError(QStringLiteral("No database was named"));
    if (params.IsEmbedded()) {
        const QFileInfo fi(name);
        if (create && fi.exists())
            throw EDBError(QStringLiteral("Cannot create the database %1: the file already exists").arg(name));
        if (!create && !fi.exists())
            throw EDBError(QStringLiteral("Cannot open the database %1: the file does not exist").arg(name));
        if (!create && !fi.isFile())
            throw EDBError(QStringLiteral("Cannot open the database %1: it is not a file").arg(name));
    }
    // Firebird's own words for this ("Your user name and password are not
    // defined") name neither the setting nor who can give the account.
    if (!params.IsEmbedded() && params.Password.isEmpty())
        throw EDBError(QStringLiteral("No password is set for the database account %1 that signs in to %2. Set Database/Password in %3 (or "
                                      "TESSALY_DB_PASSWORD); the office's administrator makes the account with: Tessaly --create-server-account %2")
                           .arg(params.UserName, name, TDBConnectionParams::SettingsFilePath()));
    auto session = std::make_shared<TFBSession>(name);
    session->Remote = !params.IsEmbedded();
    const auto dpb = Dpb(params, create);
    const QByteArray path = name.toUtf8();
    IProvider* provider = Master()->getDispatcher();
    try {
        session->Att = create ? provider->createDatabase(&session->St, path.constData(), unsigned(dpb.size()), dpb.data())
                              : provider->attachDatabase(&session->St, path.constData(), unsigned(dpb.size()), dpb.data());
    } catch (const FbException& e) {
        provider->release();
        EDBError error = ToError(e, (create ? QStringLiteral("Cannot create the database %1") : QStringLiteral("Cannot open the database %1")).arg(name));
        // The engine in another process holds the file ("Database already
        // opened with engine instance, incompatible with current").
        if (params.IsEmbedded() && std::find(error.ErrorCodes().begin(), error.ErrorCodes().end(), int64_t(isc_already_opened)) != error.ErrorCodes().end())
            throw EDBError(QStringLiteral("Cannot open the database %1: the company file is open in another program. A company file opened "
                                          "directly serves one program at a time; several users share a company through a Firebird server, "
                                          "each opening it as host:/path (for example localhost:%2).")
                               .arg(name, QFileInfo(name).absoluteFilePath()),
                error.SQLCode(), error.ErrorCodes());
        throw error;
    }
    provider->release();
    return std::make_shared<TFBConnection>(session);
}

} // namespace

IDBConnectionPtr TFBDatabase::Open(const TDBConnectionParams& params)
{
    return Attach(params, false);
}

IDBConnectionPtr TFBDatabase::Create(const TDBConnectionParams& params)
{
    return Attach(params, true);
}

QString TFBDatabase::ValueSQL(const QString& expression)
{
    return QStringLiteral("EXECUTE BLOCK RETURNS (V BIGINT) AS BEGIN V = %1; SUSPEND; END").arg(expression);
}

QString TFBDatabase::ValueSQL(const QStringList& expressions)
{
    QStringList outputs, sets;
    for (int i = 0; i < expressions.size(); ++i) {
        outputs << QStringLiteral("V%1 BIGINT").arg(i);
        sets << QStringLiteral("V%1 = %2;").arg(i).arg(expressions[i]);
    }
    return QStringLiteral("EXECUTE BLOCK RETURNS (%1) AS BEGIN %2 SUSPEND; END").arg(outputs.join(QStringLiteral(", ")), sets.join(QLatin1Char(' ')));
}

namespace {

// Threads of this process, each by its id and its start time (an id may be
// taken again by a later thread).
using TFBThreads = std::set<std::pair<int64_t, QByteArray>>;

// The threads of this process now.
TFBThreads FBProcessThreads()
{
    TFBThreads threads;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // ended meanwhile
        // "tid (name) state ...": the start time is the 22nd field, the 20th
        // after the name (which may hold spaces).
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 19)
            threads.emplace(tid.toLongLong(), fields[19]);
    }
    return threads;
}

// A service of the engine that serves the database: in-process for a local
// file, the server's service manager for "host:path".
//
// In-process, the engine runs the service on a thread of its own, which
// reports the service's end before it has let go of the service's last
// pieces. A program that goes on to end at once (the engine then frees its
// memory) may meet that thread still in the service and crash as it exits.
// So the service is over here only once the threads its start made have
// ended.
class TFBService {
public:
    explicit TFBService(const TDBConnectionParams& params)
        : FSt(Master()->getStatus())
    {
        const QString name = params.Database.trimmed();
        QString manager = QStringLiteral("service_mgr");
        FDatabase = name;
        if (!params.IsEmbedded()) {
            const qsizetype colon = name.indexOf(u':');
            manager = name.left(colon + 1) + manager;
            FDatabase = name.mid(colon + 1);
        }
        IXpbBuilder* b = Util()->getXpbBuilder(&FSt, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        b->insertString(&FSt, isc_spb_user_name, params.UserName.toUtf8().constData());
        if (!params.Password.isEmpty())
            b->insertString(&FSt, isc_spb_password, params.Password.toUtf8().constData());
        b->insertTag(&FSt, isc_spb_utf8_filename);
        if (params.IsEmbedded())
            b->insertString(&FSt, isc_spb_config, "Providers=Engine12");
        IProvider* provider = Master()->getDispatcher();
        try {
            FService = provider->attachServiceManager(&FSt, manager.toUtf8().constData(), b->getBufferLength(&FSt), b->getBuffer(&FSt));
        } catch (const FbException& e) {
            provider->release();
            b->dispose();
            throw ToError(e, QStringLiteral("Cannot reach the database service for %1").arg(name));
        }
        provider->release();
        b->dispose();
        FInProcess = params.IsEmbedded();
    }
    ~TFBService()
    {
        if (FService) {
            try {
                FService->detach(&FSt);
            } catch (const FbException&) {
                FService->release();
            }
        }
        FSt.dispose();
        // Bounded: a thread of the program's own that its start happened to
        // meet is not waited for longer.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!FStarted.empty() && std::chrono::steady_clock::now() < until) {
            const auto now = FBProcessThreads();
            std::erase_if(FStarted, [&](const auto& t) { return !now.contains(t); });
            if (!FStarted.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    TFBService(const TFBService&) = delete;
    TFBService& operator=(const TFBService&) = delete;

    const QString& Database() const { return FDatabase; }

    void Start(IXpbBuilder* spb)
    {
        const TFBThreads before = FInProcess ? FBProcessThreads() : TFBThreads();
        FService->start(&FSt, spb->getBufferLength(&FSt), spb->getBuffer(&FSt));
        if (FInProcess)
            for (const auto& t : FBProcessThreads())
                if (!before.contains(t))
                    FStarted.insert(t);
    }

    // Starts the action with the parameters fill adds to its block, then
    // drains its output into sink, feeding it in (see Drain).
    void Run(unsigned char action, const std::function<void(ThrowStatusWrapper&, IXpbBuilder*)>& fill, unsigned char item,
        const std::function<void(const char*, unsigned)>& sink, QIODevice* in = nullptr)
    {
        IXpbBuilder* b = Util()->getXpbBuilder(&FSt, IXpbBuilder::SPB_START, nullptr, 0);
        try {
            b->insertTag(&FSt, action);
            fill(FSt, b);
            Start(b);
        } catch (...) {
            b->dispose();
            throw;
        }
        b->dispose();
        Drain(item, sink, in);
    }

    // Runs the service to its end, handing each piece of its output to sink
    // (item isc_info_svc_to_eof: the data stream; isc_info_svc_line: text).
    // With in, the service reads its input from this program: each request
    // for input (isc_info_svc_stdin) is answered from in, an empty answer at
    // its end. What the service fails with is raised by the query that
    // learns of it.
    void Drain(unsigned char item, const std::function<void(const char*, unsigned)>& sink, QIODevice* in = nullptr)
    {
        // The engine reads the buffers' lengths as 16 bits.
        constexpr unsigned kChunk = 32000;
        std::vector<unsigned char> buffer(32 * 1024);
        std::vector<unsigned char> send;
        std::vector<unsigned char> items { item };
        if (in)
            items.insert(items.begin(), isc_info_svc_stdin);
        for (;;) {
            FService->query(&FSt, unsigned(send.size()), send.empty() ? nullptr : send.data(), unsigned(items.size()), items.data(),
                unsigned(buffer.size()), buffer.data());
            send.clear();
            const unsigned char* p = buffer.data();
            const unsigned char* end = p + buffer.size();
            bool more = false;
            unsigned got = 0, wanted = 0;
            while (p < end && *p != isc_info_end) {
                const unsigned char tag = *p++;
                if (tag == isc_info_truncated) {
                    more = true; // nothing follows in this answer
                    break;
                }
                if (tag == isc_info_data_not_ready || tag == isc_info_svc_timeout) {
                    more = true;
                    continue;
                }
                if (in && tag == isc_info_svc_stdin) {
                    wanted = unsigned(isc_portable_integer(p, 4));
                    p += 4;
                    continue;
                }
                if (tag != item)
                    throw EDBError(QStringLiteral("The database service answered with an unexpected item %1").arg(tag));
                const unsigned length = unsigned(isc_portable_integer(p, 2));
                p += 2;
                if (length)
                    sink(reinterpret_cast<const char*>(p), length);
                got += length;
                p += length;
            }
            if (wanted) {
                const QByteArray data = in->read(qint64(std::min(wanted, kChunk)));
                send.push_back(isc_info_svc_line);
                send.push_back(uchar(data.size() & 0xFF));
                send.push_back(uchar((data.size() >> 8) & 0xFF));
                send.insert(send.end(), data.begin(), data.end());
                send.push_back(isc_info_end);
                more = true;
            }
            if (!more && got == 0)
                return;
        }
    }

private:
    ThrowStatusWrapper FSt;
    IService* FService = nullptr;
    QString FDatabase;
    bool FInProcess = false;
    // The threads the service's start made (in-process), while they last.
    TFBThreads FStarted;
};

} // namespace

namespace {

TFBServiceSteps::THook& FBStepHook()
{
    static TFBServiceSteps::THook hook;
    return hook;
}

QString FBErrno()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A file's name made hidden: a dot before it, unless it has one (the
// engine reads a name that starts with two dots as the folder above).
QString FBHiddenStem(const QString& name)
{
    return name.startsWith(u'.') ? name : QStringLiteral(".") + name;
}

// A hidden name beside a file (or a server's database) of that name:
// ".<name>.<16 hex digits>.<what>" in its folder.
QString FBHiddenSibling(const QString& path, const char* what)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.left(slash + 1)
        + QStringLiteral("%1.%2.%3")
              .arg(FBHiddenStem(path.mid(slash + 1)))
              .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
              .arg(QLatin1String(what));
}

// The hidden files or folders of a kind beside the file, made by this
// program (FBHiddenSibling).
QStringList FBHiddenSiblings(const QFileInfo& file, const char* what)
{
    const QRegularExpression made(QStringLiteral("^%1\\.[0-9a-f]{16}\\.%2$")
                                      .arg(QRegularExpression::escape(FBHiddenStem(file.fileName())), QRegularExpression::escape(QLatin1String(what))));
    QStringList found;
    for (const QString& name : file.dir().entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (made.match(name).hasMatch())
            found << file.dir().filePath(name);
    return found;
}

// Whether a file or folder is held by nobody: its holder (a backup or a
// restore of this program, the engine on a database) keeps it locked while
// it works, so one nobody holds was left by a program killed part-way.
bool FBNobodyHolds(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// Removes a restore's own folder with what the engine made in it.
void FBRemoveRestoreFolder(const QString& folder)
{
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(name));
    dir.rmdir(folder);
}

// The folder of the records restores and backups keep while they run:
// "restoring" beside the settings file, its owner's alone.
QString FBRestoreRecordFolder()
{
    return QFileInfo(TAppSettings::FilePath()).absoluteDir().filePath(QStringLiteral("restoring"));
}

// The hidden names a record may name: a restore's own (".<name>.<16 hex
// digits>.restoring") and a backup's (".<name>.<16 hex digits>.backup"),
// never anything else.
bool FBIsRestoreHiddenName(const QString& name)
{
    static const QRegularExpression shape(QStringLiteral("[/\\\\]\\.[^/\\\\]+\\.[0-9a-f]{16}\\.restoring$"));
    return shape.match(name).hasMatch();
}
bool FBIsBackupHiddenName(const QString& name)
{
    static const QRegularExpression shape(QStringLiteral("^/.*/\\.[^/\\\\]+\\.[0-9a-f]{16}\\.backup$"));
    return shape.match(name).hasMatch();
}

// What a restore or a backup keeps while it runs: a file in the record
// folder naming its hidden database or file, locked until it has removed or
// renamed that, so that one a program killed part-way left is found at the
// next start.
class TFBCopyRecord {
public:
    explicit TFBCopyRecord(const QString& hidden)
    {
        const QString folder = FBRestoreRecordFolder();
        if (!QDir().mkpath(folder))
            throw EDBError(QStringLiteral("Cannot keep the record of the copy in %1").arg(folder));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        FPath = QDir(folder).filePath(QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
        FFd = ::open(QFile::encodeName(FPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (FFd < 0)
            throw EDBError(QStringLiteral("Cannot keep the record of the copy in %1: %2").arg(folder, FBErrno()));
        ::flock(FFd, LOCK_EX);
        const QByteArray text = hidden.toUtf8();
        if (::write(FFd, text.constData(), size_t(text.size())) != text.size() || ::fsync(FFd) != 0) {
            const QString why = FBErrno();
            End(true);
            throw EDBError(QStringLiteral("Cannot keep the record of the copy in %1: %2").arg(folder, why));
        }
    }
    ~TFBCopyRecord() { End(FRemove); }
    TFBCopyRecord(const TFBCopyRecord&) = delete;
    TFBCopyRecord& operator=(const TFBCopyRecord&) = delete;

    // What the record names is gone: the record goes with it (else it stays
    // for the next start).
    void Gone() { FRemove = true; }

private:
    void End(bool remove)
    {
        if (FFd < 0)
            return;
        if (remove)
            ::unlink(QFile::encodeName(FPath).constData());
        ::close(FFd);
        FFd = -1;
    }

    QString FPath;
    int FFd = -1;
    bool FRemove = false;
};

} // namespace

bool TFBDatabase::RenameNoReplace(const QString& from, const QString& to)
{
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing name.
    if (::link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return true;
    }
    if (errno == EEXIST || QFileInfo::exists(to))
        return false;
    if (::rename(f.constData(), t.constData()) != 0)
        throw EDBError(QStringLiteral("Cannot name the database %1: %2").arg(to, FBErrno()));
    return true;
}

void TFBServiceSteps::Step(const QString& step)
{
    if (const auto& hook = FBStepHook())
        hook(step);
}

void TFBServiceSteps::Set(THook hook)
{
    FBStepHook() = std::move(hook);
}

void TFBDatabase::Backup(const TDBConnectionParams& params, const QString& backupFile, const TFBProgress& progress)
{
    const QFileInfo target(QFileInfo(backupFile).absoluteFilePath());
    for (const QString& dead : FBHiddenSiblings(target, "backup"))
        if (QFileInfo(dead).isFile() && FBNobodyHolds(dead))
            QFile::remove(dead);
    // Its owner's from the first byte, and held while it is written.
    const QString hidden = FBHiddenSibling(target.filePath(), "backup");
    const QByteArray hiddenPath = QFile::encodeName(hidden);
    const int fd = ::open(hiddenPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw EDBError(QStringLiteral("Cannot write the backup %1: %2").arg(backupFile, FBErrno()));
    ::flock(fd, LOCK_EX);
    // Its record, so that what a program killed part-way leaves (every wage
    // of the company) goes at the next start.
    std::unique_ptr<TFBCopyRecord> record;
    try {
        record = std::make_unique<TFBCopyRecord>(hidden);
    } catch (...) {
        ::unlink(hiddenPath.constData());
        ::close(fd);
        throw;
    }
    QFile out;
    out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    const auto discard = [&] {
        out.close();
        ::unlink(hiddenPath.constData());
        ::close(fd);
        record->Gone();
    };
    try {
        qint64 written = 0;
        Guard(
            [&] {
                TFBService service(params);
                service.Run(
                    isc_action_svc_backup,
                    [&](ThrowStatusWrapper& st, IXpbBuilder* b) {
                        b->insertString(&st, isc_spb_dbname, service.Database().toUtf8().constData());
                        // The backup comes through the service itself, so a server's
                        // backup is written here by this program, not on the server.
                        b->insertString(&st, isc_spb_bkp_file, "stdout");
                    },
                    isc_info_svc_to_eof,
                    [&](const char* data, unsigned length) {
                        if (out.write(data, length) != qint64(length))
                            throw EDBError(QStringLiteral("Cannot write the backup %1: %2").arg(backupFile, out.errorString()));
                        written += length;
                        if (progress)
                            progress(written);
                    });
            },
            QStringLiteral("Cannot back up the database %1").arg(params.Database));
        if (!out.flush() || written == 0)
            throw EDBError(QStringLiteral("Cannot back up the database %1: the backup is empty").arg(params.Database));
        if (::fsync(fd) != 0)
            throw EDBError(QStringLiteral("Cannot write the backup %1: %2").arg(backupFile, FBErrno()));
        TFBServiceSteps::Step(QStringLiteral("backup written"));
        // Replaces an earlier backup of the name in one step.
        if (::rename(hiddenPath.constData(), QFile::encodeName(target.filePath()).constData()) != 0)
            throw EDBError(QStringLiteral("Cannot write the backup %1: %2").arg(backupFile, FBErrno()));
    } catch (...) {
        discard();
        throw;
    }
    record->Gone();
    out.close();
    ::close(fd);
}

namespace {

// Removes a database: a local file, or the server's, dropped through an
// attachment of its own. False when a server's database could not be
// reached or dropped (it may still be there); true when it is gone.
bool FBDropDatabase(const TDBConnectionParams& params)
{
    if (params.IsEmbedded()) {
        QFile::remove(params.Database);
        return true;
    }
    TDBConnectionParams own = params;
    own.NoDatabaseTriggers = true;
    try {
        const IDBConnectionPtr made = TFBDatabase::Open(own);
        if (auto fb = std::dynamic_pointer_cast<TFBConnection>(made))
            fb->Drop();
        return true;
    } catch (const EDBError& e) {
        // The server has no such file, or one that is no database (a restore
        // killed before the engine wrote its first page): nothing is left
        // that can be removed from here.
        constexpr int64_t kIOError = 335544344, kBadDatabaseFormat = 335544323;
        const auto has = [&](int64_t code) { return std::find(e.ErrorCodes().begin(), e.ErrorCodes().end(), code) != e.ErrorCodes().end(); };
        return (has(kIOError) && e.EngineText().contains(QLatin1String("open"), Qt::CaseInsensitive)) || has(kBadDatabaseFormat);
    }
}

// Where a restore makes its database before it takes its name, and the
// moving there (see TFBDatabase::Restore).
class TFBRestorePlace {
public:
    explicit TFBRestorePlace(const TDBConnectionParams& target)
        : FTarget(target)
        , FHidden(target)
    {
        FHidden.NoDatabaseTriggers = true;
        if (target.IsEmbedded()) {
            const QFileInfo file(QFileInfo(target.Database).absoluteFilePath());
            FTarget.Database = file.filePath();
            for (const QString& dead : FBHiddenSiblings(file, "restoring"))
                if (QFileInfo(dead).isDir() && FBNobodyHolds(dead))
                    FBRemoveRestoreFolder(dead);
            FFolder = FBHiddenSibling(file.filePath(), "restoring");
            const QByteArray folder = QFile::encodeName(FFolder);
            if (::mkdir(folder.constData(), 0700) != 0)
                throw EDBError(QStringLiteral("Cannot restore into %1: %2").arg(target.Database, FBErrno()));
            FFolderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (FFolderFd >= 0)
                ::flock(FFolderFd, LOCK_EX);
            FHidden.Database = QDir(FFolder).filePath(file.fileName());
            try {
                FRecord = std::make_unique<TFBCopyRecord>(FFolder);
            } catch (...) {
                FBRemoveRestoreFolder(FFolder);
                ::close(FFolderFd);
                throw;
            }
            return;
        }
        // The server's own path: "host:/srv/acme.fdb" (an alias names no
        // folder for the hidden database to go in).
        const QString name = target.Database.trimmed();
        const qsizetype colon = name.indexOf(u':');
        FServerPath = name.mid(colon + 1);
        if (name.contains(QLatin1String("://")) || (!FServerPath.contains(u'/') && !FServerPath.contains(u'\\')))
            throw EDBError(QStringLiteral("Cannot restore into %1: name the new database by its path on the server (host:/folder/company.fdb)").arg(name));
        // The path goes into the server's statement as a text: it holds
        // no quote, nor anything but a printable character.
        for (const QChar ch : FServerPath)
            if (ch == u'\'' || !ch.isPrint())
                throw EDBError(QStringLiteral("Cannot restore into %1: a database's path on a server holds no quote and no control character").arg(name));
        FHidden.Database = name.left(colon + 1) + FBHiddenSibling(FServerPath, "restoring");
        FRecord = std::make_unique<TFBCopyRecord>(FHidden.Database);
    }
    ~TFBRestorePlace()
    {
        if (!FTaken)
            Discard();
        if (FFolderFd >= 0)
            ::close(FFolderFd);
    }
    TFBRestorePlace(const TFBRestorePlace&) = delete;
    TFBRestorePlace& operator=(const TFBRestorePlace&) = delete;

    const TDBConnectionParams& Hidden() const { return FHidden; }

    // What the restore made goes (its record too, once it is gone).
    void Discard()
    {
        if (FTaken)
            return;
        FTaken = true;
        if (FTarget.IsEmbedded()) {
            FBRemoveRestoreFolder(FFolder);
            FRecord->Gone();
        } else if (FBDropDatabase(FHidden)) {
            FRecord->Gone();
        }
    }

    // The checked database takes its name.
    void Take()
    {
        if (FTarget.IsEmbedded()) {
            QFile::setPermissions(FHidden.Database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (!TFBDatabase::RenameNoReplace(FHidden.Database, FTarget.Database))
                throw EDBError(QStringLiteral("Cannot restore into %1: the file already exists").arg(FTarget.Database));
            FTaken = true;
            FBRemoveRestoreFolder(FFolder);
            FRecord->Gone();
            return;
        }
        // The server writes the copy under its name as a shadow, which it
        // will not open as a database (a program killed now leaves a file
        // that cannot be taken for a company; dropping the hidden database
        // removes it), and sets it free once it is whole.
        {
            const IDBConnectionPtr c = TFBDatabase::Open(FHidden);
            try {
                c->ExecuteDDL(QStringLiteral("CREATE SHADOW 1 '%1'").arg(FServerPath));
            } catch (const EDBError& e) {
                c->Close();
                throw EDBError(QStringLiteral("Cannot restore into %1: the server cannot write the database there (%2)")
                                   .arg(FTarget.Database, e.EngineText().isEmpty() ? e.Message() : e.EngineText().section(u'\n', 0, 0)),
                    e.SQLCode(), e.ErrorCodes(), e.EngineText());
            }
            TFBServiceSteps::Step(QStringLiteral("shadowed"));
            c->ExecuteDDL(QStringLiteral("DROP SHADOW 1 PRESERVE FILE"));
            c->Close();
        }
        FTaken = true;
        TFBServiceSteps::Step(QStringLiteral("moved"));
        // The hidden database goes; one that cannot be dropped now waits,
        // with its record, for the next start.
        if (FBDropDatabase(FHidden))
            FRecord->Gone();
    }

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
std::vector<std::pair<QString, bool>> FBUserIndexes(const IDBConnectionPtr& connection)
{
    std::vector<std::pair<QString, bool>> indexes;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME), COALESCE(RDB$INDEX_INACTIVE, 0) FROM RDB$INDICES "
                                                     "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$INDEX_NAME"));
         !ds->Eof(); ds->Next())
        indexes.emplace_back(ds->Field(0)->AsString(), ds->Field(1)->AsInteger() == 0);
    return indexes;
}

} // namespace

QStringList TFBDatabase::IndexesNotInUse(const IDBConnectionPtr& connection)
{
    QStringList names;
    for (const auto& [name, inUse] : FBUserIndexes(connection))
        if (!inUse)
            names << name;
    return names;
}

void TFBDatabase::Restore(const QString& backupFile, const TDBConnectionParams& params, const TFBRestoreOptions& options)
{
    if (params.IsEmbedded() && QFileInfo::exists(params.Database))
        throw EDBError(QStringLiteral("Cannot restore into %1: the file already exists").arg(params.Database));
    // A server's database is looked for first: never restored over.
    if (!params.IsEmbedded()) {
        bool exists = false;
        try {
            TFBDatabase::Open(params)->Close();
            exists = true;
        } catch (const std::exception&) {
        }
        if (exists)
            throw EDBError(QStringLiteral("Cannot restore into %1: the database already exists").arg(params.Database));
    }
    QFile in(backupFile);
    if (!QFileInfo(backupFile).isFile() || !in.open(QIODevice::ReadOnly))
        throw EDBError(QStringLiteral("Cannot restore from %1: the file does not exist").arg(backupFile));
    TFBRestorePlace place(params);
    const TDBConnectionParams& hidden = place.Hidden();
    // The engine's own verdict: an error it raises or writes, and the line
    // it writes last when everything is in place; and the indexes it made.
    QString failure;
    bool finished = false;
    int indexesMade = 0;
    try {
        Guard(
            [&] {
                TFBService service(hidden);
                // The backup goes to the engine through the service, from
                // this program: a server restores a file it cannot see, and
                // the engine never asks a terminal for the rest of a backup
                // that ends too soon.
                const QString target = service.Database();
                qint64 told = 0;
                service.Run(
                    isc_action_svc_restore,
                    [&](ThrowStatusWrapper& st, IXpbBuilder* b) {
                        b->insertString(&st, isc_spb_bkp_file, "stdin");
                        b->insertString(&st, isc_spb_dbname, target.toUtf8().constData());
                        // A shadow the backup's database had is not made again
                        // (it would write a copy wherever that one was).
                        b->insertInt(&st, isc_spb_options,
                            isc_spb_res_create | isc_spb_res_no_shadow | (options.InactiveIndexes ? isc_spb_res_deactivate_idx : 0));
                        b->insertTag(&st, isc_spb_verbose);
                    },
                    isc_info_svc_line,
                    [&](const char* data, unsigned length) {
                        const QString line = QString::fromUtf8(data, int(length)).trimmed();
                        if (line.contains(QLatin1String("ERROR:")) && failure.isEmpty())
                            failure = line.mid(line.indexOf(QLatin1String("ERROR:")) + 6).trimmed();
                        if (line.contains(QLatin1String("finishing, closing, and going home")))
                            finished = true;
                        if (line.contains(QLatin1String("restoring index ")))
                            ++indexesMade;
                        if (options.Line)
                            options.Line(line);
                        if (options.Progress && in.pos() != told)
                            options.Progress(told = in.pos());
                        TFBServiceSteps::Step(line);
                    },
                    &in);
            },
            QStringLiteral("Cannot restore the database %1").arg(params.Database));
    } catch (const EDBError& e) {
        place.Discard();
        // The engine's first line says what was wrong; the rest is its
        // "exiting before completion".
        const QString why = (e.EngineText().isEmpty() ? e.Message() : e.EngineText()).section(u'\n', 0, 0).trimmed();
        throw EDBError(QStringLiteral("Cannot restore the database %1 from %2: it is not a complete backup, or the engine could not read it; "
                                      "nothing was restored (%3)")
                           .arg(params.Database, backupFile, why),
            e.SQLCode(), e.ErrorCodes(), e.EngineText());
    }
    if (!failure.isEmpty() || !finished || (params.IsEmbedded() && !QFileInfo::exists(hidden.Database))) {
        place.Discard();
        throw EDBError(QStringLiteral("Cannot restore the database %1 from %2: it is not a complete backup; nothing was restored (%3)")
                           .arg(params.Database, backupFile, failure.isEmpty() ? QStringLiteral("the restore did not finish") : failure));
    }
    TFBServiceSteps::Step(QStringLiteral("restored"));
    // Every index the backup holds is there and in use (the engine goes on
    // past one it cannot make, a unique index over rows that repeat a key),
    // and the caller's check holds, before the database takes its name.
    {
        const IDBConnectionPtr c = TFBDatabase::Open(hidden);
        try {
            if (!options.InactiveIndexes) {
                const auto indexes = FBUserIndexes(c);
                QStringList notInUse;
                for (const auto& [name, inUse] : indexes)
                    if (!inUse)
                        notInUse << name;
                if (!notInUse.isEmpty() || int(indexes.size()) < indexesMade)
                    throw EDBError(QStringLiteral("Cannot restore the database %1 from %2: its keys and indexes could not all be made again (%3); "
                                                  "nothing was restored")
                                       .arg(params.Database, backupFile,
                                           notInUse.isEmpty() ? QStringLiteral("%1 of %2 made").arg(indexes.size()).arg(indexesMade)
                                                              : QStringLiteral("not in use: %1").arg(notInUse.join(QStringLiteral(", ")))));
            }
            if (options.Check)
                options.Check(c);
        } catch (...) {
            c->Close();
            place.Discard();
            throw;
        }
        c->Close();
    }
    TFBServiceSteps::Step(QStringLiteral("checked"));
    try {
        place.Take();
    } catch (...) {
        place.Discard();
        throw;
    }
}

QStringList TFBDatabase::RemoveInterruptedCopies()
{
    QStringList removed;
    const QDir folder(FBRestoreRecordFolder());
    for (const QString& record : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(record);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A restore that runs holds its record.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        QFile file;
        QString hidden;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            hidden = QString::fromUtf8(file.read(4096)).trimmed();
        file.close();
        bool gone = true;
        if (FBIsRestoreHiddenName(hidden)) {
            TDBConnectionParams params = TDBConnectionParams::FromSettings(hidden);
            if (params.IsEmbedded()) {
                if (QFileInfo(hidden).isDir() && FBNobodyHolds(hidden))
                    FBRemoveRestoreFolder(hidden);
                gone = !QFileInfo::exists(hidden);
            } else {
                gone = FBDropDatabase(params);
            }
            if (gone)
                removed << hidden;
        } else if (FBIsBackupHiddenName(hidden)) {
            if (QFileInfo(hidden).isFile() && FBNobodyHolds(hidden))
                QFile::remove(hidden);
            gone = !QFileInfo::exists(hidden);
            if (gone)
                removed << hidden;
        }
        if (gone)
            ::unlink(QFile::encodeName(path).constData());
        ::close(fd);
    }
    return removed;
}

void TFBDatabase::ResetProperties(const TDBConnectionParams& params)
{
    // A new database leaves the page cache (0: the engine's setting) and the
    // sweep interval as the engine gives them. The service takes one
    // property at a time.
    constexpr int kDefaultSweepInterval = 20000;
    const unsigned char mode = params.ForcedWrites ? isc_spb_prp_wm_sync : isc_spb_prp_wm_async;
    const std::function<void(ThrowStatusWrapper&, IXpbBuilder*)> properties[] = {
        [](ThrowStatusWrapper& st, IXpbBuilder* b) { b->insertInt(&st, isc_spb_prp_page_buffers, 0); },
        [](ThrowStatusWrapper& st, IXpbBuilder* b) { b->insertInt(&st, isc_spb_prp_sweep_interval, kDefaultSweepInterval); },
        [&mode](ThrowStatusWrapper& st, IXpbBuilder* b) { b->insertBytes(&st, isc_spb_prp_write_mode, &mode, 1); },
    };
    for (const auto& property : properties)
        Guard(
            [&] {
                TFBService service(params);
                service.Run(
                    isc_action_svc_properties,
                    [&](ThrowStatusWrapper& st, IXpbBuilder* b) {
                        b->insertString(&st, isc_spb_dbname, service.Database().toUtf8().constData());
                        property(st, b);
                    },
                    isc_info_svc_line, [](const char*, unsigned) {});
            },
            QStringLiteral("Cannot set the properties of the database %1").arg(params.Database));
}

QString TFBDatabase::EmbeddedLockFolder(const QString& runtimeDir, const QString& tempDir)
{
    const QString dir = !runtimeDir.isEmpty() && QDir::isAbsolutePath(runtimeDir) && QFileInfo(runtimeDir).isDir()
        ? QDir(runtimeDir).filePath(QStringLiteral("tessaly-firebird"))
        : QDir(tempDir).filePath(QStringLiteral("tessaly-firebird-%1").arg(::getuid()));
    const QByteArray native = QFile::encodeName(dir);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw EDBError(QStringLiteral("The database engine's lock folder %1 cannot be made: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat st {};
    // lstat: a symbolic link planted under this name is not followed.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        throw EDBError(QStringLiteral("The database engine's lock folder %1 belongs to another account or is not a folder: remove it, "
                                      "or name a folder of your own in FIREBIRD_LOCK.").arg(dir));
    // Ours: whatever mode it was left with, only its owner may enter it.
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        throw EDBError(QStringLiteral("The database engine's lock folder %1 cannot be made private: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno))));
    return dir;
}

void TFBDatabase::MakeCompanyAccount(const TDBConnectionParams& admin, const QString& account, const QString& password)
{
    // Account statements take no parameters: the name and the password go
    // into the text, so each is held to characters that cannot end it.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,30}$"));
    static const QRegularExpression plainPassword(QStringLiteral("^[A-Za-z0-9]{8,64}$"));
    if (!plainName.match(account).hasMatch())
        throw EDBError(QStringLiteral("The account name %1 is not a plain name (a letter, then letters, digits or '_', at most 31)").arg(account));
    if (!plainPassword.match(password).hasMatch())
        throw EDBError(QStringLiteral("The account's password must have 8 to 64 letters and digits"));
    const QString user = account.toUpper();
    const IDBConnectionPtr c = Open(admin);
    const bool exists = !c->Open(QStringLiteral("SELECT 1 FROM SEC$USERS WHERE SEC$USER_NAME = ?"), { user })->Eof();
    // One transaction: the account and its grants, or nothing.
    QStringList statements { QStringLiteral("%1 USER %2 PASSWORD '%3'").arg(exists ? QStringLiteral("ALTER") : QStringLiteral("CREATE"), user, password) };
    const IDSPtr owner = c->Open(QStringLiteral("SELECT FIRST 1 TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    if (!owner->Eof() && owner->Field(0)->AsString() != user) {
        const struct {
            const char* List;
            const char* Grant;
        } kinds[] = {
            { "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "GRANT ALL ON %1 TO USER %2" },
            { "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "GRANT USAGE ON GENERATOR %1 TO USER %2" },
            { "SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "GRANT EXECUTE ON PROCEDURE %1 TO USER %2" },
            { "SELECT TRIM(RDB$EXCEPTION_NAME) FROM RDB$EXCEPTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "GRANT USAGE ON EXCEPTION %1 TO USER %2" },
        };
        for (const auto& kind : kinds)
            for (const IDSPtr ds = c->Open(QString::fromLatin1(kind.List)); !ds->Eof(); ds->Next())
                statements << QString::fromLatin1(kind.Grant).arg(CheckSQLIdentifier(ds->Field(0)->AsString()), user);
    }
    c->ExecuteDDL(statements);
    c->Close();
}
