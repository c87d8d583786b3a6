/*
 * Decodes a packet in one forward pass: TClientDataSetPacket::Read pulls each number and text
 * through a TPacketCursor, which checks the remaining length before it hands bytes out. The column
 * definitions are kept first, because they alone say how the values of a row are to be read;
 * properties are stepped over. HasField and Value then answer from the decoded rows, comparing
 * names without regard to case.
 */
#include "App.ClientDataSet.h"

#include <QtCore/QDate>
#include <charconv>
#include <cstring>

#include "App.ResStr.h"
#include "Currency.h"
#include "DateTime.h"
#include "ResourceString.h"

namespace {

// Holds a reference to the caller's bytes, so it must not outlive them. FAt moves only after the
// length check has passed.
class TPacketCursor {
public:
    TPacketCursor(const QByteArray& b, const QString& what) : FBytes(b), FWhat(what) {}
    const char* Take(qsizetype n)
    {
        if (n < 0 || FAt + n > FBytes.size())
            RaiseResString(rc_PacketNotADataSet, { FWhat });
        const char* p = FBytes.constData() + FAt;
        FAt += n;
        return p;
    }
    quint8 U8() { return quint8(*Take(1)); }
    quint16 U16()
    {
        const char* p = Take(2);
        return quint16(quint8(p[0]) | quint8(p[1]) << 8);
    }
    quint32 U32()
    {
        const char* p = Take(4);
        return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16 | quint32(quint8(p[3])) << 24;
    }
    QByteArray Bytes(qsizetype n) { return QByteArray(Take(n), n); }

private:
    const QByteArray& FBytes;
    QString FWhat;
    qsizetype FAt = 0;
};

Currency PacketMoney(double value)
{
    // The float's exact value written to four places, then read as text.
    char text[400];
    // The largest double has 309 digits before the point, so sign, point and four places still fit
    // the 400 characters. 1234.5 becomes "1234.5000".
    const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    return Currency::Parse(QString::fromLatin1(text, int(r.ptr - text)));
}

} // namespace

TClientDataSetPacket TClientDataSetPacket::Read(const QByteArray& bytes, const QString& what)
{
    TPacketCursor in(bytes, what);
    if (in.U32() != Signature)
        RaiseResString(rc_PacketNotADataSet, { what });
    // Fields nobody uses are still read, to keep the cursor in step with the layout.
    in.U8();
    in.U8();
    in.U16();
    const int columns = in.U16();
    const quint32 rows = in.U32();
    in.U32();
    TClientDataSetPacket p;
    for (int c = 0; c < columns; ++c) {
        TPacketColumn col;
        col.Name = QString::fromLatin1(in.Bytes(in.U8()));
        col.Width = in.U16();
        const quint16 type = in.U16();
        // With other types refused here, the switch below has a case for every column, so a row
        // gets exactly one value per column.
        if (type < 1 || type > 7)
            RaiseResString(rc_PacketNotADataSet, { what });
        col.Type = TPacketFieldType(type);
        col.Attributes = in.U16();
        p.FColumns.push_back(col);
    }
    for (int n = in.U16(); n > 0; --n) {
        in.Bytes(in.U8());
        const quint16 length = in.U16();
        in.U16();
        in.Bytes(length);
    }
    // Rounded up to whole bytes: 5 columns need 10 bits, (10 + 7) / 8 gives 2 bytes, and the null
    // bit of the fifth column (c = 4) is bit 0 of the second byte.
    const int maskBytes = (columns * 2 + 7) / 8;
    for (quint32 r = 0; r < rows; ++r) {
        in.U8();
        const QByteArray mask = in.Bytes(maskBytes);
        std::vector<TVariant> row;
        for (int c = 0; c < columns; ++c) {
            const int bit = c * 2;
            if (quint8(mask[bit / 8]) & (1 << (bit % 8))) {
                // A null has no bytes in the row but must fill its slot, or later values would
                // shift against FColumns.
                row.emplace_back();
                continue;
            }
            const TPacketColumn& col = p.FColumns[size_t(c)];
            switch (col.Type) {
            case TPacketFieldType::Int32: row.emplace_back(int(qint32(in.U32()))); break;
            case TPacketFieldType::Int16: row.emplace_back(int(qint16(in.U16()))); break;
            case TPacketFieldType::Boolean: row.emplace_back(in.U16() != 0); break;
            case TPacketFieldType::Float: {
                double v;
                std::memcpy(&v, in.Take(8), 8);
                row.emplace_back(PacketMoney(v));
                break;
            }
            case TPacketFieldType::Date: {
                const qint32 days = qint32(in.U32());
                // Day 1 is 1 January of year 1, hence days - 1. Zero or less gives a default
                // TDateTime, not a null.
                row.emplace_back(days > 0 ? TDateTime::FromDate(QDate(1, 1, 1).addDays(days - 1)) : TDateTime());
                break;
            }
            case TPacketFieldType::AnsiText: row.emplace_back(QString::fromLatin1(in.Bytes(in.U16()))); break;
            case TPacketFieldType::WideText: {
                const QByteArray b = in.Bytes(in.U16());
                // The length counts bytes, fromUtf16 counts 16-bit units: 10 bytes are 5 units.
                row.emplace_back(QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2));
                break;
            }
            }
        }
        p.FRows.push_back(std::move(row));
    }
    return p;
}

bool TClientDataSetPacket::HasField(const QString& name) const
{
    for (const auto& c : FColumns)
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TVariant TClientDataSetPacket::Value(int record, const QString& field) const
{
    // An unknown field answers null whatever the record; for a known one, at() throws when record
    // is out of range.
    for (size_t c = 0; c < FColumns.size(); ++c)
        if (FColumns[c].Name.compare(field, Qt::CaseInsensitive) == 0)
            return FRows.at(size_t(record)).at(c);
    return TVariant();
}
