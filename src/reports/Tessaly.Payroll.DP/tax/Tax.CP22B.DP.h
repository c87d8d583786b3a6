#pragma once
// CP22B, the public sector's cessation notification: CP22A of 2015 with
// other benefit-in-kind boxes and without B_11 and B_13.

#include "Tax.CP22A_2015.DP.h"

class TDP_Tax_CP22B : public TDP_Tax_Cessation {
protected:
    const TTaxFormBoxRules& BoxRules() const override;
    const QStringList& Boxes() const override;
};
