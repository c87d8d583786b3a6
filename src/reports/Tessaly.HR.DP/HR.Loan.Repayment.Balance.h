#pragma once
// The running balances of the loan repayment history: per loan, the balance
// the schedule expects and the balance the ledger shows after each date, and
// their difference.

#include "DB.MemDataSet.h"

class TLoanRepaymentBalance {
public:
    // For each row of main (a loan, key "AutoKey"), walks that loan's rows of
    // detail ("ParentKey") in "TransDate" order from balances of 0: SchBal
    // gains SDR and loses SchCR, ActualBal gains ADR and loses ActualCR, and
    // Discrepancy is SchBal - ActualBal after the row. The loan's row takes
    // the balances after its last date (0 and 0 without detail rows). Exact
    // money throughout; main and detail are left unfiltered.
    static void Apply(IMemDataSet& main, IMemDataSet& detail);
};
