/*
 * Defines the grid columns of the payroll item pages, one class per kind of item, on top of a
 * shared base page. KindColumns gives the columns particular to a kind, and AdjustColumns, where a
 * page has it, edits a column list in place, finding its spots by field name. Several kinds share
 * one class and differ only in names, lookup or a flag. The pending overtime page adds actions
 * that step through the selected rows, and the claim page turns stored file names into
 * attachments.
 */
#include "Payroll.Item.Pages.MY.h"

#include "Grid.Model.h"
#include "Grid.View.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>
#include <functional>
#include <tuple>

#include "App.Session.h"
#include "BO.Binding.h"
#include "BO.h"
#include "Cloud.Attachment.Service.h"
#include "Net.CloudDrive.h"
#include "Dialog.Service.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Trans.BO.Intf.Items.h"

namespace {
// A column inserted after the column of a field (at the end when none).
void PayrollItemInsertAfter(TGridColumns& columns, const char* after, TGridColumn column)
{
    // The search compares field names exactly, case included. A missing field gives end(), which
    // is used as it stands because stepping past it would be invalid; the column then goes last.
    auto at = std::find_if(columns.begin(), columns.end(), [after](const TGridColumn& c) { return c.FieldName == QLatin1String(after); });
    columns.insert(at == columns.end() ? at : at + 1, std::move(column));
}
} // namespace

TWages_Payroll_MY_fm::TWages_Payroll_MY_fm(QWidget* owner)
    : TPayrollItemPage("Wages_Payroll_MY_fm", "Wages", owner)
{
}

TGridColumns TWages_Payroll_MY_fm::KindColumns()
{
    // The last argument of Column says whether the column is shown at first, as the leave page's
    // FRateShown makes plain. The unit is therefore hidden here, and it is also marked as not
    // customisable.
    TGridColumn uom = Column("UOM", "UOM", false);
    uom.Customisable = false;
    return { LookupColumn("CODE", "Code", "Wages.LP"), Column("DESCRIPTION", "Description"), Column("WorkUnit", "Work Unit", false), uom,
        Column("RATE", "Rate", false) };
}

TAllowance_Payroll_MY_fm::TAllowance_Payroll_MY_fm(QWidget* owner)
    : TPayrollItemPage("Allowance_Payroll_MY_fm", "Allowance", owner)
{
}

// The numbers are the values stored in AllowanceType, the texts what the grid shows for them. The
// employer-borne allowance page uses the same list, so a change here reaches both.
std::vector<TGridChoice> TAllowance_Payroll_MY_fm::AllowanceTypes()
{
    return { { TVariant(1), QStringLiteral("General"), {} }, { TVariant(2), QStringLiteral("SOCSO"), {} }, { TVariant(3), QStringLiteral("EIS"), {} } };
}

TGridColumns TAllowance_Payroll_MY_fm::KindColumns()
{
    TGridColumn type = ChoiceColumn("AllowanceType", "Allowance Type", AllowanceTypes(), false);
    // Read-only although it has a choice list: the list serves to show the stored number as a
    // word.
    type.ReadOnly = true;
    return { LookupColumn("CODE", "Code", "Allowance.LP"), YearLookupColumn("TaxCode", "Tax Code", "TaxAllowance.LP", false),
        Column("DESCRIPTION", "Description"), type, Column("WorkUnit", "Work Unit", false), Column("RATE", "Rate", false) };
}

TOvertime_Payroll_MY_fm::TOvertime_Payroll_MY_fm(QWidget* owner)
    : TOvertime_Payroll_MY_fm("Overtime_Payroll_MY_fm", owner)
{
}

// Lets the pending page keep the overtime columns and caption under an object name of its own.
TOvertime_Payroll_MY_fm::TOvertime_Payroll_MY_fm(const char* objectName, QWidget* owner)
    : TPayrollItemPage(objectName, "Overtime", owner)
{
}

TGridColumns TOvertime_Payroll_MY_fm::KindColumns()
{
    // DayType is stored as 0, 1 or 2 and shown as W, R or P, so a row holding 2 reads "P".
    TGridColumn dayType = ChoiceColumn("DayType", "Day Type",
        { { TVariant(0), QStringLiteral("W"), {} }, { TVariant(1), QStringLiteral("R"), {} }, { TVariant(2), QStringLiteral("P"), {} } }, false);
    dayType.ReadOnly = true;
    // A code's description read whole ("Overtime by the hour").
    TGridColumn description = Column("DESCRIPTION", "Description");
    description.FitText = true;
    // Hours or days, as the code says, beside the units typed: shown, never
    // typed apart from the code (a pay sheet's rows as a pending grid's).
    TGridColumn unit = ChoiceColumn("UnitType", "UOM",
        { { TVariant(), QStringLiteral("None"), {} }, { TVariant(QStringLiteral("D")), QStringLiteral("Daily"), {} },
            { TVariant(QStringLiteral("H")), QStringLiteral("Hourly"), {} } });
    unit.ReadOnly = true;
    return { LookupColumn("CODE", "Code", "Overtime.LP"), description, unit, Column("WorkUnit", "Work Unit"), Column("RATE", "Rate"),
        Column("PayRate", "Pay Rate"), dayType };
}

// Adds a colour legend below the grid and a context menu on its table to the plain overtime page.
TOvertime_Payroll_Pending_MY_fm::TOvertime_Payroll_Pending_MY_fm(QWidget* owner)
    : TOvertime_Payroll_MY_fm("Overtime_Payroll_Pending_MY_fm", owner)
{
    // The day types' colours under the grid.
    auto* legend = new QHBoxLayout;
    for (const auto& [name, text, colour] : { std::tuple { "lbWorkingDay", "&Working Day", "green" }, std::tuple { "lbRestDay", "&Rest Day", "blue" },
             std::tuple { "lbPublicHoliday", "&Public Holiday", "red" } }) {
        auto* label = new QLabel(QLatin1String(text), this);
        label->setObjectName(QLatin1String(name));
        label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
        // The & in the label's text makes a shortcut that needs a buddy to act on: with it, Alt+W
        // moves the focus to the grid.
        label->setBuddy(gv);
        legend->addWidget(label);
    }
    legend->addStretch();
    // The cast is unchecked, so the base page's top layout has to remain a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(legend);
    // Qt emits customContextMenuRequested only under this policy; without it the menu below would
    // not open.
    gv->Table()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gv->Table(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        // The menu is filled anew for each request, so its action is enabled according to the
        // selection and edit state of that moment.
        FillPopupMenu(menu);
        // For a table, Qt gives the position in the viewport's coordinates, so it is mapped from
        // the viewport; mapping from the table itself would shift the menu by the size of the
        // headers.
        menu.exec(gv->Table()->viewport()->mapToGlobal(at));
    });
}

namespace {
// The pending rows' model while they are edited, the selection kept.
TBOGridModel* OvertimeEditedModel(TGridView& grid)
{
    // Gives null for a model of another type as well as for a read-only one, so callers need a
    // single test to know whether rows may be changed.
    auto* model = dynamic_cast<TBOGridModel*>(grid.Model());
    return model && !model->ReadOnly() ? model : nullptr;
}

// Each selected row made current in turn, in the selection's order, and
// posted after the step.
void ForEachSelectedOvertime(TGridView& grid, const std::function<void(IBO_Overtime&)>& step)
{
    TBOGridModel* model = OvertimeEditedModel(grid);
    // The rows are copied before anything is posted, and they are the source's row numbers, as
    // MoveTo needs, not the positions shown. PostEdit comes last in the test below, so an open
    // edit is posted only when there is something to do; if it returns false, no row is touched.
    const std::vector<int> rows = grid.SelectedSourceRows();
    if (!model || rows.empty() || !model->PostEdit())
        return;
    // Both interfaces belong to the same business object: the cursor moves and edits it, and the
    // overtime interface acts on whichever record is current. If either is not supported, nothing
    // is changed.
    const auto cursor = Supports<IDataStoreController>(model->BO());
    const auto overtime = Supports<IBO_Overtime>(model->BO());
    if (!cursor || !overtime)
        return;
    // The rows done before a failure keep what they got; the selection
    // stays for the next action on it.
    const auto refresh = qScopeGuard([model, &grid, shown = grid.SelectedRows()] {
        // Runs however the function is left from here on, including by an exception from a step or
        // a post. The shown selection was taken before this refresh and is put back after it,
        // which lets CopySystemPayRate work on the same rows straight after a calculation.
        model->Refresh();
        grid.SelectRows(shown);
    });
    for (const int row : rows) {
        // The order matters: the row must be current before Edit, the step writes to the record
        // being edited, and Post stores it before the cursor moves on.
        model->MoveTo(row);
        cursor->Edit();
        step(*overtime);
        cursor->Post();
    }
}
} // namespace

void TOvertime_Payroll_Pending_MY_fm::FillPopupMenu(QMenu& menu)
{
    QAction* calc = menu.addAction(QStringLiteral("Calc System Pay Rate"));
    calc->setObjectName(QStringLiteral("actCalcSystemPayRate"));
    // Off when the grid is read-only or nothing is selected, the same conditions under which
    // CalcSystemPayRate does nothing.
    calc->setEnabled(OvertimeEditedModel(*gv) && !gv->SelectedSourceRows().empty());
    connect(calc, &QAction::triggered, this, [this] { CalcSystemPayRate(); });
}

// Works in two passes: the first calculates the system pay rate of the selected rows, and the
// second, run only after a Yes, copies it into the pay rate.
void TOvertime_Payroll_Pending_MY_fm::CalcSystemPayRate()
{
    // Stays false when the guarded step returns early or throws, so the question is not asked
    // after a failed calculation.
    bool done = false;
    TDialogs::Guard([this, &done] {
        // Tested again here so that a call that does not come from the menu ends without a
        // question.
        if (!OvertimeEditedModel(*gv) || gv->SelectedSourceRows().empty())
            return;
        ForEachSelectedOvertime(*gv, [](IBO_Overtime& row) { row.CalculateSystemPayRate(); });
        done = true;
    });
    if (done && TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_SystemPayRateCalculationDone), qb_Yes | qb_No) == qb_Yes)
        CopySystemPayRate();
}

void TOvertime_Payroll_Pending_MY_fm::CopySystemPayRate()
{
    // Replaces the pay rate already in the row: with a pay rate of 10 and a system pay rate of
    // 12.50, the row ends at 12.50. It has its own guard because it runs after the calculation's
    // guard has ended.
    TDialogs::Guard([this] { ForEachSelectedOvertime(*gv, [](IBO_Overtime& row) { row.SetPayRate(row.GetCalc_PayRate()); }); });
}

void TOvertime_Payroll_Pending_MY_fm::AdjustColumns(TGridColumns& columns)
{
    // The order of the two insertions counts, since the key is placed after the column added here.
    // The result is DayType, Calc_PayRate, TRANSKEY, the last two hidden at first.
    PayrollItemInsertAfter(columns, "DayType", Column("Calc_PayRate", "System Pay Rate", false));
    TGridColumn key = Column("TRANSKEY", "Trans Key", false);
    key.Customisable = false;
    PayrollItemInsertAfter(columns, "Calc_PayRate", key);
}

TCommission_Payroll_MY_fm::TCommission_Payroll_MY_fm(QWidget* owner)
    : TPayrollItemPage("Commission_Payroll_MY_fm", "Commission", owner)
{
}

TGridColumns TCommission_Payroll_MY_fm::KindColumns()
{
    return { LookupColumn("CODE", "Code", "Commission.LP"), Column("DESCRIPTION", "Description"), Column("Ref1", "Ref 1", false),
        Column("Ref2", "Ref 2", false), Column("WorkUnit", "Work Unit", false), Column("RATE", "Rate", false) };
}

TClaim_Payroll_MY_fm::TClaim_Payroll_MY_fm(QWidget* owner)
    : TPayrollItemPage("Claim_Payroll_MY_fm", "Claim", owner)
{
}

namespace {
// The company's cloud file share, as its profile holds it.
QString ClaimShareLink()
{
    // Each step depends on the one before, so a missing broker, binding or record ends in empty
    // text rather than an error. A profile without a link gives the same.
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    const IBOBindingPtr profile = broker ? TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Profile.OPF")) : nullptr;
    const IBOPtr record = profile ? profile->Load() : nullptr;
    return record ? record->GetFieldValue(QStringLiteral("URL_Quarvel")).AsString().trimmed() : QString();
}
} // namespace

TGridColumns TClaim_Payroll_MY_fm::KindColumns()
{
    // The claim's files in a pop-up of its count: the row's file names, a
    // line each, at their addresses in the company's share; the count
    // itself is never written.
    TGridColumn attachments = Column("AttachmentCount", "Attachments", false);
    // Read once while the columns are built and copied into the editor; a link changed in the
    // profile later is picked up only when the columns are built again.
    const QString share = ClaimShareLink();
    attachments.Editor = NewAttachmentGridEditor(
        [this, share](const QModelIndex& cell, std::vector<TAttachment>& items) {
            // The model is asked for at each opening, as the grid may have been given another
            // since the columns were built. A missing model, an invalid cell or rows without an
            // Attachments field leave the list empty.
            const TGridModel* model = gv->Model();
            if (!model || !cell.isValid() || !model->HasField(QStringLiteral("Attachments")))
                return;
            const TVariant names = model->Value(cell.row(), QStringLiteral("Attachments"));
            if (names.IsNull())
                return;
            // The field holds UTF-8 bytes with a name per line. Trimming also removes the carriage
            // return of a Windows line end, and blank lines are skipped: "a.pdf", an empty line
            // and "b.jpg" give two attachments.
            for (const QString& line : QString::fromUtf8(names.AsBytes()).split(u'\n'))
                if (const QString name = line.trimmed(); !name.isEmpty())
                    items.push_back(TAttachment::Create(name, TNextCloud::GetDownloadURL(share, name)));
        },
        share);
    return { LookupColumn("CODE", "Code", "Claim.LP"), Column("DESCRIPTION", "Description"), Column("Ref1", "Ref 1"), Column("Ref2", "Ref 2"),
        attachments };
}

// The base page is constructed before FLookup and FRateShown are set, so KindColumns, which reads
// both, must not run until construction is over.
TLeave_Payroll_MY_fm::TLeave_Payroll_MY_fm(const char* objectName, const char* caption, const char* lookup, bool rateShown, QWidget* owner)
    : TPayrollItemPage(objectName, caption, owner)
    , FLookup(lookup)
    , FRateShown(rateShown)
{
}

TGridColumns TLeave_Payroll_MY_fm::KindColumns()
{
    // The footer adds up the leave days of the rows: 1.5 and 2 give 3.5.
    TGridColumn days = Column("LeaveDay", "Leave Day");
    days.Footer = TGridFooterKind::Sum;
    CountFormat(days);
    return { LookupColumn("CODE", "Code", FLookup), Column("DESCRIPTION", "Description"), days, Column("RATE", "Rate", FRateShown) };
}

// Paid and unpaid leave differ in their lookup and in the rate, which is shown at first here and
// hidden for unpaid leave.
TPaidLeave_Payroll_MY_fm::TPaidLeave_Payroll_MY_fm(QWidget* owner)
    : TLeave_Payroll_MY_fm("PaidLeave_Payroll_MY_fm", "Paid Leave", "LeaveType.PL.LP", true, owner)
{
}

TUnpaidLeave_Payroll_MY_fm::TUnpaidLeave_Payroll_MY_fm(QWidget* owner)
    : TLeave_Payroll_MY_fm("UnpaidLeave_Payroll_MY_fm", "Unpaid Leave", "LeaveType.UL.LP", false, owner)
{
}

TDirector_Payroll_MY_fm::TDirector_Payroll_MY_fm(QWidget* owner)
    : TDirector_Payroll_MY_fm("Director_Payroll_MY_fm", "Director", owner)
{
}

// Used by the bonus page too, which takes over all the columns and changes only the object name
// and caption.
TDirector_Payroll_MY_fm::TDirector_Payroll_MY_fm(const char* objectName, const char* caption, QWidget* owner)
    : TPayrollItemPage(objectName, caption, owner)
{
}

TGridColumns TDirector_Payroll_MY_fm::KindColumns()
{
    // A tax category's code is both the stored value and the text shown, so the list follows
    // TaxCategories without a table of its own.
    std::vector<TGridChoice> categories;
    for (const QString& code : TaxCategories())
        categories.push_back({ TVariant(code), code, {} });
    TGridColumns cs { Column("DESCRIPTION", "Description"), ChoiceColumn("TaxCategory", "Tax Category", categories),
        Column("EE_EPFRate", "EPF Rate"), Column("WAGES", "Wages ") };
    // The rate column is left out altogether when HasRate says no, rather than hidden, so it goes
    // last where no other position depends on it.
    if (HasRate())
        cs.push_back(Column("RATE", "Rate"));
    return cs;
}

void TDirector_Payroll_MY_fm::AdjustColumns(TGridColumns& columns)
{
    TGridColumn year = Column("PayYear", "Pay Year", false);
    // The pay year goes directly before the employee, which the insert-after helper cannot do.
    // Without an EMPLOYEE column the search gives end() and the year is appended.
    const auto employee = std::find_if(columns.begin(), columns.end(), [](const TGridColumn& c) { return c.FieldName == QLatin1String("EMPLOYEE"); });
    columns.insert(employee, year);
    TGridColumn pcb = Column("PCBAmount", "PCB Amount", false);
    pcb.Footer = TGridFooterKind::Sum;
    PayrollValueFormat(pcb);
    // Searches the list again instead of reusing the iterator above, which the insertion may have
    // invalidated.
    PayrollItemInsertAfter(columns, "AMOUNT", pcb);
}

TBonus_Payroll_MY_fm::TBonus_Payroll_MY_fm(QWidget* owner)
    : TDirector_Payroll_MY_fm("Bonus_Payroll_MY_fm", "Bonus", owner)
{
}

// Shared by the compensation, advance and loan pages, whose items have no code to look up, only a
// description and two references.
TGridColumns TReferenced_Payroll_MY_fm::KindColumns()
{
    return { Column("DESCRIPTION", "Description"), Column("Ref1", "Ref 1"), Column("Ref2", "Ref 2") };
}

TCompensation_Payroll_MY_fm::TCompensation_Payroll_MY_fm(QWidget* owner)
    : TReferenced_Payroll_MY_fm("Compensation_Payroll_MY_fm", "Employment Loss Compensation", owner)
{
}

TAdvancePaid_Payroll_MY_fm::TAdvancePaid_Payroll_MY_fm(QWidget* owner)
    : TReferenced_Payroll_MY_fm("AdvancePaid_Payroll_MY_fm", "Advance Paid", owner)
{
}

TAdvanceDeduct_Payroll_MY_fm::TAdvanceDeduct_Payroll_MY_fm(QWidget* owner)
    : TReferenced_Payroll_MY_fm("AdvanceDeduct_Payroll_MY_fm", "Advance Deduct", owner)
{
}

TLoan_Payroll_MY_fm::TLoan_Payroll_MY_fm(QWidget* owner)
    : TReferenced_Payroll_MY_fm("Loan_Payroll_MY_fm", "Loan", owner)
{
}

TDeduction_Payroll_MY_fm::TDeduction_Payroll_MY_fm(QWidget* owner)
    : TPayrollItemPage("Deduction_Payroll_MY_fm", "Deduction", owner)
{
}

// Values of DeductionAttr, shared with the tax relief page so that a zakat type reads the same on
// both.
std::vector<TGridChoice> TDeduction_Payroll_MY_fm::ZakatTypes()
{
    return { { TVariant(1), QStringLiteral("Pendapatan"), {} }, { TVariant(2), QStringLiteral("Harta"), {} } };
}

TGridColumns TDeduction_Payroll_MY_fm::KindColumns()
{
    // The 2 for Zakat in this list is the value AdjustColumns tests to open the zakat type, so the
    // two must stay in step.
    return { LookupColumn("CODE", "Code", "Deduction.LP"), Column("DESCRIPTION", "Description"),
        ChoiceColumn("DeductionType", "Deduction Type",
            { { TVariant(1), QStringLiteral("General"), {} }, { TVariant(2), QStringLiteral("Zakat"), {} },
                { TVariant(3), QStringLiteral("Tabung Haji"), {} }, { TVariant(4), QStringLiteral("PTPTN"), {} } },
            false),
        Column("WorkUnit", "Work Unit", false), Column("RATE", "Rate", false) };
}

void TDeduction_Payroll_MY_fm::AdjustColumns(TGridColumns& columns)
{
    TGridColumn zakat = ChoiceColumn("DeductionAttr", "Zakat Type", ZakatTypes(), false);
    // Only a zakat deduction has a zakat type to choose.
    zakat.RowEditable = [grid = gv](int row) {
        // Evaluated for each row asked about, against the grid's current model: type 2 opens the
        // cell, while types 1, 3 and 4, or a grid without a model, keep it closed.
        const TGridModel* model = grid->Model();
        return model && model->Value(row, QStringLiteral("DeductionType")).AsInteger() == 2;
    };
    columns.push_back(zakat);
}

TTaxBenefit_Payroll_MY_fm::TTaxBenefit_Payroll_MY_fm(QWidget* owner)
    : TPayrollItemPage("TaxBenefit_Payroll_MY_fm", "Tax Benefit", owner)
{
}

TGridColumns TTaxBenefit_Payroll_MY_fm::KindColumns()
{
    return { YearLookupColumn("CODE", "Code", "TaxBenefit.LP"), Column("DESCRIPTION", "Description"), Column("Ref1", "Ref 1"),
        Column("Ref2", "Ref 2") };
}

void TTaxBenefit_Payroll_MY_fm::AdjustColumns(TGridColumns& columns)
{
    // Placed by the UpdateStatus column; if the list has none, the PCB flag goes to the end.
    PayrollItemInsertAfter(columns, "UpdateStatus", FlagColumn(QStringLiteral("PCB")));
}

TTaxDeduction_Payroll_MY_fm::TTaxDeduction_Payroll_MY_fm(QWidget* owner)
    : TPayrollItemPage("TaxDeduction_Payroll_MY_fm", "Optional Tax Relief", owner)
{
}

TGridColumns TTaxDeduction_Payroll_MY_fm::KindColumns()
{
    // The same field and choices as on the deduction page, but opened by the relief's code, as
    // this page has no deduction type.
    TGridColumn zakat = ChoiceColumn("DeductionAttr", "Zakat Type", TDeduction_Payroll_MY_fm::ZakatTypes(), false);
    // The zakat relief's code is exactly "ZAKAT"; another spelling is
    // another relief.
    zakat.RowEditable = [grid = gv](int row) {
        const TGridModel* model = grid->Model();
        return model && model->Value(row, QStringLiteral("CODE")).AsString() == QLatin1String("ZAKAT");
    };
    TGridColumn autoPost = Column("AutoPost", "Auto Post", false);
    autoPost.Customisable = false;
    return { YearLookupColumn("CODE", "Code", "TaxDeduction.LP"), Column("DESCRIPTION", "Description"), Column("Ref1", "Ref 1"),
        Column("Ref2", "Ref 2"), zakat, autoPost };
}

void TTaxDeduction_Payroll_MY_fm::StyleRow(const TGridModel& model, int row, TGridCellStyle& style)
{
    const TVariant autoPost = model.Value(row, QStringLiteral("AutoPost"));
    // Null is tested before the value is read as a boolean, and a null or false row keeps the
    // style it came with. Text and background are set together so that the text's contrast does
    // not depend on the theme's colours.
    if (!autoPost.IsNull() && autoPost.AsBoolean()) {
        style.Background = AutoPostColour();
        style.Foreground = Qt::black;
    }
}

TfmPayrollInfo_Child::TfmPayrollInfo_Child(QWidget* owner)
    : TPayrollItemPage("fmPayrollInfo_Child", "Child", owner)
{
    SetYearStartsAtZero();
}

TGridColumns TfmPayrollInfo_Child::KindColumns()
{
    TGridColumn name = Column("NAME", "Name", false);
    name.ReadOnly = true;
    // Read-only yet summed: the footer totals the children over the rows, so rows of 2 and 1 show
    // 3.
    TGridColumn children = Column("NumOfChildren", "Number of Children");
    children.ReadOnly = true;
    children.Footer = TGridFooterKind::Sum;
    CountFormat(children);
    TGridColumn status = Column("UpdateStatus", "Update Status", false);
    status.Customisable = false;
    // RATE holds a fraction, not a percentage: 1.0 is shown as 100% and 0.5 as 50%, and these are
    // the only two choices offered.
    return { name, YearLookupColumn("TaxCode", "Tax Code", "TaxDeductChild.LP"),
        ChoiceColumn("RATE", "Eligible Rate", { { TVariant(1.0_cur), QStringLiteral("100%"), {} }, { TVariant(0.5_cur), QStringLiteral("50%"), {} } }),
        children, status };
}

TfmPaySheetBorneAllowance::TfmPaySheetBorneAllowance(QWidget* owner)
    : TPayrollItemPage("fmPaySheetBorneAllowance", "Payment Borne By Employer", owner)
{
}

TGridColumns TfmPaySheetBorneAllowance::KindColumns()
{
    // The amount is set up here, with its sum and value format, because this page lists its dates,
    // project and amount itself, unlike the other kinds above.
    TGridColumn amount = Column("AMOUNT", "Amount");
    amount.Footer = TGridFooterKind::Sum;
    PayrollValueFormat(amount);
    TGridColumns cs { Column("EntryDate", "Entry Date", false), Column("TransDate", "Trans Date", false), Column("PostDate", "Post Date"),
        Column("PROJECT", "Project", false), Column("JOB", "Job", false), Column("TASK", "Task", false), Column("CODE", "Code"),
        Column("DESCRIPTION", "Description"), ChoiceColumn("AllowanceType", "Allowance Type", TAllowance_Payroll_MY_fm::AllowanceTypes(), false),
        amount };
    // Adds a column for each flag, before the loop below, so that the flag columns become
    // read-only along with the rest.
    for (const QString& flag : AllFlags())
        cs.push_back(FlagColumn(flag));
    // Shown only: what the employer bore is not typed here.
    for (TGridColumn& c : cs)
        c.ReadOnly = true;
    return cs;
}
