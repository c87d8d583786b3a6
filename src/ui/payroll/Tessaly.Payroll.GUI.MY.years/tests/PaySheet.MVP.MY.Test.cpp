// The pay sheets of the layout years: each pay year opens the package and
// the era setup of its layout; the month-end runs of 2008, 2009, 2013, 2016
// and 2024 made by the real pay run open through their year's package over
// the sheet's binding, with the commands and links of their layout, and
// "Open.All.Details" docks their pages in order. The classic page's tax
// line and override colours.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtCore/QTemporaryDir>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>

#include "Payroll.MY.Processor.AddOn.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "BO.Binding.h"
#include "BO.h"
#include "Command.Presenter.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Dock.Site.h"
#include "Offscreen.Kit.h"
#include "ValueFormat.h"
#include "Bonus.Director.Payroll.MY2009.fm.h"
#include "Employee.Contrib.MY.fm.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "PaySheet.Classic.Payroll.MY.fm.h"
#include "Payroll.Info.MY2018.fm.h"
#include "PaySheet.MVP.AddOn.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Template.h"
#include "DataSnap.AccessRight.h"
#include "DP.Intf.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.TestCase.Database.h"
#include "App.Clock.h"
#include "DragDrop.h"
#include "Form.Factory.h"
#include "Payroll.Item.Page.h"
#include "Payroll.Trans.BO.Intf.Items.h"

namespace {

TTestCompany& kPaySheetYearsCompany [[maybe_unused]] = AddTestCompany();

// The child of the name; a page without it fails the test at once.
template <class T>
T* PaySheetChild(QWidget* form, const char* name)
{
    T* child = form->findChild<T*>(QLatin1String(name));
    if (!child)
        throw std::runtime_error(std::string("no control ") + name);
    return child;
}

QStringList PaySheetCommandIDs(const IMVPPresenterPtr& sheet)
{
    QStringList ids;
    for (int i = 0; i < sheet->GetCommands().Count(); ++i)
        ids << sheet->GetCommands().Item(i)->GetID();
    return ids;
}

// The layouts by pay year: the package that serves it, the era's setup,
// its pages and the forms that differ.
TEST(PaySheetLayouts, APayYearTakesTheLayoutAndSetupOfItsPackage)
{
    TOffscreenKit::App();
    struct TCase {
        int PayYear;
        int Package;
        const char* Setup;
        int Items;
        int Batch;
        int Bindings;
        const char* Claim;
        const char* Info;
        const char* EPF;
        bool InfoAtStart;
    };
    for (const TCase c : {
             TCase { 2005, 2008, "NewPaySheet_2008", 12, 14, 28, "PaySheet.Claim.Form", "Payroll.Info.Form", "", false },
             TCase { 2008, 2008, "NewPaySheet_2008", 12, 14, 28, "PaySheet.Claim.Form", "Payroll.Info.Form", "", false },
             TCase { 2009, 2009, "NewPaySheet_2009", 17, 19, 44, "PaySheet.Claim.Form", "Payroll.Info.Form", "Employee.EPF.2009.Form", false },
             TCase { 2011, 2011, "NewPaySheet_2009", 17, 19, 45, "PaySheet.Claim.Form", "Payroll.Info.Form", "Employee.EPF.2009.Form", false },
             TCase { 2013, 2013, "NewPaySheet_2012", 17, 19, 45, "PaySheet.Claim.Form", "Payroll.Info.Form", "Employee.EPF.2012.Form", false },
             TCase { 2016, 2016, "NewPaySheet_2016", 17, 20, 45, "PaySheet.Claim.Form", "Payroll.Info.Form", "Employee.EPF.2012.Form", false },
             TCase { 2020, 2020, "NewPaySheet_2019", 17, 20, 45, "PaySheet.Claim.Form", "Payroll.Info.2018.Form", "Employee.EPF.2012.Form", true },
             TCase { 2021, 2021, "NewPaySheet_2019", 17, 20, 45, "Claim.Payroll.Form", "Payroll.Info.2018.Form", "Employee.EPF.2012.Form", true },
             // A year after the newest statute year takes the newest's package.
             TCase { TPayrollProcessorFactory::LastYear + 1, TPayrollProcessorFactory::LastYear, "NewPaySheet_2022", 17, 20, 45, "Claim.Payroll.Form",
                 "Payroll.Info.2018.Form", "Employee.EPF.2012.Form", true },
         }) {
        EXPECT_EQ(TPaySheetFactory::PackageYear(c.PayYear), c.Package) << c.PayYear;
        const TPaySheetLayout& l = TPaySheetLayout::Of(c.Package);
        EXPECT_EQ(l.SetupName, c.Setup) << c.PayYear;
        EXPECT_EQ(int(l.ItemPages.size()), c.Items) << c.PayYear;
        EXPECT_EQ(l.Batch.size(), c.Batch) << c.PayYear;
        EXPECT_EQ(int(l.Bindings.size()), c.Bindings) << c.PayYear;
        EXPECT_EQ(l.ItemPages[4].Form, c.Claim) << c.PayYear;
        EXPECT_EQ(l.InfoForm, c.Info) << c.PayYear;
        EXPECT_EQ(l.EPFForm, c.EPF) << c.PayYear;
        EXPECT_EQ(l.OpenInfoAtStart, c.InfoAtStart) << c.PayYear;
    }
    // The 2008 layout opens the general director and bonus pages, the others
    // those of 2009.
    EXPECT_EQ(TPaySheetLayout::Of(2008).ItemPages[6].Form, "Director.Payroll.Form");
    EXPECT_EQ(TPaySheetLayout::Of(2008).ItemPages[7].Form, "Bonus.Payroll.Form");
    EXPECT_EQ(TPaySheetLayout::Of(2009).ItemPages[6].Form, "Director.Payroll.2009.Form");
    EXPECT_EQ(TPaySheetLayout::Of(2009).ItemPages[7].Form, "Bonus.Payroll.2009.Form");
    // The batch is not the order of creation: borne allowance after CP, TP
    // before UL.
    EXPECT_EQ(TPaySheetLayout::Of(2024).Batch.mid(8, 7), QStringList({ "CP", "BorneAllowance", "AA", "LO", "DE", "TP", "UL" }));
}

// The tax line: the run's method when it recorded one, else "*" and the
// master's; a method outside the table names nothing.
TEST(PaySheetClassicPage, TheTaxLineNamesTheCategoryAndTheMethod)
{
    struct TCase {
        TVariant Master;
        TVariant Run;
        const char* Line;
    };
    for (const TCase& c : {
             TCase { TVariant(3), TVariant(), "KA2 (*Computerized Calculation)" },
             TCase { TVariant(3), TVariant(1), "KA2 (Schedule Table & Formula)" },
             TCase { TVariant(), TVariant(), "KA2 (*)" },
             TCase { TVariant(6), TVariant(0), "KA2 ()" },
             TCase { TVariant(9), TVariant(), "KA2 (*)" },
             TCase { TVariant(2), TVariant(7), "KA2 ()" },
         })
        EXPECT_EQ(TPaySheet_Classic_Payroll_MY_fm::TaxInfoText(QStringLiteral("KA2"), c.Master, c.Run), c.Line);
    EXPECT_EQ(TPaySheet_Classic_Payroll_MY_fm::OverrideColor(true), QColor(255, 255, 128));
    EXPECT_NE(TPaySheet_Classic_Payroll_MY_fm::OverrideColor(false), QColor(255, 255, 128));
}

class PaySheetScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        // Once for the program: the documents' suite stands on these runs too.
        if (!Runs.empty())
            return;
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("Y01");
        e.JoinDate = TDateTime::EncodeDate(2005, 1, 3);
        seed.Employee(e);
        seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ? WHERE Code = ?"), { TVariant(QStringLiteral("Aminah binti Yusof")), TVariant(e.Code) });
        for (const int year : { 2008, 2009, 2013, 2016, 2024 }) {
            TDirectRun run;
            run.Year = year;
            run.Month = 3;
            run.Employees = { e.Code };
            run.Description = QStringLiteral("March %1").arg(year);
            Runs[year] = DirectRunPay(seed.Db, run);
        }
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
    static IMVPPresenterPtr Open(int year)
    {
        IMVPPresenterPtr sheet = TPaySheetFactory::New(year, Runs[year], QStringLiteral("Y01"));
        EXPECT_TRUE(sheet) << year;
        return sheet;
    }
    static TPaySheetPresenter_MY& MY(const IMVPPresenterPtr& sheet) { return dynamic_cast<TPaySheetPresenter_MY&>(*sheet); }
    static inline std::map<int, int64_t> Runs;
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};

// The month-end sheets of 2009 and 2024 through their packages: the entry
// commands where the payroll screens look for them, the classic page of the
// era over the sheet's figures, "Open.All.Details" docking the pages of its
// list in order (the information page 2024 opened at the start stays in
// place), each page once.
TEST_F(PaySheetScreens, MonthEndSheetsOpenThroughTheirPackageAndDockEveryPage)
{
    struct TCase {
        int Year;
        const char* MasterForm;
        QStringList Before;
        int Commands;
    };
    for (const TCase& c : { TCase { 2009, "PaySheet_Classic_Payroll_MY2009_fm", {}, 25 },
             TCase { 2024, "PaySheet_Classic_Payroll_MY2018_fm", { "Open.Payroll.Info" }, 26 } }) {
        const IMVPPresenterPtr sheet = Open(c.Year);
        ASSERT_TRUE(sheet);
        QWidget* host = sheet->GetView()->GetWidget();
        EXPECT_EQ(host->windowTitle(), "Y01");
        for (const char* id : { "Entry.Edit", "Entry.Save", "Entry.Cancel" })
            EXPECT_TRUE(PaySheetEntryCommand(sheet, QLatin1String(id))) << id;
        EXPECT_TRUE(PaySheetEntryCommand(sheet, QStringLiteral("Entry.Edit"))->IsEnabled());
        EXPECT_FALSE(PaySheetEntryCommand(sheet, QStringLiteral("Entry.Save"))->IsEnabled());
        TPaySheetPresenter_MY& my = MY(sheet);
        QWidget* master = my.Document().MasterForm();
        EXPECT_EQ(master->objectName(), c.MasterForm) << c.Year;
        EXPECT_EQ(PaySheetCommandIDs(sheet).size(), c.Commands) << c.Year;
        EXPECT_TRUE(sheet->FindCommand(QStringLiteral("Print.PCB"))) << c.Year;
        EXPECT_EQ(PaySheetChild<QLabel>(master, "edEmployeeName")->text(), "Aminah binti Yusof");
        // In the payroll's money format.
        EXPECT_EQ(PaySheetChild<QLineEdit>(master, "edWages")->text(), "3,000.00") << c.Year;
        EXPECT_TRUE(PaySheetChild<QLabel>(master, "lbTaxInfo")->text().startsWith(QStringLiteral("C1 ("))) << c.Year;
        EXPECT_EQ(PaySheetChild<QLabel>(master, "lbDescription")->text(), QStringLiteral("March %1").arg(c.Year));
        // The links are bound; the 2009 page's menu item for the children
        // binds nothing on a 2009 sheet, the paid-leave link is not there.
        EXPECT_TRUE(TCommandPresenter::Of(PaySheetChild<QPushButton>(master, "cmdWages")));
        EXPECT_FALSE(master->findChild<QObject*>(QStringLiteral("cmdPaidLeave")));
        EXPECT_EQ(bool(TCommandPresenter::Of(PaySheetChild<QAction>(master, "cmdOpenChild"))), c.Year == 2024);

        EXPECT_EQ(my.DockSite().Pages(), c.Before);
        sheet->FindCommand(QStringLiteral("Open.All.Details"))->Execute();
        QStringList expected = c.Before;
        for (const QString& id : my.Layout().Batch)
            if (!expected.contains(id))
                expected << id;
        EXPECT_EQ(my.DockSite().Pages(), expected) << c.Year;
        EXPECT_EQ(my.DockSite().Pages().size(), c.Year == 2009 ? 19 : 20);
        sheet->FindCommand(QStringLiteral("WA"))->Execute();
        EXPECT_EQ(my.DockSite().Pages(), expected);
        EXPECT_EQ(my.DockSite().ActivePage(), "WA");
        host->resize(1280, 800);
        host->show();
        TOffscreenKit::SavePng(host, QStringLiteral("PaySheet.%1.AllDetails").arg(c.Year));
        // Closing undocks every page before the dock site goes.
        auto* tabs = PaySheetChild<QTabWidget>(host, "PaySheetPages");
        sheet->Close();
        EXPECT_EQ(tabs->count(), 0);
        delete host;
    }
}

// "Open.All.Details" builds only the page it ends on: a grid page behind has
// its form and neither model nor row tool bar until the clerk turns to its
// tab, and then shows what the same page opened on its own shows at once:
// the rows, every shown column's width (the footers' figures fitted) and
// the footers.
TEST_F(PaySheetScreens, APageBehindIsBuiltWhenTurnedToAndShowsWhatAnEagerOneShows)
{
    const auto pageOf = [](QWidget* host, const QString& id) {
        auto* tabs = host->findChild<QTabWidget*>(QStringLiteral("PaySheetPages"));
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->property("DockPageID").toString() == id)
                return std::make_pair(tabs, i);
        return std::make_pair(tabs, -1);
    };
    // What the wages page's grid shows, a line a cell, width and footer.
    const auto shownOn = [](QWidget* page) {
        QStringList shown;
        TGridView* gv = dynamic_cast<IGridFormSetForm&>(*page).FormSetGrid();
        TGridModel* model = gv->Model();
        if (!model)
            return shown;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (gv->Table()->isColumnHidden(c))
                continue;
            shown << QStringLiteral("%1 width %2 footer '%3'").arg(c).arg(gv->Table()->horizontalHeader()->sectionSize(c)).arg(gv->FooterText(c));
            for (int r = 0; r < model->RowCount(); ++r)
                shown << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(model->DisplayText(r, c));
        }
        shown << QStringLiteral("row tool bar %1").arg(page->findChild<QToolBar*>(QStringLiteral("tbPaySheetRows")) != nullptr);
        return shown;
    };
    const auto openShown = [](int year) {
        const IMVPPresenterPtr sheet = TPaySheetFactory::New(year, Runs[year], QStringLiteral("Y01"));
        QWidget* host = sheet->GetView()->GetWidget();
        host->resize(1280, 800);
        host->show();
        return sheet;
    };

    const IMVPPresenterPtr alone = openShown(2024);
    alone->FindCommand(QStringLiteral("WA"))->Execute();
    QWidget* aloneHost = alone->GetView()->GetWidget();
    QApplication::processEvents();
    const QStringList eager = shownOn(pageOf(aloneHost, QStringLiteral("WA")).first->currentWidget());
    ASSERT_GT(eager.size(), 10);
    EXPECT_TRUE(eager.contains(QStringLiteral("row tool bar 1")));
    alone->Close();
    delete aloneHost;

    const IMVPPresenterPtr sheet = openShown(2024);
    QWidget* host = sheet->GetView()->GetWidget();
    TPaySheetPresenter_MY& my = MY(sheet);
    sheet->FindCommand(QStringLiteral("Open.All.Details"))->Execute();
    QApplication::processEvents();
    const QString front = my.DockSite().ActivePage();
    int behind = 0;
    for (const QString& id : my.DockSite().Pages()) {
        const auto [tabs, at] = pageOf(host, id);
        QWidget* page = tabs->widget(at);
        EXPECT_EQ(DockPageAwaitsBuild(page), id != front && dynamic_cast<IGridFormSetForm*>(page)) << id.toStdString();
        if (id != front && dynamic_cast<IGridFormSetForm*>(page)) {
            ++behind;
            EXPECT_FALSE(dynamic_cast<IGridFormSetForm&>(*page).FormSetGrid()->Model()) << id.toStdString();
            EXPECT_FALSE(page->findChild<QToolBar*>(QStringLiteral("tbPaySheetRows"))) << id.toStdString();
        }
    }
    EXPECT_GE(behind, 15);
    const auto [tabs, wages] = pageOf(host, QStringLiteral("WA"));
    ASSERT_GE(wages, 0);
    tabs->setCurrentIndex(wages); // the clerk's click on its tab
    QApplication::processEvents();
    EXPECT_FALSE(DockPageAwaitsBuild(tabs->widget(wages)));
    EXPECT_EQ(shownOn(tabs->widget(wages)), eager);
    TOffscreenKit::SavePng(host, QStringLiteral("PaySheet.2024.WagesTurnedTo"));
    sheet->Close();
    delete host;
}

// The oldest layouts and those between: 2008 has no contribution, print or
// recalculation commands and docks fourteen pages; 2013 nineteen without the
// children page, which its own command docks; 2016 twenty.
TEST_F(PaySheetScreens, TheOlderLayoutsDockTheirOwnPages)
{
    struct TCase {
        int Year;
        int Pages;
        bool Contributions;
    };
    for (const TCase& c : { TCase { 2008, 14, false }, TCase { 2013, 19, true }, TCase { 2016, 20, true } }) {
        const IMVPPresenterPtr sheet = Open(c.Year);
        ASSERT_TRUE(sheet);
        TPaySheetPresenter_MY& my = MY(sheet);
        for (const char* id : { "Employee.EPF", "Employee.PCB", "Recalc.Contrib", "Print.PCB" })
            EXPECT_EQ(bool(sheet->FindCommand(QLatin1String(id))), c.Contributions) << c.Year << id;
        EXPECT_TRUE(my.DockSite().Pages().isEmpty());
        sheet->FindCommand(QStringLiteral("Open.All.Details"))->Execute();
        EXPECT_EQ(my.DockSite().Pages(), my.Layout().Batch) << c.Year;
        EXPECT_EQ(my.DockSite().Pages().size(), c.Pages);
        if (c.Year == 2013) {
            sheet->FindCommand(QStringLiteral("Open.Child"))->Execute();
            EXPECT_EQ(my.DockSite().Pages().back(), "Open.Child");
        }
        QWidget* host = sheet->GetView()->GetWidget();
        // The older years' information page reads the run's information row.
        for (const char* shown : { "lbJoinDate", "lbTaxCategory", "lbSocsoType", "lbEE_EPFRate", "lbER_EPFRate" })
            EXPECT_FALSE(PaySheetChild<QLabel>(host, shown)->text().isEmpty()) << c.Year << shown;
        host->resize(1280, 800);
        host->show();
        TOffscreenKit::SavePng(host, QStringLiteral("PaySheet.%1.AllDetails").arg(c.Year));
        sheet->Close();
        delete host;
    }
}

// "Reset" is offered on a month-end run only; a key without a run reads as
// no month end. With changes typed it asks about them first (Cancel ends
// it), then for the user's word; No leaves the run alone; Yes computes the
// employee's run again (his SOCSO rows, taken away underneath, come back),
// and the sheet is read again and left in Edit.
TEST_F(PaySheetScreens, ResetRedoesTheEmployeesRunOnAMonthEndSheet)
{
    EXPECT_EQ(TPaySheetPresenter_MY::IsMonthEnd(Runs[2024]), 1);
    EXPECT_EQ(TPaySheetPresenter_MY::IsMonthEnd(987654321), 0);
    const IMVPPresenterPtr sheet = Open(2024);
    ASSERT_TRUE(sheet);
    const IMVPCommandPtr reset = sheet->FindCommand(QStringLiteral("Reset"));
    EXPECT_TRUE(reset->IsEnabled());
    const auto wages = [] {
        return TTestCompany::Current()
            .Db()
            ->Open(QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'Y01' AND PIType = 'WA'"), { TVariant(Runs[2024]) })
            ->Field(0)
            ->AsCurrency();
    };
    const auto socso = [] {
        return TTestCompany::Current()
            .Db()
            ->Open(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'Y01' AND PIType = 'SE'"), { TVariant(Runs[2024]) })
            ->Field(0)
            ->AsInteger();
    };
    const int socsoRows = socso();
    ASSERT_GT(socsoRows, 0);
    QWidget* master = MY(sheet).Document().MasterForm();
    PaySheetEntryCommand(sheet, QStringLiteral("Entry.Edit"))->Execute();
    auto* edit = PaySheetChild<QLineEdit>(master, "edWages");
    edit->setText(QStringLiteral("3500"));
    emit edit->editingFinished();
    Dialogs->Answer(qb_Cancel);
    reset->Execute();
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_EQ(Dialogs->Texts().back(), "Do you want to save changes?");
    Dialogs->Answer(qb_Yes);
    Dialogs->Answer(qb_No);
    reset->Execute();
    EXPECT_EQ(Dialogs->Texts().back(), "Are you sure want to reset?");
    EXPECT_EQ(wages(), Currency::FromUnits(3500));
    TTestCompany::Current().Db()->Execute(
        QStringLiteral("DELETE FROM PT_TRANS WHERE PRKey = ? AND Employee = 'Y01' AND PIType = 'SE'"), { TVariant(Runs[2024]) });
    Dialogs->Answer(qb_Yes);
    reset->Execute();
    EXPECT_EQ(Dialogs->Texts().back(), "Reset completed.");
    EXPECT_EQ(socso(), socsoRows);
    EXPECT_EQ(PaySheetChild<QLineEdit>(master, "edWages")->text(), TFormatFactory::MoneyText(wages()));
    EXPECT_TRUE(PaySheetEntryCommand(sheet, QStringLiteral("Entry.Save"))->IsEnabled());
    EXPECT_EQ(MY(sheet).DockSite().Pages(), QStringList({ "Open.Payroll.Info" }));
    PaySheetEntryCommand(sheet, QStringLiteral("Entry.Cancel"))->Execute();
    QWidget* host = sheet->GetView()->GetWidget();
    sheet->Close();
    delete host;
}

// An overridden employer SOCSO is painted light yellow alone; clearing the
// flag gives the window colour back. A tax benefit of 0 hides its link.
TEST_F(PaySheetScreens, TheClassicPagePaintsOverriddenContributions)
{
    const IMVPPresenterPtr sheet = Open(2024);
    auto* page = dynamic_cast<TPaySheet_Classic_Payroll_MY_fm*>(MY(sheet).Document().MasterForm());
    ASSERT_TRUE(page);
    const IBOPtr info = MY(sheet).Document().Sheet()->Find(QStringLiteral("D_PT_Info"));
    const auto colour = [&](const char* edit) { return PaySheetChild<QLineEdit>(page, edit)->palette().color(QPalette::Base); };
    const QColor plain = colour("edEmployerSOCSO");
    PaySheetEntryCommand(sheet, QStringLiteral("Entry.Edit"))->Execute();
    info->SetFieldValue(QStringLiteral("OverrideSR"), TVariant(true));
    page->RefreshFromRecord();
    EXPECT_EQ(colour("edEmployerSOCSO"), QColor(255, 255, 128));
    for (const char* other : { "edEmployeeSOCSO", "edEmployerEPF", "edEmployeeEIS", "edEmployerEIS" })
        EXPECT_EQ(colour(other), plain) << other;
    EXPECT_TRUE(page->OverrideSR());
    QWidget* host = sheet->GetView()->GetWidget();
    host->resize(1280, 800);
    host->show();
    TOffscreenKit::SavePng(host, QStringLiteral("PaySheet.2024.OverrideSR"));
    info->SetFieldValue(QStringLiteral("OverrideSR"), TVariant(false));
    page->RefreshFromRecord();
    EXPECT_EQ(colour("edEmployerSOCSO"), plain);
    EXPECT_FALSE(PaySheetChild<QPushButton>(page, "cmdTaxBenefit")->isVisible());
    PaySheetEntryCommand(sheet, QStringLiteral("Entry.Cancel"))->Execute();
    sheet->Close();
    delete host;
}

} // namespace

namespace {

// The EPF and PCB pages: an override flag paints its amount alone, "Dirty"
// turns the EPF amounts off and "TaxDirty" the PCB ones; the 2009 pages of a
// 2009 sheet carry the bonus and director rows, the 2012 pages of a 2013
// sheet do not. Outside an edit the amounts take no typing.
TEST_F(PaySheetScreens, TheContributionPagesFollowTheOverrideAndDirtyFlags)
{
    struct TCase {
        int Year;
        const char* Command;
        const char* Normal;
        const char* Additional;
        const char* Bonus;
        const char* DirtyField;
    };
    for (const TCase& c : { TCase { 2009, "Employee.EPF", "edEW", "edEA", "edEB", "Dirty" }, TCase { 2009, "Employee.PCB", "edPC", "edPA", "edPB", "TaxDirty" },
             TCase { 2013, "Employee.EPF", "edEW", "edEA", nullptr, "Dirty" }, TCase { 2013, "Employee.PCB", "edPC", "edPA", nullptr, "TaxDirty" } }) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Year).arg(QLatin1String(c.Command)).toStdString());
        const IMVPPresenterPtr sheet = Open(c.Year);
        ASSERT_TRUE(sheet);
        TPaySheetPresenter_MY& my = MY(sheet);
        sheet->FindCommand(QLatin1String(c.Command))->Execute();
        auto* page = dynamic_cast<TEmployee_Contrib_MY_fm*>(my.DockSite().Find(QLatin1String(c.Command)));
        ASSERT_TRUE(page);
        EXPECT_EQ(bool(page->findChild<QWidget*>(QLatin1String(c.Bonus ? c.Bonus : "edEB")) || page->findChild<QWidget*>(QStringLiteral("edPB"))),
            c.Bonus != nullptr);
        auto* normal = PaySheetChild<QLineEdit>(page, c.Normal);
        auto* additional = PaySheetChild<QLineEdit>(page, c.Additional);
        EXPECT_TRUE(normal->isReadOnly());
        PaySheetEntryCommand(sheet, QStringLiteral("Entry.Edit"))->Execute();
        EXPECT_FALSE(normal->isReadOnly());
        const IBOPtr record = my.Document().Sheet();
        const IBOPtr info = record->Find(QStringLiteral("D_PT_Info"));
        const QString flag = QStringLiteral("Override") + QLatin1String(c.Normal).mid(2);
        struct TFlags {
            bool Override;
            bool Dirty;
        };
        for (const TFlags f : { TFlags { false, false }, TFlags { true, false }, TFlags { true, true }, TFlags { false, true } }) {
            // The flags as the sheet's rules leave them (set here without
            // the recalculation a raised Dirty starts).
            record->DisableRules();
            info->DisableRules();
            info->SetFieldValue(flag, TVariant(f.Override));
            record->SetFieldValue(QLatin1String(c.DirtyField), TVariant(f.Dirty));
            info->EnableRules();
            record->EnableRules();
            page->Refresh();
            EXPECT_EQ(normal->palette().color(QPalette::Base), TPaySheet_Classic_Payroll_MY_fm::OverrideColor(f.Override));
            EXPECT_EQ(additional->palette().color(QPalette::Base), TPaySheet_Classic_Payroll_MY_fm::OverrideColor(false));
            EXPECT_EQ(normal->isEnabled(), !f.Dirty);
            EXPECT_EQ(additional->isEnabled(), !f.Dirty);
            if (c.Bonus) {
                EXPECT_EQ(PaySheetChild<QWidget>(page, c.Bonus)->isEnabled(), !f.Dirty);
            }
            if (c.Year == 2009 && QLatin1String(c.Command) == QLatin1String("Employee.EPF") && f.Override) {
                QWidget* host = sheet->GetView()->GetWidget();
                host->resize(1280, 800);
                host->show();
                TOffscreenKit::SavePng(host, f.Dirty ? QStringLiteral("PaySheet.2009.EPF.Disabled") : QStringLiteral("PaySheet.2009.EPF.Override"));
            }
        }
        // The other flag leaves the EPF page alone (and the EPF's Dirty the
        // PCB page).
        record->DisableRules();
        record->SetFieldValue(QLatin1String(c.DirtyField), TVariant(false));
        record->SetFieldValue(QLatin1String(QLatin1String(c.DirtyField) == QLatin1String("Dirty") ? "TaxDirty" : "Dirty"), TVariant(true));
        record->EnableRules();
        page->Refresh();
        EXPECT_TRUE(normal->isEnabled());
        PaySheetEntryCommand(sheet, QStringLiteral("Entry.Cancel"))->Execute();
        QWidget* host = sheet->GetView()->GetWidget();
        sheet->Close();
        delete host;
    }
}

// The Reset and Recalc.Contrib dialogues as the program shows them: each
// question or notice pictured, then answered No (Escape), which leaves the
// run as it was.
TEST_F(PaySheetScreens, TheResetAndRecalculationDialoguesAsTheUserSeesThem)
{
    const IMVPPresenterPtr sheet = Open(2009);
    ASSERT_TRUE(sheet);
    QStringList shown;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || box->property("pictured").toBool())
            return;
        box->setProperty("pictured", true);
        const QString name = QStringLiteral("PaySheet.Dialogue.%1").arg(shown.size() + 1);
        TOffscreenKit::SavePng(box, name, box->sizeHint().expandedTo(QSize(420, 140)));
        shown << (box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text() : name);
        box->reject();
    });
    watch.start();
    {
        TDialogsOverride real(std::make_shared<TWidgetDialogs>());
        const auto before = TTestCompany::RowCounts(TTestCompany::Current().Db());
        sheet->FindCommand(QStringLiteral("Recalc.Contrib"))->Execute(); // not in Edit: a notice
        sheet->FindCommand(QStringLiteral("Reset"))->Execute();          // the user's word: No
        EXPECT_EQ(TTestCompany::RowCounts(TTestCompany::Current().Db()), before);
    }
    watch.stop();
    EXPECT_EQ(shown, QStringList({ "You must first click Edit button.", "Are you sure want to reset?" }));
    QWidget* host = sheet->GetView()->GetWidget();
    sheet->Close();
    delete host;
}

// The bonus and director pages of 2009 on: 23 tax categories; the director
// page without a rate and with its wages hidden.
TEST_F(PaySheetScreens, TheBonusAndDirectorPagesOfferTheTaxCategories)
{
    const QStringList categories = TPayroll_Item_MY2009_fm::TaxCategories();
    ASSERT_EQ(categories.size(), 23);
    EXPECT_EQ(categories.mid(0, 3), QStringList({ "C1", "C2.K", "C2.KA1" }));
    EXPECT_EQ(categories.mid(21), QStringList({ "C3.KA9", "C3.KA10" }));
    const IMVPPresenterPtr sheet = Open(2009);
    ASSERT_TRUE(sheet);
    TPaySheetPresenter_MY& my = MY(sheet);
    sheet->FindCommand(QStringLiteral("DT"))->Execute();
    sheet->FindCommand(QStringLiteral("BO"))->Execute();
    auto* bonus = dynamic_cast<TBonus_Payroll_MY2009_fm*>(my.DockSite().Find(QStringLiteral("BO")));
    auto* director = dynamic_cast<TDirector_Payroll_MY2009_fm*>(my.DockSite().Find(QStringLiteral("DT")));
    ASSERT_TRUE(bonus && director);
    const auto visible = [](TPayroll_Item_MY2009_fm* page, const char* field) {
        const TGridModel* model = page->FormSetGrid()->Model();
        const int c = model->ColumnOf(QLatin1String(field));
        return c < 0 ? -1 : int(model->Column(c).Visible);
    };
    EXPECT_EQ(visible(bonus, "RATE"), 1);
    EXPECT_EQ(visible(bonus, "WAGES"), 1);
    EXPECT_EQ(visible(director, "RATE"), -1);
    EXPECT_EQ(visible(director, "WAGES"), 0);
    EXPECT_EQ(visible(bonus, "AMOUNT"), 1);
    // Like every item page: the code columns edited through their lookups,
    // employees dropped from the employee list taken under the page's name.
    for (TPayroll_Item_MY2009_fm* page : { static_cast<TPayroll_Item_MY2009_fm*>(bonus), static_cast<TPayroll_Item_MY2009_fm*>(director) }) {
        const TGridModel* model = page->FormSetGrid()->Model();
        for (const char* field : { "EMPLOYEE", "PROJECT", "JOB", "TASK" })
            EXPECT_TRUE(model->Column(model->ColumnOf(QLatin1String(field))).Editor) << field;
        auto* target = page->findChild<TDragDropTarget*>();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->TargetName(), QLatin1String(page->metaObject()->className()) + QStringLiteral(".gv"));
    }
    // The 2008 sheet opens the general pages, whatever serves them.
    EXPECT_EQ(TPaySheetLayout::Of(2008).ItemPages[7].Form, "Bonus.Payroll.Form");
    QWidget* host = sheet->GetView()->GetWidget();
    host->resize(1280, 800);
    host->show();
    TOffscreenKit::SavePng(host, QStringLiteral("PaySheet.2009.Bonus"));
    my.DockSite().Activate(QStringLiteral("DT"));
    TOffscreenKit::SavePng(host, QStringLiteral("PaySheet.2009.Director"));
    sheet->Close();
    delete host;
}

// The information page of 2018 on opens with the sheet; the EIS category
// stands beside the EIS type only for EISType 0, decided when the page is
// given its record; the tax-resident box takes no input.
TEST_F(PaySheetScreens, TheInformationPageShowsTheEISCategoryForEISType0)
{
    const IMVPPresenterPtr sheet = Open(2024);
    ASSERT_TRUE(sheet);
    TPaySheetPresenter_MY& my = MY(sheet);
    auto* page = dynamic_cast<TPayroll_Info_MY2018_fm*>(my.DockSite().Find(QStringLiteral("Open.Payroll.Info")));
    ASSERT_TRUE(page);
    QWidget* host = sheet->GetView()->GetWidget();
    host->resize(1280, 800);
    host->show();
    auto* category = PaySheetChild<QLabel>(page, "edEISCategory");
    EXPECT_FALSE(PaySheetChild<QCheckBox>(page, "edTaxResident")->isEnabled());
    EXPECT_TRUE(PaySheetChild<QLineEdit>(page, "edDescription")->isReadOnly());
    const IBOPtr info = my.Document().Sheet()->Find(QStringLiteral("D_PT_Info"));
    ASSERT_TRUE(info->DataStore()->Rows()->FindField(QStringLiteral("EISType")));
    EXPECT_EQ(category->isVisible(), info->GetFieldValue(QStringLiteral("EISType")).AsInteger() == 0);
    PaySheetEntryCommand(sheet, QStringLiteral("Entry.Edit"))->Execute();
    EXPECT_FALSE(PaySheetChild<QLineEdit>(page, "edDescription")->isReadOnly());
    ASSERT_TRUE(info->DataStore()->Rows()->FindField(QStringLiteral("EISCategory")));
    info->SetFieldValue(QStringLiteral("EISCategory"), TVariant(1));
    for (const int type : { 1, 0 }) {
        info->SetFieldValue(QStringLiteral("EISType"), TVariant(type));
        page->SetDataSet(info);
        EXPECT_EQ(category->isVisible(), type == 0) << type;
    }
    EXPECT_EQ(category->text(), "Foreign workers");
    TOffscreenKit::SavePng(host, QStringLiteral("PaySheet.2024.Info.EISType0"));
    PaySheetEntryCommand(sheet, QStringLiteral("Entry.Cancel"))->Execute();
    sheet->Close();
    delete host;
}

} // namespace

namespace {

// The rows of the opening layouts: the levy to 2012, the departure levy
// between zakat and PCB from 2020, the allowances from 2012, the relief
// items in their order on screen.
TEST(OpeningLayouts, EachLayoutYearHasTheRowsOfItsTaxItems)
{
    struct TCase {
        int Year;
        int General;
        int Allowances;
        int Reliefs;
    };
    for (const TCase c : { TCase { 2009, 8, 0, 12 }, TCase { 2011, 8, 0, 15 }, TCase { 2012, 8, 8, 15 }, TCase { 2013, 7, 8, 14 },
             TCase { 2016, 7, 8, 17 }, TCase { 2018, 7, 8, 17 }, TCase { 2019, 7, 9, 17 }, TCase { 2020, 8, 9, 17 }, TCase { 2021, 8, 8, 21 },
             TCase { 2022, 8, 8, 21 }, TCase { 2023, 8, 8, 21 }, TCase { 2024, 8, 8, 22 } }) {
        const auto groups = TOpeningLayout::Of(c.Year);
        ASSERT_EQ(int(groups.size()), c.Allowances ? 3 : 2) << c.Year;
        EXPECT_EQ(groups.front().Fields.size(), c.General) << c.Year;
        EXPECT_EQ(c.Allowances ? groups[1].Fields.size() : 0, c.Allowances) << c.Year;
        EXPECT_EQ(groups.back().Fields.size(), c.Reliefs) << c.Year;
    }
    EXPECT_TRUE(TOpeningLayout::Of(2012).front().Fields.contains(QStringLiteral("LEVY")));
    EXPECT_FALSE(TOpeningLayout::Of(2013).front().Fields.contains(QStringLiteral("LEVY")));
    EXPECT_EQ(TOpeningLayout::Of(2020).front().Fields.mid(4, 3), QStringList({ "ZAKAT", "DEPARTURE_LEVY", "PC" }));
    const QStringList r2022 = TOpeningLayout::Of(2022).back().Fields;
    EXPECT_LT(r2022.indexOf(QStringLiteral("TD_6001")), r2022.indexOf(QStringLiteral("TD_6000")));
    EXPECT_EQ(r2022.indexOf(QStringLiteral("TD_4000")), r2022.indexOf(QStringLiteral("TD_5000")) + 1);
    const QStringList r2023 = TOpeningLayout::Of(2023).back().Fields;
    EXPECT_GT(r2023.indexOf(QStringLiteral("TD_6001")), r2023.indexOf(QStringLiteral("TD_6000")));
    struct TCaption {
        const char* Field;
        int Year;
        const char* Caption;
    };
    for (const TCaption& c : { TCaption { "TD_4000", 2016, "Purchase Of Personal Computer For Individuals" }, TCaption { "TD_4000", 2022, "Computer" },
             TCaption { "TD_4500", 2023, "Net Fund In National Higher Education Fund Corporation (Effective from June 2023)" },
             TCaption { "TD_4500", 2024, "Net Fund In National Higher Education Fund Corporation" },
             TCaption { "TD_6500", 2024, "Education & Medical Insurance" }, TCaption { "TD_3002", 2023, "Children Learning Disabilities (Effective from June 2023)" } })
        EXPECT_EQ(TOpeningLayout::Caption(QLatin1String(c.Field), c.Year), c.Caption) << c.Field << " " << c.Year;
    EXPECT_EQ(TOpeningLayout::EditName(QStringLiteral("TA_1500")), "edTA1500");
    EXPECT_EQ(TOpeningLayout::EditName(QStringLiteral("DEPARTURE_LEVY")), "edDeparture_Levy");
}

class OpeningDocuments : public PaySheetScreens {
protected:
    static IMVPPresenterPtr OpenOpening(int payYear)
    {
        IMVPPresenterPtr document = TPayrollTrans_Opening_Factory::New(payYear, QStringLiteral("Y01"));
        EXPECT_TRUE(document) << payYear;
        return document;
    }
    static TPayrollTransOpeningDocument& Doc(const IMVPPresenterPtr& p) { return dynamic_cast<TPayrollTransOpeningDocument&>(*p); }
    static QString Stored(int year)
    {
        QStringList rows;
        for (auto r = TTestCompany::Current().Db()->Open(
                 QStringLiteral("SELECT PIType, PICode, Amount FROM PT_TRANS_OB WHERE PayYear = ? AND Employee = 'Y01' ORDER BY PIType, PICode"), { TVariant(year) });
             !r->Eof(); r->Next())
            rows << QStringLiteral("%1,%2,%3").arg(r->Field(0)->AsString(), r->Field(1)->AsString(), r->Field(2)->AsString());
        return rows.join(u';');
    }
    static void Type(QWidget* form, const char* edit, const char* text)
    {
        auto* e = PaySheetChild<QLineEdit>(form, edit);
        e->setText(QLatin1String(text));
        emit e->editingFinished();
    }
    static void Close(const IMVPPresenterPtr& p)
    {
        QWidget* window = p->GetView()->GetWidget();
        p->Close();
        delete window;
    }
};

// The document of a pay year opens the form of the package found (2005 the
// 2009 form, three years after the newest statute year the newest's) with
// the pay year in its values; the print
// hands the processor the employee as a list of one code; the package stays
// loaded through the document's controller.
TEST_F(OpeningDocuments, APayYearOpensTheFormOfItsPackage)
{
    struct TCase {
        int PayYear;
        int Layout;
    };
    for (const TCase c : { TCase { 2005, 2009 }, TCase { 2012, 2012 }, TCase { 2021, 2021 },
             TCase { TPayrollProcessorFactory::LastYear + 3, TPayrollProcessorFactory::LastYear } }) {
        const IMVPPresenterPtr document = OpenOpening(c.PayYear);
        ASSERT_TRUE(document);
        auto* form = dynamic_cast<TfmPayrollTransOpening_MY*>(Doc(document).Form());
        ASSERT_TRUE(form) << c.PayYear;
        EXPECT_EQ(form->LayoutYear(), c.Layout);
        EXPECT_TRUE(Doc(document).GetPackageController());
        const auto& params = Doc(document).Print().Params;
        EXPECT_EQ(params->Get(QStringLiteral("PayYear"))->AsVariant().AsInteger(), c.PayYear);
        const auto list = Supports<IValueList>(params->Get(QStringLiteral("Employee")));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Count(), 1);
        EXPECT_EQ(Doc(document).Print().DataProcessorID, "Payroll.Trans.Opening.DP");
        EXPECT_EQ(bool(form->findChild<QLineEdit*>(QStringLiteral("edLevy"))), c.Layout <= 2012);
        EXPECT_EQ(bool(form->findChild<QLineEdit*>(QStringLiteral("edDeparture_Levy"))), c.Layout >= 2020);
        QWidget* window = document->GetView()->GetWidget();
        window->resize(600, 800);
        window->show();
        TOffscreenKit::SavePng(window, QStringLiteral("Payroll.Trans.Opening.%1").arg(c.Layout));
        Close(document);
    }
}

// A clerk's balances of 2023 (no run that year): saved into PT_TRANS_OB and
// read again; Cancel writes nothing; the life insurance with the retired
// civil servant's is refused by the server, told once, and stays in Edit
// with what was typed, the stored rows unchanged.
TEST_F(OpeningDocuments, TheBalancesRoundTripAndARefusalKeepsWhatWasTyped)
{
    TTestCompany::Current().Db()->Execute(QStringLiteral("DELETE FROM PT_TRANS_OB WHERE Employee = 'Y01'"));
    IMVPPresenterPtr document = OpenOpening(2023);
    ASSERT_TRUE(document);
    QWidget* form = Doc(document).Form();
    TEntryFormSet& entry = Doc(document).Entry();
    EXPECT_TRUE(PaySheetChild<QLineEdit>(form, "edWP")->isReadOnly() || !PaySheetChild<QLineEdit>(form, "edWP")->isEnabled());
    document->FindCommand(QStringLiteral("Entry.Edit"))->Execute();
    Type(form, "edWP", "9000");
    Type(form, "edEW", "990");
    Type(form, "edPC", "150");
    document->FindCommand(QStringLiteral("Entry.Cancel"))->Execute();
    EXPECT_EQ(Stored(2023), "");
    EXPECT_EQ(PaySheetChild<QLineEdit>(form, "edWP")->text(), "");

    document->FindCommand(QStringLiteral("Entry.Edit"))->Execute();
    Type(form, "edWP", "9000");
    Type(form, "edEW", "990");
    Type(form, "edPC", "150");
    document->FindCommand(QStringLiteral("Entry.Save"))->Execute();
    EXPECT_EQ(entry.Mode(), TFormSetMode::Browse);
    EXPECT_EQ(Stored(2023), "EW,,990;PC,,150;WP,,9000");
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'|').toStdString();
    Close(document);
    document = OpenOpening(2023);
    form = Doc(document).Form();
    EXPECT_EQ(PaySheetChild<QLineEdit>(form, "edPC")->text(), "150.00");

    document->FindCommand(QStringLiteral("Entry.Edit"))->Execute();
    Type(form, "edTD6000", "500");
    Type(form, "edTD6001", "300");
    document->FindCommand(QStringLiteral("Entry.Save"))->Execute();
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_EQ(Dialogs->Texts().front(), "You cannot enter both relief Life Insurance and Retired Civil Servant Life Insurance, you can only enter either one")
        << Dialogs->Texts().front().toStdString();
    EXPECT_EQ(Doc(document).Entry().Mode(), TFormSetMode::Edit);
    EXPECT_EQ(PaySheetChild<QLineEdit>(form, "edTD6001")->text(), "300.00");
    EXPECT_EQ(Stored(2023), "EW,,990;PC,,150;WP,,9000");
    document->FindCommand(QStringLiteral("Entry.Cancel"))->Execute();
    Close(document);
}

// The year Y01 was paid in: saving warns that the earlier tax was computed
// without these balances; No keeps the rows, Yes saves them.
TEST_F(OpeningDocuments, AProcessedYearWarnsBeforeSaving)
{
    TTestCompany::Current().Db()->Execute(QStringLiteral("DELETE FROM PT_TRANS_OB WHERE Employee = 'Y01'"));
    const IMVPPresenterPtr document = OpenOpening(2024);
    ASSERT_TRUE(document);
    QWidget* form = Doc(document).Form();
    document->FindCommand(QStringLiteral("Entry.Edit"))->Execute();
    Type(form, "edPC", "120");
    Dialogs->Answer(qb_No);
    document->FindCommand(QStringLiteral("Entry.Save"))->Execute();
    ASSERT_FALSE(Dialogs->Texts().isEmpty());
    EXPECT_TRUE(Dialogs->Texts().front().startsWith(QStringLiteral("Payroll for employee (Y01) of year (2024) has been processed.")))
        << Dialogs->Texts().front().toStdString();
    EXPECT_EQ(Stored(2024), "");
    Dialogs->Answer(qb_Yes);
    document->FindCommand(QStringLiteral("Entry.Save"))->Execute();
    EXPECT_EQ(Stored(2024), "PC,,120");
    EXPECT_EQ(Doc(document).Entry().Mode(), TFormSetMode::Browse);

    // The print: the processor of the document's values under the
    // opening group's template; page 1 read back.
    const IDataProcessorPtr dp = Doc(document).Print().Execute(TDataProcessorBroker::New(TTestCompany::Current().Db()), TAccessRight(TAppSession::Current()));
    TReportRenderer renderer(TReportTemplates::Get(Doc(document).Print().ReportID), dp->GetDataItems());
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("opening.pdf"));
    ASSERT_GE(renderer.WritePdf(pdf), 1);
    const QString text = ReportPdf::Text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Opening Balances 2024"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Y01"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("120.00"))) << text.toStdString();
    QWidget* window = document->GetView()->GetWidget();
    window->resize(600, 800);
    window->show();
    TOffscreenKit::SavePng(window, QStringLiteral("Payroll.Trans.Opening.2024.Saved"));
    Close(document);
}

} // namespace

namespace {

// Two users open the balances of one employee and year: the first save
// goes in, the second is refused as changed by another user, told once,
// keeps what its user typed and overwrites nothing of the first.
TEST_F(OpeningDocuments, TheSecondOfTwoUsersSavingIsRefused)
{
    TTestCompany::Current().Db()->Execute(QStringLiteral("DELETE FROM PT_TRANS_OB WHERE Employee = 'Y01'"));
    const IMVPPresenterPtr first = OpenOpening(2022);
    const IDBConnectionPtr other = TTestCompany::Current().Seed().Connect();
    TAppSession::SetBroker(TDataSnapBroker::New(other, TAppSession::Current()));
    const IMVPPresenterPtr second = OpenOpening(2022);
    ASSERT_TRUE(first && second);
    for (const auto& [document, amount] : { std::pair { first, "111" }, std::pair { second, "222" } }) {
        document->FindCommand(QStringLiteral("Entry.Edit"))->Execute();
        Type(Doc(document).Form(), "edPC", amount);
    }
    first->FindCommand(QStringLiteral("Entry.Save"))->Execute();
    EXPECT_EQ(Stored(2022), "PC,,111");
    EXPECT_TRUE(Dialogs->Texts().isEmpty());
    second->FindCommand(QStringLiteral("Entry.Save"))->Execute();
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_EQ(Doc(second).Entry().Mode(), TFormSetMode::Edit);
    EXPECT_EQ(PaySheetChild<QLineEdit>(Doc(second).Form(), "edPC")->text(), "222.00") << "his typing stays";
    EXPECT_EQ(Stored(2022), "PC,,111");
    second->FindCommand(QStringLiteral("Entry.Cancel"))->Execute();
    Close(second);
    Close(first);
}

} // namespace

namespace {

// An employee who came from another employer: his January to March pay,
// EPF and PCB typed as opening balances of 2023 make his April PCB the one
// of a twin the system itself paid from January; a third twin without
// them gets another PCB.
TEST_F(OpeningDocuments, OpeningBalancesMakeTheAprilTaxOfAPaidTwin)
{
    TPayrollSeed& seed = TTestCompany::Current().Seed();
    for (const char* code : { "TW1", "TW2", "TW3" }) {
        TPayrollSeed::TEmployee e;
        e.Code = QLatin1String(code);
        e.Wages = Currency::FromUnits(12000);
        e.JoinDate = TDateTime::EncodeDate(2015, 1, 5);
        seed.Employee(e);
    }
    std::vector<int64_t> months;
    for (int month = 1; month <= 3; ++month) {
        TDirectRun run;
        run.Year = 2023;
        run.Month = month;
        run.Employees = { QStringLiteral("TW1") };
        months.push_back(DirectRunPay(seed.Db, run));
    }
    const auto sum = [&](const char* employee, const char* type, const std::vector<int64_t>& runs) {
        Currency total;
        for (const int64_t run : runs)
            total += TTestCompany::Current()
                         .Db()
                         ->Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = ?"),
                             { TVariant(run), TVariant(QLatin1String(employee)), TVariant(QLatin1String(type)) })
                         ->Field(0)
                         ->AsCurrency();
        return total;
    };
    // Deductions are kept negative.
    const Currency pcb = sum("TW1", "PC", months);
    ASSERT_LT(pcb, Currency());
    ASSERT_LT(sum("TW1", "EW", months), Currency());

    TAppSession::SetBroker(TDataSnapBroker::New(TTestCompany::Current().Db(), TAppSession::Current()));
    const IMVPPresenterPtr document = TPayrollTrans_Opening_Factory::New(2023, QStringLiteral("TW2"));
    ASSERT_TRUE(document);
    QWidget* form = Doc(document).Form();
    document->FindCommand(QStringLiteral("Entry.Edit"))->Execute();
    const auto type = [&](const char* edit, const Currency& amount) {
        auto* e = PaySheetChild<QLineEdit>(form, edit);
        e->setText(amount.ToString(2));
        emit e->editingFinished();
    };
    type("edWP", sum("TW1", "WA", months));
    type("edEW", Currency() - sum("TW1", "EW", months));
    type("edPC", Currency() - pcb);
    document->FindCommand(QStringLiteral("Entry.Save"))->Execute();
    ASSERT_EQ(Doc(document).Entry().Mode(), TFormSetMode::Browse) << Dialogs->Texts().join(u'|').toStdString();
    Close(document);

    TDirectRun april;
    april.Year = 2023;
    april.Month = 4;
    april.Employees = { QStringLiteral("TW1"), QStringLiteral("TW2"), QStringLiteral("TW3") };
    const int64_t run = DirectRunPay(seed.Db, april);
    EXPECT_EQ(sum("TW2", "PC", { run }), sum("TW1", "PC", { run }));
    EXPECT_NE(sum("TW2", "PC", { run }), Currency());
    EXPECT_NE(sum("TW3", "PC", { run }), sum("TW1", "PC", { run }));
}

} // namespace

namespace {
// A page's columns as "FIELD" (shown) or "FIELD-" (hidden), in order.
QString ItemPageColumns(const TGridColumns& columns)
{
    QStringList shown;
    for (const TGridColumn& c : columns)
        shown << c.FieldName + (c.Visible ? QString() : QStringLiteral("-"));
    return shown.join(u' ');
}

QString ItemPageCountField(const TGridColumns& columns)
{
    for (const TGridColumn& c : columns)
        if (c.Footer == TGridFooterKind::Count)
            return c.FieldName;
    return QString();
}

int ItemPageYear(QWidget* form)
{
    int year = -1;
    QMetaObject::invokeMethod(form, "Year", Q_RETURN_ARG(int, year));
    return year;
}
} // namespace

// Every item page comes by the form ID the sheets and transaction grids name,
// as the class the drop actions name with its grid "gv", with the columns of
// its kind in the shared order. A year-bound page takes a year by name (the
// host does not know its class), starting at this year or, for the children,
// at 0; a second year replaces the first.
TEST_F(PaySheetScreens, EachItemPageIsServedUnderItsIDWithTheColumnsOfItsKind)
{
    const QString shared = QStringLiteral("EntryDate- TransDate PostDate EMPLOYEE PROJECT- JOB- TASK-");
    const QString flags = QStringLiteral("EPF- SOCSO- PCB- PA- EIS- OT- EA- HRDF- UpdateStatus-");
    const QString timed = flags + QStringLiteral(" TimeInMinute-");
    struct TCase {
        const char* ID;
        const char* Class;
        const char* Caption;
        QString Columns;
        const char* Count;
        int Year; // -1: no SetYear; 1: this year at first; 0: 0 at first
    };
    const TCase cases[] = {
        { "Wages.Payroll.Form", "TWages_Payroll_MY_fm", "Wages", shared + " CODE DESCRIPTION WorkUnit- UOM- RATE- AMOUNT " + timed, "CODE", -1 },
        { "Allowance.Payroll.Form", "TAllowance_Payroll_MY_fm", "Allowance",
            shared + " CODE TaxCode- DESCRIPTION AllowanceType- WorkUnit- RATE- AMOUNT " + timed, "CODE", 1 },
        { "Overtime.Payroll.Form", "TOvertime_Payroll_MY_fm", "Overtime",
            shared + " CODE DESCRIPTION UnitType WorkUnit RATE PayRate DayType- AMOUNT " + timed, "CODE", -1 },
        { "Overtime.Payroll.Pending.Form", "TOvertime_Payroll_Pending_MY_fm", "Overtime",
            shared + " CODE DESCRIPTION UnitType WorkUnit RATE PayRate DayType- Calc_PayRate- TRANSKEY- AMOUNT " + timed, "CODE", -1 },
        { "Commission.Payroll.Form", "TCommission_Payroll_MY_fm", "Commission",
            shared + " CODE DESCRIPTION Ref1- Ref2- WorkUnit- RATE- AMOUNT " + timed, "CODE", -1 },
        { "Claim.Payroll.Form", "TClaim_Payroll_MY_fm", "Claim", shared + " CODE DESCRIPTION Ref1 Ref2 AttachmentCount- AMOUNT UpdateStatus-", "CODE", -1 },
        { "PaidLeave.Payroll.Form", "TPaidLeave_Payroll_MY_fm", "Paid Leave", shared + " CODE DESCRIPTION LeaveDay RATE AMOUNT " + timed,
            "DESCRIPTION", -1 },
        { "UnpaidLeave.Payroll.Form", "TUnpaidLeave_Payroll_MY_fm", "Unpaid Leave", shared + " CODE DESCRIPTION LeaveDay RATE- AMOUNT " + timed,
            "DESCRIPTION", -1 },
        { "Director.Payroll.Form", "TDirector_Payroll_MY_fm", "Director",
            "EntryDate- TransDate PostDate PayYear- EMPLOYEE PROJECT- JOB- TASK- DESCRIPTION TaxCategory EE_EPFRate WAGES AMOUNT PCBAmount- "
            "EPF- SOCSO- PCB- PA- EIS- EA- UpdateStatus-",
            "EMPLOYEE", -1 },
        { "Bonus.Payroll.Form", "TBonus_Payroll_MY_fm", "Bonus",
            "EntryDate- TransDate PostDate PayYear- EMPLOYEE PROJECT- JOB- TASK- DESCRIPTION TaxCategory EE_EPFRate WAGES RATE AMOUNT PCBAmount- "
            "EPF- SOCSO- PCB- PA- EIS- EA- UpdateStatus-",
            "EMPLOYEE", -1 },
        { "Compensation.Payroll.Form", "TCompensation_Payroll_MY_fm", "Employment Loss Compensation",
            shared + " DESCRIPTION Ref1 Ref2 AMOUNT EPF- SOCSO- PA- EIS- HRDF- UpdateStatus-", "DESCRIPTION", -1 },
        { "AdvancePaid.Payroll.Form", "TAdvancePaid_Payroll_MY_fm", "Advance Paid", shared + " DESCRIPTION Ref1 Ref2 AMOUNT UpdateStatus-",
            "EMPLOYEE", -1 },
        { "AdvanceDeduct.Payroll.Form", "TAdvanceDeduct_Payroll_MY_fm", "Advance Deduct", shared + " DESCRIPTION Ref1 Ref2 AMOUNT UpdateStatus-",
            "EMPLOYEE", -1 },
        { "Loan.Payroll.Form", "TLoan_Payroll_MY_fm", "Loan", shared + " DESCRIPTION Ref1 Ref2 AMOUNT UpdateStatus-", "DESCRIPTION", -1 },
        { "Deduction.Payroll.Form", "TDeduction_Payroll_MY_fm", "Deduction",
            shared + " CODE DESCRIPTION DeductionType- WorkUnit- RATE- AMOUNT " + timed + " DeductionAttr-", "CODE", -1 },
        { "TaxBenefit.Payroll.Form", "TTaxBenefit_Payroll_MY_fm", "Tax Benefit", shared + " CODE DESCRIPTION Ref1 Ref2 AMOUNT UpdateStatus- PCB-",
            "EMPLOYEE", 1 },
        { "TaxDeduction.Payroll.Form", "TTaxDeduction_Payroll_MY_fm", "Optional Tax Relief",
            shared + " CODE DESCRIPTION Ref1 Ref2 DeductionAttr- AutoPost- AMOUNT UpdateStatus-", "EMPLOYEE", 1 },
        { "Payroll.Info.Child.Form", "TfmPayrollInfo_Child", "Child", "NAME- TaxCode RATE NumOfChildren UpdateStatus-", "", 0 },
        { "PaySheet.BorneAllowance.Form", "TfmPaySheetBorneAllowance", "Payment Borne By Employer",
            "EntryDate- TransDate- PostDate PROJECT- JOB- TASK- CODE DESCRIPTION AllowanceType- AMOUNT EPF- SOCSO- PCB- PA- EIS- OT- EA- HRDF-", "CODE", -1 },
    };
    const int thisYear = TAppClock::Today().Year();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ID);
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(c.ID), nullptr));
        ASSERT_TRUE(form);
        EXPECT_STREQ(form->metaObject()->className(), c.Class);
        EXPECT_EQ(form->windowTitle(), c.Caption);
        auto* page = dynamic_cast<IGridFormSetForm*>(form.get());
        ASSERT_TRUE(page && page->FormSetGrid());
        EXPECT_EQ(page->FormSetGrid()->objectName(), "gv");
        auto* target = form->findChild<TDragDropTarget*>();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->TargetName(), QLatin1String(c.Class) + QStringLiteral(".gv"));
        EXPECT_TRUE(dynamic_cast<IDropTarget_AppendByKeyField*>(form.get()));
        const TGridColumns columns = page->FormSetColumns();
        EXPECT_EQ(ItemPageColumns(columns), c.Columns);
        EXPECT_EQ(ItemPageCountField(columns), c.Count);
        EXPECT_EQ(form->metaObject()->indexOfMethod("SetYear(int)") >= 0, c.Year >= 0);
        if (c.Year < 0)
            continue;
        EXPECT_EQ(ItemPageYear(form.get()), c.Year == 0 ? 0 : thisYear);
        for (const int year : { 2019, 2024 }) {
            ASSERT_TRUE(QMetaObject::invokeMethod(form.get(), "SetYear", Q_ARG(int, year)));
            EXPECT_EQ(ItemPageYear(form.get()), year);
        }
    }
}

// The bonus and director pages' tax category list: the single man's, then
// the married man's with his wife at home and working, each with 0 to 10
// children.
TEST_F(PaySheetScreens, TheGeneralBonusAndDirectorPagesOfferTheTwentyThreeCategories)
{
    const QStringList categories = TPayrollItemPage::TaxCategories();
    ASSERT_EQ(categories.size(), 23);
    EXPECT_EQ(categories.mid(0, 3), QStringList({ "C1", "C2.K", "C2.KA1" }));
    EXPECT_EQ(categories.mid(11, 3), QStringList({ "C2.KA10", "C3.K", "C3.KA1" }));
    for (const char* id : { "Bonus.Payroll.Form", "Director.Payroll.Form" }) {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(id), nullptr));
        ASSERT_TRUE(form);
        const TGridColumns columns = dynamic_cast<IGridFormSetForm&>(*form).FormSetColumns();
        const auto category = std::find_if(columns.begin(), columns.end(), [](const TGridColumn& c) { return c.FieldName == "TaxCategory"; });
        ASSERT_NE(category, columns.end());
        QStringList offered;
        for (const TGridChoice& choice : category->Choices)
            offered << choice.Value.AsString();
        EXPECT_EQ(offered, categories) << id;
    }
}

namespace {
// Rows of a page's kind with the fields given as text, one row per entry.
IMemDataSetPtr ItemPageRows(const std::vector<std::pair<QString, TFieldType>>& fields, const std::vector<std::vector<TVariant>>& values)
{
    auto rows = TMemDataSet::New(QStringLiteral("Rows"));
    for (const auto& [name, type] : fields)
        rows->AddField({ name, type, type == TFieldType::String ? 20 : 0 });
    for (const auto& row : values) {
        rows->Append();
        for (size_t f = 0; f < row.size(); ++f)
            if (!row[f].IsNull())
                rows->SetValue(fields[f].first, row[f]);
        rows->Post();
    }
    return rows;
}

// The page's columns over the rows (those of fields the rows lack left out,
// as the hosts do), handed to the page as the hosts hand them.
std::unique_ptr<TDataSetGridModel> ItemPageModel(QWidget* form, const IMemDataSetPtr& rows)
{
    auto& page = dynamic_cast<IGridFormSetForm&>(*form);
    TGridColumns columns;
    for (auto& c : page.FormSetColumns())
        if (rows->FindField(c.FieldName))
            columns.push_back(c);
    auto model = std::make_unique<TDataSetGridModel>(rows);
    model->SetColumns(columns);
    page.FormSetGrid()->SetModel(model.get());
    page.FormSetModel(*model);
    return model;
}

bool ItemPageEditable(const TGridModel& model, int row, const char* field)
{
    return model.flags(model.index(row, model.ColumnOf(QLatin1String(field)))) & Qt::ItemIsEditable;
}
} // namespace

// The zakat type is chosen only on a zakat row: a deduction of type 2, an
// optional relief whose code is exactly "ZAKAT" (not "zakat", not empty);
// the choices are "Pendapatan" and "Harta". A relief the run posted itself
// is drawn light orange with black text, the others as the grid draws them.
TEST_F(PaySheetScreens, TheZakatTypeAndTheAutoPostColourFollowTheRow)
{
    TAppSession::SetBroker(nullptr);
    std::unique_ptr<QWidget> deduction(TFormFactoryCatalog::New(QStringLiteral("Deduction.Payroll.Form"), nullptr));
    ASSERT_TRUE(deduction);
    const auto deductions = ItemPageModel(deduction.get(),
        ItemPageRows({ { "EMPLOYEE", TFieldType::String }, { "DeductionType", TFieldType::Integer }, { "DeductionAttr", TFieldType::Integer } },
            { { TVariant("Y01"), TVariant(2), TVariant(1) }, { TVariant("Y01"), TVariant(1), TVariant() },
                { TVariant("Y01"), TVariant(3), TVariant() } }));
    const bool expected[] = { true, false, false };
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(ItemPageEditable(*deductions, row, "DeductionAttr"), expected[row]) << row;
    const TGridColumn& zakat = deductions->Column(deductions->ColumnOf(QStringLiteral("DeductionAttr")));
    ASSERT_EQ(zakat.Choices.size(), 2u);
    EXPECT_EQ(zakat.Choices[0].Text, "Pendapatan");
    EXPECT_EQ(zakat.Choices[1].Text, "Harta");
    EXPECT_EQ(deductions->DisplayText(0, deductions->ColumnOf(QStringLiteral("DeductionAttr"))), "Pendapatan");

    std::unique_ptr<QWidget> relief(TFormFactoryCatalog::New(QStringLiteral("TaxDeduction.Payroll.Form"), nullptr));
    ASSERT_TRUE(relief);
    const auto reliefs = ItemPageModel(relief.get(),
        ItemPageRows({ { "EMPLOYEE", TFieldType::String }, { "CODE", TFieldType::String }, { "DeductionAttr", TFieldType::Integer },
                         { "AutoPost", TFieldType::Boolean } },
            { { TVariant("Y01"), TVariant("ZAKAT"), TVariant(2), TVariant(true) },
                { TVariant("Y01"), TVariant("zakat"), TVariant(), TVariant(false) },
                { TVariant("Y01"), TVariant(), TVariant(), TVariant() } }));
    const bool zakatRows[] = { true, false, false };
    const QColor orange(255, 191, 128);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(ItemPageEditable(*reliefs, row, "DeductionAttr"), zakatRows[row]) << row;
        for (int column = 0; column < reliefs->columnCount(); ++column) {
            const TGridCellStyle style = reliefs->CellStyle(row, column);
            EXPECT_EQ(style.Background, row == 0 ? orange : QColor()) << row << " " << column;
            EXPECT_EQ(style.Foreground, row == 0 ? QColor(Qt::black) : QColor()) << row << " " << column;
        }
    }
    relief->resize(900, 200);
    relief->show();
    TOffscreenKit::SavePng(relief.get(), QStringLiteral("Payroll.Item.TaxDeduction.AutoPost"));
}

// On the sheet the real pages take the stand-in grid's place: the wages
// page of the 2024 sheet over the run's wage row, counted and summed in its
// footer, read only until Edit; in Edit employees dropped on it append a
// row each, and Cancel takes them back. The allowance page is given the
// sheet's pay year.
TEST_F(PaySheetScreens, TheSheetDocksTheRealItemPagesAndTakesDroppedEmployees)
{
    const IMVPPresenterPtr sheet = Open(2024);
    ASSERT_TRUE(sheet);
    TPaySheetPresenter_MY& my = MY(sheet);
    sheet->FindCommand(QStringLiteral("AL"))->Execute();
    sheet->FindCommand(QStringLiteral("WA"))->Execute();
    QWidget* wages = my.DockSite().Find(QStringLiteral("WA"));
    ASSERT_TRUE(wages);
    EXPECT_STREQ(wages->metaObject()->className(), "TWages_Payroll_MY_fm");
    EXPECT_EQ(ItemPageYear(my.DockSite().Find(QStringLiteral("AL"))), 2024);
    TGridView* gv = dynamic_cast<IGridFormSetForm&>(*wages).FormSetGrid();
    TGridModel* model = gv->Model();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->RowCount(), 1);
    EXPECT_EQ(model->Value(0, QStringLiteral("EMPLOYEE")).AsString(), "Y01");
    EXPECT_EQ(gv->FooterText(model->ColumnOf(QStringLiteral("CODE"))), "Count = 1");
    const int amount = model->ColumnOf(QStringLiteral("AMOUNT"));
    EXPECT_EQ(gv->FooterText(amount), model->DisplayText(0, amount));
    EXPECT_TRUE(model->DisplayText(0, amount).contains(u'.')) << "the payroll values' format";
    EXPECT_TRUE(model->ReadOnly());
    auto& drop = dynamic_cast<IDropTarget_AppendByKeyField&>(*wages);
    drop.AppendByKeyField(QStringLiteral("Employee"), { QStringLiteral("Y01") });
    EXPECT_EQ(model->RowCount(), 1) << "a page not in Edit takes no drop";

    PaySheetEntryCommand(sheet, QStringLiteral("Entry.Edit"))->Execute();
    EXPECT_FALSE(model->ReadOnly());
    drop.AppendByKeyField(QStringLiteral("Employee"), { QStringLiteral("Y01"), QStringLiteral("Y01") });
    EXPECT_EQ(gv->Model()->RowCount(), 3);
    EXPECT_EQ(gv->Model()->Value(2, QStringLiteral("EMPLOYEE")).AsString(), "Y01");
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
    QWidget* host = sheet->GetView()->GetWidget();
    host->resize(1280, 800);
    host->show();
    TOffscreenKit::SavePng(host, QStringLiteral("PaySheet.2024.Wages.Dropped"));
    PaySheetEntryCommand(sheet, QStringLiteral("Entry.Cancel"))->Execute();
    sheet->Close();
    delete host;
}

namespace {

// A pending item of a kind for the employee on 20 March 2024, through the
// kind's pending binding as its grid enters it.
void PaySheetPending(const char* kind, const QString& employee, const char* field, const TVariant& value)
{
    const IBOBindingPtr binding = TBOBinding::New(
        TPersistenceClass::Multi, TTestCompany::Current().Broker(), QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
    const TDateTime day = TDateTime::EncodeDate(2024, 3, 20);
    binding->Params().Set("DateFrom", TVariant(day));
    binding->Params().Set("DateTo", TVariant(day));
    const auto item = IntfCast<IBO_PayrollItem>(binding->Append());
    item->SetPostDate(day);
    item->SetTransDate(day);
    item->SetEmployee(employee);
    item->SetFieldValue(QLatin1String(field), value);
    binding->Save();
}

// An employee's rows of a run as a multiset of kind, code, amount and bits.
std::string PaySheetRunRows(int64_t run, const QString& employee)
{
    QStringList rows;
    for (IDSPtr ds = TTestCompany::Current().Db()->Open(
             QStringLiteral("SELECT PIType, PICode, Amount, ContribAttr FROM PT_TRANS WHERE PRKey = ? AND Employee = ?"), { TVariant(run), TVariant(employee) });
         !ds->Eof(); ds->Next())
        rows << QStringLiteral("%1 %2 %3 %4").arg(ds->Field(0)->AsString().trimmed(), ds->Field(1)->AsString(), ds->Field(2)->AsCurrency().ToString(2),
                    ds->Field(3)->AsString());
    rows.sort();
    return rows.join(u'\n').toStdString();
}

// The action of a command on a tool bar of the widget.
QAction* PaySheetToolAction(QWidget* widget, const char* bar, const char* command)
{
    for (auto* tb : widget->findChildren<QToolBar*>(QLatin1String(bar)))
        for (QAction* a : tb->actions())
            if (a->objectName() == QLatin1String(command))
                return a;
    throw std::runtime_error(std::string("no action ") + command);
}

// The grid of an item page the sheet docks under the command's ID.
TGridView* PaySheetPageGrid(TPaySheetPresenter_MY& sheet, const char* page)
{
    sheet.FindCommand(QLatin1String(page))->Execute();
    QWidget* form = sheet.DockSite().Find(QLatin1String(page));
    if (!form)
        throw std::runtime_error(std::string("no page ") + page);
    return dynamic_cast<IGridFormSetForm&>(*form).FormSetGrid();
}

} // namespace

// A paid month corrected on the pay sheet as a clerk does it: Edit on the
// sheet's tool bar, the allowance's rate typed over, the bonus deleted and
// a commission added on their pages (the pages' New and Delete), Save. The
// run then holds for C01 exactly the rows a run of the corrected items pays
// his twin C02; Cancel after a change writes nothing.
TEST_F(PaySheetScreens, APaidMonthIsCorrectedOnThePaySheetAndSavedAsOneWrite)
{
    TPayrollSeed& seed = TTestCompany::Current().Seed();
    for (const char* code : { "C01", "C02" }) {
        TPayrollSeed::TEmployee e;
        e.Code = QLatin1String(code);
        e.Wages = 4200_cur;
        seed.Employee(e);
    }
    PaySheetPending("Allowance", QStringLiteral("C01"), "Rate", TVariant(TBcd(200)));
    PaySheetPending("Bonus", QStringLiteral("C01"), "Amount", TVariant(1000_cur));
    PaySheetPending("Allowance", QStringLiteral("C02"), "Rate", TVariant(TBcd(350)));
    PaySheetPending("Commission", QStringLiteral("C02"), "Rate", TVariant(TBcd(480)));
    TDirectRun request;
    request.Employees = { QStringLiteral("C01"), QStringLiteral("C02") };
    request.Description = QStringLiteral("March 2024 corrected");
    const int64_t run = DirectRunPay(seed.Db, request);
    const std::string paid = PaySheetRunRows(run, QStringLiteral("C01"));
    ASSERT_NE(paid, PaySheetRunRows(run, QStringLiteral("C02")));

    const IMVPPresenterPtr presenter = TPaySheetFactory::New(2024, run, QStringLiteral("C01"));
    ASSERT_TRUE(presenter);
    TPaySheetPresenter_MY& sheet = MY(presenter);
    QWidget* host = presenter->GetView()->GetWidget();
    host->resize(1280, 800);
    host->show();
    QAction* edit = PaySheetToolAction(host, "tbFormSet", "Entry.Edit");
    QAction* save = PaySheetToolAction(host, "tbFormSet", "Entry.Save");
    QAction* cancel = PaySheetToolAction(host, "tbFormSet", "Entry.Cancel");
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(save->isEnabled() || cancel->isEnabled());

    // Read only until Edit: the pages neither take typing nor add rows.
    TGridView* allowances = PaySheetPageGrid(sheet, "AL");
    QWidget* allowancePage = sheet.DockSite().Find(QStringLiteral("AL"));
    EXPECT_TRUE(allowances->Model()->ReadOnly());
    EXPECT_FALSE(PaySheetToolAction(allowancePage, "tbPaySheetRows", "Entry.Insert")->isEnabled());

    // Cancel writes nothing.
    edit->trigger();
    EXPECT_FALSE(allowances->Model()->ReadOnly());
    EXPECT_TRUE(PaySheetToolAction(allowancePage, "tbPaySheetRows", "Entry.Insert")->isEnabled());
    ASSERT_TRUE(allowances->Model()->SetEditText(0, allowances->Model()->ColumnOf(QStringLiteral("RATE")), QStringLiteral("999")));
    ASSERT_TRUE(allowances->Model()->PostEdit());
    cancel->trigger();
    EXPECT_EQ(PaySheetRunRows(run, QStringLiteral("C01")), paid);
    // The page the user had open shows the sheet as stored, read only.
    EXPECT_EQ(sheet.DockSite().ActivePage(), "AL");
    allowances = PaySheetPageGrid(sheet, "AL");
    EXPECT_TRUE(allowances->Model()->ReadOnly());
    EXPECT_EQ(allowances->Model()->Value(0, QStringLiteral("RATE")).AsBcd(), TBcd(200));

    edit->trigger();
    ASSERT_EQ(allowances->Model()->RowCount(), 1);
    ASSERT_TRUE(allowances->Model()->SetEditText(0, allowances->Model()->ColumnOf(QStringLiteral("RATE")), QStringLiteral("350")));
    ASSERT_TRUE(allowances->Model()->PostEdit());

    TGridView* bonuses = PaySheetPageGrid(sheet, "BO");
    ASSERT_EQ(bonuses->Model()->RowCount(), 1);
    bonuses->SetCurrentRow(0);
    PaySheetToolAction(sheet.DockSite().Find(QStringLiteral("BO")), "tbPaySheetRows", "Entry.Delete")->trigger();
    EXPECT_EQ(bonuses->Model()->RowCount(), 0);

    TGridView* commissions = PaySheetPageGrid(sheet, "CO");
    PaySheetToolAction(sheet.DockSite().Find(QStringLiteral("CO")), "tbPaySheetRows", "Entry.Insert")->trigger();
    ASSERT_EQ(commissions->Model()->RowCount(), 1);
    EXPECT_EQ(commissions->CurrentRow(), 0);
    ASSERT_TRUE(commissions->Model()->SetEditText(0, commissions->Model()->ColumnOf(QStringLiteral("RATE")), QStringLiteral("480")));
    ASSERT_TRUE(commissions->Model()->PostEdit());
    // The page of figures follows the rows before the save.
    QCoreApplication::processEvents();
    EXPECT_EQ(PaySheetChild<QLineEdit>(sheet.Document().MasterForm(), "edAllowance")->text(), "350.00");
    EXPECT_EQ(PaySheetChild<QLineEdit>(sheet.Document().MasterForm(), "edBonus")->text(), "-");
    TOffscreenKit::SavePng(host, QStringLiteral("PaySheet.2024.Correction"));

    EXPECT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(PaySheetRunRows(run, QStringLiteral("C01")), PaySheetRunRows(run, QStringLiteral("C02")));
    presenter->Close();
    delete host;
}
