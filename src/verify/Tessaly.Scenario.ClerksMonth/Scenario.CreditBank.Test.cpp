// The bank credit of a run whose payment methods the clerk put right after
// it: a Maybank method made new pays by cash until its pay type is set, and
// a new company's employees are paid by its default method (cash) until
// told otherwise. Three employees: two on the Maybank method (made without
// its pay type), one left on the default method; March 2024 paid; then the
// method made a bank transfer, the listing empty and saying why, and the
// pay sheets put right one by one.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>

#include "Report.FormSet.Screens.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Window.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"

namespace {

class CreditBank : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = std::make_unique<TScenarioCompany>();
        TScenarioPaymentMethod maybank;
        maybank.Code = QStringLiteral("MBB");
        maybank.Description = QStringLiteral("Maybank transfer");
        maybank.PayType = 1; // as the screen makes a new one
        maybank.Bank = QStringLiteral("MBBEMY");
        maybank.BankAccNo = QStringLiteral("514012345678");
        TScenarioPayroll::AddPaymentMethod(maybank);
        const char* names[] = { "Aminah binti Yusof", "Tan Chee Keong", "Ravi a/l Subramaniam" };
        for (int i = 0; i < 3; ++i) {
            TScenarioEmployee e;
            e.Name = QString::fromUtf8(names[i]);
            e.NewIC = QStringLiteral("9001011056%1").arg(i + 10);
            e.DOB = TDateTime::EncodeDate(1990, 1, 1);
            e.JoinDate = TDateTime::EncodeDate(2020, 1, 6);
            e.Wages = Currency::FromUnits(2000 + 1000 * i);
            e.Bank = QStringLiteral("MBBEMY");
            e.BankAccNo = QStringLiteral("16401234567%1").arg(i);
            if (i < 2)
                e.PaymentMethod = QStringLiteral("MBB");
            Codes << TScenarioHR::AddEmployee(e);
        }
        Company->Dialogs().Answer(qb_Yes);
        Run = TScenarioPayroll::RunMonthEnd(2024, 3);
        Company->Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    }
    static void TearDownTestSuite()
    {
        Company.reset();
        Codes.clear();
    }

    static QString Info(const QString& employee)
    {
        const IDSPtr row = Company->Db()->Open(QStringLiteral("SELECT PaymentMethod, PayType FROM PT_INFO WHERE PRKey = ? AND Employee = ?"),
            { TVariant(Run), TVariant(employee) });
        return row->Eof() ? QString() : row->Field(0)->AsString() + QStringLiteral("/") + row->Field(1)->AsString();
    }
    // The credit bank report of the run for the Maybank method, as its
    // menu command opens it; its data form shown.
    static TReportWindow* Listing()
    {
        auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QStringLiteral("{9279120E-542F-480A-9147-4D99FD2C9408}")));
        if (!window)
            throw EUserError(QStringLiteral("No credit bank report opened"));
        QWidget* pf = window->ReportRun().ParamForm();
        pf->findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(Run));
        pf->findChild<TLookupEdit*>(QStringLiteral("edPaymentMethod"))->SetValue(QStringLiteral("MBB"));
        window->Run();
        window->Pages()->setCurrentWidget(window->DataForm());
        return window;
    }
    static QString Note(TReportWindow& window)
    {
        auto* note = window.DataForm()->findChild<QLabel*>(QStringLiteral("lbNotListed"));
        return note && note->isVisibleTo(window.DataForm()) ? note->text() : QString();
    }
    // The employee's pay sheet: Edit, the payment method chosen as the
    // clerk picks it from the drop-down (the one shown picked again too),
    // Save.
    static void ChooseOnPaySheet(const QString& employee, const QString& method)
    {
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, Run, employee);
        QWidget* window = sheet->Window();
        const auto action = [&](const char* name) -> QAction* {
            for (auto* tb : window->findChildren<QToolBar*>(QStringLiteral("tbFormSet")))
                for (QAction* a : tb->actions())
                    if (a->objectName() == QLatin1String(name))
                        return a;
            return nullptr;
        };
        ASSERT_TRUE(action("Entry.Edit") && action("Entry.Save"));
        action("Entry.Edit")->trigger();
        auto* edit = window->findChild<TLookupEdit*>(QStringLiteral("edPaymentMethod"));
        ASSERT_TRUE(edit);
        QComboBox* combo = edit->Combo();
        const int row = combo->findText(method, Qt::MatchStartsWith);
        ASSERT_GE(row, 0) << method.toStdString();
        combo->setCurrentIndex(row);
        emit combo->activated(row);
        action("Entry.Save")->trigger();
        EXPECT_FALSE(action("Entry.Save")->isEnabled()) << Company->Dialogs().Texts().join(u'|').toStdString();
    }

    static inline std::unique_ptr<TScenarioCompany> Company;
    static inline QStringList Codes;
    static inline int64_t Run = 0;
};

TEST_F(CreditBank, ThePaySheetsMethodIsTheRunsAndTheListingSaysWhoItLeavesOut)
{
    EXPECT_EQ(Info(Codes[0]), "MBB/1");
    EXPECT_EQ(Info(Codes[2]), "----/1");
    // The method made a bank transfer (the credit bank report offers only
    // those): the run's employees are still paid as they were.
    TScenarioRecords::Change(TSetup_PR::NewPaymentMethod(), QStringLiteral("MBB"), { { QStringLiteral("PayType"), TVariant(3) } });
    {
        TReportWindow* listing = Listing();
        EXPECT_EQ(Note(*listing).toStdString(),
            "3 employees of this run are not in this listing: Aminah binti Yusof, Tan Chee Keong paid in cash (this listing's method, as it paid "
            "when the run was made); Ravi a/l Subramaniam paid in cash (Default Payment Method). Should one of them be paid by this listing's "
            "method, choose it on the employee's pay sheet (Edit, Payment Method on Payroll Info, Save), then list again.");
        // Each has a bank account: the listing offers to pay them by it.
        EXPECT_TRUE(listing->DataForm()->findChild<QLabel*>(QStringLiteral("lbPayByMethod"))->isVisibleTo(listing->DataForm()));
        TOffscreenKit::SavePng(listing, QStringLiteral("CreditBank.NoneListed"));
    }

    // The method chosen again on the first one's pay sheet, in place of the
    // default method on the third's.
    ChooseOnPaySheet(Codes[0], QStringLiteral("MBB"));
    ChooseOnPaySheet(Codes[2], QStringLiteral("MBB"));
    EXPECT_EQ(Info(Codes[0]), "MBB/3");
    EXPECT_EQ(Info(Codes[1]), "MBB/1");
    EXPECT_EQ(Info(Codes[2]), "MBB/3");

    TReportWindow* listing = Listing();
    const QString note = "1 employee of this run is not in this listing: Tan Chee Keong paid in cash (this listing's method, as it paid when the "
                         "run was made). Should one of them be paid by this listing's method, choose it on the employee's pay sheet (Edit, Payment Method on "
                         "Payroll Info, Save), then list again.";
    EXPECT_EQ(Note(*listing).toStdString(), note.toStdString());
    TOffscreenKit::SavePng(listing, QStringLiteral("CreditBank.OneLeftOut"));
    // Printed under the totals: the two employees' net pays, 2,000 less EPF
    // 220.00, SOCSO 9.75 and EIS 3.90 (the RM 100 band's middle, 1,950),
    // 1,766.35, and 4,000 less 440.00, 19.75 and 7.90, 3,532.35; and the
    // note.
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("credit.pdf"));
    TReportRenderer renderer(listing->ReportRun().Template(), listing->ReportRun().DataProcessor()->GetDataItems());
    ASSERT_GE(renderer.WritePdf(pdf), 1);
    renderer.PageImage(0).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("CreditBank.OneLeftOut-page1.png")));
    const QString page = ReportPdf::Text(pdf).split(u'\f').value(0).simplified();
    EXPECT_TRUE(page.contains(QLatin1String("Total 2 5,298.70"))) << page.toStdString();
    EXPECT_TRUE(page.contains(note)) << page.toStdString();
    // Saving the file tells it first.
    Company->Dialogs().OnForm(QStringLiteral("MBBEMY"), [](const IInterfacePtr&) { return false; });
    const int told = int(Company->Dialogs().Texts().size());
    emit listing->DataForm()->findChild<QLabel*>(QStringLiteral("cxLabel1"))->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(Company->Dialogs().Texts().mid(told).join(u'|').toStdString(), note.toStdString());
}

// A new company's one payment method is its default, cash: March is paid
// so to three employees, two with a bank account (Aminah, Tan) and one
// without (Ravi); the month-end wizard names the two, as does Aminah's
// employee record. A bank transfer method is then made, the company's
// default from now: its listing of March lists nobody, and says so where
// its page would be, naming whom the run paid in cash; its offer pays the
// two with an account by it in this run, one save, the third left as he
// was; the listing then holds their net pays, 2,000 and 3,000 less EPF
// (220.00 / 330.00), SOCSO (9.75 / 14.75) and EIS (3.90 / 5.90): 1,766.35
// and 2,649.35, 4,415.70. Born and joined on 20 March, Aminah is 34 with 4
// years of service on the working date, 31 March (on the computer's
// today, 15 March, 33 and 3 years 11 months).
TEST(CreditBankOffer, ARunPaidInCashIsPaidByTheBankMethodFromItsListing)
{
    TScenarioCompany company;
    QStringList codes;
    const struct {
        const char* Name;
        const char* Account;
    } people[] = { { "Aminah binti Yusof", "164012345670" }, { "Ravi a/l Subramaniam", "" }, { "Tan Chee Keong", "164012345672" } };
    for (int i = 0; i < 3; ++i) {
        TScenarioEmployee e;
        e.Name = QString::fromUtf8(people[i].Name);
        e.NewIC = QStringLiteral("9001011056%1").arg(i + 20);
        e.DOB = TDateTime::EncodeDate(1990, 3, 20);
        e.JoinDate = TDateTime::EncodeDate(2020, 3, 20);
        e.Wages = Currency::FromUnits(i == 1 ? 2500 : 2000 + 500 * i);
        if (*people[i].Account) {
            e.Bank = QStringLiteral("MBBEMY");
            e.BankAccNo = QLatin1String(people[i].Account);
        }
        codes << TScenarioHR::AddEmployee(e);
    }
    company.Dialogs().Answer(qb_Yes);
    QString warned;
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3, [&](QWidget& wizard) {
        auto* note = wizard.findChild<QLabel*>(QStringLiteral("lbNoBankFile"));
        warned = note && note->isVisibleTo(&wizard) ? note->text() : QString();
        wizard.resize(TOffscreenKit::CaptureSize);
        TOffscreenKit::SavePng(&wizard, QStringLiteral("CreditBank.PaidInCash.Wizard"));
    });
    EXPECT_EQ(warned.toStdString(),
        "2 employees with a bank account are paid by a method that writes no bank file: Aminah binti Yusof, Tan Chee Keong by Default Payment "
        "Method (cash). The bank credit listing leaves them out: choose a payment method of bank transfer on their employee records (Payroll "
        "Info.), or pay them by one from the Credit Bank Report after the run.");
    company.Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    {
        auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(company, QStringLiteral("{A98810CD-9158-4128-9356-0A209D7F2C34}")));
        ASSERT_TRUE(screen);
        screen->OpenEntry(codes[0]);
        auto* pages = screen->findChild<QTabWidget*>(QStringLiteral("pc"));
        ASSERT_TRUE(pages);
        pages->setCurrentWidget(screen->findChild<QWidget*>(QStringLiteral("tsPayrollInfo")));
        auto* note = screen->findChild<QLabel*>(QStringLiteral("lbPaymentNote"));
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->isVisibleTo(screen));
        EXPECT_EQ(note->text().toStdString(),
            "Paid by cash (Default Payment Method), though there is a bank account: no bank file pays this employee. To pay into the account, "
            "choose a payment method of bank transfer.");
        EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("lbAge"))->text(), "34");
        EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("lbServiceYear"))->text(), "4 yrs");
        TOffscreenKit::SavePng(screen, QStringLiteral("CreditBank.PaidInCash.Employee"));
        // Ravi has no account: nothing to say of him.
        screen->OpenEntry(codes[1]);
        EXPECT_FALSE(note->isVisibleTo(screen));
    }
    TScenarioPaymentMethod maybank;
    maybank.Code = QStringLiteral("MBB");
    maybank.Description = QStringLiteral("Maybank transfer");
    maybank.Bank = QStringLiteral("MBBEMY");
    maybank.BankAccNo = QStringLiteral("514012345678");
    maybank.More = { { QStringLiteral("IsDefault"), TVariant(1) } };
    TScenarioPayroll::AddPaymentMethod(maybank);

    const auto listing = [&] {
        auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(company, QStringLiteral("{9279120E-542F-480A-9147-4D99FD2C9408}")));
        if (!window)
            throw EUserError(QStringLiteral("No credit bank report opened"));
        QWidget* pf = window->ReportRun().ParamForm();
        pf->findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(run));
        pf->findChild<TLookupEdit*>(QStringLiteral("edPaymentMethod"))->SetValue(QStringLiteral("MBB"));
        TOffscreenKit::Click(window, "btnPreview");
        return window;
    };
    const auto info = [&](const QString& employee) {
        const IDSPtr row = company.Reader()->Open(QStringLiteral("SELECT PaymentMethod, PayType FROM PT_INFO WHERE PRKey = ? AND Employee = ?"),
            { TVariant(run), TVariant(employee) });
        return row->Eof() ? QString() : row->Field(0)->AsString().trimmed() + QStringLiteral("/") + row->Field(1)->AsString();
    };
    TReportWindow* window = listing();
    // The preview, where the page would be, says whom and why.
    QString shown;
    for (QLabel* label : window->Preview()->findChildren<QLabel*>())
        if (label->text().contains(QLatin1String("not in this listing")))
            shown = label->text();
    EXPECT_EQ(shown.toStdString(),
        "3 employees of this run are not in this listing: Aminah binti Yusof, Ravi a/l Subramaniam, Tan Chee Keong paid in cash (Default Payment "
        "Method). Should one of them be paid by this listing's method, choose it on the employee's pay sheet (Edit, Payment Method on Payroll Info, Save), "
        "then list again. 2 of them with a bank account can be paid by this method in this run: \"Pay By This Method...\" on the Credit Bank "
        "Report page.");
    TOffscreenKit::SavePng(window, QStringLiteral("CreditBank.PaidInCash.Preview"));
    window->Pages()->setCurrentWidget(window->DataForm());
    auto* offer = window->DataForm()->findChild<QLabel*>(QStringLiteral("lbPayByMethod"));
    ASSERT_TRUE(offer && offer->isVisibleTo(window->DataForm()));
    TOffscreenKit::SavePng(window, QStringLiteral("CreditBank.PaidInCash.Data"));

    // No: nothing changes.
    const qsizetype told = company.Dialogs().Texts().size();
    company.Dialogs().Answer(qb_No);
    emit offer->linkActivated(QStringLiteral("pay"));
    EXPECT_EQ(company.Dialogs().Texts().mid(told).join(u'|').toStdString(),
        "Pay 2 employees of this run by Maybank transfer (MBB), into their bank accounts? Their pay sheets of this run take the method; their "
        "employee records stay as they are.");
    EXPECT_EQ(info(codes[0]), "----/1");

    company.Dialogs().Answer(qb_Yes);
    emit offer->linkActivated(QStringLiteral("pay"));
    EXPECT_EQ(info(codes[0]), "MBB/3") << company.Dialogs().Texts().join(u'|').toStdString();
    EXPECT_EQ(info(codes[1]), "----/1") << "no bank account: paid in cash still";
    EXPECT_EQ(info(codes[2]), "MBB/3");
    const TGridView* credits = window->DataForm()->findChild<TGridView*>();
    ASSERT_TRUE(credits && credits->Model());
    EXPECT_EQ(credits->Model()->RowCount(), 2);
    EXPECT_FALSE(offer->isVisibleTo(window->DataForm())) << "nobody left whom the method may take";
    auto* note = window->DataForm()->findChild<QLabel*>(QStringLiteral("lbNotListed"));
    EXPECT_EQ(note->text().toStdString(),
        "1 employee of this run is not in this listing: Ravi a/l Subramaniam paid in cash (Default Payment Method). Should one of them be paid by "
        "this listing's method, choose it on the employee's pay sheet (Edit, Payment Method on Payroll Info, Save), then list again.");
    window->Pages()->setCurrentWidget(window->DataForm());
    TOffscreenKit::SavePng(window, QStringLiteral("CreditBank.PaidByTheMethod.Data"));
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("credit.pdf"));
    TReportRenderer renderer(window->ReportRun().Template(), window->ReportRun().DataProcessor()->GetDataItems());
    ASSERT_GE(renderer.WritePdf(pdf), 1);
    renderer.PageImage(0).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("CreditBank.PaidByTheMethod-page1.png")));
    const QString page = ReportPdf::Text(pdf).split(u'\f').value(0).simplified();
    EXPECT_TRUE(page.contains(QLatin1String("Total 2 4,415.70"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("1,766.35")) && page.contains(QLatin1String("2,649.35"))) << page.toStdString();
}

} // namespace
