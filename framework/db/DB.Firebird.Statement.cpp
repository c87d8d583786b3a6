#include "DB.Firebird.Statement.h"

using namespace Firebird;

namespace fbimpl {

TFBStatement::TFBStatement(std::shared_ptr<TFBSession> s, std::shared_ptr<TFBPrepared> p)
    : FSession(std::move(s))
    , FPrepared(std::move(p))
{
}

IDSPtr TFBStatement::Open(const TDBParams& params)
{
    FSession->CheckOpen();
    // One prepared statement reads one cursor at a time.
    auto p = FPrepared->Busy ? FSession->PrepareOwn(FPrepared->SQL) : FPrepared;
    return OpenDataSet(FSession, p, params);
}

} // namespace fbimpl
