// "Open Payroll" and the past-payroll browser over a company of their own:
// month-end runs of December 2019 and November 2022 and a frequency run of
// March 2024 made by the real pay run, opening balances in 2008 and 2021
// only, signed in as a clerk with the working date 15 March 2024.

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

#include "App.Command.h"
#include "App.Session.h"
#include "App.Shell.ResStr.h"
#include "App.SignIn.h"
#include "App.Users.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Open.fm.h"
#include "Payroll.Past.Open.fm.h"
#include "Payroll.Setup.Commands.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"
#include "Password.h"
#include "Payroll.TestCase.Database.h"

namespace {

TTestCompany& kOpenCompany [[maybe_unused]] = AddTestCompany();

constexpr char kAdminPassword[] = "rahsia-123";

// The documents of a program window: those handed to it are kept.
class TOpenDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString& formId) override
    {
        Forms.emplace_back(TFormFactoryCatalog::New(formId, nullptr));
        return Forms.back().get();
    }
    QWidget* AddDocument(const QString&, QWidget* form) override
    {
        Forms.emplace_back(form);
        return form;
    }
    std::vector<std::unique_ptr<QWidget>> Forms;
};

// "caption" of each action, "-" for a separator, "caption>" for a submenu
// followed by its items indented.
QStringList MenuCaptions(const QMenu& menu, const QString& indent = QString())
{
    QStringList out;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) {
            out << indent + u'-';
        } else if (a->menu()) {
            out << indent + a->text() + u'>';
            out << MenuCaptions(*a->menu(), indent + QStringLiteral("  "));
        } else {
            out << indent + a->text();
        }
    }
    return out;
}

QAction* FindAction(const QMenu& menu, const QString& caption)
{
    for (QAction* a : menu.actions()) {
        if (a->text() == caption)
            return a;
        if (a->menu())
            if (QAction* inner = FindAction(*a->menu(), caption))
                return inner;
    }
    return nullptr;
}

class OpenPayroll : public ::testing::Test {
protected:
    static IDBConnectionPtr Db() { return TTestCompany::Current().Db(); }
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        for (int i = 1; i <= 3; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("P0%1").arg(i);
            seed.Employee(e);
        }
        if (!TAppSignIn::HasUsers(seed.Db))
            TAppSignIn::CreateAdministrator(seed.Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QLatin1String(kAdminPassword));
    }
    void SetUp() override
    {
        // A clerk holding the rights the administrator was given.
        QHash<QString, int> rights;
        for (auto rows = Db()->Open(QStringLiteral("SELECT ObjectID, Options FROM SY_USER_RIGHT WHERE Code = 'ADMIN'")); !rows->Eof(); rows->Next())
            rights.insert(rows->Field(0)->AsString().toLower(), rows->Field(1)->AsInteger());
        auto clerk = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), rights);
        clerk->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 15));
        TAppSession::SetCurrent(clerk);
        TAppSession::SetBroker(TDataSnapBroker::New(Db(), clerk));
    }
    void TearDown() override
    {
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    // The runs and opening balances the browsers show, made once.
    static void MakeRuns()
    {
        if (Runs[0])
            return;
        const IDBConnectionPtr db = Db();
        const auto run = [&db](int year, int month, bool monthEnd, const char* description) {
            TDirectRun r;
            r.Year = year;
            r.Month = month;
            r.MonthEnd = monthEnd;
            r.Employees = { QStringLiteral("P01"), QStringLiteral("P02") };
            r.Description = QLatin1String(description);
            return DirectRunPay(db, r);
        };
        Runs[0] = run(2019, 12, true, "December 2019");
        Runs[1] = run(2022, 11, true, "November 2022");
        Runs[2] = run(2024, 3, false, "Mid March 2024");
        // Three rows of one employee in 2021, one in 2008.
        for (const auto& [year, code] : { std::pair { 2021, "P01" }, std::pair { 2021, "P01" }, std::pair { 2021, "P01" }, std::pair { 2008, "P02" } })
            db->Execute(QStringLiteral("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, ?, ?, 'PC', NULL, 10)"),
                { TVariant(db->NextValue(QStringLiteral("PT_TRANS_OB"))), TVariant(year), TVariant(QLatin1String(code)) });
    }
    static QString Description(int64_t key)
    {
        const IDSPtr ds = Db()->Open(QStringLiteral("SELECT Description1 FROM PT_PROCESS WHERE PRKey = ?"), { TVariant(key) });
        return ds->Eof() ? QStringLiteral("<gone>") : ds->Field(0)->AsString();
    }
    // "caption|shown entries" of a group's tiles.
    static QStringList Tiles(const TGroupArrangeView& view, int group)
    {
        QStringList out;
        for (const auto& item : view.Groups().at(size_t(group)).Items) {
            QStringList shown;
            for (const auto& i : item.Info)
                if (i.Flag == 1)
                    shown << i.Text;
            out << item.Caption + u'|' + shown.join(u',');
        }
        return out;
    }
    static int TileOf(const TGroupArrangeView& view, int group, const QString& caption)
    {
        const auto& items = view.Groups().at(size_t(group)).Items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Caption == caption)
                return int(i);
        return -1;
    }
    static QStringList MenuOf(TGroupArrangeView& view, int group, const QString& caption)
    {
        view.Select(group, TileOf(view, group, caption));
        QMenu menu;
        view.PopupMenu(menu);
        return MenuCaptions(menu);
    }

    static inline int64_t Runs[3] = {};
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};

// Defined first, so it runs on the company before any run is made.
TEST_F(OpenPayroll, ACompanyWithoutRunsShowsTheWorkingYearAlone)
{
    ASSERT_EQ(Runs[0], 0) << "runs before the empty check";
    TfmOpenPayroll page;
    ASSERT_EQ(page.Tiles()->Groups().size(), 2u);
    EXPECT_EQ(page.Tiles()->GroupCaption(0)->text(), "Mar 2024 Payroll");
    EXPECT_TRUE(page.Tiles()->Groups()[0].Items.empty());
    EXPECT_EQ(page.Tiles()->GroupCaption(1)->text(), "Past Payroll from 2024 - 2024");
    EXPECT_TRUE(page.Tiles()->Groups()[1].Items.empty());
    // With nothing selected the menu starts a pay run or an opening.
    QMenu menu;
    EXPECT_TRUE(page.Tiles()->PopupMenu(menu));
    EXPECT_EQ(MenuCaptions(menu), QStringList({ "New Payroll...", "New Payroll Opening..." }));
}

// The working month's run, then the years from the latest down, those
// without runs or openings skipped; a year of openings alone counts its
// employees once.
TEST_F(OpenPayroll, TheWorkingMonthsRunsAndThePastYearsAreTiles)
{
    MakeRuns();
    TfmOpenPayroll page;
    page.resize(TOffscreenKit::CaptureSize);
    EXPECT_EQ(page.Tiles()->GroupCaption(0)->text(), "Mar 2024 Payroll");
    EXPECT_EQ(Tiles(*page.Tiles(), 0), QStringList({ "Mid March 2024|Mar 2024,31/03/2024,01/03/2024 to 31/03/2024,MONTHLY" }));
    EXPECT_EQ(page.Tiles()->GroupCaption(1)->text(), "Past Payroll from 2008 - 2024");
    EXPECT_EQ(Tiles(*page.Tiles(), 1),
        QStringList({ "Year: 2024|1 payroll", "Year: 2022|1 payroll", "Year: 2021|1 opening balance", "Year: 2019|1 payroll", "Year: 2008|1 opening balance" }));
    const TGroupItem& run = page.Tiles()->Groups()[0].Items[0];
    EXPECT_EQ(run.Kind, 1);
    EXPECT_EQ(run.InfoText("PRKey"), QString::number(Runs[2]));
    EXPECT_EQ(run.InfoText("IsMonthEnd"), "0");
    EXPECT_EQ(page.Tiles()->Groups()[1].Items[0].Kind, 3);
    EXPECT_FALSE(TOffscreenKit::SavePng(&page, QStringLiteral("Payroll.Open")).isEmpty());
}

// The menus by kind of tile, the year's pay-item entries from 2009, the
// statutory prints on month-end runs only, and the year-end ones on
// December's.
TEST_F(OpenPayroll, EachTileHasTheMenuOfItsKindYearAndMonth)
{
    MakeRuns();
    TfmOpenPayroll page;
    const QStringList open = {
        "Open...>", "  Open Wages...", "  Open Allowance...", "  Open Paid Leave...", "  Open Overtime...", "  Open Claims...",
        "  Open Director Fees...", "  Open Commission...", "  Open Bonus...", "  Open Employment Loss Compensation", "  Open Advance Paid...", "  -",
        "  Open Loan...", "  Open Deduction...", "  Open Unpaid Leave...", "  Open Advance Deduct...", "  Open CP38...", "  -",
        "  Open Tax Benefit...", "  Open Optional Tax Relief..."
    };
    QStringList frequencyRun = QStringList({ "Open Payroll...", "Open", "-" }) + open;
    frequencyRun << "-" << "Print Payslip..." << "Print Payroll Summary..." << "Print Payment Summary..." << "-" << "Tax Receipt..." << "-" << "Delete";
    EXPECT_EQ(MenuOf(*page.Tiles(), 0, "Mid March 2024"), frequencyRun);

    // Runs of past years are reached through their year's browser, which
    // shares the menus.
    const auto pastMenu = [](int year, const QString& caption) {
        std::unique_ptr<QWidget> window(TPastPayroll_Presenter::Open(year));
        auto* past = dynamic_cast<TPastPayroll_Form*>(window.get());
        if (!past)
            return QStringList({ "no past browser" });
        for (size_t g = 0; g < past->Tiles()->Groups().size(); ++g)
            if (TileOf(*past->Tiles(), int(g), caption) >= 0)
                return MenuOf(*past->Tiles(), int(g), caption);
        return QStringList({ "no tile" });
    };
    const QStringList november = pastMenu(2022, "November 2022");
    for (const char* caption : { "Print EPF Borang A...", "Print SOCSO Borang 8A...", "Print EIS Lampiran 1...", "Print Income Tax CP39..." }) {
        EXPECT_TRUE(november.contains(QLatin1String(caption))) << caption;
        EXPECT_FALSE(frequencyRun.contains(QLatin1String(caption))) << caption;
    }
    const QStringList december = pastMenu(2019, "December 2019");
    for (const char* caption : { "Print Income Tax EA Form...", "Print Yearly Report...", "Print Yearly Individual Report..." }) {
        EXPECT_FALSE(november.contains(QLatin1String(caption))) << caption;
        EXPECT_TRUE(december.contains(QLatin1String(caption))) << caption;
    }
    EXPECT_EQ(december.indexOf("Print Income Tax CP39...") + 1, december.indexOf("Print Income Tax EA Form..."));

    // A year's tile: its browser, its yearly listings, its receipts; the
    // tax benefit listings from 2009.
    const QStringList y2021 = MenuOf(*page.Tiles(), 1, "Year: 2021");
    EXPECT_EQ(y2021.mid(0, 3), QStringList({ "Open...", "-", "Print>" }));
    EXPECT_TRUE(y2021.contains("  Print Employment Loss Compensation..."));
    EXPECT_TRUE(y2021.contains("  Print Tax Benefit..."));
    EXPECT_TRUE(y2021.contains("  Print Optional Tax Relief..."));
    EXPECT_EQ(y2021.mid(y2021.size() - 6),
        QStringList({ "-", "Print Yearly Report...", "Print Yearly Individual Report...", "Print Income Tax EA Form...", "-", "PCB Receipt..." }));
    const QStringList y2008 = MenuOf(*page.Tiles(), 1, "Year: 2008");
    EXPECT_FALSE(y2008.contains("  Print Tax Benefit..."));
    EXPECT_FALSE(y2008.contains("  Print Optional Tax Relief..."));

    // Two tiles: no menu.
    page.Tiles()->Select(1, 0);
    page.Tiles()->Select(1, 1, true);
    QMenu none;
    EXPECT_FALSE(page.Tiles()->PopupMenu(none));
    EXPECT_EQ(page.Controller()->CurrentItem(), nullptr);
}

// A year tile's listing opens its report window for that year at once: the
// kind's items of the year's runs, headed by the employees' names.
TEST_F(OpenPayroll, AYearsListingOpensItsReportForThatYear)
{
    MakeRuns();
    TfmOpenPayroll page;
    page.Tiles()->Select(1, TileOf(*page.Tiles(), 1, "Year: 2022"));
    QMenu menu;
    ASSERT_TRUE(page.Tiles()->PopupMenu(menu));
    QAction* wages = FindAction(menu, QStringLiteral("Print Wages..."));
    ASSERT_TRUE(wages);
    wages->trigger();
    ASSERT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
    std::unique_ptr<QWidget> opened(page.Controller()->LastOpened());
    auto* window = dynamic_cast<TReportWindow*>(opened.get());
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->ReportRun().DataProcessor());
    EXPECT_EQ(window->ReportRun().DataProcessor()->GetParams().AsInteger(QStringLiteral("Year")), 2022);
    QWidget* data = window->DataForm();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->windowTitle(), "Yearly Wages");
    auto* grid = data->findChild<TGridView*>(QStringLiteral("gvRestricted"));
    ASSERT_TRUE(grid && grid->Model());
    // November 2022 paid both employees.
    EXPECT_EQ(grid->Model()->RowCount(), 2);
    EXPECT_EQ(grid->Model()->Column(0).FieldName, "Employee.Name");
}

// Opening a run's tile opens its payroll document; a year's tile its past
// browser; a retitle writes the run's description and a year's tile
// cannot be retitled.
TEST_F(OpenPayroll, TilesOpenTheirScreensAndARunIsRetitledInPlace)
{
    MakeRuns();
    TfmOpenPayroll page;
    page.Tiles()->Open(0, 0);
    std::unique_ptr<QWidget> document(page.Controller()->LastOpened());
    ASSERT_TRUE(document);
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();

    page.Tiles()->Open(1, TileOf(*page.Tiles(), 1, "Year: 2019"));
    std::unique_ptr<QWidget> past(page.Controller()->LastOpened());
    ASSERT_TRUE(dynamic_cast<TPastPayroll_Form*>(past.get()));
    EXPECT_EQ(past->windowTitle(), "Payroll 2019");

    auto& controller = *page.Controller();
    const TGroupItem run = page.Tiles()->Groups()[0].Items[0];
    const TGroupItem year = page.Tiles()->Groups()[1].Items[0];
    EXPECT_TRUE(controller.CanEdit(run));
    EXPECT_FALSE(controller.CanEdit(year));
    controller.EditItem(run, QStringLiteral("Mid March 2024 (bonus)"));
    EXPECT_EQ(Description(Runs[2]), "Mid March 2024 (bonus)");
    EXPECT_EQ(page.Tiles()->Groups()[0].Items[0].Caption, "Mid March 2024 (bonus)");
    controller.EditItem(page.Tiles()->Groups()[0].Items[0], QStringLiteral("Mid March 2024"));
    EXPECT_EQ(Description(Runs[2]), "Mid March 2024");
}

// A run's "Open": its header in a document of its own, the run's
// descriptions shown, edited and saved through the run's binding.
TEST_F(OpenPayroll, ARunsOpenShowsItsHeaderAndSavesItsDescriptions)
{
    MakeRuns();
    TfmOpenPayroll page;
    page.Tiles()->Select(0, 0);
    QMenu menu;
    ASSERT_TRUE(page.Tiles()->PopupMenu(menu));
    QAction* open = FindAction(menu, QStringLiteral("Open"));
    ASSERT_TRUE(open);
    open->trigger();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
    std::unique_ptr<QWidget> shown(page.Controller()->LastOpened());
    auto* document = dynamic_cast<TFormSetDocument*>(shown.get());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->windowTitle(), "Mid March 2024");
    auto* description = document->EntryForm()->findChild<QLineEdit*>(QStringLiteral("edDescription1"));
    ASSERT_TRUE(description);
    EXPECT_EQ(description->text(), "Mid March 2024");
    EXPECT_FALSE(description->isEnabled());
    EXPECT_FALSE(document->Enabled(QStringLiteral("Entry.Save")));
    document->resize(1280, 800);
    TOffscreenKit::SavePng(document, QStringLiteral("Payroll.Process.Document"));

    ASSERT_TRUE(document->Execute(QStringLiteral("Entry.Edit")));
    description->setText(QStringLiteral("Mid March 2024, corrected"));
    emit description->editingFinished();
    ASSERT_TRUE(document->Execute(QStringLiteral("Entry.Save")));
    EXPECT_EQ(Description(Runs[2]), "Mid March 2024, corrected");
    ASSERT_TRUE(document->Execute(QStringLiteral("Entry.Edit")));
    description->setText(QStringLiteral("Mid March 2024"));
    emit description->editingFinished();
    ASSERT_TRUE(document->Execute(QStringLiteral("Entry.Save")));
    EXPECT_EQ(Description(Runs[2]), "Mid March 2024");
}

// "New Payroll Opening...": the working year proposed; a year that is not
// a number or lies outside 2000 to 2100 is refused and nothing opens.
TEST_F(OpenPayroll, ANewOpeningTakesAPayYearFrom2000To2100)
{
    MakeRuns();
    TfmOpenPayroll page;
    auto& controller = *page.Controller();
    QString proposed;
    for (const auto& [typed, opens] : { std::pair { "abc", false }, std::pair { "1999", false }, std::pair { "2101", false }, std::pair { "2023", true } }) {
        Dialogs->OnDialog(QStringLiteral("fmInputQuery"), [&proposed, typed = typed](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>(QStringLiteral("edValue"));
            proposed = edit->text();
            edit->setText(QLatin1String(typed));
            return true;
        });
        const size_t asked = Dialogs->Texts().size();
        TDialogs::Guard([&] { controller.NewPayrollOpening(); });
        EXPECT_EQ(proposed, "2024");
        if (opens) {
            std::unique_ptr<QWidget> opening(controller.LastOpened());
            EXPECT_TRUE(opening) << typed;
            EXPECT_EQ(size_t(Dialogs->Texts().size()), asked) << typed;
        } else {
            ASSERT_EQ(size_t(Dialogs->Texts().size()), asked + 1) << typed;
            EXPECT_EQ(Dialogs->Texts().back(), "Invalid Pay Year.") << typed;
        }
    }
}

// A user of the company with his password, holding the right to maintain
// users or not.
void OpenPayrollUser(const IDBConnectionPtr& db, const QString& code, const QString& password, bool administrator)
{
    auto tx = db->StartTransaction();
    db->Execute(QStringLiteral("INSERT INTO SY_USER (AutoKey, Code, Name, Passwd, IsActive) VALUES (?, ?, ?, ?, 1)"),
        { TVariant(db->NextValue(QStringLiteral("SY_USER"))), TVariant(code), TVariant(code), TVariant(TPasswordHash::Make(password)) });
    if (administrator)
        db->Execute(QStringLiteral("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (?, ?, 'AC', ?, 1)"),
            { TVariant(db->NextValue(QStringLiteral("SY_USER_RIGHT"))), TVariant(code), TVariant(TAppUsers::MaintainRight()) });
    tx->Commit();
}

// A delete is asked, then takes an administrator's code and password
// (masked): Cancel at either, a wrong password, or the password of a user
// who administers nothing removes nothing; an administrator of any name
// removes the run, its tile goes and "Delete done." is told.
TEST_F(OpenPayroll, ADeleteNeedsOKAndAnAdministratorsPassword)
{
    MakeRuns();
    if (!TAppUsers::Maintainers(Db()).contains(QStringLiteral("BOSS"))) {
        OpenPayrollUser(Db(), QStringLiteral("BOSS"), QStringLiteral("kuasa-2024"), true);
        OpenPayrollUser(Db(), QStringLiteral("PAYCLERK"), QStringLiteral("kerani-2024"), false);
    }
    TfmOpenPayroll page;
    auto& controller = *page.Controller();
    const auto before = TTestCompany::RowCounts(Db());
    QString offered;
    const auto password = [&](const char* user, const char* typed) {
        Dialogs->OnDialog(QStringLiteral("fmAdminPassword"), [&offered, user, typed](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>(QStringLiteral("edPassword"));
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            EXPECT_EQ(d.windowTitle(), "Administrator's Password");
            offered = d.findChild<QLineEdit*>(QStringLiteral("edUser"))->text();
            if (!typed)
                return false;
            d.findChild<QLineEdit*>(QStringLiteral("edUser"))->setText(QLatin1String(user));
            edit->setText(QLatin1String(typed));
            return true;
        });
    };
    const auto deleteRun = [&] {
        page.Tiles()->Select(0, 0);
        QMenu menu;
        page.Tiles()->PopupMenu(menu);
        QAction* del = FindAction(menu, QStringLiteral("Delete"));
        ASSERT_TRUE(del);
        del->trigger();
    };
    // Cancel at the question, at the password, then a wrong password, then
    // a clerk's own right password.
    Dialogs->Answer(qb_Cancel);
    deleteRun();
    Dialogs->Answer(qb_OK);
    password(nullptr, nullptr);
    deleteRun();
    EXPECT_EQ(offered, "") << "the clerk at the keyboard administers nothing";
    Dialogs->Answer(qb_OK);
    password("ADMIN", "not-the-password");
    deleteRun();
    Dialogs->Answer(qb_OK);
    password("PAYCLERK", "kerani-2024");
    deleteRun();
    EXPECT_EQ(TTestCompany::RowCounts(Db()), before);
    EXPECT_EQ(Description(Runs[2]), "Mid March 2024");
    ASSERT_GE(Dialogs->Texts().size(), 4);
    EXPECT_EQ(Dialogs->Texts()[0], "Delete payroll?");
    EXPECT_EQ(Dialogs->Texts().back(),
        FormatResString(rc_UsersNotAdministrator, { QStringLiteral("PAYCLERK"), TAccessRightItem_Repository::Instance().CaptionOf(TAppUsers::MaintainRight()) }));
    EXPECT_FALSE(Dialogs->Texts().contains("Delete done."));
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList({ "fmAdminPassword", "fmAdminPassword", "fmAdminPassword" }));

    // The password prompt as the user sees it.
    {
        TfmAdminPassword prompt;
        prompt.User()->setText(QStringLiteral("BOSS"));
        prompt.Password()->setText(QStringLiteral("secret"));
        EXPECT_FALSE(TOffscreenKit::SavePng(&prompt, QStringLiteral("Payroll.Open.AdminPassword"), prompt.sizeHint().expandedTo(QSize(360, 0))).isEmpty());
    }

    // An administrator who is not called ADMIN; the run's window, open,
    // goes with it.
    page.Tiles()->Select(0, 0);
    controller.OnOpenProcess();
    const QPointer<QWidget> runWindow = controller.LastOpened();
    ASSERT_TRUE(runWindow);
    Dialogs->Answer(qb_OK);
    password("boss", "kuasa-2024");
    deleteRun();
    TOffscreenKit::ProcessEvents();
    EXPECT_TRUE(runWindow.isNull()) << "the deleted run's window stays";
    EXPECT_EQ(Description(Runs[2]), "<gone>");
    EXPECT_EQ(Dialogs->Texts().back(), "Delete done.");
    EXPECT_TRUE(page.Tiles()->Groups()[0].Items.empty());
    EXPECT_EQ(Tiles(*page.Tiles(), 1).front(), "Year: 2022|1 payroll");
    // Made again for the tests after.
    TDirectRun r;
    r.Year = 2024;
    r.Month = 3;
    r.MonthEnd = false;
    r.Employees = { QStringLiteral("P01"), QStringLiteral("P02") };
    r.Description = QStringLiteral("Mid March 2024");
    Runs[2] = DirectRunPay(Db(), r);
}

// A frequency run of a month a month-end run has closed is not deleted:
// the refusal is told once and nothing is removed; the month-end run
// itself goes.
TEST_F(OpenPayroll, AClosedMonthRefusesTheDeleteOfItsFrequencyRun)
{
    MakeRuns();
    TDirectRun r;
    r.Year = 2024;
    r.Month = 3;
    r.Employees = { QStringLiteral("P01") };
    r.Description = QStringLiteral("March 2024");
    const int64_t monthEnd = DirectRunPay(Db(), r);
    TfmOpenPayroll page;
    const auto before = TTestCompany::RowCounts(Db());
    const auto deleteTile = [&](const char* caption) {
        page.Tiles()->Select(0, TileOf(*page.Tiles(), 0, QLatin1String(caption)));
        QMenu menu;
        page.Tiles()->PopupMenu(menu);
        Dialogs->Answer(qb_OK);
        Dialogs->OnDialog(QStringLiteral("fmAdminPassword"), [](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("edUser"))->setText(QStringLiteral("ADMIN"));
            d.findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(QLatin1String(kAdminPassword));
            return true;
        });
        FindAction(menu, QStringLiteral("Delete"))->trigger();
    };
    deleteTile("Mid March 2024");
    EXPECT_EQ(TTestCompany::RowCounts(Db()), before);
    EXPECT_EQ(Description(Runs[2]), "Mid March 2024");
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "Delete payroll?", "Employee [P01] payroll (Mar 2024) already closed, delete is not allowed" }));
    EXPECT_EQ(page.Tiles()->Groups()[0].Items.size(), 2u);

    deleteTile("March 2024");
    EXPECT_EQ(Description(monthEnd), "<gone>");
    EXPECT_EQ(Dialogs->Texts().back(), "Delete done.");
    EXPECT_EQ(Tiles(*page.Tiles(), 0).size(), 1);
}

// A year's runs by month, December first, under its opening; the month
// labels are offered only for months with runs (Opening only with opening
// balances), and jump to the month's first tile.
TEST_F(OpenPayroll, ThePastBrowserGroupsAYearsRunsByMonth)
{
    MakeRuns();
    std::unique_ptr<QWidget> window(TPastPayroll_Presenter::Open(2019));
    auto* past = dynamic_cast<TPastPayroll_Form*>(window.get());
    ASSERT_TRUE(past);
    EXPECT_EQ(past->Title()->text(), "2019");
    const TGroups& groups = past->Tiles()->Groups();
    ASSERT_EQ(groups.size(), 13u);
    EXPECT_EQ(groups[0].Caption, "Opening");
    EXPECT_EQ(groups[0].Items.at(0).Caption, "0 transactions");
    EXPECT_EQ(groups[0].Items.at(0).Kind, 4);
    EXPECT_EQ(groups[1].Caption, "Dec 2019");
    EXPECT_EQ(groups[12].Caption, "Jan 2019");
    EXPECT_EQ(Tiles(*past->Tiles(), 1), QStringList({ "December 2019|Dec 2019,31/12/2019,01/12/2019 to 31/12/2019,MONTHLY" }));
    for (int m = 2; m <= 12; ++m)
        EXPECT_TRUE(groups[size_t(m)].Items.empty()) << m;
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(past->MonthLabel(m)->isEnabled(), m == 12) << m;
    past->resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(past, QStringLiteral("Payroll.Past.2019")).isEmpty());

    // "December" focuses the run's tile.
    emit past->MonthLabel(12)->linkActivated(QStringLiteral("#"));
    ASSERT_EQ(past->Tiles()->Selection().size(), 1u);
    EXPECT_EQ(past->Tiles()->Selection().front()->Caption, "December 2019");

    // A year of openings alone: one employee's three rows count once, and
    // only "Opening" is offered; its tile opens the year's openings.
    std::unique_ptr<QWidget> w2021(TPastPayroll_Presenter::Open(2021));
    auto* y2021 = dynamic_cast<TPastPayroll_Form*>(w2021.get());
    ASSERT_TRUE(y2021);
    EXPECT_EQ(y2021->Tiles()->Groups()[0].Items.at(0).Caption, "1 transaction");
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(y2021->MonthLabel(m)->isEnabled(), m == 0) << m;
    y2021->Tiles()->Open(0, 0);
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
}

// "Open Payroll..." from the menu opens the browser from the built
// plug-ins.
TEST_F(OpenPayroll, TheMenusCommandOpensTheBrowser)
{
    TCommandRegistry commands;
    const QString openPayroll = QStringLiteral("{274822BA-E11A-461A-A00D-43E53D68D876}");
    commands.Add(std::make_shared<TCommand_Package>(openPayroll, QStringLiteral("Tessaly.PayrollCommand.bpl")));
    const auto documents = std::make_shared<TOpenDocuments>();
    const TCommandResult opened = commands.Execute(openPayroll, documents);
    ASSERT_EQ(opened.Outcome, TCommandOutcome::Done) << opened.Message.toStdString();
    ASSERT_EQ(documents->Forms.size(), 1u);
    ASSERT_TRUE(documents->Forms.front());
    EXPECT_EQ(documents->Forms.front()->objectName(), "fmOpenPayroll");
    EXPECT_EQ(documents->Forms.front()->windowTitle(), "Open Payroll");
}

// Every command the program gives the payroll package runs from it: a
// report opens its window with the flag it was passed (EIS Borang 1 its
// preview), a screen opens or is
// told as not in this build; none fails.
TEST_F(OpenPayroll, EveryPayrollCommandOfTheProgramRunsFromThePackage)
{
    MakeRuns();
    int commands = 0, reports = 0;
    for (const auto& entry : PayrollCommandTable()) {
        if (!entry.PackageFileName || QLatin1String(entry.PackageFileName) != QLatin1String("Tessaly.PayrollCommand.bpl"))
            continue;
        ++commands;
        SCOPED_TRACE(entry.Guid);
        const auto documents = std::make_shared<TOpenDocuments>();
        for (const bool flag : { false, true }) {
            TCommandCall call { QLatin1String(entry.Guid), documents, { TVariant(flag) } };
            TCommand_Package command(call.Guid, QLatin1String(entry.PackageFileName));
            const size_t before = documents->Forms.size();
            const TCommandResult result = command.Execute(call);
            ASSERT_NE(result.Outcome, TCommandOutcome::Failed) << result.Message.toStdString();
            if (entry.Kind == TCommandKind::Report && !result.NotInThisBuild()) {
                ASSERT_EQ(documents->Forms.size(), before + 1) << Dialogs->Texts().join(" | ").toStdString();
                // "Print EIS Borang 1 / 1A..." goes straight to its print
                // preview, without a parameter window.
                if (QLatin1String(entry.Guid) == QLatin1String("{A21FB8AD-2FAC-4A52-A689-94213CBF2CA3}"))
                    EXPECT_TRUE(dynamic_cast<TReportPreview*>(documents->Forms.back().get()));
                else
                    EXPECT_TRUE(dynamic_cast<TReportWindow*>(documents->Forms.back().get()));
                reports += flag;
            } else if (!result.NotInThisBuild()) {
                EXPECT_GE(documents->Forms.size(), before) << result.Message.toStdString();
            }
            if (entry.Kind != TCommandKind::Report)
                break;
        }
    }
    EXPECT_EQ(commands, 79);
    EXPECT_GT(reports, 0);
}

// The package serves exactly the forms the name table
// gives a class (126 rows in all, the rest not served), and
// registers the sixteen master providers the program names for it.
TEST_F(OpenPayroll, ThePackageServesTheNameTablesFormsAndProviders)
{
    TOffscreenKit::App();
    struct TRow {
        const char* Id;
        const char* Class;
    };
    static const TRow rows[] = {
#define TESSALY_NAME(id, cls) { id, #cls },
#define TESSALY_NAME_UNSERVED(id) { id, nullptr },
#include "Payroll.GUI.MY.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
    };
    ASSERT_EQ(std::size(rows), 126u);
    QStringList served;
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Id);
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(r.Id), nullptr));
        if (!r.Class) {
            EXPECT_FALSE(form);
            continue;
        }
        served << QLatin1String(r.Id);
        ASSERT_TRUE(form);
        EXPECT_EQ(QLatin1String(form->metaObject()->className()), QLatin1String(r.Class));
    }
    // The catalog lists by ID, not in registration order.
    QStringList listed = TFormFactoryCatalog::FormList(QStringLiteral("Tessaly.Payroll.GUI.MY.bpl"));
    listed.sort();
    served.sort();
    EXPECT_EQ(listed.join(u'\n').toStdString(), served.join(u'\n').toStdString());

    static const char* const providers[] = {
#define TESSALY_NAME(id, fn) id,
#include "Payroll.GUI.MY.Params.Names.inc"
#undef TESSALY_NAME
    };
    ASSERT_EQ(std::size(providers), 16u);
    TReportParamsContext selection;
    selection.Codes = QStringList { "MEAL", "TRAVEL" };
    for (const char* id : providers) {
        SCOPED_TRACE(id);
        const QString name = QLatin1String(id);
        // Registered by the package: the name cannot be taken again.
        EXPECT_THROW(TReportParamsProviders::Register(name, nullptr), EDuplicateKey);
        const auto params = TReportParamsProviders::Params(name, selection);
        if (name.contains(QLatin1String(".Browse.")))
            EXPECT_EQ(params->AsString(QStringLiteral("Code")), "MEAL,TRAVEL");
        else
            // An entry hands the record it shows, none here.
            EXPECT_FALSE(params->Contains(QStringLiteral("Code")));
    }
}

} // namespace
