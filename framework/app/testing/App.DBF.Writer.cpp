/*
 * Lays out a whole table file in memory from a column list and rows of ready-made field bytes. Add
 * fits each value to its column's width and stores the finished record; Bytes puts the header and
 * field descriptors in front and the end mark behind, and Save writes that to disk. Record length
 * and field offsets are both worked out from the column lengths, so they agree with the records
 * Add builds.
 */
#include "App.DBF.Writer.h"

#include <QtCore/QFile>

namespace {

void DBFPut16(QByteArray& b, int at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

void DBFPut32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

TDBFWriter::TDBFWriter(std::vector<TDBFColumn> columns, unsigned char languageDriver)
    : FColumns(std::move(columns))
    , FDriver(languageDriver)
{
}

// Eight bytes, low byte first, of an amount counted in ten-thousandths: 12.5 is given as 125000.
QByteArray TDBFWriter::Money(qint64 v)
{
    QByteArray b(8, '\0');
    for (int i = 0; i < 8; ++i)
        b[i] = char((quint64(v) >> (8 * i)) & 0xFF);
    return b;
}

QByteArray TDBFWriter::Int(qint32 v)
{
    QByteArray b(4, '\0');
    DBFPut32(b, 0, quint32(v));
    return b;
}

void TDBFWriter::Add(const std::vector<QByteArray>& values, bool deleted)
{
    QByteArray record(1, deleted ? '*' : ' ');
    for (size_t i = 0; i < FColumns.size(); ++i) {
        const TDBFColumn& c = FColumns[i];
        QByteArray v = i < values.size() ? values[i] : QByteArray();
        // Each branch pads or cuts to exactly the column's length, since fields are found by
        // offset alone. A number "12" in a column of 5 becomes three blanks and "12"; binary
        // columns are filled with zero bytes, because blanks would change their value.
        if (c.Type == 'N' || c.Type == 'F')
            v = v.rightJustified(c.Length, ' ', true);
        else if (c.Type == 'Y' || c.Type == 'I' || c.Type == 'T')
            v = v.leftJustified(c.Length, '\0', true);
        else
            v = v.leftJustified(c.Length, ' ', true);
        record += v;
    }
    FRecords.push_back(record);
}

QByteArray TDBFWriter::Bytes(int cutShort) const
{
    // Starts at 1 for the deletion flag in front of each record.
    int recordLength = 1;
    for (const auto& c : FColumns)
        recordLength += c.Length;
    // With two columns this is 32 + 64 + 1 + 263 = 360, where the first record starts.
    const int headerLength = 32 + 32 * int(FColumns.size()) + 1 + 263;
    QByteArray b(headerLength, '\0');
    b[0] = char(0x30);
    b[1] = char(124); // 2024-06-30
    b[2] = char(6);
    b[3] = char(30);
    DBFPut32(b, 4, quint32(FRecords.size()));
    DBFPut16(b, 8, quint16(headerLength));
    DBFPut16(b, 10, quint16(recordLength));
    b[29] = char(FDriver);
    // Offsets count from the record's start, so the first field lies at 1, behind the deletion
    // flag.
    int offset = 1;
    for (size_t i = 0; i < FColumns.size(); ++i) {
        const int at = 32 + 32 * int(i);
        // The name has 11 bytes before the type; cutting it to 10 leaves a closing zero.
        const QByteArray name = FColumns[i].Name.left(10);
        for (int k = 0; k < name.size(); ++k)
            b[at + k] = name[k];
        b[at + 11] = FColumns[i].Type;
        DBFPut32(b, at + 12, quint32(offset));
        b[at + 16] = char(FColumns[i].Length);
        b[at + 17] = char(FColumns[i].Decimals);
        offset += FColumns[i].Length;
    }
    b[32 + 32 * int(FColumns.size())] = '\x0D';
    for (const QByteArray& r : FRecords)
        b += r;
    b += '\x1A';
    return cutShort > 0 ? b.left(b.size() - cutShort) : b;
}

void TDBFWriter::Save(const QString& path, int cutShort) const
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(Bytes(cutShort));
}
