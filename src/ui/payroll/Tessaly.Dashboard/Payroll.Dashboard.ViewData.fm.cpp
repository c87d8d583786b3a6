/*
 * Turns the two holders of a payroll figure into the month grid and the year grid of a window.
 * Visit checks each holder's type, builds amount columns captioned with that holder's own periods
 * and passes a copy of its rows to Fill. Fill puts the employee columns before the amounts and
 * gives the grid a new read-only model.
 */
#include "Payroll.Dashboard.ViewData.fm.h"

#include "Options.h"
#include "Dashboard.GUI.h"
#include "Errors.h"
#include "Grid.Model.h"
#include "Grid.View.h"

namespace {
// The employee columns before the amounts; the code only where the rows
// have one.
TGridColumns EmployeeColumns(const IMemDataSetPtr& rows)
{
    const auto column = [](const char* field, const char* caption, bool visible) {
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        c.Visible = visible;
        c.ReadOnly = true;
        c.FitText = c.FieldName == QLatin1String("Name");
        return c;
    };
    TGridColumns out { column("Employee", "Employee", false), column("Name", "Name", true), column("Branch", "Branch", false),
        column("Department", "Department", false), column("HRGroup", "HR Group", false), column("Category", "Category", false) };
    // Unlike the fixed columns above, this one hangs on the rows: they have a code field for some
    // figures and not for others.
    if (rows->FindField(QStringLiteral("PICode")))
        out.push_back(column("PICode", "Code", true));
    return out;
}

TGridColumn Amount(const QString& field, const QString& caption)
{
    TGridColumn c;
    c.FieldName = field;
    c.Caption = caption;
    c.ReadOnly = true;
    c.NullAsZero = true;
    c.Footer = TGridFooterKind::Sum;
    c.DisplayFormat = TAppOptions::Current()->GetDisplayFormat(QStringLiteral("PayrollValueDisplayFormat"));
    return c;
}

// A copy of the holder's rows: the window keeps nothing of the holder.
IMemDataSetPtr CopyOf(const IMemDataSetPtr& rows)
{
    auto copy = TMemDataSet::New();
    if (rows)
        copy->CopyFrom(*rows);
    return copy;
}

void Fill(TGridView* grid, TDataSetGridModel*& model, const IMemDataSetPtr& rows, const TGridColumns& amounts)
{
    // Rows without a field, as CopyOf returns for a null data set, get no columns at all.
    // Otherwise an amount joins only if its field is there.
    TGridColumns columns = rows->FieldCount() ? EmployeeColumns(rows) : TGridColumns();
    for (const TGridColumn& a : amounts)
        if (rows->FindField(a.FieldName))
            columns.push_back(a);
    const std::unique_ptr<TDataSetGridModel> old(model); // let go of after the view
    model = new TDataSetGridModel(rows, grid);
    model->SetReadOnly(true);
    model->SetColumns(columns);
    grid->SetModel(model);
}
} // namespace

TfmPRDashboardViewData::TfmPRDashboardViewData(QWidget* owner)
    : TfmDashboardViewData(owner, QStringLiteral("fmPRDashboardViewData"), QSize(505, 281))
{
}

void TfmPRDashboardViewData::Visit(TDashboardDataArray& data)
{
    TESSALY_ASSERT(data.size() == 2, "The payroll drill-down is handed its month-to-date and year-to-date holders");
    // The order is fixed, month holder first and year holder second; holders handed over the other
    // way round end in EIntfCastError.
    auto* mtd = dynamic_cast<TDashboardData_PR_MTD*>(data[0]);
    if (!mtd)
        throw EIntfCastError();
    const QStringList months { "M1", "M2", "M3", "M4" };
    TGridColumns amounts;
    const int periods[] = { mtd->M1, mtd->M2, mtd->M3, mtd->M4 };
    // A period is year * 100 + month: 202403 splits into month 3 (202403 % 100) and year 2024
    // (202403 / 100).
    for (int i = 0; i < 4; ++i)
        amounts.push_back(Amount(months[i], QStringLiteral("%1-%2").arg(DashboardMonthName(periods[i] % 100)).arg(periods[i] / 100)));
    Fill(MTD(), FMTDModel, CopyOf(mtd->DataSet), amounts);

    auto* ytd = dynamic_cast<TDashboardData_PR_YTD*>(data[1]);
    if (!ytd)
        throw EIntfCastError();
    Fill(YTD(), FYTDModel, CopyOf(ytd->DataSet),
        { Amount(QStringLiteral("Y1"), QString::number(ytd->Y1)), Amount(QStringLiteral("Y2"), QString::number(ytd->Y2)) });
}
