#pragma once
// The drill-down of one payroll dashboard figure: per employee (and
// pay-item code for a remuneration figure) the last four months on the tab
// "MTD" and the chosen year beside the year before, each up to the chosen
// month, on the tab "YTD"; each money column summed in the footer. Visited
// once with the figure's two holders, from which it copies its rows.

#include "Dashboard.GUI.h"
#include "Element.h"
#include "Payroll.Dashboard.h"

class TDataSetGridModel;

class TfmPRDashboardViewData : public TfmDashboardViewData, public virtual IVisitor<TDashboardDataArray> {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPRDashboardViewData(QWidget* owner = nullptr);
    // [month-to-date holder, year-to-date holder].
    void Visit(TDashboardDataArray& data) override;

private:
    TDataSetGridModel* FMTDModel = nullptr;
    TDataSetGridModel* FYTDModel = nullptr;
};
