#pragma once
// The factory of the 2020 statute year: the rules valid for pay years from 2020
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2020 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2020(int year)
        : TPayrollProcessorFactory_MY(2020, year)
    {
    }
};
