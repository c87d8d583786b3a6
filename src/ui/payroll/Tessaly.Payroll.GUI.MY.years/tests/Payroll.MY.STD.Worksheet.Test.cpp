// The PCB worksheets of the year screen packages, drawn through each
// package's own exports and resources: fixture worksheet documents give
// pages with the document's figures in their forms, the rows their
// residence, code and additional pay call for, and the captions of the
// language asked for; the packages name and carry the resources their year
// has (2023's switch in June, none of the flat-rate sheets before 2012,
// none at all in 2008's);
// the form shows the page, folds the computation and prints it as a PDF.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include "Dialog.Service.h"
#include "Offscreen.Kit.h"
#include "Payroll.Calc.MY.Year.h"
#include "Payroll.MY.STD.Viewer.h"
#include "Payroll.MY.STD.Worksheet.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Report.Pdf.h"

namespace {

// The worksheets of a year's package, found through its exports.
const TSTDWorksheetModule& STDPackage(int year) { return TSTDWorksheetModule::OfYearPackage(year); }

// A resident's March 2024 sheet, married, spouse not working, with additional
// pay and negative figures where the forms differ.
IXMLStdTypePtr STDFixture(bool resident, Currency yt)
{
    IXMLStdTypePtr s = Newstd();
    s->Set_Stdyear(2024);
    s->Set_Stdmonth(3);
    s->Set_Code(QStringLiteral("E0042"));
    s->Set_Name(QStringLiteral("Siti <Aminah> & Co"));
    s->Set_Resident(resident);
    s->Set_Maritalstatus(QStringLiteral("M"));
    s->Set_Spouseworking(false);
    s->Set_Disabled(true);
    s->Set_Spousedisabled(false);
    s->Set_Taxcategory(QStringLiteral("KA2"));
    s->Set_TC_1000_100(2);
    s->Set_TC_2000_100(1);
    s->Set_TC_2500_100(3);
    s->Set_TC_2500_050(1);
    s->Set_Y(24691.3400_cur);
    s->Set_K(2716.0000_cur);
    s->Set_AccK(2716.0000_cur);
    s->Set_AccTD1000(1500.0000_cur);
    s->Set_Y1(12345.6700_cur);
    s->Set_K1(1358.0000_cur);
    s->Set_RIM(12345.6700_cur);
    s->Set_EPF(1358.0000_cur);
    s->Set_Y2(12345.6700_cur);
    s->Set_K2N(0.0000_cur);
    s->Set_K2A(0.0000_cur);
    s->Set_Yt(yt);
    s->Set_Kt(yt.IsZero() ? Currency() : 1100.0000_cur);
    s->Set_BIK(0.0000_cur);
    s->Set_VOLA(0.0000_cur);
    s->Set_TD9700(250.5000_cur);
    s->Set_N(-3.0000_cur);
    s->Set_D(9000.0000_cur);
    s->Set_S(4000.0000_cur);
    s->Set_Du(0.0000_cur);
    s->Set_Su(0.0000_cur);
    s->Set_C(4000.0000_cur);
    s->Set_LP(1500.0000_cur);
    s->Set_LP1(250.5000_cur);
    s->Set_P(-1234.5600_cur);
    s->Set_M(100000.0000_cur);
    s->Set_R(0.2500_cur);
    s->Set_B(9400.0000_cur);
    s->Set_Z(0.0000_cur);
    s->Set_X(2468.0000_cur);
    s->Set_Zakat(10.0000_cur);
    s->Set_Levy(0.0000_cur);
    s->Set_Stdnormalraw(1523.4567_cur);
    s->Set_Stdnormal(1523.4500_cur);
    s->Set_Stdnormalnet(1513.4500_cur);
    s->Set_Stdnormalyear(7801.3000_cur);
    s->Set_TaxP(160234.5600_cur);
    s->Set_TaxM(100000.0000_cur);
    s->Set_TaxR(0.2500_cur);
    s->Set_TaxB(9400.0000_cur);
    s->Set_Taxyear(24458.6400_cur);
    s->Set_Stdadditional(2657.3400_cur);
    s->Set_Stdadjustment(-4183.2900_cur);
    s->Set_Stdnet(-12.5000_cur);
    return s;
}

QString STDPlainText(const QString& page)
{
    QTextDocument d;
    d.setHtml(TSTDWorksheet::Displayed(page, false));
    return d.toPlainText();
}

QString STDPage(int year, TSTD2009 method, const IXMLStdTypePtr& s, int language = 0, const QString& title = QStringLiteral("STD 2024"))
{
    const std::optional<QString> page = TSTDWorksheet::Page(STDPackage(year), title, method, s, language);
    if (!page)
        throw std::runtime_error("no worksheet");
    return *page;
}

QJsonObject STDJson(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).object(); }

} // namespace

// The fixture documents, resident and not, with and without additional pay:
// each line shows its figure in the form of its kind, and the rows follow
// the document.
TEST(STDWorksheet, TheComputerisedSheetShowsTheDocumentsFiguresInTheirForms)
{
    TOffscreenKit::App();
    const QString withAdditional = STDPlainText(STDPage(2024, std_Computerized, STDFixture(true, 3000.0000_cur)));
    const QString withoutAdditional = STDPlainText(STDPage(2024, std_Computerized, STDFixture(true, Currency())));
    const QString nonResident = STDPlainText(STDPage(2024, std_Computerized, STDFixture(false, 3000.0000_cur)));

    struct TCase {
        const char* Text;
        bool WithAdditional;
        bool WithoutAdditional;
        bool NonResident;
    };
    for (const TCase& c : {
             // The frame: code and name, the name escaped; residence, marital
             // status, disability and category for residents only.
             TCase { "INLAND REVENUE BOARD MALAYSIA PCB CALCULATOR", true, true, true },
             TCase { "MONTH 3 | YEAR 2024", true, true, true },
             TCase { "E0042", true, true, true },
             TCase { "Siti <Aminah> & Co", true, true, true },
             TCase { "Resident Status\nResident", true, true, false },
             TCase { "Resident Status\nNot", false, false, true },
             TCase { "Married and Spouse Not Working", true, true, false },
             TCase { "Disabled Individual\nYes", true, true, false },
             TCase { "Disabled Spouse\nNo", true, true, false },
             TCase { "Category\nKA2", true, true, false },
             // The children table: kinds 2000 and 2500 added in each column.
             TCase { "Studying at diploma level and above\n4\n1", true, true, true },
             TCase { "Below 18 years old\n2\n", true, true, true },
             // Amounts of the formula: two decimals, grouped, a leading minus.
             TCase { "Accumulated Remuneration, Benefit-In-Kind and Value Of Living Accomodation\n24,691.34", true, true, false },
             TCase { "P = [21,975.34 + (12,345.67 - 1,358.00) + [(12,345.67 - 0.00) * (3)] + (3,000.00 - 1,100.00)] - "
                     "(9,000.00 + 4,000.00 + 0.00 + 0.00 + 4,000.00 + 1,500.00 + 250.50)\n160,234.56",
                 true, false, false },
             TCase { "\n-1,234.56", true, true, false },
             // Differences and answers: parentheses when negative.
             TCase { "Net Accumulated Remuneration\n\n21,975.34", true, true, false },
             TCase { "15) Electric Vehicles\n250.50", true, true, false },
             TCase { "(k) Total Net Additional Remuneration [(i)-(j)]\n\n1,900.00", true, false, false },
             // Counts: whole numbers, parentheses when negative; rates three decimals.
             TCase { "n = Remaining working month in a year;\n(3)", true, true, false },
             TCase { "n + 1 = Remaining working month in a year including current month;\n(2)", true, true, false },
             TCase { "R = Percentage of tax rates;\n0.250", true, true, false },
             TCase { "Current Month PCB = [(-1,234.56 - 100,000.00) * 0.250 + (9,400.00) - (0.00 + 2,468.00)] / ((3) + 1) = 1,523.46\n1,523.45",
                 true, true, false },
             TCase { "Net PCB /PCB(A) = Current Month PCB - (10.00 + 0.00)\n1,513.45", true, true, false },
             // The steps after the first only with additional pay.
             TCase { "G.1. Net PCB Remuneration For A Year", true, true, false },
             TCase { "G.2. PCB For A Year:", true, false, false },
             TCase { "(2,468.00) + [1,523.45 * ((3) + 1)]\n7,801.30", true, false, false },
             TCase { "(160,234.56 - 100,000.00) * 0.250 + (9,400.00)\n24,458.64", true, false, false },
             TCase { "1,513.45 + 2,657.34\n4,170.79", true, false, false },
             TCase { "4,170.79 + -4,183.29\n(12.50)", true, false, false },
             // The result, negative in parentheses.
             TCase { "H. CALCULATION RESULT", true, true, false },
             TCase { "Total PCB for Month 3 Deductible (after been rounded to the nearest decimal point)\n(12.50)", true, true, true },
             // The non-resident's one step: the rate with three decimals.
             TCase { "D.1. PCB DEDUCTION", false, false, true },
             TCase { "[((12,345.67 - 1,358.00) + (3,000.00 - 1,100.00)) * 0.250]\n4,170.79", false, false, true },
             TCase { "E. CALCULATION RESULT", false, false, true },
             TCase { "Total Net Additional Remuneration\n\n1,900.00", false, false, true },
         }) {
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_EQ(withAdditional.contains(text), c.WithAdditional) << c.Text;
        EXPECT_EQ(withoutAdditional.contains(text), c.WithoutAdditional) << c.Text;
        EXPECT_EQ(nonResident.contains(text), c.NonResident) << c.Text;
    }
    // An empty code shows neither code nor name.
    IXMLStdTypePtr anonymous = STDFixture(true, Currency());
    anonymous->Set_Code(QString());
    const QString noCode = STDPlainText(STDPage(2024, std_Computerized, anonymous));
    EXPECT_FALSE(noCode.contains(QStringLiteral("Siti")));
    EXPECT_FALSE(noCode.contains(QStringLiteral("Code\n")));
    EXPECT_TRUE(noCode.contains(QStringLiteral("Resident Status\nResident")));
}

// The schedule sheet and the flat-rate sheets: their own lines and formulas
// over the same document.
TEST(STDWorksheet, EachMethodDrawsItsOwnSheet)
{
    TOffscreenKit::App();
    const IXMLStdTypePtr s = STDFixture(true, 3000.0000_cur);
    struct TCase {
        TSTD2009 Method;
        std::vector<const char*> Shows;
        std::vector<const char*> Lacks;
    };
    for (const TCase& c : {
             TCase { std_TableFormula,
                 { "F.1. PCB on net normal remuneration", "Children (Own/Step/Adopted)\n0", "Net normal remuneration\n10,987.67",
                     "F.6. TOTAL PCB DEDUCTIBLE:", "G. CALCULATION RESULT", "Resident Status\nResident" },
                 { "Disabled Individual", "Electric Vehicles", "H. CALCULATION RESULT" } },
             TCase { std_ReturnExpertProgram,
                 { "PCB (A) = [((PR-T)-(Z+X))/(n+1)]-Current month Zakat", "T = Individual or spouse rebate (if applicate);\n9,400.00",
                     "[(-1,234.56 * 0.250 - 9,400.00) - (0.00 + 2,468.00)]", "CS = PR - T", "(160,234.56 * 0.250) - 9,400.00\n24,458.64",
                     "Total accumulated Zakat/Levy paid" },
                 { "M = Amount of first chargeable income" } },
             TCase { std_KnowledgeWorker_IRDA,
                 { "T = Individual or spouse rebate (if any);\n9,400.00", "CS = PR\n", "(160,234.56 * 0.250)\n24,458.64" }, { "M = Amount of first" } },
             TCase { std_CSuite,
                 { "PCB (A) = [((PR)-(Z+X))/(n+1)]-Current month Zakat", "[(-1,234.56 * 0.250) - (0.00 + 2,468.00)]", "(160,234.56 * 0.250)\n24,458.64" },
                 { "\nT = ", "\nB = ", "M = Amount of first" } },
         }) {
        const QString text = STDPlainText(STDPage(2024, c.Method, s));
        for (const char* shown : c.Shows)
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << c.Method << ": " << shown;
        for (const char* lacking : c.Lacks)
            EXPECT_FALSE(text.contains(QString::fromUtf8(lacking))) << c.Method << ": " << lacking;
    }
}

// Each year lists its own relief lines in its own order and numbering, with
// the totals under the number after the last; the knowledge-worker sheet
// names the rebate only from 2022.
TEST(STDWorksheet, EachYearListsItsOwnReliefLines)
{
    TOffscreenKit::App();
    const IXMLStdTypePtr s = STDFixture(true, Currency());
    s->Set_TD6001(120.0000_cur);
    s->Set_AccTD7000(2400.0000_cur);
    struct TCase {
        int Year;
        TSTD2009 Method;
        std::vector<const char*> Shows;
        std::vector<const char*> Lacks;
    };
    for (const TCase& c : {
             TCase { 2020, std_Computerized,
                 { "1) Medical expenses for own parents certified by medical practitioner; or\n0.00\n\nParental care (Father)\n0.00\n\nParental care (Mother)",
                     "8a) Life insurance premium for retired civil servant\n120.00", "14) Fees paid to child care centres and kindergartens\n0.00\n\n"
                                                                                      "Total Current Month Deduction" },
                 { "Self improvement course", "Vaccination", "Sport", "Domestic Tourism", "Electric Vehicles" } },
             TCase { 2022, std_Computerized,
                 { "9a) Life insurance premium for retired civil servant\n120.00", "13b) Purchase of personal computer, smartphone and tablet",
                     "17) Electric Vehicles\n250.50\n\nTotal Current Month Deduction" },
                 { "Parental care" } },
             TCase { 2011, std_Computerized,
                 { "11) i. Life insurance premium; and\nii. any excess from the deferred annuity premium which is exceeding RM1,000",
                     "15) Interest on Housing Loan\n2,400.00\n\nTotal Accumulated Deductions", "7) Purchase of personal computer for individual" },
                 { "Electric Vehicles", "11a)" } },
             TCase { 2012, std_Computerized, { "11) Life insurance premium\n0.00", "14) Subscription Fee of Internet Broadband" }, { "ii. any excess" } },
             TCase { 2021, std_KnowledgeWorker_IRDA, { "PCB (A) = [((PR)-(Z+X))/(n+1)]-Current month Zakat", "16) Domestic Tourism" }, { "\nT = " } },
             TCase { 2022, std_KnowledgeWorker_IRDA, { "PCB (A) = [((PR-T)-(Z+X))/(n+1)]-Current month Zakat", "\nT = Individual or spouse rebate (if any);" }, {} },
         }) {
        const QString text = STDPlainText(STDPage(c.Year, c.Method, s));
        for (const char* shown : c.Shows)
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << c.Year << ": " << shown;
        for (const char* lacking : c.Lacks)
            EXPECT_FALSE(text.contains(QString::fromUtf8(lacking))) << c.Year << ": " << lacking;
    }
    // The stored texts keep the labels' spacing of their year.
    const QJsonObject y2020 = STDJson(STDPackage(2020).Resource(QStringLiteral("PAYROLL_MY_STD_ENG")));
    EXPECT_EQ(y2020.value(QStringLiteral("mth_dec_wages_6")).toString(), QStringLiteral("6)  Net deposit in Skim Simpanan Pendidikan Nasional (SSPN)"));
    EXPECT_EQ(y2020.value(QStringLiteral("accum_wages_11")).toString(), QStringLiteral("7) Payment of alimony to former wife"));
    EXPECT_EQ(y2020.value(QStringLiteral("accum_wages_5_2")).toString(), QStringLiteral("Parental care (Mother)"));
    EXPECT_EQ(y2020.value(QStringLiteral("mth_dec_wages_15")).toString(), QStringLiteral("Total Current Month Deduction"));
    const QJsonObject y2022 = STDJson(STDPackage(2022).Resource(QStringLiteral("PAYROLL_MY_STD_MSL")));
    EXPECT_EQ(y2022.value(QStringLiteral("accum_wages_22")).toString(), QStringLiteral("Jumlah Potongan Terkumpul"));
    EXPECT_EQ(y2022.value(QStringLiteral("mth_dec_wages_3_1")).toString(), QStringLiteral("3a) Kursus Kemajuan Diri"));
}

// The relief lines of a year's worksheets are the reliefs of its calculator:
// from 2013 to 2019 and in 2023 the same codes in the calculator's order, in
// the other years the same codes in the order of their own sheets; every
// sheet of the computerised family lists them, in each stored version.
TEST(STDWorksheet, EachYearsReliefLinesAreItsCalculatorsReliefs)
{
    // The codes of the month's relief lines, in the order the style sheet
    // reads them (the accumulated lines read "acc.TD.<code>").
    const auto linesOf = [](const QByteArray& xsl) {
        QStringList codes;
        static const QRegularExpression month(QStringLiteral("sum\\(TD\\.(\\d{4})\\)"));
        for (const QRegularExpressionMatch& m : month.globalMatch(QString::fromUtf8(xsl)))
            if (!codes.contains(m.captured(1)))
                codes << m.captured(1);
        return codes;
    };
    for (int year = 2010; year <= TPayrollProcessorFactory::LastYear; ++year) {
        QStringList calculator;
        for (const TPayrollCalculatorRelief& r : TPayrollCalculatorYear::Of(year).Reliefs)
            calculator << r.Code.mid(3);
        const bool calculatorsOrder = (year >= 2013 && year <= 2019) || year == 2023;
        QStringList sheets { QStringLiteral("PAYROLL_MY_STD_XSL") };
        if (year >= 2012)
            sheets << QStringLiteral("PAYROLL_MY_STD_RETURN_EXPERT_PROGRAM_XSL") << QStringLiteral("PAYROLL_MY_STD_KNOWLEDGE_WORKER_IRDA_XSL");
        if (year >= 2023)
            sheets << QStringLiteral("PAYROLL_MY_STD_CSUITE_XSL");
        if (year == 2023)
            sheets << QStringLiteral("PAYROLL_MY_STD_XSL_202301") << QStringLiteral("PAYROLL_MY_STD_KNOWLEDGE_WORKER_IRDA_XSL_202301");
        for (const QString& name : sheets) {
            QStringList sheet = linesOf(STDPackage(year).Resource(name));
            QStringList expected = calculator;
            if (!calculatorsOrder) {
                sheet.sort();
                expected.sort();
            }
            EXPECT_EQ(sheet.join(' ').toStdString(), expected.join(' ').toStdString()) << year << " " << name.toStdString();
        }
    }

    // Each line's text, labelled in its year's numbering, over the figure of
    // its code, and the totals under the number after the last line; the
    // rebates name no levy where the calculator has none (2013 to 2019).
    TOffscreenKit::App();
    const IXMLStdTypePtr s = STDFixture(true, Currency());
    s->Set_TD6001(120.0000_cur);
    s->Set_TD3500(35.0000_cur);
    s->Set_TD8000(80.0000_cur);
    s->Set_AccTD7000(2400.0000_cur);
    struct TCase {
        int Year;
        std::vector<const char*> Shows;
        std::vector<const char*> Lacks;
    };
    for (const TCase& c : {
             TCase { 2013,
                 { "6) Purchase of books/magazines/journals/similar publications (except newspaper and banned reading material) for self, spouse or "
                   "child\n35.00",
                     "14) Interest on Housing Loan\n2,400.00\n\nTotal Accumulated Deductions", "14) Interest on Housing Loan\n0.00\n\nTotal Current Month Deduction" },
                 { "Parental care", "SOCSO", "Electric Vehicles", "Lifestyle", "Subscription Fee of Internet Broadband", "Departure levy" } },
             TCase { 2016,
                 { "1) Medical expenses for own parents certified by medical practitioner; or\n0.00\n\nParental care (Father)\n0.00\n\nParental care (Mother)",
                     "15) SOCSO Contribution\n80.00\n\nTotal Current Month Deduction" },
                 { "Electric Vehicles", "Lifestyle", "Departure levy" } },
             TCase { 2018,
                 { "8) Life insurance premium\n0.00", "11) Interest on Housing Loan\n0.00", "15) Fees paid to child care centres and kindergartens\n0.00\n\n"
                                                                                         "Total Current Month Deduction" },
                 { "retired civil servant", "Book", "Electric Vehicles", "Departure levy" } },
             TCase { 2019,
                 { "8a) Life insurance premium for retired civil servant\n120.00", "8b) Life insurance premium for other than retired civil servant",
                     "11) SOCSO Contribution\n80.00", "14) Fees paid to child care centres and kindergartens\n0.00\n\nTotal Current Month Deduction" },
                 { "Housing Loan", "Electric Vehicles", "Domestic Tourism", "Departure levy" } },
             TCase { 2023,
                 { "7a) Life insurance premium for other than retired civil servant\n0.00\n\n7b) Life insurance premium for retired civil servant\n120.00\n\n7c) Voluntary EPF",
                     "4c) Intervention expenditure for children learning disabilities", "Departure levy imposed on outbound air passenger", "15) Electric Vehicles\n250.50\n\nTotal Current Month Deduction" },
                 { "Full medical examination for own parents", "Dental", "Parental care" } },
         }) {
        const QString text = STDPlainText(STDPage(c.Year, std_Computerized, s));
        for (const char* shown : c.Shows)
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << c.Year << ": " << shown;
        for (const char* lacking : c.Lacks)
            EXPECT_FALSE(text.contains(QString::fromUtf8(lacking))) << c.Year << ": " << lacking;
    }
}

// Up to 2012 the sheets name the pass holders' fee or levy beside the zakat
// (the non-resident's one rate less it), put the EPF limit at RM6,000.00,
// and in 2010 and 2011 show every negative figure in parentheses and know
// no disabled deductions; 2009's computerised sheet is the short one.
TEST(STDWorksheet, TheSheetsUpTo2012NameTheFeeAndTheirOwnLimits)
{
    TOffscreenKit::App();
    const IXMLStdTypePtr resident = STDFixture(true, 3000.0000_cur);
    const IXMLStdTypePtr nonResident = STDFixture(false, Currency());
    nonResident->Set_Levy(50.0000_cur);
    struct TCase {
        int Year;
        TSTD2009 Method;
        IXMLStdTypePtr Document;
        std::vector<const char*> Shows;
        std::vector<const char*> Lacks;
    };
    for (const TCase& c : {
             TCase { 2011, std_Computerized, resident,
                 { "Zakat or Fee\n10.00", "Fee/Levy Paid By Study Pass Holder, Visit Pass (Temporary Work)",
                     "PCB (A) = [((P-M)*R+B-(Z+X))/(n+1)]-Current month Zakat/Fee/Levy", "[[RM6,000 (limited) -",
                     "EPF, life insurance and annuity scheme premium on the current month's remuneration, not exceding RM6,000.00 per year;",
                     "D = Deduction for individual of RM9,000.00;", "Total accumulated Zakat/Fee/Levy paid", "\n(1,234.56)\n", "4,170.79 + (4,183.29)" },
                 { "Du = ", "RM4,000", "-1,234.56" } },
             TCase { 2012, std_Computerized, resident,
                 { "Zakat or Fee", "Du = Deduction for disable individual;", "EPF and life insurance on the current month's remuneration", "\n-1,234.56\n",
                     "D = Deduction for individual;" },
                 { "RM9,000.00", "annuity scheme" } },
             TCase { 2011, std_Computerized, nonResident,
                 { "C. CURRENT MONTH REBATE INFORMATION\nAMOUNT (RM)\nFee/Levy Paid By Study Pass Holder, Visit Pass (Temporary Work)\n50.00",
                     "PCB = [(Monthly Remuneration + Total Additional Remuneration) * R - Current Month Fi/levy]",
                     "[((12,345.67 - 1,358.00) + (0.00 - 0.00)) * 0.250 - 50.00]" },
                 { "Zakat or Fee" } },
             TCase { 2012, std_KnowledgeWorker_IRDA, resident, { "PCB (A) = [((PR)-(Z+X))/(n+1)]-Current month Zakat/Fee/Levy" }, { "\nT = " } },
             TCase { 2010, std_TableFormula, resident, { "not exceeding RM6,000.00 per year;", "\nZakat\n10.00" }, { "RM4,000", "Zakat or Fee" } },
             TCase { 2013, std_Computerized, resident, { "\nZakat\n10.00", "RM4,000.00", "Du = " }, { "Zakat or Fee", "Fee/Levy", "RM6,000" } },
             // 2009's shorter sheet: no code, children table or relief lines,
             // the steps of additional pay whatever Yt holds.
             TCase { 2009, std_Computerized, STDFixture(true, Currency()),
                 { "Resident Status\nResident", "Children (Own/Step/Adopted)\n0", "Accumulated EPF and life insurance\n2,716.00",
                     "Current Month Remuneration (Y1)\n12,345.67", "Total Net Current Month Remuneration\n\n10,987.67",
                     "D. CURRENT MONTH DEDUCTION\n(RM)\nAMOUNT (RM)\nTotal Current Month Deduction\n\n250.50",
                     "Other Accumulated Deduction (not inlcluding individual/disabled spouse/life insurance deduction)\n\n1,500.00",
                     "Total accumulated Fee/Levy paid", "D = Deduction for individual of RM8,000.00;", "G.2. PCB For A Year:" },
                 { "E0042", "100%", "Electric Vehicles", "Medical expenses", "Benefit-In-Kind (BIK)" } },
             TCase { 2013, std_Computerized, nonResident, { "[((12,345.67 - 1,358.00) + (0.00 - 0.00)) * 0.250]" }, { "Fi/levy", "Fee/Levy" } },
         }) {
        const QString text = STDPlainText(STDPage(c.Year, c.Method, c.Document));
        for (const char* shown : c.Shows)
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << c.Year << " " << c.Method << ": " << shown;
        for (const char* lacking : c.Lacks)
            EXPECT_FALSE(text.contains(QString::fromUtf8(lacking))) << c.Year << " " << c.Method << ": " << lacking;
    }
}

// The method picks the sheet for a resident; a non-resident always gets the
// computerised sheet's own form; methods without a sheet are refused.
TEST(STDWorksheet, TheMethodAndResidenceChooseTheSheet)
{
    TOffscreenKit::App();
    for (TSTD2009 method : { std_None, std_Formula, std_ReturnExpertProgram, std_TableFormula })
        EXPECT_TRUE(STDPlainText(STDPage(2024, method, STDFixture(false, Currency()))).contains(QStringLiteral("D.1. PCB DEDUCTION"))) << method;
    for (int method : { 0, 2, 7 }) {
        try {
            STDPage(2024, TSTD2009(method), STDFixture(true, Currency()));
            ADD_FAILURE() << method;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("STD method (%1) is not supported").arg(method));
        }
    }
    // 2010 has no C-suite exports: nothing, and the document keeps its
    // language; it names returning-expert resources it does not carry.
    const IXMLStdTypePtr s = STDFixture(true, Currency());
    EXPECT_FALSE(TSTDWorksheet::Page(STDPackage(2010), QStringLiteral("t"), std_CSuite, s, 0).has_value());
    EXPECT_EQ(s->Get_Language(), QString());
    try {
        STDPage(2010, std_ReturnExpertProgram, s);
        ADD_FAILURE() << "2010 drew a returning-expert sheet";
    } catch (const EResourceNotFound& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("PAYROLL_MY_STD_RETURN_EXPERT_PROGRAM_ENG"))) << e.Message().toStdString();
    }
    EXPECT_TRUE(STDPlainText(STDPage(2010, std_Computerized, s)).contains(QStringLiteral("G.1.")));
}

// English and Malay: the same figures and rows, the captions of the language
// asked for, the document keeping the last text; the title escaped, every
// ":title" replaced and the inserted one not searched again.
TEST(STDWorksheet, TheLanguageAndTitleFillThePage)
{
    TOffscreenKit::App();
    const IXMLStdTypePtr s = STDFixture(true, 3000.0000_cur);
    const QString english = STDPage(2024, std_Computerized, s, 0, QStringLiteral("STD <2024> & :title"));
    EXPECT_TRUE(s->Get_Language().contains(QStringLiteral("INLAND REVENUE BOARD")));
    const QString malay = STDPage(2024, std_Computerized, s, 1);
    EXPECT_TRUE(s->Get_Language().contains(QStringLiteral("KALKULATOR PCB")));
    EXPECT_TRUE(english.contains(QStringLiteral("<title>STD &lt;2024&gt; &amp; :title</title>"))) << english.left(300).toStdString();
    EXPECT_EQ(english.count(QStringLiteral(":title")), 1);
    EXPECT_FALSE(english.contains(QStringLiteral("<span data-caption")));
    const QString en = STDPlainText(english);
    const QString ms = STDPlainText(malay);
    EXPECT_TRUE(ms.contains(QStringLiteral("G. PENGIRAAN PCB")));
    EXPECT_TRUE(ms.contains(QStringLiteral("H. HASIL PENGIRAAN")));
    EXPECT_FALSE(ms.contains(QStringLiteral("CALCULATION RESULT")));
    // Same figures in the same order.
    static const QRegularExpression figure(QStringLiteral("\\(?-?[0-9][0-9,]*\\.[0-9]{2,3}\\)?"));
    QStringList enFigures, msFigures;
    for (auto it = figure.globalMatch(en); it.hasNext();)
        enFigures << it.next().captured();
    for (auto it = figure.globalMatch(ms); it.hasNext();)
        msFigures << it.next().captured();
    EXPECT_GT(enFigures.size(), 60);
    EXPECT_EQ(enFigures, msFigures);
    // A caption holding the placeholder takes the title too.
    EXPECT_EQ(TSTDWorksheet::Finish(QStringLiteral("<title>:title</title><span data-caption=\"a\"></span>"), R"({"a":"x :title y"})", QStringLiteral("T&")),
        QStringLiteral("<title>T&amp;</title><span>x T&amp; y</span>"));
}

// What each package names and carries: the English and Malay texts of a
// sheet have the same keys and begin with "title", every style sheet has one
// ":title", 2023 switches three methods in June, and packages before 2012
// carry no flat-rate sheets.
TEST(STDWorksheetPackages, EachYearNamesAndCarriesItsSheets)
{
    using TLanguage = const char* (*)(int, int, int);
    using TStyleSheet = const char* (*)(int, int);
    const char* methods[] = { "ScheduleTableFormula", "Computerized", "ReturnExpertProgram", "KnowledgeWorkerIRDA", "CSuite" };
    for (int year = 2009; year <= TPayrollProcessorFactory::LastYear; ++year) {
        const TSTDWorksheetModule& module = STDPackage(year);
        for (const char* method : methods) {
            const auto language = reinterpret_cast<TLanguage>(module.Export((std::string("NewResourceLanguage_") + method).c_str()));
            const auto styleSheet = reinterpret_cast<TStyleSheet>(module.Export((std::string("NewResourceXSL_") + method).c_str()));
            const bool exported = std::string(method) != "CSuite" || year >= 2023;
            ASSERT_EQ(language != nullptr, exported) << year << method;
            ASSERT_EQ(styleSheet != nullptr, exported) << year << method;
            if (!exported)
                continue;
            const bool carried = (std::string(method) != "ReturnExpertProgram" && std::string(method) != "KnowledgeWorkerIRDA") || year >= 2012;
            for (int month : { 1, 5, 6, 12 }) {
                const QString en = QString::fromLatin1(language(year, month, 0));
                const QString ms = QString::fromLatin1(language(year, month, 1));
                const QString xsl = QString::fromLatin1(styleSheet(year, month));
                EXPECT_TRUE(en.endsWith(QLatin1String("_ENG")) || en.endsWith(QLatin1String("_ENG_202301"))) << en.toStdString();
                if (!carried) {
                    EXPECT_THROW(module.Resource(en), EResourceNotFound) << year << method;
                    continue;
                }
                const QJsonObject enText = STDJson(module.Resource(en));
                const QJsonObject msText = STDJson(module.Resource(ms));
                EXPECT_EQ(enText.keys(), msText.keys()) << en.toStdString();
                EXPECT_TRUE(enText.contains(QStringLiteral("title"))) << en.toStdString();
                EXPECT_TRUE(module.Resource(en).startsWith("{\n \"title\"")) << en.toStdString();
                const QByteArray sheet = module.Resource(xsl);
                EXPECT_TRUE(sheet.startsWith("\xEF\xBB\xBF<?xml")) << xsl.toStdString();
                EXPECT_EQ(sheet.count(":title"), 1) << xsl.toStdString();
            }
        }
    }
    // The 2008 package has no worksheets.
    EXPECT_THROW(TSTDWorksheetModule::OfYearPackage(2008), EResourceNotFound);
    // 2023: the sheets of January to May under names of their own.
    using TNames = std::tuple<const char*, int, int, const char*>;
    const TSTDWorksheetModule& y2023 = STDPackage(2023);
    const auto language = [&](const char* method, int month, int index) {
        return QString::fromLatin1(reinterpret_cast<TLanguage>(y2023.Export((std::string("NewResourceLanguage_") + method).c_str()))(2023, month, index));
    };
    const auto styleSheet = [&](const char* method, int month) {
        return QString::fromLatin1(reinterpret_cast<TStyleSheet>(y2023.Export((std::string("NewResourceXSL_") + method).c_str()))(2023, month));
    };
    for (const auto& [method, month, index, name] : {
             TNames { "Computerized", 5, 0, "PAYROLL_MY_STD_ENG_202301" },
             TNames { "Computerized", 6, 0, "PAYROLL_MY_STD_ENG" },
             TNames { "Computerized", 1, 1, "PAYROLL_MY_STD_MSL_202301" },
             TNames { "ReturnExpertProgram", 5, 1, "PAYROLL_MY_STD_RETURN_EXPERT_PROGRAM_MSL_202301" },
             TNames { "KnowledgeWorkerIRDA", 12, 0, "PAYROLL_MY_STD_KNOWLEDGE_WORKER_IRDA_ENG" },
             TNames { "CSuite", 1, 0, "PAYROLL_MY_STD_CSUITE_ENG" },
             TNames { "ScheduleTableFormula", 2, 1, "PAYROLL_MY_STD_SCHEDULE_TABLE_FORMULA_MSL" },
         })
        EXPECT_EQ(language(method, month, index), QLatin1String(name)) << method << month;
    EXPECT_EQ(styleSheet("KnowledgeWorkerIRDA", 5), QStringLiteral("PAYROLL_MY_STD_KNOWLEDGE_WORKER_IRDA_XSL_202301"));
    EXPECT_EQ(styleSheet("Computerized", 6), QStringLiteral("PAYROLL_MY_STD_XSL"));
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(styleSheet("CSuite", month), QStringLiteral("PAYROLL_MY_STD_CSUITE_XSL"));
    // Another year's package ignores the period.
    EXPECT_EQ(QString::fromLatin1(reinterpret_cast<TLanguage>(STDPackage(2024).Export("NewResourceLanguage_Computerized"))(2023, 1, 0)),
        QStringLiteral("PAYROLL_MY_STD_ENG"));
}

// The form: the page without scripts, folded and unfolded by its links with
// the result in place, printed to the PDF the user chooses, whose page 1
// reads back with the figures; English and Malay pictures.
TEST(STDWorksheetForm, ShowsFoldsAndPrintsTheWorksheet)
{
    TOffscreenKit::App();
    for (int language : { 0, 1 }) {
        TfmSTDWorksheet form(STDPage(2024, std_Computerized, STDFixture(true, 3000.0000_cur), language));
        const QString shown = form.Browser()->toPlainText();
        EXPECT_FALSE(shown.contains(QStringLiteral("var lang")));
        EXPECT_TRUE(shown.contains(QStringLiteral("24,458.64")));
        TOffscreenKit::SavePng(&form, language == 0 ? QStringLiteral("STD.Worksheet.2024.EN") : QStringLiteral("STD.Worksheet.2024.MS"));
        if (language != 0)
            continue;
        form.Browser()->anchorClicked(QUrl(QStringLiteral("#fold")));
        EXPECT_TRUE(form.Folded());
        EXPECT_FALSE(form.Browser()->toPlainText().contains(QStringLiteral("24,458.64")));
        EXPECT_TRUE(form.Browser()->toPlainText().contains(QStringLiteral("H. CALCULATION RESULT")));
        EXPECT_TRUE(form.Browser()->toPlainText().contains(QStringLiteral("G. PCB CALCULATION")));
        form.Browser()->anchorClicked(QUrl(QStringLiteral("#fold")));
        EXPECT_FALSE(form.Folded());
        EXPECT_TRUE(form.Browser()->toPlainText().contains(QStringLiteral("24,458.64")));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("worksheet.pdf"));
        auto dialogs = std::make_shared<TScriptedDialogs>();
        TDialogsOverride scope(dialogs);
        dialogs->AnswerFile(pdf);
        form.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        ASSERT_EQ(dialogs->FilesAsked(), QStringList { QStringLiteral("Print PCB worksheet") });
        ASSERT_TRUE(QFile::exists(pdf));
        const QString base = QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("STD.Worksheet.2024.Pdf.Page1"));
        ASSERT_TRUE(ReportPdf::PagePng(pdf, 1, base));
        EXPECT_FALSE(TOffscreenKit::IsBlank(QImage(base + QStringLiteral(".png"))));
        const QString text = ReportPdf::Text(pdf);
        for (const char* figure : { "INLAND REVENUE BOARD MALAYSIA PCB", "MONTH 3 | YEAR 2024", "E0042", "24,691.34", "21,975.34", "(3)", "0.250", "-1,234.56" })
            EXPECT_TRUE(text.contains(QString::fromUtf8(figure))) << figure;
        // A cancelled file question writes nothing.
        form.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        EXPECT_EQ(dialogs->FilesAsked().size(), 2);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }
}

// A loaded year package installs the viewer for the pay sheets' and the
// calculators' prints; it draws each worksheet with the package of the
// worksheet's year (the nearest below it, from 2009), gives nothing where
// that package has no sheet for the method, and shows a calculator's
// worksheet as a window of its own where no program window runs.
TEST(STDWorksheetViewer, AYearPackageInstallsItForBothPrints)
{
    TOffscreenKit::App();
    STDPackage(2024);
    const auto forms = std::dynamic_pointer_cast<TSTDWorksheetViewer>(TPCBWorksheetForms::Current());
    ASSERT_TRUE(forms);
    EXPECT_EQ(std::dynamic_pointer_cast<TSTDWorksheetViewer>(TPayrollCalculatorPrint::Current()), forms);
    for (const auto& [worksheetYear, packageYear] : std::vector<std::pair<int, int>> { { 2005, 2009 }, { 2011, 2011 }, { 2024, 2024 }, { 2031, TPayrollProcessorFactory::LastYear } })
        EXPECT_EQ(TSTDWorksheetViewer::PackageYear(worksheetYear), packageYear) << worksheetYear;

    const IXMLStdTypePtr s = STDFixture(true, Currency());
    s->Set_Stdyear(2010);
    EXPECT_EQ(forms->NewSTDForm(QStringLiteral("STD 2010"), std_CSuite, s, 0), nullptr);
    std::unique_ptr<QWidget> page(forms->NewSTDForm(QStringLiteral("STD 2010"), std_Computerized, s, 1));
    ASSERT_TRUE(qobject_cast<TfmSTDWorksheet*>(page.get()));
    EXPECT_TRUE(qobject_cast<TfmSTDWorksheet*>(page.get())->Browser()->toPlainText().contains(QStringLiteral("Zakat atau Fi")));

    s->Set_Stdyear(2024);
    forms->Print(QStringLiteral("Payroll Calculator - Mar 2024"), std_Computerized, s, 0);
    TfmSTDWorksheet* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TfmSTDWorksheet*>(w); f && f->windowTitle() == QLatin1String("Payroll Calculator - Mar 2024"))
            shown = f;
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    shown->close();
}
