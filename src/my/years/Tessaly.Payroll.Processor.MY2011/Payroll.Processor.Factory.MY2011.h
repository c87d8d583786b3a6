#pragma once
// The factory of the 2011 statute year: the rules valid for pay years from 2011
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2011 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2011(int year)
        : TPayrollProcessorFactory_MY(2011, year)
    {
    }
};
