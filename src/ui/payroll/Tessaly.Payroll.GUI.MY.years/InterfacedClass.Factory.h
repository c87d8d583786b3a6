#pragma once
// The one presenter class of a year's pay-sheet package: its registration
// unit puts the class here when the package loads and takes it out when it
// unloads. Each package compiles its own slot, so two packages loaded at
// once never see each other's class.

#include <functional>

#include "Errors.h"
#include "PaySheet.MVP.h"

class TInterfacedClassFactory {
public:
    using TCreate = std::function<std::shared_ptr<TPaySheetPresenter>(int64_t payrollKey, const QString& code)>;

    template <class T>
    static void Register()
    {
        Register([](int64_t payrollKey, const QString& code) {
            auto presenter = std::make_shared<T>(payrollKey, code);
            presenter->Build();
            return presenter;
        });
    }
    // The slot must be empty to register and full to unregister.
    static void Register(TCreate create);
    static void UnRegister();
    static bool Registered();
    // A new presenter of the registered class; refused when none is.
    static std::shared_ptr<TPaySheetPresenter> New(int64_t payrollKey, const QString& code);
};
