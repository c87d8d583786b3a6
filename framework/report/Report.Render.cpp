#include "Report.Render.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QPicture>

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

constexpr int kReportPdfDpi = 300;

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

// "Dataset.Field" at the dataset's current row (its first when it stands
// past the end); nothing when the dataset, a row or the field is absent.
IDSFieldPtr ReportFieldAt(const TDataItems& items, const QString& field)
{
    const int dot = field.indexOf(u'.');
    const IMemDataSetPtr ds = items.Find(field.left(dot));
    if (!ds)
        return nullptr;
    if (ds->Eof())
        ds->First();
    return ds->Eof() ? nullptr : ds->FindField(field.mid(dot + 1));
}

// The picture a field's bytes hold; a null image when there is none.
QImage ReportFieldImage(const TDataItems& items, const QString& field)
{
    const IDSFieldPtr f = ReportFieldAt(items, field);
    if (!f || f->IsNull())
        return QImage();
    return QImage::fromData(f->AsBytes());
}
} // namespace

void SetReportPage(QPagedPaintDevice& device, const TReportTemplate& t)
{
    const QPageSize size(t.PageSize.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0 ? QPageSize::Letter : QPageSize::A4);
    device.setPageLayout(QPageLayout(size, t.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

TReportRenderer::TReportRenderer(TReportTemplate aTemplate, TDataItems& items)
    : FTemplate(std::move(aTemplate))
    , FItems(items)
{
}

QString TReportRenderer::FieldText(const QString& field, const QString& display, const QString& written, bool negate) const
{
    // "@Dataset.Field": the pattern the run chose, read from its data.
    QString pattern = written;
    if (pattern.startsWith(u'@')) {
        const IDSFieldPtr from = ReportFieldAt(FItems, pattern.mid(1));
        pattern = from ? from->AsString() : QString();
    }
    if (field == QLatin1String("Report.Date"))
        return DPShortDate(TAppClock::Today());
    if (field == QLatin1String("Report.Page"))
        return QString::number(FPage);
    if (field == QLatin1String("Columns.First"))
        return FColumnEnd > FColumnFirst ? QString::number(FColumnFirst + 1) : QString();
    if (field == QLatin1String("Columns.Last"))
        return FColumnEnd > FColumnFirst ? QString::number(FColumnEnd) : QString();
    const IDSFieldPtr f = ReportFieldAt(FItems, field);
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
                                                  : QStringLiteral(",0.00");
        if (v.GetKind() == TVariant::Kind::Bcd)
            return FormatFloat(format, negate ? (-v.AsBcd()).ToExact() : v.AsBcd().ToExact());
        return FormatFloat(format, Exact(negate ? -v.AsCurrency() : v.AsCurrency()));
    }
    return v.AsString();
}

QString TReportRenderer::ItemText(const TReportItem& item) const
{
    QString text;
    const auto mapped = [&item](const QString& value) {
        for (const auto& [code, words] : item.Map)
            if (value == code)
                return words;
        return value;
    };
    const auto coded = [&item](const QString& value) { return item.Code ? TReportTemplates::CodeText(value) : value; };
    const bool negate = Negated(item);
    if (item.Total != TReportItem::Aggregate::None && (FTotalRows || FTotalDetail))
        text = AggregateText(item.Total, item.Field, item.Display, item.Pattern, FTotalRows ? *FTotalRows : std::vector<int>(), negate);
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
    const IDSFieldPtr f = ReportFieldAt(FItems, item.NegateField);
    return f && !f->IsNull() && f->AsBoolean();
}

bool TReportRenderer::RowShown(const TReportBand& band) const
{
    if (band.RowField.isEmpty())
        return true;
    const IDSFieldPtr f = ReportFieldAt(FItems, band.RowField);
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
            const IDSFieldPtr f = ReportFieldAt(FItems, p.Field);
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
    const std::vector<int>& rows, bool negate) const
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
            add(ReportFieldAt(FItems, field));
        }
        if (at >= 0 && at < master->RecordCount())
            master->SetRecNo(at);
    }
    if (aggregate == TReportItem::Aggregate::Count)
        return QString::number(counted);
    const QString format = !pattern.isEmpty() ? pattern
        : !display.isEmpty()                  ? TAppOptions::Current()->GetDisplayFormat(display)
        : whole                               ? QStringLiteral("0")
                                              : QStringLiteral(",0.00");
    return FormatFloat(format, negate ? -sum : sum);
}

QString TReportRenderer::GroupValue(const QString& field, int row) const
{
    const IMemDataSetPtr master = FItems.Get(FTemplate.Master);
    master->SetRecNo(row);
    const IDSFieldPtr f = ReportFieldAt(FItems, field);
    return f && !f->IsNull() ? f->AsString() : QString();
}

int TReportRenderer::Walk(const std::function<QPainter*(int page)>& newPage, qreal dpi)
{
    const TReportTemplate& t = FTemplate;
    const QSizeF pageMm = ReportPageMm(t);
    const auto px = [dpi](qreal mm) { return mm * dpi / 25.4; };
    qreal footerHeight = 0;
    for (const auto& b : t.Bands)
        if (b.BandKind == TReportBand::Kind::Footer)
            footerHeight += b.Height;
    const qreal bottom = pageMm.height() - t.Margin - footerHeight;

    int page = -1;
    QPainter* painter = nullptr;
    qreal y = 0;

    const auto drawItems = [&](const std::vector<TReportItem>& items, qreal top) {
        if (!painter)
            return;
        for (const auto& item : items) {
            const qreal x = t.Margin + item.X;
            switch (item.ItemKind) {
            case TReportItem::Kind::Line:
                painter->setPen(QPen(Qt::black, px(0.2)));
                painter->drawLine(QPointF(px(x), px(top + item.Y)), QPointF(px(t.Margin + item.W), px(top + item.H)));
                break;
            case TReportItem::Kind::Box:
                painter->setPen(QPen(Qt::black, px(0.2)));
                painter->drawRect(QRectF(px(x), px(top + item.Y), px(item.W), px(item.H)));
                break;
            case TReportItem::Kind::Image: {
                const QImage image = ReportFieldImage(FItems, item.Field);
                if (image.isNull())
                    break;
                const QRectF box(px(x), px(top + item.Y), px(item.W), px(item.H));
                QSizeF size = image.size();
                size.scale(box.size(), Qt::KeepAspectRatio);
                QRectF target(QPointF(), size);
                target.moveCenter(box.center());
                painter->setRenderHint(QPainter::SmoothPixmapTransform);
                painter->drawImage(target, image);
                break;
            }
            case TReportItem::Kind::Text: {
                const QString text = ItemText(item);
                if (text.isEmpty())
                    break;
                painter->setFont(ReportFont(t, item.Size, item.Bold));
                painter->setPen(Qt::black);
                const int flags = item.Wrap ? int(item.Align | Qt::AlignTop) | Qt::TextWordWrap : int(item.Align | Qt::AlignVCenter) | Qt::TextSingleLine;
                painter->drawText(QRectF(px(x), px(top + item.Y), px(item.W), px(item.H)), flags, text);
                break;
            }
            }
        }
    };
    const auto endPage = [&] {
        if (page < 0)
            return;
        qreal top = bottom;
        for (const auto& b : t.Bands)
            if (b.BandKind == TReportBand::Kind::Footer) {
                drawItems(b.Items, top);
                top += b.Height;
            }
    };
    // The columns run on across pages: what a page of them shows, a
    // caption, a value or a total of each, right-aligned in its cell.
    const QStringList columnFields = ColumnFields();
    const int perPage = std::max(1, int((pageMm.width() - 2 * t.Margin - t.ColumnX + 0.001) / t.ColumnWidth));
    enum class TCells { Captions, Values, Totals };
    const auto drawCells = [&](const TReportBand& b, qreal top, TCells cells) {
        if (!painter)
            return;
        painter->setFont(ReportFont(t, 0, cells != TCells::Values));
        painter->setPen(Qt::black);
        const IMemDataSetPtr header = FItems.Find(t.ColumnHeader);
        for (int c = FColumnFirst; c < FColumnEnd; ++c) {
            const QString& field = columnFields[c];
            QString text;
            if (cells == TCells::Captions) {
                header->First();
                text = header->FieldByName(field)->AsString();
            } else if (cells == TCells::Values)
                text = FieldText(t.Master + u'.' + field, t.ColumnDisplay, QString());
            else if (FTotalRows)
                text = AggregateText(TReportItem::Aggregate::Sum, t.Master + u'.' + field, t.ColumnDisplay, QString(), *FTotalRows);
            const qreal x = t.Margin + t.ColumnX + (c - FColumnFirst) * t.ColumnWidth;
            const QRectF cell(px(x), px(top), px(t.ColumnWidth - 1), px(b.Height));
            if (cells == TCells::Captions) {
                // A caption's longest word fits its cell whole: a smaller
                // letter rather than a word cut ("Remuneration").
                QFont font = ReportFont(t, 0, true);
                const auto widest = [&](const QFont& f) {
                    const QFontMetricsF m(f, painter->device());
                    qreal w = 0;
                    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                        w = std::max(w, m.horizontalAdvance(word));
                    return w;
                };
                while (font.pointSizeF() > 5 && widest(font) > cell.width())
                    font.setPointSizeF(font.pointSizeF() - 0.5);
                painter->setFont(font);
            }
            painter->drawText(cell, int(Qt::AlignRight | Qt::AlignVCenter) | (cells == TCells::Captions ? Qt::TextWordWrap : Qt::TextSingleLine), text);
            if (cells == TCells::Captions)
                painter->setFont(ReportFont(t, 0, true));
        }
    };
    const auto startPage = [&] {
        endPage();
        painter = newPage(++page);
        FPage = page + 1;
        y = t.Margin;
        for (const auto& b : t.Bands)
            if (b.BandKind == TReportBand::Kind::Page) {
                drawItems(b.Items, y);
                y += b.Height;
            }
        for (const auto& b : t.Bands)
            if (b.BandKind == TReportBand::Kind::ColumnHeader) {
                drawItems(b.Items, y);
                drawCells(b, y, TCells::Captions);
                y += b.Height;
            }
    };
    const auto room = [&](qreal h) {
        if (y + h > bottom + 0.001)
            startPage();
    };
    // A band drawn once over rows: a group's footer, the summary.
    const auto drawTotals = [&](const TReportBand& b, const std::vector<int>& over) {
        room(b.Height);
        FTotalRows = &over;
        drawItems(b.Items, y);
        if (!t.ColumnPrefix.isEmpty())
            drawCells(b, y, TCells::Totals);
        FTotalRows = nullptr;
        y += b.Height;
    };

    const IMemDataSetPtr master = FItems.Get(t.Master);
    std::vector<int> rows = FRows;
    if (rows.empty())
        for (int i = 0; i < master->RecordCount(); ++i)
            rows.push_back(i);
    std::vector<const TReportBand*> groupHeaders, groupFooters;
    for (const auto& b : t.Bands)
        if (b.BandKind == TReportBand::Kind::GroupHeader)
            groupHeaders.push_back(&b);
        else if (b.BandKind == TReportBand::Kind::GroupFooter)
            groupFooters.push_back(&b);
    // Without columns one pass; with them one pass per page of columns,
    // each starting on a page of its own.
    const int columnPages = t.ColumnPrefix.isEmpty() ? 1 : std::max(1, int((columnFields.size() + perPage - 1) / perPage));
    for (int columnPage = 0; columnPage < columnPages; ++columnPage) {
        FColumnFirst = std::min(int(columnFields.size()), columnPage * perPage);
        FColumnEnd = std::min(int(columnFields.size()), FColumnFirst + perPage);
        if (columnPage > 0)
            startPage();
        std::vector<std::vector<int>> groupRows(groupFooters.size());
        for (size_t at = 0; at < rows.size(); ++at) {
            const int row = rows[at];
            // A group starts where its value (or an outer group's) changes.
            size_t firstHeader = groupHeaders.size();
            for (size_t g = 0; g < groupHeaders.size(); ++g)
                if (at == 0 || GroupValue(groupHeaders[g]->GroupField, row) != GroupValue(groupHeaders[g]->GroupField, rows[at - 1])) {
                    firstHeader = g;
                    break;
                }
            master->SetRecNo(row);
            if (page < 0 || t.PagePerRecord)
                startPage();
            for (size_t g = firstHeader; g < groupHeaders.size(); ++g) {
                room(groupHeaders[g]->Height);
                master->SetRecNo(row);
                drawItems(groupHeaders[g]->Items, y);
                y += groupHeaders[g]->Height;
            }
            for (auto& r : groupRows)
                r.push_back(row);
            master->SetRecNo(row);
            for (const auto& b : t.Bands) {
                switch (b.BandKind) {
                case TReportBand::Kind::Master:
                    room(b.Height);
                    drawItems(b.Items, y);
                    y += b.Height;
                    break;
                case TReportBand::Kind::Detail: {
                    const IMemDataSetPtr ds = FItems.Find(b.DataSet);
                    if (!ds)
                        break;
                    for (ds->First(); !ds->Eof(); ds->Next()) {
                        if (!RowShown(b))
                            continue;
                        room(b.Height);
                        drawItems(b.Items, y);
                        y += b.Height;
                    }
                    ds->First();
                    break;
                }
                case TReportBand::Kind::DetailFooter: {
                    const IMemDataSetPtr ds = FItems.Find(b.DataSet);
                    if (!ds)
                        break;
                    room(b.Height);
                    FTotalDetail = ds;
                    FTotalBand = &b;
                    drawItems(b.Items, y);
                    FTotalDetail.reset();
                    FTotalBand = nullptr;
                    y += b.Height;
                    break;
                }
                case TReportBand::Kind::Pairs: {
                    const auto shown = ShownPairs(b.Pairs, b, b.Negate);
                    const qreal width = (pageMm.width() - 2 * t.Margin) / b.Columns;
                    for (size_t i = 0; i < shown.size(); i += size_t(b.Columns)) {
                        room(b.Height);
                        if (painter) {
                            painter->setFont(ReportFont(t, 0, false));
                            painter->setPen(Qt::black);
                            for (size_t c = 0; c < size_t(b.Columns) && i + c < shown.size(); ++c) {
                                // A gap between cells; the last one ends at the
                                // margin, under the amounts of a band above.
                                const qreal x = t.Margin + c * width;
                                const qreal w = c + 1 == size_t(b.Columns) ? width : width - 6;
                                const QRectF cell(px(x), px(y), px(w), px(b.Height));
                                painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown[i + c].first);
                                painter->drawText(cell, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, shown[i + c].second);
                            }
                        }
                        y += b.Height;
                    }
                    break;
                }
                case TReportBand::Kind::Lists: {
                    std::vector<std::vector<std::pair<QString, QString>>> rows, totals;
                    size_t rowCount = 0, totalCount = 0;
                    for (const TReportList& list : b.Lists) {
                        const bool negate = list.Negate.value_or(b.Negate);
                        rows.push_back(ShownPairs(list.Pairs, b, negate));
                        // Totals are written even when zero: a payslip's total
                        // of deductions reads 0.00, it does not vanish.
                        TReportBand always = b;
                        always.SkipZero = false;
                        totals.push_back(ShownPairs(list.Totals, always, negate));
                        rowCount = std::max(rowCount, rows.back().size());
                        totalCount = std::max(totalCount, totals.back().size());
                    }
                    const auto drawRow = [&](const std::vector<std::vector<std::pair<QString, QString>>>& cells, size_t r, bool bold, bool rule) {
                        room(b.Height);
                        if (painter) {
                            painter->setFont(ReportFont(t, 0, bold));
                            for (size_t l = 0; l < b.Lists.size(); ++l) {
                                const TReportList& list = b.Lists[l];
                                const qreal x = t.Margin + list.X;
                                if (rule) {
                                    painter->setPen(QPen(Qt::black, px(0.2)));
                                    painter->drawLine(QPointF(px(x), px(y)), QPointF(px(x + list.W), px(y)));
                                }
                                if (r >= cells[l].size())
                                    continue;
                                painter->setPen(Qt::black);
                                const QRectF cell(px(x), px(y), px(list.W), px(b.Height));
                                painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cells[l][r].first);
                                painter->drawText(cell, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, cells[l][r].second);
                            }
                        }
                        y += b.Height;
                    };
                    for (size_t r = 0; r < rowCount; ++r)
                        drawRow(rows, r, false, false);
                    for (size_t r = 0; r < totalCount; ++r)
                        drawRow(totals, r, true, r == 0);
                    break;
                }
                case TReportBand::Kind::Columns:
                    room(b.Height);
                    master->SetRecNo(row);
                    drawItems(b.Items, y);
                    drawCells(b, y, TCells::Values);
                    y += b.Height;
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
            // A group ends where the next row's value (or an outer group's)
            // differs; inner footers come first.
            size_t firstFooter = groupFooters.size();
            for (size_t g = 0; g < groupFooters.size(); ++g)
                if (at + 1 == rows.size() || GroupValue(groupFooters[g]->GroupField, row) != GroupValue(groupFooters[g]->GroupField, rows[at + 1])) {
                    firstFooter = g;
                    break;
                }
            for (size_t g = groupFooters.size(); g-- > firstFooter;) {
                master->SetRecNo(row);
                drawTotals(*groupFooters[g], groupRows[g]);
                groupRows[g].clear();
            }
        }
        for (const auto& b : t.Bands)
            if (b.BandKind == TReportBand::Kind::Summary && page >= 0)
                drawTotals(b, rows);
    }
    if (page >= 0)
        endPage();
    return page + 1;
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

int TReportRenderer::PageCount()
{
    return Walk([](int) -> QPainter* { return nullptr; }, kReportPdfDpi);
}

QImage TReportRenderer::PageImage(int page, int dpi)
{
    const QSizeF mm = ReportPageMm(FTemplate);
    QImage image(qRound(mm.width() * dpi / 25.4), qRound(mm.height() * dpi / 25.4), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter;
    bool drawn = false;
    Walk(
        [&](int p) -> QPainter* {
            if (p != page) {
                if (painter.isActive())
                    painter.end();
                return nullptr;
            }
            painter.begin(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            drawn = true;
            return &painter;
        },
        dpi);
    if (painter.isActive())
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
        writer.setResolution(kReportPdfDpi);
        writer.setTitle(FTemplate.Name);
        SetReportPage(writer, FTemplate);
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
        writer.setResolution(kReportPdfDpi);
        writer.setTitle(FTemplate.Name);
        SetReportPage(writer, FTemplate);
        pages = Print(writer);
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw EUserError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    return pages;
}
