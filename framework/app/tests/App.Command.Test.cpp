// The command registry and the idle executor: commands are found by GUID in
// any letter case, running one never raises (a missing package or export, a
// raising command are outcomes), and deferred work runs once, in order.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include "App.Command.h"
#include "App.IdleExecutor.h"
#include "Errors.h"
#include "Package.h"

namespace {

// The package the tests below really load. Of its GUIDs, one runs, one raises "the ledger is
// locked", and the last has no export behind it.
const QString kFixturePackage = QStringLiteral("fw_app.CommandFixture.bpl");
const QString kRuns = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
const QString kRaises = QStringLiteral("{11111111-2222-3333-4444-666666666666}");
const QString kNotExported = QStringLiteral("{11111111-2222-3333-4444-777777777777}");

TEST(CommandRegistry, FindsByGuidInAnyCaseKeepsOrderAndRefusesDuplicates)
{
    TCommandRegistry r;
    // Added in small letters on purpose: the GUID must come back in capitals from GetGuid and
    // still be found by Caption.
    r.Add(std::make_shared<TCommand_Nop>("{0f6adfa6-bb25-4ef2-8613-38e9ec7d8cfe}"), "Human Resource");
    r.Add(std::make_shared<TCommand_Package_FormSet>("{A98810CD-9158-4128-9356-0A209D7F2C34}", "Tessaly.HRCommand.bpl"));
    r.Add(std::make_shared<TCommand_Package_Report>("{BA0CFC26-3D6F-41E0-B11C-1295518A43C5}", "Tessaly.HRCommand.bpl"));

    ASSERT_EQ(r.Count(), 3);
    EXPECT_EQ(r.Commands()[0]->GetGuid(), "{0F6ADFA6-BB25-4EF2-8613-38E9EC7D8CFE}");
    EXPECT_EQ(r.Commands()[2]->GetKind(), TCommandKind::Report);
    // The reverse case, added in capitals and looked up in small letters.
    ASSERT_NE(r.Find("{a98810cd-9158-4128-9356-0a209d7f2c34}"), nullptr);
    EXPECT_EQ(r.Find("{A98810CD-9158-4128-9356-0A209D7F2C34}")->GetKind(), TCommandKind::FormSet);
    EXPECT_EQ(r.Caption("{0F6ADFA6-BB25-4EF2-8613-38E9EC7D8CFE}"), "Human Resource");
    EXPECT_EQ(r.Caption("{A98810CD-9158-4128-9356-0A209D7F2C34}"), "");

    // The same GUID as the first command, which was added in small letters, so duplicates are
    // judged without regard to letter case. The refused command must leave the count as it was.
    EXPECT_THROW(r.Add(std::make_shared<TCommand_Nop>("{0F6ADFA6-BB25-4EF2-8613-38E9EC7D8CFE}")), EDuplicateKey);
    EXPECT_EQ(r.Count(), 3);

    // Removing and adding again puts the command last.
    EXPECT_TRUE(r.Remove("{0f6adfa6-bb25-4ef2-8613-38e9ec7d8cfe}"));
    // The first removal took the command whichever case it was named in, so a second finds nothing
    // and answers false instead of raising.
    EXPECT_FALSE(r.Remove("{0F6ADFA6-BB25-4EF2-8613-38E9EC7D8CFE}"));
    r.Add(std::make_shared<TCommand_Package>("{0F6ADFA6-BB25-4EF2-8613-38E9EC7D8CFE}", "Tessaly.PayrollCommand.bpl"));
    EXPECT_EQ(r.Commands().back()->GetPackageFileName(), "Tessaly.PayrollCommand.bpl");
}

TEST(CommandRegistry, ExportNameIsMadeOfTheGuidsDigits)
{
    // Braces and hyphens are dropped and letters raised to capitals, so a GUID with or without
    // braces gives the same export name. A package's exports must be spelled this way to be found.
    EXPECT_EQ(CommandExportName("{e0653098-62d0-4a0c-9cbb-b0ffa3ab497c}"), "Command_E065309862D04A0C9CBBB0FFA3AB497C");
    EXPECT_EQ(CommandExportName("E0653098-62D0-4A0C-9CBB-B0FFA3AB497C"), "Command_E065309862D04A0C9CBBB0FFA3AB497C");
}

// Registers one command for each way a run can end without doing its work, then checks the
// outcome, the flag and the message of each. The unknown GUID in the table is deliberately not
// registered here.
TEST(CommandRegistry, RunningACommandNeverRaisesAndSaysWhyNothingRan)
{
    TCommandRegistry r;
    r.Add(std::make_shared<TCommand_Nop>("{00000000-0000-0000-0000-00000000000A}"));
    r.Add(std::make_shared<TCommand_Package>("{00000000-0000-0000-0000-00000000000B}", "Tessaly.NotInThisBuild.bpl"));
    r.Add(std::make_shared<TCommand_Package_Report>(kNotExported, kFixturePackage));
    r.Add(std::make_shared<TCommand_Package>(kRaises, kFixturePackage));
    // The two actions differ only in the exception type: EUserError ends as Failed, while
    // ENotInThisBuild ends as ScreenAbsent and sets NotInThisBuild.
    r.Add(std::make_shared<TCommand_Action>("{00000000-0000-0000-0000-00000000000C}", [](TCommandCall&) { throw EUserError("no company is open"); }));
    r.Add(std::make_shared<TCommand_Action>("{00000000-0000-0000-0000-00000000000D}", [](TCommandCall&) { throw ENotInThisBuild("X.Form is not in this build."); }));

    struct Case {
        QString Guid;
        TCommandOutcome Outcome;
        bool NotInThisBuild;
        // A part of the message, not the whole text, so wording around it may change without
        // breaking the table.
        QString MessageHas;
    };
    const std::vector<Case> cases {
        { "{00000000-0000-0000-0000-0000000000FF}", TCommandOutcome::Unknown, true, "not registered" },
        { "{00000000-0000-0000-0000-00000000000A}", TCommandOutcome::Nothing, false, "" },
        { "{00000000-0000-0000-0000-00000000000B}", TCommandOutcome::PackageAbsent, true, "Tessaly.NotInThisBuild.bpl" },
        { kNotExported, TCommandOutcome::ExportAbsent, true, "does not implement command {11111111-2222-3333-4444-777777777777}" },
        { kRaises, TCommandOutcome::Failed, false, "the ledger is locked" },
        { "{00000000-0000-0000-0000-00000000000C}", TCommandOutcome::Failed, false, "no company is open" },
        // It ran, but what it opens is not served: told as not in this build.
        { "{00000000-0000-0000-0000-00000000000D}", TCommandOutcome::ScreenAbsent, true, "X.Form is not in this build." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Guid.toStdString());
        TCommandResult result;
        // Execute must turn every exception into a result; one that escapes fails the test here,
        // under the GUID named by the trace.
        ASSERT_NO_THROW(result = r.Execute(c.Guid));
        EXPECT_EQ(result.Outcome, c.Outcome);
        EXPECT_EQ(result.NotInThisBuild(), c.NotInThisBuild);
        EXPECT_TRUE(result.Message.contains(c.MessageHas)) << result.Message.toStdString();
    }
}

TEST(CommandRegistry, APackageCommandLoadsItsPackageOnceAndCallsItsExport)
{
    TCommandRegistry r;
    r.Add(std::make_shared<TCommand_Package>(kRuns.toLower(), kFixturePackage));
    // Packages stay loaded for the whole process, and an earlier test may already have loaded the
    // fixture. What was there before is therefore taken out of the list below, and an empty
    // remainder is accepted.
    const QStringList before = TPackage::LoadedPackages();

    auto app = std::make_shared<TInterfacedObject>();
    EXPECT_EQ(r.Execute(kRuns, app).Outcome, TCommandOutcome::Done);
    EXPECT_EQ(r.Execute(kRuns).Outcome, TCommandOutcome::Done);

    QStringList loaded = TPackage::LoadedPackages();
    for (const QString& p : before)
        loaded.removeAll(p);
    // The command names a ".bpl" file, but the loaded list shows the platform's own ".so" name.
    EXPECT_TRUE(loaded.isEmpty() || loaded == QStringList { "fw_app.CommandFixture.so" }) << loaded.join(',').toStdString();
    // Two runs have passed by now, yet the package counts as loaded once.
    EXPECT_EQ(TPackage::LoadCount(kFixturePackage), 1);
    // The fixture counts its own calls, which shows that both runs reached the export. The count
    // is read before the third run below, which would make it 3.
    auto calls = TPackage(kFixturePackage).Export<int (*)()>("CommandFixtureCalls");
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(calls(), 2);

    // The export sees the command's own spelling of its GUID and the application.
    TCommandCall call { {}, app };
    // Run on the command itself rather than through the registry, because the test needs the call
    // object afterwards. Its GUID starts empty and comes back in capitals, although the command
    // was added in small letters, with the " ran" that the export appends.
    EXPECT_EQ(r.Find(kRuns)->Execute(call).Outcome, TCommandOutcome::Done);
    EXPECT_EQ(call.Guid, kRuns + " ran");
    EXPECT_EQ(call.App, app);
}

TEST(CommandRegistry, AnActionRunsItsExecuteStepAndItsUpdateStepApart)
{
    int executed = 0, updated = 0;
    // Separate counters show that Execute does not also run the update step, nor Update the
    // execute step.
    TCommand_Action action("{00000000-0000-0000-0000-0000000000AC}", [&](TCommandCall&) { ++executed; }, [&](TCommandCall&) { ++updated; });
    TCommandCall call;
    EXPECT_EQ(action.Execute(call).Outcome, TCommandOutcome::Done);
    action.Update(call);
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(updated, 1);
    // An action with neither step is allowed: executing it still answers Done and updating it does
    // nothing.
    TCommand_Action quiet("{00000000-0000-0000-0000-0000000000AD}", {});
    EXPECT_EQ(quiet.Execute(call).Outcome, TCommandOutcome::Done);
    EXPECT_NO_THROW(quiet.Update(call));
}

TEST(IdleExecutor, RunsQueuedWorkOnceInOrderAndKeepsGoingPastAFailure)
{
    // The queue is shared by the whole process, so work left over from another test would spoil
    // the counts below.
    ASSERT_EQ(TIdleExecutor::PendingCount(), 0);
    std::vector<int> order;
    TIdleExecutor::Execute([&] {
        order.push_back(1);
        TIdleExecutor::Execute([&] { order.push_back(4); }); // queued by queued work
    });
    // Raises between two good entries: the one queued after it must still run.
    TIdleExecutor::Execute([&] { throw EUserError("dashboard failed"); });
    TIdleExecutor::Execute([&] { order.push_back(3); });
    TIdleExecutor::Execute({});
    // Four calls were made but three entries wait, as an empty function is not queued.
    EXPECT_EQ(TIdleExecutor::PendingCount(), 3);
    EXPECT_TRUE(order.empty()); // nothing runs while it is queued

    // The three waiting entries and the one queued during the run make 4; the entry that raised
    // counts as well. The nested one goes to the end of the queue, which gives the order 1, 3, 4.
    EXPECT_EQ(TIdleExecutor::RunPending(), 4);
    EXPECT_EQ(order, (std::vector<int> { 1, 3, 4 }));
    EXPECT_EQ(TIdleExecutor::RunPending(), 0);
}

TEST(IdleExecutor, TheEventLoopRunsQueuedWorkWhenIdle)
{
    // QCoreApplication keeps references to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "fw_app.Test";
    char* argv[] = { name, nullptr };
    QCoreApplication app(argc, argv);

    int ran = 0;
    TIdleExecutor::Execute([&] { ++ran; });
    TIdleExecutor::Execute([&] { ++ran; });
    // Queuing must not run the work at once, even with an application present.
    EXPECT_EQ(ran, 0);
    QElapsedTimer t;
    t.start();
    // The loop hands control to Qt until both entries have run; the five-second limit makes a
    // queue that is never served fail the check below instead of hanging the test.
    while (ran < 2 && t.elapsed() < 5000)
        QCoreApplication::processEvents();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(TIdleExecutor::PendingCount(), 0);
}

} // namespace
