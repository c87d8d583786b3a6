#pragma once
// The leave-day records behind one leave tile of the leave dashboard: the
// month's on the tab "MTD", the year's on the tab "YTD", in the order the
// dashboard read them, the days summed in the footer. Visited once with the
// two lists, which it copies; it never reads the database.

#include "Dashboard.GUI.h"
#include "Element.h"
#include "Leave.Dashboard.fm.h"

class TDataSetGridModel;

class TfmLVDashboardViewData : public TfmDashboardViewData, public virtual IVisitor<TLeaveAppLists> {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmLVDashboardViewData(QWidget* owner = nullptr);
    // [month list, year list].
    void Visit(TLeaveAppLists& lists) override;

private:
    TDataSetGridModel* FModels[2] = { nullptr, nullptr };
};
