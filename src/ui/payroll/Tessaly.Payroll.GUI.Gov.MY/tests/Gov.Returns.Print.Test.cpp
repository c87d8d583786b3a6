// The monthly returns as a clerk prints and files them: one document for
// the month with the employer's particulars, a line per employee with the
// wages and shares the return states, and the month's totals under the
// lines; Batch Export writes that one document, not a file per employee.

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QRadioButton>

#include "App.Clock.h"
#include "DB.MemDataSet.h"
#include "Exact.h"
#include "Format.h"
#include "Gov.Forms.Fixture.h"
#include "Payroll.Trans.Setup.h"
#include "Offscreen.Kit.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Service.h"
#include "Report.Template.h"
#include "Report.Window.h"

namespace {
// One return's expectations, from which the test below takes all that differs between the returns.
struct TReturnCase {
    const char* Checks;
    // A pointer to the maker, not a setup, so the setup is made inside the test, when the company
    // is already seeded.
    IReportSetupPtr (*Setup)();
    const char* Title;
    const char* EmployerNumber; // as the heading prints it
    std::vector<const char*> Amounts; // the "Main" amounts a line prints, in its order
    const char* Counted;              // the caption of the count under the totals
    const char* Png;
    // Null for a return without such a line, which skips its check.
    const char* Payment = nullptr; // the payment line, said in words
};
// Found by GoogleTest through the argument's namespace; failures then show the case by its
// description instead of its raw bytes.
void PrintTo(const TReturnCase& c, std::ostream* os) { *os << c.Checks; }

class GovReturnsPrint : public GovForms, public ::testing::WithParamInterface<TReturnCase> {};

// The first line of the page that holds the text (that begins with it).
QString ReturnsLine(const QString& page, const QString& text, bool begins = false)
{
    // Gives the first match with its blanks made single, or an empty string. With begins set,
    // "Total " finds the totals line but passes over a heading that has the word further in.
    for (const QString& line : page.split(u'\n'))
        if (begins ? line.simplified().startsWith(text) : line.contains(text))
            return line.simplified();
    return QString();
}
} // namespace

TEST_P(GovReturnsPrint, OneDocumentForTheMonthWithItsTotals)
{
    const TReturnCase& c = GetParam();
    // Fixes the date for "Printed on 05/04/2024"; the override ends with the test.
    const TAppClockOverride today(TDateTime::EncodeDate(2024, 4, 5));
    // The suite setup leaves these fields out, so they are filled before the window runs and reads
    // the employer's particulars.
    Seed->Db->Execute("UPDATE SY_PROFILE SET Address1 = ?, PostCode = ?, City = ?, Tax_EmployerNo = ?",
        { QStringLiteral("Lot 12, Jalan Perusahaan 3"), QStringLiteral("68100"), QStringLiteral("Batu Caves"), QStringLiteral("E 9123456708") });
    const auto window = Window(c.Setup());
    const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
    ASSERT_TRUE(dp);
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    const int rows = main->RecordCount();
    ASSERT_GT(rows, 1);
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("return.pdf"));
    const TReportTemplate form = window->ReportRun().Template();
    TReportRenderer renderer(form, dp->GetDataItems());
    renderer.WritePdf(pdf);
    // Fatal because the checks below read page 1 only; employees carried to a second page would
    // seem to be missing.
    ASSERT_EQ(ReportPdf::Pages(pdf), 1) << "the month's employees and the totals on one page";
    const QString page = ReportPdf::PageText(pdf, 1);
    EXPECT_TRUE(page.contains(QLatin1String(c.Title)));
    EXPECT_TRUE(page.contains(QLatin1String("March 2024")));
    EXPECT_TRUE(page.contains(QLatin1String("Syarikat Maju Jaya Sdn Bhd")));
    EXPECT_TRUE(page.contains(QLatin1String(c.EmployerNumber))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("Lot 12, Jalan Perusahaan 3, 68100 Batu Caves")));
    EXPECT_TRUE(page.contains(QLatin1String("Printed on 05/04/2024"))) << page.toStdString();

    // A line per employee with his amounts, and their sums on the total line.
    std::vector<Currency> sums(c.Amounts.size());
    for (main->First(); !main->Eof(); main->Next()) {
        // Only Main is moved by the loop; the name is read from the Employee data as it stands, so
        // it has to follow Main's current row.
        const QString name = dp->GetDataItems().Get(QStringLiteral("Employee"))->FieldByName(QStringLiteral("Name"))->AsString();
        const QString line = ReturnsLine(page, name);
        ASSERT_FALSE(line.isEmpty()) << name.toStdString();
        QStringList amounts;
        for (size_t i = 0; i < c.Amounts.size(); ++i) {
            const Currency value = main->FieldByName(QLatin1String(c.Amounts[i]))->AsCurrency();
            sums[i] += value;
            // Amounts are compared as printed, with thousands separated and two decimals: 2050
            // becomes "2,050.00".
            amounts << FormatFloat(QStringLiteral(",0.00"), Exact(value));
        }
        // Matches the end of the line, so the numbers and names before the amounts are free, while
        // a missing, extra trailing or misplaced amount fails.
        EXPECT_TRUE(line.endsWith(amounts.join(u' '))) << line.toStdString() << " / " << amounts.join(u' ').toStdString();
    }
    QStringList totals;
    for (const Currency& sum : sums)
        totals << FormatFloat(QStringLiteral(",0.00"), Exact(sum));
    // Without this, a month of nothing but zeros would agree with its totals.
    EXPECT_GT(sums.front(), Currency());
    // The whole line is compared, so an amount too many fails as well as a wrong one.
    EXPECT_EQ(ReturnsLine(page, QStringLiteral("Total "), true).toStdString(), (QStringLiteral("Total ") + totals.join(u' ')).toStdString()) << page.toStdString();
    // The count comes from Main: twelve rows in the EPF case ask for the line "Members 12".
    EXPECT_EQ(ReturnsLine(page, QLatin1String(c.Counted) + u' ', true).toStdString(), QStringLiteral("%1 %2").arg(QLatin1String(c.Counted)).arg(rows).toStdString());
    if (c.Payment) {
        EXPECT_EQ(ReturnsLine(page, QStringLiteral("Payment "), true).toStdString(), std::string(c.Payment));
    }
    const QString png = QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QLatin1String(c.Png));
    // PagePng is given the path without its last four characters, ".png": "tax-cp39-page1.png" is
    // passed as "tax-cp39-page1".
    EXPECT_TRUE(ReportPdf::PagePng(pdf, 1, png.chopped(4)));

    // Batch Export: the month's one document.
    QTemporaryDir folder;
    const TReportBatchResult batch = window->BatchExport(folder.path());
    ASSERT_TRUE(batch.Ok()) << batch.Error.toStdString();
    ASSERT_EQ(batch.Written.size(), 1) << batch.Written.join(u'|').toStdString();
    EXPECT_EQ(batch.Written[0], form.Name + QStringLiteral(" 2024-03.pdf"));
    // Compares the text of the two documents, not their bytes, so the export has to say the same
    // as the page checked above.
    EXPECT_EQ(ReportPdf::Text(QDir(folder.path()).filePath(batch.Written[0])), ReportPdf::Text(pdf));
    // Clears the four fields filled above, as the profile is shared with the suite's other tests.
    Seed->Db->Execute("UPDATE SY_PROFILE SET Address1 = NULL, PostCode = NULL, City = NULL, Tax_EmployerNo = NULL");
}

// To add a return, name the fields of Main in the order the line prints them, since both the line
// and the totals are built from that list. Only the EPF case gives a payment line; the other three
// leave it null.
INSTANTIATE_TEST_SUITE_P(Month, GovReturnsPrint,
    ::testing::Values(TReturnCase { "EPF Borang A: wages, employer, employee and total per member", &TSetup_Payroll::NewReport_EPF_BorangA, "EPF BORANG A",
                          "Employer EPF No. 012345678", { "Wages", "EmployerEPF", "EmployeeEPF", "Total" }, "Members", "epf-borang-a-page1.png",
                          "Payment Cheque, money order or other" },
        TReturnCase { "SOCSO Borang 8A: wages and both shares", &TSetup_Payroll::NewReport_SOCSO_Borang8A, "SOCSO BORANG 8A", "Employer SOCSO No. E12345678901",
            { "Remuneration", "EmployerSOCSO", "EmployeeSOCSO", "Contribution" }, "Employees", "socso-borang8a-page1.png" },
        TReturnCase { "EIS Lampiran 1: wages and both shares", &TSetup_Payroll::NewReport_EIS_Lampiran1, "EIS LAMPIRAN 1", "Employer SOCSO No. E12345678901",
            { "Remuneration", "EmployerEIS", "EmployeeEIS", "Total" }, "Employees", "eis-lampiran1-page1.png" },
        TReturnCase { "CP39: PCB and CP38 per employee", &TSetup_Payroll::NewReport_Tax_BorangCP39, "INCOME TAX CP 39", "Employer Tax No. E 9123456708",
            { "PCBContribution", "CP38Contribution" }, "Employees", "tax-cp39-page1.png" }));
