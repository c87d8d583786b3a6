#pragma once
// The leave-day records behind one leave tile of the leave dashboard: the
// month's on the tab "MTD", the year's on the tab "YTD", in the order the
// dashboard read them, the days summed in the footer. Visited once with the
// two lists, which it copies; it never reads the database.

#include <QtWidgets/QWidget>

#include "Element.h"
#include "Leave.Dashboard.fm.h"

class QTabWidget;
class TDataSetGridModel;
class TGridView;

class TfmLVDashboardViewData : public QWidget, public virtual IVisitor<TLeaveAppLists> {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmLVDashboardViewData(QWidget* owner = nullptr);
    // [month list, year list].
    void Visit(TLeaveAppLists& lists) override;
    // 0 shows the "MTD" tab, any other level the "YTD" tab.
    Q_INVOKABLE void SetActiveGridLevel(int level);

    QTabWidget* Levels() const { return FLevels; }
    TGridView* MTD() const { return FMTD; }
    TGridView* YTD() const { return FYTD; }

private:
    QTabWidget* FLevels;
    TGridView* FMTD;
    TGridView* FYTD;
    TDataSetGridModel* FModels[2] = { nullptr, nullptr };
};
