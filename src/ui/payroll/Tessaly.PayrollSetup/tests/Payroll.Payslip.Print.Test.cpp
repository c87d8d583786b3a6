// The payslip printed from a real pay run as a clerk prints it: the report
// window runs the parameter form, the payslip processor and the data form,
// and the payslip template is drawn into a PDF that is read back with the
// poppler tools. The employees' names are in Latin, Chinese and Tamil
// script, and one amount is negative.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>

#include "DP.Catalog.h"
#include "DataSnap.AccessRight.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Options.h"
#include "Payroll.AccessRight.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.UI.h"
#include "Payroll.Seed.h"
#include "Payroll.Setup.FormSets.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Access.h"
#include "Report.Dialogs.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Window.h"

namespace {
// A name as pdftotext gives it back. The PDF engine maps a shaped Tamil
// cluster (a vowel sign drawn before its consonant, a conjunct) back to its
// letters only in part, so of a Tamil name the letters that come back are
// looked for; the page image shows it whole.
bool PayslipPageShowsName(const QString& page, const QString& name)
{
    if (name.front().script() != QChar::Script_Tamil)
        return page.contains(name);
    for (const QChar c : name)
        if (c.script() == QChar::Script_Tamil && c.isLetter() && page.contains(c))
            return true;
    return false;
}

const std::pair<const char*, const char*> kPayslipPeople[] = {
    { "E001", "Aminah binti Yusof" },
    { "E002", "陈美玲" },
    { "E003", "முருகன் செல்வம்" },
};
} // namespace

class PayslipPrint : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        THRDFProcessorFactory::Register<THRDFProcessorUI>();
        Seed = new TPayrollSeed();
        QStringList codes;
        for (const auto& [code, name] : kPayslipPeople) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed->Employee(e);
            Seed->Db->Execute("UPDATE HR_EMP SET Name = ? WHERE Code = ?", { QString::fromUtf8(name), e.Code });
            codes << e.Code;
        }
        TDirectRun r;
        r.Year = 2024;
        r.Month = 3;
        r.Employees = codes;
        r.Description = QStringLiteral("March 2024");
        Run = DirectRunPay(Seed->Db, r);
        // A negative adjustment for the Tamil-named employee.
        Seed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                          "VALUES (?, ?, ?, 'AJ', 'E003', '----', '----', '----', ?, 0)",
            { Seed->Db->NextValue("PT_TRANS"), Run, int64_t(9100001), Currency::Parse(QStringLiteral("-1234.56")) });
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        THRDFProcessorFactory::UnRegister();
    }
    void SetUp() override
    {
        FPreviousOptions = TAppOptions::Current();
        TAppOptions::SetCurrent(TAppOptions::New());
        TAppOptions::Current()->SetDisplayFormat(QStringLiteral("PayrollValueDisplayFormat"), QStringLiteral(",0.00;(,0.00)"));
    }
    void TearDown() override { TAppOptions::SetCurrent(FPreviousOptions); }

    static TAccessRight Clerk(QHash<QString, int> rights)
    {
        return TAccessRight(std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), std::move(rights)));
    }
    // The report window on the run, as the command opens it, run by a clerk
    // who may print payslips.
    static std::unique_ptr<TReportWindow> PrintedWindow()
    {
        auto opening = TCatalog_Values::New();
        opening->Add(QStringLiteral("PRKey"), TValueInt64::New(Run));
        auto window = std::make_unique<TReportWindow>(TSetup_Payroll::NewReport_Payroll_PaySlip(), opening);
        window->Run(TDataProcessorBroker::New(Seed->Db), Clerk({ { QString::fromUtf16(ar_Print_Pay_Slip), 1 } }));
        return window;
    }
    static QString Figure(const IDataProcessorPtr& dp, const QString& dataset, const QString& field, const QString& employee)
    {
        const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
        for (main->First(); !main->Eof(); main->Next())
            if (main->FieldByName(QStringLiteral("Employee"))->AsString() == employee) {
                const IMemDataSetPtr ds = dp->GetDataItems().Get(dataset);
                ds->First();
                return FormatFloat(QStringLiteral(",0.00;(,0.00)"), Exact(ds->FieldByName(field)->AsCurrency()));
            }
        return QString();
    }

    static TPayrollSeed* Seed;
    static int64_t Run;
    IAppOptionsPtr FPreviousOptions;
};
TPayrollSeed* PayslipPrint::Seed = nullptr;
int64_t PayslipPrint::Run = 0;

TEST_F(PayslipPrint, TheReportWindowPrintsOnePdfPagePerEmployee)
{
    const auto window = PrintedWindow();
    const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
    ASSERT_TRUE(dp);
    EXPECT_EQ(dp->GetParams().AsInt64(QStringLiteral("PRKey")), Run); // the opener's run reached the processor
    EXPECT_EQ(dp->GetParams().AsString(QStringLiteral("Message")), "Notes: ");
    EXPECT_EQ(dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount(), 3);

    // The data form received the processor: a row per employee headed by
    // the name, the code column hidden.
    auto* df = window->DataForm();
    ASSERT_TRUE(df);
    auto* grid = df->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model());
    EXPECT_EQ(grid->Model()->rowCount(), 3);
    EXPECT_EQ(grid->Model()->Columns().front().FieldName, "Employee.Name");
    EXPECT_FALSE(grid->Model()->Column(grid->Model()->ColumnOf(QStringLiteral("Employee"))).Visible);

    // The checks read this run's own files: the program's server run writes
    // the same pictures at the same time, so the screenshot directory only
    // gets copies at the end.
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("payslip.pdf"));
    TReportRenderer renderer(window->ReportRun().Template(), dp->GetDataItems());
    EXPECT_EQ(renderer.WritePdf(pdf), 3);

    const QString info = ReportPdf::Info(pdf);
    EXPECT_TRUE(info.contains(QLatin1String("(A4)"))) << info.toStdString();
    EXPECT_EQ(ReportPdf::Pages(pdf), 3);
    const QStringList fonts = ReportPdf::Fonts(pdf);
    EXPECT_GE(fonts.size(), 3) << fonts.join(u'\n').toStdString(); // Latin, Chinese and Tamil faces
    for (const QString& font : fonts)
        EXPECT_TRUE(font.contains(QLatin1String(" yes "))) << font.toStdString();
    for (const char* face : { "DejaVuSans", "WenQuanYiMicroHei", "Lohit-Tamil" })
        EXPECT_TRUE(fonts.join(u'\n').contains(QLatin1String(face))) << face;

    const QString text = ReportPdf::Text(pdf);
    const QStringList pages = text.split(u'\f');
    ASSERT_GE(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString code = QLatin1String(kPayslipPeople[i].first);
        const QString& page = pages[i];
        EXPECT_TRUE(PayslipPageShowsName(page, QString::fromUtf8(kPayslipPeople[i].second))) << page.toStdString();
        for (const auto& [dataset, field] : { std::pair { "Main", "NetPay" }, std::pair { "MTD", "MTDNetPay" }, std::pair { "YTD", "YTDWages" },
                 std::pair { "YTD", "YTDEmployeeEPF" } }) {
            const QString figure = Figure(dp, QLatin1String(dataset), QLatin1String(field), code);
            EXPECT_FALSE(figure.isEmpty());
            EXPECT_TRUE(page.contains(figure)) << code.toStdString() << " " << field << " " << figure.toStdString();
        }
    }
    EXPECT_TRUE(pages[2].contains(QLatin1String("(1,234.56)"))) << pages[2].toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("March 2024")));

    // Page 1 as a viewer renders it, and as the preview draws it.
    const QString viewer = QDir(work.path()).filePath(QStringLiteral("payslip-page1"));
    ReportPdf::Tool(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"), QStringLiteral("1"),
                                                    QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, viewer });
    const QImage viewed(viewer + QStringLiteral(".png"));
    ASSERT_FALSE(viewed.isNull());
    EXPECT_FALSE(TOffscreenKit::IsBlank(viewed));
    ASSERT_EQ(window->Preview()->PageCount(), 3);
    const QString preview = window->Preview()->SavePagePng(0, QDir(work.path()).filePath(QStringLiteral("payslip-preview.png")));
    const QImage previewed(preview);
    EXPECT_FALSE(TOffscreenKit::IsBlank(previewed));
    EXPECT_LE(std::abs(previewed.width() - viewed.width()), 2);
    EXPECT_LE(std::abs(previewed.height() - viewed.height()), 2);

    const QDir shots(TOffscreenKit::ScreenshotDirectory());
    QDir().mkpath(shots.path());
    for (const char* name : { "payslip.pdf", "payslip-page1.png", "payslip-preview.png" }) {
        QFile::remove(shots.filePath(QLatin1String(name)));
        QFile::copy(QDir(work.path()).filePath(QLatin1String(name)), shots.filePath(QLatin1String(name)));
    }
}

TEST_F(PayslipPrint, BatchExportWritesOnePdfPerEmployee)
{
    const auto window = PrintedWindow();
    QTemporaryDir folder;
    const TReportBatchResult result = window->BatchExport(folder.path(), QStringLiteral("Employee"));
    ASSERT_TRUE(result.Ok()) << result.Error.toStdString();
    EXPECT_EQ(result.Written, (QStringList { "E001.pdf", "E002.pdf", "E003.pdf" }));
    for (const auto& [code, name] : kPayslipPeople) {
        const QString path = QDir(folder.path()).filePath(QLatin1String(code) + QStringLiteral(".pdf"));
        EXPECT_EQ(ReportPdf::Pages(path), 1);
        EXPECT_TRUE(PayslipPageShowsName(ReportPdf::Text(path), QString::fromUtf8(name))) << code;
    }
}

TEST_F(PayslipPrint, AClerkWithoutTheRightPrintsNothing)
{
    TReportWindow window(TSetup_Payroll::NewReport_Payroll_PaySlip());
    EXPECT_THROW(window.Run(TDataProcessorBroker::New(Seed->Db), Clerk({})), EDataProcessorAccessDenied);
    EXPECT_FALSE(window.ReportRun().DataProcessor());
    EXPECT_EQ(window.Preview()->PageCount(), 0);
}

// The write dialogs' folder: the user's home until one is chosen, then the
// chosen one, kept in the company database.
TEST_F(PayslipPrint, TheLastFolderIsKeptPerCompany)
{
    TDBRegistryFolder folder(Seed->Db);
    EXPECT_EQ(folder.Read(), QDir::homePath());
    QTemporaryDir chosen;
    folder.Write(chosen.path());
    EXPECT_EQ(TDBRegistryFolder(Seed->Connect()).Read(), chosen.path());
    EXPECT_EQ(TDBRegistry(Seed->Db).Get(QStringLiteral("default.directory")), chosen.path());
    EXPECT_TRUE(TDBRegistry(Seed->Db).Get(QStringLiteral("no.such.key")).isEmpty());
}

// A pay sheet prints the payslip of its run through its setup's print
// command, with the values the screen keeps; the clerk's right is checked.
TEST_F(PayslipPrint, APaySheetPrintsItsPayslipWithTheScreensValues)
{
    const auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("PRKey"), TValueInt64::New(Run));
    const TFormSetDocumentSetup sheet = TSetup_PaySheet::NewPaySheet(2024, params);
    const auto broker = TDataProcessorBroker::New(Seed->Db);
    EXPECT_THROW(sheet.Print.Execute(broker, Clerk({})), EDataProcessorAccessDenied);
    // The screen moves to one employee: the print reads the values then.
    const IValueListPtr one = TValueList::New();
    one->Add(TValueString::New(QStringLiteral("E002")));
    params->Add(QStringLiteral("Employee"), one);
    const IDataProcessorPtr dp = sheet.Print.Execute(broker, Clerk({ { QString::fromUtf16(ar_Print_Pay_Slip), 1 } }));
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    ASSERT_EQ(main->RecordCount(), 1);
    main->First();
    EXPECT_EQ(main->FieldByName(QStringLiteral("Employee"))->AsString(), "E002");
    TReportRenderer renderer(TReportTemplates::Get(sheet.Print.ReportID), dp->GetDataItems());
    EXPECT_EQ(renderer.PageCount(), 1);
}

// The parameter set the payslip's form builds anew at each request.
TEST_F(PayslipPrint, TheParameterFormSendsWhatIsTickedInTheListsOrder)
{
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Payroll.Payslip.PF"), nullptr));
    ASSERT_TRUE(form);
    auto* pf = dynamic_cast<IReportParamForm*>(form.get());
    ASSERT_TRUE(pf);
    const auto value = [&](const char* name) -> IValuePtr {
        for (const auto& [n, v] : pf->GetDataParams())
            if (n == QLatin1String(name))
                return v;
        return nullptr;
    };
    TDataProcessorParams sent;
    for (const auto& [n, v] : pf->GetDataParams())
        sent.Add(n, v);
    EXPECT_TRUE(sent.AsCodes(QStringLiteral("PayType")).isEmpty());
    EXPECT_TRUE(sent.AsString(QStringLiteral("SortBy")).isEmpty());
    EXPECT_EQ(sent.AsInt64(QStringLiteral("PRKey")), 0);
    EXPECT_EQ(sent.AsString(QStringLiteral("Message")), "Notes: ");
    for (const char* list : { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" })
        EXPECT_TRUE(value(list)) << list;

    auto* sort = form->findChild<QListWidget*>(QStringLiteral("edSort"));
    ASSERT_TRUE(sort);
    sort->item(0)->setCheckState(Qt::Checked);
    sort->item(1)->setCheckState(Qt::Checked);
    const auto boxes = form->findChildren<QCheckBox*>();
    for (QCheckBox* box : boxes)
        box->setChecked(box->text() != QLatin1String("Cheque"));
    TDataProcessorParams ticked;
    for (const auto& [n, v] : pf->GetDataParams())
        ticked.Add(n, v);
    EXPECT_EQ(ticked.AsString(QStringLiteral("SortBy")), "Employee;Name");
    EXPECT_EQ(ticked.AsCodes(QStringLiteral("PayType")), (QStringList { "1", "3" }));
}
