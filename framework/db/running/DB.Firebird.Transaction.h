#pragma once
// A transaction, or a savepoint inside one, of the Firebird connection
// (framework/db only).

#include "DB.Firebird.Session.h"

namespace fbimpl {

class TFBTransaction : public TInterfacedObject, public virtual IDBTransaction {
public:
    TFBTransaction(std::shared_ptr<TFBSession> session, size_t level, uint64_t id);
    ~TFBTransaction() override;
    bool IsActive() const override;
    void Commit() override;
    void Rollback() override;

private:
    QByteArray SavepointSQL(const char* verb) const { return QByteArray(verb) + " TESSALY_SP" + QByteArray::number(qulonglong(FLevel)); }

    std::shared_ptr<TFBSession> FSession;
    size_t FLevel;
    uint64_t FId;
};

} // namespace fbimpl
