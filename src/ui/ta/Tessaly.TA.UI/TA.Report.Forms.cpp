/*
 * Shows the "Main" rows of a report's data processor in a read-only grid, with codes and minutes
 * turned into words and times. A visit by a processor replaces the grid's model with one over the
 * new rows, using those of the fixed columns the data has. The form owns the model and detaches it
 * from the grid before each delete.
 */
#include "TA.Report.Forms.h"

#include <QtCore/QTime>
#include <QtWidgets/QVBoxLayout>

#include "DP.Intf.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "TimeMask.fm.h"

TDF_TATransaction::TDF_TATransaction(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("DF_TATransaction"));
    setWindowTitle(QStringLiteral("Time Attendance Unassigned"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    FGrid->SetColumnsFitWidth(true);
    layout->addWidget(FGrid);
}

TDF_TATransaction::~TDF_TATransaction()
{
    // The grid is a child widget and is destroyed after this body, so it must let go of the model
    // before the model is deleted.
    FGrid->SetModel(nullptr);
    delete FModel;
}

// Null gives an empty cell. A code without a text shows as its number, so 5 reads "5".
QString TDF_TATransaction::ReasonText(const TVariant& transType)
{
    if (transType.IsNull())
        return {};
    switch (transType.AsInteger()) {
    case 1:
        return QStringLiteral("OT");
    case 2:
        return QStringLiteral("Late in");
    case 3:
        return QStringLiteral("Early out");
    case 4:
        return QStringLiteral("Absent");
    case 6:
        return QStringLiteral("Time off");
    case 7:
        return QStringLiteral("Flexi Hours");
    default:
        return QString::number(transType.AsInteger());
    }
}

QString TDF_TATransaction::ActionText(const TVariant& piType)
{
    // Trimmed, so a padded "OT " is still recognised. Null and unlisted codes both end as
    // "Unassigned".
    const QString code = piType.IsNull() ? QString() : piType.AsString().trimmed();
    if (code == QLatin1String("OT"))
        return QStringLiteral("Overtime");
    if (code == QLatin1String("LV"))
        return QStringLiteral("Leave");
    if (code == QLatin1String("UL"))
        return QStringLiteral("Unpaid Leave");
    if (code == QLatin1String("CC"))
        return QStringLiteral("Cancelled");
    return QStringLiteral("Unassigned");
}

QString TDF_TATransaction::ClockText(const TVariant& time)
{
    // Only the time of day is used and the date is dropped: 13:05 is 47,100,000 ms after midnight
    // and reads "01:05 pm".
    return time.IsNull() ? QString() : QTime::fromMSecsSinceStartOfDay(time.AsDateTime().TimeOfDayMs()).toString(QStringLiteral("hh:mm ap"));
}

TGridColumns TDF_TATransaction::Columns()
{
    TGridColumns columns;
    const auto column = [&columns](const char* field, const char* caption, bool visible) -> TGridColumn& {
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        c.Visible = visible;
        c.ReadOnly = true;
        columns.push_back(c);
        // The reference points into the vector and is good only until the next column is added, so
        // callers set their extras at once.
        return columns.back();
    };
    // Minutes read as hours and minutes, their sums too.
    const auto minutes = [&column](const char* field, const char* caption, bool visible) {
        TGridColumn& c = column(field, caption, visible);
        c.Text = &TMinutesText::OfCell;
        c.Footer = TGridFooterKind::Sum;
    };
    column("Employee", "Employee", false);
    column("Name", "Name", true).Footer = TGridFooterKind::Count;
    for (const auto& [field, caption] : { std::pair { "Branch", "Branch" }, std::pair { "HRGroup", "HR Group" }, std::pair { "Department", "Department" },
             std::pair { "Category", "Category" }, std::pair { "Project", "Project" }, std::pair { "Job", "Job" }, std::pair { "Task", "Task" } })
        column(field, caption, false);
    column("TransDate", "Trans Date", true);
    column("PostDate", "Post Date", true);
    column("Session", "Session", false);
    column("TransType", "Reason", true).Text = &TDF_TATransaction::ReasonText;
    column("StartTime", "Start Time", true).Text = &TDF_TATransaction::ClockText;
    column("EndTime", "End Time", true).Text = &TDF_TATransaction::ClockText;
    minutes("Duration", "Duration", false);
    minutes("BreakTime", "OT Break Time", true);
    minutes("Allowable", "Claimable / Deductible (System)", false);
    minutes("AdjAllowable", "Claimable / Deductible", true);
    // Means the AdjAllowable column just added; a column put in between would take the width
    // instead.
    columns.back().Width = 170;
    TGridColumn& action = column("PIType", "Action", true);
    action.Text = &TDF_TATransaction::ActionText;
    // Lets an empty PIType reach ActionText, which turns it into "Unassigned".
    action.TextOfNull = true;
    column("PICode", "Code", true);
    column("Remark", "Remark", false);
    return columns;
}

void TDF_TATransaction::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    FProcessor = processor;
    // May be called again with another processor, so the old model is detached, deleted and set to
    // null first. With no processor or no "Main" item the grid then stays empty, and the
    // destructor has nothing to delete twice.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = nullptr;
    const IMemDataSetPtr main = processor ? processor->GetDataItems().Find(QStringLiteral("Main")) : nullptr;
    if (!main)
        return;
    TGridColumns columns;
    // Fields the dataset lacks are left out, so a report without Project or Task, for instance,
    // simply has no such column.
    for (auto& c : Columns())
        if (main->FindField(c.FieldName))
            columns.push_back(std::move(c));
    FModel = new TDataSetGridModel(main);
    FModel->SetColumns(columns);
    FModel->SetReadOnly(true);
    FGrid->SetModel(FModel);
}
