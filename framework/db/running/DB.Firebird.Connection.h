#pragma once
// The connection to a Firebird database (framework/db only; callers open
// one through TFBDatabase).

#include <optional>

#include "DB.Firebird.Cursor.h"
#include "DB.Firebird.Statement.h"
#include "DB.LaidOut.h"
#include "DB.Settings.h"

namespace fbimpl {

TDBParams WithClauseParams(const TSQLStatement& s, const TDBParams& params);

// A layout over a statement of its own, which only the owner executes; its
// description is read by the threads that encode.
class TFBInsertLayout final : public IDBInsertLayout {
public:
    TFBInsertLayout(std::shared_ptr<TFBPrepared> p, QString table);
    const QString& Text() const override { return P->SQL; }
    const QString& Table() const override { return FTable; }
    size_t Length() const override { return FLength; }
    int Mark(const QString& column) const override;
    // Packed: per column its null flag (a byte), then unless null its
    // bytes, a text as its length and the bytes it takes.
    bool Encode(const std::vector<TVariant>& values, std::vector<unsigned char>& packed) const override;
    size_t Unpack(const unsigned char* packed, unsigned char* message) const override;
    void SetKey(unsigned char* message, int mark, int64_t key) const override;

    std::shared_ptr<TFBPrepared> P;

private:
    QString FTable;
    size_t FLength;
};

class TFBConnection : public TInterfacedObject, public virtual IDBConnection, public virtual IDBLaidOutInserts {
public:
    // The attachment closes with Close, or when its last user (connection,
    // dataset, statement or transaction) is released.
    explicit TFBConnection(std::shared_ptr<TFBSession> s);

    QString DatabaseName() const override { return FSession->Name; }
    // Not once the server ended it (TFBSession::Ended).
    bool Connected() const override { return FSession->Att != nullptr && !FSession->Ended; }
    void Close() override { FSession->Close(); }
    // Removes the database itself; the connection is closed after.
    void Drop();

    IDBTransactionPtr StartTransaction() override { return Begin(WriteTpb()); }
    IDBTransactionPtr StartSnapshot() override { return Begin(SnapshotTpb()); }
    IDBTransactionPtr StartNoWait() override { return Begin(NoWaitTpb()); }

    IDBTransactionPtr Begin(const std::vector<unsigned char>& tpb);
    bool InTransaction() const override { return FSession->Tra != nullptr; }

    IDBStatementPtr Prepare(const QString& sql) override { return std::make_shared<TFBStatement>(FSession, FSession->PrepareOwn(sql)); }

    int64_t Execute(const QString& sql, const TDBParams& params) override;
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override;
    void ExecuteAll(const ISQLClausesPtr& list) override;
    IDBInsertLayoutPtr InsertLayout(const TSQLStatement& row) override;
    void ExecuteLaidOut(const IDBInsertLayout& layout, const unsigned char* const* rows, size_t count) override;
    IDSPtr Open(const QString& sql, const TDBParams& params) override { return OpenDataSet(FSession, FSession->Prepared(sql), params); }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override;

    void ExecuteDDL(const QString& sql) override { ExecuteDDL(QStringList { sql }); }

    void ExecuteDDL(const QStringList& statements) override;
    std::optional<uint64_t> ChangeCount(const QString& table) override;
    TFieldDefs GetFieldDefs(const QString& table) override;
    TFieldDefs ReadFieldDefs(const QString& table);

    int64_t NextValue(const QString& series) override { return Reserve(series, 1); }

    int64_t Reserve(const QString& series, int count) override { return ReserveEach({ { series, count } }).front(); }

    // One statement for every series asked (each a round trip through a
    // server), reading no table: see TFBDatabase::ValueSQL. A user of a
    // served company who is not its administrator draws them through the
    // company's procedure (TFBServerUsers::KeysProcedure), the series being
    // none of his to step.
    std::vector<int64_t> ReserveEach(const std::vector<std::pair<QString, int>>& blocks) override;

    std::shared_ptr<TFBSession> Session() const { return FSession; }

private:
    std::shared_ptr<TFBSession> FSession;
    // Whether keys are drawn through the procedure: asked once.
    std::optional<bool> FKeysThroughProcedure;
};

// Opens or creates the database the parameters name.
IDBConnectionPtr Attach(const TDBConnectionParams& params, bool create);

} // namespace fbimpl
