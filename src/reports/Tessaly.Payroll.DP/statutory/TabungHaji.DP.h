#pragma once
// The month's pilgrims' fund deductions per employee: the deduction list of
// type 3.

#include "PTPTN.DP.h"

class TDP_TabungHaji : public TDP_PTPTN {
protected:
    int DeductionType() const override { return 3; }
};
