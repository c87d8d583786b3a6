#pragma once
// "Time Attendance Map": an employee-day's clock-in, clock-out and status
// records as markers on the map view, filtered by location kind, optionally
// joined into a route that restarts at every clock in, beside the places the
// employee is expected at (his branch, the day's locations) drawn as
// circles. No map service is needed: without a key the map still draws,
// and "Map key unavailable" says so once. The key is given to the map view
// only, never shown.

#include <QtWidgets/QDialog>
#include <functional>

#include "Cloud.TA.Map.h"
#include "Cloud.TA.Review.h"

class QCheckBox;
class QLabel;
class QListWidget;
class TDataSetGridModel;
class TGridView;
class TMapView;

class TfmTimeAttendanceMap : public QDialog {
    Q_OBJECT
public:
    using TGetItemsEvent = std::function<void(std::vector<TTimeAttendanceMap>& points)>;
    // key: the map key (the company's, else the key service's; empty when
    // neither gives one).
    TfmTimeAttendanceMap(QWidget* owner, const TTimeAttendanceReview* review, const QString& key);
    TfmTimeAttendanceMap& SetOnGetItems(TGetItemsEvent event, const QString& employee, TDateTime day);
    void ShowExpectedLocation();
    void GetData();
    int CoordinatesCount() const { return int(FCoordinates.size()); }
    void RefreshMap();

    TMapView* Map() const { return FMap; }
    QListWidget* GPSRange() const { return FGPS; }
    QCheckBox* ShowRoute() const { return FShowRoute; }
    QCheckBox* ShowExpected() const { return FShowExpected; }
    TGridView* Points() const { return FGrid; }
    TGridView* Locations() const { return FLocationGrid; }
    QLabel* KeyNotice() const { return FKeyNotice; }
    // A marker's pop-up: "<b>title - hh:mm AP</b><br />Lat: ..<br />Long: ..<br />".
    QString MarkerPopup(int marker) const;
    void OpenMarker(int marker);

private:
    const TTimeAttendanceReview* FReview;
    QString FEmployee;
    TDateTime FDay;
    TGetItemsEvent FOnGetItems;
    std::vector<TTimeAttendanceMap> FCoordinates;
    std::vector<TTimeAttendanceReview::TExpectedLocation> FLocations;
    IMemDataSetPtr FPointRows;
    IMemDataSetPtr FLocationRows;
    TMapView* FMap;
    QListWidget* FGPS;
    QCheckBox* FShowExpected;
    QCheckBox* FShowRoute;
    TGridView* FGrid;
    TDataSetGridModel* FModel;
    TGridView* FLocationGrid;
    TDataSetGridModel* FLocationModel;
    QLabel* FKeyNotice;
};
