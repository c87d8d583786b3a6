// Presenters and commands, without a QApplication.

#include <gtest/gtest.h>

#include "MVP.h"

namespace {

class TMVPTestSelection : public TInterfacedObject {
public:
    QString Name = QStringLiteral("client module");
};

// Writes its name to the log when its own clean-up runs, so the log shows the order in which
// presenters close. The log is held by reference and must outlive the presenter; each test
// declares it first for that reason.
class TMVPTestPresenter : public TMVPPresenter {
public:
    TMVPTestPresenter(QString name, QStringList& log)
        : TMVPPresenter(TMVPModel::New(std::make_shared<TMVPTestSelection>()), TMVPView::New(nullptr))
        , FName(std::move(name))
        , FLog(log)
    {
    }

protected:
    void BeforeDestruction() override { FLog << FName; }

private:
    QString FName;
    QStringList& FLog;
};

TEST(MVPTest, CommandsReachTheirPresenterWithoutKeepingItAlive)
{
    QStringList log;
    auto presenter = std::make_shared<TMVPTestPresenter>("doc", log);
    IInterfacePtr seen;
    std::weak_ptr<IMVPCommand> weakSelf;
    // The command owns this lambda, so capturing the command by shared_ptr would make a cycle that
    // never frees it. The weak pointer is filled after AddCommand returns, which is early enough
    // because the lambda runs only in Execute.
    auto save = presenter->AddCommand(std::make_shared<TMVPCommand_Proc>("Entry.Save", [&] { seen = weakSelf.lock()->GetSelection(); }));
    weakSelf = save;
    ASSERT_EQ(presenter->FindCommand("Entry.Save"), save);
    EXPECT_EQ(presenter->FindCommand("entry.save"), nullptr); // IDs are exact text

    save->Execute();
    EXPECT_EQ(seen, presenter->GetModel()->GetSelection());
    EXPECT_EQ(save->GetPresenter(), presenter);

    // A command held elsewhere (a bound button) does not keep the screen alive.
    std::weak_ptr<TMVPTestPresenter> gone = presenter;
    // Drops the only strong reference to the presenter. The command lives on through save, and
    // from then on answers null for its presenter and selection.
    presenter.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(save->GetPresenter(), nullptr);
    EXPECT_EQ(save->GetSelection(), nullptr);
}

// The tree is doc over master and second, with page under master. Closing takes the last child
// first: second, then master, which closes page before cleaning up itself, and doc at the end.
TEST(MVPTest, CloseClosesChildrenLastFirstAndRunsOwnCleanUpLast)
{
    QStringList log;
    auto doc = std::make_shared<TMVPTestPresenter>("doc", log);
    auto master = std::make_shared<TMVPTestPresenter>("master", log);
    auto page = std::make_shared<TMVPTestPresenter>("page", log);
    master->GetPresenters().Add(page);
    doc->GetPresenters().Add(master);
    doc->GetPresenters().Add(std::make_shared<TMVPTestPresenter>("second", log));
    doc->AddCommand(std::make_shared<TMVPCommand>("Entry.Edit"));

    doc->Close();
    EXPECT_EQ(log, QStringList({ "second", "page", "master", "doc" }));
    EXPECT_TRUE(doc->IsClosed() && master->IsClosed());
    EXPECT_EQ(doc->GetPresenters().Count(), 0);
    EXPECT_EQ(doc->GetCommands().Count(), 0);
    doc->Close(); // once only
    EXPECT_EQ(log.size(), 4);
}

TEST(MVPTest, PresenterListAddsFindsAndDeletes)
{
    QStringList log;
    auto doc = std::make_shared<TMVPTestPresenter>("doc", log);
    auto a = std::make_shared<TMVPTestPresenter>("a", log);
    auto b = std::make_shared<TMVPTestPresenter>("b", log);
    auto& list = doc->GetPresenters();
    EXPECT_EQ(list.Add(a), 0);
    EXPECT_EQ(list.Add(b), 1);
    EXPECT_EQ(list.Item(1), b);
    EXPECT_EQ(list.IndexOf(b), 1);
    // Removing index 0 moves b from 1 to 0, so index 1 is then out of range.
    list.Delete(0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0), b);
    EXPECT_EQ(list.IndexOf(a), -1);
    EXPECT_THROW(list.Item(1), EArgumentOutOfRange);
    EXPECT_THROW(list.Delete(-1), EArgumentOutOfRange);
}

// Subscribers hear of real changes only. Disabling counts 1, repeating it or setting the same text
// adds nothing, and enabling makes 2; after Unsubscribe a new text leaves it at 2.
TEST(MVPTest, DisabledCommandsDoNothingAndChangesAreAnnounced)
{
    int runs = 0;
    int changes = 0;
    auto cmd = std::make_shared<TMVPCommand_Proc>("Recalc", [&] { ++runs; }, "Recalculate");
    const int token = cmd->Subscribe([&] { ++changes; });
    cmd->SetEnabled(false);
    cmd->Execute();
    EXPECT_EQ(runs, 0);
    cmd->SetEnabled(false); // no change, no notice
    cmd->SetText("Recalculate");
    EXPECT_EQ(changes, 1);
    cmd->SetEnabled(true);
    cmd->Execute();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(changes, 2);
    cmd->Unsubscribe(token);
    cmd->SetText("Again");
    EXPECT_EQ(changes, 2);
}

TEST(MVPTest, BatchRunsInOrderSkipsDisabledAndStopsAtAnError)
{
    QStringList ran;
    // The id is captured by copy because the lambda outlives this call, while ran is shared by
    // reference so that all steps write to one list.
    auto step = [&](const QString& id) { return std::make_shared<TMVPCommand_Proc>(id, [&ran, id] { ran << id; }); };
    auto off = step("off");
    off->SetEnabled(false);
    auto failing = std::make_shared<TMVPCommand_Proc>("fail", [&] {
        ran << "fail";
        throw EUserError("stop");
    });
    // A disabled step is passed over without ending the batch, so "two" still runs.
    TCommand_Batch ok("batch", { step("one"), off, step("two") });
    ok.Execute();
    EXPECT_EQ(ran, QStringList({ "one", "two" }));

    ran.clear();
    auto batch = std::make_shared<TCommand_Batch>("batch", std::vector<IMVPCommandPtr> { step("one"), failing, step("two") });
    // The step's exception leaves Execute unchanged in type, and "two" after it never runs.
    EXPECT_THROW(batch->Execute(), EUserError);
    EXPECT_EQ(ran, QStringList({ "one", "fail" }));
}

TEST(MVPTest, ProxyLetsGoOfItsTarget)
{
    auto target = std::make_shared<TMVPTestSelection>();
    auto proxy = TProxyObject::New(target);
    EXPECT_EQ(proxy->GetTarget(), target);
    // The proxy does not own its target: once the last strong reference goes, GetTarget answers
    // null instead of a dangling pointer.
    target.reset();
    EXPECT_EQ(proxy->GetTarget(), nullptr);
}

} // namespace
