// The payroll document over the program's company: a month-end run of
// March 2024 for D01 to D03 made by the real pay run, opened signed in as
// the company's first user, its pay sheets those of the stand-in 2024
// screens.

#include <gtest/gtest.h>

#include <QtWidgets/QPushButton>

#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Host.Names.h"
#include "Offscreen.Kit.h"
#include "Payroll.MVP.h"
#include "Payroll.Trans.Opening.MVP.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.TestCase.Database.h"

namespace {

class PayrollDocument : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        const char* const names[] = { "Nor Azlina binti Hassan", "Gopal a/l Muniandy", "Wong Siew Mei" };
        for (int i = 0; i < 3; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("D0%1").arg(i + 1);
            seed.Employee(e);
            seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ? WHERE Code = ?"), { TVariant(QString::fromUtf8(names[i])), TVariant(e.Code) });
        }
        TDirectRun run;
        run.Year = 2024;
        run.Month = 3;
        run.Employees = { QStringLiteral("D01"), QStringLiteral("D02"), QStringLiteral("D03") };
        run.Description = QStringLiteral("March 2024");
        Run = DirectRunPay(seed.Db, run);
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
    static int Finalized(const char* code)
    {
        return TTestCompany::Current()
            .Db()
            ->Open(QStringLiteral("SELECT BIN_AND(COALESCE(StateSet, 0), 128) FROM PT_INFO WHERE PRKey = ? AND Employee = ?"), { TVariant(Run), TVariant(QLatin1String(code)) })
            ->Field(0)
            ->AsInteger();
    }
    static inline int64_t Run = 0;
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};

TEST_F(PayrollDocument, TheWelcomeChoiceFollowsTheKindOfRun)
{
    EXPECT_EQ(TPayrollPresenter::WelcomeFormID(true, 12), "PaySheet.Index.YearEnd.Form");
    EXPECT_EQ(TPayrollPresenter::WelcomeFormID(true, 11), "PaySheet.Index.MonthEnd.Form");
    EXPECT_EQ(TPayrollPresenter::WelcomeFormID(false, 12), "PaySheet.Index.Frequency.Form");
    EXPECT_EQ(TPayrollPresenter::GetAttr(1, true), 3);
    EXPECT_EQ(TPayrollPresenter::GetAttr(3, true), 3);
    EXPECT_EQ(TPayrollPresenter::GetAttr(3, false), 1);
    EXPECT_EQ(TPayrollPresenter::GetAttr(1, false), 1);
}

// The document opens on its welcome page over the run's employees; a pay
// sheet opens once; finalizing marks the row and the run, all or none.
TEST_F(PayrollDocument, PagesOpenOnceAndFinalizingMarksTheEmployees)
{
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("PayrollDocument"));
    auto document = std::make_shared<TPayrollPresenter>(form, Run);
    EXPECT_EQ(form->windowTitle(), "March 2024 [Period: 03 / 2024]");
    ASSERT_EQ(document->DockSite().Pages().size(), 1);
    EXPECT_EQ(document->DockSite().Find(document->DockSite().Pages().front())->findChildren<QPushButton*>().size(), 9);
    ASSERT_EQ(document->Employees()->RowCount(), 3);
    for (const char* code : { "D01", "D02", "D03" })
        EXPECT_EQ(document->AttrOf(QLatin1String(code)), 1) << code;

    document->OpenPaySheet(QStringLiteral("D02"));
    document->OpenPaySheet(QStringLiteral("D02"));
    document->ShowWelcome();
    EXPECT_EQ(document->DockSite().Pages().size(), 2);

    document->Finalize({ QStringLiteral("D01") }, true);
    EXPECT_EQ(document->AttrOf(QStringLiteral("D01")), 3);
    EXPECT_EQ(Finalized("D01"), 128);
    // One unknown employee refuses the request: none is finalized.
    try {
        document->Finalize({ QStringLiteral("D03"), QStringLiteral("NOPE") }, true);
        FAIL() << "the request was taken";
    } catch (const EUserError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("NOPE"))) << e.what();
    }
    EXPECT_EQ(Finalized("D03"), 0);
    EXPECT_EQ(document->AttrOf(QStringLiteral("D03")), 1);

    document->DockSite().Activate(QStringLiteral("D02"));
    form->show();
    TOffscreenKit::SavePng(form, QStringLiteral("Payroll.Document.March2024"));
    document->Finalize({ QStringLiteral("D01") }, false);
    EXPECT_EQ(Finalized("D01"), 0);
    EXPECT_EQ(document->AttrOf(QStringLiteral("D01")), 1);
    document->Close();
    delete form;
}

// A declined delete changes nothing; a confirmed one takes the employee out
// of the run and the list, closes his page and says so.
TEST_F(PayrollDocument, DeletingAnEmployeeTakesHimOutOfTheRun)
{
    auto* form = new QWidget;
    auto document = std::make_shared<TPayrollPresenter>(form, Run);
    document->OpenPaySheet(QStringLiteral("D03"));
    Dialogs->Answer(qb_No);
    document->Delete({ QStringLiteral("D03") });
    EXPECT_EQ(document->Employees()->RowCount(), 3);
    Dialogs->Answer(qb_Yes);
    document->Delete({ QStringLiteral("D03") });
    EXPECT_EQ(document->AttrOf(QStringLiteral("D03")), -1);
    EXPECT_FALSE(document->DockSite().Pages().contains(QStringLiteral("D03")));
    EXPECT_EQ(Dialogs->Texts().back(), "Delete done.");
    EXPECT_EQ(TTestCompany::Current().Db()->Open(QStringLiteral("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ? AND Employee = 'D03'"), { TVariant(Run) })
                  ->Field(0)
                  ->AsInteger(),
        0);
    document->Close();
    delete form;
}

} // namespace

namespace {

// The opening balances of 2023 and 2024: D01 has one row in 2023 only.
TEST_F(PayrollDocument, TheOpeningBrowserMarksEmployeesWithBalancesOfTheYear)
{
    TTestCompany::Current().Db()->Execute(
        QStringLiteral("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, 2023, 'D01', 'PC', NULL, 10)"),
        { TVariant(TTestCompany::Current().Db()->NextValue(QStringLiteral("PT_TRANS_OB"))) });
    auto* form2023 = new QWidget;
    auto y2023 = std::make_shared<TPayrollTrans_Opening_Presenter>(form2023, 2023);
    EXPECT_EQ(form2023->windowTitle(), "Payroll Opening - 2023");
    EXPECT_EQ(y2023->AttrOf(QStringLiteral("D01")), 1);
    EXPECT_EQ(y2023->AttrOf(QStringLiteral("D02")), 0);
    auto* form2024 = new QWidget;
    auto y2024 = std::make_shared<TPayrollTrans_Opening_Presenter>(form2024, 2024);
    EXPECT_EQ(y2024->AttrOf(QStringLiteral("D01")), 0);
    y2023->Open(QStringLiteral("D01"));
    y2023->Open(QStringLiteral("D01"));
    ASSERT_EQ(y2023->DockSite().Pages(), QStringList({ "D01" }));
    form2023->show();
    TOffscreenKit::SavePng(form2023, QStringLiteral("Payroll.Opening.2023"));
    y2023->Close();
    y2024->Close();
    delete form2023;
    delete form2024;
}

} // namespace
