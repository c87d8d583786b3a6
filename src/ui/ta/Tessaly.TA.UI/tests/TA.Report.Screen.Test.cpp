// The attendance report data forms over what their processors publish:
// "Time Attendance Unassigned" names each transaction's reason and what was
// done with it, its times as clock times and its minutes as hours and
// minutes, with the count and the sums in the footer.

#include "TA.UI.Fixture.h"

#include "DB.MemDataSet.h"
#include "DP.Base.h"
#include "Values.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "TA.Report.Forms.h"
#include "TA.Report.Seed.h"
#include "TA.Setup.h"
#include "DataSnap.AccessRight.h"
#include "Report.Access.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Service.h"
#include "Payroll.ResStr.TA.h"
#include "Report.Template.h"
#include "TA.Reward.fm.h"
#include "TA.Calendar.Employee.fm.h"
#include "TA.WorkSchedule.Summary.DF.h"
#include "Form.Host.h"

#include <QtCore/QSettings>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

namespace {

// A processor that publishes the rows it was given as "Main" (and the
// summary's other items, empty, when asked).
class TTAPublishedRows : public TDataProcessor {
public:
    // The data set goes in under the name the views look for. Tests add further items such as
    // "Detail" and "Employee" to the same list after construction, before the processor is shown
    // to a view.
    explicit TTAPublishedRows(IMemDataSetPtr main) { GetDataItems().Add(QStringLiteral("Main"), std::move(main)); }
};

using AttendanceReportForms = TAScreens;

// Asks the grid model for the cell's alignment and tests the right-hand bit alone, since the value
// may also carry a vertical part: 0x82, right and vertically centred, counts as right. A model
// that gives no alignment yields 0 and so counts as left.
bool TAAlignedRight(const TGridModel& model, int row, const char* field)
{
    const QVariant alignment = model.data(model.index(row, model.ColumnOf(QLatin1String(field))), Qt::TextAlignmentRole);
    return (alignment.toInt() & Qt::AlignRight) != 0;
}

// Hands hand-made rows straight to the view, with no database or processor logic between, so what
// is checked is the view's own wording, formatting and totals.
TEST_F(AttendanceReportForms, TheUnassignedViewNamesReasonsAndActions)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    // PostDate, Duration and Allowable are declared but not filled by the rows below, so they stay
    // null in every row.
    for (const auto& [name, type] : { std::pair { "Employee", TFieldType::String }, std::pair { "Name", TFieldType::String },
             std::pair { "TransDate", TFieldType::Date }, std::pair { "PostDate", TFieldType::Date }, std::pair { "TransType", TFieldType::Integer },
             std::pair { "StartTime", TFieldType::DateTime }, std::pair { "EndTime", TFieldType::DateTime },
             std::pair { "Duration", TFieldType::Integer }, std::pair { "BreakTime", TFieldType::Integer },
             std::pair { "Allowable", TFieldType::Integer }, std::pair { "AdjAllowable", TFieldType::Integer },
             std::pair { "PIType", TFieldType::String }, std::pair { "PICode", TFieldType::String }, std::pair { "Branch", TFieldType::String },
             std::pair { "Session", TFieldType::String } }) {
        TFieldDef def;
        def.Name = QLatin1String(name);
        def.DataType = type;
        def.Size = 40;
        main->AddField(def);
    }
    // The reason comes from TransType and the action from PIType, each on its own. An empty, a
    // null and an unknown PIType ("XX") all have to read "Unassigned", while a TransType without a
    // name falls back to its number.
    const struct {
        int TransType;
        const char* PIType;
        const char* Reason;
        const char* Action;
    } rows[] = {
        { 1, "OT", "OT", "Overtime" },
        { 2, "LV", "Late in", "Leave" },
        { 3, "UL", "Early out", "Unpaid Leave" },
        { 4, "CC", "Absent", "Cancelled" },
        { 5, "", "Leave", "Unassigned" },
        { 6, nullptr, "Time off", "Unassigned" },
        { 7, "XX", "Flexi Hours", "Unassigned" },
        { 9, "", "9", "Unassigned" }, // a type the view has no name for
    };
    for (const auto& r : rows) {
        main->Append();
        main->SetValue("Employee", TVariant(QStringLiteral("E1")));
        main->SetValue("Name", TVariant(QStringLiteral("Person E1")));
        main->SetValue("TransDate", TVariant(D(2024, 3, 4)));
        main->SetValue("TransType", TVariant(r.TransType));
        main->SetValue("StartTime", TVariant(TDateTime::EncodeDateTime(2024, 3, 4, 18, 5, 0)));
        main->SetValue("EndTime", TVariant(TDateTime::EncodeDateTime(2024, 3, 4, 19, 35, 0)));
        main->SetValue("BreakTime", TVariant(15));
        main->SetValue("AdjAllowable", TVariant(75));
        // A null pointer in the table becomes a null value, not an empty string, so both ways of
        // having no pay item are covered.
        main->SetValue("PIType", r.PIType ? TVariant(QString::fromLatin1(r.PIType)) : TVariant());
        // A new company's default codes on the first row, codes of its own
        // on the others.
        const bool first = &r == &rows[0];
        // The codes of later rows are built from the type, so the second row, type 2, holds "C2",
        // which is looked for below. The first row's dashes must come out as an empty cell.
        for (const char* code : { "PICode", "Branch", "Session" })
            main->SetValue(code, TVariant(first ? QStringLiteral("----") : QStringLiteral("C%1").arg(r.TransType)));
        main->Post();
    }
    // The form is made by its catalogue name, so the test also fails when the view is not
    // registered under it. The unique_ptr owns the form and view only borrows it.
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("TA.Transaction.DF"), nullptr));
    ASSERT_TRUE(form);
    auto* view = static_cast<TDF_TATransaction*>(form.get());
    EXPECT_EQ(view->windowTitle(), "Time Attendance Unassigned");
    view->Visit_DataProcessor(std::make_shared<TTAPublishedRows>(main));
    const TGridModel* model = view->Rows();
    ASSERT_TRUE(model);
    // The loop below compares line i of the grid with rows[i], which needs the same count and the
    // same order as the data was entered in.
    ASSERT_EQ(model->RowCount(), int(std::size(rows)));
    const int reason = model->ColumnOf("TransType"), action = model->ColumnOf("PIType");
    for (int i = 0; i < model->RowCount(); ++i) {
        EXPECT_EQ(model->DisplayText(i, reason), QLatin1String(rows[i].Reason)) << i;
        EXPECT_EQ(model->DisplayText(i, action), QLatin1String(rows[i].Action)) << i;
    }
    for (const char* code : { "PICode", "Branch", "Session" }) {
        EXPECT_EQ(model->DisplayText(0, model->ColumnOf(QLatin1String(code))), "") << code;
        EXPECT_EQ(model->DisplayText(1, model->ColumnOf(QLatin1String(code))), "C2") << code;
    }
    // 18:05 is shown on a twelve-hour clock, and 75 minutes as one hour and fifteen.
    EXPECT_EQ(model->DisplayText(0, model->ColumnOf("StartTime")), "06:05 PM");
    EXPECT_EQ(model->DisplayText(0, model->ColumnOf("AdjAllowable")), "1:15");
    EXPECT_EQ(model->FooterText(model->ColumnOf("Name")), "Count = 8");
    // Eight rows of 75 minutes make 600, shown as 10:00, and eight breaks of 15 make 120, shown as
    // 2:00. The sums are taken in minutes and formatted afterwards.
    EXPECT_EQ(model->FooterText(model->ColumnOf("AdjAllowable")), "10:00");
    EXPECT_EQ(model->FooterText(model->ColumnOf("BreakTime")), "2:00");
    // Words line up at the left as text does, a reason's too though it is
    // kept as a number; minutes shown as hours and minutes stay at the right.
    for (const auto& [field, right] : { std::pair { "TransType", false }, std::pair { "PIType", false }, std::pair { "Name", false },
             std::pair { "AdjAllowable", true }, std::pair { "BreakTime", true } })
        for (int i : { 0, 7 })
            EXPECT_EQ(TAAlignedRight(*model, i, field), right) << field << " row " << i;
    TOffscreenKit::SavePng(view, QStringLiteral("TA.Transaction.DF"));
    // What the user does not see at first: the groupings, the duration,
    // the system's claimable minutes.
    for (const char* hidden : { "Employee", "Duration", "Allowable", "Branch", "Remark" })
        if (const int c = model->ColumnOf(QLatin1String(hidden)); c >= 0) {
            // A name for which the view has no column gives an index below zero and is passed over
            // instead of failing.
            EXPECT_FALSE(model->Column(c).Visible) << hidden;
        }
    view->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(view, QStringLiteral("TA.Transaction.DF"));
}

// Makes two items that differ only in employee, at 50.00 each, which gives the review's opening
// sum of 100.00. The caller keeps the pointers, so what the review writes can be read from the
// items directly.
std::vector<TPendingItemPtr> RewardItems()
{
    std::vector<TPendingItemPtr> items;
    for (const char* e : { "E1", "E2" }) {
        auto item = TPendingItemFactory::New(QStringLiteral("AL"));
        item->Employee = QLatin1String(e);
        item->Name = QStringLiteral("Person %1").arg(QLatin1String(e));
        item->TransDate = TDateTime::EncodeDate(2024, 3, 31);
        item->PostDate = TDateTime::EncodeDate(2024, 3, 31);
        item->PICode = QStringLiteral("AL");
        item->Description = QStringLiteral("Perfect attendance");
        item->Rate = TBcd::Parse(u"1.5");
        item->Amount = 50.00_cur;
        items.push_back(std::move(item));
    }
    return items;
}

// The review writes each corrected cell back into its item; the code chosen
// goes into every row, one the user changed too.
TEST_F(AttendanceReportForms, TheRewardReviewWritesRowsBackIntoTheirItems)
{
    // The allowance the rewards go to, there before the review opens.
    if (Count("SELECT COUNT(*) FROM PR_AL WHERE Code = 'ATTEND'") == 0)
        Seed->Allowance(QStringLiteral("ATTEND"), 1, 0);
    // Kept for the whole test: the dialog works on these same items, and the checks below look at
    // them as well as at the cells.
    std::vector<TPendingItemPtr> items = RewardItems();
    TfmAttendanceReward dialog;
    dialog.SetPendingItems(items);
    QTableWidget* grid = dialog.Grid();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(dialog.CountLabel()->text(), "Count = 2");
    EXPECT_EQ(dialog.SumLabel()->text(), "Amount: 100.00");
    // What is typed and what the cell then shows differ where the dialog rewrites the text: an
    // emptied rate turns into words and "12.5" gains its second decimal.
    const struct {
        int Column;
        const char* Typed;
        const char* Shown;
    } edits[] = {
        { TfmAttendanceReward::gvRate, "", "Use default rate" },
        { TfmAttendanceReward::gvAmount, "12.5", "12.50" },
        { TfmAttendanceReward::gvPostDate, "05/04/2024", "05/04/2024" },
        { TfmAttendanceReward::gvDescription, "Bonus", "Bonus" },
        { TfmAttendanceReward::gvPICode, "AL2", "AL2" },
    };
    for (const auto& e : edits) {
        // Setting the text of a table item raises the grid's change signal at once, as typing
        // does, so the dialog has already updated the item and reformatted the cell when the next
        // line reads it.
        grid->item(0, e.Column)->setText(QLatin1String(e.Typed));
        EXPECT_EQ(grid->item(0, e.Column)->text(), QLatin1String(e.Shown)) << e.Column;
    }
    // The item holds zero for "use the default", and only the cell carries the words.
    EXPECT_TRUE(items[0]->Rate.IsZero());
    EXPECT_EQ(items[0]->Amount, 12.50_cur);
    // The typed 05/04/2024 is read day first, as 5 April.
    EXPECT_EQ(items[0]->PostDate, D(2024, 4, 5));
    EXPECT_EQ(items[0]->Description, "Bonus");
    EXPECT_EQ(items[0]->PICode, "AL2");
    EXPECT_EQ(items[1]->Amount, 50.00_cur);
    // The edited 12.50 plus the second item's untouched 50.00, so the label follows an edit
    // without the dialog being reopened.
    EXPECT_EQ(dialog.SumLabel()->text(), "Amount: 62.50");
    // An amount cleared is the pay item's own calculation.
    grid->item(1, TfmAttendanceReward::gvAmount)->setText(QString());
    EXPECT_EQ(grid->item(1, TfmAttendanceReward::gvAmount)->text(), "Use default calculation");
    EXPECT_TRUE(items[1]->Amount.IsZero());
    const QString code = QStringLiteral("ATTEND");
    dialog.SetAllowance(code);
    EXPECT_EQ(dialog.Allowance(), code);
    EXPECT_EQ(items[0]->PICode, code);
    EXPECT_EQ(items[1]->PICode, code);
    // The code has to reach the cells as well as the items. Row 0 held "AL2" from the edits above.
    EXPECT_EQ(grid->item(0, TfmAttendanceReward::gvPICode)->text(), code);
    for (const int hidden : { TfmAttendanceReward::gvTransDate, TfmAttendanceReward::gvBranch, TfmAttendanceReward::gvElementIndex })
        EXPECT_TRUE(grid->isColumnHidden(hidden));
    TOffscreenKit::SavePng(&dialog, QStringLiteral("TA.Reward.Review"), dialog.size());
}

// Makes an empty data set with the given fields, ready for SummaryRow. The one size of 40 is set
// on every field, whatever its type.
IMemDataSetPtr SummaryItem(const char* name, const std::vector<std::pair<const char*, TFieldType>>& fields)
{
    const IMemDataSetPtr d = TMemDataSet::New(QLatin1String(name));
    for (const auto& [field, type] : fields) {
        TFieldDef def;
        def.Name = QLatin1String(field);
        def.DataType = type;
        def.Size = 40;
        d->AddField(def);
    }
    return d;
}

// Adds one row and leaves the fields that are not named null. The new row becomes the current one,
// which matters for a data set that is master of a link: the tests link only after filling, or
// move to a chosen row afterwards.
void SummaryRow(const IMemDataSetPtr& d, const std::vector<std::pair<const char*, TVariant>>& values)
{
    d->Append();
    for (const auto& [field, value] : values)
        d->SetValue(QLatin1String(field), value);
    d->Post();
}

// The run: refused unless every clock status was chosen, before any script
// runs; a run with nothing to reward says why and opens no review; the
// code a review saves with is kept for the next run.
TEST_F(AttendanceReportForms, TheRewardRunNeedsEveryClockStatus)
{
    // The run stores the chosen allowance through the settings, so they are pointed at a temporary
    // directory to keep the test away from the user's own. This has to come before the first
    // settings object is made, because a path set later does not reach one already open.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    // Builds a summary result with no days and no employees, in which only SelectAll varies. The
    // period sits in the single row of "Parameter", and it is this March 2024 that the message
    // below names.
    const auto summary = [](bool selectAll) {
        auto dp = std::make_shared<TTAPublishedRows>(TMemDataSet::New(QStringLiteral("Main")));
        dp->GetParams().Add(QStringLiteral("SelectAll"), TValueBoolean::New(selectAll));
        for (const char* item : { "Detail", "Employee" })
            dp->GetDataItems().Add(QLatin1String(item), TMemDataSet::New(QLatin1String(item)));
        const IMemDataSetPtr parameter = TMemDataSet::New(QStringLiteral("Parameter"));
        for (const char* f : { "DateFrom", "DateTo" }) {
            TFieldDef def;
            def.Name = QLatin1String(f);
            def.DataType = TFieldType::Date;
            parameter->AddField(def);
        }
        parameter->Append();
        parameter->SetValue("DateFrom", TVariant(D(2024, 3, 1)));
        parameter->SetValue("DateTo", TVariant(D(2024, 3, 31)));
        parameter->Post();
        dp->GetDataItems().Add(QStringLiteral("Parameter"), parameter);
        return dp;
    };
    // Counted before both runs and compared after them, so a reward written by either one shows
    // up.
    const int pending = Count("SELECT COUNT(*) FROM PT_AL");
    // Guard turns the refusal into a message the dialog recorder can give back, instead of letting
    // it end the test.
    TDialogs::Guard([&] { TAttendanceRewardRun::Run(summary(false), Broker, nullptr); });
    EXPECT_EQ(Dialogs->Texts(), QStringList { "Select all Clock Status to process Attendance Reward." });
    EXPECT_TRUE(Dialogs->DialogsShown().isEmpty());

    // An empty code would make the check on the stored allowance meaningless, hence the assertion
    // that one was found.
    const QString code = Rows("SELECT FIRST 1 Code FROM PR_AL ORDER BY Code DESC");
    ASSERT_FALSE(code.isEmpty());
    TAttendanceRewardRun::StoreAllowance(code);
    TDialogs::Guard([&] { TAttendanceRewardRun::Run(summary(true), Broker, nullptr); });
    EXPECT_TRUE(Dialogs->DialogsShown().isEmpty());
    // The texts add up over the test: the first is the refusal above, the second belongs to this
    // run.
    ASSERT_EQ(Dialogs->Texts().size(), 2);
    EXPECT_EQ(Dialogs->Texts().back(), FormatResString(rc_AttendanceRewardNobodyListed, { "01/03/2024", "31/03/2024" }));
    // A run that ends without a review must leave the code stored earlier as it was.
    EXPECT_EQ(TAttendanceRewardRun::StoredAllowance(), code);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_AL"), pending);
    // Five employees listed over two days each, the employee rows following
    // the summary's as the summary links them; none with a reward chosen,
    // then one.
    const IMemDataSetPtr days = SummaryItem("Main", { { "Employee", TFieldType::String }, { "TransDate", TFieldType::Date } });
    const IMemDataSetPtr employees = SummaryItem("Employee", { { "Code", TFieldType::String }, { "AttendanceReward", TFieldType::String } });
    for (int e = 1; e <= 5; ++e) {
        const QString code = QStringLiteral("E%1").arg(e);
        SummaryRow(employees, { { "Code", TVariant(code) } });
        for (int d = 4; d <= 5; ++d)
            SummaryRow(days, { { "Employee", TVariant(code) }, { "TransDate", TVariant(D(2024, 3, d)) } });
    }
    // From here the employees follow the current day row, one employee at a time. A count of
    // whatever is visible would give 1 and a count of day rows 10, so the expected 5 needs a walk
    // over the days that counts each employee once.
    employees->SetMasterLink(days, QStringLiteral("Employee"), QStringLiteral("Code"));
    days->First();
    EXPECT_EQ(TAttendanceRewardRun::NothingToRewardText(days, employees, D(2024, 3, 1), D(2024, 3, 31)),
        FormatResString(rc_AttendanceRewardNoneChosen, { 5 }));
    // The link narrows the employees to the one of the current day, so the days are moved first
    // and E4 is looked for afterwards.
    days->SetRecNo(6);
    ASSERT_TRUE(employees->Locate(QStringLiteral("Code"), { TVariant(QStringLiteral("E4")) }));
    employees->Edit();
    employees->SetValue(QStringLiteral("AttendanceReward"), TVariant(QStringLiteral("{1383812B-3E30-4178-80F2-F557084B96E3}")));
    employees->Post();
    // With one reward chosen the text changes from "none chosen" to "nothing earned", and it
    // counts the employees who have a reward, 1, not the 5 listed.
    EXPECT_EQ(TAttendanceRewardRun::NothingToRewardText(days, employees, D(2024, 3, 1), D(2024, 3, 31)),
        FormatResString(rc_AttendanceRewardNothingEarned, { 1, "01/03/2024", "31/03/2024" }));
}

// The summary: a day with three detail rows is three lines, the last two
// holding only detail values; the days in order of employee and date; the
// overtime band only when every status or "On Time" was chosen.
TEST_F(AttendanceReportForms, TheSummaryGivesADayALinePerDetailRow)
{
    using F = TFieldType;
    const IMemDataSetPtr main = SummaryItem("Main", { { "TransDate", F::Date }, { "DayType", F::Integer }, { "Employee", F::String },
        { "ClockStatus", F::String }, { "Session", F::String }, { "TotalWork", F::Integer }, { "TotalOT", F::Integer } });
    // The 5th is entered before the 4th, so the lines checked below come in date order only if the
    // view sorts them. Day type 9 has no name and must show as its number.
    SummaryRow(main, { { "TransDate", TVariant(D(2024, 3, 5)) }, { "DayType", TVariant(9) }, { "Employee", TVariant(QStringLiteral("E1")) } });
    SummaryRow(main, { { "TransDate", TVariant(D(2024, 3, 4)) }, { "DayType", TVariant(3) }, { "Employee", TVariant(QStringLiteral("E1")) },
        { "ClockStatus", TVariant(QStringLiteral("Late In")) }, { "Session", TVariant(QStringLiteral("S08")) }, { "TotalWork", TVariant(470) } });
    const IMemDataSetPtr employee = SummaryItem("Employee", { { "Code", F::String }, { "Name", F::String }, { "Branch", F::String } });
    SummaryRow(employee, { { "Code", TVariant(QStringLiteral("E1")) }, { "Name", TVariant(QStringLiteral("Person E1")) }, { "Branch", TVariant(QStringLiteral("HQ")) } });
    const IMemDataSetPtr detail = SummaryItem("Detail", { { "Employee", F::String }, { "TransDate", F::Date }, { "Leave", F::String },
        { "In1", F::String }, { "Out1", F::String }, { "InOT", F::DateTime }, { "OutOT", F::DateTime }, { "ClaimableOT", F::Integer } });
    // Adds the employee and date to the values, because the detail rows are tied to their day by
    // these two fields and a row without them would belong to no day. The list is taken by value
    // so that it can be extended.
    const auto day = [&detail](TDateTime date, std::vector<std::pair<const char*, TVariant>> values) {
        values.push_back({ "Employee", TVariant(QStringLiteral("E1")) });
        values.push_back({ "TransDate", TVariant(date) });
        SummaryRow(detail, values);
    };
    day(D(2024, 3, 4), { { "In1", TVariant(QStringLiteral("08:10 AM")) }, { "Out1", TVariant(QStringLiteral("12:00 PM")) } });
    day(D(2024, 3, 4), { { "In1", TVariant(QStringLiteral("01:00 PM")) }, { "Out1", TVariant(QStringLiteral("05:00 PM")) },
                           { "InOT", TVariant(TDateTime::EncodeDateTime(2024, 3, 4, 17, 30, 0)) }, { "ClaimableOT", TVariant(60) } });
    day(D(2024, 3, 4), { { "Leave", TVariant(QStringLiteral("AL")) } });
    day(D(2024, 3, 5), { { "In1", TVariant(QStringLiteral("09:00 AM")) } });
    auto dp = std::make_shared<TTAPublishedRows>(main);
    dp->GetDataItems().Add(QStringLiteral("Employee"), employee);
    dp->GetDataItems().Add(QStringLiteral("Detail"), detail);
    employee->SetMasterLink(main, QStringLiteral("Employee"), QStringLiteral("Code"));
    // Both fields are needed: linked by employee alone, each day would pick up all four detail
    // rows.
    detail->SetMasterLink(main, QStringLiteral("Employee;TransDate"), QStringLiteral("Employee;TransDate"));
    // One flag per clock status in the order of the parameter form's list, the seventh being "On
    // Time", together with the separate answer whether all were chosen.
    const auto statuses = [](std::vector<bool> flags, bool all) {
        const IValueListPtr list = TValueList::New();
        for (const bool f : flags)
            list->Add(TValueBoolean::New(f));
        return std::pair { list, all };
    };
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("TA.Summary.DF"), nullptr));
    ASSERT_TRUE(form);
    auto* view = static_cast<TDF_TASummary*>(form.get());
    // The two parameters are added once with neutral values, and show then replaces them for each
    // choice.
    dp->GetParams().Add(QStringLiteral("ClockStatus"), TValueList::New()).Add(QStringLiteral("SelectAll"), TValueBoolean::New(false));
    // Visits the same view again with the same rows, so the view has to rebuild itself from the
    // new choice and keep nothing of the last one, such as the overtime band.
    const auto show = [&](std::pair<IValueListPtr, bool> choice) {
        dp->GetParams().Set(QStringLiteral("ClockStatus"), choice.first);
        dp->GetParams().Set(QStringLiteral("SelectAll"), TValueBoolean::New(choice.second));
        view->Visit_DataProcessor(dp);
    };
    show(statuses({ true, false, false, false, false, false, false }, false));
    EXPECT_FALSE(view->OvertimeShown());
    const TGridModel* model = view->Rows();
    // Three detail rows on the 4th and one on the 5th make four lines.
    ASSERT_EQ(model->RowCount(), 4);
    // Joins nine cells of one line, so an empty cell shows as two bars side by side. Hidden
    // columns are read too, which is why the overtime values appear although their band is not
    // shown.
    const auto line = [model](int row) {
        QStringList cells;
        for (const char* f : { "TransDate", "DayType", "Name", "Session", "In1", "Out1", "Leave", "InOT", "ClaimableOT" })
            cells << model->DisplayText(row, model->ColumnOf(QLatin1String(f)));
        return cells.join(u'|');
    };
    EXPECT_EQ(line(0), "04/03/2024|Work Day|Person E1|S08|08:10 AM|12:00 PM|||");
    // A continuation line leaves date, day type, name and session empty. The claimable 60 stays a
    // plain number of minutes here, unlike the unassigned view, which would show 1:00.
    EXPECT_EQ(line(1), "||||01:00 PM|05:00 PM||05:30 PM|60");
    EXPECT_EQ(line(2), "||||||AL||");
    EXPECT_EQ(line(3), "05/03/2024|9|Person E1||09:00 AM||||");
    // The day's type is a word, lined up as text; the claimable minutes a number.
    for (const auto& [field, right] : { std::pair { "DayType", false }, std::pair { "Session", false }, std::pair { "ClaimableOT", true } })
        EXPECT_EQ(TAAlignedRight(*model, 0, field), right) << field;
    // The overtime columns stay in the model and are only hidden, so finding them by field name
    // works for every choice of statuses.
    EXPECT_FALSE(model->Column(model->ColumnOf("InOT")).Visible);
    EXPECT_EQ(model->Column(model->ColumnOf("In2")).Caption, "Session 2\nIn");
    show(statuses({ false, false, false, false, false, false, true }, false));
    EXPECT_TRUE(view->OvertimeShown());
    // The model is asked for again after the visit instead of using the pointer taken before it.
    EXPECT_TRUE(view->Rows()->Column(view->Rows()->ColumnOf("InOT")).Visible);
    show(statuses({ false, false, false, false, false, false, false }, true));
    EXPECT_TRUE(view->OvertimeShown());
    view->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(view, QStringLiteral("TA.Summary.DF"));
}

// The summary's parameters: the current month, every status at start;
// unchecking every status counts as all, some of them do not.
// The summary run as the report service runs it over clocked days, and
// printed with its group's template: page 1 shows the days, the names and
// the clock pairs under each day.
TEST_F(AttendanceReportForms, TheSummaryPrintsADayAndItsClockPairs)
{
    // Puts calendar days, leave and clock pairs into the real tables and has them processed, so
    // this test covers the way from clocked times to the printed page, where the one above starts
    // from finished rows.
    TTAReportSeed ta(*Seed);
    ta.Session(QStringLiteral("SP"), 9, 0, 540);
    ta.Weeks(QStringLiteral("E1"), D(2024, 3, 4), D(2024, 3, 8), QStringLiteral("SP"));
    // The code and the description are printed together, which gives the "AL Half day" looked for
    // in the text.
    ta.LeaveDay(QStringLiteral("E1"), D(2024, 3, 4), "AL", "Half day", "0.5");
    ta.Pair(QStringLiteral("E1"), D(2024, 3, 5), "09:00", "12:00");
    // The second pair of the 5th. Its 12:45 occurs in no other pair, so it can mark that line in
    // the printed text.
    ta.Pair(QStringLiteral("E1"), D(2024, 3, 5), "12:45", "18:00");
    ta.Pair(QStringLiteral("E1"), D(2024, 3, 6), "09:20", "18:00");
    // Comes after all the seeding, since the processing works from the rows already there.
    ASSERT_EQ(ta.Process(D(2024, 3, 4), D(2024, 3, 8)), 0);

    TReportRun run(TSetup_TA::NewReport_TASummary());
    auto* pf = dynamic_cast<TPF_TASummary*>(run.ParamForm());
    ASSERT_TRUE(pf);
    // The dates have to be set before Execute, which reads the parameter form. The form belongs to
    // the run and is only borrowed here.
    pf->DateFrom()->setDate(QDate(2024, 3, 4));
    pf->DateTo()->setDate(QDate(2024, 3, 8));
    const IDataProcessorPtr dp = run.Execute(DataProcessorBrokerOf(*Broker), TAccessRight(Broker->GetSession()));
    ASSERT_TRUE(dp);

    // Static, so the directory and the PDF in it last until the program ends, not just until this
    // test returns.
    static QTemporaryDir folder;
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("TA.Summary.pdf"));
    // The template is found by the report's own id, and a second report object is made only to ask
    // for it. The rows come from the run above.
    TReportRenderer renderer(TReportTemplates::Get(TSetup_TA::NewReport_TASummary()->ReportID()), dp->GetDataItems());
    EXPECT_GE(renderer.WritePdf(pdf), 1);
    EXPECT_TRUE(ReportPdf::PagePng(pdf, 1, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("TA.Summary.Page1"))));
    // The checks read the text back out of the finished PDF, so a value that is in the data but
    // not printed fails.
    const QString text = ReportPdf::Text(pdf);
    for (const char* expected : { "Time Attendance Summary", "Clock Status", "05/03/2024", "06/03/2024", "Person E1", "SP", "12:45", "AL Half day" })
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // The two pairs of the 5th stand on two lines under its day.
    const QStringList lines = text.split(u'\n');
    // Gives the index of the first line holding the text, or -1. As -1 would also count as
    // "before", the order checks rest on the loop above having found all three texts.
    const auto at = [&lines](const char* what) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(QLatin1String(what)))
                return i;
        return -1;
    };
    // Strictly less, so the second pair must stand on a later line than its date, and before the
    // next day begins.
    EXPECT_LT(at("05/03/2024"), at("12:45"));
    EXPECT_LT(at("12:45"), at("06/03/2024"));
    // The seed is shared by the tests of the suite, so the rows this test added are taken out by
    // hand.
    for (const char* table : { "TA_LOG_PAIR", "TA_SUMMARY", "TA_CALENDAR" })
        Seed->Db->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    Seed->Db->Execute("DELETE FROM LV_APP WHERE LeaveDate = ?", { D(2024, 3, 4) });
}

TEST_F(AttendanceReportForms, TheSummaryParametersCountNoStatusAsAll)
{
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("TA.Summary.PF"), nullptr));
    ASSERT_TRUE(form);
    auto* pf = static_cast<TPF_TASummary*>(form.get());
    // Collects the form's values by name, so the checks do not depend on their order. The values
    // are those at the time of the call, and a test has to read again after changing a tick.
    const auto read = [pf] {
        std::map<QString, IValuePtr> m;
        for (auto& [name, value] : pf->GetDataParams())
            m[name] = value;
        return m;
    };
    auto params = read();
    // The first and last day of the month the fixture's today falls in, March 2024.
    EXPECT_EQ(params["DateFrom"]->AsVariant().AsDateTime(), D(2024, 3, 1));
    EXPECT_EQ(params["DateTo"]->AsVariant().AsDateTime(), D(2024, 3, 31));
    for (const char* filter : { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" })
        EXPECT_TRUE(params.count(QLatin1String(filter))) << filter;
    EXPECT_TRUE(params["SelectAll"]->AsVariant().AsBoolean());
    // No tick and seven ticks both count as all. One tick does not, whether it is the first status
    // or the last.
    const struct {
        std::vector<int> Checked;
        bool All;
    } cases[] = { { {}, true }, { { 0 }, false }, { { 0, 1, 2, 3, 4, 5, 6 }, true }, { { 6 }, false } };
    for (const auto& c : cases) {
        // Sets all seven items each time, so that no tick is carried over from the case before.
        for (int i = 0; i < 7; ++i)
            pf->ClockStatus()->item(i)->setCheckState(std::count(c.Checked.begin(), c.Checked.end(), i) ? Qt::Checked : Qt::Unchecked);
        params = read();
        EXPECT_EQ(params["SelectAll"]->AsVariant().AsBoolean(), c.All) << c.Checked.size();
        const auto flags = std::dynamic_pointer_cast<IValueList>(params["ClockStatus"]);
        ASSERT_EQ(flags->Count(), 7);
        // The flags report the ticks as they are: with nothing ticked SelectAll is true, yet this
        // flag is still false. The list has seven entries in every case, one for each status by
        // position.
        EXPECT_EQ(flags->Get(6)->AsVariant().AsBoolean(), std::count(c.Checked.begin(), c.Checked.end(), 6) > 0);
    }
    pf->resize(900, 420);
    TOffscreenKit::SavePng(pf, QStringLiteral("TA.Summary.PF"), pf->size());
}

} // namespace

namespace {

// The names and kinds of a parameter form's values, in their order.
QStringList ParamNames(const std::vector<std::pair<QString, IValuePtr>>& params)
{
    QStringList names;
    for (const auto& [name, value] : params)
        names << name;
    return names;
}

// Reads a list value as integers in its own order. A value that is not a list gives an empty
// result, just as an empty list does.
QList<int> IntegersOf(const IValuePtr& value)
{
    QList<int> out;
    const auto list = std::dynamic_pointer_cast<IValueList>(value);
    for (int i = 0; list && i < list->Count(); ++i)
        out << list->Get(i)->AsVariant().AsInteger();
    return out;
}

} // namespace

// The unassigned listing's parameters: the month, no reason, the unassigned
// only; ticked values in the items' order whatever order they were ticked.
TEST_F(AttendanceReportForms, TheUnassignedListingParametersHandOutWhatIsTicked)
{
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("TA.Transaction.PF"), nullptr));
    auto* pf = dynamic_cast<TPF_TATransaction*>(form.get());
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->windowTitle(), "Print Time Attendance Unassigned Listing");
    auto params = pf->GetDataParams();
    // The positions used below depend on this order: 8 and 9 are the dates, 10 the reasons and 11
    // the actions.
    EXPECT_EQ(ParamNames(params), QStringList({ "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task", "DateFrom", "DateTo",
                                      "Reason", "Action" }));
    EXPECT_EQ(params[8].second->AsVariant().AsDateTime(), D(2024, 3, 1));
    EXPECT_EQ(params[9].second->AsVariant().AsDateTime(), D(2024, 3, 31));
    EXPECT_TRUE(IntegersOf(params[10].second).isEmpty());
    EXPECT_EQ(IntegersOf(params[11].second), QList<int>({ 0 }));
    EXPECT_TRUE(pf->Lookup(QStringLiteral("HR_Task")));

    QStringList reasons;
    for (int i = 0; i < pf->Reason()->count(); ++i)
        reasons << pf->Reason()->item(i)->text();
    // Six reasons are offered, in an order of their own that does not follow the type numbers.
    // "Leave", which the view can name, is not among them.
    EXPECT_EQ(reasons, QStringList({ "OT", "Absent", "Late in", "Early out", "Time off", "Flexi Hours" }));
    pf->Reason()->item(5)->setCheckState(Qt::Checked);
    pf->Reason()->item(1)->setCheckState(Qt::Checked);
    pf->Action()->item(0)->setCheckState(Qt::Unchecked);
    params = pf->GetDataParams();
    // Items 1 and 5, "Absent" and "Flexi Hours", hand out 4 and 7, the transaction types the view
    // shows under those names, not their places in the list.
    EXPECT_EQ(IntegersOf(params[10].second), QList<int>({ 4, 7 }));
    // With its one default tick removed, the action list stays empty and does not fall back to the
    // unassigned.
    EXPECT_TRUE(IntegersOf(params[11].second).isEmpty());
    pf->resize(900, 480);
    TOffscreenKit::SavePng(pf, QStringLiteral("TA.Transaction.PF"));
}

class WorkScheduleSummaryForms : public TAScreens {
protected:
    // Seeds once for the whole suite. The base has to run first, because it sets up the Seed used
    // here. E1 has a session through to the end of March, while E2 has three days with a day type
    // and no session, so its cells depend on the type alone.
    static void SetUpTestSuite()
    {
        TAScreens::SetUpTestSuite();
        TTAReportSeed ta(*Seed);
        ta.Session(QStringLiteral("WS-A"), 9, 0, 540);
        ta.Weeks(QStringLiteral("E1"), D(2024, 1, 29), D(2024, 3, 31), QStringLiteral("WS-A"));
        ta.Day(QStringLiteral("E2"), D(2024, 2, 1), 2);
        ta.Day(QStringLiteral("E2"), D(2024, 2, 3), 1);
        ta.Day(QStringLiteral("E2"), D(2024, 2, 5), 0);
    }
    // The summary of a month run as the report service runs it.
    std::unique_ptr<TReportRun> Run(int year, int month)
    {
        // The run owns both its forms, so it is returned whole, and a test must hold on to it as
        // long as it uses the data form.
        auto run = std::make_unique<TReportRun>(TSetup_TA::NewReport_WorkSchedule_Summary());
        auto* pf = dynamic_cast<TPF_WorkSchedule_Summary*>(run->ParamForm());
        // An ASSERT cannot be used in a function that returns a value, so a wrong form is reported
        // here and the null return below stops the test that called.
        EXPECT_TRUE(pf);
        if (!pf)
            return nullptr;
        pf->Year()->setValue(year);
        pf->Month()->setValue(month);
        EXPECT_TRUE(run->Execute(DataProcessorBrokerOf(*Broker), TAccessRight(Broker->GetSession())));
        return run;
    }
    // Lists the field names of the visible columns from left to right. Columns that are in the
    // model but hidden are left out.
    static QStringList Headers(const TDF_WorkSchedule_Summary& df)
    {
        QStringList out;
        const TGridModel& m = *df.Grid()->Model();
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.Column(c).Visible)
                out << m.Column(c).FieldName;
        return out;
    }
    // Finds the row by employee code and the column by the day's own name. "<no row>" keeps an
    // employee who is not listed apart from one who is listed with an empty day.
    static QString Cell(const TDF_WorkSchedule_Summary& df, const char* employee, TDateTime day)
    {
        const TGridModel& m = *df.Grid()->Model();
        for (int r = 0; r < m.RowCount(); ++r)
            if (m.Value(r, QStringLiteral("Code")).AsString() == QLatin1String(employee))
                return m.Value(r, TDF_WorkSchedule_Summary::ColumnName(day)).AsString();
        return QStringLiteral("<no row>");
    }
};

// Needs no fixture, as both functions are static. A session wins over the day type, so a public
// holiday with a session shows the session. Without one, type 2 gives "PH", types 1, 4, 5 and 6
// give "Rest", and types 0 and 3 leave the cell empty.
TEST(WorkScheduleSummaryCells, WhatADayShows)
{
    const struct {
        const char* Session;
        int DayType;
        const char* Shown;
    } cases[] = { { "WS-A", 0, "WS-A" }, { "WS-A", 2, "WS-A" }, { "", 2, "PH" }, { "", 1, "Rest" }, { "", 4, "Rest" }, { "", 5, "Rest" },
        { "", 6, "Rest" }, { "", 0, "" }, { "", 3, "" } };
    for (const auto& c : cases)
        EXPECT_EQ(TDF_WorkSchedule_Summary::CellText(QLatin1String(c.Session), c.DayType), QLatin1String(c.Shown)) << c.Session << c.DayType;
    // Month and day follow each other without padding, so 5 February is "C_25" and 29 January
    // "C_129". 11 January and 1 November would both be "C_111", so the names tell days apart only
    // within a short span such as a month and its edge weeks.
    EXPECT_EQ(TDF_WorkSchedule_Summary::ColumnName(TDateTime::EncodeDate(2024, 2, 5)), "C_25");
}

TEST_F(WorkScheduleSummaryForms, TheParametersInTheirOrder)
{
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("TA.WorkSchedule.Summary.PF"), nullptr));
    auto* pf = dynamic_cast<TPF_WorkSchedule_Summary*>(form.get());
    ASSERT_TRUE(pf);
    auto params = pf->GetDataParams();
    // The positions 9, 10 and 11 used below rest on this order. The group is handed out as
    // "HRGroup" here, where the unassigned listing calls it "Group".
    EXPECT_EQ(ParamNames(params), QStringList({ "Employee", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Session",
                                      "WithoutSchedule", "Year", "Month" }));
    EXPECT_FALSE(params[9].second->AsVariant().AsBoolean());
    EXPECT_EQ(params[10].second->AsVariant().AsInteger(), 2024);
    EXPECT_EQ(params[11].second->AsVariant().AsInteger(), 3);
    EXPECT_TRUE(pf->Lookup(QStringLiteral("TA_Session")));
    pf->WithoutSchedule()->setChecked(true);
    // The parameters are asked for anew, since those read earlier hold the state before the tick.
    EXPECT_TRUE(pf->GetDataParams()[9].second->AsVariant().AsBoolean());
    pf->resize(900, 420);
    TOffscreenKit::SavePng(pf, QStringLiteral("TA.WorkSchedule.Summary.PF"));
}

// Another month opens on the week of its first day, which may start in the
// month before; its days show the sessions, holidays and rest days.
TEST_F(WorkScheduleSummaryForms, AnotherMonthOpensOnTheWeekOfItsFirstDay)
{
    const auto run = Run(2024, 2);
    ASSERT_TRUE(run);
    auto* df = dynamic_cast<TDF_WorkSchedule_Summary*>(run->DataForm());
    ASSERT_TRUE(df);
    EXPECT_EQ(df->View(), TDF_WorkSchedule_Summary::TView::Weekly);
    // 1 February 2024 is a Thursday, so its week runs from Monday 29 January to Sunday 4 February.
    EXPECT_EQ(df->FirstShown(), D(2024, 1, 29));
    EXPECT_EQ(df->LastShown(), D(2024, 2, 4));
    // The week shown already holds the first of the month, so there is nothing to step back to.
    EXPECT_FALSE(df->PreviousButton()->isEnabled());
    EXPECT_TRUE(df->NextButton()->isEnabled());
    // The fixture's today is in March, so a February view has no today to go to.
    EXPECT_TRUE(df->TodayButton()->isHidden());
    EXPECT_EQ(Headers(*df), QStringList({ "Code", "Name", "C_129", "C_130", "C_131", "C_21", "C_22", "C_23", "C_24" }));
    EXPECT_EQ(Cell(*df, "E1", D(2024, 2, 1)), "WS-A");
    EXPECT_EQ(Cell(*df, "E1", D(2024, 2, 3)), "Rest");
    EXPECT_EQ(Cell(*df, "E2", D(2024, 2, 1)), "PH");
    EXPECT_EQ(Cell(*df, "E2", D(2024, 2, 3)), "Rest");
    // E2 has no calendar day here but is still listed, so the cell is empty and not "<no row>".
    EXPECT_EQ(Cell(*df, "E2", D(2024, 1, 30)), "");
    // A day of January is headed apart; a day before today is grey, a rest
    // day orange whatever its date.
    const TGridModel& m = *df->Grid()->Model();
    const int january = m.ColumnOf(QStringLiteral("C_129")), february = m.ColumnOf(QStringLiteral("C_21"));
    // The day outside the chosen month gets its own header colour, and a day inside it gives no
    // colour at all, which leaves the default.
    EXPECT_EQ(m.headerData(january, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(99, 99, 99));
    EXPECT_FALSE(m.headerData(february, Qt::Horizontal, Qt::ForegroundRole).isValid());
    // The row is searched for by code, so the check does not depend on how the employees are
    // sorted.
    int e1 = -1;
    for (int r = 0; r < m.RowCount(); ++r)
        if (m.Value(r, QStringLiteral("Code")).AsString() == "E1")
            e1 = r;
    ASSERT_GE(e1, 0);
    EXPECT_EQ(m.CellStyle(e1, february).Background, QColor(204, 204, 204));
    EXPECT_EQ(m.CellStyle(e1, m.ColumnOf(QStringLiteral("C_23"))).Background, QColor(254, 191, 126));
    // Only the word is compared, so the check does not depend on how many employees are seeded.
    EXPECT_EQ(df->Grid()->FooterText(m.ColumnOf(QStringLiteral("Name"))).left(5), "Count");
    df->resize(1280, 800);
    TOffscreenKit::SavePng(df, QStringLiteral("TA.WorkSchedule.Summary.DF.Feb"));

    // Next runs a week on, to the week of the month's last day and no further.
    for (int i = 0; i < 4; ++i)
        df->Next();
    // Four weeks after 29 January. This week holds 29 February, the last day of the month, so Next
    // is switched off although the week itself runs on into March.
    EXPECT_EQ(df->FirstShown(), D(2024, 2, 26));
    EXPECT_FALSE(df->NextButton()->isEnabled());
    EXPECT_TRUE(df->PreviousButton()->isEnabled());

    // The month whole: no stepping.
    df->SetView(TDF_WorkSchedule_Summary::TView::Monthly);
    // Changing the view goes back to the first of the month and does not stay near the week last
    // shown.
    EXPECT_EQ(df->FirstShown(), D(2024, 2, 1));
    EXPECT_EQ(df->LastShown(), D(2024, 2, 29));
    EXPECT_TRUE(df->PreviousButton()->isHidden());
    EXPECT_TRUE(df->NextButton()->isHidden());
    // The code and name columns plus the 29 days of a leap February, with no days of the
    // neighbouring months.
    EXPECT_EQ(Headers(*df).size(), 2 + 29);

    // A day at a time within the month.
    df->SetView(TDF_WorkSchedule_Summary::TView::Daily);
    EXPECT_EQ(df->FirstShown(), D(2024, 2, 1));
    EXPECT_FALSE(df->PreviousButton()->isEnabled());
    df->Next();
    // In the daily view the first and the last day shown are the same, so one step from the 1st
    // ends on the 2nd.
    EXPECT_EQ(df->LastShown(), D(2024, 2, 2));
    EXPECT_TRUE(df->PreviousButton()->isEnabled());
}

// The current month opens on this week, with Today; Create Schedule opens
// the employee calendar in its work-schedule mode.
TEST_F(WorkScheduleSummaryForms, TheCurrentMonthOpensOnThisWeek)
{
    const auto run = Run(2024, 3);
    ASSERT_TRUE(run);
    auto* df = dynamic_cast<TDF_WorkSchedule_Summary*>(run->DataForm());
    ASSERT_TRUE(df);
    // Today is Friday 15 March 2024, so the view opens on Monday the 11th and not on the week of
    // the 1st, as another month would.
    EXPECT_EQ(df->FirstShown(), D(2024, 3, 11));
    EXPECT_EQ(df->LastShown(), D(2024, 3, 17));
    EXPECT_FALSE(df->TodayButton()->isHidden());
    // Moves off the current week first, so that Today has something to undo.
    df->Next();
    df->Today();
    EXPECT_EQ(df->FirstShown(), D(2024, 3, 11));
    df->resize(1280, 800);
    TOffscreenKit::SavePng(df, QStringLiteral("TA.WorkSchedule.Summary.DF.Mar"));

    // A document area of this test's own that keeps the windows it is given, so the calendar
    // returned below stays alive until the test ends.
    struct TShown : TInterfacedObject, IAppDocuments {
        QWidget* OpenDocument(const QString&) override { return nullptr; }
        QWidget* AddDocument(const QString&, QWidget* form) override
        {
            Forms.emplace_back(form);
            return form;
        }
        std::vector<std::unique_ptr<QWidget>> Forms;
    };
    const auto shown = std::make_shared<TShown>();
    // CreateSchedule is given no document area and finds the current one, so it has to be set
    // before the call. It is cleared right after, ahead of the assertions, because a failing
    // ASSERT would leave the test with it still set.
    TAppDocuments::SetCurrent(shown);
    QWidget* calendar = df->CreateSchedule();
    TAppDocuments::SetCurrent(nullptr);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(shown->Forms.size(), 1u);
    auto* employees = dynamic_cast<TfmCalendarEmployee*>(calendar);
    ASSERT_TRUE(employees);
    // Type 'C' is the work-schedule mode; the traveller location tests open the same screen with
    // 'L'.
    EXPECT_EQ(employees->Type(), u'C');
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
}
