#pragma once
// The factory of the 2017 statute year: the rules valid for pay years from 2017
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2017 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2017(int year)
        : TPayrollProcessorFactory_MY(2017, year)
    {
    }
};
