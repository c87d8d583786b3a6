#pragma once
// Draws a template over a data processor's datasets, page by page. The same
// drawing goes to a PDF (a file or bytes: QPdfWriter), a printer (QPrinter)
// or a page image for the preview. Pages go to the device as they are drawn
// and nothing of a drawn page is kept, so a run of ten thousand payslips
// costs the memory of one page. A print may go on from an earlier one on the
// same device (Report.Batches.h prints by batches of employees), its page
// numbers counting on.
//
// For the preview the renderer keeps where each page it has laid out starts
// (the master row it falls in, where that row began and how far each group
// had come), so that any page is drawn by laying out its own row again, not
// every page before it; the pages are counted a little at a time.

#include <QtCore/QDeadlineTimer>
#include <QtCore/QHash>
#include <QtGui/QImage>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "DP.Intf.h"
#include "Report.Template.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPainter;

// The resolution of the PDFs the renderer writes.
inline constexpr int kReportPdfDpi = 300;

// Texts drawn as QPainter::drawText draws them in their boxes. On an image,
// a single line that fits its box is laid out once in its font and drawn
// again wherever it falls: a preview's pages repeat their captions, dashes
// and month names, and drawing them again is drawing their glyphs. Use
// tells it the font the painter was set to.
class TReportTextLines {
public:
    TReportTextLines();
    ~TReportTextLines();
    void Use(const QPainter& painter);
    void Draw(QPainter& painter, const QRectF& box, int flags, const QString& text);

private:
    struct TLines;
    std::unique_ptr<TLines> F;
};

// Pages before whose number is not known yet (SetPagesBefore).
inline constexpr int kReportPagesNotCounted = -1;

class TReportRenderer {
public:
    TReportRenderer(TReportTemplate aTemplate, TDataItems& items);

    // The master rows to print (from 0, in this order); every row when none
    // are given.
    void SetRows(std::vector<int> rows) { FRows = std::move(rows); }
    // The pages of the same document before these, which {Report.Page}
    // counts on from where a page is drawn alone (DrawPage, PageImage): a
    // batch of employees of a longer report. kReportPagesNotCounted: not
    // known yet (the last pages of a preview still counting), and no page
    // shows its number.
    void SetPagesBefore(int pages) { FPagesBefore = pages; }
    // The lines laid out kept with others' (the renderers of one thread's
    // blocks of employees share them).
    void ShareTextLines(std::shared_ptr<TReportTextLines> lines) { FLines = std::move(lines); }

    // Draws every page onto a paged device (its page size and resolution set
    // by the caller, margins none); answers the number of pages.
    int Print(QPagedPaintDevice& device);
    // Goes on drawing onto a device the caller's painter is active on, after
    // the pages drawn there already: the first page is a new page of the
    // device (with none before, the page the painter stands on) and
    // {Report.Page} counts on from them. Answers the pages this print drew;
    // the caller ends the painter.
    int Print(QPainter& painter, QPagedPaintDevice& device, int pagesBefore);
    // The pages a print makes (all of them laid out, their starts kept).
    int PageCount();
    // The pages laid out so far, and whether that is all of them.
    int PagesKnown() const { return int(FStarts.size()); }
    bool PagesCounted() const { return FCounted; }
    // Lays out further pages, none drawn, for about the milliseconds given
    // (at least one page), at most the pages given, or until every page is
    // known; answers whether every page is.
    bool CountPages(int milliseconds, int pages = std::numeric_limits<int>::max());
    // One page (from 0) drawn at a resolution, laid out from its own start
    // (the pages before it laid out first where they are not yet); a null
    // image when there is no such page.
    QImage PageImage(int page, int dpi = 100);
    // The same onto a painter active on a page of the template's size;
    // false when there is no such page.
    bool DrawPage(int page, QPainter& painter, qreal dpi);
    // The place among the rows printed (from 0) of the master row a known
    // page starts in: of a report that puts each row on pages of its own,
    // whose row the page is.
    int PageRow(int page) const { return FStarts.at(size_t(page)).At; }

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
    QString ItemText(const TReportItem& item) const { return ItemText(item, Negated(item)); }
    // The same with its sign turned or not, as the caller found it.
    QString ItemText(const TReportItem& item, bool negate) const;
    // What the report says where it has no page: the template's empty text
    // for the current rows, else a general sentence.
    QString EmptyText() const;

private:
    // Where a page starts: the master row being laid out when it began,
    // where that row began (the page and how far down it; -1 before the
    // first page), and where each group footer's rows began among the rows
    // printed. At is the count of the rows for the summary after them.
    struct TPageStart {
        int ColumnPage = 0;
        int At = 0;
        int PageAt = -1;
        qreal Y = 0;
        std::vector<int> GroupFrom;
    };
    // How a walk runs: from a page's start (none: from the beginning),
    // stopping where the page after stop would start (-1: none) or, where
    // the deadline passed, where the next page starts; each page's start is
    // kept as it is reached.
    struct TWalkRun {
        const TPageStart* From = nullptr;
        int Stop = -1;
        QDeadlineTimer Deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    };
    // Lays the pages out; each new page asks the callback for its painter
    // (none: the page is laid out but not drawn); pages are numbered on
    // from those before. Answers the pages when the walk reached the end,
    // else -1.
    int Walk(const std::function<QPainter*(int page)>& newPage, qreal dpi, int pagesBefore, const TWalkRun& run);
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
        std::span<const int> rows, bool negate = false) const;
    // A group band's value at a master row.
    QString GroupValue(const QString& field, int row) const;
    // "Dataset.Field" at the dataset's current row (its first when it
    // stands past the end); nothing when the dataset, a row or the field
    // is absent.
    IDSFieldPtr FieldAt(const QString& field) const;
    // The picture a field's bytes hold; a null image when there is none.
    QImage FieldImage(const QString& field) const;
    // Whether an item's amount is written with its sign turned.
    bool Negated(const TReportItem& item) const;
    // Whether the current row of a detail band's dataset is one it prints.
    bool RowShown(const TReportBand& band) const;

    TReportTemplate FTemplate;
    TDataItems& FItems;
    std::vector<int> FRows;
    int FPagesBefore = 0;
    // While a page of columns is drawn: its columns (from 0, end past the
    // last); while a total is drawn: the rows it adds up.
    int FColumnFirst = 0, FColumnEnd = 0;
    std::optional<std::span<const int>> FTotalRows;
    // While a detail's footer is drawn: the detail it adds up, and its band.
    IMemDataSetPtr FTotalDetail;
    const TReportBand* FTotalBand = nullptr;
    int FPage = 0; // the page being drawn, from 1
    // The fields the texts name, found once each.
    struct TFieldRef {
        IMemDataSetPtr DataSet;
        IDSFieldPtr Field;
    };
    mutable QHash<QString, TFieldRef> FFields;
    // The detail whose rows a band draws, on a row throughout.
    const IMemDataSet* FOnRow = nullptr;
    // The lines laid out on images.
    std::shared_ptr<TReportTextLines> FLines;
    // Each page's start, from the first, as far as the pages are laid out.
    std::vector<TPageStart> FStarts;
    bool FCounted = false;
};

// Sets a paged device to the template's page: A4 (or "Letter"), portrait,
// no margins, the resolution given.
void SetReportPage(QPagedPaintDevice& device, const TReportTemplate& aTemplate);
// A PDF of the template: its page, the renderer's resolution, the report's
// name as the document's title.
void SetReportPdf(QPdfWriter& writer, const TReportTemplate& aTemplate);
