#pragma once
// Our report templates: a page (size, margins, base font) and bands, read
// from a small XML text. Measures are millimetres.
//
//   <report name="Payslip" [caption="Payslip"] page="A4" [orientation="landscape"] margin="12" font="DejaVu Sans" size="9" master="Main" pagePerRecord="true"
//           batchName="{Process.PayYear}-{Process.PayMonth:00} {Process.Description1}">
//     <band kind="page" height="20"> ... drawn at the top of every page
//     <band kind="master" height="30"> ... once per row of the master dataset
//     <band kind="detail" dataset="Leave" height="5"> ... once per row of a
//         detail dataset (it follows the master row through its link); with
//         where="Leave.Kind" from="1" to="9" only the rows whose field's
//         whole value lies within those bounds (a detail footer takes them too)
//     <band kind="pairs" height="5" columns="2" skipZero="true"> ... one cell
//         per <pair caption=".." field="Main.Wages"/>, left to right, then
//         down; a pair whose amount is zero is left out with skipZero
//     <band kind="lists" height="5" skipZero="true"> ... lists side by side,
//         each <list x w> a column of <pair> rows (caption left, amount
//         right) ending in its <total caption field/> rows, drawn bold under
//         a rule; the totals of every list share one line, under the longest
//         list, so that they stand level. In a list,
//         <rows dataset="Allowance" captionField="Allowance.Description"
//         caption="Allowance" field="Allowance.Amount"/> is a pair per row of
//         the detail dataset, captioned by its own field (the caption given
//         where that is empty)
//     <band kind="footer" height="8"> ... at the bottom of every page
//     <band kind="groupHeader" field="Main.Branch" height="7"> ... before
//         the first master row of each run of rows with one value of the
//         field; <band kind="groupFooter" field="Main.Branch"> after its last
//     <band kind="summary" height="6"> ... once, after the last master row
//     <band kind="detailFooter" dataset="Leave" height="5"> ... once per
//         master row where it stands among the bands (after its detail band),
//         over the detail's rows of that master row
//   </report>
//
// A text of a group footer or a summary may add up its field over the rows
// of its group (or of the whole report), one of a detail footer over the
// detail's rows: aggregate="sum" (amounts, work units, whole numbers),
// aggregate="count" (the rows).
//
// empty="No zakat was deducted in {Parameter.Month:MMMM} {Parameter.Year}."
// on the root is what the report says where it has no page to show, its
// fields filled in as a literal's are; without it a general sentence.
//
// Columns run on across pages: a report whose root names
//   columns="C" columnHeader="Header" columnX="62" columnWidth="24"
//   [columnDisplay="option key"]
// prints the fields C1, C2, ... of the master (as far as the header's
// dataset has a caption for them: up to its first empty one) beside what its
// bands draw: the captions in a band of kind "columnHeader" (drawn under the
// page bands on every page), the master's values in a band of kind
// "columns", their sums in a "summary" or "groupFooter" band. As many
// columns as fit from columnX to the right margin go on a page; the rows
// are printed again with the next columns on the pages that follow, until
// every column is printed. {Columns.First} and {Columns.Last} in a literal
// are the numbers of the page's first and last column.
//
// In a band: <text x y w h [align=left|right|center] [size] [bold]
// [field="Dataset.Field"] [display="option key"] [pattern="Amount", an
// amount format TDisplayFormat names, or ",0.0000" or
// pattern="@Dataset.Field", the pattern a field of the data holds]
// [negate="true" or negate="@Dataset.Field", turned where that field is
// true] [mask="4"] [wrap="true"]>literal</text>, <line x1 y1 x2 y2/>,
// <box x y w h/>, <image x y w h field="Dataset.Field"/>. A field's amount is written through FormatFloat with the
// pattern given, or the display format the company's option of that key
// holds, else as TDisplayFormat::Amount(); a date as dd/MM/yyyy, or through
// a date pattern ("MMMM yyyy"); a
// whole number with the pattern "MMMM" as the name of that month. negate
// writes an amount with its sign turned (deductions are kept negative, a
// payslip shows them as amounts); mask shows only the last letters or digits
// of a text, the others as '*'; wrap breaks a long text into lines within
// its box, from the top (a caption of a boxed form), where a text is
// otherwise one line, centred in its height.
//
// batchName, a literal as below, says which run a batch export's files are
// of: each file is named by its split value and that text (read at the
// value's first row), so that the files of two runs never take one name.
//
// map="C=Cash;O=Cheque" shows a field's code as its words (a value the map
// does not name shows as it is; "*=words" gives the words of every value
// the map does not name). code="true" marks a text that prints a code
// of a code table: it is printed as TReportTemplates::CodeText has it. Two
// fields every report has: {Report.Date}, the day it is printed, and
// {Report.Page}, the number of the page.
//
// A literal may name fields: "{Dataset.Field}", "{Dataset.Field:pattern}",
// "{A.Field|B.Field}" (the first that is not empty). A field that comes out
// empty takes the literal before it along (so "{PostCode} {City}" without a
// post code is the city alone); a text whose fields are all empty is not
// drawn. A pair or a list takes negate, and a pair skipZero of its own, over
// its band's.
//
// An image is the picture whose bytes (PNG, JPEG) the field holds, as large
// as the box lets it be without changing its shape, centred in the box; a
// field with no picture leaves the box empty.

#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <optional>
#include <vector>

#include "Errors.h"

class EReportTemplateError : public Exception {
public:
    using Exception::Exception;
};

struct TReportItem {
    enum class Kind { Text, Line, Box, Image };
    Kind ItemKind = Kind::Text;
    qreal X = 0, Y = 0, W = 0, H = 0; // a line: X, Y to W, H (its end)
    QString Text;                     // literal text
    QString Field;                    // "Dataset.Field"; empty for a literal
    QString Display;                  // option key of the display format
    QString Pattern;                  // display format given in place
    Qt::Alignment Align = Qt::AlignLeft;
    qreal Size = 0; // points; 0 = the report's
    bool Bold = false;
    bool Negate = false;
    QString NegateField; // "Dataset.Field": negated where it is true
    int Mask = 0; // letters or digits left showing at the end; 0 = all
    bool Wrap = false;
    std::vector<std::pair<QString, QString>> Map; // a code and its words
    bool Code = false;                            // a code of a code table
    // Group footers and summaries: the field added up over the rows.
    enum class Aggregate { None, Sum, Count };
    Aggregate Total = Aggregate::None;
};

struct TReportPair {
    QString Caption;
    QString Field;
    std::optional<bool> Negate;   // the band's (or list's) when unset
    std::optional<bool> SkipZero; // the band's when unset
    // A list's <rows>: one pair per row of this detail dataset, captioned by
    // the row's CaptionField (Caption where that is empty).
    QString RowsDataSet {};
    QString CaptionField {};
};

struct TReportList {
    qreal X = 0, W = 0;
    std::optional<bool> Negate;
    std::vector<TReportPair> Pairs;
    std::vector<TReportPair> Totals;
};

struct TReportBand {
    enum class Kind { Page, Master, Detail, Pairs, Lists, Footer, GroupHeader, GroupFooter, Summary, ColumnHeader, Columns, DetailFooter };
    Kind BandKind = Kind::Master;
    QString DataSet;
    // Group headers and footers: the master's field whose value groups.
    QString GroupField;
    // Details and their footers: only the rows whose field lies within.
    QString RowField;
    int64_t RowFrom = 0, RowTo = 0;
    qreal Height = 0;
    std::vector<TReportItem> Items;
    // Pairs bands.
    std::vector<TReportPair> Pairs;
    int Columns = 2;
    bool SkipZero = false;
    bool Negate = false;
    QString Display;
    // Lists bands.
    std::vector<TReportList> Lists;
};

struct TReportTemplate {
    QString Name;
    // What a user reads for it where several are offered (its name when
    // the root gives no caption).
    QString Caption;
    QString PageSize = QStringLiteral("A4");
    // A table too wide for a page upright is printed across it.
    bool Landscape = false;
    qreal Margin = 10;
    QString Font = QStringLiteral("DejaVu Sans");
    qreal FontSize = 9;
    QString Master = QStringLiteral("Main");
    bool PagePerRecord = false;
    QString BatchName;
    // What the report says where it has no page (a literal).
    QString Empty;
    // Columns run on across pages (none: no prefix).
    QString ColumnPrefix;
    QString ColumnHeader;
    qreal ColumnX = 0, ColumnWidth = 25;
    QString ColumnDisplay;
    std::vector<TReportBand> Bands;

    // The page's width and height in millimetres, as it is printed.
    QSizeF PageMm() const;

    // Raises EReportTemplateError naming the line of a text that is not a
    // template.
    static TReportTemplate Parse(const QString& xml);
};

// Templates by report group (the setup's report ID), as the packages that
// ship them register them.
class TReportTemplates {
public:
    // The group's template (replacing any it had).
    static void Register(const QString& reportID, const QString& xml);
    // A further template of the group, for the user to choose by its name
    // (a name the group has already raises).
    static void RegisterMore(const QString& reportID, const QString& xml);
    static void UnRegister(const QString& reportID);
    static bool Contains(const QString& reportID);
    // The names of the group's templates, the first the one printed unless
    // another is chosen; their captions, in the same order, are what a user
    // chooses among.
    static QStringList Names(const QString& reportID);
    static QStringList Captions(const QString& reportID);
    // Raises EReportTemplateError when the group has no template.
    static TReportTemplate Get(const QString& reportID);
    static TReportTemplate Get(const QString& reportID, const QString& name);

    // How a text marked code="true" prints a code: the packages that own the
    // code tables set it with their templates (a new company's default code
    // prints as none). Unset, a code prints as it is.
    static void SetCodeText(QString (*text)(const QString& code));
    static QString CodeText(const QString& code);
};
