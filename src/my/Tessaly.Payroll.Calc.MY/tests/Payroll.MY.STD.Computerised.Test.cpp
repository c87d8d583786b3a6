// The computerised method and its flat-rate variants, rule versions 2016 to
// 2024: what each statute year composes, what sets each version apart from
// its neighbour (the worksheet's relief elements, life insurance within the
// EPF cap, the retired civil servant's life insurance, the parents'
// reliefs, the levy set-off, the EPF of additional remuneration and the
// voluntary EPF relief, "tax.B" and "tax.R" of the flat rates), and the
// steps every version shares (minimum, rounding, zakat, December, the EPF
// cap, personal reliefs, exempt allowances, benefits in kind).

#include "Payroll.MY.STD.Computerised.TestSupport.h"

#include "Payroll.MY.Factory.h"
#include "Payroll.MY.STD.Computerised.Rules.h"
#include "Payroll.MY.STD.Steps.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Calc.MY.Tax.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

using TCodes = std::vector<int>;

const TCodes Codes_2016 { 1000, 1001, 1002, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000, 6300, 6500, 7000, 8000 };
const TCodes Codes_2017 { 1000, 1001, 1002, 1500, 2000, 2500, 3000, 4500, 5500, 6000, 6300, 6500, 7000, 8000, 8500, 9000, 9500 };
const TCodes Codes_2019 { 1000, 1001, 1002, 1500, 2000, 2500, 3000, 4500, 5500, 6000, 6001, 6300, 6500, 8000, 8500, 9000, 9500 };
const TCodes Codes_2021 { 1000, 1001, 1002, 1500, 2000, 2001, 2500, 3000, 3001, 4500, 5000, 5500, 6000, 6001, 6300, 6500, 8000, 8500, 9000,
    9500, 9600 };
const TCodes Codes_2022 { 1000, 1500, 2000, 2001, 2500, 3000, 3001, 4000, 4500, 5000, 5500, 6000, 6001, 6300, 6500, 8000, 8500, 9000, 9500,
    9600, 9700 };
const TCodes Codes_2023 { 1000, 1500, 2000, 2001, 2500, 3000, 3001, 3002, 4000, 4500, 5000, 5500, 6000, 6001, 6002, 6300, 6500, 8000, 8500,
    9000, 9500, 9600, 9700 };
const TCodes Codes_2024 { 1000, 1003, 1500, 2000, 2001, 2500, 3000, 3001, 3002, 3003, 4000, 4500, 5000, 5500, 6000, 6002, 6300, 6500, 8000,
    8500, 9000, 9500, 9600, 9700 };

const TSTDTaxScheme Schemes[] = { TSTDTaxScheme::Resident, TSTDTaxScheme::KnowledgeWorker_IRDA, TSTDTaxScheme::ReturnExpertProgram,
    TSTDTaxScheme::CSuite };

const char* SchemeName(TSTDTaxScheme s)
{
    switch (s) {
    case TSTDTaxScheme::Resident:
        return "computerised";
    case TSTDTaxScheme::KnowledgeWorker_IRDA:
        return "knowledge worker";
    case TSTDTaxScheme::ReturnExpertProgram:
        return "returning expert";
    default:
        return "C-suite";
    }
}

// A calculator of a statute year through its plug-in, as a pay run gets it.
ISTDComputerisedCalculatorPtr Calculator(int year, TSTDTaxScheme scheme = TSTDTaxScheme::Resident)
{
    const IPayrollProcessorFactory_MYPtr f = NewPayrollProcessorFactory_MY(year);
    switch (scheme) {
    case TSTDTaxScheme::Resident:
        return f->NewSTDComputerisedCalculator();
    case TSTDTaxScheme::KnowledgeWorker_IRDA:
        return f->NewSTDCalculator_KnowledgeWorker_IRDA();
    case TSTDTaxScheme::ReturnExpertProgram:
        return f->NewSTDCalculator_ReturnExpertProgram();
    default:
        return f->NewSTDCalculator_CSuite();
    }
}

TSTDCall Monthly(Currency remuneration, Currency epf, int month = 1)
{
    TSTDCall c;
    c.month = month;
    c.remuneration = remuneration;
    c.epf = epf;
    return c;
}

// ---- What each statute year composes ----

TEST(STDComputerisedVersions, EachYearWritesItsVersionsReliefElements)
{
    // The relief elements tell the versions apart; 2018 keeps the 2017
    // rules. The flat rates of 2021 and 2022 leave "tax.B" out when there
    // is no additional remuneration; the C-suite scheme starts in 2023.
    const struct {
        int year;
        const TCodes& codes;
        bool flatTaxB;
    } cases[] = {
        { 2016, Codes_2016, true }, { 2017, Codes_2017, true }, { 2018, Codes_2017, true }, { 2019, Codes_2019, true },
        { 2020, Codes_2019, true }, { 2021, Codes_2021, false }, { 2022, Codes_2022, false }, { 2023, Codes_2023, true },
        { 2024, Codes_2024, true },
    };
    const TSTDCall c = Monthly(5000_cur, 550_cur);
    for (const auto& k : cases)
        for (TSTDTaxScheme scheme : Schemes) {
            SCOPED_TRACE(std::to_string(k.year) + " " + SchemeName(scheme));
            if (scheme == TSTDTaxScheme::CSuite && k.year < 2023) {
                EXPECT_THROW(Calculator(k.year, scheme), EAssertionFailed);
                continue;
            }
            const IXMLStdTypePtr ws = c.Run(*Calculator(k.year, scheme));
            std::vector<std::string> names;
            for (const auto& e : ElementsOf(ws))
                names.push_back(e.first);
            EXPECT_EQ(names, ComputerisedLayout(k.codes, scheme == TSTDTaxScheme::Resident || k.flatTaxB));
            EXPECT_EQ(ws->Get_Stdyear(), k.year);
            // Only the resident scale has a band base.
            EXPECT_EQ(ws->Get_M().IsZero(), scheme != TSTDTaxScheme::Resident);
        }
}

TEST(STDComputerisedVersions, ThePayYearIsTheCalculatorsYear)
{
    // A pay year after the newest plug-in is served by it with the 2024
    // rules, and its worksheet names the pay year.
    const IXMLStdTypePtr ws = Monthly(5000_cur, 550_cur).Run(*Calculator(2026));
    EXPECT_EQ(ws->Get_Stdyear(), 2026);
    EXPECT_EQ(Text(ws, "acc.TD.1003"), "0.0000");
}

TEST(STDComputerisedVersions, MonthOutsideTheYear)
{
    for (int year : { 2016, 2019, 2021, 2024 })
        for (int month : { 0, 13 }) {
            TSTDCall c = Monthly(5000_cur, 550_cur, month);
            try {
                c.Run(*Calculator(year));
                ADD_FAILURE() << year << " " << month;
            } catch (const EAssertionFailed& e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("TSTDComputeriseCalculator_%1").arg(year)))
                    << e.Message().toStdString();
            }
        }
}

// ---- The policies of the versions ----

TEST(STDComputerisedVersions, LevySetOffFrom2020)
{
    // The departure levy is set off with zakat from the 2020 rules; before,
    // it is only written down.
    for (int year = 2016; year <= TPayrollProcessorFactory::LastYear; ++year) {
        TSTDCall c = Monthly(8000_cur, 880_cur);
        c.zakat = 20_cur;
        c.levy = 50_cur;
        const IXMLStdTypePtr ws = c.Run(*Calculator(year));
        const Currency setOff = year >= 2020 ? 70_cur : 20_cur;
        EXPECT_EQ(ws->Get_Levy(), 50_cur) << year;
        ASSERT_GT(ws->Get_Stdnormal(), 100_cur) << year;
        EXPECT_EQ(ws->Get_Stdnormalnet(), ws->Get_Stdnormal() - setOff) << year;
        EXPECT_EQ(ws->Get_Stdnet(), TMY_STDCalculator::RoundUpNearest5Cents(ws->Get_Stdnormal() - setOff)) << year;
    }
}

TEST(STDComputerisedVersions, LifeInsuranceSharesTheEPFCapUntil2017)
{
    // Up to the 2017 rules life insurance enters K1 with the EPF, within the
    // one yearly cap; from 2019 it is a relief of its own (LP1).
    for (int year : { 2016, 2017, 2018, 2019, 2020, 2023, 2024 }) {
        TSTDCall c = Monthly(5000_cur, 550_cur);
        c.deductions = Items({ { "TD.6000", 1000_cur } });
        const IXMLStdTypePtr ws = c.Run(*Calculator(year));
        const bool inCap = year <= 2018;
        EXPECT_EQ(ws->Get_EPF(), 550_cur) << year;
        EXPECT_EQ(ws->Get_K1(), inCap ? 1550_cur : 550_cur) << year;
        EXPECT_EQ(ws->Get_LP1(), inCap ? 0_cur : 1000_cur) << year;
        EXPECT_EQ(ws->Get_TD6000(), 1000_cur) << year;
    }
}

TEST(STDComputerisedVersions, LifeInsuranceWithinTheCap2017)
{
    // The earlier months' EPF claims the cap before their life insurance,
    // this month's EPF before this month's life insurance.
    TSTDCall c = Monthly(5000_cur, 550_cur, 6);
    c.Y = 25000_cur;
    c.accEPF = 5000_cur;
    c.accDeductions = Items({ { "TD.6000", 1500_cur } });
    c.deductions = Items({ { "TD.6000", 200_cur } });
    IXMLStdTypePtr ws = c.Run(*Calculator(2017));
    EXPECT_EQ(ws->Get_AccK(), 5000_cur);
    EXPECT_EQ(ws->Get_AccTD6000(), 1000_cur);
    EXPECT_EQ(ws->Get_K(), 6000_cur);
    EXPECT_EQ(ws->Get_EPF(), 0_cur);
    EXPECT_EQ(ws->Get_TD6000(), 0_cur);
    EXPECT_EQ(ws->Get_K1(), 0_cur);
    EXPECT_EQ(ws->Get_K2N(), 0_cur);

    // Life insurance claimed without EPF counts in full.
    c = Monthly(5000_cur, 0_cur);
    c.deductions = Items({ { "TD.6000", 1000_cur } });
    ws = c.Run(*Calculator(2017));
    EXPECT_EQ(ws->Get_EPF(), 0_cur);
    EXPECT_EQ(ws->Get_TD6000(), 1000_cur);
    EXPECT_EQ(ws->Get_K1(), 1000_cur);
}

TEST(STDComputerisedVersions, RetiredCivilServantsLifeInsurance2019To2022)
{
    // From 2019 to 2022 the retired civil servant's life insurance cannot go
    // with ordinary life insurance (checked first) nor with any EPF; the
    // versions around them do not check.
    const QString withLifeInsurance = LoadResString(rc_YouCannotClaimBothReliefLifeInsuranceAndRetiredCivilServantLifeInsurance);
    const QString withEPF = LoadResString(rc_YouCannotClaimBothReliefRetiredCivilServantLifeInsuranceAndEPF);
    struct TCase {
        const char* name;
        Currency accEPF, epf, addEPF;
        ITaxItemsPtr acc, month;
        const QString* message; // for 2019-2022
    };
    const TCase cases[] = {
        { "EPF of the month", 0_cur, 100_cur, 0_cur, Items({}), Items({ { "TD.6001", 500_cur } }), &withEPF },
        { "EPF of earlier months", 100_cur, 0_cur, 0_cur, Items({ { "TD.6001", 500_cur } }), Items({}), &withEPF },
        { "EPF of a bonus", 0_cur, 0_cur, 100_cur, Items({}), Items({ { "TD.6001", 500_cur } }), &withEPF },
        { "both life insurances, no EPF", 0_cur, 0_cur, 0_cur, Items({ { "TD.6000", 300_cur } }), Items({ { "TD.6001", 500_cur } }),
            &withLifeInsurance },
        { "both life insurances and EPF", 0_cur, 100_cur, 0_cur, Items({}), Items({ { "TD.6001", 500_cur }, { "TD.6000", 300_cur } }),
            &withLifeInsurance },
        { "alone, no EPF", 0_cur, 0_cur, 0_cur, Items({}), Items({ { "TD.6001", 500_cur } }), nullptr },
        { "claims that cancel out", 0_cur, 100_cur, 0_cur, Items({ { "TD.6001", 500_cur } }), Items({ { "TD.6001", -500_cur } }), nullptr },
    };
    for (const TCase& k : cases)
        for (int year : { 2017, 2019, 2020, 2021, 2022, 2023 }) {
            TSTDCall c = Monthly(5000_cur, k.epf);
            c.accEPF = k.accEPF;
            c.addEPF = k.addEPF;
            c.accDeductions = k.acc;
            c.deductions = k.month;
            const QString* expected = year >= 2019 && year <= 2022 ? k.message : nullptr;
            try {
                c.Run(*Calculator(year));
                EXPECT_EQ(expected, nullptr) << k.name << " " << year;
            } catch (const EUserError& e) {
                ASSERT_NE(expected, nullptr) << k.name << " " << year << ": " << e.Message().toStdString();
                EXPECT_EQ(e.Message(), *expected) << k.name << " " << year;
            }
        }
}

TEST(STDComputerisedVersions, NormalShareCutToTheSenIn2021And2022)
{
    // The month's share of the year's tax is cut to the sen in 2021 as in
    // 2022: no version holds it at four decimals. A married employee (spouse
    // disabled, not working; children worth four reliefs) with a bonus of
    // 12,000.00 in January. In 2021 the share of 6,710.0021 is 559.16 (held
    // at four decimals, 559.1668, the month would net 3,079.20); the
    // additional deduction is 9,230.00 less twelve shares (2,520.08) and the
    // month's rounding to five sen (0.01) goes with the normal deduction,
    // which the pay sheet so shows as 559.17.
    const struct {
        int year;
        Currency remuneration, epf, raw, additional, adjustment, net;
    } cases[] = {
        { 2021, 9250_cur, 1018_cur, 559.16_cur, 2520.08_cur, 0.01_cur, 3079.25_cur },
        { 2022, 15500_cur, 1705_cur, 2011.66_cur, 2880.09_cur, 0_cur, 4891.75_cur },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.year);
        TSTDCall c = Monthly(k.remuneration, k.epf);
        c.marital = QStringLiteral("M");
        c.category = 2;
        c.spouseDisabled = true;
        c.children = 4_cur;
        c.addRemuneration = 12000_cur;
        c.addEPF = 1320_cur;
        const IXMLStdTypePtr ws = c.Run(*Calculator(k.year));
        EXPECT_EQ(ws->Get_Stdnormalraw(), k.raw);
        EXPECT_EQ(ws->Get_Stdnormalyear(), k.raw * 12);
        EXPECT_EQ(ws->Get_Stdadditional(), k.additional);
        EXPECT_EQ(ws->Get_Stdadjustment(), k.adjustment);
        EXPECT_EQ(ws->Get_Stdnet(), k.net);
    }
}

TEST(STDComputerisedVersions, ParentsReliefsChoiceUntil2021)
{
    // Until the 2021 rules only the larger of the medical care of parents
    // and the father and mother reliefs counts (on a tie the medical care);
    // from 2022 there are no father and mother reliefs and the medical care
    // counts as claimed.
    struct TCase {
        Currency medical, father, mother;
        Currency medicalAllowed, parentsAllowed; // up to 2021
    };
    const TCase cases[] = {
        { 1000_cur, 750_cur, 750_cur, 0_cur, 1500_cur },
        { 3000_cur, 1500_cur, 1500_cur, 3000_cur, 0_cur },
        { 1000_cur, 500_cur, 500_cur, 1000_cur, 0_cur },
        { 1000_cur, 600_cur, 500_cur, 0_cur, 1100_cur },
        { 0_cur, 0_cur, 400_cur, 0_cur, 400_cur },
    };
    for (const TCase& k : cases)
        for (int year : { 2016, 2017, 2019, 2020, 2021, 2022 }) {
            TSTDCall c = Monthly(5000_cur, 550_cur);
            c.deductions = Items({ { "TD.1000", k.medical }, { "TD.1001", k.father }, { "TD.1002", k.mother } });
            const IXMLStdTypePtr ws = c.Run(*Calculator(year));
            SCOPED_TRACE(std::to_string(year) + " medical " + Text(ws, "TD.1000"));
            if (year <= 2021) {
                EXPECT_EQ(ws->Get_TD1000(), k.medicalAllowed);
                EXPECT_EQ(ws->Get_TD1001() + ws->Get_TD1002(), k.parentsAllowed);
                EXPECT_EQ(ws->Get_LP1(), k.medicalAllowed + k.parentsAllowed);
            } else {
                EXPECT_EQ(ws->Get_TD1000(), k.medical);
                EXPECT_EQ(ws->Get_LP1(), k.medical);
            }
        }
}

TEST(STDComputerisedVersions, ParentsReliefsChoiceSpansTheYear)
{
    // The choice is made on the whole year's amounts: father and mother
    // claimed earlier outweigh this month's medical care, which drops.
    TSTDCall c = Monthly(5000_cur, 550_cur, 4);
    c.Y = 15000_cur;
    c.accEPF = 1650_cur;
    c.accDeductions = Items({ { "TD.1001", 800_cur }, { "TD.1002", 800_cur } });
    c.deductions = Items({ { "TD.1000", 1200_cur } });
    const IXMLStdTypePtr ws = c.Run(*Calculator(2020));
    EXPECT_EQ(ws->Get_AccTD1001(), 800_cur);
    EXPECT_EQ(ws->Get_TD1000(), 0_cur);
    EXPECT_EQ(ws->Get_LP(), 1600_cur);
    EXPECT_EQ(ws->Get_LP1(), 0_cur);
}

// A relief processor that records the control items it is handed, then
// allows what the real one of its year allows.
class TRecordingProcessor : public TInterfacedObject, public virtual ITaxItemsProcessor {
public:
    explicit TRecordingProcessor(ITaxItemsProcessorPtr real)
        : FReal(std::move(real))
    {
    }
    ITaxItemsPtr Process(const ITaxItemsPtr& items) override
    {
        if (const ITaxItemPtr cap = items->GetItems(QStringLiteral("TDP.YearMaxEPF")))
            YearMaxEPF.push_back(cap->GetValue());
        return FReal->Process(items);
    }
    std::vector<Currency> YearMaxEPF;

private:
    ITaxItemsProcessorPtr FReal;
};

TEST(STDComputerisedVersions, AdditionalEPFTakesTheCapEvenUntaxedFrom2023)
{
    // From 2023 the EPF of additional remuneration takes its share of the
    // cap even when the additional remuneration is all exempt, and the
    // relief processor learns what the cap leaves; the 2022 rules count it
    // only when the additional remuneration is taxed and tell the processor
    // nothing.
    for (int year : { 2022, 2023 }) {
        const IPayrollProcessorFactory_MYPtr f = NewPayrollProcessorFactory_MY(year);
        auto recorder = std::make_shared<TRecordingProcessor>(f->NewTaxItemsProcessorFactory_Deduction()(year, 6));
        const auto version = year == 2022 ? &TSTDComputerisedVersions::V2022 : &TSTDComputerisedVersions::V2023;
        const auto calc = std::make_shared<TSTDComputerisedCalculator>("test", *version, TSTDTaxScheme::Resident, year,
            f->NewTaxParams(), f->NewTaxItemsProcessor_Allowance(), [recorder](int, int) { return recorder; });
        TSTDCall c = Monthly(5000_cur, 300_cur, 6);
        c.addRemuneration = 1000_cur;
        c.addEPF = 1000_cur;
        c.addAllowances = Items({ { "TA.2000", 1000_cur } }); // exempt without a cap
        const IXMLStdTypePtr ws = c.Run(*calc);
        EXPECT_EQ(ws->Get_Yt(), 0_cur) << year;
        EXPECT_EQ(ws->Get_Kt(), 0_cur) << year;
        EXPECT_EQ(ws->Get_K2A(), 0_cur) << year;
        if (year == 2022)
            EXPECT_TRUE(recorder->YearMaxEPF.empty());
        else
            EXPECT_EQ(recorder->YearMaxEPF, (std::vector<Currency> { 2700_cur, 2700_cur }));
    }
}

TEST(STDComputerisedVersions, VoluntaryEPFReliefWithinWhatTheCapLeaves)
{
    // The voluntary EPF relief of June 2023 on is bounded by what the cap
    // leaves after this month's EPF and that of the additional remuneration,
    // taxed or not; before June 2023 there is no such relief.
    struct TCase {
        int year, month;
        Currency addRemuneration, addEPF, allowed;
    };
    const TCase cases[] = {
        { 2023, 5, 0_cur, 0_cur, 0_cur },
        { 2023, 6, 0_cur, 0_cur, 3000_cur },
        { 2023, 6, 0_cur, 1000_cur, 2700_cur },
        { 2024, 1, 0_cur, 1000_cur, 2700_cur },
        { 2024, 1, 8000_cur, 1000_cur, 2700_cur },
        { 2024, 1, 0_cur, 4000_cur, 0_cur },
    };
    for (const TCase& k : cases) {
        TSTDCall c = Monthly(5000_cur, 300_cur, k.month);
        c.Y = 5000_cur * (k.month - 1);
        c.addRemuneration = k.addRemuneration;
        c.addEPF = k.addEPF;
        c.deductions = Items({ { "TD.6002", 3000_cur } });
        const IXMLStdTypePtr ws = c.Run(*Calculator(k.year));
        EXPECT_EQ(ws->Get_TD6002(), k.allowed) << k.year << "/" << k.month << " " << k.addEPF;
        EXPECT_EQ(ws->Get_LP1(), k.allowed) << k.year << "/" << k.month << " " << k.addEPF;
        EXPECT_EQ(ws->Get_Kt(), k.addRemuneration.IsZero() ? 0_cur : k.addEPF) << k.year;
    }
}

TEST(STDComputerisedVersions, AdditionalComputationReliefs)
{
    // From 2023 the additional computation takes the normal computation's
    // reliefs, the voluntary EPF relief included: tax.P exceeds P by just the
    // additional remuneration less its EPF and the fall of the later months'
    // EPF (100.00 x 11). Before, the whole year's list is processed once
    // more, which allows the same.
    for (int year : { 2020, 2022, 2024 }) {
        TSTDCall c = Monthly(5000_cur, 550_cur);
        c.addRemuneration = 10000_cur;
        c.addEPF = 1100_cur;
        c.deductions = Items({ { "TD.6002", 1000_cur }, { "TD.1500", 2000_cur }, { "TD.8000", 400_cur } });
        const IXMLStdTypePtr ws = c.Run(*Calculator(year));
        EXPECT_EQ(ws->Get_K2N() - ws->Get_K2A(), 100_cur) << year;
        EXPECT_EQ(ws->Get_TaxP() - ws->Get_P(), 8900_cur + 1100_cur) << year;
        EXPECT_EQ(ws->Get_LP1(), (year == 2024 ? 1000_cur : 0_cur) + 2000_cur + (year == 2020 ? 250_cur : 350_cur)) << year;
    }
}

TEST(STDComputerisedVersions, FlatRatesTaxBWithoutAdditionalRemuneration)
{
    // The returning expert's rebate shows in "B"; without additional
    // remuneration "tax.B" is 0 - and under the 2021 and 2022 rules it is
    // not written at all.
    for (int year = 2016; year <= TPayrollProcessorFactory::LastYear; ++year) {
        const IXMLStdTypePtr ws = Monthly(3000_cur, 330_cur).Run(*Calculator(year, TSTDTaxScheme::ReturnExpertProgram));
        EXPECT_EQ(ws->Get_B(), 400_cur) << year;
        EXPECT_EQ(Text(ws, "tax.B"), year == 2021 || year == 2022 ? "(absent)" : "0.0000") << year;
        // The computerised method carries B over.
        const IXMLStdTypePtr resident = Monthly(3000_cur, 330_cur).Run(*Calculator(year));
        EXPECT_EQ(resident->Get_TaxB(), resident->Get_B()) << year;
        EXPECT_FALSE(resident->Get_B().IsZero()) << year;
    }
}

TEST(STDComputerisedVersions, FlatRatesWithAdditionalRemuneration)
{
    // With additional remuneration the second calculation fills "tax.R" and
    // "tax.B": the rebate while tax.P stays below 35,001.00.
    for (int year : { 2017, 2020, 2021, 2024 }) {
        TSTDCall c = Monthly(2000_cur, 220_cur);
        c.addRemuneration = 3000_cur;
        c.addEPF = 330_cur;
        const IXMLStdTypePtr ws = c.Run(*Calculator(year, TSTDTaxScheme::ReturnExpertProgram));
        EXPECT_LT(ws->Get_TaxP(), 35001_cur) << year;
        EXPECT_EQ(ws->Get_TaxR(), 0.15_cur) << year;
        EXPECT_EQ(ws->Get_TaxB(), 400_cur) << year;
        EXPECT_EQ(ws->Get_TaxM(), 0_cur) << year;
    }
}

TEST(STDComputerisedVersions, FlatRateOfAnAdditionalComputationBelowTheFirstBand)
{
    // December, P 1,500.00 at 15 %; the bonus's EPF exceeds the bonus, so
    // tax.P falls below the flat rate's first band: the 2016-2017 rules show
    // the normal rate in "tax.R", the later rules 0.
    for (int year : { 2016, 2017, 2019, 2021 }) {
        TSTDCall c = Monthly(1000_cur, 0_cur, 12);
        c.Y = 9500_cur;
        c.addRemuneration = 100_cur;
        c.addEPF = 2000_cur;
        const IXMLStdTypePtr ws = c.Run(*Calculator(year, TSTDTaxScheme::KnowledgeWorker_IRDA));
        EXPECT_EQ(ws->Get_P(), 1500_cur) << year;
        EXPECT_EQ(ws->Get_R(), 0.15_cur) << year;
        EXPECT_EQ(ws->Get_TaxP(), -400_cur) << year;
        EXPECT_EQ(ws->Get_TaxR(), year <= 2017 ? 0.15_cur : 0_cur) << year;
        EXPECT_EQ(ws->Get_Taxyear(), 0_cur) << year;
        EXPECT_EQ(ws->Get_Stdadditional(), 0_cur) << year;
        EXPECT_EQ(ws->Get_Stdnet(), 225_cur) << year;
    }
}

TEST(STDComputerisedVersions, The2023ScaleChangesInJune)
{
    // 2023 prices May by the scale of 2021 and June on by the new scale: a
    // chargeable income between 35,000 and 50,000 is taxed at 8 %, then 6 %.
    const struct {
        int year, month;
        Currency rate;
    } cases[] = { { 2022, 12, 0.08_cur }, { 2023, 5, 0.08_cur }, { 2023, 6, 0.06_cur }, { 2024, 1, 0.06_cur } };
    for (const auto& k : cases) {
        TSTDCall c = Monthly(5000_cur, 550_cur, k.month);
        c.Y = 5000_cur * (k.month - 1);
        c.accEPF = 550_cur * (k.month - 1);
        const IXMLStdTypePtr ws = c.Run(*Calculator(k.year));
        EXPECT_GT(ws->Get_P(), 35000_cur) << k.year << "/" << k.month;
        EXPECT_LT(ws->Get_P(), 50000_cur) << k.year << "/" << k.month;
        EXPECT_EQ(ws->Get_R(), k.rate) << k.year << "/" << k.month;
    }
}

TEST(STDComputerisedVersions, SchemesAgreeWhereTheirTaxesDo)
{
    // Above 35,000.00 the 2024 schemes all tax at 15 % without rebate.
    TSTDCall c = Monthly(9000_cur, 990_cur, 3);
    c.Y = 18000_cur;
    c.accEPF = 1980_cur;
    c.addRemuneration = 5000_cur;
    c.addEPF = 550_cur;
    const auto reference = ElementsOf(c.Run(*Calculator(2024, TSTDTaxScheme::KnowledgeWorker_IRDA)));
    EXPECT_EQ(ElementsOf(c.Run(*Calculator(2024, TSTDTaxScheme::ReturnExpertProgram))), reference);
    EXPECT_EQ(ElementsOf(c.Run(*Calculator(2024, TSTDTaxScheme::CSuite))), reference);
}

// ---- The shared steps, on the 2024 rules ----

class STDComputerised2024 : public ::testing::Test {
protected:
    ISTDComputerisedCalculatorPtr FCalc = Calculator(2024);

    // December with 60,000.00 earlier: X set so that the raw deduction is
    // exactly the given amount.
    TSTDCall RawOf(Currency raw)
    {
        TSTDCall c = Monthly(5000_cur, 0_cur, 12);
        c.Y = 60000_cur;
        const Currency tax = TMY_TaxCalculator_Factory::New(2024, 12)->ValueOf(1, 56000_cur);
        c.X = TMY_STDCalculator::TruncCurrency(tax) - raw;
        return c;
    }
};

TEST_F(STDComputerised2024, MinimumAndRounding)
{
    struct TCase {
        Currency raw, zakat, normal, adjustment, net;
    };
    const TCase cases[] = {
        { 9.99_cur, 0_cur, 0_cur, 0_cur, 0_cur },
        { 10_cur, 0_cur, 10_cur, 0_cur, 10_cur },
        { 123.41_cur, 0_cur, 123.41_cur, 0.04_cur, 123.45_cur },
        { 123.45_cur, 0_cur, 123.45_cur, 0_cur, 123.45_cur },
        { 99.99_cur, 0_cur, 99.99_cur, 0.01_cur, 100_cur },
        // A zakat with sub-sen amounts: 100.006 goes to the sen, then up.
        { 100.01_cur, 0.004_cur, 100.01_cur, 0.044_cur, 100.05_cur },
        // Zakat above the deduction: nothing is refunded.
        { 123.41_cur, 200_cur, 123.41_cur, 76.59_cur, 0_cur },
        // Below the minimum the zakat is not refunded either.
        { 9.99_cur, 5_cur, 0_cur, 5_cur, 0_cur },
    };
    for (const TCase& k : cases) {
        TSTDCall c = RawOf(k.raw);
        c.zakat = k.zakat;
        const IXMLStdTypePtr ws = c.Run(*FCalc);
        EXPECT_EQ(ws->Get_Stdnormalraw(), k.raw) << k.raw;
        EXPECT_EQ(ws->Get_Stdnormal(), k.normal) << k.raw;
        EXPECT_EQ(ws->Get_Stdadjustment(), k.adjustment) << k.raw;
        EXPECT_EQ(ws->Get_Stdnet(), k.net) << k.raw;
        // December: the whole remaining tax is due, nothing is estimated.
        EXPECT_EQ(ws->Get_N(), 0_cur);
        EXPECT_EQ(ws->Get_K2N(), 0_cur);
        EXPECT_EQ(ws->Get_Stdnormalyear(), c.X + k.normal);
    }
}

TEST_F(STDComputerised2024, AdditionalDeductionBelowTheMinimum)
{
    // A small bonus whose extra tax is below 10.00 adds nothing; with a raw
    // deduction below the minimum too, nothing is deducted.
    TSTDCall c = RawOf(5_cur);
    c.addRemuneration = 30_cur;
    const IXMLStdTypePtr ws = c.Run(*FCalc);
    EXPECT_GT(ws->Get_Taxyear(), ws->Get_Stdnormalyear());
    EXPECT_EQ(ws->Get_Stdadditional(), 0_cur);
    EXPECT_EQ(ws->Get_Stdnet(), 0_cur);
}

TEST_F(STDComputerised2024, EPFWithinTheYearlyCap)
{
    struct TCase {
        int month;
        Currency accEPF, epf, addEPF;
        Currency K, K1, K2N, Kt, K2A;
    };
    const TCase cases[] = {
        // The earlier months used up the cap: nothing more counts.
        { 7, 4000_cur, 550_cur, 1100_cur, 4000_cur, 0_cur, 0_cur, 0_cur, 0_cur },
        { 7, 4500_cur, 550_cur, 0_cur, 4000_cur, 0_cur, 0_cur, 0_cur, 0_cur },
        // 3,900.00 earlier: this month gets the last 100.00; nothing is left.
        { 7, 3900_cur, 550_cur, 1100_cur, 3900_cur, 100_cur, 0_cur, 0_cur, 0_cur },
        // The later months' share: 2,800.00 / 5 = 560.00, at most K1.
        { 7, 600_cur, 600_cur, 0_cur, 600_cur, 600_cur, 560_cur, 0_cur, 0_cur },
        // 2,000.00 / 9 = 222.2222, cut to 222.22; after the bonus's EPF 1,000.00 / 9.
        { 3, 1400_cur, 600_cur, 1000_cur, 1400_cur, 600_cur, 222.22_cur, 1000_cur, 111.11_cur },
        // December: no later months.
        { 12, 3000_cur, 500_cur, 300_cur, 3000_cur, 500_cur, 0_cur, 300_cur, 0_cur },
    };
    for (const TCase& k : cases) {
        TSTDCall c = Monthly(6000_cur, k.epf, k.month);
        c.Y = 6000_cur * (k.month - 1);
        c.accEPF = k.accEPF;
        c.addRemuneration = k.addEPF.IsZero() ? 0_cur : 10000_cur;
        c.addEPF = k.addEPF;
        const IXMLStdTypePtr ws = c.Run(*FCalc);
        SCOPED_TRACE(std::to_string(k.month) + " " + Text(ws, "acc.K"));
        EXPECT_EQ(ws->Get_K(), k.K);
        EXPECT_EQ(ws->Get_AccK(), k.K);
        EXPECT_EQ(ws->Get_K1(), k.K1);
        EXPECT_EQ(ws->Get_EPF(), k.K1);
        EXPECT_EQ(ws->Get_K2N(), k.K2N);
        EXPECT_EQ(ws->Get_Kt(), k.Kt);
        EXPECT_EQ(ws->Get_K2A(), k.K2A);
    }
}

TEST_F(STDComputerised2024, PersonalReliefs)
{
    struct TCase {
        TMYTaxCategory category;
        bool disabled, spouseDisabled;
        Currency children;
        Currency S, Du, Su, C;
        bool spouseWorking, spouseDisabledShown;
    };
    const TCase cases[] = {
        { 2, false, true, 0_cur, 4000_cur, 0_cur, 5000_cur, 0_cur, false, true },
        { 1, false, true, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, false, false },
        { 3, true, true, 2.5_cur, 0_cur, 6000_cur, 0_cur, 5000_cur, true, false },
        { 2, true, false, 0.5_cur, 4000_cur, 6000_cur, 0_cur, 1000_cur, false, false },
    };
    for (const TCase& k : cases) {
        TSTDCall c = Monthly(9000_cur, 990_cur);
        c.marital = QStringLiteral("M");
        c.category = k.category;
        c.disabled = k.disabled;
        c.spouseDisabled = k.spouseDisabled;
        c.children = k.children;
        const IXMLStdTypePtr ws = c.Run(*FCalc);
        SCOPED_TRACE(int(k.category));
        EXPECT_EQ(ws->Get_D(), 9000_cur);
        EXPECT_EQ(ws->Get_S(), k.S);
        EXPECT_EQ(ws->Get_Du(), k.Du);
        EXPECT_EQ(ws->Get_Su(), k.Su);
        EXPECT_EQ(ws->Get_C(), k.C);
        EXPECT_EQ(ws->Get_Children(), k.children);
        EXPECT_EQ(ws->Get_Spouseworking(), k.spouseWorking);
        EXPECT_EQ(ws->Get_Spousedisabled(), k.spouseDisabledShown);
        // P = 8,010.00 + 11 x (9,000.00 - 273.63) - reliefs.
        EXPECT_EQ(ws->Get_P(), 8010_cur + 95990.07_cur - (9000_cur + k.S + k.Du + k.Su + k.C));
    }
}

TEST_F(STDComputerised2024, ExemptAllowancesByCumulativeDifferences)
{
    // The travel allowance is exempt up to 3,000.00 a year: 2,800.00 used
    // earlier leaves 200.00 for this month's 500.00, none for the bonus's.
    // The exempt part leaves the remuneration and shows on its own.
    TSTDCall c = Monthly(5500_cur, 550_cur, 5);
    c.Y = 20000_cur;
    c.accEPF = 2200_cur;
    c.accAllowances = Items({ { "TA.3000", 2800_cur } });
    c.allowances = Items({ { "TA.3000", 500_cur }, { "TA.2000", 100_cur } });
    c.addRemuneration = 2500_cur;
    c.addAllowances = Items({ { "TA.3000", 400_cur }, { "TA.2000", 50_cur } });
    const IXMLStdTypePtr ws = c.Run(*FCalc);
    EXPECT_EQ(ws->Get_Taxexemptedallowancenormal(), 300_cur);
    EXPECT_EQ(ws->Get_Taxexemptedallowanceadditional(), 50_cur);
    EXPECT_EQ(ws->Get_Taxexemptedallowance(), 350_cur);
    EXPECT_EQ(ws->Get_Y1(), 5200_cur);
    EXPECT_EQ(ws->Get_Y2(), 5200_cur);
    EXPECT_EQ(ws->Get_Yt(), 2450_cur);

    // A bonus wholly exempt is no additional remuneration: its EPF shows 0.
    c = Monthly(5500_cur, 550_cur);
    c.addRemuneration = 300_cur;
    c.addEPF = 33_cur;
    c.addAllowances = Items({ { "TA.2000", 300_cur } });
    const IXMLStdTypePtr exempt = c.Run(*FCalc);
    EXPECT_EQ(exempt->Get_Yt(), 0_cur);
    EXPECT_EQ(exempt->Get_Kt(), 0_cur);
    EXPECT_EQ(exempt->Get_K2A(), 0_cur);
    EXPECT_EQ(exempt->Get_Stdadditional(), 0_cur);
    EXPECT_EQ(exempt->Get_TaxP(), exempt->Get_P());
    EXPECT_EQ(exempt->Get_Taxyear(), exempt->Get_Stdnormal().IsZero() ? 0_cur : TMY_TaxCalculator_Factory::New(2024, 1)->ValueOf(1, exempt->Get_P()));
}

TEST_F(STDComputerised2024, BenefitsInKind)
{
    TSTDCall c = Monthly(5000_cur, 550_cur);
    IXMLStdTypePtr ws = c.Run(*FCalc);
    EXPECT_EQ(ws->Get_VOLA(), 0_cur);
    EXPECT_EQ(ws->Get_BIK(), 0_cur);
    EXPECT_EQ(ws->Get_RIM(), 5000_cur);

    c.benefits = Items({ { "TB.1000", 200_cur }, { "tb.5500", 300_cur } });
    ws = c.Run(*FCalc);
    EXPECT_EQ(ws->Get_VOLA(), 300_cur);
    EXPECT_EQ(ws->Get_BIK(), 200_cur);
    EXPECT_EQ(ws->Get_RIM(), 4500_cur);
}

TEST_F(STDComputerised2024, ReliefsOfEarlierMonthsAndThisMonth)
{
    // Each relief is capped over the year: lifestyle (2,500.00 a year)
    // claimed 2,000.00 earlier leaves 500.00 for this month's 800.00 (codes
    // in any case). The control items never show.
    TSTDCall c = Monthly(5000_cur, 550_cur, 3);
    c.Y = 10000_cur;
    c.accEPF = 1100_cur;
    c.category = 2;
    c.accDeductions = Items({ { "TD.8500", 2000_cur }, { "TD.5500", 1000_cur } });
    c.deductions = Items({ { "td.8500", 800_cur }, { "TD.1500", 100_cur } });
    const IXMLStdTypePtr ws = c.Run(*FCalc);
    EXPECT_EQ(ws->Get_AccTD8500(), 2000_cur);
    EXPECT_EQ(ws->Get_TD8500(), 500_cur);
    EXPECT_EQ(ws->Get_TD1500(), 100_cur);
    // Alimony does not go with the spouse relief of category 2.
    EXPECT_EQ(ws->Get_AccTD5500(), 0_cur);
    EXPECT_EQ(ws->Get_LP(), 2000_cur);
    EXPECT_EQ(ws->Get_LP1(), 600_cur);
}

TEST_F(STDComputerised2024, ArgumentsStayUnchanged)
{
    TSTDCall c = Monthly(5000_cur, 550_cur);
    c.accDeductions = Items({ { "TD.8500", 100_cur } });
    c.deductions = Items({ { "TD.8500", 100_cur } });
    c.allowances = Items({ { "TA.3000", 100_cur } });
    c.Run(*FCalc);
    c.Run(*FCalc);
    EXPECT_EQ(c.accDeductions->Count(), 1);
    EXPECT_EQ(c.deductions->TotalValue(), 100_cur);
    EXPECT_EQ(c.allowances->TotalValue(), 100_cur);
    EXPECT_EQ(c.accAllowances->Count(), 0);
}

} // namespace
