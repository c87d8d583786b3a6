#include "Branch.Map.fm.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "App.Session.h"
#include "Entry.Binder.h"
#include "Map.View.h"
#include "TA.Map.h"
#include "UI.Icons.h"

namespace {
// "lat,long" as the map object and the record hold it; false for another
// text.
bool BranchMapParse(const QString& text, double& latitude, double& longitude)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return false;
    bool a = false, b = false;
    latitude = parts[0].trimmed().toDouble(&a);
    longitude = parts[1].trimmed().toDouble(&b);
    return a && b && latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}

QString BranchMapText(double latitude, double longitude)
{
    return QString::asprintf("%.6f,%.6f", latitude, longitude);
}
} // namespace

TfmBranchMap::TfmBranchMap(QWidget* owner)
    : TfmBranchMap(owner, QString(), nullptr, std::make_shared<TMap>(TAppSession::Broker(), TGeocoders::Current()))
{
}

TfmBranchMap::TfmBranchMap(QWidget* owner, const QString& coordinate, TGeoCoordinatePersist persist, std::shared_ptr<TMap> map)
    : QDialog(owner)
    , FPersist(std::move(persist))
    , FMap(std::move(map))
{
    setObjectName(QStringLiteral("fmBranchMap"));
    setWindowTitle(QStringLiteral("Map"));
    auto* layout = new QVBoxLayout(this);
    auto* search = new QHBoxLayout();
    FAddressBox = new QPlainTextEdit(this);
    FAddressBox->setObjectName(QStringLiteral("edAddress"));
    FAddressBox->setPlaceholderText(QStringLiteral("Address to look for"));
    FAddressBox->setFixedHeight(FAddressBox->fontMetrics().height() * 3 + 12);
    FAddressBox->installEventFilter(this);
    auto* searchButton = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.Find")), QStringLiteral("Search"), this);
    searchButton->setObjectName(QStringLiteral("btnSearch"));
    connect(searchButton, &QPushButton::clicked, this, &TfmBranchMap::Search);
    search->addWidget(FAddressBox, 1);
    search->addWidget(searchButton, 0, Qt::AlignTop);
    layout->addLayout(search);
    FView = new TMapView(this);
    FView->setObjectName(QStringLiteral("Map"));
    layout->addWidget(FView, 1);
    connect(FView, &TMapView::Clicked, this, &TfmBranchMap::PickPoint);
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
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto* confirm = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Dialog.OK")), QStringLiteral("Confirm"), this);
    confirm->setObjectName(QStringLiteral("btnConfirm"));
    confirm->setDefault(true);
    auto* cancel = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.CancelDoc")), QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(confirm, &QPushButton::clicked, this, &TfmBranchMap::Confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(900, 640);

    FMap->SetCoordinate(coordinate);
    ShowMap();
}

void TfmBranchMap::ShowMap()
{
    double latitude = 0, longitude = 0;
    BranchMapParse(FMap->Coordinate(), latitude, longitude);
    FView->SetMarker(latitude, longitude, FMap->CompanyName());
    ShowDetails();
}

void TfmBranchMap::ShowDetails()
{
    FCoordinate->setText(TMapView::CoordinateText(FView->Latitude(), FView->Longitude()));
    FAddress->setText(FMap->Address());
}

void TfmBranchMap::Search()
{
    const QString address = FAddressBox->toPlainText().trimmed();
    if (address.isEmpty())
        return;
    FMap->SetAddress(address);
    ShowMap();
}

void TfmBranchMap::PickPoint(double latitude, double longitude)
{
    FView->SetMarker(latitude, longitude, FMap->CompanyName());
    FMap->SetCoordinate(BranchMapText(latitude, longitude));
    ShowDetails();
}

void TfmBranchMap::Confirm()
{
    double latitude = 0, longitude = 0;
    if (FPersist && BranchMapParse(FMap->Coordinate(), latitude, longitude))
        FPersist(latitude, longitude);
    accept();
}

TEF_Branch::TEF_Branch(QWidget* owner)
    : THRCodeTableEntry(owner, QStringLiteral("TEF_Branch"), QStringLiteral("Branch"))
    , FMap(std::make_shared<TMap>(TAppSession::Broker(), TGeocoders::Current()))
{
    auto* position = new QHBoxLayout();
    FCoordinate = new QLineEdit(this);
    FCoordinate->setObjectName(QStringLiteral("edGeoCoordinate"));
    FCoordinate->setMaximumWidth(FCoordinate->fontMetrics().horizontalAdvance(QStringLiteral("-90.000000,-180.000000")) + 24);
    FMapButton = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Map.Location")), QStringLiteral("Map"), this);
    FMapButton->setObjectName(QStringLiteral("btnMap"));
    connect(FMapButton, &QPushButton::clicked, this, &TEF_Branch::OpenMap);
    position->addWidget(FCoordinate);
    position->addWidget(FMapButton);
    position->addStretch(1);
    const int r = Fields()->rowCount();
    auto* label = new QLabel(QStringLiteral("Coordinate:"), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Fields()->addWidget(label, r, 0);
    Fields()->addLayout(position, r, 1);
    FRadius = new QLineEdit(this);
    FRadius->setObjectName(QStringLiteral("edRadius"));
    FRadius->setMaximumWidth(FRadius->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    auto* radius = new QLabel(QStringLiteral("Radius (meter):"), this);
    radius->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Fields()->addWidget(radius, r + 1, 0);
    Fields()->addWidget(FRadius, r + 1, 1, Qt::AlignLeft);
}

void TEF_Branch::BindEditors(TEntryFormBinder& binder)
{
    THRCodeTableEntry::BindEditors(binder);
    binder.Bind(FCoordinate, QStringLiteral("GeoCoordinate"));
    binder.Bind(FRadius, QStringLiteral("Radius"));
    FBinder = &binder;
}

std::unique_ptr<TfmBranchMap> TEF_Branch::NewMapDialog()
{
    // Only while the record is being edited: the read-only editor of
    // Browse takes no place.
    if (!HREditing(FBinder))
        return nullptr;
    QLineEdit* edit = FCoordinate;
    TEntryFormBinder* binder = FBinder;
    return std::make_unique<TfmBranchMap>(nullptr, FCoordinate->text(), [edit, binder](double latitude, double longitude) {
        edit->setText(BranchMapText(latitude, longitude));
        binder->WidgetChanged(edit);
    }, FMap);
}

void TEF_Branch::OpenMap()
{
    if (auto dialog = NewMapDialog())
        dialog->exec();
}
