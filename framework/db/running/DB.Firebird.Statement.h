/*
 * Binds one prepared statement to its session and holds shared ownership of both, so neither is
 * freed while this object lives.
 */
#pragma once
// A statement the Firebird connection hands out (framework/db only).

#include "DB.Firebird.Cursor.h"

namespace fbimpl {

class TFBStatement : public TInterfacedObject, public virtual IDBStatement {
public:
    TFBStatement(std::shared_ptr<TFBSession> s, std::shared_ptr<TFBPrepared> p);
    QString SQL() const override { return FPrepared->SQL; }
    int64_t Execute(const TDBParams& params) override { return ExecutePrepared(*FSession, *FPrepared, params); }
    IDSPtr Open(const TDBParams& params) override;

private:
    // Declared before FPrepared, so destruction lets go of the prepared statement first.
    std::shared_ptr<TFBSession> FSession;
    std::shared_ptr<TFBPrepared> FPrepared;
};

} // namespace fbimpl
