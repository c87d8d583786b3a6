#pragma once
// The factory of the 2009 statute year: the rules valid for pay years from 2009
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2009 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2009(int year)
        : TPayrollProcessorFactory_MY(2009, year)
    {
    }
};
