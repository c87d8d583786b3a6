#include "DB.Firebird.Prepared.h"

#include <cstring>

#include "DB.Firebird.Session.h"

using namespace Firebird;

namespace fbimpl {

QString DMLTarget(const QString& sql)
{
    int i = 0;
    const int n = int(sql.size());
    const auto word = [&]() -> QString {
        while (i < n && sql[i].isSpace())
            ++i;
        if (i < n && sql[i] == u'"') {
            const int end = int(sql.indexOf(u'"', i + 1));
            if (end < 0)
                return QString();
            const QString quoted = sql.mid(i + 1, end - i - 1);
            i = end + 1;
            return QStringLiteral("\"") + quoted;
        }
        const int from = i;
        while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$'))
            ++i;
        return sql.mid(from, i - from).toUpper();
    };
    const auto name = [](const QString& w) { return w.startsWith(u'"') ? w.mid(1) : w; };
    const QString verb = word();
    if (verb == u"INSERT" || verb == u"MERGE")
        return word() == u"INTO" ? name(word()) : QString();
    if (verb == u"DELETE")
        return word() == u"FROM" ? name(word()) : QString();
    if (verb == u"UPDATE") {
        const QString next = word();
        if (next != u"OR")
            return name(next);
        return word() == u"INSERT" && word() == u"INTO" ? name(word()) : QString();
    }
    return QString();
}


TFBPrepared::TFBPrepared(TFBSession* session, const QString& sql)
    : SQL(sql)
    , FSession(session)
    , FMarks(TSQLParamMarks::Parse(sql))
{
    Init();
}

TFBPrepared::TFBPrepared(TFBSession* session, const QString& sql, TSQLParamMarks marks)
    : SQL(sql)
    , FSession(session)
    , FMarks(std::move(marks))
{
    Init();
}

void TFBPrepared::Init()
{
    const QString& sql = SQL;
    try {
        FSession->Guard([&] { Prepare(); });
    } catch (...) {
        Free();
        throw;
    }
    if (FMarks.Marks.size() != FIn.size()) {
        Free();
        throw EDBError(QStringLiteral("The statement has %1 parameter mark(s) but the database reads %2: %3")
                           .arg(FMarks.Marks.size())
                           .arg(FIn.size())
                           .arg(sql));
    }
    if (FType == isc_info_sql_stmt_insert || FType == isc_info_sql_stmt_update || FType == isc_info_sql_stmt_delete)
        FWrites = DMLTarget(sql);
}

void TFBPrepared::Prepare()
{
    auto* st = &FSession->St;
    const QByteArray text = FMarks.Text.toUtf8();
    // A statement can be prepared outside any transaction of the caller.
    ITransaction* tra = FSession->Tra;
    ITransaction* own = tra ? nullptr : FSession->Start(false);
    try {
        FStmt = FSession->Att->prepare(st, tra ? tra : own, unsigned(text.size()), text.constData(), kDialect, IStatement::PREPARE_PREFETCH_METADATA);
        FType = FStmt->getType(st);
        Describe(tra ? tra : own);
    } catch (...) {
        FSession->End(own, false);
        throw;
    }
    FSession->End(own, true);
}

void TFBPrepared::Describe(ITransaction* tra)
{
    auto* st = &FSession->St;

    // Parameters: CHAR values are written as VARCHAR of the same size,
    // so no value needs padding.
    IMessageMetadata* in = FStmt->getInputMetadata(st);
    bool hasText = false;
    for (unsigned i = 0, n = in->getCount(st); i < n; ++i)
        hasText = hasText || in->getType(st, i) == SQL_TEXT;
    if (hasText) {
        IMetadataBuilder* b = in->getBuilder(st);
        for (unsigned i = 0, n = in->getCount(st); i < n; ++i)
            if (in->getType(st, i) == SQL_TEXT)
                b->setType(st, i, SQL_VARYING);
        IMessageMetadata* coerced = b->getMetadata(st);
        b->release();
        in->release();
        in = coerced;
    }
    FInMeta = in;
    FIn = ColumnsOf(st, FInMeta);
    FInBuf.assign(FInMeta->getMessageLength(st), 0);
    NameColumns(tra);

    OutMeta = FStmt->getOutputMetadata(st);
    Out = ColumnsOf(st, OutMeta);
    OutLength = OutMeta->getMessageLength(st);
    FOutBuf.assign(OutLength, 0);
}

// The column of each parameter, as the statement's text names it and the
// catalogue confirms it: a column of that name and of the parameter's type in
// the named table, or in exactly one of the statement's tables.
void TFBPrepared::NameColumns(ITransaction* tra)
{
    for (size_t i = 0; i < FIn.size() && i < FMarks.Marks.size(); ++i) {
        const auto& mark = FMarks.Marks[i];
        if (mark.Field.isEmpty())
            continue;
        TFBColumn& c = FIn[i];
        const QStringList candidates = mark.Relation.isEmpty() ? FMarks.Relations : QStringList { mark.Relation };
        TFBColumnDecl found;
        QString relation;
        int matches = 0;
        for (const QString& r : candidates) {
            const auto& columns = FSession->RelationColumns(tra, r);
            const auto it = columns.find(mark.Field);
            if (it == columns.end() || !SameType(c.Type, c.Scale, it->second))
                continue;
            ++matches;
            found = it->second;
            relation = r;
        }
        if (matches != 1)
            continue;
        c.Column = relation + u'.' + mark.Field;
        // NUMERIC and DECIMAL declare their digits; the database stores up to
        // the limit of the integer beneath them.
        const bool number = c.Type == SQL_SHORT || c.Type == SQL_LONG || c.Type == SQL_INT64;
        if (number && (found.SubType == 1 || found.SubType == 2) && found.Precision > 0)
            c.Precision = found.Precision;
    }
}

void TFBPrepared::Abandon()
{
    if (FInMeta)
        FInMeta->release();
    FInMeta = nullptr;
    if (OutMeta)
        OutMeta->release();
    OutMeta = nullptr;
    if (FStmt)
        FStmt->release();
    FStmt = nullptr;
}

void TFBPrepared::Free()
{
    if (FSession->Ended) {
        Abandon();
        return;
    }
    auto* st = &FSession->St;
    if (FInMeta) {
        FInMeta->release();
        FInMeta = nullptr;
    }
    if (OutMeta) {
        OutMeta->release();
        OutMeta = nullptr;
    }
    if (FStmt) {
        try {
            FStmt->free(st);
        } catch (const FbException&) {
            FStmt->release();
        }
        FStmt = nullptr;
    }
}

void TFBPrepared::Refuse(size_t index, const QString& why) const
{
    QString who;
    if (index < FIn.size() && !FIn[index].Column.isEmpty())
        who = QStringLiteral("Column %1").arg(FIn[index].Column);
    else if (index < FMarks.Marks.size() && !FMarks.Marks[index].Name.isEmpty())
        who = QStringLiteral("Parameter :%1 of the statement").arg(FMarks.Marks[index].Name);
    else
        who = QStringLiteral("Parameter %1 of the statement").arg(index + 1);
    throw EDBError(who + QStringLiteral(": ") + why);
}

void TFBPrepared::Bind(ITransaction* tra, const TDBParams& params)
{
    if (!FStmt)
        throw EDBError(QStringLiteral("The statement is no longer prepared (its connection was closed)"));
    const auto values = FMarks.Resolve(params);
    for (size_t i = 0; i < values.size(); ++i)
        BindValue(tra, i, *values[i]);
}

void TFBPrepared::EncodeValue(ITransaction* tra, size_t index, const TVariant& v, unsigned char* message) const
{
    const TFBColumn& c = FIn[index];
    unsigned char* data = message + c.Offset;
    auto* isNull = reinterpret_cast<short*>(message + c.NullOffset);
    // A date of 0 is "no date" and is stored as NULL; a time of 0 is midnight.
    const bool noDate = (c.Type == SQL_TYPE_DATE || c.Type == SQL_TIMESTAMP) && v.Get<TDateTime>() && v.Get<TDateTime>()->IsNull();
    if (v.IsNull() || noDate) {
        *isNull = -1;
        return;
    }
    *isNull = 0;
    switch (c.Type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const int scale = -c.Scale;
        int128_t unscaled = 0;
        int from = 0;
        switch (v.GetKind()) {
        case TVariant::Kind::Boolean:
        case TVariant::Kind::Integer:
        case TVariant::Kind::Int64: unscaled = v.AsInt64(); break;
        case TVariant::Kind::Currency:
            unscaled = v.Get<Currency>()->Raw();
            from = 4;
            break;
        case TVariant::Kind::Bcd:
        case TVariant::Kind::String: {
            TBcd b;
            if (auto p = v.Get<TBcd>())
                b = *p;
            else if (!TBcd::TryParse(v.Get<QString>()->trimmed(), b))
                Refuse(index, QStringLiteral("'%1' is not a number").arg(*v.Get<QString>()));
            unscaled = b.Unscaled();
            from = b.Scale();
            break;
        }
        default: Refuse(index, QStringLiteral("a number is expected, not %1").arg(v.AsString()));
        }
        if (from > scale) {
            const int128_t d = Pow10x(from - scale);
            if (unscaled % d != 0)
                Refuse(index, QStringLiteral("%1 has more decimals than the %2 the column keeps").arg(v.AsString()).arg(scale));
            unscaled /= d;
        } else if (from < scale) {
            if (unscaled > INT64_MAX || unscaled < INT64_MIN || __builtin_mul_overflow(unscaled, Pow10x(scale - from), &unscaled))
                Refuse(index, QStringLiteral("%1 is too large").arg(v.AsString()));
        }
        const int128_t lo = c.Type == SQL_SHORT ? INT16_MIN : c.Type == SQL_LONG ? INT32_MIN : INT64_MIN;
        const int128_t hi = c.Type == SQL_SHORT ? INT16_MAX : c.Type == SQL_LONG ? INT32_MAX : INT64_MAX;
        if (unscaled < lo || unscaled > hi)
            Refuse(index, QStringLiteral("%1 is too large for the column").arg(v.AsString()));
        // The database would store more digits than the column declares.
        if (c.Precision > 0 && (unscaled >= Pow10x(c.Precision) || unscaled <= -Pow10x(c.Precision)))
            Refuse(index, QStringLiteral("%1 has more digits than the column's %2 (%3 of them decimals)").arg(v.AsString()).arg(c.Precision).arg(scale));
        if (c.Type == SQL_SHORT)
            *reinterpret_cast<int16_t*>(data) = int16_t(unscaled);
        else if (c.Type == SQL_LONG)
            *reinterpret_cast<int32_t*>(data) = int32_t(unscaled);
        else
            *reinterpret_cast<int64_t*>(data) = int64_t(unscaled);
        break;
    }
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP: {
        TDateTime d;
        try {
            d = v.AsDateTime();
        } catch (const EConvertError&) {
            Refuse(index, QStringLiteral("%1 is not a date").arg(v.AsString()));
        }
        const ISC_DATE date = ISC_DATE(d.Days() + kDateOffset);
        const ISC_TIME time = ISC_TIME(d.TimeOfDayMs()) * 10;
        if (c.Type == SQL_TYPE_DATE)
            *reinterpret_cast<ISC_DATE*>(data) = date;
        else if (c.Type == SQL_TYPE_TIME)
            *reinterpret_cast<ISC_TIME*>(data) = time;
        else
            *reinterpret_cast<ISC_TIMESTAMP*>(data) = ISC_TIMESTAMP { date, time };
        break;
    }
    case SQL_VARYING: {
        const QByteArray bytes = (v.GetKind() == TVariant::Kind::Bytes) ? *v.Get<QByteArray>() : v.AsString().toUtf8();
        // A column of a multi-byte character set takes as many characters as
        // it declares, however many bytes each needs.
        const int perChar = BytesPerChar(c.CharSet);
        const qsizetype chars = perChar == 1 ? bytes.size() : std::count_if(bytes.begin(), bytes.end(), [](char b) { return (uchar(b) & 0xC0) != 0x80; });
        if (bytes.size() > qsizetype(c.Length) || chars > qsizetype(c.Length) / perChar)
            Refuse(index, QStringLiteral("the text is longer than the %1 characters the column takes").arg(c.Length / unsigned(perChar)));
        *reinterpret_cast<uint16_t*>(data) = uint16_t(bytes.size());
        memcpy(data + sizeof(uint16_t), bytes.constData(), size_t(bytes.size()));
        break;
    }
    case SQL_BLOB: {
        const QByteArray bytes = (v.GetKind() == TVariant::Kind::Bytes) ? *v.Get<QByteArray>() : v.AsString().toUtf8();
        if (!tra)
            Refuse(index, QStringLiteral("a blob is written only as the statement runs"));
        auto* st = &FSession->St;
        ISC_QUAD id {};
        IBlob* blob = FSession->Att->createBlob(st, tra, &id, 0, nullptr);
        try {
            constexpr qsizetype kSegment = 32768;
            for (qsizetype pos = 0; pos < bytes.size(); pos += kSegment)
                blob->putSegment(st, unsigned(std::min(kSegment, bytes.size() - pos)), bytes.constData() + pos);
            blob->close(st);
        } catch (...) {
            try {
                blob->cancel(st);
            } catch (const FbException&) {
                blob->release();
            }
            throw;
        }
        *reinterpret_cast<ISC_QUAD*>(data) = id;
        break;
    }
    case SQL_BOOLEAN: *reinterpret_cast<FB_BOOLEAN*>(data) = v.AsBoolean() ? FB_TRUE : FB_FALSE; break;
    case SQL_NULL: break;
    default: Refuse(index, QStringLiteral("the column's type (%1) takes no values from this program").arg(c.Type));
    }
}

int64_t TFBPrepared::Execute(ITransaction* tra, const TDBParams& params, bool count)
{
    if (IsSelect())
        throw EDBError(QStringLiteral("A select statement is opened, not executed: %1").arg(SQL));
    Bind(tra, params);
    auto* st = &FSession->St;
    return FSession->Guard([&] {
        FStmt->execute(st, tra, FInMeta, FInBuf.data(), Out.empty() ? nullptr : OutMeta, Out.empty() ? nullptr : FOutBuf.data());
        return count ? int64_t(FStmt->getAffectedRecords(st)) : int64_t(0);
    });
}

void TFBPrepared::ExecuteRows(ITransaction* tra, const TSQLStatement* const* rows, size_t count)
{
    if (!FStmt)
        throw EDBError(QStringLiteral("The statement is no longer prepared (its connection was closed)"));
    // A block's last mark is its count, not a row's value.
    const size_t values = BlockRows ? (FIn.size() - 1) / BlockRows * count : FIn.size();
    size_t index = 0;
    for (size_t r = 0; r < count; ++r)
        for (const TVariant& v : rows[r]->Params) {
            if (index >= values)
                throw EDBError(QStringLiteral("The rows carry more values than the statement has marks: %1").arg(SQL.left(120)));
            BindValue(tra, index++, v);
        }
    if (index != values)
        throw EDBError(QStringLiteral("The rows carry fewer values than the statement has marks: %1").arg(SQL.left(120)));
    if (BlockRows)
        SetBlockCount(FInBuf.data(), count);
    auto* st = &FSession->St;
    FSession->Guard([&] { FStmt->execute(st, tra, FInMeta, FInBuf.data(), nullptr, nullptr); });
}

void TFBPrepared::SetBlockCount(unsigned char* message, size_t count) const
{
    const size_t columns = (FIn.size() - 1) / BlockRows;
    if (count == 0 || count > BlockRows || columns * BlockRows + 1 != FIn.size())
        throw EDBError(QStringLiteral("A block of %1 rows cannot write %2: %3").arg(BlockRows).arg(count).arg(SQL.left(120)));
    const short null = -1, value = 0;
    for (size_t i = count * columns; i + 1 < FIn.size(); ++i)
        memcpy(message + FIn[i].NullOffset, &null, sizeof null);
    const TFBColumn& n = FIn.back();
    const int32_t rows = int32_t(count);
    memcpy(message + n.Offset, &rows, sizeof rows);
    memcpy(message + n.NullOffset, &value, sizeof value);
}

void TFBPrepared::ExecuteMessage(ITransaction* tra, const unsigned char* message)
{
    if (!FStmt)
        throw EDBError(QStringLiteral("The statement is no longer prepared (its connection was closed)"));
    auto* st = &FSession->St;
    FSession->Guard([&] { FStmt->execute(st, tra, FInMeta, const_cast<unsigned char*>(message), nullptr, nullptr); });
}

IResultSet* TFBPrepared::OpenCursor(ITransaction* tra, const TDBParams& params)
{
    if (!IsSelect())
        throw EDBError(QStringLiteral("The statement returns no rows: %1").arg(SQL));
    Bind(tra, params);
    return FSession->Guard([&] { return FStmt->openCursor(&FSession->St, tra, FInMeta, FInBuf.data(), OutMeta, 0); });
}

} // namespace fbimpl
