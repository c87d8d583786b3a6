#pragma once
// The factory of the 2008 statute year: the rules valid for pay years from 2008
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2008 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2008(int year)
        : TPayrollProcessorFactory_MY(2008, year)
    {
    }
};
