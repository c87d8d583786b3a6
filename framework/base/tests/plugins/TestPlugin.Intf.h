#pragma once
// The interface the test plug-ins hand out; it lives in a shared library so
// its type is one across modules.

#include "Intf.h"

class ITestGreeter : public virtual IInterface {
public:
    ~ITestGreeter() override;
    virtual QString Greet() const = 0;
};
