/*
 * Runs work on pool threads and carries procedures back to a user-interface thread. A background
 * task gets a cancel token that its body has to check itself, and flags its end under a lock so
 * that others can wait for it. Two UI-thread forms share the Post and Wait pattern: one delivers
 * through a Qt object's event loop, the other through a queue that some thread drains with
 * RunPending or RunUntil. In both, an error raised under Wait is raised again in the waiting
 * thread.
 */
#include "Task.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <chrono>

#include "App.ResStr.h"

ECancelled::ECancelled()
    : Exception(LoadResString(rc_OperationCancelled))
{
}

void TCancelToken::Check() const
{
    if (FCancelled)
        throw ECancelled();
}

std::shared_ptr<TBackgroundTask> TBackgroundTask::Start(std::function<void(const TCancelToken&)> body)
{
    auto task = std::make_shared<TBackgroundTask>();
    // The closure holds the task, so it lives until the body has ended even if the caller drops
    // its pointer.
    QThreadPool::globalInstance()->start([task, body = std::move(body)] {
        try {
            body(*task->FToken);
        } catch (...) {
            // The body reports its own errors; nothing may leave the pool's thread.
        }
        {
            // Reached after a raise too, so a waiter is released however the body ends.
            const std::lock_guard<std::mutex> lock(task->FLock);
            task->FFinished = true;
        }
        task->FDone.notify_all();
    });
    return task;
}

bool TBackgroundTask::Finished() const
{
    const std::lock_guard<std::mutex> lock(FLock);
    return FFinished;
}

bool TBackgroundTask::WaitFinished(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(FLock);
    // A negative timeout waits without limit; 0 only reports the present state.
    if (timeoutMs < 0) {
        FDone.wait(lock, [this] { return FFinished; });
        return true;
    }
    return FDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return FFinished; });
}

struct TQtUIThread::TContext {
    // Becomes null when the object is destroyed, after which Post and Wait drop their procedures
    // without running them.
    QPointer<QObject> Object;
};

TQtUIThread::TQtUIThread(QObject* context)
    : FContext(std::make_unique<TContext>())
{
    FContext->Object = context;
}

// Defined here, where TContext is complete, as the unique_ptr needs that to delete it.
TQtUIThread::~TQtUIThread() = default;

void TQtUIThread::Post(std::function<void()> procedure)
{
    if (QObject* o = FContext->Object.data())
        QMetaObject::invokeMethod(o, std::move(procedure), Qt::QueuedConnection);
}

void TQtUIThread::Wait(std::function<void()> procedure)
{
    QObject* o = FContext->Object.data();
    if (!o)
        return;
    // A blocking queued call to the current thread would wait for itself, so the procedure runs
    // directly.
    if (QThread::currentThread() == o->thread()) {
        procedure();
        return;
    }
    std::exception_ptr raised;
    QMetaObject::invokeMethod(
        o,
        [&] {
            try {
                procedure();
            } catch (...) {
                // Kept and raised again by the waiting thread, because an exception must not pass
                // through Qt's event loop.
                raised = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (raised)
        std::rethrow_exception(raised);
}

void TQueuedUIThread::Post(std::function<void()> procedure)
{
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FQueue.push_back(std::move(procedure));
    }
    FQueued.notify_all();
}

void TQueuedUIThread::Wait(std::function<void()> procedure)
{
    std::mutex doneLock;
    std::condition_variable doneSignal;
    bool done = false;
    std::exception_ptr raised;
    // Another thread has to drain the queue: calling Wait on the draining thread blocks for good.
    Post([&] {
        try {
            procedure();
        } catch (...) {
            raised = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> lock(doneLock);
            done = true;
        }
        doneSignal.notify_all();
    });
    std::unique_lock<std::mutex> lock(doneLock);
    doneSignal.wait(lock, [&] { return done; });
    if (raised)
        std::rethrow_exception(raised);
}

void TQueuedUIThread::RunPending()
{
    for (;;) {
        std::function<void()> next;
        {
            const std::lock_guard<std::mutex> lock(FLock);
            if (FQueue.empty())
                return;
            next = std::move(FQueue.front());
            FQueue.pop_front();
        }
        // Runs with the lock released, so a procedure may post more; those run in this same call.
        next();
    }
}

bool TQueuedUIThread::RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Checked before each procedure, so reaching the goal leaves the rest queued. A change made
    // elsewhere is noticed only after the next procedure or at the timeout, which answers false.
    while (!done()) {
        std::function<void()> next;
        {
            std::unique_lock<std::mutex> lock(FLock);
            // The deadline ends only the waiting: with a timeout of 0, procedures already queued
            // still run before false is returned.
            if (!FQueued.wait_until(lock, until, [this] { return !FQueue.empty(); }))
                return false;
            next = std::move(FQueue.front());
            FQueue.pop_front();
        }
        next();
    }
    return true;
}
