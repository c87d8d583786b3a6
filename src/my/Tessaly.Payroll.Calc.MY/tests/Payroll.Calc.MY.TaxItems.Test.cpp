// The tax-item processors and child relief of every rule version, and how
// the year plug-ins hand them out (factory operations and plain exports).

#include <gtest/gtest.h>

#include "Package.h"
#include "Payroll.Calc.MY.TaxDeductChild.Rules.h"
#include "Payroll.Calc.MY.TaxItems.Rules.h"
#include "Payroll.Core.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.ResStr.PayRun.h"

namespace {

// "ID=amount ..." of a list, in list order.
std::string Text(const ITaxItemsPtr& list)
{
    // The text doubles as the assertion format of the processor tests: it pins the codes, the
    // amounts and their order in one string. An empty list gives "", so an expected "" means that
    // nothing was allowed, which differs from an item present at zero such as "TD.6002=0".
    QStringList parts;
    for (int i = 0; i < list->Count(); ++i)
        parts << list->GetItems(i)->GetID() + u'=' + list->GetItems(i)->GetValue().ToString();
    return parts.join(u' ').toStdString();
}

// Claims and "TDP." control items go into the same list, because a processor takes a single list
// and tells them apart by code.
ITaxItemsPtr List(std::initializer_list<std::pair<const char*, Currency>> items)
{
    const ITaxItemsPtr list = TTaxItems::New();
    for (const auto& [id, value] : items)
        list->Add(QString::fromLatin1(id), value);
    return list;
}

// Every allowance code, each claimed at 20,000, in reverse code order (the
// result follows the version's own order).
ITaxItemsPtr EveryAllowance()
{
    const ITaxItemsPtr list = TTaxItems::New();
    // Counting down from 9500 to 1000 in steps of 500 gives 18 codes. The expected texts ascend,
    // so a processor that merely filtered its input in place would fail on order.
    for (int code = 9500; code >= 1000; code -= 500)
        list->Add(QStringLiteral("TA.%1").arg(code), 20000_cur);
    return list;
}

// Each row holds the complete result of one version. A code absent from the text is dropped by
// that version, an amount below 20,000 is its cap, and 20,000 means no cap was reached at this
// claim. From 2011 to 2012, for instance, TA.3500 disappears while TA.3000 stays at 2,400.
TEST(TaxItemsProcessors, AllowancesOfEachVersion)
{
    // A new rule version needs its own row here with the full text, since the comparison is on the
    // whole string and not on single codes.
    const struct {
        ITaxItemsProcessorPtr processor;
        const char* allowed;
    } cases[] = {
        { std::make_shared<TTaxItemsProcessor_Allowance_2008>(), "" },
        { std::make_shared<TTaxItemsProcessor_Allowance_2009>(),
            "TA.1000=2400 TA.1500=6000 TA.2000=20000 TA.2500=20000 TA.3000=2400 TA.3500=20000 TA.4000=1000 TA.4500=20000 TA.5000=20000 "
            "TA.5500=20000 TA.6000=20000 TA.6500=20000 TA.7000=2000 TA.7500=3000 TA.8000=20000 TA.8500=20000 TA.9000=20000" },
        { std::make_shared<TTaxItemsProcessor_Allowance_2011>(),
            "TA.1500=6000 TA.2000=20000 TA.2500=20000 TA.3000=2400 TA.3500=20000 TA.4000=1000 TA.4500=20000 TA.5000=20000 TA.5500=20000 "
            "TA.6500=20000 TA.7000=2000 TA.7500=3000 TA.8000=20000 TA.8500=20000 TA.9000=20000" },
        { std::make_shared<TTaxItemsProcessor_Allowance_2012>(),
            "TA.1500=6000 TA.2000=20000 TA.2500=20000 TA.3000=2400 TA.5000=20000 TA.5500=20000 TA.7000=2000 TA.9000=20000" },
        { std::make_shared<TTaxItemsProcessor_Allowance_2019>(),
            "TA.1500=6000 TA.2000=20000 TA.2500=20000 TA.3000=2400 TA.5000=20000 TA.5500=20000 TA.7000=2000 TA.9000=20000 TA.9500=20000" },
        { std::make_shared<TTaxItemsProcessor_Allowance_2024>(),
            "TA.1500=6000 TA.2000=20000 TA.2500=20000 TA.3000=3000 TA.5000=20000 TA.5500=20000 TA.7000=2000 TA.9000=20000 TA.9500=20000" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.processor->Process(EveryAllowance())), c.allowed);
        // Null input must yield an empty list and not a null one, because the result is
        // dereferenced at once.
        EXPECT_EQ(c.processor->Process(nullptr)->Count(), 0);
    }
    // Below a cap the amount passes whole; the input is not changed.
    const ITaxItemsPtr input = List({ { "TA.3000", 2399.99_cur } });
    // The claim of 2,399.99 lies under the 2024 cap of 3,000, so the smaller of the two is the
    // claim itself, cents included.
    EXPECT_EQ(Text(TTaxItemsProcessor_Allowance_2024().Process(input)), "TA.3000=2399.99");
    EXPECT_EQ(Text(input), "TA.3000=2399.99");
}

// Every relief code at 20,000, the EPF room at 50,000, category 1.
ITaxItemsPtr EveryRelief()
{
    const ITaxItemsPtr list = TTaxItems::New();
    // The control items come first and keep the other limits out of the way. Category 1 leaves
    // alimony (TD.5500) allowed, and the 50,000 of room exceeds the 20,000 claimed, so TD.6002
    // passes whole where a version knows it.
    list->Add(QStringLiteral("TDP.TaxCategory"), 1_cur);
    list->Add(QStringLiteral("TDP.YearMaxEPF"), 50000_cur);
    // ZAKAT, LEVY and DEPARTURE.LEVY are in the input to show that they are not passed on as
    // reliefs: no expected text contains them.
    for (const char* code : { "TD.1000", "TD.1001", "TD.1002", "TD.1003", "TD.1500", "TD.2000", "TD.2001", "TD.2500", "TD.3000", "TD.3001",
             "TD.3002", "TD.3003", "TD.3500", "TD.4000", "TD.4500", "TD.5000", "TD.5500", "TD.6000", "TD.6001", "TD.6002", "TD.6300",
             "TD.6500", "TD.7000", "TD.7500", "TD.8000", "TD.8500", "TD.9000", "TD.9500", "TD.9600", "TD.9700", "ZAKAT", "LEVY",
             "DEPARTURE.LEVY" })
        list->Add(QString::fromLatin1(code), 20000_cur);
    return list;
}

// Parts stand before their main code in the expected texts because the main code gets what they
// leave. In 2024 the parts TD.3000 to TD.3003 take 1,000 + 1,000 + 4,000 + 1,000 = 7,000 of a
// 10,000 pool, so TD.2500 is left with 3,000. In 2009 TD.3000 takes 500 of 5,000 and TD.2500 gets
// 4,500.
TEST(TaxItemsProcessors, ReliefsOfEachVersion)
{
    // Every cap of every version: a pool's parts take their own caps and the
    // main code what is left of the pool.
    const struct {
        ITaxItemsProcessorPtr processor;
        const char* allowed;
    } cases[] = {
        { std::make_shared<TTaxItemsProcessor_Deduction_2008>(), "" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2009>(),
            "TD.1000=5000 TD.1500=5000 TD.2000=5000 TD.3000=500 TD.2500=4500 TD.3500=1000 TD.4000=3000 TD.4500=3000 TD.5000=300 TD.5500=3000 "
            "TD.6500=3000" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2010>(),
            "TD.1000=5000 TD.1500=5000 TD.2000=5000 TD.3000=500 TD.2500=4500 TD.3500=1000 TD.4000=3000 TD.4500=3000 TD.5000=300 TD.5500=3000 "
            "TD.6300=1000 TD.6500=3000 TD.7000=10000 TD.7500=500" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2012>(),
            "TD.1000=5000 TD.1500=5000 TD.2000=5000 TD.3000=500 TD.2500=4500 TD.3500=1000 TD.4000=3000 TD.4500=3000 TD.5000=300 TD.5500=3000 "
            "TD.6300=3000 TD.6500=3000 TD.7000=10000 TD.7500=500" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2013>(),
            "TD.1000=5000 TD.1500=5000 TD.2000=5000 TD.3000=500 TD.2500=4500 TD.3500=1000 TD.4000=3000 TD.4500=6000 TD.5000=300 TD.5500=3000 "
            "TD.6300=3000 TD.6500=3000 TD.7000=10000" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2015>(),
            "TD.1000=5000 TD.1500=6000 TD.2000=5000 TD.3000=500 TD.2500=5500 TD.3500=1000 TD.4000=3000 TD.4500=6000 TD.5000=300 TD.5500=3000 "
            "TD.6300=3000 TD.6500=3000 TD.7000=10000" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2016>(),
            "TD.1000=5000 TD.1001=1500 TD.1002=1500 TD.1500=6000 TD.2000=7000 TD.3000=500 TD.2500=5500 TD.3500=1000 TD.4000=3000 TD.4500=6000 "
            "TD.5000=300 TD.5500=4000 TD.6300=3000 TD.6500=3000 TD.7000=10000 TD.8000=250" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2017>(),
            "TD.1000=5000 TD.1001=1500 TD.1002=1500 TD.1500=6000 TD.2000=7000 TD.3000=500 TD.2500=5500 TD.4500=6000 TD.5500=4000 TD.6300=3000 "
            "TD.6500=3000 TD.7000=10000 TD.8000=250 TD.8500=2500 TD.9000=1000 TD.9500=1000" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2019>(),
            "TD.1000=5000 TD.1001=1500 TD.1002=1500 TD.1500=6000 TD.2000=7000 TD.3000=500 TD.2500=5500 TD.4500=8000 TD.5500=4000 TD.6000=3000 "
            "TD.6001=7000 TD.6300=3000 TD.6500=3000 TD.8000=250 TD.8500=2500 TD.9000=1000 TD.9500=1000" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2020>(),
            "TD.1000=5000 TD.1001=1500 TD.1002=1500 TD.1500=6000 TD.2000=7000 TD.3000=500 TD.2500=5500 TD.4500=8000 TD.5500=4000 TD.6000=3000 "
            "TD.6001=7000 TD.6300=3000 TD.6500=3000 TD.8000=250 TD.8500=2500 TD.9000=1000 TD.9500=2000" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2021>(),
            "TD.1000=8000 TD.1001=1500 TD.1002=1500 TD.1500=6000 TD.2001=1000 TD.2000=6000 TD.3000=1000 TD.3001=1000 TD.2500=6000 TD.4500=8000 "
            "TD.5000=500 TD.5500=4000 TD.6000=3000 TD.6001=7000 TD.6300=3000 TD.6500=3000 TD.8000=250 TD.8500=2500 TD.9000=1000 TD.9500=3000 "
            "TD.9600=1000" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2022>(),
            "TD.1000=8000 TD.1500=6000 TD.2001=2000 TD.2000=5000 TD.3000=1000 TD.3001=1000 TD.2500=6000 TD.4000=2500 TD.4500=8000 TD.5000=500 "
            "TD.5500=4000 TD.6000=3000 TD.6001=7000 TD.6300=3000 TD.6500=3000 TD.8000=350 TD.8500=2500 TD.9000=1000 TD.9500=3000 TD.9600=1000 "
            "TD.9700=2500" },
        { std::make_shared<TTaxItemsProcessor_Deduction_202301>(),
            "TD.1000=8000 TD.1500=6000 TD.2001=2000 TD.2000=5000 TD.3000=1000 TD.3001=1000 TD.2500=6000 TD.5000=500 TD.5500=4000 TD.6000=3000 "
            "TD.6001=7000 TD.6300=3000 TD.6500=3000 TD.8000=350 TD.8500=2500 TD.9000=1000 TD.9500=3000 TD.9700=2500" },
        { std::make_shared<TTaxItemsProcessor_Deduction_202306>(),
            "TD.1000=8000 TD.1500=6000 TD.2001=2000 TD.2000=5000 TD.3000=1000 TD.3001=1000 TD.3002=4000 TD.2500=4000 TD.4500=8000 TD.5000=500 "
            "TD.5500=4000 TD.6000=3000 TD.6002=20000 TD.6300=3000 TD.6500=3000 TD.8000=350 TD.8500=2500 TD.9000=1000 TD.9500=3000 "
            "TD.9700=2500" },
        { std::make_shared<TTaxItemsProcessor_Deduction_2024>(),
            "TD.1003=1000 TD.1000=7000 TD.1500=6000 TD.2001=2000 TD.2000=5000 TD.3000=1000 TD.3001=1000 TD.3002=4000 TD.3003=1000 TD.2500=3000 "
            "TD.4500=8000 TD.5000=1000 TD.5500=4000 TD.6000=3000 TD.6002=20000 TD.6300=3000 TD.6500=3000 TD.8000=350 TD.8500=2500 TD.9000=1000 "
            "TD.9500=3000 TD.9700=2500" },
    };
    for (const auto& c : cases) {
        // A fresh list is built for each version, so no row depends on what an earlier processor
        // did with its input.
        EXPECT_EQ(Text(c.processor->Process(EveryRelief())), c.allowed);
        EXPECT_EQ(c.processor->Process(nullptr)->Count(), 0);
        // Alimony is no relief for a married employee whose spouse has no income.
        const ITaxItemsPtr married = List({ { "TDP.TaxCategory", 2_cur }, { "TD.5500", 100_cur } });
        // The lookup by code must find nothing: the relief is removed from the result and not
        // returned with a zero amount. The claim of 100 is below the alimony caps listed above, so
        // only the category can be the reason in versions that know the code.
        EXPECT_FALSE(c.processor->Process(married)->GetItems(QStringLiteral("TD.5500")));
    }
}

TEST(TaxItemsProcessors, SharedLimitsAndControlItems)
{
    // One processor serves several calls, and each result depends on its own list alone. The first
    // call uses 1,000 + 4,000 of the 10,000 pool, leaving 5,000 of the 9,000 claimed for TD.2500,
    // yet the later call with TD.2500 alone has the full 10,000 again.
    TTaxItemsProcessor_Deduction_2024 p2024;
    // The parts of a pool come off the main code's limit only as far as allowed.
    EXPECT_EQ(Text(p2024.Process(List({ { "TD.3000", 1500_cur }, { "TD.3002", 5000_cur }, { "TD.2500", 9000_cur } }))),
        "TD.3000=1000 TD.3002=4000 TD.2500=5000");
    // The part takes off what was allowed for it, not its cap: 8,000 - 800 = 7,200, where
    // subtracting the 1,000 cap would have given 7,000.
    EXPECT_EQ(Text(p2024.Process(List({ { "TD.1003", 800_cur }, { "TD.1000", 8000_cur } }))), "TD.1003=800 TD.1000=7200");
    // Without a part the main code has the whole pool.
    EXPECT_EQ(Text(p2024.Process(List({ { "TD.2500", 12000_cur } }))), "TD.2500=10000");
    // Voluntary EPF needs the room left by the EPF; none given, none allowed.
    EXPECT_EQ(Text(p2024.Process(List({ { "TD.6002", 500_cur } }))), "TD.6002=0");
    // The room is an upper limit on the claim, so 500 against 300 gives 300. Without the control
    // item the room counts as zero, and the code still appears in the result with amount 0.
    EXPECT_EQ(Text(p2024.Process(List({ { "TDP.YearMaxEPF", 300_cur }, { "TD.6002", 500_cur } }))), "TD.6002=300");

    // The June 2023 change: child education saving comes back.
    EXPECT_EQ(Text(TTaxItemsProcessor_Deduction_202301().Process(List({ { "TD.4500", 9000_cur } }))), "");
    // Both halves of 2023 get the same claim of 9,000: the first drops the code altogether, the
    // second cuts it to 8,000.
    EXPECT_EQ(Text(TTaxItemsProcessor_Deduction_202306().Process(List({ { "TD.4500", 9000_cur } }))), "TD.4500=8000");

    // 2016 to 2021: a control item replaces the parents' caps, 0 included.
    TTaxItemsProcessor_Deduction_2019 p2019;
    // With no control item the version's own cap of 5,000 applies, the baseline for the replaced
    // caps that follow.
    EXPECT_EQ(Text(p2019.Process(List({ { "TD.1000", 6000_cur } }))), "TD.1000=5000");
    // A control item set to zero must be told apart from a missing one. Zero brings TD.1000 down
    // to 0, whereas absence leaves 5,000. TD.1001 likewise gets 700 in place of its usual 1,500.
    // This is unlike TDP.YearMaxEPF, where absence itself means zero.
    EXPECT_EQ(Text(p2019.Process(List({ { "TDP.YearMax1000", 0_cur }, { "TD.1000", 6000_cur }, { "TDP.YearMax1001", 700_cur }, { "TD.1001", 1000_cur } }))),
        "TD.1000=0 TD.1001=700");
    // A relief the version does not know is dropped, and no control item is returned.
    EXPECT_EQ(Text(p2019.Process(List({ { "TD.7000", 100_cur }, { "TDP.TaxCategory", 3_cur }, { "ZAKAT", 50_cur } }))), "");
    // Category 3 (or none at all) keeps alimony.
    EXPECT_EQ(Text(p2019.Process(List({ { "TDP.TaxCategory", 3_cur }, { "TD.5500", 5000_cur } }))), "TD.5500=4000");
    // With no category given, the claim of 100 is under the 4,000 cap and passes unchanged.
    EXPECT_EQ(Text(p2019.Process(List({ { "TD.5500", 100_cur } }))), "TD.5500=100");
}

// There are two ways to obtain a processor: the factory operation returns a function that takes
// year and month, while the plain export takes neither and so has to settle on one rule set per
// plug-in.
TEST(TaxItemsProcessors, TheFactoriesAndExportsOfThePlugins)
{
    // The 2023 relief function switches with the period it is asked for.
    const TTaxItemsProcessorFactory f2023 = NewPayrollProcessorFactory_MY(2023)->NewTaxItemsProcessorFactory_Deduction();
    const ITaxItemsPtr saving = List({ { "TD.4500", 9000_cur } });
    // May and June 2023 lie on either side of the change, so the same function and the same claim
    // must give different results.
    EXPECT_EQ(Text(f2023(2023, 5)->Process(saving)), "");
    EXPECT_EQ(Text(f2023(2023, 6)->Process(saving)), "TD.4500=8000");
    // The others ignore year and month.
    const TTaxItemsProcessorFactory f2024 = NewPayrollProcessorFactory_MY(2024)->NewTaxItemsProcessorFactory_Deduction();
    // TD.1003 is a relief that neither 2023 rule set allows. Getting 1,000 for January 2023
    // therefore proves that the 2024 rules were used regardless of the period passed.
    EXPECT_EQ(Text(f2024(2023, 1)->Process(List({ { "TD.1003", 1500_cur } }))), "TD.1003=1000");

    for (int year = 2008; year <= TPayrollProcessorFactory::LastYear; ++year) {
        SCOPED_TRACE(year);
        // Declared before the processors, so it is destroyed after them at the end of each pass:
        // objects whose code lives in a plug-in have to be released while that code is still
        // loaded.
        TPackage package(TPayrollProcessorFactory::PackageName(year));
        const auto allowance = package.Export<TNewTaxItemsProcessorExport>("New_TaxItems_Allowance_Processor");
        const auto deduction = package.Export<TNewTaxItemsProcessorExport>("New_TaxItems_Deduction_Processor");
        // ASSERT ends the whole test here, since the next steps call through both pointers. A
        // failure in one year therefore also skips the years after it.
        ASSERT_TRUE(allowance && deduction);
        ITaxItemsProcessorPtr a, d;
        // The export hands its product back through the reference argument, so the pointer starts
        // empty and is filled by the call.
        allowance(a);
        deduction(d);
        // The products keep their plug-in loaded.
        const QString module = QStringLiteral("Tessaly.Payroll.Processor.MY%1.so").arg(year);
        // Each product must name the module of its own year, for example
        // Tessaly.Payroll.Processor.MY2024.so. This catches a product that came from another
        // year's plug-in.
        EXPECT_EQ(IntfCast<IPackageControlled>(a)->GetPackageController()->PackageFileName(), module);
        EXPECT_EQ(IntfCast<IPackageControlled>(d)->GetPackageController()->PackageFileName(), module);
        // Childcare: capped from 2009, at 3,000 from 2024; nothing in 2008.
        const Currency childcare = a->Process(List({ { "TA.3000", 5000_cur } }))->GetValueOf(QStringLiteral("TA.3000"));
        // The claim of 5,000 is above both caps, so the result is the cap itself. In 2008 the item
        // is dropped, and GetValueOf reports zero for it.
        EXPECT_EQ(childcare, year == 2008 ? 0_cur : year < 2024 ? 2400_cur : 3000_cur);
        // The export of 2023 hands out the rules valid from June.
        const ITaxItemsPtr reliefs = d->Process(List({ { "TD.4500", 9000_cur }, { "TD.6001", 100_cur } }));
        // The two codes separate the halves of 2023: the January rules would drop TD.4500 and keep
        // TD.6001 at 100, the June rules do the reverse.
        if (year == 2023) {
            EXPECT_EQ(Text(reliefs), "TD.4500=8000");
        } else if (year == 2008) {
            EXPECT_EQ(Text(reliefs), "");
        }
    }
}

// ---- Child relief ----

IChildPtr Child(const char* code, Currency rate, int birthYear = 0)
{
    // A birth year of 0 stands for an unknown date of birth and becomes a default TDateTime; other
    // years become 30 June. The rate is the share of the child claimed, so 0.5 gives half the
    // category's multiple.
    return TChild::New(birthYear ? TDateTime::EncodeDate(birthYear, 6, 30) : TDateTime(), QString::fromLatin1(code), rate, 0);
}

// The numbers are multiples of the relief unit. At exactly 18, TC.2000 and TC.2500 count for
// nothing until the 2016 rule, which already accepts that age. TC.3000 and TC.3500 do not depend
// on these ages. From the 2009 rule on, TC.3500 equals TC.3000 plus TC.2000, as in 5 + 4 = 9 or 3
// + 4 = 7.
TEST(TaxDeductChild, ValueOfEachCategoryByRule)
{
    // One child of each category without a date of birth (every category's
    // full multiple), then aged exactly 18 and aged 19.
    const char* const codes[] = { "TC.1000", "TC.1500", "TC.2000", "TC.2500", "TC.3000", "TC.3500" };
    const struct {
        ITaxDeductChild_CalculatorPtr calc;
        // The six positions follow the order of codes, so a change to one must be made in the
        // other.
        int noDate[6], age18[6], age19[6];
    } rules[] = {
        { std::make_shared<TTaxDeductChild_Calculator_2004>(2008), { 1, 1, 4, 1, 5, 5 }, { 0, 1, 0, 0, 5, 5 }, { 0, 1, 4, 1, 5, 5 } },
        { std::make_shared<TTaxDeductChild_Calculator_2009>(2010), { 1, 1, 4, 4, 5, 9 }, { 0, 1, 0, 0, 5, 9 }, { 0, 1, 4, 4, 5, 9 } },
        { std::make_shared<TTaxDeductChild_Calculator_2013>(2013), { 1, 1, 6, 6, 5, 11 }, { 0, 1, 0, 0, 5, 11 }, { 0, 1, 6, 6, 5, 11 } },
        { std::make_shared<TTaxDeductChild_Calculator_2015>(2015), { 1, 1, 6, 6, 6, 12 }, { 0, 1, 0, 0, 6, 12 }, { 0, 1, 6, 6, 6, 12 } },
        { std::make_shared<TTaxDeductChild_Calculator_2016>(2020), { 1, 1, 4, 4, 3, 7 }, { 0, 1, 4, 4, 3, 7 }, { 0, 1, 4, 4, 3, 7 } },
    };
    int rule = 0;
    for (const auto& r : rules) {
        SCOPED_TRACE(rule++);
        // The trace above has already incremented rule, hence the minus one. These years must
        // match the constructor arguments of the rows in number and order: a row added without a
        // year here would index past the end.
        const int payYear = std::array { 2008, 2010, 2013, 2015, 2020 }[size_t(rule - 1)];
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(codes[i]);
            // With one child at rate 1 the result is the bare multiple, so it can be compared with
            // the table directly.
            EXPECT_EQ(r.calc->GetNumberOfChildren({ Child(codes[i], 1_cur) }), Currency::FromUnits(r.noDate[i]));
            // Age is the pay year minus the birth year: for 2008 the child is born in 1990.
            EXPECT_EQ(r.calc->GetNumberOfChildren({ Child(codes[i], 1_cur, payYear - 18) }), Currency::FromUnits(r.age18[i]));
            EXPECT_EQ(r.calc->GetNumberOfChildren({ Child(codes[i], 1_cur, payYear - 19) }), Currency::FromUnits(r.age19[i]));
            // Born after the pay year: nothing, disabled children included.
            EXPECT_EQ(r.calc->GetNumberOfChildren({ Child(codes[i], 1_cur, payYear + 1) }), 0_cur);
        }
    }
}

TEST(TaxDeductChild, QualifyingChildrenAndUnknownCodes)
{
    TTaxDeductChild_Calculator_2016 calc(2016);
    // Only two of the six qualify: the TC.3000 child born in the pay year itself, and the last
    // one, whose missing date skips the age test. The first turns 18 in 2016, too old for TC.1000,
    // and the other three carry an unknown, a lower-case and an empty code.
    const TChildArray children { Child("TC.1000", 1_cur, 1998), Child("TC.3000", 0.5_cur, 2016), Child("TC.9999", 1_cur),
        Child("tc.1000", 1_cur), Child("", 1_cur), Child("TC.1000", 0.5_cur) };
    // Codes match exactly: "tc.1000" is no category.
    const TChildArray qualify = calc.GetQualifyChildren(children);
    // The entries are indexed next, so a wrong size must stop the test.
    ASSERT_EQ(qualify.size(), 2u);
    // Qualifying children come back as the entries passed in, and in input order.
    EXPECT_EQ(qualify[0], children[1]);
    EXPECT_EQ(qualify[1], children[5]);
    // Half of 3 plus half of 1 makes 2. Children that do not qualify add nothing, so the list need
    // not be filtered first.
    EXPECT_EQ(calc.GetNumberOfChildren(children), 2_cur);
    EXPECT_TRUE(calc.GetQualifyChildren({}).empty());
}

TEST(TaxDeductChild, ThePluginsRulesAndProviders)
{
    // The calculator counts ages in the year it is given: a child born in
    // 2005 is 18 in 2023 and under 18 in 2022.
    const auto factory = NewPayrollProcessorFactory_MY(2024);
    EXPECT_EQ(factory->NewTaxDeductChild_Calculator(2023)->GetNumberOfChildren({ Child("TC.1500", 1_cur, 2005) }), 1_cur);
    // In 2022 the same child is 17 and TC.1500 yields nothing, although the 2024 plug-in supplies
    // the calculator in both cases.
    EXPECT_EQ(factory->NewTaxDeductChild_Calculator(2022)->GetNumberOfChildren({ Child("TC.1500", 1_cur, 2005) }), 0_cur);
    // The rule by plug-in: the disabled child's multiple.
    const struct {
        // The rows include years on both sides of a change: 2014 still has 5, 2015 alone has 6,
        // and 2016 drops to 3.
        int year;
        Currency units;
    } rules[] = { { 2008, 5_cur }, { 2012, 5_cur }, { 2014, 5_cur }, { 2015, 6_cur }, { 2016, 3_cur }, { 2024, 3_cur } };
    for (const auto& r : rules)
        EXPECT_EQ(NewPayrollProcessorFactory_MY(r.year)->NewTaxDeductChild_Calculator(r.year)->GetNumberOfChildren({ Child("TC.3000", 1_cur) }),
            r.units)
            << r.year;

    // The categories listed: six, in code order, their texts by rule.
    auto list = [](int year) {
        std::vector<TTaxDeductChild> all;
        // The provider is a temporary that ends with this statement, so the callback copies each
        // entry into the vector.
        NewPayrollProcessorFactory_MY(year)->NewTaxDeductChild_Provider()->ForEach([&](const TTaxDeductChild& c) { all.push_back(c); });
        return all;
    };
    // 2015 and 2016 are the last year of the old texts and the first of the new.
    const auto before = list(2015);
    const auto after = list(2016);
    ASSERT_EQ(before.size(), 6u);
    ASSERT_EQ(after.size(), 6u);
    const char* const codes[] = { "TC.1000", "TC.1500", "TC.2000", "TC.2500", "TC.3000", "TC.3500" };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(before[i].TaxCode, QString::fromLatin1(codes[i]));
        EXPECT_EQ(after[i].TaxCode, QString::fromLatin1(codes[i]));
    }
    // Index 2 is TC.2000. Its wording moves from "over eighteen" to "eighteen and above", in step
    // with the multiple at exactly 18, which goes from 0 to 4.
    EXPECT_EQ(before[2].Description, LoadResString(rc_ChildOverAgeOfEighteen_FullTimeDiplomaLevelOnwardsInMalaysia));
    EXPECT_EQ(after[2].Description, LoadResString(rc_ChildAgeOfEighteenAndAbove_FullTimeDiplomaLevelOnwardsInMalaysia));
    EXPECT_EQ(before[3].Description, LoadResString(rc_ChildOverAgeOfEighteen_FullTimeDegreeLevelOnwardsOutsideMalaysia));
    // Index 5 is TC.3500. Comparing with the literal text pins the wording itself, which a
    // comparison through the resource identifier would not.
    EXPECT_EQ(after[5].Description, QStringLiteral("Disabled child receiving further instruction at diploma level onwards in an institution of higher "
                                                   "education in Malaysia or at degree level onwards in an institution of higher education outside Malaysia"));
    // An empty callback is allowed.
    NewPayrollProcessorFactory_MY(2016)->NewTaxDeductChild_Provider()->ForEach(nullptr);
}

} // namespace
