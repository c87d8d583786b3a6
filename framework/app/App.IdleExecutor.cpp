/*
 * Queues procedures and drains them in order, either from a zero timer on the application object
 * or by a direct RunPending call. One posted timer serves everything queued before it fires.
 */
#include "App.IdleExecutor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <deque>

namespace {
struct TIdleQueue {
    std::deque<std::function<void()>> Procs;
    bool DrainPosted = false;
};

TIdleQueue& IdleQueue()
{
    static TIdleQueue queue;
    return queue;
}
} // namespace

void TIdleExecutor::Execute(std::function<void()> proc)
{
    if (!proc)
        return;
    auto& q = IdleQueue();
    q.Procs.push_back(std::move(proc));
    if (!q.DrainPosted && QCoreApplication::instance()) {
        q.DrainPosted = true;
        // A zero timer fires once the loop has handled the events waiting now.
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            // Cleared before draining, so work queued by a running procedure can post a fresh
            // timer; if this drain already ran it, that timer finds an empty queue.
            IdleQueue().DrainPosted = false;
            RunPending();
        });
    }
}

int TIdleExecutor::RunPending()
{
    auto& q = IdleQueue();
    int ran = 0;
    while (!q.Procs.empty()) {
        // Taken off the queue before it runs, so a nested RunPending can't run it twice.
        auto proc = std::move(q.Procs.front());
        q.Procs.pop_front();
        ++ran;
        try {
            proc();
        } catch (const std::exception& e) {
            qCritical().noquote() << "Deferred work failed:" << e.what();
        }
    }
    return ran;
}

int TIdleExecutor::PendingCount()
{
    return static_cast<int>(IdleQueue().Procs.size());
}
