#pragma once
// Points of every pay run: where a test may hold it (after the run has taken
// its month and its employees and loaded what concerns the whole run, before
// it reads its first employees and computes and writes), where a screen
// hears how many employees are done, how many employees a run reads at a
// time (a test sets fewer, to run a few employees over several batches) and
// how many threads compute them. Process-wide and empty (or the standing
// batch and threads) by default; set for a scope (TScoped, TScopedProgress,
// TScopedEmployeesPerLoad, TScopedWorkers). Tessaly.Payroll.TwoUsers.Test
// holds a run at its point while another user writes.

#include <functional>

class TPayRunHooks {
public:
    using THook = std::function<void(int64_t prKey)>;

    // Called by the run with its key; nothing when no hook is set.
    static void AfterLoad(int64_t prKey);
    static void SetAfterLoad(THook hook);

    // Called by the run as it computes its employees (done of total), on
    // the thread the run runs on; nothing when no hook is set.
    using TProgressHook = std::function<void(int done, int total)>;
    static void Progress(int done, int total);
    static void SetProgress(TProgressHook hook);
    class TScopedProgress {
    public:
        explicit TScopedProgress(TProgressHook hook) { SetProgress(std::move(hook)); }
        ~TScopedProgress() { SetProgress(nullptr); }
        TScopedProgress(const TScopedProgress&) = delete;
        TScopedProgress& operator=(const TScopedProgress&) = delete;
    };

    // How many employees a run reads its input for at a time.
    static constexpr int kEmployeesPerLoad = 1000;
    static int EmployeesPerLoad();
    class TScopedEmployeesPerLoad {
    public:
        explicit TScopedEmployeesPerLoad(int employees);
        ~TScopedEmployeesPerLoad();
        TScopedEmployeesPerLoad(const TScopedEmployeesPerLoad&) = delete;
        TScopedEmployeesPerLoad& operator=(const TScopedEmployeesPerLoad&) = delete;

    private:
        int FPrevious;
    };

    // How many threads compute a run's employees while the run's own thread
    // reads and writes: two where the process may run on more than one core,
    // else none (the run's thread computes them between its writes).
    static int Workers();
    class TScopedWorkers {
    public:
        explicit TScopedWorkers(int workers);
        ~TScopedWorkers();
        TScopedWorkers(const TScopedWorkers&) = delete;
        TScopedWorkers& operator=(const TScopedWorkers&) = delete;

    private:
        int FPrevious;
    };

    // Sets the hook for a scope.
    class TScoped {
    public:
        explicit TScoped(THook hook) { SetAfterLoad(std::move(hook)); }
        ~TScoped() { SetAfterLoad(nullptr); }
        TScoped(const TScoped&) = delete;
        TScoped& operator=(const TScoped&) = delete;
    };
};
