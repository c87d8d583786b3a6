#pragma once
// The payroll dashboard's figures: thirteen payroll sums of processed pay
// runs (PT_PROCESS with its PT_TRANS rows) for a chosen date, each month to
// date and year to date beside its comparison period, and the per-employee
// datasets behind one figure for the drill-down window.
//
// The comparison of a month is the calendar month before it (January's is
// December of the year before); the comparison of a year to date is the
// year before counted up to the same month, not to its end. Contributions
// and PCB are kept negative in PT_TRANS and shown with the sign turned. No
// HRDF figure is summed: it is always 0 and its drill-down has no rows.

#include <QtCore/QString>
#include <array>
#include <memory>
#include <vector>

#include "Currency.h"
#include "DB.MemDataSet.h"
#include "Dashboard.h"
#include "DateTime.h"

enum class TPRFigure { Wage, Claim, Overtime, Allowance, Commission, EmployeeEPF, EmployeeSOCSO, EmployeeEIS, EmployerEPF, EmployerSOCSO, EmployerEIS, Tax, HRDF };
inline constexpr int kPRFigureCount = 13;

// Where a figure comes from: the item types of PT_TRANS summed, whether the
// stored amounts are negated, whether a drill-down lists each pay-item code
// (the remuneration figures) or the employee alone.
struct TPRFigureSource {
    TPRFigure Figure;
    const char* Stem; // the figure's name ("Wage", "EmployeeEPF", ...)
    std::vector<QString> PITypes; // none: the figure is always 0 (HRDF)
    bool Negated;
    bool ByCode;
};
// The thirteen figures in the order of TPRFigure.
const std::array<TPRFigureSource, kPRFigureCount>& PRFigureSources();
const TPRFigureSource& PRFigureSource(TPRFigure figure);

// The thirteen sums of one period.
class TPRFigures {
public:
    Currency& operator[](TPRFigure f) { return FValues[size_t(f)]; }
    Currency operator[](TPRFigure f) const { return FValues[size_t(f)]; }

private:
    std::array<Currency, kPRFigureCount> FValues {};
};

// The figures of one date: the chosen month to date (CY_MTD) and last month
// (LM_MTD), the chosen year to date (CY_YTD) and last year to the same
// month (LY_YTD).
class TDashboardData_PR : public TDashboardData {
public:
    TPRFigures CY_MTD, LM_MTD, CY_YTD, LY_YTD;
    // The number formats of the current and of the comparison figures.
    QString DisplayFormat, LDisplayFormat;
    int Month = 0, Year = 0;
    int LM_Month = 0, LM_Year = 0;
    int LY = 0;
};

// The month-to-date drill-down of one figure: per employee (and pay-item
// code for a remuneration figure) the amounts of the periods M1 (the chosen
// month) to M4 (three months before), each year * 100 + month. The HRDF
// holder has no dataset.
class TDashboardData_PR_MTD : public TDashboardData {
public:
    IMemDataSetPtr DataSet;
    int M1 = 0, M2 = 0, M3 = 0, M4 = 0;
};

// The year-to-date drill-down: per employee the amounts of the chosen year
// Y1 and of the year before Y2, each from January to the month M1.
class TDashboardData_PR_YTD : public TDashboardData {
public:
    IMemDataSetPtr DataSet;
    int M1 = 0, Y1 = 0, Y2 = 0;
};

class IDashboardDataProvider_PR : public virtual IDashboardDataProvider {
public:
    virtual std::unique_ptr<TDashboardData_PR> GetData(TDateTime date) = 0;
    virtual std::unique_ptr<TDashboardData_PR_MTD> GetMTD(TPRFigure figure, TDateTime date) = 0;
    virtual std::unique_ptr<TDashboardData_PR_YTD> GetYTD(TPRFigure figure, TDateTime date) = 0;
};
using IDashboardDataProvider_PRPtr = std::shared_ptr<IDashboardDataProvider_PR>;
