/*
 * Draws a month-by-month bar chart from data that a callback supplies for the chosen status, and
 * hangs it on an editor as its drop-down. TfmClaimChart holds the radio buttons and the chart;
 * RefreshData asks the callback and rebuilds series, axes, labels and amounts together.
 * TClaimChart creates the form, hands it the callback and status numbers, and refreshes it
 * whenever the drop-down opens. Until the first refresh the chart is empty.
 */
#include "Claim.Chart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <QtCore/QLocale>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "DropDown.Edit.h"
#include "Exact.h"
#include "Format.h"
#include "Options.h"
#include "Values.h"

TfmClaimChart::TfmClaimChart(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmClaimChart"));
    setWindowTitle(QStringLiteral("Chart"));
    resize(731, 329);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout();
    FApproved = new QRadioButton(QStringLiteral("Approved Claim"), this);
    FApproved->setObjectName(QStringLiteral("rbApproved"));
    FApproved->setChecked(true);
    FRejected = new QRadioButton(QStringLiteral("Rejected Claim"), this);
    FRejected->setObjectName(QStringLiteral("rbRejected"));
    top->addWidget(FApproved);
    top->addWidget(FRejected);
    top->addStretch(1);
    layout->addLayout(top);
    FChart = new QChart();
    FChart->setTitle(QStringLiteral("Claim History"));
    FChart->legend()->setAlignment(Qt::AlignLeft);
    QFont small = FChart->legend()->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    FChart->legend()->setFont(small);
    FChart->setMargins(QMargins(2, 2, 2, 2));
    FView = new QChartView(FChart, this);
    FView->setObjectName(QStringLiteral("HistoryChart"));
    FView->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(FView, 1);
    // The clicked signal comes from the user and not from setChecked, and only from the button
    // pressed; toggled would fire for both buttons and load the data twice.
    for (QRadioButton* b : { FApproved, FRejected })
        connect(b, &QRadioButton::clicked, this, [this] { RefreshData(); });
}

// Month names are English whatever the user's locale. Month 3 of 2024 gives "Mar/24" with the year
// and "Mar" without; the month must be 1 to 12 to have a name.
QString TfmClaimChart::BarLabel(const TChartData& d, bool withYear)
{
    const QString month = QLocale(QLocale::English).monthName(d.FMonth, QLocale::ShortFormat);
    return withYear ? QStringLiteral("%1/%2").arg(month).arg(d.FYear % 100) : month;
}

void TfmClaimChart::RefreshData()
{
    const int status = FRejected->isChecked() ? FStatus_Reject : FStatus_Approve;
    // Without a callback the data is empty, and the chart is drawn with axes but no bars.
    const std::vector<TChartData> data = FOnGetData ? FOnGetData(status) : std::vector<TChartData>();
    // The old series and axes go first, since the chart would otherwise keep them beside the new
    // ones at each refresh.
    FChart->removeAllSeries();
    for (QAbstractAxis* a : FChart->axes())
        FChart->removeAxis(a);
    FLabels.clear();
    FAmounts.clear();
    for (size_t i = 0; i < data.size(); ++i) {
        // The test holds for both ends, so a single entry also carries its year; November 2023 to
        // January 2024 reads "Nov/23", "Dec", "Jan/24".
        FLabels << BarLabel(data[i], i == 0 || i + 1 == data.size());
        FAmounts.push_back(data[i].FAmount);
    }
    // One set a bar, stacked on its own month, so that the legend lists
    // every bar with its value.
    auto* series = new QStackedBarSeries();
    series->setBarWidth(0.4);
    for (size_t i = 0; i < data.size(); ++i) {
        auto* set = new QBarSet(QStringLiteral("%1  %2").arg(FLabels.at(int(i)), FormatFloat(TDisplayFormat::Amount(), Exact(data[i].FAmount))));
        set->setColor(QColor(80, 177, 192));
        set->setBorderColor(QColor(80, 177, 192));
        // The chart draws heights in its own floating type; the amount
        // shown is the exact one of the label above.
        const qreal height = Exact(FAmounts[i]).ToString().toDouble();
        // Each set needs a value for every month, zero except at its own. Amounts 10, 20 and 5
        // become (10,0,0), (0,20,0) and (0,0,5), and the stacked zeros add no height.
        for (size_t j = 0; j < data.size(); ++j)
            set->append(j == i ? height : 0.0);
        series->append(set);
    }
    FChart->addSeries(series);
    auto* x = new QBarCategoryAxis();
    x->append(FLabels);
    x->setGridLineVisible(false);
    QFont labels = x->labelsFont();
    labels.setPointSizeF(labels.pointSizeF() * 0.7);
    x->setLabelsFont(labels);
    FChart->addAxis(x, Qt::AlignBottom);
    // An axis can be attached only once both it and the series belong to the chart, hence the
    // addSeries and addAxis calls before this.
    series->attachAxis(x);
    auto* y = new QValueAxis();
    y->setLabelFormat(QStringLiteral("%.2f"));
    y->setGridLineVisible(false);
    FChart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
}

QStringList TfmClaimChart::Labels() const { return FLabels; }

const std::vector<Currency>& TfmClaimChart::Amounts() const { return FAmounts; }

// Being a child of the editor, this object is destroyed with it at the latest. The form is created
// without an owner, so the destructor deletes it if nothing else has.
TClaimChart::TClaimChart(TDropDownEdit* editor, TGetDataEvent data, int statusApprove, int statusReject)
    : QObject(editor)
{
    FForm = new TfmClaimChart();
    FForm->SetOnGetData(std::move(data)).SetStatus_Approve(statusApprove).SetStatus_Reject(statusReject);
    // The popup takes the size the form gave itself in its constructor, 731 by 329.
    editor->SetPopupControl(FForm, FForm->size());
    editor->SetOnPopup([this](TDropDownEdit&) { FForm->RefreshData(); });
}

TClaimChart::~TClaimChart()
{
    // The QPointer is null if the form was already deleted elsewhere, and deleting null does
    // nothing.
    delete FForm.data();
}
