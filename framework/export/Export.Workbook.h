#pragma once
// Spreadsheet files: an in-memory workbook of sheets and cells, saved as an
// xlsx workbook into bytes.
//
// Cells are addressed by zero-based row and column. A cell holds text, an
// integer, an amount or a formula, and carries a number-format code and a
// horizontal alignment; its format may be set before or after its value. The
// workbook is kept as a model and only turned into xlsx when it is saved, so
// writers may fill cells in any order.
//
// Amounts are kept exact; the xlsx file stores numbers as IEEE doubles, so an
// amount becomes the double nearest to its decimal value only in the file.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Currency.h"

enum class THorzAlign { General, Left, Center, Right };

class TWorksheet {
public:
    enum class TKind { Empty, String, Integer, Number, Formula };

    struct TCell {
        TKind Kind = TKind::Empty;
        QString Text;      // String, Formula
        int64_t Integer = 0;
        Currency Number;
        QString NumberFormat; // empty = the workbook's General format
        THorzAlign Align = THorzAlign::General;
    };

    struct TRange {
        int FirstRow, FirstCol, LastRow, LastCol;
    };

    // A column's own width and alignment; a column never set keeps the
    // workbook's defaults.
    struct TColumn {
        int WidthPixels = DefaultColumnWidth;
        THorzAlign Align = THorzAlign::General;
    };

    // The width of a column no one has set, in pixels (8.43 characters of the
    // default font).
    static constexpr int DefaultColumnWidth = 64;

    explicit TWorksheet(QString name);

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }

    void SetString(int row, int col, const QString& value);
    void SetInteger(int row, int col, int64_t value);
    void SetNumber(int row, int col, Currency value);
    // A formula without its leading "=", e.g. "SUM(F12:F20)".
    void SetFormula(int row, int col, const QString& formula);
    void SetNumberFormat(int row, int col, const QString& code);
    void SetHorzAlign(int row, int col, THorzAlign align);
    void MergeCells(int firstRow, int firstCol, int lastRow, int lastCol);
    int ColumnWidth(int col) const;
    void SetColumnWidth(int col, int pixels);
    // Aligns the whole column: the cells it holds now and the column's style,
    // which cells added later take in a spreadsheet program.
    void SetColumnHorzAlign(int col, THorzAlign align);

    // The cell, or nothing when it was never touched.
    const TCell* Cell(int row, int col) const;
    const std::map<std::pair<int, int>, TCell>& Cells() const { return FCells; }
    const std::vector<TRange>& Merges() const { return FMerges; }
    const std::map<int, TColumn>& Columns() const { return FColumns; }

private:
    TCell& At(int row, int col);
    TColumn& ColumnAt(int col);

    QString FName;
    std::map<std::pair<int, int>, TCell> FCells;
    std::vector<TRange> FMerges;
    std::map<int, TColumn> FColumns;
};

class TWorkbook {
public:
    // A new workbook has one sheet, "Sheet1", which is the active one.
    TWorkbook();

    TWorksheet& AddSheet(const QString& name);
    int SheetCount() const { return int(FSheets.size()); }
    TWorksheet& Sheet(int index);
    const TWorksheet& Sheet(int index) const;
    TWorksheet& ActiveSheet() { return Sheet(FActive); }
    int ActiveIndex() const { return FActive; }
    void SetActiveSheet(int index);

    // The workbook as xlsx bytes. Numbers are written the same way whatever
    // the machine's locale; the creation time is the writers' clock.
    QByteArray SaveToBytes() const;

private:
    std::vector<std::unique_ptr<TWorksheet>> FSheets;
    int FActive = 0;
};
