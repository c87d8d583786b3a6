#include "TA.Location.Wizard.fm.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Dialog.Service.h"
#include "Payroll.ResStr.TA.h"
#include "TA.Calendar.Tools.h"
#include "TA.Location.Map.fm.h"
#include "TA.Location.Processor.h"
#include "TA.Map.h"
#include "TA.Schedule.Patterns.h"
#include "TA.WorkSchedule.h"
#include "UI.Icons.h"

namespace {
enum { kPlaceCoordinate, kPlaceDescription, kPlaceRadius };

QSpinBox* LocationWizardRadiusBox(QWidget* parent, int value)
{
    auto* box = new QSpinBox(parent);
    box->setRange(0, 9999999);
    box->setValue(value);
    box->setFrame(false);
    return box;
}
} // namespace

TfmLocationWizard::TfmLocationWizard(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmLocationWizard"));
    setWindowTitle(QStringLiteral("Traveller Location Wizard"));
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    options->addWidget(new QLabel(QStringLiteral("Options:"), this));
    FOptions = new QListWidget(this);
    FOptions->setObjectName(QStringLiteral("rgOptions"));
    FOptions->addItems(TTASchedulePatterns::Kinds(false));
    FOptions->setFixedWidth(FOptions->fontMetrics().horizontalAdvance(QStringLiteral("By Days of Month")) + 32);
    options->addWidget(FOptions, 1);
    body->addLayout(options);
    FPatterns = new TTASchedulePatterns(this, false);
    FPatterns->setObjectName(QStringLiteral("pcOptions"));
    body->addWidget(FPatterns, 1);

    auto* places = new QGroupBox(QStringLiteral("Places"), this);
    auto* placesLayout = new QVBoxLayout(places);
    FPlaces = new QTableWidget(0, 3, places);
    FPlaces->setObjectName(QStringLiteral("gv"));
    FPlaces->setHorizontalHeaderLabels({ QStringLiteral("Coordinate"), QStringLiteral("Description"), QStringLiteral("Radius (meter)") });
    FPlaces->horizontalHeader()->setSectionResizeMode(kPlaceDescription, QHeaderView::Stretch);
    FPlaces->setColumnWidth(kPlaceCoordinate, 190);
    FPlaces->setColumnWidth(kPlaceRadius, 110);
    FPlaces->verticalHeader()->setVisible(false);
    placesLayout->addWidget(FPlaces, 1);
    auto* tools = new QHBoxLayout;
    const auto tool = [this, places, tools](const char* name, const char* image, const char* caption, const char* hint) {
        auto* b = new QPushButton(TUIIcons::ThemeIcon(QLatin1String(image)), QLatin1String(caption), places);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QLatin1String(hint));
        tools->addWidget(b);
        return b;
    };
    auto* add = tool("btnAdd", "Edit.AddRow", "", "Add a place");
    auto* remove = tool("btnDelete", "Edit.DeleteRow", "", "Delete the focused place");
    auto* map = tool("btnMap", "Map.Location", "Map", "Pick the focused place on the map");
    tools->addStretch(1);
    placesLayout->addLayout(tools);
    places->setMinimumWidth(440);
    body->addWidget(places);
    outer->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* process = new QPushButton(QStringLiteral("Process"), this);
    process->setObjectName(QStringLiteral("btnProcess"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(process);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    connect(FOptions, &QListWidget::currentRowChanged, this, [this](int row) { SetOption(row); });
    connect(add, &QPushButton::clicked, this, [this] { AddPlace(); });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (FPlaces->currentRow() >= 0)
            FPlaces->removeRow(FPlaces->currentRow());
    });
    connect(map, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { ShowCoordinate(); }); });
    connect(FPlaces, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column == kPlaceCoordinate)
            TDialogs::Guard([this] { ShowCoordinate(); });
    });
    connect(process, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Process(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetOption(0);
    setMinimumSize(1180, 620);
    resize(1180, 620);
}

TfmLocationWizard::~TfmLocationWizard() = default;

void TfmLocationWizard::SetYear(int value)
{
    FYear = value;
    SetUp();
}

void TfmLocationWizard::SetEmployees(const QStringList& value)
{
    FEmployees = value;
    FEmployees.sort();
    FEmployeesSet = true;
    SetUp();
}

void TfmLocationWizard::SetUp()
{
    if (FYear == 0 || !FEmployeesSet)
        return;
    FMap = std::make_shared<TMap>(TAppSession::Broker(), TGeocoders::Current());
    FPatterns->SetYear(FYear);
}

void TfmLocationWizard::SetOption(int option)
{
    option = std::clamp(option, 0, FOptions->count() - 1);
    if (FOptions->currentRow() != option) {
        const QSignalBlocker quiet(FOptions);
        FOptions->setCurrentRow(option);
    }
    FPatterns->setCurrentIndex(option);
}

void TfmLocationWizard::AddPlace(const QString& coordinate, const QString& description, int radius)
{
    const int row = FPlaces->rowCount();
    FPlaces->insertRow(row);
    FPlaces->setItem(row, kPlaceCoordinate, new QTableWidgetItem(coordinate));
    FPlaces->setItem(row, kPlaceDescription, new QTableWidgetItem(description));
    FPlaces->setCellWidget(row, kPlaceRadius, LocationWizardRadiusBox(FPlaces, radius));
    FPlaces->setCurrentCell(row, kPlaceDescription);
}

void TfmLocationWizard::ShowCoordinate()
{
    const int row = FPlaces->currentRow();
    if (row < 0 || !FMap)
        return;
    auto* radius = static_cast<QSpinBox*>(FPlaces->cellWidget(row, kPlaceRadius));
    if (const QString coordinate = FPlaces->item(row, kPlaceCoordinate)->text().trimmed(); !coordinate.isEmpty())
        FMap->SetCoordinate(coordinate);
    TfmLocation dialog(this);
    dialog.SetMap(FMap);
    dialog.SetDescription(FPlaces->item(row, kPlaceDescription)->text());
    dialog.SetRadius(radius->value());
    if (!TDialogs::Current()->ShowDialog(dialog))
        return;
    const QSignalBlocker quiet(FPlaces);
    FPlaces->item(row, kPlaceCoordinate)->setText(dialog.Coordinate());
    FPlaces->item(row, kPlaceDescription)->setText(dialog.Description());
    radius->setValue(dialog.Radius());
}

void TfmLocationWizard::Process()
{
    if (FPlaces->rowCount() == 0) {
        reject();
        return;
    }
    bool empty = false;
    if (FPatterns->IsCustom() && (FPatterns->Custom()->Dates(empty), empty))
        RaiseResString(rc_CalendarDateCannotBeEmpty);
    TLocation_Processor processor(FYear);
    const std::unique_ptr<TWorkSchedule> pattern = FPatterns->Schedule();
    for (TDateTime d = processor.GetDate(); !d.IsNull() && d <= TDateTime::EncodeDate(FYear, 12, 31); d = d.AddDays(1))
        for (int row = 0; row < FPlaces->rowCount(); ++row) {
            const QString coordinate = FPlaces->item(row, kPlaceCoordinate)->text().trimmed();
            processor.AddItem(d, *pattern, coordinate.isEmpty() ? QStringLiteral("0, 0") : coordinate, FPlaces->item(row, kPlaceDescription)->text(),
                static_cast<QSpinBox*>(FPlaces->cellWidget(row, kPlaceRadius))->value());
        }
    TTAScheduleRun(TAppSession::Broker(), FYear)
        .Run(processor, FEmployees, LoadResString(rc_GenerateLocation),
            [](const QString& e) { return FormatResString(rc_GeneratingLocationForEmployee, { e }); },
            [](TLocation_Processor& p, const QString&) { p.Process(); });
    reject();
}
