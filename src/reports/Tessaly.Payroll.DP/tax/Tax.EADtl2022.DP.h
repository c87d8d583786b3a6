#pragma once
// The EA detail listing of the 2022 form and later years: the items of its
// boxes, E-2 being the employee's SOCSO and EIS.

#include "Tax.EADtl.DP.h"

class TDP_Tax_EADtl_2022 : public TDP_Tax_EADtl {
protected:
    void CreateItems(const IDBConnectionPtr& connection, int year) override;
};
