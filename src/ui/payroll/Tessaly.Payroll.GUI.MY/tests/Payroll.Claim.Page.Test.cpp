// The claims page over the screen tests' company: a pending claim with
// three files; its attachments pop-up lists them in their order at their
// addresses in the company's share.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QTableView>

#include "Cloud.Attachment.Service.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Net.CloudDrive.h"
#include "Offscreen.Kit.h"
#include "Payroll.Item.Pages.MY.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"
#include "Screen.Company.Fixture.h"
#include "Values.h"

namespace {

class ClaimPage : public TScreenCompanyTest {
protected:
    static void SetUpTestSuite()
    {
        SetUpCompany();
        const IDBConnectionPtr db = Seed->Db;
        db->Execute("UPDATE SY_PROFILE SET URL_Quarvel = 'https://share.example.test/s/abc'");
        db->Execute("INSERT INTO PR_CL (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'MED', 'Medical', 0, 1, 0)",
            { TVariant(db->NextValue("PR_CL")) });
        db->Execute("INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Description, Amount, Attachments) "
                    "VALUES (?, ?, ?, ?, 'E1', '----', '----', '----', 'MED', 'Clinic', 80, ?)",
            { TVariant(db->NextValue("PT_TRANS") + 8000000), TVariant(D(2024, 4, 8)), TVariant(D(2024, 4, 8)), TVariant(D(2024, 4, 8)),
                TVariant(QByteArray("receipt.pdf\r\nmc slip.jpg\nlab.png\n")) });
    }
};

TEST_F(ClaimPage, TheAttachmentsPopUpListsTheRowsFilesInTheShare)
{
    TGridFormSet set(TSetup_Trans::NewPendingClaim(), Broker);
    set.Open({ { QStringLiteral("DateFrom"), TValueDate::New(D(2024, 4, 1)) }, { QStringLiteral("DateTo"), TValueDate::New(D(2024, 4, 30)) } });
    auto* page = dynamic_cast<TClaim_Payroll_MY_fm*>(set.MainForm());
    ASSERT_TRUE(page);
    TGridModel& model = *page->FormSetGrid()->Model();
    ASSERT_EQ(model.RowCount(), 1);
    const int column = model.ColumnOf(QStringLiteral("AttachmentCount"));
    ASSERT_GE(column, 0);
    EXPECT_EQ(model.Value(0, column).AsInteger(), 3);
    ASSERT_TRUE(model.Column(column).Editor);
    QObject owner;
    auto* delegate = dynamic_cast<TAttachmentDelegate*>(model.Column(column).Editor->CreateDelegate(model.Column(column), &owner));
    ASSERT_TRUE(delegate);
    std::vector<TAttachment> items;
    delegate->Callback()(model.index(0, column), items);
    QStringList names;
    for (const TAttachment& a : items) {
        names << a.FileName;
        EXPECT_EQ(a.URL, TNextCloud::GetDownloadURL(QStringLiteral("https://share.example.test/s/abc"), a.FileName));
        EXPECT_TRUE(TAttachment::IsUnder(a.URL, QStringLiteral("https://share.example.test/s/abc"))) << a.URL.toStdString();
    }
    EXPECT_EQ(names, QStringList({ "receipt.pdf", "mc slip.jpg", "lab.png" }));
}

} // namespace

namespace {

// A pending claim's date typed into its empty cell, as a clerk types it.
TEST_F(ClaimPage, AClaimsDateIsTypedIntoItsCell)
{
    TGridFormSet set(TSetup_Trans::NewPendingClaim(), Broker);
    set.Open({ { QStringLiteral("DateFrom"), TValueDate::New(D(2024, 4, 1)) }, { QStringLiteral("DateTo"), TValueDate::New(D(2024, 4, 30)) } });
    ASSERT_TRUE(set.Execute(QStringLiteral("Entry.Insert")));
    TGridView& grid = *set.Grid();
    TGridModel& model = *grid.Model();
    const int row = model.RowCount() - 1;
    const int post = model.ColumnOf(QStringLiteral("PostDate"));
    ASSERT_GE(post, 0);
    ASSERT_TRUE(model.setData(model.index(row, post), QString(), Qt::EditRole));
    set.resize(TOffscreenKit::CaptureSize);
    set.show();
    TOffscreenKit::ProcessEvents();
    grid.Table()->setCurrentIndex(model.index(row, post));
    QTest::keyClicks(grid.Table(), QStringLiteral("1"));
    ASSERT_TRUE(grid.Editing());
    auto* editor = grid.Table()->findChild<QDateEdit*>(QStringLiteral("GridDateEditor"));
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("9/04/2024"));
    QTest::keyClick(editor, Qt::Key_Return);
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(model.Value(row, QStringLiteral("PostDate")).AsDateTime(), D(2024, 4, 19));
    TOffscreenKit::SavePng(&set, QStringLiteral("payroll-pending-claim-date-typed"));
}

} // namespace
