#pragma once
// The factory of the 2015 statute year: the rules valid for pay years from 2015
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2015 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2015(int year)
        : TPayrollProcessorFactory_MY(2015, year)
    {
    }
};
