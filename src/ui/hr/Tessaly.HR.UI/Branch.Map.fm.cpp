/*
 * Adds a coordinate and a radius to the code table entry and lets the coordinate be chosen on a
 * map. The editor and the dialogs it opens share one TMap: the dialog starts from the text of the
 * coordinate box, its pane works on that TMap, and Confirm reads the place back from it. The
 * dialog knows nothing of the record and only calls the function it was given, which fills the box
 * and tells the binder. That binder arrives through BindEditors and also decides whether the map
 * may be opened.
 */
#include "Branch.Map.fm.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "App.Session.h"
#include "Entry.Binder.h"
#include "Map.Place.Pane.h"
#include "TA.Map.h"
#include "UI.Icons.h"

// Opened this way the dialog has a map object of its own, an empty coordinate and no persister, so
// Confirm only closes it.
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
    FPane = new TMapPlacePane(this, FMap);
    layout->addWidget(FPane, 1);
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

    // The pane shares FMap, so the coordinate has to be in place before ShowMap draws from it.
    FMap->SetCoordinate(coordinate);
    FPane->ShowMap();
}

TMapView* TfmBranchMap::MapView() const { return FPane->MapView(); }
QPlainTextEdit* TfmBranchMap::AddressBox() const { return FPane->AddressBox(); }
QLabel* TfmBranchMap::CoordinateLabel() const { return FPane->CoordinateLabel(); }
QLabel* TfmBranchMap::AddressLabel() const { return FPane->AddressLabel(); }
void TfmBranchMap::Search() { FPane->Search(); }
void TfmBranchMap::PickPoint(double latitude, double longitude) { FPane->PickPoint(latitude, longitude); }

void TfmBranchMap::Confirm()
{
    // A place that does not parse is not written, so the zeros set here never reach the persister;
    // the dialog still closes as accepted.
    double latitude = 0, longitude = 0;
    if (FPersist && TMapPlacePane::Parse(FMap->Coordinate(), latitude, longitude))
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
    // Wide enough for the longest coordinate with six decimals, both signs included, plus some
    // room for the frame.
    FCoordinate->setMaximumWidth(FCoordinate->fontMetrics().horizontalAdvance(QStringLiteral("-90.000000,-180.000000")) + 24);
    FMapButton = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Map.Location")), QStringLiteral("Map"), this);
    FMapButton->setObjectName(QStringLiteral("btnMap"));
    connect(FMapButton, &QPushButton::clicked, this, &TEF_Branch::OpenMap);
    position->addWidget(FCoordinate);
    position->addWidget(FMapButton);
    position->addStretch(1);
    // Taken once, before anything is added: the coordinate goes to row r and the radius to r + 1,
    // below the rows of the base class.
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
    // Only the address is kept, so the binder must outlive any use of the map button.
    FBinder = &binder;
}

std::unique_ptr<TfmBranchMap> TEF_Branch::NewMapDialog()
{
    // Only while the record is being edited: the read-only editor of
    // Browse takes no place.
    if (!HREditing(FBinder))
        return nullptr;
    // The persister captures these two pointers instead of the editor itself; the dialog must
    // therefore be confirmed while both still exist.
    QLineEdit* edit = FCoordinate;
    TEntryFormBinder* binder = FBinder;
    return std::make_unique<TfmBranchMap>(nullptr, FCoordinate->text(), [edit, binder](double latitude, double longitude) {
        edit->setText(TMapPlacePane::Text(latitude, longitude));
        // Text set by code does not raise Qt's textEdited signal, so the binder is told of the
        // change explicitly.
        binder->WidgetChanged(edit);
    }, FMap);
}

void TEF_Branch::OpenMap()
{
    // exec returns only when the dialog is closed, and the dialog is destroyed right after; a null
    // result means the record is not being edited.
    if (auto dialog = NewMapDialog())
        dialog->exec();
}
