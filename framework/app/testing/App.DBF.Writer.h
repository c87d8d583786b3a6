#pragma once
// Writes Visual FoxPro tables byte for byte as FoxPro lays them out (header,
// field descriptors, the terminator and the 263-byte back link, records
// behind their deletion flags, the end-of-file mark), so that tests make
// the folders of other programs here instead of shipping their files.
// Values are given in the file's own form: character columns as bytes of
// the table's code page (padded with blanks), numbers as their text
// (right-aligned), dates as "yyyyMMdd" or blanks, logicals 'T' or 'F';
// currency and integer columns through Money and Int.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <vector>

struct TDBFColumn {
    QByteArray Name;
    char Type;
    int Length;
    int Decimals = 0;
};

class TDBFWriter {
public:
    explicit TDBFWriter(std::vector<TDBFColumn> columns, unsigned char languageDriver = 0x03);
    void Add(const std::vector<QByteArray>& values, bool deleted = false);
    // The whole file; cutShort drops that many bytes of its end (a copy cut
    // off part-way).
    QByteArray Bytes(int cutShort = 0) const;
    void Save(const QString& path, int cutShort = 0) const;

    static QByteArray Money(qint64 tenThousandths);
    static QByteArray Int(qint32 value);

private:
    std::vector<TDBFColumn> FColumns;
    unsigned char FDriver;
    std::vector<QByteArray> FRecords;
};
