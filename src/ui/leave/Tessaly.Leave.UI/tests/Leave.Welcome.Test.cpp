// The welcome page of a leave year: the banner says the year, the reports
// are given the year's dates (1 January 00:00 to the last moment of
// 31 December) or the year itself and the default leave type, each report
// in a window of its own.

#include "Leave.UI.Fixture.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "Leave.Welcome.h"

namespace {

TEST_F(LeaveScreens, TheWelcomePageGivesTheReportsTheYear)
{
    TLeaveWelcome_fm page;
    page.SetYear(2023); // the window's year, not the working year 2024
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("cxLabel1"))->text(), "2023 Leave");
    EXPECT_EQ(page.windowTitle(), "Welcome");

    const auto app = page.ApplicationParams();
    EXPECT_EQ(app->Get(QStringLiteral("DateFrom"))->AsVariant().AsDateTime(), TDateTime::EncodeDate(2023, 1, 1));
    EXPECT_EQ(app->Get(QStringLiteral("DateTo"))->AsVariant().AsDateTime(), TDateTime::EncodeDateTime(2023, 12, 31, 23, 59, 59, 999));
    const auto balance = page.BalanceParams();
    EXPECT_EQ(balance->Get(QStringLiteral("Year"))->AsVariant().GetKind(), TVariant::Kind::Integer);
    EXPECT_EQ(balance->Get(QStringLiteral("Year"))->AsVariant().AsInteger(), 2023);
    const auto yearly = page.YearlyParams();
    EXPECT_EQ(yearly->AsString(QStringLiteral("LeaveType")), "AL"); // the company's default type
    EXPECT_EQ(yearly->Get(QStringLiteral("Year"))->AsVariant().AsInteger(), 2023);

    // The report opens in a window of its own, run at once for the year.
    page.findChild<QPushButton*>(QStringLiteral("actPrintLeaveBalanceReport"))->click();
    EXPECT_EQ(Dialogs->Texts(), QStringList());
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "TReportWindow") == 0)
            windows << w;
    EXPECT_EQ(windows.size(), 1);
    for (const auto& w : windows)
        delete w.data();
}

} // namespace
