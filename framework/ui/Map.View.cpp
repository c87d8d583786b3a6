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

namespace {
// Web-Mercator stops short of the poles.
constexpr double kMapMaxLatitude = 85.05112878;
constexpr double kMapPi = 3.14159265358979323846;
} // namespace

double TMapView::Mercator(double latitude)
{
    const double lat = std::clamp(latitude, -kMapMaxLatitude, kMapMaxLatitude) * kMapPi / 180;
    return std::log(std::tan(kMapPi / 4 + lat / 2)) * 180 / kMapPi;
}

double TMapView::FromMercator(double mercator)
{
    return (2 * std::atan(std::exp(mercator * kMapPi / 180)) - kMapPi / 2) * 180 / kMapPi;
}

double TMapView::PixelsPerDegree() const
{
    return std::max(1, height()) / FSpan;
}

void TMapView::SetMarker(double latitude, double longitude, const QString& title)
{
    FLatitude = std::clamp(latitude, -kMapMaxLatitude, kMapMaxLatitude);
    FLongitude = std::clamp(longitude, -180.0, 180.0);
    FCentreLat = FLatitude;
    FCentreLon = FLongitude;
    FTitle = title;
    // An open popup tells the place the marker had: it goes with the move.
    ClosePopup();
    update();
}

void TMapView::SetSpan(double degrees)
{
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
    return FRadius / MetresPerDegree * std::max(1, height()) / FSpan;
}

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
    const double perPixel = 1 / PixelsPerDegree();
    const double lon = FCentreLon + (position.x() - width() / 2.0) * perPixel;
    const double lat = FromMercator(Mercator(FCentreLat) - (position.y() - height() / 2.0) * perPixel);
    return { std::clamp(lon, -180.0, 180.0), std::clamp(lat, -kMapMaxLatitude, kMapMaxLatitude) };
}

QPoint TMapView::PositionOf(double latitude, double longitude) const
{
    const double pixels = PixelsPerDegree();
    return QPoint(int(std::lround(width() / 2.0 + (longitude - FCentreLon) * pixels)),
        int(std::lround(height() / 2.0 - (Mercator(latitude) - Mercator(FCentreLat)) * pixels)));
}

void TMapView::SetCentre(double latitude, double longitude)
{
    FCentreLat = std::clamp(latitude, -kMapMaxLatitude, kMapMaxLatitude);
    FCentreLon = std::clamp(longitude, -180.0, 180.0);
    update();
}

void TMapView::SetMarkerVisible(bool visible)
{
    FMarkerVisible = visible;
    update();
}

int TMapView::AddMarker(double latitude, double longitude, const QString& title, const QColor& colour)
{
    const int id = int(FMarkers.size());
    FMarkers.push_back({ latitude, longitude, title, colour, id });
    update();
    return id;
}

void TMapView::AddLine(const TLine& line)
{
    FLines.push_back(line);
    update();
}

void TMapView::AddCircle(const TCircle& circle)
{
    FCircles.push_back(circle);
    update();
}

void TMapView::ClearMarkers()
{
    FMarkers.clear();
    update();
}

void TMapView::ClearLines()
{
    FLines.clear();
    update();
}

void TMapView::ClearCircles()
{
    FCircles.clear();
    update();
}

void TMapView::SetCirclesVisible(bool visible)
{
    FCirclesVisible = visible;
    update();
}

double TMapView::PixelsOf(double metres, double latitude) const
{
    // A degree of longitude spans 111,320 m at the equator, less by the
    // cosine of the latitude; the projection keeps it as many pixels.
    const double perDegree = 111320.0 * std::cos(std::clamp(latitude, -kMapMaxLatitude, kMapMaxLatitude) * kMapPi / 180);
    return metres / perDegree * PixelsPerDegree();
}

int TMapView::MarkerAt(const QPoint& position) const
{
    // The last drawn lies on top.
    for (int i = int(FMarkers.size()) - 1; i >= 0; --i) {
        const QPoint at = PositionOf(FMarkers[size_t(i)].Latitude, FMarkers[size_t(i)].Longitude);
        if (QRect(at.x() - 14, at.y() - 36, 28, 38).contains(position))
            return i;
    }
    return -1;
}

int TMapView::CircleAt(const QPoint& position) const
{
    if (!FCirclesVisible)
        return -1;
    for (int i = int(FCircles.size()) - 1; i >= 0; --i) {
        const TCircle& c = FCircles[size_t(i)];
        const QPointF d = QPointF(position - PositionOf(c.Latitude, c.Longitude));
        if (std::hypot(d.x(), d.y()) <= PixelsOf(c.Radius, c.Latitude))
            return i;
    }
    return -1;
}

void TMapView::OpenPopup(const QString& html, double latitude, double longitude)
{
    ClosePopup();
    FPopup = new QLabel(html, this);
    FPopup->setObjectName(QStringLiteral("MapPopup"));
    FPopup->setTextFormat(Qt::RichText);
    FPopup->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #888; padding: 4px; }"));
    FPopup->adjustSize();
    const QPoint at = PositionOf(latitude, longitude);
    FPopup->move(std::clamp(at.x() + 16, 0, std::max(0, width() - FPopup->width())), std::max(0, at.y() - 40 - FPopup->height()));
    FPopup->show();
}

void TMapView::DrawPin(QPainter& p, const QPoint& at, const QColor& colour, const QString& title) const
{
    QPainterPath pin;
    pin.moveTo(at);
    pin.cubicTo(at + QPointF(-14, -18), at + QPointF(-10, -34), at + QPointF(0, -34));
    pin.cubicTo(at + QPointF(10, -34), at + QPointF(14, -18), at);
    p.setPen(QPen(colour.darker(160), 1.5));
    p.setBrush(colour);
    p.drawPath(pin);
    p.setBrush(Qt::white);
    p.drawEllipse(at + QPointF(0, -24), 4, 4);
    if (!title.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        const QRect text = p.fontMetrics().boundingRect(title).adjusted(-6, -3, 6, 3);
        const QRect box = text.translated(at + QPoint(16, -30) - text.topLeft());
        p.setPen(QColor(90, 90, 90));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRoundedRect(box, 4, 4);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, title);
    }
}

void TMapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(233, 240, 228));
    // Lines every step of a round size, about eight across the height.
    double step = 1e-4;
    for (int i = 0; FSpan / step > 8; ++i)
        step *= i % 3 == 1 ? 2.5 : 2; // 1, 2, 5, 10, 20, 50 ...
    const QPointF topLeft = PointAt(QPoint(0, 0));
    const QPointF bottomRight = PointAt(QPoint(width(), height()));
    p.setPen(QPen(QColor(190, 200, 185), 1));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    p.setFont(small);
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
    // The marker's own radius: the distance within which one counts as there.
    if (FRadius > 0 && FMarkerVisible) {
        const double r = RadiusPixels();
        p.setPen(QPen(QColor(30, 110, 200), 1.5));
        p.setBrush(QColor(30, 110, 200, 50));
        p.drawEllipse(QPointF(PositionOf(FLatitude, FLongitude)), r, r);
    }
    if (FCirclesVisible)
        for (const TCircle& c : FCircles) {
            const double r = PixelsOf(c.Radius, c.Latitude);
            p.setPen(QPen(c.Stroke, 2));
            p.setBrush(c.Fill);
            p.drawEllipse(QPointF(PositionOf(c.Latitude, c.Longitude)), r, r);
        }
    for (const TLine& l : FLines) {
        p.setPen(QPen(l.Colour, l.Width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(PositionOf(l.FromLatitude, l.FromLongitude), PositionOf(l.ToLatitude, l.ToLongitude));
    }
    for (const TMarker& m : FMarkers)
        DrawPin(p, PositionOf(m.Latitude, m.Longitude), m.Colour, m.Title);
    // The marker: a pin whose point stands on the place.
    if (FMarkerVisible)
        DrawPin(p, PositionOf(FLatitude, FLongitude), QColor(214, 48, 49), FTitle);
    p.setPen(QColor(160, 160, 160));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool TMapView::OnMarker(const QPoint& position) const
{
    if (!FMarkerVisible)
        return false;
    const QPoint at = PositionOf(FLatitude, FLongitude);
    return QRect(at.x() - 14, at.y() - 36, 28, 38).contains(position);
}

QString TMapView::PopupText() const
{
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
    const QPoint position = event->position().toPoint();
    if (OnMarker(position)) {
        OpenPopup(PopupText(), FLatitude, FLongitude);
        emit MarkerClicked();
        return;
    }
    if (const int m = MarkerAt(position); m >= 0) {
        emit AddedMarkerClicked(FMarkers[size_t(m)].Id);
        return;
    }
    const QPointF point = PointAt(position);
    if (const int c = CircleAt(position); c >= 0) {
        emit CircleClicked(c, point.y(), point.x());
        return;
    }
    if (!FMarkerVisible)
        return;
    FLatitude = point.y();
    FLongitude = point.x();
    FCentreLat = FLatitude;
    FCentreLon = FLongitude;
    update();
    emit Clicked(FLatitude, FLongitude);
}
