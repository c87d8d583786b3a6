/*
 * Lays out a year of payroll figures as twelve month columns and a total, next to the columns the
 * processor grouped by. Each visit starts from fixed column lists, then lets the processor's
 * Header row rename the months and turn the sign, and its SysGroupBy and SortBy parameters decide
 * which group columns show. The steps depend on their order: visibility must be settled before the
 * row count is placed, and the columns finished before they move into the model. The derived
 * classes supply only a window title.
 */
#include "Payroll.Yearly.DF.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QVBoxLayout>

#include "Exact.h"
#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.Report.DF.h"

namespace {
// The grouping columns, hidden until the processor groups by them.
const char* const kYearlyGroupFields[] = { "Employee", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" };
// The position gives the month's default caption, so m1 must stay first and the list must keep
// twelve entries for the loop that numbers them.
const char* const kYearlyMonthFields[] = { "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10", "m11", "m12" };

QStringList YearlySplit(const QString& text)
{
    // Any run of semicolons and white space is one separator and empty parts are dropped, so
    // "Employee; Name;" gives Employee and Name, and an empty text gives an empty list.
    return text.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
}

bool YearlyListHas(const QStringList& list, const QString& name)
{
    return list.contains(name, Qt::CaseInsensitive);
}
} // namespace

TDF_PayrollYearlyCommon::TDF_PayrollYearlyCommon(QWidget* owner, QString caption)
    : QWidget(owner)
    , FCaption(std::move(caption))
{
    // Reads the member, as the parameter has already been moved from.
    setWindowTitle(FCaption);
    FGrid = NewPayrollReportGridView(this, QStringLiteral("gvRestricted"));
}

TDF_PayrollYearlyCommon::~TDF_PayrollYearlyCommon()
{
    // The model has no parent, so it is deleted here, after the grid has let go of it.
    FGrid->SetModel(nullptr);
    delete FModel;
}

void TDF_PayrollYearlyCommon::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    TDataItems& items = processor->GetDataItems();
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    std::vector<TPayrollReportColumn> given;
    // All start hidden, and the order here is their order on screen. Those that Main lacks are
    // dropped by PayrollReportColumns.
    for (const char* field : kYearlyGroupFields)
        given.push_back({ field, field, false,
            QByteArray(field) == "Employee" ? TGridFooterKind::Count : TGridFooterKind::None });
    const QStringList months = [] {
        QStringList m;
        for (const char* f : kYearlyMonthFields)
            m << QLatin1String(f);
        return m;
    }();
    for (const char* f : kYearlyMonthFields)
        given.push_back({ f, f, true, TGridFooterKind::Sum });
    given.push_back({ "Total", "Total", true, TGridFooterKind::Sum });
    // Returns the given columns first and any further fields of Main hidden after them, so the
    // first visible column is always one from the lists above.
    TGridColumns columns = PayrollReportColumns(*main, given);
    // Plain numbers 1 to 12 serve as captions wherever no header row supplies one.
    for (TGridColumn& c : columns)
        for (int i = 0; i < 12; ++i)
            if (c.FieldName == months[i])
                c.Caption = QString::number(i + 1);

    // 1. The months' captions, where the header gives them; a listing of
    // deductions states its amounts (and their sums) as amounts.
    const IMemDataSetPtr header = items.Find(QStringLiteral("Header"));
    // The header is optional, and so is its row: without either the numbered captions stay and no
    // sign is turned.
    if (header) {
        header->First();
        for (TGridColumn& c : columns)
            if (months.contains(c.FieldName) && !header->Eof() && header->FindField(c.FieldName))
                c.Caption = header->FieldByName(c.FieldName)->AsString();
        if (!header->Eof() && header->FindField(QStringLiteral("Deduction")) && header->FieldByName(QStringLiteral("Deduction"))->AsBoolean())
            for (TGridColumn& c : columns)
                if (months.contains(c.FieldName) || c.FieldName == QLatin1String("Total")) {
                    // Decimals already carry the money format; the fallback serves a month or
                    // total column that was given none.
                    const QString format = c.DisplayFormat.isEmpty() ? TDisplayFormat::Amount() : c.DisplayFormat;
                    // Only the displayed text is negated, not the value in the rows: -250 is
                    // written as 250, and 250 as -250. A null counts as zero. The format is copied
                    // into the lambda, which outlives this loop.
                    c.Text = [format](const TVariant& v) { return FormatFloat(format, -Exact(v.IsNull() ? Currency() : v.AsCurrency())); };
                }
    }
    // 2.-4. The months and the groups the processor used are shown; of the
    // grouping columns the user may show only those.
    const TDataProcessorParams& params = processor->GetParams();
    // A missing parameter counts as an empty list, so without SysGroupBy every grouping column
    // stays hidden.
    const QStringList groups = params.Contains(QStringLiteral("SysGroupBy")) ? YearlySplit(params.AsString(QStringLiteral("SysGroupBy"))) : QStringList();
    const QStringList sorts = params.Contains(QStringLiteral("SortBy")) ? YearlySplit(params.AsString(QStringLiteral("SortBy"))) : QStringList();
    for (TGridColumn& c : columns) {
        const bool isGroup = std::any_of(std::begin(kYearlyGroupFields), std::end(kYearlyGroupFields),
            [&c](const char* f) { return c.FieldName.compare(QLatin1String(f), Qt::CaseInsensitive) == 0; });
        if (!isGroup)
            continue;
        // With SysGroupBy "Branch;Department" those two show and the other seven do not.
        c.Visible = YearlyListHas(groups, c.FieldName);
        // Only fields named in SortBy are touched: one that is also grouped by may be customised,
        // one that is not may not. The rest keep their default.
        if (YearlyListHas(sorts, c.FieldName))
            c.Customisable = YearlyListHas(groups, c.FieldName);
    }
    // Employee and Name are left out, so their text is shown as it stands. The next step hides
    // Employee again after the loop above has shown it; Name stays visible only if the groups list
    // it.
    PayrollReportShowCodes(columns, { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" });
    // 6. Grouped by employee, the row shows his name, not his code.
    if (YearlyListHas(groups, QStringLiteral("Employee")))
        for (TGridColumn& c : columns)
            if (c.FieldName == QLatin1String("Employee"))
                c.Visible = false;
    // The row count stands under the first column shown, unless that is a
    // month's sum (grouped by nothing there is one row).
    for (TGridColumn& c : columns)
        if (c.Footer == TGridFooterKind::Count)
            c.Footer = TGridFooterKind::None;
    // The counts were cleared just before, as Employee is given one at the start but may be
    // hidden. Grouped by Branch, the count lands under Branch; with no group, m1 comes first and
    // keeps its sum.
    for (TGridColumn& c : columns)
        if (c.Visible) {
            if (c.Footer == TGridFooterKind::None)
                c.Footer = TGridFooterKind::Count;
            // Only the first visible column is considered, even when it already has a footer.
            break;
        }

    // The names whole.
    for (TGridColumn& c : columns)
        if (c.FieldName == QLatin1String("Name")) {
            // The caption is measured with the names, so it fits too. The width is set even while
            // the column is hidden.
            QStringList names { c.Title() };
            for (main->First(); !main->Eof(); main->Next())
                names << main->FieldByName(c.FieldName)->AsString();
            // The scan leaves Main past its last row, so it is put back on the first before the
            // grid shows it.
            main->First();
            c.Width = PayrollReportTextWidth(names);
        }

    // 5., 7.
    PayrollReportShowRows(*FGrid, FModel, main, std::move(columns));
    // Set last, so DataProcessor() changes only once the grid shows the new rows.
    FDataProcessor = processor;
}

// The title is the only thing set per kind; which figures appear depends on the processor passed
// to the visit.
TDF_PayrollYearly_Wages::TDF_PayrollYearly_Wages(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Wages"))
{
}

TDF_PayrollYearly_Allowance::TDF_PayrollYearly_Allowance(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Allowance"))
{
}

TDF_PayrollYearly_Overtime::TDF_PayrollYearly_Overtime(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Overtime"))
{
}

TDF_PayrollYearly_Commission::TDF_PayrollYearly_Commission(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Commission"))
{
}

TDF_PayrollYearly_Claim::TDF_PayrollYearly_Claim(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Claim"))
{
}

TDF_PayrollYearly_PaidLeave::TDF_PayrollYearly_PaidLeave(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Paid Leave"))
{
}

TDF_PayrollYearly_Bonus::TDF_PayrollYearly_Bonus(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Bonus"))
{
}

TDF_PayrollYearly_Director::TDF_PayrollYearly_Director(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Director"))
{
}

TDF_PayrollYearly_AdvancePaid::TDF_PayrollYearly_AdvancePaid(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Advance Paid"))
{
}

TDF_PayrollYearly_Compensation::TDF_PayrollYearly_Compensation(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Employment Loss Compensation"))
{
}

TDF_PayrollYearly_Loan::TDF_PayrollYearly_Loan(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Loan"))
{
}

// The sign is not turned because of this class: that depends on the Deduction flag in the
// processor's header, which applies to any of these forms.
TDF_PayrollYearly_Deduction::TDF_PayrollYearly_Deduction(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Deduction"))
{
}

TDF_PayrollYearly_UnpaidLeave::TDF_PayrollYearly_UnpaidLeave(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Unpaid Leave"))
{
}

TDF_PayrollYearly_AdvanceDeduct::TDF_PayrollYearly_AdvanceDeduct(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Advance Deduct"))
{
}

TDF_PayrollYearly_GrossPay::TDF_PayrollYearly_GrossPay(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Gross Pay"))
{
}

TDF_PayrollYearly_GrossDeduct::TDF_PayrollYearly_GrossDeduct(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Gross Deduct"))
{
}

TDF_PayrollYearly_GrossNetPay::TDF_PayrollYearly_GrossNetPay(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Gross Net Pay"))
{
}

TDF_PayrollYearly_Adjustment::TDF_PayrollYearly_Adjustment(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Adjustment"))
{
}

// Like the gross figures and the adjustment, this uses the same twelve months, total and grouping
// columns as the single pay kinds.
TDF_PayrollYearly_NetPay::TDF_PayrollYearly_NetPay(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Net Pay"))
{
}
