// The computerised monthly tax deduction of the rule versions 2009, 2010,
// 2012 and 2013 and the flat-rate versions of 2012 and 2013: a whole
// worksheet in its element order, and, version against neighbour, what sets
// each apart (the worksheet's elements, the deferred annuity in the EPF
// relief, the minimum of the additional deduction, the levy, the EPF shown
// on additional remuneration, the disabled reliefs, the flat-rate scales),
// then which version each statute year composes.

#include <gtest/gtest.h>

#include <functional>

#include "Payroll.Calc.MY.TaxItems.Rules.h"
#include "Payroll.MY.STD.Computerised_2009.h"
#include "Payroll.MY.STD.Computerised_2010.h"
#include "Payroll.MY.STD.Computerised_2012.h"
#include "Payroll.MY.STD.Computerised_2013.h"
#include "Payroll.MY.STD.EPFRelief.h"
#include "Payroll.MY.STD.KnowledgeWorker_IRDA_2012.h"
#include "Payroll.MY.STD.KnowledgeWorker_IRDA_2013.h"
#include "Payroll.MY.STD.ReturnExpertProgram_2012.h"
#include "Payroll.MY.STD.ReturnExpertProgram_2013.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Tax.Params.Rules.h"

namespace {

using TItems = std::vector<std::pair<const char*, Currency>>;

// Entries go to Add in the order given; repeated codes are not merged and amounts are not checked
// here. An empty TItems gives an empty list, not a null one; null lists are a case of their own,
// tried in AbsentListsCountAsEmpty.
ITaxItemsPtr ListOf(const TItems& items)
{
    const ITaxItemsPtr list = TTaxItems::New();
    for (const auto& [code, amount] : items)
        list->Add(QString::fromLatin1(code), amount);
    return list;
}

// One call. The defaults: a single employee in June of 2012 with 3,000.00
// and its EPF of 330.00, five months of the same before; the chargeable
// income is 23,040.00, the year's tax 287.80 and the normal deduction 41.11.
struct TCall {
    // A test sets only the fields it is about, so these defaults carry into many expected amounts:
    // 15,000.00 + 7 x 3,000.00 less EPF of 1,650.00 + 7 x 330.00 and less 9,000.00 gives
    // 23,040.00. Changing a default here moves the figures of tests far below.
    int month = 6;
    QString marital = QStringLiteral("S");
    TMYTaxCategory category = 1;
    bool disabled = false, spouseDisabled = false;
    // Amounts without an initializer rely on a default-constructed Currency being zero; the 41.11
    // of the plain call holds only with no bonus, zakat or levy in it.
    Currency children;
    Currency Y = 15000_cur, accEPF = 1650_cur, remuneration = 3000_cur, epf = 330_cur;
    TItems benefits;
    Currency addRemuneration, addEPF;
    TItems accAllowances, allowances, addAllowances, accDeductions, deductions;
    Currency Z, X, zakat, levy;
};

// The arguments of Calculate are positional and many share a type, so two swapped ones would still
// compile. Keeping the order here lets the tests work with named fields. The closing argument has
// no field in TCall and goes in as a default Currency.
IXMLStdTypePtr Compute(const ISTDComputerisedCalculatorPtr& c, const TCall& k)
{
    return c->Calculate(k.month, k.marital, k.category, k.disabled, k.spouseDisabled, k.children, k.Y, k.accEPF, k.remuneration, k.epf,
        ListOf(k.benefits), k.addRemuneration, k.addEPF, ListOf(k.accAllowances), ListOf(k.allowances), ListOf(k.addAllowances),
        ListOf(k.accDeductions), ListOf(k.deductions), k.Z, k.X, k.zakat, k.levy, Currency());
}

// A version made with the collaborators of the statute year rulesYear
// (tax parameters, allowance and relief processors) for the pay year.
template <class T>
ISTDComputerisedCalculatorPtr Make(int payYear = 2012, int rulesYear = 2012)
{
    // Only the 2009 rules take the 2009 parameters; any other rulesYear gets the 2010 class. The
    // pay year plays no part in this choice, so two versions can be compared on identical
    // collaborators.
    IPayroll_MY_TaxParamsPtr params;
    if (rulesYear == 2009)
        params = std::make_shared<TPayroll_MY_TaxParams_2009>();
    else
        params = std::make_shared<TPayroll_MY_TaxParams_2010>();
    // The lambda captures rulesYear by value because the calculator calls it after Make has
    // returned. It keeps the statute year fixed and passes the pay period as one number: June of
    // 2012 becomes 2012 x 100 + 6 = 201206.
    return std::make_shared<T>(payYear, params, TTaxItemsProcessors::Allowance(rulesYear),
        [rulesYear](int year, int month) { return TTaxItemsProcessors::Deduction(rulesYear, year * 100 + month); });
}

// Looks only at direct children of the root and takes the first with that name. For a name that is
// not there Qt returns a null element, which Has and Value both test for.
QDomElement ElementOf(const IXMLStdTypePtr& ws, const char* name)
{
    return ws->OwnerDocument().documentElement().firstChildElement(QString::fromLatin1(name));
}

// Presence says nothing about the amount: an element written with 0 counts as present. The
// versions are told apart by which lines they write, so this has to stay separate from Value.
bool Has(const IXMLStdTypePtr& ws, const char* name)
{
    return !ElementOf(ws, name).isNull();
}

// Reads an element that the version under test must write. A missing one is recorded as a failure
// and read as zero, so an expectation of zero cannot pass unnoticed on an absent line. EXPECT is
// needed here because the fatal ASSERT macros work only in functions returning void.
Currency Value(const IXMLStdTypePtr& ws, const char* name)
{
    const QDomElement e = ElementOf(ws, name);
    EXPECT_FALSE(e.isNull()) << name << " is not written";
    return e.isNull() ? Currency() : Currency::Parse(e.text());
}

// Collects the tag names in document order, so comparing two such vectors checks the set of
// elements and their sequence at once. Text and comments between the elements are skipped.
std::vector<std::string> NamesOf(const IXMLStdTypePtr& ws)
{
    std::vector<std::string> r;
    for (QDomElement e = ws->OwnerDocument().documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        r.push_back(e.tagName().toStdString());
    return r;
}

// The worksheet as it must read, element by element: amounts compared as
// amounts, other values as text.
void ExpectSheet(const IXMLStdTypePtr& ws, const std::vector<std::pair<const char*, const char*>>& expected)
{
    // The children are copied out first so that the count can be checked before anything is
    // indexed.
    std::vector<std::pair<QString, QString>> actual;
    for (QDomElement e = ws->OwnerDocument().documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        actual.emplace_back(e.tagName(), e.text());
    // A fatal check, because the loop below indexes actual by the positions of expected and would
    // run past its end on a shorter worksheet. It leaves only this helper, not the calling test.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, text] = expected[i];
        EXPECT_EQ(actual[i].first.toStdString(), name) << "element " << i;
        // Only when both sides parse are they compared as Currency, so "5000" matches an amount
        // written with decimals. Values such as "true" or "M" do not parse and fall back to the
        // exact text, as does an amount standing where a word is expected, which then fails.
        Currency want, have;
        if (Currency::TryParse(QString::fromLatin1(text), want) && Currency::TryParse(actual[i].second, have))
            EXPECT_EQ(have, want) << name;
        else
            EXPECT_EQ(actual[i].second.toStdString(), text) << name;
    }
}

// Works on its own copy of the names and keeps the order of those that remain. A name that does
// not occur is ignored, so a misspelt one here shows only later, as a mismatch with the worksheet.
std::vector<std::string> Without(std::vector<std::string> names, std::initializer_list<const char*> removed)
{
    for (const char* r : removed)
        std::erase(names, std::string(r));
    return names;
}

// Serves both relief blocks of the worksheet, prefixed "acc.TD." for the earlier months and "TD."
// for the current one. The order is part of what is tested, so a new code has to go in at its
// place in the worksheet, not at the end.
const char* const ReliefCodes[] = { "1000", "1500", "2000", "2500", "3000", "3500", "4000", "4500", "5000", "5500", "6000", "6300",
    "6500", "7000", "7500" };

// The elements of the 2012 worksheet, in order.
std::vector<std::string> FullSheet()
{
    // The names are spelled out here instead of being taken from a calculator, so the expectation
    // stays independent of the code under test. The smaller sheets are cut from this list, and a
    // change here reaches the expectations of all versions in WorksheetElementsOfEachVersion.
    std::vector<std::string> r { "stdyear", "stdmonth", "resident", "maritalstatus", "spouseworking", "disabled", "spousedisabled",
        "children", "Y", "K", "acc.K" };
    for (const char* c : ReliefCodes)
        r.push_back(std::string("acc.TD.") + c);
    for (const char* n : { "Y1", "K1", "EPF", "VOLA", "BIK", "RIM", "Y2", "K2N", "K2A", "Yt", "Kt" })
        r.push_back(n);
    for (const char* c : ReliefCodes)
        r.push_back(std::string("TD.") + c);
    for (const char* n : { "n", "D", "S", "Du", "Su", "C", "LP", "LP1", "P", "M", "R", "B", "Z", "X", "zakat", "levy", "std.normal.raw",
             "std.normal", "std.normal.net", "std.normal.year", "tax.exempted.allowance", "tax.exempted.allowance.normal",
             "tax.exempted.allowance.additional", "tax.P", "tax.M", "tax.R", "tax.B", "tax.year", "std.additional", "std.adjustment",
             "std.net" })
        r.push_back(n);
    return r;
}

// The 2010 worksheet: it has the relief lines but no separate ones for the disabled reliefs, whose
// amounts are then contained in "D" and "S".
std::vector<std::string> ReliefsSheet()
{
    return Without(FullSheet(), { "Du", "Su" });
}

// The 2009 worksheet, cut down further from the 2010 one: no breakdown of the remuneration and no
// line for a single relief.
std::vector<std::string> PlainSheet()
{
    std::vector<std::string> r = Without(ReliefsSheet(), { "acc.K", "EPF", "VOLA", "BIK", "RIM" });
    // Both prefixes are needed, since starts_with looks only at the beginning and "TD." does not
    // match a name such as "acc.TD.1000". The totals "LP" and "LP1" stay.
    std::erase_if(r, [](const std::string& n) { return n.starts_with("acc.TD.") || n.starts_with("TD."); });
    return r;
}

TEST(STDComputerised_2009_2013, Worksheet2012InFull)
{
    // Married, spouse without income and disabled, two children; June with a
    // bonus, allowances, benefits, claims with life insurance, zakat and levy.
    TCall k;
    k.marital = QStringLiteral("M");
    k.category = 2;
    k.spouseDisabled = true;
    k.children = 2_cur;
    k.Y = 25000_cur;
    k.accEPF = 2750_cur;
    k.remuneration = 5200_cur;
    k.epf = 550_cur;
    // The benefits and the exempt allowance are contained in the 5,200.00 of remuneration, not
    // added to it. "Y1" is 5,200.00 - 200.00 = 5,000.00, and "RIM" is what remains after the
    // benefits too: 5,000.00 - 300.00 - 100.00 = 4,600.00.
    k.benefits = { { "TB.5500", 300_cur }, { "TB.1000", 100_cur } };
    k.addRemuneration = 3000_cur;
    k.addEPF = 330_cur;
    k.accAllowances = { { "TA.1500", 1000_cur } };
    k.allowances = { { "TA.1500", 200_cur } };
    // TD.6000 shares the cap of the EPF, so it counts in "K" (2,750.00 + 1,200.00 = 3,950.00) and
    // in "K1" (550.00 + 300.00 = 850.00) and is left out of the relief totals. "LP" is therefore
    // 1,000.00 and "LP1" 500.00 + 600.00 = 1,100.00.
    k.accDeductions = { { "TD.1000", 1000_cur }, { "TD.6000", 1200_cur } };
    k.deductions = { { "TD.1000", 500_cur }, { "TD.2000", 600_cur }, { "TD.6000", 300_cur } };
    k.Z = 50_cur;
    k.X = 200_cur;
    // The odd sen make the rounding visible: 61.85 - 20.02 - 10.00 = 31.83, with the additional
    // 1,130.05 it is 1,161.88, and 0.02 of adjustment brings it up to the next 5 sen, 1,161.90.
    k.zakat = 20.02_cur;
    k.levy = 10_cur;
    // The cap of 6,000.00 admits 2,750.00 + 1,200.00 earlier and 550.00 +
    // 300.00 now; 1,200.00 left over six months is 200.00 each. P =
    // 21,050 + 4,150 + 4,800 x 6 - (9,000 + 3,000 + 3,500 + 2,000 + 1,000 +
    // 1,100) = 34,400.00, tax 683.00; (683.00 - 250.00) / 7 = 61.85. With
    // the bonus (EPF 330.00, 145.00 a month left): 37,400.00, tax 1,813.00,
    // less 200.00 + 7 x 61.85 and the zakat 50.00: 1,130.05.
    ExpectSheet(Compute(Make<TSTDComputeriseCalculator_2012>(), k),
        {
            { "stdyear", "2012" }, { "stdmonth", "6" }, { "resident", "true" }, { "maritalstatus", "M" }, { "spouseworking", "false" },
            { "disabled", "false" }, { "spousedisabled", "true" }, { "children", "2" }, { "Y", "25000" }, { "K", "3950" },
            { "acc.K", "2750" }, { "acc.TD.1000", "1000" }, { "acc.TD.1500", "0" }, { "acc.TD.2000", "0" }, { "acc.TD.2500", "0" },
            { "acc.TD.3000", "0" }, { "acc.TD.3500", "0" }, { "acc.TD.4000", "0" }, { "acc.TD.4500", "0" }, { "acc.TD.5000", "0" },
            { "acc.TD.5500", "0" }, { "acc.TD.6000", "1200" }, { "acc.TD.6300", "0" }, { "acc.TD.6500", "0" }, { "acc.TD.7000", "0" },
            { "acc.TD.7500", "0" }, { "Y1", "5000" }, { "K1", "850" }, { "EPF", "550" }, { "VOLA", "300" }, { "BIK", "100" },
            { "RIM", "4600" }, { "Y2", "5000" }, { "K2N", "200" }, { "K2A", "145" }, { "Yt", "3000" }, { "Kt", "330" },
            { "TD.1000", "500" }, { "TD.1500", "0" }, { "TD.2000", "600" }, { "TD.2500", "0" }, { "TD.3000", "0" }, { "TD.3500", "0" },
            { "TD.4000", "0" }, { "TD.4500", "0" }, { "TD.5000", "0" }, { "TD.5500", "0" }, { "TD.6000", "300" }, { "TD.6300", "0" },
            { "TD.6500", "0" }, { "TD.7000", "0" }, { "TD.7500", "0" }, { "n", "6" }, { "D", "9000" }, { "S", "3000" }, { "Du", "0" },
            { "Su", "3500" }, { "C", "2000" }, { "LP", "1000" }, { "LP1", "1100" }, { "P", "34400" }, { "M", "20000" }, { "R", "0.07" },
            { "B", "-325" }, { "Z", "50" }, { "X", "200" }, { "zakat", "20.02" }, { "levy", "10" }, { "std.normal.raw", "61.85" },
            { "std.normal", "61.85" }, { "std.normal.net", "31.83" }, { "std.normal.year", "632.95" },
            { "tax.exempted.allowance", "200" }, { "tax.exempted.allowance.normal", "200" }, { "tax.exempted.allowance.additional", "0" },
            { "tax.P", "37400" }, { "tax.M", "35000" }, { "tax.R", "0.12" }, { "tax.B", "1525" }, { "tax.year", "1813" },
            { "std.additional", "1130.05" }, { "std.adjustment", "0.02" }, { "std.net", "1161.90" },
        });
}

// Compares element names only, once without and once with a bonus, because a bonus may change
// which lines are written. Amounts are left to the other tests.
TEST(STDComputerised_2009_2013, WorksheetElementsOfEachVersion)
{
    TCall withBonus;
    withBonus.addRemuneration = 500_cur;
    // For the resident versions both columns are the same list; only the flat rates expect a
    // different sheet with a bonus. All calculators are made for 2012, so that a difference in the
    // elements comes from the version and not from the year.
    const struct {
        const char* version;
        ISTDComputerisedCalculatorPtr calc;
        std::vector<std::string> plain, bonus;
    } cases[] = {
        { "2009", Make<TSTDComputeriseCalculator_2009>(), PlainSheet(), PlainSheet() },
        { "2010", Make<TSTDComputeriseCalculator_2010>(), ReliefsSheet(), ReliefsSheet() },
        { "2012", Make<TSTDComputeriseCalculator_2012>(), FullSheet(), FullSheet() },
        { "2013", Make<TSTDComputeriseCalculator_2013>(), FullSheet(), FullSheet() },
        // The flat rates write no rebate of the year without a bonus.
        { "IRDA 2012", Make<TSTDCalculator_KnowledgeWorker_IRDA_2012>(), Without(FullSheet(), { "tax.B" }), FullSheet() },
        { "IRDA 2013", Make<TSTDCalculator_KnowledgeWorker_IRDA_2013>(), Without(FullSheet(), { "tax.B" }), FullSheet() },
        { "REP 2012", Make<TSTDCalculator_ReturnExpertProgram_2012>(), Without(FullSheet(), { "tax.B" }), FullSheet() },
        { "REP 2013", Make<TSTDCalculator_ReturnExpertProgram_2013>(), Without(FullSheet(), { "tax.B" }), FullSheet() },
    };
    // The same calculator makes both worksheets of a case, the one without the bonus first.
    for (const auto& c : cases) {
        EXPECT_EQ(NamesOf(Compute(c.calc, TCall())), c.plain) << c.version;
        EXPECT_EQ(NamesOf(Compute(c.calc, withBonus)), c.bonus) << c.version << " with a bonus";
    }
}

TEST(STDComputerised_2009_2013, DeferredAnnuityAboveItsCapJoinsTheEPFReliefIn2010Only)
{
    // 2010's relief allows 1,000.00 of deferred annuity; 1,500.00 claimed
    // earlier and 700.00 now leave 500.00 and 700.00 above it.
    TCall k;
    // With no EPF in the earlier months, whatever "K" shows can come only from the annuity, and
    // anything above 500.00 in "K1" likewise.
    k.accEPF = 0_cur;
    k.epf = 500_cur;
    k.accDeductions = { { "TD.6300", 1500_cur } };
    k.deductions = { { "TD.6300", 700_cur } };
    // Both versions run with the pay year, parameters and relief processors of 2010, so the cap of
    // 1,000.00 is the same for both and only the treatment of the excess differs. The 2010 version
    // gets 500.00 + 700.00 = 1,200.00 in "K1", the 2012 version just the 500.00 of EPF.
    const auto v2010 = Compute(Make<TSTDComputeriseCalculator_2010>(2010, 2010), k);
    const auto v2012 = Compute(Make<TSTDComputeriseCalculator_2012>(2010, 2010), k);
    EXPECT_EQ(Value(v2010, "K"), 500_cur);
    EXPECT_EQ(Value(v2010, "K1"), 1200_cur);
    EXPECT_EQ(Value(v2012, "K"), 0_cur);
    EXPECT_EQ(Value(v2012, "K1"), 500_cur);
    // The relief itself is the same in both: the earlier claims use up the 1,000.00, so nothing is
    // left for this month. The excess must not show here, or it would be relieved twice in 2010.
    for (const IXMLStdTypePtr& ws : { v2010, v2012 }) {
        EXPECT_EQ(Value(ws, "acc.TD.6300"), 1000_cur);
        EXPECT_EQ(Value(ws, "TD.6300"), 0_cur);
        EXPECT_EQ(Value(ws, "LP"), 1000_cur);
        EXPECT_EQ(Value(ws, "LP1"), 0_cur);
    }
    // Within the cap the annuity stays a relief of its own in 2010 too.
    k.accDeductions = { { "TD.6300", 400_cur } };
    // 400.00 + 300.00 stays below 1,000.00, so there is no excess to move and "K1" is the EPF of
    // 500.00 alone.
    k.deductions = { { "TD.6300", 300_cur } };
    const auto within = Compute(Make<TSTDComputeriseCalculator_2010>(2010, 2010), k);
    EXPECT_EQ(Value(within, "K1"), 500_cur);
    EXPECT_EQ(Value(within, "LP1"), 300_cur);
}

TEST(STDComputerised_2009_2013, AdditionalDeductionBelowTheMinimumFrom2012)
{
    // A bonus of 50.00 adds 3.53; with 2,000.00 of EPF on it, it takes
    // 136.47 off instead.
    struct TCase {
        // The additional deduction is the tax of the year with the bonus less 7 x 41.11 = 287.77.
        // Small: 50.00 at 7 % makes the tax 291.30, and 3.53 is left. Negative: 2,000.00 of EPF
        // brings the chargeable income down to 21,090.00 and the tax to 151.30, which gives
        // -136.47.
        const char* name;
        Currency addEPF;
        Currency additionalBefore2012, netBefore2012;
    };
    const TCase cases[] = {
        { "small", 0_cur, 3.53_cur, 44.65_cur },
        { "negative", 2000_cur, -136.47_cur, 0_cur },
    };
    const struct {
        const char* version;
        ISTDComputerisedCalculatorPtr calc;
        bool minimum;
    } versions[] = {
        { "2009", Make<TSTDComputeriseCalculator_2009>(), false },
        { "2010", Make<TSTDComputeriseCalculator_2010>(), false },
        { "2012", Make<TSTDComputeriseCalculator_2012>(), true },
        { "2013", Make<TSTDComputeriseCalculator_2013>(), true },
    };
    // The normal deduction is 41.11 in all eight combinations, so the net differs only through the
    // additional part. Before 2012, 41.11 + 3.53 = 44.64 goes up to 44.65, and 41.11 - 136.47 ends
    // at zero. From 2012 the additional part drops out in both cases and 41.11 goes up to 41.15.
    for (const TCase& c : cases)
        for (const auto& v : versions) {
            TCall k;
            k.addRemuneration = 50_cur;
            k.addEPF = c.addEPF;
            const auto ws = Compute(v.calc, k);
            EXPECT_EQ(Value(ws, "std.normal.raw"), 41.11_cur) << c.name << " " << v.version;
            EXPECT_EQ(Value(ws, "std.additional"), v.minimum ? 0_cur : c.additionalBefore2012) << c.name << " " << v.version;
            EXPECT_EQ(Value(ws, "std.net"), v.minimum ? 41.15_cur : c.netBefore2012) << c.name << " " << v.version;
        }
}

TEST(STDComputerised_2009_2013, LevySetOffUpTo2012)
{
    // The flag follows the year of the version, not its kind: the flat rates change together with
    // the resident calculation.
    const struct {
        const char* version;
        ISTDComputerisedCalculatorPtr calc;
        bool levySetOff;
    } versions[] = {
        { "2009", Make<TSTDComputeriseCalculator_2009>(), true },
        { "2010", Make<TSTDComputeriseCalculator_2010>(), true },
        { "2012", Make<TSTDComputeriseCalculator_2012>(), true },
        { "IRDA 2012", Make<TSTDCalculator_KnowledgeWorker_IRDA_2012>(), true },
        { "REP 2012", Make<TSTDCalculator_ReturnExpertProgram_2012>(), true },
        { "2013", Make<TSTDComputeriseCalculator_2013>(), false },
        { "IRDA 2013", Make<TSTDCalculator_KnowledgeWorker_IRDA_2013>(), false },
        { "REP 2013", Make<TSTDCalculator_ReturnExpertProgram_2013>(), false },
    };
    for (const auto& v : versions) {
        TCall k;
        k.zakat = 5_cur;
        k.levy = 20_cur;
        const auto ws = Compute(v.calc, k);
        // Taking the normal deduction from the worksheet lets one expectation serve versions whose
        // deductions differ, such as 41.11 for residents and 493.71 or 436.57 at the flat rates.
        // All are above 25.00, so the net stays positive.
        const Currency normal = Value(ws, "std.normal");
        EXPECT_EQ(Value(ws, "std.normal.net"), normal - (v.levySetOff ? 25_cur : 5_cur)) << v.version;
        // The line "levy" carries the amount passed in even where it is not set off, so it cannot
        // tell the versions apart; only the net can.
        EXPECT_EQ(Value(ws, "levy"), 20_cur) << v.version;
    }
    // The resident deduction of 41.11: 16.15 with the levy, 36.15 without.
    TCall k;
    // 41.11 - 25.00 = 16.11 and 41.11 - 5.00 = 36.11 before going up to the next 5 sen.
    k.zakat = 5_cur;
    k.levy = 20_cur;
    EXPECT_EQ(Value(Compute(Make<TSTDComputeriseCalculator_2012>(), k), "std.net"), 16.15_cur);
    EXPECT_EQ(Value(Compute(Make<TSTDComputeriseCalculator_2013>(), k), "std.net"), 36.15_cur);
}

TEST(STDComputerised_2009_2013, EPFOfTheBonusAndDisabledReliefsOnTheWorksheet)
{
    // The earlier months used 5,900.00 of the cap: this month's EPF gets
    // 100.00 and the bonus's EPF nothing. Disabled, spouse without income
    // and disabled.
    TCall k;
    // Leaves just 100.00 of the 6,000.00, less than this month's EPF of 330.00, so the cap is
    // reached before the EPF of the bonus has its turn.
    k.accEPF = 5900_cur;
    k.addRemuneration = 1000_cur;
    k.addEPF = 500_cur;
    k.category = 2;
    k.marital = QStringLiteral("M");
    k.disabled = true;
    k.spouseDisabled = true;
    // Copied after the disabled flags and the used-up cap are set, so only the bonus and its EPF
    // differ. EPF without a bonus checks that "Kt" follows the amount passed in before 2012 even
    // then.
    TCall noBonus = k;
    noBonus.addRemuneration = 0_cur;
    noBonus.addEPF = 100_cur;
    const struct {
        const char* version;
        ISTDComputerisedCalculatorPtr calc;
        bool ownDisabledLines; // "Du" and "Su" apart, "Kt" as admitted
    } versions[] = {
        { "2009", Make<TSTDComputeriseCalculator_2009>(), false },
        { "2010", Make<TSTDComputeriseCalculator_2010>(), false },
        { "2012", Make<TSTDComputeriseCalculator_2012>(), true },
        { "2013", Make<TSTDComputeriseCalculator_2013>(), true },
    };
    // The totals agree, only their place differs: before 2012 "D" holds 9,000.00 + 6,000.00 =
    // 15,000.00 and "S" 3,000.00 + 3,500.00 = 6,500.00; from 2012 the second amounts stand in "Du"
    // and "Su". The 500.00 that "Kt" shows before 2012 is display only, as the last check of the
    // loop proves.
    for (const auto& v : versions) {
        const auto ws = Compute(v.calc, k);
        EXPECT_EQ(Value(ws, "K1"), 100_cur) << v.version;
        EXPECT_EQ(Value(ws, "K2N"), 0_cur) << v.version;
        EXPECT_EQ(Value(ws, "Kt"), v.ownDisabledLines ? 0_cur : 500_cur) << v.version;
        EXPECT_EQ(Value(Compute(v.calc, noBonus), "Kt"), v.ownDisabledLines ? 0_cur : 100_cur) << v.version << " without a bonus";
        EXPECT_EQ(Value(ws, "D"), v.ownDisabledLines ? 9000_cur : 15000_cur) << v.version;
        EXPECT_EQ(Value(ws, "S"), v.ownDisabledLines ? 3000_cur : 6500_cur) << v.version;
        EXPECT_EQ(Has(ws, "Du"), v.ownDisabledLines) << v.version;
        // Value records a failure for a missing element, so these two lines may be read only where
        // the version writes them.
        if (v.ownDisabledLines) {
            EXPECT_EQ(Value(ws, "Du"), 6000_cur) << v.version;
            EXPECT_EQ(Value(ws, "Su"), 3500_cur) << v.version;
        }
        // The bonus counts without EPF relief in every version: 1,000.00
        // more chargeable income.
        EXPECT_EQ(Value(ws, "tax.P") - Value(ws, "P"), 1000_cur) << v.version;
    }
}

TEST(STDComputerised_2009_2013, FlatRateScales)
{
    // The chargeable income of 23,040.00 at 15 %: 3,456.00; the returning
    // experts' rebate of 400.00 below 35,001.00; with a bonus of 50.00,
    // 23,090.00.
    struct TCase {
        const char* version;
        ISTDComputerisedCalculatorPtr calc;
        Currency rebate, raw;
    };
    // The raw deduction spreads the tax of the year over seven months, June included: 3,456.00 / 7
    // = 493.71, and with the rebate 3,056.00 / 7 = 436.57.
    const TCase cases[] = {
        { "IRDA 2012", Make<TSTDCalculator_KnowledgeWorker_IRDA_2012>(), 0_cur, 493.71_cur },
        { "IRDA 2013", Make<TSTDCalculator_KnowledgeWorker_IRDA_2013>(), 0_cur, 493.71_cur },
        { "REP 2012", Make<TSTDCalculator_ReturnExpertProgram_2012>(), 400_cur, 436.57_cur },
        { "REP 2013", Make<TSTDCalculator_ReturnExpertProgram_2013>(), 400_cur, 436.57_cur },
    };
    TCall bonus;
    bonus.addRemuneration = 50_cur;
    for (const TCase& c : cases) {
        // Without a bonus "tax.P" repeats "P", and the rebate shows only in "B" and in the smaller
        // "tax.year", since "tax.B" is not written.
        const auto ws = Compute(c.calc, TCall());
        EXPECT_EQ(Value(ws, "P"), 23040_cur) << c.version;
        EXPECT_EQ(Value(ws, "M"), 0_cur) << c.version;
        EXPECT_EQ(Value(ws, "R"), 0.15_cur) << c.version;
        EXPECT_EQ(Value(ws, "B"), c.rebate) << c.version;
        EXPECT_EQ(Value(ws, "std.normal.raw"), c.raw) << c.version;
        EXPECT_EQ(Value(ws, "tax.P"), 23040_cur) << c.version;
        EXPECT_EQ(Value(ws, "tax.M"), 0_cur) << c.version;
        EXPECT_EQ(Value(ws, "tax.R"), 0.15_cur) << c.version;
        EXPECT_FALSE(Has(ws, "tax.B")) << c.version;
        EXPECT_EQ(Value(ws, "tax.year"), 3456_cur - c.rebate) << c.version;

        // 50.00 more at 15 % is 7.50, so the tax goes from 3,456.00 to 3,463.50 before the rebate.
        // With a bonus "tax.B" must be there, or Value reports it as missing.
        const auto withBonus = Compute(c.calc, bonus);
        EXPECT_EQ(Value(withBonus, "M"), 0_cur) << c.version;
        EXPECT_EQ(Value(withBonus, "tax.M"), 0_cur) << c.version;
        EXPECT_EQ(Value(withBonus, "tax.P"), 23090_cur) << c.version;
        EXPECT_EQ(Value(withBonus, "tax.B"), c.rebate) << c.version;
        EXPECT_EQ(Value(withBonus, "tax.year"), 3463.50_cur - c.rebate) << c.version;
    }
    // The resident version of the same year on the same figures.
    const auto resident = Compute(Make<TSTDComputeriseCalculator_2012>(), TCall());
    EXPECT_EQ(Value(resident, "M"), 20000_cur);
    EXPECT_EQ(Value(resident, "R"), 0.07_cur);
    EXPECT_EQ(Value(resident, "tax.B"), 75_cur);
    EXPECT_EQ(Value(resident, "tax.year"), 287.80_cur);
}

TEST(STDComputerised_2009_2013, NoDeductionLeavesTheYearsTaxOut)
{
    // A normal deduction below 10.00 without a bonus shows no tax of the year.
    TCall k;
    // 13,000.00 + 7 x 2,600.00 less EPF of 1,430.00 + 7 x 286.00 and less 9,000.00 gives a
    // chargeable income of 18,768.00, under the 20,000.00 where the 7 % band of the default call
    // starts.
    k.remuneration = 2600_cur;
    k.epf = 286_cur;
    k.Y = 13000_cur;
    k.accEPF = 1430_cur;
    const auto ws = Compute(Make<TSTDComputeriseCalculator_2012>(), k);
    // The raw amount keeps what was worked out, while "std.normal" and "tax.year" drop to zero;
    // the chargeable income stays on the worksheet. Checking the raw amount first shows that the
    // zeros come from the minimum.
    EXPECT_LT(Value(ws, "std.normal.raw"), 10_cur);
    EXPECT_EQ(Value(ws, "std.normal"), 0_cur);
    EXPECT_EQ(Value(ws, "tax.year"), 0_cur);
    EXPECT_EQ(Value(ws, "tax.P"), Value(ws, "P"));
    EXPECT_EQ(Value(ws, "std.net"), 0_cur);
}

TEST(STDComputerised_2009_2013, RawDeductionBelowTheMinimumWithABonus)
{
    // December, 2012 rules: the year's tax of 287.80 less 277.81 already
    // deducted leaves 9.99, which drops; a bonus of 572.00 adds 40.04 of tax,
    // so the additional deduction is 50.03 and stands alone.
    TCall k;
    k.month = 12;
    // With no month to come and no EPF, the year is 29,040.00 + 3,000.00 - 9,000.00 = 23,040.00,
    // the same chargeable income as in the default call, so its tax of 287.80 can be reused.
    k.Y = 29040_cur;
    k.accEPF = 0_cur;
    k.epf = 0_cur;
    k.X = 277.81_cur;
    k.addRemuneration = 572_cur;
    const auto ws = Compute(Make<TSTDComputeriseCalculator_2012>(), k);
    EXPECT_EQ(Value(ws, "P"), 23040_cur);
    EXPECT_EQ(Value(ws, "std.normal.raw"), 9.99_cur);
    EXPECT_EQ(Value(ws, "std.normal"), 0_cur);
    // The dropped 9.99 must not count as deducted: the year holds only the 277.81 already taken.
    // That is why the additional part is 327.84 - 277.81 = 50.03 and not 40.04.
    EXPECT_EQ(Value(ws, "std.normal.year"), 277.81_cur);
    EXPECT_EQ(Value(ws, "tax.year"), 327.84_cur);
    EXPECT_EQ(Value(ws, "std.additional"), 50.03_cur);
    EXPECT_EQ(Value(ws, "std.adjustment"), 0.02_cur);
    EXPECT_EQ(Value(ws, "std.net"), 50.05_cur);
}

TEST(STDComputerised_2009_2013, DecemberTakesWhatIsLeftOfTheYearsTax)
{
    TCall k;
    k.month = 12;
    // Eleven months of the default pay and EPF, so the year again comes to 23,040.00 and 287.80.
    // With 200.00 already deducted, December takes the remaining 87.80 undivided.
    k.Y = 33000_cur;
    k.accEPF = 3630_cur;
    k.X = 200_cur;
    k.addRemuneration = 100_cur;
    for (const auto& calc : { Make<TSTDComputeriseCalculator_2010>(), Make<TSTDComputeriseCalculator_2012>() }) {
        const auto ws = Compute(calc, k);
        // With no month left the relief for the months to come has to be zero; sharing out the
        // rest of the cap would otherwise divide by zero.
        EXPECT_EQ(Value(ws, "n"), 0_cur);
        EXPECT_EQ(Value(ws, "K2N"), 0_cur);
        EXPECT_EQ(Value(ws, "K2A"), 0_cur);
        EXPECT_EQ(Value(ws, "P"), 23040_cur);
        EXPECT_EQ(Value(ws, "std.normal.raw"), 87.80_cur);
        EXPECT_EQ(Value(ws, "std.normal.year"), 287.80_cur);
        // The bonus adds 7.00: kept before 2012, dropped from 2012.
        EXPECT_EQ(Value(ws, "tax.year"), 294.80_cur);
    }
    EXPECT_EQ(Value(Compute(Make<TSTDComputeriseCalculator_2010>(), k), "std.additional"), 7_cur);
    EXPECT_EQ(Value(Compute(Make<TSTDComputeriseCalculator_2012>(), k), "std.additional"), 0_cur);
}

TEST(STDComputerised_2009_2013, YearlyCapOfEPFAndLifeInsurance)
{
    // 1,000.00 left of the cap in September: 333.33 for each month to come.
    TCall k;
    // September leaves three months. The cap less 4,000.00 and 1,000.00 is 1,000.00, and a third
    // of it is less than the 1,000.00 paid monthly, so the share of the cap decides.
    k.month = 9;
    k.accEPF = 4000_cur;
    k.epf = 1000_cur;
    EXPECT_EQ(Value(Compute(Make<TSTDComputeriseCalculator_2012>(), k), "K2N"), 333.33_cur);

    // EPF before life insurance, the earlier months first: only what the
    // cap still admits shows.
    k.accDeductions = { { "TD.6000", 1500_cur } };
    // Traced through the cap: 4,000.00 + 1,500.00 earlier leaves 500.00; this month's EPF takes
    // 400.00 and the life insurance gets 100.00 of its 300.00. Nothing remains for later months.
    // Admitting them in another order would change "TD.6000".
    k.epf = 400_cur;
    k.deductions = { { "TD.6000", 300_cur } };
    const auto ws = Compute(Make<TSTDComputeriseCalculator_2012>(), k);
    EXPECT_EQ(Value(ws, "acc.K"), 4000_cur);
    EXPECT_EQ(Value(ws, "acc.TD.6000"), 1500_cur);
    EXPECT_EQ(Value(ws, "K"), 5500_cur);
    EXPECT_EQ(Value(ws, "EPF"), 400_cur);
    EXPECT_EQ(Value(ws, "TD.6000"), 100_cur);
    EXPECT_EQ(Value(ws, "K1"), 500_cur);
    EXPECT_EQ(Value(ws, "K2N"), 0_cur);
    // Life insurance is no relief of the processor's.
    EXPECT_EQ(Value(ws, "LP"), 0_cur);
    EXPECT_EQ(Value(ws, "LP1"), 0_cur);
}

TEST(STDComputerised_2009_2013, ExemptAllowancesSharedOverTheYear)
{
    // 6,000.00 a year for official duties: 5,000.00 used earlier, so the
    // normal allowances get 800.00 and the bonus's the last 200.00.
    TCall k;
    // The allowances are part of the pay, so the exempt share comes off it: 3,800.00 - 800.00 =
    // 3,000.00 and 1,200.00 - 200.00 = 1,000.00. Only 200.00 of the 500.00 claimed with the bonus
    // still fits, because the normal allowances are served first.
    k.remuneration = 3800_cur;
    k.addRemuneration = 1200_cur;
    k.accAllowances = { { "TA.1500", 5000_cur } };
    k.allowances = { { "TA.1500", 800_cur } };
    k.addAllowances = { { "TA.1500", 500_cur } };
    const auto ws = Compute(Make<TSTDComputeriseCalculator_2012>(), k);
    EXPECT_EQ(Value(ws, "Y1"), 3000_cur);
    EXPECT_EQ(Value(ws, "Yt"), 1000_cur);
    EXPECT_EQ(Value(ws, "tax.exempted.allowance.normal"), 800_cur);
    EXPECT_EQ(Value(ws, "tax.exempted.allowance.additional"), 200_cur);
    EXPECT_EQ(Value(ws, "tax.exempted.allowance"), 1000_cur);
}

TEST(STDComputerised_2009_2013, EPFReliefForEachMonthLeft)
{
    // ValueOf takes its amount out of the pool, so 1,000.00 is left. ForEachMonthLeft gives the
    // smaller of the monthly EPF and an equal share of the rest, and zero when no month is left.
    // It does not use up the pool: the second call still gets its full 300.00.
    TYearMaxEPFDeductionCalculator pool(6000_cur);
    pool.ValueOf(5000_cur);
    EXPECT_EQ(TSTDEPFRelief::ForEachMonthLeft(pool, 3, 1000_cur), 333.33_cur);
    EXPECT_EQ(TSTDEPFRelief::ForEachMonthLeft(pool, 3, 300_cur), 300_cur);
    EXPECT_EQ(TSTDEPFRelief::ForEachMonthLeft(pool, 0, 300_cur), 0_cur);
}

TEST(STDComputerised_2009_2013, AbsentListsCountAsEmpty)
{
    // Calls Calculate directly, since Compute goes through ListOf and cannot pass a null list. The
    // figures are those of the default call, so the result must be the same 41.11, with the whole
    // 3,000.00 in "RIM".
    const auto calc = Make<TSTDComputeriseCalculator_2013>();
    const auto ws = calc->Calculate(6, QStringLiteral("S"), 1, false, false, 0_cur, 15000_cur, 1650_cur, 3000_cur, 330_cur, nullptr,
        0_cur, 0_cur, nullptr, nullptr, nullptr, nullptr, nullptr, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur);
    EXPECT_EQ(Value(ws, "std.normal.raw"), 41.11_cur);
    EXPECT_EQ(Value(ws, "VOLA"), 0_cur);
    EXPECT_EQ(Value(ws, "RIM"), 3000_cur);
}

TEST(STDComputerised_2009_2013, MonthOutsideTheYear)
{
    for (const auto& calc : { Make<TSTDComputeriseCalculator_2009>(), Make<TSTDComputeriseCalculator_2010>(),
             Make<TSTDComputeriseCalculator_2012>(), Make<TSTDComputeriseCalculator_2013>(),
             Make<TSTDCalculator_KnowledgeWorker_IRDA_2012>(), Make<TSTDCalculator_KnowledgeWorker_IRDA_2013>(),
             Make<TSTDCalculator_ReturnExpertProgram_2012>(), Make<TSTDCalculator_ReturnExpertProgram_2013>() })
        for (int month : { 0, 13 }) {
            // 0 and 13 are the nearest values outside the range on either side. The month sets how
            // many months are left to divide by, so it has to be refused before any amount is
            // worked out.
            TCall k;
            k.month = month;
            EXPECT_THROW(Compute(calc, k), EAssertionFailed) << month;
        }
}

TEST(STDComputerised_2009_2013, StatuteYearsComposeTheirVersions)
{
    // Told apart by the worksheet: relief lines from 2010, "Du" from 2012,
    // the levy set off up to 2012; the flat rates by their rate.
    struct TSignature {
        bool reliefLines, ownDisabledLines, levySetOff;
    };
    // levySetOff is worked out from the net and not from the line "levy", which is written either
    // way. Zakat is subtracted as well, so that it cannot be mistaken for a difference in the
    // levy.
    const auto signatureOf = [](const IXMLStdTypePtr& ws) {
        return TSignature { Has(ws, "acc.K"), Has(ws, "Du"),
            Value(ws, "std.normal.net") == Value(ws, "std.normal") - Value(ws, "zakat") - Value(ws, "levy") };
    };
    TCall k;
    // The levy must not be zero here: with nothing to set off, the comparison in signatureOf would
    // hold for every version and the years from 2013 on would fail.
    k.levy = 20_cur;
    const struct {
        int year;
        TSignature expected;
    } years[] = {
        { 2009, { false, false, true } },
        { 2010, { true, false, true } },
        { 2011, { true, false, true } },
        { 2012, { true, true, true } },
        { 2013, { true, true, false } },
        { 2014, { true, true, false } },
        { 2015, { true, true, false } },
    };
    for (const auto& y : years) {
        SCOPED_TRACE(y.year);
        // Here the factory picks version and collaborators, unlike in the tests above, which put
        // them together through Make. The neighbouring years that share a signature, such as 2010
        // and 2011, check that a version stays in force until the next one.
        const auto ws = Compute(TMY_STDCalculator_Factory::NewComputerised(y.year), k);
        EXPECT_EQ(Value(ws, "stdyear"), Currency::FromUnits(y.year));
        const TSignature s = signatureOf(ws);
        EXPECT_EQ(s.reliefLines, y.expected.reliefLines);
        EXPECT_EQ(s.ownDisabledLines, y.expected.ownDisabledLines);
        EXPECT_EQ(s.levySetOff, y.expected.levySetOff);
        // The flat-rate calculators are asked for only from 2012, the year of their first version
        // here.
        if (y.year < 2012)
            continue;
        for (const auto& flat : { TMY_STDCalculator_Factory::NewKnowledgeWorker_IRDA(y.year),
                 TMY_STDCalculator_Factory::NewReturnExpertProgram(y.year) }) {
            const auto fws = Compute(flat, k);
            // The rate of 15 % tells them from the resident calculation, and the levy tells their
            // 2012 version from the one of 2013.
            EXPECT_EQ(Value(fws, "R"), 0.15_cur);
            EXPECT_EQ(signatureOf(fws).levySetOff, y.expected.levySetOff);
        }
    }
}

} // namespace
