#pragma once
// Our report templates: a page (size, margins, base font) and bands, read
// from a small XML text. Measures are millimetres.
//
//   <report name="Payslip" page="A4" margin="12" font="DejaVu Sans" size="9" master="Main" pagePerRecord="true">
//     <band kind="page" height="20"> ... drawn at the top of every page
//     <band kind="master" height="30"> ... once per row of the master dataset
//     <band kind="detail" dataset="Leave" height="5"> ... once per row of a
//         detail dataset (it follows the master row through its link)
//     <band kind="pairs" height="5" columns="2" skipZero="true"> ... one cell
//         per <pair caption=".." field="Main.Wages"/>, left to right, then
//         down; a pair whose amount is zero is left out with skipZero
//     <band kind="footer" height="8"> ... at the bottom of every page
//   </report>
//
// In a band: <text x y w h [align=left|right|center] [size] [bold]
// [field="Dataset.Field"] [display="option key"] [pattern=",0.00"]>literal</text>,
// <line x1 y1 x2 y2/>, <box x y w h/>. A field's amount is written through
// FormatFloat with the pattern given, or the display format the company's
// option of that key holds; dates as dd/MM/yyyy.

#include <QtCore/QString>
#include <vector>

#include "Errors.h"

class EReportTemplateError : public Exception {
public:
    using Exception::Exception;
};

struct TReportItem {
    enum class Kind { Text, Line, Box };
    Kind ItemKind = Kind::Text;
    qreal X = 0, Y = 0, W = 0, H = 0; // a line: X, Y to W, H (its end)
    QString Text;                     // literal text
    QString Field;                    // "Dataset.Field"; empty for a literal
    QString Display;                  // option key of the display format
    QString Pattern;                  // display format given in place
    Qt::Alignment Align = Qt::AlignLeft;
    qreal Size = 0; // points; 0 = the report's
    bool Bold = false;
};

struct TReportPair {
    QString Caption;
    QString Field;
};

struct TReportBand {
    enum class Kind { Page, Master, Detail, Pairs, Footer };
    Kind BandKind = Kind::Master;
    QString DataSet;
    qreal Height = 0;
    std::vector<TReportItem> Items;
    // Pairs bands.
    std::vector<TReportPair> Pairs;
    int Columns = 2;
    bool SkipZero = false;
    QString Display;
};

struct TReportTemplate {
    QString Name;
    QString PageSize = QStringLiteral("A4");
    qreal Margin = 10;
    QString Font = QStringLiteral("DejaVu Sans");
    qreal FontSize = 9;
    QString Master = QStringLiteral("Main");
    bool PagePerRecord = false;
    std::vector<TReportBand> Bands;

    // Raises EReportTemplateError naming the line of a text that is not a
    // template.
    static TReportTemplate Parse(const QString& xml);
};

// Templates by report group (the setup's report ID), as the packages that
// ship them register them.
class TReportTemplates {
public:
    static void Register(const QString& reportID, const QString& xml);
    static void UnRegister(const QString& reportID);
    static bool Contains(const QString& reportID);
    // Raises EReportTemplateError when the group has no template.
    static TReportTemplate Get(const QString& reportID);
};
