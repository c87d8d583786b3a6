/*
 * Keeps the process-wide settings of pay runs in function-local statics, each made on first use.
 * AfterLoad and Progress call their hook, or do nothing while none is set. The two numbers are
 * atomics, which the scope classes swap in on construction and put back on destruction, so nested
 * scopes must end in the reverse order of their start.
 */
#include "Payroll.PayRun.Hooks.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <sched.h>

namespace {
TPayRunHooks::THook& PayRunAfterLoadHook()
{
    static TPayRunHooks::THook hook;
    return hook;
}
} // namespace

void TPayRunHooks::AfterLoad(int64_t prKey)
{
    if (const THook& hook = PayRunAfterLoadHook())
        hook(prKey);
}

void TPayRunHooks::SetAfterLoad(THook hook)
{
    PayRunAfterLoadHook() = std::move(hook);
}

namespace {
// A screen sets the hook while runs of other users' threads may call it.
std::mutex& PayRunProgressLock()
{
    static std::mutex lock;
    return lock;
}
TPayRunHooks::TProgressHook& PayRunProgressHook()
{
    static TPayRunHooks::TProgressHook hook;
    return hook;
}
} // namespace

void TPayRunHooks::Progress(int done, int total)
{
    // Copied under the lock and called after its release, so a hook that is slow or calls
    // SetProgress itself blocks no other thread. A run may therefore still call the old hook just
    // after it was replaced.
    TProgressHook hook;
    {
        const std::lock_guard<std::mutex> guard(PayRunProgressLock());
        hook = PayRunProgressHook();
    }
    if (hook)
        hook(done, total);
}

void TPayRunHooks::SetProgress(TProgressHook hook)
{
    const std::lock_guard<std::mutex> guard(PayRunProgressLock());
    PayRunProgressHook() = std::move(hook);
}

namespace {
std::atomic<int>& PayRunEmployeesPerLoad()
{
    static std::atomic<int> employees { TPayRunHooks::kEmployeesPerLoad };
    return employees;
}
} // namespace

int TPayRunHooks::EmployeesPerLoad()
{
    return PayRunEmployeesPerLoad().load();
}

// Zero or less falls back to the standing batch: 0 gives 1000, 3 gives 3.
TPayRunHooks::TScopedEmployeesPerLoad::TScopedEmployeesPerLoad(int employees)
    : FPrevious(PayRunEmployeesPerLoad().exchange(employees > 0 ? employees : kEmployeesPerLoad))
{
}

TPayRunHooks::TScopedEmployeesPerLoad::~TScopedEmployeesPerLoad()
{
    PayRunEmployeesPerLoad().store(FPrevious);
}

namespace {
// -1: as many as the cores allow.
std::atomic<int>& PayRunWorkers()
{
    static std::atomic<int> workers { -1 };
    return workers;
}

// Counts the cores this process may run on, which can be fewer than the machine has.
int PayRunCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set);
    return int(std::thread::hardware_concurrency());
}
} // namespace

int TPayRunHooks::Workers()
{
    const int set = PayRunWorkers().load();
    if (set >= 0)
        return set;
    // The run reads ahead one batch of employees, so two threads keep up with it.
    return PayRunCores() > 1 ? 2 : 0;
}

TPayRunHooks::TScopedWorkers::TScopedWorkers(int workers)
    : FPrevious(PayRunWorkers().exchange(std::max(0, workers)))
{
}

TPayRunHooks::TScopedWorkers::~TScopedWorkers()
{
    PayRunWorkers().store(FPrevious);
}
