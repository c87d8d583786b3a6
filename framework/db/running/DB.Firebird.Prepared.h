#pragma once
// A prepared statement of the Firebird connection (framework/db only).

#include "DB.Firebird.Engine.h"
#include "DB.Params.h"
#include "SQL.Intf.h"

namespace fbimpl {

class TFBSession;

// The table an insert ("INSERT INTO t", "UPDATE OR INSERT INTO t", "MERGE
// INTO t"), update ("UPDATE t") or delete ("DELETE FROM t") names, in
// capitals unless quoted; empty when the text is none of those.
QString DMLTarget(const QString& sql);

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
    // Lets the statement go without a call to the server (its link is gone).
    void Abandon();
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

} // namespace fbimpl
