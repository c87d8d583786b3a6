// The CP38 pages over the company's transactions: the pay run's and the
// pending page as the grid sets show them, and the batch of twelve months
// of one employee put on the pending page: its dates by day and year, its
// ticks, its refusals, a batch saved in one go, a batch a closed month
// refuses kept whole on the page and out of the company, and a cancelled
// batch that writes nothing.

#include "Gov.Forms.Fixture.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "App.Session.h"
#include "Dialog.Service.h"
#include "DragDrop.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Payroll.Setup.FormSets.h"
#include "Payroll.TestCase.Database.h"
#include "Report.FormSet.Screens.h"
#include "Tax.CP38.Forms.h"

namespace {
const char* const kBatchText = "LHDN order 2024/117";

class GovCP38 : public GovForms {
protected:
    void SetUp() override
    {
        GovForms::SetUp();
        Clean();
        Page = std::make_unique<TGridFormSet>(TSetup_Trans::NewPendingCP38(), TAppSession::Broker());
        Page->resize(TOffscreenKit::CaptureSize);
        Page->Open({ { QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(2024, 1, 1)) },
            { QStringLiteral("DateTo"), TValueDate::New(TDateTime::EncodeDate(2025, 12, 31)) } });
        Form = dynamic_cast<TCP38_Payroll_Pending_MY_fm*>(Page->MainForm());
    }
    void TearDown() override
    {
        Page.reset();
        Clean();
        GovForms::TearDown();
    }
    static void Clean() { Seed->Db->Execute("DELETE FROM PT_TP WHERE Description = ?", { QString::fromLatin1(kBatchText) }); }
    static int Stored(int year)
    {
        return Seed->Db
            ->Open("SELECT COUNT(*) FROM PT_TP WHERE Description = ? AND PostDate BETWEEN ? AND ?",
                { QString::fromLatin1(kBatchText), TDateTime::EncodeDate(year, 1, 1), TDateTime::EncodeDate(year, 12, 31) })
            ->Field(0)
            ->AsInteger();
    }
    static QStringList PostDates(const TCP38_Batch_MY_fm& batch)
    {
        QStringList dates;
        for (int row = 0; row < batch.Model()->RowCount(); ++row)
            dates << batch.Model()->Value(row, QStringLiteral("PostDate")).AsDateTime().ToDate().toString(Qt::ISODate);
        return dates;
    }
    // The batch as the user fills it: the employee, the year, the day and
    // the header texts.
    static void Fill(TCP38_Batch_MY_fm& batch, const QString& employee, int year)
    {
        batch.findChild<TLookupEdit*>(QStringLiteral("edEmployee"))->SetValue(employee);
        batch.findChild<QSpinBox*>(QStringLiteral("edTransYear"))->setValue(year);
        batch.findChild<QSpinBox*>(QStringLiteral("edTransDay"))->setValue(25);
        auto* amount = batch.findChild<QLineEdit*>(QStringLiteral("edTransAmount"));
        amount->setText(QStringLiteral("150.50"));
        emit amount->textEdited(amount->text());
        auto* description = batch.findChild<QLineEdit*>(QStringLiteral("edDescription"));
        description->setText(QLatin1String(kBatchText));
        emit description->textEdited(description->text());
    }
    std::unique_ptr<TGridFormSet> Page;
    TCP38_Payroll_Pending_MY_fm* Form = nullptr;
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};
} // namespace

// Both pages show the CP38 columns in their order; the pending one offers
// "Generate..." and takes employees dragged from the employee list.
TEST_F(GovCP38, ThePagesShowTheCP38ColumnsAndTakeDrops)
{
    TGridFormSet run(TSetup_Trans::NewCP38(), TAppSession::Broker());
    run.Open({ { QStringLiteral("PRKey"), TValueInt64::New(March) } });
    ASSERT_TRUE(dynamic_cast<TCP38_Payroll_MY_fm*>(run.MainForm()));
    ASSERT_TRUE(Form);
    for (TGridFormSet* set : { &run, Page.get() }) {
        SCOPED_TRACE(set->windowTitle().toStdString());
        TGridModel* m = set->Model();
        QStringList shown, hidden;
        for (int c = 0; c < m->columnCount(); ++c)
            (m->Column(c).Visible ? shown : hidden) << m->Column(c).Caption;
        EXPECT_EQ(shown, (QStringList { "Trans Date", "Post Date", "Employee", "Description", "Ref 1", "Ref 2", "Amount" }));
        for (const char* caption : { "Entry Date", "Project", "Job", "Task", "Update Status" })
            EXPECT_TRUE(hidden.contains(QLatin1String(caption))) << caption;
        EXPECT_FALSE(m->Column(m->ColumnOf(QStringLiteral("UpdateStatus"))).Customisable);
        EXPECT_TRUE(m->Column(m->ColumnOf(QStringLiteral("EMPLOYEE"))).Editor);
        const auto* target = set->MainForm()->findChild<TDragDropTarget*>();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->TargetName(), QString::fromLatin1(set->MainForm()->metaObject()->className()) + QStringLiteral(".gv"));
    }
    EXPECT_EQ(Form->GenerateButton()->text(), "Generate...");
    EXPECT_FALSE(run.MainForm()->findChild<QPushButton*>(QStringLiteral("btnGenerate")));
}

// Twelve ticked rows of the working year; the day and the year rewrite
// every row, a day past a month's end giving the month's last day.
TEST_F(GovCP38, TheBatchDatesFollowTheDayAndTheYear)
{
    ASSERT_TRUE(Form);
    TCP38_Batch_MY_fm batch(*Page);
    ASSERT_EQ(batch.Model()->RowCount(), 12);
    for (int row = 0; row < 12; ++row) {
        EXPECT_TRUE(batch.Model()->Value(row, QStringLiteral("Ticked")).AsBoolean());
        EXPECT_EQ(batch.Model()->Value(row, QStringLiteral("Mth")).AsInteger(), row + 1);
    }
    EXPECT_EQ(batch.Model()->Value(0, QStringLiteral("Month")).AsString(), QLocale().standaloneMonthName(1, QLocale::LongFormat));
    EXPECT_EQ(PostDates(batch).front(), "2024-01-01");
    EXPECT_EQ(PostDates(batch).back(), "2024-12-01");

    struct TCase {
        const char* What;
        std::function<void()> Do;
        const char* February;
        const char* April;
        const char* May;
    };
    auto* year = batch.findChild<QSpinBox*>(QStringLiteral("edTransYear"));
    auto* day = batch.findChild<QSpinBox*>(QStringLiteral("edTransDay"));
    const std::vector<TCase> cases {
        { "day 31 in a leap year", [&] { day->setValue(31); }, "2024-02-29", "2024-04-30", "2024-05-31" },
        { "a year without 29 February", [&] { year->setValue(2025); }, "2025-02-28", "2025-04-30", "2025-05-31" },
        { "day 29 in that year", [&] { day->setValue(29); }, "2025-02-28", "2025-04-29", "2025-05-29" },
        { "day 29, back to a leap year, keeps the day each row has", [&] { year->setValue(2028); }, "2028-02-28", "2028-04-29", "2028-05-29" },
        { "day 30 again", [&] { day->setValue(30); }, "2028-02-29", "2028-04-30", "2028-05-30" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        c.Do();
        const QStringList dates = PostDates(batch);
        EXPECT_EQ(dates[1], c.February);
        EXPECT_EQ(dates[3], c.April);
        EXPECT_EQ(dates[4], c.May);
    }

    // The amount and the texts go into every row; the footer sums them.
    auto* amount = batch.findChild<QLineEdit*>(QStringLiteral("edTransAmount"));
    amount->setText(QStringLiteral("100.25"));
    emit amount->textEdited(amount->text());
    auto* ref1 = batch.findChild<QLineEdit*>(QStringLiteral("edRef1"));
    ref1->setText(QStringLiteral("Ref A"));
    emit ref1->textEdited(ref1->text());
    const int amountColumn = batch.Model()->ColumnOf(QStringLiteral("Amount"));
    EXPECT_EQ(batch.Model()->FooterText(amountColumn), "1,203.00");
    EXPECT_EQ(batch.Model()->Value(11, QStringLiteral("Ref1")).AsString(), "Ref A");
    EXPECT_EQ(batch.Model()->Value(11, QStringLiteral("Amount")).AsCurrency(), Currency::Parse(u"100.25"));
}

// The menu ticks and unticks the highlighted rows or all of them; with no
// row ticked there is nothing to generate.
TEST_F(GovCP38, TheMenuTicksRowsAndGenerateNeedsOne)
{
    ASSERT_TRUE(Form);
    TCP38_Batch_MY_fm batch(*Page);
    QStringList items;
    for (QAction* a : batch.Menu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList { "Mark Highlighted", "Clear Highlighted", "-", "Mark All", "Clear All" }));
    const auto ticked = [&] {
        std::vector<int> rows;
        for (int row = 0; row < batch.Model()->RowCount(); ++row)
            if (batch.Model()->Value(row, QStringLiteral("Ticked")).AsBoolean())
                rows.push_back(row);
        return rows;
    };
    batch.Menu()->actions()[4]->trigger();
    EXPECT_TRUE(ticked().empty());
    EXPECT_FALSE(batch.GenerateButton()->isEnabled());
    batch.Grid()->SelectRows({ 2, 5 });
    batch.Menu()->actions()[0]->trigger();
    EXPECT_EQ(ticked(), (std::vector<int> { 2, 5 }));
    EXPECT_TRUE(batch.GenerateButton()->isEnabled());
    batch.Grid()->SelectRows({ 2 });
    batch.Menu()->actions()[1]->trigger();
    EXPECT_EQ(ticked(), (std::vector<int> { 5 }));
    batch.Menu()->actions()[3]->trigger();
    EXPECT_EQ(ticked().size(), 12u);
}

// A blank employee is refused and puts nothing on the page; a batch of a
// year no month of which is closed is saved whole, the message counting it.
TEST_F(GovCP38, ABatchIsRefusedWithoutEmployeeAndSavedWhole)
{
    ASSERT_TRUE(Form);
    const int before = Page->Model()->RowCount();
    {
        TCP38_Batch_MY_fm batch(*Page);
        Fill(batch, QString(), 2025);
        batch.GenerateButton()->click();
        EXPECT_EQ(Dialogs->Texts().join(u'|'), "Employee cannot be blank.");
        EXPECT_NE(batch.result(), QDialog::Accepted);
        EXPECT_EQ(Page->Model()->RowCount(), before);
        EXPECT_EQ(Page->Mode(), TFormSetMode::Browse);
    }
    Dialogs->OnDialog(QStringLiteral("CP38_Batch_MY_fm"), [&](QDialog& dialog) {
        auto& batch = dynamic_cast<TCP38_Batch_MY_fm&>(dialog);
        Fill(batch, Code(2), 2025);
        batch.Grid()->SelectRows({ 11 });
        batch.Menu()->actions()[1]->trigger(); // no December
        batch.GenerateButton()->click();
        return dialog.result() == QDialog::Accepted;
    });
    Form->GenerateButton()->click();
    EXPECT_EQ(Stored(2025), 11);
    EXPECT_EQ(Dialogs->Texts().back(), "11 transactions generated successfully.");
    EXPECT_EQ(Page->Mode(), TFormSetMode::Browse);
    const auto r = Seed->Db->Open("SELECT MIN(TransDate), MAX(PostDate), SUM(Amount), MIN(Employee), MAX(Employee) FROM PT_TP WHERE Description = ?",
        { QString::fromLatin1(kBatchText) });
    EXPECT_EQ(r->Field(0)->AsDateTime().ToDate(), QDate(2025, 1, 25));
    EXPECT_EQ(r->Field(1)->AsDateTime().ToDate(), QDate(2025, 11, 25));
    EXPECT_EQ(r->Field(2)->AsCurrency(), Currency::Parse(u"1655.50"));
    EXPECT_EQ(r->Field(3)->AsString(), Code(2));
    EXPECT_EQ(r->Field(4)->AsString(), Code(2));
    EXPECT_EQ(Page->Model()->RowCount(), before + 11);
}

// March 2024 is closed for the employee by its month-end run: the one apply
// refuses the whole batch, the message names the month and why, and the
// twelve rows stay on the page, in Edit, to be put right.
TEST_F(GovCP38, AClosedMonthRefusesTheWholeBatchAndThePageKeepsIt)
{
    ASSERT_TRUE(Form);
    const int before = Page->Model()->RowCount();
    Dialogs->OnDialog(QStringLiteral("CP38_Batch_MY_fm"), [&](QDialog& dialog) {
        auto& batch = dynamic_cast<TCP38_Batch_MY_fm&>(dialog);
        Fill(batch, Code(1), 2024);
        batch.GenerateButton()->click();
        return dialog.result() == QDialog::Accepted;
    });
    Form->GenerateButton()->click();
    EXPECT_EQ(Stored(2024), 0);
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_EQ(Dialogs->Texts().front(), "Employee [B01] payroll (Mar 2024) already closed, insert is not allowed");
    EXPECT_EQ(Page->Mode(), TFormSetMode::Edit);
    EXPECT_EQ(Page->Model()->RowCount(), before + 12);
    EXPECT_FALSE(TOffscreenKit::SavePng(Page.get(), QStringLiteral("tax-cp38-pending-page-refused-batch")).isEmpty());
    // Put right by moving March to April, the batch saves.
    for (int row = 0; row < Page->Model()->RowCount(); ++row) {
        const TDateTime post = Page->Model()->Value(row, QStringLiteral("PostDate")).AsDateTime();
        if (post.ToDate() == QDate(2024, 3, 25)) {
            for (const char* field : { "TransDate", "PostDate" })
                ASSERT_TRUE(Page->Model()->SetValue(row, Page->Model()->ColumnOf(QLatin1String(field)), TDateTime::EncodeDate(2024, 4, 2)));
        }
    }
    ASSERT_TRUE(Page->Execute(TEntryFormSet::Save));
    EXPECT_EQ(Stored(2024), 12);
}

// Cancelling the batch writes nothing anywhere in the company; the page
// stays as it was. The page with the batch over it, day 31, for the eye.
TEST_F(GovCP38, CancellingTheBatchWritesNothing)
{
    ASSERT_TRUE(Form);
    const auto counts = TTestCompany::RowCounts(Seed->Db);
    const int before = Page->Model()->RowCount();
    Dialogs->OnDialog(QStringLiteral("CP38_Batch_MY_fm"), [&](QDialog& dialog) {
        auto& batch = dynamic_cast<TCP38_Batch_MY_fm&>(dialog);
        Fill(batch, Code(3), 2024);
        batch.findChild<QSpinBox*>(QStringLiteral("edTransDay"))->setValue(31);
        EXPECT_FALSE(TOffscreenKit::SavePng(&dialog, QStringLiteral("tax-cp38-batch-day31"), QSize(720, 560)).isEmpty());
        batch.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    Form->GenerateButton()->click();
    EXPECT_EQ(TTestCompany::RowCounts(Seed->Db), counts);
    EXPECT_EQ(Page->Model()->RowCount(), before);
    EXPECT_EQ(Page->Mode(), TFormSetMode::Browse);
    EXPECT_TRUE(Dialogs->Texts().isEmpty());
}
