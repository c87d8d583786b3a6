#pragma once
// Borang EC of 2019: the boxes of the 2016 form.

#include "Tax.BorangEC.2016.DP.h"

class TDP_Tax_BorangEC_2019 : public TDP_Tax_BorangEC_2016 {
};
