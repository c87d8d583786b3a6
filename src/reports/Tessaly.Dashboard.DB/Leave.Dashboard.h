#pragma once
// The leave dashboard's figures for a chosen date: head counts and their
// movements, turnover, absence and leave taken by type over the whole
// calendar month (MTD) and the whole calendar year (YTD) of the date, the
// leave-day records of the year behind them, and one day's workforce split
// between work and leave by branch or department.
//
// LT0 and LT1 are the first two leave types marked entitled (in the order
// they were made); every other type is "others". Day totals and shares are
// exact.

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "Bcd.h"
#include "Dashboard.h"
#include "DateTime.h"
#include "Exact.h"

// One leave-day record (a live leave application) with its employee.
struct TLeaveDashboardApp {
    QString Branch, Category, Department, Description, Employee, HRGroup;
    TDateTime LeaveDate;
    TBcd LeaveDay;
    QString LeaveType, Name;
};
using TLeaveDashboardApps = std::vector<TLeaveDashboardApp>;

// One bar of the attendance chart: a branch or department and the shares of
// its heads on leave of LT0, LT1 and other types and at work.
struct TAttendance {
    QString AnalysisCode, AnalysisDesc;
    Exact LT0, LT1, LTOther, Working;
    Exact LeaveTotal() const { return LT0 + LT1 + LTOther; }
    // The heads counted, a whole number.
    int64_t TotalEmployee() const { return (LT0 + LT1 + LTOther + Working).ToInt64(TRoundingMode::TowardZero); }
};

// The figures of one window (the month or the year of the date).
struct TLVWindow {
    TDateTime DateFrom, DateTo;
    // Head counts on the window's last day.
    int TotalEE = 0, MaleEE = 0, FemaleEE = 0;
    int EEJoined = 0, EEResigned = 0, EEConfirmed = 0;
    int EETurnover = 0, EEAbsent = 0; // whole percent
    TBcd LT0_TotalDays, LT1_TotalDays, LTOther_TotalDays;
    int LT0_TotalEE = 0, LT1_TotalEE = 0, LTOther_TotalEE = 0;
};

class TDashboardData_LV : public TDashboardData {
public:
    TDashboardData_LV(int year, int month, TDateTime date);
    TDateTime Date;
    int Year, Month;
    QString DayDisplayFormat;
    QString LT0, LT1;
    TLVWindow MTD, YTD;
    // Every leave-day record of the year window, in the order read.
    TLeaveDashboardApps LeaveApps;
};

// The day totals and distinct employees of the records of a type list
// within [from, to]; an employee is counted once over the whole list.
struct TLeaveSummary {
    TBcd Days;
    int Employees = 0;
};
TLeaveSummary LeaveAppSummary(const TLeaveDashboardApps& apps, TDateTime from, TDateTime to, const QStringList& types);
// The integer part of resigned / head count * 100; 0 without heads.
int TurnoverRate(int resigned, int totalEE);
// The integer part of days / (calendar days * heads) * 100; 0 without heads.
int AbsenceRate(const TBcd& days, int calendarDays, int totalEE);

class IDashboardDataProvider_LV : public virtual IDashboardDataProvider {
public:
    virtual std::vector<TAttendance> GetAttendanceBranch(TDateTime date, const QString& lt0, const QString& lt1) = 0;
    virtual std::vector<TAttendance> GetAttendanceDepartment(TDateTime date, const QString& lt0, const QString& lt1) = 0;
    virtual std::unique_ptr<TDashboardData_LV> GetData(TDateTime date) = 0;
};
using IDashboardDataProvider_LVPtr = std::shared_ptr<IDashboardDataProvider_LV>;
