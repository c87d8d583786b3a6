#pragma once
// The place part of the map dialogs (a branch's place, a traveller's): an
// address to look for with "Search", the map view with its marker over the
// shared map object's coordinate, and under it the coordinate and the
// address found. A click on the map makes the point the map object's
// coordinate (its address is looked up).

#include <QtWidgets/QWidget>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TMap;
class TMapView;

class TMapPlacePane : public QWidget {
    Q_OBJECT
public:
    TMapPlacePane(QWidget* parent, std::shared_ptr<TMap> map);

    TMapView* MapView() const { return FView; }
    QPlainTextEdit* AddressBox() const { return FAddressBox; }
    QLabel* CoordinateLabel() const { return FCoordinate; }
    QLabel* AddressLabel() const { return FAddress; }
    const std::shared_ptr<TMap>& Map() const { return FMap; }
    // The address box and its button (shown or not).
    void SetSearchVisible(bool on);

    // "Search": the address box's place; an empty box, or an address the
    // look-up service finds no place for (or cannot be asked about), is
    // told why and where to set the service, the place left as it was.
    void Search();
    // A click on the map at a point.
    void PickPoint(double latitude, double longitude);
    // The marker at the map object's coordinate, zoomed to it with the
    // radius round it; without one, Malaysia without a marker and the
    // coordinate saying no place is chosen yet.
    void ShowMap();
    // Whether a place is chosen (found, clicked or given).
    bool Placed() const { return FPlaced; }
    // Where the map opens over a place not chosen yet.
    static constexpr double kNoPlaceLatitude = 4.2105, kNoPlaceLongitude = 108.9758, kNoPlaceSpan = 12.0;
    void SetRadius(int metres);

    // "lat,long" or "lat, long" as the map object and the records hold it;
    // false for another text.
    static bool Parse(const QString& text, double& latitude, double& longitude);
    // The map object's form: "%.6f,%.6f".
    static QString Text(double latitude, double longitude);

signals:
    // The marker moved (a search, a click, ShowMap) and the labels with it.
    void PlaceChanged();

private:
    void ShowDetails();
    std::shared_ptr<TMap> FMap;
    TMapView* FView;
    QPlainTextEdit* FAddressBox;
    QPushButton* FSearch;
    QLabel* FCoordinate;
    QLabel* FAddress;
    QLabel* FAddressCaption;
    bool FPlaced = false;
};
