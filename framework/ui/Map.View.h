#pragma once
// A map view that needs no map service: a Web-Mercator canvas of latitude
// and longitude lines (no tiles) around one marker, the marker's title
// beside it, and the point under a click picked (the marker moves there); a
// click on the marker itself opens its popup (title, latitude, longitude)
// instead. The view zooms to the marker; the coordinate it shows is
// "%.6f, %.6f". A radius in metres is drawn as a circle round the marker
// (a traveller's place is the marker and the distance within which he
// counts as there).
//
// Over it the view draws what a screen adds: more markers (a title and a
// colour each, a click on one tells its identifier), lines between two
// points, and circles of a radius in metres (shown or hidden together, a
// click inside one tells it and the point). A popup of any HTML can be
// opened at a point; the view keeps at most one open. The centre can be set
// apart from the marker, and the marker hidden.

#include <QtCore/QPointF>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <vector>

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

    // The map service's key: kept for the service, never drawn or shown.
    void SetAPIKey(const QString& key) { FAPIKey = key; }
    bool HasAPIKey() const { return !FAPIKey.isEmpty(); }
    // The centre alone moves; the marker stays where it is.
    void SetCentre(double latitude, double longitude);
    double CentreLatitude() const { return FCentreLat; }
    double CentreLongitude() const { return FCentreLon; }
    void SetMarkerVisible(bool visible);

    struct TMarker {
        double Latitude = 0, Longitude = 0;
        QString Title;
        QColor Colour;
        int Id = 0;
    };
    struct TLine {
        double FromLatitude = 0, FromLongitude = 0, ToLatitude = 0, ToLongitude = 0;
        QColor Colour;
        int Width = 1;
    };
    struct TCircle {
        double Latitude = 0, Longitude = 0, Radius = 0; // metres
        QColor Stroke, Fill;                            // with their opacity
        QString Text;
        int Value = 0;
    };
    // Answers the marker's identifier (its position among the markers).
    int AddMarker(double latitude, double longitude, const QString& title, const QColor& colour);
    void AddLine(const TLine& line);
    void AddCircle(const TCircle& circle);
    void ClearMarkers();
    void ClearLines();
    void ClearCircles();
    void SetCirclesVisible(bool visible);
    bool CirclesVisible() const { return FCirclesVisible; }
    const std::vector<TMarker>& Markers() const { return FMarkers; }
    const std::vector<TLine>& Lines() const { return FLines; }
    const std::vector<TCircle>& Circles() const { return FCircles; }
    // The added marker under a position, or -1.
    int MarkerAt(const QPoint& position) const;
    // The circle a position lies in, or -1.
    int CircleAt(const QPoint& position) const;
    // Pixels of a distance in metres at a latitude.
    double PixelsOf(double metres, double latitude) const;
    // Opens a popup of the HTML at the point (closing any other).
    void OpenPopup(const QString& html, double latitude, double longitude);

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
    void AddedMarkerClicked(int id);
    void CircleClicked(int index, double latitude, double longitude);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static double Mercator(double latitude);
    static double FromMercator(double mercator);
    double PixelsPerDegree() const;
    void DrawPin(class QPainter& p, const QPoint& at, const QColor& colour, const QString& title) const;
    double FLatitude = 0;
    double FLongitude = 0;
    double FCentreLat = 0;
    double FCentreLon = 0;
    QString FAPIKey;
    bool FMarkerVisible = true;
    bool FCirclesVisible = true;
    std::vector<TMarker> FMarkers;
    std::vector<TLine> FLines;
    std::vector<TCircle> FCircles;
    double FSpan = 0.05;
    int FRadius = 0;
    QString FTitle;
    class QLabel* FPopup = nullptr;
};
