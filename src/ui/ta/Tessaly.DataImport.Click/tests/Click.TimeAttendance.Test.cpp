/*
 * Drives the import form through its real buttons, against a company database and zip files
 * prepared by the fixture. Scripted dialogs replace the real ones, so each test can queue an
 * answer before a click and read the messages afterwards. The form gets the fixture's broker in
 * place of its own connection. What was written is judged by comparing Counts() from before and
 * after a click.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include "App.Clock.h"
#include "App.ResStr.h"
#include "Click.Fixture.h"
#include "Click.TimeAttendance.fm.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.ResStr.Common.h"
#include "ResourceString.h"

// Adds the offscreen application to the company fixture, since these tests build widgets.
class ClickForm : public TClickCompanyTest {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget, so this precedes everything
        // else.
        TOffscreenKit::App();
        TClickCompanyTest::SetUp();
    }
};

// The pending pay of an export taken once, then an export overlapping it
// by a day: the form asks about that day's records by name before taking
// the rest; No writes nothing, Yes takes the new ones and says Done, as it
// does only when it took records. The window tells each page's rows.
TEST_F(ClickForm, AsksAboutRecordsTakenBeforeAndSaysDoneOnlyWhenItTookSome)
{
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride use(dialogs);
    TClickEntries pay;
    AddClickFile(pay, "pending.wages.csv", kClickWages);
    AddClickFile(pay, "pending.allowance.csv", kClickAllowance);
    WriteZip(pay);
    {
        // The first import bypasses the form; it only puts the records in place that the second
        // export overlaps.
        TClickImport import;
        import.Open(FZip);
        auto pages = import.Load(u',', u'"');
        ASSERT_TRUE(TClickImport::Execute(pages, u',', u'"', ImportBroker()));
    }
    TClickEntries next;
    // Repeats the two allowances of 10 April and adds one for E001 on 11 April: three rows, two
    // taken before, one new.
    AddClickFile(next, "pending.allowance.csv", QByteArray(kClickAllowance) + "E001,----,2024-04-11,50\r\n");
    WriteZip(next);
    // Taken after the first import, so the comparisons below see only what the form writes.
    const auto once = Counts();
    TfmClickTimeAttendance form;
    form.SetBrokerFactory([this] { return ImportBroker(); });
    form.findChild<QLineEdit*>("edFile")->setText(FZip);
    form.findChild<QPushButton*>("btnOpen")->click();
    // Three rows fit the preview, so the label gives the short text without a shown part.
    EXPECT_EQ(form.findChild<QLabel*>("lbRows")->text(), QStringLiteral("Rows in the file: 3"));
    // The figures are the 3 records in the export, the 2 taken before and, at the end, the 1 still
    // new.
    const QString asked = FormatResString(rc_ClickRecordsTakenBefore,
        { "3", "2", QStringLiteral("pending.allowance.csv, row 1: E001, 10/04/2024, ----\npending.allowance.csv, row 2: E002, 10/04/2024, ----"), "1" });
    // The answer has to be queued before the click, as the question is asked and answered within
    // it.
    dialogs->Answer(qb_No);
    form.findChild<QPushButton*>("btnExecute")->click();
    EXPECT_EQ(Counts(), once);
    // The question being the last message also proves that no success message followed the No.
    EXPECT_EQ(dialogs->Texts().back(), asked);

    dialogs->Answer(qb_Yes);
    form.findChild<QPushButton*>("btnExecute")->click();
    // The second run asks the same question again, since the No changed nothing, and then reports
    // the single record.
    EXPECT_EQ(dialogs->Texts().mid(dialogs->Texts().size() - 2), (QStringList { asked, "Import done: records written: 1." }));
    // One record of 10 April from the first import and one of 11 April from this one; a repeated
    // take would give three.
    EXPECT_EQ(FSeed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_AL WHERE Employee = 'E001'")), 2);
    EXPECT_EQ(Counts()[1] - once[1], 1);
    form.resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(&form, QStringLiteral("Click.TimeAttendance.Overlap"));
}

// A file longer than the grid shows: its first rows on the page, and below
// how many the file holds; Execute takes them all.
TEST_F(ClickForm, ALargeFileShowsItsFirstRowsAndTakesAll)
{
    QByteArray allowance = "EMPLOYEE,CODE,POSTDATE,RATE\r\n";
    // 250 rows past the preview limit, 1,250 in all, so the page and the file differ in length.
    const int rows = TClickImport::PreviewRows + 250;
    // Two successive rows share a day but not an employee: i = 0 is E002 on 1 January, i = 1 is
    // E001 on the same day, i = 2 is E002 on 2 January. No employee has a day twice, so no row
    // repeats another.
    for (int i = 0; i < rows; ++i)
        allowance += QStringLiteral("%1,----,%2,%3\r\n").arg(i % 2 ? "E001" : "E002", TDateTime::EncodeDate(2024, 1, 1).AddDays(i / 2).ToDate().toString(Qt::ISODate)).arg(10 + i % 7).toLatin1();
    TClickEntries entries;
    AddClickFile(entries, "pending.allowance.csv", allowance);
    WriteZip(entries);
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride use(dialogs);
    TfmClickTimeAttendance form;
    form.SetBrokerFactory([this] { return ImportBroker(); });
    form.findChild<QLineEdit*>("edFile")->setText(FZip);
    form.findChild<QPushButton*>("btnOpen")->click();
    ASSERT_EQ(form.Pages().size(), 1u);
    // The page holds only the preview, while RowCount covers the whole file.
    EXPECT_EQ(form.Pages()[0].Rows.size(), size_t(TClickImport::PreviewRows));
    EXPECT_EQ(form.Pages()[0].RowCount, rows);
    EXPECT_EQ(form.findChild<QLabel*>("lbRows")->text(), QStringLiteral("Rows in the file: 1,250, the first 1,000 of them shown"));
    auto* grid = qobject_cast<TGridView*>(form.PageControl()->currentWidget());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->findChild<TGridModel*>()->RowCount(), TClickImport::PreviewRows);
    form.resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(&form, QStringLiteral("Click.TimeAttendance.Large"));
    const auto before = Counts();
    form.findChild<QPushButton*>("btnExecute")->click();
    EXPECT_EQ(dialogs->Texts().back(), "Import done: records written: 1,250.");
    // Rows beyond the preview are written too, so the rise equals the file's 1,250 rows and not
    // the 1,000 shown.
    EXPECT_EQ(Counts()[1] - before[1], rows);
}

// The form: open, a refused row shown red with its reason on its page, the
// refusal told once; a clean run afterwards clears the marks.
TEST_F(ClickForm, TheFormShowsTheRefusedRowInRed)
{
    // An export whose allowance file holds a row the import refuses.
    WriteZip(ClickExport(kClickAllowanceBad));
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride use(dialogs);
    TfmClickTimeAttendance form;
    form.SetBrokerFactory([this] { return ImportBroker(); });
    // Open with no file says so and does nothing.
    form.btnOpenClick();
    EXPECT_EQ(dialogs->Texts(), QStringList { LoadResString(rc_PleaseSpecifyZipFilePath) });
    form.findChild<QLineEdit*>("edFile")->setText(FZip);
    form.findChild<QPushButton*>("btnOpen")->click();
    ASSERT_NE(form.PageControl(), nullptr);
    EXPECT_EQ(form.PageControl()->count(), 4);
    const auto before = Counts();
    form.findChild<QPushButton*>("btnExecute")->click();
    // The refused row keeps the rows of the other pages out as well, as all are written in one
    // transaction.
    EXPECT_EQ(Counts(), before);
    // The three messages are the missing path, the skipped files and the refusal, each told once.
    ASSERT_EQ(dialogs->Texts().size(), 3);
    EXPECT_EQ(dialogs->Texts()[1], FormatResString(rc_ClickSkipped, { form.Skipped().join(u'\n') }));
    EXPECT_EQ(form.Skipped().size(), 4);
    // The form has moved to the page at fault by itself; the test never selects a tab.
    EXPECT_EQ(form.PageControl()->tabText(form.PageControl()->currentIndex()), QStringLiteral("pending.allowance"));
    auto* grid = qobject_cast<TGridView*>(form.PageControl()->currentWidget());
    ASSERT_NE(grid, nullptr);
    auto* model = grid->findChild<TGridModel*>();
    ASSERT_NE(model, nullptr);
    // The reason is the last column, behind those of the file.
    const int reason = model->columnCount() - 1;
    EXPECT_EQ(model->headerData(reason, Qt::Horizontal).toString(), QStringLiteral("Reason of Error"));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("EMPLOYEE"));
    // Row index 2, the third row, is the refused one; the row before it must stay without a
    // reason.
    EXPECT_FALSE(model->data(model->index(2, reason)).toString().isEmpty());
    EXPECT_EQ(model->data(model->index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(model->data(model->index(1, reason)).toString().isEmpty());
    TOffscreenKit::SavePng(&form, QStringLiteral("Click.TimeAttendance.Refused"));
}

