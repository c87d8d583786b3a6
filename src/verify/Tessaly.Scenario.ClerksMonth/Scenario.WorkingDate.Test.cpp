// The working date of a clerk who pays March 2024 on a computer whose date
// is 29 December 2026: the program, signed in to again, opens on the month
// of the latest pay run when he kept no working date, on the one he kept
// otherwise; a new loan's dates and a new child's date of birth are the
// working date's, never the computer's.

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "App.Session.h"
#include "Entry.FormSet.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Report.FormSet.Screens.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"

namespace {

TScenarioCompany::TFirstStart WorkingDateStart()
{
    TScenarioCompany::TFirstStart start;
    start.Today = TDateTime::EncodeDate(2026, 12, 29);
    return start;
}

// The year and month the month-end wizard proposes.
QString WorkingDateWizardMonth()
{
    const std::unique_ptr<QWidget> wizard(TFormFactoryCatalog::New(QStringLiteral("Form.Payroll.Processor.MonthEnd"), nullptr));
    if (!wizard)
        return QStringLiteral("no wizard");
    return QStringLiteral("%1/%2")
        .arg(wizard->findChild<QSpinBox*>(QStringLiteral("edMonth"))->value())
        .arg(wizard->findChild<QSpinBox*>(QStringLiteral("edYear"))->value());
}

QWidget* WorkingDatePage(QTabWidget& pages, const QString& caption)
{
    for (int i = 0; i < pages.count(); ++i)
        if (pages.tabText(i) == caption) {
            pages.setCurrentIndex(i);
            return pages.widget(i);
        }
    return nullptr;
}

TEST(WorkingDate, IsTheOneKeptElseTheLatestRunsMonthAndNewRowsTakeIt)
{
    TScenarioCompany company(WorkingDateStart());
    TScenarioEmployee e;
    e.Name = QStringLiteral("Aminah binti Yusof");
    e.NewIC = QStringLiteral("940115105678");
    e.DOB = TDateTime::EncodeDate(1994, 1, 15);
    e.JoinDate = TDateTime::EncodeDate(2019, 6, 3);
    e.Wages = Currency::FromUnits(3000);
    const QString code = TScenarioHR::AddEmployee(e);
    // A company with no run opens on the computer's date.
    EXPECT_EQ(TAppSession::WorkingDate(), TDateTime::EncodeDate(2026, 12, 29));
    EXPECT_EQ(WorkingDateWizardMonth(), "12/2026");
    company.Dialogs().Answer(qb_Yes);
    TScenarioPayroll::RunMonthEnd(2024, 3);

    // Signed in again without a working date of his own: the latest run's
    // month, at its end.
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    EXPECT_EQ(TAppSession::WorkingDate(), TDateTime::EncodeDate(2024, 3, 31));
    EXPECT_EQ(WorkingDateWizardMonth(), "3/2024");
    // The one he sets is kept for him at his next sign-in.
    TAppSession::SetWorkingDate(TDateTime::EncodeDate(2024, 4, 30));
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    EXPECT_EQ(TAppSession::WorkingDate(), TDateTime::EncodeDate(2024, 4, 30));
    EXPECT_EQ(WorkingDateWizardMonth(), "4/2024");

    // A new loan: its date, its first transaction's and its first
    // instalment's are the working date.
    {
        auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(company, QStringLiteral("{D58F07EC-0A43-41A2-9E1D-50EA2988C31E}")));
        ASSERT_TRUE(screen);
        screen->NewEntry();
        TOffscreenKit::ProcessEvents();
        auto* loan = screen->findChild<QWidget*>(QStringLiteral("EF_Loan"));
        ASSERT_TRUE(loan);
        EXPECT_EQ(loan->findChild<QLineEdit*>(QStringLiteral("edDocDate"))->text(), "30/04/2024");
        for (const char* page : { "Transaction", "Schedule" }) {
            SCOPED_TRACE(page);
            loan->findChild<QPushButton*>(QStringLiteral("btnAdd") + QLatin1String(page))->click();
            TOffscreenKit::ProcessEvents();
            auto* grid = loan->findChild<TGridView*>(QStringLiteral("gv") + QLatin1String(page));
            ASSERT_TRUE(grid && grid->Model() && grid->Model()->RowCount() == 1);
            const int date = grid->Model()->ColumnOf(QLatin1String(*page == 'T' ? "TransDate" : "SchDate"));
            ASSERT_GE(date, 0);
            EXPECT_EQ(grid->Model()->DisplayText(0, date), "30/04/2024");
        }
        TOffscreenKit::SavePng(screen, QStringLiteral("Clerk.Loan.New.WorkingDate"));
    }
    // A child added on the employee's Child page.
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(company, QStringLiteral("{A98810CD-9158-4128-9356-0A209D7F2C34}")));
    ASSERT_TRUE(screen);
    screen->OpenEntry(code);
    ASSERT_TRUE(screen->Entry().Execute(TEntryFormSet::Edit));
    auto* pages = screen->findChild<QTabWidget*>(QStringLiteral("pc"));
    ASSERT_TRUE(pages);
    QWidget* children = WorkingDatePage(*pages, QStringLiteral("Child"));
    ASSERT_TRUE(children);
    for (QPushButton* button : children->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Add Child"))
            button->click();
    TOffscreenKit::ProcessEvents();
    auto* grid = children->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model() && grid->Model()->RowCount() == 1);
    EXPECT_EQ(grid->Model()->DisplayText(0, grid->Model()->ColumnOf(QStringLiteral("DOB"))), "30/04/2024");
    TOffscreenKit::SavePng(screen, QStringLiteral("Clerk.Employee.Child.WorkingDate"));
}

} // namespace
