#pragma once
// The label of the disc that carries a SOCSO Borang 8A file.

#include "Payroll.Statutory.DP.h"

class TDP_SOCSO_Borang8A_DiscLabel : public TDP_SubmissionParameters {
protected:
    void CreateParams(TDataProcessorParams& params) override;
};
