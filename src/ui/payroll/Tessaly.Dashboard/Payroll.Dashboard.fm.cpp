/*
 * Shows the payroll of one date as remuneration tiles, statutory panels, a donut and a bar chart,
 * with each figure beside its comparison. The constructor builds the widgets once; after that a
 * date change or the refresh button makes RefreshData fetch one set of data into FData. ShowData
 * picks the month or the year by the switch and passes the two figure sets to ShowFigures for the
 * labels and ShowCharts for the charts. A click on a tile takes another path: OpenDetails asks the
 * provider for that figure's detail holders, and ViewData shows them in a window made by the form
 * factory.
 */
#include "Payroll.Dashboard.fm.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Dashboard.GUI.h"
#include "Date.Edit.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Format.h"
#include "Options.h"
#include "Payroll.Dashboard.DB.h"
#include "Payroll.ResStr.Reports.h"
#include "ResourceString.h"

namespace {
const QColor kLightGrey(176, 176, 176);
const QColor kDarkDashboardGrey(64, 64, 64);
const QColor kBarCY(18, 170, 181);
const QColor kBarLY(224, 224, 224);

// The five remuneration tiles, in the order of the row, the donut and the
// bars.
struct TRemunerationTile {
    TPRFigure Figure;
    // Object names are built from the stem: "Overtime" gives imgOvertime, edOvertime,
    // edLY_Overtime and actOpenOvertimeDetails. Its panel is pnlOT, which is why panel and label
    // names have fields of their own.
    const char* Stem; // pnl<Stem> ... except where the names differ
    const char* Panel;
    const char* Caption;
    const char* Label;
    const char* Image;
    // Title of the detail window. It is kept as a pointer and loaded at the click, not when the
    // tile is built.
    const TResStr* DrillDown;
    QColor Slice;
};
// ShowCharts pairs rows of this table with captions, legend markers and bar categories by
// position, so a new row must come with nothing more than its own data, but the order counts
// everywhere.
const TRemunerationTile kRemuneration[] = {
    { TPRFigure::Wage, "Wage", "pnlWage", "Wages", "lbWage", "Dashboard.Wage", &rc_Dashboard_Wages, QColor(132, 219, 210) },
    { TPRFigure::Claim, "Claim", "pnlClaim", "Claims", "lbClaim", "Dashboard.Claim", &rc_Dashboard_Claims, QColor(80, 177, 192) },
    { TPRFigure::Overtime, "Overtime", "pnlOT", "OT", "lbOvertime", "Dashboard.OT", &rc_Dashboard_OT, QColor(57, 155, 182) },
    { TPRFigure::Allowance, "Allowance", "pnlAllowance", "Allowance", "lbAllowance", "Dashboard.Allowance", &rc_Dashboard_Allowance, QColor(25, 114, 158) },
    { TPRFigure::Commission, "Commission", "pnlCommission", "Commission", "lbCommission", "Dashboard.Commission", &rc_Dashboard_Commission,
        QColor(27, 72, 128) },
};

// The statutory panels of the right column: the employee's figure over the
// employer's (none for PCB).
struct TStatutoryPanel {
    const char* Stem; // EPF, SOCSO, EIS, PCB
    const char* Image;
    TPRFigure Employee;
    const TResStr* EmployeeDrillDown;
    // Decides whether the two employer fields below are read. In the PCB row they are mere
    // fillers, and the null title is never reached because no employer action is made.
    bool HasEmployer;
    TPRFigure Employer;
    const TResStr* EmployerDrillDown;
};
const TStatutoryPanel kStatutory[] = {
    { "EPF", "Dashboard.EPF", TPRFigure::EmployeeEPF, &rc_Dashboard_EPF, true, TPRFigure::EmployerEPF, &rc_Dashboard_EPF_Employer },
    { "SOCSO", "Dashboard.SOCSO", TPRFigure::EmployeeSOCSO, &rc_Dashboard_SOCSO, true, TPRFigure::EmployerSOCSO, &rc_Dashboard_SOCSO_Employer },
    { "EIS", "Dashboard.EIS", TPRFigure::EmployeeEIS, &rc_Dashboard_EIS, true, TPRFigure::EmployerEIS, &rc_Dashboard_EIS_Employer },
    { "PCB", "Dashboard.PCB", TPRFigure::Tax, &rc_Dashboard_PCB, false, TPRFigure::HRDF, nullptr },
};

QString MonthYear(int month, int year)
{
    return QStringLiteral("%1 %2").arg(DashboardMonthName(month)).arg(year);
}
} // namespace

TfmPRDashboard::TfmPRDashboard(QWidget* owner)
    : QWidget(owner)
{
    DashboardForm(this, QStringLiteral("fmPRDashboard"), QStringLiteral("Payroll Dashboard"));
    // Has to exist before BuildTiles, which binds its actions through it. BuildTop comes before
    // BuildTiles because both append to the same vertical layout.
    FClicks = new TDashboardClicks(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(8);
    BuildTop();
    BuildTiles();

    TDateTime date;
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker()) {
        FDataProvider = std::make_shared<TDashboardDataProvider_PR>(*broker);
        date = TDashboardDataProvider_PR::LatestPayRunEnd(*broker);
    }
    // The working date steps in both when there is no broker and when no pay run end was found.
    // Without a broker there is no provider either, so RefreshData below loads nothing.
    if (date.IsNull())
        date = TAppSession::WorkingDate();
    {
        // With signals on, setting the date would run RefreshData through dateChanged and the call
        // below would load a second time. The explicit call stays necessary, since setting an
        // unchanged date emits no signal.
        const QSignalBlocker quiet(FShowDate);
        FShowDate->setDate(date.ToDate());
    }
    RefreshData();
}

TfmPRDashboard::~TfmPRDashboard() = default;

void TfmPRDashboard::BuildTop()
{
    auto* top = new QHBoxLayout();
    FSummary = DashboardLabel(this, QStringLiteral("lbPayrollSummary"), QStringLiteral("Payroll Summary"), 21, true, Qt::black);
    FPrevious = DashboardLabel(this, QStringLiteral("lbPrevious"), QStringLiteral("[Previous]"), 13, true, kDashboardGrey);
    FShowDate = new TDateEdit(this);
    FShowDate->setObjectName(QStringLiteral("edShowDate"));
    FShowDate->setCalendarPopup(true);
    FShowDate->setDisplayFormat(TDisplayFormat::Date());
    FShowDate->setMinimumWidth(120);
    DateEdit::AddClearAndToday(FShowDate);
    FSwitch = DashboardSwitch(this, QColor(236, 47, 133));
    QPushButton* refresh = DashboardRefreshButton(this);
    top->addWidget(FSummary);
    top->addSpacing(12);
    top->addWidget(FPrevious);
    top->addStretch(1);
    top->addWidget(FShowDate);
    top->addSpacing(12);
    top->addWidget(FSwitch);
    top->addWidget(refresh);
    static_cast<QVBoxLayout*>(layout())->addLayout(top);
    connect(FShowDate, &QDateEdit::dateChanged, this, [this] { TDialogs::Guard([this] { RefreshData(); }); });
    connect(refresh, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { RefreshData(); }); });
    // FData holds the month and the year figures together, so the switch only redraws. The clicked
    // signal comes from the user's click; setChecked from code does not emit it and leaves the
    // display as it was.
    connect(FSwitch, &QCheckBox::clicked, this, [this] { ShowData(); });
}

void TfmPRDashboard::BuildTiles()
{
    auto* main = new QHBoxLayout();
    main->setSpacing(8);
    auto* left = new QVBoxLayout();
    left->setSpacing(8);
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    // Makes the action that opens one figure's details and records it in FActions, where
    // DetailAction finds it. The slot copies figure and caption, because these parameters are gone
    // by the time of a click; the caption pointer must therefore refer to a lasting resource
    // string.
    const auto action = [this](TPRFigure figure, const QString& name, const TResStr* caption) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, figure, caption] { TDialogs::Guard([&] { OpenDetails(figure, LoadResString(*caption)); }); });
        FActions.emplace_back(figure, a);
        return a;
    };
    for (const TRemunerationTile& t : kRemuneration) {
        const QString stem = QLatin1String(t.Stem);
        QFrame* tile = DashboardTile(this, QLatin1String(t.Panel));
        auto* v = new QVBoxLayout(tile);
        v->setContentsMargins(8, 8, 8, 6);
        v->setSpacing(2);
        QLabel* image = DashboardImage(tile, QStringLiteral("img") + stem, QLatin1String(t.Image), QLatin1String(t.Caption), 40);
        QLabel* caption = DashboardLabel(tile, QLatin1String(t.Label), QLatin1String(t.Caption), 15, true, kDashboardGrey, Qt::AlignCenter);
        QLabel* value = DashboardLabel(tile, QStringLiteral("ed") + stem, QStringLiteral("0"), 21, true, Qt::black, Qt::AlignCenter);
        QLabel* comparison = DashboardLabel(tile, QStringLiteral("edLY_") + stem, QStringLiteral("0"), 13, true, kDashboardGrey, Qt::AlignRight | Qt::AlignVCenter);
        v->addWidget(image, 0, Qt::AlignHCenter);
        v->addWidget(caption);
        v->addWidget(value);
        v->addWidget(comparison);
        row->addWidget(tile, 1);
        // ShowFigures later walks FTiles without knowing the layout, so a value and comparison
        // pair shows figures only if it is entered here.
        FTiles.push_back({ t.Figure, value, comparison });
        // Filled in table order: ShowCharts reads the caption at index i for the slice of row i.
        FRemunerationCaptions.push_back(caption);
        FClicks->Bind(action(t.Figure, QStringLiteral("actOpen%1Details").arg(stem), t.DrillDown), { tile, caption, value, comparison, image });
    }
    left->addLayout(row);
    // Creates the two charts that the loop below wraps in views, so it cannot be moved behind it.
    // Each view takes ownership of its chart.
    BuildCharts();
    auto* charts = new QHBoxLayout();
    charts->setSpacing(8);
    for (QChart* c : { FPieChart, FBarChart }) {
        auto* view = new QChartView(c, this);
        view->setObjectName(c == FPieChart ? QStringLiteral("PieChart") : QStringLiteral("BarChart"));
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(260);
        charts->addWidget(view, 1);
    }
    left->addLayout(charts, 1);
    main->addLayout(left, 1);

    auto* right = new QVBoxLayout();
    right->setSpacing(8);
    for (const TStatutoryPanel& s : kStatutory) {
        const QString stem = QLatin1String(s.Stem);
        QFrame* panel = DashboardTile(this, QStringLiteral("pnl") + stem);
        panel->setFixedWidth(220);
        auto* g = new QGridLayout(panel);
        g->setContentsMargins(8, 6, 8, 6);
        g->setVerticalSpacing(0);
        QLabel* image = DashboardImage(panel, QStringLiteral("img") + stem, QLatin1String(s.Image), stem, 36);
        QLabel* caption = DashboardLabel(panel, QStringLiteral("lb") + stem, stem, 16, true, kLightGrey);
        QLabel* value = DashboardLabel(panel, QStringLiteral("ed") + stem, QStringLiteral("0"), 21, true, kDarkDashboardGrey, Qt::AlignRight | Qt::AlignVCenter);
        QLabel* comparison = DashboardLabel(panel, QStringLiteral("edLY_") + stem, QStringLiteral("0"), 13, true, kDashboardGrey, Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(image, 0, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
        g->addWidget(value, 0, 1);
        g->addWidget(comparison, 1, 1);
        FTiles.push_back({ s.Employee, value, comparison });
        // A panel with an employer holds two figures and needs two actions, each bound only to its
        // own labels; panel, caption and image stay unbound, as they belong to neither. With a
        // single figure the whole panel opens it.
        if (s.HasEmployer) {
            QLabel* employer = DashboardLabel(panel, QStringLiteral("ed%1_Employer").arg(stem), QStringLiteral("0"), 21, true, kDarkDashboardGrey,
                Qt::AlignRight | Qt::AlignVCenter);
            QLabel* employerLY = DashboardLabel(panel, QStringLiteral("edLY_%1_Employer").arg(stem), QStringLiteral("0"), 13, true, kDashboardGrey,
                Qt::AlignRight | Qt::AlignVCenter);
            QLabel* employerCaption = DashboardLabel(panel, QStringLiteral("lb%1_Employer").arg(stem), QStringLiteral("Employer"), 11, true, kDashboardGrey,
                Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(employer, 2, 1);
            g->addWidget(employerLY, 3, 1);
            g->addWidget(caption, 4, 0, Qt::AlignBottom | Qt::AlignLeft);
            g->addWidget(employerCaption, 4, 1);
            FTiles.push_back({ s.Employer, employer, employerLY });
            FClicks->Bind(action(s.Employee, QStringLiteral("actOpen%1Details").arg(stem), s.EmployeeDrillDown), { value, comparison });
            FClicks->Bind(action(s.Employer, QStringLiteral("actOpen%1EmployerDetails").arg(stem), s.EmployerDrillDown),
                { employer, employerLY, employerCaption });
        } else {
            g->addWidget(caption, 2, 0, Qt::AlignBottom | Qt::AlignLeft);
            FClicks->Bind(action(s.Employee, QStringLiteral("actOpen%1Details").arg(stem), s.EmployeeDrillDown), { panel, caption, value, comparison, image });
        }
        right->addWidget(panel, 1);
    }
    main->addLayout(right);
    static_cast<QVBoxLayout*>(layout())->addLayout(main, 1);
}

void TfmPRDashboard::BuildCharts()
{
    QFont title;
    title.setPixelSize(16);
    title.setBold(true);
    FPieChart = new QChart();
    FPieChart->setTitleFont(title);
    FPieChart->setTitleBrush(kDashboardGrey);
    FPieChart->legend()->setAlignment(Qt::AlignBottom);
    FPie = new QPieSeries();
    FPie->setObjectName(QStringLiteral("pieSeries"));
    // The hole is 80 % of the radius: the pie fills its area.
    FPie->setPieSize(1.0);
    FPie->setHoleSize(0.8);
    FPieChart->addSeries(FPie);
    QFont small;
    small.setPixelSize(10);
    FPieChart->legend()->setFont(small);
    // Where all five figures are zero the donut shows its ring in grey
    // (a second series without a legend entry) rather than nothing.
    FEmptyRing = new QPieSeries();
    FEmptyRing->setPieSize(1.0);
    FEmptyRing->setHoleSize(0.8);
    // A single slice of value 1 takes up the full circle, whatever its value. ShowCharts switches
    // the series on and off.
    QPieSlice* ring = FEmptyRing->append(QString(), 1);
    ring->setColor(QColor(235, 235, 235));
    ring->setBorderColor(QColor(235, 235, 235));
    FPieChart->addSeries(FEmptyRing);
    // The legend has markers for a series only once the chart holds it, hence the loop after
    // addSeries.
    for (QLegendMarker* m : FPieChart->legend()->markers(FEmptyRing))
        m->setVisible(false);

    FBarChart = new QChart();
    FBarChart->setTitleFont(title);
    FBarChart->setTitleBrush(kDashboardGrey);
    FBarChart->legend()->setAlignment(Qt::AlignBottom);
    FBarChart->legend()->setFont(small);
    FBars = new QBarSeries();
    FBarCY = new QBarSet(QString());
    FBarCY->setObjectName(QStringLiteral("barCY"));
    FBarCY->setColor(kBarCY);
    FBarCY->setBorderColor(kBarCY);
    FBarLY = new QBarSet(QString());
    FBarLY->setObjectName(QStringLiteral("barLY"));
    FBarLY->setColor(kBarLY);
    FBarLY->setBorderColor(kBarLY);
    FBars->append(FBarCY);
    FBars->append(FBarLY);
    FBars->setBarWidth(0.5);
    FBarChart->addSeries(FBars);
    // The categories are set once, in table order; ShowCharts must append the bar values in that
    // same order.
    auto* x = new QBarCategoryAxis();
    for (const TRemunerationTile& t : kRemuneration)
        x->append(QLatin1String(t.Caption));
    x->setGridLineVisible(false);
    x->setLabelsFont(small);
    x->setTruncateLabels(false);
    // The chart must own an axis before a series can attach to it, so addAxis precedes attachAxis
    // here and for the amount axis.
    FBarChart->addAxis(x, Qt::AlignBottom);
    FBars->attachAxis(x);
    // Gets its range in ShowCharts, which finds it again as the first vertical axis of the chart.
    auto* y = new QValueAxis();
    y->setTitleText(QStringLiteral("(Amount)"));
    y->setGridLineVisible(false);
    y->setLabelFormat(QStringLiteral("%.0f"));
    FBarChart->addAxis(y, Qt::AlignLeft);
    FBars->attachAxis(y);
}

// A linear search over the actions made by BuildTiles. A figure without an action, HRDF for
// instance, gives null, so callers have to check.
QAction* TfmPRDashboard::DetailAction(TPRFigure figure) const
{
    for (const auto& [f, a] : FActions)
        if (f == figure)
            return a;
    return nullptr;
}

QString TfmPRDashboard::FormatFigure(const QString& format, Currency value)
{
    return FormatFloat(format, Exact(value));
}

// Accepts the general interface but insists on the payroll one; a null provider fails the
// assertion as well. Nothing is loaded here: the new provider is first asked at the next
// RefreshData or OpenDetails.
void TfmPRDashboard::SetDataProvider(const IDashboardDataProviderPtr& provider)
{
    const auto payroll = std::dynamic_pointer_cast<IDashboardDataProvider_PR>(provider);
    TESSALY_ASSERT(payroll, "The payroll dashboard takes a payroll dashboard provider");
    FDataProvider = payroll;
}

void TfmPRDashboard::RefreshData()
{
    // A cleared date has no figures of its own: those shown stay.
    if (DateEdit::IsEmpty(FShowDate))
        return;
    // Dropped before the query: if GetData throws, FData stays null and ShowData does nothing
    // until a later load succeeds.
    FData.reset();
    if (!FDataProvider)
        return;
    FData = FDataProvider->GetData(TDateTime::FromDate(FShowDate->date()));
    ShowData();
}

void TfmPRDashboard::ShowData()
{
    if (!FData)
        return;
    if (FSwitch->isChecked())
        RefreshYTD(*FData);
    else
        RefreshMTD(*FData);
}

// Writes one current and one comparison figure into each pair of FTiles, remuneration and
// statutory alike. The formats come from FData, not from the arguments, so the literal ones serve
// when a Refresh method is called before anything was loaded.
void TfmPRDashboard::ShowFigures(const TPRFigures& current, const TPRFigures& comparison)
{
    for (const TTile& t : FTiles) {
        // The sections of a format are for positive, negative and zero values: with the fallback
        // 1234 becomes "1,234" and zero a dash. The comparison has the same in brackets, "[1,234]"
        // and "[-]".
        t.Value->setText(FormatFigure(FData ? FData->DisplayFormat : QStringLiteral(",0;-,0;-"), current[t.Figure]));
        t.Comparison->setText(FormatFigure(FData ? FData->LDisplayFormat : QStringLiteral("[,0];[-,0];[-]"), comparison[t.Figure]));
    }
}

void TfmPRDashboard::ShowCharts(const TPRFigures& current, const TPRFigures& comparison, const QString& pieTitle, const QString& barTitle,
    const QString& currentName, const QString& comparisonName)
{
    FPieChart->setTitle(pieTitle);
    // Clearing deletes the old slices and their legend markers with them, so colours, pens and
    // legend texts have to be set anew at each call.
    FPie->clear();
    bool any = false;
    for (size_t i = 0; i < std::size(kRemuneration); ++i) {
        const TRemunerationTile& t = kRemuneration[i];
        QPieSlice* slice = FPie->append(FRemunerationCaptions[i]->text(), DashboardBarHeight(Exact(current[t.Figure])));
        slice->setColor(t.Slice);
        slice->setBorderColor(t.Slice);
        slice->setLabelVisible(false);
        // A zero slice has no area, but its border would still be drawn as a thin line across the
        // ring.
        if (current[t.Figure].IsZero())
            slice->setPen(Qt::NoPen);
        any = any || !current[t.Figure].IsZero();
    }
    // The test is on the amounts themselves, so one figure other than zero, even a negative one,
    // hides the grey ring.
    FEmptyRing->setVisible(!any);
    // The legend lists each slice with its value.
    const QList<QLegendMarker*> markers = FPieChart->legend()->markers(FPie);
    for (qsizetype i = 0; i < markers.size() && i < qsizetype(std::size(kRemuneration)); ++i)
        markers[i]->setLabel(QStringLiteral("%1 %2").arg(FRemunerationCaptions[size_t(i)]->text(),
            FormatFigure(QStringLiteral(",0;-,0;0"), current[kRemuneration[i].Figure])));

    FBarChart->setTitle(barTitle);
    // Only the values are removed. The bar sets themselves stay in the series and keep their
    // colours and axes.
    FBarCY->remove(0, FBarCY->count());
    FBarLY->remove(0, FBarLY->count());
    // Starts at zero, so negative bars cannot pull the top of the axis below it.
    double top = 0;
    for (const TRemunerationTile& t : kRemuneration) {
        FBarCY->append(DashboardBarHeight(Exact(current[t.Figure])));
        FBarLY->append(DashboardBarHeight(Exact(comparison[t.Figure])));
        top = std::max({ top, FBarCY->at(FBarCY->count() - 1), FBarLY->at(FBarLY->count() - 1) });
    }
    FBarCY->setLabel(currentName);
    FBarLY->setLabel(comparisonName);
    if (auto* y = qobject_cast<QValueAxis*>(FBarChart->axes(Qt::Vertical).value(0))) {
        // A tenth of headroom above the highest bar: a top of 50000 gives a range up to 55000,
        // which applyNiceNumbers then widens to round ticks. If no bar rises above zero the range
        // is 0 to 1000, as a range from 0 to 0 would have no height.
        y->setRange(0, top > 0 ? top * 1.1 : 1000);
        y->applyNiceNumbers();
    }
}

// Sets the month against the month before. That month carries its own year, LM_Year, because the
// month before January 2024 is December 2023.
void TfmPRDashboard::RefreshMTD(const TDashboardData_PR& data)
{
    FSummary->setText(FormatResString(rc_Dashboard_PayrollSummaryMonth, { DashboardMonthName(data.Month), data.Year }));
    FPrevious->setText(QStringLiteral("[%1]").arg(MonthYear(data.LM_Month, data.LM_Year)));
    ShowFigures(data.CY_MTD, data.LM_MTD);
    ShowCharts(data.CY_MTD, data.LM_MTD, FormatResString(rc_Dashboard_PayrollMonthEnd, { DashboardMonthName(data.Month), data.Year }),
        FormatResString(rc_Dashboard_ComparisonMonth, { MonthYear(data.Month, data.Year), MonthYear(data.LM_Month, data.LM_Year) }),
        MonthYear(data.Month, data.Year), MonthYear(data.LM_Month, data.LM_Year));
}

// Sets the year's figures against those of LY; the titles and bar names carry years only, without
// a month.
void TfmPRDashboard::RefreshYTD(const TDashboardData_PR& data)
{
    FSummary->setText(FormatResString(rc_Dashboard_PayrollSummaryYear, { data.Year }));
    FPrevious->setText(QStringLiteral("[Year %1]").arg(data.LY));
    ShowFigures(data.CY_YTD, data.LY_YTD);
    ShowCharts(data.CY_YTD, data.LY_YTD, FormatResString(rc_Dashboard_PayrollYearEnd, { data.Year }),
        FormatResString(rc_Dashboard_ComparisonYear, { data.Year, data.LY }), QString::number(data.Year), QString::number(data.LY));
}

// Takes the date from the editor, not from FData, and fetches both holders whatever the switch
// says, since the window has a tab for each. The holders live only until this method returns;
// ViewData gets plain pointers, and the window must copy what it wants to keep.
void TfmPRDashboard::OpenDetails(TPRFigure figure, const QString& caption)
{
    if (!FDataProvider)
        return;
    const TDateTime date = TDateTime::FromDate(FShowDate->date());
    const std::unique_ptr<TDashboardData_PR_MTD> mtd = FDataProvider->GetMTD(figure, date);
    const std::unique_ptr<TDashboardData_PR_YTD> ytd = FDataProvider->GetYTD(figure, date);
    ViewData(caption, { mtd.get(), ytd.get() });
}

void TfmPRDashboard::ViewData(const QString& caption, TDashboardDataArray data)
{
    const QString id = QStringLiteral("Dashboard.Payroll.ViewData.Form");
    QWidget* form = TFormFactoryCatalog::New(id, nullptr);
    // Owns the form until it is shown, so a failed assertion or an exception during the visit
    // deletes it instead of leaving a hidden window behind.
    std::unique_ptr<QWidget> owned(form);
    form->setWindowTitle(caption);
    // The factory returns a plain QWidget, so the visitor interface is reached by a cast across
    // the class hierarchy. This screen thus needs no knowledge of the form's class, only that it
    // visits a TDashboardDataArray.
    auto* visitor = dynamic_cast<IVisitor<TDashboardDataArray>*>(form);
    TESSALY_ASSERT(visitor, "The payroll drill-down visits the dashboard's holders");
    // The grids are filled here, while the holders of OpenDetails are still alive and before the
    // window appears.
    TElement<TDashboardDataArray>(data).Accept(DashboardFormVisitor(visitor));
    // Called by name for the same independence from the form's class. Level 1 opens the year tab
    // and level 0 the month tab, matching what the dashboard shows at the moment.
    QMetaObject::invokeMethod(form, "SetActiveGridLevel", Q_ARG(int, FSwitch->isChecked() ? 1 : 0));
    // Ownership ends here: after release the form is no longer deleted by this method.
    TAppDocuments::Show(id, owned.release());
}
