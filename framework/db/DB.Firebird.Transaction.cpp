/*
 * Runs nested transactions on one session: level 0 is the engine's own transaction, deeper levels
 * are savepoints inside it. The session's Levels stack holds the id active at each level. Commit
 * works on the innermost level only, while rollback takes the deeper ones with it.
 */
#include "DB.Firebird.Transaction.h"

using namespace Firebird;

namespace fbimpl {

TFBTransaction::TFBTransaction(std::shared_ptr<TFBSession> session, size_t level, uint64_t id)
    : FSession(std::move(session))
    , FLevel(level)
    , FId(id)
{
}

TFBTransaction::~TFBTransaction()
{
    if (IsActive()) {
        try {
            Rollback();
        } catch (...) {
        }
    }
}

bool TFBTransaction::IsActive() const
{
    const auto& l = FSession->Levels;
    // With Levels {7, 9}, the handle for level 1 and id 9 is active until that slot goes or holds
    // another id.
    return FSession->Att && !FSession->Ended && FLevel < l.size() && l[FLevel] == FId;
}

void TFBTransaction::Commit()
{
    FSession->CheckOpen();
    if (!IsActive())
        throw EDBError(QStringLiteral("The transaction is no longer active"));
    auto& s = *FSession;
    if (s.Levels.size() != FLevel + 1)
        throw EDBError(QStringLiteral("A transaction started inside this one is still active"));
    if (FLevel == 0) {
        s.EndCursors(s.Tra);
        s.Guard([&] { s.Tra->commit(&s.St); });
        s.Tra = nullptr;
    } else {
        s.Guard([&] { s.Att->execute(&s.St, s.Tra, 0, SavepointSQL("RELEASE SAVEPOINT").constData(), kDialect, nullptr, nullptr, nullptr, nullptr); });
    }
    s.Levels.pop_back();
}

void TFBTransaction::Rollback()
{
    FSession->CheckOpen();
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
        s.End(t, false);
        return;
    }
    // Shrinks before the engine is called, so the handles are inactive even if the SQL fails: {7,
    // 9, 12} rolled back at level 1 leaves {7}.
    s.Levels.resize(FLevel);
    s.Guard([&] {
        s.Att->execute(&s.St, s.Tra, 0, SavepointSQL("ROLLBACK TO SAVEPOINT").constData(), kDialect, nullptr, nullptr, nullptr, nullptr);
        // Rolling back to a savepoint keeps it, so it is released as well.
        s.Att->execute(&s.St, s.Tra, 0, SavepointSQL("RELEASE SAVEPOINT").constData(), kDialect, nullptr, nullptr, nullptr, nullptr);
    });
}

} // namespace fbimpl
