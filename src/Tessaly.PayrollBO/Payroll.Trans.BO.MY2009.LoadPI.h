#pragma once
// The pay-item catalogs of the pay sheets of 2009 and later: the item
// factory knows benefits in kind, tax reliefs and compensation besides the
// generic kinds, and the loaders of the 2009 layout add compensation to the
// loaders every year registers.

#include "Payroll.Trans.BO.LoadPI.h"

class TPI_Factory_2009 : public TPI_Factory {
protected:
    TCatalog CreateCatalog() override;
};

// The fee, bonus, benefit-in-kind and relief rows of the layout have loaders
// of their own, which come with those rows; until then their rows give no
// loader.
class TLoad_PI_Factory_2009 : public TLoad_PI_Factory {
protected:
    TCatalog CreateCatalog() override;
};
