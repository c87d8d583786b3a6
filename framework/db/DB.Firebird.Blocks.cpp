/*
 * Writes many rows of one insert text in few statements. An insert whose values are all question
 * marks gets an EXECUTE BLOCK repeating it for several rows, with a last parameter N saying how
 * many of them count. InsertBlocks keeps, per insert text, the prepared single row and the blocks
 * made from it; InsertBlock builds a block when none kept is large enough. WriteInserts feeds them
 * from rendered statements, WriteMessages from messages already encoded in the row's layout. Both
 * fall back to the single row, and both retry with smaller blocks when the database refuses one.
 */
#include "DB.Firebird.Blocks.h"

#include <algorithm>
#include <bit>
#include <cstring>

using namespace Firebird;

namespace fbimpl {

// True for INSERT INTO T (A, B) VALUES (?, ?) with two parameters. VALUES (?, 1) fails on the
// digit, and a trailing RETURNING clause on its letters, since a block could not repeat such a row
// by its marks alone.
bool IsPlainInsert(const TSQLStatement& s)
{
    static const QString head = QStringLiteral("INSERT INTO ");
    static const QString values = QStringLiteral(" VALUES (");
    if (!s.Text.startsWith(head) || s.Params.empty())
        return false;
    const qsizetype at = s.Text.indexOf(values);
    if (at < 0 || !s.Text.endsWith(u')'))
        return false;
    size_t marks = 0;
    // The scan stops short of the last character, the closing bracket already checked.
    for (qsizetype i = at + values.size(); i < s.Text.size() - 1; ++i) {
        const QChar c = s.Text[i];
        if (c == u'?')
            ++marks;
        else if (c != u',' && c != u' ')
            return false;
    }
    return marks == s.Params.size();
}

// The declaration that gives a block's parameter the same message format as the column's, or an
// empty string for a type that cannot go in a block. One such column keeps the whole insert from
// getting blocks.
QString BlockParamType(const TFBColumn& c)
{
    // Scale is negative for decimals: an SQL_LONG of scale -2 becomes NUMERIC(9, 2). The digits
    // are the most each integer type holds as NUMERIC, so the parameter keeps the column's storage
    // size.
    const auto number = [&](const char* plain, int digits) {
        return c.Scale == 0 ? QString::fromLatin1(plain) : QStringLiteral("NUMERIC(%1, %2)").arg(digits).arg(-c.Scale);
    };
    switch (c.Type) {
    case SQL_SHORT: return number("SMALLINT", 4);
    case SQL_LONG: return number("INTEGER", 9);
    case SQL_INT64: return number("BIGINT", 18);
    case SQL_TYPE_DATE: return QStringLiteral("DATE");
    case SQL_TYPE_TIME: return QStringLiteral("TIME");
    case SQL_TIMESTAMP: return QStringLiteral("TIMESTAMP");
    case SQL_BOOLEAN: return QStringLiteral("BOOLEAN");
    case SQL_DOUBLE: return QStringLiteral("DOUBLE PRECISION");
    case SQL_FLOAT: return QStringLiteral("FLOAT");
    case SQL_VARYING: {
        const char* charSet = c.CharSet == 0 ? "NONE" : c.CharSet == 1 ? "OCTETS" : c.CharSet == 2 ? "ASCII" : c.CharSet == 3 ? "UNICODE_FSS"
            : c.CharSet == 4                                                                                ? "UTF8"
                                                                                                            : nullptr;
        // Length is in bytes but VARCHAR is declared in characters: 80 bytes at 4 bytes a
        // character make VARCHAR(20).
        const unsigned chars = c.Length / unsigned(BytesPerChar(c.CharSet));
        if (!charSet || chars == 0)
            return QString();
        return QStringLiteral("VARCHAR(%1) CHARACTER SET %2").arg(chars).arg(QLatin1String(charSet));
    }
    default: return QString();
    }
}

// An entry whose row is no longer prepared is replaced whole, its blocks with it. A row given by
// the caller is used when it is still prepared and has this very text; otherwise the text is
// prepared anew.
TFBSession::TInsertBlocks& TFBSession::InsertBlocks(const QString& rowSql, const std::shared_ptr<TFBPrepared>& row)
{
    auto it = Blocks.find(rowSql);
    if (it != Blocks.end() && it->second.Row->IsPrepared())
        return it->second;
    TInsertBlocks b;
    b.Row = row && row->IsPrepared() && row->SQL == rowSql ? row : PrepareOwn(rowSql);
    const auto& in = b.Row->In();
    bool typed = Remote && !in.empty();
    for (const TFBColumn& c : in)
        typed = typed && !BlockParamType(c).isEmpty();
    if (typed) {
        // Within what one statement and one message of Firebird 3 take.
        constexpr size_t kMaxRows = 64, kMaxText = 48000, kMaxMessage = 30000, kMaxParams = 1200;
        // A row's insert, its parameters' declarations and its condition.
        const size_t text = size_t(rowSql.size()) + in.size() * 48 + 20;
        // The tightest limit wins. A 100-character insert of 10 columns counts as 600 characters,
        // so text allows 80 rows; a 500-byte message allows 60, the parameters 119 (one is left
        // for N), and the result is 60.
        b.MaxRows = int(std::min({ kMaxRows, kMaxText / text, kMaxMessage / std::max<size_t>(1, b.Row->InLength()), (kMaxParams - 1) / in.size() }));
        b.MaxRows = std::max(1, b.MaxRows);
    }
    return Blocks.insert_or_assign(rowSql, std::move(b)).first->second;
}

// Returns null when the database refuses the block, having lowered MaxRows; the caller must then
// work out its size again.
std::shared_ptr<TFBPrepared> TFBSession::InsertBlock(TInsertBlocks& b, const QString& rowSql, int rows)
{
    // Any block with room for the rows will do, as N tells it how many to write: 5 rows run in a
    // kept block of 8.
    if (auto it = b.ByRows.lower_bound(rows); it != b.ByRows.end())
        return it->second;
    // Capacities are rounded up to powers of two, so that few different blocks get prepared: 5
    // rows make a block of 8, and 40 rows one of 64, or of 60 where MaxRows is 60.
    const int capacity = std::min(b.MaxRows, int(std::bit_ceil(unsigned(rows))));
    const auto& in = b.Row->In();
    const TSQLParamMarks& rowMarks = b.Row->Marks();
    const qsizetype valuesAt = rowSql.indexOf(QStringLiteral(" VALUES ("));
    const QString head = rowSql.left(valuesAt);
    QString text = QStringLiteral("EXECUTE BLOCK (");
    TSQLParamMarks marks;
    marks.Relations = rowMarks.Relations;
    size_t index = 0;
    for (int r = 0; r < capacity; ++r)
        for (size_t c = 0; c < in.size(); ++c, ++index) {
            if (index)
                text += QStringLiteral(", ");
            text += QStringLiteral("P%1 %2 = ?").arg(index).arg(BlockParamType(in[c]));
            TSQLParamMarks::Mark m = c < rowMarks.Marks.size() ? rowMarks.Marks[c] : TSQLParamMarks::Mark();
            m.Index = int(index);
            // A column's mark recurs once for each row, so its name is dropped and the parameter
            // goes by position.
            m.Name.clear();
            marks.Marks.push_back(std::move(m));
        }
    text += QStringLiteral(", N INTEGER = ?) AS BEGIN\n");
    TSQLParamMarks::Mark count;
    count.Index = int(index);
    marks.Marks.push_back(std::move(count));
    // Numbering starts again so that the inserts use the names just declared. With 2 columns and 2
    // rows, P0 to P3 are declared, and the second row inserts :P2 and :P3 when N > 1.
    index = 0;
    for (int r = 0; r < capacity; ++r) {
        // The first row needs no condition, as a block is run for at least one row.
        if (r)
            text += QStringLiteral("IF (N > %1) THEN ").arg(r);
        text += head + QStringLiteral(" VALUES (");
        for (size_t c = 0; c < in.size(); ++c, ++index)
            text += (c ? QStringLiteral(", :P") : QStringLiteral(":P")) + QString::number(index);
        text += QStringLiteral(");\n");
    }
    text += QStringLiteral("END");
    marks.Text = text;
    marks.PositionalCount = int(marks.Marks.size());
    std::shared_ptr<TFBPrepared> p;
    try {
        p = std::make_shared<TFBPrepared>(this, text, std::move(marks));
    } catch (const EDBError&) {
        // Too large for this database after all: smaller blocks.
        b.MaxRows = std::max(1, capacity / 2);
        return nullptr;
    }
    const auto& to = p->In();
    // N is declared last, so the last input must be a plain INTEGER; any other layout is refused
    // before the block is kept.
    if (to.empty() || to.back().Type != SQL_LONG || to.back().Scale != 0)
        throw EDBError(QStringLiteral("The block's row count is not an integer: %1").arg(rowSql.left(120)));
    p->BlockRows = size_t(capacity);
    Track(p);
    b.ByRows.emplace(capacity, p);
    return p;
}

namespace {

// The rows the next block writes: as many of those left as a block takes.
int BlockRows(size_t left, int maxRows)
{
    // A lone row goes through the plain insert. With at most 64 to a block, 129 rows go as 64, 64
    // and 1.
    if (left < 2 || maxRows < 2)
        return 1;
    return int(std::min<size_t>(left, size_t(maxRows)));
}

} // namespace

// Expects rows that all share the first one's text: the statement is chosen from that text alone.
void TFBSession::WriteInserts(ITransaction* tra, const std::vector<TSQLStatement>& rows)
{
    if (rows.empty())
        return;
    TInsertBlocks& b = InsertBlocks(rows.front().Text);
    std::vector<const TSQLStatement*> row;
    row.reserve(rows.size());
    for (const TSQLStatement& r : rows)
        row.push_back(&r);
    size_t done = 0;
    while (done < rows.size()) {
        const int size = BlockRows(rows.size() - done, b.MaxRows);
        std::shared_ptr<TFBPrepared> p = size == 1 ? b.Row : InsertBlock(b, rows.front().Text, size);
        // Nothing was written and MaxRows has at least halved, so the next turn asks for less and
        // in the end reaches the single row.
        if (!p)
            continue;
        p->ExecuteRows(tra, row.data() + done, size_t(size));
        done += size_t(size);
    }
}

// Each message must be laid out as the row's own input, since values are copied by that layout's
// offsets.
void TFBSession::WriteMessages(ITransaction* tra, const std::shared_ptr<TFBPrepared>& row, const unsigned char* const* messages, size_t count)
{
    TInsertBlocks& b = InsertBlocks(row->SQL, row);
    const std::vector<TFBColumn>& in = row->In();
    std::vector<uint64_t> block;
    size_t done = 0;
    while (done < count) {
        const int size = BlockRows(count - done, b.MaxRows);
        std::shared_ptr<TFBPrepared> p = size == 1 ? nullptr : InsertBlock(b, row->SQL, size);
        if (size > 1 && !p)
            continue;
        // A block's parameter is declared as its column's (BlockParamType),
        // so a value's bytes are the same in both messages.
        const auto& to = p ? p->In() : in;
        // A block of 8 rows of 3 columns must have 25 inputs, the last being N. The loop below
        // leaves N out and holds each other input against its column.
        bool same = p && to.size() == in.size() * p->BlockRows + 1;
        for (size_t i = 0; same && i + 1 < to.size(); ++i) {
            const TFBColumn& a = in[i % in.size()];
            same = to[i].Type == a.Type && to[i].Scale == a.Scale && to[i].Length == a.Length && to[i].CharSet == a.CharSet;
        }
        if (!same) {
            row->ExecuteMessage(tra, messages[done++]);
            continue;
        }
        // Whole 64-bit words keep the message aligned: 13 bytes take 2 words. Zeroing also clears
        // the parameters of rows beyond size.
        block.assign((p->InLength() + 7) / 8, 0);
        auto* message = reinterpret_cast<unsigned char*>(block.data());
        size_t index = 0;
        for (int r = 0; r < size; ++r) {
            const unsigned char* from = messages[done + size_t(r)];
            for (const TFBColumn& c : in) {
                const TFBColumn& t = to[index++];
                short isNull;
                memcpy(&isNull, from + c.NullOffset, sizeof isNull);
                memcpy(message + t.NullOffset, &isNull, sizeof isNull);
                if (isNull)
                    continue;
                size_t bytes = c.Length;
                if (c.Type == SQL_VARYING) {
                    uint16_t length;
                    memcpy(&length, from + c.Offset, sizeof length);
                    // A VARCHAR carries a two-byte length before its text; only the bytes in use
                    // are copied.
                    bytes = sizeof(uint16_t) + length;
                }
                memcpy(message + t.Offset, from + c.Offset, bytes);
            }
        }
        // Without the count the block could not tell the rows filled here from its spare ones.
        p->SetBlockCount(message, size_t(size));
        p->ExecuteMessage(tra, message);
        done += size_t(size);
    }
}

} // namespace fbimpl
