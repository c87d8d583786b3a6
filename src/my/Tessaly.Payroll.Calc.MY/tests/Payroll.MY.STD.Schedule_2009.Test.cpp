// The schedule and formula methods: the whole worksheet of each method in
// its element order, and what sets the two methods apart (EPF caps on the
// additional remuneration, the disabled relief, the floor of the normal
// deduction, the minimum of the additional deduction and of the total, the
// zakat set-off and the spouse-disabled flag).

#include <gtest/gtest.h>

#include "Payroll.MY.STD.Schedule_2009.h"
#include "Payroll.MY.STD.Steps.h"
#include "Payroll.MY.Tax.Params.Rules.h"

namespace {

// The worksheet as (element, text) pairs in document order.
std::vector<std::pair<QString, QString>> ElementsOf(const IXMLStdTypePtr& ws)
{
    std::vector<std::pair<QString, QString>> r;
    for (QDomElement e = ws->OwnerDocument().documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        r.emplace_back(e.tagName(), e.text());
    return r;
}

void ExpectSheet(const IXMLStdTypePtr& ws, const std::vector<std::pair<const char*, const char*>>& expected)
{
    const auto actual = ElementsOf(ws);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].first.toStdString(), expected[i].first) << "element " << i;
        EXPECT_EQ(actual[i].second.toStdString(), expected[i].second) << expected[i].first;
    }
}

class STDSchedule : public ::testing::Test {
protected:
    // The figures of one call; the defaults are a single employee of 2009
    // in January with 4,600.00 and its EPF of 506.00.
    struct TCall {
        int month = 1;
        QString marital = QStringLiteral("S");
        TMYTaxCategory category = 1;
        bool disabled = false, spouseDisabled = false;
        Currency children;
        Currency Y, K, Y1 = 4600_cur, K1 = 506_cur, Yt1, Kt1, Yt, Kt, Z, X, zakat, levy;
    };

    IXMLStdTypePtr Table(const TCall& c)
    {
        return FCalc->CalcTableFormula(c.month, c.marital, c.category, c.disabled, c.spouseDisabled, c.children, c.Y, c.K, c.Y1, c.K1,
            c.Yt1, c.Kt1, c.Yt, c.Kt, c.Z, c.X, c.zakat, c.levy);
    }
    IXMLStdTypePtr Formula(const TCall& c)
    {
        return FCalc->CalcFormula(c.month, c.marital, c.category, c.disabled, c.spouseDisabled, c.children, c.Y, c.K, c.Y1, c.K1, c.Yt1,
            c.Kt1, c.Yt, c.Kt, c.Z, c.X, c.zakat, c.levy);
    }

    std::shared_ptr<TSTDScheduleCalculator_2009> FCalc
        = std::make_shared<TSTDScheduleCalculator_2009>(2009, std::make_shared<TPayroll_MY_TaxParams_2009>());
};

TEST_F(STDSchedule, MonthOutsideTheYear)
{
    for (int month : { 0, 13, -1 }) {
        TCall c;
        c.month = month;
        EXPECT_THROW(Table(c), EAssertionFailed) << month;
        EXPECT_THROW(Formula(c), EAssertionFailed) << month;
    }
}

TEST_F(STDSchedule, TableMethodWorksheet)
{
    // A married employee, working spouse, 2 children, 3,600.00 and a bonus of
    // 7,200.00 in January: the schedule gives 57.00 on 3,204.00; the bonus
    // adds the year's tax on 34,856.00 (1,114.92) less twelve schedule
    // amounts (684.00); 487.92 goes up to 487.95.
    TCall c;
    c.marital = QStringLiteral("M");
    c.category = 3;
    c.children = 2_cur;
    c.Y1 = 3600_cur;
    c.K1 = 396_cur;
    c.Yt = 7200_cur;
    c.Kt = 792_cur;
    ExpectSheet(Table(c),
        {
            { "stdyear", "2009" }, { "stdmonth", "1" }, { "resident", "true" }, { "maritalstatus", "M" },
            { "spouseworking", "true" }, { "disabled", "false" }, { "spousedisabled", "false" }, { "children", "2.0000" },
            { "Y", "0.0000" }, { "K", "0.0000" }, { "Y1", "3600.0000" }, { "K1", "396.0000" }, { "Y2", "0.0000" },
            { "K2N", "0.0000" }, { "Yt1", "0.0000" }, { "Kt1", "0.0000" }, { "Yt", "7200.0000" }, { "Kt", "792.0000" },
            { "n", "11.0000" }, { "D", "8000.0000" }, { "S", "0.0000" }, { "C", "2000.0000" }, { "LP", "0.0000" },
            { "LP1", "0.0000" }, { "P", "0.0000" }, { "M", "0.0000" }, { "R", "0.0000" }, { "B", "0.0000" }, { "Z", "0.0000" },
            { "X", "0.0000" }, { "zakat", "0.0000" }, { "levy", "0.0000" }, { "std.normal", "57.0000" },
            { "std.normal.net", "57.0000" }, { "std.normal.year", "684.0000" }, { "tax.exempted.allowance", "0.0000" },
            { "tax.P", "34856.0000" }, { "tax.M", "20000.0000" }, { "tax.R", "0.0700" }, { "tax.B", "75.0000" },
            { "tax.year", "1114.9200" }, { "std.additional", "430.9200" }, { "std.adjustment", "0.0300" }, { "std.net", "487.9500" },
        });
}

TEST_F(STDSchedule, FormulaMethodWorksheet)
{
    // Married, spouse without income and disabled, the employee disabled, 1
    // child, 4,600.00 in January: P = 4,100.00 x 12 less 21,500.00 of
    // reliefs; a twelfth of its tax (214.00) cut to 17.83, up to 17.85. The
    // formula method writes no "Yt1" and "Kt1", and without additional
    // remuneration "tax.P" repeats P.
    TCall c;
    c.marital = QStringLiteral("M");
    c.category = 2;
    c.disabled = true;
    c.spouseDisabled = true;
    c.children = 1_cur;
    ExpectSheet(Formula(c),
        {
            { "stdyear", "2009" }, { "stdmonth", "1" }, { "resident", "true" }, { "maritalstatus", "M" },
            { "spouseworking", "false" }, { "disabled", "true" }, { "spousedisabled", "true" }, { "children", "1.0000" },
            { "Y", "0.0000" }, { "K", "0.0000" }, { "Y1", "4600.0000" }, { "K1", "506.0000" }, { "Y2", "0.0000" },
            { "K2N", "0.0000" }, { "Yt", "0.0000" }, { "Kt", "0.0000" }, { "n", "11.0000" }, { "D", "14000.0000" },
            { "S", "6500.0000" }, { "C", "1000.0000" }, { "LP", "0.0000" }, { "LP1", "0.0000" }, { "P", "27700.0000" },
            { "M", "20000.0000" }, { "R", "0.0700" }, { "B", "-325.0000" }, { "Z", "0.0000" }, { "X", "0.0000" },
            { "zakat", "0.0000" }, { "levy", "0.0000" }, { "std.normal", "17.8300" }, { "std.normal.net", "17.8300" },
            { "std.normal.year", "213.9600" }, { "tax.exempted.allowance", "0.0000" }, { "tax.P", "27700.0000" },
            { "tax.M", "0.0000" }, { "tax.R", "0.0000" }, { "tax.B", "0.0000" }, { "tax.year", "0.0000" },
            { "std.additional", "0.0000" }, { "std.adjustment", "0.0200" }, { "std.net", "17.8500" },
        });
}

TEST_F(STDSchedule, EPFCapsOfTheAdditionalRemuneration)
{
    // June: the earlier months' EPF is capped at 500.00 a month (2,500.00),
    // this month's at 500.00. The schedule method gives the earlier bonus's
    // EPF and then this bonus's EPF what the year's 6,000.00 leaves after the
    // normal EPF of the year: with 2,500.00 + 7 x 500.00 nothing; with
    // 1,500.00 + 7 x 300.00 = 3,600.00 the earlier 2,000.00 fits and this
    // 1,000.00 only to 400.00.
    TCall c;
    c.month = 6;
    c.Y = 20000_cur;
    c.K = 4000_cur;
    c.K1 = 600_cur;
    c.Yt1 = 10000_cur;
    c.Kt1 = 2000_cur;
    c.Yt = 5000_cur;
    c.Kt = 1000_cur;
    {
        const IXMLStdTypePtr ws = Table(c);
        EXPECT_EQ(ws->Get_K(), 2500_cur);
        EXPECT_EQ(ws->Get_K1(), 500_cur);
        EXPECT_EQ(ws->Get_Kt1(), 0_cur);
        EXPECT_EQ(ws->Get_Kt(), 0_cur);
    }
    c.K = 1500_cur;
    c.K1 = 300_cur;
    {
        const IXMLStdTypePtr ws = Table(c);
        EXPECT_EQ(ws->Get_K(), 1500_cur);
        EXPECT_EQ(ws->Get_Kt1(), 2000_cur);
        EXPECT_EQ(ws->Get_Kt(), 400_cur);
        // (4,300 x 7) + 18,500 + 8,000 + 4,600 - 8,000
        EXPECT_EQ(ws->Get_TaxP(), 53200_cur);
    }
    // The formula method relieves the bonus's EPF in full or not at all:
    // 6,000.00 less 12 x 400.00 leaves room for 1,000.00 but not for 1,300.00.
    c.K1 = 400_cur;
    {
        const IXMLStdTypePtr ws = Formula(c);
        EXPECT_EQ(ws->Get_Kt(), 1000_cur);
        // (4,200 x 7) + (20,000 - 1,500) + (10,000 - 2,000) + (5,000 - 1,000) - 8,000
        EXPECT_EQ(ws->Get_TaxP(), 51900_cur);
        EXPECT_EQ(ws->Get_K(), 3500_cur); // K + Kt1 as given
    }
    c.Kt = 1300_cur;
    EXPECT_EQ(Formula(c)->Get_TaxP(), 51900_cur + 1000_cur);
}

TEST_F(STDSchedule, WhatEachMethodRelieves)
{
    // A disabled employee: only the formula method relieves the disability.
    TCall c;
    c.disabled = true;
    EXPECT_EQ(Table(c)->Get_D(), 8000_cur);
    EXPECT_EQ(Formula(c)->Get_D(), 14000_cur);
    // The spouse-disabled flag counts for a married employee outside
    // category 1 only (marital status in any case), in both methods.
    const struct {
        const char* marital;
        TMYTaxCategory category;
        bool flag, applies;
        Currency S;
    } cases[] = {
        { "M", 1, true, false, 0_cur },
        { "M", 2, true, true, 6500_cur },
        { "m", 3, true, true, 3500_cur },
        { "S", 2, true, false, 3000_cur },
        { "M", 2, false, false, 3000_cur },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.marital << " " << int(k.category) << " " << k.flag);
        EXPECT_EQ(TSTDScheduleCalculator_2009::SpouseDisabledApplies(QString::fromLatin1(k.marital), k.category, k.flag), k.applies);
        c.marital = QString::fromLatin1(k.marital);
        c.category = k.category;
        c.spouseDisabled = k.flag;
        for (const IXMLStdTypePtr& ws : { Table(c), Formula(c) }) {
            EXPECT_EQ(ws->Get_Spousedisabled(), k.applies);
            EXPECT_EQ(ws->Get_S(), k.S);
        }
    }
}

TEST_F(STDSchedule, FractionOfAChild)
{
    // The schedule is read for whole children; the yearly formula relieves
    // the half.
    TCall c;
    c.marital = QStringLiteral("M");
    c.category = 3;
    c.Y1 = 5651_cur;
    c.K1 = 500_cur;
    c.Yt = 1000_cur;
    c.children = 2.5_cur;
    const IXMLStdTypePtr half = Table(c);
    c.children = 2_cur;
    const IXMLStdTypePtr whole = Table(c);
    EXPECT_EQ(half->Get_Stdnormal(), whole->Get_Stdnormal());
    EXPECT_EQ(half->Get_C(), 2500_cur);
    EXPECT_EQ(half->Get_TaxP(), whole->Get_TaxP() - 500_cur);
}

TEST_F(STDSchedule, ZakatAndMinimums)
{
    // The schedule gives 186.00 on 4,100.00.
    const struct {
        Currency zakat, normalNet, adjustment, net;
    } table[] = {
        { 0_cur, 186_cur, 0_cur, 186_cur },
        { 170_cur, 16_cur, 0_cur, 16_cur },
        { 170.02_cur, 15.98_cur, 0.02_cur, 16_cur },
        { 180_cur, 6_cur, -6_cur, 0_cur },     // a total below 10.00 is dropped
        { 200_cur, -14_cur, 14_cur, 0_cur },   // nothing is refunded
    };
    for (const auto& k : table) {
        TCall c;
        c.zakat = k.zakat;
        const IXMLStdTypePtr ws = Table(c);
        EXPECT_EQ(ws->Get_Stdnormal(), 186_cur);
        EXPECT_EQ(ws->Get_Stdnormalnet(), k.normalNet) << k.zakat;
        EXPECT_EQ(ws->Get_Stdadjustment(), k.adjustment) << k.zakat;
        EXPECT_EQ(ws->Get_Stdnet(), k.net) << k.zakat;
    }
    // The formula method gives 189.08 (2,269.00 / 12 cut to the sen) and
    // floors the net normal deduction at 0.
    TCall c;
    c.zakat = 200_cur;
    c.levy = 5_cur;
    const IXMLStdTypePtr ws = Formula(c);
    EXPECT_EQ(ws->Get_Stdnormal(), 189.08_cur);
    EXPECT_EQ(ws->Get_Stdnormalnet(), 0_cur);
    EXPECT_EQ(ws->Get_Stdnet(), 0_cur);
    EXPECT_EQ(ws->Get_Zakat(), 200_cur);
    EXPECT_EQ(ws->Get_Levy(), 5_cur);
}

TEST_F(STDSchedule, FormulaTwelfthIsMoneyBeforeItIsCut)
{
    // December, a single employee with 30,000.00 earlier and no EPF: the
    // twelfth of the tax on P is held at four decimals (ties to even) and
    // only then cut to the sen.
    const struct {
        Currency Y1, P, normal, net;
    } table[] = {
        { 4001.71_cur, 26001.71_cur, 41.26_cur, 41.30_cur }, // 495.1197 / 12 = 41.259975 holds as 41.2600
        { 4001.70_cur, 26001.70_cur, 41.25_cur, 41.25_cur }, // 495.1190 / 12 = 41.2599167 holds as 41.2599
        { 4003.42_cur, 26003.42_cur, 41.27_cur, 41.30_cur }, // 495.2394 / 12 = 41.26995: the tie holds as 41.2700
    };
    for (const auto& t : table) {
        TCall c;
        c.month = 12;
        c.Y = 30000_cur;
        c.Y1 = t.Y1;
        c.K1 = 0_cur;
        const IXMLStdTypePtr ws = Formula(c);
        EXPECT_EQ(ws->Get_P(), t.P);
        EXPECT_EQ(ws->Get_Stdnormal(), t.normal) << t.P;
        EXPECT_EQ(ws->Get_Stdnet(), t.net) << t.P;
    }
}

TEST_F(STDSchedule, AdditionalDeductionBelowTheMinimum)
{
    // December, earlier deductions of 2,230.00 already above the year's tax
    // on the bonus: the schedule method drops the negative additional
    // deduction, the formula method sets it off against the normal one.
    TCall c;
    c.month = 12;
    c.Y = 50600_cur;
    c.K = 5566_cur;
    c.X = 2230_cur;
    c.Yt = 10_cur;
    const IXMLStdTypePtr table = Table(c);
    EXPECT_EQ(table->Get_Taxyear(), 2270.20_cur);
    EXPECT_EQ(table->Get_Stdadditional(), 0_cur);
    EXPECT_EQ(table->Get_Stdnet(), 186_cur);
    const IXMLStdTypePtr formula = Formula(c);
    EXPECT_EQ(formula->Get_Stdnormal(), 188.42_cur);
    EXPECT_EQ(formula->Get_Stdadditional(), -148.22_cur);
    EXPECT_EQ(formula->Get_Stdnet(), 40.20_cur);
}

TEST_F(STDSchedule, NoAdditionalRemuneration)
{
    TCall c;
    const IXMLStdTypePtr table = Table(c);
    EXPECT_EQ(table->Get_TaxP(), 0_cur);
    EXPECT_EQ(table->Get_Taxyear(), 0_cur);
    EXPECT_EQ(table->Get_Stdadditional(), 0_cur);
    const IXMLStdTypePtr formula = Formula(c);
    EXPECT_EQ(formula->Get_TaxP(), formula->Get_P());
    EXPECT_EQ(formula->Get_P(), 41200_cur);
    EXPECT_EQ(formula->Get_Taxyear(), 0_cur);
    EXPECT_EQ(formula->Get_Stdadditional(), 0_cur);
}

TEST(STDSteps, Adjustment)
{
    const struct {
        Currency total;
        bool dropped;
        Currency adjustment;
    } cases[] = {
        { 123.41_cur, false, 0.04_cur }, { 123.45_cur, false, 0_cur }, { 100.006_cur, false, 0.044_cur },
        { -12.30_cur, false, 12.30_cur }, { 9.99_cur, true, -9.99_cur }, { 0_cur, false, 0_cur },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSTDSteps::Adjustment(c.total, c.dropped), c.adjustment) << c.total;
}

} // namespace
