/*
 * Defines the tax code lists as constant arrays of string literals, with no code run to fill them.
 * The include is needed for more than types: the extern declarations there give these const arrays
 * external linkage, without which other units could not link to them.
 */
#include "Payroll.MY.TaxCodes.h"

const std::array<const char*, 18> c_TaxAllowances { "TA.1000", "TA.1500", "TA.2000", "TA.2500", "TA.3000", "TA.3500",
    "TA.4000", "TA.4500", "TA.5000", "TA.5500", "TA.6000", "TA.6500", "TA.7000", "TA.7500", "TA.8000", "TA.8500", "TA.9000", "TA.9500" };

const std::array<const char*, 11> c_TaxBenefits { "TB.1000", "TB.1500", "TB.2000", "TB.2500", "TB.3000", "TB.3500", "TB.4000",
    "TB.4500", "TB.5000", "TB.5500", "TB.6000" };

const std::array<const char*, 6> c_TaxChildren { "TC.1000", "TC.1500", "TC.2000", "TC.2500", "TC.3000", "TC.3500" };

// The count stands here and in the header and must match; one set too high would leave null
// pointers at the end.
const std::array<const char*, 33> c_TaxDeductions { "TD.1000", "TD.1001", "TD.1002", "TD.1003", "TD.1500", "TD.2000", "TD.2001",
    "TD.2500", "TD.3000", "TD.3001", "TD.3002", "TD.3003", "TD.3500", "TD.4000", "TD.4500", "TD.5000", "TD.5500", "TD.6000", "TD.6001",
    "TD.6002", "TD.6300", "TD.6500", "TD.7000", "TD.7500", "TD.8000", "TD.8500", "TD.9000", "TD.9500", "TD.9600", "TD.9700", "ZAKAT", "LEVY",
    "DEPARTURE.LEVY" };

const std::array<const char*, 9> c_Tax_BIK { "TB.1000", "TB.1500", "TB.2000", "TB.2500", "TB.3000", "TB.3500", "TB.4000", "TB.4500", "TB.5000" };
const std::array<const char*, 9> c_Tax_EC_BIK { "TB.1000", "TB.1500", "TB.2000", "TB.2500", "TB.3000", "TB.3500", "TB.4500", "TB.5000", "TB.5500" };
