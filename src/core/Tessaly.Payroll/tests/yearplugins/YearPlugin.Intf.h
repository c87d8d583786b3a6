#pragma once
// What the stand-in statute-year plug-ins of the loader tests hand out: a
// factory that tells which plug-in made it and for which year it was asked.
// It lives in a shared library so that its type is one across modules.

#include "Payroll.Intf.h"

class ITestYearFactory : public virtual IPayrollProcessorFactory {
public:
    ~ITestYearFactory() override;
    virtual int PluginYear() const = 0;
    virtual int RequestedYear() const = 0;
};
