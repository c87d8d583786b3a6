/*
 * Shows one year's pay items of a single kind in a grid whose columns come from a table of kinds.
 * The constructor finds the table row by name and keeps a reference to it; Visit_DataProcessor
 * then assembles the columns that row asks for, puts the employee's name in front, and replaces
 * the grid's model. The derived classes add no behaviour, only the name to look up. To add a kind,
 * add a table row and a class that passes exactly the same name.
 */
#include "Payroll.Trans.Yearly.DF.h"

#include <QtWidgets/QVBoxLayout>

#include "Errors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.Report.DF.h"

// A kind's columns between Description and Amount, then whether it has a
// Code column (before Description), the contribution and tax-code columns
// (last), and whether its row count stands under Code.
struct TTransYearlyKind {
    // The key a derived class passes to its constructor, compared with case; Caption below is the
    // window title and need not resemble it.
    const char* Name;
    const char* Caption;
    const char* PIType;
    bool Code;
    // Shown in this order after Description and before Amount. A field that Main lacks is dropped
    // when the columns are built.
    std::vector<TPayrollReportColumn> Further;
    bool Contrib;
    bool TaxCode;
    // When false, the row count goes under the employee's name instead. PaidLeave, TaxBenefit and
    // TaxDeduction have a Code column and still count under the name.
    bool CountOnCode;
};

namespace {
// Amount is false here, so a decimal takes the company format named by display instead of the
// money format, and a null is not turned into zero. There is no footer, so these columns are not
// summed.
TPayrollReportColumn TransYearlyUnits(const char* caption, const char* field, const char* display = "WorkUnitDisplayFormat")
{
    return { caption, field, true, TGridFooterKind::None, false, display };
}

const std::vector<TTransYearlyKind>& TransYearlyKinds()
{
    const TPayrollReportColumn workUnit = TransYearlyUnits("Work Unit", "WorkUnit");
    const TPayrollReportColumn rate = TransYearlyUnits("Rate", "Rate", "RateDisplayFormat");
    const TPayrollReportColumn ref1 { "Ref 1", "Ref1" }, ref2 { "Ref 2", "Ref2" };
    const TPayrollReportColumn leaveDay = TransYearlyUnits("Leave Day", "LeaveDay", "DayDisplayFormat");
    const TPayrollReportColumn payYear { "Pay Year", "PayYear" }, taxCategory { "Tax Category", "TaxCategory" };
    const TPayrollReportColumn epfRate = TransYearlyUnits("EE EPFRate", "EE_EPFRate", "RateDisplayFormat");
    const TPayrollReportColumn wages { "Wages", "Wages" };
    // Built on the first call and kept until the program ends, which lets each form hold a
    // reference to its row. The values after the type code are Code, Further, Contrib, TaxCode and
    // CountOnCode, in that order.
    static const std::vector<TTransYearlyKind> kinds {
        { "Wages", "Yearly Wages", "WA", true, { workUnit, { "UOM", "UOM" }, rate }, true, false, true },
        { "Allowance", "Yearly Allowance", "AL", true, { workUnit, rate }, true, true, true },
        { "Overtime", "Yearly Overtime", "OT", true, { workUnit, { "Unit Type", "UnitType" }, rate, TransYearlyUnits("Pay Rate", "PayRate", "RateDisplayFormat") }, true, false, true },
        { "Commission", "Yearly Commission", "CO", true, { ref1, ref2, workUnit, rate }, true, false, true },
        { "Claim", "Yearly Claim", "CL", true, { ref1, ref2 }, false, false, true },
        { "PaidLeave", "Yearly Paid Leave", "PL", true, { leaveDay, rate }, true, false, false },
        { "Director", "Yearly Director", "DT", false, { payYear, taxCategory, epfRate, wages }, true, false, false },
        { "Bonus", "Yearly Bonus", "BO", false, { payYear, taxCategory, epfRate, wages, rate }, true, false, false },
        { "AdvancePaid", "Yearly Advance Paid", "AA", false, { ref1, ref2 }, false, false, false },
        { "Loan", "Yearly Loan", "LO", false, { ref1, ref2 }, false, false, false },
        { "Deduction", "Yearly Deduction", "DE", true, { workUnit, rate }, true, false, true },
        { "CP38", "Yearly CP38", "TP", false, { ref1, ref2 }, false, false, false },
        { "UnpaidLeave", "Yearly Unpaid Leave", "UL", true, { leaveDay, rate }, true, false, true },
        { "AdvanceDeduct", "Yearly Advance Deduct", "AD", false, { ref1, ref2 }, false, false, false },
        { "TaxBenefit", "Yearly Tax Benefit", "TB", true, {}, true, false, false },
        { "TaxDeduction", "Yearly Optional Tax Relief", "TD", true, {}, false, false, false },
        { "Compensation", "Yearly Employment Loss Compensation", "CP", false, { { "Ref1", "Ref1" }, { "Ref2", "Ref2" } }, true, false, false },
    };
    return kinds;
}

const TTransYearlyKind& TransYearlyKind(const char* name)
{
    // qstrcmp compares with case, so "wages" does not find "Wages".
    for (const auto& k : TransYearlyKinds())
        if (qstrcmp(k.Name, name) == 0)
            return k;
    TESSALY_ASSERT(false, "A yearly listing of an unknown kind");
    // Reached only if the assertion lets execution go on; the form would then be set up as Wages,
    // the first row.
    return TransYearlyKinds().front();
}
} // namespace

TDF_PayrollTrans_Yearly::TDF_PayrollTrans_Yearly(QWidget* owner, const char* kind)
    : QWidget(owner)
    , FKind(TransYearlyKind(kind))
{
    setWindowTitle(QLatin1String(FKind.Caption));
    // The grid is a child of this widget and exists from here on, but it has no model until the
    // first visit.
    FGrid = NewPayrollReportGridView(this, QStringLiteral("gvRestricted"));
}

TDF_PayrollTrans_Yearly::~TDF_PayrollTrans_Yearly()
{
    // The grid is still alive here, as child widgets are destroyed later by QWidget's destructor.
    // It must drop the model before the delete, or it would be left pointing at freed memory.
    FGrid->SetModel(nullptr);
    delete FModel;
}

QString TDF_PayrollTrans_Yearly::PIType() const
{
    return QLatin1String(FKind.PIType);
}

void TDF_PayrollTrans_Yearly::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    TDataItems& items = processor->GetDataItems();
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    // The three flags of false hide the key, the dates and the employee code at first. The order
    // of this list is the order on screen, apart from the name put in front later.
    std::vector<TPayrollReportColumn> given { { "TransKey", "TransKey", false }, { "Entry Date", "EntryDate", false },
        { "Trans Date", "TransDate", false }, { "Post Date", "PostDate", false }, { "Employee", "Employee", false }, { "Project", "Project" },
        { "Job", "Job" }, { "Task", "Task" } };
    if (FKind.Code)
        given.push_back({ "Code", "Code", true, FKind.CountOnCode ? TGridFooterKind::Count : TGridFooterKind::None });
    given.push_back({ "Description", "Description" });
    for (const auto& c : FKind.Further)
        given.push_back(c);
    // The one column with a sum. It follows the kind's own columns, so Overtime reads Work Unit,
    // Unit Type, Rate, Pay Rate, Amount.
    given.push_back({ "Amount", "Amount", true, TGridFooterKind::Sum });
    if (FKind.Contrib)
        given.push_back({ "Contrib", "ContribAttr" });
    if (FKind.TaxCode)
        given.push_back({ "Tax Code", "TaxCode" });
    // Fields of Main not given above are appended hidden, so the loops below also see columns the
    // kind did not ask for.
    TGridColumns columns = PayrollReportColumns(*main, given);
    PayrollReportShowCodes(columns, { "Project", "Job", "Task", "Code" });
    for (TGridColumn& c : columns) {
        // The transaction key stays out of the user's choice of columns altogether, unlike the
        // other hidden ones.
        if (c.FieldName.compare(QLatin1String("TransKey"), Qt::CaseInsensitive) == 0)
            c.Customisable = false;
        // This applies to a kind without Contrib too: if Main delivers ContribAttr for Claim, the
        // column is hidden but still reads as names when shown. Bit 64 appears as "PA".
        if (c.FieldName.compare(QLatin1String("ContribAttr"), Qt::CaseInsensitive) == 0) {
            c.Choices = PayrollContribChoices(QStringLiteral("PA"));
            c.ChoiceBits = true;
        }
    }
    // The rows are headed by the employee's name; without a Code column the
    // row count stands under it.
    TGridColumn name = PayrollReportNameColumn(PayrollReportEmployeeNames(items));
    // Exactly one of Code and the name carries the row count, as Code's footer above tests the
    // same flag.
    if (!FKind.CountOnCode)
        name.Footer = TGridFooterKind::Count;
    // Inserted last because the name is not a field of Main, and PayrollReportColumns would have
    // dropped it.
    columns.insert(columns.begin(), name);

    PayrollReportShowRows(*FGrid, FModel, main, std::move(columns));
    // The earlier processor is let go only after the grid has left the model built over its rows.
    FDataProcessor = processor;
}

TDF_PayrollTrans_Yearly_Wages::TDF_PayrollTrans_Yearly_Wages(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "Wages")
{
}

TDF_PayrollTrans_Yearly_Allowance::TDF_PayrollTrans_Yearly_Allowance(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "Allowance")
{
}

TDF_PayrollTrans_Yearly_Overtime::TDF_PayrollTrans_Yearly_Overtime(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "Overtime")
{
}

TDF_PayrollTrans_Yearly_Commission::TDF_PayrollTrans_Yearly_Commission(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "Commission")
{
}

TDF_PayrollTrans_Yearly_Claim::TDF_PayrollTrans_Yearly_Claim(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "Claim")
{
}

// Shows Leave Day and Rate where most pay kinds show Work Unit, as UnpaidLeave does.
TDF_PayrollTrans_Yearly_PaidLeave::TDF_PayrollTrans_Yearly_PaidLeave(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "PaidLeave")
{
}

// Has no Code column; the pay year, tax category, EPF rate and wages stand between Description and
// Amount. Bonus adds Rate to these.
TDF_PayrollTrans_Yearly_Director::TDF_PayrollTrans_Yearly_Director(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "Director")
{
}

TDF_PayrollTrans_Yearly_Bonus::TDF_PayrollTrans_Yearly_Bonus(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "Bonus")
{
}

TDF_PayrollTrans_Yearly_AdvancePaid::TDF_PayrollTrans_Yearly_AdvancePaid(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "AdvancePaid")
{
}

TDF_PayrollTrans_Yearly_Loan::TDF_PayrollTrans_Yearly_Loan(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "Loan")
{
}

TDF_PayrollTrans_Yearly_Deduction::TDF_PayrollTrans_Yearly_Deduction(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "Deduction")
{
}

// The table gives this kind the type code TP, so PIType() does not return the class's own name.
TDF_PayrollTrans_Yearly_CP38::TDF_PayrollTrans_Yearly_CP38(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "CP38")
{
}

TDF_PayrollTrans_Yearly_UnpaidLeave::TDF_PayrollTrans_Yearly_UnpaidLeave(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "UnpaidLeave")
{
}

TDF_PayrollTrans_Yearly_AdvanceDeduct::TDF_PayrollTrans_Yearly_AdvanceDeduct(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "AdvanceDeduct")
{
}

TDF_PayrollTrans_Yearly_TaxBenefit::TDF_PayrollTrans_Yearly_TaxBenefit(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "TaxBenefit")
{
}

// The window title is "Yearly Optional Tax Relief", although the lookup name is TaxDeduction.
TDF_PayrollTrans_Yearly_TaxDeduction::TDF_PayrollTrans_Yearly_TaxDeduction(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "TaxDeduction")
{
}

// Ref1 and Ref2 are captioned without a space here, unlike in the other kinds that show them.
TDF_PayrollTrans_Yearly_Compensation::TDF_PayrollTrans_Yearly_Compensation(QWidget* owner)
    : TDF_PayrollTrans_Yearly(owner, "Compensation")
{
}
