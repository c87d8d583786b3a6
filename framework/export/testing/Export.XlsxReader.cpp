/*
 * Unpacks an xlsx package in memory and flattens it into sheets of cells that can be looked up by
 * reference. The constructor does all the parsing: styles and shared strings come first because
 * cells refer to them by index, then the workbook part gives the sheet order and the file of each
 * sheet, and last the sheets themselves are read. After that the object only answers queries from
 * its own copy, and the zip archive is already closed. A sheet index out of range raises
 * EArgumentOutOfRange in the queries that take one.
 */
#include "Export.XlsxReader.h"

#include <QtCore/QXmlStreamReader>
#include <memory>

#include <zip.h>

#include "Errors.h"

namespace {

// Owns the open archive for as long as parts are read from it.
class TZip {
public:
    explicit TZip(const QByteArray& bytes)
        : FBytes(bytes)
    {
        zip_error_t error;
        zip_error_init(&error);
        // The 0 tells libzip not to free the buffer. It reads from that memory while the archive
        // is open, which is why FBytes keeps the bytes alive.
        zip_source_t* src = zip_source_buffer_create(FBytes.constData(), zip_uint64_t(FBytes.size()), 0, &error);
        if (src)
            FArchive = zip_open_from_source(src, ZIP_RDONLY, &error);
        // A successful open hands the source over to the archive; after a failed one it still
        // belongs to the caller. The destructor does not run when a constructor throws, so the
        // source and the error are released here first.
        if (!FArchive) {
            if (src)
                zip_source_free(src);
            zip_error_fini(&error);
            throw Exception(QStringLiteral("Not a zip package"));
        }
        zip_error_fini(&error);
    }
    // Closes without writing anything back. FArchive is not null here, since a constructor that
    // could not open it has thrown.
    ~TZip() { zip_discard(FArchive); }

    bool Has(const QString& name) const { return zip_name_locate(FArchive, name.toUtf8().constData(), 0) >= 0; }

    // A part that is absent raises an exception, so optional parts are tested with Has first.
    QByteArray Read(const QString& name) const
    {
        zip_file_t* f = zip_fopen(FArchive, name.toUtf8().constData(), 0);
        if (!f)
            throw Exception(QStringLiteral("The package lacks %1").arg(name));
        QByteArray r;
        char buf[8192];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            r.append(buf, qsizetype(n));
        zip_fclose(f);
        return r;
    }

private:
    QByteArray FBytes;
    zip_t* FArchive = nullptr;
};

// Built-in number formats the workbooks of our writers can name by index.
QString BuiltInFormat(int id)
{
    switch (id) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 49: return QStringLiteral("@");
    // An id not listed stays recognisable: 14 gives "#14", not a wrong format code or "General".
    default: return QStringLiteral("#%1").arg(id);
    }
}

struct TStyle {
    QString NumberFormat;
    QString HorzAlign;
};

// The position of an entry in the result is the style index that cells and columns carry in their
// "s" and "style" attributes, so no xf of cellXfs may be skipped.
std::vector<TStyle> ReadStyles(const QByteArray& xml)
{
    std::map<int, QString> custom;
    std::vector<TStyle> styles;
    QXmlStreamReader r(xml);
    // cellStyleXfs holds xf elements too. Counting those would shift the indexes, hence the flag.
    bool inCellXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == u"numFmt")
                custom[r.attributes().value(QLatin1String("numFmtId")).toInt()] = r.attributes().value(QLatin1String("formatCode")).toString();
            else if (r.name() == u"cellXfs")
                inCellXfs = true;
            else if (inCellXfs && r.name() == u"xf") {
                const int id = r.attributes().value(QLatin1String("numFmtId")).toInt();
                // A format defined in the file wins over the built-in table. One pass is enough
                // because numFmts stands before cellXfs in a styles part.
                auto it = custom.find(id);
                styles.push_back({it != custom.end() ? it->second : BuiltInFormat(id), QString()});
            } else if (inCellXfs && r.name() == u"alignment" && !styles.empty())
                styles.back().HorzAlign = r.attributes().value(QLatin1String("horizontal")).toString();
        } else if (r.isEndElement() && r.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    return styles;
}

QStringList ReadSharedStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        // Each si takes one place in the list even if it has no text, as cells refer to it by
        // position. Rich text splits an item into several t runs, which are joined here.
        if (r.isStartElement() && r.name() == u"si")
            strings.append(QString());
        else if (r.isStartElement() && r.name() == u"t" && !strings.isEmpty())
            strings.back() += r.readElementText();
    }
    return strings;
}

} // namespace

TXlsxReader::TXlsxReader(const QByteArray& xlsx)
{
    TZip zip(xlsx);
    const std::vector<TStyle> styles = zip.Has(QStringLiteral("xl/styles.xml"))
        ? ReadStyles(zip.Read(QStringLiteral("xl/styles.xml")))
        : std::vector<TStyle>();
    const QStringList shared = zip.Has(QStringLiteral("xl/sharedStrings.xml"))
        ? ReadSharedStrings(zip.Read(QStringLiteral("xl/sharedStrings.xml")))
        : QStringList();

    // Relationship id to part name; workbook.xml names its sheets' files only through these ids.
    std::map<QString, QString> targets;
    {
        QXmlStreamReader r(zip.Read(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == u"Relationship")
                targets[r.attributes().value(QLatin1String("Id")).toString()] = r.attributes().value(QLatin1String("Target")).toString();
        }
    }
    std::vector<QString> files;
    {
        QXmlStreamReader r(zip.Read(QStringLiteral("xl/workbook.xml")));
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement())
                continue;
            if (r.name() == u"workbookView" && r.attributes().hasAttribute(QLatin1String("activeTab")))
                FActive = r.attributes().value(QLatin1String("activeTab")).toInt();
            else if (r.name() == u"sheet") {
                TSheet s;
                s.Name = r.attributes().value(QLatin1String("name")).toString();
                FSheets.push_back(s);
                QString target;
                // The attribute is written with a namespace prefix (r:id), so it is found by its
                // local name. sheetId has another local name and does not match.
                for (const auto& a : r.attributes())
                    if (a.name() == u"id")
                        target = targets[a.value().toString()];
                // files runs parallel to FSheets. A target is either absolute or relative to xl/:
                // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
                // "xl/worksheets/sheet1.xml".
                files.push_back(target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target);
            }
        }
    }

    for (size_t i = 0; i < FSheets.size(); ++i) {
        QXmlStreamReader r(zip.Read(files[i]));
        TSheet& sheet = FSheets[i];
        QString ref;
        TCell cell;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                if (r.name() == u"c") {
                    ref = r.attributes().value(QLatin1String("r")).toString();
                    // Starts from a blank cell so that nothing carries over from the previous one;
                    // the child elements fill it, and the end of "c" stores it.
                    cell = TCell();
                    // A cell without "t" is a number by the format's default, and one without "s"
                    // uses style 0.
                    cell.Type = r.attributes().hasAttribute(QLatin1String("t")) ? r.attributes().value(QLatin1String("t")).toString() : QStringLiteral("n");
                    const int s = r.attributes().hasAttribute(QLatin1String("s")) ? r.attributes().value(QLatin1String("s")).toInt() : 0;
                    if (size_t(s) < styles.size()) {
                        cell.NumberFormat = styles[size_t(s)].NumberFormat;
                        cell.HorzAlign = styles[size_t(s)].HorzAlign;
                    } else {
                        cell.NumberFormat = BuiltInFormat(0);
                    }
                } else if (r.name() == u"v") {
                    const QString v = r.readElementText();
                    // For type "s" the element holds an index into the shared strings, not the
                    // text itself; an index outside the list gives an empty text.
                    cell.Value = cell.Type == u"s" ? shared.value(v.toInt()) : v;
                } else if (r.name() == u"f") {
                    cell.Formula = r.readElementText();
                } else if (r.name() == u"t" && cell.Type == u"inlineStr") {
                    cell.Value += r.readElementText();
                } else if (r.name() == u"col") {
                    const auto a = r.attributes();
                    TColumn column;
                    // The width in characters of the default font's digit (7
                    // pixels wide), as the file stores it, back to pixels.
                    const double width = a.value(QLatin1String("width")).toDouble();
                    // The added 18 (128 / 7 in whole numbers) makes up for the stored width being
                    // cut to 1/256 of a character. A 64-pixel column is stored as 9.140625: 2340 +
                    // 18 = 2358, / 256 * 7 = 64.47, so 64. Without it the result would be 63.
                    column.WidthPixels = int(((256.0 * width + int(128 / 7)) / 256.0) * 7);
                    const int s = a.value(QLatin1String("style")).toInt();
                    if (size_t(s) < styles.size())
                        column.HorzAlign = styles[size_t(s)].HorzAlign;
                    // One col element covers a span counted from 1, while Columns is keyed from 0:
                    // min 2 and max 4 set the keys 1, 2 and 3.
                    for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                        sheet.Columns[c - 1] = column;
                } else if (r.name() == u"mergeCell") {
                    sheet.Merges.append(r.attributes().value(QLatin1String("ref")).toString());
                }
            } else if (r.isEndElement() && r.name() == u"c") {
                sheet.Cells[ref] = cell;
            }
        }
        // atEnd is also true after a parse error, so the loop stops there and only this check
        // tells a broken sheet from a finished one.
        if (r.hasError())
            throw Exception(QStringLiteral("Sheet %1 is not well-formed: %2").arg(sheet.Name, r.errorString()));
    }
}

QStringList TXlsxReader::SheetNames() const
{
    QStringList names;
    for (const auto& s : FSheets)
        names.append(s.Name);
    return names;
}

// Returns a copy, or nothing for a cell the sheet lacks; the sheet index is checked by Cells.
std::optional<TXlsxReader::TCell> TXlsxReader::Cell(int sheet, const QString& ref) const
{
    const auto& cells = Cells(sheet);
    auto it = cells.find(ref);
    if (it == cells.end())
        return std::nullopt;
    return it->second;
}

const std::map<QString, TXlsxReader::TCell>& TXlsxReader::Cells(int sheet) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index. The reference
    // returned below lives as long as the reader.
    if (sheet < 0 || size_t(sheet) >= FSheets.size())
        throw EArgumentOutOfRange();
    return FSheets[size_t(sheet)].Cells;
}

QStringList TXlsxReader::Merges(int sheet) const
{
    if (sheet < 0 || size_t(sheet) >= FSheets.size())
        throw EArgumentOutOfRange();
    return FSheets[size_t(sheet)].Merges;
}

std::optional<TXlsxReader::TColumn> TXlsxReader::Column(int sheet, int col) const
{
    if (sheet < 0 || size_t(sheet) >= FSheets.size())
        throw EArgumentOutOfRange();
    const auto& columns = FSheets[size_t(sheet)].Columns;
    auto it = columns.find(col);
    if (it == columns.end())
        return std::nullopt;
    return it->second;
}
