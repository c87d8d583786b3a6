// The HRDF levy's forms over the month's run: the report grouped by
// employee or by department with the remuneration base of the focused row,
// its printed page, and the summary of the levy months with a rate change
// declined (nothing stored, the cell back) and confirmed (the month
// computed again at the new rate).

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QSpinBox>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Gov.Forms.Fixture.h"
#include "Grid.CheckList.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "HRDF.Forms.h"
#include "Offscreen.Kit.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Template.h"
#include "Report.Window.h"

namespace {
// False for a hidden column and for a field the grid does not have; the index is tested first
// because a missing field has no column to ask.
bool Shown(TDataSetGridModel& model, const char* field)
{
    const int c = model.ColumnOf(QLatin1String(field));
    return c >= 0 && model.Column(c).Visible;
}

// Reads the levy from the run's transactions, independent of any form, as the figure the forms are
// held against. COALESCE turns the NULL sum of a run without such rows into 0.
Currency StoredHRDF(const IDBConnectionPtr& db, int64_t run)
{
    const IDSPtr r = db->Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND PIType = 'HR'"), { TVariant(run) });
    return r->Field(0)->AsCurrency();
}
} // namespace

TEST_F(GovForms, HRDFReportByEmployeeAndByDepartment)
{
    const auto window = Window(TSetup_Payroll::NewReport_HRDF());
    auto* pf = static_cast<TPF_HRDF*>(window->ReportRun().ParamForm());
    EXPECT_EQ(pf->Month()->value(), 3);
    auto* df = static_cast<TDF_HRDF*>(window->DataForm());
    TDataSetGridModel* model = df->Model();
    ASSERT_TRUE(model);
    ASSERT_GT(model->RowCount(), 0);
    EXPECT_TRUE(Shown(*model, "Employee"));
    EXPECT_TRUE(Shown(*model, "Name"));
    EXPECT_FALSE(Shown(*model, "Department"));
    const int hrdf = model->ColumnOf(QStringLiteral("HRDF")), remuneration = model->ColumnOf(QStringLiteral("Remuneration"));
    // Ties the report to the database: the footer must equal the sum of the stored transactions,
    // not just the sum of its own rows.
    EXPECT_EQ(model->FooterValue(hrdf).AsCurrency(), StoredHRDF(Seed->Db, March));
    // The focused row's base by kind of pay adds up to its remuneration.
    df->Grid()->SetCurrentRow(1);
    // The detail belongs to the focused row, so the row is chosen before the detail is read; row 1
    // is the second one, not the row focused by default in a list counted from 0.
    ASSERT_TRUE(df->DetailModel());
    ASSERT_EQ(df->DetailModel()->RowCount(), 1);
    EXPECT_EQ(df->DetailModel()->Value(0, QStringLiteral("Total")).AsCurrency(), model->Value(1, remuneration).AsCurrency());
    // Wages alone must equal the same remuneration as Total, so no other kind of pay may add to
    // the base of this employee.
    EXPECT_EQ(df->DetailModel()->Value(0, QStringLiteral("Wages")).AsCurrency(), model->Value(1, remuneration).AsCurrency());
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("hrdf-data")).isEmpty());

    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("hrdf.pdf"));
    // Prints from the data items of the window's own run, so the page and the grid are compared
    // over the same data.
    TReportRenderer renderer(TReportTemplates::Get(QStringLiteral("{EE9AF7F0-2466-4872-876E-61DF63DF8FB3}")), window->ReportRun().DataProcessor()->GetDataItems());
    EXPECT_GE(renderer.WritePdf(pdf), 1);
    const QImage page = renderer.PageImage(0);
    EXPECT_FALSE(TOffscreenKit::IsBlank(page));
    EXPECT_TRUE(page.save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("hrdf-page1.png"))));
    // Line breaks become single blanks here, so a name wrapped over two lines is still found.
    const QString text = ReportPdf::Text(pdf).simplified();
    EXPECT_TRUE(text.contains(Name(1))) << text.toStdString();
    EXPECT_TRUE(text.contains(model->DisplayText(0, hrdf))) << text.toStdString();

    // By department only: its column alone of the groups.
    pf->GroupBy()->SetCheckedValues({ TVariant(QStringLiteral("Department")) });
    // The new grouping is only a parameter until the report runs again. The model is fetched anew
    // after that, and the HRDF column looked up by name, because neither the old pointer nor the
    // old index is relied on.
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    model = df->Model();
    EXPECT_TRUE(Shown(*model, "Department"));
    EXPECT_FALSE(Shown(*model, "Employee"));
    EXPECT_FALSE(Shown(*model, "Name"));
    EXPECT_TRUE(Shown(*model, "HRDF"));
    // Grouping changes the rows but must leave the total as it was by employee.
    EXPECT_EQ(model->FooterValue(model->ColumnOf(QStringLiteral("HRDF"))).AsCurrency(), StoredHRDF(Seed->Db, March));
}

TEST_F(GovForms, HRDFSummaryAndItsRate)
{
    // Answers are given before the edit that raises the question. The form is declared after the
    // override and so is destroyed before it, which keeps its dialogs scripted to the end.
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TfmOpenHRDF f;
    TDataSetGridModel* model = f.Model();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->RowCount(), 1) << "March 2024";
    EXPECT_EQ(model->Value(0, QStringLiteral("PayMonth")).AsInteger(), 3);
    const Currency levy = model->Value(0, QStringLiteral("HRDF")).AsCurrency();
    EXPECT_EQ(levy, StoredHRDF(Seed->Db, March));
    EXPECT_GT(model->Value(0, QStringLiteral("Headcount")).AsInteger(), 0);
    const int rate = model->ColumnOf(QStringLiteral("Rate"));
    const QString storedRate = model->DisplayText(0, rate);
    // Queries the table at each call, so the checks see what is stored at that moment and not what
    // the form holds.
    const auto storedRow = [] {
        return Seed->Db->Open(QStringLiteral("SELECT Rate, Status FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3"));
    };
    const Currency before = storedRow()->Field(0)->AsCurrency();

    // Declined: nothing stored, the cell shows the stored rate again.
    dialogs->Answer(qb_No);
    // The edit returns true although the change is declined, so the result does not tell whether
    // anything was stored; the cell and the table are checked for that.
    EXPECT_TRUE(model->SetEditText(0, rate, QStringLiteral("2.00")));
    EXPECT_EQ(model->DisplayText(0, rate), storedRate);
    EXPECT_EQ(storedRow()->Field(0)->AsCurrency(), before);
    ASSERT_EQ(dialogs->Texts().size(), 1);
    EXPECT_TRUE(dialogs->Texts()[0].contains(QLatin1String("Continue to save HRDF Rate?")));
    EXPECT_EQ(StoredHRDF(Seed->Db, March), levy);
    EXPECT_FALSE(TOffscreenKit::SavePng(&f, QStringLiteral("hrdf-summary-declined")).isEmpty());

    // Confirmed: stored, computed again at twice the rate, listed anew.
    dialogs->Answer(qb_Yes);
    // Doubling the stored rate gives a value sure to differ from it unless it is zero: 1.00 would
    // become 2.00. The model is asked from the form again because the list is refilled after
    // saving.
    EXPECT_TRUE(f.Model()->SetEditText(0, rate, (before + before).ToString()));
    EXPECT_EQ(storedRow()->Field(1)->AsInteger(), 0) << "done";
    EXPECT_EQ(storedRow()->Field(0)->AsCurrency(), before + before);
    EXPECT_EQ(f.Model()->Value(0, QStringLiteral("HRDF")).AsCurrency(), StoredHRDF(Seed->Db, March));
    // A rate stored without computing the month again would leave the old levy and fail here.
    EXPECT_NE(StoredHRDF(Seed->Db, March), levy);
    // Back to the rate the other tests read.
    dialogs->Answer(qb_Yes);
    // The database is shared by the suite, so the rate is restored through the form, which also
    // computes the levy back to its first amount.
    f.Model()->SetEditText(0, rate, before.ToString());
    EXPECT_EQ(StoredHRDF(Seed->Db, March), levy);
    const auto params = f.PrintParams();
    EXPECT_EQ(params->Get(QStringLiteral("Month"))->AsVariant().AsInteger(), 3);
    EXPECT_EQ(params->Get(QStringLiteral("Year"))->AsVariant().AsInteger(), 2024);
}

// A clerk without the payroll's right is refused the rate: told once, the
// stored rate and levy unchanged, the cell back.
TEST_F(GovForms, HRDFRateRefusedWithoutTheRight)
{
    // The session has an empty table of rights. Only the broker is replaced; the current session
    // stays the administrator's from SetUp, and TearDown clears both.
    const auto clerk = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>());
    TAppSession::SetBroker(TDataSnapBroker::New(Seed->Db, clerk));
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TfmOpenHRDF f;
    ASSERT_TRUE(f.Model());
    ASSERT_EQ(f.Model()->RowCount(), 1);
    const int rate = f.Model()->ColumnOf(QStringLiteral("Rate"));
    const QString shown = f.Model()->DisplayText(0, rate);
    const Currency levy = StoredHRDF(Seed->Db, March);
    const auto storedRate = [] { return Seed->Db->Open(QStringLiteral("SELECT Rate FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3"))->Field(0)->AsCurrency(); };
    const Currency before = storedRate();
    // Yes is answered so that the edit gets past the question and reaches the check of the right.
    dialogs->Answer(qb_Yes);
    f.Model()->SetEditText(0, rate, QStringLiteral("3.00"));
    // Expects the question and then the refusal. It is a fatal check because the lines below index
    // both texts.
    ASSERT_EQ(dialogs->Texts().size(), 2) << dialogs->Texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->Texts()[0].contains(QLatin1String("Continue to save HRDF Rate?")));
    EXPECT_TRUE(dialogs->Texts()[1].startsWith(QLatin1String("You have no right to Open Payroll"))) << dialogs->Texts()[1].toStdString();
    EXPECT_EQ(storedRate(), before);
    EXPECT_EQ(StoredHRDF(Seed->Db, March), levy);
    EXPECT_EQ(f.Model()->DisplayText(0, rate), shown);
}
