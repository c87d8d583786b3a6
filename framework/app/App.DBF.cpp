/*
 * Loads a table file whole into memory, checks its header against the bytes present, and keeps
 * only the columns, the name index and the start of each live record. No cell is converted while
 * loading: Value later finds the column, cuts its bytes out of the file image and hands them to
 * DBFValue, which chooses the conversion by the column's type. Since the offsets are checked once
 * on loading, Value does no size check of its own.
 */
#include "App.DBF.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>

#include "App.ResStr.h"
#include "Currency.h"
#include "DateTime.h"
#include "ResourceString.h"

namespace {

quint32 DBFLe32(const char* p)
{
    // Each byte passes through uchar because a plain char may be signed, and a byte of 0x80 or
    // more would then spread its sign over the higher bytes.
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16 | quint32(uchar(p[3])) << 24;
}

quint16 DBFLe16(const char* p)
{
    return quint16(uchar(p[0]) | uchar(p[1]) << 8);
}

// The code page a table's language driver names.
const char* DBFCodePage(uchar driver)
{
    switch (driver) {
    case 0x01: return "IBM437";
    case 0x02: return "IBM850";
    case 0x4D:
    case 0x7A: return "GBK";
    case 0x4E:
    case 0x79: return "windows-949";
    case 0x4F:
    case 0x78: return "Big5";
    case 0x7B: return "Shift_JIS";
    case 0x7C: return "windows-874";
    default: return "windows-1252";
    }
}

TVariant DBFValue(const TDBFField& f, const QByteArray& raw, QStringDecoder& decode)
{
    switch (f.Type) {
    case 'C':
    case 'V':
        return TVariant(decode(raw));
    case 'N':
    case 'F': {
        const QString text = QString::fromLatin1(raw).trimmed();
        // A blank number is zero in the column's own kind: Currency with decimals, a 64-bit
        // integer without.
        if (text.isEmpty())
            return f.Decimals ? TVariant(Currency()) : TVariant(int64_t(0));
        Currency c;
        // Raw counts ten-thousandths, so in a column without decimals "42" parses to 420000 and
        // the division gives back 42.
        if (Currency::TryParse(text, c))
            return f.Decimals ? TVariant(c) : TVariant(c.Raw() / 10000);
        return TVariant(Currency());
    }
    case 'D': {
        // A blank or impossible date fails to parse and becomes the zero date, not an error.
        const QDate d = QDate::fromString(QString::fromLatin1(raw).trimmed(), QStringLiteral("yyyyMMdd"));
        return TVariant(d.isValid() ? TDateTime::FromDate(d) : TDateTime());
    }
    case 'L': {
        const char c = raw.isEmpty() ? '?' : raw[0];
        return TVariant(c == 'T' || c == 't' || c == 'Y' || c == 'y');
    }
    case 'I':
        return raw.size() >= 4 ? TVariant(int(qint32(DBFLe32(raw.constData())))) : TVariant(0);
    case 'Y': {
        qint64 v = 0;
        // Both halves are joined unsigned, so the top bit of the low half cannot run into the high
        // one. The result is in ten-thousandths, as Currency keeps it: 15000 is 1.5.
        if (raw.size() >= 8)
            v = qint64(quint64(DBFLe32(raw.constData())) | quint64(DBFLe32(raw.constData() + 4)) << 32);
        return TVariant(Currency::FromRaw(v));
    }
    case 'T': {
        if (raw.size() < 8)
            return TVariant(TDateTime());
        // The first four bytes are a Julian day number and the next four the milliseconds since
        // midnight: day 2451545 is 1 January 2000. Day zero stands for a blank value.
        const qint32 julian = qint32(DBFLe32(raw.constData()));
        const qint32 ms = qint32(DBFLe32(raw.constData() + 4));
        if (julian == 0)
            return TVariant(TDateTime());
        const QDate d = QDate::fromJulianDay(julian);
        return TVariant(TDateTime::FromDateTime(QDateTime(d, QTime(0, 0).addMSecs(ms))));
    }
    default:
        // Memo, binary and general columns: their contents live in another
        // file this reader does not open.
        return TVariant();
    }
}

} // namespace

TDBFTable TDBFTable::ReadFrom(const QString& folder, const QString& table)
{
    const QDir dir(folder);
    // The folder is listed and names compared, so any case is found even where the file system
    // tells case apart, and the table name is never made part of a path.
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(table + QStringLiteral(".dbf"), Qt::CaseInsensitive) == 0)
            return Read(dir.filePath(entry));
    RaiseResString(rc_DBFMissingTable, { folder, table });
}

TDBFTable TDBFTable::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseResString(rc_DBFNotATable, { path });
    TDBFTable t;
    t.FBytes = file.readAll();
    const QByteArray& bytes = t.FBytes;
    t.FName = QFileInfo(path).completeBaseName();
    const uchar version = bytes.isEmpty() ? 0 : uchar(bytes[0]);
    // 33 bytes are the least a header takes: 32 fixed ones and the mark that ends the column list.
    // The size is tested first, as the reads below count on it.
    if (bytes.size() < 33 || !(version == 0x03 || version == 0x30 || version == 0x31 || version == 0x32 || version == 0x83 || version == 0xF5 || version == 0x8B))
        RaiseResString(rc_DBFNotATable, { path });
    const quint32 records = DBFLe32(bytes.constData() + 4);
    const int headerLength = DBFLe16(bytes.constData() + 8);
    const int recordLength = DBFLe16(bytes.constData() + 10);
    if (headerLength < 33 || headerLength > bytes.size())
        RaiseResString(rc_DBFNotATable, { path });
    const auto refuse = [&](const QString& why) { RaiseResString(rc_DBFBadHeader, { path, why }); };
    int columns = 0;
    // Columns are counted before any is kept, so an overlong list is refused early. Each takes 32
    // bytes: a header length of 97 leaves room for two and the closing 0x0D.
    while (32 + 32 * columns + 32 <= headerLength && bytes[32 + 32 * columns] != '\x0D')
        ++columns;
    if (columns > MaxFields)
        refuse(FormatResString(rc_DBFTooManyColumns, { columns, MaxFields }));
    int at = 32;
    for (; at + 32 <= headerLength && bytes[at] != '\x0D'; at += 32) {
        TDBFField f;
        // The name fills up to 11 bytes padded with zeros; going through constData stops it at the
        // first zero.
        f.Name = QString::fromLatin1(bytes.mid(at, 11).constData()).trimmed();
        f.Type = bytes[at + 11];
        f.Length = uchar(bytes[at + 16]);
        f.Decimals = uchar(bytes[at + 17]);
        if (f.Length == 0)
            refuse(FormatResString(rc_DBFEmptyColumn, { f.Name }));
        t.FFields.push_back(f);
    }
    // The loop also stops when the header runs out, so the closing mark must really stand at this
    // place.
    if (t.FFields.empty() || at >= headerLength || bytes[at] != '\x0D')
        RaiseResString(rc_DBFNotATable, { path });
    // Offsets from the fields' lengths: dBase III leaves the stored
    // displacement empty; the deletion flag comes first.
    int offset = 1;
    // Widths of 10 and 8 give offsets 1 and 11 and a record length of 19.
    for (TDBFField& f : t.FFields) {
        f.Offset = offset;
        offset += f.Length;
    }
    if (offset != recordLength)
        refuse(FormatResString(rc_DBFWidthMismatch, { recordLength, offset }));
    // The data is the records the header names, and at most the end-of-file
    // mark after them.
    const qint64 data = bytes.size() - headerLength;
    // Widened to 64 bits first, as a 32-bit count times the record length could wrap and pass the
    // check below.
    const qint64 needed = qint64(records) * recordLength;
    if (needed > data)
        RaiseResString(rc_DBFTruncated, { path, QString::number(records) });
    const qint64 extra = data - needed;
    if (extra > 1 || (extra == 1 && bytes[bytes.size() - 1] != '\x1A'))
        refuse(FormatResString(rc_DBFTooLong, { QString::number(extra), QString::number(records) }));
    t.FCodePage = DBFCodePage(uchar(bytes[29]));
    t.FDecoder = std::make_unique<QStringDecoder>(t.FCodePage.constData());
    if (!t.FDecoder->isValid())
        *t.FDecoder = QStringDecoder(QStringDecoder::Latin1);
    // Walked backwards because insert replaces: of two columns with one name, the first is written
    // last and stays.
    for (int i = int(t.FFields.size()) - 1; i >= 0; --i)
        t.FIndex.insert(t.FFields[size_t(i)].Name.toCaseFolded(), i);
    for (quint32 r = 0; r < records; ++r) {
        const qint64 start = qint64(headerLength) + qint64(r) * recordLength;
        // An asterisk in the flag byte marks a deleted record. Leaving it out here means record
        // numbers count live records only.
        if (bytes[start] != '*')
            t.FRecords.push_back(start);
    }
    return t;
}

int TDBFTable::FieldIndex(const QString& name) const
{
    return FIndex.value(name.toCaseFolded(), -1);
}

TVariant TDBFTable::Value(int record, const QString& field) const
{
    const int i = FieldIndex(field);
    if (i < 0)
        RaiseResString(rc_DBFMissingColumn, { FName, field });
    const TDBFField& f = FFields[size_t(i)];
    // What a value cut inside a character left in the decoder is not the
    // next value's.
    FDecoder->resetState();
    return DBFValue(f, FBytes.mid(FRecords.at(size_t(record)) + f.Offset, f.Length), *FDecoder);
}
