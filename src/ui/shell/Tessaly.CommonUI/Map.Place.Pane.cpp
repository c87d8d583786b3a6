/*
 * Keeps a map view, its labels and a shared map object on the same place. A search gives the map
 * object an address and then redraws from its coordinate; a click goes the other way, moving the
 * marker first and then writing the coordinate back. Both paths end in ShowDetails, which fills
 * the labels and emits PlaceChanged. FPlaced decides between a coordinate and the text for no
 * place.
 */
#include "Map.Place.Pane.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "Dialog.Service.h"
#include "Map.View.h"
#include "Payroll.ResStr.TA.h"
#include "TA.Map.h"
#include "UI.Icons.h"

// The map object is shared with the caller. Nothing is drawn from it here: the labels stay empty
// until ShowMap, a search or a click fills them.
TMapPlacePane::TMapPlacePane(QWidget* parent, std::shared_ptr<TMap> map)
    : QWidget(parent)
    , FMap(std::move(map))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* search = new QHBoxLayout();
    FAddressCaption = new QLabel(QStringLiteral("Address:"), this);
    search->addWidget(FAddressCaption, 0, Qt::AlignTop);
    FAddressBox = new QPlainTextEdit(this);
    FAddressBox->setObjectName(QStringLiteral("edAddress"));
    FAddressBox->setPlaceholderText(QStringLiteral("Address to look for"));
    // Room for three lines of text and 12 pixels more: a font height of 16 gives 60.
    FAddressBox->setFixedHeight(FAddressBox->fontMetrics().height() * 3 + 12);
    FSearch = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.Find")), QStringLiteral("Search"), this);
    FSearch->setObjectName(QStringLiteral("btnSearch"));
    connect(FSearch, &QPushButton::clicked, this, &TMapPlacePane::Search);
    search->addWidget(FAddressBox, 1);
    search->addWidget(FSearch, 0, Qt::AlignTop);
    layout->addLayout(search);
    FView = new TMapView(this);
    FView->setObjectName(QStringLiteral("Map"));
    layout->addWidget(FView, 1);
    connect(FView, &TMapView::Clicked, this, &TMapPlacePane::PickPoint);
    auto* details = new QGridLayout();
    details->setColumnStretch(1, 1);
    details->addWidget(new QLabel(QStringLiteral("Coordinate: "), this), 0, 0);
    FCoordinate = new QLabel(this);
    FCoordinate->setObjectName(QStringLiteral("lbCoordinate"));
    FCoordinate->setTextInteractionFlags(Qt::TextSelectableByMouse);
    details->addWidget(FCoordinate, 0, 1);
    details->addWidget(new QLabel(QStringLiteral("Address: "), this), 1, 0, Qt::AlignTop);
    FAddress = new QLabel(this);
    FAddress->setObjectName(QStringLiteral("lbAddress"));
    FAddress->setWordWrap(true);
    details->addWidget(FAddress, 1, 1);
    layout->addLayout(details);
}

// Spaces round either number are allowed, so "3.1390, 101.6869" passes, while "91,0" fails on the
// latitude range. The outputs may be written even when the result is false, so use them only after
// true.
bool TMapPlacePane::Parse(const QString& text, double& latitude, double& longitude)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return false;
    bool a = false, b = false;
    latitude = parts[0].trimmed().toDouble(&a);
    longitude = parts[1].trimmed().toDouble(&b);
    return a && b && latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}

QString TMapPlacePane::Text(double latitude, double longitude)
{
    // The format ignores the user's locale, so the decimal sign is a point and the comma remains
    // the one separator Parse splits at. 3.139 and 101.6869 become "3.139000,101.686900".
    return QString::asprintf("%.6f,%.6f", latitude, longitude);
}

void TMapPlacePane::SetSearchVisible(bool on)
{
    // The search row is a layout, which cannot be hidden itself, so its three widgets are switched
    // one by one.
    FAddressCaption->setVisible(on);
    FAddressBox->setVisible(on);
    FSearch->setVisible(on);
}

void TMapPlacePane::SetRadius(int metres)
{
    FView->SetRadius(metres);
}

void TMapPlacePane::ShowMap()
{
    double latitude = 0, longitude = 0;
    // The origin is where no place was given (no branch lies in the ocean
    // there).
    FPlaced = Parse(FMap->Coordinate(), latitude, longitude) && !(latitude == 0 && longitude == 0);
    if (FPlaced) {
        FView->SetMarker(latitude, longitude, FMap->CompanyName());
        FView->SetMarkerVisible(true);
        FView->ZoomToMarker();
    } else {
        // No place yet: the country the company works in, without a pin.
        FView->SetMarkerVisible(false);
        FView->SetSpan(kNoPlaceSpan);
        FView->SetCentre(kNoPlaceLatitude, kNoPlaceLongitude);
    }
    ShowDetails();
}

void TMapPlacePane::ShowDetails()
{
    // The coordinate comes from the view and the address from the map object. Callers must have
    // updated both, and FPlaced, before this runs.
    FCoordinate->setText(FPlaced ? TMapView::CoordinateText(FView->Latitude(), FView->Longitude()) : LoadResString(rc_MapNoPlaceYet));
    FAddress->setText(FMap->Address());
    emit PlaceChanged();
}

void TMapPlacePane::Search()
{
    TDialogs::Guard([this] {
        const QString address = FAddressBox->toPlainText().trimmed();
        if (address.isEmpty())
            throw EUserError(QStringLiteral("Type the address to look for first."));
        // ShowMap is reached only after the address was accepted. Both throws leave earlier, so
        // the marker, the labels and FPlaced keep the previous place.
        if (!FMap->SetAddress(address))
            throw EUserError(FMap->SearchProblem(address));
        ShowMap();
    });
}

void TMapPlacePane::PickPoint(double latitude, double longitude)
{
    // The marker is set directly instead of through ShowMap, which would zoom and move the map
    // under the user's pointer.
    FView->SetMarker(latitude, longitude, FMap->CompanyName());
    FView->SetMarkerVisible(true);
    FPlaced = true;
    // The map object gets the point rounded to six decimals. This must come before ShowDetails,
    // which reads the address belonging to the new coordinate.
    FMap->SetCoordinate(Text(latitude, longitude));
    ShowDetails();
}
