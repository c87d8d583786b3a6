// The monthly tax deduction of non-residents: the whole worksheet of both
// rule versions in element order, the flat rate's minimum and rounding, the
// levy that only the 2009 rules set off, and the version and rate of every
// statute year.

#include <gtest/gtest.h>

#include "Payroll.Calc.MY.TaxItems.Rules.h"
#include "Payroll.MY.STD.NonResident_2009.h"
#include "Payroll.MY.STD.NonResident_2013.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Tax.Params.Rules.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

// Rate 26 %, minimum 10.00, the allowance caps of 2012.
template <class T>
ISTDCalculator_NonResidentPtr Make(int year = 2013)
{
    // Parameters and allowance caps stay the same whatever year and version are asked for, so a
    // difference between two results comes from T. The rates of the other years are tested through
    // the factory at the end.
    return std::make_shared<T>(year, std::make_shared<TPayroll_MY_TaxParams_2010>(), TTaxItemsProcessors::Allowance(2012));
}

// Earlier, current and bonus allowances all use this one code, so in March the three lists draw on
// the same yearly cap.
ITaxItemsPtr DutyAllowance(Currency amount)
{
    const ITaxItemsPtr list = TTaxItems::New();
    list->Add(QStringLiteral("TA.1500"), amount);
    return list;
}

// Calculate hands the worksheet back through its last argument, which starts out null. All
// allowance lists are empty here, so the whole remuneration is taxed; cases with allowances or
// null lists call Calculate themselves.
IXMLStdTypePtr Compute(const ISTDCalculator_NonResidentPtr& c, Currency remuneration, Currency addRemuneration = Currency(),
    Currency levy = Currency(), int month = 1)
{
    IXMLStdTypePtr ws;
    c->Calculate(month, TTaxItems::New(), remuneration, addRemuneration, levy, TTaxItems::New(), TTaxItems::New(), ws);
    return ws;
}

void ExpectSheet(const IXMLStdTypePtr& ws, const std::vector<std::pair<const char*, const char*>>& expected)
{
    std::vector<std::pair<QString, QString>> actual;
    for (QDomElement e = ws->OwnerDocument().documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        actual.emplace_back(e.tagName(), e.text());
    // Stops this helper before the loop indexes actual with positions taken from expected.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, text] = expected[i];
        EXPECT_EQ(actual[i].first.toStdString(), name) << "element " << i;
        // Amounts are compared by value, so "260" matches however many decimals are written; a
        // pair that does not parse on both sides is compared as text.
        Currency want, have;
        if (Currency::TryParse(QString::fromLatin1(text), want) && Currency::TryParse(actual[i].second, have))
            EXPECT_EQ(have, want) << name;
        else
            EXPECT_EQ(actual[i].second.toStdString(), text) << name;
    }
}

// The worksheet of March: 5,301.00 with 300.00 of duty allowance, of which
// 200.00 is left of the year's 6,000.00; a bonus of 1,000.00 with 100.00 of
// the same allowance, no longer exempt; a levy of 50.00.
IXMLStdTypePtr March(const ISTDCalculator_NonResidentPtr& c)
{
    IXMLStdTypePtr ws;
    // The earlier 5,800.00 leave 200.00 of the cap, which this month's 300.00 uses up before the
    // bonus is looked at. That makes 5,301.00 - 200.00 = 5,101.00 and leaves the bonus at its full
    // 1,000.00.
    c->Calculate(3, DutyAllowance(5800_cur), 5301_cur, 1000_cur, 50_cur, DutyAllowance(300_cur), DutyAllowance(100_cur), ws);
    return ws;
}

// Only the four values the levy can change are parameters, so the two versions are held to the
// same worksheet in everything else. The pointers are kept, not copied, so pass string literals.
std::vector<std::pair<const char*, const char*>> MarchSheet(const char* levy, const char* normalNet, const char* adjustment,
    const char* net)
{
    // The lines of the yearly calculation are still written, with zeros: the flat rate is applied
    // to the month alone, and reliefs, marital status or the tax of the year play no part.
    return {
        { "stdyear", "2013" }, { "stdmonth", "3" }, { "resident", "false" }, { "maritalstatus", "S" }, { "spouseworking", "false" },
        { "disabled", "false" }, { "spousedisabled", "false" }, { "children", "0" }, { "Y", "0" }, { "K", "0" }, { "Y1", "5101" },
        { "K1", "0" }, { "Y2", "0" }, { "K2N", "0" }, { "K2A", "0" }, { "Yt", "1000" }, { "Kt", "0" }, { "n", "0" }, { "D", "0" },
        { "S", "0" }, { "C", "0" }, { "LP", "0" }, { "LP1", "0" }, { "P", "0" }, { "M", "0" }, { "R", "0.26" }, { "B", "0" },
        { "Z", "0" }, { "X", "0" }, { "zakat", "0" }, { "levy", levy }, { "std.normal.raw", "1326.26" }, { "std.normal", "1326.26" },
        { "std.normal.net", normalNet }, { "std.normal.year", "0" }, { "tax.exempted.allowance", "200" },
        { "tax.exempted.allowance.normal", "200" }, { "tax.exempted.allowance.additional", "0" }, { "tax.P", "0" }, { "tax.M", "0" },
        { "tax.R", "0" }, { "tax.B", "0" }, { "tax.year", "0" }, { "std.additional", "260" }, { "std.adjustment", adjustment },
        { "std.net", net },
    };
}

TEST(STDNonResident, Worksheet2013)
{
    // 26 % of 5,101.00 and of 1,000.00: 1,586.26 goes up to 1,586.30.
    ExpectSheet(March(Make<TSTDCalculator_NonResident_2013>()), MarchSheet("0", "1326.26", "0.04", "1586.30"));
}

TEST(STDNonResident, Worksheet2009SetsOffTheLevy)
{
    // The levy comes off the normal part before rounding: 1,276.26 + 260.00 = 1,536.26 goes up to
    // 1,536.30. The raw and the normal deduction stay as in 2013.
    ExpectSheet(March(Make<TSTDCalculator_NonResident_2009>()), MarchSheet("50", "1276.26", "0.04", "1536.30"));
}

TEST(STDNonResident, RateMinimumAndRounding)
{
    struct TCase {
        const char* name;
        Currency remuneration, addRemuneration;
        Currency raw, normal, additional, net;
    };
    // 38.40 x 26 % = 9.984 falls just short of 10.00 and the normal part drops to zero. It is not
    // added to a bonus either: 26.00 and not 35.98. A bonus of 30.00 keeps its 7.80 on the
    // additional line, though the net is zero. Negative pay gives zeros, not a refund.
    const TCase cases[] = {
        { "whole", 5000_cur, 0_cur, 1300_cur, 1300_cur, 0_cur, 1300_cur },
        { "below the minimum", 38.40_cur, 0_cur, 9.984_cur, 0_cur, 0_cur, 0_cur },
        { "to the sen, then 5 sen", 1234.57_cur, 0_cur, 320.9882_cur, 320.9882_cur, 0_cur, 321_cur },
        { "bonus alone", 0_cur, 100_cur, 0_cur, 0_cur, 26_cur, 26_cur },
        { "both parts below the minimum", 0_cur, 30_cur, 0_cur, 0_cur, 7.80_cur, 0_cur },
        { "small normal part with a bonus", 38.40_cur, 100_cur, 9.984_cur, 0_cur, 26_cur, 26_cur },
        { "negative remuneration", -500_cur, -100_cur, 0_cur, 0_cur, 0_cur, 0_cur },
    };
    // No levy is passed, so both versions must agree on all the cases.
    for (const auto& calc : { Make<TSTDCalculator_NonResident_2009>(), Make<TSTDCalculator_NonResident_2013>() })
        for (const TCase& c : cases) {
            const IXMLStdTypePtr ws = Compute(calc, c.remuneration, c.addRemuneration);
            EXPECT_EQ(ws->Get_Stdnormalraw(), c.raw) << c.name;
            EXPECT_EQ(ws->Get_Stdnormal(), c.normal) << c.name;
            EXPECT_EQ(ws->Get_Stdadditional(), c.additional) << c.name;
            EXPECT_EQ(ws->Get_Stdnet(), c.net) << c.name;
            // The adjustment takes up whatever separates the parts from the net, not only
            // rounding: with the bonus of 30.00 it has to be -7.80 to bring the net to zero.
            EXPECT_EQ(ws->Get_Stdnet(), ws->Get_Stdnormalnet() + ws->Get_Stdadditional() + ws->Get_Stdadjustment()) << c.name;
        }
}

TEST(STDNonResident, LevyAboveTheDeduction)
{
    // 2009 rules: 2,000.00 of levy against 1,300.00 leaves nothing to deduct.
    const IXMLStdTypePtr v2009 = Compute(Make<TSTDCalculator_NonResident_2009>(), 5000_cur, 0_cur, 2000_cur);
    // The net normal part may go negative and is shown so; the adjustment of 700.00 lifts the
    // result to zero. With a bonus the shortfall comes off its deduction first: 1,300.00 - 700.00
    // = 600.00.
    EXPECT_EQ(v2009->Get_Levy(), 2000_cur);
    EXPECT_EQ(v2009->Get_Stdnormalnet(), -700_cur);
    EXPECT_EQ(v2009->Get_Stdadjustment(), 700_cur);
    EXPECT_EQ(v2009->Get_Stdnet(), 0_cur);
    // A bonus still pays its part.
    EXPECT_EQ(Compute(Make<TSTDCalculator_NonResident_2009>(), 5000_cur, 5000_cur, 2000_cur)->Get_Stdnet(), 600_cur);
    // 2013 rules: the levy plays no part.
    const IXMLStdTypePtr v2013 = Compute(Make<TSTDCalculator_NonResident_2013>(), 5000_cur, 0_cur, 2000_cur);
    // Unlike the computerised worksheet of 2013, this one writes zero for the levy, not the amount
    // passed in.
    EXPECT_EQ(v2013->Get_Levy(), 0_cur);
    EXPECT_EQ(v2013->Get_Stdnet(), 1300_cur);
}

TEST(STDNonResident, AbsentAllowanceListsCountAsEmpty)
{
    for (const auto& calc : { Make<TSTDCalculator_NonResident_2009>(), Make<TSTDCalculator_NonResident_2013>() }) {
        IXMLStdTypePtr ws;
        // Null lists exempt nothing, so 26 % of 5,000.00 + 100.00 is due: 1,326.00.
        calc->Calculate(1, nullptr, 5000_cur, 100_cur, 0_cur, nullptr, nullptr, ws);
        // Fatal, because the lines after it dereference ws.
        ASSERT_TRUE(ws);
        EXPECT_EQ(ws->Get_Taxexemptedallowance(), 0_cur);
        EXPECT_EQ(ws->Get_Stdnet(), 1326_cur);
    }
}

TEST(STDNonResident, MonthOutsideTheYear)
{
    for (const auto& calc : { Make<TSTDCalculator_NonResident_2009>(), Make<TSTDCalculator_NonResident_2013>() })
        for (int month : { 0, 13 }) {
            IXMLStdTypePtr ws;
            EXPECT_THROW(calc->Calculate(month, TTaxItems::New(), 5000_cur, 0_cur, 0_cur, TTaxItems::New(), nullptr, ws), EAssertionFailed)
                << month;
            // The caller's pointer must still be null after the exception, so no half-filled
            // worksheet can be taken for a result.
            EXPECT_FALSE(ws);
        }
}

TEST(STDNonResident, EveryStatuteYearHasItsVersionAndRate)
{
    // Runs up to the last year the processor factory supports, so raising LastYear brings the new
    // year into this test, with 30 % expected until the table below says otherwise.
    for (int year = 2009; year <= TPayrollProcessorFactory::LastYear; ++year) {
        SCOPED_TRACE(year);
        const Currency rate = year == 2009 ? 0.27_cur
            : year < 2015                  ? 0.26_cur
            : year == 2015                 ? 0.25_cur
            : year < 2020                  ? 0.28_cur
                                           : 0.30_cur;
        const bool levySetOff = year < 2013;
        const IXMLStdTypePtr ws = Compute(TMY_STDCalculator_Factory::NewNonResident(year), 1000_cur, 0_cur, 100_cur);
        EXPECT_EQ(ws->Get_Stdyear(), year);
        EXPECT_EQ(ws->Get_R(), rate);
        // 1,000.00 makes the rate easy to read off, 270.00 for 2009 and 300.00 from 2020. The
        // smallest, 250.00 in 2015, is above both the minimum and the levy of 100.00, so neither
        // limit interferes.
        EXPECT_EQ(ws->Get_Stdnormalraw(), (rate * 1000_cur).ToCurrency());
        EXPECT_EQ(ws->Get_Levy(), levySetOff ? 100_cur : 0_cur);
        EXPECT_EQ(ws->Get_Stdnormalnet(), ws->Get_Stdnormal() - (levySetOff ? 100_cur : 0_cur));
    }
}

} // namespace
