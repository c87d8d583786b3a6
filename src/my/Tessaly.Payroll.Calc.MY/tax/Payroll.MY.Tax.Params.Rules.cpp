/*
 * Supplies the numbers behind the tax-parameter getters. Each version's Values() hands back a
 * reference to one function-local static row, built on its first call and shared by all objects of
 * that version afterwards. The getters of the base class read single fields of that row, so a
 * number changed here reaches callers with no other edit. The monthly EPF cap is the one figure
 * that is computed instead of stored.
 */
#include "Payroll.MY.Tax.Params.Rules.h"

#include "Exact.h"

Currency TPayroll_MY_TaxParams::GetEPFReliefMonthly() const
{
    // The quotient becomes Currency only at the end, which keeps four decimals: 6,000.00 gives
    // 500.00, but 4,000.00 gives 333.3333, and twelve of those make 3,999.9996, not the yearly
    // cap.
    return (GetEPFReliefYearly() / 12).ToCurrency();
}

// In field order: child, excess rate, compensation exemption, individual,
// EPF cap, disabled, disabled spouse, spouse, non-resident rate, minimum
// STD, minimum net STD.

const TTaxParamValues& TPayroll_MY_TaxParams_2009::Values() const
{
    // The row is filled by position and every field is a Currency, so two numbers in the wrong
    // order still compile.
    static const TTaxParamValues values { 1000_cur, 0.27_cur, 10000_cur, 8000_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.27_cur, 10_cur, 10_cur };
    return values;
}

const TTaxParamValues& TPayroll_MY_TaxParams_2010::Values() const
{
    static const TTaxParamValues values { 1000_cur, 0.26_cur, 10000_cur, 9000_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.26_cur, 10_cur, 10_cur };
    return values;
}

const TTaxParamValues& TPayroll_MY_TaxParams_2014::Values() const
{
    static const TTaxParamValues values { 1000_cur, 0.26_cur, 10000_cur, 9000_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.26_cur, 1_cur, 1_cur };
    return values;
}

const TTaxParamValues& TPayroll_MY_TaxParams_2015::Values() const
{
    // The last two numbers part here: 10 for the minimum STD, 1 for the minimum net STD.
    static const TTaxParamValues values { 1000_cur, 0.25_cur, 10000_cur, 9000_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.25_cur, 10_cur, 1_cur };
    return values;
}

const TTaxParamValues& TPayroll_MY_TaxParams_2016::Values() const
{
    static const TTaxParamValues values { 2000_cur, 0.28_cur, 10000_cur, 9000_cur, 6000_cur, 6000_cur, 3500_cur, 4000_cur, 0.28_cur, 10_cur, 1_cur };
    return values;
}

const TTaxParamValues& TPayroll_MY_TaxParams_2019::Values() const
{
    static const TTaxParamValues values { 2000_cur, 0.28_cur, 10000_cur, 9000_cur, 4000_cur, 6000_cur, 3500_cur, 4000_cur, 0.28_cur, 10_cur, 1_cur };
    return values;
}

const TTaxParamValues& TPayroll_MY_TaxParams_2020::Values() const
{
    static const TTaxParamValues values { 2000_cur, 0.30_cur, 10000_cur, 9000_cur, 4000_cur, 6000_cur, 3500_cur, 4000_cur, 0.30_cur, 10_cur, 1_cur };
    return values;
}

const TTaxParamValues& TPayroll_MY_TaxParams_2021::Values() const
{
    // The compensation exemption of 20,000 belongs to this version alone; the 2022 row goes back
    // to 10,000 but keeps the disabled spouse relief of 5,000.
    static const TTaxParamValues values { 2000_cur, 0.30_cur, 20000_cur, 9000_cur, 4000_cur, 6000_cur, 5000_cur, 4000_cur, 0.30_cur, 10_cur, 1_cur };
    return values;
}

const TTaxParamValues& TPayroll_MY_TaxParams_2022::Values() const
{
    static const TTaxParamValues values { 2000_cur, 0.30_cur, 10000_cur, 9000_cur, 4000_cur, 6000_cur, 5000_cur, 4000_cur, 0.30_cur, 10_cur, 1_cur };
    return values;
}
