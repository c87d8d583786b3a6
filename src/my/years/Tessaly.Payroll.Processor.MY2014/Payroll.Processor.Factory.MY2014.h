#pragma once
// The factory of the 2014 statute year: the rules valid for pay years from 2014
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2014 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2014(int year)
        : TPayrollProcessorFactory_MY(2014, year)
    {
    }
};
