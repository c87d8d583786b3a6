/*
 * Shows one employee's clock pairs for one day in a read-only grid closed by an OK button. The
 * constructor makes an empty in-memory dataset, a model over it and the grid's columns, so the
 * window is complete but blank until SetValue is called. SetValue copies the chosen pairs into
 * that dataset, works out the late, early and overtime figures per pair, and refreshes the model.
 * The grid shows the dialog's own copy, so the caller's pairs keep their values.
 */
#include "Cloud.TimeAttendance.ShowLog.fm.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "Cloud.TA.Review.h"
#include "Cloud.TimeAttendance.Grid.h"
#include "Grid.View.h"
#include "Payroll.ClosedMonth.h"

TfmTimeAttendanceLog::TfmTimeAttendanceLog(QWidget* owner, const QString& employee, const QString& name, TDateTime day)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmTimeAttendanceLog"));
    setWindowTitle(QStringLiteral("Time Attendance Log - %1 %2 (%3)").arg(employee, name, TPayrollClosedMonth::ShortDate(day)));
    FRows = TMemDataSet::New(QStringLiteral("ShowLog"));
    FRows->AddFields(TTimeAttendanceReview::LogDetailFields());
    auto* layout = new QVBoxLayout(this);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FModel = new TDataSetGridModel(FRows, this);
    TGridColumn in = TATimeColumn("AdjInTime", "Clock In");
    in.Footer = TGridFooterKind::Count;
    const TGridColumn isOT = TACheckColumn("IsOT", "Is OT", true, true, 60);
    const TGridColumn traveller = TACheckColumn("IsTraveller", "Traveller");
    FModel->SetColumns({ TATimeColumn("ActualInTime", "Clock In (System)", false), in, TATimeColumn("ActualOutTime", "Clock Out (System)", false),
        TATimeColumn("AdjOutTime", "Clock Out"), TATimeColumn("ExpectedInTime", "Expected Clock In", false),
        TATimeColumn("ExpectedOutTime", "Expected Clock Out", false), TAColumn("WorkDuration", "Work Duration"), TAColumn("LateIn", "Late In"),
        TAColumn("EarlyOut", "Early Out"), TAColumn("OT", "OT"), TAColumn("BreakTime", "Break Time"), isOT, traveller });
    FModel->SetReadOnly(true);
    FGrid->SetModel(FModel);
    FGrid->SetColumnsFitWidth(true);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    resize(820, 300);
}

// The row numbers must belong to pairs. Reading them moves the current record of that shared
// dataset, and it isn't put back, so a caller that goes on reading pairs has to set its record
// again.
void TfmTimeAttendanceLog::SetValue(const IMemDataSetPtr& pairs, const std::vector<int>& rows)
{
    // Emptied first, so a second call replaces the rows shown instead of adding to them.
    FRows->EmptyDataSet();
    for (int row : rows) {
        pairs->SetRecNo(row);
        FRows->Append();
        for (const char* f : { "ActualInTime", "AdjInTime", "ActualOutTime", "AdjOutTime", "ExpectedInTime", "ExpectedOutTime", "WorkDuration",
                 "BreakTime", "IsOT", "IsTraveller" })
            FRows->SetValue(QLatin1String(f), pairs->FieldByName(QLatin1String(f))->AsVariant());
        // A positive difference at either end is overtime, a negative one
        // late in or early out.
        const int diffIn = pairs->FieldByName(QStringLiteral("DiffInTime"))->AsInteger();
        const int diffOut = pairs->FieldByName(QStringLiteral("DiffOutTime"))->AsInteger();
        // The two ends are judged apart: -10 in and 25 out give LateIn 10, EarlyOut 0 and OT 25,
        // so lateness takes nothing off the overtime, while 15 in and 20 out give OT 35.
        FRows->SetValue(QStringLiteral("LateIn"), diffIn < 0 ? -diffIn : 0);
        FRows->SetValue(QStringLiteral("EarlyOut"), diffOut < 0 ? -diffOut : 0);
        FRows->SetValue(QStringLiteral("OT"), (diffIn < 0 ? 0 : diffIn) + (diffOut < 0 ? 0 : diffOut));
        FRows->Post();
    }
    FModel->Refresh();
}
