#pragma once
// "Payroll Dashboard": the payroll figures of one date as tiles, a donut of
// the five remuneration figures and bars beside their comparison period,
// month to date or year to date as the switch says. The figures load when
// the date changes or "⟳" is clicked; the switch only shows the other half
// of what is loaded. Clicking a figure opens its drill-down window. The
// screen opens on the latest pay run's end date (the working date before
// the first run) and only reads.

#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "Payroll.Dashboard.h"

class QAction;
class QBarSeries;
class QBarSet;
class QChart;
class QCheckBox;
class QDateEdit;
class QLabel;
class QPieSeries;
class TDashboardClicks;

class TfmPRDashboard : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPRDashboard(QWidget* owner = nullptr);
    ~TfmPRDashboard() override;

    // Reloads the figures of the date shown, then shows them.
    void RefreshData();
    void RefreshMTD(const TDashboardData_PR& data);
    void RefreshYTD(const TDashboardData_PR& data);
    // Opens the drill-down window of a figure with its two holders.
    void ViewData(const QString& caption, TDashboardDataArray data);
    // Replaces the provider (it must be a payroll dashboard provider).
    void SetDataProvider(const IDashboardDataProviderPtr& provider);

    // A figure in a format of the holder (",0;-,0;-": zero as "-").
    static QString FormatFigure(const QString& format, Currency value);

    const TDashboardData_PR* Data() const { return FData.get(); }
    QDateEdit* ShowDate() const { return FShowDate; }
    QCheckBox* MTD_YTD() const { return FSwitch; }
    QPieSeries* PieSeries() const { return FPie; }
    QBarSet* BarCY() const { return FBarCY; }
    QBarSet* BarLY() const { return FBarLY; }
    QChart* PieChart() const { return FPieChart; }
    QChart* BarChart() const { return FBarChart; }
    // The action that opens a figure's drill-down.
    QAction* DetailAction(TPRFigure figure) const;

private:
    struct TTile {
        TPRFigure Figure;
        QLabel* Value;
        QLabel* Comparison;
    };
    void BuildTop();
    void BuildTiles();
    void BuildCharts();
    void ShowData();
    void OpenDetails(TPRFigure figure, const QString& caption);
    void ShowFigures(const TPRFigures& current, const TPRFigures& comparison);
    void ShowCharts(const TPRFigures& current, const TPRFigures& comparison, const QString& pieTitle, const QString& barTitle,
        const QString& currentName, const QString& comparisonName);

    std::unique_ptr<TDashboardData_PR> FData;
    IDashboardDataProvider_PRPtr FDataProvider;
    QLabel* FSummary = nullptr;
    QLabel* FPrevious = nullptr;
    QDateEdit* FShowDate = nullptr;
    QCheckBox* FSwitch = nullptr;
    std::vector<TTile> FTiles;
    std::vector<std::pair<TPRFigure, QAction*>> FActions;
    std::vector<QLabel*> FRemunerationCaptions;
    QChart* FPieChart = nullptr;
    QChart* FBarChart = nullptr;
    QPieSeries* FPie = nullptr;
    QPieSeries* FEmptyRing = nullptr;
    QBarSeries* FBars = nullptr;
    QBarSet* FBarCY = nullptr;
    QBarSet* FBarLY = nullptr;
    TDashboardClicks* FClicks = nullptr;
};
