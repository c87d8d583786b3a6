#include "Report.Render.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QScopeGuard>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QPicture>
#include <QtGui/QTextLayout>
#include <map>
#include <tuple>

#include "App.Clock.h"
#include "DP.Base.h"
#include "Format.h"
#include "Options.h"

namespace {
// Writing systems the company's names come in: Latin first, then the CJK and
// Tamil faces the PDF embeds for the names Latin cannot show.
QFont ReportFont(const TReportTemplate& t, qreal size, bool bold)
{
    QFont f;
    f.setFamilies({ t.Font, QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Lohit Tamil") });
    f.setPointSizeF(size > 0 ? size : t.FontSize);
    f.setBold(bold);
    // No ligatures where a script does not need shaping: a name drawn with
    // an "fi" glyph is not found by a search of the PDF for "fi". Tamil is
    // still shaped.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QSizeF ReportPageMm(const TReportTemplate& t)
{
    return t.PageMm();
}

bool IsAmountKind(TVariant::Kind k)
{
    return k == TVariant::Kind::Currency || k == TVariant::Kind::Bcd;
}

bool IsWholeNumberKind(TVariant::Kind k)
{
    return k == TVariant::Kind::Integer || k == TVariant::Kind::Int64;
}

// All but the last letters or digits as '*'; separators stay.
QString ReportMasked(const QString& text, int keep)
{
    QString masked = text;
    int seen = 0;
    for (qsizetype i = masked.size() - 1; i >= 0; --i)
        if (masked[i].isLetterOrNumber() && ++seen > keep)
            masked[i] = u'*';
    return masked;
}

// A literal's fields, "{Dataset.Field}", "{Dataset.Field:pattern}" or
// "{A.Field|B.Field}", each with the literal before it.
struct TReportPlaceholder {
    QString Before;
    QStringList Fields;
    QString Pattern;
};

// Nothing when the literal names no field.
std::vector<TReportPlaceholder> ReportPlaceholders(const QString& text, QString& trailing)
{
    std::vector<TReportPlaceholder> parts;
    QString literal;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'{', i);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open);
        if (close < 0) {
            literal += text.mid(i);
            break;
        }
        const QString inner = text.mid(open + 1, close - open - 1);
        const qsizetype colon = inner.indexOf(u':');
        const QStringList fields = (colon < 0 ? inner : inner.left(colon)).split(u'|');
        const bool named = std::all_of(fields.begin(), fields.end(), [](const QString& f) {
            const qsizetype dot = f.indexOf(u'.');
            return dot > 0 && dot < f.size() - 1 && !f.contains(u' ');
        });
        if (!named) {
            literal += text.mid(i, close + 1 - i);
            i = close + 1;
            continue;
        }
        parts.push_back({ literal + text.mid(i, open - i), fields, colon < 0 ? QString() : inner.mid(colon + 1) });
        literal.clear();
        i = close + 1;
    }
    trailing = literal;
    return parts;
}

// The lines kept laid out in a font before they are let go.
constexpr qsizetype kReportLinesKept = 2048;

// A single line of text laid out once: its layout (none: drawn by
// drawText), its natural width, its advance and its height.
struct TReportLine {
    std::shared_ptr<QTextLayout> Layout;
    qreal Width = 0, Advance = 0, Height = 0;
};

// A single line laid out as QPainter::drawText lays it out, in the font the
// painter holds and for its device: none where the text is not one plain
// line (drawText turns its tabs and breaks into spaces).
TReportLine ReportLine(const QString& text, const QPainter& painter)
{
    TReportLine line;
    for (const QChar c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(ushort(0x9c)))
            return line;
    auto layout = std::make_unique<QTextLayout>(text, painter.font(), painter.device());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine first = layout->createLine();
    if (!first.isValid())
        return line;
    first.setLineWidth(0x01000000);
    first.setPosition(QPointF(0, 0));
    const bool more = layout->createLine().isValid();
    layout->endLayout();
    if (more)
        return line;
    line.Width = first.naturalTextWidth();
    line.Advance = first.horizontalAdvance();
    line.Height = first.ascent() + first.descent();
    line.Layout = std::move(layout);
    return line;
}
} // namespace

// By font (as its key names it, at its device's resolution), then by text;
// the lines of the font in use.
struct TReportTextLines::TLines {
    std::map<std::pair<QString, int>, QHash<QString, TReportLine>> ByFont;
    QHash<QString, TReportLine>* Used = nullptr;
    const QPaintDevice* UsedOn = nullptr;
};

TReportTextLines::TReportTextLines()
    : F(std::make_unique<TLines>())
{
}

TReportTextLines::~TReportTextLines() = default;

void TReportTextLines::Use(const QPainter& painter)
{
    F->UsedOn = painter.device();
    F->Used = F->UsedOn && F->UsedOn->devType() == QInternal::Image ? &F->ByFont[{ painter.font().key(), F->UsedOn->logicalDpiY() }] : nullptr;
}

void TReportTextLines::Draw(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!F->Used || F->UsedOn != painter.device() || (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere))) {
        painter.drawText(box, flags, text);
        return;
    }
    auto it = F->Used->find(text);
    if (it == F->Used->end()) {
        if (F->Used->size() >= kReportLinesKept)
            F->Used->clear();
        it = F->Used->insert(text, ReportLine(text, painter));
    }
    const TReportLine& line = *it;
    // Placed in its box as drawText places a line: its top centred in the
    // height, its natural width aligned.
    const qreal y = flags & Qt::AlignBottom ? box.height() - line.Height : flags & Qt::AlignVCenter ? (box.height() - line.Height) / 2 : 0;
    const auto x = [&flags, &box](qreal width) {
        return flags & Qt::AlignRight ? box.width() - width : flags & Qt::AlignHCenter ? (box.width() - width) / 2 : 0;
    };
    // A line that does not fit is clipped to its box: drawText does that.
    if (!line.Layout || !box.contains(QRectF(box.x() + x(line.Width), box.y() + y, line.Width, line.Height))) {
        painter.drawText(box, flags, text);
        return;
    }
    line.Layout->lineAt(0).draw(&painter, QPointF(box.x() + x(line.Advance), box.y() + y));
}

IDSFieldPtr TReportRenderer::FieldAt(const QString& field) const
{
    auto it = FFields.constFind(field);
    if (it == FFields.constEnd()) {
        // Found once: a page reads the same few hundred fields again.
        const qsizetype dot = field.indexOf(u'.');
        TFieldRef ref;
        ref.DataSet = FItems.Find(field.left(dot));
        if (ref.DataSet)
            ref.Field = ref.DataSet->FindField(field.mid(dot + 1));
        it = FFields.insert(field, ref);
    }
    const IMemDataSetPtr& ds = it->DataSet;
    if (!ds)
        return nullptr;
    // Asked once where the dataset stands on a row (never of the detail
    // whose rows are being drawn): a detail's question follows its master.
    if (ds.get() != FOnRow && ds->Eof()) {
        ds->First();
        if (ds->Eof())
            return nullptr;
    }
    return it->Field;
}

QImage TReportRenderer::FieldImage(const QString& field) const
{
    const IDSFieldPtr f = FieldAt(field);
    if (!f || f->IsNull())
        return QImage();
    return QImage::fromData(f->AsBytes());
}

void SetReportPage(QPagedPaintDevice& device, const TReportTemplate& t)
{
    const QPageSize size(t.PageSize.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0 ? QPageSize::Letter : QPageSize::A4);
    device.setPageLayout(QPageLayout(size, t.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void SetReportPdf(QPdfWriter& writer, const TReportTemplate& t)
{
    writer.setResolution(kReportPdfDpi);
    writer.setTitle(t.Name);
    SetReportPage(writer, t);
}

TReportRenderer::TReportRenderer(TReportTemplate aTemplate, TDataItems& items)
    : FTemplate(std::move(aTemplate))
    , FItems(items)
    , FLines(std::make_shared<TReportTextLines>())
{
}

QString TReportRenderer::FieldText(const QString& field, const QString& display, const QString& written, bool negate) const
{
    // "@Dataset.Field": the pattern the run chose, read from its data.
    QString pattern = written;
    if (pattern.startsWith(u'@')) {
        const IDSFieldPtr from = FieldAt(pattern.mid(1));
        pattern = from ? from->AsString() : QString();
    }
    if (field == QLatin1String("Report.Date"))
        return DPShortDate(TAppClock::Today());
    if (field == QLatin1String("Report.Page"))
        return FPagesBefore == kReportPagesNotCounted ? QString() : QString::number(FPage);
    if (field == QLatin1String("Columns.First"))
        return FColumnEnd > FColumnFirst ? QString::number(FColumnFirst + 1) : QString();
    if (field == QLatin1String("Columns.Last"))
        return FColumnEnd > FColumnFirst ? QString::number(FColumnEnd) : QString();
    const IDSFieldPtr f = FieldAt(field);
    if (!f)
        return QString();
    const TVariant v = f->AsVariant();
    if (v.GetKind() == TVariant::Kind::DateTime) {
        if (v.AsDateTime().IsNull())
            return QString();
        return pattern.isEmpty() ? DPShortDate(v.AsDateTime()) : QLocale::c().toString(v.AsDateTime().ToDate(), pattern);
    }
    if (IsWholeNumberKind(v.GetKind()) && (pattern == QLatin1String("MMMM") || pattern == QLatin1String("MMM"))) {
        const int month = v.AsInteger();
        if (month < 1 || month > 12)
            return QString();
        return QLocale::c().monthName(month, pattern.size() == 4 ? QLocale::LongFormat : QLocale::ShortFormat);
    }
    if (IsAmountKind(v.GetKind()) || !pattern.isEmpty() || !display.isEmpty()) {
        if (v.IsNull() && pattern.isEmpty() && display.isEmpty())
            return QString();
        if (v.GetKind() == TVariant::Kind::String)
            return v.AsString();
        const QString format = !pattern.isEmpty() ? pattern
            : !display.isEmpty()                  ? TAppOptions::Current()->GetDisplayFormat(display)
                                                  : TDisplayFormat::Amount();
        if (v.GetKind() == TVariant::Kind::Bcd)
            return FormatFloat(format, negate ? (-v.AsBcd()).ToExact() : v.AsBcd().ToExact());
        return FormatFloat(format, Exact(negate ? -v.AsCurrency() : v.AsCurrency()));
    }
    return v.AsString();
}

QString TReportRenderer::ItemText(const TReportItem& item, const bool negate) const
{
    QString text;
    const auto mapped = [&item](const QString& value) {
        const QString* any = nullptr;
        for (const auto& [code, words] : item.Map) {
            if (value == code)
                return words;
            if (code == QLatin1String("*"))
                any = &words;
        }
        return any ? *any : value;
    };
    const auto coded = [&item](const QString& value) { return item.Code ? TReportTemplates::CodeText(value) : value; };
    if (item.Total != TReportItem::Aggregate::None && (FTotalRows || FTotalDetail))
        text = AggregateText(item.Total, item.Field, item.Display, item.Pattern, FTotalRows.value_or(std::span<const int>()), negate);
    else if (!item.Field.isEmpty())
        text = coded(mapped(FieldText(item.Field, item.Display, item.Pattern, negate)));
    else {
        QString trailing;
        const std::vector<TReportPlaceholder> parts = ReportPlaceholders(item.Text, trailing);
        if (parts.empty())
            return item.Text;
        bool any = false;
        for (size_t i = 0; i < parts.size(); ++i) {
            QString value;
            for (const QString& field : parts[i].Fields) {
                value = mapped(FieldText(field, item.Display, parts[i].Pattern.isEmpty() ? item.Pattern : parts[i].Pattern, negate).trimmed());
                if (!value.isEmpty())
                    break;
            }
            // The code of the first field that has one (a default code
            // printed as none does not give way to the next field).
            value = coded(value);
            // The literal before the first field always leads; the one
            // before a later field goes with it.
            if (i == 0)
                text += parts[0].Before;
            if (value.isEmpty())
                continue;
            if (any && i > 0)
                text += parts[i].Before;
            text += value;
            any = true;
        }
        if (!any)
            return QString();
        text += trailing;
    }
    return item.Mask > 0 ? ReportMasked(text, item.Mask) : text;
}

bool TReportRenderer::Negated(const TReportItem& item) const
{
    if (item.NegateField.isEmpty())
        return item.Negate;
    const IDSFieldPtr f = FieldAt(item.NegateField);
    return f && !f->IsNull() && f->AsBoolean();
}

bool TReportRenderer::RowShown(const TReportBand& band) const
{
    if (band.RowField.isEmpty())
        return true;
    const IDSFieldPtr f = FieldAt(band.RowField);
    if (!f || f->IsNull())
        return false;
    const Exact value = f->AsVariant().GetKind() == TVariant::Kind::Bcd ? f->AsVariant().AsBcd().ToExact() : Exact(f->AsCurrency());
    return value >= Exact(band.RowFrom) && value <= Exact(band.RowTo);
}

QString TReportRenderer::EmptyText() const
{
    TReportItem says;
    says.Text = FTemplate.Empty;
    const QString text = FTemplate.Empty.isEmpty() ? QString() : ItemText(says).trimmed();
    return text.isEmpty() ? QStringLiteral("There is nothing to show: the report has no rows for the values chosen.") : text;
}

std::vector<std::pair<QString, QString>> TReportRenderer::ShownPairs(const std::vector<TReportPair>& pairs, const TReportBand& band, bool negate) const
{
    std::vector<std::pair<QString, QString>> shown;
    for (const auto& p : pairs) {
        if (!p.RowsDataSet.isEmpty()) {
            const IMemDataSetPtr ds = FItems.Find(p.RowsDataSet);
            if (!ds)
                continue;
            TReportPair row = p;
            row.RowsDataSet.clear();
            for (ds->First(); !ds->Eof(); ds->Next()) {
                const QString caption = FieldText(p.CaptionField, QString(), QString()).trimmed();
                row.Caption = caption.isEmpty() ? p.Caption : caption;
                for (auto& cell : ShownPairs({ row }, band, negate))
                    shown.push_back(std::move(cell));
            }
            ds->First();
            continue;
        }
        if (p.SkipZero.value_or(band.SkipZero)) {
            const IDSFieldPtr f = FieldAt(p.Field);
            if (!f || f->IsNull() || f->AsCurrency() == Currency())
                continue;
        }
        shown.emplace_back(p.Caption, FieldText(p.Field, band.Display, QString(), p.Negate.value_or(negate)));
    }
    return shown;
}

QStringList TReportRenderer::ColumnFields() const
{
    QStringList fields;
    const TReportTemplate& t = FTemplate;
    if (t.ColumnPrefix.isEmpty())
        return fields;
    const IMemDataSetPtr header = FItems.Find(t.ColumnHeader);
    if (!header)
        return fields;
    header->First();
    if (header->Eof())
        return fields;
    for (int i = 1;; ++i) {
        const QString name = t.ColumnPrefix + QString::number(i);
        const IDSFieldPtr f = header->FindField(name);
        if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
            break;
        fields << name;
    }
    return fields;
}

QString TReportRenderer::AggregateText(const TReportItem::Aggregate aggregate, const QString& field, const QString& display, const QString& pattern,
    std::span<const int> rows, bool negate) const
{
    Exact sum;
    bool whole = true;
    int counted = 0;
    const auto add = [&](const IDSFieldPtr& f) {
        ++counted;
        if (!f || f->IsNull())
            return;
        const TVariant v = f->AsVariant();
        switch (v.GetKind()) {
        case TVariant::Kind::Currency:
            sum += Exact(v.AsCurrency());
            whole = false;
            break;
        case TVariant::Kind::Bcd:
            sum += v.AsBcd().ToExact();
            whole = false;
            break;
        case TVariant::Kind::Integer:
        case TVariant::Kind::Int64:
            sum += Exact(v.AsInt64());
            break;
        default:
            break;
        }
    };
    if (FTotalDetail) {
        // The detail's rows that follow the master's current row.
        const IDSFieldPtr f = FTotalDetail->FindField(field.mid(field.indexOf(u'.') + 1));
        for (FTotalDetail->First(); !FTotalDetail->Eof(); FTotalDetail->Next())
            if (!FTotalBand || RowShown(*FTotalBand))
                add(f);
        FTotalDetail->First();
    } else {
        const IMemDataSetPtr master = FItems.Get(FTemplate.Master);
        const int at = master->RecNo();
        for (const int row : rows) {
            master->SetRecNo(row);
            add(FieldAt(field));
        }
        if (at >= 0 && at < master->RecordCount())
            master->SetRecNo(at);
    }
    if (aggregate == TReportItem::Aggregate::Count)
        return QString::number(counted);
    const QString format = !pattern.isEmpty() ? pattern
        : !display.isEmpty()                  ? TAppOptions::Current()->GetDisplayFormat(display)
        : whole                               ? QStringLiteral("0")
                                              : TDisplayFormat::Amount();
    return FormatFloat(format, negate ? -sum : sum);
}

QString TReportRenderer::GroupValue(const QString& field, int row) const
{
    const IMemDataSetPtr master = FItems.Get(FTemplate.Master);
    master->SetRecNo(row);
    const IDSFieldPtr f = FieldAt(field);
    return f && !f->IsNull() ? f->AsString() : QString();
}

// One lay-out of the pages: where the walk stands (the page, its painter,
// the height drawn) and how each kind of band is drawn there.
class TReportRenderer::TWalk {
public:
    TWalk(TReportRenderer& renderer, const std::function<QPainter*(int page)>& newPage, qreal dpi, int pagesBefore, const TWalkRun& run);
    // The pages laid out; answers their number, or -1 where the walk
    // stopped before the end.
    int Run();

private:
    qreal Px(qreal mm) const { return mm * FDpi / 25.4; }
    // The painter's font set only where it changes: a font set again costs
    // a look-up of its faces, a text drawn in the font of the one before
    // does not.
    void UseFont(qreal size, bool bold);
    // The pen of a rule (a fifth of a millimetre) or of a text, set where
    // it changes.
    void UsePen(bool rule);
    // A text in its box as QPainter::drawText draws it; on an image, a
    // single line that fits its box is laid out once in its font and
    // resolution and its glyphs drawn again wherever it falls (a page's
    // captions, dashes and month names repeat on every page).
    void DrawText(const QRectF& box, int flags, const QString& text);
    void DrawItems(const std::vector<TReportItem>& items, qreal top);
    // The columns run on across pages: what a page of them shows, a
    // caption, a value or a total of each, right-aligned in its cell.
    enum class TCells { Captions, Values, Totals };
    void DrawCells(const TReportBand& b, qreal top, TCells cells);
    // The page's footers at its foot.
    void EndPage();
    // A new page with its page and column headers.
    void StartPage();
    // A new page when the band's height does not fit on this one.
    void Room(qreal h);
    // A band drawn once over rows: a group's footer, the summary.
    void DrawTotals(const TReportBand& b, std::span<const int> over);
    // The master row's groups that start (from the first that changes) and
    // end (inner footers first) at its place among the rows printed.
    void DrawGroupHeaders(size_t at);
    void DrawGroupFooters(size_t at);
    // Raised where the walk stops at a page's start.
    struct TStop { };
    // A band of the master row.
    void DrawBand(const TReportBand& b, int row);
    void DrawDetail(const TReportBand& b);
    void DrawDetailFooter(const TReportBand& b);
    void DrawPairs(const TReportBand& b);
    void DrawLists(const TReportBand& b);
    using TCellTexts = std::vector<std::vector<std::pair<QString, QString>>>;
    void DrawListRow(const TReportBand& b, const TCellTexts& cells, size_t r, bool bold, bool rule);

    TReportRenderer& FRenderer;
    const TReportTemplate& FT;
    const std::function<QPainter*(int page)>& FNewPage;
    const qreal FDpi;
    const int FPagesBefore;
    const TWalkRun FRun;
    const QSizeF FPageMm;
    // The row being laid out, as a page that starts within it keeps it;
    // and where each group footer's rows begin, now.
    TPageStart FRow;
    std::vector<int> FGroupFrom;
    // The first page whose start was not known when the walk began.
    const int FFirstNew;
    qreal FBottom = 0;
    int FPageAt = -1;
    QPainter* FPainter = nullptr;
    qreal FY = 0;
    // The font last set, and on which painter.
    QPainter* FFontPainter = nullptr;
    qreal FFontSize = 0;
    bool FFontBold = false;
    // The pen last set (a rule's or a text's), and on which painter.
    QPainter* FPenPainter = nullptr;
    bool FPenRule = false;
    QStringList FColumnFields;
    int FPerPage = 1;
    IMemDataSetPtr FMaster;
    std::vector<int> FRows;
    std::vector<const TReportBand*> FGroupHeaders, FGroupFooters;
};

TReportRenderer::TWalk::TWalk(
    TReportRenderer& renderer, const std::function<QPainter*(int page)>& newPage, qreal dpi, int pagesBefore, const TWalkRun& run)
    : FRenderer(renderer)
    , FT(renderer.FTemplate)
    , FNewPage(newPage)
    , FDpi(dpi)
    , FPagesBefore(pagesBefore)
    , FRun(run)
    , FPageMm(ReportPageMm(renderer.FTemplate))
    , FFirstNew(int(renderer.FStarts.size()))
{
    qreal footerHeight = 0;
    for (const auto& b : FT.Bands)
        if (b.BandKind == TReportBand::Kind::Footer)
            footerHeight += b.Height;
    FBottom = FPageMm.height() - FT.Margin - footerHeight;
    FColumnFields = FRenderer.ColumnFields();
    FPerPage = std::max(1, int((FPageMm.width() - 2 * FT.Margin - FT.ColumnX + 0.001) / FT.ColumnWidth));
}

void TReportRenderer::TWalk::UseFont(qreal size, bool bold)
{
    if (FFontPainter == FPainter && FFontSize == size && FFontBold == bold)
        return;
    FPainter->setFont(ReportFont(FT, size, bold));
    FFontPainter = FPainter;
    FFontSize = size;
    FFontBold = bold;
    FRenderer.FLines->Use(*FPainter);
}

void TReportRenderer::TWalk::UsePen(bool rule)
{
    if (FPenPainter == FPainter && FPenRule == rule)
        return;
    if (rule)
        FPainter->setPen(QPen(Qt::black, Px(0.2)));
    else
        FPainter->setPen(Qt::black);
    FPenPainter = FPainter;
    FPenRule = rule;
}

void TReportRenderer::TWalk::DrawText(const QRectF& box, int flags, const QString& text)
{
    // The lines know the painter's font only where the walk set it.
    if (FFontPainter != FPainter)
        FPainter->drawText(box, flags, text);
    else
        FRenderer.FLines->Draw(*FPainter, box, flags, text);
}

void TReportRenderer::TWalk::DrawItems(const std::vector<TReportItem>& items, qreal top)
{
    if (!FPainter)
        return;
    // A band's items stand on one row: the field that turns their signs (a
    // month's amounts and their total) is read once for them, not once
    // each through every master it follows. A total moves the rows it adds
    // up: it reads its own, and the items after it read theirs again.
    std::vector<std::pair<const QString*, bool>> negated;
    const auto negate = [&](const TReportItem& item) {
        if (item.Total != TReportItem::Aggregate::None)
            negated.clear();
        if (item.NegateField.isEmpty() || item.Total != TReportItem::Aggregate::None)
            return FRenderer.Negated(item);
        for (const auto& [field, value] : negated)
            if (*field == item.NegateField)
                return value;
        const bool value = FRenderer.Negated(item);
        negated.emplace_back(&item.NegateField, value);
        return value;
    };
    for (const auto& item : items) {
        const qreal x = FT.Margin + item.X;
        switch (item.ItemKind) {
        case TReportItem::Kind::Line:
            UsePen(true);
            FPainter->drawLine(QPointF(Px(x), Px(top + item.Y)), QPointF(Px(FT.Margin + item.W), Px(top + item.H)));
            break;
        case TReportItem::Kind::Box:
            UsePen(true);
            FPainter->drawRect(QRectF(Px(x), Px(top + item.Y), Px(item.W), Px(item.H)));
            break;
        case TReportItem::Kind::Image: {
            const QImage image = FRenderer.FieldImage(item.Field);
            if (image.isNull())
                break;
            const QRectF box(Px(x), Px(top + item.Y), Px(item.W), Px(item.H));
            QSizeF size = image.size();
            size.scale(box.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(box.center());
            FPainter->setRenderHint(QPainter::SmoothPixmapTransform);
            FPainter->drawImage(target, image);
            break;
        }
        case TReportItem::Kind::Text: {
            const QString text = FRenderer.ItemText(item, negate(item));
            if (text.isEmpty())
                break;
            UseFont(item.Size, item.Bold);
            UsePen(false);
            const int flags = item.Wrap ? int(item.Align | Qt::AlignTop) | Qt::TextWordWrap : int(item.Align | Qt::AlignVCenter) | Qt::TextSingleLine;
            DrawText(QRectF(Px(x), Px(top + item.Y), Px(item.W), Px(item.H)), flags, text);
            break;
        }
        }
    }
}

void TReportRenderer::TWalk::EndPage()
{
    if (FPageAt < 0)
        return;
    qreal top = FBottom;
    for (const auto& b : FT.Bands)
        if (b.BandKind == TReportBand::Kind::Footer) {
            DrawItems(b.Items, top);
            top += b.Height;
        }
}

void TReportRenderer::TWalk::DrawCells(const TReportBand& b, qreal top, TCells cells)
{
    if (!FPainter)
        return;
    UseFont(0, cells != TCells::Values);
    UsePen(false);
    const IMemDataSetPtr header = FRenderer.FItems.Find(FT.ColumnHeader);
    for (int c = FRenderer.FColumnFirst; c < FRenderer.FColumnEnd; ++c) {
        const QString& field = FColumnFields[c];
        QString text;
        if (cells == TCells::Captions) {
            header->First();
            text = header->FieldByName(field)->AsString();
        } else if (cells == TCells::Values)
            text = FRenderer.FieldText(FT.Master + u'.' + field, FT.ColumnDisplay, QString());
        else if (FRenderer.FTotalRows)
            text = FRenderer.AggregateText(TReportItem::Aggregate::Sum, FT.Master + u'.' + field, FT.ColumnDisplay, QString(), *FRenderer.FTotalRows);
        const qreal x = FT.Margin + FT.ColumnX + (c - FRenderer.FColumnFirst) * FT.ColumnWidth;
        const QRectF cell(Px(x), Px(top), Px(FT.ColumnWidth - 1), Px(b.Height));
        if (cells == TCells::Captions) {
            // A caption's longest word fits its cell whole: a smaller
            // letter rather than a word cut ("Remuneration").
            QFont font = ReportFont(FT, 0, true);
            const auto widest = [&](const QFont& f) {
                const QFontMetricsF m(f, FPainter->device());
                qreal w = 0;
                for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                    w = std::max(w, m.horizontalAdvance(word));
                return w;
            };
            while (font.pointSizeF() > 5 && widest(font) > cell.width())
                font.setPointSizeF(font.pointSizeF() - 0.5);
            FPainter->setFont(font);
            FFontPainter = nullptr;
        }
        DrawText(cell, int(Qt::AlignRight | Qt::AlignVCenter) | (cells == TCells::Captions ? Qt::TextWordWrap : Qt::TextSingleLine), text);
        if (cells == TCells::Captions)
            UseFont(0, true);
    }
}

void TReportRenderer::TWalk::StartPage()
{
    EndPage();
    const int page = FPageAt + 1;
    std::vector<TPageStart>& starts = FRenderer.FStarts;
    if (size_t(page) == starts.size())
        starts.push_back(FRow);
    // A count stops at a page's start once it has laid out a page of its own.
    if ((FRun.Stop >= 0 && page > FRun.Stop) || (page > FFirstNew && FRun.Deadline.hasExpired()))
        throw TStop();
    FPainter = FNewPage(++FPageAt);
    FRenderer.FPage = FPagesBefore + FPageAt + 1;
    FY = FT.Margin;
    for (const auto& b : FT.Bands)
        if (b.BandKind == TReportBand::Kind::Page) {
            DrawItems(b.Items, FY);
            FY += b.Height;
        }
    for (const auto& b : FT.Bands)
        if (b.BandKind == TReportBand::Kind::ColumnHeader) {
            DrawItems(b.Items, FY);
            DrawCells(b, FY, TCells::Captions);
            FY += b.Height;
        }
}

void TReportRenderer::TWalk::Room(qreal h)
{
    if (FY + h > FBottom + 0.001)
        StartPage();
}

void TReportRenderer::TWalk::DrawTotals(const TReportBand& b, std::span<const int> over)
{
    Room(b.Height);
    FRenderer.FTotalRows = over;
    DrawItems(b.Items, FY);
    if (!FT.ColumnPrefix.isEmpty())
        DrawCells(b, FY, TCells::Totals);
    FRenderer.FTotalRows.reset();
    FY += b.Height;
}

int TReportRenderer::TWalk::Run()
{
    FMaster = FRenderer.FItems.Get(FT.Master);
    FRows = FRenderer.FRows;
    if (FRows.empty())
        for (int i = 0; i < FMaster->RecordCount(); ++i)
            FRows.push_back(i);
    for (const auto& b : FT.Bands)
        if (b.BandKind == TReportBand::Kind::GroupHeader)
            FGroupHeaders.push_back(&b);
        else if (b.BandKind == TReportBand::Kind::GroupFooter)
            FGroupFooters.push_back(&b);
    // Whoever reads the master between walks finds it where it was.
    const int masterAt = FMaster->RecNo();
    const auto restore = qScopeGuard([&] {
        if (masterAt >= 0 && masterAt < FMaster->RecordCount())
            FMaster->SetRecNo(masterAt);
    });
    // Without columns one pass; with them one pass per page of columns,
    // each starting on a page of its own.
    const int columnPages = FT.ColumnPrefix.isEmpty() ? 1 : std::max(1, int((FColumnFields.size() + FPerPage - 1) / FPerPage));
    const TPageStart* from = FRun.From;
    try {
        for (int columnPage = from ? from->ColumnPage : 0; columnPage < columnPages; ++columnPage) {
            FRenderer.FColumnFirst = std::min(int(FColumnFields.size()), columnPage * FPerPage);
            FRenderer.FColumnEnd = std::min(int(FColumnFields.size()), FRenderer.FColumnFirst + FPerPage);
            size_t first = 0;
            FGroupFrom.assign(FGroupFooters.size(), 0);
            if (from) {
                // Laid out again from where the page's row began, drawn from
                // the page asked.
                first = size_t(from->At);
                FGroupFrom = from->GroupFrom;
                FPageAt = from->PageAt;
                FY = from->Y;
                from = nullptr;
            }
            for (size_t at = first; at <= FRows.size(); ++at) {
                FRow.ColumnPage = columnPage;
                FRow.At = int(at);
                FRow.PageAt = FPageAt;
                FRow.Y = FY;
                FRow.GroupFrom = FGroupFrom;
                if (at == FRows.size()) {
                    for (const auto& b : FT.Bands)
                        if (b.BandKind == TReportBand::Kind::Summary && FPageAt >= 0)
                            DrawTotals(b, FRows);
                    break;
                }
                if (columnPage > 0 && at == 0)
                    StartPage();
                const int row = FRows[at];
                DrawGroupHeaders(at);
                FMaster->SetRecNo(row);
                for (const auto& b : FT.Bands)
                    DrawBand(b, row);
                DrawGroupFooters(at);
            }
        }
    } catch (const TStop&) {
        return -1;
    }
    if (FPageAt >= 0)
        EndPage();
    return FPageAt + 1;
}

void TReportRenderer::TWalk::DrawGroupHeaders(size_t at)
{
    const int row = FRows[at];
    // A group starts where its value (or an outer group's) changes.
    size_t firstHeader = FGroupHeaders.size();
    for (size_t g = 0; g < FGroupHeaders.size(); ++g)
        if (at == 0 || FRenderer.GroupValue(FGroupHeaders[g]->GroupField, row) != FRenderer.GroupValue(FGroupHeaders[g]->GroupField, FRows[at - 1])) {
            firstHeader = g;
            break;
        }
    FMaster->SetRecNo(row);
    if (FPageAt < 0 || FT.PagePerRecord)
        StartPage();
    for (size_t g = firstHeader; g < FGroupHeaders.size(); ++g) {
        Room(FGroupHeaders[g]->Height);
        FMaster->SetRecNo(row);
        DrawItems(FGroupHeaders[g]->Items, FY);
        FY += FGroupHeaders[g]->Height;
    }
}

void TReportRenderer::TWalk::DrawGroupFooters(size_t at)
{
    const int row = FRows[at];
    // A group ends where the next row's value (or an outer group's)
    // differs; inner footers come first. Its rows are those printed since
    // its last footer.
    size_t firstFooter = FGroupFooters.size();
    for (size_t g = 0; g < FGroupFooters.size(); ++g)
        if (at + 1 == FRows.size() || FRenderer.GroupValue(FGroupFooters[g]->GroupField, row) != FRenderer.GroupValue(FGroupFooters[g]->GroupField, FRows[at + 1])) {
            firstFooter = g;
            break;
        }
    for (size_t g = FGroupFooters.size(); g-- > firstFooter;) {
        FMaster->SetRecNo(row);
        DrawTotals(*FGroupFooters[g], std::span<const int>(FRows).subspan(size_t(FGroupFrom[g]), at + 1 - size_t(FGroupFrom[g])));
        FGroupFrom[g] = int(at + 1);
    }
}

void TReportRenderer::TWalk::DrawBand(const TReportBand& b, int row)
{
    switch (b.BandKind) {
    case TReportBand::Kind::Master:
        Room(b.Height);
        DrawItems(b.Items, FY);
        FY += b.Height;
        break;
    case TReportBand::Kind::Detail:
        DrawDetail(b);
        break;
    case TReportBand::Kind::DetailFooter:
        DrawDetailFooter(b);
        break;
    case TReportBand::Kind::Pairs:
        DrawPairs(b);
        break;
    case TReportBand::Kind::Lists:
        DrawLists(b);
        break;
    case TReportBand::Kind::Columns:
        Room(b.Height);
        FMaster->SetRecNo(row);
        DrawItems(b.Items, FY);
        DrawCells(b, FY, TCells::Values);
        FY += b.Height;
        break;
    case TReportBand::Kind::Page:
    case TReportBand::Kind::Footer:
    case TReportBand::Kind::GroupHeader:
    case TReportBand::Kind::GroupFooter:
    case TReportBand::Kind::Summary:
    case TReportBand::Kind::ColumnHeader:
        break;
    }
}

void TReportRenderer::TWalk::DrawDetail(const TReportBand& b)
{
    const IMemDataSetPtr ds = FRenderer.FItems.Find(b.DataSet);
    if (!ds)
        return;
    // The rows' fields are read where the loop stands: a detail asked again
    // whether it is on a row would follow its master again.
    FRenderer.FOnRow = ds.get();
    const auto done = qScopeGuard([this] { FRenderer.FOnRow = nullptr; });
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (!FRenderer.RowShown(b))
            continue;
        Room(b.Height);
        DrawItems(b.Items, FY);
        FY += b.Height;
    }
    ds->First();
}

void TReportRenderer::TWalk::DrawDetailFooter(const TReportBand& b)
{
    const IMemDataSetPtr ds = FRenderer.FItems.Find(b.DataSet);
    if (!ds)
        return;
    Room(b.Height);
    FRenderer.FTotalDetail = ds;
    FRenderer.FTotalBand = &b;
    DrawItems(b.Items, FY);
    FRenderer.FTotalDetail.reset();
    FRenderer.FTotalBand = nullptr;
    FY += b.Height;
}

void TReportRenderer::TWalk::DrawPairs(const TReportBand& b)
{
    const auto shown = FRenderer.ShownPairs(b.Pairs, b, b.Negate);
    const qreal width = (FPageMm.width() - 2 * FT.Margin) / b.Columns;
    for (size_t i = 0; i < shown.size(); i += size_t(b.Columns)) {
        Room(b.Height);
        if (FPainter) {
            UseFont(0, false);
            UsePen(false);
            for (size_t c = 0; c < size_t(b.Columns) && i + c < shown.size(); ++c) {
                // A gap between cells; the last one ends at the margin,
                // under the amounts of a band above.
                const qreal x = FT.Margin + c * width;
                const qreal w = c + 1 == size_t(b.Columns) ? width : width - 6;
                const QRectF cell(Px(x), Px(FY), Px(w), Px(b.Height));
                DrawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown[i + c].first);
                DrawText(cell, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, shown[i + c].second);
            }
        }
        FY += b.Height;
    }
}

void TReportRenderer::TWalk::DrawLists(const TReportBand& b)
{
    TCellTexts rows, totals;
    size_t rowCount = 0, totalCount = 0;
    for (const TReportList& list : b.Lists) {
        const bool negate = list.Negate.value_or(b.Negate);
        rows.push_back(FRenderer.ShownPairs(list.Pairs, b, negate));
        // Totals are written even when zero: a payslip's total of
        // deductions reads 0.00, it does not vanish.
        TReportBand always = b;
        always.SkipZero = false;
        totals.push_back(FRenderer.ShownPairs(list.Totals, always, negate));
        rowCount = std::max(rowCount, rows.back().size());
        totalCount = std::max(totalCount, totals.back().size());
    }
    for (size_t r = 0; r < rowCount; ++r)
        DrawListRow(b, rows, r, false, false);
    for (size_t r = 0; r < totalCount; ++r)
        DrawListRow(b, totals, r, true, r == 0);
}

void TReportRenderer::TWalk::DrawListRow(const TReportBand& b, const TCellTexts& cells, size_t r, bool bold, bool rule)
{
    Room(b.Height);
    if (FPainter) {
        UseFont(0, bold);
        for (size_t l = 0; l < b.Lists.size(); ++l) {
            const TReportList& list = b.Lists[l];
            const qreal x = FT.Margin + list.X;
            if (rule) {
                UsePen(true);
                FPainter->drawLine(QPointF(Px(x), Px(FY)), QPointF(Px(x + list.W), Px(FY)));
            }
            if (r >= cells[l].size())
                continue;
            UsePen(false);
            const QRectF cell(Px(x), Px(FY), Px(list.W), Px(b.Height));
            DrawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cells[l][r].first);
            DrawText(cell, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, cells[l][r].second);
        }
    }
    FY += b.Height;
}

int TReportRenderer::Walk(const std::function<QPainter*(int page)>& newPage, qreal dpi, int pagesBefore, const TWalkRun& run)
{
    const int pages = TWalk(*this, newPage, dpi, pagesBefore, run).Run();
    if (pages >= 0) {
        TESSALY_ASSERT(size_t(pages) == FStarts.size(), "Every page's start is kept");
        FCounted = true;
    }
    return pages;
}

int TReportRenderer::Walk(const std::function<QPainter*(int page)>& newPage, qreal dpi, int pagesBefore)
{
    return Walk(newPage, dpi, pagesBefore, TWalkRun());
}

int TReportRenderer::Print(QPagedPaintDevice& device)
{
    QPainter painter;
    const qreal dpi = device.logicalDpiY();
    return Walk(
        [&](int page) -> QPainter* {
            if (page == 0) {
                if (!painter.begin(&device))
                    throw EUserError(QStringLiteral("The report cannot be drawn on its device"));
            } else
                device.newPage();
            return &painter;
        },
        dpi);
}

int TReportRenderer::Print(QPainter& painter, QPagedPaintDevice& device, int pagesBefore)
{
    return Walk(
        [&](int page) -> QPainter* {
            if (page > 0 || pagesBefore > 0)
                device.newPage();
            return &painter;
        },
        device.logicalDpiY(), pagesBefore);
}

bool TReportRenderer::CountPages(int milliseconds, int pages)
{
    if (FCounted)
        return true;
    // On from the last page known (a copy: the walk adds to the starts).
    const std::optional<TPageStart> from = FStarts.empty() ? std::nullopt : std::optional<TPageStart>(FStarts.back());
    TWalkRun run;
    run.From = from ? &*from : nullptr;
    run.Deadline = QDeadlineTimer(std::max(0, milliseconds));
    if (pages < std::numeric_limits<int>::max())
        run.Stop = int(FStarts.size()) + std::max(0, pages - 1);
    Walk([](int) -> QPainter* { return nullptr; }, kReportPdfDpi, FPagesBefore, run);
    return FCounted;
}

int TReportRenderer::PageCount()
{
    while (!CountPages(1000)) {
    }
    return int(FStarts.size());
}

bool TReportRenderer::DrawPage(int page, QPainter& painter, qreal dpi)
{
    if (page < 0)
        return false;
    while (size_t(page) >= FStarts.size() && !CountPages(1000)) {
    }
    if (size_t(page) >= FStarts.size())
        return false;
    // A copy: the walk adds to the starts.
    const TPageStart from = FStarts[size_t(page)];
    TWalkRun run;
    run.From = &from;
    run.Stop = page;
    Walk([&](int p) -> QPainter* { return p == page ? &painter : nullptr; }, dpi, FPagesBefore, run);
    return true;
}

QImage TReportRenderer::PageImage(int page, int dpi)
{
    const QSizeF mm = ReportPageMm(FTemplate);
    QImage image(qRound(mm.width() * dpi / 25.4), qRound(mm.height() * dpi / 25.4), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool drawn = DrawPage(page, painter, dpi);
    painter.end();
    return drawn ? image : QImage();
}

QByteArray TReportRenderer::PdfBytes()
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        SetReportPdf(writer, FTemplate);
        Print(writer);
    }
    return bytes;
}

int TReportRenderer::WritePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EUserError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    int pages = 0;
    {
        QPdfWriter writer(&file);
        SetReportPdf(writer, FTemplate);
        pages = Print(writer);
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw EUserError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    return pages;
}
