// The pay of a month that a clerk of payroll works, holding only the rights
// of that work (on a server, signed in as himself, the database holding him
// to his rights): what his work writes beyond the pay lines and what his
// payslips read are what the administrator's give.
//
// A loan paid off. Aminah binti Yusof, RM 3,000 a month, single, resident,
// in the default contribution group, is lent RM 1,000 on the loan screen,
// spread by its wizard over two months from 15 March 2024: RM 500 due on 15
// March and RM 500 on 15 April. Worked by hand from the 2024 rules (as the
// clerks' March and April have them):
// - EPF 11 % of 3,000 = 330.00 (employer 13 %, 390.00); SOCSO at the middle
//   of the 2,900 to 3,000 band, 2,950: 0.5 % 14.75; EIS 0.2 % 5.90.
// - PCB: P = 2,670 x 10 - 9,000 = 17,700 in either month (March: the month
//   and the nine after it; April: March's, the month and the eight after
//   it): 1 % of 12,700 = 127.00, less the 400 rebate, none.
// - Net pay 3,000 - 330 - 14.75 - 5.90 - 500 = 2,149.35 each month; the
//   ledger's balance 500.00 after March, 0.00 after April, when April's
//   instalment pays the loan off and the loan is closed (HR_LO.IsActive 0).
//
// The month's HRDF levy at the profile's 1 %, pending while the payslips are
// printed: wages 3,000.00, 5,500.00 and 8,576.00 bear 30.00, 55.00 and
// 85.76; a clerk restricted to the first and the third prints theirs with
// the same levy as the administrator's payslips print, and his HRDF
// report, yearly HRDF report, accounting journal and payroll summary show
// the levy the administrator's show for those two.

#include <gtest/gtest.h>

#include <map>

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "App.Session.h"
#include "Entry.FormSet.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.Access.h"
#include "Report.FormSet.Screens.h"
#include "Report.Render.h"
#include "Report.Service.h"
#include "Report.Window.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Rights.Users.h"
#include "Scenario.Screens.h"

namespace {

Currency PayCur(const char* text) { return Currency::Parse(QString::fromLatin1(text)); }

// What the company's database says when it refuses a user what his rights
// do not reach, in whatever words the screens pass it on.
QStringList PayRefused(const QStringList& told)
{
    QStringList refused;
    for (const QString& text : told)
        if (text.contains(QLatin1String("refused"), Qt::CaseInsensitive) || text.contains(QLatin1String("do not reach"))
            || text.contains(QLatin1String("no permission"), Qt::CaseInsensitive))
            refused << text;
    return refused;
}

QString PayRows(const TScenarioCompany& company, const QString& sql, const TDBParams& params = {})
{
    QStringList out;
    for (const IDSPtr ds = company.Reader()->Open(sql, params); !ds->Eof(); ds->Next()) {
        QStringList row;
        for (int f = 0; f < ds->FieldCount(); ++f)
            row << ds->Field(f)->AsString().trimmed();
        out << row.join(u',');
    }
    return out.join(u';');
}

Currency PayLines(const TScenarioCompany& company, int64_t run, const QString& employee, const char* type)
{
    return company.Reader()
        ->Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = ?"),
            { TVariant(run), TVariant(employee), TVariant(QLatin1String(type)) })
        ->Field(0)
        ->AsCurrency();
}

// The loan on the loan screen, as the administrator enters it: the amount
// typed on its transaction page, the schedule's wizard spreading it over
// the months from the working date, saved.
void PayAddLoan(const TScenarioCompany& company, const QString& employee, const char* amount, int months)
{
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(company, QString::fromUtf16(ar_Maintain_Loan)));
    ASSERT_TRUE(screen);
    screen->NewEntry();
    TOffscreenKit::ProcessEvents();
    auto* loan = screen->findChild<QWidget*>(QStringLiteral("EF_Loan"));
    ASSERT_TRUE(loan);
    ASSERT_TRUE(loan->findChild<TLookupEdit*>(QStringLiteral("edCode"))->SetValue(employee));
    loan->findChild<QLineEdit*>(QStringLiteral("edDescription"))->setText(QStringLiteral("Motorcycle advance"));
    emit loan->findChild<QLineEdit*>(QStringLiteral("edDescription"))->editingFinished();
    loan->findChild<QPushButton*>(QStringLiteral("btnAddTransaction"))->click();
    TGridModel& rows = *loan->findChild<TGridView*>(QStringLiteral("gvTransaction"))->Model();
    ASSERT_TRUE(rows.setData(rows.index(0, rows.ColumnOf(QStringLiteral("TransType"))), QStringLiteral("LA"), Qt::EditRole));
    ASSERT_TRUE(rows.setData(rows.index(0, rows.ColumnOf(QStringLiteral("DR"))), QLatin1String(amount), Qt::EditRole));
    TOffscreenKit::ProcessEvents();
    bool generated = false;
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        wizard->findChild<QSpinBox*>(QStringLiteral("edMonths"))->setValue(months);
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
    ASSERT_TRUE(screen->Entry().Execute(TEntryFormSet::Save)) << company.Dialogs().Texts().join(u'|').toStdString();
    delete screen;
    TOffscreenKit::ProcessEvents();
}

struct TPayLoanCase {
    const char* Checks;
    const char* User; // "": the administrator pays both months
    bool Restricted;  // the clerk is restricted to Aminah
};
void PrintTo(const TPayLoanCase& c, std::ostream* os) { *os << c.Checks; }

class ScenarioRightsPayLoan : public ::testing::TestWithParam<TPayLoanCase> {};

} // namespace

// March and April paid by the month-end wizard: each month repays 500.00 and
// nets 2,149.35, as the administrator's own runs do; April's instalment pays
// the loan off, and his run closes it, with nothing refused him.
TEST_P(ScenarioRightsPayLoan, AMonthThatPaysALoanOffClosesItAndPaysWhatTheAdministratorsRunPays)
{
    const TPayLoanCase& c = GetParam();
    TScenarioCompany company;
    const QStringList employees = RightsEmployees(2);
    const QString& aminah = employees[0];
    PayAddLoan(company, aminah, "1000", 2);
    ASSERT_EQ(PayRows(company, QStringLiteral("SELECT B.SchDate, B.Amount FROM HR_LO A JOIN HR_LO_SCHEDULE B ON B.ParentKey = A.AutoKey WHERE A.Code = ? ORDER BY 1"),
                  { TVariant(aminah) }),
        QStringLiteral("2024-03-15,500;2024-04-15,500"));
    if (*c.User) {
        const QStringList held = c.Restricted ? QStringList { aminah } : QStringList();
        RightsAddUser(company, QLatin1String(c.User), { ar_New_Payroll, ar_New_Payroll_Final, ar_Open_Payroll }, held);
        company.SignIn(QLatin1String(c.User), kFirst, kOwn);
    }
    const qsizetype toldBefore = company.Dialogs().Texts().size();
    const QString balance = QStringLiteral("SELECT A.IsActive, SUM(B.DR - B.CR) FROM HR_LO A JOIN HR_LO_TRANS B ON B.ParentKey = A.AutoKey "
                                           "WHERE A.Code = ? GROUP BY A.IsActive");

    // A first month end that is not January's asks about February's.
    company.Dialogs().Answer(qb_Yes);
    const int64_t march = TScenarioPayroll::RunMonthEnd(2024, 3);
    EXPECT_EQ(PayRows(company, balance, { TVariant(aminah) }), QStringLiteral("1,500"));
    TAppSession::SetWorkingDate(TDateTime::EncodeDate(2024, 4, 30));
    int64_t april = 0;
    try {
        april = TScenarioPayroll::RunMonthEnd(2024, 4);
    } catch (const EUserError& e) {
        FAIL() << e.Message().toStdString();
    }
    const QStringList told = company.Dialogs().Texts().mid(toldBefore);
    EXPECT_EQ(PayRefused(told), QStringList()) << told.join(u'\n').toStdString();

    EXPECT_EQ(PayRows(company, balance, { TVariant(aminah) }), QStringLiteral("0,0")) << "the loan paid off is closed";
    EXPECT_EQ(PayRows(company, QStringLiteral("SELECT COUNT(*) FROM HR_LO A JOIN HR_LO_SCHEDULE B ON B.ParentKey = A.AutoKey WHERE A.Code = ? AND B.IsPaid = 0"),
                  { TVariant(aminah) }),
        QStringLiteral("0"));
    for (const int64_t run : { march, april }) {
        SCOPED_TRACE(run == march ? "March" : "April");
        EXPECT_EQ(-PayLines(company, run, aminah, "LO"), PayCur("500"));
        EXPECT_EQ(-PayLines(company, run, aminah, "EE"), PayCur("330"));
        EXPECT_EQ(-PayLines(company, run, aminah, "SE"), PayCur("14.75"));
        EXPECT_EQ(-PayLines(company, run, aminah, "IE"), PayCur("5.90"));
        EXPECT_EQ(PayLines(company, run, aminah, "PC"), Currency());
        EXPECT_EQ(PayLines(company, run, aminah, "NP"), PayCur("2149.35"));
    }
    // The last instalment as April's pending loan line and the ledger's.
    EXPECT_EQ(PayRows(company, QStringLiteral("SELECT B.TransDate, B.TransType, B.CR FROM HR_LO A JOIN HR_LO_TRANS B ON B.ParentKey = A.AutoKey "
                                              "WHERE A.Code = ? AND B.TransType = 'PR' ORDER BY 1"),
                  { TVariant(aminah) }),
        QStringLiteral("2024-03-15,PR,500;2024-04-15,PR,500"));

    // The pay sheet of April as he opens it.
    const auto sheet = TScenarioPayroll::OpenPaySheet(2024, april, aminah);
    EXPECT_EQ(sheet->Sheet()->GetFieldValue(QStringLiteral("NP")).AsCurrency(), PayCur("2149.35"));
    EXPECT_EQ(sheet->Sheet()->GetFieldValue(QStringLiteral("EE")).AsCurrency(), PayCur("330"));
    TOffscreenKit::SavePng(sheet->Window(), QStringLiteral("Scenario.Rights.Pay.LoanPaidOff.%1").arg(*c.User ? QLatin1String(c.User) : QLatin1String("admin")));
}

INSTANTIATE_TEST_SUITE_P(Pay, ScenarioRightsPayLoan,
    ::testing::Values(TPayLoanCase { "the administrator's own runs", "", false },
        TPayLoanCase { "a clerk of New and Open Payroll alone", "payclerk", false },
        TPayLoanCase { "the same rights restricted to Aminah", "payheld", true }));

namespace {

// The payslips of the run as the Print Pay Slip window prints them: each
// employee's HRDF levy ("00001 30.00; ..."); page 1 pictured under the name
// given.
QString PayslipLevies(const TScenarioCompany& company, int64_t run, const QString& png)
{
    QStringList levies;
    auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(company, QString::fromUtf16(ar_Print_Pay_Slip)));
    EXPECT_TRUE(window);
    if (!window)
        return QStringLiteral("no window");
    window->ReportRun().ParamForm()->findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(run));
    window->Run();
    const IMemDataSetPtr slips = window->ReportRun().DataProcessor()->GetDataItems().Get(QStringLiteral("Main"));
    for (slips->First(); !slips->Eof(); slips->Next())
        levies << slips->FieldByName(QStringLiteral("Employee"))->AsString().trimmed() + u' ' + slips->FieldByName(QStringLiteral("HRDF"))->AsCurrency().ToString(2);
    TOffscreenKit::SavePng(window, png);
    TReportRenderer renderer(window->ReportRun().Template(), window->ReportRun().DataProcessor()->GetDataItems());
    renderer.PageImage(0).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(png + QStringLiteral("-page1.png")));
    delete window;
    TOffscreenKit::ProcessEvents();
    levies.sort();
    return levies.join(QStringLiteral("; "));
}

// The three employees of the header paid for March 2024 by the
// administrator, the profile's levy 1 %: their codes and the run, the
// month's levy left pending.
struct TPendingLevyMonth {
    QStringList Codes;
    int64_t Run = 0;
};

TPendingLevyMonth PendingLevyMonth(TScenarioCompany& company)
{
    TScenarioProfile profile;
    profile.CompanyName = QStringLiteral("Syarikat Contoh Sdn. Bhd.");
    profile.More = { { QStringLiteral("HRDFRate"), TVariant(TBcd::Parse(u"1")) } };
    TScenarioPayroll::SaveProfile(profile);
    TPendingLevyMonth month;
    const struct {
        const char *Name, *NewIC, *Wages;
    } people[] = { { "Aminah binti Yusof", "940115-10-5678", "3000" }, { "Tan Chee Keong", "940115-14-5671", "5500" },
        { "Ravi a/l Subramaniam", "940115-08-5673", "8576" } };
    for (const auto& [name, ic, wages] : people) {
        TScenarioEmployee e;
        e.Name = QLatin1String(name);
        e.NewIC = QLatin1String(ic);
        e.JoinDate = TDateTime::EncodeDate(2020, 1, 1);
        e.Wages = PayCur(wages);
        month.Codes << TScenarioHR::AddEmployee(e);
    }
    company.Dialogs().Answer(qb_Yes);
    month.Run = TScenarioPayroll::RunMonthEnd(2024, 3);
    return month;
}

// A report of the signed-in user run as his screens run it (his rights
// checked, through his views), and each employee's HRDF levy it shows
// ("00001 30.00; ..."), read from a dataset's rows by the fields named; a
// row of another item (a type field other than "HR") or without levy is
// left out.
struct TLevyReport {
    const char* Name;
    const char* Key;
    std::vector<std::pair<QString, IValuePtr>> Params;
    const char* DataSet;
    const char* LevyField;
    // The field a row's item type is in, where the rows hold every item.
    const char* TypeField = nullptr;
};

QString ReportLevies(const TLevyReport& report)
{
    const IDataProcessorPtr dp = TReportService::NewDataProcessor(QLatin1String(report.Key), TAccessRight(TAppSession::Current()));
    TReportService::SetParams(*dp, report.Params);
    dp->Execute(DataProcessorBrokerOf(*TAppSession::Broker()));
    const IMemDataSetPtr rows = dp->GetDataItems().Get(QLatin1String(report.DataSet));
    std::map<QString, Currency> levies;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (report.TypeField && rows->FieldByName(QLatin1String(report.TypeField))->AsString().trimmed() != u"HR")
            continue;
        const IDSFieldPtr levy = rows->FieldByName(QLatin1String(report.LevyField));
        if (!levy->IsNull())
            levies[rows->FieldByName(QStringLiteral("Employee"))->AsString().trimmed()] += levy->AsCurrency();
    }
    QStringList out;
    for (const auto& [employee, levy] : levies)
        if (levy != Currency())
            out << employee + u' ' + levy.ToString(2);
    return out.join(QStringLiteral("; "));
}

// The payroll summary's "Main" holds a column per item, its type in the
// one row of "PIType": the levy is the column whose type is "HR".
QString SummaryLevies(int64_t run)
{
    const IDataProcessorPtr dp = TReportService::NewDataProcessor(QStringLiteral("Payroll.Summary2.DP"), TAccessRight(TAppSession::Current()));
    const IValueListPtr runs = TValueList::New();
    runs->Add(TValueString::New(QString::number(run)));
    TReportService::SetParams(*dp, { { QStringLiteral("PRKey"), runs }, { QStringLiteral("GroupBy"), TValueString::New(QStringLiteral("Employee")) } });
    dp->Execute(DataProcessorBrokerOf(*TAppSession::Broker()));
    const IMemDataSetPtr types = dp->GetDataItems().Get(QStringLiteral("PIType")), main = dp->GetDataItems().Get(QStringLiteral("Main"));
    types->First();
    QString column;
    for (int i = 1; !types->Eof() && types->FindField(QStringLiteral("C%1").arg(i)); ++i)
        if (types->FieldByName(QStringLiteral("C%1").arg(i))->AsString().trimmed() == u"HR")
            column = QStringLiteral("C%1").arg(i);
    if (column.isEmpty())
        return QStringLiteral("no HRDF column");
    QStringList out;
    for (main->First(); !main->Eof(); main->Next())
        if (const IDSFieldPtr levy = main->FieldByName(column); !levy->IsNull() && levy->AsCurrency() != Currency())
            out << main->FieldByName(QStringLiteral("Employee"))->AsString().trimmed() + u' ' + levy->AsCurrency().ToString(2);
    out.sort();
    return out.join(QStringLiteral("; "));
}

// Each report that shows the levy, as the signed-in user runs it: the
// employee and his levy, "; "-joined in code order.
std::vector<std::pair<QString, QString>> EveryReportsLevies(int64_t run)
{
    const IValueListPtr runs = TValueList::New();
    runs->Add(TValueString::New(QString::number(run)));
    const auto month = [] {
        return std::vector<std::pair<QString, IValuePtr>> { { QStringLiteral("Year"), TValueInteger::New(2024) }, { QStringLiteral("Month"), TValueInteger::New(3) },
            { QStringLiteral("GroupBy"), TValueString::New(QStringLiteral("Employee")) } };
    };
    const TLevyReport reports[] = {
        { "the HRDF report", "Payroll.HRDF.DP", month(), "Main", "HRDF" },
        { "the yearly HRDF report", "Payroll.Yearly.HRDF.DP", month(), "Main", "Total" },
        { "the accounting journal", "Payroll.Accounting.MY.DP", { { QStringLiteral("PRKey"), runs } }, "EmployerTrans", "Amount", "PIType" },
    };
    std::vector<std::pair<QString, QString>> levies;
    for (const TLevyReport& r : reports)
        levies.emplace_back(QLatin1String(r.Name), ReportLevies(r));
    levies.emplace_back(QStringLiteral("the payroll summary"), SummaryLevies(run));
    return levies;
}

} // namespace

// March paid by the administrator, its levy pending; the clerk of the pay
// slips restricted to the first and the third employee prints the month's
// payslips first: his show 30.00 and 85.76, and the administrator's then
// show 30.00, 55.00 and 85.76.
TEST(ScenarioRightsPay, ARestrictedClerksPayslipsOfAMonthWhoseLevyIsPendingShowTheAdministratorsLevy)
{
    TScenarioCompany company;
    const auto [codes, run] = PendingLevyMonth(company);
    ASSERT_EQ(PayRows(company, QStringLiteral("SELECT Status, Rate FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3")), QStringLiteral("1,1"));

    RightsAddUser(company, QStringLiteral("slipheld"), { ar_Print_Pay_Slip }, { codes[0], codes[2] });
    company.SignIn(QStringLiteral("slipheld"), kFirst, kOwn);
    const qsizetype toldBefore = company.Dialogs().Texts().size();
    const QString his = PayslipLevies(company, run, QStringLiteral("Scenario.Rights.Pay.PayslipsHeld"));
    const QStringList told = company.Dialogs().Texts().mid(toldBefore);
    EXPECT_EQ(PayRefused(told), QStringList()) << told.join(u'\n').toStdString();
    EXPECT_EQ(his, QStringLiteral("%1 30.00; %2 85.76").arg(codes[0], codes[2]));
    // On the server he wrote none of it: the month's levy is every
    // employee's, left pending for a user who reaches them all. A company
    // file holds nobody to his rights, and his print computed it.
    EXPECT_EQ(PayRows(company, QStringLiteral("SELECT Status FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3")),
        company.Served() ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(PayRows(company, QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND PIType IN ('HR', 'WH')"), { TVariant(run) }),
        company.Served() ? QStringLiteral("0") : QStringLiteral("6"));

    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    const QString all = PayslipLevies(company, run, QStringLiteral("Scenario.Rights.Pay.PayslipsAdministrator"));
    EXPECT_EQ(all, QStringLiteral("%1 30.00; %2 55.00; %3 85.76").arg(codes[0], codes[1], codes[2]));
    for (const QString& levy : his.split(QStringLiteral("; ")))
        EXPECT_TRUE(all.split(QStringLiteral("; ")).contains(levy)) << levy.toStdString() << " of " << all.toStdString();
    // The month's levy written once, every employee's.
    EXPECT_EQ(PayRows(company, QStringLiteral("SELECT Status FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3")), QStringLiteral("0"));
    EXPECT_EQ(PayRows(company, QStringLiteral("SELECT Employee, Amount FROM PT_TRANS WHERE PRKey = ? AND PIType = 'HR' ORDER BY Employee"), { TVariant(run) }),
        QStringLiteral("%1,30;%2,55;%3,85.76").arg(codes[0], codes[1], codes[2]));
}

// The same month's HRDF report, yearly HRDF report, accounting journal and
// payroll summary, the clerk restricted to the first and the third
// employee holding the rights of those four: each of his shows 30.00 and
// 85.76 (1 % of 3,000 and of 8,576) while the month stays pending, his
// runs writing none of its levy; the administrator's then show 30.00,
// 55.00 and 85.76.
TEST(ScenarioRightsPay, ARestrictedClerksLevyReportsOfAMonthWhoseLevyIsPendingShowTheAdministratorsLevy)
{
    TScenarioCompany company;
    const auto [codes, run] = PendingLevyMonth(company);
    ASSERT_EQ(PayRows(company, QStringLiteral("SELECT Status, Rate FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3")), QStringLiteral("1,1"));

    RightsAddUser(company, QStringLiteral("levyheld"),
        { ar_Print_HRDF, ar_Print_Yearly_Payroll_Report, ar_GeneratePaymentVoucherJournalEntry, ar_Print_Payroll_Summary }, { codes[0], codes[2] });
    company.SignIn(QStringLiteral("levyheld"), kFirst, kOwn);
    const QString his = QStringLiteral("%1 30.00; %2 85.76").arg(codes[0], codes[2]);
    // Twice: a first run leaves nothing behind that changes the second.
    for (int pass = 1; pass <= 2; ++pass)
        for (const auto& [report, levies] : EveryReportsLevies(run))
            EXPECT_EQ(levies.toStdString(), his.toStdString()) << report.toStdString() << ", run " << pass;
    EXPECT_EQ(PayRows(company, QStringLiteral("SELECT Status FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3")),
        company.Served() ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(PayRows(company, QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND PIType IN ('HR', 'WH')"), { TVariant(run) }),
        company.Served() ? QStringLiteral("0") : QStringLiteral("6"));

    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    for (const auto& [report, levies] : EveryReportsLevies(run))
        EXPECT_EQ(levies.toStdString(), QStringLiteral("%1 30.00; %2 55.00; %3 85.76").arg(codes[0], codes[1], codes[2]).toStdString()) << report.toStdString();
    EXPECT_EQ(PayRows(company, QStringLiteral("SELECT Status FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3")), QStringLiteral("0"));
    EXPECT_EQ(PayRows(company, QStringLiteral("SELECT Employee, Amount FROM PT_TRANS WHERE PRKey = ? AND PIType = 'HR' ORDER BY Employee"), { TVariant(run) }),
        QStringLiteral("%1,30;%2,55;%3,85.76").arg(codes[0], codes[1], codes[2]));
}
