#pragma once
// A point of every pay run where a test may hold it: after the run has taken
// its month and its employees and loaded what it pays, before it computes
// and writes. Process-wide and empty by default; a test sets it before it
// starts the runs it holds and clears it after (TPayRunHooks::TScoped).

#include <functional>

class TPayRunHooks {
public:
    using THook = std::function<void(int64_t prKey)>;

    // Called by the run with its key; nothing when no hook is set.
    static void AfterLoad(int64_t prKey);
    static void SetAfterLoad(THook hook);

    // Sets the hook for a scope.
    class TScoped {
    public:
        explicit TScoped(THook hook) { SetAfterLoad(std::move(hook)); }
        ~TScoped() { SetAfterLoad(nullptr); }
        TScoped(const TScoped&) = delete;
        TScoped& operator=(const TScoped&) = delete;
    };
};
