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

// The fee and bonus rows of the layout give three items each (the payment,
// its EPF and its PCB); benefits in kind and reliefs one each.
class TLoad_PI_Factory_2009 : public TLoad_PI_Factory {
protected:
    TCatalog CreateCatalog() override;
};
