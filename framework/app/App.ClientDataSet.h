#pragma once
// A reader of the binary data packet in which the development platform of
// some other payroll programs saves a small table inside a blob (its field
// definitions, then its records), for the fields read by name:
//
//   signature 96 19 E0 BD; major and minor version (one byte each);
//   header size, column count (16 bits), row count (32 bits), attributes
//   (32 bits); per column its name (length byte, then the text), width,
//   type and attributes (16 bits each); a 16-bit count of properties, each
//   a name, a 16-bit length and type and its bytes; per row a status byte,
//   two bits per column of which the first says null, then each value
//   that is not null: integers (16, 32 bits), Booleans (16 bits), floats
//   (64 bits), dates (days since 1 January of year 1, 32 bits) at their
//   width, texts behind a 16-bit length. All numbers little-endian.
//
// A float is money as that platform keeps it: it becomes Currency through
// its exact value written to four places, and never travels on as a double. A packet cut short or of another shape is refused.

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <vector>

#include "Variant.h"

enum class TPacketFieldType : quint16 { Int32 = 1, Boolean = 2, Float = 3, AnsiText = 4, Date = 5, Int16 = 6, WideText = 7 };

struct TPacketColumn {
    QString Name;
    quint16 Width = 0;
    TPacketFieldType Type = TPacketFieldType::AnsiText;
    quint16 Attributes = 0;
};

class TClientDataSetPacket {
public:
    // what: the blob's name for the refusal.
    static TClientDataSetPacket Read(const QByteArray& bytes, const QString& what);
    const std::vector<TPacketColumn>& Columns() const { return FColumns; }
    int RecordCount() const { return int(FRows.size()); }
    bool HasField(const QString& name) const;
    // Null for a field the packet lacks or a null value.
    TVariant Value(int record, const QString& field) const;

    static constexpr quint32 Signature = 0xBDE01996;

private:
    std::vector<TPacketColumn> FColumns;
    std::vector<std::vector<TVariant>> FRows;
};
