#pragma once
// "Tax.CP8D.2022.DP": CP8D of 2022 and later, the 2020 layout with the
// employee's SOCSO and EIS in C_U (Tax.CP8D.2016.DP.h says the rest).

#include "Tax.CP8D.2016.DP.h"

class TDP_Tax_CP8D_2022 final : public TDP_Tax_CP8D_2016Base {
protected:
    TTaxFormBoxRules BoxRules() const override;
    QStringList MoreBoxes() const override;
};
