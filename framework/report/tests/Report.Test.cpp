// The report framework over datasets made in memory: templates refused with
// the line at fault, a listing drawn into a real PDF and read back as a
// viewer reads it, the access check of processors run by key, batch export
// that stops cleanly, a print by batches of employees, and the write
// dialogs' services.

#include <gtest/gtest.h>

#include <thread>

#include <QtCore/QBuffer>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>

#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "DP.Base.h"
#include "Dialog.Service.h"
#include "Offscreen.Kit.h"
#include "Format.h"
#include "Options.h"
#include "Report.Access.h"
#include "Report.Batches.h"
#include "Report.Dialogs.h"
#include "Report.Pages.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Service.h"
#include "Report.Window.h"

namespace {
const char* const kListing = R"(<report name="Listing" page="A4" margin="10" master="Main">
  <band kind="page" height="12">
    <text x="0" y="0" w="190" h="8" size="12" bold="true">Employee Listing</text>
  </band>
  <band kind="master" height="6">
    <text x="0" y="0" w="30" h="6" field="Main.Employee"/>
    <text x="30" y="0" w="100" h="6" field="Main.Name"/>
    <text x="140" y="0" w="50" h="6" field="Main.Amount" display="PayrollValueDisplayFormat" align="right"/>
  </band>
  <band kind="footer" height="6">
    <text x="0" y="0" w="190" h="6" align="center">End of page</text>
  </band>
</report>)";

// Employees E01.. with an amount each; the second one's is negative.
IMemDataSetPtr ListingRows(int count)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddFields({ NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 20), NewFieldDef(QStringLiteral("Name"), TFieldType::String, 100),
        NewFieldDef(QStringLiteral("Amount"), TFieldType::Decimal, 18, 2) });
    for (int i = 1; i <= count; ++i) {
        main->Append();
        main->SetValue(0, QStringLiteral("E%1").arg(i, 2, 10, QChar(u'0')));
        main->SetValue(1, QStringLiteral("Person %1").arg(i));
        main->SetValue(2, i == 2 ? Currency::Parse(QStringLiteral("-1234.5")) : Currency::FromUnits(1000 * i));
        main->Post();
    }
    main->First();
    return main;
}

// Earnings beside deductions, each list with its total.
const char* const kSlip = R"xml(<report name="Slip" margin="10" master="Main">
  <band kind="master" height="8"><text x="0" y="0" w="190" h="8" field="Main.Name"/></band>
  <band kind="lists" height="6" skipZero="true">
    <list x="0" w="90">
      <pair caption="Basic Wages" field="Main.Wages"/>
      <pair caption="Allowance" field="Main.Allowance"/>
      <pair caption="Overtime" field="Main.Overtime"/>
      <total caption="Gross Pay" field="Main.Gross"/>
    </list>
    <list x="100" w="90" negate="true">
      <pair caption="EPF" field="Main.EPF" skipZero="false"/>
      <pair caption="Income Tax (PCB)" field="Main.PCB" skipZero="false"/>
      <pair caption="Unpaid" field="Main.Overtime" skipZero="false" negate="false"/>
      <total caption="Total Deductions" field="Main.Deducted"/>
    </list>
  </band>
</report>)xml";

} // namespace

class ReportFramework : public ::testing::Test {
protected:
    void SetUp() override
    {
        TOffscreenKit::App();
        ASSERT_TRUE(Dir.isValid());
        FPrevious = TAppOptions::Current();
        auto options = TAppOptions::New();
        TAppOptions::SetCurrent(options);
    }
    void TearDown() override { TAppOptions::SetCurrent(FPrevious); }
    QString Path(const QString& name) const { return QDir(Dir.path()).filePath(name); }

    QTemporaryDir Dir;
    IAppOptionsPtr FPrevious;
};

TEST_F(ReportFramework, TemplateFaultsNameTheirLine)
{
    const struct {
        const char* Xml;
        const char* Expected;
    } cases[] = {
        { "<report><band kind=\"master\"", "line" },
        { "<listing/>", "not <report>" },
        { "<report>\n<band kind=\"middle\"/></report>", "unknown band kind \"middle\" on line 2" },
        { "<report>\n\n<band kind=\"detail\"/></report>", "names no dataset" },
        { "<report><band kind=\"master\">\n<text field=\"Name\"/></band></report>", "field \"Name\" on line 2 names no dataset" },
        { "<report><band kind=\"master\" height=\"ten\"/></report>", "\"height\" of <band> on line 1 is not a number" },
        { "<report><band kind=\"master\"><circle/></band></report>", "unknown item <circle>" },
        { "<report><band kind=\"master\">\n\n<image x=\"0\" w=\"10\" h=\"10\"/></band></report>", "the image on line 3 names no field" },
    };
    for (const auto& c : cases) {
        try {
            TReportTemplate::Parse(QString::fromLatin1(c.Xml));
            ADD_FAILURE() << c.Xml;
        } catch (const EReportTemplateError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.Expected))) << e.what();
        }
    }
    EXPECT_THROW(TReportTemplates::Register(QStringLiteral("{BROKEN}"), QStringLiteral("<report><band kind=\"x\"/></report>")), EReportTemplateError);
    EXPECT_FALSE(TReportTemplates::Contains(QStringLiteral("{BROKEN}")));
    EXPECT_THROW(TReportTemplates::Get(QStringLiteral("{NOT-FILED}")), EReportTemplateError);
}

// A group's templates are offered by their captions, in the order of their
// names; a template without a caption is offered by its name.
TEST_F(ReportFramework, AGroupsTemplatesAreOfferedByTheirCaptions)
{
    const QString group = QStringLiteral("{CAPTIONED-GROUP}");
    TReportTemplates::Register(group, QStringLiteral(R"(<report name="Listing.Plain" caption="Pending Listing"><band kind="master"/></report>)"));
    TReportTemplates::RegisterMore(group, QStringLiteral(R"(<report name="Listing By Branch N Dept" caption="By Branch &amp; Department"><band kind="master"/></report>)"));
    TReportTemplates::RegisterMore(group, QStringLiteral(R"(<report name="Listing Uncaptioned"><band kind="master"/></report>)"));
    EXPECT_EQ(TReportTemplates::Names(group), QStringList({ "Listing.Plain", "Listing By Branch N Dept", "Listing Uncaptioned" }));
    EXPECT_EQ(TReportTemplates::Captions(group), QStringList({ "Pending Listing", "By Branch & Department", "Listing Uncaptioned" }));
    EXPECT_EQ(TReportTemplates::Get(group, QStringLiteral("Listing By Branch N Dept")).Caption, QStringLiteral("By Branch & Department"));
    TReportTemplates::UnRegister(group);
    EXPECT_TRUE(TReportTemplates::Captions(group).isEmpty());
}

// A listing long enough for three A4 pages: the page band and the footer on
// every page, amounts through the company's display format (brackets for
// the negative one once the option says so), and the page images of the
// preview drawn, not blank.
TEST_F(ReportFramework, ListingIsARealPdfReadBackAsAViewerReadsIt)
{
    TDataItems items;
    items.Add(QStringLiteral("Main"), ListingRows(100));
    TAppOptions::Current()->SetDisplayFormat(QStringLiteral("PayrollValueDisplayFormat"), QStringLiteral(",0.00;(,0.00)"));
    TReportRenderer renderer(TReportTemplate::Parse(QString::fromLatin1(kListing)), items);
    const QString path = Path(QStringLiteral("listing.pdf"));
    const int pages = renderer.WritePdf(path);
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(renderer.PageCount(), 3);
    EXPECT_EQ(ReportPdf::Pages(path), 3);
    EXPECT_TRUE(ReportPdf::Info(path).contains(QLatin1String("(A4)"))) << ReportPdf::Info(path).toStdString();
    for (const QString& font : ReportPdf::Fonts(path))
        EXPECT_TRUE(font.contains(QLatin1String(" yes "))) << font.toStdString();
    const QString text = ReportPdf::Text(path);
    EXPECT_EQ(text.count(QLatin1String("Employee Listing")), 3);
    EXPECT_EQ(text.count(QLatin1String("End of page")), 3);
    EXPECT_TRUE(text.contains(QLatin1String("(1,234.50)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("100,000.00")));
    EXPECT_TRUE(text.contains(QLatin1String("Person 100")));

    const QImage first = renderer.PageImage(0, 60);
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(TOffscreenKit::IsBlank(first));
    EXPECT_TRUE(renderer.PageImage(3, 60).isNull());
}

// Columns too many for one page run on across pages: each page of columns
// prints every row again with the next columns, captioned from the header
// row, totalled under the last row; {Columns.First}/{Columns.Last} say which.
// Groups: a header before each branch's rows, a footer with the branch's
// count and sum, a summary with the whole report's; a new branch value
// restarts the inner group too.
TEST_F(ReportFramework, ColumnsRunOnAcrossPagesAndGroupsAreTotalled)
{
    const int columns = 20;
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddFields({ NewFieldDef(QStringLiteral("Branch"), TFieldType::String, 10), NewFieldDef(QStringLiteral("Name"), TFieldType::String, 40),
        NewFieldDef(QStringLiteral("Units"), TFieldType::Integer) });
    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header"));
    for (int c = 1; c <= columns + 2; ++c) {
        main->AddField(NewFieldDef(QStringLiteral("C%1").arg(c), TFieldType::Decimal, 18, 2));
        header->AddField(NewFieldDef(QStringLiteral("C%1").arg(c), TFieldType::String, 40));
    }
    header->Append();
    for (int c = 1; c <= columns; ++c)
        header->SetValue(c - 1, QStringLiteral("Item%1").arg(c));
    header->SetValue(columns + 1, QStringLiteral("AfterTheGap")); // past the first empty caption: not a column
    header->Post();
    const std::pair<const char*, const char*> people[] = { { "KL", "Ali" }, { "KL", "Bala" }, { "PG", "Chong" } };
    int n = 0;
    for (const auto& [branch, name] : people) {
        ++n;
        main->Append();
        main->SetValue(0, QString::fromLatin1(branch));
        main->SetValue(1, QString::fromLatin1(name));
        main->SetValue(2, n);
        for (int c = 1; c <= columns + 2; ++c)
            main->SetValue(2 + c, Currency::FromUnits(c * 100 + n));
        main->Post();
    }
    main->First();
    TDataItems items;
    items.Add(QStringLiteral("Main"), main);
    items.Add(QStringLiteral("Header"), header);
    const QString xml = QStringLiteral(R"(<report name="Wide" page="A4" orientation="landscape" margin="10" master="Main"
    columns="C" columnHeader="Header" columnX="57" columnWidth="26">
  <band kind="page" height="8"><text x="0" y="0" w="200" h="6">Columns {Columns.First} to {Columns.Last}</text></band>
  <band kind="columnHeader" height="8"><text x="0" y="0" w="40" h="6" bold="true">Who</text></band>
  <band kind="groupHeader" field="Main.Branch" height="6"><text x="0" y="0" w="40" h="6">Branch {Main.Branch}</text></band>
  <band kind="columns" height="6"><text x="0" y="0" w="40" h="6" field="Main.Name"/></band>
  <band kind="groupFooter" field="Main.Branch" height="6">
    <text x="0" y="0" w="25" h="6" field="Main.Name" aggregate="count"/>
    <text x="25" y="0" w="30" h="6" field="Main.Units" aggregate="sum"/>
  </band>
  <band kind="summary" height="6"><text x="0" y="0" w="40" h="6">Grand total</text></band>
</report>)");
    TReportRenderer renderer(TReportTemplate::Parse(xml), items);
    const QString path = Path(QStringLiteral("wide.pdf"));
    // (297 - 20 - 57) / 26: eight columns a page, twenty in three pages.
    ASSERT_EQ(renderer.WritePdf(path), 3);
    const QStringList pages = ReportPdf::Text(path).split(u'\f');
    ASSERT_GE(pages.size(), 3);
    const auto words = [](const QString& page) { return page.simplified(); };
    EXPECT_TRUE(words(pages[0]).contains(QLatin1String("Columns 1 to 8"))) << pages[0].toStdString();
    EXPECT_TRUE(words(pages[1]).contains(QLatin1String("Columns 9 to 16"))) << pages[1].toStdString();
    EXPECT_TRUE(words(pages[2]).contains(QLatin1String("Columns 17 to 20"))) << pages[2].toStdString();
    EXPECT_TRUE(pages[0].contains(QLatin1String("Item8")) && !pages[0].contains(QLatin1String("Item9")));
    EXPECT_TRUE(pages[1].contains(QLatin1String("Item9")) && pages[1].contains(QLatin1String("Item16")));
    EXPECT_FALSE(ReportPdf::Text(path).contains(QLatin1String("AfterTheGap")));
    for (const QString& page : pages.mid(0, 3)) {
        // Every row on every page of columns, under its branch's header.
        for (const char* name : { "Ali", "Bala", "Chong", "Branch KL", "Branch PG", "Grand total" })
            EXPECT_TRUE(page.contains(QLatin1String(name))) << name;
    }
    // Column 9's rows (901, 902, 903), their branch totals and the report's.
    for (const char* figure : { "901.00", "902.00", "903.00", "1,803.00", "2,706.00" })
        EXPECT_TRUE(pages[1].contains(QLatin1String(figure))) << figure << "\n" << pages[1].toStdString();
    // The KL group counts two rows and adds their units 1 + 2.
    const QString first = words(pages[0]);
    EXPECT_TRUE(first.contains(QLatin1String("2 3"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QLatin1String("1 3"))) << first.toStdString(); // PG: one row, unit 3

    const QImage image = renderer.PageImage(1, 60);
    ASSERT_FALSE(image.isNull());
    EXPECT_FALSE(TOffscreenKit::IsBlank(image));

    for (const char* broken : { R"(<report><band kind="columns" height="5"/></report>)", R"(<report><band kind="groupFooter" height="5"/></report>)",
             R"(<report><band kind="summary"><text field="Main.X" aggregate="avg"/></band></report>)",
             R"(<report><band kind="summary"><text aggregate="sum"/></band></report>)" })
        EXPECT_THROW(TReportTemplate::Parse(QString::fromLatin1(broken)), EReportTemplateError) << broken;
}

// A listing's totals: the summary band once, under the last row on the last
// page, each sum over the rows printed (a subset printed sums the subset),
// exact and in the item's format (here an amount format named by TDisplayFormat).
TEST_F(ReportFramework, SummaryBandTotalsTheRowsPrintedOnce)
{
    TDataItems items;
    items.Add(QStringLiteral("Main"), ListingRows(100));
    QString xml = QString::fromLatin1(kListing);
    xml.replace(QLatin1String("</report>"), QLatin1String(R"xml(  <band kind="summary" height="7">
    <text x="0" y="1" w="100" h="6" bold="true">Grand Total</text>
    <text x="140" y="1" w="50" h="6" align="right" bold="true" field="Main.Amount" aggregate="sum" pattern="AmountInBrackets"/>
  </band>
</report>)xml"));
    const TReportTemplate aTemplate = TReportTemplate::Parse(xml);
    // 1000 * (1 + ... + 100) less the second's 2000, plus its -1234.50.
    const struct {
        std::vector<int> Rows;
        const char* Total;
        int Pages;
    } cases[] = { { {}, "5,046,765.50", 3 }, { { 0, 1 }, "(234.50)", 1 }, { { 99 }, "100,000.00", 1 } };
    for (const auto& c : cases) {
        TReportRenderer renderer(aTemplate, items);
        renderer.SetRows(c.Rows);
        const QString path = Path(QStringLiteral("summary.pdf"));
        ASSERT_EQ(renderer.WritePdf(path), c.Pages);
        const QString text = ReportPdf::Text(path);
        EXPECT_EQ(text.count(QLatin1String("Grand Total")), 1) << c.Total;
        EXPECT_TRUE(text.split(u'\f').value(c.Pages - 1).contains(QLatin1String("Grand Total"))) << c.Total;
        EXPECT_TRUE(text.contains(QLatin1String(c.Total))) << c.Total << "\n" << text.toStdString();
    }
}

// Any page is drawn from its own start as the whole print draws it: its
// number, the rows of a group that runs over pages (and its totals), an
// employee's lines that run on to the next page, the columns of a later page
// of columns; whether the pages were counted first, a few at a time, or not
// at all, and in whatever order they are asked for.
TEST_F(ReportFramework, AnyPageIsDrawnFromItsOwnStartAsTheWholePrintDrawsIt)
{
    // Employees in branches of 1, 7 and 12; each with as many lines as his
    // number (the last ones' run over a page), and a column per line number.
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddFields({ NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 20), NewFieldDef(QStringLiteral("Branch"), TFieldType::String, 10),
        NewFieldDef(QStringLiteral("Amount"), TFieldType::Decimal, 18, 2) });
    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header"));
    const int columns = 20;
    for (int c = 1; c <= columns; ++c) {
        main->AddField(NewFieldDef(QStringLiteral("C%1").arg(c), TFieldType::Decimal, 18, 2));
        header->AddField(NewFieldDef(QStringLiteral("C%1").arg(c), TFieldType::String, 20));
    }
    header->Append();
    for (int c = 1; c <= columns; ++c)
        header->SetValue(c - 1, QStringLiteral("Col%1").arg(c));
    header->Post();
    const IMemDataSetPtr lines = TMemDataSet::New(QStringLiteral("Line"));
    lines->AddFields({ NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 20), NewFieldDef(QStringLiteral("No"), TFieldType::Integer) });
    const int people = 20;
    for (int i = 1; i <= people; ++i) {
        const QString code = QStringLiteral("E%1").arg(i, 2, 10, QChar(u'0'));
        main->Append();
        main->SetValue(0, code);
        main->SetValue(1, i == 1 ? QStringLiteral("A") : i <= 8 ? QStringLiteral("B") : QStringLiteral("C"));
        main->SetValue(2, Currency::FromUnits(i));
        for (int c = 1; c <= columns; ++c)
            main->SetValue(2 + c, Currency::FromUnits(100 * i + c));
        main->Post();
        for (int n = 1; n <= i * 3; ++n) {
            lines->Append();
            lines->SetValue(0, code);
            lines->SetValue(1, n);
            lines->Post();
        }
    }
    main->First();
    LinkDetail(lines, TDataSourceFactory::New(main), QStringLiteral("Employee"), QStringLiteral("Employee"));
    TDataItems items;
    items.Add(QStringLiteral("Main"), main);
    items.Add(QStringLiteral("Line"), lines);
    items.Add(QStringLiteral("Header"), header);
    const char* const page = R"(<band kind="page" height="8"><text x="0" y="0" w="100" h="6">Page {Report.Page}</text></band>)";
    const char* const branch = R"(<band kind="groupHeader" field="Main.Branch" height="6"><text x="0" y="0" w="60" h="6">Branch {Main.Branch}</text></band>)";
    const char* const totals = R"(<band kind="groupFooter" field="Main.Branch" height="6">
    <text x="0" y="0" w="30" h="6" field="Main.Employee" aggregate="count"/>
    <text x="30" y="0" w="30" h="6" field="Main.Amount" aggregate="sum"/>
  </band>
  <band kind="summary" height="6"><text x="0" y="0" w="40" h="6">All</text><text x="40" y="0" w="30" h="6" field="Main.Amount" aggregate="sum"/></band>
  <band kind="footer" height="6"><text x="0" y="0" w="100" h="6">Foot of {Report.Page}</text></band>)";
    const struct {
        const char* Checks;
        QString Xml;
    } cases[] = {
        { "a detail over pages, groups over pages",
            QStringLiteral(R"(<report name="Lines" margin="10" master="Main">%1%2
  <band kind="master" height="6"><text x="0" y="0" w="40" h="6" field="Main.Employee"/></band>
  <band kind="detail" dataset="Line" height="5"><text x="10" y="0" w="40" h="5">line {Line.No}</text></band>
  %3
</report>)")
                .arg(QLatin1String(page), QLatin1String(branch), QLatin1String(totals)) },
        { "columns run on across pages",
            QStringLiteral(R"(<report name="Wide" orientation="landscape" margin="10" master="Main" columns="C" columnHeader="Header" columnX="57" columnWidth="26">%1
  <band kind="columnHeader" height="8"><text x="0" y="0" w="40" h="6">Who</text></band>%2
  <band kind="columns" height="40"><text x="0" y="0" w="40" h="6" field="Main.Employee"/></band>
  %3
</report>)")
                .arg(QLatin1String(page), QLatin1String(branch), QLatin1String(totals)) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        const TReportTemplate aTemplate = TReportTemplate::Parse(c.Xml);
        const QString whole = Path(QStringLiteral("whole.pdf"));
        const int pages = TReportRenderer(aTemplate, items).WritePdf(whole);
        ASSERT_GT(pages, 6);
        const QStringList printed = ReportPdf::Text(whole).split(u'\f');
        ASSERT_GE(printed.size(), pages);
        for (const bool counted : { true, false }) {
            TReportRenderer renderer(aTemplate, items);
            if (counted) {
                // A few pages a call, each call going on from the last.
                int calls = 0;
                while (!renderer.CountPages(0))
                    ++calls;
                EXPECT_GT(calls, 2);
                EXPECT_EQ(renderer.PagesKnown(), pages);
            }
            // The last, the first, then back from the one before the last.
            std::vector<int> order { pages - 1, 0 };
            for (int p = pages - 2; p > 0; --p)
                order.push_back(p);
            const QString drawn = Path(QStringLiteral("drawn.pdf"));
            {
                QPdfWriter writer(drawn);
                SetReportPdf(writer, aTemplate);
                QPainter painter(&writer);
                for (size_t i = 0; i < order.size(); ++i) {
                    if (i > 0)
                        writer.newPage();
                    ASSERT_TRUE(renderer.DrawPage(order[i], painter, writer.logicalDpiY()));
                }
                EXPECT_FALSE(renderer.DrawPage(pages, painter, writer.logicalDpiY()));
            }
            EXPECT_TRUE(renderer.PagesCounted());
            const QStringList texts = ReportPdf::Text(drawn).split(u'\f');
            ASSERT_GE(texts.size(), order.size());
            for (size_t i = 0; i < order.size(); ++i)
                EXPECT_EQ(texts[i].toStdString(), printed[order[i]].toStdString()) << "page " << order[i] + 1 << (counted ? ", counted first" : "");
        }
    }
}

// A detail footer adds up the detail's rows of each master row where it
// stands; a text negated by a field of the data is turned where that field
// is true (a listing of deductions), left as it is where not.
TEST_F(ReportFramework, DetailFootersTotalTheirRowsAndTheDataSaysWhatIsNegated)
{
    const IMemDataSetPtr main = ListingRows(2);
    const IMemDataSetPtr months = TMemDataSet::New(QStringLiteral("Month"));
    months->AddFields({ NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 20), NewFieldDef(QStringLiteral("Month"), TFieldType::Integer),
        NewFieldDef(QStringLiteral("PCB"), TFieldType::Decimal, 18, 2), NewFieldDef(QStringLiteral("Refund"), TFieldType::Boolean) });
    // Refund: the row's own sign, beside the one of the whole report.
    for (const auto& [employee, month, pcb, refund] :
        { std::tuple { "E01", 1, "-110", false }, std::tuple { "E01", 2, "-120.5", true }, std::tuple { "E02", 1, "-7", true } }) {
        months->Append();
        months->SetValue(0, QString::fromLatin1(employee));
        months->SetValue(1, month);
        months->SetValue(2, Currency::Parse(QString::fromLatin1(pcb)));
        months->SetValue(3, refund);
        months->Post();
    }
    LinkDetail(months, TDataSourceFactory::New(main), QStringLiteral("Employee"), QStringLiteral("Employee"));
    const IMemDataSetPtr parameter = TMemDataSet::New(QStringLiteral("Parameter"));
    parameter->AddField(NewFieldDef(QStringLiteral("Deduction"), TFieldType::Boolean));
    parameter->Append();
    parameter->SetValue(0, true);
    parameter->Post();
    TDataItems items;
    items.Add(QStringLiteral("Main"), main);
    items.Add(QStringLiteral("Month"), months);
    items.Add(QStringLiteral("Parameter"), parameter);
    const TReportTemplate aTemplate = TReportTemplate::Parse(QStringLiteral(R"xml(<report name="Months" margin="10" master="Main" pagePerRecord="true">
  <band kind="master" height="6"><text x="0" y="0" w="100" h="6" field="Main.Name"/></band>
  <band kind="detail" dataset="Month" height="6">
    <text x="0" y="0" w="30" h="6" field="Month.Month" pattern="MMMM"/>
    <text x="30" y="0" w="40" h="6" align="right" field="Month.PCB" pattern=",0.00" negate="@Parameter.Deduction"/>
    <text x="70" y="0" w="40" h="6" align="right" field="Month.PCB" pattern=",0.00" negate="@Month.Refund"/>
  </band>
  <band kind="detailFooter" dataset="Month" height="6">
    <text x="0" y="0" w="30" h="6">Total</text>
    <text x="30" y="0" w="40" h="6" align="right" field="Month.PCB" aggregate="sum" pattern=",0.00" negate="@Parameter.Deduction"/>
    <text x="90" y="0" w="40" h="6" field="Month.Month" aggregate="count"/>
  </band>
</report>)xml"));
    for (const bool deduction : { true, false }) {
        parameter->Edit();
        parameter->SetValue(0, deduction);
        parameter->Post();
        const QString path = Path(QStringLiteral("months.pdf"));
        ASSERT_EQ(TReportRenderer(aTemplate, items).WritePdf(path), 2);
        const QString sign = deduction ? QString() : QStringLiteral("-");
        QStringList first, second;
        for (auto [page, lines] : { std::pair { 1, &first }, std::pair { 2, &second } })
            for (const QString& line : ReportPdf::PageText(path, page).split(u'\n'))
                if (!line.simplified().isEmpty())
                    *lines << line.simplified();
        EXPECT_EQ(first, QStringList({ "Person 1", "January " + sign + "110.00 -110.00", "February " + sign + "120.50 120.50", "Total " + sign + "230.50 2" }));
        EXPECT_EQ(second, QStringList({ "Person 2", "January " + sign + "7.00 7.00", "Total " + sign + "7.00 1" }));
    }
    EXPECT_THROW(TReportTemplate::Parse(QStringLiteral(R"(<report><band kind="master"><text negate="@Deduction"/></band></report>)")), EReportTemplateError);

    // A detail band may print only the rows whose field lies within its
    // bounds, and its footer adds up those alone.
    const TReportTemplate later = TReportTemplate::Parse(QStringLiteral(R"xml(<report name="Later" margin="10" master="Main" pagePerRecord="true">
  <band kind="master" height="6"><text x="0" y="0" w="100" h="6" field="Main.Name"/></band>
  <band kind="detail" dataset="Month" where="Month.Month" from="2" to="12" height="6">
    <text x="0" y="0" w="30" h="6" field="Month.Month" pattern="MMMM"/>
  </band>
  <band kind="detailFooter" dataset="Month" where="Month.Month" from="2" to="12" height="6">
    <text x="0" y="0" w="30" h="6">Later</text>
    <text x="30" y="0" w="40" h="6" align="right" field="Month.PCB" aggregate="sum" pattern=",0.00"/>
  </band>
</report>)xml"));
    const QString path = Path(QStringLiteral("later.pdf"));
    ASSERT_EQ(TReportRenderer(later, items).WritePdf(path), 2);
    EXPECT_EQ(ReportPdf::PageText(path, 1).simplified(), "Person 1 February Later -120.50");
    EXPECT_EQ(ReportPdf::PageText(path, 2).simplified(), "Person 2 Later 0.00");
    EXPECT_THROW(TReportTemplate::Parse(QStringLiteral(R"(<report><band kind="detail" dataset="Month" where="Main.Month" from="1" to="2"/></report>)")),
        EReportTemplateError);
}

// A report without rows says so where its page would be, in its own words
// with the values it was run for, and refuses to print or save nothing; a
// batch export of it writes nothing and says why. What a print or a file is
// named for is what its window is titled, not the template's name.
TEST_F(ReportFramework, AReportWithoutRowsSaysWhyAndAPrintIsNamedForItsRun)
{
    class TMemoryDP : public TDataProcessor {
    public:
        void Fill(int rows, int month)
        {
            GetDataItems().Add(QStringLiteral("Main"), ListingRows(rows));
            const IMemDataSetPtr parameter = TMemDataSet::New(QStringLiteral("Parameter"));
            parameter->AddFields({ NewFieldDef(QStringLiteral("Month"), TFieldType::Integer), NewFieldDef(QStringLiteral("Year"), TFieldType::Integer) });
            parameter->Append();
            parameter->SetValue(0, month);
            parameter->SetValue(1, 2024);
            parameter->Post();
            GetDataItems().Add(QStringLiteral("Parameter"), parameter);
        }
    };
    QString xml = QString::fromLatin1(kListing);
    xml.replace(QLatin1String(R"(master="Main")"), QLatin1String(R"(master="Main" empty="No zakat was deducted in {Parameter.Month:MMMM} {Parameter.Year}.")"));
    const TReportTemplate zakat = TReportTemplate::Parse(xml);
    const auto none = TDataProcessor::Create<TMemoryDP>();
    none->Fill(0, 6);
    EXPECT_EQ(TReportRenderer(zakat, none->GetDataItems()).EmptyText(), "No zakat was deducted in June 2024.");
    EXPECT_EQ(TReportRenderer(TReportTemplate::Parse(QString::fromLatin1(kListing)), none->GetDataItems()).EmptyText(),
        "There is nothing to show: the report has no rows for the values chosen.");

    TReportPreview preview;
    preview.resize(800, 600);
    preview.show();
    preview.SetReport(zakat, none);
    EXPECT_EQ(preview.PageCount(), 0);
    auto* page = preview.findChild<QLabel*>(QStringLiteral("lbPageImage"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text(), "No zakat was deducted in June 2024.");
    EXPECT_GT(page->width(), 200);
    EXPECT_EQ(preview.findChild<QLabel*>(QStringLiteral("lbPage"))->text(), "No pages");
    TOffscreenKit::SavePng(&preview, QStringLiteral("report-preview-no-rows"));
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    try {
        preview.SavePdf();
        ADD_FAILURE() << "nothing to save";
    } catch (const EUserError& e) {
        EXPECT_STREQ(e.what(), "No zakat was deducted in June 2024.");
    }
    EXPECT_TRUE(dialogs->FilesProposed().isEmpty()) << "nothing asked";
    const TReportBatchResult batch = TReportService::BatchExport(zakat, none->GetDataItems(), QString(), Dir.path());
    EXPECT_TRUE(batch.Written.isEmpty());
    EXPECT_EQ(batch.Lines(), QStringList { QStringLiteral("Nothing was written. No zakat was deducted in June 2024.") });

    // With rows: the page is drawn, and the file proposed is named for the
    // run the window is titled by.
    const auto some = TDataProcessor::Create<TMemoryDP>();
    some->Fill(2, 6);
    preview.SetReport(zakat, some);
    EXPECT_EQ(preview.PageCount(), 1);
    EXPECT_TRUE(page->text().isEmpty());
    preview.SetDocumentName(QStringLiteral("Income Tax EA Form - 2024"));
    dialogs->AnswerFile(Path(QStringLiteral("chosen.pdf")));
    EXPECT_EQ(QFileInfo(preview.SavePdf()).fileName(), "chosen.pdf");
    ASSERT_FALSE(dialogs->FilesProposed().empty());
    EXPECT_EQ(dialogs->FilesProposed().back(), "Income Tax EA Form - 2024.pdf");
}

// A line laid out once and drawn again is the line QPainter::drawText draws
// in its box, pixel for pixel, at any alignment and resolution; one that
// does not fit is clipped to its box as drawText clips it.
TEST_F(ReportFramework, ALineDrawnAgainIsTheLineDrawTextDraws)
{
    const struct {
        const char* Text;
        int Align;
        qreal Width;
        qreal Points;
        bool Bold;
        int Dpi;
    } cases[] = {
        { "Gross Remuneration Normal", Qt::AlignLeft, 60, 9, false, 96 },
        { "3,550.00", Qt::AlignRight, 20, 9, false, 96 },
        { "-", Qt::AlignRight, 20, 7, false, 105 },
        { "Mar", Qt::AlignHCenter, 20, 7, true, 115 },
        { "INCOME TAX LAMPIRAN 2", Qt::AlignLeft, 120, 13, true, 300 },
        { "Ng Siew Lan ", Qt::AlignRight, 40, 9, false, 96 },
        { "  Payable", Qt::AlignHCenter, 40, 9, false, 96 },
        { "முருகன் சுப்பிரமணியம்", Qt::AlignLeft, 70, 9, false, 96 },
        { "陈美玲", Qt::AlignRight, 30, 9, false, 144 },
        { "A name far too long for the narrow box it is given", Qt::AlignRight, 30, 9, false, 96 },
        { "Tab\tand break\nhere", Qt::AlignLeft, 60, 9, false, 96 },
    };
    TReportTextLines lines;
    for (const auto& c : cases) {
        QFont font;
        font.setFamilies({ QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Lohit Tamil") });
        font.setPointSizeF(c.Points);
        font.setBold(c.Bold);
        font.setStyleStrategy(QFont::PreferNoShaping);
        const QString text = QString::fromUtf8(c.Text);
        const QRectF box(13.3 * c.Dpi / 96, 7.7 * c.Dpi / 96, c.Width * c.Dpi / 25.4, 5 * c.Dpi / 25.4);
        const int flags = c.Align | Qt::AlignVCenter | Qt::TextSingleLine;
        const auto image = [&](bool again) {
            QImage page(qRound(box.right() + 40), qRound(box.bottom() + 20), QImage::Format_RGB32);
            page.setDotsPerMeterX(qRound(c.Dpi / 0.0254));
            page.setDotsPerMeterY(qRound(c.Dpi / 0.0254));
            page.fill(Qt::white);
            QPainter painter(&page);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(font);
            painter.setPen(Qt::black);
            if (!again) {
                painter.drawText(box, flags, text);
                return page;
            }
            // Laid out at the first draw, drawn again from the layout.
            for (int i = 0; i < 2; ++i) {
                page.fill(Qt::white);
                lines.Use(painter);
                lines.Draw(painter, box, flags, text);
            }
            return page;
        };
        EXPECT_EQ(image(true), image(false)) << c.Text << " at " << c.Dpi << " dpi";
    }
}

// The clerk turns a long report's pages by the buttons and by the page's
// number: the first page shows before the others are counted ("so far",
// Last not offered), the count goes on while he reads, and each page shown,
// at each zoom, is the one the report prints there.
TEST_F(ReportFramework, ThePreviewTurnsPagesByButtonsAndByNumberWhileTheyAreCounted)
{
    const int rows = 150000;
    TDataItems items;
    items.Add(QStringLiteral("Main"), ListingRows(rows));
    class TListingDP : public TDataProcessor {
    public:
        void Fill(TDataItems& from) { GetDataItems().Add(QStringLiteral("Main"), from.Get(QStringLiteral("Main"))); }
    };
    const auto dp = TDataProcessor::Create<TListingDP>();
    dp->Fill(items);
    const TReportTemplate listing = TReportTemplate::Parse(QString::fromLatin1(kListing));
    TReportRenderer renderer(listing, items);
    // 43 rows a page: 259 mm between the page band and the footer.
    const int pages = (rows + 42) / 43;

    TReportPreview preview;
    preview.resize(1000, 700);
    preview.show();
    preview.SetReport(listing, dp);
    auto* box = preview.findChild<QSpinBox*>(QStringLiteral("edPage"));
    auto* count = preview.findChild<QLabel*>(QStringLiteral("lbPage"));
    auto* image = preview.findChild<QLabel*>(QStringLiteral("lbPageImage"));
    const auto button = [&preview](const char* name) { return preview.findChild<QToolButton*>(QLatin1String(name)); };
    ASSERT_TRUE(box && count && image && button("btnFirstPage") && button("btnLastPage"));
    const auto shows = [&](int page) {
        EXPECT_EQ(preview.CurrentPage(), page);
        EXPECT_EQ(box->value(), page + 1);
        EXPECT_EQ(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32), renderer.PageImage(page, preview.Zoom() * 96 / 100))
            << "page " << page + 1 << " at " << preview.Zoom() << "%";
    };
    ASSERT_FALSE(preview.PagesCounted()) << rows << " rows are not laid out in the moment the first page takes";
    shows(0);
    EXPECT_EQ(count->text(), QStringLiteral("of %1 so far").arg(FormatFloat(QStringLiteral(",0"), Exact(preview.PagesKnown()))));
    EXPECT_EQ(box->maximum(), preview.PagesKnown());
    EXPECT_FALSE(button("btnFirstPage")->isEnabled() || button("btnPreviousPage")->isEnabled() || button("btnLastPage")->isEnabled());
    EXPECT_TRUE(button("btnNextPage")->isEnabled());

    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("3"));
    EXPECT_EQ(preview.CurrentPage(), 0) << "a page shows when its number is whole";
    QTest::keyClick(box, Qt::Key_Return);
    shows(2);
    button("btnNextPage")->click();
    shows(3);
    button("btnPreviousPage")->click();
    shows(2);
    preview.ZoomIn();
    shows(2);
    button("btnFirstPage")->click();
    shows(0);
    TOffscreenKit::SavePng(&preview, QStringLiteral("report-preview-counting"));

    QDeadlineTimer patience(120000);
    while (!preview.PagesCounted() && !patience.hasExpired())
        QCoreApplication::processEvents();
    ASSERT_TRUE(preview.PagesCounted());
    EXPECT_EQ(preview.PagesKnown(), pages);
    EXPECT_EQ(count->text(), QStringLiteral("of %1").arg(FormatFloat(QStringLiteral(",0"), Exact(pages))));
    ASSERT_TRUE(button("btnLastPage")->isEnabled());
    button("btnLastPage")->click();
    shows(pages - 1);
    EXPECT_FALSE(button("btnNextPage")->isEnabled() || button("btnLastPage")->isEnabled());
    EXPECT_TRUE(button("btnFirstPage")->isEnabled() && button("btnPreviousPage")->isEnabled());
    TOffscreenKit::SavePng(&preview, QStringLiteral("report-preview-last-page"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1234"));
    QTest::keyClick(box, Qt::Key_Return);
    shows(1233);
    EXPECT_EQ(preview.PageCount(), pages);
}

// What a text item shows: its field, or its literal with the fields it names
// filled in (one left empty takes the literal before it along), amounts with
// the sign turned, a month by its name, dates through a pattern, an account
// masked but for its last digits.
TEST_F(ReportFramework, TextsFillInTheFieldsTheyName)
{
    const IMemDataSetPtr row = TMemDataSet::New(QStringLiteral("Row"));
    row->AddFields({ NewFieldDef(QStringLiteral("PostCode"), TFieldType::String, 10), NewFieldDef(QStringLiteral("City"), TFieldType::String, 40),
        NewFieldDef(QStringLiteral("State"), TFieldType::String, 40), NewFieldDef(QStringLiteral("IC"), TFieldType::String, 20),
        NewFieldDef(QStringLiteral("Passport"), TFieldType::String, 20), NewFieldDef(QStringLiteral("Month"), TFieldType::Integer),
        NewFieldDef(QStringLiteral("Year"), TFieldType::Integer), NewFieldDef(QStringLiteral("Paid"), TFieldType::Date),
        NewFieldDef(QStringLiteral("EPF"), TFieldType::Decimal, 18, 2), NewFieldDef(QStringLiteral("Account"), TFieldType::String, 30) });
    row->Append();
    row->SetValue(0, QString());
    row->SetValue(1, QStringLiteral("Kuala Lumpur"));
    row->SetValue(2, QStringLiteral("Wilayah Persekutuan"));
    row->SetValue(3, QString());
    row->SetValue(4, QStringLiteral("A1234567"));
    row->SetValue(5, 3);
    row->SetValue(6, 2024);
    row->SetValue(7, TDateTime::EncodeDate(2024, 3, 28));
    row->SetValue(8, Currency::Parse(QStringLiteral("-585")));
    row->SetValue(9, QStringLiteral("5140-1234-5678"));
    row->Post();
    TDataItems items;
    items.Add(QStringLiteral("Row"), row);
    TReportRenderer renderer(TReportTemplate::Parse(QString::fromLatin1(kListing)), items);
    const auto text = [&](const char* literal, const char* field = "", const char* pattern = "", bool negate = false, int mask = 0,
                          std::vector<std::pair<QString, QString>> map = {}) {
        TReportItem item;
        item.Text = QString::fromUtf8(literal);
        item.Field = QString::fromLatin1(field);
        item.Pattern = QString::fromLatin1(pattern);
        item.Negate = negate;
        item.Mask = mask;
        item.Map = std::move(map);
        return renderer.ItemText(item);
    };
    const struct {
        QString Shown, Expected;
    } cases[] = {
        { text("{Row.PostCode} {Row.City}, {Row.State}"), "Kuala Lumpur, Wilayah Persekutuan" },
        { text("Reg. No. {Row.PostCode}"), "" },
        { text("{Row.IC|Row.Passport}"), "A1234567" },
        { text("{Row.Month:MMMM} {Row.Year}"), "March 2024" },
        { text("{Row.Paid}"), "28/03/2024" },
        { text("Paid on {Row.Paid:d MMMM yyyy}"), "Paid on 28 March 2024" },
        { text("{not a field} {Row.City}"), "{not a field} Kuala Lumpur" },
        { text("", "Row.EPF", ",0.00"), "-585.00" },
        { text("", "Row.EPF", ",0.00", true), "585.00" },
        { text("", "Row.Account", "", false, 4), "****-****-5678" },
        { text("", "Row.Month", "MMM"), "Mar" },
        // A heading by the year: the year's words, else those of "*".
        { text("{Row.Year}", "", "", false, 0, { { "2021", "SOCSO" }, { "*", "SOCSO+EIS" } }), "SOCSO+EIS" },
        { text("{Row.Year}", "", "", false, 0, { { "2024", "SOCSO+EIS" }, { "*", "SOCSO" } }), "SOCSO+EIS" },
        { text("", "Row.Year", "", false, 0, { { "2021", "SOCSO" } }), "2024" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Shown, c.Expected);
}

// A text marked as a code prints through the code rule its package sets
// (here: "----" as none), the first field of a chain that has a code chosen
// before the rule, so that a default code never gives way to the next
// field; a text not so marked prints the code as it is.
TEST_F(ReportFramework, ACodeMarkedTextPrintsThroughItsPackagesRule)
{
    const IMemDataSetPtr row = TMemDataSet::New(QStringLiteral("Row"));
    row->AddFields({ NewFieldDef(QStringLiteral("Branch"), TFieldType::String, 10), NewFieldDef(QStringLiteral("Department"), TFieldType::String, 10),
        NewFieldDef(QStringLiteral("Session"), TFieldType::String, 10) });
    row->Append();
    row->SetValue(0, QStringLiteral("----"));
    row->SetValue(1, QStringLiteral("ACC"));
    row->SetValue(2, QStringLiteral("OFFICE"));
    row->Post();
    TDataItems items;
    items.Add(QStringLiteral("Row"), row);
    const TReportTemplate parsed = TReportTemplate::Parse(QStringLiteral(
        R"(<report name="Codes"><band kind="master" height="5"><text x="0" y="0" w="20" h="5" field="Row.Branch" code="true"/></band></report>)"));
    ASSERT_TRUE(parsed.Bands.at(0).Items.at(0).Code);
    TReportRenderer renderer(parsed, items);
    const auto text = [&](const char* literal, const char* field, bool code) {
        TReportItem item;
        item.Text = QString::fromUtf8(literal);
        item.Field = QString::fromLatin1(field);
        item.Code = code;
        return renderer.ItemText(item);
    };
    TReportTemplates::SetCodeText([](const QString& code) { return code == QLatin1String("----") ? QString() : code; });
    const struct {
        QString Shown, Expected;
    } cases[] = {
        { text("", "Row.Branch", true), "" },
        { text("", "Row.Session", true), "OFFICE" },
        { text("", "Row.Branch", false), "----" },
        { text("{Row.Branch|Row.Department}", "", true), "" },
        { text("Dept {Row.Department}", "", true), "Dept ACC" },
        { text("{Row.Branch|Row.Department}", "", false), "----" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Shown, c.Expected);
    EXPECT_EQ(renderer.ItemText(parsed.Bands[0].Items[0]), "");
    TReportTemplates::SetCodeText(nullptr);
    EXPECT_EQ(renderer.ItemText(parsed.Bands[0].Items[0]), "----");
}

// A payslip's two columns: earnings on the left, deductions on the right as
// amounts (kept negative, written with the sign turned), each list as long
// as its own rows, and both totals on one line under the longer list. The
// names come back from the PDF as typed: no ligature hides "fi" from a
// search.
TEST_F(ReportFramework, ListsStandSideBySideWithTheirTotalsLevel)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    const char* const fields[] = { "Wages", "Allowance", "Overtime", "EPF", "PCB", "Gross", "Deducted" };
    for (const char* f : fields)
        main->AddField(NewFieldDef(QLatin1String(f), TFieldType::Decimal, 18, 2));
    main->AddField(NewFieldDef(QStringLiteral("Name"), TFieldType::String, 100));
    main->Append();
    const char* const amounts[] = { "3000", "200", "150", "-330", "0", "3350", "-330" };
    for (int i = 0; i < 7; ++i)
        main->SetValue(i, Currency::Parse(QString::fromLatin1(amounts[i])));
    main->SetValue(7, QStringLiteral("Siti Nur Afifah binti Hafiz"));
    main->Post();
    main->First();
    TDataItems items;
    items.Add(QStringLiteral("Main"), main);
    const TReportTemplate t = TReportTemplate::Parse(QString::fromLatin1(kSlip));
    ASSERT_EQ(t.Bands[1].Lists.size(), 2u);
    EXPECT_EQ(t.Bands[1].Lists[1].Totals.size(), 1u);
    const QString path = Path(QStringLiteral("slip.pdf"));
    TReportRenderer(t, items).WritePdf(path);
    const QStringList lines = ReportPdf::Text(path).split(u'\n');
    const auto lineOf = [&](const char* text) {
        for (const QString& line : lines)
            if (line.contains(QLatin1String(text)))
                return line.simplified();
        return QString();
    };
    EXPECT_EQ(lineOf("Gross Pay"), "Gross Pay 3,350.00 Total Deductions 330.00");
    EXPECT_EQ(lineOf("Basic Wages"), "Basic Wages 3,000.00 EPF 330.00");
    EXPECT_EQ(lineOf("Allowance"), "Allowance 200.00 Income Tax (PCB) 0.00");
    EXPECT_EQ(lineOf("Overtime"), "Overtime 150.00 Unpaid 150.00");
    EXPECT_FALSE(lineOf("Siti Nur Afifah binti Hafiz").isEmpty()) << lines.join(u'\n').toStdString();
    for (const char* negative : { "-330", "(330" })
        EXPECT_TRUE(lineOf(negative).isEmpty()) << negative;
    EXPECT_THROW(TReportTemplate::Parse(QStringLiteral("<report><band kind=\"lists\"><list>\n<circle/></list></band></report>")), EReportTemplateError);
}

// A picture a field holds, as large as its box lets it be in its own shape
// and centred there: a wide one leaves the box's top and bottom white. A row
// without a picture leaves its box empty; the PDF holds the one picture.
TEST_F(ReportFramework, AnImageFillsItsBoxInItsOwnShape)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddFields({ NewFieldDef(QStringLiteral("Name"), TFieldType::String, 40), NewFieldDef(QStringLiteral("Picture"), TFieldType::Blob) });
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(QColor(200, 0, 0));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(wide.save(&buffer, "PNG"));
    }
    for (const auto& [name, bytes] : { std::pair { QStringLiteral("With"), png }, std::pair { QStringLiteral("Without"), QByteArray() } }) {
        main->Append();
        main->SetValue(0, name);
        if (!bytes.isEmpty())
            main->SetValue(1, bytes);
        main->Post();
    }
    main->First();
    TDataItems items;
    items.Add(QStringLiteral("Main"), main);
    const TReportTemplate t = TReportTemplate::Parse(QStringLiteral(R"(<report name="Pictures" margin="10" master="Main">
  <band kind="master" height="60">
    <text x="0" y="0" w="100" h="6" field="Main.Name"/>
    <image x="0" y="8" w="100" h="50" field="Main.Picture"/>
  </band>
</report>)"));
    ASSERT_EQ(t.Bands[0].Items[1].ItemKind, TReportItem::Kind::Image);
    TReportRenderer renderer(t, items);
    const QImage page = renderer.PageImage(0, 100);
    ASSERT_FALSE(page.isNull());
    const auto at = [&](qreal xMm, qreal yMm) { return page.pixelColor(qRound(xMm * 100 / 25.4), qRound(yMm * 100 / 25.4)); };
    // The box of the first row is 100 by 50 mm from (10, 18); the picture
    // 100 by 25 mm in its middle.
    EXPECT_EQ(at(60, 43), QColor(200, 0, 0));
    EXPECT_EQ(at(11, 43), QColor(200, 0, 0));
    EXPECT_EQ(at(60, 22), QColor(Qt::white));
    EXPECT_EQ(at(60, 64), QColor(Qt::white));
    // The second row's box, 60 mm lower, stays white.
    EXPECT_EQ(at(60, 103), QColor(Qt::white));

    const QString path = Path(QStringLiteral("pictures.pdf"));
    renderer.WritePdf(path);
    const QStringList images = ReportPdf::Tool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path }).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(images.size(), 1) << images.join(u'\n').toStdString();
    EXPECT_TRUE(images.front().contains(QLatin1String(" 400   100 "))) << images.front().toStdString();
    EXPECT_TRUE(ReportPdf::Text(path).contains(QLatin1String("Without")));
}

// A text that wraps breaks into lines within its box from the top; one
// that does not stays on one line, centred in its height, cut at its box.
TEST_F(ReportFramework, AWrappedTextBreaksIntoLinesWithinItsBox)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddField(NewFieldDef(QStringLiteral("Name"), TFieldType::String, 10));
    main->Append();
    main->SetValue(0, QStringLiteral("x"));
    main->Post();
    TDataItems items;
    items.Add(QStringLiteral("Main"), main);
    const auto inked = [&](const char* wrap) {
        const TReportTemplate t = TReportTemplate::Parse(QStringLiteral(R"(<report name="Wrap" margin="10" master="Main" size="9">
  <band kind="master" height="40">
    <text x="0" y="0" w="30" h="30" %1>Gross salary wages or leave pay including overtime</text>
  </band>
</report>)")
                                                             .arg(QLatin1String(wrap)));
        EXPECT_EQ(t.Bands[0].Items[0].Wrap, QByteArray(wrap).contains("true"));
        const QImage page = TReportRenderer(t, items).PageImage(0, 100);
        // The rows and the rightmost column with ink, in millimetres of the page.
        int top = -1, bottom = -1, right = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    right = std::max(right, x);
                }
        const auto mm = [](int px) { return px * 25.4 / 100; };
        return std::tuple { mm(top), mm(bottom), mm(right) };
    };
    const auto [wrapTop, wrapBottom, wrapRight] = inked(R"(wrap="true")");
    EXPECT_LT(wrapTop, 12.5) << "from the top of its box";
    EXPECT_GT(wrapBottom - wrapTop, 8) << "three lines or more";
    EXPECT_LE(wrapRight, 40.5) << "within its 30 mm";
    const auto [lineTop, lineBottom, lineRight] = inked("");
    EXPECT_GT(lineTop, 20) << "centred in its 30 mm";
    EXPECT_LT(lineBottom - lineTop, 5) << "one line";
    EXPECT_LE(lineRight, 40.5);
}

TEST_F(ReportFramework, EveryProcessorRunByKeyIsChecked)
{
    const QString wages = QStringLiteral("{00000000-0000-0000-0000-00000000000A}");
    const QString tax = QStringLiteral("{00000000-0000-0000-0000-00000000000B}");
    const QString ea = QStringLiteral("{00000000-0000-0000-0000-00000000000C}");
    TDataProcessorRights::Register(QStringLiteral("T.Wages.DP"), wages);
    TDataProcessorRights::RegisterFamily(QStringLiteral("T.Tax."), tax);
    TDataProcessorRights::RegisterFamily(QStringLiteral("T.Tax.EA."), ea);
    TDataProcessorRights::RegisterNested(QStringLiteral("T.Bank.DP"));
    const auto session = [](QHash<QString, int> rights, bool all = false) {
        return std::make_shared<TDataSnapSession>(QStringLiteral("U"), std::move(rights), all);
    };
    TAccessRightItem_Repository none;
    const struct {
        const char* Key;
        QHash<QString, int> Rights;
        bool All;
        bool Allowed;
    } cases[] = {
        { "T.Wages.DP", {}, false, false },
        { "T.Wages.DP", { { wages, 1 } }, false, true },
        { "T.Tax.CP39.DP", { { tax, 1 } }, false, true },
        { "T.Tax.EA.2024.DP", { { tax, 1 } }, false, false }, // the longer family guards it
        { "T.Tax.EA.2024.DP", { { ea, 1 } }, false, true },
        { "T.Bank.DP", {}, false, true },                     // only ever run inside another
        { "T.Unknown.DP", {}, true, false },                   // nothing guards it: refused even with every right
    };
    for (const auto& c : cases) {
        const TAccessRight access(session(c.Rights, c.All), none);
        EXPECT_EQ(TDataProcessorRights::MayRun(QLatin1String(c.Key), access), c.Allowed) << c.Key;
        if (!c.Allowed) {
            EXPECT_THROW(TReportService::NewDataProcessor(QLatin1String(c.Key), access), EDataProcessorAccessDenied) << c.Key;
        }
    }
    for (const char* k : { "T.Wages.DP", "T.Tax.", "T.Tax.EA.", "T.Bank.DP" })
        TDataProcessorRights::UnRegister(QLatin1String(k));
    EXPECT_TRUE(TDataProcessorRights::RightOf(QStringLiteral("T.Wages.DP")).isEmpty());
}

// One PDF per employee; a file that cannot be written (a folder stands under
// the fifth name) stops the run there: the four before it stay and are
// listed, nothing partial or temporary is left, the rest are not written.
TEST_F(ReportFramework, BatchExportWritesOneFilePerValueAndStopsCleanly)
{
    TDataItems items;
    items.Add(QStringLiteral("Main"), ListingRows(10));
    const TReportTemplate t = TReportTemplate::Parse(QString::fromLatin1(kListing));

    const TReportBatchResult all = TReportService::BatchExport(t, items, QStringLiteral("Employee"), Dir.path());
    ASSERT_TRUE(all.Ok()) << all.Error.toStdString();
    EXPECT_EQ(all.Written.size(), 10);
    EXPECT_EQ(ReportPdf::Pages(Path(QStringLiteral("E07.pdf"))), 1);
    EXPECT_TRUE(ReportPdf::Text(Path(QStringLiteral("E07.pdf"))).contains(QLatin1String("Person 7")));
    EXPECT_FALSE(ReportPdf::Text(Path(QStringLiteral("E07.pdf"))).contains(QLatin1String("Person 8")));

    QTemporaryDir second;
    ASSERT_TRUE(QDir(second.path()).mkdir(QStringLiteral("E05.pdf")));
    const TReportBatchResult stopped = TReportService::BatchExport(t, items, QStringLiteral("Employee"), second.path());
    EXPECT_FALSE(stopped.Ok());
    EXPECT_EQ(stopped.FailedAt, "E05");
    EXPECT_EQ(stopped.Written, (QStringList { "E01.pdf", "E02.pdf", "E03.pdf", "E04.pdf" }));
    EXPECT_EQ(QDir(second.path()).entryList(QDir::Files | QDir::Hidden), (QStringList { "E01.pdf", "E02.pdf", "E03.pdf", "E04.pdf" }));
    EXPECT_TRUE(stopped.Lines().last().startsWith(QLatin1String("Failed at E05")));

    for (const QString& folder : { QString(), Path(QStringLiteral("gone")) }) {
        const TReportBatchResult refused = TReportService::BatchExport(t, items, QStringLiteral("Employee"), folder);
        EXPECT_FALSE(refused.Ok());
        EXPECT_TRUE(refused.Written.isEmpty());
    }
}

// Split by another field of the master (a branch): one file per branch with
// a page per row of it, the rows without a branch in a file of their own;
// a field the master lacks is refused before anything is written.
TEST_F(ReportFramework, BatchExportSplitsByAnyFieldOfTheMaster)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddFields({ NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 20), NewFieldDef(QStringLiteral("Name"), TFieldType::String, 100),
        NewFieldDef(QStringLiteral("Amount"), TFieldType::Decimal, 18, 2), NewFieldDef(QStringLiteral("Branch"), TFieldType::String, 10) });
    const char* const branches[] = { "HQ", "KL", "HQ", "" };
    for (int i = 1; i <= 4; ++i) {
        main->Append();
        main->SetValue(0, QStringLiteral("E%1").arg(i, 2, 10, QChar(u'0')));
        main->SetValue(1, QStringLiteral("Person %1").arg(i));
        main->SetValue(2, Currency::FromUnits(100 * i));
        main->SetValue(3, QString::fromLatin1(branches[i - 1]));
        main->Post();
    }
    main->First();
    TDataItems items;
    items.Add(QStringLiteral("Main"), main);
    const TReportTemplate t = TReportTemplate::Parse(QString::fromLatin1(kListing));

    const TReportBatchResult split = TReportService::BatchExport(t, items, QStringLiteral("Branch"), Dir.path());
    ASSERT_TRUE(split.Ok()) << split.Error.toStdString();
    EXPECT_EQ(split.Written, (QStringList { "HQ.pdf", "KL.pdf", "(none).pdf" }));
    const QString hq = ReportPdf::Text(Path(QStringLiteral("HQ.pdf")));
    EXPECT_TRUE(hq.contains(QLatin1String("Person 1")) && hq.contains(QLatin1String("Person 3")));
    EXPECT_FALSE(hq.contains(QLatin1String("Person 2")));
    EXPECT_TRUE(ReportPdf::Text(Path(QStringLiteral("(none).pdf"))).contains(QLatin1String("Person 4")));

    QTemporaryDir other;
    const TReportBatchResult refused = TReportService::BatchExport(t, items, QStringLiteral("NoSuchField"), other.path());
    EXPECT_FALSE(refused.Ok());
    EXPECT_TRUE(refused.Written.isEmpty());
    EXPECT_TRUE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // No split field: the report whole, in one file of its name.
    const TReportBatchResult whole = TReportService::BatchExport(t, items, QString(), other.path());
    ASSERT_TRUE(whole.Ok()) << whole.Error.toStdString();
    ASSERT_EQ(whole.Written, QStringList { t.Name + QStringLiteral(".pdf") });
    const QString all = ReportPdf::Text(QDir(other.path()).filePath(whole.Written[0]));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(all.contains(QStringLiteral("Person %1").arg(i))) << i;
}

// Values that would come to one file name get files of their own, named
// before anything is written, and the report says which were renamed.
TEST_F(ReportFramework, BatchExportNeverWritesTwoValuesIntoOneFile)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddFields({ NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 20), NewFieldDef(QStringLiteral("Name"), TFieldType::String, 100),
        NewFieldDef(QStringLiteral("Amount"), TFieldType::Decimal, 18, 2), NewFieldDef(QStringLiteral("Branch"), TFieldType::String, 10) });
    const char* const branches[] = { "KL/01", "PG/01", "", "(none)", "hq", "HQ", "KL-01", "../x" };
    const int count = int(std::size(branches));
    for (int i = 1; i <= count; ++i) {
        main->Append();
        main->SetValue(0, QStringLiteral("E%1").arg(i, 2, 10, QChar(u'0')));
        main->SetValue(1, QStringLiteral("Person %1").arg(i));
        main->SetValue(2, Currency::FromUnits(100 * i));
        main->SetValue(3, QString::fromLatin1(branches[i - 1]));
        main->Post();
    }
    main->First();
    TDataItems items;
    items.Add(QStringLiteral("Main"), main);
    const TReportTemplate t = TReportTemplate::Parse(QString::fromLatin1(kListing));

    const TReportBatchResult split = TReportService::BatchExport(t, items, QStringLiteral("Branch"), Dir.path());
    ASSERT_TRUE(split.Ok()) << split.Error.toStdString();
    const QStringList expected { "KL-01.pdf", "PG-01.pdf", "(none).pdf", "(none) (2).pdf", "hq.pdf", "HQ (2).pdf", "KL-01 (2).pdf", "..-x.pdf" };
    EXPECT_EQ(split.Written, expected);
    EXPECT_EQ(split.Renamed.size(), 3);
    EXPECT_TRUE(split.Renamed.join('\n').contains(QLatin1String("\"HQ\" is written as HQ (2).pdf"))) << split.Renamed.join('\n').toStdString();
    EXPECT_TRUE(split.Lines().join('\n').contains(QLatin1String("\"KL-01\" is written as KL-01 (2).pdf")));
    // Each file holds only its own value's rows, and nothing left the folder.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), count);
    for (int i = 0; i < count; ++i) {
        const QString text = ReportPdf::Text(Path(expected[i]));
        EXPECT_TRUE(text.contains(QStringLiteral("Person %1").arg(i + 1))) << expected[i].toStdString();
        for (int j = 0; j < count; ++j)
            if (j != i) {
                EXPECT_FALSE(text.contains(QStringLiteral("Person %1").arg(j + 1))) << expected[i].toStdString() << " holds Person " << j + 1;
            }
    }
}

// A template that names its run gives each file the value and the run, made
// safe for a file name; the plan says which of its files the folder holds.
TEST_F(ReportFramework, BatchFilesAreNamedByValueAndRun)
{
    TDataItems items;
    items.Add(QStringLiteral("Main"), ListingRows(3));
    const IMemDataSetPtr run = TMemDataSet::New(QStringLiteral("Run"));
    run->AddFields({ NewFieldDef(QStringLiteral("Year"), TFieldType::Integer), NewFieldDef(QStringLiteral("Month"), TFieldType::Integer),
        NewFieldDef(QStringLiteral("Title"), TFieldType::String, 60) });
    run->Append();
    run->SetValue(0, 2024);
    run->SetValue(1, 3);
    run->SetValue(2, QStringLiteral("Bonus: March/April *final*"));
    run->Post();
    items.Add(QStringLiteral("Run"), run);
    TReportTemplate t = TReportTemplate::Parse(QString::fromLatin1(kListing).replace(
        QStringLiteral("master=\"Main\">"), QStringLiteral("master=\"Main\" batchName=\"{Run.Year}-{Run.Month:00} {Run.Title}\">")));
    EXPECT_EQ(t.BatchName, "{Run.Year}-{Run.Month:00} {Run.Title}");

    const TReportBatchPlan plan = TReportService::PlanBatch(t, items, QStringLiteral("Employee"), Dir.path());
    ASSERT_TRUE(plan.Result.Ok());
    ASSERT_EQ(plan.Files.size(), 3u);
    EXPECT_EQ(plan.Files[0].Name, "E01 2024-03 Bonus- March-April -final-.pdf");
    EXPECT_TRUE(plan.Existing(Dir.path()).isEmpty());
    const TReportBatchResult written = TReportService::WriteBatch(t, items, plan, Dir.path());
    ASSERT_TRUE(written.Ok());
    EXPECT_EQ(written.Written.size(), 3);
    EXPECT_EQ(plan.Existing(Dir.path()).size(), 3);
    EXPECT_TRUE(ReportPdf::Text(Path(plan.Files[1].Name)).contains(QLatin1String("Person 2")));

    // Without a run in the template the value alone names the file.
    t.BatchName.clear();
    EXPECT_EQ(TReportService::PlanBatch(t, items, QStringLiteral("Employee"), Dir.path()).Files[2].Name, "E03.pdf");
    // Kept files are told, not claimed as written.
    TReportBatchResult kept;
    kept.Kept = QStringList { "E01.pdf" };
    EXPECT_TRUE(kept.Lines().last().startsWith(QLatin1String("Nothing was written"))) << kept.Lines().last().toStdString();
}

// The work runs off the GUI thread and its lines arrive in order, every one
// of them once however they batch; what it raises ends it, is shown, and
// reaches the caller.
TEST_F(ReportFramework, ProgressTextDialogShowsTheLinesOfWorkDoneOffTheGuiThread)
{
    const Qt::HANDLE gui = QThread::currentThreadId();
    Qt::HANDLE worker = nullptr;
    QStringList sent;
    for (int i = 1; i <= 20000; ++i)
        sent << QStringLiteral("line %1").arg(i);
    const QStringList lines = TProgressTextDialog::Run(QStringLiteral("Create File"), [&](IProgressSink& sink) {
        worker = QThread::currentThreadId();
        for (int i = 0; i < sent.size(); ++i) {
            sink.SetText(sent[i]);
            // Pauses now and then, so that the GUI thread takes some lines
            // while others are still coming.
            if (i % 5000 == 0)
                QThread::msleep(30);
        }
    });
    EXPECT_NE(worker, gui);
    ASSERT_EQ(lines.size(), sent.size());
    EXPECT_EQ(lines.first(), "line 1");
    EXPECT_EQ(lines.last(), "line 20000");
    EXPECT_TRUE(lines == sent);

    TProgressTextDialog dialog(QStringLiteral("Create File"));
    EXPECT_THROW(dialog.Execute([](IProgressSink& sink) {
        sink.SetText(QStringLiteral("[A]: OK"));
        throw EUserError(QStringLiteral("Disk full"));
    }),
        EUserError);
    EXPECT_EQ(dialog.Lines(), (QStringList { "[A]: OK", "Disk full" }));
    EXPECT_EQ(dialog.LinesOfWork(), 1) << "the log of the work stands over the failure's message";

    // A refusal before any work: the log holds its line alone, and is not
    // kept open over the message that tells it.
    TProgressTextDialog refused(QStringLiteral("Create File"));
    EXPECT_THROW(refused.Execute([](IProgressSink&) { throw EUserError(QStringLiteral("The employer's number is blank")); }), EUserError);
    EXPECT_EQ(refused.Lines(), QStringList { "The employer's number is blank" });
    EXPECT_EQ(refused.LinesOfWork(), 0);
}

// A line longer than the dialog is wide (a file saved with warnings into a
// deep folder) wraps within the box: nothing runs past its right edge for
// the user to scroll to, and the lines stay as they were sent.
TEST_F(ReportFramework, ProgressTextDialogWrapsALineLongerThanItsBox)
{
    TProgressTextDialog dialog(QStringLiteral("Create File"));
    const QStringList sent { QStringLiteral("[00003] Rajesh a/l Kumar: the EPF number is missing; the agency may refuse the record"),
        TProgressTextDialog::SavedLine(5, 0, QStringLiteral("/home/clerk/Documents/Syarikat Contoh Sdn Bhd/KWSP/2024/03/BORANG_A_MARCH_2024.TXT"), 1) };
    dialog.Execute([&](IProgressSink& sink) {
        for (const QString& line : sent)
            sink.SetText(line);
    });
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.Lines(), sent);
    const auto* box = dialog.findChild<QAbstractScrollArea*>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << "a line runs past the box";
    TOffscreenKit::SavePng(&dialog, QStringLiteral("progress-text-long-line"), dialog.size());
}

TEST_F(ReportFramework, SuccessIsNeverClaimedWithFailures)
{
    const struct {
        int Success, Errors;
        bool Claimed;
    } cases[] = { { 3, 0, true }, { 3, 1, false }, { 0, 2, false }, { 0, 0, false } };
    for (const auto& c : cases)
        EXPECT_EQ(TProgressTextDialog::SavedLine(c.Success, c.Errors, QStringLiteral("/x/A.txt")) == QLatin1String("File saved successfully."),
            c.Claimed)
            << c.Success << " " << c.Errors;
}

TEST_F(ReportFramework, FoldersStartAtHomeAndAnEmptyOneIsRefused)
{
    EXPECT_EQ(TFolderPicker::DefaultFolder(QString()), QDir::homePath());
    EXPECT_EQ(TFolderPicker::DefaultFolder(QStringLiteral("C:\\")), QDir::homePath());
    EXPECT_EQ(TFolderPicker::DefaultFolder(Dir.path()), Dir.path());
    EXPECT_THROW(TFolderPicker::Checked(QString()), EUserError);
    EXPECT_THROW(TFolderPicker::Checked(QStringLiteral("  ")), EUserError);
    EXPECT_THROW(TFolderPicker::Checked(Path(QStringLiteral("gone"))), EUserError);
    EXPECT_EQ(TFolderPicker::Checked(Dir.path()), Dir.path());

    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scope(dialogs);
    dialogs->AnswerFile(Dir.path());
    EXPECT_EQ(TFolderPicker::Choose(QStringLiteral("Batch Export"), QString()), Dir.path());
    EXPECT_TRUE(TFolderPicker::Choose(QStringLiteral("Batch Export"), QString()).isEmpty()); // cancelled
}

// --- A report printed by batches of employees ------------------------------

namespace {
// What the runs of the employees' processor saw.
struct TBatchLog {
    int MasterOnlyRuns = 0;
    std::vector<QStringList> Batches; // the employees each batch run was kept to
    int Held = 0, MostHeld = 0;       // employees whose rows are alive
    int Processors = 0, MostProcessors = 0;
};

// Five employees printed by name (E3, E1, E5, E2, E4), each with lines of
// detail; Chong (E5) has two pages of them.
class TBatchDP : public TDataProcessor {
public:
    struct TOptions {
        bool MasterOnly = true, Employee = true; // the parameters declared
        bool Reversed = false;                   // a batch's Main comes back the other way round
        QStringList Gone;                        // left out of the batch runs
        int FailAtBatch = 0;                     // this batch run (from 1) raises
        int Employees = 5;
        // A batch run not of the last employee takes this long, as a large
        // report's blocks do.
        int SlowBatchMs = 0;
    };
    TBatchDP(std::shared_ptr<TBatchLog> log, TOptions options)
        : FLog(std::move(log))
        , FOptions(std::move(options))
    {
        FLog->MostProcessors = std::max(FLog->MostProcessors, ++FLog->Processors);
    }
    ~TBatchDP() override
    {
        FLog->Held -= FHeld;
        --FLog->Processors;
    }
    static IDataProcessorPtr New(const std::shared_ptr<TBatchLog>& log) { return New(log, TOptions()); }
    static IDataProcessorPtr New(const std::shared_ptr<TBatchLog>& log, const TOptions& options)
    {
        auto p = std::make_shared<TBatchDP>(log, options);
        p->AfterConstruction();
        return p;
    }

protected:
    void CreateParams(TDataProcessorParams& params) override
    {
        TDataProcessor::CreateParams(params);
        if (FOptions.MasterOnly)
            params.Add(kDPMasterOnlyParam, TValueBoolean::New(false));
        if (FOptions.Employee)
            params.Add(kDPEmployeeListParam, TValueList::New());
    }
    void Cleanup() override
    {
        TDataProcessor::Cleanup();
        FLog->Held -= FHeld;
        FHeld = 0;
    }
    void DoExecute(const IDataProcessorBrokerPtr&) override
    {
        const bool masterOnly = GetParams().AsBoolean(kDPMasterOnlyParam);
        const QStringList asked = GetParams().AsCodes(kDPEmployeeListParam);
        if (masterOnly)
            ++FLog->MasterOnlyRuns;
        else {
            FLog->Batches.push_back(asked);
            if (int(FLog->Batches.size()) == FOptions.FailAtBatch)
                throw EUserError(QStringLiteral("The connection was lost"));
            if (FOptions.SlowBatchMs > 0 && !asked.contains(QStringLiteral("E4")))
                std::this_thread::sleep_for(std::chrono::milliseconds(FOptions.SlowBatchMs));
        }
        struct TPerson {
            const char* Code;
            const char* Name;
            int Lines;
        };
        const TPerson byName[] = { { "E3", "Aisyah", 3 }, { "E1", "Bala", 1 }, { "E5", "Chong", 60 }, { "E2", "Farid", 2 }, { "E4", "Gopal", 4 } };
        std::vector<TPerson> people;
        for (const TPerson& p : byName) {
            const QString code = QString::fromLatin1(p.Code);
            if (code.mid(1).toInt() <= FOptions.Employees && (asked.isEmpty() || asked.contains(code)) && (masterOnly || !FOptions.Gone.contains(code)))
                people.push_back(p);
        }
        if (FOptions.Reversed && !masterOnly)
            std::reverse(people.begin(), people.end());
        const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
        main->AddFields({ NewFieldDef(QStringLiteral("Code"), TFieldType::String, 10), NewFieldDef(QStringLiteral("Name"), TFieldType::String, 40) });
        const IMemDataSetPtr detail = TMemDataSet::New(QStringLiteral("Detail"));
        detail->AddFields({ NewFieldDef(QStringLiteral("Code"), TFieldType::String, 10), NewFieldDef(QStringLiteral("Line"), TFieldType::String, 40),
            NewFieldDef(QStringLiteral("Amount"), TFieldType::Decimal, 18, 2) });
        for (const TPerson& p : people) {
            main->Append();
            main->SetValue(0, QString::fromLatin1(p.Code));
            if (!masterOnly) {
                main->SetValue(1, QString::fromLatin1(p.Name));
                for (int line = 1; line <= p.Lines; ++line) {
                    detail->Append();
                    detail->SetValue(0, QString::fromLatin1(p.Code));
                    detail->SetValue(1, QStringLiteral("%1 line %2").arg(QString::fromLatin1(p.Name)).arg(line));
                    detail->SetValue(2, Currency::FromUnits(100 * line));
                    detail->Post();
                }
            }
            main->Post();
        }
        main->First();
        GetDataItems().Add(QStringLiteral("Main"), main);
        if (!masterOnly) {
            LinkDetail(detail, TDataSourceFactory::New(main), QStringLiteral("Code"), QStringLiteral("Code"));
            GetDataItems().Add(QStringLiteral("Detail"), detail);
            FHeld = int(people.size());
            FLog->MostHeld = std::max(FLog->MostHeld, FLog->Held += FHeld);
        }
    }

private:
    std::shared_ptr<TBatchLog> FLog;
    TOptions FOptions;
    int FHeld = 0;
};

const char* const kYearly = R"xml(<report name="Yearly Record" margin="10" master="Main" pagePerRecord="true" empty="No employee was paid this year.">
  <band kind="page" height="10"><text x="0" y="0" w="190" h="8" bold="true">Yearly Record</text></band>
  <band kind="master" height="8">
    <text x="0" y="0" w="30" h="8" field="Main.Code"/>
    <text x="30" y="0" w="100" h="8" field="Main.Name"/>
  </band>
  <band kind="detail" dataset="Detail" height="5">
    <text x="0" y="0" w="100" h="5" field="Detail.Line"/>
    <text x="120" y="0" w="50" h="5" field="Detail.Amount" pattern=",0.00" align="right"/>
  </band>
  <band kind="footer" height="6"><text x="0" y="0" w="190" h="6" align="center">Page {Report.Page}</text></band>
</report>)xml";

const QStringList kYearlyOrder = { "E3", "E1", "E5", "E2", "E4" };

// Each page's text, laid out as printed.
QStringList ReportPageTexts(const QString& path)
{
    QStringList pages;
    for (int page = 1; page <= ReportPdf::Pages(path); ++page)
        pages << ReportPdf::PageText(path, page);
    return pages;
}
} // namespace

struct TReportBatchCase {
    int Batch;
    bool Reversed;
    const char* Checks;
};

class ReportByBatches : public ReportFramework, public ::testing::WithParamInterface<TReportBatchCase> {
protected:
    const IDataProcessorBrokerPtr Broker = TDataProcessorBroker::New(nullptr);
    const TReportTemplate Yearly = TReportTemplate::Parse(QString::fromLatin1(kYearly));
};

// The PDF printed by batches is the one a print of every row makes, page for
// page and word for word, page numbers counting on across batches: one run
// settles the order, then each batch runs kept to its employees alone, the
// one before let go, and its rows print in the order of the whole.
TEST_P(ReportByBatches, ThePdfIsTheWholePrintsPageForPage)
{
    const TReportBatchCase c = GetParam();
    const auto wholeLog = std::make_shared<TBatchLog>();
    const IDataProcessorPtr whole = TBatchDP::New(wholeLog);
    whole->Execute(Broker);
    const QString wholePath = Path(QStringLiteral("whole.pdf"));
    ASSERT_EQ(TReportRenderer(Yearly, whole->GetDataItems()).WritePdf(wholePath), 6);
    const QStringList expected = ReportPageTexts(wholePath);
    ASSERT_EQ(expected.size(), 6);
    ASSERT_TRUE(expected[3].contains(QLatin1String("Page 4")) && expected[3].contains(QLatin1String("Chong line 60"))) << expected[3].toStdString();

    const auto log = std::make_shared<TBatchLog>();
    const QString path = Path(QStringLiteral("batches.pdf"));
    TBatchDP::TOptions options;
    options.Reversed = c.Reversed;
    EXPECT_EQ(WriteReportPdfByBatches([&] { return TBatchDP::New(log, options); }, Broker, Yearly, path, c.Batch), 6) << c.Checks;
    EXPECT_EQ(ReportPageTexts(path), expected) << c.Checks;
    EXPECT_TRUE(ReportPdf::Info(path).contains(QLatin1String("Yearly Record"))) << c.Checks;
    if (c.Batch == 3) { // the second page of the employee who ends a batch, as printed
        EXPECT_TRUE(ReportPdf::PagePng(path, 4, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("report-by-batches-page4"))));
    }

    EXPECT_EQ(log->MasterOnlyRuns, 1) << c.Checks;
    std::vector<QStringList> batches;
    for (qsizetype from = 0; from < kYearlyOrder.size(); from += c.Batch)
        batches.push_back(kYearlyOrder.mid(from, c.Batch));
    EXPECT_EQ(log->Batches, batches) << c.Checks;
    EXPECT_LE(log->MostHeld, c.Batch) << c.Checks;
    EXPECT_EQ(log->MostProcessors, 1) << c.Checks;
    EXPECT_EQ(log->Processors, 0) << c.Checks;
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList { "batches.pdf", "whole.pdf" })) << c.Checks;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReportByBatches,
    ::testing::Values(TReportBatchCase { 1, false, "one employee a batch" }, TReportBatchCase { 2, true, "batches run back to front, the last one short" },
        TReportBatchCase { 3, true, "the two-page employee at a batch's end" }, TReportBatchCase { 5, false, "one batch of everyone" },
        TReportBatchCase { 8, true, "a batch larger than the employees" }),
    [](const ::testing::TestParamInfo<TReportBatchCase>& info) {
        return "Batch" + std::to_string(info.param.Batch) + (info.param.Reversed ? "Reversed" : "");
    });

// A preview by batches draws the whole print's pages, numbers and all, in
// whatever order they are asked for, from blocks of employees run on its own
// thread (a page past those counted waits for the count), holding a few
// blocks at a time; an employee gone since the order was read is left out.
TEST_F(ReportByBatches, APreviewByBlocksDrawsTheWholePrintsPages)
{
    for (const bool gone : { false, true }) {
        SCOPED_TRACE(gone ? "Chong gone" : "everyone");
        TBatchDP::TOptions options;
        if (gone)
            options.Gone = QStringList { "E5" };
        const auto wholeLog = std::make_shared<TBatchLog>();
        const IDataProcessorPtr whole = TBatchDP::New(wholeLog, options);
        whole->Execute(Broker);
        TReportRenderer renderer(Yearly, whole->GetDataItems());
        const int pages = renderer.PageCount();
        ASSERT_EQ(pages, gone ? 4 : 6);
        const auto log = std::make_shared<TBatchLog>();
        {
            const IDataProcessorBrokerPtr broker = Broker;
            TReportBatchPages preview(Yearly, [log, options] { return TBatchDP::New(log, options); }, broker, [broker] { return broker; }, 2);
            EXPECT_EQ(preview.EmptyText(), "No employee was paid this year.");
            // The last page first, then the first, then back from the end.
            std::vector<int> order { pages - 1, 0 };
            for (int p = pages - 2; p > 0; --p)
                order.push_back(p);
            for (const int p : order)
                EXPECT_EQ(preview.Image(p, 60), renderer.PageImage(p, 60)) << "page " << p + 1;
            EXPECT_EQ(preview.Count(), pages);
            EXPECT_TRUE(preview.Counted());
            EXPECT_TRUE(preview.Image(pages, 60).isNull());
        }
        EXPECT_EQ(log->MasterOnlyRuns, 1);
        // Blocks of two (Aisyah and Bala, Chong and Farid, Gopal), or the
        // employee alone of a page far from the blocks held.
        for (const QStringList& batch : log->Batches)
            EXPECT_TRUE(batch == QStringList({ "E3", "E1" }) || batch == QStringList({ "E5", "E2" }) || batch == QStringList({ "E4" })
                || (batch.size() == 1 && QStringList({ "E1", "E2", "E3", "E5" }).contains(batch[0])))
                << batch.join(u',').toStdString();
        EXPECT_EQ(log->Processors, 0);
    }

    TBatchDP::TOptions none;
    none.Employees = 0;
    const auto emptyLog = std::make_shared<TBatchLog>();
    TReportBatchPages empty(Yearly, [&] { return TBatchDP::New(emptyLog, none); }, Broker, [this] { return Broker; });
    EXPECT_TRUE(empty.Counted());
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_TRUE(empty.Image(0, 60).isNull());
    EXPECT_TRUE(emptyLog->Batches.empty());
}

// The last pages of a preview by blocks are drawn before the count reaches
// them, from the last block run on its own, their numbers left out; once
// counted they are the whole print's, numbered, and the last block is not
// run again for the count. The window offers Last at once, turns back from
// the last page within that block and numbers it when the count is done.
TEST_F(ReportByBatches, TheLastPagesShowBeforeTheCountReachesThem)
{
    const auto wholeLog = std::make_shared<TBatchLog>();
    const IDataProcessorPtr whole = TBatchDP::New(wholeLog);
    whole->Execute(Broker);
    TReportRenderer renderer(Yearly, whole->GetDataItems());
    ASSERT_EQ(renderer.PageCount(), 6);
    const QImage numbered = renderer.PageImage(5, 60);
    renderer.SetPagesBefore(kReportPagesNotCounted);
    const QImage unnumbered = renderer.PageImage(5, 60);
    ASSERT_NE(numbered, unnumbered);

    TBatchDP::TOptions slow;
    slow.SlowBatchMs = 150;
    {
        // One employee a block: Gopal's (E4) is the last, of one page.
        const auto log = std::make_shared<TBatchLog>();
        const IDataProcessorBrokerPtr broker = Broker;
        TReportBatchPages preview(Yearly, [log, slow] { return TBatchDP::New(log, slow); }, broker, [broker] { return broker; }, 1);
        ASSERT_TRUE(preview.DrawsEnd());
        int endPages = -1;
        EXPECT_EQ(preview.EndImage(0, 60, endPages), unnumbered);
        EXPECT_EQ(endPages, 1);
        EXPECT_FALSE(preview.Counted()) << "the end waited for the count";
        EXPECT_TRUE(preview.EndImage(1, 60, endPages).isNull()) << "a page before the last block";
        EXPECT_EQ(preview.Count(), 6);
        EXPECT_EQ(preview.EndImage(0, 60, endPages), numbered);
        EXPECT_EQ(endPages, 6);
        EXPECT_EQ(preview.EndImage(5, 60, endPages), preview.Image(0, 60));
        EXPECT_EQ(std::count(log->Batches.begin(), log->Batches.end(), QStringList { "E4" }), 1) << "the last block run again for the count";
    }

    const auto log = std::make_shared<TBatchLog>();
    TReportPreview window;
    window.resize(1000, 700);
    window.show();
    window.SetReportByBatches(Yearly, [log, slow] { return TBatchDP::New(log, slow); }, Broker, [this] { return Broker; }, 1);
    const auto button = [&window](const char* name) { return window.findChild<QToolButton*>(QLatin1String(name)); };
    auto* status = window.findChild<QLabel*>(QStringLiteral("lbPage"));
    ASSERT_TRUE(status && button("btnLastPage"));
    ASSERT_FALSE(window.PagesCounted());
    EXPECT_TRUE(button("btnLastPage")->isEnabled()) << "Last waits for the count";
    button("btnLastPage")->click();
    EXPECT_EQ(window.PageFromEnd(), std::optional<int>(0));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("The last page; "))) << status->text().toStdString();
    EXPECT_FALSE(button("btnNextPage")->isEnabled() || button("btnLastPage")->isEnabled());
    EXPECT_TRUE(button("btnFirstPage")->isEnabled());
    TOffscreenKit::SavePng(&window, QStringLiteral("report-preview-by-blocks-last-counting"));
    QDeadlineTimer patience(60000);
    while (window.PageFromEnd() && !patience.hasExpired())
        QCoreApplication::processEvents();
    ASSERT_FALSE(window.PageFromEnd()) << "the page was not numbered once counted";
    EXPECT_EQ(window.CurrentPage(), 5);
    EXPECT_EQ(status->text(), QStringLiteral("of 6"));
    EXPECT_TRUE(button("btnPreviousPage")->isEnabled());
    TOffscreenKit::SavePng(&window, QStringLiteral("report-preview-by-blocks-last-counted"));
}

// An employee gone between the run of the order and his batch's is left
// out, the pages after his numbered on; a report without employees says why
// before anything is drawn, and writes no file.
TEST_F(ReportByBatches, AnEmployeeGoneIsLeftOutAndNoEmployeesDrawNothing)
{
    const auto log = std::make_shared<TBatchLog>();
    TBatchDP::TOptions gone;
    gone.Gone = QStringList { "E5" };
    const QString path = Path(QStringLiteral("gone.pdf"));
    EXPECT_EQ(WriteReportPdfByBatches([&] { return TBatchDP::New(log, gone); }, Broker, Yearly, path, 2), 4);
    const QStringList pages = ReportPageTexts(path);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_FALSE(pages.join(QString()).contains(QLatin1String("Chong")));
    for (const auto& [page, name] : { std::pair { 2, "Bala" }, std::pair { 3, "Farid" }, std::pair { 4, "Gopal" } }) {
        EXPECT_TRUE(pages[page - 1].contains(QLatin1String(name))) << page;
        EXPECT_TRUE(pages[page - 1].contains(QStringLiteral("Page %1").arg(page))) << pages[page - 1].toStdString();
    }

    TBatchDP::TOptions none;
    none.Employees = 0;
    const auto emptyLog = std::make_shared<TBatchLog>();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        try {
            PrintReportByBatches([&] { return TBatchDP::New(emptyLog, none); }, Broker, Yearly, writer);
            ADD_FAILURE() << "nothing to print";
        } catch (const EUserError& e) {
            EXPECT_STREQ(e.what(), "No employee was paid this year.");
        }
    }
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(emptyLog->MasterOnlyRuns, 1);
    EXPECT_TRUE(emptyLog->Batches.empty());
    EXPECT_THROW(WriteReportPdfByBatches([&] { return TBatchDP::New(emptyLog, none); }, Broker, Yearly, Path(QStringLiteral("none.pdf"))), EUserError);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "gone.pdf" });
}

// A batch export of a report that prints by batches: its plan is read from
// Main alone (one run, no employee's rows), and a report of one file (no
// split, or the per-employee split over a master without "Employee") is
// written by batches, the whole report's page for page; a split by a field
// of the rows runs the report whole for its files; a field the rows lack is
// refused before any employee's rows are read. The same exports without
// batches run the report whole once.
TEST_F(ReportByBatches, ABatchExportIsWrittenByBatchesWhenItIsOneFile)
{
    const auto wholeLog = std::make_shared<TBatchLog>();
    const IDataProcessorPtr whole = TBatchDP::New(wholeLog);
    whole->Execute(Broker);
    const QString wholePath = Path(QStringLiteral("whole.pdf"));
    ASSERT_EQ(TReportRenderer(Yearly, whole->GetDataItems()).WritePdf(wholePath), 6);

    struct TCase {
        const char* Split;
        bool ByBatches;
        QStringList Written;
        const char* Checks;
    };
    const TCase cases[] = {
        { "", true, { "Yearly Record.pdf" }, "no split: one file by batches" },
        { "Employee", true, { "Yearly Record.pdf" }, "per employee over a master without Employee: one file by batches" },
        { "Code", false, { "E3.pdf", "E1.pdf", "E5.pdf", "E2.pdf", "E4.pdf" }, "a file per code: the report run whole" },
        { "NoSuchField", true, {}, "a field the rows lack: refused, no employee's rows read" },
    };
    int folders = 0;
    for (const TCase& c : cases)
        for (const bool byBatches : { true, false }) {
            SCOPED_TRACE(std::string(c.Checks) + (byBatches ? ", by batches" : ", whole"));
            const QString folder = Path(QStringLiteral("export%1").arg(++folders));
            ASSERT_TRUE(QDir().mkpath(folder));
            const auto log = std::make_shared<TBatchLog>();
            TReportBatch batch(TBatchDP::New(log), nullptr, QString(), Yearly, QString::fromLatin1(c.Split), folder);
            if (byBatches)
                batch.ByBatches([log] { return TBatchDP::New(log); });
            batch.Run();
            const bool batched = byBatches && c.ByBatches;
            EXPECT_EQ(log->MasterOnlyRuns, byBatches ? 1 : 0);
            EXPECT_EQ(log->MostHeld, batched ? 0 : 5);
            const TReportBatchPlan& plan = batch.Plan();
            EXPECT_EQ(int(plan.Files.size()), int(c.Written.size()));
            const TReportBatchResult written = batch.Write();
            EXPECT_EQ(written.Written, c.Written);
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), c.Written.size());
            if (c.Written.isEmpty()) {
                EXPECT_FALSE(written.Ok());
                EXPECT_EQ(written.Error, "The report's Main rows have no field \"NoSuchField\" to split by");
                EXPECT_TRUE(log->Batches.empty() || !byBatches);
                continue;
            }
            EXPECT_TRUE(written.Ok()) << written.Error.toStdString();
            if (c.Written.size() == 1)
                EXPECT_EQ(ReportPageTexts(QDir(folder).filePath(c.Written[0])), ReportPageTexts(wholePath));
            else // Chong's two pages in his own file
                EXPECT_EQ(ReportPageTexts(QDir(folder).filePath(QStringLiteral("E5.pdf"))).size(), 2);
            EXPECT_EQ(log->Batches, batched ? std::vector<QStringList> { kYearlyOrder } : std::vector<QStringList> { QStringList() });
        }
}

// A batch that fails stops the file: no file where there was none, an
// earlier file of the name as it was, nothing hidden left behind.
TEST_F(ReportByBatches, AFailedBatchLeavesNoFileAndTheEarlierOneAsItWas)
{
    const QString earlier = Path(QStringLiteral("yearly.pdf"));
    {
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the earlier print");
    }
    TBatchDP::TOptions failing;
    failing.FailAtBatch = 2;
    for (const QString& name : { QStringLiteral("yearly.pdf"), QStringLiteral("fresh.pdf") }) {
        const auto log = std::make_shared<TBatchLog>();
        try {
            WriteReportPdfByBatches([&] { return TBatchDP::New(log, failing); }, Broker, Yearly, Path(name), 2);
            ADD_FAILURE() << "the second batch fails";
        } catch (const EUserError& e) {
            EXPECT_STREQ(e.what(), "The connection was lost");
        }
        EXPECT_EQ(log->Batches.size(), 2u);
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "yearly.pdf" }) << name.toStdString();
    }
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the earlier print");
}

// Only a processor that declares both parameters, over a template that
// carries nothing from one employee to the next, prints by batches.
TEST_F(ReportByBatches, OnlyAPagePerEmployeeWithoutTotalsPrintsByBatches)
{
    const auto band = [](const char* xml) {
        QString text = QString::fromLatin1(kYearly);
        text.replace(QLatin1String("</report>"), QLatin1String(xml) + QStringLiteral("\n</report>"));
        return text;
    };
    QString perRow = QString::fromLatin1(kYearly);
    perRow.replace(QLatin1String(R"(pagePerRecord="true")"), QLatin1String(R"(pagePerRecord="false")"));
    QString columns = QString::fromLatin1(kYearly);
    columns.replace(QLatin1String(R"(master="Main")"), QLatin1String(R"(master="Main" columns="C")"));
    QString otherMaster = QString::fromLatin1(kYearly);
    otherMaster.replace(QLatin1String(R"(master="Main")"), QLatin1String(R"(master="Detail")"));
    const struct {
        QString Xml;
        bool MasterOnly, Employee, Expected;
        const char* Checks;
    } cases[] = {
        { QString::fromLatin1(kYearly), true, true, true, "a page per employee, page and footer bands" },
        { band(R"(<band kind="summary" height="6"><text x="0" y="0" w="50" h="6" field="Detail.Amount" aggregate="sum"/></band>)"), true, true, false,
            "a summary totals every row" },
        { band(R"(<band kind="groupHeader" field="Main.Code" height="6"/>)"), true, true, false, "a group header" },
        { band(R"(<band kind="groupFooter" field="Main.Code" height="6"/>)"), true, true, false, "a group footer" },
        { band(R"(<band kind="columns" height="6"/>)").replace(QLatin1String(R"(master="Main")"), QLatin1String(R"(master="Main" columns="C")")), true, true,
            false, "columns" },
        { columns, true, true, false, "columns run on across pages" },
        { perRow, true, true, false, "rows run on from one employee to the next" },
        { otherMaster, true, true, false, "a master other than Main" },
        { QString::fromLatin1(kYearly), false, true, false, "no MasterOnly" },
        { QString::fromLatin1(kYearly), true, false, false, "no Employee list" },
    };
    for (const auto& c : cases) {
        TBatchDP::TOptions options;
        options.MasterOnly = c.MasterOnly;
        options.Employee = c.Employee;
        const IDataProcessorPtr dp = TBatchDP::New(std::make_shared<TBatchLog>(), options);
        EXPECT_EQ(ReportPrintsByBatches(*dp, TReportTemplate::Parse(c.Xml)), c.Expected) << c.Checks;
    }
}
