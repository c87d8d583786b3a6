/*
 * Lets the user choose a point on a map, with a radius and a description, either from a branch
 * record or by searching. SetMap supplies the shared TMap and creates the pane that works on the
 * same object, so a coordinate set by the dialog or by the pane is seen by both. Until SetMap has
 * run there is no pane, and the handlers that need it do nothing. Callers read the result through
 * the getters, or receive the coordinate through FPersist when Confirm runs.
 */
#include "TA.Location.Map.fm.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Map.Place.Pane.h"
#include "Map.View.h"
#include "TA.Map.h"
#include "UI.Icons.h"

TfmLocation::TfmLocation(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmLocation"));
    setWindowTitle(QStringLiteral("Map"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FGPSType = new QComboBox(this);
    FGPSType->setObjectName(QStringLiteral("cbGPSType"));
    FGPSType->addItems({ QStringLiteral("Branch"), QStringLiteral("Custom") });
    form->addRow(QStringLiteral("GPS Type:"), FGPSType);
    FBranch = new TLookupEdit(this);
    FBranch->setObjectName(QStringLiteral("edBranch"));
    FBranch->setMinimumWidth(260);
    FBranchCaption = new QLabel(QStringLiteral("Branch:"), this);
    form->addRow(FBranchCaption, FBranch);
    FRadius = new QSpinBox(this);
    FRadius->setObjectName(QStringLiteral("edRadius"));
    FRadius->setRange(0, 9999999);
    FRadius->setValue(60);
    FRadius->setSuffix(QStringLiteral(" m"));
    FRadius->setMinimumWidth(120);
    form->addRow(QStringLiteral("Radius:"), FRadius);
    FDescription = new QLineEdit(this);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setMaxLength(160);
    form->addRow(QStringLiteral("Description:"), FDescription);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* confirm = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Dialog.OK")), QStringLiteral("Confirm"), this);
    confirm->setObjectName(QStringLiteral("btnConfirm"));
    confirm->setDefault(true);
    auto* cancel = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.CancelDoc")), QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(confirm, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Confirm(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FGPSType, &QComboBox::currentIndexChanged, this, &TfmLocation::SetGPSType);
    connect(FBranch, &TLookupEdit::ValueChanged, this, [this](const QString& code) { TDialogs::Guard([this, code] { ChooseBranch(code); }); });
    // Typing, SetRadius and ChooseBranch all change the radius through this spin box, so the
    // handler is what keeps the map in step. Before SetMap the value just waits in the box.
    connect(FRadius, &QSpinBox::valueChanged, this, [this](int metres) {
        if (FPane) {
            FPane->SetRadius(metres);
            FPane->MapView()->ZoomToMarker();
        }
    });
    resize(900, 680);
}

// Takes a share of the map, which must not be null, and rebuilds everything that depends on it. It
// may be called again with another map.
void TfmLocation::SetMap(std::shared_ptr<TMap> map)
{
    FMap = std::move(map);
    {
        // The box starts empty: the default branch is not chosen for the
        // user (it would replace the caller's description and radius).
        const QSignalBlocker quiet(FBranch);
        if (const IDataSnapBrokerPtr broker = TAppSession::Broker(); broker && TLookupFactory::IsRegistered(QStringLiteral("Branch.LP")))
            FBranch->SetLookup(TLookupFactory::NewLP(QStringLiteral("Branch.LP")), broker);
        FBranch->SetValue(QString());
    }
    // A place never set is the map's origin.
    if (FMap->Coordinate().trimmed().isEmpty())
        FMap->SetCoordinate(QStringLiteral("0, 0"));
    // Deleting the old pane also takes it out of the layout, so a second call does not leave two
    // panes one above the other.
    delete FPane;
    FPane = new TMapPlacePane(this, FMap);
    FPane->setObjectName(QStringLiteral("MapPane"));
    // Under the settings, above the buttons.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, FPane, 1);
    connect(FPane, &TMapPlacePane::PlaceChanged, this, [this] { ShowAddress(); });
    // Hands over a radius that was set before the pane existed, when the spin box's handler had
    // nothing to update.
    FPane->SetRadius(FRadius->value());
    FPane->ShowMap();
    // Run again for the new pane, which has not yet been told whether its search box should show.
    SetGPSType(FGPSType->currentIndex());
}

void TfmLocation::SetDescription(const QString& value) { FDescription->setText(value); }

void TfmLocation::SetRadius(int value)
{
    // The spin box limits the value to its range, so -5 is stored as 0, and Radius returns the
    // limited value.
    FRadius->setValue(value);
}

QString TfmLocation::Coordinate() const { return FMap ? FMap->Coordinate() : QString(); }
QString TfmLocation::Description() const { return FDescription->text(); }
int TfmLocation::Radius() const { return FRadius->value(); }

// Serves both as the combo's slot and as a setter. Type 0 shows the branch box, type 1 the pane's
// search.
void TfmLocation::SetGPSType(int type)
{
    {
        // Without the blocker, setting a different index from code would emit currentIndexChanged
        // and enter this method a second time.
        const QSignalBlocker quiet(FGPSType);
        FGPSType->setCurrentIndex(type);
    }
    FBranchCaption->setVisible(type == 0);
    FBranch->setVisible(type == 0);
    if (FPane)
        FPane->SetSearchVisible(type == 1);
}

// Replaces radius, description and coordinate with those of the branch. An empty code, or a branch
// that cannot be loaded, returns early and leaves the user's values alone.
void TfmLocation::ChooseBranch(const QString& code)
{
    if (code.trimmed().isEmpty() || !FMap || !FPane)
        return;
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, TAppSession::Broker(), QStringLiteral("HR.Branch.OPF"));
    if (!binding)
        throw EUserError(QStringLiteral("HR.Branch.OPF is not in this build"));
    binding->Params().Set(QStringLiteral("Code"), TVariant(code.trimmed()));
    const IBOPtr branch = binding->Load();
    if (!branch || !branch->IsFilled())
        return;
    const auto text = [&branch](const char* field) {
        return branch->IsNull(QLatin1String(field)) ? QString() : branch->GetFieldValue(QLatin1String(field)).AsString();
    };
    // A branch without a radius gives 0, not the box's starting value of 60.
    FRadius->setValue(branch->IsNull(QStringLiteral("Radius")) ? 0 : branch->GetFieldValue(QStringLiteral("Radius")).AsInteger());
    FDescription->setText(text("Description"));
    FMap->SetCoordinate(text("GeoCoordinate"));
    // Comes after SetCoordinate so that the pane shows the branch's point; the radius change above
    // still zoomed to the previous one.
    FPane->ShowMap();
}

void TfmLocation::ShowAddress()
{
    // A point with no address found: the lookup is not to be had (no
    // service, a refused key, the service down); the point still counts.
    if (FPane && FMap && FPane->Placed() && FMap->Address().isEmpty())
        FPane->AddressLabel()->setText(QStringLiteral("(the address lookup is unavailable)"));
}

void TfmLocation::Confirm()
{
    // FPersist is optional and is called only when the coordinate parses into two numbers. If it
    // throws, accept is not reached and the dialog stays open with the user's input.
    double latitude = 0, longitude = 0;
    if (FPersist && FMap && TMapPlacePane::Parse(FMap->Coordinate(), latitude, longitude))
        FPersist(latitude, longitude);
    accept();
}
