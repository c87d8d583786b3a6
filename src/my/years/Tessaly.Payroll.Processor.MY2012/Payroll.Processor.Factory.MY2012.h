#pragma once
// The factory of the 2012 statute year: the rules valid for pay years from 2012
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2012 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2012(int year)
        : TPayrollProcessorFactory_MY(2012, year)
    {
    }
};
