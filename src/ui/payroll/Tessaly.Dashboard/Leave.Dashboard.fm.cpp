/*
 * Shows leave figures for a chosen date as tiles, a stacked attendance chart and two rankings of
 * employees by leave days. The constructor builds all widgets first and then calls RefreshData,
 * which loads FData, the state the rest of the form works from. ShowWindow displays its month or
 * year part, ShowChart asks the provider for attendance, and OpenDetails passes the records behind
 * a tile to a drill-down window. While FData is empty the display handlers return without changing
 * anything, so a form without a broker opens with its starting texts.
 */
#include "Leave.Dashboard.fm.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>
#include <QtCore/QHash>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "App.Clock.h"
#include "App.Session.h"
#include "Options.h"
#include "DataSnap.Session.h"
#include "Dashboard.GUI.h"
#include "Date.Edit.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Dashboard.DB.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.ResStr.Reports.h"
#include "ResourceString.h"

// Sums one leave type's days per employee within the date range, both end dates included, and
// ranks the result. Employees are told apart by their code, and the name is taken from their first
// matching record. With A 1, B 2 and A 0.5 the totals are A 1.5 and B 2, so B comes first.
std::vector<TTopEmployeeLeaveApp::TData> TTopEmployeeLeaveApp::Analyze(const TLeaveDashboardApps& apps) const
{
    std::vector<TData> out;
    // Maps an employee to a position in the result; a position stays valid when the vector grows,
    // where a pointer would not.
    QHash<QString, size_t> at;
    for (const TLeaveDashboardApp& a : apps) {
        if (a.LeaveType != FLeaveType || a.LeaveDate < FDateFrom || a.LeaveDate > FDateTo)
            continue;
        auto found = at.constFind(a.Employee);
        if (found == at.constEnd()) {
            // The position is taken before the push, when the size is still the index the new
            // entry will get.
            found = at.insert(a.Employee, out.size());
            out.push_back({ a.Employee, TBcd(), a.Name });
        }
        out[*found].TotalDays += a.LeaveDay;
    }
    // Most days first, then by name; entries equal in both keep the order in which they were first
    // read.
    std::stable_sort(out.begin(), out.end(), [](const TData& x, const TData& y) {
        if (x.TotalDays != y.TotalDays)
            return x.TotalDays > y.TotalDays;
        return x.Name < y.Name;
    });
    return out;
}

namespace {
// One colour for each bar set, in the order work, LT0, LT1, others.
const QColor kSeries[4] = { QColor(0x84, 0xDB, 0xD2), QColor(0x50, 0xB1, 0xC0), QColor(0x19, 0x72, 0x9E), QColor(0x1B, 0x48, 0x80) };

// A leave or head-count tile: image, caption, value (and employees).
struct TTileParts {
    QFrame* Panel;
    QLabel* Image;
    QLabel* Caption;
    QLabel* Value;
    QLabel* Pax;
};

// The stem forms the object names: "LT0" gives pnlLT0, imgLT0, lbLT0, edLT0 and edLT0Pax, so
// changing a stem renames all of them.
TTileParts Tile(QWidget* parent, const QString& stem, const QString& caption, const QString& image, bool pax)
{
    // Cleared first, so Pax is null for a tile built without an employee count.
    TTileParts t {};
    t.Panel = DashboardTile(parent, QStringLiteral("pnl") + stem);
    auto* g = new QGridLayout(t.Panel);
    g->setContentsMargins(10, 8, 10, 8);
    t.Image = DashboardImage(t.Panel, QStringLiteral("img") + stem, image, caption, 40);
    t.Caption = DashboardLabel(t.Panel, QStringLiteral("lb") + stem, caption, 15, true, kDashboardGrey, Qt::AlignCenter);
    t.Value = DashboardLabel(t.Panel, QStringLiteral("ed") + stem, QStringLiteral("0"), 21, true, Qt::black, Qt::AlignCenter);
    // The picture spans the caption and value rows; the employee count goes in a third row beneath
    // the value.
    g->addWidget(t.Image, 0, 0, 2, 1, Qt::AlignVCenter);
    g->addWidget(t.Caption, 0, 1);
    g->addWidget(t.Value, 1, 1);
    if (pax) {
        t.Pax = DashboardPaxLabel(t.Panel, QStringLiteral("ed%1Pax").arg(stem), 13, kDashboardGrey);
        g->addWidget(t.Pax, 2, 1);
    }
    g->setColumnStretch(1, 1);
    return t;
}

TGridColumn RankColumn(const char* field, const char* caption, bool visible)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = QLatin1String(caption);
    c.Visible = visible;
    c.ReadOnly = true;
    // An employee's name whole, however long.
    c.FitText = c.FieldName == QLatin1String("Name");
    return c;
}
} // namespace

// The order counts: the main layout must exist before BuildTiles and BuildGrids add their columns
// to it, left one first, and both must be done before RefreshData, which writes to the labels,
// pickers and grids they create.
TfmLVDashboard::TfmLVDashboard(QWidget* owner)
    : QWidget(owner)
{
    DashboardForm(this, QStringLiteral("fmLVDashboard"), QStringLiteral("Leave Dashboard"));
    FClicks = new TDashboardClicks(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(8);
    BuildTiles();
    BuildGrids();

    // Without a broker the provider stays null and RefreshData stops before loading.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        FDataProvider = std::make_shared<TDashboardDataProvider_LV>(*broker);
    const TDateTime date = TAppSession::WorkingDate();
    {
        // BuildTiles has already connected the date editor to RefreshData. Blocking its signals
        // here keeps the data from being loaded once by the new date and again by the call below.
        const QSignalBlocker quiet(FDate);
        FDate->setDate(date.ToDate());
    }
    RefreshData();
}

TfmLVDashboard::~TfmLVDashboard() = default;

// Builds the left column from top to bottom: the heading with its switch, the leave tiles beside
// the rates, the head counts, and the chart. Its connections at the end decide how much each
// control reloads.
void TfmLVDashboard::BuildTiles()
{
    auto* left = new QVBoxLayout();
    left->setSpacing(8);
    auto* top = new QHBoxLayout();
    FSummary = DashboardLabel(this, QStringLiteral("lbLeaveSummary"), QStringLiteral("Leave Summary"), 21, true, Qt::black);
    FSwitch = DashboardSwitch(this, Qt::black);
    QPushButton* refresh = DashboardRefreshButton(this);
    top->addWidget(FSummary);
    top->addStretch(1);
    top->addWidget(FSwitch);
    top->addWidget(refresh);
    left->addLayout(top);

    auto* leave = new QHBoxLayout();
    leave->setSpacing(8);
    // Each row carries the addresses of the members that receive the tile's labels, so the loop
    // can fill them. The row's index is also the tile number given to OpenDetails.
    const struct {
        const char* Stem;
        const char* Caption;
        const char* Image;
        QLabel** CaptionLabel;
        QLabel** Days;
        QLabel** Pax;
    } leaveTiles[] = {
        { "LT0", "LT0", "Dashboard.AL", &FLT0, &FLT0Days, &FLT0Pax },
        { "LT1", "LT1", "Dashboard.MC", &FLT1, &FLT1Days, &FLT1Pax },
        { "Others", "Others", "Dashboard.Others", &FOthers, &FOtherDays, &FOtherPax },
    };
    for (int i = 0; i < 3; ++i) {
        const auto& d = leaveTiles[i];
        const TTileParts t = Tile(this, QLatin1String(d.Stem), QLatin1String(d.Caption), QLatin1String(d.Image), true);
        *d.CaptionLabel = t.Caption;
        *d.Days = t.Value;
        *d.Pax = t.Pax;
        auto* action = new QAction(this);
        // Yields actOpenLT0Details, actOpenLT1Details and actOpenOtherDetails.
        action->setObjectName(i == 2 ? QStringLiteral("actOpenOtherDetails") : QStringLiteral("actOpen%1Details").arg(QLatin1String(d.Stem)));
        // The index is captured by value because the action fires long after the loop variable is
        // gone.
        connect(action, &QAction::triggered, this, [this, i] { TDialogs::Guard([&] { OpenDetails(i); }); });
        std::vector<QWidget*> clickable { t.Panel, t.Caption, t.Value, t.Pax };
        // The picture of the third tile is not bound itself, but a click on it is passed on to the
        // panel beneath, which is.
        if (i != 2)
            clickable.push_back(t.Image);
        FClicks->Bind(action, clickable);
        leave->addWidget(t.Panel, 1);
    }
    auto* rates = new QVBoxLayout();
    rates->setSpacing(8);
    {
        QFrame* absent = DashboardTile(this, QStringLiteral("pnlAbsent"));
        auto* h = new QHBoxLayout(absent);
        FAbsentCaption = DashboardLabel(absent, QStringLiteral("lbAbsent"), QStringLiteral("Absent"), 13, true, kDashboardGrey);
        FAbsentCaption->setToolTip(QStringLiteral("Total absent rate"));
        FAbsent = DashboardLabel(absent, QStringLiteral("edAbsent"), QStringLiteral("0%"), 17, true, QColor(0xE4, 0x2C, 0x3E), Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(FAbsentCaption);
        h->addWidget(FAbsent, 1);
        QFrame* turnover = DashboardTile(this, QStringLiteral("pnlTurnover"));
        auto* h2 = new QHBoxLayout(turnover);
        QLabel* caption = DashboardLabel(turnover, QStringLiteral("lbTurnover"), QStringLiteral("Turnover"), 13, true, kDashboardGrey);
        caption->setToolTip(QStringLiteral("Turnover Rate = (Resigned Employee / Total Employee) x 100"));
        FTurnover = DashboardLabel(turnover, QStringLiteral("edTurnover"), QStringLiteral("0%"), 17, true, Qt::black, Qt::AlignRight | Qt::AlignVCenter);
        h2->addWidget(caption);
        h2->addWidget(FTurnover, 1);
        rates->addWidget(absent, 1);
        rates->addWidget(turnover, 1);
    }
    leave->addLayout(rates, 1);
    left->addLayout(leave);

    auto* heads = new QHBoxLayout();
    heads->setSpacing(8);
    const struct {
        const char* Stem;
        const char* Caption;
        const char* Image;
        QLabel** Value;
    } headTiles[] = {
        { "Headcount", "Headcount", "Dashboard.Headcount", &FHeadcount },
        { "Join", "Joined", "Dashboard.Join", &FJoin },
        { "Confirm", "Confirmed", "Dashboard.Confirm", &FConfirm },
        { "Resign", "Resigned", "Dashboard.Resign", &FResign },
    };
    // These tiles have no employee count and no action; only the value label is kept for later
    // updates.
    for (const auto& d : headTiles) {
        const TTileParts t = Tile(this, QLatin1String(d.Stem), QLatin1String(d.Caption), QLatin1String(d.Image), false);
        *d.Value = t.Value;
        heads->addWidget(t.Panel, 1);
    }
    left->addLayout(heads);

    QFrame* chart = DashboardTile(this, QStringLiteral("pnlChart"));
    auto* v = new QVBoxLayout(chart);
    v->setContentsMargins(6, 6, 6, 6);
    auto* bar = new QHBoxLayout();
    FGrouping = new QCheckBox(QStringLiteral("Branch / Department"), chart);
    FGrouping->setObjectName(QStringLiteral("sw_Branch_Department"));
    // Although it sits in the chart's tile, the date governs all figures: a change reloads
    // everything through RefreshData.
    FDate = new TDateEdit(chart);
    FDate->setObjectName(QStringLiteral("edDate"));
    FDate->setCalendarPopup(true);
    FDate->setDisplayFormat(TDisplayFormat::Date());
    FDate->setMinimumWidth(120);
    // Makes an empty date possible, which is why RefreshData tests for one before loading.
    DateEdit::AddClearAndToday(FDate);
    bar->addWidget(FGrouping);
    bar->addStretch(1);
    bar->addWidget(FDate);
    v->addLayout(bar);
    // Must come before the chart view, which is given FChart and takes ownership of it.
    BuildChart();
    auto* view = new QChartView(FChart, chart);
    view->setObjectName(QStringLiteral("stackChart"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    v->addWidget(view, 1);
    left->addWidget(chart, 1);
    // The cast holds because the constructor installs a QHBoxLayout before calling this method.
    static_cast<QHBoxLayout*>(layout())->addLayout(left, 1);

    // The month and year switch only redraws loaded figures, the grouping box asks for attendance
    // again, and the date and refresh button reload all. The clicked signal answers the user only;
    // setChecked from code would not start these.
    connect(FSwitch, &QCheckBox::clicked, this, [this] { ShowWindow(); });
    connect(FGrouping, &QCheckBox::clicked, this, [this] { TDialogs::Guard([this] { ShowChart(); }); });
    connect(FDate, &QDateEdit::dateChanged, this, [this] { TDialogs::Guard([this] { RefreshData(); }); });
    connect(refresh, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { RefreshData(); }); });
}

// Sets up the chart's fixed parts; RefreshChart later supplies title, labels and values. The
// series must be in the chart before it can be attached to an axis, and the legend markers exist
// only once it has been added.
void TfmLVDashboard::BuildChart()
{
    FChart = new QChart();
    QFont title;
    title.setPixelSize(15);
    title.setBold(true);
    FChart->setTitleFont(title);
    FChart->setTitleBrush(kDashboardGrey);
    FChart->legend()->setAlignment(Qt::AlignBottom);
    FStack = new QHorizontalStackedBarSeries();
    FStack->setObjectName(QStringLiteral("stackSeries"));
    // The two middle names are placeholders until RefreshChart puts in the leave types of the
    // loaded data.
    const QString names[4] = { LoadResString(rc_Dashboard_Work), QStringLiteral("LT0"), QStringLiteral("LT1"), LoadResString(rc_Dashboard_Others) };
    for (int i = 0; i < 4; ++i) {
        FSets[i] = new QBarSet(names[i]);
        FSets[i]->setObjectName(QStringLiteral("Series%1").arg(i + 1));
        FSets[i]->setColor(kSeries[i]);
        FSets[i]->setBorderColor(kSeries[i]);
        // Value labels are switched on for the whole series below, so a transparent colour is what
        // hides them. The legend handler reads this colour as its on or off state.
        FSets[i]->setLabelColor(Qt::transparent);
        FStack->append(FSets[i]);
    }
    FStack->setLabelsVisible(true);
    FStack->setLabelsPosition(QAbstractBarSeries::LabelsCenter);
    FChart->addSeries(FStack);
    // The bars lie flat, so the groups belong on the vertical axis and the amounts on the
    // horizontal one.
    auto* y = new QBarCategoryAxis();
    y->setGridLineVisible(false);
    y->setLineVisible(false);
    FChart->addAxis(y, Qt::AlignLeft);
    FStack->attachAxis(y);
    auto* x = new QValueAxis();
    x->setVisible(false);
    x->setGridLineVisible(false);
    FChart->addAxis(x, Qt::AlignBottom);
    FStack->attachAxis(x);
    // A legend item shows or hides the marks of its series and hides the
    // others'.
    for (QLegendMarker* m : FChart->legend()->markers(FStack))
        connect(m, &QLegendMarker::clicked, this, [this, m] {
            for (QBarSet* s : FSets) {
                // Clicking LT0 finds its labels transparent and turns them white while the rest go
                // transparent; a second click finds white, so nothing is chosen and all are
                // hidden. Sets are matched by label, so two with the same text would switch
                // together.
                const bool chosen = s->label() == m->label() && s->labelColor() == Qt::transparent;
                s->setLabelColor(chosen ? Qt::white : Qt::transparent);
            }
        });
}

// Builds the right column: two pickers, each above the ranking it controls. Slot 0 starts with the
// leave type of LT0 and slot 1 with that of LT1 once data is loaded.
void TfmLVDashboard::BuildGrids()
{
    auto* right = new QVBoxLayout();
    right->setSpacing(6);
    TLookupEdit** pickers[2] = { &FPicker1, &FPicker2 };
    TGridView** grids[2] = { &FGrid1, &FGrid2 };
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    for (int i = 0; i < 2; ++i) {
        auto* picker = new TLookupEdit(this);
        picker->setObjectName(QStringLiteral("cxPopupEdit%1").arg(i + 1));
        // Without a broker the picker is still created, so later code can use the member, but it
        // has no list to choose from.
        if (broker)
            picker->SetLookup(TLookupFactory::NewLP(QStringLiteral("LeaveType.LP")), broker);
        auto* grid = new TGridView(this);
        grid->setObjectName(QStringLiteral("gv%1").arg(i + 1));
        grid->SetColumnsFitWidth(true);
        *pickers[i] = picker;
        *grids[i] = grid;
        right->addWidget(picker);
        right->addWidget(grid, 1);
        // A new choice ranks the records already loaded again, for the period the switch shows.
        // The test for FData has to come first because ShownWindow dereferences it.
        connect(picker, &TLookupEdit::ValueChanged, this, [this, i](const QString& key) {
            if (!FData)
                return;
            const TLVWindow& w = ShownWindow();
            TDialogs::Guard([&] { RefreshGrid(i, key, w.DateFrom, w.DateTo); });
        });
    }
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("pnlRanking"));
    column->setLayout(right);
    right->setContentsMargins(0, 0, 0, 0);
    column->setFixedWidth(300);
    static_cast<QHBoxLayout*>(layout())->addWidget(column);
}

// Callers must make sure that FData is loaded; a checked switch means the year, an unchecked one
// the month.
const TLVWindow& TfmLVDashboard::ShownWindow() const
{
    return FSwitch->isChecked() ? FData->YTD : FData->MTD;
}

// Loads the figures for the chosen date and then updates the whole form. Labels that show leave
// types are set here, since they depend on the data and not on the month or year switch.
void TfmLVDashboard::RefreshData()
{
    // A cleared date has no figures of its own: those shown stay.
    if (DateEdit::IsEmpty(FDate))
        return;
    // Dropped before the new load: if GetData throws, FData stays empty and the handlers do
    // nothing, instead of working with figures of the previous date.
    FData.reset();
    if (!FDataProvider)
        return;
    FData = FDataProvider->GetData(TDateTime::FromDate(FDate->date()));
    FLT0->setText(FData->LT0);
    FLT1->setText(FData->LT1);
    for (const auto& [picker, code] : { std::pair { FPicker1, FData->LT0 }, std::pair { FPicker2, FData->LT1 } }) {
        // Keeps the picker from calling RefreshGrid through its ValueChanged handler; ShowWindow
        // below fills both rankings anyway.
        const QSignalBlocker quiet(picker);
        // A reload puts the pickers back to the data's own leave types, replacing what the user
        // had chosen.
        picker->ShowValue(code);
    }
    ShowWindow();
    ShowChart();
}

// Picks the month or year part of the loaded data. Nothing is read again, so switching back and
// forth works from the same records.
void TfmLVDashboard::ShowWindow()
{
    if (!FData)
        return;
    if (FSwitch->isChecked())
        RefreshYTD(*FData);
    else
        RefreshMTD(*FData);
}

// Writes one period's figures into the tiles and ranks employees for the same period. Shared by
// RefreshMTD and RefreshYTD, which set the heading and hint first.
void TfmLVDashboard::ShowWindowFigures(const TLVWindow& w)
{
    const QString format = FData ? FData->DayDisplayFormat : QStringLiteral(",0.0;-,0.0;0");
    const auto days = [&](const TBcd& d) { return FormatResString(rc_Dashboard_TotalDays, { FormatFloat(format, d.ToExact()) }); };
    FLT0Days->setText(days(w.LT0_TotalDays));
    FLT0Pax->setText(FormatResString(rc_Dashboard_TotalPax, { w.LT0_TotalEE }));
    FLT1Days->setText(days(w.LT1_TotalDays));
    FLT1Pax->setText(FormatResString(rc_Dashboard_TotalPax, { w.LT1_TotalEE }));
    FOtherDays->setText(days(w.LTOther_TotalDays));
    FOtherPax->setText(FormatResString(rc_Dashboard_TotalPax, { w.LTOther_TotalEE }));
    FJoin->setText(QString::number(w.EEJoined));
    FConfirm->setText(QString::number(w.EEConfirmed));
    FResign->setText(QString::number(w.EEResigned));
    FHeadcount->setText(QString::number(w.TotalEE));
    // Only %1 is a placeholder and the last sign is literal, so 5 becomes "5%".
    FAbsent->setText(QStringLiteral("%1%").arg(w.EEAbsent));
    FTurnover->setText(QStringLiteral("%1%").arg(w.EETurnover));
    // A leave type chosen in the picker is kept when the user switches between month and year; an
    // empty picker falls back to the tile's type.
    RefreshGrid(0, FPicker1->Value().isEmpty() ? FData->LT0 : FPicker1->Value(), w.DateFrom, w.DateTo);
    RefreshGrid(1, FPicker2->Value().isEmpty() ? FData->LT1 : FPicker2->Value(), w.DateFrom, w.DateTo);
}

void TfmLVDashboard::RefreshMTD(const TDashboardData_LV& data)
{
    FSummary->setText(FormatResString(rc_Dashboard_LeaveSummaryMonth, { DashboardMonthName(data.Month), data.Year }));
    FAbsentCaption->setToolTip(FormatResString(rc_Dashboard_AbsentRateMonth_Hint, { DashboardMonthName(data.Month), data.Year }));
    ShowWindowFigures(data.MTD);
}

void TfmLVDashboard::RefreshYTD(const TDashboardData_LV& data)
{
    FSummary->setText(FormatResString(rc_Dashboard_LeaveSummaryYear, { data.Year }));
    FAbsentCaption->setToolTip(FormatResString(rc_Dashboard_AbsentRateYear_Hint, { data.Year }));
    ShowWindowFigures(data.YTD);
}

// Ranks the loaded records again for one leave type and period and gives the grid a new model. It
// does not ask the provider, so it is cheap enough to run on each choice in a picker.
void TfmLVDashboard::RefreshGrid(int grid, const QString& leaveType, TDateTime from, TDateTime to)
{
    if (!FData)
        return;
    auto rows = TMemDataSet::New();
    rows->AddFields({ { QStringLiteral("Employee"), TFieldType::String, 30 }, { QStringLiteral("Name"), TFieldType::String, 160 },
        { QStringLiteral("TotalDays"), TFieldType::Decimal, 0, 18, 8 } });
    // LeaveApps is not limited to the period shown, so the range passed to Create does the
    // narrowing. Rows are added in ranked order.
    for (const auto& r : TTopEmployeeLeaveApp::Create(leaveType, from, to).Analyze(FData->LeaveApps)) {
        rows->Append();
        rows->SetValue(QStringLiteral("Employee"), r.Employee);
        rows->SetValue(QStringLiteral("Name"), r.Name);
        rows->SetValue(QStringLiteral("TotalDays"), TVariant(r.TotalDays));
        rows->Post();
    }
    TGridView* view = Grid(grid);
    // The view lets go of the old rows before they go.
    std::unique_ptr<TDataSetGridModel> old(FModels[grid]);
    // The old model is held above and goes only when this method returns, after the view has been
    // given the new one.
    FModels[grid] = new TDataSetGridModel(rows, view);
    FModels[grid]->SetReadOnly(true);
    TGridColumn total = RankColumn("TotalDays", "Total", true);
    total.DisplayFormat = TAppOptions::Current()->GetDisplayFormat(QStringLiteral("DayDisplayFormat"));
    // The employee code stays in the rows as a hidden column, next to the visible name and total.
    FModels[grid]->SetColumns({ RankColumn("Employee", "Employee", false), RankColumn("Name", grid == 0 ? " Employee" : "Employee", true), total });
    view->SetModel(FModels[grid]);
}

// Asks the provider for attendance on the editor's date, grouped by branch or by department, and
// redraws the chart. Unlike the tiles, the chart costs a new request whenever the grouping
// changes.
void TfmLVDashboard::ShowChart()
{
    if (!FData || !FDataProvider)
        return;
    const TDateTime date = TDateTime::FromDate(FDate->date());
    const bool department = FGrouping->isChecked();
    const std::vector<TAttendance> attendance = department ? FDataProvider->GetAttendanceDepartment(date, FData->LT0, FData->LT1)
                                                           : FDataProvider->GetAttendanceBranch(date, FData->LT0, FData->LT1);
    QString pattern = LoadResString(department ? rc_Dashboard_DepartmentAttendance : rc_Dashboard_BranchAttendance);
    // The addition joins the pattern before formatting, so it ends up behind the date or whatever
    // else closes the title.
    if (date == TAppClock::Today())
        pattern += LoadResString(rc_Dashboard_Today);
    RefreshChart(Format(pattern, { TDisplayFormat::Text(FData->Date.ToDate()) }), FData->LT0, FData->LT1, attendance);
}

// Replaces the title, the leave type names, the bars and the scale. Bars and groups are matched by
// position only, so each attendance row must add one value to all four sets and one group name.
void TfmLVDashboard::RefreshChart(const QString& title, const QString& lt0, const QString& lt1, const std::vector<TAttendance>& attendance)
{
    FChart->setTitle(title);
    FSets[1]->setLabel(lt0);
    FSets[2]->setLabel(lt1);
    // Without emptying the sets, the new values would queue behind the old ones and stand against
    // the wrong groups.
    for (QBarSet* s : FSets)
        s->remove(0, s->count());
    QStringList groups;
    for (const TAttendance& a : attendance) {
        groups << a.AnalysisDesc;
        FSets[0]->append(DashboardBarHeight(a.Working));
        FSets[1]->append(DashboardBarHeight(a.LT0));
        FSets[2]->append(DashboardBarHeight(a.LT1));
        FSets[3]->append(DashboardBarHeight(a.LTOther));
    }
    // If the chart has no vertical axis, value(0) gives null, the cast fails and the step is
    // skipped.
    if (auto* y = qobject_cast<QBarCategoryAxis*>(FChart->axes(Qt::Vertical).value(0))) {
        y->clear();
        y->append(groups);
    }
    // Finds the longest whole bar, adding the exact amounts before converting. With groups of 8 +
    // 2 and 5 + 1 the scale runs from 0 to 10; with no rows or only zeros it runs from 0 to 1, so
    // the range is never empty.
    double top = 0;
    for (const TAttendance& a : attendance)
        top = std::max(top, DashboardBarHeight(a.Working + a.LeaveTotal()));
    if (auto* x = qobject_cast<QValueAxis*>(FChart->axes(Qt::Horizontal).value(0)))
        x->setRange(0, top > 0 ? top : 1);
}

// Collects the records behind a tile and shows them in a drill-down window. Tile 0 stands for LT0,
// 1 for LT1, and another number for the leave types that are neither.
void TfmLVDashboard::OpenDetails(int tile)
{
    if (!FData)
        return;
    // Index 0 is the month and index 1 the year, the order the drill-down expects for its tabs.
    TLeaveAppLists lists(2);
    for (const TLeaveDashboardApp& a : FData->LeaveApps) {
        const bool taken = tile == 0 ? a.LeaveType == FData->LT0 : tile == 1 ? a.LeaveType == FData->LT1 : a.LeaveType != FData->LT0 && a.LeaveType != FData->LT1;
        if (!taken)
            continue;
        // A matching record goes into the year list without a date test and also into the month
        // list if its date lies in the month's range. With a range of 1 to 31 March, a record of
        // 10 February appears only under the year and one of 5 March under both.
        lists[1].push_back(a);
        if (a.LeaveDate >= FData->MTD.DateFrom && a.LeaveDate <= FData->MTD.DateTo)
            lists[0].push_back(a);
    }
    // The label's text names the leave type after a load, so the window title follows the data:
    // "Dashboard" becomes "Dashboard - Others" for the third tile.
    const QLabel* caption = tile == 0 ? FLT0 : tile == 1 ? FLT1 : FOthers;
    const QString id = QStringLiteral("Dashboard.Leave.ViewData.Form");
    // Created by ID without an owner; the unique_ptr deletes the form if a later step throws
    // before it is shown.
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(id, nullptr));
    form->setWindowTitle(QStringLiteral("%1 - %2").arg(form->windowTitle(), caption->text()));
    // The form is known here only as a QWidget, so the cast finds out at run time whether it
    // accepts these lists.
    auto* visitor = dynamic_cast<IVisitor<TLeaveAppLists>*>(form.get());
    TESSALY_ASSERT(visitor, "The leave drill-down visits the tile's records");
    // The lists are local to this method, so the visitor has to copy what it wants to keep.
    TElement<TLeaveAppLists>(lists).Accept(DashboardFormVisitor(visitor));
    // Called by name because the class is not known here; the method must stay Q_INVOKABLE with
    // this exact name and an int. It opens the tab that matches the switch, 0 for month and 1 for
    // year.
    QMetaObject::invokeMethod(form.get(), "SetActiveGridLevel", Q_ARG(int, FSwitch->isChecked() ? 1 : 0));
    // Gives up ownership: from here on the unique_ptr no longer deletes the form.
    TAppDocuments::Show(id, form.release());
}
