#include "Map.Place.Pane.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "Map.View.h"
#include "TA.Map.h"
#include "UI.Icons.h"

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
    return QString::asprintf("%.6f,%.6f", latitude, longitude);
}

void TMapPlacePane::SetSearchVisible(bool on)
{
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
    if (!Parse(FMap->Coordinate(), latitude, longitude))
        latitude = longitude = 0;
    FView->SetMarker(latitude, longitude, FMap->CompanyName());
    FView->ZoomToMarker();
    ShowDetails();
}

void TMapPlacePane::ShowDetails()
{
    FCoordinate->setText(TMapView::CoordinateText(FView->Latitude(), FView->Longitude()));
    FAddress->setText(FMap->Address());
    emit PlaceChanged();
}

void TMapPlacePane::Search()
{
    const QString address = FAddressBox->toPlainText().trimmed();
    if (address.isEmpty())
        return;
    FMap->SetAddress(address);
    ShowMap();
}

void TMapPlacePane::PickPoint(double latitude, double longitude)
{
    FView->SetMarker(latitude, longitude, FMap->CompanyName());
    FMap->SetCoordinate(Text(latitude, longitude));
    ShowDetails();
}
