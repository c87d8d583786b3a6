/*
 * Sets up the grid for keying in leave of many employees and questions its rows before a save. The
 * grid set passed to SetGridFormSet is kept as a bare pointer, and the attachments and the save
 * check reach the grid model and the business object through it, so it has to outlive its use
 * here. Until it is set, GetAttachments gives an empty list and FormSetBeforeSave returns true.
 * The save check walks the rows, groups their dates by employee and looks each group up in that
 * employee's calendar.
 */
#include "Leave.App.Batch.fm.h"

#include <QtWidgets/QVBoxLayout>
#include <map>

#include "App.Session.h"
#include "Cloud.Attachment.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Attachments.h"
#include "Leave.DaysOff.h"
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
    // Read once per form: GetAttachments hands on this copy, so a link changed later is not seen
    // by a form already open.
    FShareLink = LeaveShareLink();
}

TGridColumns TLeave_App_Batch_fm::FormSetColumns()
{
    TGridColumns columns { LeaveBatchColumn("Code", "Code", 110), LeaveBatchColumn("LeaveDate", "Date", 100),
        LeaveBatchColumn("PostDate", "Post Date", 100, false), LeaveBatchColumn("LeaveType", "Leave Type", 100),
        LeaveBatchColumn("Description", "Description"), LeaveBatchColumn("LeaveDay", "Day", 70), LeaveBatchColumn("TimeInMinute", "Time (h:mm)", 100),
        LeaveBatchColumn("AttachmentCount", "Attachments", 90, false) };
    // The settings from here on go by position in the list above, so adding or moving a column
    // means renumbering them.
    columns[0].Footer = TGridFooterKind::Count;
    columns[5].Footer = TGridFooterKind::Sum;
    if (const auto options = TAppOptions::Current())
        columns[5].DisplayFormat = options->GetDisplayFormat(QStringLiteral("DayDisplayFormat"));
    columns[6].EditorName = kGridEditor_Minutes;
    columns[6].Text = &TMinutesText::OfCell;
    columns[6].Footer = TGridFooterKind::Sum;
    columns[7].ReadOnly = true;
    // The editor passes no use of its index on: it shows the attachments of the grid's focused
    // row. It captures the form, which must still exist when the editor opens.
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

bool TLeave_App_Batch_fm::FormSetBeforeSave()
{
    if (!FSet || !FSet->BO())
        return true;
    // The rows keyed in or changed, by employee: their dates.
    std::map<QString, std::vector<QDate>> days;
    const IMemDataSetPtr rows = FSet->BO()->DataStore()->Rows();
    // Remembers the row the cursor is on, since the walk below moves it; -1 stands for a cursor
    // already at the end, which is not put back.
    const int at = rows->Eof() ? -1 : rows->RecNo();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // A row kept on its employee and date was asked about when it was.
        const TUpdateStatus status = rows->UpdateStatus();
        // Inserted rows pass, and modified ones whose Code or LeaveDate differs from the old
        // value. A row with just a new Description is skipped.
        if (status != TUpdateStatus::Inserted
            && (status != TUpdateStatus::Modified
                || (rows->OldValue(QStringLiteral("Code")).AsString() == rows->FieldByName(QStringLiteral("Code"))->AsString()
                    && rows->OldValue(QStringLiteral("LeaveDate")).AsDateTime() == rows->FieldByName(QStringLiteral("LeaveDate"))->AsDateTime())))
            continue;
        const QString code = rows->FieldByName(QStringLiteral("Code"))->AsString().trimmed();
        const TVariant date = rows->FieldByName(QStringLiteral("LeaveDate"))->AsVariant();
        // A row still lacking its employee or date has no calendar day to look up.
        if (!code.isEmpty() && !date.IsNull())
            days[code].push_back(date.AsDateTime().ToDate());
    }
    if (at >= 0)
        rows->SetRecNo(at);
    QStringList lines;
    for (auto& [code, dates] : days) {
        // Sorting lets one calendar call span the employee's dates: 20, 3 and 5 March are asked
        // for as 3 to 20 March. A list here has at least one date, as its entry is made by the
        // push above.
        std::sort(dates.begin(), dates.end());
        const std::map<QDate, int> types = LeaveCalendarDayTypes(TAppSession::Broker(), code, dates.front(), dates.back());
        for (const QDate d : dates)
            if (const auto it = types.find(d); it != types.end())
                if (const QString line = LeaveDayOffLine(it->second, d, code); !line.isEmpty())
                    lines << line;
    }
    // With no day off found the question is skipped and the result is true; otherwise the user's
    // answer is the result.
    return lines.isEmpty() || LeaveAskDaysOffSaved(lines);
}
