// The background task and the interface thread: a cancelled task stops at
// its next check, posts arrive in order, a waited procedure's error reaches
// the task.

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <thread>

#include "Task.h"

// The two flags fix the interleaving: the task passes its first check, sets started and spins
// until release, so the cancel always lands between the two checks and checksPassed ends at 1.
TEST(BackgroundTask, StopsAtTheNextCheckAfterCancel)
{
    TQueuedUIThread ui;
    std::atomic<bool> started { false }, release { false };
    QString outcome;
    int checksPassed = 0;
    const auto task = TBackgroundTask::Start([&](const TCancelToken& token) {
        try {
            token.Check();
            ++checksPassed;
            started = true;
            while (!release)
                std::this_thread::yield();
            token.Check();
            ++checksPassed;
            outcome = QStringLiteral("ran to the end");
        } catch (const ECancelled& e) {
            outcome = e.Message();
        }
    });
    while (!started)
        std::this_thread::yield();
    // Cancel has to come before release, or the task could leave its loop and pass the second
    // check uncancelled.
    task->Cancel();
    release = true;
    // checksPassed and outcome are plain variables written by the task, so they are read only once
    // it has finished.
    ASSERT_TRUE(task->WaitFinished(10000));
    EXPECT_EQ(checksPassed, 1);
    EXPECT_EQ(outcome, QStringLiteral("Operation cancelled."));
    EXPECT_TRUE(task->Finished());
}

TEST(QueuedUIThread, PostsRunInOrderAndAWaitedErrorReachesTheTask)
{
    TQueuedUIThread ui;
    QStringList seen;
    QString caught;
    std::atomic<bool> over { false };
    const auto task = TBackgroundTask::Start([&](const TCancelToken&) {
        // i is captured by value because the posted procedure may run after the loop has moved on.
        for (int i = 1; i <= 3; ++i)
            ui.Post([&, i] { seen << QString::number(i); });
        try {
            ui.Wait([&] {
                seen << QStringLiteral("waited");
                throw EUserError(QStringLiteral("refused on the interface thread"));
            });
        } catch (const EUserError& e) {
            caught = e.Message();
        }
        // Posted last, so over turns true only after the earlier procedures have filled seen.
        ui.Post([&] { over = true; });
    });
    ASSERT_TRUE(ui.RunUntil([&] { return over.load(); }, 10000));
    task->WaitFinished();
    EXPECT_EQ(seen.join(u','), QStringLiteral("1,2,3,waited"));
    EXPECT_EQ(caught, QStringLiteral("refused on the interface thread"));
}
