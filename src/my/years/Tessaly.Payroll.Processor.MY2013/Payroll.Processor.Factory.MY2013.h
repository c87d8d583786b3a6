#pragma once
// The factory of the 2013 statute year: the rules valid for pay years from 2013
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2013 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2013(int year)
        : TPayrollProcessorFactory_MY(2013, year)
    {
    }
};
