/*
 * Shows claim rows as a grid and as a chart of sums per claim code. The grid's model is the one
 * source: Bars reads it row by row, CodeText supplies the captions, and RefreshChart rebuilds the
 * whole chart from the result. Nothing here follows changes of the model, so the chart is redrawn
 * when the page is shown and when the user comes back to the Summary tab.
 */
#include "PaySheet.Claim.fm.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Exact.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.Claim.DB.h"

TfmPaySheetClaim::TfmPaySheetClaim(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmPaySheetClaim"));
    setWindowTitle(QStringLiteral("Claims"));
    resize(625, 257);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FLevels = new QTabWidget(this);
    FLevels->setObjectName(QStringLiteral("Levels"));
    FLevels->setTabPosition(QTabWidget::West);
    FChart = new QChart();
    FChart->legend()->hide();
    FChart->setMargins(QMargins(2, 2, 2, 2));
    // The view takes ownership of the chart, which is why the chart is created without a parent.
    FView = new QChartView(FChart, FLevels);
    FView->setObjectName(QStringLiteral("gvSummary"));
    FView->setRenderHint(QPainter::Antialiasing);
    FGrid = new TGridView(FLevels);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetColumnsFitWidth(true);
    FLevels->addTab(FView, QStringLiteral("Summary"));
    FLevels->addTab(FGrid, QStringLiteral("Detail"));
    layout->addWidget(FLevels);
    // Connected after both tabs are added, because adding the first tab already changes the
    // current index and would draw a chart for nothing.
    connect(FLevels, &QTabWidget::currentChanged, this, [this](int index) {
        if (FLevels->widget(index) == FView)
            RefreshChart();
    });
}

TGridColumns TfmPaySheetClaim::FormSetColumns()
{
    const auto column = [](const char* field, const char* caption, bool visible) {
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        c.Visible = visible;
        return c;
    };
    TGridColumns cs { column("EntryDate", "Entry Date", false), column("TransDate", "Trans Date", true), column("PostDate", "Post Date", true),
        column("CODE", "Code", true), column("PROJECT", "Project", false), column("JOB", "Job", false), column("TASK", "Task", false),
        column("DESCRIPTION", "Description", true), column("Ref1", "Ref 1", true), column("Ref2", "Ref 2", true), column("AMOUNT", "Amount", true),
        column("UpdateStatus", "Update Status", false) };
    // The columns are reached by position: 3 is CODE, 10 is AMOUNT and 11 is UpdateStatus. A
    // column inserted or moved above them means these numbers must change too.
    cs[3].Footer = TGridFooterKind::Count;
    cs[10].Footer = TGridFooterKind::Sum;
    cs[10].DisplayFormat = TDisplayFormat::Amount();
    cs[11].Customisable = false;
    return cs;
}

// One unmet code drops the whole cache and reads all descriptions again, so descriptions changed
// in the meantime are picked up at that moment. Without a broker the code is stored as its own
// description.
QString TfmPaySheetClaim::CodeText(const QString& code)
{
    if (!FDescriptions.count(code)) {
        FDescriptions.clear();
        if (const auto broker = TAppSession::Broker())
            for (const auto& [c, description] : ClaimTypeDescriptions(*broker).asKeyValueRange())
                FDescriptions[c] = description;
        // A code the table lacks is not looked for again.
        FDescriptions.try_emplace(code, code);
    }
    const QString& text = FDescriptions[code];
    // A claim type that exists but has an empty description shows its code as well.
    return text.isEmpty() ? code : text;
}

// Codes are compared after trimming: rows of "A" 50, "B" 20 and "A " 30 give the bars A 80 and B
// 20, in that order. Without a model, or without one of the two columns, there are no bars and the
// chart comes out empty.
std::vector<TfmPaySheetClaim::TBar> TfmPaySheetClaim::Bars()
{
    std::vector<TBar> bars;
    TGridModel* model = FGrid->Model();
    if (!model)
        return bars;
    const int code = model->ColumnOf(QStringLiteral("CODE"));
    const int amount = model->ColumnOf(QStringLiteral("AMOUNT"));
    if (code < 0 || amount < 0)
        return bars;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString c = model->Value(row, code).AsString().trimmed();
        auto it = std::find_if(bars.begin(), bars.end(), [&](const TBar& b) { return b.Code == c; });
        if (it == bars.end())
            it = bars.insert(bars.end(), TBar { c, CodeText(c), Currency() });
        it->Amount = it->Amount + model->Value(row, amount).AsCurrency();
    }
    return bars;
}

void TfmPaySheetClaim::RefreshChart()
{
    const std::vector<TBar> bars = Bars();
    FChart->removeAllSeries();
    // axes() answers a list of its own, so removing an axis inside the loop does not disturb the
    // walk.
    for (QAbstractAxis* a : FChart->axes())
        FChart->removeAxis(a);
    QStringList captions;
    for (const TBar& b : bars)
        captions << b.Caption;
    // One set a bar, so that every claim type takes its own colour.
    auto* series = new QStackedBarSeries();
    series->setName(QStringLiteral("Amount"));
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    for (size_t i = 0; i < bars.size(); ++i) {
        auto* set = new QBarSet(bars[i].Caption);
        set->setLabelColor(palette().color(QPalette::WindowText));
        // The chart draws heights in its own floating type; the sums stay
        // exact in Bars().
        const qreal height = Exact(bars[i].Amount).ToString().toDouble();
        // Each set needs a value for every category, as values match categories by position. With
        // sums 80, 20 and 5 the sets are 80 0 0, 0 20 0 and 0 0 5, so each stack is as high as its
        // one real value.
        for (size_t j = 0; j < bars.size(); ++j)
            set->append(j == i ? height : 0.0);
        series->append(set);
    }
    // The series must be in the chart before an axis can be attached to it, and each axis is added
    // to the chart before it is attached.
    FChart->addSeries(series);
    auto* x = new QBarCategoryAxis();
    x->append(captions);
    x->setGridLineVisible(false);
    FChart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis();
    y->setLabelFormat(QStringLiteral("%.2f"));
    FChart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
}

void TfmPaySheetClaim::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RefreshChart();
}
