/*
 * Fills the two grids of the leave drill-down from lists handed to it. Visit receives the month's
 * and the year's records, copies each list into an in-memory data set through RowsOf, and puts a
 * read-only model over it into the matching tab's grid. The field names tie the parts together:
 * kColumns, the data set's fields and the values set for each record must use the same spelling.
 */
#include "Leave.Dashboard.ViewData.fm.h"

#include "Options.h"
#include "Dashboard.GUI.h"
#include "Errors.h"
#include "Grid.Model.h"
#include "Grid.View.h"

namespace {
// The columns in their order: field, caption, shown.
const struct {
    const char* Field;
    const char* Caption;
    // A hidden column still has its field and its values in the rows; only its display is off.
    bool Visible;
} kColumns[] = {
    { "Employee", "Employee", false },
    { "Name", "Name", true },
    { "Branch", "Branch", false },
    { "Department", "Department", false },
    { "HRGroup", "HR Group", false },
    { "Category", "Category", false },
    { "LeaveDate", "Leave Date", true },
    { "Description", "Description", true },
    { "LeaveType", "Leave Type", true },
    { "LeaveDay", "Leave Day", true },
};

// Makes a data set of its own from the records, so the caller's list may go once Visit returns.
IMemDataSetPtr RowsOf(const TLeaveDashboardApps& apps)
{
    auto rows = TMemDataSet::New();
    rows->AddFields({ { QStringLiteral("Employee"), TFieldType::String, 30 }, { QStringLiteral("Name"), TFieldType::String, 160 },
        { QStringLiteral("Branch"), TFieldType::String, 20 }, { QStringLiteral("Department"), TFieldType::String, 20 },
        { QStringLiteral("HRGroup"), TFieldType::String, 20 }, { QStringLiteral("Category"), TFieldType::String, 20 },
        { QStringLiteral("LeaveDate"), TFieldType::Date }, { QStringLiteral("Description"), TFieldType::String, 160 },
        { QStringLiteral("LeaveType"), TFieldType::String, 20 }, { QStringLiteral("LeaveDay"), TFieldType::Decimal, 0, 18, 8 } });
    for (const TLeaveDashboardApp& a : apps) {
        // Each record needs its own Append and Post around the values; the rows keep the list's
        // order.
        rows->Append();
        rows->SetValue(QStringLiteral("Employee"), a.Employee);
        rows->SetValue(QStringLiteral("Name"), a.Name);
        rows->SetValue(QStringLiteral("Branch"), a.Branch);
        rows->SetValue(QStringLiteral("Department"), a.Department);
        rows->SetValue(QStringLiteral("HRGroup"), a.HRGroup);
        rows->SetValue(QStringLiteral("Category"), a.Category);
        rows->SetValue(QStringLiteral("LeaveDate"), a.LeaveDate);
        rows->SetValue(QStringLiteral("Description"), a.Description);
        rows->SetValue(QStringLiteral("LeaveType"), a.LeaveType);
        rows->SetValue(QStringLiteral("LeaveDay"), TVariant(a.LeaveDay));
        rows->Post();
    }
    return rows;
}

} // namespace

TfmLVDashboardViewData::TfmLVDashboardViewData(QWidget* owner)
    : TfmDashboardViewData(owner, QStringLiteral("fmLVDashboardViewData"), QSize(505, 232))
{
}

void TfmLVDashboardViewData::Visit(TLeaveAppLists& lists)
{
    TESSALY_ASSERT(lists.size() == 2, "The leave drill-down is handed the month's and the year's records");
    // The position is the link: list 0 goes to the month's grid and list 1 to the year's.
    TGridView* views[2] = { MTD(), YTD() };
    for (int i = 0; i < 2; ++i) {
        TGridColumns columns;
        for (const auto& c : kColumns) {
            TGridColumn col;
            col.FieldName = QLatin1String(c.Field);
            col.Caption = QLatin1String(c.Caption);
            col.Visible = c.Visible;
            // Only the name column asks for its text to be fitted.
            col.FitText = col.FieldName == QLatin1String("Name");
            col.ReadOnly = true;
            // Leave days alone get a footer sum and the user-set day format.
            if (col.FieldName == QLatin1String("LeaveDay")) {
                col.Footer = TGridFooterKind::Sum;
                col.DisplayFormat = TAppOptions::Current()->GetDisplayFormat(QStringLiteral("DayDisplayFormat"));
            }
            columns.push_back(col);
        }
        // Holds the previous model, or null on the first visit, until this pass of the loop ends,
        // by which time the view has its new one.
        const std::unique_ptr<TDataSetGridModel> old(FModels[i]); // let go of after the view
        FModels[i] = new TDataSetGridModel(RowsOf(lists[size_t(i)]), views[i]);
        FModels[i]->SetReadOnly(true);
        FModels[i]->SetColumns(columns);
        views[i]->SetModel(FModels[i]);
    }
}
