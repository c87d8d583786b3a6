#pragma once
// Draws a template over a data processor's datasets, page by page. The same
// drawing goes to a PDF (a file or bytes: QPdfWriter), a printer (QPrinter)
// or a page image for the preview. Pages go to the device as they are drawn
// and nothing of a drawn page is kept, so a run of ten thousand payslips
// costs the memory of one page. A print may go on from an earlier one on the
// same device (Report.Batches.h prints by batches of employees), its page
// numbers counting on.

#include <QtGui/QImage>
#include <functional>

#include "DP.Intf.h"
#include "Report.Template.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPainter;

// The resolution of the PDFs the renderer writes.
inline constexpr int kReportPdfDpi = 300;

class TReportRenderer {
public:
    TReportRenderer(TReportTemplate aTemplate, TDataItems& items);

    // The master rows to print (from 0, in this order); every row when none
    // are given.
    void SetRows(std::vector<int> rows) { FRows = std::move(rows); }

    // Draws every page onto a paged device (its page size and resolution set
    // by the caller, margins none); answers the number of pages.
    int Print(QPagedPaintDevice& device);
    // Goes on drawing onto a device the caller's painter is active on, after
    // the pages drawn there already: the first page is a new page of the
    // device (with none before, the page the painter stands on) and
    // {Report.Page} counts on from them. Answers the pages this print drew;
    // the caller ends the painter.
    int Print(QPainter& painter, QPagedPaintDevice& device, int pagesBefore);
    // The pages a print makes.
    int PageCount();
    // One page (from 0) drawn at a resolution; a null image when there is no
    // such page.
    QImage PageImage(int page, int dpi = 100);

    // The whole report as the bytes of an A4 PDF.
    QByteArray PdfBytes();
    // A4 PDF into a file, written as it is drawn; raises EInOutError-like
    // EUserError when the file cannot be written.
    int WritePdf(const QString& path);

    // The text a field shows for the current rows (negate: an amount with
    // its sign turned).
    QString FieldText(const QString& field, const QString& display, const QString& pattern, bool negate = false) const;
    // The text a text item shows for the current rows: its field, or its
    // literal with the fields it names filled in (Report.Template.h).
    QString ItemText(const TReportItem& item) const;
    // What the report says where it has no page: the template's empty text
    // for the current rows, else a general sentence.
    QString EmptyText() const;

private:
    // Lays the pages out; each new page asks the callback for its painter
    // (none: the page is laid out but not drawn); pages are numbered on
    // from those before.
    int Walk(const std::function<QPainter*(int page)>& newPage, qreal dpi, int pagesBefore = 0);
    class TWalk;
    // The caption and text of each pair shown (those of a zero amount left
    // out where the band or the pair says so).
    std::vector<std::pair<QString, QString>> ShownPairs(const std::vector<TReportPair>& pairs, const TReportBand& band, bool negate) const;
    // The fields of the columns run on across pages, C1 .. Cn, as far as the
    // header's dataset captions them.
    QStringList ColumnFields() const;
    // The sum (or count) of a field over master rows; the master is left at
    // its row.
    QString AggregateText(const TReportItem::Aggregate aggregate, const QString& field, const QString& display, const QString& pattern,
        const std::vector<int>& rows, bool negate = false) const;
    // A group band's value at a master row.
    QString GroupValue(const QString& field, int row) const;
    // Whether an item's amount is written with its sign turned.
    bool Negated(const TReportItem& item) const;
    // Whether the current row of a detail band's dataset is one it prints.
    bool RowShown(const TReportBand& band) const;

    TReportTemplate FTemplate;
    TDataItems& FItems;
    std::vector<int> FRows;
    // While a page of columns is drawn: its columns (from 0, end past the
    // last); while a total is drawn: the rows it adds up.
    int FColumnFirst = 0, FColumnEnd = 0;
    const std::vector<int>* FTotalRows = nullptr;
    // While a detail's footer is drawn: the detail it adds up, and its band.
    IMemDataSetPtr FTotalDetail;
    const TReportBand* FTotalBand = nullptr;
    int FPage = 0; // the page being drawn, from 1
};

// Sets a paged device to the template's page: A4 (or "Letter"), portrait,
// no margins, the resolution given.
void SetReportPage(QPagedPaintDevice& device, const TReportTemplate& aTemplate);
// A PDF of the template: its page, the renderer's resolution, the report's
// name as the document's title.
void SetReportPdf(QPdfWriter& writer, const TReportTemplate& aTemplate);
