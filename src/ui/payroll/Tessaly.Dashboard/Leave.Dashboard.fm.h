#pragma once
// "Leave Dashboard": for the date in its editor, the leave taken by the
// first two entitled types and by the others, the absence and turnover
// rates and the head-count movements of the whole month (MTD) or the whole
// year (YTD) as the switch says; beside them two rankings of employees by
// the days of a chosen leave type, and below the day's workforce split
// between work and leave by branch or department. Clicking a leave tile
// opens the records behind it. The screen only reads.

#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "Leave.Dashboard.h"

class QBarSet;
class QChart;
class QCheckBox;
class QDateEdit;
class QHorizontalStackedBarSeries;
class QLabel;
class TDashboardClicks;
class TDataSetGridModel;
class TGridView;
class TLookupEdit;

// The ranking of employees by the days of one leave type in a date range:
// most days first, equal days by name; every employee with a record.
struct TTopEmployeeLeaveApp {
    struct TData {
        QString Employee;
        TBcd TotalDays;
        QString Name;
    };
    QString FLeaveType;
    TDateTime FDateFrom, FDateTo;
    static TTopEmployeeLeaveApp Create(const QString& leaveType, TDateTime from, TDateTime to) { return { leaveType, from, to }; }
    std::vector<TData> Analyze(const TLeaveDashboardApps& apps) const;
};

// The records of a tile handed to its drill-down: [month list, year list].
using TLeaveAppLists = std::vector<TLeaveDashboardApps>;

class TfmLVDashboard : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmLVDashboard(QWidget* owner = nullptr);
    ~TfmLVDashboard() override;

    void RefreshData();
    void RefreshMTD(const TDashboardData_LV& data);
    void RefreshYTD(const TDashboardData_LV& data);
    void RefreshChart(const QString& title, const QString& lt0, const QString& lt1, const std::vector<TAttendance>& attendance);
    void SetDataProvider(const IDashboardDataProvider_LVPtr& provider) { FDataProvider = provider; }
    // The detail actions of the three leave tiles (0 LT0, 1 LT1, 2 others).
    void OpenDetails(int tile);

    const TDashboardData_LV* Data() const { return FData.get(); }
    QDateEdit* Date() const { return FDate; }
    QCheckBox* MTD_YTD() const { return FSwitch; }
    QCheckBox* Branch_Department() const { return FGrouping; }
    QHorizontalStackedBarSeries* StackSeries() const { return FStack; }
    QChart* StackChart() const { return FChart; }
    TLookupEdit* Picker(int i) const { return i == 0 ? FPicker1 : FPicker2; }
    TGridView* Grid(int i) const { return i == 0 ? FGrid1 : FGrid2; }

private:
    void BuildTiles();
    void BuildChart();
    void BuildGrids();
    void ShowWindow();
    void ShowChart();
    void ShowWindowFigures(const TLVWindow& w);
    void RefreshGrid(int grid, const QString& leaveType, TDateTime from, TDateTime to);
    const TLVWindow& ShownWindow() const;

    std::unique_ptr<TDashboardData_LV> FData;
    IDashboardDataProvider_LVPtr FDataProvider;
    QLabel* FSummary = nullptr;
    QCheckBox* FSwitch = nullptr;
    QCheckBox* FGrouping = nullptr;
    QDateEdit* FDate = nullptr;
    QLabel *FLT0 = nullptr, *FLT1 = nullptr, *FOthers = nullptr;
    QLabel *FLT0Days = nullptr, *FLT1Days = nullptr, *FOtherDays = nullptr;
    QLabel *FLT0Pax = nullptr, *FLT1Pax = nullptr, *FOtherPax = nullptr;
    QLabel *FAbsentCaption = nullptr, *FAbsent = nullptr, *FTurnover = nullptr;
    QLabel *FHeadcount = nullptr, *FJoin = nullptr, *FConfirm = nullptr, *FResign = nullptr;
    TLookupEdit* FPicker1 = nullptr;
    TLookupEdit* FPicker2 = nullptr;
    TGridView* FGrid1 = nullptr;
    TGridView* FGrid2 = nullptr;
    TDataSetGridModel* FModels[2] = { nullptr, nullptr };
    QChart* FChart = nullptr;
    QHorizontalStackedBarSeries* FStack = nullptr;
    QBarSet* FSets[4] = { nullptr, nullptr, nullptr, nullptr };
    TDashboardClicks* FClicks = nullptr;
};
