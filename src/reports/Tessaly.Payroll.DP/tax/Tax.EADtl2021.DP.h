#pragma once
// The EA detail listing of the 2021 form: the items of its boxes, E-2 being
// the employee's SOCSO.

#include "Tax.EADtl.DP.h"

class TDP_Tax_EADtl_2021 : public TDP_Tax_EADtl {
protected:
    void CreateItems(const IDBConnectionPtr& connection, int year) override;
};
