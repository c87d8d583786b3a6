// The program's main menu, its cloud check and its command tree.

#include <gtest/gtest.h>

#include "App.Menu.XML.h"
#include "App.Session.h"
#include "Cloud.Menu.AccessRight.h"
#include "DataSnap.Session.h"
#include "Payroll.AccessRight.h"
#include "Payroll.AppCommands.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.Menu.XML.h"

namespace {

IXMLMenubarTypePtr PayrollBar()
{
    auto bar = TXMLMenubar::New();
    TPayrollMenuXML::New(*bar);
    return bar;
}

QStringList Captions(const TXMLMenuEntry& menu)
{
    QStringList out;
    for (const auto& e : menu.Items())
        out << (e->IsSeparator() ? QStringLiteral("-") : e->Caption());
    return out;
}

std::shared_ptr<TDataSnapSession> SessionWith(std::initializer_list<const char16_t*> rights)
{
    QHash<QString, int> held;
    for (const char16_t* id : rights)
        held[QString::fromUtf16(id)] = 1;
    return std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), held);
}

int CountCommand(const IXMLMenubarType& bar, const QString& id)
{
    int n = 0;
    for (const auto& item : MenubarItems(bar))
        n += item->CommandID().compare(id, Qt::CaseInsensitive) == 0;
    return n;
}

} // namespace

TEST(PayrollMenu, TopLevelMenusInOrder)
{
    auto bar = PayrollBar();
    EXPECT_EQ(bar->Name(), kPayrollMainMenuName);
    EXPECT_EQ(Captions(bar->Root()),
        QStringList({ "File", "Setup", "View", "Human Resource", "Payroll", "Loan", "Leave", "Time Attendance", "Tools", "Window", "Help" }));
    const struct {
        int Index;
        const char* Command;
        const char* Letter;
    } menus[] = {
        { 3, "{0F6ADFA6-BB25-4EF2-8613-38E9EC7D8CFE}", "u" },
        { 4, "{DCEF491F-979B-466C-AA5A-74569EFA29AD}", "P" },
        { 5, "{48AD8FD0-7EA1-40E4-8C3D-C21691B375C3}", "o" },
        { 6, "{A5B71C68-9BC9-4989-B5E8-E76F04E9C798}", "L" },
        { 7, "{9DFF740F-E913-4359-9427-F4EEE3578F94}", "T" },
    };
    for (const auto& m : menus) {
        const auto menu = MenubarEntryAt(*bar, { m.Index });
        ASSERT_TRUE(menu && menu->IsMenu()) << m.Index;
        EXPECT_EQ(menu->CommandID(), QString::fromLatin1(m.Command)) << m.Index;
        EXPECT_EQ(menu->AccessLetter, QString::fromLatin1(m.Letter)) << m.Index;
    }
}

TEST(PayrollMenu, ImportDataIsEntrySeventeenOfTheFirstMenu)
{
    auto bar = PayrollBar();
    const auto import = MenubarEntryAt(*bar, { 0, 17 });
    ASSERT_TRUE(import && import->IsMenu());
    EXPECT_EQ(import->Caption(), "Import Data...");
    EXPECT_EQ(Captions(*import),
        QStringList({ "UBS Payroll", "AutoCount Payroll", "EMAS Payroll", "ELID", "SynGlobal Time Attendance", "FingerTec", "ANVIZ",
            "Click Time Attendance", "Nexpro TimeTracX", "EcoTimePrint", "Check Time", "Invotime" }));
    // What was at 17 follows it.
    EXPECT_TRUE(MenubarEntryAt(*bar, { 0, 18 })->IsSeparator());
    EXPECT_EQ(MenubarEntryAt(*bar, { 0, 19 })->CommandID(), AppCommandID::Exit);
}

TEST(PayrollMenu, NinthMenuStartsWithCloudSyncAndASeparator)
{
    auto bar = PayrollBar();
    const auto tools = MenubarEntryAt(*bar, { 8 });
    ASSERT_EQ(tools->CommandID(), AppCommandID::Tools);
    EXPECT_EQ(Captions(*tools), QStringList({ "Cloud Sync (Zire Dizev)...", "-", "Scripts..." }));
    EXPECT_EQ(tools->Items()[0]->CommandID(), kSyncCloudCommandID);
    // The framework's item it replaced is nowhere in the menu.
    EXPECT_EQ(CountCommand(*bar, AppCommandID::Tools_Cloud), 0);
}

// The newest statute year's calculator, named by its year, and the others
// under one.
TEST(PayrollMenu, ViewMenuOffersTheNewestCalculatorAndTheOthersUnderOne)
{
    auto bar = PayrollBar();
    const auto view = MenubarEntryAt(*bar, { 2 });
    EXPECT_EQ(Captions(*view),
        QStringList({ "Home", "Status Bar", "-", "Smart Card Reader...", "-", "Payroll Dashboard", "Leave Dashboard", "-", "View PCB Table...",
            "View EPF Table...", "View SOCSO Table...", "View EIS Table...", "-", QStringLiteral("Payroll Calculator %1").arg(TPayrollProcessorFactory::LastYear),
            "Other Calculator", "Calculator" }));
    EXPECT_EQ(Captions(*MenubarEntryAt(*bar, { 2, 14 })), QStringList({ "Payroll Calculator...", "Indemnity Calculator" }));
    EXPECT_EQ(CountCommand(*bar, "{88D28273-FB7B-4684-812E-DD48CF744432}"), 1); // the newest
    EXPECT_EQ(CountCommand(*bar, "{EC742B8A-C58F-4375-A43A-E41D525B4BFF}"), 0); // 2023: the tree's only
}

TEST(PayrollMenu, PayrollMenuHoldsItsSubmenusInOrder)
{
    auto bar = PayrollBar();
    const auto payroll = MenubarEntryAt(*bar, { 4 });
    QStringList submenus;
    for (const auto& e : payroll->Items())
        if (e->IsMenu())
            submenus << e->Caption() + QStringLiteral(":") + QString::number(e->Items().size());
    EXPECT_EQ(submenus,
        QStringList({ "Maintenance:10", "Statutory Reports (Monthly):14", "Statutory Reports (Yearly):4", "Ad Hoc Reports:14" }));
    // Every item names a command in braces.
    for (const auto& item : MenubarItems(*bar))
        EXPECT_TRUE(item->CommandID().startsWith('{') && item->CommandID().endsWith('}')) << item->Caption().toStdString();
}

TEST(CloudMenuCheck, RemovesTheItemWithoutAnyOfTheFourRightsAndKeepsTheSeparator)
{
    const struct {
        const char* Name;
        std::shared_ptr<TDataSnapSession> Session;
        bool Shown;
    } cases[] = {
        { "none of the four", SessionWith({ ar_Maintain_Employee }), false },
        { "leave applications only", SessionWith({ ar_Manage_Cloud_LeaveApp }), true },
        { "pending claims only", SessionWith({ ar_Manage_Cloud_PendingClaim }), true },
        { "payroll only", SessionWith({ ar_Manage_Cloud_Payroll }), true },
        { "time attendance only", SessionWith({ ar_Manage_Cloud_TimeAttendance }), true },
        { "a company nobody was set up in", std::make_shared<TDataSnapSession>("ANY", QHash<QString, int>(), true), true },
        { "nobody signed in", nullptr, false },
    };
    for (const auto& c : cases) {
        auto bar = PayrollBar();
        TAccessRight_Cloud_Controller([&] { return c.Session; }).VisitMenubar(*bar);
        EXPECT_EQ(CountCommand(*bar, kSyncCloudCommandID), c.Shown ? 1 : 0) << c.Name;
        EXPECT_EQ(Captions(*MenubarEntryAt(*bar, { 8 })), c.Shown ? QStringList({ "Cloud Sync (Zire Dizev)...", "-", "Scripts..." }) : QStringList({ "-", "Scripts..." }))
            << c.Name;
    }
}

TEST(CloudMenuCheck, RunsForTheMainMenuWithTheUserSignedInAtEachBuild)
{
    // The program's unit registered the check for the main menu.
    TAppSession::SetCurrent(SessionWith({ ar_Manage_Cloud_TimeAttendance }));
    auto first = TMenuXMLFactory::Instance().NewMenubar();
    TMainMenuController::RunExecutors(*first);
    EXPECT_EQ(CountCommand(*first, kSyncCloudCommandID), 1);

    TAppSession::SetCurrent(SessionWith({}));
    auto second = TMenuXMLFactory::Instance().NewMenubar();
    TMainMenuController::RunExecutors(*second);
    EXPECT_EQ(CountCommand(*second, kSyncCloudCommandID), 0);
    TAppSession::SetCurrent(nullptr);
}

TEST(PayrollAppCommands, ImportAndViewNodesGetTheProgramsCommands)
{
    auto tree = TAppCommandsFactory::New(); // the program's, installed by its unit
    const auto import = tree->GetCommands(AppCommandID::File)->GetItems(AppCommandID::File_Import);
    ASSERT_EQ(import->Items().size(), 12u);
    EXPECT_EQ(import->Items().front()->Caption(), "UBS Payroll");
    EXPECT_EQ(import->Items().back()->CommandID(), "{2F11CA2E-8E03-4258-9837-557C6B4660D8}");

    QStringList view;
    for (const auto& n : tree->GetCommands(AppCommandID::View)->Items())
        view << (n->MainMenuBeginGroup ? QStringLiteral("|") : QString()) + n->Caption();
    // The tables run SOCSO, PCB, EPF, EIS here; the calculator is 2023's.
    EXPECT_EQ(view,
        QStringList({ "Home", "Status Bar", "|Smart Card Reader...", "|Payroll Dashboard", "Leave Dashboard", "View SOCSO Table...",
            "|View PCB Table...", "View EPF Table...", "View EIS Table...", "|Payroll Calculator 2023", "Other Calculator", "Calculator" }));
    const auto other = tree->Find("{9D026F42-42F3-4F37-AC76-4D73F2A326CE}");
    ASSERT_EQ(other->Items().size(), 2u);
    EXPECT_EQ(other->Items()[1]->Caption(), "Indemnity Calculator");
}

TEST(PayrollAppCommands, HomeScreenHasMainTilesThenTheDashboards)
{
    auto tree = TAppCommands_Payroll::New();
    QStringList shown;
    for (const auto& n : tree->Items())
        if (!n->HomeScreenHidden && !n->HomeScreenCaption().isEmpty())
            shown << n->HomeScreenCaption();
    EXPECT_EQ(shown, QStringList({ "Main", "Payroll Dashboard", "Leave Dashboard" }));

    const auto main = tree->GetCommands(PayrollAppCommandID::HomeMain);
    EXPECT_TRUE(main->HomeScreenBold);
    EXPECT_EQ(main->ImageName(), "HomeScreen.Main");
    QStringList tiles;
    for (const auto& t : main->Items()) {
        EXPECT_TRUE(t->Caption().isEmpty());
        EXPECT_EQ(t->ImageIndex(), 255);
        tiles << (t->HomeScreenBeginGroup ? QStringLiteral("|") : QString()) + t->HomeScreenCaption() + QStringLiteral("=") + t->ImageName();
    }
    EXPECT_EQ(tiles,
        QStringList({ "Maintain Employee=HomeScreen.HR.Maintain.Employee", "New Payroll=HomeScreen.PR.Processor", "Open Payroll=HomeScreen.PR.OpenPayroll",
            "|Payslip=HomeScreen.Print.Payslip", "Payroll Summary=HomeScreen.PR.Print.Payroll.Summary", "|EPF=HomeScreen.epf", "EIS=HomeScreen.eis",
            "SOCSO=HomeScreen.socso", "HRDF=HomeScreen.hrdf", "PCB (CP 39)=HomeScreen.pcb", "PCB Calculator=HomeScreen.PR.Calculator" }));
    // The headings of the home screen's groups, where each group starts.
    QStringList groups;
    for (const auto& t : main->Items())
        if (!t->HomeScreenGroupCaption.isEmpty())
            groups << t->HomeScreenCaption() + QStringLiteral(": ") + t->HomeScreenGroupCaption;
    EXPECT_EQ(groups, QStringList({ "Maintain Employee: Employees and Pay Runs", "Payslip: Payslips and Reports", "EPF: Statutory Contributions and Tax" }));
    EXPECT_EQ(tree->GetCommands(PayrollAppCommandID::PayrollDashboard)->HomeScreenGroupCaption, "Dashboards");
    EXPECT_TRUE(tree->GetCommands(PayrollAppCommandID::LeaveDashboard)->HomeScreenGroupCaption.isEmpty());
    EXPECT_EQ(tree->GetCommands(PayrollAppCommandID::PayrollDashboard)->ImageName(), "HomeScreen.Dashboard.Payroll");
    EXPECT_EQ(tree->GetCommands(PayrollAppCommandID::LeaveDashboard)->ImageName(), "HomeScreen.Dashboard.Leave");
}

TEST(PayrollAppCommands, ToolsNodeEndsWithCloudSyncAndIsHidden)
{
    auto tree = TAppCommands_Payroll::New();
    const auto tools = tree->GetCommands(AppCommandID::Tools);
    EXPECT_FALSE(tools->GetItems(AppCommandID::Tools_Cloud));
    ASSERT_FALSE(tools->Items().empty());
    EXPECT_EQ(tools->Items().back()->CommandID(), kSyncCloudCommandID);
    EXPECT_EQ(tools->Items().back()->HomeScreenCaption(), "Cloud Sync");
    EXPECT_TRUE(tools->HomeScreenHidden);
    EXPECT_TRUE(tree->GetCommands(AppCommandID::Help)->HomeScreenHidden);
}
