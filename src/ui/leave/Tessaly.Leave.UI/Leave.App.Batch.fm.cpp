#include "Leave.App.Batch.fm.h"

#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Cloud.Attachment.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Attachments.h"
#include "Lookup.Delegate.h"
#include "Lookup.TableField.h"
#include "Options.h"
#include "TimeMask.fm.h"
#include "TimeMask.h"

namespace {
TGridColumn LeaveBatchColumn(const char* field, const char* caption, int width = 0, bool visible = true)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = QLatin1String(caption);
    c.Width = width;
    c.Visible = visible;
    return c;
}
} // namespace

TLeave_App_Batch_fm::TLeave_App_Batch_fm(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("Leave_App_Batch_fm"));
    setWindowTitle(QStringLiteral("Leave Application"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    gv = new TGridView(this);
    gv->setObjectName(QStringLiteral("gv"));
    gv->SetColumnsFitWidth(true);
    gv->SetHeaderAlignment(Qt::AlignCenter);
    layout->addWidget(gv);
    FShareLink = LeaveShareLink();
}

TGridColumns TLeave_App_Batch_fm::FormSetColumns()
{
    TGridColumns columns { LeaveBatchColumn("Code", "Code", 110), LeaveBatchColumn("LeaveDate", "Date", 100),
        LeaveBatchColumn("PostDate", "Post Date", 100, false), LeaveBatchColumn("LeaveType", "Leave Type", 100),
        LeaveBatchColumn("Description", "Description"), LeaveBatchColumn("LeaveDay", "Day", 70), LeaveBatchColumn("TimeInMinute", "Time (h:mm)", 100),
        LeaveBatchColumn("AttachmentCount", "Attachments", 90, false) };
    columns[0].Footer = TGridFooterKind::Count;
    columns[5].Footer = TGridFooterKind::Sum;
    if (const auto options = TAppOptions::Current())
        columns[5].DisplayFormat = options->GetDisplayFormat(QStringLiteral("DayDisplayFormat"));
    columns[6].EditorName = kGridEditor_Minutes;
    columns[6].Text = &TMinutesText::OfCell;
    columns[6].Footer = TGridFooterKind::Sum;
    columns[7].ReadOnly = true;
    columns[7].Editor = NewAttachmentGridEditor([this](const QModelIndex&, std::vector<TAttachment>& items) { items = GetAttachments(); });
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker()) {
        columns[0].Editor = NewLookupEditorFactory(QStringLiteral("Employee.Active.LP"), broker);
        columns[3].Editor = NewLookupEditorFactory(QStringLiteral("LeaveType.LP"), broker);
    }
    return columns;
}

void TLeave_App_Batch_fm::SetGridFormSet(TGridFormSet& set)
{
    FSet = &set;
    // The employee's further fields beside his code, for the user to show.
    if (const ICreateColumnsPtr employee = TCreateColumns_TableField_Factory_Catalog::New(QStringLiteral("Employee"), QStringLiteral("Code")))
        employee->Apply(*gv);
}

std::vector<TAttachment> TLeave_App_Batch_fm::GetAttachments() const
{
    if (!FSet || !FSet->Model())
        return {};
    const int row = gv->CurrentRow();
    if (row < 0)
        return {};
    return LeaveAttachmentsOf(FSet->Model()->Value(row, QStringLiteral("Attachments")).AsBytes(), FShareLink);
}
