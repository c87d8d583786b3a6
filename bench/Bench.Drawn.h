#pragma once
// What a report draws, kept page by page by a device that draws nothing, and
// drawn again plainly: the same texts at the same places in the same fonts,
// the same lines and pictures, with nothing to lay out, look up or format.
// The reference of the benchmarks of drawn pages (the payslip print, the
// preview's page turns).

#include <QtCore/QIODevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <vector>

// What a print draws, kept page by page: the reference draws it again with
// nothing to lay out, look up or format.
struct TDrawnOp {
    enum class Kind { Text, Line, Rect, Image };
    Kind OpKind = Kind::Text;
    int Font = 0; // into TDrawnPages::Fonts
    QPen Pen;
    QPointF At; // a text's baseline start
    QLineF Line;
    QRectF Rect;
    QString Text;
    QImage Image;
};

struct TDrawnPages {
    std::vector<QFont> Fonts;
    std::vector<std::vector<TDrawnOp>> Pages;
};

// Keeps every text item, line, rectangle and picture drawn on it, in the
// order drawn; the painter passes coordinates as they are (no transform is
// set by the renderer).
class TKeepingEngine : public QPaintEngine {
public:
    explicit TKeepingEngine(TDrawnPages& pages)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , FPages(pages)
    {
    }
    bool begin(QPaintDevice*) override
    {
        FPages.Pages.emplace_back();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            FPen = state.pen();
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        TDrawnOp op;
        op.OpKind = TDrawnOp::Kind::Text;
        op.Font = FontIndex(item.font());
        op.Pen = FPen;
        op.At = p;
        op.Text = item.text();
        FPages.Pages.back().push_back(std::move(op));
    }
    void drawLines(const QLineF* lines, int count) override { KeepShapes(TDrawnOp::Kind::Line, lines, count, &TDrawnOp::Line); }
    void drawRects(const QRectF* rects, int count) override { KeepShapes(TDrawnOp::Kind::Rect, rects, count, &TDrawnOp::Rect); }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        TDrawnOp op;
        op.OpKind = TDrawnOp::Kind::Image;
        op.Rect = r;
        op.Image = sr == QRectF(image.rect()) ? image : image.copy(sr.toRect());
        FPages.Pages.back().push_back(std::move(op));
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }
    void NewPage() { FPages.Pages.emplace_back(); }

private:
    // One op a line or box, in the pen of the moment.
    template <class TShape>
    void KeepShapes(TDrawnOp::Kind kind, const TShape* shapes, int count, TShape TDrawnOp::*into)
    {
        for (int i = 0; i < count; ++i) {
            TDrawnOp op;
            op.OpKind = kind;
            op.Pen = FPen;
            op.*into = shapes[i];
            FPages.Pages.back().push_back(std::move(op));
        }
    }
    int FontIndex(const QFont& f)
    {
        for (size_t i = 0; i < FPages.Fonts.size(); ++i)
            if (FPages.Fonts[i] == f)
                return int(i);
        FPages.Fonts.push_back(f);
        return int(FPages.Fonts.size() - 1);
    }
    TDrawnPages& FPages;
    QPen FPen;
};

// A PDF writer's page and resolution (its metrics) with the keeping engine
// in place of the PDF's: nothing is written.
class TKeepingWriter : public QPdfWriter {
public:
    TKeepingWriter(QIODevice* nowhere, TDrawnPages& pages)
        : QPdfWriter(nowhere)
        , FEngine(pages)
    {
    }
    bool newPage() override
    {
        FEngine.NewPage();
        return true;
    }

private:
    QPaintEngine* paintEngine() const override { return &FEngine; }
    mutable TKeepingEngine FEngine;
};

// One kept page drawn plainly onto a painter (of a device of the
// resolution it was kept at).
inline void DrawnPagePlainly(const TDrawnPages& drawn, size_t page, QPainter& painter)
{
    int font = -1;
    for (const TDrawnOp& op : drawn.Pages[page]) {
        if (op.OpKind != TDrawnOp::Kind::Image && painter.pen() != op.Pen)
            painter.setPen(op.Pen);
        switch (op.OpKind) {
        case TDrawnOp::Kind::Text:
            if (op.Font != font)
                painter.setFont(drawn.Fonts[size_t(font = op.Font)]);
            painter.drawText(op.At, op.Text);
            break;
        case TDrawnOp::Kind::Line:
            painter.drawLine(op.Line);
            break;
        case TDrawnOp::Kind::Rect:
            painter.drawRect(op.Rect);
            break;
        case TDrawnOp::Kind::Image:
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(op.Rect, op.Image);
            break;
        }
    }
}
