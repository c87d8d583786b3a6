/*
 * Attaches to a Firebird database and runs everything asked of the connection: transactions,
 * statements, inserts in bulk, definitions, key reservation and catalogue reading. Attach builds
 * the parameter buffer, opens the database and wraps the session in a TFBConnection. The session
 * holds the state the methods share: the current transaction and its nesting levels, prepared
 * statements, change counters and what was read of the catalogue. Bulk writes join the open
 * transaction or start and end one of their own, while definitions run in their own and first
 * empty what was kept. For repeated inserts, InsertLayout gives a layout that encodes rows ahead,
 * and ExecuteLaidOut later writes them.
 */
#include "DB.Firebird.Connection.h"

#include "DB.ServerUsers.h"

#include <QtCore/QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstring>

#include "DB.Firebird.Blocks.h"
#include "DB.Firebird.Transaction.h"
#include "DB.Firebird.h"

using namespace Firebird;

namespace fbimpl {

// The clause's own values come first, then the caller's named ones. Positional values are refused,
// as they would have no clear place among those the clause already carries.
TDBParams WithClauseParams(const TSQLStatement& s, const TDBParams& params)
{
    if (!params.Positional().empty())
        throw EDBError(QStringLiteral("A built statement carries its own values; only named values may be added"));
    TDBParams r(s.Params);
    for (const auto& n : params.Names())
        r.Set(n, *params.Find(n));
    return r;
}

// The length is rounded up to a multiple of 8, so 13 bytes become 16 and Encode can build the
// message in whole 64-bit words.
TFBInsertLayout::TFBInsertLayout(std::shared_ptr<TFBPrepared> p, QString table)
    : P(std::move(p))
    , FTable(std::move(table))
    , FLength((P->InLength() + 7) / 8 * 8)
{
}

// The first parameter bound to the column, whatever its case, or -1. The position also indexes the
// input columns, as InsertLayout makes sure there are as many marks as inputs, so it can be handed
// to SetKey.
int TFBInsertLayout::Mark(const QString& column) const
{
    const auto& marks = P->Marks().Marks;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i].Field.compare(column, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Appends one row in compact form: for each column a null byte, then the value's bytes unless it
// is null. An INTEGER, a null and a two-letter ASCII VARCHAR take 5 + 1 + 5 = 11 bytes. False
// means a wrong number of values or one that does not encode.
bool TFBInsertLayout::Encode(const std::vector<TVariant>& values, std::vector<unsigned char>& packed) const
{
    const auto& in = P->In();
    if (values.size() != in.size())
        return false;
    // The scratch message is kept per thread, so encoding many rows does not allocate for each.
    thread_local std::vector<uint64_t> scratch;
    scratch.assign(FLength / 8, 0);
    auto* message = reinterpret_cast<unsigned char*>(scratch.data());
    try {
        for (size_t i = 0; i < values.size(); ++i)
            P->EncodeValue(nullptr, i, values[i], message);
    } catch (const EDBError&) {
        // Packing starts only once every value is encoded, so a refused row leaves packed as it
        // was.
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

// The reverse of Encode: spreads a packed row over a full message. Rows carry no length of their
// own; the returned count of bytes read is how the caller finds the next one.
size_t TFBInsertLayout::Unpack(const unsigned char* packed, unsigned char* message) const
{
    const unsigned char* at = packed;
    for (const TFBColumn& c : P->In()) {
        const bool isNull = *at++ != 0;
        *reinterpret_cast<short*>(message + c.NullOffset) = isNull ? -1 : 0;
        // A null has no bytes in the packed row, and the message keeps whatever its data area
        // held.
        if (isNull)
            continue;
        size_t bytes = c.Length;
        if (c.Type == SQL_VARYING) {
            uint16_t length;
            // Packed values follow each other without padding, so the length may lie at an odd
            // address and is copied out, not read in place.
            memcpy(&length, at, sizeof length);
            bytes = sizeof(uint16_t) + length;
        }
        memcpy(message + c.Offset, at, bytes);
        at += bytes;
    }
    return size_t(at - packed);
}

// Puts a key into a message already unpacked. It has to follow Unpack, which writes every column's
// null flag and would overwrite the key.
void TFBInsertLayout::SetKey(unsigned char* message, int mark, int64_t key) const
{
    const TFBColumn& c = P->In()[size_t(mark)];
    // A BIGINT takes any key and an INTEGER one within 32 bits; a scaled column or another type is
    // refused, so that a key is never cut short.
    const bool fits = c.Scale == 0 && (c.Type == SQL_INT64 || (c.Type == SQL_LONG && key >= INT32_MIN && key <= INT32_MAX));
    if (!fits)
        throw EDBError(QStringLiteral("Key %1 does not fit %2").arg(key).arg(c.Column.isEmpty() ? QString::number(mark + 1) : c.Column));
    *reinterpret_cast<short*>(message + c.NullOffset) = 0;
    if (c.Type == SQL_INT64)
        *reinterpret_cast<int64_t*>(message + c.Offset) = key;
    else
        *reinterpret_cast<int32_t*>(message + c.Offset) = int32_t(key);
}

TFBConnection::TFBConnection(std::shared_ptr<TFBSession> s)
    : FSession(std::move(s))
{
}

void TFBConnection::Drop()
{
    FSession->CheckOpen();
    FSession->Close(true);
}

// The first level starts a real transaction, deeper ones a savepoint in it, named by depth: the
// second Begin sets TESSALY_SP1. The tpb options count only at the first level.
IDBTransactionPtr TFBConnection::Begin(const std::vector<unsigned char>& tpb)
{
    auto& s = *FSession;
    s.CheckOpen();
    // Depths are used again, ids are not: the id tells this level from a later one at the same
    // depth.
    const uint64_t id = s.NextLevelId++;
    const size_t level = s.Levels.size();
    if (level == 0) {
        s.Tra = s.Start(tpb);
    } else {
        const QByteArray sql = "SAVEPOINT TESSALY_SP" + QByteArray::number(qulonglong(level));
        // A length of 0 tells Firebird that the text ends at its null character.
        s.Guard([&] { s.Att->execute(&s.St, s.Tra, 0, sql.constData(), kDialect, nullptr, nullptr, nullptr, nullptr); });
    }
    // Added only once the start or the savepoint has succeeded, so a failure leaves the nesting as
    // it was.
    s.Levels.push_back(id);
    return std::make_shared<TFBTransaction>(FSession, level, id);
}

int64_t TFBConnection::Execute(const QString& sql, const TDBParams& params)
{
    if (IsDefinition(sql)) {
        // As ExecuteDDL: statements prepared before hold the objects
        // the definition may change or drop.
        FSession->TrimCache();
        // What was read of the catalogue may no longer hold after the definition and is read again
        // when next asked for.
        FSession->Relations.clear();
        FSession->FieldDefs.clear();
        FSession->IsTable.clear();
    }
    auto p = FSession->Prepared(sql);
    return ExecutePrepared(*FSession, *p, params);
}

int64_t TFBConnection::Execute(const ISQLClausePtr& clause, const TDBParams& params)
{
    const TSQLStatement s = RenderSQL(clause);
    return Execute(s.Text, WithClauseParams(s, params));
}

// Runs the list in order as one unit: in the session's open transaction, or in one started here
// when there is none. A failure is passed on to the caller.
void TFBConnection::ExecuteAll(const ISQLClausesPtr& list)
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
            // A run raises its table's count once, however many rows it has. When no table can be
            // named, AllChanges is raised instead, which ChangeCount adds to every table's count.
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
            // Equal data pointers mean the same shared text, which spares a scan of the text for
            // each row.
            if ((!plain.isNull() && st.Text.constData() == plain.constData()) || IsPlainInsert(st)) {
                plain = st.Text;
                // Pointers are compared first because it is cheap; equal texts held in different
                // buffers still join one run.
                if (!run.empty() && run.front().Text.constData() != st.Text.constData() && run.front().Text != st.Text)
                    flush();
                run.push_back(std::move(st));
                // With this bound 10000 rows go out as 4096, 4096 and 1808.
                if (run.size() >= kRun)
                    flush();
                continue;
            }
            // The rows gathered so far must be written first, as this statement may read or change
            // them.
            flush();
            const TDBParams params(st.Params);
            const auto p = s.Prepared(st.Text);
            s.Changed(*p);
            p->Execute(tra, params, false);
        }
        // The last run has no statement after it to send it out.
        flush();
    } catch (...) {
        s.End(own, false);
        throw;
    }
    s.End(own, true);
}

// Prepares an insert for rows encoded ahead of their writing, or returns null when the statement
// does not suit; the caller then has to write the rows another way.
IDBInsertLayoutPtr TFBConnection::InsertLayout(const TSQLStatement& row)
{
    auto& s = *FSession;
    s.CheckOpen();
    if (!IsPlainInsert(row))
        return nullptr;
    auto p = s.PrepareOwn(row.Text);
    if (p->In().size() != row.Params.size() || p->Marks().Marks.size() != row.Params.size())
        return nullptr;
    // The message of a BLOB column holds only an id, not the content, so packing its bytes would
    // not keep the value.
    for (const TFBColumn& c : p->In())
        if (c.Type == SQL_BLOB || c.Type == SQL_TEXT)
            return nullptr;
    return std::make_shared<TFBInsertLayout>(std::move(p), DMLTarget(row.Text));
}

// Each pointer in rows leads to a full message in this layout, as Unpack fills it, not to a packed
// row.
void TFBConnection::ExecuteLaidOut(const IDBInsertLayout& layout, const unsigned char* const* rows, size_t count)
{
    auto& s = *FSession;
    s.CheckOpen();
    // The offsets in the messages mean something only to the prepared statement behind this class
    // of layout, so any other class is refused.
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
        // On a server each statement costs a trip over the connection, so rows are gathered in
        // blocks; an embedded engine has no such trips and takes them one at a time.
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

IDSPtr TFBConnection::Open(const ISQLClausePtr& clause, const TDBParams& params)
{
    const TSQLStatement s = RenderSQL(clause);
    return Open(s.Text, WithClauseParams(s, params));
}

// All the statements share one transaction apart from the session's current one, so a failure part
// way ends the earlier ones with it.
void TFBConnection::ExecuteDDL(const QStringList& statements)
{
    auto& s = *FSession;
    s.CheckOpen();
    // Prepared statements hold the tables they name; a definition that
    // changes or drops a table needs them released.
    s.TrimCache();
    s.Relations.clear();
    s.FieldDefs.clear();
    s.IsTable.clear();
    // A definition may touch any table, so the count of every table moves.
    ++s.AllChanges;
    ITransaction* t = s.Start(true);
    try {
        for (const auto& sql : statements) {
            const QByteArray text = sql.toUtf8();
            // With several statements, the start of the failing one goes along as context for the
            // error, to show which it was.
            s.Guard([&] { s.Att->execute(&s.St, t, unsigned(text.size()), text.constData(), kDialect, nullptr, nullptr, nullptr, nullptr); },
                statements.size() > 1 ? sql.left(120) : QString());
        }
    } catch (...) {
        s.End(t, false);
        throw;
    }
    s.End(t, true);
}

// A number that grows as statements change the table through this session; compare it with an
// earlier one to see whether to read again. With AllChanges at 2 and the table's own count at 5 it
// is 7. No value means the name is a view or unknown.
std::optional<uint64_t> TFBConnection::ChangeCount(const QString& table)
{
    auto& s = *FSession;
    const QString name = table.toUpper();
    if (s.Ended) {
        // Nothing changes through it any more: the count stands, and what
        // follows it (a title, a list kept in step) asks nothing again.
        const auto changes = s.TableChanges.find(name);
        return s.AllChanges + (changes == s.TableChanges.end() ? 0 : changes->second);
    }
    s.CheckOpen();
    auto known = s.IsTable.find(name);
    if (known == s.IsTable.end()) {
        // Only a view has RDB$VIEW_BLR, so the answer is true for a table. A name not in the
        // catalogue gives no row and counts as no table.
        auto ds = Open(QStringLiteral("SELECT RDB$VIEW_BLR IS NULL FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), { name });
        // The answer is kept, so the catalogue is asked once for each name until a definition
        // clears it.
        known = s.IsTable.emplace(name, !ds->Eof() && ds->Field(0)->AsBoolean()).first;
    }
    // Changes are counted under the table a statement names, so a view's count would miss those
    // made to the tables beneath it.
    if (!known->second)
        return std::nullopt;
    const auto changes = s.TableChanges.find(name);
    return s.AllChanges + (changes == s.TableChanges.end() ? 0 : changes->second);
}

// Definitions are kept under the upper-case name for kFieldDefsAge, since another connection may
// alter the table without this session knowing.
TFieldDefs TFBConnection::GetFieldDefs(const QString& table)
{
    FSession->CheckOpen();
    const QString name = table.toUpper();
    const auto now = std::chrono::steady_clock::now();
    if (const auto known = FSession->FieldDefs.find(name);
        known != FSession->FieldDefs.end() && now - known->second.Read < TFBSession::kFieldDefsAge)
        return known->second.Defs;
    TFieldDefs defs = ReadFieldDefs(name);
    // An empty answer is not kept, so a table created later is found at the next call.
    if (defs.empty())
        FSession->FieldDefs.erase(name);
    else
        FSession->FieldDefs.insert_or_assign(name, TFBSession::TKeptFieldDefs { defs, now });
    return defs;
}

TFieldDefs TFBConnection::ReadFieldDefs(const QString& table)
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
        // NOT NULL may be set on the column itself or on the domain it is based on; either makes
        // the field required.
        d.Required = ds->Field(6)->AsInteger() != 0 || ds->Field(7)->AsInteger() != 0;
        // Firebird stores decimals as scaled integers. Type 16 with scale -2 and precision 15
        // becomes Decimal with 15 digits, 2 of them after the point; with precision 0 it gets the
        // full 18. At scale 0 it stays BigInt.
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
            // The size is in characters, not bytes, so it does not depend on the character set.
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

// Reserves a block of keys in each series named and returns the first key of each, in the order
// asked. A count below 1 is refused before anything is reserved.
std::vector<int64_t> TFBConnection::ReserveEach(const std::vector<std::pair<QString, int>>& blocks)
{
    if (blocks.empty())
        return {};
    // Asked once per connection and then remembered. Keys go through the procedure only when it
    // exists and the current role is not the administrator's; otherwise GEN_ID is used directly.
    if (!FKeysThroughProcedure) {
        const IDSPtr mode = Open(QStringLiteral("SELECT TRIM(CURRENT_ROLE), (SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ?) FROM RDB$DATABASE"),
            { TVariant(TFBServerUsers::KeysProcedure()) });
        FKeysThroughProcedure = mode->Field(0)->AsString() != TFBServerUsers::AdminRole() && mode->Field(1)->AsInteger() > 0;
    }
    QStringList values;
    for (const auto& [series, count] : blocks) {
        if (count < 1)
            throw EDBError(QStringLiteral("A block of keys needs at least one key"));
        // The series name is written into the SQL text, where no parameter can stand, so it must
        // be a plain identifier.
        CheckSQLIdentifier(series);
        if (*FKeysThroughProcedure)
            values << QStringLiteral("(SELECT LAST_KEY FROM \"%1\"('%2', %3))").arg(TFBServerUsers::KeysProcedure(), series.toUpper()).arg(count);
        else
            values << QStringLiteral("GEN_ID(%1, %2)").arg(series).arg(count);
    }
    // One statement reserves all the blocks, so many series cost a single query.
    const IDSPtr ds = Open(TFBDatabase::ValueSQL(values), TDBParams());
    std::vector<int64_t> first;
    for (size_t i = 0; i < blocks.size(); ++i)
        first.push_back(ds->Field(int(i))->AsInt64() - blocks[i].second + 1);
    return first;
}

// Builds the parameter buffer for attaching or creating. Password and role are left out when
// empty; dialect, page size, character set and forced writes are given only for a new database.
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
    // Declares the texts in this buffer and the file name as UTF-8, which is how Attach passes the
    // path.
    b->insertTag(&st, isc_dpb_utf8_filename);
    // Only the in-process engine is to open an embedded database; the other providers are left
    // out.
    if (p.IsEmbedded())
        b->insertString(&st, isc_dpb_config, "Providers=Engine12");
    if (p.NoDatabaseTriggers)
        b->insertInt(&st, isc_dpb_no_db_triggers, 1);
    if (create) {
        b->insertInt(&st, isc_dpb_sql_dialect, int(kDialect));
        b->insertInt(&st, isc_dpb_page_size, p.PageSize);
        b->insertString(&st, isc_dpb_set_db_charset, "UTF8");
        // Firebird creates databases with forced writes on, so only turning them off needs a tag.
        if (!p.ForcedWrites)
            b->insertInt(&st, isc_dpb_force_write, 0);
    }
    // The bytes are copied out before dispose, which frees the builder's buffer.
    std::vector<unsigned char> r(b->getBuffer(&st), b->getBuffer(&st) + b->getBufferLength(&st));
    b->dispose();
    st.dispose();
    return r;
}

// Opens or creates the database and returns its connection. Settings that cannot work are refused
// first, with messages that say what to change; errors from Firebird are then reworded with the
// database's name.
IDBConnectionPtr Attach(const TDBConnectionParams& params, bool create)
{
    const QString name = params.Database.trimmed();
    if (name.isEmpty())
        throw EDBError(QStringLiteral("No database was named"));
    if (params.IsEmbedded()) {
        // Only an embedded name is a path on this machine; one for a server may lie on another
        // host and cannot be looked up here.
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
    // Remote decides whether inserts are gathered into blocks, so it is set before the session is
    // used.
    session->Remote = !params.IsEmbedded();
    session->Params = params;
    const auto dpb = Dpb(params, create);
    const QByteArray path = name.toUtf8();
    IProvider* provider = Master()->getDispatcher();
    try {
        session->Att = create ? provider->createDatabase(&session->St, path.constData(), unsigned(dpb.size()), dpb.data())
                              : provider->attachDatabase(&session->St, path.constData(), unsigned(dpb.size()), dpb.data());
    } catch (const FbException& e) {
        // The dispatcher is reference-counted and must be released on this path too, before the
        // error leaves.
        provider->release();
        const QString context = (create ? QStringLiteral("Cannot create the database %1") : QStringLiteral("Cannot open the database %1")).arg(name);
        EDBError error = ToError(e, context);
        // A server that never answered lost no connection: the refusal names
        // the database and the server's own words.
        if (error.IsConnectionEnded() && !error.EngineText().isEmpty())
            error = EDBError(context + QStringLiteral(": ") + error.EngineText(), error.SQLCode(), error.ErrorCodes(), error.EngineText());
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

} // namespace fbimpl
