// The relief relations month by month, one suite per relation class, with
// worked scenarios of the reliefs of 2009, 2016, 2021 and 2023.

#include "Payroll.MY.Tax.Relief.TestCase.h"

namespace {

// A relation class's table: each row runs through a fresh relation.
template <class TRel>
class TReliefTable : public ::testing::Test {
public:
    // Public because the registrations below take its address from outside the class. It has no
    // expectations of its own: the row brings the year, the months with a tax computation and the
    // figures, and RunReliefScenario works through them.
    void Check(const TReliefScenario& row)
    {
        // A relation holds running totals and amounts still waiting for a tax computation, so one
        // shared between rows would carry the first scenario's figures into the next. TRel must
        // therefore be default constructible.
        TRel rel;
        RunReliefScenario(rel, row);
    }
};

// ---- The generic relation: one code of its own ----

const TReliefScenario kDefaultCases[] = {
    // Supporting equipment, capped at 6,000: January and February wait for
    // March; June to August wait for September, where the cap is met.
    { "Test_Case1", 2023, "nnyyynnnyyyy",
        { { "TD.1500", 0,
            ReliefMonths({ { 2, 1000, 0, 0, 0 }, { 1, 1000, 1000, 0, 2000 }, { 2, 0, 0, 3000, 0 }, { 3, 1000, 0, 3000, 0 },
                { 1, 1000, 0, 3000, 3000 }, { 3, 0, 0, 6000, 0 } }) } } },
};
// The initializer does the work: the cases are registered while the program's static objects are
// set up, and nothing reads the flag afterwards. The table has to stand above it, since objects of
// one source file are initialised in order of definition. In the case registered here, March
// relieves its own 1,000 and the 2,000 that waited. In September 4,000 is pending but only 3,000
// of room is left; it goes to the waiting months, so September's own 1,000 gets nothing.
const bool kDefaultCasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Relief_TestCase", "TTestCase_TaxRelief_Default", "Check", kDefaultCases,
        &TReliefTable<TTaxReliefRel>::Check);

// ---- Parents' medical expenses against the parental care of father and mother ----

const TReliefCode Medical1 { "TD.1000", 300,
    ReliefMonths({ { 1, 500, 0, 300, -300 }, { 1, 0, 0, 0, 0 }, { 1, 1000, 1000, 0, 800 }, { 1, 0, 0, 1800, -1800 }, { 1, 0, 0, 0, 0 },
        { 1, 1000, 1000, 0, 1800 }, { 2, 0, 0, 2800, 0 }, { 1, 1000, 1000, 2800, 0 }, { 2, 0, 0, 3800, 0 }, { 1, 1000, 1000, 3800, 0 } }) };
// Each group reads: number of months it covers, the month's amount, the part relieved at once, the
// running total at the start of the month, and the adjustment for earlier months. The last three
// add up to the next month's starting total, and the counts must add up to twelve. Here January
// gives 350 + 500 = 850, March withdraws the 850, and April relieves its own 350 and gives the 850
// back, making 1,200.
const TReliefMonths Care1 = ReliefMonths({ { 1, 350, 350, 500, 0 }, { 1, 0, 0, 850, 0 }, { 1, 0, 0, 850, -850 }, { 1, 350, 350, 0, 850 },
    { 1, 0, 0, 1200, 0 }, { 1, 0, 0, 1200, -1200 }, { 6, 0, 0, 0, 0 } });
// The counterpart of the medical expenses in Test_Case2. March's 350 is not relieved: with it the
// two parents come to 2 x 850 = 1,700, still below the 1,800 of medical expenses. April's 350
// lifts them to 2 x 1,200 = 2,400, so the care is relieved again and the adjustment of 850 returns
// the 500 brought forward and March's 350.
const TReliefMonths Care2 = ReliefMonths({ { 1, 0, 0, 500, 0 }, { 1, 0, 0, 500, -500 }, { 1, 350, 0, 0, 0 }, { 1, 350, 350, 0, 850 },
    { 1, 0, 0, 1200, -1200 }, { 7, 0, 0, 0, 0 } });
// Without medical expenses beside it nothing competes with the care, so no month has an adjustment
// and the total only grows: 500, 850, then 1,200 from May on. The same months serve either
// parent's code alone.
const TReliefMonths CareAlone = ReliefMonths({ { 1, 350, 350, 500, 0 }, { 2, 0, 0, 850, 0 }, { 1, 350, 350, 850, 0 }, { 8, 0, 0, 1200, 0 } });

// Medical expenses and parental care exclude each other, and in these rows the larger total wins,
// counting brought-forward and withdrawn amounts and adding both parents together. In Test_Case1
// January compares 800 with 1,700 and care wins; March compares 1,800 with 1,700 and medical takes
// over; April has 1,800 against 2,400 and it turns back; June has 2,800 against 2,400 and medical
// stays. The losing side is withdrawn in full but remembered, so a later turn restores it.
const TReliefScenario k1000Cases[] = {
    { "Test_Case1", 2016, CalcTaxEveryMonth, { Medical1, { "TD.1001", 500, Care1 }, { "TD.1002", 500, Care1 } } },
    { "Test_Case2", 2016, CalcTaxEveryMonth,
        { { "TD.1000", 300,
              ReliefMonths({ { 1, 500, 0, 300, -300 }, { 1, 1000, 1000, 0, 800 }, { 1, 0, 0, 1800, 0 }, { 1, 0, 0, 1800, -1800 },
                  { 1, 1000, 1000, 0, 1800 }, { 1, 1000, 1000, 2800, 0 }, { 1, 1000, 1000, 3800, 0 }, { 5, 0, 0, 4800, 0 } }) },
            { "TD.1001", 500, Care2 }, { "TD.1002", 500, Care2 } } },
    { "Test_Case3", 2016, CalcTaxEveryMonth,
        { { "TD.1000", 300,
            ReliefMonths({ { 1, 500, 500, 300, 0 }, { 1, 0, 0, 800, 0 }, { 1, 1000, 1000, 800, 0 }, { 2, 0, 0, 1800, 0 },
                { 1, 1000, 1000, 1800, 0 }, { 2, 0, 0, 2800, 0 }, { 1, 1000, 1000, 2800, 0 }, { 2, 0, 0, 3800, 0 },
                { 1, 1000, 1000, 3800, 0 } }) } } },
    { "Test_Case4", 2016, CalcTaxEveryMonth, { { "TD.1001", 500, CareAlone } } },
    { "Test_Case5", 2016, CalcTaxEveryMonth, { { "TD.1002", 500, CareAlone } } },
};
// Only the template argument decides which relation class is tested; the suite name and the method
// name are plain text that the compiler does not compare with it. Keep them in step when a table
// is copied or a class renamed.
const bool k1000CasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Relief_TestCase", "TTestCase_TaxRelief_1000", "Check", k1000Cases,
        &TReliefTable<TTaxReliefRel_1000>::Check);

// ---- Education fees with self-improvement courses ----

const TReliefScenario k2000Cases[] = {
    // The shared 7,000 is met in September; each later course lowers the
    // education fees' limit and withdraws from them in the same month.
    { "Test_Case1", 2021, CalcTaxEveryMonth,
        { { "TD.2000", 1000,
              ReliefMonths({ { 2, 0, 0, 1000, 0 }, { 1, 2000, 2000, 1000, 0 }, { 2, 0, 0, 3000, 0 }, { 1, 2000, 2000, 3000, 0 },
                  { 2, 0, 0, 5000, 0 }, { 1, 2000, 1400, 5000, 0 }, { 1, 0, 0, 6400, -200 }, { 1, 0, 0, 6200, -200 },
                  { 1, 0, 0, 6000, 0 } }) },
            { "TD.2001", 200,
                ReliefMonths({ { 7, 0, 0, 200, 0 }, { 1, 200, 200, 200, 0 }, { 1, 200, 200, 400, 0 }, { 1, 200, 200, 600, 0 },
                    { 1, 200, 200, 800, 0 }, { 1, 0, 0, 1000, 0 } }) } } },
};
// Traced for the registered case: by the end of September the courses stand at 600, leaving 7,000
// - 600 = 6,400 for the education fees, so only 1,400 of that month's 2,000 is added to 5,000.
// October and November each bring 200 of courses and take 200 back from the fees, which end at
// 6,000 beside 1,000.
const bool k2000CasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Relief_TestCase", "TTestCase_TaxRelief_2000", "Check", k2000Cases,
        &TReliefTable<TTaxReliefRel_2000>::Check);

// ---- Medical expenses on serious diseases across the June 2023 change ----

const TReliefScenario k2500Cases[] = {
    // TD.3002's brought-forward amount is withdrawn in January (no relief
    // before June) and given back in June; its later amounts shrink the
    // room of TD.2500 under the shared 10,000.
    { "Test_Case1", 2023, CalcTaxEveryMonth,
        { { "TD.2500", 2000,
              ReliefMonths({ { 6, 0, 0, 2000, 0 }, { 1, 2000, 2000, 2000, 0 }, { 1, 2000, 2000, 4000, 0 }, { 1, 2000, 600, 6000, 0 },
                  { 1, 2000, 0, 6600, -800 }, { 1, 0, 0, 5800, -800 }, { 1, 0, 0, 5000, 0 } }) },
            { "TD.3000", 0, ReliefMonths({ { 1, 0, 0, 0, 0 }, { 1, 800, 800, 0, 0 }, { 10, 0, 0, 800, 0 } }) },
            { "TD.3001", 0, ReliefMonths({ { 2, 0, 0, 0, 0 }, { 1, 200, 200, 0, 0 }, { 9, 0, 0, 200, 0 } }) },
            { "TD.3002", 800,
                ReliefMonths({ { 1, 0, 0, 800, -800 }, { 4, 0, 0, 0, 0 }, { 1, 0, 0, 0, 800 }, { 1, 0, 0, 800, 0 }, { 1, 800, 800, 800, 0 },
                    { 1, 800, 800, 1600, 0 }, { 1, 800, 800, 2400, 0 }, { 1, 800, 800, 3200, 0 }, { 1, 0, 0, 4000, 0 } }) } } },
    // TD.3002 is capped at 4,000 in August, leaving 4,800 for TD.2500.
    { "Test_Case2", 2023, "yyyyynnyyyyy",
        { { "TD.2500", 2000,
              ReliefMonths({ { 7, 0, 0, 2000, 0 }, { 1, 2000, 2000, 2000, 0 }, { 1, 2000, 800, 4000, 0 }, { 1, 2000, 0, 4800, 0 },
                  { 2, 0, 0, 4800, 0 } }) },
            { "TD.3000", 0, ReliefMonths({ { 1, 0, 0, 0, 0 }, { 1, 800, 800, 0, 0 }, { 5, 0, 0, 800, 0 }, { 1, 200, 200, 800, 0 }, { 4, 0, 0, 1000, 0 } }) },
            { "TD.3001", 0, ReliefMonths({ { 2, 0, 0, 0, 0 }, { 1, 200, 200, 0, 0 }, { 9, 0, 0, 200, 0 } }) },
            { "TD.3002", 800,
                ReliefMonths({ { 1, 0, 0, 800, -800 }, { 6, 0, 0, 0, 0 }, { 1, 3300, 3200, 0, 800 }, { 3, 800, 0, 4000, 0 }, { 1, 0, 0, 4000, 0 } }) } } },
    // June to August wait and are relieved in September under the June rules.
    { "Test_Case3", 2023, "nyyyynnnyyyy",
        { { "TD.2500", 2000,
              ReliefMonths({ { 1, 2000, 0, 2000, 0 }, { 1, 0, 0, 2000, 2000 }, { 3, 0, 0, 4000, 0 }, { 3, 100, 0, 4000, 0 },
                  { 1, 1000, 500, 4000, 300 }, { 1, 2000, 0, 4800, -800 }, { 2, 0, 0, 4000, 0 } }) },
            { "TD.3000", 0,
                ReliefMonths({ { 1, 0, 0, 0, 0 }, { 1, 800, 800, 0, 0 }, { 3, 0, 0, 800, 0 }, { 1, 200, 0, 800, 0 }, { 2, 0, 0, 800, 0 },
                    { 1, 0, 0, 800, 200 }, { 3, 0, 0, 1000, 0 } }) },
            { "TD.3001", 0,
                ReliefMonths({ { 2, 0, 0, 0, 0 }, { 1, 200, 200, 0, 0 }, { 3, 0, 0, 200, 0 }, { 1, 1000, 0, 200, 0 }, { 1, 0, 0, 200, 0 },
                    { 1, 0, 0, 200, 800 }, { 3, 0, 0, 1000, 0 } }) },
            { "TD.3002", 800,
                ReliefMonths({ { 1, 0, 0, 800, 0 }, { 1, 800, 0, 800, -800 }, { 5, 0, 0, 0, 0 }, { 1, 800, 0, 0, 0 }, { 1, 800, 800, 0, 2400 },
                    { 1, 800, 800, 3200, 0 }, { 1, 800, 0, 4000, 0 }, { 1, 0, 0, 4000, 0 } }) } } },
};
// The four codes can be checked by adding up their totals. In Test_Case1 the other three reach
// 3,400 in September, so TD.2500 stops at 6,600; October and November each add 800 to TD.3002 and
// take 800 from TD.2500. In Test_Case3 September gives TD.3002 an adjustment of 2,400, made of the
// 800 brought forward and the 800 each of February and August. The totals are then 4,800, 1,000,
// 1,000 and 3,200, exactly 10,000.
const bool k2500CasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Relief_TestCase", "TTestCase_TaxRelief_2500", "Check", k2500Cases,
        &TReliefTable<TTaxReliefRel_2500>::Check);

// ---- Alimony, dropped in the months of tax category 2 ----

// The tax category of each month, not compared.
TReliefCode Categories(std::initializer_list<int> categories)
{
    // The starting amount is 0 and the months begin empty, so a list shorter than the year leaves
    // the remaining months at category 0, as Test_Case2 below relies on. A list longer than Months
    // makes at() throw instead of writing past its end.
    TReliefCode c { "TDP.TaxCategory", 0, {} };
    size_t m = 0;
    for (int category : categories)
        c.Months.at(m++).Value = category;
    // The category is only an input to the relation. Its months carry nothing but Value, so their
    // other columns are no expected results and must stay out of the comparison.
    c.Compared = false;
    return c;
}

// A category 2 month with a tax computation withdraws the whole running total and leaves its own
// amount waiting. The next computed month of another category restores both. In Test_Case1 March
// withdraws 1,500 and does not relieve its 500; May then relieves its own 500 and gives back 1,500
// + 500 = 2,000.
const TReliefScenario k5500Cases[] = {
    { "Test_Case1", 2016, CalcTaxEveryMonth,
        { Categories({ 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2 }),
            { "TD.5500", 1000,
                ReliefMonths({ { 1, 500, 500, 1000, 0 }, { 1, 0, 0, 1500, 0 }, { 1, 500, 0, 1500, -1500 }, { 1, 0, 0, 0, 0 },
                    { 1, 500, 500, 0, 2000 }, { 1, 0, 0, 2500, 0 }, { 1, 500, 0, 2500, -2500 }, { 1, 0, 0, 0, 0 },
                    { 1, 500, 500, 0, 3000 }, { 1, 0, 0, 3500, 0 }, { 1, 500, 0, 3500, -3500 }, { 1, 0, 0, 0, 0 } }) } } },
    // No category from July: an unset category (0) allows the relief.
    { "Test_Case2", 2016, CalcTaxEveryMonth,
        { Categories({ 1, 1, 2, 2, 1, 1 }),
            { "TD.5500", 1000,
                ReliefMonths({ { 1, 500, 500, 1000, 0 }, { 1, 500, 500, 1500, 0 }, { 1, 500, 0, 2000, -2000 }, { 1, 500, 0, 0, 0 },
                    { 1, 500, 500, 0, 3000 }, { 1, 500, 500, 3500, 0 }, { 6, 0, 0, 4000, 0 } }) } } },
    // A category-2 month without a tax computation withdraws nothing; in
    // December 500 of the 4,500 pending stays over the cap.
    { "Test_Case3", 2016, "ynyynnnynnyy",
        { Categories({ 1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 2, 1 }),
            { "TD.5500", 1000,
                ReliefMonths({ { 1, 500, 500, 1000, 0 }, { 1, 0, 0, 1500, 0 }, { 1, 500, 0, 1500, -1500 }, { 1, 0, 0, 0, 0 },
                    { 1, 500, 0, 0, 0 }, { 1, 0, 0, 0, 0 }, { 1, 500, 0, 0, 0 }, { 1, 0, 0, 0, 3000 }, { 1, 500, 0, 3000, 0 },
                    { 1, 0, 0, 3000, 0 }, { 1, 1000, 0, 3000, -3000 }, { 1, 0, 0, 0, 4000 } }) } } },
};
// Test_Case3 is the one that mixes both reasons for waiting. Its August adjustment of 3,000 is the
// 1,500 withdrawn in March plus the 500 each of March, May and July, the last two held back
// because those months compute no tax.
const bool k5500CasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Relief_TestCase", "TTestCase_TaxRelief_5500", "Check", k5500Cases,
        &TReliefTable<TTaxReliefRel_5500>::Check);

// ---- Life insurance sharing the EPF cap (2009) ----

const TReliefScenario k6000Cases[] = {
    { "Test_Case1", 2009, CalcTaxEveryMonth,
        { { "EPF", 1200,
              ReliefMonths({ { 1, 400, 400, 1200, 0 }, { 1, 400, 400, 1600, 0 }, { 1, 400, 400, 2000, 0 }, { 1, 400, 400, 2400, 0 },
                  { 1, 400, 400, 2800, 0 }, { 1, 400, 400, 3200, 0 }, { 1, 400, 400, 3600, 0 }, { 1, 400, 400, 4000, 0 },
                  { 1, 400, 400, 4400, 0 }, { 1, 400, 400, 4800, 0 }, { 1, 400, 400, 5200, 0 }, { 1, 400, 400, 5600, 0 } }),
              6000 },
            { "TD.6000", 600,
                ReliefMonths({ { 1, 200, 200, 600, 0 }, { 1, 200, 200, 800, 0 }, { 1, 200, 200, 1000, 0 }, { 1, 200, 200, 1200, 0 },
                    { 1, 200, 200, 1400, 0 }, { 1, 200, 200, 1600, 0 }, { 1, 200, 200, 1800, 0 }, { 1, 200, 0, 2000, -400 },
                    { 1, 200, 0, 1600, -400 }, { 1, 200, 0, 1200, -400 }, { 1, 200, 0, 800, -400 }, { 1, 200, 0, 400, -400 } }) } } },
    // EPF counts from January although no tax is computed before June.
    { "Test_Case2", 2009, "nnnnnyyyyyyy",
        { { "EPF", 1500,
              ReliefMonths({ { 1, 500, 500, 1500, 0 }, { 1, 500, 500, 2000, 0 }, { 1, 500, 500, 2500, 0 }, { 1, 500, 500, 3000, 0 },
                  { 1, 500, 500, 3500, 0 }, { 1, 500, 500, 4000, 0 }, { 1, 500, 500, 4500, 0 }, { 1, 500, 500, 5000, 0 },
                  { 1, 500, 500, 5500, 0 }, { 3, 500, 0, 6000, 0 } }),
              6000 },
            { "TD.6000", 200,
                ReliefMonths({ { 5, 200, 0, 200, 0 }, { 1, 200, 200, 200, 1000 }, { 1, 200, 0, 1400, -400 }, { 1, 200, 0, 1000, -500 },
                    { 1, 200, 0, 500, -500 }, { 3, 200, 0, 0, 0 } }) } } },
};
// EPF takes precedence and life insurance gets what is left of 6,000. In Test_Case1 July fills the
// limit with 4,000 + 2,000; from August each further 400 of EPF pushes 400 of insurance out, and
// the month's own 200 finds no room. In Test_Case2 June relieves its 200 and the 1,000 waiting
// from five months, for a total of 1,400 beside 4,500 of EPF.
const bool k6000CasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Relief_TestCase", "TTestCase_TaxRelief_6000", "Check", k6000Cases,
        &TReliefTable<TTaxReliefRel_6000>::Check);

// ---- Voluntary EPF (from June 2023) within the room the EPF leaves ----

const TReliefScenario k6002Cases[] = {
    { "Test_Case1", 2023, CalcTaxEveryMonth,
        { { "EPF", 500,
              ReliefMonths({ { 1, 500, 500, 500, 0 }, { 1, 500, 500, 1000, 0 }, { 1, 500, 500, 1500, 0 }, { 1, 500, 500, 2000, 0 },
                  { 1, 500, 500, 2500, 0 }, { 1, 500, 500, 3000, 0 }, { 1, 500, 500, 3500, 0 }, { 5, 500, 0, 4000, 0 } }),
              4000 },
            { "TD.6002", 100,
                ReliefMonths({ { 1, 100, 0, 100, -100 }, { 4, 100, 0, 0, 0 }, { 1, 100, 0, 0, 500 }, { 1, 100, 0, 500, -500 },
                    { 5, 100, 0, 0, 0 } }) } } },
    { "Test_Case2", 2023, "nyyyynnnynyy",
        { { "EPF", 500,
              ReliefMonths({ { 1, 0, 0, 500, 0 }, { 1, 500, 500, 500, 0 }, { 1, 500, 500, 1000, 0 }, { 1, 500, 500, 1500, 0 },
                  { 1, 500, 500, 2000, 0 }, { 3, 0, 0, 2500, 0 }, { 1, 800, 800, 2500, 0 }, { 1, 0, 0, 3300, 0 },
                  { 1, 500, 500, 3300, 0 }, { 1, 500, 200, 3800, 0 } }),
              4000 },
            { "TD.6002", 100,
                ReliefMonths({ { 1, 0, 0, 100, 0 }, { 1, 100, 0, 100, -100 }, { 3, 100, 0, 0, 0 }, { 3, 0, 0, 0, 0 }, { 1, 100, 100, 0, 500 },
                    { 1, 0, 0, 600, 0 }, { 1, 100, 0, 600, -400 }, { 1, 100, 0, 200, -200 } }) } } },
    { "Test_Case3", 2023, "nnnnnyyyyyyy",
        { { "EPF", 500,
              ReliefMonths({ { 5, 0, 0, 500, 0 }, { 1, 500, 500, 500, 0 }, { 1, 500, 500, 1000, 0 }, { 1, 500, 500, 1500, 0 },
                  { 1, 500, 500, 2000, 0 }, { 1, 500, 500, 2500, 0 }, { 1, 500, 500, 3000, 0 }, { 1, 500, 500, 3500, 0 } }),
              4000 },
            { "TD.6002", 100,
                ReliefMonths({ { 5, 0, 0, 100, 0 }, { 1, 100, 100, 100, 0 }, { 1, 100, 100, 200, 0 }, { 1, 100, 100, 300, 0 },
                    { 1, 100, 100, 400, 0 }, { 1, 100, 100, 500, 0 }, { 1, 100, 0, 600, -100 }, { 1, 100, 0, 500, -500 } }) } } },
    { "Test_Case4", 2023, "nyyyynyyynyy",
        { { "EPF", 500,
              ReliefMonths({ { 1, 500, 500, 500, 0 }, { 1, 500, 500, 1000, 0 }, { 1, 500, 500, 1500, 0 }, { 1, 500, 500, 2000, 0 },
                  { 1, 500, 500, 2500, 0 }, { 1, 500, 500, 3000, 0 }, { 3, 0, 0, 3500, 0 }, { 1, 400, 400, 3500, 0 },
                  { 2, 0, 0, 3900, 0 } }),
              4000 },
            { "TD.6002", 100,
                ReliefMonths({ { 1, 100, 0, 100, 0 }, { 1, 100, 0, 100, -100 }, { 3, 0, 0, 0, 0 }, { 1, 100, 0, 0, 0 }, { 1, 200, 100, 0, 400 },
                    { 3, 100, 0, 500, 0 }, { 1, 100, 0, 500, -400 }, { 1, 100, 0, 100, 0 } }) } } },
};
// Two rules meet here: nothing is relieved before June, and afterwards EPF leaves only the rest of
// 4,000. In Test_Case1 700 is pending in June, but EPF stands at 3,500, so 500 of the older
// amounts is given back and June's own 100 gets nothing; July's EPF then takes the 500 away. In
// Test_Case4 July restores the 400 waiting first and has room for only 100 of its own 200.
const bool k6002CasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Relief_TestCase", "TTestCase_TaxRelief_6002", "Check", k6002Cases,
        &TReliefTable<TTaxReliefRel_6002>::Check);

// ---- Life insurance of retired civil servants (until May 2023) ----

const TReliefScenario k6001Cases[] = {
    { "Test_Case1", 2023, CalcTaxEveryMonth,
        { { "TD.6001", 1000,
            ReliefMonths({ { 1, 1000, 1000, 1000, 0 }, { 1, 0, 0, 2000, 0 }, { 1, 1000, 1000, 2000, 0 }, { 1, 0, 0, 3000, 0 },
                { 1, 1000, 1000, 3000, 0 }, { 1, 0, 0, 4000, -4000 }, { 1, 1000, 0, 0, 0 }, { 1, 0, 0, 0, 0 }, { 1, 1000, 0, 0, 0 },
                { 1, 0, 0, 0, 0 }, { 1, 1000, 0, 0, 0 }, { 1, 0, 0, 0, 0 } }) } } },
    { "Test_Case2", 2023, CalcTaxEveryMonth,
        { { "TD.6001", 1000,
            ReliefMonths({ { 1, 1000, 1000, 1000, 0 }, { 1, 1000, 1000, 2000, 0 }, { 1, 1000, 1000, 3000, 0 }, { 1, 1000, 1000, 4000, 0 },
                { 1, 1000, 1000, 5000, 0 }, { 1, 1000, 0, 6000, -6000 }, { 6, 0, 0, 0, 0 } }) } } },
    { "Test_Case3", 2023, "yyyyynnyyyyy",
        { { "TD.6001", 1000,
            ReliefMonths({ { 1, 1000, 1000, 1000, 0 }, { 1, 0, 0, 2000, 0 }, { 1, 1000, 1000, 2000, 0 }, { 1, 0, 0, 3000, 0 },
                { 1, 1000, 1000, 3000, 0 }, { 2, 0, 0, 4000, 0 }, { 1, 0, 0, 4000, -4000 }, { 1, 1000, 0, 0, 0 }, { 1, 0, 0, 0, 0 },
                { 1, 1000, 0, 0, 0 }, { 1, 0, 0, 0, 0 } }) } } },
    { "Test_Case4", 2023, "ynynynynynyn",
        { { "TD.6001", 1000,
            ReliefMonths({ { 1, 1000, 1000, 1000, 0 }, { 1, 1000, 0, 2000, 0 }, { 1, 1000, 1000, 2000, 1000 }, { 1, 1000, 0, 4000, 0 },
                { 1, 1000, 1000, 4000, 1000 }, { 1, 1000, 0, 6000, 0 }, { 1, 1000, 0, 6000, -6000 }, { 5, 1000, 0, 0, 0 } }) } } },
};
// From June the whole total is withdrawn, but only in a month that computes tax: at once in
// Test_Case1, in August in Test_Case3, in July in Test_Case4. Up to May, skipped months are still
// caught up, as when March of Test_Case4 relieves its own 1,000 and February's.
const bool k6001CasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Relief_TestCase", "TTestCase_TaxRelief_6001", "Check", k6001Cases,
        &TReliefTable<TTaxReliefRel_6001>::Check);

// ---- Child education saving (from June 2023) ----

const TReliefScenario k4500Cases[] = {
    { "Test_Case1", 2023, CalcTaxEveryMonth,
        { { "TD.4500", 1000,
            ReliefMonths({ { 1, 1000, 0, 1000, -1000 }, { 1, 0, 0, 0, 0 }, { 1, 1000, 0, 0, 0 }, { 1, 0, 0, 0, 0 }, { 1, 1000, 0, 0, 0 },
                { 1, 0, 0, 0, 4000 }, { 1, 1000, 1000, 4000, 0 }, { 1, 0, 0, 5000, 0 }, { 1, 1000, 1000, 5000, 0 },
                { 1, 0, 0, 6000, 0 }, { 1, 1000, 1000, 6000, 0 }, { 1, 0, 0, 7000, 0 } }) } } },
    { "Test_Case2", 2023, CalcTaxEveryMonth,
        { { "TD.4500", 1000,
            ReliefMonths({ { 1, 1000, 0, 1000, -1000 }, { 4, 1000, 0, 0, 0 }, { 1, 1000, 1000, 0, 6000 }, { 6, 0, 0, 7000, 0 } }) } } },
    { "Test_Case3", 2023, "nnyyynnyyyyy",
        { { "TD.4500", 1000,
            ReliefMonths({ { 2, 0, 0, 1000, 0 }, { 1, 1000, 0, 1000, -1000 }, { 1, 2000, 0, 0, 0 }, { 1, 1000, 0, 0, 0 }, { 2, 0, 0, 0, 0 },
                { 1, 1000, 1000, 0, 5000 }, { 1, 1000, 1000, 6000, 0 }, { 1, 1000, 1000, 7000, 0 }, { 1, 1000, 0, 8000, 0 },
                { 1, 0, 0, 8000, 0 } }) } } },
    { "Test_Case4", 2023, "nnnyyyyyyyyy",
        { { "TD.4500", 3000,
            ReliefMonths({ { 1, 0, 0, 3000, 0 }, { 1, 1000, 0, 3000, 0 }, { 1, 0, 0, 3000, 0 }, { 1, 1000, 0, 3000, -3000 },
                { 1, 0, 0, 0, 0 }, { 1, 1000, 1000, 0, 5000 }, { 6, 0, 0, 6000, 0 } }) } } },
};
// The reverse of the preceding table: the brought-forward amount is withdrawn in the first
// computed month before June and returns with all that waited. In Test_Case2 June adds its own
// 1,000 to 6,000, the 1,000 brought forward and five months of 1,000. Test_Case4 withdraws only in
// April, its first computed month. Test_Case3 reaches 8,000 in October, after which November's
// 1,000 is not relieved.
const bool k4500CasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Relief_TestCase", "TTestCase_TaxRelief_4500", "Check", k4500Cases,
        &TReliefTable<TTaxReliefRel_4500>::Check);

} // namespace

// Stands outside the unnamed namespace, at file scope. The years are the ones the scenario rows
// run under: 2009 for life insurance with EPF, 2016 for medical expenses and alimony, 2021 for
// education fees and 2023 for the rest. A row for another year calls for a look at this list too.
TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2023 Tests", 2009, 2016, 2021, 2023);
