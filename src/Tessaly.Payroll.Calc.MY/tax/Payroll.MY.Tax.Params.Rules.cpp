/*
 * Supplies the Malaysian tax parameters of each rule version, one class per version with its own
 * fixed set of amounts and rates. The macro writes each class's Values(), which builds its set on
 * the first call and returns a reference to that same set afterwards.
 */
#include "Payroll.MY.Tax.Params.Rules.h"

#include "Exact.h"

Currency TPayroll_MY_TaxParams::GetEPFReliefMonthly() const
{
    // The quotient becomes Currency only at the end. A yearly relief of 6000 gives 500 a month,
    // but 4000 does not divide evenly, so twelve monthly figures need not add up to the year.
    return (GetEPFReliefYearly() / 12).ToCurrency();
}

// Child, excess rate, compensation exemption, individual, EPF cap, disabled,
// disabled spouse, spouse, non-resident rate, minimum STD, minimum net STD.
#define TESSALY_TAX_PARAMS_VALUES(Name, ...)                      \
    const TTaxParamValues& Name::Values() const                   \
    {                                                             \
        static const TTaxParamValues values { __VA_ARGS__ };      \
        return values;                                            \
    }
// The eleven values go by position and are all currency literals, so two swapped ones would still
// compile. In the 2009 row 0.27 stands twice, as excess rate and as non-resident rate, and the
// final pair of 10s is the two minimums.
TESSALY_TAX_PARAMS_VALUES(TPayroll_MY_TaxParams_2009, 1000_cur, 0.27_cur, 10000_cur, 8000_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.27_cur, 10_cur, 10_cur)
TESSALY_TAX_PARAMS_VALUES(TPayroll_MY_TaxParams_2010, 1000_cur, 0.26_cur, 10000_cur, 9000_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.26_cur, 10_cur, 10_cur)
TESSALY_TAX_PARAMS_VALUES(TPayroll_MY_TaxParams_2014, 1000_cur, 0.26_cur, 10000_cur, 9000_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.26_cur, 1_cur, 1_cur)
TESSALY_TAX_PARAMS_VALUES(TPayroll_MY_TaxParams_2015, 1000_cur, 0.25_cur, 10000_cur, 9000_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.25_cur, 10_cur, 1_cur)
TESSALY_TAX_PARAMS_VALUES(TPayroll_MY_TaxParams_2016, 2000_cur, 0.28_cur, 10000_cur, 9000_cur, 6000_cur, 6000_cur, 3500_cur, 4000_cur, 0.28_cur, 10_cur, 1_cur)
TESSALY_TAX_PARAMS_VALUES(TPayroll_MY_TaxParams_2019, 2000_cur, 0.28_cur, 10000_cur, 9000_cur, 4000_cur, 6000_cur, 3500_cur, 4000_cur, 0.28_cur, 10_cur, 1_cur)
TESSALY_TAX_PARAMS_VALUES(TPayroll_MY_TaxParams_2020, 2000_cur, 0.30_cur, 10000_cur, 9000_cur, 4000_cur, 6000_cur, 3500_cur, 4000_cur, 0.30_cur, 10_cur, 1_cur)
TESSALY_TAX_PARAMS_VALUES(TPayroll_MY_TaxParams_2021, 2000_cur, 0.30_cur, 20000_cur, 9000_cur, 4000_cur, 6000_cur, 5000_cur, 4000_cur, 0.30_cur, 10_cur, 1_cur)
TESSALY_TAX_PARAMS_VALUES(TPayroll_MY_TaxParams_2022, 2000_cur, 0.30_cur, 10000_cur, 9000_cur, 4000_cur, 6000_cur, 5000_cur, 4000_cur, 0.30_cur, 10_cur, 1_cur)
#undef TESSALY_TAX_PARAMS_VALUES
