#pragma once
// A map view that needs no map service: a canvas of latitude and longitude
// lines around one marker, the marker's title beside it, and the point under
// a click picked (the marker moves there); a click on the marker itself
// opens its popup (title, latitude, longitude) instead. The view zooms to
// the marker; the coordinate it shows is "%.6f, %.6f". A radius in metres
// is drawn as a circle round the marker (a traveller's place is the marker
// and the distance within which he counts as there).

#include <QtCore/QPointF>
#include <QtWidgets/QWidget>

class TMapView : public QWidget {
    Q_OBJECT
public:
    explicit TMapView(QWidget* parent = nullptr);

    void SetMarker(double latitude, double longitude, const QString& title);
    double Latitude() const { return FLatitude; }
    double Longitude() const { return FLongitude; }
    const QString& Title() const { return FTitle; }
    // Degrees of latitude the view's height spans.
    double Span() const { return FSpan; }
    void SetSpan(double degrees);
    // Metres round the marker drawn as a circle; 0 draws none. A zoom to
    // the marker keeps the whole circle in view.
    void SetRadius(int metres);
    int Radius() const { return FRadius; }
    // The circle's radius in pixels at the present span.
    double RadiusPixels() const;
    // The span that shows the marker with its circle (half the height
    // across), or the default span when there is none.
    void ZoomToMarker();
    static constexpr double MetresPerDegree = 111320.0;
    // The point under a position of the view, and back.
    QPointF PointAt(const QPoint& position) const; // x longitude, y latitude
    QPoint PositionOf(double latitude, double longitude) const;
    // "3.139003, 101.686855"
    static QString CoordinateText(double latitude, double longitude);

    // Whether a position of the view lies on the marker's pin.
    bool OnMarker(const QPoint& position) const;
    // The marker's popup: "<b>title</b><br />Lat: ...<br />Long: ...<br />".
    QString PopupText() const;
    // The popup shown at the marker, or nothing while it is closed.
    class QLabel* Popup() const { return FPopup; }
    void ClosePopup();

signals:
    void Clicked(double latitude, double longitude);
    void MarkerClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double FLatitude = 0;
    double FLongitude = 0;
    double FSpan = 0.05;
    int FRadius = 0;
    QString FTitle;
    class QLabel* FPopup = nullptr;
};
