/*
 * Shows the clock pairs in a grid and passes each edit to TTALogPairEdit, which holds the rows and
 * the rules. SetLogPairRecords has to be called after construction, as it creates the model and
 * connects the grid to it. From then on a cell edit goes through the model's write hook to Write,
 * which checks, posts and refreshes; the model never stores the value itself. Removing a clock-out
 * takes a separate path through the button but ends in the same refresh. FRecalculate is enabled
 * by the first change that either path accepts.
 */
#include "Cloud.TimeAttendance.Log.EF.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Cloud.TimeAttendance.Grid.h"
#include "Dialog.Service.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.ResStr.TA.h"
#include "ResourceString.h"
#include "UI.Icons.h"

// Builds the widgets without any rows. Error mode is fixed here for the life of the dialog: it
// decides whether the error label and the remove button are visible at all, while later code just
// enables or disables the buttons.
TEF_TimeAttendance_Log::TEF_TimeAttendance_Log(QWidget* owner, const IDataSnapBrokerPtr& broker, IMemDataSetPtr clockRecords, TDateTime maxDate,
    int64_t tempAutoKey, bool errorMode)
    : QDialog(owner)
    , FEdit(std::make_unique<TTALogPairEdit>(broker, std::move(clockRecords), maxDate, tempAutoKey, errorMode))
{
    setObjectName(QStringLiteral("EF_TimeAttendance_Log"));
    setWindowTitle(QStringLiteral("Time Attendance Log"));
    auto* layout = new QVBoxLayout(this);
    FErrorLabel = new QLabel(FindResString("rc_CompleteClockPairsWithError"), this);
    FErrorLabel->setObjectName(QStringLiteral("lbError"));
    FErrorLabel->setStyleSheet(QStringLiteral("QLabel { color: #b00020; font-weight: bold; }"));
    FErrorLabel->setVisible(errorMode);
    layout->addWidget(FErrorLabel);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    TAEditingSwitch(FGrid);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout();
    FRemoveClockOut = new QPushButton(TUIIcons::Icon(QStringLiteral("Edit.DeleteDoc"), QStringLiteral("Remove Clock Out")), QStringLiteral("Remove Clock Out"), this);
    FRemoveClockOut->setObjectName(QStringLiteral("btnRemoveClockOut"));
    FRemoveClockOut->setVisible(errorMode);
    FRemoveClockOut->setEnabled(false);
    buttons->addWidget(FRemoveClockOut);
    buttons->addStretch(1);
    FRecalculate = new QPushButton(TUIIcons::Icon(QStringLiteral("Edit.Refresh"), QStringLiteral("Recalculate")), QStringLiteral("Recalculate"), this);
    FRecalculate->setObjectName(QStringLiteral("btnRecalculate"));
    FRecalculate->setEnabled(false);
    buttons->addWidget(FRecalculate);
    layout->addLayout(buttons);
    connect(FRecalculate, &QPushButton::clicked, this, [this] {
        // Posts the text of an editor still open before the dialog closes, so that the last cell
        // typed is part of the recalculation.
        FGrid->PostEditor();
        accept();
    });
    connect(FRemoveClockOut, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { RemoveClockOut(); }); });
    resize(1240, 480);
}

TEF_TimeAttendance_Log::~TEF_TimeAttendance_Log() = default;

// May be called again: the old model is deleted and a new one built over the editor's rows. The
// editor takes the pairs first, because the model is made from the Rows() that result.
void TEF_TimeAttendance_Log::SetLogPairRecords(const IMemDataSetPtr& pairs)
{
    FEdit->SetLogPairRecords(pairs);
    delete FModel;
    FModel = new TTAGridModel(FEdit->Rows(), this);
    TGridColumn date = TAColumn("TransDate", "Date", true, true, 90);
    date.Footer = TGridFooterKind::Count;
    TGridColumn expectedIn = TATimeColumn("ExpectedInTime", "Expected Clock In");
    expectedIn.Width = 140;
    expectedIn.Text = [](const TVariant& v) { return v.IsNull() ? QStringLiteral("No Expected In") : TATimeText(v); };
    TGridColumn expectedOut = TATimeColumn("ExpectedOutTime", "Expected Clock Out");
    expectedOut.Width = 150;
    expectedOut.Text = [](const TVariant& v) { return v.IsNull() ? QStringLiteral("No Expected Out") : TATimeText(v); };
    const TGridColumn isOT = TACheckColumn("IsOT", "Is OT", true, false, 60);
    // The code below addresses columns by their position in this list: 7 is AdjInTime, 8 is
    // AdjOutTime and 11 is BreakTime, counted from 0. A column added or moved before them means
    // changing those numbers too.
    TGridColumns columns { date, TAColumn("Employee", "Employee", false), TAColumn("Name", "Name", true, true, 140), expectedIn, expectedOut,
        TATimeColumn("ActualInTime", "Clock In (System)", false), TATimeColumn("ActualOutTime", "Clock Out (System)", false),
        TAColumn("AdjInTime", "Clock In", true, false, 145), TAColumn("AdjOutTime", "Clock Out", true, false, 145),
        TAColumn("WorkDuration", "Work Duration", true, true, 110), isOT, TAColumn("BreakTime", "Break Time", true, false, 90),
        TACheckColumn("InByManager", "Clock In by Manager", false), TACheckColumn("OutByManager", "Clock Out by Manager", false) };
    // No break time reads 0.
    columns[11].NullAsZero = true;
    // A clock time is typed (a time, or a date and time); an empty one opens
    // at the day's expected time.
    for (const auto& [column, clockIn] : { std::pair { 7, true }, std::pair { 8, false } }) {
        columns[size_t(column)].Text = TATimeText;
        // The cell's row is a row of the grid, which SourceRow turns into a row of the editor's
        // rows. The side is captured as "in = clockIn" because C++17 does not let a lambda capture
        // a structured binding directly.
        columns[size_t(column)].Editor = TAClockTimeEditor({ [this, in = clockIn](const QModelIndex& cell) {
                                                                 return FEdit->OpeningTime(FModel->SourceRow(cell.row()), in);
                                                             },
            [this, in = clockIn](const QModelIndex& cell, const QString& text) { return FEdit->ReadClockTime(FModel->SourceRow(cell.row()), text, in); } });
    }
    // Has to follow the settings made by position: the insert at 3 moves AdjInTime from 7 to 8 and
    // BreakTime from 11 to 12.
    if (FEdit->ErrorMode())
        columns.insert(columns.begin() + 3, TAColumn("ClockStatus", "Clock Status", true, true, 100));
    FModel->SetColumns(std::move(columns));
    FModel->SetOnWrite([this](int row, const QString& field, const TVariant& value) { return Write(row, field, value); });
    // An empty adjusted time of error mode is painted.
    FModel->SetCellStyler([this](const TGridModel& model, int row, int column, TGridCellStyle& style) {
        const QString field = model.Column(column).FieldName;
        if (FEdit->ErrorMode() && (field == u"AdjInTime" || field == u"AdjOutTime") && model.Value(row, column).IsNull())
            style.Background = QColor(203, 195, 227);
    });
    FGrid->SetModel(FModel);
    FGrid->SetColumnsFitWidth(true);
    // Connected after SetModel, since a Qt item view gets a new selection model with each model it
    // is given; a connection made earlier would stay with the old one.
    connect(FGrid->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { FollowFocus(); });
    RefreshGrid();
}

int TEF_TimeAttendance_Log::FocusedRow() const
{
    const int row = FGrid->CurrentRow();
    // Gives -1 before a model exists, with no current row, and when the current row lies past the
    // end, such as row 5 of 5 rows.
    return FModel && row >= 0 && row < FModel->RowCount() ? FModel->SourceRow(row) : -1;
}

void TEF_TimeAttendance_Log::FollowFocus()
{
    FRemoveClockOut->setEnabled(FEdit->CanRemoveClockOut(FocusedRow()));
}

void TEF_TimeAttendance_Log::RemoveClockOut()
{
    const int row = FocusedRow();
    // Checked again although the button is disabled for other rows, since this method is public
    // and can be called without the button.
    if (!FEdit->CanRemoveClockOut(row))
        return;
    const IMemDataSetPtr& rows = FEdit->Rows();
    // The fields below read the dataset's current record, so it is moved to the focused row first.
    rows->SetRecNo(row);
    const QString name = rows->FieldByName(QStringLiteral("Name"))->AsString();
    // The question names the employee by the Employee field when the row has no name.
    const QString who = name.isEmpty() ? rows->FieldByName(QStringLiteral("Employee"))->AsString() : name;
    const TDateTime out = rows->FieldByName(QStringLiteral("AdjOutTime"))->AsDateTime();
    if (TDialogs::Current()->Ask(TQuestionKind::Confirmation,
            FormatResString(rc_RemoveClockOutWithoutClockIn, { who, out.ToDateTime().toString(TDisplayFormat::DateTime()) }), qb_Yes | qb_No)
        != qb_Yes)
        return;
    FEdit->RemoveClockOut(row);
    FRecalculate->setEnabled(true);
    RefreshGrid();
    // Called by hand because the focus may stay on the same row number while the rows change, and
    // then currentRowChanged does not fire.
    FollowFocus();
}

void TEF_TimeAttendance_Log::RefreshGrid()
{
    // A write from an open editor rebuilds the rows once it has closed.
    if (FGrid->Editing()) {
        // Runs again from the event loop and asks once more, so it repeats until the editor has
        // closed. With the dialog as context the call is dropped if the dialog is destroyed first.
        // The caption waits along with the rows.
        QTimer::singleShot(0, this, [this] { RefreshGrid(); });
        return;
    }
    FModel->Refresh();
    setWindowTitle(FEdit->Caption());
}

// Answers false on every path, accepted or not: an accepted value has already been stored by Post,
// and the model must not write it again. Its order is to check the row, validate the value, post,
// then refresh.
bool TEF_TimeAttendance_Log::Write(int sourceRow, const QString& field, const TVariant& value)
{
    QString refusal;
    try {
        // Reports a row that may not be edited by throwing. The grid is refreshed before the
        // reason is shown, so it does not display the typed value behind the message.
        FEdit->CheckEditable(sourceRow);
    } catch (const std::exception& e) {
        RefreshGrid();
        TDialogs::ShowException(e);
        return false;
    }
    // A copy of the row's values in which one is replaced, because Post takes the whole set.
    // Typing 30 as break time posts BreakTime 30 with both clock times and the overtime flag as
    // they were.
    TTALogPairEdit::TValues v = FEdit->ValuesOf(sourceRow);
    if (field.compare(u"AdjInTime", Qt::CaseInsensitive) == 0) {
        refusal = FEdit->ValidateClockIn(sourceRow, value.AsDateTime());
        v.AdjIn = value.AsDateTime();
    } else if (field.compare(u"AdjOutTime", Qt::CaseInsensitive) == 0) {
        refusal = FEdit->ValidateClockOut(sourceRow, value.AsDateTime());
        v.AdjOut = value.AsDateTime();
    } else if (field.compare(u"BreakTime", Qt::CaseInsensitive) == 0) {
        refusal = FEdit->ValidateBreakTime(sourceRow);
        v.BreakTime = value.AsInteger();
    } else if (field.compare(u"IsOT", Qt::CaseInsensitive) == 0) {
        refusal = FEdit->ValidateIsOT(sourceRow);
        v.IsOT = value.AsInteger();
    } else {
        // A write to any other field is dropped without a message.
        return false;
    }
    // The changed values are still just in the local copy here, so a refusal has nothing to undo.
    if (!refusal.isEmpty()) {
        RefreshGrid();
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, refusal);
        return false;
    }
    FEdit->Post(sourceRow, v);
    FRecalculate->setEnabled(true);
    RefreshGrid();
    return false;
}
