/*
 * Draws a grid around one marker and turns clicks into places. The marker's place is also the
 * view's centre, so moving it moves the whole map. Painting, hit testing and the radius share one
 * scale, the view's height divided by FSpan, in pixels per degree for both axes. The setters bring
 * their values into range and ask for a repaint; paintEvent only reads the state.
 */
#include "Map.View.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <cmath>

TMapView::TMapView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(320, 240);
    setCursor(Qt::CrossCursor);
}

void TMapView::SetMarker(double latitude, double longitude, const QString& title)
{
    FLatitude = std::clamp(latitude, -90.0, 90.0);
    FLongitude = std::clamp(longitude, -180.0, 180.0);
    FTitle = title;
    // An open popup tells the place the marker had: it goes with the move.
    ClosePopup();
    update();
}

void TMapView::SetSpan(double degrees)
{
    // Kept above zero because the scale divides by it: a span of 0 becomes 0.0005.
    FSpan = std::clamp(degrees, 0.0005, 180.0);
    update();
}

void TMapView::SetRadius(int metres)
{
    FRadius = std::max(0, metres);
    update();
}

double TMapView::RadiusPixels() const
{
    // Metres become degrees, then pixels: 11132 m is 0.1 degrees, which at height 400 and span 0.4
    // gives 100 pixels.
    return FRadius / MetresPerDegree * std::max(1, height()) / FSpan;
}

// A radius of 500 m gives 4 * 500 / 111320, about 0.018 degrees, twice the circle's diameter.
// Radii up to 27 m meet the lower limit of 0.001.
void TMapView::ZoomToMarker()
{
    // The circle's diameter half the height; without one the default span.
    SetSpan(FRadius > 0 ? std::max(0.001, 4.0 * FRadius / MetresPerDegree) : 0.05);
}

QString TMapView::CoordinateText(double latitude, double longitude)
{
    return QString::asprintf("%.6f, %.6f", latitude, longitude);
}

QPointF TMapView::PointAt(const QPoint& position) const
{
    const double perPixel = FSpan / std::max(1, height());
    const double lon = FLongitude + (position.x() - width() / 2.0) * perPixel;
    // Subtracted because y grows downwards and latitude upwards: at height 400 and span 0.05, a
    // point 100 pixels above the centre lies 0.0125 degrees further north.
    const double lat = FLatitude - (position.y() - height() / 2.0) * perPixel;
    return { std::clamp(lon, -180.0, 180.0), std::clamp(lat, -90.0, 90.0) };
}

QPoint TMapView::PositionOf(double latitude, double longitude) const
{
    const double pixels = std::max(1, height()) / FSpan;
    return QPoint(int(std::lround(width() / 2.0 + (longitude - FLongitude) * pixels)), int(std::lround(height() / 2.0 - (latitude - FLatitude) * pixels)));
}

void TMapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(233, 240, 228));
    // Lines every step of a round size, about eight across the height.
    double step = 1e-4;
    // With a span of 0.05 the step climbs from 0.0001 to 0.005, still 10 lines, then to 0.01,
    // which leaves 5 and ends the loop.
    for (int i = 0; FSpan / step > 8; ++i)
        step *= i % 3 == 1 ? 2.5 : 2; // 1, 2, 5, 10, 20, 50 ...
    const QPointF topLeft = PointAt(QPoint(0, 0));
    const QPointF bottomRight = PointAt(QPoint(width(), height()));
    p.setPen(QPen(QColor(190, 200, 185), 1));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    p.setFont(small);
    // Starts at a multiple of the step, so lines stay on round degrees while the map moves: a left
    // edge of 101.6743 with step 0.01 starts at 101.67, just outside the view.
    for (double lon = std::floor(topLeft.x() / step) * step; lon <= bottomRight.x(); lon += step) {
        const int x = PositionOf(FLatitude, lon).x();
        p.drawLine(x, 0, x, height());
        p.setPen(QColor(120, 130, 115));
        p.drawText(x + 3, height() - 4, QString::number(lon, 'f', 4));
        p.setPen(QPen(QColor(190, 200, 185), 1));
    }
    for (double lat = std::floor(bottomRight.y() / step) * step; lat <= topLeft.y(); lat += step) {
        const int y = PositionOf(lat, FLongitude).y();
        p.drawLine(0, y, width(), y);
        p.setPen(QColor(120, 130, 115));
        p.drawText(3, y - 3, QString::number(lat, 'f', 4));
        p.setPen(QPen(QColor(190, 200, 185), 1));
    }
    const QPoint at = PositionOf(FLatitude, FLongitude);
    if (FRadius > 0) {
        const double r = RadiusPixels();
        p.setPen(QPen(QColor(30, 110, 200), 1.5));
        p.setBrush(QColor(30, 110, 200, 50));
        p.drawEllipse(QPointF(at), r, r);
    }
    // The marker: a pin whose point stands on the place.
    QPainterPath pin;
    pin.moveTo(at);
    pin.cubicTo(at + QPointF(-14, -18), at + QPointF(-10, -34), at + QPointF(0, -34));
    pin.cubicTo(at + QPointF(10, -34), at + QPointF(14, -18), at);
    p.setPen(QPen(QColor(140, 20, 20), 1.5));
    p.setBrush(QColor(214, 48, 49));
    p.drawPath(pin);
    p.setBrush(Qt::white);
    p.drawEllipse(at + QPointF(0, -24), 4, 4);
    if (!FTitle.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        // The bounding rectangle is relative to the text's baseline, so its own corner is
        // subtracted below to put the box exactly 16 right of and 30 above the place.
        const QRect text = p.fontMetrics().boundingRect(FTitle).adjusted(-6, -3, 6, 3);
        const QRect box = text.translated(at + QPoint(16, -30) - text.topLeft());
        p.setPen(QColor(90, 90, 90));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRoundedRect(box, 4, 4);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, FTitle);
    }
    p.setPen(QColor(160, 160, 160));
    // Without this the frame's rectangle would be filled with the last brush and cover the map.
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Tests a plain rectangle around the pin, not its curve; it must follow the pin's measures in
// paintEvent.
bool TMapView::OnMarker(const QPoint& position) const
{
    const QPoint at = PositionOf(FLatitude, FLongitude);
    return QRect(at.x() - 14, at.y() - 36, 28, 38).contains(position);
}

QString TMapView::PopupText() const
{
    // The label shows rich text, so the title is escaped. QString::number gives six significant
    // digits here: 101.686855 reads 101.687, unlike CoordinateText.
    return QStringLiteral("<b>") + FTitle.toHtmlEscaped() + QStringLiteral("</b><br />Lat: ") + QString::number(FLatitude) + QStringLiteral("<br />Long: ")
        + QString::number(FLongitude) + QStringLiteral("<br />");
}

void TMapView::ClosePopup()
{
    delete FPopup;
    FPopup = nullptr;
}

void TMapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    ClosePopup();
    if (OnMarker(event->position().toPoint())) {
        FPopup = new QLabel(PopupText(), this);
        FPopup->setObjectName(QStringLiteral("MapPopup"));
        FPopup->setTextFormat(Qt::RichText);
        FPopup->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #888; padding: 4px; }"));
        FPopup->adjustSize();
        const QPoint at = PositionOf(FLatitude, FLongitude);
        // Uses the height set by adjustSize, and stops at the top edge: a marker at y 50 with a
        // popup 60 high would give -50, so 0 is taken.
        FPopup->move(at.x() + 16, std::max(0, at.y() - 40 - FPopup->height()));
        FPopup->show();
        emit MarkerClicked();
        return;
    }
    // Both values are worked out before either field changes, since PointAt measures from the
    // present centre.
    const QPointF point = PointAt(event->position().toPoint());
    FLatitude = point.y();
    FLongitude = point.x();
    update();
    emit Clicked(FLatitude, FLongitude);
}
