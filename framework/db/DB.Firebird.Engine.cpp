#include "DB.Firebird.Engine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <algorithm>

#include "DB.Firebird.h"

using namespace Firebird;

namespace fbimpl {

IMaster* Master()
{
    static IMaster* master = [] {
        // The embedded engine keeps its lock files in one folder per machine,
        // by default /tmp/firebird, which the first user to create it owns.
        // A folder per user lets every account open its own databases; the
        // engine still locks each database file itself.
        if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            qputenv("FIREBIRD_LOCK", QFile::encodeName(TFBDatabase::EmbeddedLockFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath())));
        // The engine stamps every statement with the local time. Without TZ
        // the C library looks the zone file up again for each one (a stat
        // of /etc/localtime a statement, a tenth of a bulk import's time);
        // TZ naming that same file has it read once.
        if (!qEnvironmentVariableIsSet("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
            qputenv("TZ", ":/etc/localtime");
        return fb_get_master_interface();
    }();
    return master;
}

IUtil* Util()
{
    return Master()->getUtilInterface();
}

EDBError ToError(const FbException& e, const QString& context)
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

namespace {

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

} // namespace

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

} // namespace fbimpl
