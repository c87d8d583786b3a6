/*
 * Keeps one attachment together with its main transaction, open cursors, prepared statements and
 * cached metadata. Failure turns engine errors into EDBError and stores the first one that ended
 * the connection in Ended. From then on CheckOpen throws that error, and Close goes through
 * Abandon, which drops the references without asking the server for anything. Cursors and
 * Statements hold weak pointers, so the session can shut down what others still own.
 */
#include "DB.Firebird.Session.h"

#include <cstring>

#include "DB.Firebird.Cursor.h"

using namespace Firebird;

namespace fbimpl {

TFBSession::TFBSession(QString name)
    : Name(std::move(name))
    , St(Master()->getStatus())
{
}

TFBSession::~TFBSession()
{
    try {
        Close();
    } catch (...) {
    }
    St.dispose();
}

void TFBSession::CheckOpen() const
{
    // Comes first so that callers learn why the connection was lost, even after Close has cleared
    // Att.
    if (Ended)
        throw *Ended;
    if (!Att)
        throw EDBError(QStringLiteral("The connection to %1 is closed").arg(Name));
}

ITransaction* TFBSession::Start(const std::vector<unsigned char>& tpb)
{
    CheckOpen();
    return Guard([&] { return Att->startTransaction(&St, unsigned(tpb.size()), tpb.data()); });
}

// Consumes tra on every path, so the caller must not use it afterwards. A failed commit is thrown;
// a failed rollback is not.
void TFBSession::End(ITransaction* tra, bool commit)
{
    if (!tra)
        return;
    // Data read before the rollback may include changes that are now undone.
    if (!commit)
        ++AllChanges;
    if (Ended) {
        tra->release();
        if (commit)
            throw *Ended;
        return;
    }
    try {
        if (commit)
            tra->commit(&St);
        else
            tra->rollback(&St);
    } catch (const FbException& e) {
        // Converted before the rollback below, which uses the same status object, and it may set
        // Ended, which decides how the transaction is given up.
        const EDBError error = Failure(e);
        if (commit) {
            if (Ended)
                tra->release();
            else
                try {
                    tra->rollback(&St);
                } catch (const FbException&) {
                    tra->release();
                }
            throw error;
        }
        tra->release();
    }
}

EDBError TFBSession::Failure(const FbException& e, const QString& context)
{
    EDBError error = ToError(e, context);
    if (!Ended && error.IsConnectionEnded())
        Ended = error;
    return error;
}

// Releases dependents before the attachment, and leaves the session with nothing that refers to
// the engine.
void TFBSession::Abandon()
{
    for (auto& w : Cursors)
        if (auto c = w.lock())
            c->Abandon();
    Cursors.clear();
    if (Tra)
        Tra->release();
    Tra = nullptr;
    Levels.clear();
    Cache.clear();
    Blocks.clear();
    Relations.clear();
    FieldDefs.clear();
    for (auto& w : Statements)
        if (auto p = w.lock())
            p->Abandon();
    Statements.clear();
    if (Att)
        Att->release();
    Att = nullptr;
}

std::shared_ptr<TFBPrepared> TFBSession::Prepared(const QString& sql)
{
    CheckOpen();
    auto it = Cache.find(sql);
    // A busy statement is already reading a cursor. A second request for the same SQL then gets a
    // new statement, which stays out of the cache because the entry exists, and lives as long as
    // its user holds it.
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

std::shared_ptr<TFBPrepared> TFBSession::PrepareOwn(const QString& sql)
{
    CheckOpen();
    auto p = std::make_shared<TFBPrepared>(this, sql);
    Track(p);
    return p;
}

void TFBSession::Track(const std::shared_ptr<TFBPrepared>& p)
{
    // Expired entries are swept only once the list has passed 1024, which spares a scan on each
    // prepare.
    if (Statements.size() > 1024)
        std::erase_if(Statements, [](const auto& w) { return w.expired(); });
    Statements.push_back(p);
}

// Drops the statements not in use. Busy ones stay, so the cache can exceed kCacheLimit when all of
// them are busy.
void TFBSession::TrimCache()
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

void TFBSession::Changed(const TFBPrepared& p)
{
    if (p.IsSelect())
        return;
    // With no table name known, the change counts against all tables; otherwise only that table's
    // counter moves.
    if (p.Writes().isEmpty())
        ++AllChanges;
    else
        ++TableChanges[p.Writes()];
}

// A null tra closes the cursors of all transactions.
void TFBSession::EndCursors(ITransaction* tra)
{
    for (auto& w : Cursors)
        if (auto c = w.lock())
            if (!tra || c->Tra == tra)
                c->Close();
    std::erase_if(Cursors, [](const auto& w) { return w.expired(); });
}

// Queries the system tables once per relation and then answers from Relations. A name that matches
// nothing is kept as well, as an empty set.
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
        // The parameter holds 63 characters of up to 4 bytes, 252 in all, so the copy below cannot
        // run past its field.
        const QByteArray name = relation.toUtf8().left(252);
        // A VARCHAR is a two-byte length followed by the text: "ACME" is stored as 4 and then its
        // four bytes.
        unsigned char* d = inBuf.data() + in->getOffset(&St, 0);
        *reinterpret_cast<uint16_t*>(d) = uint16_t(name.size());
        memcpy(d + sizeof(uint16_t), name.constData(), size_t(name.size()));
        *reinterpret_cast<short*>(inBuf.data() + in->getNullOffset(&St, 0)) = 0;
        const auto number = [&](unsigned i) -> int {
            // A null column, such as the precision of a text field, reads as 0.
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
        // Closing gave up the reference; clearing the pointer keeps the handler below from
        // releasing it twice. The same goes for the two pointers after it.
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
    if (Ended) {
        Abandon();
        return;
    }
    // Cursors go before the transaction they read in, and statements before the attachment.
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
        // Att is cleared before the drop, so the session counts as closed even if the drop fails.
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

} // namespace fbimpl
