// The welcome pages through the built package, over the program's company:
// W01's month-end runs of November and December 2018 and an ad hoc run of
// June, each page made by its form ID and given its run by property name.

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.Session.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Host.Names.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.TestCase.Database.h"

namespace {

class WelcomePages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("W01");
        seed.Employee(e);
        TDirectRun run;
        run.Year = 2018;
        run.Employees = { QStringLiteral("W01") };
        run.Description = QStringLiteral("Bonus");
        run.Month = 6;
        run.MonthEnd = false;
        AdHoc = DirectRunPay(seed.Db, run);
        run.MonthEnd = true;
        run.Description = QStringLiteral("Month End");
        run.Month = 11;
        November = DirectRunPay(seed.Db, run);
        run.Month = 12;
        December = DirectRunPay(seed.Db, run);
    }
    void SetUp() override
    {
        const IDBConnectionPtr db = TTestCompany::Current().Db();
        if (!TAppSignIn::HasUsers(db))
            TAppSignIn::CreateAdministrator(db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        const auto session = TAppSignIn::SignIn(db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        TAppSession::SetCurrent(session);
        TAppSession::SetBroker(TDataSnapBroker::New(db, session));
    }
    void TearDown() override
    {
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    static std::unique_ptr<QWidget> Page(const char* id, int64_t key, int month)
    {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(id), nullptr));
        if (!form)
            throw EUserError(QStringLiteral("no form %1").arg(QLatin1String(id)));
        form->setProperty("PayrollKey", QVariant::fromValue<qint64>(key));
        form->setProperty("PayrollMonth", month);
        form->setProperty("PayrollYear", 2018);
        return form;
    }
    static QStringList Buttons(QWidget* form)
    {
        QStringList captions;
        for (auto* b : form->findChildren<QPushButton*>())
            captions << b->text();
        return captions;
    }
    static QString Title(QWidget* form) { return form->findChild<QLabel*>(QStringLiteral("lbTitle"))->text(); }
    static inline int64_t AdHoc = 0, November = 0, December = 0;
};

TEST_F(WelcomePages, EachKindOfRunHasItsButtonsAndTheRunsTitle)
{
    const auto yearEnd = Page("PaySheet.Index.YearEnd.Form", December, 12);
    EXPECT_EQ(yearEnd->windowTitle(), "Welcome");
    EXPECT_EQ(Title(yearEnd.get()), "Month End - Dec 2018");
    EXPECT_EQ(Buttons(yearEnd.get()),
        QStringList({ "Print Pay Slip", "Print Payroll Summary", "Print Payment Summary", "Print EPF Borang A", "Print SOCSO Borang 8A",
            "Print Income Tax CP39", "Print Income Tax EA Form", "Print Yearly Report", "Print Yearly Individual Report", "Print EIS Lampiran 1",
            "Print HRDF", "Print SOCSO + EIS Contribution" }));
    const auto monthEnd = Page("PaySheet.Index.MonthEnd.Form", November, 11);
    EXPECT_EQ(Buttons(monthEnd.get()).size(), 9);
    EXPECT_EQ(Title(monthEnd.get()), "Month End - Nov 2018");
    const auto frequency = Page("PaySheet.Index.Frequency.Form", AdHoc, 6);
    EXPECT_EQ(Buttons(frequency.get()), QStringList({ "Print Pay Slip", "Print Payroll Summary", "Print Payment Summary" }));
    EXPECT_EQ(Title(frequency.get()), "Bonus - Jun 2018");
    monthEnd->show();
    TOffscreenKit::SavePng(monthEnd.get(), QStringLiteral("PaySheet.Index.MonthEnd"));
}

// "Print Payment Summary" opens the payment summary of the page's run,
// captioned with it and summed at once.
TEST_F(WelcomePages, ThePaymentSummaryOpensOnThePagesRun)
{
    const auto frequency = Page("PaySheet.Index.Frequency.Form", AdHoc, 6);
    for (auto* b : frequency->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Print Payment Summary"))
            b->click();
    QWidget* summary = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PF_PaymentSummary"))
            summary = w;
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->windowTitle().startsWith(QStringLiteral("Payment Summary - "))) << summary->windowTitle().toStdString();
    auto* grid = summary->findChild<TGridView*>(QStringLiteral("gv"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Model()->RowCount(), 1); // W01, the one employee paid
    EXPECT_EQ(grid->Model()->Value(0, QStringLiteral("EmployeeCount")).AsInteger(), 1);
    delete summary;
}

// A property given twice, or a key of no run, is refused in words.
TEST_F(WelcomePages, APropertyIsGivenOnceAndTheKeyMustNameARun)
{
    const auto page = Page("PaySheet.Index.Frequency.Form", AdHoc, 6);
    EXPECT_THROW(page->setProperty("PayrollYear", 2019), EUserError);
    EXPECT_EQ(page->property("PayrollYear").toInt(), 2018);
    std::unique_ptr<QWidget> fresh(TFormFactoryCatalog::New(QStringLiteral("PaySheet.Index.Frequency.Form"), nullptr));
    EXPECT_THROW(fresh->setProperty("PayrollKey", QVariant::fromValue<qint64>(987654321)), EUserError);
}

} // namespace
