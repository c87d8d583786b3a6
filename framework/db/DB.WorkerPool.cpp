/*
 * Runs posted tasks on a fixed number of threads, each with a connection it opens and closes
 * itself. Post blocks while the queue is full, and Wait blocks until nothing is queued or running,
 * then raises the first failure. One lock guards the shared state, and one condition serves every
 * kind of waiter, which is why changes wake all of them.
 */
#include "DB.WorkerPool.h"

#include <algorithm>

TDBWorkerPool::TDBWorkerPool(int workers, int queueLength, TConnect connect)
    : FQueueLength(size_t(std::max(1, queueLength)))
    , FConnect(std::move(connect))
{
    const int n = std::max(1, workers);
    FThreads.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        FThreads.emplace_back([this] { Work(); });
}

TDBWorkerPool::~TDBWorkerPool()
{
    {
        // Everything posted is finished before the threads are told to stop.
        std::unique_lock g(FLock);
        FChanged.wait(g, [this] { return FQueue.empty() && FRunning == 0; });
        FStopping = true;
    }
    FChanged.notify_all();
    for (auto& t : FThreads)
        t.join();
}

void TDBWorkerPool::Post(TTask task)
{
    {
        std::unique_lock g(FLock);
        FChanged.wait(g, [this] { return FQueue.size() < FQueueLength; });
        FQueue.push_back(std::move(task));
        FPeakQueued = std::max(FPeakQueued, int(FQueue.size()));
    }
    FChanged.notify_all();
}

void TDBWorkerPool::Wait()
{
    std::vector<std::exception_ptr> failures;
    {
        std::unique_lock g(FLock);
        FChanged.wait(g, [this] { return FQueue.empty() && FRunning == 0; });
        // Taking the failures out lets the next Wait start afresh; those after the first are
        // discarded.
        failures.swap(FFailures);
    }
    if (!failures.empty())
        std::rethrow_exception(failures.front());
}

int TDBWorkerPool::PeakQueued() const
{
    std::lock_guard g(FLock);
    return FPeakQueued;
}

int TDBWorkerPool::PeakRunning() const
{
    std::lock_guard g(FLock);
    return FPeakRunning;
}

void TDBWorkerPool::Work()
{
    IDBConnectionPtr connection;
    // A worker without a connection still takes tasks and records this error for each; otherwise
    // the queue might never empty and Wait would hang.
    std::exception_ptr unopened;
    try {
        connection = FConnect();
    } catch (...) {
        unopened = std::current_exception();
    }
    for (;;) {
        TTask task;
        {
            std::unique_lock g(FLock);
            FChanged.wait(g, [this] { return FStopping || !FQueue.empty(); });
            // Woken with an empty queue means stopping.
            if (FQueue.empty())
                break;
            task = std::move(FQueue.front());
            FQueue.pop_front();
            // Counted under the same lock as the removal, so Wait cannot mistake a task just taken
            // for finished work.
            ++FRunning;
            FPeakRunning = std::max(FPeakRunning, FRunning);
        }
        FChanged.notify_all();
        std::exception_ptr failure = unopened;
        if (!failure) {
            try {
                task(connection);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        {
            std::lock_guard g(FLock);
            if (failure)
                FFailures.push_back(failure);
            --FRunning;
        }
        FChanged.notify_all();
    }
    if (connection)
        connection->Close();
}
