// The enumerators over pay-item lists: contribution bases, exclusions, signed
// amounts, codes, and the same-year, zakat and tax-code enumerators.

#include <gtest/gtest.h>

#include "Payroll.Core.MY.h"
#include "Payroll.MY.Enumerator.h"
#include "Payroll.MY2008.h"
#include "Payroll.MY2009.h"

namespace {

// Builds an item with its contribution bits and code in one call. Both are set only where the item
// has them, so a claim ignores the bits and a bonus ignores the code.
template <class T>
std::shared_ptr<T> Item(Currency value, int contribAttr = 0, const char* code = "")
{
    auto item = std::make_shared<T>(value);
    if (auto a = Supports<IMY_PayrollItemAttributes>(item->GetAttributes()))
        a->SetContribAttr(contribAttr);
    // The interface is looked up from the general item pointer, hence the conversion before the
    // call.
    if (auto c = Supports<IPICode>(IPayrollItemPtr(item)))
        c->SetCode(QString::fromLatin1(code));
    // Returns the concrete type, so tests can go on to set what only that kind has, such as the
    // pay year of a bonus.
    return item;
}

IPayrollItemsPtr ListOf(std::initializer_list<IPayrollItemPtr> items)
{
    auto list = TPayrollItems::New();
    for (const auto& i : items)
        list->Add(i);
    return list;
}

// Walks an enumerable to its end and keeps the results in order, so the tests compare both the
// content and the sequence.
template <class T>
std::vector<T> All(const IEnumerablePtr<T>& e)
{
    std::vector<T> r;
    for (T v : Iterate(e))
        r.push_back(v);
    return r;
}

using Items = std::vector<IPayrollItemPtr>;

// One mixed list is run through every base. The bits used are 1 for EPF, 2 for SOCSO, 4 for normal
// PCB, 32 for overtime and 64 for additional PCB. An item enters a base only if its kind has the
// bit and the bit is set.
TEST(Enumerators, ContributionBases)
{
    // With all bits set, wages land in both the normal and the additional bases, which is what
    // separates the 2008 and 2009 rules below.
    auto wages = Item<TPI_Wages>(3000_cur, 255);
    auto claim = Item<TPI_Claims>(100_cur); // never counts
    auto bonusPA = Item<TPI_Bonus>(1000_cur, 1 | 2 | 64);
    auto director = Item<TPI_Director>(800_cur, 1 | 4);
    auto unpaid = Item<TPI_UnpaidLeave>(50_cur, 1 | 2 | 4 | 32);
    auto allowanceOff = Item<TPI_Allowance>(200_cur, 0);
    // Has 255 written, but its kind only knows normal PCB, so it must appear in that base and in
    // no other.
    auto benefit = Item<TPI_Tax_Benefit>(300_cur, 255);
    auto items = ListOf({ wages, claim, bonusPA, director, unpaid, allowanceOff, benefit });

    // The EPF rows differ by rule. The 2009 normal base leaves out the wages, which carry bit 64,
    // and keeps the director. The 2008 one keeps the wages and leaves out both the bonus and the
    // director.
    const struct {
        const char* base;
        IPayrollItemEnumerablePtr e;
        Items expected;
    } cases[] = {
        { "SOCSO", TEnumerator_HasContrib_SOCSO::Enumerable(items), { wages, bonusPA, unpaid } },
        { "EIS", TEnumerator_HasContrib_EIS::Enumerable(items), { wages } },
        { "HRDF", TEnumerator_HasContrib_HRDF::Enumerable(items), { wages } },
        { "OT", TEnumerator_HasContrib_OT::Enumerable(items), { wages, unpaid } },
        { "PCB normal", TEnumerator_HasContrib_PCB_Normal::Enumerable(items), { wages, director, unpaid, benefit } },
        { "EPF additional", TEnumerator_HasContrib_EPF_Additional::Enumerable(items), { wages, bonusPA } },
        { "EPF bonus", TEnumerator_HasContrib_EPF_Bonus::Enumerable(items), { bonusPA } },
        { "EPF director", TEnumerator_HasContrib_EPF_Director::Enumerable(items), { director } },
        { "EPF normal 2009", TEnumerator_HasContrib_EPF_Normal_2009::Enumerable(items), { director, unpaid } },
        { "EPF normal 2008", TEnumerator_HasContrib_EPF_Normal_2008::Enumerable(items), { wages, unpaid } },
    };
    // Compares pointers in list order, so the enumerators must return the very items of the list
    // and not rearrange them.
    for (const auto& c : cases)
        EXPECT_EQ(All(c.e), c.expected) << c.base;

    // Signed values: the unpaid leave lowers the base it enters.
    EXPECT_EQ(SumSignValue(TEnumerator_HasContrib_SOCSO::Enumerable(items)), 3950_cur);
}

// The optional second argument lists interfaces to leave out. An item is dropped if it supports
// any of them, even though it carries the normal PCB bit.
TEST(Enumerators, PCBNormalExclusions)
{
    auto wages = Item<TPI_Wages>(3000_cur, 4);
    auto bonus = Item<TPI_Bonus>(1000_cur, 4);
    auto director = Item<TPI_Director>(500_cur, 4);
    auto items = ListOf({ wages, bonus, director });
    EXPECT_EQ(All(TEnumerator_HasContrib_PCB_Normal::Enumerable(items)), (Items { wages, bonus, director }));
    EXPECT_EQ(All(TEnumerator_HasContrib_PCB_Normal::Enumerable(items, { TIntfId::Of<IPI_Bonus>() })), (Items { wages, director }));
    EXPECT_EQ(All(TEnumerator_HasContrib_PCB_Normal::Enumerable(items, { TIntfId::Of<IPI_Bonus>(), TIntfId::Of<IPI_Director>() })),
        (Items { wages }));
    // Excluding an interface every item has excludes everything.
    EXPECT_TRUE(All(TEnumerator_HasContrib_PCB_Normal::Enumerable(items, { TIntfId::Of<IPayrollItem>() })).empty());
}

// Covers the enumerators that yield amounts or codes instead of items. Codes are compared without
// regard to case, and the interface always has to match as well.
TEST(Enumerators, SignedAmountsAndCodes)
{
    auto items = ListOf({
        Item<TPI_Deduction>(100_cur, 0, "ZAKAT"),
        Item<TPI_Allowance>(10_cur, 0, "TRANSPORT"),
        Item<TPI_Deduction>(50_cur, 0, "zakat"),
        Item<TPI_Allowance>(20_cur, 0, "meal"),
        Item<TPI_Allowance>(30_cur, 0, "Transport"),
        Item<TPI_Allowance>(40_cur, 0, "MEAL"),
        Item<TPI_Tax_Deduction>(5_cur, 0, "LEVY"),
    });
    // One signed amount for each matching item, not a single total. The tax deduction is a
    // different kind and is left out.
    EXPECT_EQ(All(TEnumerator_SumSignValue_GUID::Enumerable(items, TIntfId::Of<IPI_Deduction>())), (std::vector<Currency> { -100_cur, -50_cur }));
    // 10 + 20 + 30 + 40 = 100, the four allowances with their sign of 1.
    EXPECT_EQ(SumOf(TEnumerator_SumSignValue_GUID::Enumerable(items, TIntfId::Of<IPI_Allowance>())), 100_cur);
    EXPECT_EQ(SumOf(TEnumerator_SumSignValue_PICode::Enumerable(items, TIntfId::Of<IPI_Deduction>(), "Zakat")), -150_cur);
    EXPECT_EQ(SumOf(TEnumerator_SumSignValue_PICode::Enumerable(items, TIntfId::Of<IPI_Tax_Deduction>(), "levy")), -5_cur);
    // The code exists in the list, but on deductions only, so nothing matches and the sum of
    // nothing is 0.
    EXPECT_EQ(SumOf(TEnumerator_SumSignValue_PICode::Enumerable(items, TIntfId::Of<IPI_Allowance>(), "ZAKAT")), 0_cur);
    // Each code appears once, at the place and in the spelling of its first use: "Transport" and
    // "MEAL" are dropped as repeats of "TRANSPORT" and "meal".
    EXPECT_EQ(All(TEnumerator_DistinctPICode::Enumerable(items, TIntfId::Of<IPI_Allowance>())), (std::vector<QString> { "TRANSPORT", "meal" }));
    EXPECT_EQ(All(TEnumerator_DistinctPICode::Enumerable(items, TIntfId::Of<IPI_Deduction>())), (std::vector<QString> { "ZAKAT" }));

    const auto transport = All(TEnumerator_PICode_Allowance::Enumerable(items, "transport"));
    ASSERT_EQ(transport.size(), 2u);
    EXPECT_EQ(transport[0]->GetValue(), 10_cur);
    EXPECT_EQ(transport[1]->GetValue(), 30_cur);
    // A deduction with the code of an allowance is not an allowance.
    auto mixed = ListOf({ Item<TPI_Deduction>(1_cur, 0, "X1"), Item<TPI_Allowance>(2_cur, 0, "X1") });
    const auto x1 = All(TEnumerator_PICode_Allowance::Enumerable(mixed, "X1"));
    ASSERT_EQ(x1.size(), 1u);
    EXPECT_EQ(x1[0]->GetValue(), 2_cur);
    EXPECT_EQ(All(TEnumerator_PICode_Deduction::Enumerable(mixed, "x1")).size(), 1u);
    EXPECT_TRUE(All(TEnumerator_PICode_TaxBenefit::Enumerable(mixed, "X1")).empty());
}

// Fixes what an enumerator returns before the first step and after the last one: null, an empty
// text or 0, depending on its type, and never an exception.
TEST(Enumerators, ProtocolOnEmptyAndLiveLists)
{
    auto items = TPayrollItems::New();
    auto e = std::make_shared<TEnumerator_HasContrib_SOCSO>(items);
    EXPECT_EQ(e->GetCurrent(), nullptr);
    EXPECT_FALSE(e->MoveNext());
    // Calling again at the end must not move the position, or the item added further down would be
    // skipped.
    EXPECT_FALSE(e->MoveNext());
    auto codes = std::make_shared<TEnumerator_DistinctPICode>(items, TIntfId::Of<IPI_Allowance>());
    EXPECT_FALSE(codes->MoveNext());
    EXPECT_TRUE(codes->GetCurrent().isEmpty());
    auto amounts = std::make_shared<TEnumerator_SumSignValue_GUID>(items, TIntfId::Of<IPI_Allowance>());
    EXPECT_FALSE(amounts->MoveNext());
    EXPECT_EQ(amounts->GetCurrent(), 0_cur);

    // The list is read live: an item added later is seen.
    auto wages = Item<TPI_Wages>(100_cur, 2);
    items->Add(wages);
    // The enumerator had already reported the end, yet it goes on once the list has grown.
    EXPECT_TRUE(e->MoveNext());
    EXPECT_EQ(e->GetCurrent(), wages);
    EXPECT_FALSE(e->MoveNext());
    EXPECT_EQ(e->GetCurrent(), nullptr);

    // An enumerable can be walked again, from the start, with fresh state.
    auto distinct = TEnumerator_DistinctPICode::Enumerable(ListOf({ Item<TPI_Allowance>(1_cur, 0, "A"), Item<TPI_Allowance>(1_cur, 0, "a") }),
        TIntfId::Of<IPI_Allowance>());
    // Walked twice on purpose. If the codes already seen were kept between walks, the second would
    // return nothing.
    EXPECT_EQ(All(distinct).size(), 1u);
    EXPECT_EQ(All(distinct).size(), 1u);
}

// Splits additional remuneration into this year's and that of an earlier year. The result depends
// on three things: the arrear flag, the pay year of the item and the year of the run.
TEST(SameYearEnumerators, ArrearsByRuleVersion)
{
    auto arrear2014 = Item<TPI_Bonus>(1000_cur, 1 | 64);
    arrear2014->SetPayYear(2014);
    arrear2014->SetArrear(true);
    auto notArrear2014 = Item<TPI_Bonus>(700_cur, 1 | 64);
    notArrear2014->SetPayYear(2014);
    auto arrear2016 = Item<TPI_Director>(500_cur, 1 | 64);
    arrear2016->SetPayYear(2016);
    arrear2016->SetArrear(true);
    // A commission carries no pay year or arrear flag, so it always counts as the same year.
    auto commission = Item<TPI_Commission>(300_cur, 1 | 64); // no remuneration information
    // Lacks bit 64, so it is not additional remuneration and appears in none of the lists.
    auto normal = Item<TPI_Wages>(3000_cur, 1 | 4);
    auto items = ListOf({ arrear2014, notArrear2014, arrear2016, commission, normal });

    // An arrear for 2014 counts as an earlier year in a 2015 run, but as the same year in a 2016
    // run. The arrear for 2016 is in neither list when the run is in 2014 or 2015. The 2014 bonus
    // without the arrear flag is always same-year.
    const struct {
        int payYear;
        bool sameYear;
        Items pcb; // PCB additional; EPF additional yields the same here (all carry EPF)
    } cases[] = {
        { 2015, true, { notArrear2014, commission } },
        { 2015, false, { arrear2014 } },
        { 2016, true, { arrear2014, notArrear2014, arrear2016, commission } },
        { 2016, false, {} },
        { 2014, true, { arrear2014, notArrear2014, commission } },
        { 2014, false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.payYear).arg(c.sameYear).toStdString());
        EXPECT_EQ(All(TEnumerable_HasContrib_SameYear_PCB_Additional::New(items, c.payYear, c.sameYear)), c.pcb);
        EXPECT_EQ(All(TEnumerable_HasContrib_SameYear_EPF_Additional::New(items, c.payYear, c.sameYear)), c.pcb);
    }
    // The item test comes first: PCB additional without EPF is only in the PCB base.
    auto noEPF = ListOf({ Item<TPI_Bonus>(1_cur, 64) });
    // With bit 64 but not bit 1, the bonus passes for PCB and fails for EPF, whatever its year.
    EXPECT_EQ(All(TEnumerable_HasContrib_SameYear_PCB_Additional::New(noEPF, 2015, true)).size(), 1u);
    EXPECT_TRUE(All(TEnumerable_HasContrib_SameYear_EPF_Additional::New(noEPF, 2015, true)).empty());
}

// Zakat is recognised by the deduction type and not by the code: the item coded "ZAKAT" with the
// general type is left out, and the one coded "ANY" is found.
TEST(ZakatAndTaxCodeEnumerators, PickByTypeAndTaxCode)
{
    auto zakat = Item<TPI_Deduction>(100_cur, 0, "ANY");
    zakat->SetDeductionType(dt_Zakat);
    auto namedZakat = Item<TPI_Deduction>(100_cur, 0, "ZAKAT");
    namedZakat->SetDeductionType(dt_General);
    EXPECT_EQ(All(TEnumerator_HasContrib_Zakat::Enumerable(ListOf({ zakat, namedZakat }))), (Items { zakat }));

    // Has both PCB bits but no tax code, so none of the three enumerators below may return it.
    auto noTaxCode = Item<TPI_Allowance>(10_cur, 4 | 64);
    auto both = Item<TPI_Allowance>(20_cur, 4 | 64);
    both->SetTaxCode("TA.1500");
    auto normalOnly = Item<TPI_Allowance>(30_cur, 4);
    normalOnly->SetTaxCode("TA.2000");
    auto neither = Item<TPI_Allowance>(40_cur, 0);
    neither->SetTaxCode("TA.2500");
    auto items = ListOf({ noTaxCode, both, normalOnly, neither, Item<TPI_Wages>(1_cur, 255) });
    // Reduces the allowances to their amounts, which are all different here and so identify the
    // items.
    const auto values = [](const IEnumerablePtr<IPI_AllowancePtr>& e) {
        std::vector<Currency> r;
        for (const auto& a : Iterate(e))
            r.push_back(a->GetValue());
        return r;
    };
    // Needs a tax code and bit 4, so 40, which has a tax code but no bits, is missing.
    EXPECT_EQ(values(TEnumerator_Allowance_TaxCode_Normal::Enumerable(items)), (std::vector<Currency> { 20_cur, 30_cur }));
    // Needs a tax code and bit 64, which only the allowance of 20 has.
    EXPECT_EQ(values(TEnumerator_Allowance_TaxCode_Additional::Enumerable(items)), (std::vector<Currency> { 20_cur }));
    // Takes every allowance with a tax code, whatever its bits, and therefore also the 40.
    EXPECT_EQ(values(TEnumerator_Allowance_TaxCode_Bug5434::Enumerable(items)), (std::vector<Currency> { 20_cur, 30_cur, 40_cur }));
}

} // namespace
