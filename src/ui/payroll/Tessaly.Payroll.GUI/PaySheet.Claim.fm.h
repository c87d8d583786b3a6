#pragma once
// The "Claims" page of a pay sheet: one employee's claim items of the run,
// level "Detail" the rows (the pay sheet binds its claim detail to the
// grid with the page's columns), level "Summary" one bar per claim code with
// the sum of its amounts, captioned by the claim type's description (read
// once from PR_CL and kept; read again only for a code not yet met). The
// page holds no data of its own.

#include <QtWidgets/QWidget>
#include <map>
#include <vector>

#include "Currency.h"
#include "Report.FormSet.Screens.h"

class QChart;
class QChartView;
class QTabWidget;
class TGridView;

class TfmPaySheetClaim : public QWidget, public IGridFormSetForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPaySheetClaim(QWidget* owner = nullptr);

    TGridView* FormSetGrid() override { return FGrid; }
    TGridColumns FormSetColumns() override;

    // The bars, in the order their codes first appear in the rows.
    struct TBar {
        QString Code;
        QString Caption;
        Currency Amount;
    };
    std::vector<TBar> Bars();
    // The description of a claim code; a code PR_CL lacks shows itself.
    QString CodeText(const QString& code);
    // Draws the rows the grid shows as the summary chart.
    void RefreshChart();
    QChartView* Chart() const { return FView; }
    QTabWidget* Levels() const { return FLevels; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TGridView* FGrid;
    QTabWidget* FLevels;
    QChart* FChart;
    QChartView* FView;
    std::map<QString, QString> FDescriptions;
};
