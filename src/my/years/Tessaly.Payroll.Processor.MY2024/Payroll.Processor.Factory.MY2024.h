#pragma once
// The factory of the 2024 statute year: the rules valid for pay years from 2024
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2024 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2024(int year)
        : TPayrollProcessorFactory_MY(2024, year)
    {
    }
};
