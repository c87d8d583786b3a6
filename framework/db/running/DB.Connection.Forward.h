#pragma once
// A connection that hands every call on to the one it wraps, whole: the base
// of a connection that reshapes or watches some of them (a user's views, the
// statements a benchmark times), which overrides those alone and so cannot
// drop another on the way (a block of keys, a list of rows, a change count).

#include "DB.Connection.h"

class TDBConnectionForward : public TInterfacedObject, public virtual IDBConnection {
public:
    explicit TDBConnectionForward(IDBConnectionPtr inner)
        : FInner(std::move(inner))
    {
    }

    int64_t NextValue(const QString& series) override { return FInner->NextValue(series); }
    int64_t Reserve(const QString& series, int count) override { return FInner->Reserve(series, count); }
    std::vector<int64_t> ReserveEach(const std::vector<std::pair<QString, int>>& blocks) override { return FInner->ReserveEach(blocks); }
    QString DatabaseName() const override { return FInner->DatabaseName(); }
    bool Connected() const override { return FInner->Connected(); }
    void Close() override { FInner->Close(); }
    IDBTransactionPtr StartTransaction() override { return FInner->StartTransaction(); }
    IDBTransactionPtr StartSnapshot() override { return FInner->StartSnapshot(); }
    IDBTransactionPtr StartNoWait() override { return FInner->StartNoWait(); }
    bool InTransaction() const override { return FInner->InTransaction(); }
    IDBStatementPtr Prepare(const QString& sql) override { return FInner->Prepare(sql); }
    int64_t Execute(const QString& sql, const TDBParams& params) override { return FInner->Execute(sql, params); }
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override { return FInner->Execute(clause, params); }
    IDSPtr Open(const QString& sql, const TDBParams& params) override { return FInner->Open(sql, params); }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override { return FInner->Open(clause, params); }
    void ExecuteDDL(const QString& sql) override { FInner->ExecuteDDL(sql); }
    void ExecuteDDL(const QStringList& statements) override { FInner->ExecuteDDL(statements); }
    TFieldDefs GetFieldDefs(const QString& table) override { return FInner->GetFieldDefs(table); }
    std::optional<uint64_t> ChangeCount(const QString& table) override { return FInner->ChangeCount(table); }
    void ExecuteAll(const ISQLClausesPtr& list) override { FInner->ExecuteAll(list); }

protected:
    const IDBConnectionPtr& Inner() const { return FInner; }

private:
    IDBConnectionPtr FInner;
};
