// A clerk's month, from the program's first start to the files of March
// 2024, through the screens' bindings and widgets alone:
//
// - the company profile (the new 12-digit registration number beside the
//   old one), a Maybank payment method, a fixed allowance code and a
//   contribution group without EPF for the foreign worker;
// - five employees: E1 RM 1,800 (single, 30); E2 RM 3,500 with a fixed
//   allowance of RM 300 (married, wife at home, two children under 18); E3
//   RM 5,200 (single, 61) with a pending bonus of RM 2,600; E4 RM 22,000
//   (single, 45); E5 RM 9,800, a foreign worker (SOCSO's second category,
//   out of EIS, in the group without EPF, resident for tax);
// - the March month end through the wizard, a bonus of RM 500 E1 was
//   forgotten added on his pay sheet, the payslips, EPF Borang A, SOCSO 8A,
//   EIS Lampiran 1, CP39 and the Maybank salary-credit file.
//
// Worked by hand from the 2024 rules (the figures the test holds):
// - EPF: up to RM 5,000 of wages by RM 20 bands, RM 100 bands to RM 20,000,
//   the exact wages above, at the band's upper end, raised to the ringgit;
//   employee 11 %, employer 13 % on a month's wages (bonus left out) up to
//   RM 5,000, else 12 %; from the month after the 60th birthday employee
//   0 %, employer 4 %. E1 1,800: 198 / 234 (after the correction 2,300:
//   253 / 299); E2 3,800: 418 / 494; E3 7,800 (5,200 + the bonus): 0 / 312;
//   E4 22,000: 2,420 / 2,640; E5 none.
// - SOCSO (ceiling RM 5,000, the bonus left out) at the middle of the
//   RM 100 band: first category employee 0.5 %, employer 1.75 % raised to
//   5 sen; second category (E3 over 60, E5 a foreign worker) the employer's
//   1.25 % alone. E1 (1,750): 8.75 / 30.65; E2 (3,750): 18.75 / 65.65; E3
//   and E5 (4,950): 0 / 61.90; E4 (4,950): 24.75 / 86.65.
// - EIS (ceiling RM 5,000) 0.2 % each at the band's middle: E1 3.50, E2
//   7.50, E4 9.90; E3 (60 and over) and E5 (a foreign worker) none.
// - PCB, computerised, March (n = 9 months after it, nothing paid before):
//   P = (Y1 - K1) + (Y2 - K2) x 9 + (Yt - Kt) - reliefs, EPF relief at most
//   4,000 a year (K2 = min(K1, (4,000 - K1) / 9)); MTD = ((P - M) x R + B)
//   / 10; the bonus's additional PCB is the year's tax with it less the
//   normal MTD x 10.
//   E1: P = 1,602 x 10 - 9,000 = 7,020: 1 % of 2,020 less the 400 rebate:
//   0.00 (with the bonus 7,465: still 0.00).
//   E2 (category 2, reliefs 9,000 + 4,000 spouse + 2 x 2,000 children):
//   K2 = 398; P = 3,382 + 3,402 x 9 - 17,000 = 17,000: 120 less 800: 0.00.
//   E3 (no EPF of his own): P = 5,200 x 10 - 9,000 = 43,000:
//   (8,000 x 6 % + 600) / 10 = 108.00; with the bonus P = 45,600:
//   10,600 x 6 % + 600 = 1,236.00, less 1,080.00: 156.00; 264.00 in all.
//   E4: K2 = 1,580 / 9; P = 19,580 + 196,420 - 9,000 = 207,000:
//   (107,000 x 25 % + 9,400) / 10 = 3,615.00.
//   E5: P = 9,800 x 10 - 9,000 = 89,000: (19,000 x 19 % + 3,700) / 10 = 731.00.
// - Net pay = gross less the employee's EPF, SOCSO, EIS and PCB: E1
//   1,589.75 (after the correction 2,034.75), E2 3,355.75, E3 7,536.00, E4
//   15,930.35, E5 9,069.00.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>

#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "HR.Setup.h"
#include "Lookup.Edit.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Window.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"

namespace {

Currency Cur(const char* text) { return Currency::Parse(QString::fromLatin1(text)); }

// An employee's particulars and his month as worked by hand.
struct TClerkPerson {
    const char* Name;
    Currency EE_EPF, ER_EPF, EE_SOCSO, ER_SOCSO, EE_EIS, ER_EIS, PCB, NetPay;
};

// In the order entered, E1 to E5; E1 before the correction.
const TClerkPerson kPeople[] = {
    { "Aminah binti Yusof", Cur("198"), Cur("234"), Cur("8.75"), Cur("30.65"), Cur("3.50"), Cur("3.50"), Cur("0"), Cur("1589.75") },
    { "Tan Chee Keong", Cur("418"), Cur("494"), Cur("18.75"), Cur("65.65"), Cur("7.50"), Cur("7.50"), Cur("0"), Cur("3355.75") },
    { "Ravi a/l Subramaniam", Cur("0"), Cur("312"), Cur("0"), Cur("61.90"), Cur("0"), Cur("0"), Cur("264"), Cur("7536") },
    { "Lim Mei Ling", Cur("2420"), Cur("2640"), Cur("24.75"), Cur("86.65"), Cur("9.90"), Cur("9.90"), Cur("3615"), Cur("15930.35") },
    { "Rahim Uddin", Cur("0"), Cur("0"), Cur("0"), Cur("61.90"), Cur("0"), Cur("0"), Cur("731"), Cur("9069") },
};
// E1 after the bonus of 500.00 added on his pay sheet.
const TClerkPerson kCorrectedE1 { "Aminah binti Yusof", Cur("253"), Cur("299"), Cur("8.75"), Cur("30.65"), Cur("3.50"), Cur("3.50"), Cur("0"),
    Cur("2034.75") };

// The lines of a file, without their ends.
QList<QByteArray> ClerkRecords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    for (auto& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

class ClerksMonth : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = std::make_unique<TScenarioCompany>();
        TScriptedDialogs& dialogs = Company->Dialogs();

        TScenarioProfile profile;
        profile.CompanyName = QStringLiteral("Syarikat Contoh Sdn. Bhd.");
        profile.RegistrationNo = QStringLiteral("202001012345");
        profile.OldRegistrationNo = QStringLiteral("1512345-K");
        profile.Address1 = QStringLiteral("12 Jalan Ampang");
        profile.PostCode = QStringLiteral("50450");
        profile.City = QStringLiteral("Kuala Lumpur");
        profile.State = QStringLiteral("W.P. Kuala Lumpur");
        profile.Phone = QStringLiteral("03-2161 1234");
        profile.EPFEmployerNo = QStringLiteral("012345678");
        profile.SOCSOEmployerNo = QStringLiteral("E1234567890Z");
        profile.TaxEmployerNo = QStringLiteral("E 1234567890");
        TScenarioPayroll::SaveProfile(profile);

        TScenarioPaymentMethod maybank;
        maybank.Code = QStringLiteral("MBB");
        maybank.Description = QStringLiteral("Maybank transfer");
        maybank.Bank = QStringLiteral("MBBEMY");
        maybank.BankAccNo = QStringLiteral("514012345678");
        TScenarioPayroll::AddPaymentMethod(maybank);

        // A new allowance code counts as a new allowance does.
        TScenarioAllowance fixed;
        fixed.Code = QStringLiteral("FIXED");
        fixed.Description = QStringLiteral("Fixed Allowance");
        fixed.Rate = Cur("300");
        TScenarioPayroll::AddAllowance(fixed);

        // The foreign worker's group: no EPF of either share, which the
        // screen confirms as below the statutory rates.
        dialogs.Answer(qb_Yes);
        dialogs.Answer(qb_Yes);
        TScenarioRecords::New(TSetup_PR::NewContribution(),
            { { QStringLiteral("Code"), TVariant(QStringLiteral("NOEPF")) }, { QStringLiteral("Description"), TVariant(QStringLiteral("Foreign workers, no EPF")) },
                { QStringLiteral("EE_EPFRate"), TVariant(QStringLiteral("0%")) }, { QStringLiteral("ER_EPFRate"), TVariant(QStringLiteral("0%")) } });

        const auto person = [](int i, const char* ic, TDateTime dob, const char* wages) {
            TScenarioEmployee e;
            e.Name = QString::fromUtf8(kPeople[i].Name);
            e.NewIC = QLatin1String(ic);
            e.DOB = dob;
            e.Nationality = QStringLiteral("MY");
            e.MaritalStatus = QStringLiteral("S");
            e.JoinDate = TDateTime::EncodeDate(2019, 6, 3);
            e.Wages = Cur(wages);
            e.EPFNo = QStringLiteral("2345678%1").arg(i);
            e.SOCSONo = QLatin1String(ic);
            e.TaxNo = QStringLiteral("SG 1023456%1080").arg(i);
            e.PaymentMethod = QStringLiteral("MBB");
            e.Bank = QStringLiteral("MBBEMY");
            e.BankAccNo = QStringLiteral("16401234567%1").arg(i);
            return e;
        };
        TScenarioEmployee e1 = person(0, "940115105678", TDateTime::EncodeDate(1994, 1, 15), "1800");
        TScenarioEmployee e2 = person(1, "850304145671", TDateTime::EncodeDate(1985, 3, 4), "3500");
        e2.MaritalStatus = QStringLiteral("M");
        e2.Children = { { QStringLiteral("Tan Wei Ming"), TDateTime::EncodeDate(2015, 5, 1) }, { QStringLiteral("Tan Wei Ling"), TDateTime::EncodeDate(2018, 9, 12) } };
        TScenarioEmployee e3 = person(2, "620401085673", TDateTime::EncodeDate(1962, 4, 1), "5200");
        TScenarioEmployee e4 = person(3, "790220105674", TDateTime::EncodeDate(1979, 2, 20), "22000");
        TScenarioEmployee e5 = person(4, "", TDateTime::EncodeDate(1990, 7, 7), "9800");
        e5.Nationality = QStringLiteral("BD");
        e5.Passport = QStringLiteral("EF1234567");
        e5.SOCSONo = QStringLiteral("EF1234567");
        e5.SOCSOType = 2;
        e5.EIS = false;
        e5.More = { { QStringLiteral("EISCategory"), TVariant(1) }, { QStringLiteral("Contrib"), TVariant(QStringLiteral("NOEPF")) } };
        for (const TScenarioEmployee* e : { &e1, &e2, &e3, &e4, &e5 })
            Codes << TScenarioHR::AddEmployee(*e);
        TScenarioHR::AddFixedAllowance(Codes[1], QStringLiteral("FIXED"), Cur("300"));

        TScenarioPendingItem bonus;
        bonus.Employee = Codes[2];
        bonus.Date = TDateTime::EncodeDate(2024, 3, 20);
        bonus.Amount = Cur("2600");
        bonus.Description = QStringLiteral("Bonus");
        TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);

        // A first month end that is not January's asks about February's.
        dialogs.Answer(qb_Yes);
        Run = TScenarioPayroll::RunMonthEnd(2024, 3);
        // Where the clerk works from now on: the month paid.
        Company->Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    }
    static void TearDownTestSuite()
    {
        Company.reset();
        Codes.clear();
    }

    static Currency Rows(const QString& employee, const QString& types)
    {
        return Company->Db()
            ->Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType IN (%1)").arg(types),
                { TVariant(Run), TVariant(employee) })
            ->Field(0)
            ->AsCurrency();
    }
    // The month of an employee as his pay sheet holds it.
    static void ExpectMonth(const QString& code, const TClerkPerson& p)
    {
        SCOPED_TRACE(p.Name);
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, Run, code);
        const auto figure = [&](const char* field) { return sheet->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
        EXPECT_EQ(figure("EE"), p.EE_EPF);
        EXPECT_EQ(figure("ER"), p.ER_EPF);
        EXPECT_EQ(figure("SE"), p.EE_SOCSO);
        EXPECT_EQ(figure("SR"), p.ER_SOCSO);
        EXPECT_EQ(figure("IE"), p.EE_EIS);
        EXPECT_EQ(figure("IR"), p.ER_EIS);
        EXPECT_EQ(figure("TotalPCB"), p.PCB);
        EXPECT_EQ(figure("NP"), p.NetPay);
        // The run's rows as the pay sheet shows them.
        EXPECT_EQ(-Rows(code, QStringLiteral("'EE'")), p.EE_EPF);
        EXPECT_EQ(-Rows(code, QStringLiteral("'PC','PB','PD','PA'")), p.PCB);
        EXPECT_EQ(Rows(code, QStringLiteral("'NP'")), p.NetPay);
    }
    // A report window opened by its menu command, run for the values on
    // its parameter form after adjust has set them.
    static TReportWindow* OpenReport(const char* command, const std::function<void(QWidget& pf)>& adjust = {})
    {
        auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QLatin1String(command)));
        if (!window)
            throw EUserError(QStringLiteral("The command %1 opened no report window").arg(QLatin1String(command)));
        if (adjust)
            adjust(*window->ReportRun().ParamForm());
        window->Run();
        return window;
    }
    static void SetMonth(QWidget& pf)
    {
        if (auto* year = pf.findChild<QSpinBox*>(QStringLiteral("edYear")))
            year->setValue(2024);
        if (auto* month = pf.findChild<QSpinBox*>(QStringLiteral("edMonth")))
            month->setValue(3);
    }
    // Page 1 of the window's document: its text, and its picture saved.
    static QStringList Printed(TReportWindow& window, const QString& name)
    {
        const QString pdf = QDir(Work.path()).filePath(name + QStringLiteral(".pdf"));
        TReportRenderer renderer(window.ReportRun().Template(), window.ReportRun().DataProcessor()->GetDataItems());
        EXPECT_GE(renderer.WritePdf(pdf), 1) << name.toStdString();
        renderer.PageImage(0).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(name + QStringLiteral("-page1.png")));
        return ReportPdf::Text(pdf).split(u'\f');
    }
    // "Save To File" of a data form, the first format of the list, the
    // agency's write form worked by fill and saved into the folder.
    static void SaveToFile(QWidget& df, const char* formId, const std::function<void(QWidget& form)>& fill)
    {
        TScriptedDialogs& dialogs = Company->Dialogs();
        dialogs.Answer(0);
        int shown = 0;
        dialogs.OnForm(QLatin1String(formId), [&](const IInterfacePtr& element) {
            ++shown;
            std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(formId), nullptr));
            if (!form)
                return false;
            dynamic_cast<IElementForm&>(*form).SetElement(element);
            form->findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(Folder.path());
            form->resize(760, 440);
            TOffscreenKit::SavePng(form.get(), QStringLiteral("Clerk.%1").arg(QLatin1String(formId)), QSize(760, 440));
            fill(*form);
            return true;
        });
        auto* link = df.findChild<QLabel*>(QStringLiteral("cxLabel1"));
        ASSERT_TRUE(link) << formId;
        emit link->linkActivated(QStringLiteral("save"));
        EXPECT_EQ(shown, 1) << formId;
    }
    static QString SavedFile(const QString& pattern)
    {
        const QStringList files = QDir(Folder.path()).entryList({ pattern }, QDir::Files);
        return files.isEmpty() ? QString() : QDir(Folder.path()).filePath(files.front());
    }
    static QString Told() { return Company->Dialogs().Texts().join(QStringLiteral(" | ")); }

    static inline std::unique_ptr<TScenarioCompany> Company;
    static inline QStringList Codes;
    static inline int64_t Run = 0;
    static inline QTemporaryDir Work;
    static inline QTemporaryDir Folder;
};

// Each employee's month as worked by hand; the bonus entered as a pending
// bonus is additional remuneration (its row counts for EPF, the additional
// PCB and the EA form), taxed 108.00 normal and 156.00 additional; the
// foreign worker's payroll page says his group takes no EPF.
TEST_F(ClerksMonth, TheMonthEndPaysWhatTheRulesGive)
{
    ASSERT_EQ(Codes, QStringList({ "00001", "00002", "00003", "00004", "00005" }));
    for (int i = 0; i < 5; ++i)
        ExpectMonth(Codes[i], kPeople[i]);
    EXPECT_EQ(Company->Db()->Open(QStringLiteral("SELECT ContribAttr FROM PT_TRANS WHERE PRKey = ? AND PIType = 'BO'"), { TVariant(Run) })->Field(0)->AsInteger(),
        1 | 8 | 64);
    EXPECT_EQ(-Rows(Codes[2], QStringLiteral("'PC'")), Cur("108"));
    EXPECT_EQ(-Rows(Codes[2], QStringLiteral("'PA'")), Cur("156"));
    // The allowance's line carries its code's contributions.
    EXPECT_EQ(Rows(Codes[1], QStringLiteral("'AL'")), Cur("300"));

    ASSERT_FALSE(Company->Documents().empty());
    TOffscreenKit::SavePng(Company->Documents().back(), QStringLiteral("Clerk.Payroll.Document"));
    {
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, Run, Codes[2]);
        TOffscreenKit::SavePng(sheet->Window(), QStringLiteral("Clerk.PaySheet.Bonus"));
    }

    // Maintain Employee on the foreign worker's payroll page.
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(*Company, QStringLiteral("{A98810CD-9158-4128-9356-0A209D7F2C34}")));
    ASSERT_TRUE(screen);
    screen->OpenEntry(Codes[4]);
    auto* pages = screen->findChild<QTabWidget*>(QStringLiteral("pc"));
    ASSERT_TRUE(pages);
    pages->setCurrentWidget(screen->findChild<QWidget*>(QStringLiteral("tsPayrollInfo")));
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("lbEPFRule"))->text(), "EPF at the group's rates: employee 0%, employer 0%.");
    TOffscreenKit::SavePng(screen, QStringLiteral("Clerk.Employee.ForeignWorker.Payroll"));
    screen->OpenEntry(Codes[1]);
    pages->setCurrentWidget(screen->findChild<QWidget*>(QStringLiteral("tsPayrollInfo")));
    EXPECT_TRUE(screen->findChild<QLabel*>(QStringLiteral("lbEPFRule"))->text().startsWith(QLatin1String("EPF at the statutory rates")));
    TOffscreenKit::SavePng(screen, QStringLiteral("Clerk.Employee.Married.Payroll"));
}

// E1's bonus of 500.00, forgotten before the run, added on his pay sheet:
// Edit, New on the bonus page, the amount typed, Save. His month is then
// as worked by hand with the bonus; the others' stay.
TEST_F(ClerksMonth, APaidMonthIsCorrectedOnThePaySheet)
{
    {
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, Run, Codes[0]);
        QWidget* window = sheet->Window();
        const auto action = [&](const char* bar, const char* name) -> QAction* {
            for (auto* tb : window->findChildren<QToolBar*>(QLatin1String(bar)))
                for (QAction* a : tb->actions())
                    if (a->objectName() == QLatin1String(name))
                        return a;
            return nullptr;
        };
        QAction* edit = action("tbFormSet", "Entry.Edit");
        QAction* save = action("tbFormSet", "Entry.Save");
        ASSERT_TRUE(edit && save);
        edit->trigger();
        sheet->Presenter()->FindCommand(QStringLiteral("BO"))->Execute();
        QAction* add = action("tbPaySheetRows", "Entry.Insert");
        ASSERT_TRUE(add && add->isEnabled());
        add->trigger();
        TGridView* grid = nullptr;
        for (TGridView* g : window->findChildren<TGridView*>())
            if (g->isVisible() && g->Model() && g->Model()->RowCount() == 1)
                grid = g;
        ASSERT_TRUE(grid);
        TGridModel* rows = grid->Model();
        ASSERT_TRUE(rows->SetEditText(0, rows->ColumnOf(QStringLiteral("AMOUNT")), QStringLiteral("500")));
        ASSERT_TRUE(rows->PostEdit());
        TOffscreenKit::ProcessEvents();
        // The sheet's figures follow the row at once, before the save.
        const auto figure = [&](const char* field) { return sheet->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
        EXPECT_EQ(figure("EE"), kCorrectedE1.EE_EPF);
        EXPECT_EQ(figure("ER"), kCorrectedE1.ER_EPF);
        EXPECT_EQ(figure("NP"), kCorrectedE1.NetPay);
        TOffscreenKit::SavePng(window, QStringLiteral("Clerk.PaySheet.Correction"));
        save->trigger();
        EXPECT_FALSE(save->isEnabled()) << Told().toStdString();
    }
    ExpectMonth(Codes[0], kCorrectedE1);
    for (int i = 1; i < 5; ++i)
        ExpectMonth(Codes[i], kPeople[i]);
}

// The payslips of the month, one page each: the employer's new registration
// number, the net pay, the fixed allowance by its description, and the
// year to date of E3 with his additional PCB.
TEST_F(ClerksMonth, ThePayslipsPrintTheMonth)
{
    TReportWindow* window = OpenReport("{AB6996A3-C43B-4D03-884D-55078D590692}", [](QWidget& pf) {
        pf.findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(Run));
    });
    TOffscreenKit::SavePng(window, QStringLiteral("Clerk.Payslip.Window"));
    // The employees' default branch, department and the other groups show
    // as empty cells, never as their code "----".
    const TGridView* grid = window->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model());
    for (const char* field : { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        if (const int column = grid->Model()->ColumnOf(QLatin1String(field)); column >= 0) {
            for (int row = 0; row < grid->Model()->RowCount(); ++row)
                EXPECT_EQ(grid->Model()->DisplayText(row, column), QString()) << field;
        }
    const QStringList pages = Printed(*window, QStringLiteral("Clerk.Payslip"));
    ASSERT_GE(pages.size(), 5);
    const Currency net[] = { kCorrectedE1.NetPay, kPeople[1].NetPay, kPeople[2].NetPay, kPeople[3].NetPay, kPeople[4].NetPay };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kPeople[i].Name);
        const QString page = pages[i].simplified();
        EXPECT_TRUE(page.contains(QString::fromUtf8(kPeople[i].Name))) << page.toStdString();
        EXPECT_TRUE(page.contains(QLatin1String("Registration No. 202001012345"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("RM %1").arg(FormatFloat(QStringLiteral(",0.00"), Exact(net[i]))))) << page.toStdString();
    }
    EXPECT_TRUE(pages[1].simplified().contains(QLatin1String("Fixed Allowance 300.00"))) << pages[1].toStdString();
    // E3's year to date: gross pay with the bonus, every kind of his PCB.
    const QString e3 = pages[2].simplified();
    const QString ytd = e3.mid(e3.indexOf(QLatin1String("YEAR TO DATE")));
    EXPECT_TRUE(ytd.contains(QLatin1String("Gross Pay 7,800.00"))) << ytd.toStdString();
    EXPECT_TRUE(ytd.contains(QLatin1String("Income Tax (PCB) 264.00"))) << ytd.toStdString();
}

// EPF Borang A, SOCSO 8A, EIS Lampiran 1 and CP39 of the month as the
// clerk writes them: each from its menu command, page 1 printed and read,
// its agency's file saved; the file's figures are the month's, summed by
// hand from the employees' figures above.
TEST_F(ClerksMonth, TheAgencysReturnsHoldTheMonth)
{
    {
        TReportWindow* epf = OpenReport("{D0650B1F-3A23-43D0-AD2F-4D0C157B2AC2}", &SetMonth);
        const QString page = Printed(*epf, QStringLiteral("Clerk.EPF.BorangA")).value(0).simplified();
        EXPECT_TRUE(page.contains(QLatin1String("23456783 790220105674 Lim Mei Ling 22,000.00 2,640.00 2,420.00 5,060.00"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QLatin1String("Total 35,900.00 3,745.00 3,091.00 6,836.00 Members 4"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QLatin1String("Rahim Uddin"))) << "no EPF of the foreign worker";
        epf->Pages()->setCurrentWidget(epf->DataForm());
        TOffscreenKit::SavePng(epf, QStringLiteral("Clerk.EPF.BorangA.Data"));
        SaveToFile(*epf->DataForm(), "EPF.BorangA.WF", [](QWidget& form) {
            form.findChild<QPushButton*>(QStringLiteral("btnSaveToDisc"))->click();
        });
        const QList<QByteArray> records = ClerkRecords(SavedFile(QStringLiteral("EPFORMA2.TXT")));
        ASSERT_FALSE(records.isEmpty()) << Told().toStdString();
        const QByteArray trailer = records.last();
        // In sen: employer 299 + 494 + 312 + 2,640; employee 253 + 418 + 2,420.
        EXPECT_EQ(trailer.mid(9, 15).trimmed().toLongLong(), 374500);
        EXPECT_EQ(trailer.mid(24, 15).trimmed().toLongLong(), 309100);
    }
    {
        // Saved to file straight away, no Preview pressed: the month's
        // figures are worked out for it.
        auto* socso = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QStringLiteral("{41C59243-4E49-4FCE-B241-ED1C782DA42D}")));
        ASSERT_TRUE(socso && socso->DataForm());
        SetMonth(*socso->ReportRun().ParamForm());
        SaveToFile(*socso->DataForm(), "SOCSO.Borang8A.WF", [](QWidget& form) { form.findChild<QPushButton*>(QStringLiteral("btnSave"))->click(); });
        EXPECT_FALSE(Told().contains(QLatin1String("press Preview first"))) << Told().toStdString();
        int64_t sen = 0;
        for (const QByteArray& r : ClerkRecords(SavedFile(QStringLiteral("BRG8A.txt"))))
            sen += r.mid(200, 14).trimmed().toLongLong();
        // 39.40 + 84.40 + 61.90 + 111.40 + 61.90.
        EXPECT_EQ(sen, 35900);
        const QString page = Printed(*socso, QStringLiteral("Clerk.SOCSO.8A")).value(0).simplified();
        EXPECT_TRUE(page.contains(QLatin1String("EF1234567 Rahim Uddin 9,800.00 61.90 0.00 61.90"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QLatin1String("Total 42,600.00 306.75 52.25 359.00 Employees 5"))) << page.toStdString();
        socso->Pages()->setCurrentWidget(socso->DataForm());
        TOffscreenKit::SavePng(socso, QStringLiteral("Clerk.SOCSO.8A.Data"));
    }
    {
        TReportWindow* eis = OpenReport("{8FE67F1E-889A-4148-AB85-88F77E3CD04F}", &SetMonth);
        const QString page = Printed(*eis, QStringLiteral("Clerk.EIS.Lampiran1")).value(0).simplified();
        EXPECT_TRUE(page.contains(QLatin1String("850304145671 Tan Chee Keong 3,800.00 7.50 7.50 15.00"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QLatin1String("Total 27,600.00 20.90 20.90 41.80 Employees 3"))) << page.toStdString();
        eis->Pages()->setCurrentWidget(eis->DataForm());
        TOffscreenKit::SavePng(eis, QStringLiteral("Clerk.EIS.Lampiran1.Data"));
        SaveToFile(*eis->DataForm(), "EIS.Lampiran1.PERKESO.WF", [](QWidget& form) { form.findChild<QPushButton*>(QStringLiteral("btnSave"))->click(); });
        int64_t sen = 0;
        const QList<QByteArray> records = ClerkRecords(SavedFile(QStringLiteral("*032024.txt")));
        for (const QByteArray& r : records)
            sen += r.mid(200, 14).trimmed().toLongLong();
        // E1, E2 and E4 contribute: 7.00 + 15.00 + 19.80.
        EXPECT_EQ(records.size(), 3);
        EXPECT_EQ(sen, 4180);
    }
    {
        TReportWindow* cp39 = OpenReport("{BB876471-E79D-4C95-9F17-4497AFB7D4C3}", &SetMonth);
        const QString page = Printed(*cp39, QStringLiteral("Clerk.CP39")).value(0).simplified();
        EXPECT_TRUE(page.contains(QLatin1String("Ravi a/l Subramaniam 620401085673 SG 1023456280 264.00"))) << page.toStdString();
        cp39->Pages()->setCurrentWidget(cp39->DataForm());
        TOffscreenKit::SavePng(cp39, QStringLiteral("Clerk.CP39.Data"));
        SaveToFile(*cp39->DataForm(), "Tax.BorangCP39.WF", [](QWidget& form) {
            form.findChild<QPushButton*>(QStringLiteral("btnSaveToDisc"))->click();
        });
        const QList<QByteArray> records = ClerkRecords(SavedFile(QStringLiteral("*_2024.txt")));
        ASSERT_FALSE(records.isEmpty()) << Told().toStdString();
        // 264.00 + 3,615.00 + 731.00, for the three who pay it.
        EXPECT_EQ(records.front().mid(27, 10).toLongLong(), 461000);
        EXPECT_EQ(records.size(), 1 + 3);
    }
}

// The Maybank salary-credit file of the month: one credit per employee of
// his net pay, into his account.
TEST_F(ClerksMonth, TheSalaryCreditFileHoldsTheNetPays)
{
    TReportWindow* bank = OpenReport("{9279120E-542F-480A-9147-4D99FD2C9408}", [](QWidget& pf) {
        pf.findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(Run));
        pf.findChild<TLookupEdit*>(QStringLiteral("edPaymentMethod"))->SetValue(QStringLiteral("MBB"));
    });
    const QString page = Printed(*bank, QStringLiteral("Clerk.CreditBank")).value(0).simplified();
    // 2,034.75 + 3,355.75 + 7,536.00 + 15,930.35 + 9,069.00.
    EXPECT_TRUE(page.contains(QLatin1String("Total 5 37,925.85"))) << page.toStdString();
    bank->Pages()->setCurrentWidget(bank->DataForm());
    TOffscreenKit::SavePng(bank, QStringLiteral("Clerk.CreditBank.Data"));
    // The data form heads the value by the printed listing's caption: it is
    // a passport number for a foreign worker.
    const TGridView* credits = bank->DataForm()->findChild<TGridView*>();
    ASSERT_TRUE(credits && credits->Model());
    const int ic = credits->Model()->ColumnOf(QStringLiteral("NRIC"));
    ASSERT_GE(ic, 0);
    EXPECT_EQ(credits->Model()->Column(ic).Caption, QStringLiteral("IC / Passport"));
    TScriptedDialogs& dialogs = Company->Dialogs();
    int shown = 0;
    dialogs.OnForm(QStringLiteral("MBBEMY"), [&](const IInterfacePtr& element) {
        ++shown;
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("MBBEMY"), nullptr));
        if (!form)
            return false;
        dynamic_cast<IElementForm&>(*form).SetElement(element);
        form->findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(Folder.path());
        TOffscreenKit::SavePng(form.get(), QStringLiteral("Clerk.Maybank.Dialog"), QSize(820, form->sizeHint().height()));
        form->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        // The dialog stays open for another format's file and says which
        // file this save wrote; its Cancel now closes it.
        const auto* saved = form->findChild<QLabel*>(QStringLiteral("lbSaved"));
        EXPECT_TRUE(saved && !saved->isHidden());
        if (saved) {
            EXPECT_TRUE(saved->text().startsWith(QStringLiteral("File saved successfully: %1/MBB_").arg(Folder.path()))) << saved->text().toStdString();
        }
        EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Close"));
        TOffscreenKit::SavePng(form.get(), QStringLiteral("Clerk.Maybank.Dialog.Saved"), QSize(820, form->sizeHint().height()));
        return true;
    });
    auto* link = bank->DataForm()->findChild<QLabel*>(QStringLiteral("cxLabel1"));
    ASSERT_TRUE(link);
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(shown, 1) << Told().toStdString();
    QStringList amounts;
    for (const QByteArray& r : ClerkRecords(SavedFile(QStringLiteral("MBB_*.txt"))))
        if (r.startsWith("01|"))
            amounts << QString::fromLatin1(r.split('|').value(11));
    amounts.sort();
    EXPECT_EQ(amounts, QStringList({ "15930.35", "2034.75", "3355.75", "7536.00", "9069.00" }));
}

// The yearly wages grouped by department as printed and shown: the
// company's default department, the only one, as no code, never as "----",
// its line the month's wages (1,800 + 3,500 + 5,200 + 22,000 + 9,800).
TEST_F(ClerksMonth, TheYearlyWagesByDepartmentShowNoDefaultCode)
{
    TReportWindow* yearly = OpenReport("{0FEA919C-6C54-4F70-83BB-782386350BC5}", [](QWidget& pf) {
        SetMonth(pf);
        auto* groups = pf.findChild<QListWidget*>(QStringLiteral("edGroupSort"));
        groups->item(0)->setCheckState(Qt::Unchecked);
        groups->item(2)->setCheckState(Qt::Checked);
    });
    const QString wages = Printed(*yearly, QStringLiteral("Clerk.Yearly.Department")).value(0).simplified();
    EXPECT_TRUE(wages.contains(QLatin1String("Code Name Apr-2023"))) << wages.toStdString();
    EXPECT_TRUE(wages.contains(QLatin1String("Default Department 0.00"))) << wages.toStdString();
    EXPECT_TRUE(wages.contains(QLatin1String("0.00 42,300.00 42,300.00 Total"))) << wages.toStdString();
    EXPECT_FALSE(wages.contains(QLatin1String("----"))) << wages.toStdString();
    yearly->Pages()->setCurrentWidget(yearly->DataForm());
    TOffscreenKit::SavePng(yearly, QStringLiteral("Clerk.Yearly.Department.Data"));
    const TGridView* grid = yearly->DataForm()->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model());
    ASSERT_EQ(grid->Model()->RowCount(), 1);
    const int department = grid->Model()->ColumnOf(QStringLiteral("Department"));
    ASSERT_GE(department, 0);
    EXPECT_EQ(grid->Model()->DisplayText(0, department), QString());
}

// The month's work-unit summary with its amounts beside the units, as the
// clerk opens it: a zero reads alike in every column, units and amounts, as
// the payroll summary's amounts read it; the fixed allowance's one unit of
// 300.00 stands in E2's row.
TEST_F(ClerksMonth, TheWorkUnitSummaryShowsZerosAsThePayrollSummary)
{
    // The texts of the zero amounts (or units) of a data form's grid, and
    // those of a row's other figures.
    struct TFigures {
        QSet<QString> Zeros;
        QStringList Row;
    };
    const auto figures = [](const QWidget& df, const QString& name) {
        TFigures out;
        const TGridView* grid = df.findChild<TGridView*>();
        EXPECT_TRUE(grid && grid->Model());
        if (!grid || !grid->Model())
            return out;
        const TGridModel& m = *grid->Model();
        const int names = m.ColumnOf(QStringLiteral("Name"));
        for (int r = 0; r < m.RowCount(); ++r)
            for (int c = 0; c < int(m.Columns().size()); ++c) {
                const TVariant v = m.Value(r, c);
                const bool figure = v.GetKind() == TVariant::Kind::Currency || v.GetKind() == TVariant::Kind::Bcd;
                if (!m.Column(c).Visible || !(figure || (v.IsNull() && m.Column(c).NullAsZero)))
                    continue;
                if (v.IsNull() || v.AsCurrency() == Currency())
                    out.Zeros << m.DisplayText(r, c);
                else if (m.DisplayText(r, names) == name)
                    out.Row << m.DisplayText(r, c);
            }
        return out;
    };
    const auto process = [](QWidget& pf) { pf.findChild<TMultiLookupEdit*>(QStringLiteral("edProcess"))->SetValues({ QString::number(Run) }); };
    const QString e2 = QString::fromUtf8(kPeople[1].Name);
    const TFigures payroll = figures(*OpenReport("{533B1B19-8F34-407C-8AD0-E680EE982896}", process)->DataForm(), e2);
    ASSERT_EQ(payroll.Zeros.size(), 1) << payroll.Zeros.values().join(u',').toStdString();

    TReportWindow* window = OpenReport("{A95A5891-F39B-4330-922B-3D7D2B5136D8}", [&](QWidget& pf) {
        process(pf);
        pf.findChild<QCheckBox*>(QStringLiteral("cbShowAmount"))->setChecked(true);
    });
    window->Pages()->setCurrentWidget(window->DataForm());
    TOffscreenKit::SavePng(window, QStringLiteral("Clerk.WorkUnit.Summary.Data"));
    const TFigures units = figures(*window->DataForm(), e2);
    EXPECT_EQ(units.Zeros, payroll.Zeros);
    EXPECT_TRUE(units.Row.contains(QLatin1String("300.00"))) << units.Row.join(u',').toStdString();
}

} // namespace
