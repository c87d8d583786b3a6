// The payslip printed from a real pay run as a clerk prints it: the report
// window runs the parameter form, the payslip processor and the data form,
// and the payslip template is drawn into a PDF that is read back with the
// poppler tools. The employees' names are in Latin, Chinese and Tamil
// script, they pay EIS as local employees do, the first has an allowance
// and overtime, and one amount is negative. Every field a clerk hands out is
// read back from the PDF's text.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableView>
#include <QtPrintSupport/QPrinter>

#include "DB.Registry.h"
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

// The first line of a page that holds the text, its runs of spaces made one.
QString PayslipLine(const QString& page, const QString& text)
{
    for (const QString& line : page.split(u'\n'))
        if (line.contains(text))
            return line.simplified();
    return QString();
}

const std::pair<const char*, const char*> kPayslipPeople[] = {
    { "E001", "Nur Afifah binti Yusof" },
    { "E002", "陈美玲" },
    { "E003", "முருகன் செல்வம்" },
};

// What the payslip tells about each employee besides the amounts: the IC
// (or, without one, the passport), the statutory numbers, the bank and
// account, department and branch.
struct TPayslipPerson {
    const char* IC;
    const char* Passport;
    const char* EPFNo;
    const char* SOCSONo;
    const char* TaxNo;
    const char* Bank;
    const char* BankName;
    const char* Account;
    const char* Department;
    const char* Branch;
};
const TPayslipPerson kPayslipDetails[] = {
    { "850615-14-5566", "", "17284561", "850615145566", "SG 10234567080", "MBBEMY", "Malayan Banking Berhad", "5140-1234-5678", "Finance",
        "Kuala Lumpur" },
    { "900101-10-2234", "", "20384711", "900101102234", "SG 20457612090", "MBBEMY", "Malayan Banking Berhad", "1122 3344 9876", "Finance",
        "Penang" },
    { "", "A12345678", "30481122", "", "SG 30567834010", "MBBEMY", "Malayan Banking Berhad", "7766554433", "Operations", "Kuala Lumpur" },
};
} // namespace

class PayslipPrint : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        THRDFProcessorFactory::Register<THRDFProcessorUI>();
        Seed = new TPayrollSeed();
        Seed->Db->Execute("UPDATE SY_PROFILE SET CompanyName = 'Syarikat Maju Jaya Sdn Bhd', BRN = '1234567-A', BRN2 = '201901012345', "
                          "Address1 = 'Lot 12, Jalan Teknologi 3/5', Address2 = 'Taman Sains Selangor', PostCode = '47810', City = 'Petaling Jaya', "
                          "State = 'Selangor', Phone1 = '03-6156 7788'");
        for (const auto& [code, name] : { std::pair { "FIN", "Finance" }, std::pair { "OPS", "Operations" } })
            Seed->Db->Execute("INSERT INTO HR_DEPARTMENT (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)",
                { Seed->Db->NextValue("HR_DEPARTMENT"), QString::fromLatin1(code), QString::fromLatin1(name) });
        for (const auto& [code, name] : { std::pair { "KL", "Kuala Lumpur" }, std::pair { "PG", "Penang" } })
            Seed->Db->Execute("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)",
                { Seed->Db->NextValue("HR_BRANCH"), QString::fromLatin1(code), QString::fromLatin1(name) });
        QStringList codes;
        for (size_t i = 0; i < std::size(kPayslipPeople); ++i) {
            const auto& [code, name] = kPayslipPeople[i];
            const TPayslipPerson& p = kPayslipDetails[i];
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed->Employee(e);
            // A local employee's EIS: contributes, in no exempt category.
            Seed->Db->Execute("UPDATE HR_EMP SET Name = ?, NewIC = ?, Passport = ?, EPFNo = ?, SOCSONo = ?, TaxNo = ?, Bank = ?, BankAccNo = ?, "
                              "Department = ?, Branch = ?, EISType = 1, EISCategory = 0 WHERE Code = ?",
                { QString::fromUtf8(name), QString::fromLatin1(p.IC), QString::fromLatin1(p.Passport), QString::fromLatin1(p.EPFNo),
                    QString::fromLatin1(p.SOCSONo), QString::fromLatin1(p.TaxNo), QString::fromLatin1(p.Bank), QString::fromLatin1(p.Account),
                    QString::fromLatin1(QByteArray(p.Department) == "Finance" ? "FIN" : "OPS"),
                    QString::fromLatin1(QByteArray(p.Branch) == "Penang" ? "PG" : "KL"), e.Code });
            codes << e.Code;
        }
        Seed->Db->Execute("UPDATE HR_EMP SET JobTitle = 'Accounts Executive' WHERE Code = 'E001'");
        // The first employee's month has an allowance and overtime, keyed in
        // before the run takes them over.
        const TDateTime day = TDateTime::EncodeDate(2024, 3, 15);
        Seed->PendingAllowance(QStringLiteral("E001"), QStringLiteral("----"), Currency::FromUnits(250), day, 0);
        Seed->Db->Execute("UPDATE PT_AL SET Description = 'Transport Allowance' WHERE Employee = 'E001'");
        Seed->Db->Execute("INSERT INTO PT_OT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, WorkUnit, "
                          "TimeInMinute, UnitType, Rate, PayRate, Amount, ContribAttr) VALUES (?, ?, ?, ?, 'E001', '----', '----', '----', '----', "
                          "6, 360, 'H', 1.5, 20, 180, 0)",
            { Seed->Db->NextValue("PT_OT"), day, day, day });
        TDirectRun r;
        r.Year = 2024;
        r.Month = 3;
        r.Employees = codes;
        r.Description = QStringLiteral("March 2024 month end");
        Run = DirectRunPay(Seed->Db, r);
        // The first employee's annual leave of the year: 14 days with 3.5
        // brought forward, a day taken in February and a day and a half in
        // March.
        Seed->Db->Execute("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (?, 2024, 'E001', 'AL', 3.5, 14, 0)",
            { Seed->Db->NextValue("LV_ENTITLE") });
        for (const auto& [day, days] : { std::pair { TDateTime::EncodeDate(2024, 2, 12), "1" }, std::pair { TDateTime::EncodeDate(2024, 3, 4), "1.5" } })
            Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, RowVer) VALUES (?, 'E001', ?, ?, 'AL', ?, 0)",
                { Seed->Db->NextValue("LV_APP"), day, day, TBcd::Parse(QString::fromLatin1(days)) });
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
    // An amount of the employee as the payslip writes it: deductions, kept
    // negative, with the sign turned.
    static Currency Amount(const IDataProcessorPtr& dp, const QString& dataset, const QString& field, const QString& employee)
    {
        const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
        for (main->First(); !main->Eof(); main->Next())
            if (main->FieldByName(QStringLiteral("Employee"))->AsString() == employee) {
                const IMemDataSetPtr ds = dp->GetDataItems().Get(dataset);
                if (ds != main)
                    ds->First();
                return ds->FieldByName(field)->AsCurrency();
            }
        throw EUserError(QStringLiteral("No payslip of %1").arg(employee));
    }
    static QString Figure(const IDataProcessorPtr& dp, const QString& dataset, const QString& field, const QString& employee, bool negate = false)
    {
        const Currency amount = Amount(dp, dataset, field, employee);
        return FormatFloat(QStringLiteral(",0.00;(,0.00)"), Exact(negate ? -amount : amount));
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
    // The names whole, and the group by its caption.
    EXPECT_GE(grid->Table()->columnWidth(0), grid->Table()->fontMetrics().horizontalAdvance(QString::fromUtf8(kPayslipPeople[0].second)) + 8);
    EXPECT_EQ(grid->Model()->Column(grid->Model()->ColumnOf(QStringLiteral("HRGroup"))).Caption, "Group");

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
        const TPayslipPerson& person = kPayslipDetails[i];
        const QString& page = pages[i];
        SCOPED_TRACE(code.toStdString());
        const auto line = [&](const QString& text) { return PayslipLine(page, text); };
        const auto figure = [&](const char* dataset, const char* field, bool negate = false) {
            return Figure(dp, QLatin1String(dataset), QLatin1String(field), code, negate);
        };
        EXPECT_TRUE(PayslipPageShowsName(page, QString::fromUtf8(kPayslipPeople[i].second))) << page.toStdString();
        for (const auto& [dataset, field, negate] : { std::tuple { "Main", "NetPay", false }, std::tuple { "MTD", "MTDNetPay", false },
                 std::tuple { "YTD", "YTDGrossPay", false }, std::tuple { "YTD", "YTDEmployeeEPF", true }, std::tuple { "YTD", "YTDTotalPCB", true } }) {
            const QString shown = figure(dataset, field, negate);
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_TRUE(page.contains(shown)) << field << " " << shown.toStdString();
        }
        // The employer, the period as one text, the run and the day paid.
        EXPECT_EQ(line("Syarikat"), "Syarikat Maju Jaya Sdn Bhd PAYSLIP");
        // The new registration number, not the old one.
        EXPECT_EQ(line("Registration No."), "Registration No. 201901012345");
        EXPECT_EQ(line("Jalan Teknologi"), "Lot 12, Jalan Teknologi 3/5, Taman Sains Selangor March 2024");
        EXPECT_EQ(line("47810"), "47810 Petaling Jaya, Selangor");
        EXPECT_TRUE(line("Pay Period").endsWith(QLatin1String(" Pay Period March 2024"))) << line("Pay Period").toStdString();
        EXPECT_TRUE(line("Payment Date").endsWith(QLatin1String("Payment Date 31/03/2024"))) << line("Payment Date").toStdString();
        EXPECT_TRUE(line("Pay Run").startsWith(QLatin1String("Pay Run March 2024 month end"))) << line("Pay Run").toStdString();
        // The employee's numbers, the bank, the account but for its last
        // four digits, department and branch by name.
        const QString ic = QLatin1String(*person.IC ? person.IC : person.Passport);
        EXPECT_EQ(line("IC / Passport No."), QStringLiteral("IC / Passport No. %1 EPF No. %2").arg(ic, QLatin1String(person.EPFNo)));
        EXPECT_TRUE(line("SOCSO No.").endsWith(QStringLiteral("SOCSO No. %1").arg(QLatin1String(person.SOCSONo)).trimmed())) << line("SOCSO No.").toStdString();
        EXPECT_EQ(line("Department"), QStringLiteral("Department %1 Income Tax No. %2").arg(QLatin1String(person.Department), QLatin1String(person.TaxNo)));
        EXPECT_EQ(line("Branch"), QStringLiteral("Branch %1 Bank %2").arg(QLatin1String(person.Branch), QLatin1String(person.BankName)));
        const QString account = QLatin1String(person.Account);
        QString digits = account;
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        EXPECT_TRUE(line("Account No.").endsWith(digits.right(4))) << line("Account No.").toStdString();
        EXPECT_FALSE(page.contains(account) || page.contains(digits.left(4))) << "the account is masked";
        EXPECT_FALSE(page.contains(QLatin1String("----")) || page.contains(QLatin1String("Default ")));
        // Earnings beside deductions, the deductions as amounts, the two
        // totals on one line under their columns.
        EXPECT_EQ(line("Basic Wages"), QStringLiteral("Basic Wages %1 EPF %2").arg(figure("Main", "Wages"), figure("Main", "EmployeeEPF", true)));
        EXPECT_EQ(line("Gross Pay"), QStringLiteral("Gross Pay %1 Total Deductions %2").arg(figure("Main", "GrossPay"), figure("Main", "GrossDeduction", true)));
        EXPECT_NE(Amount(dp, "Main", "EmployeeEIS", code), Currency()) << "a local employee pays EIS";
        EXPECT_TRUE(line("EIS").endsWith(QStringLiteral("EIS %1").arg(figure("Main", "EmployeeEIS", true)))) << line("EIS").toStdString();
        // The employer's contributions in a section of their own, as
        // amounts, and nowhere among the employee's deductions.
        const qsizetype employer = page.indexOf(QLatin1String("EMPLOYER'S CONTRIBUTIONS"));
        ASSERT_GT(employer, 0);
        const QString after = page.mid(employer).section(u'\n', 1).trimmed().section(u'\n', 0, 0).simplified();
        EXPECT_EQ(after, QStringLiteral("EPF %1 SOCSO %2 EIS %3")
                             .arg(figure("Main", "EmployerEPF", true), figure("Main", "EmployerSOCSO", true), figure("Main", "EmployerEIS", true)));
        EXPECT_GT(Amount(dp, "Main", "EmployerEPF", code).Abs(), Currency());
        EXPECT_FALSE(page.left(employer).contains(figure("Main", "EmployerEPF", true)));
        EXPECT_FALSE(page.contains(figure("Main", "EmployerEPF")) || page.contains(figure("Main", "EmployerSOCSO"))) << "never negative";
    }
    EXPECT_EQ(PayslipLine(pages[0], QStringLiteral("Position")), "Position Accounts Executive SOCSO No. 850615145566");
    // The allowance, by its description, and the overtime the first
    // employee's run took over.
    EXPECT_EQ(PayslipLine(pages[0], QStringLiteral("Allowance")), "Transport Allowance 250.00 SOCSO 14.75");
    EXPECT_EQ(PayslipLine(pages[0], QStringLiteral("Overtime")), QStringLiteral("Overtime 180.00 EIS %1").arg(Figure(dp, "Main", "EmployeeEIS", "E001", true)));
    EXPECT_TRUE(PayslipLine(pages[2], QStringLiteral("Adjustment")).endsWith(QLatin1String("Adjustment (1,234.56)"))) << pages[2].toStdString();
    // Her annual leave adds up: 14 entitled and 3.5 brought forward, less
    // the 2.5 days taken in the year (1.5 of them in March), leave 15.
    EXPECT_EQ(PayslipLine(pages[0], QStringLiteral("Annual Leave")), "Annual Leave 14.00 3.50 1.50 2.50 15.00") << pages[0].toStdString();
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

// One file per employee, named by the employee's code and the run.
TEST_F(PayslipPrint, BatchExportWritesOnePdfPerEmployee)
{
    const auto window = PrintedWindow();
    QTemporaryDir folder;
    const TReportBatchResult result = window->BatchExport(folder.path(), QStringLiteral("Employee"));
    ASSERT_TRUE(result.Ok()) << result.Error.toStdString();
    const QString run = QStringLiteral(" 2024-03 March 2024 month end.pdf");
    EXPECT_EQ(result.Written, (QStringList { "E001" + run, "E002" + run, "E003" + run }));
    for (const auto& [code, name] : kPayslipPeople) {
        const QString path = QDir(folder.path()).filePath(QLatin1String(code) + run);
        EXPECT_EQ(ReportPdf::Pages(path), 1);
        EXPECT_TRUE(PayslipPageShowsName(ReportPdf::Text(path), QString::fromUtf8(name))) << code;
    }
}

// "Print..." prints the run of the values on screen through the renderer's
// paged output: here to a PDF printer, without the dialog.
TEST_F(PayslipPrint, TheWindowPrintsToAPrinter)
{
    const auto window = PrintedWindow();
    QTemporaryDir work;
    const QString path = QDir(work.path()).filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    EXPECT_EQ(window->Print(printer), 3);
    EXPECT_EQ(ReportPdf::Pages(path), 3);
    EXPECT_TRUE(ReportPdf::Info(path).contains(QLatin1String("(A4)"))) << ReportPdf::Info(path).toStdString();
    const QStringList pages = ReportPdf::Text(path).split(u'\f');
    ASSERT_GE(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(PayslipPageShowsName(pages[i], QString::fromUtf8(kPayslipPeople[i].second))) << i;
        EXPECT_EQ(PayslipLine(pages[i], QStringLiteral("Employee No.")).section(u' ', 0, 2), QStringLiteral("Employee No. %1").arg(QLatin1String(kPayslipPeople[i].first)));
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

// The year to date of June as its payslip prints it, for an employee paid
// 9,000.00 with a fixed allowance of 300.00 ("Fixed Allowance") in May and
// June and a bonus of 6,000.00 in June, against the rows of both runs:
// gross pay every earning of the two months, (9,000 + 300) x 2 + 6,000 =
// 24,600.00; income tax the normal PCB of both months with June's
// additional PCB of the bonus; EPF, SOCSO and EIS the employee's own, EPF
// the employer's. The allowance's and the bonus's lines carry their
// descriptions.
TEST_F(PayslipPrint, TheYearToDateLinesAddUpTheYearsRows)
{
    TPayrollSeed::TEmployee e;
    e.Code = QStringLiteral("E004");
    e.Wages = 9000_cur;
    Seed->Employee(e);
    Seed->Db->Execute("UPDATE HR_EMP SET Name = 'Siti Aminah binti Razak', EISType = 1, EISCategory = 0 WHERE Code = 'E004'");
    Seed->FixedAllowance(QStringLiteral("E004"), QStringLiteral("----"), 300_cur, 191);
    Seed->Db->Execute("UPDATE HR_EMP_AL SET Description = 'Fixed Allowance' WHERE Code = 'E004'");
    std::map<int, int64_t> runs;
    for (const int month : { 5, 6 }) {
        if (month == 6) {
            const TDateTime day = TDateTime::EncodeDate(2024, 6, 20);
            Seed->Db->Execute("INSERT INTO PT_BO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, Amount, Wages, "
                              "Rate, EE_EPFRate, TaxCategory, PayYear, Arrear, ContribAttr) "
                              "VALUES (?, ?, ?, ?, 'E004', '----', '----', '----', 'Annual Bonus 2023', 6000, 9000, 1, '11%', 'C1', 2024, 0, 73)",
                { Seed->Db->NextValue("PT_BO"), day, day, day });
        }
        TDirectRun r;
        r.Year = 2024;
        r.Month = month;
        r.Employees = { QStringLiteral("E004") };
        r.Description = QStringLiteral("2024-%1 month end").arg(month);
        runs[month] = DirectRunPay(Seed->Db, r);
    }
    const auto year = [&](const QString& types) {
        return Seed->Db
            ->Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE Employee = 'E004' AND PRKey IN (?, ?) AND PIType IN (%1)").arg(types),
                { TVariant(runs[5]), TVariant(runs[6]) })
            ->Field(0)
            ->AsCurrency();
    };
    const auto written = [](Currency amount) { return FormatFloat(QStringLiteral(",0.00;(,0.00)"), Exact(amount.Abs())); };
    ASSERT_GT(year(QStringLiteral("'PA'")).Abs(), Currency()) << "the bonus bears additional PCB";
    ASSERT_EQ(year(QStringLiteral("'GP'")), 24600_cur);

    auto opening = TCatalog_Values::New();
    opening->Add(QStringLiteral("PRKey"), TValueInt64::New(runs[6]));
    TReportWindow window(TSetup_Payroll::NewReport_Payroll_PaySlip(), opening);
    window.Run(TDataProcessorBroker::New(Seed->Db), Clerk({ { QString::fromUtf16(ar_Print_Pay_Slip), 1 } }));
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("june.pdf"));
    ASSERT_EQ(TReportRenderer(window.ReportRun().Template(), window.ReportRun().DataProcessor()->GetDataItems()).WritePdf(pdf), 1);
    const QString page = ReportPdf::Text(pdf);
    const qsizetype ytd = page.indexOf(QLatin1String("YEAR TO DATE"));
    ASSERT_GT(ytd, 0) << page.toStdString();
    const QString after = page.mid(ytd);
    EXPECT_EQ(PayslipLine(after, QStringLiteral("Gross Pay")),
        QStringLiteral("Gross Pay 24,600.00 EPF %1 SOCSO %2").arg(written(year(QStringLiteral("'EE'"))), written(year(QStringLiteral("'SE'")))));
    EXPECT_EQ(PayslipLine(after, QStringLiteral("Income Tax")),
        QStringLiteral("EIS %1 Income Tax (PCB) %2 Employer EPF %3")
            .arg(written(year(QStringLiteral("'IE'"))), written(year(QStringLiteral("'PC','PB','PD','PA'"))), written(year(QStringLiteral("'ER'")))));
    EXPECT_TRUE(PayslipLine(page, QStringLiteral("Fixed Allowance")).startsWith(QLatin1String("Fixed Allowance 300.00 ")))
        << PayslipLine(page, QStringLiteral("Fixed Allowance")).toStdString();
    // The bonus's line carries the description typed, never its kind's word.
    EXPECT_TRUE(PayslipLine(page, QStringLiteral("Annual Bonus 2023")).startsWith(QLatin1String("Annual Bonus 2023 6,000.00")))
        << page.toStdString();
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
