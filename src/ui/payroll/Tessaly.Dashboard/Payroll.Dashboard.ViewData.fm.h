#pragma once
// The drill-down of one payroll dashboard figure: per employee (and
// pay-item code for a remuneration figure) the last four months on the tab
// "MTD" and the chosen year beside the year before, each up to the chosen
// month, on the tab "YTD"; each money column summed in the footer. Visited
// once with the figure's two holders, from which it copies its rows.

#include <QtWidgets/QWidget>

#include "Element.h"
#include "Payroll.Dashboard.h"

class QTabWidget;
class TDataSetGridModel;
class TGridView;

class TfmPRDashboardViewData : public QWidget, public virtual IVisitor<TDashboardDataArray> {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPRDashboardViewData(QWidget* owner = nullptr);
    // [month-to-date holder, year-to-date holder].
    void Visit(TDashboardDataArray& data) override;
    // 0 shows the "MTD" tab, any other level the "YTD" tab.
    Q_INVOKABLE void SetActiveGridLevel(int level);

    QTabWidget* Levels() const { return FLevels; }
    TGridView* MTD() const { return FMTD; }
    TGridView* YTD() const { return FYTD; }

private:
    QTabWidget* FLevels;
    TGridView* FMTD;
    TGridView* FYTD;
    TDataSetGridModel* FMTDModel = nullptr;
    TDataSetGridModel* FYTDModel = nullptr;
};
