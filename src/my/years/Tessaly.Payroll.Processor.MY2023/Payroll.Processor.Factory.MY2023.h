#pragma once
// The factory of the 2023 statute year: the rules valid for pay years from 2023
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2023 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2023(int year)
        : TPayrollProcessorFactory_MY(2023, year)
    {
    }
};
