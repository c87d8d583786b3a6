/*
 * Turns an attendance summary into pending allowance rows, lets a clerk correct them in a grid,
 * and posts them. The run checks the summary, has the rows worked out, shows the dialog, moves
 * post dates out of closed months and then posts, looping back to the dialog when a step is
 * refused. Dialog and run share one vector of items: a cell edit writes straight into it, and the
 * posting reads it. One flag marks changes the code itself makes to the grid, so that they are not
 * taken for the clerk's edits. The items must be handed over before an allowance code is applied,
 * since the code is written into them.
 */
#include "TA.Reward.fm.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtCore/QSet>
#include <algorithm>
#include <map>

#include "App.Session.h"
#include "Dialog.Service.h"
#include "Format.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Options.h"
#include "Payroll.ClosedMonth.h"
#include "Payroll.ResStr.TA.h"
#include "Payroll.ResStr.Trans.h"
#include "UI.Icons.h"
#include "App.Settings.h"
#include "DataSnap.Session.h"

namespace {
// Kept in the order of TColumn, one caption for each column up to ColumnCount; a caption added or
// dropped alone would shift the headings after it.
const char* const kRewardCaptions[] = { "Trans Date", "Post Date", "Employee", "Name", "Branch", "Department", "HR Group", "Category", "Project", "Job",
    "Task", "Code", "Description", "Work Unit", "Time In Minute", "Rate", "Amount", "Element Index" };
// This text and the next stand in the cell for a zero. Committing the cell unchanged parses as no
// number, so the value stays zero and the text comes back.
const QString kRewardDefaultRate = QStringLiteral("Use default rate");
const QString kRewardDefaultAmount = QStringLiteral("Use default calculation");

QString RewardDateText(TDateTime d)
{
    return d.IsNull() ? QString() : d.ToDate().toString(TDisplayFormat::Date());
}

TDateTime RewardDateOf(const QString& text)
{
    // Reads the same format RewardDateText writes, so a date shown can be read back. Text that
    // does not match gives a null date, which OpenPostDates treats as the working date.
    const QDate d = QDate::fromString(text.trimmed(), TDisplayFormat::Date());
    return d.isValid() ? TDateTime::EncodeDate(d.year(), d.month(), d.day()) : TDateTime();
}

// A number typed, or 0 for empty, the default's text or no number.
TBcd RewardBcdOf(const QString& text)
{
    // Thousands separators are dropped before parsing: "1,234.50" is read as 1234.50.
    TBcd value;
    return TBcd::TryParse(QString(text).remove(u',').trimmed(), value) ? value : TBcd();
}

// A work unit or a rate as the payroll's grids show it: two decimals at
// least, every one it has.
QString RewardNumberText(const TBcd& value)
{
    // For example 1.5 shows as 1.50 and 1.23456 in full; the pattern has room for eight decimals.
    return FormatFloat(QStringLiteral("0.00######"), value.ToExact());
}

// What a row pays: its amount, else its units at its rate (the pending
// allowance's own calculation of a row with a rate), else nothing known.
Currency RewardAmountOf(const TPendingItem& item)
{
    // A typed amount wins over units and rate. With neither amount nor rate this returns zero, so
    // a row left to the default calculation adds nothing to the footer's sum.
    if (!item.Amount.IsZero() || item.Rate.IsZero())
        return item.Amount;
    // Without a work unit the rate is paid once: a rate of 12.50 and no units gives 12.50.
    const TBcd units = item.WorkUnit.IsZero() ? TBcd(1) : item.WorkUnit;
    // Multiplied exactly and rounded once at the end: 1.5 units at 10.25 make 15.375, which
    // becomes 15.38.
    return (units.ToExact() * item.Rate.ToExact()).ToCurrency(2, TRoundingMode::HalfAwayFromZero);
}
} // namespace

TfmAttendanceReward::TfmAttendanceReward(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmAttendanceReward"));
    setWindowTitle(QStringLiteral("Attendance Reward"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QFormLayout;
    FAllowance = new TLookupEdit(this);
    FAllowance->setObjectName(QStringLiteral("edAllowance"));
    FAllowance->setMinimumWidth(260);
    // Without a broker or a registered lookup the box simply gets no list, so the dialog can still
    // be built.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker(); broker && TLookupFactory::IsRegistered(QStringLiteral("Allowance.LP")))
        FAllowance->SetLookup(TLookupFactory::NewLP(QStringLiteral("Allowance.LP")), broker);
    head->addRow(QStringLiteral("Allowance Code"), FAllowance);
    layout->addLayout(head);
    FGrid = new QTableWidget(0, ColumnCount, this);
    FGrid->setObjectName(QStringLiteral("gv"));
    QStringList captions;
    for (const char* c : kRewardCaptions)
        captions << QLatin1String(c);
    FGrid->setHorizontalHeaderLabels(captions);
    // Every row is paid under the code of the box above: the row's own code
    // is not shown.
    for (const int hidden : { gvTransDate, gvBranch, gvDepartment, gvHRGroup, gvCategory, gvProject, gvJob, gvTask, gvPICode, gvTimeInMinute,
             gvElementIndex })
        FGrid->setColumnHidden(hidden, true);
    // Names read whole, on one line.
    FGrid->setWordWrap(false);
    FGrid->horizontalHeader()->setSectionResizeMode(gvName, QHeaderView::ResizeToContents);
    FGrid->horizontalHeader()->setSectionResizeMode(gvDescription, QHeaderView::Stretch);
    FGrid->setColumnWidth(gvRate, 140);
    FGrid->setColumnWidth(gvAmount, 170);
    FGrid->verticalHeader()->setVisible(false);
    layout->addWidget(FGrid, 1);
    auto* footer = new QHBoxLayout;
    FCount = new QLabel(this);
    FCount->setObjectName(QStringLiteral("lblCount"));
    FSum = new QLabel(this);
    FSum->setObjectName(QStringLiteral("lblSum"));
    footer->addWidget(FCount);
    footer->addStretch(1);
    footer->addWidget(FSum);
    layout->addLayout(footer);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("File.Save")), QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    save->setDefault(true);
    auto* cancel = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.CancelDoc")), QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Save raises when no allowance is chosen, so the click runs inside Guard rather than letting
    // the exception out into Qt's event handling.
    connect(save, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Save(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // cellChanged also fires when code sets a cell, not only when the clerk types; RowChanged
    // relies on FFilling to tell the two apart.
    connect(FGrid, &QTableWidget::cellChanged, this, [this](int row, int column) { TDialogs::Guard([this, row, column] { RowChanged(row, column); }); });
    connect(FAllowance, &TLookupEdit::ValueChanged, this, [this](const QString& code) { ApplyAllowance(code); });
    resize(1000, 560);
    setMinimumSize(1000, 560);
    ShowFooter();
}

void TfmAttendanceReward::SetAllowance(const QString& code)
{
    FAllowance->SetValue(code);
    // Called directly as well as through ValueChanged, so the rows get the code even if setting
    // the box raises no signal, as when it already holds that value.
    ApplyAllowance(code);
}

QString TfmAttendanceReward::Allowance() const
{
    return FAllowance->Value();
}

void TfmAttendanceReward::SetPendingItems(std::vector<TPendingItemPtr>& items)
{
    // Only the address is kept: the vector must outlive the dialog's use of it, and this must be
    // called again if items are added, removed or changed from outside.
    FItems = &items;
    Fill();
}

void TfmAttendanceReward::Fill()
{
    // Held until the grid is complete; otherwise each cell set below would come back through
    // RowChanged as an edit.
    FFilling = true;
    FGrid->setUpdatesEnabled(false);
    FGrid->setRowCount(0);
    const int count = FItems ? int(FItems->size()) : 0;
    FGrid->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const TPendingItem& item = *(*FItems)[size_t(row)];
        // Builds one cell and hands it to the table, which owns it from then on. Cells are
        // editable by default, so the flag is taken away where a column is read-only.
        const auto cell = [this, row](int column, const QString& text, bool editable) {
            auto* c = new QTableWidgetItem(text);
            if (!editable)
                c->setFlags(c->flags() & ~Qt::ItemIsEditable);
            // Figures line up at the right.
            if (column == gvWorkUnit || column == gvRate || column == gvAmount)
                c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FGrid->setItem(row, column, c);
        };
        cell(gvTransDate, RewardDateText(item.TransDate), false);
        cell(gvPostDate, RewardDateText(item.PostDate), true);
        cell(gvEmployee, item.Employee, false);
        cell(gvName, item.Name, false);
        cell(gvBranch, item.Branch, false);
        cell(gvDepartment, item.Department, false);
        cell(gvHRGroup, item.HRGroup, false);
        cell(gvCategory, item.Category, false);
        cell(gvProject, item.Project, false);
        cell(gvJob, item.Job, false);
        cell(gvTask, item.Task, false);
        cell(gvPICode, item.PICode, true);
        cell(gvDescription, item.Description, true);
        cell(gvWorkUnit, item.WorkUnit.IsZero() ? QString() : RewardNumberText(item.WorkUnit), true);
        cell(gvTimeInMinute, QString(), false);
        cell(gvRate, item.Rate.IsZero() ? kRewardDefaultRate : RewardNumberText(item.Rate), true);
        cell(gvAmount, item.Amount.IsZero() ? kRewardDefaultAmount : item.Amount.ToString(2), true);
        // The row's position in the items, kept in a hidden column so that RowChanged can find the
        // item from the grid.
        cell(gvElementIndex, QString::number(row), false);
    }
    FGrid->setUpdatesEnabled(true);
    FFilling = false;
    ShowFooter();
}

// Writes one edited cell into its item, then puts the value as understood back into the cell, so
// the clerk sees what will be used rather than what was typed.
void TfmAttendanceReward::RowChanged(int row, int column)
{
    if (FFilling || !FItems)
        return;
    const int index = FGrid->item(row, gvElementIndex) ? FGrid->item(row, gvElementIndex)->text().toInt() : row;
    if (index < 0 || index >= int(FItems->size()))
        return;
    TPendingItem& item = *(*FItems)[size_t(index)];
    const QString text = FGrid->item(row, column) ? FGrid->item(row, column)->text().trimmed() : QString();
    // The setText calls below emit cellChanged again; the flag stops them from re-entering this
    // method.
    FFilling = true;
    switch (column) {
    case gvPostDate:
        // Text that is no date in the display format clears the post date and empties the cell.
        item.PostDate = RewardDateOf(text);
        FGrid->item(row, column)->setText(RewardDateText(item.PostDate));
        break;
    case gvPICode:
        item.PICode = text;
        break;
    case gvDescription:
        item.Description = text;
        break;
    case gvWorkUnit:
        item.WorkUnit = RewardBcdOf(text);
        FGrid->item(row, column)->setText(item.WorkUnit.IsZero() ? QString() : RewardNumberText(item.WorkUnit));
        break;
    case gvRate:
        // Typing "abc", 0 or nothing all give zero, and the cell returns to "Use default rate".
        item.Rate = RewardBcdOf(text);
        FGrid->item(row, column)->setText(item.Rate.IsZero() ? kRewardDefaultRate : RewardNumberText(item.Rate));
        break;
    case gvAmount: {
        Currency amount;
        item.Amount = Currency::TryParse(text, amount) ? amount : Currency();
        FGrid->item(row, column)->setText(item.Amount.IsZero() ? kRewardDefaultAmount : item.Amount.ToString(2));
        break;
    }
    default:
        break;
    }
    FFilling = false;
    ShowFooter();
}

void TfmAttendanceReward::ApplyAllowance(const QString& code)
{
    // Before any items are handed over there is nothing to write to; the box keeps its code.
    if (!FItems)
        return;
    // Every row's code becomes the one chosen, a row's own too.
    FFilling = true;
    for (int row = 0; row < FGrid->rowCount(); ++row) {
        (*FItems)[size_t(row)]->PICode = code;
        FGrid->item(row, gvPICode)->setText(code);
    }
    FFilling = false;
}

void TfmAttendanceReward::ShowFooter()
{
    // Recomputed from the items, not from the cells, whose default texts are not numbers.
    Currency sum;
    if (FItems)
        for (const auto& item : *FItems)
            sum = sum + RewardAmountOf(*item);
    FCount->setText(QStringLiteral("Count = %1").arg(FItems ? FItems->size() : 0));
    FSum->setText(QStringLiteral("Amount: %1").arg(FormatFloat(TDisplayFormat::Amount(), Exact(sum))));
}

void TfmAttendanceReward::Save()
{
    // A cell still being typed in counts: leaving it commits it.
    FGrid->setCurrentIndex(QModelIndex());
    // Every row is paid under the code chosen: without one nothing posts.
    if (Allowance().trimmed().isEmpty())
        RaiseResString(rc_AttendanceRewardNeedsAllowance);
    // Reached only with a code chosen; the refusal above leaves the dialog open with its edits.
    accept();
}

QString TAttendanceRewardRun::StoredAllowance()
{
    // An unset setting reads as an empty string, which makes Run use the box's default allowance.
    return TAppSettings::Open()->value(QLatin1String(TAttendanceRewardSetting::Allowance)).toString().trimmed();
}

void TAttendanceRewardRun::StoreAllowance(const QString& code)
{
    TAppSettings::Open()->setValue(QLatin1String(TAttendanceRewardSetting::Allowance), code);
}

// Chooses between three reasons, the broadest first: nobody listed, nobody with a reward code, or
// rewards chosen but none earned. With three employees listed and two of them holding a code, the
// last message is given with the count 2.
QString TAttendanceRewardRun::NothingToRewardText(const IMemDataSetPtr& summary, const IMemDataSetPtr& employees, TDateTime from, TDateTime to)
{
    // The employees of the summary's rows, each read where the summary's
    // first row of him puts the employee rows (they follow the summary).
    std::vector<std::pair<QString, int>> listed;
    QSet<QString> seen;
    if (summary->FindField(QStringLiteral("Employee")))
        for (summary->First(); !summary->Eof(); summary->Next()) {
            const QString code = summary->FieldByName(QStringLiteral("Employee"))->AsString();
            if (!seen.contains(code)) {
                seen.insert(code);
                // The record number is kept with the code so the second pass can return to this
                // row.
                listed.emplace_back(code, summary->RecNo());
            }
        }
    int rewarded = 0;
    // Employee rows without this field count as nobody having a reward chosen.
    const bool hasReward = employees->FindField(QStringLiteral("AttendanceReward")) != nullptr;
    for (const auto& [code, row] : listed) {
        // Must come before Locate: moving the summary is what brings the right employee rows into
        // view.
        summary->SetRecNo(row);
        if (hasReward && employees->Locate(QStringLiteral("Code"), { TVariant(code) })
            && !employees->FieldByName(QStringLiteral("AttendanceReward"))->AsString().trimmed().isEmpty())
            ++rewarded;
    }
    const auto day = [](TDateTime d) { return d.ToDate().toString(TDisplayFormat::Date()); };
    if (listed.empty())
        return FormatResString(rc_AttendanceRewardNobodyListed, { day(from), day(to) });
    if (rewarded == 0)
        return FormatResString(rc_AttendanceRewardNoneChosen, { int(listed.size()) });
    return FormatResString(rc_AttendanceRewardNothingEarned, { rewarded, day(from), day(to) });
}

void TAttendanceRewardRun::Run(const IDataProcessorPtr& summary, const IDataSnapBrokerPtr& broker, QWidget* owner)
{
    if (!summary)
        throw EUserError(QStringLiteral("Show the attendance summary first: the reward is worked out over the days and employees it lists."));
    const TDataProcessorParams& params = summary->GetParams();
    // A missing "SelectAll" parameter is refused just like a false one.
    if (!params.Contains(QStringLiteral("SelectAll")) || !params.AsBoolean(QStringLiteral("SelectAll")))
        RaiseResString(rc_SelectAllClockStatusToProcessAttendanceReward);
    TDataItems& items = summary->GetDataItems();
    const IMemDataSetPtr main = items.Find(QStringLiteral("Main"));
    const IMemDataSetPtr detail = items.Find(QStringLiteral("Detail"));
    const IMemDataSetPtr employee = items.Find(QStringLiteral("Employee"));
    const IMemDataSetPtr parameter = items.Find(QStringLiteral("Parameter"));
    if (!main || !detail || !employee || !parameter)
        throw EUserError(QStringLiteral("The attendance summary has no rows to reward"));
    parameter->First();
    const TAttendanceRewardProcessor run(parameter->FieldByName(QStringLiteral("DateFrom"))->AsDateTime(),
        parameter->FieldByName(QStringLiteral("DateTo"))->AsDateTime(), StoredAllowance());
    // Declared before the dialog, so it is destroyed after it; the dialog points into this vector.
    std::vector<TPendingItemPtr> pending = TAttendanceRewardProcessorDB::Process(*broker, run, main, detail, employee);
    if (pending.empty()) {
        // Nothing to review: said why, rather than an empty review.
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, NothingToRewardText(main, employee, run.FDateFrom, run.FDateTo));
        return;
    }
    TfmAttendanceReward dialog(owner);
    dialog.SetPendingItems(pending);
    // No code kept: the box's own default allowance.
    if (!run.FAllowance.isEmpty())
        dialog.SetAllowance(run.FAllowance);
    else
        dialog.SetAllowance(dialog.Allowance());
    // A refusal returns to the review with its rows, never loses them.
    for (;;) {
        // Cancelling ends the run with nothing posted and the stored allowance code unchanged.
        if (!TDialogs::Current()->ShowDialog(dialog))
            return;
        if (!OpenPostDates(*broker, pending)) {
            dialog.SetPendingItems(pending);
            continue;
        }
        // The post dates may just have moved; the grid is refilled so that a failed posting
        // returns to a review showing the new dates.
        dialog.SetPendingItems(pending);
        try {
            if (TAttendanceRewardPostDB::Execute(broker, pending))
                TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_PendingTransactionsAreSaved));
        } catch (const EAbort&) {
            // Caught ahead of the general handler, so an abort goes on to the caller instead of
            // being told as a failed save and looping.
            throw;
        } catch (const std::exception& e) {
            TDialogs::Current()->ShowMessage(TQuestionKind::Warning, FormatResString(rc_AttendanceRewardNotSaved, { QString::fromUtf8(e.what()) }));
            continue;
        }
        // Kept only once the posting has returned without an exception, so a refused attempt does
        // not change the next run's default.
        StoreAllowance(dialog.Allowance());
        return;
    }
}

// Works in two passes: the first finds the closed dates and their new ones without touching an
// item, the second applies them after the clerk agrees. That is what lets a "no" leave the items
// as they were.
bool TAttendanceRewardRun::OpenPostDates(const IDataSnapBroker& broker, std::vector<TPendingItemPtr>& items)
{
    // Month-end runs by employee, read once on first need, since the search below may ask about
    // the same employee many times.
    std::map<QString, std::vector<TPayrollClosedMonth::TRun>> runs;
    const auto closed = [&](const QString& employee, TDateTime day) {
        auto it = runs.find(employee);
        if (it == runs.end())
            it = runs.emplace(employee, TPayrollClosedMonth::MonthEndRuns(broker, employee)).first;
        return std::any_of(it->second.begin(), it->second.end(), [day](const TPayrollClosedMonth::TRun& r) { return r.Holds(day); });
    };
    // Each reward dated in a closed month goes to the same day of the first
    // month still open for its employee; the clerk is told how many of
    // which month go where.
    std::vector<std::pair<TPendingItem*, TDateTime>> moves;
    // Keyed by year and month, so the lines told to the clerk come out in date order.
    std::map<std::pair<int, int>, std::pair<int, QString>> told; // month from: count, months to
    for (const TPendingItemPtr& item : items) {
        // A row without a post date is tested at the working date; it gets a date of its own only
        // if that has to move.
        const TDateTime day = (item->PostDate.IsNull() ? TAppSession::WorkingDate() : item->PostDate).DateOnly();
        if (!closed(item->Employee, day))
            continue;
        TDateTime to = day;
        // Months are counted from the original day, not from the last one tried. With January and
        // February closed, a January date tries one month on, finds February closed, tries two
        // months on and stops at March. The search is bounded at 120 months.
        for (int months = 1; months <= 120 && closed(item->Employee, to); ++months)
            to = day.AddMonths(months);
        moves.emplace_back(item.get(), to);
        auto& [count, where] = told[{ day.Year(), day.Month() }];
        ++count;
        const QString month = QStringLiteral("%1 %2").arg(TPayrollClosedMonth::ShortMonthName(to.Month())).arg(to.Year());
        // Employees can have different open months, so one closed month may lead to several; each
        // target is listed once, compared as a whole entry.
        if (!where.split(QStringLiteral(", ")).contains(month))
            where = where.isEmpty() ? month : where + QStringLiteral(", ") + month;
    }
    // Nothing lies in a closed month, so the clerk is not asked.
    if (moves.empty())
        return true;
    QStringList lines;
    for (const auto& [month, what] : told)
        lines << FormatResString(rc_AttendanceRewardMovedLine,
            { what.first, QStringLiteral("%1 %2").arg(TPayrollClosedMonth::ShortMonthName(month.second)).arg(month.first), what.second });
    if (TDialogs::Current()->Ask(TQuestionKind::Confirmation, FormatResString(rc_AttendanceRewardMonthClosed, { lines.join(QStringLiteral("\r\n")) }),
            qb_Yes | qb_No)
        != qb_Yes)
        return false;
    for (auto& [item, to] : moves)
        item->PostDate = to;
    return true;
}
