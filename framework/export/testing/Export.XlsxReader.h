#pragma once
// Test-side reader of xlsx workbooks: what a spreadsheet program would show
// of the bytes a writer returned (sheet names and order, the active sheet,
// cell types, values, formulas, number formats, alignment and merged ranges).
// Workbooks are compared by this content, never byte for byte.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <map>
#include <optional>
#include <vector>

class TXlsxReader {
public:
    struct TCell {
        QString Type;         // "s" text, "n" number, "str" formula text, "b", "inlineStr"
        QString Value;        // the text, or the number as the file writes it
        QString Formula;      // without "="
        QString NumberFormat; // the format code ("General", "0.00", "@", "000000")
        QString HorzAlign;    // "", "left", "center", "right"
    };

    // A column the file sets a width or a style for.
    struct TColumn {
        int WidthPixels = 0; // as a spreadsheet program shows it
        QString HorzAlign;   // "", "left", "center", "right"
    };

    // Raises Exception when the bytes are not a readable xlsx workbook.
    explicit TXlsxReader(const QByteArray& xlsx);

    QStringList SheetNames() const;
    int ActiveSheet() const { return FActive; }
    // Cells by reference ("C8"); a cell the file does not hold is absent.
    std::optional<TCell> Cell(int sheet, const QString& ref) const;
    const std::map<QString, TCell>& Cells(int sheet) const;
    // Merged ranges as the file lists them ("C2:D2").
    QStringList Merges(int sheet) const;
    // A column by zero-based index; a column the file does not set is absent.
    std::optional<TColumn> Column(int sheet, int col) const;

private:
    struct TSheet {
        QString Name;
        std::map<QString, TCell> Cells;
        QStringList Merges;
        std::map<int, TColumn> Columns;
    };
    std::vector<TSheet> FSheets;
    int FActive = 0;
};
