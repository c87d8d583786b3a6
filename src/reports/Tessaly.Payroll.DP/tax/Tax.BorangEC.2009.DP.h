#pragma once
// Borang EC of the 2009 layout, for every year before 2016: no tax category
// of the year; the bonuses and director's fees count in B_1_a by their
// entries (PT_BO, PT_DT) when they belong to the year or are no arrears, and
// so do the PCB and the employee EPF the run computed on them (PB, PD in
// C_1, EB, ED in D_1), as the EA form of those years counts them. Arrears of
// earlier years are listed on the E lines instead (at most six: year, kind,
// amount, EPF, PCB); the exempt allowances and the tax-exempt compensation
// are listed on the F lines.

#include "Tax.BorangEC.DP.h"

class TDP_Tax_BorangEC_2009 : public TDP_Tax_BorangEC {
public:
    // The arrears shown on the form: at most this many lines.
    static constexpr int MaxArrearLines = 6;
    // Fills E_n_1 .. E_n_5 of the current row from the arrear rows (their
    // current row onwards): year of origin, label, amount, EPF, PCB.
    static void FillArrearLines(const IMemDataSetPtr& main, IDS& arrears);

protected:
    int LayoutYear() const override { return 2009; }
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void CompleteRow(const IMemDataSetPtr& main) override;

private:
    static const TTaxFormBoxRules& BoxRules();

    IMemDataSetPtr FPivot, FExemptions, FArrears, FStoredForms;
    int FYear = 0;
};
