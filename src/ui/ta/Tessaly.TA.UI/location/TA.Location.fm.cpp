#include "TA.Location.fm.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "App.Session.h"
#include "BO.Binding.h"
#include "BO.Subject.h"
#include "Dialog.Service.h"
#include "Entry.FormSet.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Map.Place.Pane.h"
#include "Payroll.ResStr.TA.h"
#include "Progress.Window.h"
#include "TA.Calendar.Confirmation.fm.h"
#include "TA.Location.Map.fm.h"
#include "TA.Location.Processor.h"
#include "TA.Map.h"
#include "UI.Icons.h"

namespace {
// The colours of the page (the band's in RGB).
const QColor kLocationBandFill(0xf4, 0xe5, 0xf4);
const QColor kLocationBandBorder(0x95, 0x00, 0x96);
const QColor kLocationRest(0xff, 0x80, 0x00);
const QColor kLocationHoliday(0xff, 0xa8, 0xb5);
const QColor kLocationSpecial(0xfc, 0x45, 0x03);
const QColor kLocationRestLegend(0xfc, 0x6a, 0x03);
const QColor kLocationGreen(0x00, 0x80, 0x00);
} // namespace

class TfmLocationNew::TObserver : public TInterfacedObject, public virtual IObserver {
public:
    explicit TObserver(TfmLocationNew* form)
        : FForm(form)
    {
    }
    void Update(const ISubjectPtr&) override
    {
        if (FForm)
            FForm->Repaint();
    }
    TfmLocationNew* FForm;
};

TfmLocationNew::TfmLocationNew(QWidget* owner)
    : QWidget(owner)
    , FObserver(std::make_shared<TObserver>(this))
{
    setObjectName(QStringLiteral("fmLocationNew"));
    setWindowTitle(QStringLiteral("New Location"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* tools = new QHBoxLayout;
    FMapButton = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Map.Location")), QStringLiteral("Map"), this);
    FMapButton->setObjectName(QStringLiteral("btnMap"));
    FMapButton->setToolTip(QStringLiteral("Move the focused row's place on the map"));
    FClearAll = new QPushButton(QStringLiteral("Clear All"), this);
    FClearAll->setObjectName(QStringLiteral("btnClearAll"));
    FClearAll->setToolTip(QStringLiteral("Clear the places of a date range from today on"));
    tools->addWidget(FMapButton);
    tools->addWidget(FClearAll);
    tools->addStretch(1);
    auto* hint = new QLabel(QStringLiteral("Select days on the calendar to give them a place."), this);
    hint->setObjectName(QStringLiteral("lblHint"));
    tools->addWidget(hint);
    left->addLayout(tools);
    FNavigator = new TGridYearNavigator(this);
    FNavigator->setObjectName(QStringLiteral("CalNav"));
    left->addWidget(FNavigator, 1);
    auto* legend = new QHBoxLayout;
    for (const auto& [name, text, colour] : { std::tuple { "lblLocation", "Location Allocated", kLocationBandBorder },
             std::tuple { "lblRest", "&Rest Day", kLocationRestLegend }, std::tuple { "lblHoliday", "&Public Holiday", QColor(Qt::red) },
             std::tuple { "lblWorking", "&Working Day", kLocationGreen } }) {
        auto* l = new QLabel(QString::fromLatin1(text).remove(u'&'), this);
        l->setObjectName(QLatin1String(name));
        l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour.name()));
        legend->addWidget(l);
    }
    legend->addStretch(1);
    left->addLayout(legend);
    layout->addLayout(left, 1);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->setFixedWidth(440);
    layout->addWidget(FGrid, 0);

    FNavigator->SetDayPainter([this](TDateTime day, TGridCellStyle& style) {
        const TDayLook look = LookOf(day);
        style.Foreground = look.Text;
        style.Background = look.Banded ? QColor() : look.Background;
        return true;
    });
    FNavigator->SetDayBander([this](TDateTime day, TGridYearNavigator::TDayBand& band) {
        const TDayLook look = LookOf(day);
        band = look.Band;
        return look.Banded;
    });
    connect(FNavigator, &TGridYearNavigator::DaysClicked, this, [this] { TDialogs::Guard([this] { CalNavClick(); }); });
    connect(FMapButton, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { ShowCoordinate(); }); });
    connect(FGrid->Table(), &QTableView::doubleClicked, this, [this](const QModelIndex& cell) {
        if (const TGridModel* model = FSet ? FSet->Model() : nullptr; model && model->Column(cell.column()).FieldName == QLatin1String("GeoCoordinate"))
            TDialogs::Guard([this] { ShowCoordinate(); });
    });
    connect(FClearAll, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { ClearAll(); }); });
}

TfmLocationNew::~TfmLocationNew()
{
    FObserver->FForm = nullptr;
    if (const auto subject = std::dynamic_pointer_cast<ISubject>(FBO))
        subject->Detach(FObserver);
}

TGridColumns TfmLocationNew::FormSetColumns()
{
    TGridColumns columns;
    const auto column = [&columns](const char* field, const char* caption, bool visible, bool readOnly, int width) {
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        c.Visible = visible;
        c.ReadOnly = readOnly;
        c.Width = width;
        columns.push_back(c);
        return &columns.back();
    };
    column("DayOfTheWeek", "Day", false, true, 80);
    column("CalDate", "Date", true, false, 86)->Footer = TGridFooterKind::Count;
    column("GeoCoordinate", "Coordinate", true, false, 150);
    column("Description", "Description", true, false, 80);
    column("Radius", "Radius (meter)", true, false, 94);
    column("UpdateStatus", "Update Status", false, true, 60)->Customisable = false;
    return columns;
}

void TfmLocationNew::SetYear(int value)
{
    FYear = value;
    SetUp();
}

void TfmLocationNew::SetCode(const QString& value)
{
    FCode = value;
    SetUp();
}

void TfmLocationNew::SetBO(const IBOPtr& bo)
{
    const IBO_TA_LocationPtr location = std::dynamic_pointer_cast<IBO_TA_Location>(bo);
    if (location == FBO)
        return;
    if (const auto old = std::dynamic_pointer_cast<ISubject>(FBO))
        old->Detach(FObserver);
    FBO = location;
    if (const auto subject = std::dynamic_pointer_cast<ISubject>(FBO))
        subject->Attach(FObserver);
    Repaint();
}

void TfmLocationNew::SetGridFormSet(TGridFormSet& set)
{
    FSet = &set;
    // A cancel reads the rows anew into another object.
    SetBO(set.BO());
}

void TfmLocationNew::SetUp()
{
    if (FSetUp || FYear == 0 || FCode.isEmpty())
        return;
    FSetUp = true;
    FMap = std::make_shared<TMap>(TAppSession::Broker(), TGeocoders::Current());
    setWindowTitle(QStringLiteral("%1 - %2").arg(FCode).arg(FYear));
    FNavigator->SetYear(FYear);
    FNavigator->ClearSelection();
    ReadCalendar();
    Repaint();
}

void TfmLocationNew::ReadCalendar()
{
    FCalendar.clear();
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    const IBOBindingPtr binding = broker ? TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("TA.WorkCalendar.OPF")) : nullptr;
    if (!binding)
        return;
    binding->Params()
        .Set(QStringLiteral("Employee"), TVariant(FCode))
        .Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(FYear, 1, 1)))
        .Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(FYear, 12, 31)));
    const IBOPtr calendar = binding->Load();
    const IMemDataSetPtr rows = calendar->DataStore()->Rows();
    for (int r = 0; r < rows->RecordCount(); ++r) {
        rows->SetRecNo(r);
        const TVariant date = rows->FieldByName(QStringLiteral("CalDate"))->AsVariant();
        const TVariant type = rows->FieldByName(QStringLiteral("DayType"))->AsVariant();
        const TVariant session = rows->FieldByName(QStringLiteral("Session"))->AsVariant();
        if (!date.IsNull())
            FCalendar[date.AsDateTime().Days()] = { type.IsNull() ? 0 : type.AsInteger(), !session.IsNull() && !session.AsString().trimmed().isEmpty() };
    }
}

void TfmLocationNew::Repaint()
{
    FLocated.clear();
    if (FBO)
        for (const auto& [guid, item] : FBO->GetItems())
            if (item && !item->GetCalDate().IsNull())
                FLocated.insert(item->GetCalDate().Days());
    FNavigator->update();
}

bool TfmLocationNew::Located(TDateTime day) const
{
    return FLocated.count(day.Days()) > 0 || FNavigator->IsSelected(day);
}

void TfmLocationNew::BandEnds(TDateTime day, const std::function<bool(TDateTime)>& located, bool& roundStart, bool& roundEnd)
{
    const QDate d = day.ToDate();
    // The navigator's weeks start on Monday.
    roundStart = !located(day.AddDays(-1)) || d.day() == 1 || d.dayOfWeek() == 1;
    roundEnd = !located(day.AddDays(1)) || d.day() == d.daysInMonth() || d.dayOfWeek() == 7;
}

TfmLocationNew::TDayLook TfmLocationNew::LookOf(TDateTime day) const
{
    TDayLook look;
    look.Text = Qt::gray;
    look.Background = Qt::white;
    QColor border = Qt::white;
    if (Located(day)) {
        look.Banded = true;
        look.Background = kLocationBandFill;
        border = kLocationBandBorder;
        BandEnds(day, [this](TDateTime d) { return Located(d); }, look.Band.RoundStart, look.Band.RoundEnd);
    }
    if (const auto it = FCalendar.find(day.Days()); it != FCalendar.end()) {
        const auto [type, session] = it->second;
        if (type == 1) {
            look.Text = kLocationRest;
        } else if (type == 2) {
            look.Text = Qt::red;
            look.Background = kLocationHoliday;
            if (border == QColor(Qt::white))
                border = kLocationHoliday;
        } else if (type == 3 && session) {
            look.Text = Qt::black;
        } else if (type >= 4 && type <= 6) {
            look.Text = kLocationSpecial;
        }
    }
    look.Band.Fill = look.Background;
    look.Band.Border = border;
    return look;
}

void TfmLocationNew::EnsureEditing()
{
    if (FSet && FSet->Mode() == TFormSetMode::Browse)
        FSet->Execute(QLatin1String(TEntryFormSet::Edit));
}

void TfmLocationNew::CalNavClick()
{
    const std::vector<TDateTime> days = FNavigator->SelectedDays();
    if (FYear < TAppClock::Today().Year() || days.empty() || !FBO) {
        FNavigator->ClearSelection();
        return;
    }
    // The dialog starts from no place: the days get a place of their own.
    FMap->SetCoordinate(QString());
    TLocation_Processor processor(FYear);
    TfmLocation dialog(this);
    dialog.SetMap(FMap);
    if (TDialogs::Current()->ShowDialog(dialog)) {
        for (const TDateTime day : days)
            if (day.DateOnly() >= processor.GetDate())
                processor.AddItem(day.DateOnly(), dialog.Coordinate(), dialog.Description(), dialog.Radius());
        EnsureEditing();
        const std::shared_ptr<IProgressSink> progress = TProgressWindows::New(this);
        TProgressScope scope(*progress, LoadResString(rc_GenerateLocation));
        progress->SetText(FormatResString(rc_GeneratingLocationForEmployee, { FCode }));
        processor.SetBO(FBO);
        processor.Process();
        if (FSet && FSet->Model())
            FSet->Model()->Refresh();
    }
    FNavigator->ClearSelection();
    Repaint();
}

void TfmLocationNew::ShowCoordinate()
{
    TGridModel* model = FSet ? FSet->Model() : nullptr;
    if (!FBO || !model || model->RowCount() == 0)
        return;
    const int row = std::max(0, FGrid->CurrentRow());
    const IMemDataSetPtr rows = FBO->DataStore()->Rows();
    rows->SetRecNo(model->SourceRow(row));
    const TVariant coordinate = FBO->GetFieldValue(QStringLiteral("GeoCoordinate"));
    FMap->SetCoordinate(coordinate.IsNull() ? QString() : coordinate.AsString());
    TfmLocation dialog(this);
    dialog.SetMap(FMap);
    dialog.SetDescription(FBO->GetDescription());
    dialog.SetRadius(FBO->GetRadius());
    const int source = model->SourceRow(row);
    const IBO_TA_LocationPtr bo = FBO;
    // A point confirmed goes straight into the row, whatever else the
    // dialog leaves as it was.
    dialog.SetCoordinatePersist([this, bo, source](double latitude, double longitude) {
        EnsureEditing();
        bo->DataStore()->Rows()->SetRecNo(source);
        const auto cursor = IntfCast<IDataStoreController>(bo);
        cursor->Edit();
        bo->SetFieldValue(QStringLiteral("GeoCoordinate"), TVariant(TMapPlacePane::Text(latitude, longitude)));
        cursor->Post();
    });
    if (TDialogs::Current()->ShowDialog(dialog)) {
        bo->DataStore()->Rows()->SetRecNo(source);
        if (dialog.Description() != bo->GetDescription() || dialog.Radius() != bo->GetRadius()) {
            EnsureEditing();
            const auto cursor = IntfCast<IDataStoreController>(bo);
            cursor->Edit();
            bo->SetDescription(dialog.Description());
            bo->SetRadius(dialog.Radius());
            cursor->Post();
        }
    }
    model->Refresh();
    Repaint();
}

void TfmLocationNew::ClearAll()
{
    if (!FBO)
        return;
    TfmCalendarConfirmation confirm(this);
    confirm.SetYear(FYear);
    confirm.SetType(QChar(u'L'));
    if (!TDialogs::Current()->ShowDialog(confirm))
        return;
    TLocation_Processor processor(FYear);
    for (TDateTime d = confirm.DateFrom().DateOnly(); d <= confirm.DateTo().DateOnly(); d = d.AddDays(1))
        if (d >= processor.GetDate())
            processor.AddItem(d, QString(), QString(), 0);
    EnsureEditing();
    const std::shared_ptr<IProgressSink> progress = TProgressWindows::New(this);
    TProgressScope scope(*progress, LoadResString(rc_ClearLocation));
    progress->SetText(FormatResString(rc_ClearingLocationForEmployee, { FCode }));
    processor.SetBO(FBO);
    processor.Clear();
    if (FSet && FSet->Model())
        FSet->Model()->Refresh();
    Repaint();
}
