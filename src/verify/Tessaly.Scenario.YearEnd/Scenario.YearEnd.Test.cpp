// A clerk's year end: a company made as the program makes it, its 2024
// entered through the screens' bindings and paid by the month-end wizard
// (Scenario.Year.h), then the returns of the year as the clerk prints and
// files them. Every figure is worked by hand from the 2024 rules below and
// written here, never read back from the program.
//
// The rules (the scenario fixture's March works them the same way):
// - EPF, employees under 60, up to RM 5,000: the band of RM 20 the month's
//   wages fall in, its upper end's 11% (employee) and 13% (employer),
//   raised to the ringgit. RM 5,000: 550 / 650; RM 3,000 (also Mary's
//   RM 2,800 and her meal allowance; her petrol carries no EPF): 330 / 390; RM 2,500: 275 / 325; RM 2,000: 220 / 260; June's
//   RM 4,000 (RM 2,000 and the bonus): 440 / 520.
// - SOCSO, first category, on the wages without the bonus, by the rows of
//   its schedule (employer / employee): RM 4,900.01 to 5,000: 86.65 /
//   24.75; 2,900.01 to 3,000: 51.65 / 14.75; 2,400.01 to 2,500: 42.85 /
//   12.25; 1,900.01 to 2,000: 34.15 / 9.75. The second category (the
//   foreign worker, RM 1,700.01 to 1,800): the employer's 21.90 alone.
// - EIS on the same wages: 0.2% each of the band of RM 100's middle:
//   RM 5,000: 9.90; 3,000: 5.90; 2,500: 4.90; 2,000: 3.90.
// - PCB, computerised, resident (the foreign worker too: in the country
//   since 2022), category 1 (single): P = sum(Y - K) +
//   (Y1 - K1) + (Y2 - K2) x n - 9,000, K within RM 4,000 a year, the tax of
//   P less the PCB of the months before, over n + 1. Aminah (RM 5,000 every
//   month): in January K2 = (4,000 - 550) / 11 and P = 4,450 + 51,550 -
//   9,000 = 47,000; its tax (35,000 to 50,000: 6% over 35,000 plus 600) is
//   1,320.00, a twelfth 110.00. Each later month gives P = 47,000 again
//   (her EPF reaches RM 4,000 in August: K1 150, then 0) and the same
//   110.00: 1,320.00 in the year. Everybody else's tax is below the rebate
//   of RM 400 (Rajesh's also with his spouse's and children's reliefs):
//   no PCB.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include "DataSnap.AccessRight.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Report.Access.h"
#include "Report.Dialogs.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Progress.Window.h"
#include "Report.Window.h"
#include "Scenario.Company.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"
#include "Scenario.Year.h"
#include "Contrib.Forms.h"
#include "Tax.Audit.Forms.h"
#include "Tax.CP8D.Forms.h"
#include "Payroll.AccessRight.h"

namespace {
Currency Cur(const char* text)
{
    return Currency::Parse(QString::fromLatin1(text));
}

class ScenarioYearEnd : public ::testing::Test {
protected:
    // A report's window as its menu command opens it, its parameters set
    // by the caller, run as the clerk runs it.
    static TReportWindow* Report(const char* command, const std::function<void(QWidget& parameters)>& set = {})
    {
        auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QLatin1String(command)));
        if (!window)
            throw EUserError(QStringLiteral("%1 opened no report window").arg(QLatin1String(command)));
        if (set && window->ReportRun().ParamForm())
            set(*window->ReportRun().ParamForm());
        window->Run();
        return window;
    }
    // Page (from 1) of the window's report as printed, read back; its PNG
    // written under the name.
    static QString Printed(TReportWindow& window, int page, const QString& png)
    {
        static QTemporaryDir folder;
        const QString pdf = QDir(folder.path()).filePath(png + QStringLiteral(".pdf"));
        TReportRenderer(window.ReportRun().Template(), window.ReportRun().DataProcessor()->GetDataItems()).WritePdf(pdf);
        EXPECT_TRUE(ReportPdf::PagePng(pdf, page, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(png)));
        return ReportPdf::PageText(pdf, page);
    }
    static int Pages(TReportWindow& window)
    {
        static QTemporaryDir folder;
        const QString pdf = QDir(folder.path()).filePath(QStringLiteral("pages.pdf"));
        TReportRenderer(window.ReportRun().Template(), window.ReportRun().DataProcessor()->GetDataItems()).WritePdf(pdf);
        return ReportPdf::Pages(pdf);
    }
    // The first line of a page that holds the text, its blanks made single.
    static QString Line(const QString& page, const QString& text)
    {
        for (const QString& line : page.split(u'\n'))
            if (line.contains(text))
                return line.simplified();
        return QString();
    }
    static void SetYearMonth(QWidget& parameters, int year, int month)
    {
        if (auto* y = parameters.findChild<QSpinBox*>(QStringLiteral("edYear")))
            y->setValue(year);
        if (auto* m = parameters.findChild<QSpinBox*>(QStringLiteral("edMonth")))
            m->setValue(month);
    }

    static void SetUpTestSuite()
    {
        TScenarioCompany::TFirstStart start;
        start.Today = TDateTime::EncodeDate(2025, 1, 15);
        Company = new TScenarioCompany(start);
        TScenarioYear::TOptions options;
        options.Unclassified = 6;
        Year = new TScenarioYear::TMade(TScenarioYear::Make(options));
    }
    static void TearDownTestSuite()
    {
        delete Year;
        Year = nullptr;
        delete Company;
        Company = nullptr;
    }
    static inline TScenarioCompany* Company = nullptr;
    static inline TScenarioYear::TMade* Year = nullptr;
};
} // namespace

// The months paid as worked by hand: each employee's EPF, SOCSO, EIS and
// PCB of January, June (the bonus) and December, as the pay sheet shows
// them.
TEST_F(ScenarioYearEnd, TheYearIsPaidAsWorkedByHand)
{
    EXPECT_EQ(Year->Runs.size(), 12u);
    struct TPaid {
        int Employee; // 1 to 6
        int Month;
        Currency EE, ER, SE, SR, IE, IR, PCB;
    } const paid[] = {
        { 1, 1, Cur("550"), Cur("650"), Cur("24.75"), Cur("86.65"), Cur("9.90"), Cur("9.90"), Cur("110") },
        { 1, 6, Cur("550"), Cur("650"), Cur("24.75"), Cur("86.65"), Cur("9.90"), Cur("9.90"), Cur("110") },
        { 1, 12, Cur("550"), Cur("650"), Cur("24.75"), Cur("86.65"), Cur("9.90"), Cur("9.90"), Cur("110") },
        { 2, 1, Cur("220"), Cur("260"), Cur("9.75"), Cur("34.15"), Cur("3.90"), Cur("3.90"), Cur("0") },
        { 2, 6, Cur("440"), Cur("520"), Cur("9.75"), Cur("34.15"), Cur("3.90"), Cur("3.90"), Cur("0") },
        { 3, 4, Cur("330"), Cur("390"), Cur("14.75"), Cur("51.65"), Cur("5.90"), Cur("5.90"), Cur("0") },
        { 4, 9, Cur("330"), Cur("390"), Cur("14.75"), Cur("51.65"), Cur("5.90"), Cur("5.90"), Cur("0") },
        { 6, 6, Cur("275"), Cur("325"), Cur("12.25"), Cur("42.85"), Cur("4.90"), Cur("4.90"), Cur("0") },
    };
    for (const TPaid& p : paid) {
        SCOPED_TRACE(QStringLiteral("employee %1, month %2").arg(p.Employee).arg(p.Month).toStdString());
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, Year->Runs.at(p.Month), Year->Codes[p.Employee - 1]);
        const auto figure = [&](const char* field) { return sheet->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
        EXPECT_EQ(figure("EE"), p.EE);
        EXPECT_EQ(figure("ER"), p.ER);
        EXPECT_EQ(figure("SE"), p.SE);
        EXPECT_EQ(figure("SR"), p.SR);
        EXPECT_EQ(figure("IE"), p.IE);
        EXPECT_EQ(figure("IR"), p.IR);
        EXPECT_EQ(figure("TotalPCB"), p.PCB);
    }
    // The foreign worker: SOCSO's second category (the employer's share
    // alone), no EIS, no PCB.
    const auto budi = TScenarioPayroll::OpenPaySheet(2024, Year->Runs.at(6), Year->Codes[4]);
    const auto his = [&](const char* field) { return budi->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
    EXPECT_EQ(his("SE"), Cur("0"));
    EXPECT_EQ(his("SR"), Cur("21.90"));
    EXPECT_EQ(his("IE"), Cur("0"));
    EXPECT_EQ(his("IR"), Cur("0"));
    EXPECT_EQ(his("TotalPCB"), Cur("0"));
}

// December's pay as the bank and the cheques carry it: the transfer's
// four employees and the cheque's one, each his wages less his EPF, SOCSO,
// EIS and PCB. Aminah 5,000 - 550 - 24.75 - 9.90 - 110 = 4,305.35; Tan
// 2,000 - 220 - 9.75 - 3.90 = 1,766.35 (his car is no pay); Budi 1,800 -
// 198 = 1,602.00; Nurul 2,500 - 275 - 12.25 - 4.90 - 50 (her zakat) =
// 2,157.85; Rajesh (by cheque) 3,000 - 330 - 14.75 - 5.90 = 2,649.35.
// Mary, gone since September, is on neither.
TEST_F(ScenarioYearEnd, DecembersPayGoesByBankAndCheque)
{
    const auto december = [](const char* method) {
        return [method](QWidget& p) {
            p.findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(Year->Runs.at(12)));
            p.findChild<TLookupEdit*>(QStringLiteral("edPaymentMethod"))->SetValue(QLatin1String(method));
        };
    };
    TReportWindow* bank = Report("{9279120E-542F-480A-9147-4D99FD2C9408}", december("MBB"));
    const QString credits = Printed(*bank, 1, QStringLiteral("Scenario.YearEnd.CreditBank.December"));
    for (const char* line : { "Aminah binti Yusof", "Tan Wei Ming", "Budi Santoso", "Nurul Huda binti Salleh" })
        EXPECT_FALSE(Line(credits, QLatin1String(line)).isEmpty()) << line << credits.toStdString();
    for (const char* net : { "4,305.35", "1,766.35", "1,602.00", "2,157.85" })
        EXPECT_TRUE(credits.contains(QLatin1String(net))) << net << credits.toStdString();
    // Mary, gone, is in no word of it; Rajesh, by cheque, is named under
    // the totals with how he was paid, his net pay not credited.
    EXPECT_FALSE(credits.contains(QLatin1String("Mary Anne Lim")) || credits.contains(QLatin1String("2,649.35"))) << credits.toStdString();
    EXPECT_TRUE(credits.simplified().contains(QLatin1String("1 employee of this run is not in this listing: Rajesh a/l Kumar paid by cheque (Cheque)")))
        << credits.toStdString();
    EXPECT_TRUE(credits.simplified().contains(QLatin1String("Total 4 9,831.55"))) << credits.toStdString();
    EXPECT_EQ(Line(credits, QLatin1String("Payment Method")), QLatin1String("Payment Method: Maybank transfer (MBB)"));
    // The foreign worker by his passport.
    EXPECT_EQ(Line(credits, QLatin1String("Budi Santoso")), QLatin1String("00005 Budi Santoso C4567890 164012345675 1,602.00"));
    TReportWindow* cheques = Report("{B02E1981-5566-4A32-86D7-6ED71C4B8124}", december("CHQ"));
    const QString cheque = Printed(*cheques, 1, QStringLiteral("Scenario.YearEnd.Cheque.December"));
    EXPECT_TRUE(Line(cheque, QLatin1String("Rajesh a/l Kumar")).contains(QLatin1String("2,649.35"))) << cheque.toStdString();
    EXPECT_FALSE(cheque.contains(QLatin1String("Aminah"))) << cheque.toStdString();
    EXPECT_EQ(Line(cheque, QLatin1String("Payment Method")), QLatin1String("Payment Method: Cheque (CHQ)"));
}

// August's payslips, their leave as the year stands at the month's end
// (the balance report below): Aminah's two days of March taken in the year
// and none in the month, Tan's three of August in both, Rajesh's day of
// medical leave in July; nothing brought forward into the first year
// computed.
TEST_F(ScenarioYearEnd, AugustsPayslipsAddUpTheYearsLeave)
{
    TReportWindow* payslips = Report("{AB6996A3-C43B-4D03-884D-55078D590692}", [](QWidget& p) {
        p.findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(Year->Runs.at(8)));
    });
    const struct {
        int Page;
        const char* Name;
        std::vector<const char*> Lines;
    } slips[] = {
        { 1, "Aminah binti Yusof", { "Annual Leave 16.00 0.00 0.00 2.00 14.00", "Medical Leave 22.00 0.00 0.00 0.00 22.00" } },
        { 2, "Tan Wei Ming", { "Annual Leave 16.00 0.00 3.00 3.00 13.00", "Medical Leave 22.00 0.00 0.00 0.00 22.00" } },
        { 3, "Rajesh a/l Kumar", { "Annual Leave 6.00 0.00 0.00 0.00 6.00", "Medical Leave 10.50 0.00 0.00 1.00 9.50" } },
    };
    for (const auto& s : slips) {
        const QString page = Printed(*payslips, s.Page, QStringLiteral("Scenario.YearEnd.Payslip.August.%1").arg(s.Page));
        ASSERT_TRUE(page.contains(QLatin1String(s.Name))) << page.toStdString();
        EXPECT_FALSE(Line(page, QStringLiteral("Brought")).isEmpty()) << page.toStdString();
        for (const char* line : s.Lines)
            EXPECT_EQ(Line(page, QString::fromLatin1(line).section(u' ', 0, 1)), QLatin1String(line)) << s.Name << "\n" << page.toStdString();
    }
}

// The EA forms the employees are handed, printed and read back: every box
// of Aminah (the whole year, PCB every month) and of Rajesh (a joiner with
// two children), the deductions as amounts and the boxes without a figure
// left empty.
TEST_F(ScenarioYearEnd, TheEAFormsCarryEveryBoxAsWorkedByHand)
{
    TReportWindow* ea = Report("{22C75605-E597-4B35-A638-F9526E625CCC}", [](QWidget& p) { SetYearMonth(p, 2024, 0); });
    ASSERT_EQ(Pages(*ea), 6) << "a page for each employee paid in 2024";
    // The pages stand by name: Aminah first, Budi, Mary, Nurul, Rajesh fifth.
    const QString aminah = Printed(*ea, 1, QStringLiteral("Scenario.YearEnd.EA.Aminah"));
    const QString rajesh = Printed(*ea, 5, QStringLiteral("Scenario.YearEnd.EA.Rajesh"));
    ASSERT_TRUE(aminah.contains(QLatin1String("Aminah binti Yusof"))) << aminah.toStdString();
    ASSERT_TRUE(rajesh.contains(QLatin1String("Rajesh a/l Kumar"))) << rajesh.toStdString();
    struct TBox {
        const char* Caption; // unique on the page
        const char* Aminah;  // what the line ends with; empty: no figure
        const char* Rajesh;
    } const boxes[] = {
        { "No. Majikan E", "E 1234567890", "E 1234567890" },
        { "No. Cukai Pendapatan Pekerja", "SG 10234561", "SG 10234563" },
        { "Nama Penuh Pekerja", "Aminah binti Yusof", "Rajesh a/l Kumar" },
        { "Jawatan", "Accountant", "Technician" },
        { "No. Kakitangan", "00001", "00003" },
        { "No. K.P. Baru", "850615105522", "880921085373" },
        { "No. KWSP", "18765001", "18765003" },
        { "No. PERKESO", "850615105522", "880921085373" },
        { "Bilangan anak", "", "2" },
        { "Tarikh mula berkhidmat", "", "01/04/2024" },
        { "Tarikh berhenti kerja", "", "" },
        { "Gaji kasar", "60,000.00", "27,000.00" },
        { "Fi (termasuk", "", "" },
        { "Cukai Pendapatan yang dibayar oleh Majikan", "", "" },
        { "Potongan Cukai Bulanan", "1,320.00", "" },
        { "Arahan Potongan CP 38", "", "" },
        { "Zakat yang dibayar melalui potongan gaji", "", "" },
        { "Jumlah pelepasan bagi anak", "", "4,000.00" },
        { "Nama Kumpulan Wang", "KWSP", "KWSP" },
        { "Amaun caruman yang wajib", "6,600.00", "2,970.00" },
        { "PERKESO: Amaun caruman", "415.80", "185.85" },
        { "Tarikh  ", "15/01/2025", "15/01/2025" },
        { "Nama Pegawai", "Rosnah binti Ahmad", "Rosnah binti Ahmad" },
        { "Nama dan Alamat Majikan", "Syarikat Contoh Sdn. Bhd.", "Syarikat Contoh Sdn. Bhd." },
        { "No. Telefon Majikan", "03-2161 0000", "03-2161 0000" },
    };
    for (const TBox& b : boxes)
        for (const auto& [page, expected, who] : { std::tuple { &aminah, b.Aminah, "Aminah" }, std::tuple { &rajesh, b.Rajesh, "Rajesh" } }) {
            const QString line = Line(*page, QLatin1String(b.Caption));
            ASSERT_FALSE(line.isEmpty()) << who << ": no line " << b.Caption;
            if (*expected)
                EXPECT_TRUE(line.endsWith(QString::fromUtf8(expected))) << who << ": " << line.toStdString();
            else
                EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("(\\d\\.\\d\\d|/\\d{4})$")))) << who << ": " << line.toStdString();
            EXPECT_FALSE(line.contains(QLatin1String("-1")) || line.contains(QLatin1String(" -"))) << who << ": " << line.toStdString();
        }
    EXPECT_TRUE(aminah.contains(QLatin1String("Tingkat 5, Menara Contoh, Jalan Tun Razak, 50400 Kuala Lumpur,"))) << aminah.toStdString();
    // The leaver's last day, the foreign worker's passport beside an empty IC.
    const QString mary = Printed(*ea, 3, QStringLiteral("Scenario.YearEnd.EA.Mary"));
    const QString budi = Printed(*ea, 2, QStringLiteral("Scenario.YearEnd.EA.Budi"));
    EXPECT_TRUE(Line(mary, QLatin1String("Tarikh berhenti kerja")).endsWith(QLatin1String("30/09/2024"))) << mary.toStdString();
    EXPECT_TRUE(Line(mary, QLatin1String("Tarikh mula berkhidmat")).endsWith(QLatin1String("sepanjang tahun)"))) << mary.toStdString();
    // What B.1(c) holds, named: Mary's meal allowance, nine months of
    // RM 200; her petrol allowance, within its exemption, is apart (F).
    EXPECT_TRUE(Line(mary, QLatin1String("Tip kasar, perkuisit")).endsWith(QLatin1String("Meal Allowance"))) << mary.toStdString();
    EXPECT_TRUE(Line(mary, QLatin1String("Jumlah tip, perkuisit")).endsWith(QLatin1String("1,800.00"))) << mary.toStdString();
    // Tan's car, twelve months of RM 300, named in B.3; Nurul's zakat,
    // twelve months of RM 50, in D.3.
    const QString tan = Printed(*ea, 6, QStringLiteral("Scenario.YearEnd.EA.Tan"));
    const QString nurul = Printed(*ea, 4, QStringLiteral("Scenario.YearEnd.EA.Nurul"));
    EXPECT_TRUE(Line(tan, QLatin1String("Manfaat berupa barangan: nyatakan")).endsWith(QLatin1String("Motorcar provided"))) << tan.toStdString();
    EXPECT_TRUE(Line(tan, QLatin1String("Nilai manfaat berupa barangan")).endsWith(QLatin1String("3,600.00"))) << tan.toStdString();
    EXPECT_TRUE(Line(tan, QLatin1String("Gaji kasar")).endsWith(QLatin1String("24,000.00"))) << tan.toStdString();
    EXPECT_TRUE(Line(tan, QLatin1String("Fi (termasuk")).endsWith(QLatin1String("2,000.00"))) << "his bonus" << tan.toStdString();
    EXPECT_TRUE(Line(nurul, QLatin1String("Zakat yang dibayar melalui potongan gaji")).endsWith(QLatin1String("600.00"))) << nurul.toStdString();
    EXPECT_TRUE(Line(nurul, QLatin1String("Gaji kasar")).endsWith(QLatin1String("30,000.00"))) << nurul.toStdString();
    EXPECT_TRUE(Line(budi, QLatin1String("No. Pasport")).endsWith(QLatin1String("C4567890"))) << budi.toStdString();
    EXPECT_TRUE(Line(budi, QLatin1String("No. K.P. Baru")).endsWith(QLatin1String("Baru"))) << budi.toStdString();
    // His lodging, twelve months of RM 200, in B.4.
    EXPECT_TRUE(budi.simplified().contains(QLatin1String("Nilai tempat kediaman 2,400.00"))) << budi.toStdString();
    ea->Pages()->setCurrentIndex(0);
    TOffscreenKit::SavePng(ea, QStringLiteral("Scenario.YearEnd.EA.Data"));
}

// CP8D for 2024: Nurul has neither a classification nor an end of service,
// so nothing is written until the clerk chooses; the list names her and
// what to fill, Cancel writes nothing, and leaving her out writes both
// files of the five others, Aminah's and Mary's lines as worked by hand.
TEST_F(ScenarioYearEnd, CP8DListsWhatIsMissingThenWritesTheFiles)
{
    TReportWindow* cp8d = Report("{8C384128-C9D6-4272-89F1-AEF122471EA5}", [](QWidget& p) { SetYearMonth(p, 2024, 0); });
    auto* df = dynamic_cast<TDF_Tax_CP8D_2022*>(cp8d->DataForm());
    ASSERT_TRUE(df && df->Model());
    ASSERT_EQ(df->Model()->RowCount(), 6);
    cp8d->Pages()->setCurrentWidget(df);
    TOffscreenKit::SavePng(cp8d, QStringLiteral("Scenario.YearEnd.CP8D.Data"));
    QTemporaryDir folder;
    auto& dialogs = Company->Dialogs();
    // The result log of the save stands over the save form, whose totals
    // it would otherwise hide.
    bool logOverForm = false;
    // Whether the save form still stands once its save is over.
    bool formOpen = false;
    dialogs.OnForm(QStringLiteral("Tax.CP8D.WF"), [&](const IInterfacePtr& element) {
        TWF_Tax_CP8D wf;
        wf.SetElement(element);
        wf.Dir()->setText(folder.path());
        wf.show();
        wf.Save();
        formOpen = wf.isVisible();
        return true;
    });
    QStringList listed;
    enum class TChoice { Cancel, OpenEmployee, LeaveOut } choice = TChoice::Cancel;
    dialogs.OnDialog(QStringLiteral("dlgCP8DMissing"), [&](QDialog& dialog) {
        auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("gvMissing"));
        listed.clear();
        for (int r = 0; list && r < list->rowCount(); ++r)
            listed << QStringLiteral("%1 %2: %3").arg(list->item(r, 0)->text(), list->item(r, 1)->text(), list->item(r, 2)->text());
        TOffscreenKit::SavePng(&dialog, QStringLiteral("Scenario.YearEnd.CP8D.Missing"), dialog.size());
        if (choice == TChoice::OpenEmployee)
            dialog.findChild<QPushButton*>(QStringLiteral("btnOpenEmployee"))->click();
        if (choice == TChoice::LeaveOut) {
            dialog.findChild<QPushButton*>(QStringLiteral("btnLeaveOut"))->click();
            // Looked at once the files are being written (the save form is
            // the list's owner).
            QWidget* form = dialog.parentWidget();
            QTimer::singleShot(0, form, [&logOverForm, form] { logOverForm = !form->findChildren<TProgressTextDialog*>().isEmpty(); });
        }
        return dialog.result() == QDialog::Accepted;
    });
    auto* link = df->findChild<QLabel*>(QStringLiteral("cxLabel1"));
    ASSERT_TRUE(link);
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(listed, QStringList { QStringLiteral("%1 Nurul Huda binti Salleh: Classification; Retirement Date or Contract Expiry Date").arg(Year->Codes[5]) });
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "Cancel writes nothing";
    EXPECT_TRUE(formOpen) << "Cancel leaves the save form for another choice";

    // Open Employee: the list and the save form close, nothing written,
    // and her record is in front on the page of her classification.
    choice = TChoice::OpenEmployee;
    const std::vector<QWidget*> before = Company->Documents();
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "opening her record writes nothing";
    EXPECT_FALSE(formOpen) << "no save form stays modal over her record";
    QWidget* record = nullptr;
    for (QWidget* document : Company->Documents())
        if (std::find(before.begin(), before.end(), document) == before.end())
            record = document;
    ASSERT_TRUE(record);
    auto* classification = record->findChild<QWidget*>(QStringLiteral("edClassification"));
    ASSERT_TRUE(classification);
    EXPECT_TRUE(classification->isVisibleTo(record)) << "the page of her classification";
    record->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(record, QStringLiteral("Scenario.YearEnd.CP8D.OpenEmployee"));

    choice = TChoice::LeaveOut;
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList { "M1234567890_2024.txt", "P1234567890_2024.txt" }));
    EXPECT_TRUE(logOverForm);
    QFile p(QDir(folder.path()).filePath(QStringLiteral("P1234567890_2024.txt")));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    std::map<QString, QStringList> lines; // by name
    for (const QByteArray& line : p.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) {
            const QStringList fields = QString::fromLatin1(line.trimmed()).split(u'|');
            lines[fields[0]] = fields;
        }
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.count(QStringLiteral("NURUL HUDA BINTI SALLEH")), 0u);
    // The 2023 layout: 1 name, 2 tax number, 3 identity, 5 classification,
    // 6 end of service, 10 I (whole ringgit), 14 M, 17 P, 19 R (two
    // decimals), 22 U.
    const QStringList& aminah = lines[QStringLiteral("AMINAH BINTI YUSOF")];
    ASSERT_EQ(aminah.size(), 22);
    EXPECT_EQ(aminah[1], "10234561");
    EXPECT_EQ(aminah[2], "850615105522");
    EXPECT_EQ(aminah[4], "2");
    EXPECT_EQ(aminah[5], "2045-06-15") << "her retirement";
    EXPECT_EQ(aminah[9], "60000");
    EXPECT_EQ(aminah[16], "6600");
    EXPECT_EQ(aminah[18], "1320.00");
    EXPECT_EQ(aminah[21], "415");
    // Mary: nine months of RM 2,800 and her meal allowance, her petrol
    // allowance exempt (column M); she left on 30 September.
    const QStringList& mary = lines[QStringLiteral("MARY ANNE LIM")];
    ASSERT_EQ(mary.size(), 22);
    EXPECT_EQ(mary[5], "2024-09-30");
    EXPECT_EQ(mary[9], "27000");
    EXPECT_EQ(mary[13], "2700");
    EXPECT_EQ(mary[16], "2970");
    // The foreign worker by his passport.
    EXPECT_EQ(lines[QStringLiteral("BUDI SANTOSO")][2], "C4567890");
}

// Lampiran 2 of 2024 saved straight from its data page, no Preview
// pressed, as CP39, EPF and CP8D are: the year is read for it, and its
// three files are the year's, the six employees paid in it.
TEST_F(ScenarioYearEnd, Lampiran2IsSavedWithoutAPreview)
{
    auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QStringLiteral("{65A2F518-6D1B-4389-8F5D-7F6CA44B0095}")));
    ASSERT_TRUE(window && window->DataForm());
    SetYearMonth(*window->ReportRun().ParamForm(), 2024, 0);
    window->Pages()->setCurrentWidget(window->DataForm());
    auto* link = window->DataForm()->findChild<QLabel*>(QStringLiteral("lbSaveToFile"));
    ASSERT_TRUE(link);
    QTemporaryDir folder;
    auto& dialogs = Company->Dialogs();
    const qsizetype told = dialogs.Texts().size();
    dialogs.AnswerFile(folder.path());
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(dialogs.Texts().mid(told), QStringList { QStringLiteral("File saved successfully.") });
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
        (QStringList { "E1234567890 CHART.txt", "E1234567890 MASTER.txt", "E1234567890 PAYROLL.txt" }));
    QFile master(QDir(folder.path()).filePath(QStringLiteral("E1234567890 MASTER.txt")));
    ASSERT_TRUE(master.open(QIODevice::ReadOnly));
    int employees = 0;
    for (const QByteArray& line : master.readAll().split('\n'))
        for (const QString& code : Year->Codes)
            employees += line.startsWith(code.toLatin1() + '|') ? 1 : 0;
    EXPECT_EQ(employees, 6);
    // The rows of the first employee: the default wages' code "----" is
    // shown as none, as it prints.
    auto* df = dynamic_cast<TDF_Tax_Lampiran2*>(window->DataForm());
    ASSERT_TRUE(df && df->Payroll()->Model());
    const TGridModel* rows = df->Payroll()->Model();
    int wages = -1;
    for (int r = 0; r < rows->RowCount(); ++r)
        if (rows->DisplayText(r, rows->ColumnOf(QStringLiteral("Description"))) == QLatin1String("Default Wages"))
            wages = r;
    ASSERT_GE(wages, 0);
    EXPECT_EQ(rows->DisplayText(wages, rows->ColumnOf(QStringLiteral("PICode"))), QString());
    TOffscreenKit::SavePng(window, QStringLiteral("Scenario.YearEnd.Lampiran2.SavedWithoutPreview"));
}

// June's returns printed as the month's one document, their lines and
// totals as worked by hand: SOCSO 8A (wages without the bonus), CP39 and
// EPF Borang A (Tan's wages with his bonus).
TEST_F(ScenarioYearEnd, JunesReturnsPrintTheirTotals)
{
    const auto june = [](QWidget& p) { SetYearMonth(p, 2024, 6); };
    TReportWindow* socso = Report("{41C59243-4E49-4FCE-B241-ED1C782DA42D}", june);
    const QString sa = Printed(*socso, 1, QStringLiteral("Scenario.YearEnd.8A.June"));
    EXPECT_EQ(Pages(*socso), 1);
    EXPECT_TRUE(Line(sa, QStringLiteral("Aminah binti Yusof")).endsWith(QLatin1String("5,000.00 86.65 24.75 111.40"))) << sa.toStdString();
    EXPECT_TRUE(Line(sa, QStringLiteral("Budi Santoso")).endsWith(QLatin1String("1,800.00 21.90 0.00 21.90"))) << sa.toStdString();
    // 5,000 + 2,000 + 3,000 + 3,000 + 1,800 + 2,500; 86.65 + 34.15 + 51.65 +
    // 51.65 + 21.90 + 42.85; 24.75 + 9.75 + 14.75 + 14.75 + 12.25.
    EXPECT_EQ(Line(sa, QStringLiteral("Total ")), "Total 17,300.00 288.85 76.25 365.10") << sa.toStdString();
    EXPECT_EQ(Line(sa, QStringLiteral("Employees ")), "Employees 6");

    TReportWindow* cp39 = Report("{BB876471-E79D-4C95-9F17-4497AFB7D4C3}", june);
    const QString cp = Printed(*cp39, 1, QStringLiteral("Scenario.YearEnd.CP39.June"));
    EXPECT_EQ(Line(cp, QStringLiteral("Total ")), "Total 110.00 0.00") << cp.toStdString();
    EXPECT_EQ(Line(cp, QStringLiteral("Employees ")), "Employees 1");

    TReportWindow* epf = Report("{D0650B1F-3A23-43D0-AD2F-4D0C157B2AC2}", june);
    const QString a = Printed(*epf, 1, QStringLiteral("Scenario.YearEnd.BorangA.June"));
    for (const auto& [name, figures] : { std::pair { "Aminah binti Yusof", "5,000.00 650.00 550.00 1,200.00" },
             std::pair { "Tan Wei Ming", "4,000.00 520.00 440.00 960.00" }, std::pair { "Rajesh a/l Kumar", "3,000.00 390.00 330.00 720.00" },
             std::pair { "Mary Anne Lim", "3,000.00 390.00 330.00 720.00" }, std::pair { "Nurul Huda binti Salleh", "2,500.00 325.00 275.00 600.00" } })
        EXPECT_TRUE(Line(a, QLatin1String(name)).endsWith(QLatin1String(figures))) << name << "\n" << a.toStdString();
    // The wages of the six: 5,000 + 4,000 + 3,000 + 3,000 + 1,800 + 2,500.
    EXPECT_TRUE(Line(a, QStringLiteral("Total ")).startsWith(QLatin1String("Total 19,300.00"))) << a.toStdString();
    EXPECT_EQ(Line(a, QStringLiteral("Members ")), "Members 6");
    // The screens before the print: the same wages, shares and totals.
    for (const auto& [window, png, wages, employee, employer] :
        { std::tuple { socso, "Scenario.YearEnd.8A.Data", "Remuneration", "EmployeeSOCSO", "EmployerSOCSO" },
            std::tuple { epf, "Scenario.YearEnd.BorangA.Data", "Wages", "EmployeeEPF", "EmployerEPF" } }) {
        auto* df = dynamic_cast<TContribDF*>(window->DataForm());
        ASSERT_TRUE(df && df->Model()) << png;
        const auto total = [&](const char* field) {
            const int c = df->Model()->ColumnOf(QLatin1String(field));
            return c < 0 ? QStringLiteral("no column") : df->Model()->FooterValue(c).AsCurrency().ToString(2);
        };
        EXPECT_EQ(QStringList({ total(wages), total(employee), total(employer) }).join(u' '),
            window == epf ? QLatin1String("19300.00 2123.00 2509.00") : QLatin1String("17300.00 76.25 288.85"))
            << png;
    }
    for (const auto& [window, png] : { std::pair { socso, "Scenario.YearEnd.8A.Data" }, std::pair { cp39, "Scenario.YearEnd.CP39.Data" },
             std::pair { epf, "Scenario.YearEnd.BorangA.Data" } }) {
        window->Pages()->setCurrentWidget(window->DataForm());
        TOffscreenKit::SavePng(window, QLatin1String(png));
    }
}

// PCB 2(II): Aminah's statement, 110.00 in each month and 1,320.00 in the
// year; EIS Borang 1 from the profile.
TEST_F(ScenarioYearEnd, ThePCBStatementAndEISBorang1)
{
    TReportWindow* pcb2 = Report("{3FAD9114-19BF-4F44-B21D-B943BFA685D6}", [](QWidget& p) { SetYearMonth(p, 2024, 0); });
    const QString statement = Printed(*pcb2, 1, QStringLiteral("Scenario.YearEnd.PCB2.Aminah"));
    ASSERT_TRUE(statement.contains(QLatin1String("Aminah binti Yusof"))) << statement.toStdString();
    for (const char* month : { "January ", "June ", "December " })
        EXPECT_EQ(Line(statement, QLatin1String(month)).toStdString(), std::string(month) + "110.00") << statement.toStdString();
    EXPECT_TRUE(Line(statement, QStringLiteral("Total ")).startsWith(QLatin1String("Total 1,320.00"))) << statement.toStdString();
    pcb2->Pages()->setCurrentWidget(pcb2->DataForm());
    TOffscreenKit::SavePng(pcb2, QStringLiteral("Scenario.YearEnd.PCB2.Data"));

    auto* borang1 = dynamic_cast<TReportPreview*>(TScenarioScreens::Run(*Company, QStringLiteral("{A21FB8AD-2FAC-4A52-A689-94213CBF2CA3}")));
    ASSERT_TRUE(borang1);
    TOffscreenKit::SavePng(borang1, QStringLiteral("Scenario.YearEnd.EIS.Borang1"));
    QTemporaryDir folder;
    Company->Dialogs().AnswerFile(QDir(folder.path()).filePath(QStringLiteral("borang1.pdf")));
    const QString text = ReportPdf::PageText(borang1->SavePdf(), 1);
    for (const char* expected : { "Syarikat Contoh Sdn. Bhd.", "201901000005", "E1234567890Z", "Rosnah binti Ahmad", "Tingkat 5, Menara Contoh" })
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}

// A year end printed on 15 January 2025 by a clerk still working on
// December's date: every form of the pack carries the day it is printed,
// the EA's date, the listings' "Printed on" and the PCB statement's alike.
TEST_F(ScenarioYearEnd, TheYearEndPackCarriesTheDayItIsPrinted)
{
    Company->Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 12, 31));
    const auto back = qScopeGuard([] { Company->Session()->SetWorkingDate(TDateTime::EncodeDate(2025, 1, 15)); });
    TReportWindow* pcb2 = Report("{3FAD9114-19BF-4F44-B21D-B943BFA685D6}", [](QWidget& p) { SetYearMonth(p, 2024, 0); });
    EXPECT_TRUE(Printed(*pcb2, 1, QStringLiteral("Scenario.YearEnd.PCB2.PrintedOn")).simplified().contains(QLatin1String("Printed on 15/01/2025")));
    TReportWindow* ea = Report("{22C75605-E597-4B35-A638-F9526E625CCC}", [](QWidget& p) { SetYearMonth(p, 2024, 0); });
    EXPECT_TRUE(Line(Printed(*ea, 1, QStringLiteral("Scenario.YearEnd.EA.PrintedOn")), QStringLiteral("Tarikh  ")).endsWith(QLatin1String("15/01/2025")));
    TReportWindow* cp8d = Report("{8C384128-C9D6-4272-89F1-AEF122471EA5}", [](QWidget& p) { SetYearMonth(p, 2024, 0); });
    EXPECT_TRUE(Printed(*cp8d, 1, QStringLiteral("Scenario.YearEnd.CP8D.PrintedOn")).simplified().contains(QLatin1String("Printed on 15/01/2025")));
}

// The accounting export of September's run, configured with accounts for
// the wages and the payment methods alone: before anything is written the
// clerk is told which items have no GL code, and No writes nothing.
TEST_F(ScenarioYearEnd, TheAccountingExportNamesTheItemsWithoutAGLCode)
{
    QWidget* screen = TScenarioScreens::Run(*Company, QStringLiteral("{829719A9-C254-40D9-B599-02C61835A324}"));
    ASSERT_TRUE(screen);
    auto& dialogs = Company->Dialogs();
    dialogs.OnDialog(QStringLiteral("EF_PayrollAccounting"), [](QDialog& d) {
        auto* tree = d.findChild<QTreeWidget*>(QStringLiteral("tlType"));
        EXPECT_TRUE(tree);
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* type = tree->topLevelItem(i);
            if (type->text(3) == QLatin1String("WA"))
                type->setText(2, QStringLiteral("500-000"));
            if (type->text(3) == QLatin1String("PM"))
                type->setText(2, QStringLiteral("310-100"));
        }
        return true;
    });
    auto* configure = screen->findChild<QLabel*>(QStringLiteral("lbConfigurePayrollAccounting"));
    ASSERT_TRUE(configure);
    emit configure->linkActivated(QStringLiteral("configure"));
    auto* process = screen->findChild<TLookupEdit*>(QStringLiteral("edProcess"));
    ASSERT_TRUE(process);
    ASSERT_TRUE(process->SetValue(QString::number(Year->Runs.at(9))));
    TOffscreenKit::SavePng(screen, QStringLiteral("Scenario.YearEnd.Accounting"));
    // The run picker shows each run's frequency, the month end's "All" (it
    // pays every frequency), and its year as a year, not as an amount.
    process->ShowPopup();
    const TGridModel* runs = process->Form()->GridView()->Model();
    ASSERT_TRUE(runs);
    const int key = runs->ColumnOf(QStringLiteral("PRKey"));
    int september = -1;
    for (int r = 0; r < runs->RowCount(); ++r)
        if (runs->Value(r, key).AsInt64() == Year->Runs.at(9))
            september = r;
    ASSERT_GE(september, 0);
    const std::pair<const char*, const char*> shown[] = { { "Description1", "Month End (09.2024)" }, { "Frequency", "All" }, { "DateFrom", "01/09/2024" },
        { "DateTo", "30/09/2024" }, { "PayYear", "2024" }, { "PayMonth", "9" } };
    for (const auto& [field, text] : shown) {
        const int column = runs->ColumnOf(QLatin1String(field));
        ASSERT_GE(column, 0) << field;
        EXPECT_EQ(runs->DisplayText(september, column), QLatin1String(text)) << field;
    }
    TOffscreenKit::ProcessEvents();
    QWidget* popup = process->Combo()->view()->window();
    EXPECT_TRUE(popup->isVisible());
    TOffscreenKit::SavePng(popup, QStringLiteral("Scenario.YearEnd.Accounting.Runs"), popup->size());
    process->Combo()->hidePopup();
    QTemporaryDir folder;
    const QString zip = QDir(folder.path()).filePath(QStringLiteral("september.zip"));
    dialogs.AnswerFile(zip);
    dialogs.Answer(qb_No);
    const size_t asked = dialogs.Asked().size();
    screen->findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
    ASSERT_EQ(dialogs.Asked().size(), asked + 1);
    const QString warning = dialogs.Asked().back().Text;
    // The run's items without an account: Mary's two allowances, the
    // employee's contributions and the tax.
    for (const char* item : { "(AL.MEAL)", "(AL.PETROL)", "(EE)", "(SE)", "(IE)", "(PE)" })
        EXPECT_TRUE(warning.contains(QLatin1String(item))) << item << "\n" << warning.toStdString();
    EXPECT_FALSE(warning.contains(QLatin1String("(WA)"))) << warning.toStdString();
    EXPECT_FALSE(QFile::exists(zip)) << "No writes nothing";
}

// A month a return has nothing for says so and why where its page would
// be, and refuses to print or save nothing: CP 39A of June (its arrears
// go with CP 39 since 2016), zakat of December 2023 (no pay then).
TEST_F(ScenarioYearEnd, AMonthWithoutRowsSaysWhy)
{
    const struct {
        const char* Command;
        int Year, Month;
        const char* Said;
        const char* Png;
    } months[] = {
        { "{F4581A40-3354-44C3-9C0F-561B982A4991}", 2024, 6,
            "CP 39A has nothing to report for June 2024: no PCB was deducted in it on pay of earlier years (from 2016 such PCB is reported with the "
            "month's CP 39).",
            "Scenario.YearEnd.CP39A.Empty" },
        { "{A9AA5867-BDF6-4DEB-A464-1009091AEF5A}", 2023, 12,
            "No zakat was deducted from the pay of December 2023: no employee's pay of the month carries a zakat deduction.", "Scenario.YearEnd.Zakat.Empty" },
    };
    for (const auto& m : months) {
        SCOPED_TRACE(m.Png);
        TReportWindow* window = Report(m.Command, [&](QWidget& p) { SetYearMonth(p, m.Year, m.Month); });
        window->Pages()->setCurrentWidget(window->Preview());
        EXPECT_EQ(window->Preview()->PageCount(), 0);
        EXPECT_EQ(window->Preview()->findChild<QLabel*>(QStringLiteral("lbPageImage"))->text(), QLatin1String(m.Said));
        TOffscreenKit::SavePng(window, QLatin1String(m.Png));
        const qsizetype told = Company->Dialogs().Texts().size();
        window->Preview()->findChild<QToolButton*>(QStringLiteral("btnSavePdf"))->click();
        ASSERT_EQ(Company->Dialogs().Texts().size(), told + 1);
        EXPECT_EQ(Company->Dialogs().Texts().back(), QLatin1String(m.Said));
    }
}

// The year's leave as its balance report prints it, worked by hand from the
// shipped policies (annual leave 8 days in the first two years of
// service, 12 in the next two, 16 from the fifth; medical leave 14, 18, 22;
// each part of the year in proportion to its days, 366 in 2024, to one
// decimal place), nothing brought forward into the first year computed:
// - Aminah, joined 2015: 16 and 22; two days of annual leave in March.
// - Tan, in his fifth year since July 2023: 16 and 22; three days in August.
// - Rajesh, joined 1 April: 275 days of his first year, 8 x 275 / 366 =
//   6.01 and 14 x 275 / 366 = 10.52; a day of medical leave in July.
// - Budi, joined 14 February 2022: 44 days of his second year and 322 of
//   his third, (8 x 44 + 12 x 322) / 366 = 11.52 and (14 x 44 + 18 x 322) /
//   366 = 17.52; a day of medical leave in November.
TEST_F(ScenarioYearEnd, TheYearsLeaveIsOnItsBalanceReport)
{
    TReportWindow* leave = Report("{CFE0B144-5AAB-42FA-BA4D-4041DF755C96}", [](QWidget& p) { SetYearMonth(p, 2024, 0); });
    const QString page = Printed(*leave, 1, QStringLiteral("Scenario.YearEnd.LeaveBalance"));
    // Each type's entitled, brought forward, taken and balance.
    for (const char* line : { "00001 Aminah binti Yusof 16.00 0.00 2.00 14.00 22.00 0.00 0.00 22.00",
             "00002 Tan Wei Ming 16.00 0.00 3.00 13.00 22.00 0.00 0.00 22.00", "00003 Rajesh a/l Kumar 6.00 0.00 0.00 6.00 10.50 0.00 1.00 9.50",
             "00005 Budi Santoso 11.50 0.00 0.00 11.50 17.50 0.00 1.00 16.50" })
        EXPECT_EQ(Line(page, QString::fromLatin1(line).section(u' ', 0, 0)), QLatin1String(line)) << page.toStdString();
    leave->Pages()->setCurrentWidget(leave->DataForm());
    TOffscreenKit::SavePng(leave, QStringLiteral("Scenario.YearEnd.LeaveBalance.Data"));
}

// The EA's file is named for the year it is of, not for its layout.
TEST_F(ScenarioYearEnd, ASavedFormIsNamedForItsYear)
{
    TReportWindow* ea = Report("{22C75605-E597-4B35-A638-F9526E625CCC}", [](QWidget& p) { SetYearMonth(p, 2024, 0); });
    QTemporaryDir folder;
    Company->Dialogs().AnswerFile(QDir(folder.path()).filePath(QStringLiteral("ea.pdf")));
    ea->Preview()->SavePdf();
    ASSERT_FALSE(Company->Dialogs().FilesProposed().isEmpty());
    EXPECT_EQ(Company->Dialogs().FilesProposed().back(), "Income Tax EA Form - 2024.pdf");
}

namespace {
// A year-end form as the clerk opens it from its menunamespace {
// A year-end form as the clerk opens it from its menu: its parameters, the
// file Batch Export writes of the page read, and what that page holds as
// worked by hand: the first line holding the first text holds the second.
struct TYearEndForm {
    const char* Checks;
    const char* Command;
    int Year;
    int Month; // 0: the year's form
    const char* File;
    std::vector<std::pair<const char*, const char*>> Lines;
    const char* ReportType = nullptr; // the yearly report's type
    // Printed by batches of employees, the window showing how far it came.
    bool ByBatches = false;
    // The form's "Merge Report" ticked.
    bool Merged = false;
};
void PrintTo(const TYearEndForm& f, std::ostream* os) { *os << f.Checks; }

class ScenarioYearEndForms : public ScenarioYearEnd, public ::testing::WithParamInterface<TYearEndForm> {
protected:
    // A fresh window of the form as its menu opens it, its values set.
    static TReportWindow* Fresh(const TYearEndForm& f)
    {
        auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QLatin1String(f.Command)));
        if (!window)
            throw EUserError(QStringLiteral("%1 opened no report window").arg(QLatin1String(f.Command)));
        QWidget& p = *window->ReportRun().ParamForm();
        SetYearMonth(p, f.Year, f.Month);
        if (f.ReportType)
            p.findChild<QComboBox*>(QStringLiteral("edReportType"))->setCurrentText(QLatin1String(f.ReportType));
        if (f.Merged)
            p.findChild<QCheckBox*>(QStringLiteral("edMergeReport"))->setChecked(true);
        return window;
    }
    // Batch Export into a folder of its own: page 1 of the file named.
    static QString Exported(TReportWindow& window, const TYearEndForm& f)
    {
        QTemporaryDir folder;
        folder.setAutoRemove(false);
        const TReportBatchResult batch = window.BatchExport(folder.path());
        EXPECT_TRUE(batch.Ok()) << batch.Error.toStdString();
        EXPECT_TRUE(batch.Written.contains(QLatin1String(f.File))) << batch.Written.join(u',').toStdString();
        const QString path = QDir(folder.path()).filePath(QLatin1String(f.File));
        const QString text = ReportPdf::PageText(path, 1);
        QDir(folder.path()).removeRecursively();
        return text;
    }
    // Print on a printer that writes a PDF, on a fresh screen: page 1 of
    // what it printed (a form of one page an employee prints by batches of
    // them, holding one batch at a time).
    static QString PrintedOnPaper(TReportWindow& window, const TYearEndForm& f)
    {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("printed.pdf"));
        const auto progress = std::make_shared<TProgressTextSink>();
        const TProgressWindows::TFactory before = TProgressWindows::SetFactory([progress] { return progress; });
        const auto restore = qScopeGuard([&before] { TProgressWindows::SetFactory(before); });
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            EXPECT_GT(window.Print(printer), 0);
        }
        // The year's six employees in one batch (a merged listing's one page).
        const int rows = f.Merged ? 1 : 6;
        EXPECT_EQ(progress->Texts, f.ByBatches ? QStringList { QStringLiteral("Printing employees 1 to %1 of %1").arg(rows) } : QStringList()) << f.Checks;
        EXPECT_FALSE(progress->IsOpen());
        ReportPdf::PagePng(path, 1,
            QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("Scenario.YearEnd.%1.Printed").arg(QString::fromLatin1(f.Checks).section(u':', 0, 0))));
        return ReportPdf::PageText(path, 1);
    }
    // The first line that holds the caption, its blanks made single, holds
    // what is held; what is held over several lines ("a\nb"), the lines
    // from it on each their part.
    static void Holds(const QString& page, const TYearEndForm& f, const char* order)
    {
        const QStringList lines = page.split(u'\n');
        for (const auto& [caption, held] : f.Lines) {
            qsizetype at = 0;
            while (at < lines.size() && !lines[at].simplified().contains(QLatin1String(caption)))
                ++at;
            const QStringList parts = QString::fromUtf8(held).split(u'\n');
            bool holds = at + parts.size() <= lines.size();
            for (qsizetype i = 0; holds && i < parts.size(); ++i)
                holds = lines[at + i].simplified().contains(parts[i]);
            EXPECT_TRUE(holds) << order << ": " << caption << " ... " << held << "\n" << page.toStdString();
        }
    }
};
} // namespace

// Each year-end form pressed in both orders, Batch Export on a fresh
// screen before any Preview and after one: the file is the year's layout
// and holds what the preview prints, page 1 read back against the figures
// worked by hand (the rules at the top; Tan's car RM 300 and Nurul's zakat
// RM 50 a month, Mary's meal allowance RM 200 in her nine months).
TEST_P(ScenarioYearEndForms, WhicheverButtonIsPressedFirst)
{
    const TYearEndForm& f = GetParam();
    {
        TReportWindow* window = Fresh(f);
        Holds(PrintedOnPaper(*window, f), f, "Print first");
        if (f.ByBatches)
            TOffscreenKit::SavePng(window, QStringLiteral("Scenario.YearEnd.%1.AfterPrint").arg(QString::fromLatin1(f.Checks).section(u':', 0, 0)));
    }
    {
        TReportWindow* window = Fresh(f);
        const QString exported = Exported(*window, f);
        Holds(exported, f, "Batch Export first");
        // The screen shows what the export read (one drawn by batches read
        // no rows to show).
        if (!f.ByBatches) {
            EXPECT_GT(window->Preview()->PageCount(), 0) << f.Checks;
            if (window->DataForm())
                window->Pages()->setCurrentWidget(window->DataForm());
            TOffscreenKit::SavePng(window, QStringLiteral("Scenario.YearEnd.AfterBatch.%1").arg(QString::fromLatin1(f.Checks).section(u':', 0, 0)));
        }
        window->Run();
        Holds(Printed(*window, 1, QStringLiteral("Scenario.YearEnd.BatchFirst.%1").arg(QString::fromLatin1(f.Checks).section(u':', 0, 0))), f,
            "then Preview");
    }
    {
        TReportWindow* window = Fresh(f);
        window->Run();
        const QString previewed = Printed(*window, 1, QStringLiteral("Scenario.YearEnd.%1").arg(QString::fromLatin1(f.Checks).section(u':', 0, 0)));
        Holds(previewed, f, "Preview first");
        Holds(Exported(*window, f), f, "then Batch Export");
        window->Pages()->setCurrentWidget(window->DataForm() ? window->DataForm() : static_cast<QWidget*>(window->Preview()));
        const QString name = QString::fromLatin1(f.Checks).section(u':', 0, 0);
        Holds(PrintedOnPaper(*window, f), f, "then Print");
        TOffscreenKit::SavePng(window, QStringLiteral("Scenario.YearEnd.%1.Data").arg(name));
        // The grids' right ends, where the deductions stand.
        if (window->DataForm()) {
            for (TGridView* grid : window->DataForm()->findChildren<TGridView*>())
                grid->Table()->horizontalScrollBar()->setValue(grid->Table()->horizontalScrollBar()->maximum());
            TOffscreenKit::SavePng(window, QStringLiteral("Scenario.YearEnd.%1.Data.Right").arg(name));
        }
    }
    if (f.ByBatches) {
        // Preview shows the form by blocks of employees, Last goes to the
        // last of them; a Batch Export after it keeps those pages, and the
        // data page then shows the year's rows.
        TReportWindow* window = Fresh(f);
        const QString name = QString::fromLatin1(f.Checks).section(u':', 0, 0);
        ASSERT_TRUE(TOffscreenKit::Click(window, "btnPreview"));
        EXPECT_EQ(window->Pages()->currentWidget(), window->Preview()) << f.Checks;
        const int pages = window->Preview()->PageCount();
        EXPECT_GT(pages, 0) << f.Checks;
        TOffscreenKit::SavePng(window, QStringLiteral("Scenario.YearEnd.%1.Blocks").arg(name));
        window->Preview()->findChild<QToolButton*>(QStringLiteral("btnLastPage"))->click();
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(window->Preview()->CurrentPage(), pages - 1) << f.Checks;
        TOffscreenKit::SavePng(window, QStringLiteral("Scenario.YearEnd.%1.Blocks.Last").arg(name));
        Holds(Exported(*window, f), f, "Preview, then Batch Export");
        EXPECT_EQ(window->Preview()->PageCount(), pages) << f.Checks;
        if (window->DataForm()) {
            window->Pages()->setCurrentWidget(window->DataForm());
            EXPECT_TRUE(window->ReportRun().DataProcessor()) << f.Checks;
            TOffscreenKit::SavePng(window, QStringLiteral("Scenario.YearEnd.%1.Blocks.Data").arg(name));
        }
    }
}

// Aminah: RM 5,000 a month, EPF 550, SOCSO 24.75 and EIS 9.90 (415.80 in
// the year), PCB 110. The year's totals of CP 8D and e-Data Praisi: gross
// 60,000 + 24,000 (Budi: 21,600 and his lodging's 2,400) + 27,000 (Mary,
// her petrol exempt: 2,700) + 30,000 (Nurul) + 27,000 (Rajesh) + 29,600
// (Tan: 24,000, his bonus and his car's 3,600) = 197,600; EPF 6,600 + 2,376 + 2,970 + 3,300 + 2,970 + 2,860 =
// 21,076; SOCSO and EIS 415.80 + 185.85 + 205.80 + 185.85 + 163.80 =
// 1,157.10; Rajesh's child relief 2 x 2,000.
INSTANTIATE_TEST_SUITE_P(YearEnd, ScenarioYearEndForms,
    ::testing::Values(
        TYearEndForm { "EA: the 2021 layout, Aminah's boxes", "{22C75605-E597-4B35-A638-F9526E625CCC}", 2024, 0, "00001 EA 2024.pdf",
            { { "(C.P. 8A - Pin. 2021)", "(C.P. 8A - Pin. 2021)" }, { "Nama Penuh Pekerja", "Aminah binti Yusof" }, { "No. KWSP", "18765001" },
                { "Gaji kasar", "60,000.00" }, { "Potongan Cukai Bulanan", "1,320.00" }, { "Amaun caruman yang wajib", "6,600.00" },
                { "PERKESO: Amaun caruman", "415.80" } } },
        TYearEndForm { "EC: the 2021 layout, Aminah's boxes", "{D99D0520-41FC-49AC-82FA-758C3628116B}", 2024, 0, "00001 EC 2024.pdf",
            { { "(C.P. 8C - Pin. 2021)", "(C.P. 8C - Pin. 2021)" }, { "Nama Penuh Pekerja", "Aminah binti Yusof" }, { "No. KWSP", "18765001" },
                { "Gaji termasuk gaji cuti", "60,000.00" }, { "Potongan Cukai Bulanan (PCB)", "1,320.00" }, { "1. KWSP", "6,600.00" } } },
        // Each employee on two lines, E (the PCB category: 1 single, 2
        // married to a wife without income), G and H (the children and
        // their relief), I to M, then N to U under his tax number.
        TYearEndForm { "CP8D: the 2022 layout with every box", "{8C384128-C9D6-4272-89F1-AEF122471EA5}", 2024, 0, "Income Tax CP 8D 2024.pdf",
            { { "Gross pay", "Category Children Child relief Gross pay Benefits Housing ESOS Exempt" },
                { "Zakat TP1", "Reliefs Zakat TP1 EPF Zakat PCB CP38 SOCSO+EIS" },
                { "Aminah binti Yusof", "Aminah binti Yusof 1 0 0.00 60,000.00 0.00 0.00 0.00 0.00\nSG 10234561 0.00 0.00 6,600.00 0.00 1,320.00 0.00 415.80" },
                { "Budi Santoso", "Budi Santoso 1 0 0.00 24,000.00 0.00 2,400.00 0.00 0.00\nSG 10234565 0.00 0.00 2,376.00 0.00 0.00 0.00 0.00" },
                { "Mary Anne Lim", "Mary Anne Lim 1 0 0.00 27,000.00 0.00 0.00 0.00 2,700.00\nSG 10234564 0.00 0.00 2,970.00 0.00 0.00 0.00 185.85" },
                { "Nurul Huda binti Salleh", "1 0 0.00 30,000.00 0.00 0.00 0.00 0.00\nSG 10234566 0.00 0.00 3,300.00 600.00 0.00 0.00 205.80" },
                { "Rajesh a/l Kumar",
                    "Rajesh a/l Kumar 2 2 4,000.00 27,000.00 0.00 0.00 0.00 0.00\nSG 10234563 0.00 0.00 2,970.00 0.00 0.00 0.00 185.85" },
                { "Tan Wei Ming", "Tan Wei Ming 1 0 0.00 29,600.00 3,600.00 0.00 0.00 0.00\nSG 10234562 0.00 0.00 2,860.00 0.00 0.00 0.00 163.80" },
                { "Total ", "Total 4,000.00 197,600.00 3,600.00 2,400.00 0.00 2,700.00\n0.00 0.00 21,076.00 600.00 1,320.00 0.00 1,157.10" },
                { "Employees ", "6" }, { "Printed on ", "15/01/2025" } } },
        // Each employee on three lines: category, children, child relief,
        // gross, benefits and living accommodation; ESOS, exempt, TP1's two,
        // EPF and zakat; PCB, CP38, medical insurance, SOCSO and EIS
        // (headed so: from 2022 the column adds the EIS), donations.
        TYearEndForm { "Praisi: every column with the year's totals", "{0D8230C0-4C1F-4C60-81DF-5A1B22500DBD}", 2024, 0,
            "Income Tax e-Data Praisi 2024.pdf",
            { { "Gross Remuneration", "Category Children Child Relief Gross Remuneration Benefit In Kind Living Accommodation" },
                { "Aminah binti Yusof",
                    "Aminah binti Yusof 1 0 0.00 60,000.00 0.00 0.00\nSG 10234561 0.00 0.00 0.00 0.00 6,600.00 0.00\n1,320.00 0.00 0.00 415.80 0.00" },
                { "Budi Santoso", "Budi Santoso 1 0 0.00 24,000.00 0.00 2,400.00\nSG 10234565 0.00 0.00 0.00 0.00 2,376.00 0.00\n0.00 0.00 0.00 0.00 0.00" },
                { "Mary Anne Lim", "Mary Anne Lim 1 0 0.00 27,000.00 0.00 0.00\nSG 10234564 0.00 2,700.00 0.00 0.00 2,970.00 0.00\n0.00 0.00 0.00 185.85 0.00" },
                { "Rajesh a/l Kumar",
                    "Rajesh a/l Kumar 2 2 4,000.00 27,000.00 0.00 0.00\nSG 10234563 0.00 0.00 0.00 0.00 2,970.00 0.00\n0.00 0.00 0.00 185.85 0.00" },
                { "Tan Wei Ming", "Tan Wei Ming 1 0 0.00 29,600.00 3,600.00 0.00\nSG 10234562 0.00 0.00 0.00 0.00 2,860.00 0.00\n0.00 0.00 0.00 163.80 0.00" },
                { "Nurul Huda binti Salleh", "1 0 0.00 30,000.00 0.00 0.00\nSG 10234566 0.00 0.00 0.00 0.00 3,300.00 600.00\n0.00 0.00 0.00 205.80 0.00" },
                { "Total ", "Total 4,000.00 197,600.00 3,600.00 2,400.00\n0.00 2,700.00 0.00 0.00 21,076.00 600.00\n1,320.00 0.00 0.00 1,157.10 0.00" },
                { "Medical Insurance", "PCB CP38 Medical Insurance SOCSO+EIS Donation" }, { "Employees ", "6" }, { "Year ", "Year 2024" },
                { "Printed on ", "15/01/2025" } } },
        TYearEndForm { "LampiranB: Aminah's months and their totals", "{C3A29CFE-8164-4EA8-BD7A-BA839BF0EECD}", 2024, 0, "Income Tax Lampiran B 2024.pdf",
            { { "Aminah binti Yusof", "Aminah binti Yusof" }, { "Jan ", "Jan 5,000.00" }, { "Dec ", "Dec 5,000.00" },
                { "Total ", "Total 60,000.00" }, { "Gross Remuneration and Deductions", "Gross Remuneration and Deductions" } } },
        TYearEndForm { "Lampiran2: Aminah's rows month by month", "{65A2F518-6D1B-4389-8F5D-7F6CA44B0095}", 2024, 0, "Income Tax Lampiran 2 2024.pdf",
            { { "Aminah binti Yusof", "Aminah binti Yusof" }, { "Default Wages", "5,000.00 5,000.00 60,000.00" },
                { "EPF Normal", "550.00 6,600.00" }, { "PCB Normal", "110.00 1,320.00" }, { "Net Remuneration Normal", "5,000.00 56,000.00" },
                { "Resident", "Yes" } },
            nullptr, true },
        TYearEndForm { "PCB2: Aminah's statement", "{3FAD9114-19BF-4F44-B21D-B943BFA685D6}", 2024, 0, "00001 PCB2 2024.pdf",
            { { "Aminah binti Yusof", "Aminah binti Yusof" }, { "January ", "110.00" }, { "December ", "110.00" }, { "Total ", "1,320.00" } } },
        TYearEndForm { "CP22: Rajesh's notification, his spouse and children", "{1045CA8C-9F67-4164-B729-81EA5E1A485D}", 2024, 4, "00003 2024-04.pdf",
            { { "INCOME TAX CP 22", "April 2024" }, { "Name ", "Rajesh a/l Kumar" }, { "IC / Passport No.", "880921085373 Income Tax No. SG 10234563" },
                { "Date of birth", "21/09/1988 Nationality Malaysia" }, { "Gender", "Male Marital status Married" },
                { "Address", "No. 12, Jalan Anggerik 3, Taman Sri Nibong, 11900 Bayan Lepas, Pulau Pinang" },
                { "Job title", "Technician Date of joining 01/04/2024" }, { "Lakshmi", "Lakshmi a/p Muthu" }, { "IC No. 900314075126", "900314075126" },
                { "Priya a/p Rajesh", "10/02/2016 1.0" }, { "Arjun a/l Rajesh", "30/08/2019 1.0" }, { "Children ", "Children 2" },
                { "Allowances on the employee's record", "(without a tax code) -" }, { "Benefits in kind", "Benefits in kind -" },
                { "Value of living accommodation", "Value of living accommodation -" } } },
        TYearEndForm { "CP22A: Mary's notification, her allowances and last day", "{6B6ABCD5-220C-42EF-B643-513DBC35DD94}", 2024, 9,
            "00004 2024-09.pdf",
            { { "Name ", "Mary Anne Lim" }, { "Last day of work", "30/09/2024" }, { "B-1 ", "25,200.00" }, { "B-6 ", "1,800.00" },
                { "D-4 ", "2,970.00" } } },
        TYearEndForm { "Zakat: Nurul's June", "{A9AA5867-BDF6-4DEB-A464-1009091AEF5A}", 2024, 6, "Zakat 2024-06.pdf",
            { { "Nurul Huda binti Salleh", "50.00" }, { "Total ", "50.00" }, { "Employees ", "1" } } },
        TYearEndForm { "YearlyPCB: the months' PCB as amounts", "{0FEA919C-6C54-4F70-83BB-782386350BC5}", 2024, 12, "00001.pdf",
            { { "Aminah binti Yusof", "110.00 110.00 1,320.00" }, { "Total ", "110.00 1,320.00" } }, "Yearly PCB" },
        // Aminah's year by item, her deductions and the employer's shares
        // as amounts: 12 x 550, 24.75, 110, 9.90; 650, 86.65, 9.90; her net
        // pay 4,305.35 a month.
        TYearEndForm { "YearlyIndividual: Aminah's page, deductions and the employer's shares as amounts", "{2AA6C2F6-7F49-412B-B67D-8FB878B6A2A1}",
            2024, 12, "Payroll Yearly Individual.pdf",
            { { "Payroll Yearly Individual Pay", "Syarikat Contoh Sdn. Bhd." }, { "Printed on", "Printed on 15/01/2025" },
                { "Aminah binti Yusof", "00001 Aminah binti Yusof" }, { "Wages", "Wages 5,000.00 5,000.00" }, { "Wages", "5,000.00 60,000.00" },
                { "Employee EPF", "Employee EPF 550.00 550.00" }, { "Employee EPF", "550.00 6,600.00" }, { "Employee SOCSO", "24.75 297.00" },
                { "PCB Normal", "PCB Normal 110.00 110.00" }, { "PCB Normal", "110.00 1,320.00" }, { "Employee EIS", "9.90 118.80" },
                { "Employer EPF", "Employer EPF 650.00 650.00" }, { "Employer EPF", "650.00 7,800.00" }, { "Employer SOCSO", "86.65 1,039.80" },
                { "Employer EIS", "9.90 118.80" }, { "Net Pay", "4,305.35 51,664.20" } },
            nullptr, true },
        // Merged, the company's year: the employees' EPF of January (Aminah
        // 550, Tan 220, Mary 330, Budi 198, Nurul 275) and December (Rajesh's
        // 330 for Mary's), 21,076.00 in the year; Aminah's PCB alone.
        TYearEndForm { "YearlyMerged: the company's year, deductions as amounts", "{2AA6C2F6-7F49-412B-B67D-8FB878B6A2A1}", 2024, 12,
            "Payroll Yearly Individual.pdf",
            { { "Printed on", "Printed on 15/01/2025" }, { "Employee EPF", "Employee EPF 1,573.00" }, { "Employee EPF", "1,573.00 21,076.00" },
                { "PCB Normal", "PCB Normal 110.00 110.00" }, { "PCB Normal", "110.00 1,320.00" } },
            nullptr, true, true },
        // The summary of every run of the year: Aminah's wages and gross,
        // no zakat, then her EPF, SOCSO and EIS as the payslip states them.
        TYearEndForm { "Summary: the payroll summary's items by name, deductions as amounts", "{533B1B19-8F34-407C-8AD0-E680EE982896}", 2024, 0,
            "Payroll Summary.pdf", { { "Aminah binti Yusof", "60,000.00 - - - 60,000.00 - 6,600.00 297.00 118.80" }, { "Columns ", "Columns 1 to 9" } } }));

namespace {
// A return of the year's files as its menu command opens it on the working
// date, the month or year the clerk then types, and what its saved files
// must hold.
struct TTypedReturn {
    const char* Checks;
    const char16_t* Command;
    const char* WriteForm; // nullptr: the data form saves into the folder it asks
    const char* SaveButton;
    int Month;             // typed; 0: a yearly return, 2024 typed
    // The saved files' names (none given: one file, whatever its name),
    // texts they hold between them (in capitals) and texts none holds.
    QStringList Files;
    QStringList Holds;
    QStringList Lacks;
    int Rows; // the grid's of the run saved
};
void PrintTo(const TTypedReturn& r, std::ostream* os) { *os << r.Checks; }

class ScenarioYearEndTyped : public ScenarioYearEnd, public ::testing::WithParamInterface<TTypedReturn> {
protected:
    // Save To File pressed on the data page as it stands; answers what the
    // clerk was told (the choice of a format left out) and the files the
    // folder holds afterwards.
    static std::pair<QStringList, QStringList> Save(TReportWindow& window, const TTypedReturn& r, const QString& folder)
    {
        auto& dialogs = Company->Dialogs();
        const qsizetype told = dialogs.Texts().size();
        if (r.WriteForm) {
            dialogs.Answer(0);
            dialogs.OnForm(QLatin1String(r.WriteForm), [&](const IInterfacePtr& element) {
                std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(r.WriteForm), nullptr));
                if (!form)
                    return false;
                dynamic_cast<IElementForm&>(*form).SetElement(element);
                form->findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(folder);
                form->findChild<QPushButton*>(QLatin1String(r.SaveButton))->click();
                return true;
            });
            // The employee CP 8D lacks what it needs of is left out.
            dialogs.OnDialog(QStringLiteral("dlgCP8DMissing"), [](QDialog& dialog) {
                dialog.findChild<QPushButton*>(QStringLiteral("btnLeaveOut"))->click();
                return true;
            });
        } else {
            dialogs.AnswerFile(folder);
        }
        QLabel* link = nullptr;
        for (auto* label : window.DataForm()->findChildren<QLabel*>())
            if (label->text().contains(QLatin1String(">Save To File<")))
                link = label;
        EXPECT_TRUE(link);
        if (link)
            emit link->linkActivated(QStringLiteral("save"));
        TOffscreenKit::ProcessEvents();
        return { dialogs.Texts().mid(told).filter(QRegularExpression(QStringLiteral("^(?!Select Format$)"))), QDir(folder).entryList(QDir::Files) };
    }
    static QString Read(const QString& folder, const QString& name)
    {
        QFile f(QDir(folder).filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).toUpper() : QString();
    }
};
} // namespace

// A return opened on the working month (December 2024) or year (2025, on
// 15 January 2025) and saved with another month or year typed in its boxes,
// no Preview pressed: the files are of the month or year typed, as its
// Print prints it, and its grid shows that run afterwards. Typed as it
// opened, a year without pay (2025) writes no file and says why. September
// holds Mary, who left on its last day: five employees in December, six in
// September. EPF names the month its contributions are paid in (October
// for September's, January 2025 for December's).
TEST_P(ScenarioYearEndTyped, TheFilesAreOfTheMonthOrYearTyped)
{
    const TTypedReturn& r = GetParam();
    const TDateTime working = Company->Session()->WorkingDate();
    const auto restore = qScopeGuard([&] { Company->Session()->SetWorkingDate(working); });
    if (r.Month)
        Company->Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 12, 31));
    auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QString::fromUtf16(r.Command)));
    ASSERT_TRUE(window && window->DataForm());
    TOffscreenKit::ProcessEvents();
    QWidget& p = *window->ReportRun().ParamForm();
    auto* year = p.findChild<QSpinBox*>(QStringLiteral("edYear"));
    auto* month = p.findChild<QSpinBox*>(QStringLiteral("edMonth"));
    ASSERT_TRUE(year && (month || !r.Month));
    QTemporaryDir folder;
    if (r.Month) {
        EXPECT_EQ(month->value(), 12) << "opened on the working month";
        month->setValue(r.Month);
    } else {
        EXPECT_EQ(year->value(), 2025) << "opened on the working date's year";
        const auto [told, files] = Save(*window, r, folder.path());
        EXPECT_TRUE(files.isEmpty()) << files.join(u',').toStdString();
        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(told.front().contains(QLatin1String("shows no employee, so there is nothing to file: no file was written."))) << told.front().toStdString();
        year->setValue(2024);
    }
    const auto [told, files] = Save(*window, r, folder.path());
    if (r.Files.isEmpty())
        EXPECT_EQ(files.size(), 1) << files.join(u',').toStdString() << " " << told.join(u'|').toStdString();
    else
        EXPECT_EQ(files, r.Files) << told.join(u'|').toStdString();
    QString text;
    for (const QString& name : files)
        text += Read(folder.path(), name);
    for (const QString& holds : r.Holds)
        EXPECT_TRUE(text.contains(holds)) << "the files lack " << holds.toStdString();
    for (const QString& lacks : r.Lacks)
        EXPECT_FALSE(text.contains(lacks)) << "the files hold " << lacks.toStdString();
    // The grid of the employees: the first, or Lampiran 2's "gv".
    const TGridView* grid = window->DataForm()->findChild<TGridView*>(QStringLiteral("gv"));
    if (!grid)
        grid = window->DataForm()->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model());
    EXPECT_EQ(grid->Model()->RowCount(), r.Rows) << "the grid shows the run saved";
    window->Pages()->setCurrentWidget(window->DataForm());
    TOffscreenKit::SavePng(window, QStringLiteral("Scenario.YearEnd.Typed.%1").arg(QString::fromLatin1(r.Checks).section(u':', 0, 0).remove(u' ')));
}

INSTANTIATE_TEST_SUITE_P(YearEnd, ScenarioYearEndTyped,
    ::testing::Values(
        TTypedReturn { "EPF Borang A: September", ar_Print_EPF_Borang_A, "EPF.BorangA.WF", "btnSaveToDisc", 9, { "EPFORMA2.TXT" },
            { "102024", "MARY ANNE LIM" }, { "012025" }, 6 },
        TTypedReturn { "SOCSO 8A: September", ar_Print_SOCSO_Borang_8A, "SOCSO.Borang8A.WF", "btnSave", 9, {}, { "092024", "MARY ANNE LIM" },
            { "122024" }, 6 },
        TTypedReturn { "EIS Lampiran 1: September", ar_Print_EIS_Lampiran1, "EIS.Lampiran1.PERKESO.WF", "btnSave", 9, {},
            { "092024", "MARY ANNE LIM" }, { "122024" }, 5 },
        TTypedReturn { "CP39: September", ar_Print_Income_Tax_CP_39, "Tax.BorangCP39.WF", "btnSaveToDisc", 9, {}, { "202409", "AMINAH BINTI YUSOF" },
            { "202412" }, 1 },
        TTypedReturn { "CP22A: September's leaver", ar_Print_Income_Tax_CP_22A, nullptr, nullptr, 9, { "1234567890_092024.txt" },
            { "MARY ANNE LIM", "30-09-2024" }, {}, 1 },
        TTypedReturn { "CP22B: September's leaver", ar_Print_Income_Tax_CP_22B, nullptr, nullptr, 9, { "1234567890_092024.txt" },
            { "MARY ANNE LIM", "30-09-2024" }, {}, 1 },
        TTypedReturn { "eData Praisi: 2024", ar_Print_Income_Tax_eData_Praisi, "Tax.eData.Praisi.WF", "btnSave", 0,
            { "M1234567890_2024.txt", "P1234567890_2024.txt" }, { "2024", "MARY ANNE LIM" }, {}, 6 },
        TTypedReturn { "CP8D: 2024", ar_Print_Income_Tax_CP_8D, "Tax.CP8D.WF", "btnSave", 0, { "M1234567890_2024.txt", "P1234567890_2024.txt" },
            { "2024", "MARY ANNE LIM" }, {}, 6 },
        TTypedReturn { "Lampiran 2: 2024", ar_Print_Income_Tax_Lampiran2, nullptr, nullptr, 0,
            { "E1234567890 CHART.txt", "E1234567890 MASTER.txt", "E1234567890 PAYROLL.txt" }, { "TAHUN SARAAN    :2024", "MARY ANNE LIM" }, {}, 6 }));
