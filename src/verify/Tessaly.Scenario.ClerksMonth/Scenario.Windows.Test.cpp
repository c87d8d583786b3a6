// The payroll windows a clerk keeps open side by side in the program's
// window, on a company the program made, June and July 2024 of one
// employee: New Payroll, Open Pending Payroll and Open Payroll opened in
// June stand open while June is paid, the working date is moved to 31 July
// (June paid, its month closed) and July is paid, deleted and paid again.
// Each window, brought to the front by its menu item or its tab, shows what
// the company holds then: the working date's month, its runs and the
// years' counts, never what it read when it was opened.

#include <gtest/gtest.h>

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "App.Command.h"
#include "App.Session.h"
#include "Form.Host.h"
#include "Grid.GroupArrange.h"
#include "Payroll.AccessRight.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Screens.h"

namespace {

// The program's window: its documents in a tabbed area, one a form ID, a
// menu item of an open one bringing it to the front, as the program's own
// host does (TMDIDocumentHost).
class TWindowsProgramArea {
public:
    TWindowsProgramArea()
        : FPrevious(TAppDocuments::Current())
    {
        FArea.setViewMode(QMdiArea::TabbedView);
        FArea.setDocumentMode(true);
        FArea.resize(TOffscreenKit::CaptureSize);
        FHost = new TMDIDocumentHost(&FArea);
        FDocuments = std::make_shared<TAppDocuments_MDI>(*FHost);
        TAppDocuments::SetCurrent(FDocuments);
        FArea.show();
    }
    ~TWindowsProgramArea()
    {
        TAppDocuments::SetCurrent(FPrevious);
        FArea.closeAllSubWindows();
    }
    // A menu item's command; answers the document in front after it.
    QWidget* Run(const char16_t* command)
    {
        const TCommandResult r = TCommandRegistry::Application().Execute(QString::fromUtf16(command), FDocuments);
        EXPECT_EQ(r.Outcome, TCommandOutcome::Done) << r.Message.toStdString();
        TOffscreenKit::ProcessEvents();
        return Front();
    }
    // The tab of the document chosen.
    void Choose(QWidget* document)
    {
        for (QMdiSubWindow* w : FArea.subWindowList())
            if (w->widget() == document)
                FArea.setActiveSubWindow(w);
        TOffscreenKit::ProcessEvents();
    }
    QWidget* Front() const { return FArea.activeSubWindow() ? FArea.activeSubWindow()->widget() : nullptr; }
    QMdiArea& Area() { return FArea; }

private:
    IAppDocumentsPtr FPrevious;
    QMdiArea FArea;
    TMDIDocumentHost* FHost = nullptr;
    std::shared_ptr<TAppDocuments_MDI> FDocuments;
};

// What Open Payroll shows: the working month's heading and its runs'
// captions, then each year's tile with its count of runs.
std::string WindowsOpenPayrollShown(QWidget* openPayroll)
{
    auto* tiles = TOffscreenKit::Child<TGroupArrangeView>(openPayroll, "ListView1");
    QStringList shown;
    for (const TGroup& group : tiles->Groups()) {
        QStringList items;
        for (const TGroupItem& item : group.Items)
            items << (item.Kind == 3 ? item.Caption + u' ' + item.InfoText(QStringLiteral("payroll")) : item.Caption);
        shown << group.Caption + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    return shown.join(QStringLiteral(" | ")).toStdString();
}

// The pay month the wizard of New Payroll shows, "7/2024".
QString WindowsWizardMonth(QWidget* newPayroll)
{
    return QStringLiteral("%1/%2")
        .arg(TOffscreenKit::Child<QSpinBox>(newPayroll, "edMonth")->value())
        .arg(TOffscreenKit::Child<QSpinBox>(newPayroll, "edYear")->value());
}

// What the screens told since the last look, a line each.
std::string WindowsTold(const TScenarioCompany& company, qsizetype& seen)
{
    const QStringList told = company.Dialogs().Texts().mid(seen);
    seen = company.Dialogs().Texts().size();
    return told.join(QStringLiteral("\n")).toStdString();
}

TEST(ScenarioWindows, PayrollWindowsShowTheWorkingMonthAndTheRunsAsTheyComeToTheFront)
{
    TScenarioCompany::TFirstStart start;
    start.Today = TDateTime::EncodeDate(2024, 6, 14);
    TScenarioCompany company(start);
    TScenarioEmployee e;
    e.Name = QStringLiteral("Siti Hajar binti Omar");
    e.NewIC = QStringLiteral("900412105432");
    e.DOB = TDateTime::EncodeDate(1990, 4, 12);
    e.JoinDate = TDateTime::EncodeDate(2020, 1, 2);
    e.Wages = Currency::FromUnits(3000);
    TScenarioHR::AddEmployee(e);
    qsizetype seen = company.Dialogs().Texts().size();

    TWindowsProgramArea program;
    QWidget* newPayroll = program.Run(ar_New_Payroll);
    QWidget* pending = program.Run(ar_Open_Pending_Payroll);
    QWidget* openPayroll = program.Run(ar_Open_Payroll);
    ASSERT_TRUE(newPayroll && pending && openPayroll);
    EXPECT_EQ(WindowsWizardMonth(newPayroll), "6/2024");
    EXPECT_EQ(TOffscreenKit::Child<QLabel>(pending, "lbTitle")->text(), " Pending Payroll - Jun 2024");
    EXPECT_EQ(WindowsOpenPayrollShown(openPayroll), "Jun 2024 Payroll:  | Past Payroll from 2024 - 2024: ");

    // June paid from the New Payroll window (May, before the company, has
    // no run); Open Payroll, chosen again, holds its run.
    program.Choose(newPayroll);
    company.Dialogs().Answer(qb_Yes);
    TOffscreenKit::Child<QPushButton>(newPayroll, "edProcess")->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(WindowsTold(company, seen), "You haven't processed May 2024 Final payroll.\r\nDo you still want to continue?");
    QWidget* juneRun = program.Front();
    ASSERT_NE(juneRun, newPayroll) << "the run's document comes to the front";
    program.Choose(openPayroll);
    EXPECT_EQ(WindowsOpenPayrollShown(openPayroll), "Jun 2024 Payroll: Month End (06.2024) | Past Payroll from 2024 - 2024: Year: 2024 1 payroll");

    // With June's run in front, File, Working Date... to 31 July: each
    // window shows July as its menu item brings it to the front.
    program.Choose(juneRun);
    TAppSession::SetWorkingDate(TDateTime::EncodeDate(2024, 7, 31));
    EXPECT_EQ(program.Run(ar_Open_Pending_Payroll), pending);
    EXPECT_EQ(TOffscreenKit::Child<QLabel>(pending, "lbTitle")->text(), " Pending Payroll - Jul 2024");
    EXPECT_TRUE(pending->windowTitle().contains(QLatin1String("Jul")) || pending->windowTitle().contains(QLatin1String("07.2024")))
        << pending->windowTitle().toStdString();
    TOffscreenKit::SavePng(&program.Area(), QStringLiteral("Scenario.Windows.PendingPayroll"));
    EXPECT_EQ(program.Run(ar_New_Payroll), newPayroll);
    EXPECT_EQ(WindowsWizardMonth(newPayroll), "7/2024");
    EXPECT_EQ(TOffscreenKit::Child<QDateEdit>(newPayroll, "edDateFrom")->date(), QDate(2024, 7, 1));
    TOffscreenKit::SavePng(&program.Area(), QStringLiteral("Scenario.Windows.NewPayroll"));
    // Processed as it stands: July, not the closed June.
    TOffscreenKit::Child<QPushButton>(newPayroll, "edProcess")->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(WindowsTold(company, seen), "");
    EXPECT_EQ(program.Run(ar_Open_Payroll), openPayroll);
    EXPECT_EQ(WindowsOpenPayrollShown(openPayroll), "Jul 2024 Payroll: Month End (07.2024) | Past Payroll from 2024 - 2024: Year: 2024 2 payrolls");

    // July deleted from its tile, an administrator's password given, and
    // paid again from the New Payroll window standing open.
    auto* tiles = TOffscreenKit::Child<TGroupArrangeView>(openPayroll, "ListView1");
    tiles->Select(0, 0);
    company.Dialogs().Answer(qb_OK);
    company.Dialogs().OnDialog(QStringLiteral("fmAdminPassword"), [&](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(company.FirstStart().Password);
        return true;
    });
    {
        QMenu menu;
        ASSERT_TRUE(tiles->PopupMenu(menu));
        QAction* remove = nullptr;
        for (QAction* a : menu.actions())
            if (a->text() == QLatin1String("Delete"))
                remove = a;
        ASSERT_TRUE(remove);
        remove->trigger();
        TOffscreenKit::ProcessEvents();
    }
    EXPECT_EQ(WindowsTold(company, seen), "Delete payroll?\nDelete done.");
    EXPECT_EQ(WindowsOpenPayrollShown(openPayroll), "Jul 2024 Payroll:  | Past Payroll from 2024 - 2024: Year: 2024 1 payroll");
    EXPECT_EQ(program.Run(ar_New_Payroll), newPayroll);
    EXPECT_EQ(WindowsWizardMonth(newPayroll), "7/2024");
    TOffscreenKit::Child<QPushButton>(newPayroll, "edProcess")->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(WindowsTold(company, seen), "");
    EXPECT_EQ(program.Run(ar_Open_Payroll), openPayroll);
    EXPECT_EQ(WindowsOpenPayrollShown(openPayroll), "Jul 2024 Payroll: Month End (07.2024) | Past Payroll from 2024 - 2024: Year: 2024 2 payrolls");
    TOffscreenKit::SavePng(&program.Area(), QStringLiteral("Scenario.Windows.OpenPayroll"));
}

} // namespace
