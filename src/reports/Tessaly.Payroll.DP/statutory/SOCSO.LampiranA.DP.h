#pragma once
// SOCSO Lampiran A, the covering form of a Borang 8A submission.

#include "Payroll.Statutory.DP.h"

class TDP_SOCSO_LampiranA : public TDP_SubmissionParameters {
protected:
    void CreateParams(TDataProcessorParams& params) override;
};
