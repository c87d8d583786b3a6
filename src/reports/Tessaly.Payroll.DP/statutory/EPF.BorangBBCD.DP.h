#pragma once
// EPF Borang BBCD, the covering form of a Borang A payment.

#include "Payroll.Statutory.DP.h"

class TDP_EPF_BorangBBCD : public TDP_SubmissionParameters {
protected:
    void CreateParams(TDataProcessorParams& params) override;
};
