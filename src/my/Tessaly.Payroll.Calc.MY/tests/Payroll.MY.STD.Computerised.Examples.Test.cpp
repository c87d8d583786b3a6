// The worked examples of the computerised method and its flat-rate variants
// under the 2019-2020 and the 2016-2017 rules, each worksheet compared
// element by element in document order. The calculators come from the
// statute-year plug-ins, as a pay run gets them.

#include "Payroll.MY.STD.Computerised.TestSupport.h"

#include "Payroll.MY.Factory.h"

namespace {

const int Codes_2019[] = { 1000, 1001, 1002, 1500, 2000, 2500, 3000, 4500, 5500, 6000, 6001, 6300, 6500, 8000, 8500, 9000, 9500 };
const int Codes_2017[] = { 1000, 1001, 1002, 1500, 2000, 2500, 3000, 4500, 5500, 6000, 6300, 6500, 7000, 8000, 8500, 9000, 9500 };

ISTDComputerisedCalculatorPtr Computerised(int year) { return NewPayrollProcessorFactory_MY(year)->NewSTDComputerisedCalculator(); }
ISTDComputerisedCalculatorPtr KnowledgeWorker(int year) { return NewPayrollProcessorFactory_MY(year)->NewSTDCalculator_KnowledgeWorker_IRDA(); }
ISTDComputerisedCalculatorPtr ReturnExpert(int year) { return NewPayrollProcessorFactory_MY(year)->NewSTDCalculator_ReturnExpertProgram(); }

// Category 1, January, a normal remuneration and its EPF, nothing else.
TSTDCall January(Currency remuneration, Currency epf)
{
    TSTDCall c;
    c.remuneration = remuneration;
    c.epf = epf;
    return c;
}

using TExpected = std::map<std::string, std::string>;

// The elements every January example of a year shows alike.
TExpected JanuaryOf(int year, const TExpected& figures)
{
    TExpected e { { "stdyear", std::to_string(year) }, { "stdmonth", "1" }, { "n", "11.0000" }, { "D", "9000.0000" } };
    for (const auto& [name, text] : figures)
        e[name] = text;
    return e;
}

// ---- 2019-2020 rules, computerised method ----

TEST(STDComputerisedExamples, Computerised2020)
{
    // 5,000.00 with 550.00 EPF: the cap of 4,000.00 leaves 3,450.00, an
    // eleventh of it (313.63) is the EPF of each later month; P 47,000.07
    // is taxed 1,560.0056 in the band from 35,000 (8 %, 600.00).
    ExpectWorksheet(January(5000_cur, 550_cur).Run(*Computerised(2020)), ComputerisedLayout(Codes_2019),
        JanuaryOf(2020,
            { { "Y1", "5000.0000" }, { "K1", "550.0000" }, { "EPF", "550.0000" }, { "RIM", "5000.0000" }, { "Y2", "5000.0000" },
                { "K2N", "313.6300" }, { "P", "47000.0700" }, { "M", "35000.0000" }, { "R", "0.0800" }, { "B", "600.0000" },
                { "std.normal.raw", "130.0000" }, { "std.normal", "130.0000" }, { "std.normal.net", "130.0000" },
                { "std.normal.year", "1560.0000" }, { "tax.P", "47000.0700" }, { "tax.M", "35000.0000" }, { "tax.R", "0.0800" },
                { "tax.B", "600.0000" }, { "tax.year", "1560.0056" }, { "std.net", "130.0000" } }));
}

TEST(STDComputerisedExamples, Computerised2020WithBonus)
{
    // A bonus of 10,000.00 with 1,100.00 EPF: Kt takes 1,100.00 of the cap,
    // the later months' EPF falls to 213.63; tax.P 57,000.07 is taxed
    // 2,780.0098 (14 % from 50,000, 1,800.00), cut to 2,780.00; less the
    // year's normal deductions 1,560.00 leaves 1,220.00.
    TSTDCall c = January(5000_cur, 550_cur);
    c.addRemuneration = 10000_cur;
    c.addEPF = 1100_cur;
    ExpectWorksheet(c.Run(*Computerised(2020)), ComputerisedLayout(Codes_2019),
        JanuaryOf(2020,
            { { "Y1", "5000.0000" }, { "K1", "550.0000" }, { "EPF", "550.0000" }, { "RIM", "5000.0000" }, { "Y2", "5000.0000" },
                { "K2N", "313.6300" }, { "K2A", "213.6300" }, { "Yt", "10000.0000" }, { "Kt", "1100.0000" }, { "P", "47000.0700" },
                { "M", "35000.0000" }, { "R", "0.0800" }, { "B", "600.0000" }, { "std.normal.raw", "130.0000" },
                { "std.normal", "130.0000" }, { "std.normal.net", "130.0000" }, { "std.normal.year", "1560.0000" },
                { "tax.P", "57000.0700" }, { "tax.M", "50000.0000" }, { "tax.R", "0.1400" }, { "tax.B", "1800.0000" },
                { "tax.year", "2780.0000" }, { "std.additional", "1220.0000" }, { "std.net", "1350.0000" } }));
}

TEST(STDComputerisedExamples, Computerised2020NegativeTax)
{
    // 3,000.00 with 330.00 EPF: P 23,040.00 lies in the band whose rebate
    // exceeds the tax (3 % from 20,000, 150.00 less 400.00): T -158.80, a
    // negative raw deduction, nothing deducted and no tax of the year.
    ExpectWorksheet(January(3000_cur, 330_cur).Run(*Computerised(2020)), ComputerisedLayout(Codes_2019),
        JanuaryOf(2020,
            { { "Y1", "3000.0000" }, { "K1", "330.0000" }, { "EPF", "330.0000" }, { "RIM", "3000.0000" }, { "Y2", "3000.0000" },
                { "K2N", "330.0000" }, { "P", "23040.0000" }, { "M", "20000.0000" }, { "R", "0.0300" }, { "B", "-250.0000" },
                { "std.normal.raw", "-13.2300" }, { "tax.P", "23040.0000" }, { "tax.M", "20000.0000" }, { "tax.R", "0.0300" },
                { "tax.B", "-250.0000" } }));
}

// ---- 2019-2020 rules, flat rates ----

TEST(STDComputerisedExamples, FlatRates2020)
{
    // P 47,000.07 at 15 % for both schemes (no rebate from 35,001): the flat
    // rates show no band base, and without additional remuneration "tax.B"
    // stays 0.
    for (const auto& calc : { KnowledgeWorker(2020), ReturnExpert(2020) })
        ExpectWorksheet(January(5000_cur, 550_cur).Run(*calc), ComputerisedLayout(Codes_2019),
            JanuaryOf(2020,
                { { "Y1", "5000.0000" }, { "K1", "550.0000" }, { "EPF", "550.0000" }, { "RIM", "5000.0000" }, { "Y2", "5000.0000" },
                    { "K2N", "313.6300" }, { "P", "47000.0700" }, { "R", "0.1500" }, { "std.normal.raw", "587.5000" },
                    { "std.normal", "587.5000" }, { "std.normal.net", "587.5000" }, { "std.normal.year", "7050.0000" },
                    { "tax.P", "47000.0700" }, { "tax.R", "0.1500" }, { "tax.year", "7050.0105" }, { "std.net", "587.5000" } }));
}

TEST(STDComputerisedExamples, FlatRates2020LowIncome)
{
    // P 23,040.00: 3,456.00 for knowledge workers; the returning expert's
    // rebate of 400.00 shows in "B" but not in "tax.B", and its twelfth
    // 254.66 goes up to 254.70.
    const TExpected common { { "Y1", "3000.0000" }, { "K1", "330.0000" }, { "EPF", "330.0000" }, { "RIM", "3000.0000" },
        { "Y2", "3000.0000" }, { "K2N", "330.0000" }, { "P", "23040.0000" }, { "R", "0.1500" }, { "tax.P", "23040.0000" },
        { "tax.R", "0.1500" } };
    TExpected irda = JanuaryOf(2020, common);
    for (const auto& e : TExpected { { "std.normal.raw", "288.0000" }, { "std.normal", "288.0000" }, { "std.normal.net", "288.0000" },
             { "std.normal.year", "3456.0000" }, { "tax.year", "3456.0000" }, { "std.net", "288.0000" } })
        irda[e.first] = e.second;
    ExpectWorksheet(January(3000_cur, 330_cur).Run(*KnowledgeWorker(2020)), ComputerisedLayout(Codes_2019), irda);

    TExpected rep = JanuaryOf(2020, common);
    for (const auto& e : TExpected { { "B", "400.0000" }, { "std.normal.raw", "254.6600" }, { "std.normal", "254.6600" },
             { "std.normal.net", "254.6600" }, { "std.normal.year", "3055.9200" }, { "tax.year", "3056.0000" },
             { "std.adjustment", "0.0400" }, { "std.net", "254.7000" } })
        rep[e.first] = e.second;
    ExpectWorksheet(January(3000_cur, 330_cur).Run(*ReturnExpert(2020)), ComputerisedLayout(Codes_2019), rep);
}

TEST(STDComputerisedExamples, FlatRates2020WithBonus)
{
    // tax.P 57,000.07 at 15 %: 8,550.0105 cut to 8,550.01, less 7,050.00 of
    // normal deductions leaves 1,500.01; 2,087.51 goes up to 2,087.55.
    TSTDCall c = January(5000_cur, 550_cur);
    c.addRemuneration = 10000_cur;
    c.addEPF = 1100_cur;
    for (const auto& calc : { KnowledgeWorker(2020), ReturnExpert(2020) })
        ExpectWorksheet(c.Run(*calc), ComputerisedLayout(Codes_2019),
            JanuaryOf(2020,
                { { "Y1", "5000.0000" }, { "K1", "550.0000" }, { "EPF", "550.0000" }, { "RIM", "5000.0000" }, { "Y2", "5000.0000" },
                    { "K2N", "313.6300" }, { "K2A", "213.6300" }, { "Yt", "10000.0000" }, { "Kt", "1100.0000" },
                    { "P", "47000.0700" }, { "R", "0.1500" }, { "std.normal.raw", "587.5000" }, { "std.normal", "587.5000" },
                    { "std.normal.net", "587.5000" }, { "std.normal.year", "7050.0000" }, { "tax.P", "57000.0700" },
                    { "tax.R", "0.1500" }, { "tax.year", "8550.0100" }, { "std.additional", "1500.0100" },
                    { "std.adjustment", "0.0400" }, { "std.net", "2087.5500" } }));
}

// ---- 2016-2017 rules, flat rates ----

TEST(STDComputerisedExamples, FlatRates2017)
{
    // The cap of 6,000.00 leaves 5,450.00: 495.45 a later month; P
    // 45,000.05 at 15 % is 6,750.0075 for both schemes.
    for (const auto& calc : { KnowledgeWorker(2017), ReturnExpert(2017) })
        ExpectWorksheet(January(5000_cur, 550_cur).Run(*calc), ComputerisedLayout(Codes_2017),
            JanuaryOf(2017,
                { { "Y1", "5000.0000" }, { "K1", "550.0000" }, { "EPF", "550.0000" }, { "RIM", "5000.0000" }, { "Y2", "5000.0000" },
                    { "K2N", "495.4500" }, { "P", "45000.0500" }, { "R", "0.1500" }, { "std.normal.raw", "562.5000" },
                    { "std.normal", "562.5000" }, { "std.normal.net", "562.5000" }, { "std.normal.year", "6750.0000" },
                    { "tax.P", "45000.0500" }, { "tax.R", "0.1500" }, { "tax.year", "6750.0075" }, { "std.net", "562.5000" } }));
}

TEST(STDComputerisedExamples, FlatRates2017LowIncome)
{
    const TExpected common { { "Y1", "3000.0000" }, { "K1", "330.0000" }, { "EPF", "330.0000" }, { "RIM", "3000.0000" },
        { "Y2", "3000.0000" }, { "K2N", "330.0000" }, { "P", "23040.0000" }, { "R", "0.1500" }, { "tax.P", "23040.0000" },
        { "tax.R", "0.1500" } };
    TExpected irda = JanuaryOf(2017, common);
    for (const auto& e : TExpected { { "std.normal.raw", "288.0000" }, { "std.normal", "288.0000" }, { "std.normal.net", "288.0000" },
             { "std.normal.year", "3456.0000" }, { "tax.year", "3456.0000" }, { "std.net", "288.0000" } })
        irda[e.first] = e.second;
    ExpectWorksheet(January(3000_cur, 330_cur).Run(*KnowledgeWorker(2017)), ComputerisedLayout(Codes_2017), irda);

    TExpected rep = JanuaryOf(2017, common);
    for (const auto& e : TExpected { { "B", "400.0000" }, { "std.normal.raw", "254.6600" }, { "std.normal", "254.6600" },
             { "std.normal.net", "254.6600" }, { "std.normal.year", "3055.9200" }, { "tax.year", "3056.0000" },
             { "std.adjustment", "0.0400" }, { "std.net", "254.7000" } })
        rep[e.first] = e.second;
    ExpectWorksheet(January(3000_cur, 330_cur).Run(*ReturnExpert(2017)), ComputerisedLayout(Codes_2017), rep);
}

TEST(STDComputerisedExamples, FlatRates2017LifeInsurance)
{
    // Life insurance of 1,000.00 shares the EPF cap: K1 1,330.00, the cap
    // leaves 4,670.00, 424.54 a later month; it shows in "TD.6000" and not
    // in the reliefs LP1. P 21,000.06: 3,150.009 for knowledge workers,
    // 2,750.009 for returning experts (rebate 400.00).
    TSTDCall c = January(3000_cur, 330_cur);
    c.deductions = Items({ { "TD.6000", 1000_cur } });
    const TExpected common { { "Y1", "3000.0000" }, { "K1", "1330.0000" }, { "EPF", "330.0000" }, { "RIM", "3000.0000" },
        { "Y2", "3000.0000" }, { "K2N", "424.5400" }, { "TD.6000", "1000.0000" }, { "P", "21000.0600" }, { "R", "0.1500" },
        { "tax.P", "21000.0600" }, { "tax.R", "0.1500" } };
    TExpected irda = JanuaryOf(2017, common);
    for (const auto& e : TExpected { { "std.normal.raw", "262.5000" }, { "std.normal", "262.5000" }, { "std.normal.net", "262.5000" },
             { "std.normal.year", "3150.0000" }, { "tax.year", "3150.0090" }, { "std.net", "262.5000" } })
        irda[e.first] = e.second;
    ExpectWorksheet(c.Run(*KnowledgeWorker(2017)), ComputerisedLayout(Codes_2017), irda);

    TExpected rep = JanuaryOf(2017, common);
    for (const auto& e : TExpected { { "B", "400.0000" }, { "std.normal.raw", "229.1600" }, { "std.normal", "229.1600" },
             { "std.normal.net", "229.1600" }, { "std.normal.year", "2749.9200" }, { "tax.year", "2750.0090" },
             { "std.adjustment", "0.0400" }, { "std.net", "229.2000" } })
        rep[e.first] = e.second;
    ExpectWorksheet(c.Run(*ReturnExpert(2017)), ComputerisedLayout(Codes_2017), rep);
}

} // namespace
