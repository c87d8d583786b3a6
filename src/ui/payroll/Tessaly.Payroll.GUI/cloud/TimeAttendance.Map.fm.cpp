/*
 * Shows one employee's clock records for a day as map markers with a matching grid, and the places
 * he is expected at as circles with a second grid. SetOnGetItems stores the source of the points,
 * the employee and the day, so it has to run before ShowExpectedLocation and GetData, which read
 * them. GetData refills FCoordinates through the callback, and RefreshMap rebuilds markers, point
 * rows and route lines from that list whenever a filter changes. Circles belong to
 * ShowExpectedLocation alone and survive a RefreshMap. Marker clicks and grid row changes both end
 * in OpenMarker.
 */
#include "TimeAttendance.Map.fm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Cloud.TimeAttendance.Grid.h"
#include "Grid.View.h"
#include "Map.View.h"
#include "ResourceString.h"
#include "TA.Cloud.h"

namespace {

TFieldDef TAMapField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

// Types other than clock in and clock out take the default blue, just as TAMarkerTitle names them
// a status update. Keep the two functions in step when a type gets its own look.
QColor TAMarkerColour(int transType)
{
    switch (transType) {
    case TAClockLog::ClockIn:
        return QColor(46, 139, 87);
    case TAClockLog::ClockOut:
        return QColor(214, 48, 49);
    default:
        return QColor(52, 101, 164);
    }
}

QString TAMarkerTitle(int transType)
{
    return FindResString(transType == TAClockLog::ClockIn ? "rc_ClockIn" : transType == TAClockLog::ClockOut ? "rc_ClockOut" : "rc_StatusUpdate");
}

} // namespace

TfmTimeAttendanceMap::TfmTimeAttendanceMap(QWidget* owner, const TTimeAttendanceReview* review, const QString& key)
    : QDialog(owner)
    , FReview(review)
{
    setObjectName(QStringLiteral("fmTimeAttendanceMap"));
    setWindowTitle(QStringLiteral("Time Attendance Map"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(split);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(4, 4, 4, 4);
    leftLayout->addWidget(new QLabel(QStringLiteral("GPS Range:"), left));
    FGPS = new QListWidget(left);
    FGPS->setObjectName(QStringLiteral("edGPSRange"));
    // The order of these four names is a contract with RefreshMap, which takes a point's
    // LocationStatus minus one as the row here: status 1 is Offline, 2 In Office, 3 Outside, 4
    // Traveller.
    const QStringList kinds { FindResString("rc_Offline"), FindResString("rc_InOffice"), FindResString("rc_Outside"), FindResString("rc_Traveller") };
    for (int i = 0; i < kinds.size(); ++i) {
        auto* item = new QListWidgetItem(kinds[i], FGPS);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // In Office points are many and close together: off at first.
        item->setCheckState(i == 1 ? Qt::Unchecked : Qt::Checked);
    }
    FGPS->setMaximumHeight(90);
    leftLayout->addWidget(FGPS);
    FShowExpected = new QCheckBox(QStringLiteral("Show Expected Location"), left);
    FShowExpected->setObjectName(QStringLiteral("cbShowExpectedLocation"));
    FShowExpected->setChecked(true);
    leftLayout->addWidget(FShowExpected);
    FShowRoute = new QCheckBox(QStringLiteral("Show Route"), left);
    FShowRoute->setObjectName(QStringLiteral("cbShowRoute"));
    leftLayout->addWidget(FShowRoute);

    // One row is added for each marker on the map, in the same order. MarkerID ties the two
    // together: the row handler below reads it and hands it to OpenMarker.
    FPointRows = TMemDataSet::New(QStringLiteral("Points"));
    FPointRows->AddFields({ TAMapField("TransDate", TFieldType::DateTime), TAMapField("TransType", TFieldType::Integer),
        TAMapField("Coordinate", TFieldType::String, 40), TAMapField("GPS", TFieldType::Integer), TAMapField("MarkerID", TFieldType::Integer) });
    FGrid = new TGridView(left);
    FGrid->setObjectName(QStringLiteral("gv"));
    FModel = new TDataSetGridModel(FPointRows, this);
    TGridColumn time = TATimeColumn("TransDate", "Time");
    time.Footer = TGridFooterKind::Count;
    TGridColumn marker = TAColumn("MarkerID", "Marker ID", false);
    marker.Customisable = false;
    FModel->SetColumns({ time,
        TAChoiceColumn("TransType", "Trans Type",
            { { TVariant(1), FindResString("rc_ClockIn"), {} }, { TVariant(2), FindResString("rc_ClockOut"), {} },
                { TVariant(3), FindResString("rc_StatusUpdate"), {} } }),
        TAColumn("Coordinate", "Coordinate", false), TAChoiceColumn("GPS", "GPS Range", TAGPSChoices()), marker });
    FModel->SetReadOnly(true);
    FGrid->SetModel(FModel);
    FGrid->SetColumnsFitWidth(true);
    leftLayout->addWidget(FGrid, 2);

    FLocationRows = TMemDataSet::New(QStringLiteral("Locations"));
    FLocationRows->AddFields({ TAMapField("Description", TFieldType::String, 160), TAMapField("Coordinate", TFieldType::String, 40),
        TAMapField("Radius", TFieldType::Integer) });
    FLocationGrid = new TGridView(left);
    FLocationGrid->setObjectName(QStringLiteral("gvLocation"));
    FLocationModel = new TDataSetGridModel(FLocationRows, this);
    FLocationModel->SetColumns({ TAColumn("Description", "Description"), TAColumn("Coordinate", "Coordinate", false),
        TAColumn("Radius", "Radius (meter)", true, true, 90) });
    FLocationModel->SetReadOnly(true);
    FLocationGrid->SetModel(FLocationModel);
    FLocationGrid->SetFooterVisible(false);
    FLocationGrid->SetColumnsFitWidth(true);
    leftLayout->addWidget(FLocationGrid, 1);

    auto* right = new QWidget(split);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    FKeyNotice = new QLabel(FindResString("rc_MapKeyUnavailable"), right);
    FKeyNotice->setObjectName(QStringLiteral("lbMapKey"));
    FKeyNotice->setStyleSheet(QStringLiteral("QLabel { color: #7a5c00; background: #fff4ce; padding: 3px; }"));
    FKeyNotice->setVisible(key.isEmpty());
    rightLayout->addWidget(FKeyNotice);
    FMap = new TMapView(right);
    FMap->setObjectName(QStringLiteral("Map"));
    FMap->SetAPIKey(key);
    FMap->SetMarkerVisible(false);
    FMap->SetSpan(0.02);
    rightLayout->addWidget(FMap, 1);
    split->addWidget(left);
    split->addWidget(right);
    // Pane 1 is the map, so width gained by enlarging the window goes to it and the left pane
    // keeps its size.
    split->setStretchFactor(1, 1);
    split->setSizes({ 360, 840 });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);
    resize(1200, 700);

    // The handlers are connected after the items were filled and ticked, so building the list does
    // not call RefreshMap on a half-built form.
    connect(FGPS, &QListWidget::itemChanged, this, [this] { RefreshMap(); });
    // The circles are hidden or shown in place, with no rebuild, because no filter on the points
    // affects them.
    connect(FShowExpected, &QCheckBox::toggled, this, [this](bool on) { FMap->SetCirclesVisible(on); });
    connect(FShowRoute, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            // Each tick that changes would raise itemChanged and redraw the map, so the list is
            // silenced and one RefreshMap follows. The route is switched on with all kinds ticked
            // so that it starts from the whole day; switching it off leaves the ticks as they are.
            const QSignalBlocker block(FGPS);
            for (int i = 0; i < FGPS->count(); ++i)
                FGPS->item(i)->setCheckState(Qt::Checked);
        }
        RefreshMap();
    });
    connect(FMap, &TMapView::AddedMarkerClicked, this, [this](int id) { OpenMarker(id); });
    connect(FMap, &TMapView::CircleClicked, this, [this](int index, double lat, double lon) {
        const TMapView::TCircle& c = FMap->Circles().at(size_t(index));
        FMap->OpenPopup(QStringLiteral("<b>%1</b><br />Radius: %2 m<br />Lat: %3<br />Long: %4<br />")
                            .arg(c.Text.toHtmlEscaped())
                            .arg(c.Value)
                            .arg(lat)
                            .arg(lon),
            lat, lon);
    });
    // A table gets its selection model when its model is set, so this connection has to come after
    // SetModel. Setting another model later would leave the handler on the old selection model.
    connect(FGrid->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            OpenMarker(FModel->Value(current.row(), QStringLiteral("MarkerID")).AsInteger());
    });
    connect(FLocationGrid->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (!current.isValid())
            return;
        const QStringList parts = FLocationModel->Value(current.row(), QStringLiteral("Coordinate")).AsString().split(u',');
        if (parts.size() == 2)
            FMap->SetCentre(parts[0].trimmed().toDouble(), parts[1].trimmed().toDouble());
    });
}

TfmTimeAttendanceMap& TfmTimeAttendanceMap::SetOnGetItems(TGetItemsEvent event, const QString& employee, TDateTime day)
{
    FOnGetItems = std::move(event);
    FEmployee = employee;
    FDay = day;
    return *this;
}

// Reads the expected places anew and rebuilds circles and rows together. The map is centred on
// each place in turn, so it ends at the last one; a later GetData with points to show moves the
// centre to the last of those.
void TfmTimeAttendanceMap::ShowExpectedLocation()
{
    // A form made without a review has no expected places, which hides the location grid below and
    // leaves the map without circles.
    FLocations = FReview ? FReview->ExpectedLocations(FEmployee, FDay) : std::vector<TTimeAttendanceReview::TExpectedLocation> {};
    FLocationRows->EmptyDataSet();
    FMap->ClearCircles();
    FLocationGrid->setVisible(!FLocations.empty());
    for (const auto& l : FLocations) {
        const double lat = l.Latitude.toDouble(), lon = l.Longitude.toDouble();
        // The radius goes in twice: as a double for drawing and as the plain number the circle's
        // pop-up prints. The two reds are 40% and about 10% opaque (102 and 26 of 255), so the map
        // stays readable beneath them.
        FMap->AddCircle({ lat, lon, double(l.Radius), QColor(255, 0, 0, 102), QColor(255, 0, 0, 26), l.Description, l.Radius });
        FMap->SetCentre(lat, lon);
        FLocationRows->Append();
        FLocationRows->SetValue(QStringLiteral("Description"), l.Description);
        FLocationRows->SetValue(QStringLiteral("Coordinate"), QString::asprintf("%.4f, %.4f", lat, lon));
        FLocationRows->SetValue(QStringLiteral("Radius"), l.Radius);
        FLocationRows->Post();
    }
    FLocationModel->Refresh();
}

// The list is emptied first, so without a callback, or with one that adds nothing, the map is
// redrawn with no points.
void TfmTimeAttendanceMap::GetData()
{
    FCoordinates.clear();
    if (FOnGetItems)
        FOnGetItems(FCoordinates);
    RefreshMap();
}

// Clears markers, lines, pop-up and rows before adding again, because marker numbers are used as
// positions in the map's marker list and must match the new rows.
void TfmTimeAttendanceMap::RefreshMap()
{
    FMap->ClearMarkers();
    FMap->ClearLines();
    FMap->ClosePopup();
    FPointRows->EmptyDataSet();
    // shown runs parallel to FCoordinates, one flag for each point, hidden ones included. The
    // route needs the whole list with its flags, not just the points drawn.
    std::vector<bool> shown;
    for (const TTimeAttendanceMap& p : FCoordinates) {
        // A status of 0 gives row -1 and one beyond the list gives a row past its end; the range
        // test hides such a point instead of asking for an item that does not exist.
        const int kind = p.LocationStatus - 1;
        shown.push_back(kind >= 0 && kind < FGPS->count() && FGPS->item(kind)->checkState() == Qt::Checked);
    }
    for (size_t i = 0; i < FCoordinates.size(); ++i) {
        if (!shown[i])
            continue;
        const TTimeAttendanceMap& p = FCoordinates[i];
        // Each shown point moves the centre, so the map comes to rest on the last one.
        FMap->SetCentre(p.GeoLat, p.GeoLong);
        const int id = FMap->AddMarker(p.GeoLat, p.GeoLong, TAMarkerTitle(p.TransType), TAMarkerColour(p.TransType));
        FPointRows->Append();
        FPointRows->SetValue(QStringLiteral("TransDate"), p.TransDate);
        FPointRows->SetValue(QStringLiteral("TransType"), p.TransType);
        FPointRows->SetValue(QStringLiteral("Coordinate"), QString::asprintf("%.4f, %.4f", p.GeoLat, p.GeoLong));
        FPointRows->SetValue(QStringLiteral("GPS"), p.LocationStatus);
        FPointRows->SetValue(QStringLiteral("MarkerID"), id);
        FPointRows->Post();
    }
    // The segments' From and To are positions in the full FCoordinates, not in the grid rows,
    // which leave hidden points out. With points 0 and 2 shown and 1 hidden, point 2 is grid row 1
    // but stays index 2 here.
    if (FShowRoute->isChecked())
        for (const TTAMapSegment& s : TTAMapRoute(FCoordinates, shown))
            if (s.Draws()) {
                const TTimeAttendanceMap& a = FCoordinates[size_t(s.From)];
                const TTimeAttendanceMap& b = FCoordinates[size_t(s.To)];
                FMap->AddLine({ a.GeoLat, a.GeoLong, b.GeoLat, b.GeoLong, QColor(111, 68, 226), 4 });
            }
    // Refreshing the model and choosing the last row would raise currentRowChanged, whose handler
    // opens a marker's pop-up. The block keeps a redraw from popping one up unasked.
    const QSignalBlocker block(FGrid->Table()->selectionModel());
    FModel->Refresh();
    if (FModel->RowCount() > 0)
        FGrid->SetCurrentRow(FModel->RowCount() - 1);
}

// The number serves both as a position in the map's markers, for title and place, and as a model
// row, for the time. Both ranges are checked, and a number outside either gives an empty text.
QString TfmTimeAttendanceMap::MarkerPopup(int marker) const
{
    if (marker < 0 || marker >= int(FMap->Markers().size()) || marker >= FModel->RowCount())
        return QString();
    const TMapView::TMarker& m = FMap->Markers()[size_t(marker)];
    return QStringLiteral("<b>%1 - %2</b><br />Lat: %3<br />Long: %4<br />")
        .arg(m.Title.toHtmlEscaped(), TATimeText(FModel->Value(marker, QStringLiteral("TransDate"))))
        .arg(m.Latitude)
        .arg(m.Longitude);
}

// Reached from a click on a marker and from a row change in the grid. A number without a marker is
// ignored, so an old one does no harm after a redraw.
void TfmTimeAttendanceMap::OpenMarker(int marker)
{
    if (marker < 0 || marker >= int(FMap->Markers().size()))
        return;
    const TMapView::TMarker& m = FMap->Markers()[size_t(marker)];
    FMap->SetCentre(m.Latitude, m.Longitude);
    FMap->OpenPopup(MarkerPopup(marker), m.Latitude, m.Longitude);
}
