#pragma once
// Work run in parallel against one company database: a fixed number of
// worker threads, each with a connection of its own that the worker opens
// on its own thread (a connection serves one thread at a time), fed from a
// queue of bounded length. Posting to a full queue waits until a worker
// takes a task, so the queue never holds more than its bound however much
// is posted. A task that raises ends only itself: its worker and connection
// go on with the next task, and Wait raises the first failure once every
// task has ended. A worker whose connection cannot be opened fails each task
// it takes with that error.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "DB.Connection.h"

class TDBWorkerPool {
public:
    using TConnect = std::function<IDBConnectionPtr()>;
    using TTask = std::function<void(const IDBConnectionPtr& connection)>;

    // workers at least 1; queueLength at least 1.
    TDBWorkerPool(int workers, int queueLength, TConnect connect);
    // Waits for the posted tasks (their failures are dropped), then closes
    // the workers' connections and ends the threads.
    ~TDBWorkerPool();
    TDBWorkerPool(const TDBWorkerPool&) = delete;
    TDBWorkerPool& operator=(const TDBWorkerPool&) = delete;

    // Queues the task; waits while the queue is full.
    void Post(TTask task);
    // Waits until every posted task has ended; raises the first failure
    // (and forgets it, with the others).
    void Wait();

    int Workers() const { return int(FThreads.size()); }
    // The most tasks that were ever queued at once, and that ever ran at
    // once (what the bounds held to).
    int PeakQueued() const;
    int PeakRunning() const;

private:
    void Work();

    const size_t FQueueLength;
    TConnect FConnect;
    mutable std::mutex FLock;
    std::condition_variable FChanged;
    std::deque<TTask> FQueue;
    int FRunning = 0;
    int FPeakQueued = 0;
    int FPeakRunning = 0;
    bool FStopping = false;
    std::vector<std::exception_ptr> FFailures;
    std::vector<std::thread> FThreads;
};
