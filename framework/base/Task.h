#pragma once
// Work that runs on a thread of the pool while the interface goes on: a task
// with cooperative cancellation, and the post of procedures back to the
// interface thread.
//
// Cancellation is a request, never a kill: the task's token is marked and
// the task raises ECancelled at the next point that checks it. Procedures
// posted to the interface thread run there one after another in the order
// posted; Wait runs one there and returns when it has finished, with what it
// raised raised again on the caller's thread.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "Errors.h"

class QObject;

// The stop of a task its user asked for.
class ECancelled : public Exception {
public:
    ECancelled();
};

class TCancelToken {
public:
    void Cancel() { FCancelled = true; }
    bool IsCancelled() const { return FCancelled; }
    // Raises ECancelled once the task was asked to stop.
    void Check() const;

private:
    std::atomic<bool> FCancelled { false };
};
using TCancelTokenPtr = std::shared_ptr<TCancelToken>;

// One task on the application's thread pool.
class TBackgroundTask {
public:
    // Starts the body on a thread of the pool and returns at once. The body
    // is handed the task's token; what it raises is its own affair (a body
    // reports its errors itself).
    static std::shared_ptr<TBackgroundTask> Start(std::function<void(const TCancelToken&)> body);

    void Cancel() { FToken->Cancel(); }
    const TCancelTokenPtr& Token() const { return FToken; }
    bool Finished() const;
    // Blocks until the body has returned; false when the time ran out.
    bool WaitFinished(int timeoutMs = -1) const;

private:
    TCancelTokenPtr FToken = std::make_shared<TCancelToken>();
    mutable std::mutex FLock;
    mutable std::condition_variable FDone;
    bool FFinished = false;
};
using TBackgroundTaskPtr = std::shared_ptr<TBackgroundTask>;

// Where a task hands work to the interface thread.
class IUIThread {
public:
    virtual ~IUIThread() = default;
    // Runs the procedure later on the interface thread; returns at once.
    virtual void Post(std::function<void()> procedure) = 0;
    // Runs the procedure on the interface thread and returns when it has
    // finished; run directly when called there.
    virtual void Wait(std::function<void()> procedure) = 0;
};
using IUIThreadPtr = std::shared_ptr<IUIThread>;

// The interface thread of a Qt object (a window): procedures go through its
// event queue and are dropped once the object is gone.
class TQtUIThread final : public IUIThread {
public:
    explicit TQtUIThread(QObject* context);
    ~TQtUIThread() override;
    void Post(std::function<void()> procedure) override;
    void Wait(std::function<void()> procedure) override;

private:
    struct TContext;
    std::unique_ptr<TContext> FContext;
};

// An interface thread for programs without an event loop (tests, tools):
// the thread that calls Run takes the posted procedures in order.
class TQueuedUIThread final : public IUIThread {
public:
    void Post(std::function<void()> procedure) override;
    void Wait(std::function<void()> procedure) override;
    // Runs posted procedures until done() holds after one of them (or
    // before the first), or the time runs out; false then.
    bool RunUntil(const std::function<bool()>& done, int timeoutMs = 30000);
    // Runs what is queued now.
    void RunPending();

private:
    std::mutex FLock;
    std::condition_variable FQueued;
    std::deque<std::function<void()>> FQueue;
};
