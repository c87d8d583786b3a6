#pragma once
// Work put off until the event loop is idle: a command that must not run in
// the middle of another (opening the start-up dashboard while the main window
// is still being built) is queued here and runs once the loop has finished
// what it was doing. Everything runs on the thread of the event loop.

#include <functional>

class TIdleExecutor {
public:
    // Queues the procedure; it runs once, after the work already queued.
    // With an application object running, the event loop runs it when idle;
    // otherwise it waits for RunPending.
    static void Execute(std::function<void()> proc);

    // Runs what is queued now, in order, including what those procedures
    // queue themselves; a procedure that raises is reported and the rest
    // still run. Answers how many ran.
    static int RunPending();
    static int PendingCount();
};
