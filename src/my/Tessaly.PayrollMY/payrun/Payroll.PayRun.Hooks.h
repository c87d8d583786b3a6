#pragma once
// Points of every pay run: where a test may hold it (after the run has taken
// its month and its employees and loaded what it pays, before it computes
// and writes), and where a screen hears how many employees are done.
// Process-wide and empty by default; set for a scope (TScoped,
// TScopedProgress).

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

    // Sets the hook for a scope.
    class TScoped {
    public:
        explicit TScoped(THook hook) { SetAfterLoad(std::move(hook)); }
        ~TScoped() { SetAfterLoad(nullptr); }
        TScoped(const TScoped&) = delete;
        TScoped& operator=(const TScoped&) = delete;
    };
};
