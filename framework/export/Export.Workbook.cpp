/*
 * Keeps sheets of cells in memory and turns them into the bytes of an xlsx file with
 * libxlsxwriter. The setters only fill the maps of a TWorksheet; the library first sees them in
 * SaveToBytes, which replays columns, merges and cells, sheet by sheet, through a TXlsxWriter. The
 * library writes to a path, so the file goes into a temporary folder, is closed and is then read
 * back. Library errors become exceptions in Check, and the writer's destructor releases the book
 * when one of them cuts the work short.
 */
#include "Export.Workbook.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <list>
#include <locale.h>

#include <xlsxwriter.h>

#include "Errors.h"
#include "Export.Clock.h"

TWorksheet::TWorksheet(QString name)
    : FName(std::move(name))
{
}

TWorksheet::TCell& TWorksheet::At(int row, int col)
{
    if (row < 0 || col < 0)
        throw EArgumentOutOfRange(QStringLiteral("Cell %1, %2 is outside the sheet").arg(row).arg(col));
    // Creates the cell on first use, so a format or an alignment may be set before the value or
    // without one. The value setters leave both as they are.
    return FCells[{row, col}];
}

void TWorksheet::SetString(int row, int col, const QString& value)
{
    TCell& c = At(row, col);
    // Kind tells the writer which value field counts; a value of another kind set earlier stays in
    // its field, unread.
    c.Kind = TKind::String;
    c.Text = value;
}

void TWorksheet::SetInteger(int row, int col, int64_t value)
{
    TCell& c = At(row, col);
    c.Kind = TKind::Integer;
    c.Integer = value;
}

void TWorksheet::SetNumber(int row, int col, Currency value)
{
    TCell& c = At(row, col);
    c.Kind = TKind::Number;
    c.Number = value;
}

void TWorksheet::SetFormula(int row, int col, const QString& formula)
{
    TCell& c = At(row, col);
    c.Kind = TKind::Formula;
    c.Text = formula;
}

void TWorksheet::SetNumberFormat(int row, int col, const QString& code)
{
    At(row, col).NumberFormat = code;
}

void TWorksheet::SetHorzAlign(int row, int col, THorzAlign align)
{
    At(row, col).Align = align;
}

void TWorksheet::MergeCells(int firstRow, int firstCol, int lastRow, int lastCol)
{
    // Rows and columns count from zero and the last ones belong to the range. Overlap with an
    // earlier range is not checked here.
    if (firstRow < 0 || firstCol < 0 || lastRow < firstRow || lastCol < firstCol)
        throw EArgumentOutOfRange(QStringLiteral("Not a range of cells"));
    FMerges.push_back({firstRow, firstCol, lastRow, lastCol});
}

TWorksheet::TColumn& TWorksheet::ColumnAt(int col)
{
    if (col < 0)
        throw EArgumentOutOfRange(QStringLiteral("Column %1 is outside the sheet").arg(col));
    // Creates the entry on first use; SaveToBytes sets up only columns that have one.
    return FColumns[col];
}

int TWorksheet::ColumnWidth(int col) const
{
    // Looks the column up with find, as the subscript would add an entry.
    auto it = FColumns.find(col);
    return it == FColumns.end() ? DefaultColumnWidth : it->second.WidthPixels;
}

void TWorksheet::SetColumnWidth(int col, int pixels)
{
    if (pixels < 0)
        throw EArgumentOutOfRange(QStringLiteral("A column cannot be %1 pixels wide").arg(pixels));
    ColumnAt(col).WidthPixels = pixels;
}

void TWorksheet::SetColumnHorzAlign(int col, THorzAlign align)
{
    // The loop overwrites alignments set on single cells of this column before; cells created
    // afterwards are not touched, so the order of the calls matters.
    ColumnAt(col).Align = align;
    for (auto& [rc, cell] : FCells)
        if (rc.second == col)
            cell.Align = align;
}

const TWorksheet::TCell* TWorksheet::Cell(int row, int col) const
{
    auto it = FCells.find({row, col});
    return it == FCells.end() ? nullptr : &it->second;
}

TWorkbook::TWorkbook()
{
    // A new workbook already has its sheet at index 0; the first AddSheet of a caller makes index
    // 1.
    AddSheet(QStringLiteral("Sheet1"));
}

TWorksheet& TWorkbook::AddSheet(const QString& name)
{
    // Each sheet is allocated on its own, so a reference handed out earlier stays valid when more
    // sheets are added.
    FSheets.push_back(std::make_unique<TWorksheet>(name));
    return *FSheets.back();
}

TWorksheet& TWorkbook::Sheet(int index)
{
    if (index < 0 || index >= SheetCount())
        throw EArgumentOutOfRange();
    return *FSheets[size_t(index)];
}

const TWorksheet& TWorkbook::Sheet(int index) const
{
    if (index < 0 || index >= SheetCount())
        throw EArgumentOutOfRange();
    return *FSheets[size_t(index)];
}

void TWorkbook::SetActiveSheet(int index)
{
    // Called for its range check alone: a bad index throws before FActive changes.
    Sheet(index);
    FActive = index;
}

namespace {

// Numbers in the xlsx text must use "." whatever the user's locale; the
// library prints them with the C library, so the C locale is put in force
// for this thread while the workbook is written.
class TCLocaleScope {
public:
    // If newlocale fails, FC is null and the scope changes nothing. uselocale acts on the calling
    // thread only, so other threads keep their locale.
    TCLocaleScope()
        : FC(newlocale(LC_ALL_MASK, "C", locale_t(nullptr)))
        , FPrevious(FC ? uselocale(FC) : locale_t(nullptr))
    {
    }
    ~TCLocaleScope()
    {
        // The earlier locale goes back first, as a locale still in use must not be freed.
        if (FC) {
            uselocale(FPrevious);
            freelocale(FC);
        }
    }

private:
    // Must stay declared before FPrevious, whose initializer reads it.
    locale_t FC;
    locale_t FPrevious;
};

void Check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw EConvertError(QStringLiteral("The workbook cannot be written: %1").arg(QString::fromUtf8(lxw_strerror(error))));
}

uint8_t AlignOf(THorzAlign a)
{
    switch (a) {
    case THorzAlign::Left: return LXW_ALIGN_LEFT;
    case THorzAlign::Center: return LXW_ALIGN_CENTER;
    case THorzAlign::Right: return LXW_ALIGN_RIGHT;
    case THorzAlign::General: break;
    }
    return LXW_ALIGN_NONE;
}

// Owns the library's book from the constructor until Close or the destructor, along with the
// formats and strings handed to it.
class TXlsxWriter {
public:
    explicit TXlsxWriter(const QString& path)
        : FPath(path.toLocal8Bit())
        , FTmp(QFileInfo(path).absolutePath().toLocal8Bit())
    {
        // The zeroed options leave constant_memory off, so cells can be written in any order;
        // SaveToBytes needs this, as it goes back to the top rows after the merges. The library's
        // own temporary files go into the workbook's folder.
        lxw_workbook_options options{};
        options.tmpdir = FTmp.data();
        FBook = workbook_new_opt(FPath.constData(), &options);
        if (!FBook)
            throw EConvertError(QStringLiteral("The workbook cannot be created"));
    }
    ~TXlsxWriter()
    {
        // Reached with a book only when Close was not called, as after an exception.
        // workbook_close is what frees the book; its result is dropped, since a destructor must
        // not throw.
        if (FBook)
            workbook_close(FBook);
    }

    void Properties()
    {
        lxw_doc_properties props{};
        // The creation time comes from the writers' clock, so a fixed clock
        // gives the same bytes for the same content.
        props.created = time_t(TExportClock::Now().ToDateTime().toSecsSinceEpoch());
        Check(workbook_set_properties(FBook, &props));
    }

    lxw_worksheet* AddSheet(const QString& name)
    {
        lxw_worksheet* ws = workbook_add_worksheet(FBook, Keep(name.toUtf8()));
        if (!ws)
            throw EConvertError(QStringLiteral("\"%1\" is not a valid sheet name").arg(name));
        return ws;
    }

    lxw_format* Format(const TWorksheet::TCell* cell)
    {
        return cell ? Format(cell->NumberFormat, cell->Align) : nullptr;
    }

    lxw_format* Format(const QString& numberFormat, THorzAlign align)
    {
        // A null format means the library's default, so plain cells create no format.
        if (numberFormat.isEmpty() && align == THorzAlign::General)
            return nullptr;
        // Cells with the same number format and alignment share one format object, however many
        // there are.
        const auto key = std::make_pair(numberFormat, int(align));
        auto it = FFormats.find(key);
        if (it != FFormats.end())
            return it->second;
        lxw_format* f = workbook_add_format(FBook);
        if (!numberFormat.isEmpty())
            format_set_num_format(f, Keep(numberFormat.toUtf8()));
        if (align != THorzAlign::General)
            format_set_align(f, AlignOf(align));
        FFormats.emplace(key, f);
        return f;
    }

    void Column(lxw_worksheet* ws, int col, const TWorksheet::TColumn& column)
    {
        Check(worksheet_set_column_pixels(ws, lxw_col_t(col), lxw_col_t(col), uint32_t(column.WidthPixels),
            Format(QString(), column.Align)));
    }

    void Write(lxw_worksheet* ws, int row, int col, const TWorksheet::TCell& cell)
    {
        lxw_format* f = Format(&cell);
        const auto r = lxw_row_t(row);
        const auto c = lxw_col_t(col);
        switch (cell.Kind) {
        case TWorksheet::TKind::Empty:
            // An empty cell matters only for its format; without one nothing is written.
            if (f)
                Check(worksheet_write_blank(ws, r, c, f));
            break;
        case TWorksheet::TKind::String:
            Check(worksheet_write_string(ws, r, c, Keep(cell.Text.toUtf8()), f));
            break;
        case TWorksheet::TKind::Integer:
            // A double holds integers exactly up to 2 to the power 53; larger ones may be rounded.
            Check(worksheet_write_number(ws, r, c, double(cell.Integer), f));
            break;
        case TWorksheet::TKind::Number:
            // The one conversion to a double: the scaled integer divided by
            // the scale gives the double nearest to the exact amount.
            Check(worksheet_write_number(ws, r, c, double(cell.Number.Raw()) / double(Currency::Scale), f));
            break;
        case TWorksheet::TKind::Formula:
            // No result is worked out here; the spreadsheet calculates the formula when it opens
            // the file.
            Check(worksheet_write_formula(ws, r, c, Keep(cell.Text.toUtf8()), f));
            break;
        }
    }

    void Close()
    {
        // FBook is cleared before the call because workbook_close frees the book even when it
        // fails; if Check then throws, the destructor must not close it again.
        lxw_workbook* book = FBook;
        FBook = nullptr;
        Check(workbook_close(book));
    }

private:
    const char* Keep(QByteArray bytes)
    {
        // The bytes live as long as the writer, so a pointer given to the library outlasts the
        // temporary it came from. A list never moves its elements, so earlier pointers survive
        // later additions.
        FKeep.push_back(std::move(bytes));
        return FKeep.back().constData();
    }

    QByteArray FPath;
    QByteArray FTmp;
    lxw_workbook* FBook = nullptr;
    std::map<std::pair<QString, int>, lxw_format*> FFormats;
    std::list<QByteArray> FKeep;
};

} // namespace

QByteArray TWorkbook::SaveToBytes() const
{
    // Removes the folder and all in it on return, by exception too.
    QTemporaryDir dir;
    if (!dir.isValid())
        throw EConvertError(QStringLiteral("No temporary folder for the workbook"));
    const QString path = dir.filePath(QStringLiteral("workbook.xlsx"));
    {
        // Declared before the writer and so destroyed after it: a close in the writer's destructor
        // still runs under the C locale.
        TCLocaleScope cLocale;
        TXlsxWriter w(path);
        w.Properties();
        for (int i = 0; i < SheetCount(); ++i) {
            const TWorksheet& sheet = Sheet(i);
            lxw_worksheet* ws = w.AddSheet(sheet.Name());
            for (const auto& [col, column] : sheet.Columns())
                w.Column(ws, col, column);
            // Merges go before the cells, since worksheet_merge_range writes the whole range
            // itself and would wipe a value already there.
            for (const auto& m : sheet.Merges()) {
                // The merged range takes the format of its first cell, as the
                // spreadsheet shows it; the first cell's value follows below.
                const TWorksheet::TCell* first = sheet.Cell(m.FirstRow, m.FirstCol);
                Check(worksheet_merge_range(ws, lxw_row_t(m.FirstRow), lxw_col_t(m.FirstCol), lxw_row_t(m.LastRow),
                    lxw_col_t(m.LastCol), "", w.Format(first)));
            }
            for (const auto& [rc, cell] : sheet.Cells())
                w.Write(ws, rc.first, rc.second, cell);
            if (i == FActive)
                worksheet_activate(ws);
        }
        // Closing here and not through the destructor is what lets a failed write raise an error;
        // the file is complete only after this.
        w.Close();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EConvertError(QStringLiteral("The workbook cannot be read back"));
    return f.readAll();
}
