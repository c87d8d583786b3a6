// The welcome pages through the built package, over the program's company:
// W01's month-end runs of November and December 2018 and an ad hoc run of
// June, each page made by its form ID and given its run by property name.

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.Session.h"
#include "Form.Factory.h"
#include "Form.Host.h"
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

// The page's buttons open their reports as documents of the program's
// window, each tab named as the menu names the same report, never by the
// key it is kept under; "Print Payment Summary" opens the summary of the
// page's run, captioned with it, summed at once and filling the area.
TEST_F(WelcomePages, TheButtonsOpenNamedDocumentsOfTheProgramsWindow)
{
    QMdiArea area;
    area.setViewMode(QMdiArea::TabbedView);
    area.resize(TOffscreenKit::CaptureSize);
    area.show();
    TMDIDocumentHost host(&area);
    TAppDocuments::SetCurrent(std::make_shared<TAppDocuments_MDI>(host));
    const auto restore = qScopeGuard([] { TAppDocuments::SetCurrent(nullptr); });
    const auto frequency = Page("PaySheet.Index.Frequency.Form", AdHoc, 6);
    const auto click = [&](const char* caption) {
        for (auto* b : frequency->findChildren<QPushButton*>())
            if (b->text() == QLatin1String(caption))
                b->click();
        TOffscreenKit::ProcessEvents();
        return area.activeSubWindow();
    };
    for (const auto& [button, tab] : { std::pair { "Print Pay Slip", "Pay Slip" }, std::pair { "Print Payroll Summary", "Payroll Summary" } }) {
        QMdiSubWindow* opened = click(button);
        ASSERT_TRUE(opened) << button;
        EXPECT_EQ(opened->windowTitle(), QLatin1String(tab));
        EXPECT_FALSE(opened->windowTitle().contains(u'{')) << opened->windowTitle().toStdString();
    }
    QMdiSubWindow* sub = click("Print Payment Summary");
    ASSERT_TRUE(sub);
    QWidget* summary = sub->widget();
    ASSERT_EQ(summary->objectName(), "PF_PaymentSummary");
    EXPECT_EQ(summary->windowTitle(), "Payment Summary - Bonus - Jun 2018");
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->size(), area.viewport()->size());
    auto* grid = summary->findChild<TGridView*>(QStringLiteral("gv"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Model()->RowCount(), 1); // W01, the one employee paid
    EXPECT_EQ(grid->Model()->Value(0, QStringLiteral("EmployeeCount")).AsInteger(), 1);
    EXPECT_EQ(grid->Model()->Column(grid->Model()->ColumnOf(QStringLiteral("EmployeeCount"))).Caption, "Employee Count");
    // Every column shown in sight, the total's among them.
    QHeaderView* header = grid->Table()->horizontalHeader();
    for (int c = 0; c < grid->Model()->columnCount(); ++c)
        if (!header->isSectionHidden(c)) {
            EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), header->viewport()->width()) << c;
        }
    TOffscreenKit::SavePng(&area, QStringLiteral("welcome-payment-summary"));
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
