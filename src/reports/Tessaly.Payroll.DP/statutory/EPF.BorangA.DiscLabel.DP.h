#pragma once
// The label of the disc that carries an EPF Borang A file.

#include "Payroll.Statutory.DP.h"

class TDP_EPF_BorangA_DiscLabel : public TDP_SubmissionParameters {
protected:
    void CreateParams(TDataProcessorParams& params) override;
};
