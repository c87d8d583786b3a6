/*
 * Turns a fixed column list and rows of variants into one binary packet. Add only stores rows;
 * Bytes does the encoding, writing a header with the column and row counts, then a descriptor for
 * each column, then the rows. Everything is appended in order, so each write must keep its exact
 * width or all that follows shifts.
 */
#include "App.ClientDataSet.Writer.h"

#include <QtCore/QDate>
#include <QtCore/QVariant>
#include <cstring>

namespace {

// Low byte first whatever the machine's byte order: 0x1234 goes out as 34 12.
void PacketPut16(QByteArray& b, quint16 v)
{
    b += char(v & 0xFF);
    b += char(v >> 8);
}

void PacketPut32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b += char((v >> (8 * i)) & 0xFF);
}

} // namespace

TClientDataSetWriter::TClientDataSetWriter(std::vector<TPacketColumn> columns)
    : FColumns(std::move(columns))
{
}

// The row is kept as given, unchecked against the columns; one shorter than the column list reads
// as null in the columns it lacks.
void TClientDataSetWriter::Add(const std::vector<QVariant>& values)
{
    FRows.push_back(values);
}

QByteArray TClientDataSetWriter::Bytes() const
{
    QByteArray b;
    PacketPut32(b, TClientDataSetPacket::Signature);
    b += char(2);
    b += char(0);
    PacketPut16(b, 18);
    PacketPut16(b, quint16(FColumns.size()));
    PacketPut32(b, quint32(FRows.size()));
    PacketPut32(b, 0);
    for (const auto& c : FColumns) {
        const QByteArray name = c.Name.toLatin1();
        b += char(name.size());
        b += name;
        PacketPut16(b, c.Width);
        PacketPut16(b, quint16(c.Type));
        PacketPut16(b, c.Attributes);
    }
    PacketPut16(b, 0);
    // Two bits a column, rounded up to whole bytes: 5 columns need 10 bits, so (10 + 7) / 8 = 2
    // bytes.
    const int maskBytes = (int(FColumns.size()) * 2 + 7) / 8;
    for (const auto& row : FRows) {
        b += char(0);
        QByteArray mask(maskBytes, '\0');
        // Marks a null in the lower bit of the column's pair: column 5 starts at bit 10, which is
        // byte 1, bit 2.
        for (size_t c = 0; c < FColumns.size(); ++c)
            if (c >= row.size() || !row[c].isValid())
                mask[int(c * 2 / 8)] = char(quint8(mask[int(c * 2 / 8)]) | (1 << (c * 2 % 8)));
        b += mask;
        for (size_t c = 0; c < FColumns.size(); ++c) {
            // A null takes no bytes in the row; the mask alone tells of it.
            if (c >= row.size() || !row[c].isValid())
                continue;
            const QVariant& v = row[c];
            switch (FColumns[c].Type) {
            case TPacketFieldType::Int32: PacketPut32(b, quint32(v.toInt())); break;
            case TPacketFieldType::Int16: PacketPut16(b, quint16(v.toInt())); break;
            case TPacketFieldType::Boolean: PacketPut16(b, v.toBool() ? 1 : 0); break;
            case TPacketFieldType::Float: {
                // The platform's own form of money in these packets.
                const double d = v.toString().toDouble();
                char raw[8];
                std::memcpy(raw, &d, 8);
                b += QByteArray(raw, 8);
                break;
            }
            // Days are counted with 0001-01-01 as day 1, hence the added one.
            case TPacketFieldType::Date: PacketPut32(b, quint32(QDate(1, 1, 1).daysTo(v.toDate()) + 1)); break;
            case TPacketFieldType::AnsiText: {
                const QByteArray t = v.toString().toLatin1();
                PacketPut16(b, quint16(t.size()));
                b += t;
                break;
            }
            case TPacketFieldType::WideText: {
                const QString s = v.toString();
                // The length is in bytes, two for each UTF-16 unit, so "abc" is written as 6.
                PacketPut16(b, quint16(s.size() * 2));
                b += QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
                break;
            }
            }
        }
    }
    return b;
}
