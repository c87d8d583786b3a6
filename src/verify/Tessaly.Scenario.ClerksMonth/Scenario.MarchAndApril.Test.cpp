// A clerk's March and April 2024, from the program's first start, through
// the screens' bindings and widgets: six employees, a joiner, a leaver, one
// aged 62, a foreign worker, a bonus, a director's fee, a loan and a pay
// rise; both month ends by the wizard; April's payslips with the year to
// date; the payroll summary of both runs.
//
// - E1 Nurul Aina binti Hassan, joined 12 March 2024, RM 3,100: March paid
//   20 of 31 days, 2,000.00.
// - E2 Lee Wei Jian, RM 3,000, left on 15 April 2024: April paid 15 of 30
//   days, 1,500.00.
// - E3 Ramasamy a/l Muthu, born 14 September 1961 (62), RM 4,000.
// - E4 Rahim Uddin of Bangladesh, on his passport, RM 2,500: his
//   nationality gives him SOCSO's second category and takes him out of EIS
//   as a foreign worker; his EPF is his contribution group's, one the clerk
//   makes without EPF.
// - E5 Siti Aishah binti Kamal, RM 5,500 and a bonus of RM 5,500 in March,
//   RM 6,000 from April.
// - E6 Lim Chong Wei, director, RM 9,000 and his fee of RM 12,000 in April;
//   a loan of RM 1,000 repaid by RM 250 a month from 15 March.
// Every one single, resident for tax, in the default contribution group
// but E4.
//
// Worked by hand from the 2024 rules:
// - EPF: the wages' band (RM 20 to RM 5,000, RM 100 above) at its upper end,
//   raised to the ringgit; employee 11 %, employer 13 % on a month's wages
//   (a bonus left out) up to RM 5,000, else 12 %; from the month after the
//   60th birthday employee 0 %, employer 4 %; a director's fee bears none.
// - SOCSO (ceiling RM 5,000, the bonus and the fee left out) by the
//   table's amounts for the middle of the RM 100 band: first category
//   employee 0.5 %, employer 1.75 % with its sen cut to the ten sen and 5
//   sen on (1,950: 34.125 gives 34.15; 3,050: 53.375 gives 53.35); second
//   category (over 60, a foreign worker) the employer's alone, the first
//   category's shares' difference (2,450: 42.85 - 12.25 = 30.60; 3,950:
//   69.15 - 19.75 = 49.40). EIS (ceiling RM 5,000) 0.2 %
//   each at the band's middle; none at 60 and over, none for a foreign
//   worker.
// - PCB, computerised: n the months after the pay month (March 9, April
//   8); P = (Y - K) + (Y1 - K1) + (Y2 - K2) x n + (Yt - Kt) - 9,000, EPF at
//   most 4,000 a year (K2 the least of K1 and what is left of it over n,
//   cut to the sen, Kt taking its share first); tax on P: 5,000 to 20,000
//   1 % less the 400 rebate, 20,000 to 35,000 3 % on 150 less 400, 35,000
//   to 50,000 6 % on 600, 50,000 to 70,000 11 % on 1,500, 70,000 to 100,000
//   19 % on 3,700; the month's MTD (tax - X) / (n + 1) cut to the sen, none
//   below RM 10; the additional remuneration's the year's tax with it less
//   X and the normal MTD x (n + 1); the month's total raised to 5 sen.
//
// March:
// - E1 2,000.00: EPF 220 / 260; SOCSO (1,950) 9.75 / 34.15; EIS 3.90;
//   P = 1,780 x 10 - 9,000 = 8,800: 38 - 400, none; net 1,766.35.
// - E2 3,000: EPF 330 / 390; SOCSO (2,950) 14.75 / 51.65; EIS 5.90;
//   P = 2,670 x 10 - 9,000 = 17,700: none; net 2,649.35.
// - E3 4,000: EPF 0 / 160; SOCSO (3,950) 0 / 49.40; P = 31,000: 80 / 10 =
//   8.00, below RM 10, none; net 4,000.00.
// - E4 2,500: no EPF; SOCSO (2,450) 0 / 30.60; P = 16,000: none; net
//   2,500.00.
// - E5 5,500 + bonus 5,500: EPF on 11,000 1,210 / 1,320 (12 %); SOCSO
//   24.75 / 86.65; EIS 9.90. Normal: K1 605, K2 = 3,395 / 9 = 377.22;
//   P = 4,895 + 5,122.78 x 9 - 9,000 = 42,000.02: 1,020.0012 / 10 = 102.00.
//   Additional: Kt 605, K2 = 2,790 / 9 = 310; P = 4,895 + 5,190 x 9 + 4,895
//   - 9,000 = 47,500: 1,350.00 - 1,020.00 = 330.00. PCB 432.00; net
//   11,000 - 1,210 - 24.75 - 9.90 - 432 = 9,323.35.
// - E6 9,000, loan 250: EPF 990 / 1,080; SOCSO 24.75 / 86.65; EIS 9.90;
//   K2 = 3,010 / 9 = 334.44; P = 8,010 + 8,665.56 x 9 - 9,000 = 77,000.04:
//   5,030.0076 / 10 = 503.00; net 9,000 - 990 - 24.75 - 9.90 - 503 - 250 =
//   7,222.35.
// April:
// - E1 3,100: EPF 341 / 403; SOCSO (3,050) 15.25 / 53.35; EIS 6.10; Y 2,000,
//   K 220; P = 1,780 + 2,759 x 9 - 9,000 = 17,611: none; net 2,737.65.
// - E2 1,500.00: EPF 165 / 195; SOCSO (1,450) 7.25 / 25.35; EIS 2.90;
//   P = 2,670 + 1,335 x 9 - 9,000 = 5,685: none; net 1,324.85.
// - E3 as March: P = 31,000, 80 / 9 = 8.88, none; net 4,000.00.
// - E4 as March; net 2,500.00.
// - E5 6,000: EPF 660 / 720; SOCSO 24.75 / 86.65; EIS 9.90; Y 11,000,
//   K 1,210, X 432; K2 = 2,130 / 8 = 266.25; P = 9,790 + 5,340 + 5,733.75 x
//   8 - 9,000 = 52,000: 1,720; (1,720 - 432) / 9 = 143.11, raised to
//   143.15; net 6,000 - 660 - 24.75 - 9.90 - 143.15 = 5,162.20.
// - E6 9,000 + fee 12,000, loan 250: EPF 990 / 1,080; SOCSO 24.75 / 86.65;
//   EIS 9.90; Y 9,000, K 990, X 503; K2 = 2,020 / 8 = 252.50; P = 8,010 +
//   8,010 + 8,747.50 x 8 - 9,000 = 77,000: 5,030; (5,030 - 503) / 9 =
//   503.00. Additional (Kt 0): P = 77,000 + 12,000 = 89,000: 7,310.00 less
//   503 + 503 x 9 = 5,030: 2,280.00. PCB 2,783.00; net 21,000 - 990 -
//   24.75 - 9.90 - 2,783 - 250 = 16,942.35.
// April's year to date (gross, EPF, SOCSO, EIS, PCB, employer's EPF): E1
// 5,100.00, 561.00, 25.00, 10.00, 0.00, 663.00; E2 4,500.00, 495.00, 22.00,
// 8.80, 0.00, 585.00; E3 8,000.00, 0.00, 0.00, 0.00, 0.00, 320.00; E4
// 5,000.00, 0.00, 0.00, 0.00, 0.00, 0.00; E5 17,000.00, 1,870.00, 49.50,
// 19.80, 575.15, 2,040.00; E6 30,000.00, 1,980.00, 49.50, 19.80, 3,286.00,
// 2,160.00.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "App.Session.h"
#include "Entry.FormSet.h"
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

Currency MonthsCur(const char* text) { return Currency::Parse(QString::fromLatin1(text)); }

// An employee's month as worked by hand: EPF, SOCSO and EIS of both
// shares, the normal and the additional PCB, the loan repaid, net pay.
struct TMonthFigures {
    const char *EE_EPF, *ER_EPF, *EE_SOCSO, *ER_SOCSO, *EIS, *PCB, *AdditionalPCB, *Loan, *NetPay;
};
// April's year to date as the payslip prints it (nothing as "-", the
// money format's zero).
struct TYearToDate {
    const char *Gross, *EPF, *SOCSO, *EIS, *PCB, *EmployerEPF;
};

const char* const kMonthsNames[] = { "Nurul Aina binti Hassan", "Lee Wei Jian", "Ramasamy a/l Muthu", "Rahim Uddin", "Siti Aishah binti Kamal",
    "Lim Chong Wei" };

const TMonthFigures kMarch[] = {
    { "220", "260", "9.75", "34.15", "3.90", "0", "0", "0", "1766.35" },
    { "330", "390", "14.75", "51.65", "5.90", "0", "0", "0", "2649.35" },
    { "0", "160", "0", "49.40", "0", "0", "0", "0", "4000" },
    { "0", "0", "0", "30.60", "0", "0", "0", "0", "2500" },
    { "1210", "1320", "24.75", "86.65", "9.90", "102", "330", "0", "9323.35" },
    { "990", "1080", "24.75", "86.65", "9.90", "503", "0", "250", "7222.35" },
};
const TMonthFigures kApril[] = {
    { "341", "403", "15.25", "53.35", "6.10", "0", "0", "0", "2737.65" },
    { "165", "195", "7.25", "25.35", "2.90", "0", "0", "0", "1324.85" },
    { "0", "160", "0", "49.40", "0", "0", "0", "0", "4000" },
    { "0", "0", "0", "30.60", "0", "0", "0", "0", "2500" },
    { "660", "720", "24.75", "86.65", "9.90", "143.15", "0", "0", "5162.20" },
    { "990", "1080", "24.75", "86.65", "9.90", "503", "2280", "250", "16942.35" },
};
const TYearToDate kAprilYearToDate[] = {
    { "5,100.00", "561.00", "25.00", "10.00", "-", "663.00" },
    { "4,500.00", "495.00", "22.00", "8.80", "-", "585.00" },
    { "8,000.00", "-", "-", "-", "-", "320.00" },
    { "5,000.00", "-", "-", "-", "-", "-" },
    { "17,000.00", "1,870.00", "49.50", "19.80", "575.15", "2,040.00" },
    { "30,000.00", "1,980.00", "49.50", "19.80", "3,286.00", "2,160.00" },
};

class ClerksMarchAndApril : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = std::make_unique<TScenarioCompany>();
        TScriptedDialogs& dialogs = Company->Dialogs();
        TScenarioProfile profile;
        profile.CompanyName = QStringLiteral("Syarikat Contoh Sdn. Bhd.");
        profile.RegistrationNo = QStringLiteral("202001012345");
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
        // The group the foreign worker's nationality sends the clerk to
        // make: no EPF of either share, which the screen confirms as below
        // the statutory rates.
        dialogs.Answer(qb_Yes);
        dialogs.Answer(qb_Yes);
        TScenarioRecords::New(TSetup_PR::NewContribution(),
            { { QStringLiteral("Code"), TVariant(QStringLiteral("NOEPF")) }, { QStringLiteral("Description"), TVariant(QStringLiteral("Foreign workers, no EPF")) },
                { QStringLiteral("EE_EPFRate"), TVariant(QStringLiteral("0%")) }, { QStringLiteral("ER_EPFRate"), TVariant(QStringLiteral("0%")) } });

        struct TPerson {
            const char* NewIC;
            TDateTime DOB;
            const char* Gender;
            TDateTime Joined;
            const char* Wages;
        };
        const TPerson people[] = {
            { "980510105432", TDateTime::EncodeDate(1998, 5, 10), "F", TDateTime::EncodeDate(2024, 3, 12), "3100" },
            { "881102145671", TDateTime::EncodeDate(1988, 11, 2), "M", TDateTime::EncodeDate(2018, 1, 8), "3000" },
            { "610914085673", TDateTime::EncodeDate(1961, 9, 14), "M", TDateTime::EncodeDate(2010, 4, 1), "4000" },
            { "", TDateTime::EncodeDate(1992, 6, 18), "M", TDateTime::EncodeDate(2021, 10, 4), "2500" },
            { "850220105678", TDateTime::EncodeDate(1985, 2, 20), "F", TDateTime::EncodeDate(2016, 7, 1), "5500" },
            { "700701105679", TDateTime::EncodeDate(1970, 7, 1), "M", TDateTime::EncodeDate(2005, 1, 3), "9000" },
        };
        for (int i = 0; i < 6; ++i) {
            const TPerson& p = people[i];
            TScenarioEmployee e;
            e.Name = QString::fromUtf8(kMonthsNames[i]);
            e.NewIC = QLatin1String(p.NewIC);
            e.DOB = p.DOB;
            e.Gender = QLatin1String(p.Gender);
            e.MaritalStatus = QStringLiteral("S");
            e.JoinDate = p.Joined;
            e.Wages = MonthsCur(p.Wages);
            e.EPFNo = QStringLiteral("3456789%1").arg(i);
            e.SOCSONo = *p.NewIC ? QLatin1String(p.NewIC) : QStringLiteral("EF7654321");
            e.TaxNo = QStringLiteral("SG 2034567%1080").arg(i);
            e.PaymentMethod = QStringLiteral("MBB");
            e.Bank = QStringLiteral("MBBEMY");
            e.BankAccNo = QStringLiteral("16405432167%1").arg(i);
            if (i == 3) {
                // As the clerk enters him: the nationality, the passport, the
                // group it tells him to choose; SOCSO and EIS as it set them.
                e.Nationality = QStringLiteral("BD");
                e.Passport = QStringLiteral("EF7654321");
                e.More = { { QStringLiteral("Contrib"), TVariant(QStringLiteral("NOEPF")) } };
            }
            Codes << TScenarioHR::AddEmployee(e);
        }
        ForeignWorkerTold = dialogs.Texts().filter(QStringLiteral("foreign worker")).size();

        TScenarioPendingItem bonus { Codes[4], TDateTime::EncodeDate(2024, 3, 20), MonthsCur("5500"), QStringLiteral("Annual Bonus 2023"), {} };
        TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);
        AddLoan(Codes[5]);

        // A first month end that is not January's asks about February's.
        dialogs.Answer(qb_Yes);
        Runs[0] = TScenarioPayroll::RunMonthEnd(2024, 3);

        // April: the clerk's working date, the pay rise, the leaver, the
        // director's fee.
        TAppSession::SetWorkingDate(TDateTime::EncodeDate(2024, 4, 30));
        TScenarioRecords::Change(TSetup_HR::NewEmployee(), Codes[4], { { QStringLiteral("Wages"), TVariant(TBcd::FromCurrency(MonthsCur("6000"))) } });
        TScenarioRecords::Change(TSetup_HR::NewEmployee(), Codes[1], { { QStringLiteral("ResignDate"), TVariant(TDateTime::EncodeDate(2024, 4, 15)) } });
        TScenarioPendingItem fee { Codes[5], TDateTime::EncodeDate(2024, 4, 20), MonthsCur("12000"), QStringLiteral("Director's Fee 2023"), {} };
        TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingDirector(), fee);
        Runs[1] = TScenarioPayroll::RunMonthEnd(2024, 4);
    }
    static void TearDownTestSuite()
    {
        Company.reset();
        Codes.clear();
    }

    // The loan of RM 1,000 on the loan screen: the loan amount typed on
    // its transaction page, the wizard spreading it over four months from
    // the working date, saved.
    static void AddLoan(const QString& employee)
    {
        auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(*Company, QStringLiteral("{D58F07EC-0A43-41A2-9E1D-50EA2988C31E}")));
        ASSERT_TRUE(screen);
        screen->NewEntry();
        TOffscreenKit::ProcessEvents();
        auto* loan = screen->findChild<QWidget*>(QStringLiteral("EF_Loan"));
        ASSERT_TRUE(loan);
        ASSERT_TRUE(loan->findChild<TLookupEdit*>(QStringLiteral("edCode"))->SetValue(employee));
        loan->findChild<QLineEdit*>(QStringLiteral("edDescription"))->setText(QStringLiteral("Car repair advance"));
        emit loan->findChild<QLineEdit*>(QStringLiteral("edDescription"))->editingFinished();
        loan->findChild<QPushButton*>(QStringLiteral("btnAddTransaction"))->click();
        TGridModel& rows = *loan->findChild<TGridView*>(QStringLiteral("gvTransaction"))->Model();
        ASSERT_TRUE(rows.setData(rows.index(0, rows.ColumnOf(QStringLiteral("TransType"))), QStringLiteral("LA"), Qt::EditRole));
        ASSERT_TRUE(rows.setData(rows.index(0, rows.ColumnOf(QStringLiteral("DR"))), QStringLiteral("1000"), Qt::EditRole));
        TOffscreenKit::ProcessEvents();
        bool generated = false;
        QTimer::singleShot(0, [&] {
            auto* wizard = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!wizard)
                return;
            wizard->findChild<QSpinBox*>(QStringLiteral("edMonths"))->setValue(4);
            wizard->findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
            generated = true;
            wizard->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        for (QTabWidget* tabs : loan->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == QLatin1String("Schedule"))
                    tabs->setCurrentIndex(i);
        loan->findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
        ASSERT_TRUE(generated);
        TOffscreenKit::SavePng(screen, QStringLiteral("Clerk.Months.Loan"));
        ASSERT_TRUE(screen->Entry().Execute(TEntryFormSet::Save)) << Told().toStdString();
    }

    static Currency Rows(int month, const QString& employee, const QString& types)
    {
        return Company->Db()
            ->Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType IN (%1)").arg(types),
                { TVariant(Runs[month]), TVariant(employee) })
            ->Field(0)
            ->AsCurrency();
    }
    static void ExpectMonth(int month, int person, const TMonthFigures& f)
    {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(kMonthsNames[person]).arg(month == 0 ? "March" : "April").toStdString());
        const QString code = Codes[person];
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, Runs[month], code);
        const auto figure = [&](const char* field) { return sheet->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
        EXPECT_EQ(figure("EE"), MonthsCur(f.EE_EPF));
        EXPECT_EQ(figure("ER"), MonthsCur(f.ER_EPF));
        EXPECT_EQ(figure("SE"), MonthsCur(f.EE_SOCSO));
        EXPECT_EQ(figure("SR"), MonthsCur(f.ER_SOCSO));
        EXPECT_EQ(figure("IE"), MonthsCur(f.EIS));
        EXPECT_EQ(figure("IR"), MonthsCur(f.EIS));
        EXPECT_EQ(figure("TotalPCB"), MonthsCur(f.PCB) + MonthsCur(f.AdditionalPCB));
        EXPECT_EQ(figure("NP"), MonthsCur(f.NetPay));
        // The run's rows: the PCB of normal and additional remuneration,
        // the loan repaid.
        EXPECT_EQ(-Rows(month, code, QStringLiteral("'PC'")), MonthsCur(f.PCB));
        EXPECT_EQ(-Rows(month, code, QStringLiteral("'PA','PB','PD'")), MonthsCur(f.AdditionalPCB));
        EXPECT_EQ(-Rows(month, code, QStringLiteral("'LO'")), MonthsCur(f.Loan));
        EXPECT_EQ(Rows(month, code, QStringLiteral("'NP'")), MonthsCur(f.NetPay));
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
    // The pages of the window's document as text, page 1 pictured.
    static QStringList Printed(TReportWindow& window, const QString& name)
    {
        const QString pdf = QDir(Work.path()).filePath(name + QStringLiteral(".pdf"));
        TReportRenderer renderer(window.ReportRun().Template(), window.ReportRun().DataProcessor()->GetDataItems());
        EXPECT_GE(renderer.WritePdf(pdf), 1) << name.toStdString();
        renderer.PageImage(0).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(name + QStringLiteral("-page1.png")));
        return ReportPdf::Text(pdf).split(u'\f');
    }
    static QString Told() { return Company->Dialogs().Texts().join(QStringLiteral(" | ")); }

    static inline std::unique_ptr<TScenarioCompany> Company;
    static inline QStringList Codes;
    static inline int64_t Runs[2] = { 0, 0 };
    static inline qsizetype ForeignWorkerTold = 0;
    static inline QTemporaryDir Work;
};

// Each employee's March and April as worked by hand: the joiner's and the
// leaver's wages for their days, the bonus and the director's fee taxed as
// additional remuneration, the loan repaid each month.
TEST_F(ClerksMarchAndApril, BothMonthsPayWhatTheRulesGive)
{
    ASSERT_EQ(Codes, QStringList({ "00001", "00002", "00003", "00004", "00005", "00006" }));
    for (int i = 0; i < 6; ++i) {
        ExpectMonth(0, i, kMarch[i]);
        ExpectMonth(1, i, kApril[i]);
    }
    EXPECT_EQ(Rows(0, Codes[0], QStringLiteral("'WA'")), MonthsCur("2000"));
    EXPECT_EQ(Rows(1, Codes[1], QStringLiteral("'WA'")), MonthsCur("1500"));
    EXPECT_EQ(Rows(1, Codes[4], QStringLiteral("'WA'")), MonthsCur("6000"));
    // The loan is paid down by both runs: 500.00 of 1,000.00 owed.
    EXPECT_EQ(Company->Db()
                  ->Open(QStringLiteral("SELECT COALESCE(SUM(B.DR - B.CR), 0) FROM HR_LO A JOIN HR_LO_TRANS B ON B.ParentKey = A.AutoKey WHERE A.Code = ?"),
                      { TVariant(Codes[5]) })
                  ->Field(0)
                  ->AsCurrency(),
        MonthsCur("500"));
    {
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, Runs[1], Codes[5]);
        TOffscreenKit::SavePng(sheet->Window(), QStringLiteral("Clerk.Months.PaySheet.Director"));
    }
}

// The foreign worker entered as a clerk enters him: his nationality gave
// him SOCSO's second category and took him out of EIS, and said where his
// EPF is set, once.
TEST_F(ClerksMarchAndApril, TheForeignWorkerIsPaidAsHisNationalityAndGroupGive)
{
    EXPECT_EQ(ForeignWorkerTold, 1);
    const IDSPtr info = Company->Db()->Open(QStringLiteral("SELECT SOCSOType, EISType, EISCategory FROM PT_INFO WHERE PRKey = ? AND Employee = ?"),
        { TVariant(Runs[1]), TVariant(Codes[3]) });
    ASSERT_FALSE(info->Eof());
    EXPECT_EQ(info->Field(0)->AsInteger(), 2);
    EXPECT_EQ(info->Field(1)->AsInteger(), 0);
    EXPECT_EQ(info->Field(2)->AsInteger(), 1);
}

// April's payslips: each employee's year to date, the two months together.
TEST_F(ClerksMarchAndApril, AprilsPayslipsCarryTheYearToDate)
{
    TReportWindow* window = OpenReport("{AB6996A3-C43B-4D03-884D-55078D590692}", [](QWidget& pf) {
        pf.findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(Runs[1]));
    });
    const QStringList pages = Printed(*window, QStringLiteral("Clerk.Months.Payslip"));
    ASSERT_GE(pages.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kMonthsNames[i]);
        const QString page = pages[i].simplified();
        ASSERT_TRUE(page.contains(QString::fromUtf8(kMonthsNames[i]))) << page.toStdString();
        const QString ytd = page.mid(page.indexOf(QLatin1String("YEAR TO DATE")));
        const TYearToDate& y = kAprilYearToDate[i];
        for (const auto& [caption, value] : { std::pair { "Gross Pay", y.Gross }, std::pair { "EPF", y.EPF }, std::pair { "SOCSO", y.SOCSO },
                 std::pair { "EIS", y.EIS }, std::pair { "Income Tax (PCB)", y.PCB }, std::pair { "Employer EPF", y.EmployerEPF } })
            EXPECT_TRUE(ytd.contains(QStringLiteral("%1 %2").arg(QLatin1String(caption), QLatin1String(value)))) << caption << " " << value << ": " << ytd.toStdString();
    }
}

// The payroll summary of every run the company has is headed by what it
// covers: both months, two runs.
TEST_F(ClerksMarchAndApril, ThePayrollSummaryOfBothRunsIsHeadedByWhatItCovers)
{
    TReportWindow* window = OpenReport("{533B1B19-8F34-407C-8AD0-E680EE982896}");
    const QString page = Printed(*window, QStringLiteral("Clerk.Months.PayrollSummary")).value(0).simplified();
    EXPECT_TRUE(page.contains(QLatin1String("March 2024 to April 2024"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("2 payrolls"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QLatin1String("Month End (03.2024)"))) << page.toStdString();
    // The two months' totals of page 1's columns, the deductions stated as
    // amounts: wages 5,100 + 4,500 + 8,000 + 5,000 + 11,500 + 18,000; the
    // fee; the bonus; gross pay; the loan; EPF 561 + 495 + 1,870 + 1,980;
    // SOCSO 25.00 + 22.00 + 49.50 + 49.50; EIS 10.00 + 8.80 + 19.80 +
    // 19.80; normal PCB 102.00 + 143.15 + 503.00 + 503.00.
    EXPECT_TRUE(page.contains(QLatin1String("Total 52,100.00 12,000.00 5,500.00 69,600.00 500.00 4,906.00 146.00 58.40 1,251.15")))
        << page.toStdString();
}

} // namespace
