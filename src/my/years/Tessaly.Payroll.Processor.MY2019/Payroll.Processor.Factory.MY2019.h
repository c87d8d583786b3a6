#pragma once
// The factory of the 2019 statute year: the rules valid for pay years from 2019
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2019 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2019(int year)
        : TPayrollProcessorFactory_MY(2019, year)
    {
    }
};
