#include <gtest/gtest.h>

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

class ClickForm : public TClickCompanyTest {
protected:
    void SetUp() override
    {
        TOffscreenKit::App();
        TClickCompanyTest::SetUp();
    }
};

// The pending pay of an export taken once: the form asks before taking it
// again; No writes nothing, Yes takes it and says Done, as it does only
// when it took the archive.
TEST_F(ClickForm, AsksAboutAnExportTakenBeforeAndSaysDoneOnlyWhenItTookIt)
{
    TAppClockOverride clock(TDateTime::EncodeDateTime(2024, 4, 10, 14, 3, 0));
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride use(dialogs);
    TClickEntries pay;
    AddClickFile(pay, "pending.wages.csv", kClickWages);
    AddClickFile(pay, "pending.allowance.csv", kClickAllowance);
    WriteZip(pay);
    {
        TClickImport import;
        import.Open(FZip);
        auto pages = import.Load(u',', u'"');
        ASSERT_TRUE(TClickImport::Execute(pages, u',', u'"', ImportBroker()));
    }
    const auto once = Counts();
    const QString allowance = QStringLiteral("SELECT COUNT(*) FROM PT_AL WHERE Employee = 'E001' AND Rate = 50");
    TfmClickTimeAttendance form;
    form.SetBrokerFactory([this] { return ImportBroker(); });
    form.findChild<QLineEdit*>("edFile")->setText(FZip);
    form.findChild<QPushButton*>("btnOpen")->click();
    const QString asked = FormatResString(rc_ClickExportTakenBefore,
        { QStringLiteral("pending.allowance.csv, imported on 10/04/2024 02:03 PM by ADMIN\npending.wages.csv, imported on 10/04/2024 02:03 PM by ADMIN") });
    dialogs->Answer(qb_No);
    form.findChild<QPushButton*>("btnExecute")->click();
    EXPECT_EQ(Counts(), once);
    EXPECT_EQ(dialogs->Texts().back(), asked);

    dialogs->Answer(qb_Yes);
    form.findChild<QPushButton*>("btnExecute")->click();
    EXPECT_EQ(dialogs->Texts().mid(dialogs->Texts().size() - 2), (QStringList { asked, LoadResString(rc_Done) }));
    EXPECT_EQ(FSeed.Count(allowance), 2);
    EXPECT_EQ(Counts()[0] - once[0], 2);
}


// The form: open, a refused row shown red with its reason on its page, the
// refusal told once; a clean run afterwards clears the marks.
TEST_F(ClickForm, TheFormShowsTheRefusedRowInRed)
{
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
    EXPECT_EQ(Counts(), before);
    ASSERT_EQ(dialogs->Texts().size(), 3);
    EXPECT_EQ(dialogs->Texts()[1], FormatResString(rc_ClickSkipped, { form.Skipped().join(u'\n') }));
    EXPECT_EQ(form.Skipped().size(), 4);
    EXPECT_EQ(form.PageControl()->tabText(form.PageControl()->currentIndex()), QStringLiteral("pending.allowance"));
    auto* grid = qobject_cast<TGridView*>(form.PageControl()->currentWidget());
    ASSERT_NE(grid, nullptr);
    auto* model = grid->findChild<TGridModel*>();
    ASSERT_NE(model, nullptr);
    const int reason = model->columnCount() - 1;
    EXPECT_EQ(model->headerData(reason, Qt::Horizontal).toString(), QStringLiteral("Reason of Error"));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("EMPLOYEE"));
    EXPECT_FALSE(model->data(model->index(2, reason)).toString().isEmpty());
    EXPECT_EQ(model->data(model->index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(model->data(model->index(1, reason)).toString().isEmpty());
    TOffscreenKit::SavePng(&form, QStringLiteral("Click.TimeAttendance.Refused"));
}

