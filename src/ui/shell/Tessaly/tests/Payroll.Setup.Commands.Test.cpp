// The program's command table: 136 commands of the kinds and packages the
// menus expect, the company profile served by the payroll package, none
// crashing when its package is not installed, and the start-up dashboard
// chosen by the user's rights.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <map>

#include "App.IdleExecutor.h"
#include "Package.h"
#include "App.Commands.h"
#include "Payroll.Setup.Commands.h"

namespace {

// Two do-nothing commands go in before the setup object, whose constructor registers the rest, so
// the test can tell what is replaced from what is left alone.
TEST(PayrollCommandTable, RegistersTheTablesCommandsOfTheirKindsInPlaceOfTheFrameworksCompanyProfile)
{
    TCommandRegistry r;
    r.Add(std::make_shared<TCommand_Nop>(PayrollCommand::CompanyProfile), "framework's profile");
    r.Add(std::make_shared<TCommand_Nop>("{7399FD35-460E-4C8F-95F5-FC021426020A}"), "Exit");
    TSetupCommands_Payroll setup(r);

    // The table's and the framework's Scripts command, which opens the
    // company's scripts.
    ASSERT_EQ(r.Count(), 1 + 136 + 1);
    ASSERT_NE(r.Find(AppCommandID::Scripts), nullptr);
    EXPECT_EQ(r.Find(AppCommandID::Scripts)->GetKind(), TCommandKind::Action);
    // The profile was added first and Exit second, yet Exit now stands at index 0: the earlier
    // profile entry was taken out, not overwritten where it stood. Hence the total of 138: Exit,
    // 136 table commands and Scripts.
    EXPECT_EQ(r.Commands()[0]->GetGuid(), "{7399FD35-460E-4C8F-95F5-FC021426020A}");
    const auto profile = r.Find(PayrollCommand::CompanyProfile);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GetKind(), TCommandKind::Package);
    EXPECT_EQ(profile->GetPackageFileName(), "Tessaly.PayrollCommand.bpl");
    // The text given with the earlier profile entry must not survive the replacement; only Group
    // rows bring a caption of their own, as the loop below checks.
    EXPECT_EQ(r.Caption(PayrollCommand::CompanyProfile), "");

    std::map<TCommandKind, int> kinds;
    std::map<QString, int> packages;
    QSet<QString> guids;
    const QRegularExpression guidForm("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
    for (const auto& e : PayrollCommandTable()) {
        const QString guid = QString::fromLatin1(e.Guid);
        SCOPED_TRACE(guid.toStdString());
        EXPECT_TRUE(guidForm.match(guid).hasMatch());
        guids.insert(guid);
        ++kinds[e.Kind];
        // Package, FormSet and Report rows must name a package, while Group and Action rows must
        // leave the name null. That makes 54 + 25 + 45 = 124 rows with a package name.
        const bool runsPackage = e.Kind != TCommandKind::Group && e.Kind != TCommandKind::Action;
        EXPECT_EQ(e.PackageFileName != nullptr, runsPackage);
        EXPECT_EQ(e.Caption != nullptr, e.Kind == TCommandKind::Group);
        if (e.PackageFileName)
            ++packages[QString::fromLatin1(e.PackageFileName)];
        EXPECT_EQ(r.Find(guid)->GetKind(), e.Kind);
    }
    // The set drops duplicates, so 136 entries for the 136 rows tallied by kind (54 + 25 + 45 + 11
    // + 1) prove that no GUID is used twice.
    EXPECT_EQ(guids.size(), 136);
    EXPECT_EQ(kinds, (std::map<TCommandKind, int> { { TCommandKind::Package, 54 }, { TCommandKind::FormSet, 25 },
                         { TCommandKind::Report, 45 }, { TCommandKind::Group, 11 }, { TCommandKind::Action, 1 } }));
    EXPECT_EQ(packages["Tessaly.PayrollCommand.bpl"], 79);
    EXPECT_EQ(packages["Tessaly.HRCommand.bpl"], 13);
    EXPECT_EQ(packages["Tessaly.LeaveCommand.bpl"], 12);
    EXPECT_EQ(packages["Tessaly.TACommand.bpl"], 7);
    EXPECT_EQ(packages["Tessaly.DataImport.bpl"], 3);
    // The five packages above take 79 + 13 + 12 + 7 + 3 = 114 of the 124 rows, so the ten rows
    // left must name ten further packages, one each, to reach 15. A lookup with [] inserts a
    // missing name with 0, but its own expected count would then fail.
    EXPECT_EQ(packages.size(), 4u + 10u + 1u); // the command packages, ten data-import packages, the calculator

    // Group rows carry their loaded caption.
    EXPECT_EQ(r.Caption("{0F6ADFA6-BB25-4EF2-8613-38E9EC7D8CFE}"), "Human Resource");
    EXPECT_EQ(r.Caption("{2B9586EE-284D-4955-93BD-EBFFA4D829E5}"), "Ad Hoc Reports");
    EXPECT_EQ(r.Caption("{9DFF740F-E913-4359-9427-F4EEE3578F94}"), "Time Attendance");
}

TEST(PayrollCommandTable, NamesThePackagesOfSingledOutCommands)
{
    TCommandRegistry r;
    TSetupCommands_Payroll setup(r);
    // The tallies of the test above would not notice two commands that had swapped packages, so a
    // few are pinned one by one.
    const std::vector<std::pair<QString, QString>> cases {
        { "{2F11CA2E-8E03-4258-9837-557C6B4660D8}", "Tessaly.DataImport.Invotime.bpl" },
        { "{1B26CE25-A289-4F39-B1FA-141D3FFAE8E3}", "Vesk.application.command.bpl" },
        { "{6DB0D850-6074-43CC-B561-97DA64FC493B}", "Tessaly.PayrollCommand.bpl" },
        { "{EA2AF052-099F-412F-A2FF-4DA1887E7A73}", "Tessaly.LeaveCommand.bpl" },
        { "{74338447-0734-480A-BE40-EC689EE48B37}", "Tessaly.TACommand.bpl" },
        { "{BA0CFC26-3D6F-41E0-B11C-1295518A43C5}", "Tessaly.HRCommand.bpl" },
    };
    for (const auto& [guid, package] : cases)
        EXPECT_EQ(r.Find(guid)->GetPackageFileName(), package) << guid.toStdString();
}

TEST(PayrollCommandTable, EveryCommandWhosePackageIsNotInstalledSaysSoWithoutLoadingAnything)
{
    TCommandRegistry r;
    // The empty second argument denies no dashboard. The function given third stands where the
    // opening would happen, so the start-up command opens nothing here.
    TSetupCommands_Payroll setup(r, {}, [](const QString&, const IInterfacePtr&) { return TCommandResult {}; });
    const QStringList before = TPackage::LoadedPackages();
    int notInBuild = 0;
    for (const auto& command : r.Commands()) {
        const QString guid = command->GetGuid();
        // A package built meanwhile is not run here (running loads it):
        // its own tests cover it.
        if (!command->GetPackageFileName().isEmpty() && TPackage(command->GetPackageFileName()).IsPresent())
            continue;
        TCommandResult result;
        ASSERT_NO_THROW(result = r.Execute(guid)) << guid.toStdString();
        if (command->GetPackageFileName().isEmpty()) {
            EXPECT_FALSE(result.NotInThisBuild()) << guid.toStdString();
            continue;
        }
        EXPECT_EQ(result.Outcome, TCommandOutcome::PackageAbsent) << guid.toStdString();
        EXPECT_TRUE(result.Message.contains(command->GetPackageFileName()));
        ++notInBuild;
    }
    // Guards against a loop that skipped everything: at least one package has to be absent for the
    // checks above to have run.
    EXPECT_GT(notInBuild, 0);
    EXPECT_EQ(TPackage::LoadedPackages(), before);
    // Runs what the start-up command left for idle time while the registry and the setup object
    // still exist, so that nothing is carried over into the next test.
    TIdleExecutor::RunPending();
}

TEST(StartUpDashboard, FollowsTheDenialsOfTheTwoDashboards)
{
    struct Case {
        bool PayrollDenied;
        bool LeaveDenied;
        QString Opens;
    };
    const std::vector<Case> cases {
        { false, false, PayrollCommand::PayrollDashboard },
        { false, true, PayrollCommand::PayrollDashboard },
        { true, false, PayrollCommand::LeaveDashboard },
        { true, true, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Opens.toStdString());
        // The rights asked for are denials, so holding one closes a dashboard. With only the
        // payroll denial held the choice falls to the leave dashboard; with both held it is an
        // empty name.
        const TUserHoldsRight holds = [&](const QString& right) {
            return (right == PayrollCommand::DenyPayrollDashboard && c.PayrollDenied) || (right == PayrollCommand::DenyLeaveDashboard && c.LeaveDenied);
        };
        EXPECT_EQ(StartUpDashboardCommand(holds), c.Opens);

        // Through the start-up command: nothing opens until the loop is idle.
        TCommandRegistry r;
        QStringList opened;
        auto app = std::make_shared<TInterfacedObject>();
        TSetupCommands_Payroll setup(r, holds, [&](const QString& guid, const IInterfacePtr& a) {
            EXPECT_EQ(a, app);
            opened << guid;
            return TCommandResult {};
        });
        EXPECT_EQ(r.Execute(PayrollCommand::StartUpDashboard, app).Outcome, TCommandOutcome::Done);
        EXPECT_TRUE(opened.isEmpty());
        TIdleExecutor::RunPending();
        // With both dashboards denied the opener must not be called at all, so the expected list
        // has no entries; a list holding one empty name would differ from it.
        EXPECT_EQ(opened, c.Opens.isEmpty() ? QStringList {} : QStringList { c.Opens });
    }
    // No right check given: nothing is denied.
    EXPECT_EQ(StartUpDashboardCommand({}), PayrollCommand::PayrollDashboard);
}

} // namespace
