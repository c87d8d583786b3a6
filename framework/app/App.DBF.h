#pragma once
// A read-only reader of Visual FoxPro (and dBase III) tables, the data files
// other payroll programs keep. Deleted records are skipped; character
// columns keep their trailing blanks as the engine returns them and are read
// in the table's code page; numbers with decimals and currency columns are
// exact money; a blank date is the zero date. A file that is no table, or
// is cut short of the records its header names, is refused by name. The
// file is outside input: nothing of it names a path or goes into SQL, and
// its header is checked against the file before anything is kept (at most
// 255 columns, none without a width, records as wide as their columns, and
// as many records as the data holds): the table takes the file's bytes and
// no more, each value read when asked for. A migration asks for some sixty
// values a record by name: the columns are found through a table of their
// folded names, and the code page's decoder (an ICU converter, dear to
// open) is opened once a table and started afresh for each value, so a
// table is read by one thread at a time.

#include <QtCore/QHash>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringList>
#include <memory>
#include <vector>

#include "Variant.h"

struct TDBFField {
    QString Name; // as stored, upper case in FoxPro's files
    char Type = 'C';
    int Offset = 0;
    int Length = 0;
    int Decimals = 0;
};

class TDBFTable {
public:
    // Reads the whole table.
    static TDBFTable Read(const QString& path);
    // The table of that name (without ".dbf", any case) in the folder.
    static TDBFTable ReadFrom(const QString& folder, const QString& table);

    const QString& Name() const { return FName; }
    const std::vector<TDBFField>& Fields() const { return FFields; }
    bool HasField(const QString& name) const { return FieldIndex(name) >= 0; }
    // The live records.
    int RecordCount() const { return int(FRecords.size()); }
    // The most columns a table holds.
    static constexpr int MaxFields = 255;
    // A value by column name (any case); a missing column is refused naming
    // the table and the column.
    TVariant Value(int record, const QString& field) const;
    QString Text(int record, const QString& field) const { return Value(record, field).AsString(); }

private:
    int FieldIndex(const QString& name) const;
    QString FName;
    std::vector<TDBFField> FFields;
    QByteArray FBytes;
    // Where each live record starts in the file.
    std::vector<qint64> FRecords;
    QByteArray FCodePage;
    // By case-folded name, the first of a name.
    QHash<QString, int> FIndex;
    std::unique_ptr<QStringDecoder> FDecoder;
};
