#pragma once
// The factory of the 2016 statute year: the rules valid for pay years from 2016
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2016 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2016(int year)
        : TPayrollProcessorFactory_MY(2016, year)
    {
    }
};
