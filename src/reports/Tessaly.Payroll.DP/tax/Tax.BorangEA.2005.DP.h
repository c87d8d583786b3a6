#pragma once
// Borang EA of the 2005 form (statement years before 2008): the boxes of the
// form's pay lines, a bonus or director's fee (and the PCB on it) counted
// only when its entry belongs to the statement year, the employee's EPF of
// every kind, and the stored EA entries over all. No exempt allowances and
// no arrear rows: those fields come from the stored entries alone.

#include "Tax.BorangEA.2008.DP.h"

class TDP_Tax_BorangEA_2005 : public TDP_Tax_BorangEA_Pre2016 {
protected:
    const TTaxFormBoxRules& BoxRules() const override;
    const TTaxEAEntryYearRules& EntryYearRules() const override;
    const QStringList& Boxes() const override;
    int LayoutYear() const override { return 2005; }
};
