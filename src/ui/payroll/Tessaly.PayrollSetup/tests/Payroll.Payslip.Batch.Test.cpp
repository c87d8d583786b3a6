// Batch export of payslips from the report window as a clerk uses it, over
// two real runs (February and March) of employees who each earn a wage of
// their own: the export runs the report again for the values on screen,
// while the window's grid redraws and moves its rows, Preview is pressed and
// the window is closed; every file then holds only its own employee. Files
// of two runs take different names, and files already in the folder are
// replaced only when the user says so.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.UI.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Pdf.h"
#include "Report.Window.h"

namespace {
constexpr int kBatchPeople = 24;

QString BatchCode(int i)
{
    return QStringLiteral("B%1").arg(i, 2, 10, QChar(u'0'));
}
} // namespace

class PayslipBatch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        THRDFProcessorFactory::Register<THRDFProcessorUI>();
        Seed = new TPayrollSeed();
        QStringList codes;
        for (int i = 1; i <= kBatchPeople; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = BatchCode(i);
            e.Wages = Currency::FromUnits(2000 + 10 * i);
            Seed->Employee(e);
            Seed->Db->Execute("UPDATE HR_EMP SET Name = ? WHERE Code = ?", { QStringLiteral("Person %1").arg(e.Code), e.Code });
            codes << e.Code;
        }
        const auto run = [&](int month, const QString& description) {
            TDirectRun r;
            r.Year = 2024;
            r.Month = month;
            r.DayTo = month == 2 ? 29 : 31;
            r.Employees = codes;
            r.Description = description;
            return DirectRunPay(Seed->Db, r);
        };
        February = run(2, QStringLiteral("February"));
        March = run(3, QStringLiteral("March"));
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        THRDFProcessorFactory::UnRegister();
    }
    // The company's first user is signed in, with the rights first start
    // grants: the parameter form's lookups read the company's runs.
    void SetUp() override
    {
        TAppSession::SetCurrent(Clerk());
        TAppSession::SetBroker(TDataSnapBroker::New(Seed->Db, Clerk()));
    }
    void TearDown() override
    {
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    static TDataSnapSessionPtr Clerk()
    {
        static const TDataSnapSessionPtr session = [] {
            if (!TAppSignIn::HasUsers(Seed->Db))
                TAppSignIn::CreateAdministrator(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
            return TAppSignIn::SignIn(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        }();
        return session;
    }

    // The window opened on a run (none: as the menu opens it), previewed.
    static std::unique_ptr<TReportWindow> Window(int64_t run)
    {
        auto opening = TCatalog_Values::New();
        if (run)
            opening->Add(QStringLiteral("PRKey"), TValueInt64::New(run));
        auto window = std::make_unique<TReportWindow>(TSetup_Payroll::NewReport_Payroll_PaySlip(), opening);
        window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
        return window;
    }
    static TLookupEdit* Process(TReportWindow& window) { return window.ReportRun().ParamForm()->findChild<TLookupEdit*>(QStringLiteral("edProcess")); }
    static QString FileOf(int i, const QString& run) { return QStringLiteral("%1 2024-%2.pdf").arg(BatchCode(i), run); }
    // Every file of the run holds its own employee's payslip and nobody
    // else's.
    static void ExpectEachFileHoldsItsOwnEmployee(const QString& folder, const QString& run, const QString& period)
    {
        for (int i = 1; i <= kBatchPeople; ++i) {
            const QString path = QDir(folder).filePath(FileOf(i, run));
            SCOPED_TRACE(path.toStdString());
            ASSERT_EQ(ReportPdf::Pages(path), 1);
            const QString text = ReportPdf::Text(path);
            EXPECT_TRUE(text.contains(QStringLiteral("Person %1").arg(BatchCode(i))));
            EXPECT_TRUE(text.contains(QStringLiteral("Pay Period %1").arg(period)) || text.simplified().contains(QStringLiteral("Pay Period %1").arg(period)));
            EXPECT_TRUE(text.contains(QStringLiteral("2,%1.00").arg(10 * i, 3, 10, QChar(u'0')))) << "the employee's own wages";
            for (int j = 1; j <= kBatchPeople; ++j)
                if (j != i) {
                    EXPECT_FALSE(text.contains(BatchCode(j))) << "holds " << BatchCode(j).toStdString();
                }
        }
    }

    static TPayrollSeed* Seed;
    static int64_t February, March;
};
TPayrollSeed* PayslipBatch::Seed = nullptr;
int64_t PayslipBatch::February = 0;
int64_t PayslipBatch::March = 0;

// The export's data are its own: the grid redraws and moves its current row
// all along, Preview is pressed and the window closed, and no file takes a
// row of another employee. Preview waits (its button is off) and the close
// is done once the export is over.
TEST_F(PayslipBatch, AnExportWhileTheWindowIsRedrawnAndClosedWritesEachEmployeeAlone)
{
    const auto window = Window(March);
    window->Pages()->setCurrentWidget(window->DataForm());
    TOffscreenKit::Capture(window.get());
    auto* grid = window->DataForm()->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model());
    ASSERT_EQ(grid->Model()->rowCount(), kBatchPeople);
    auto* preview = window->findChild<QPushButton*>(QStringLiteral("btnPreview"));
    ASSERT_TRUE(preview);

    int ticks = 0, previewOff = 0, closedMeanwhile = 0;
    QTimer meddler;
    meddler.setInterval(1);
    QObject::connect(&meddler, &QTimer::timeout, [&] {
        if (!window->Exporting())
            return;
        ++ticks;
        grid->Table()->selectRow(ticks % kBatchPeople);
        grid->Table()->scrollTo(grid->Table()->model()->index(ticks % kBatchPeople, 0));
        grid->Table()->viewport()->repaint();
        previewOff += preview->isEnabled() ? 0 : 1;
        preview->click();
        if (ticks == 3)
            window->close();
        closedMeanwhile += window->isVisible() ? 0 : 1;
    });
    meddler.start();
    QTemporaryDir folder;
    const TReportBatchResult result = window->BatchExport(folder.path());
    meddler.stop();
    ASSERT_TRUE(result.Ok()) << result.Error.toStdString();
    EXPECT_EQ(result.Written.size(), kBatchPeople);
    EXPECT_GE(ticks, 3) << "the window was redrawn while the export ran";
    EXPECT_EQ(previewOff, ticks);
    EXPECT_EQ(closedMeanwhile, 0);
    EXPECT_FALSE(window->isVisible()) << "closed once the export was over";
    ExpectEachFileHoldsItsOwnEmployee(folder.path(), QStringLiteral("03 March"), QStringLiteral("March 2024"));
}

// Previewed March, then February chosen: the export writes February, the
// run on screen.
TEST_F(PayslipBatch, TheExportIsOfTheRunOnScreenNotTheOnePreviewed)
{
    const auto window = Window(March);
    TLookupEdit* process = Process(*window);
    ASSERT_TRUE(process && process->Lookup());
    EXPECT_EQ(process->Value(), QString::number(March));
    ASSERT_TRUE(process->SetValue(QString::number(February)));
    QTemporaryDir folder;
    const TReportBatchResult result = window->BatchExport(folder.path());
    ASSERT_TRUE(result.Ok()) << result.Error.toStdString();
    EXPECT_EQ(result.Written.first(), FileOf(1, QStringLiteral("02 February")));
    ExpectEachFileHoldsItsOwnEmployee(folder.path(), QStringLiteral("02 February"), QStringLiteral("February 2024"));
    // The preview still shows what was previewed.
    EXPECT_EQ(window->ReportRun().DataProcessor()->GetParams().AsInt64(QStringLiteral("PRKey")), March);
}

// Opened from the menu, the window offers the latest run.
TEST_F(PayslipBatch, TheLatestRunIsChosenWhenTheOpenerNamesNone)
{
    const auto window = Window(0);
    TLookupEdit* process = Process(*window);
    ASSERT_TRUE(process);
    EXPECT_EQ(process->Value(), QString::number(March));
    EXPECT_EQ(window->ReportRun().DataProcessor()->GetParams().AsInt64(QStringLiteral("PRKey")), March);
    EXPECT_EQ(window->Preview()->PageCount(), kBatchPeople);

    // The runs offered, newest first, their dates as the program writes
    // dates.
    window->show();
    process->ShowPopup();
    TOffscreenKit::ProcessEvents();
    const QAbstractItemModel* rows = process->Combo()->view()->model();
    ASSERT_EQ(rows->rowCount(), 2);
    QStringList shown;
    for (int c = 0; c < rows->columnCount(); ++c)
        if (!static_cast<QTableView*>(process->Combo()->view())->isColumnHidden(c))
            shown << rows->index(0, c).data().toString();
    EXPECT_TRUE(shown.contains("March")) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains("31/03/2024")) << shown.join(" | ").toStdString();
    for (const QString& text : shown)
        EXPECT_FALSE(text.contains(QLatin1String("2024-"))) << text.toStdString();
    QWidget* popup = process->Combo()->view()->window();
    EXPECT_FALSE(TOffscreenKit::SavePng(popup, QStringLiteral("payslip-process-dropdown"), popup->size()).isEmpty());
    process->Combo()->hidePopup();
}

// The window as the program opens it, at the program's size and on an
// office laptop's: the buttons in sight, the parameters compact above and
// the page fitted to the width below with most of the height; the data
// form's grid shows the names whole.
TEST_F(PayslipBatch, TheWindowGivesThePagesTheRoom)
{
    for (const QSize size : { QSize(1280, 800), QSize(1366, 768) }) {
        SCOPED_TRACE(size.width());
        const auto window = Window(0);
        auto* grid = window->DataForm()->findChild<TGridView*>();
        ASSERT_TRUE(grid);
        window->Pages()->setCurrentWidget(window->Preview());
        TOffscreenKit::Capture(window.get(), size);
        for (const char* name : { "btnPreview", "btnPrint", "btnBatchExport" }) {
            auto* button = window->findChild<QPushButton*>(QLatin1String(name));
            ASSERT_TRUE(button) << name;
            EXPECT_TRUE(button->isVisible() && window->rect().contains(QRect(button->mapTo(window.get(), QPoint()), button->size()))) << name;
        }
        EXPECT_GE(window->Preview()->height(), size.height() * 6 / 10);
        // The page at its printed size, whole in the view's width.
        EXPECT_TRUE(window->Preview()->ZoomIsAuto());
        EXPECT_EQ(window->Preview()->Zoom(), 100);
        auto* page = window->Preview()->findChild<QScrollArea*>(QStringLiteral("scPage"));
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
        const QList<int> sizes = window->Splitter()->sizes();
        ASSERT_EQ(sizes.size(), 2);
        EXPECT_LE(sizes[0], size.height() / 3);
        EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("payslip-window-%1x%2").arg(size.width()).arg(size.height()), size).isEmpty());
        window->Preview()->FitWidth();
        EXPECT_GT(window->Preview()->Zoom(), 100);
        EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("payslip-window-fit-width-%1x%2").arg(size.width()).arg(size.height()), size).isEmpty());
        window->Preview()->ZoomOut();
        EXPECT_FALSE(window->Preview()->FitsWidth());
        window->Preview()->ShowPage(23);
        EXPECT_EQ(window->Preview()->findChild<QSpinBox*>(QStringLiteral("edPage"))->value(), 24);
        EXPECT_EQ(window->Preview()->findChild<QLabel*>(QStringLiteral("lbPage"))->text(), "of 24");

        window->Pages()->setCurrentWidget(window->DataForm());
        TOffscreenKit::Capture(window.get(), size);
        const QTableView* table = grid->Table();
        const int nameColumn = 0;
        EXPECT_GE(table->columnWidth(nameColumn), table->fontMetrics().horizontalAdvance(QStringLiteral("Person B24")) + 8);
        EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("payslip-window-data-%1x%2").arg(size.width()).arg(size.height()), size).isEmpty());
    }
}

// Two runs into one folder take names of their own; a run exported again
// asks once before it replaces its files: No writes nothing, Yes replaces.
TEST_F(PayslipBatch, FilesOfTwoRunsNeverCollideAndReplacingIsAskedOnce)
{
    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    for (const int64_t run : { February, March })
        ASSERT_TRUE(Window(run)->BatchExport(folder.path()).Ok());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2 * kBatchPeople);
    EXPECT_TRUE(dialogs->Texts().isEmpty());

    const QString first = QDir(folder.path()).filePath(FileOf(1, QStringLiteral("03 March")));
    QFile mark(first);
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly | QIODevice::Truncate));
    mark.write("kept");
    mark.close();
    const auto window = Window(March);
    dialogs->Answer(qb_No);
    const TReportBatchResult kept = window->BatchExport(folder.path());
    EXPECT_TRUE(kept.Ok());
    EXPECT_TRUE(kept.Written.isEmpty());
    EXPECT_EQ(kept.Kept.size(), kBatchPeople);
    ASSERT_EQ(dialogs->Texts().size(), 1);
    EXPECT_TRUE(dialogs->Texts()[0].startsWith(QStringLiteral("%1 of the files to write are in ").arg(kBatchPeople))) << dialogs->Texts()[0].toStdString();
    EXPECT_TRUE(dialogs->Texts()[0].contains(FileOf(1, QStringLiteral("03 March"))));
    EXPECT_EQ(QFileInfo(first).size(), 4) << "No wrote nothing";
    EXPECT_TRUE(kept.Lines().last().startsWith(QLatin1String("Nothing was written"))) << kept.Lines().last().toStdString();

    dialogs->Answer(qb_Yes);
    const TReportBatchResult replaced = window->BatchExport(folder.path());
    ASSERT_TRUE(replaced.Ok());
    EXPECT_EQ(replaced.Written.size(), kBatchPeople);
    EXPECT_EQ(dialogs->Texts().size(), 2);
    EXPECT_EQ(ReportPdf::Pages(first), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2 * kBatchPeople);
}
