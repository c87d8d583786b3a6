#pragma once
// Income-tax rule versions: the resident band-table calculator, the
// flat-rate calculators of the special schemes, and the band tables the
// statute years hand them.

#include "Payroll.Intf.MY.Tax.h"

// A band table: per band its lowest chargeable income P, the income M on
// which its tax is based, its rate R in percent and, per tax category, the
// amount B added (resident: the tax on M less the rebate) or subtracted
// (flat rate: the rebate). Categories 1 and 3 share their amounts.
struct TMY_TaxBands {
    std::vector<Currency> P;
    std::vector<Currency> M;
    std::vector<Currency> R;
    TMYTaxCategoryArray B;
};

// Resident tax of chargeable income I in category c: in the last band whose
// P is at most I, (I - M) * R / 100 + B[c], to four decimals; 0 below the
// first band. The result is negative where the rebate exceeds the tax: the
// callers floor it.
class TMY_TaxCalculator_2004 : public TInterfacedObjectEx, public virtual IMY_TaxCalculator {
public:
    TMY_TaxCalculator_2004(std::vector<Currency> P, std::vector<Currency> M, std::vector<Currency> R, TMYTaxCategoryArray B);
    explicit TMY_TaxCalculator_2004(const TMY_TaxBands& bands)
        : TMY_TaxCalculator_2004(bands.P, bands.M, bands.R, bands.B)
    {
    }

    Currency ValueOf(int category, Currency chargeableIncome) override;
    Currency ValueOf(int category, Currency& M, Currency chargeableIncome, Currency& R, Currency& B) override;

private:
    std::vector<Currency> FP;
    std::vector<Currency> FM;
    std::vector<Currency> FR;
    TMYTaxCategoryArray FB;
};

// Flat-rate tax: income * R / 100 of the last band whose P is at most the
// income, less the category's rebate B where the scheme has one; 0 below the
// first band.
template <class I, bool Rebate>
class TMY_TaxCalculator_FlatRate : public TInterfacedObject, public virtual I {
public:
    TMY_TaxCalculator_FlatRate(std::vector<Currency> P, std::vector<Currency> R, TMYTaxCategoryArray B)
        : FP(std::move(P))
        , FR(std::move(R))
        , FB(std::move(B))
    {
    }
    explicit TMY_TaxCalculator_FlatRate(const TMY_TaxBands& bands)
        : TMY_TaxCalculator_FlatRate(bands.P, bands.R, bands.B)
    {
    }
    Currency ValueOf(int category, Currency& R, Currency chargeableIncome, Currency& B) override;

private:
    std::vector<Currency> FP;
    std::vector<Currency> FR;
    TMYTaxCategoryArray FB;
};

// Knowledge workers to 2021: a flat 15 % without rebate.
class TMY_TaxCalculator_IRDA_2012 final : public TMY_TaxCalculator_FlatRate<IMY_TaxCalculator_IRDA, false> {
public:
    using TMY_TaxCalculator_FlatRate::TMY_TaxCalculator_FlatRate;
};
// Knowledge workers from 2022: with the rebate below 35,001.
class TMY_TaxCalculator_IRDA_2022 final : public TMY_TaxCalculator_FlatRate<IMY_TaxCalculator_IRDA, true> {
public:
    using TMY_TaxCalculator_FlatRate::TMY_TaxCalculator_FlatRate;
};
// Returning experts: with the rebate below 35,001.
class TMY_TaxCalculator_REP_2012 final : public TMY_TaxCalculator_FlatRate<IMY_TaxCalculator_REP, true> {
public:
    using TMY_TaxCalculator_FlatRate::TMY_TaxCalculator_FlatRate;
};
// C-suite employees in 2023: with the rebate; from 2024 without.
class TMY_TaxCalculator_CSuite_2023 final : public TMY_TaxCalculator_FlatRate<IMY_TaxCalculator_CSuite, true> {
public:
    using TMY_TaxCalculator_FlatRate::TMY_TaxCalculator_FlatRate;
};
class TMY_TaxCalculator_CSuite_2024 final : public TMY_TaxCalculator_FlatRate<IMY_TaxCalculator_CSuite, false> {
public:
    using TMY_TaxCalculator_FlatRate::TMY_TaxCalculator_FlatRate;
};

// The band tables of the statute years, built anew on each call.
class TMY_TaxBandTables {
public:
    // Resident scales, named after their first year of use.
    static TMY_TaxBands Resident_2008();
    static TMY_TaxBands Resident_2009();
    // 2010 to 2012: the 2009 scale with 26 % in the top band.
    static TMY_TaxBands Resident_2010();
    static TMY_TaxBands Resident_2013();
    static TMY_TaxBands Resident_2014();
    static TMY_TaxBands Resident_2015();
    // 2016 and 2017.
    static TMY_TaxBands Resident_2016();
    // 2018 and 2019.
    static TMY_TaxBands Resident_2018();
    static TMY_TaxBands Resident_2020();
    // 2021, 2022, and 2023-2024 up to period 202305.
    static TMY_TaxBands Resident_2021();
    // The nine bands of 2023 and 2024 from period 202306.
    static TMY_TaxBands Resident_202306();
    // 15 % of any income from 1.00.
    static TMY_TaxBands FlatWithoutRebate();
    // 15 %, less 400.00 (800.00 in category 2) below 35,001.00.
    static TMY_TaxBands FlatWithRebate();
};
