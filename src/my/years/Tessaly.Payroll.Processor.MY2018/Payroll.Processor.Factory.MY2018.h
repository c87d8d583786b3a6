#pragma once
// The factory of the 2018 statute year: the rules valid for pay years from 2018
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2018 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2018(int year)
        : TPayrollProcessorFactory_MY(2018, year)
    {
    }
};
