#include "Report.Render.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QPicture>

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
    return f;
}

QSizeF ReportPageMm(const TReportTemplate& t)
{
    return t.PageSize.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0 ? QSizeF(215.9, 279.4) : QSizeF(210, 297);
}

constexpr int kReportPdfDpi = 300;

bool IsAmountKind(TVariant::Kind k)
{
    return k == TVariant::Kind::Currency || k == TVariant::Kind::Bcd;
}
} // namespace

void SetReportPage(QPagedPaintDevice& device, const TReportTemplate& t)
{
    const QPageSize size(ReportPageMm(t).width() > 211 ? QPageSize::Letter : QPageSize::A4);
    device.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

TReportRenderer::TReportRenderer(TReportTemplate aTemplate, TDataItems& items)
    : FTemplate(std::move(aTemplate))
    , FItems(items)
{
}

QString TReportRenderer::FieldText(const QString& field, const QString& display, const QString& pattern) const
{
    const int dot = field.indexOf(u'.');
    const IMemDataSetPtr ds = FItems.Find(field.left(dot));
    if (!ds)
        return QString();
    if (ds->Eof())
        ds->First();
    if (ds->Eof())
        return QString();
    const IDSFieldPtr f = ds->FindField(field.mid(dot + 1));
    if (!f)
        return QString();
    const TVariant v = f->AsVariant();
    if (IsAmountKind(v.GetKind()) || !pattern.isEmpty() || !display.isEmpty()) {
        if (v.IsNull() && pattern.isEmpty() && display.isEmpty())
            return QString();
        if (v.GetKind() == TVariant::Kind::String)
            return v.AsString();
        const QString format = !pattern.isEmpty() ? pattern
            : !display.isEmpty()                  ? TAppOptions::Current()->GetDisplayFormat(display)
                                                  : QStringLiteral(",0.00");
        if (v.GetKind() == TVariant::Kind::Bcd)
            return FormatFloat(format, v.AsBcd().ToExact());
        return FormatFloat(format, Exact(v.AsCurrency()));
    }
    if (v.GetKind() == TVariant::Kind::DateTime)
        return v.AsDateTime().IsNull() ? QString() : DPShortDate(v.AsDateTime());
    return v.AsString();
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
            case TReportItem::Kind::Text: {
                const QString text = item.Field.isEmpty() ? item.Text : FieldText(item.Field, item.Display, item.Pattern);
                if (text.isEmpty())
                    break;
                painter->setFont(ReportFont(t, item.Size, item.Bold));
                painter->setPen(Qt::black);
                painter->drawText(QRectF(px(x), px(top + item.Y), px(item.W), px(item.H)), int(item.Align | Qt::AlignVCenter) | Qt::TextSingleLine,
                    text);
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
    const auto startPage = [&] {
        endPage();
        painter = newPage(++page);
        y = t.Margin;
        for (const auto& b : t.Bands)
            if (b.BandKind == TReportBand::Kind::Page) {
                drawItems(b.Items, y);
                y += b.Height;
            }
    };
    const auto room = [&](qreal h) {
        if (y + h > bottom + 0.001)
            startPage();
    };

    const IMemDataSetPtr master = FItems.Get(t.Master);
    std::vector<int> rows = FRows;
    if (rows.empty())
        for (int i = 0; i < master->RecordCount(); ++i)
            rows.push_back(i);
    for (const int row : rows) {
        master->SetRecNo(row);
        if (page < 0 || t.PagePerRecord)
            startPage();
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
                    room(b.Height);
                    drawItems(b.Items, y);
                    y += b.Height;
                }
                ds->First();
                break;
            }
            case TReportBand::Kind::Pairs: {
                std::vector<std::pair<QString, QString>> shown;
                for (const auto& p : b.Pairs) {
                    const int dot = p.Field.indexOf(u'.');
                    const IMemDataSetPtr ds = FItems.Find(p.Field.left(dot));
                    if (b.SkipZero) {
                        if (!ds)
                            continue;
                        if (ds->Eof())
                            ds->First();
                        const IDSFieldPtr f = ds->Eof() ? nullptr : ds->FindField(p.Field.mid(dot + 1));
                        if (!f || f->IsNull() || f->AsCurrency() == Currency())
                            continue;
                    }
                    shown.emplace_back(p.Caption, FieldText(p.Field, b.Display, QString()));
                }
                const qreal width = (pageMm.width() - 2 * t.Margin) / b.Columns;
                for (size_t i = 0; i < shown.size(); i += size_t(b.Columns)) {
                    room(b.Height);
                    if (painter) {
                        painter->setFont(ReportFont(t, 0, false));
                        painter->setPen(Qt::black);
                        for (size_t c = 0; c < size_t(b.Columns) && i + c < shown.size(); ++c) {
                            const qreal x = t.Margin + c * width;
                            const QRectF cell(px(x), px(y), px(width - 4), px(b.Height));
                            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown[i + c].first);
                            painter->drawText(cell, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, shown[i + c].second);
                        }
                    }
                    y += b.Height;
                }
                break;
            }
            case TReportBand::Kind::Page:
            case TReportBand::Kind::Footer:
                break;
            }
        }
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
