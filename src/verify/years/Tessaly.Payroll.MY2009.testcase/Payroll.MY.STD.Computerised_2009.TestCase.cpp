// The 2009 monthly tax deduction by the computerised method, month by month
// through the tax authority's trial examples and our own cases: each month
// is fed with what the earlier months accumulated (remuneration, EPF, zakat,
// deductions made), the month's normal and additional remuneration, relief
// claims and exempt allowances, and the worksheet's figures are compared
// exactly. Relief claims and allowances of a month join the earlier months'
// lists after the call, as the pay run keeps them.

#include <optional>

#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.STD.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.TestCase.Frame.h"

namespace {

struct TEmployee {
    const char* MaritalStatus;
    TMYTaxCategory Category;
    bool Disabled, SpouseDisabled;
    Currency Children;
};

struct TItem {
    const char* Code;
    Currency Amount;
};

// One month's call. Y, K, Z and X are the earlier months' totals.
struct TMonth {
    int Month;
    Currency Y, K, Y1, K1, Yt, Kt, Z, X, Zakat;
    // Claims added to this month's reliefs before the call; moved to the
    // earlier months' reliefs after it when MoveReliefs.
    std::vector<TItem> Reliefs = {};
    bool MoveReliefs = false;
    // Allowances of the month, moved to the earlier months' after the call.
    std::vector<TItem> Allowances = {};
    // Claims of the earlier months given directly.
    std::vector<TItem> EarlierReliefs = {};
    Currency Levy = {};
};

// A worksheet figure a test compares.
using TGetter = Currency (IXMLStdType::*)() const;
struct TField {
    const char* Name;
    TGetter Get;
};
// (The fixture's relief lists are LP and LP1: their worksheet totals are
// named apart.)
const TField LPTotal { "X.LP", &IXMLStdType::Get_LP };
const TField LP1Total { "X.LP1", &IXMLStdType::Get_LP1 };
const TField Y { "X.Y", &IXMLStdType::Get_Y };
const TField Y1 { "X.Y1", &IXMLStdType::Get_Y1 };
const TField K1 { "X.K1", &IXMLStdType::Get_K1 };
const TField K2N { "X.K2N", &IXMLStdType::Get_K2N };
const TField K2A { "X.K2A", &IXMLStdType::Get_K2A };
const TField P { "X.P", &IXMLStdType::Get_P };
const TField M { "X.M", &IXMLStdType::Get_M };
const TField R { "X.R", &IXMLStdType::Get_R };
const TField B { "X.B", &IXMLStdType::Get_B };
const TField TaxP { "X.TaxP", &IXMLStdType::Get_TaxP };
const TField TaxM { "X.TaxM", &IXMLStdType::Get_TaxM };
const TField TaxR { "X.TaxR", &IXMLStdType::Get_TaxR };
const TField TaxB { "X.TaxB", &IXMLStdType::Get_TaxB };
const TField Taxyear { "X.Taxyear", &IXMLStdType::Get_Taxyear };
const TField Taxexemptedallowance { "X.Taxexemptedallowance", &IXMLStdType::Get_Taxexemptedallowance };
const TField Stdnormalraw { "X.Stdnormalraw", &IXMLStdType::Get_Stdnormalraw };
const TField Stdnormal { "X.Stdnormal", &IXMLStdType::Get_Stdnormal };
const TField Stdnormalnet { "X.Stdnormalnet", &IXMLStdType::Get_Stdnormalnet };
const TField Stdnormalyear { "X.Stdnormalyear", &IXMLStdType::Get_Stdnormalyear };
const TField Stdadditional { "X.Stdadditional", &IXMLStdType::Get_Stdadditional };
const TField Stdadjustment { "X.Stdadjustment", &IXMLStdType::Get_Stdadjustment };
const TField Stdnet { "X.StdNet", &IXMLStdType::Get_Stdnet };

// A month's expected figures, one per column of the test; nothing: not
// compared in that month.
using TRow = std::vector<std::optional<Currency>>;
constexpr std::nullopt_t _ = std::nullopt;

// A case of the table: the employee, the months in order, the columns
// compared and each month's expected figures.
struct TComputerisedCase {
    const char* Name;
    TEmployee Employee;
    std::vector<TMonth> Months;
    std::vector<TField> Columns;
    std::vector<TRow> Rows;
};

class TTest_STDComputerised_2009 : public ::testing::Test {
public:
    void Run(const TComputerisedCase& row) { Check(row); }

protected:
    void SetUp() override
    {
        C = TMY_STDCalculator_Factory::NewComputerised(2009);
        LP = TTaxItems::New();
        LP1 = TTaxItems::New();
        TEA = TTaxItems::New();
        TEA1 = TTaxItems::New();
        TEAt = TTaxItems::New();
        TB = TTaxItems::New();
    }

    IXMLStdTypePtr Calculate(const TEmployee& e, const TMonth& m)
    {
        for (const TItem& i : m.EarlierReliefs)
            LP->Add(QString::fromLatin1(i.Code), i.Amount);
        for (const TItem& i : m.Reliefs)
            LP1->Add(QString::fromLatin1(i.Code), i.Amount);
        for (const TItem& i : m.Allowances)
            TEA1->Add(QString::fromLatin1(i.Code), i.Amount);
        const IXMLStdTypePtr ws = C->Calculate(m.Month, QString::fromLatin1(e.MaritalStatus), e.Category, e.Disabled,
            e.SpouseDisabled, e.Children, m.Y, m.K, m.Y1, m.K1, TB, m.Yt, m.Kt, TEA, TEA1, TEAt, LP, LP1, m.Z, m.X, m.Zakat, m.Levy,
            Currency());
        if (m.MoveReliefs)
            LP1->MoveTo(LP);
        if (!m.Allowances.empty())
            TEA1->MoveTo(TEA);
        return ws;
    }

    // The months in order, each compared in the columns its row gives.
    void Check(const TEmployee& e, const std::vector<TMonth>& months, const std::vector<TField>& columns, const std::vector<TRow>& rows)
    {
        ASSERT_EQ(months.size(), rows.size());
        for (size_t i = 0; i < months.size(); ++i) {
            const IXMLStdTypePtr ws = Calculate(e, months[i]);
            ASSERT_EQ(rows[i].size(), columns.size()) << "month " << months[i].Month;
            for (size_t c = 0; c < columns.size(); ++c) {
                if (rows[i][c]) {
                    EXPECT_EQ((ws.get()->*columns[c].Get)(), *rows[i][c]) << columns[c].Name << ", month " << months[i].Month;
                }
            }
        }
    }

    void Check(const TComputerisedCase& c) { Check(c.Employee, c.Months, c.Columns, c.Rows); }

    ISTDComputerisedCalculatorPtr C;
    ITaxItemsPtr LP, LP1, TEA, TEA1, TEAt, TB;
};

const std::vector<TField> NormalAndNet { K2N, P, K2A, Stdnormalraw, Stdnormal, Stdnormalnet, Stdadditional, Stdadjustment, Stdnet };
const std::vector<TField> NetOnly { Stdnet };
const std::vector<TField> EveryTerm { K1, K2N, K2A, P, M, R, B, TaxP, TaxM, TaxR, TaxB, Taxyear, Stdnormalraw, Stdnormal,
    Stdnormalnet, Stdnormalyear, Stdadditional, Stdadjustment, Stdnet };
const std::vector<TField> CustomTerms { LPTotal, LP1Total, K1, K2N, K2A, P, TaxP, Stdnormalraw, Stdnormal, Stdnormalnet, Stdnormalyear,
    Stdadditional, Stdadjustment, Stdnet };
const std::vector<TField> Exemption { Y, Y1, Taxexemptedallowance };

// The claims of March and April of Contoh 1.
const std::vector<TItem> kContoh1Claims { { "TD.3500", 100_cur }, { "TD.1000", 200_cur } };

// The columns of Contoh 3, and its months that deduct nothing.
const std::vector<TField> kContoh3Columns { K2N, P, K2A, Stdnormalraw, Stdnormal, Stdnormalnet, TaxP, Taxyear, Stdadditional,
    Stdadjustment, Stdnet };
const TRow kContoh3NetZero { _, _, _, _, _, _, _, _, _, _, 0_cur };

// A month of Contoh 5 compared on its net deduction alone.
TRow Contoh5Net(Currency n)
{
    return { _, _, _, _, _, _, _, _, n };
}

// The first month of the two Ujian 1.5.2.3 A examples: a bonus without EPF
// and a zakat of 200.00 above the month's deduction.
const TMonth UjianMonth1 { 1, 0_cur, 0_cur, 3000_cur, 330_cur, 2000_cur, 0_cur, 0_cur, 0_cur, 200_cur };
const TRow UjianMonth1Terms { 330_cur, 330_cur, 330_cur, 24040_cur, 20000_cur, 0.07_cur, 75_cur, 26040_cur, 20000_cur, 0.07_cur, 75_cur,
    497.80_cur, 29.81_cur, 29.81_cur, -170.19_cur, 357.72_cur, 140.08_cur, 30.11_cur, 0_cur };

// The band terms shared by months 2 to 4 of both examples.
TRow UjianLaterTerms(Currency raw, Currency normalNet, Currency normalYear, Currency adjustment, Currency net)
{
    return { 330_cur, 330_cur, 0_cur, 26040_cur, 20000_cur, 0.07_cur, 75_cur, 26040_cur, 20000_cur, 0.07_cur, 75_cur, 497.80_cur, raw,
        raw, normalNet, normalYear, 0_cur, adjustment, net };
}

// The April of our own cases: earlier claims of 500.00, this month's
// medical claim and life insurance that counts with the EPF.
TMonth CustomApril(Currency Y, Currency Yt, Currency Kt, Currency Z, Currency zakat)
{
    TMonth m { 4, Y, 990_cur, 3000_cur, 330_cur, Yt, Kt, Z, 0_cur, zakat };
    m.EarlierReliefs = { { "TD.1000", 500_cur } };
    m.Reliefs = { { "TD.1000", 3000_cur }, { "TD.6000", 2222_cur } };
    m.MoveReliefs = true;
    return m;
}

// One claim of a month.
std::vector<TItem> Claim(const char* code, Currency amount)
{
    return { { code, amount } };
}

TEST_F(TTest_STDComputerised_2009, Test_Example2)
{
    // No pay before April; a bonus in November.
    std::vector<TMonth> months;
    std::vector<TRow> nets;
    for (int m = 1; m <= 12; ++m) {
        const int paid = std::max(0, m - 4); // months paid before this one
        TMonth month { m, 3800_cur * paid, 418_cur * paid, m >= 4 ? 3800_cur : 0_cur, m >= 4 ? 418_cur : 0_cur, 0_cur, 0_cur, 0_cur,
            27.30_cur * paid, 0_cur };
        if (m == 11) {
            month.Yt = 2850_cur;
            month.Kt = 314_cur;
        }
        if (m == 12) {
            month.Y = 33250_cur;
            month.K = 3658_cur;
            month.X = 395.90_cur;
        }
        months.push_back(month);
        nets.push_back({ m < 4 ? 0_cur : m == 11 ? 204.80_cur : 27.30_cur });
    }
    Check({ "S", 1, false, false, 0_cur }, months, NetOnly, nets);
}

TEST_F(TTest_STDComputerised_2009, Test_TaxExemptedAllowance_01)
{
    // 500.00 of petrol allowance a month against a yearly cap of 2,400.00:
    // May exempts the last 400.00, later months nothing.
    std::vector<TMonth> months;
    std::vector<TRow> rows;
    Currency Y;
    for (int m = 1; m <= 12; ++m) {
        const Currency exempt = m < 5 ? 500_cur : m == 5 ? 400_cur : 0_cur;
        TMonth month { m, Y, 0_cur, 5500_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur };
        month.Allowances = { { "TA.1000", 500_cur } };
        months.push_back(month);
        rows.push_back({ Y, 5500_cur - exempt, exempt });
        Y += 5500_cur - exempt;
    }
    Check({ "S", 1, false, false, 0_cur }, months, Exemption, rows);
}

// A month of two allowances, petrol and duty.
TMonth AllowanceMonth(int m, Currency Y, Currency Y1, Currency petrol, Currency duty)
{
    TMonth r { m, Y, 0_cur, Y1, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur };
    r.Allowances = { { "TA.1000", petrol }, { "TA.1500", duty } };
    return r;
}

// The cases whose months are written out; the two above build theirs.
const TComputerisedCase kCases[] = {
    // Zakat above the deduction in February; claims in March and April; a
    // bonus in April.
    { "Test_Case_Trial_Computerized_Contoh1", { "M", 3, false, false, 3_cur },
        {
            { 1, 0_cur, 0_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 0_cur, 0_cur, 260_cur },
            { 2, 5500_cur, 605_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 260_cur, 7.10_cur, 300_cur },
            { 3, 11000_cur, 1210_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 560_cur, 7.10_cur, 0_cur, kContoh1Claims, true },
            { 4, 16500_cur, 1815_cur, 5500_cur, 605_cur, 8250_cur, 913_cur, 560_cur, 267.30_cur, 0_cur, kContoh1Claims, true },
        },
        NormalAndNet,
        {
            { 490.45_cur, 49000.05_cur, 0_cur, 267.08_cur, 267.08_cur, 7.08_cur, 0_cur, 0.02_cur, 7.10_cur },
            { 479_cur, 49000_cur, 0_cur, 267.08_cur, 267.08_cur, -32.92_cur, 0_cur, 32.92_cur, 0_cur },
            { 465_cur, 48700_cur, 0_cur, 260.19_cur, 260.19_cur, 260.19_cur, 0_cur, 0.01_cur, 260.20_cur },
            { 447.50_cur, 48400_cur, 333.37_cur, 256.18_cur, 256.18_cur, 256.18_cur, 1455.58_cur, 0.04_cur, 1711.80_cur },
        } },
    // Employed from April; small additional payments in May and November.
    { "Test_Case_Trial_Computerized_Contoh3", { "S", 1, false, false, 0_cur },
        {
            { 4, 0_cur, 0_cur, 3250_cur, 359_cur, 0_cur, 0_cur, 0_cur, 0_cur, 5_cur },
            { 5, 3250_cur, 359_cur, 3250_cur, 359_cur, 200_cur, 0_cur, 5_cur, 0_cur, 0_cur },
            { 6, 6700_cur, 718_cur, 3250_cur, 359_cur, 0_cur, 0_cur, 5_cur, 16.60_cur, 0_cur },
            { 7, 9950_cur, 1077_cur, 3250_cur, 359_cur, 0_cur, 0_cur, 5_cur, 16.60_cur, 0_cur },
            { 8, 13200_cur, 1436_cur, 3250_cur, 359_cur, 0_cur, 0_cur, 5_cur, 16.60_cur, 0_cur },
            { 9, 16450_cur, 1795_cur, 3250_cur, 359_cur, 0_cur, 0_cur, 5_cur, 16.60_cur, 0_cur },
            { 10, 19700_cur, 2154_cur, 3250_cur, 359_cur, 0_cur, 0_cur, 5_cur, 16.60_cur, 0_cur },
            { 11, 22950_cur, 2513_cur, 3250_cur, 359_cur, 2440_cur, 268_cur, 5_cur, 16.60_cur, 0_cur },
            { 12, 28640_cur, 3140_cur, 3250_cur, 359_cur, 0_cur, 0_cur, 5_cur, 97.40_cur, 0_cur },
        },
        kContoh3Columns,
        {
            { 359_cur, 18019_cur, 0_cur, 1.73_cur, 0_cur, -5_cur, _, _, 0_cur, 5_cur, 0_cur },
            { 359_cur, 18019_cur, 359_cur, 1.32_cur, 0_cur, 0_cur, 18219_cur, 21.57_cur, 16.57_cur, 0.03_cur, 16.60_cur },
            kContoh3NetZero,
            kContoh3NetZero,
            kContoh3NetZero,
            kContoh3NetZero,
            kContoh3NetZero,
            { 359_cur, 18219_cur, 359_cur, -0.01_cur, 0_cur, 0_cur, 20391_cur, 102.37_cur, 80.77_cur, 0.03_cur, 80.80_cur },
            kContoh3NetZero,
        } },
    // Varying pay, a bonus in February; December's raw deduction is negative.
    { "Test_Case_Trial_Computerized_Contoh5", { "M", 3, false, false, 3_cur },
        {
            { 1, 0_cur, 0_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur },
            { 2, 5500_cur, 605_cur, 4500_cur, 495_cur, 4500_cur, 495_cur, 0_cur, 267.10_cur, 0_cur },
            { 3, 14500_cur, 1595_cur, 4000_cur, 440_cur, 0_cur, 0_cur, 0_cur, 954.20_cur, 0_cur },
            { 4, 18500_cur, 2035_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 0_cur, 1041.35_cur, 0_cur },
            { 5, 24000_cur, 2640_cur, 3500_cur, 385_cur, 0_cur, 0_cur, 0_cur, 1316.20_cur, 0_cur },
            { 6, 27500_cur, 3025_cur, 4500_cur, 495_cur, 0_cur, 0_cur, 0_cur, 1346.50_cur, 0_cur },
            { 7, 32000_cur, 3520_cur, 4000_cur, 440_cur, 0_cur, 0_cur, 0_cur, 1492_cur, 0_cur },
            { 8, 36000_cur, 3960_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 0_cur, 1577.50_cur, 0_cur },
            { 9, 41500_cur, 4565_cur, 6500_cur, 715_cur, 0_cur, 0_cur, 0_cur, 1843_cur, 0_cur },
            { 10, 48000_cur, 5280_cur, 7500_cur, 825_cur, 0_cur, 0_cur, 0_cur, 2237.25_cur, 0_cur },
            { 11, 55500_cur, 6105_cur, 5000_cur, 550_cur, 0_cur, 0_cur, 0_cur, 2821.50_cur, 0_cur },
            { 12, 60500_cur, 6655_cur, 2500_cur, 275_cur, 0_cur, 0_cur, 0_cur, 2983.25_cur, 0_cur },
        },
        NormalAndNet,
        {
            Contoh5Net(267.10_cur),
            Contoh5Net(687.10_cur),
            Contoh5Net(87.15_cur),
            Contoh5Net(274.85_cur),
            Contoh5Net(30.30_cur),
            Contoh5Net(145.50_cur),
            Contoh5Net(85.50_cur),
            Contoh5Net(265.50_cur),
            Contoh5Net(394.25_cur),
            Contoh5Net(584.25_cur),
            { 0_cur, 48500_cur, 0_cur, 161.75_cur, 161.75_cur, 161.75_cur, 0_cur, 0_cur, 161.75_cur },
            { 0_cur, 46000_cur, 0_cur, -138.25_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur },
        } },
    // Zakat every month, claims in May, June and November, additional
    // remuneration in April, September and December.
    { "Test_Case_Trial_Computerized_Contoh10", { "M", 2, false, false, 2_cur },
        {
            { 1, 0_cur, 0_cur, 6500_cur, 715_cur, 0_cur, 0_cur, 0_cur, 0_cur, 450_cur },
            { 2, 6500_cur, 715_cur, 6500_cur, 715_cur, 0_cur, 0_cur, 450_cur, 0_cur, 450_cur },
            { 3, 13000_cur, 1430_cur, 6500_cur, 715_cur, 0_cur, 0_cur, 900_cur, 0_cur, 450_cur },
            { 4, 19500_cur, 2145_cur, 6890_cur, 759_cur, 1170_cur, 132_cur, 1350_cur, 0_cur, 500_cur },
            { 5, 27560_cur, 3036_cur, 6890_cur, 759_cur, 0_cur, 0_cur, 1850_cur, 205.90_cur, 500_cur, { { "TD.2000", 4000_cur } }, true },
            { 6, 34450_cur, 3795_cur, 6890_cur, 759_cur, 0_cur, 0_cur, 2350_cur, 205.90_cur, 500_cur, { { "TD.5500", 3000_cur } }, true },
            { 7, 41340_cur, 4554_cur, 6890_cur, 759_cur, 0_cur, 0_cur, 2850_cur, 205.90_cur, 500_cur },
            { 8, 48230_cur, 5313_cur, 6890_cur, 759_cur, 0_cur, 0_cur, 3350_cur, 205.90_cur, 500_cur },
            { 9, 55120_cur, 6072_cur, 6890_cur, 759_cur, 13780_cur, 1518_cur, 3850_cur, 205.90_cur, 500_cur },
            { 10, 75790_cur, 8349_cur, 10250_cur, 1133_cur, 0_cur, 0_cur, 4350_cur, 2774.20_cur, 500_cur },
            { 11, 86040_cur, 9482_cur, 10250_cur, 1133_cur, 0_cur, 0_cur, 4850_cur, 3357.70_cur, 2000_cur, { { "TD.2000", 4000_cur } },
                true },
            { 12, 96290_cur, 10615_cur, 10250_cur, 1133_cur, 10250_cur, 1122_cur, 6850_cur, 3357.70_cur, 500_cur },
        },
        { Stdnormalraw, Stdnormal, Stdnormalnet, Stdadditional, Stdadjustment, Stdnet },
        {
            { 419.58_cur, 419.58_cur, -30.42_cur, 0_cur, 30.42_cur, 0_cur },
            { 416.81_cur, 416.81_cur, -33.19_cur, 0_cur, 33.19_cur, 0_cur },
            { 413.50_cur, 413.50_cur, -36.50_cur, 0_cur, 36.50_cur, 0_cur },
            { 483.54_cur, 483.54_cur, -16.46_cur, 222.34_cur, 0.02_cur, 205.90_cur },
            { 388.53_cur, 388.53_cur, -111.47_cur, 0_cur, 111.47_cur, 0_cur },
            { 372.61_cur, 372.61_cur, -127.39_cur, 0_cur, 127.39_cur, 0_cur },
            { 351.38_cur, 351.38_cur, -148.62_cur, 0_cur, 148.62_cur, 0_cur },
            { 321.66_cur, 321.66_cur, -178.34_cur, 0_cur, 178.34_cur, 0_cur },
            { 277.07_cur, 277.07_cur, -222.93_cur, 2791.22_cur, 0.01_cur, 2568.30_cur },
            { 1083.46_cur, 1083.46_cur, 583.46_cur, 0_cur, 0.04_cur, 583.50_cur },
            { 963.45_cur, 963.45_cur, -1036.55_cur, 0_cur, 1036.55_cur, 0_cur },
            { -73.10_cur, 0_cur, -500_cur, 2386.90_cur, 0_cur, 1886.90_cur },
        } },
    { "Test_Case_Ujian_1_5_2_3_A_CA1_a", { "S", 1, false, false, 0_cur },
        {
            UjianMonth1,
            { 2, 5000_cur, 330_cur, 3000_cur, 330_cur, 0_cur, 0_cur, 200_cur, 0_cur, 0_cur },
            { 3, 8000_cur, 660_cur, 3000_cur, 330_cur, 0_cur, 0_cur, 200_cur, 27.10_cur, 0_cur },
            { 4, 11000_cur, 990_cur, 3000_cur, 330_cur, 0_cur, 0_cur, 200_cur, 54.20_cur, 0_cur },
        },
        EveryTerm,
        {
            UjianMonth1Terms,
            UjianLaterTerms(27.07_cur, 27.07_cur, 297.77_cur, 0.03_cur, 27.10_cur),
            UjianLaterTerms(27.07_cur, 27.07_cur, 297.80_cur, 0.03_cur, 27.10_cur),
            UjianLaterTerms(27.06_cur, 27.06_cur, 297.74_cur, 0.04_cur, 27.10_cur),
        } },
    // Only a bonus of 30,000.00 in February; January's zakat split into the
    // part January's deduction absorbed and the rest.
    { "Test_Case_Ujian_1_5_2_3_B_CA1", { "S", 1, false, false, 0_cur },
        {
            UjianMonth1,
            { 2, 5000_cur, 330_cur, 0_cur, 0_cur, 30000_cur, 0_cur, 169.89_cur, 0_cur, 30.11_cur },
        },
        NetOnly, { { 0_cur }, { 341.90_cur } } },
    // Additional remuneration alone, with a zakat nearly as large.
    { "Test_Case_Ujian_2_4", { "M", 3, false, false, 3_cur }, { { 1, 0_cur, 0_cur, 0_cur, 0_cur, 50000_cur, 5500_cur, 0_cur, 0_cur, 1015.20_cur } },
        EveryTerm,
        {
            { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 33500_cur, 20000_cur, 0.07_cur, 75_cur, 1020_cur, 0_cur, 0_cur, -1015.20_cur,
                0_cur, 1020_cur, 0_cur, 4.80_cur },
        } },
    { "Test_Custom_1", { "S", 1, false, false, 0_cur }, { CustomApril(9000_cur, 6000_cur, 660_cur, 0_cur, 0_cur) }, CustomTerms,
        { { 500_cur, 3000_cur, 2552_cur, 307.25_cur, 224.75_cur, 18500_cur, 24500_cur, 3.33_cur, 0_cur, 0_cur, 0_cur, 390_cur, 0_cur,
            390_cur } } },
    { "Test_Custom_2", { "S", 1, false, false, 0_cur }, { CustomApril(9000_cur, 6000_cur, 660_cur, 0.66_cur, 0.26_cur) }, CustomTerms,
        { { 500_cur, 3000_cur, 2552_cur, 307.25_cur, 224.75_cur, 18500_cur, 24500_cur, 3.26_cur, 0_cur, -0.26_cur, 0_cur, 389.34_cur,
            0.02_cur, 389.10_cur } } },
    // Both deductions below 10.00: nothing is deducted.
    { "Test_Custom_3", { "S", 1, false, false, 0_cur }, { CustomApril(8250_cur, 50_cur, 5_cur, 0_cur, 0_cur) }, CustomTerms,
        { { 500_cur, 3000_cur, 2552_cur, 307.25_cur, 306.62_cur, 17750_cur, 17800.04_cur, 0.83_cur, 0_cur, 0_cur, 0_cur, 9_cur, -9_cur,
            0_cur } } },
    { "Test_Custom_4", { "S", 1, false, false, 0_cur }, { { 1, 0_cur, 0_cur, 2655_cur, 293_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, {}, true } },
        { LPTotal, LP1Total, K1, K2N, K2A, P, M, R, B, TaxP, TaxM, TaxR, TaxB, Taxyear, Stdnormalraw, Stdnormal, Stdnormalnet,
            Stdnormalyear, Stdadditional, Stdadjustment, Stdnet },
        { { 0_cur, 0_cur, 293_cur, 293_cur, 0_cur, 20344_cur, 20000_cur, 0.07_cur, 75_cur, 20344_cur, 20000_cur, 0.07_cur, 75_cur, 0_cur,
            8.25_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur } } },
    // January's chargeable income in the 3 % band, February's in the 7 % band.
    { "Test_Custom_5", { "S", 1, false, false, 0_cur },
        {
            { 1, 0_cur, 0_cur, 2600_cur, 286_cur, 0_cur, 0_cur, 0_cur, 0_cur, 3_cur },
            { 2, 2600_cur, 286_cur, 2700_cur, 297_cur, 0_cur, 0_cur, 3_cur, 0_cur, 0_cur },
        },
        EveryTerm,
        {
            { 286_cur, 286_cur, 0_cur, 19768_cur, 5000_cur, 0.03_cur, -375_cur, 19768_cur, 5000_cur, 0.03_cur, -375_cur, 0_cur, 5.67_cur,
                0_cur, -3_cur, 0_cur, 0_cur, 3_cur, 0_cur },
            { 297_cur, 297_cur, 0_cur, 20747_cur, 20000_cur, 0.07_cur, 75_cur, 20747_cur, 20000_cur, 0.07_cur, 75_cur, 127.29_cur,
                11.29_cur, 11.29_cur, 11.29_cur, 124.19_cur, 0_cur, 0.01_cur, 11.30_cur },
        } },
    // As example A_CA1_a with a further zakat of 20.00 in February.
    { "Test_Case_Ujian_1_5_2_3_A_CA1_b", { "S", 1, false, false, 0_cur },
        {
            UjianMonth1,
            { 2, 5000_cur, 330_cur, 3000_cur, 330_cur, 0_cur, 0_cur, 200_cur, 0_cur, 20_cur },
            { 3, 8000_cur, 660_cur, 3000_cur, 330_cur, 0_cur, 0_cur, 220_cur, 7.10_cur, 0_cur },
            { 4, 11000_cur, 990_cur, 3000_cur, 330_cur, 0_cur, 0_cur, 220_cur, 34.20_cur, 0_cur },
        },
        EveryTerm,
        {
            UjianMonth1Terms,
            UjianLaterTerms(27.07_cur, 7.07_cur, 297.77_cur, 0.03_cur, 7.10_cur),
            UjianLaterTerms(27.07_cur, 27.07_cur, 277.80_cur, 0.03_cur, 27.10_cur),
            UjianLaterTerms(27.06_cur, 27.06_cur, 277.74_cur, 0.04_cur, 27.10_cur),
        } },
    // Category 2 with four children; claims in January, February and June.
    { "Test_Example1", { "M", 2, false, false, 4_cur },
        {
            { 1, 0_cur, 0_cur, 4900_cur, 539_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, Claim("TD.3500", 300_cur), true },
            { 2, 4900_cur, 539_cur, 4900_cur, 539_cur, 2500_cur, 0_cur, 0_cur, 152.10_cur, 110_cur, Claim("TD.5000", 200_cur), true },
            { 3, 12300_cur, 1078_cur, 4900_cur, 539_cur, 0_cur, 0_cur, 110_cur, 492_cur, 0_cur },
            { 4, 17200_cur, 1617_cur, 4900_cur, 539_cur, 0_cur, 0_cur, 110_cur, 641.90_cur, 0_cur },
            { 5, 22100_cur, 2156_cur, 4900_cur, 539_cur, 0_cur, 0_cur, 110_cur, 791.80_cur, 0_cur },
            { 6, 27000_cur, 2695_cur, 5194_cur, 572_cur, 1470_cur, 162_cur, 110_cur, 941.70_cur, 0_cur, Claim("TD.4000", 3500_cur), true },
            { 7, 33664_cur, 3429_cur, 5194_cur, 572_cur, 0_cur, 0_cur, 110_cur, 1251.90_cur, 0_cur },
            { 8, 38858_cur, 4001_cur, 5194_cur, 572_cur, 0_cur, 0_cur, 110_cur, 1385.65_cur, 0_cur },
            { 9, 44052_cur, 4573_cur, 5194_cur, 572_cur, 0_cur, 0_cur, 110_cur, 1519.40_cur, 0_cur },
            { 10, 49246_cur, 5145_cur, 5194_cur, 572_cur, 0_cur, 0_cur, 110_cur, 1653.15_cur, 0_cur },
            { 11, 54440_cur, 5717_cur, 5194_cur, 572_cur, 7791_cur, 857_cur, 110_cur, 1786.90_cur, 0_cur },
            { 12, 67425_cur, 7146_cur, 5194_cur, 572_cur, 0_cur, 0_cur, 110_cur, 2855.55_cur, 0_cur },
        },
        NetOnly,
        { { 152.10_cur }, { 339.90_cur }, { 149.90_cur }, { 149.90_cur }, { 149.90_cur }, { 310.20_cur }, { 133.75_cur }, { 133.75_cur },
            { 133.75_cur }, { 133.75_cur }, { 1068.65_cur }, { 133.75_cur } } },
    // Varying pay and a bonus in April; four months deduct nothing.
    { "Test_Example3", { "M", 3, false, false, 3_cur },
        {
            { 1, 0_cur, 0_cur, 4000_cur, 440_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur },
            { 2, 4000_cur, 440_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 0_cur, 74.65_cur, 0_cur },
            { 3, 9500_cur, 1045_cur, 6500_cur, 715_cur, 0_cur, 0_cur, 0_cur, 342.90_cur, 0_cur },
            { 4, 16000_cur, 1760_cur, 7500_cur, 825_cur, 4500_cur, 495_cur, 0_cur, 783.65_cur, 0_cur },
            { 5, 28000_cur, 3080_cur, 5000_cur, 550_cur, 0_cur, 0_cur, 0_cur, 2319.40_cur, 0_cur },
            { 6, 33000_cur, 3630_cur, 2500_cur, 275_cur, 0_cur, 0_cur, 0_cur, 2468.85_cur, 0_cur },
            { 7, 35500_cur, 3905_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 0_cur, 2468.85_cur, 0_cur },
            { 8, 41000_cur, 4510_cur, 4500_cur, 495_cur, 0_cur, 0_cur, 0_cur, 2659.05_cur, 0_cur },
            { 9, 45500_cur, 5005_cur, 4000_cur, 440_cur, 0_cur, 0_cur, 0_cur, 2708.25_cur, 0_cur },
            { 10, 49500_cur, 5445_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 0_cur, 2708.25_cur, 0_cur },
            { 11, 55000_cur, 6050_cur, 3500_cur, 385_cur, 0_cur, 0_cur, 0_cur, 2873.85_cur, 0_cur },
            { 12, 58500_cur, 6435_cur, 4500_cur, 495_cur, 0_cur, 0_cur, 0_cur, 2873.85_cur, 0_cur },
        },
        NetOnly,
        { { 74.65_cur }, { 268.25_cur }, { 440.75_cur }, { 1535.75_cur }, { 149.45_cur }, { 0_cur }, { 190.20_cur }, { 49.20_cur },
            { 0_cur }, { 165.60_cur }, { 0_cur }, { 0_cur } } },
    // Contoh 1 without zakat and with 908.00 EPF on the bonus.
    { "Test_Example4", { "M", 3, false, false, 3_cur },
        {
            { 1, 0_cur, 0_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur },
            { 2, 5500_cur, 605_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 0_cur, 267.10_cur, 0_cur },
            { 3, 11000_cur, 1210_cur, 5500_cur, 605_cur, 0_cur, 0_cur, 0_cur, 534.20_cur, 0_cur, kContoh1Claims, true },
            { 4, 16500_cur, 1815_cur, 5500_cur, 605_cur, 8250_cur, 908_cur, 0_cur, 797.70_cur, 0_cur, kContoh1Claims, true },
        },
        NetOnly, { { 267.10_cur }, { 267.10_cur }, { 263.50_cur }, { 1715.05_cur } } },
    { "Test_Example5", { "M", 3, false, false, 2_cur }, { { 1, 0_cur, 0_cur, 3600_cur, 396_cur, 7200_cur, 792_cur, 0_cur, 0_cur, 0_cur } }, NetOnly,
        { { 504.10_cur } } },
    // Every amount non-zero, a levy among them; disabled with a disabled
    // spouse and 80.00 as the children.
    { "Test_Example6", { "M", 2, true, true, 80_cur },
        { { 3, 41234_cur, 3512_cur, 19030_cur, 1923_cur, 5854_cur, 103_cur, 222_cur, 1878_cur, 123_cur, { { "TD.1000", 891_cur } }, true, {}, {},
            2340_cur } },
        NetOnly, { { 991.95_cur } } },
    // Two allowances with caps of 2,400.00 and 6,000.00; March exempts what
    // is left of both, April nothing.
    { "Test_TaxExemptedAllowance_02", { "S", 1, false, false, 0_cur },
        {
            AllowanceMonth(1, 0_cur, 9500_cur, 500_cur, 4000_cur),
            AllowanceMonth(2, 5000_cur, 7000_cur, 500_cur, 1500_cur),
            AllowanceMonth(3, 10000_cur, 9500_cur, 1500_cur, 3000_cur),
            AllowanceMonth(4, 17600_cur, 9500_cur, 1500_cur, 3000_cur),
        },
        Exemption,
        {
            { 0_cur, 5000_cur, 4500_cur },
            { 5000_cur, 5000_cur, 2000_cur },
            { 10000_cur, 7600_cur, 1900_cur },
            { 17600_cur, 9500_cur, 0_cur },
        } },
};

const bool kCasesRegistered [[maybe_unused]] = RegisterCases<TTest_STDComputerised_2009>("TTest_STDComputerised_2009", kCases);

} // namespace
