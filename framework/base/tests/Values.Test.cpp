// Value objects, range lists with their visitor, step and interface enumerations.

#include <gtest/gtest.h>

#include "Enumerators.h"
#include "Options.h"
#include "Range.h"
#include "ValueFormat.h"

namespace {

TEST(Values, HoldersShareOneValue)
{
    IValueCurrencyPtr adj = TValueCurrency::New(0_cur);
    // Copying the pointer copies no value: both names hold one object, so 12.50 set through other
    // is read back through adj.
    IValueCurrencyPtr other = adj;
    other->SetValue(12.50_cur);
    EXPECT_EQ(adj->GetValue(), 12.50_cur);
    EXPECT_EQ(adj->AsString(), QStringLiteral("12.5"));
    EXPECT_FALSE(TValueBoolean::New()->GetValue());
    EXPECT_EQ(TValueDate::New()->GetValue(), TDateTime());

    auto list = TValueList::New();
    list->Add(TValueString::New("HQ"));
    list->Add(TValueInteger::New(7));
    // 2 to the power 40 does not fit 32 bits, so a narrowing anywhere on the way to the text would
    // show.
    list->Add(TValueInt64::New(int64_t(1) << 40));
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(list->AsStrings(), (QStringList { "HQ", "7", "1099511627776" }));
    EXPECT_TRUE(Supports<IValueInteger>(list->Get(1)));
    EXPECT_THROW(list->Get(3), EArgumentOutOfRange);
}

// A visitor that fills the list it is handed. The steps 0, 20 and 40 give the bands 0.01 to 20,
// 20.01 to 40 and 40.01 to 60; the extra cent keeps neighbouring bands from sharing a bound.
class TBandGenerator : public TInterfacedObject, public virtual IVisitor_RangeValueList {
public:
    void VisitRangeValueList(const IRangeValueListPtr& list) override
    {
        for (Currency v : Iterate<Currency>(std::make_shared<TEnumerator_CurrencyStep>(0_cur, 40_cur, 20_cur)))
            list->Add(TRangeValue::New(TValueCurrency::New(v + 0.01_cur), TValueCurrency::New(v + 20_cur)));
    }
};

TEST(Range, ListAcceptsItsVisitor)
{
    auto list = TRangeValueList::New();
    auto gen = std::make_shared<TBandGenerator>();
    list->Accept(gen);
    list->Accept(gen); // each visit appends the full set again
    ASSERT_EQ(list->Count(), 6);
    // Index 2 is the last band of the first visit: 40 + 0.01 below and 40 + 20 above. Index 3
    // would begin the second visit's set.
    EXPECT_EQ(IntfCast<IValueCurrency>(list->Get(2)->GetLower())->GetValue(), 40.01_cur);
    EXPECT_EQ(IntfCast<IValueCurrency>(list->Get(2)->GetUpper())->GetValue(), 60_cur);
    // A visitor without the list visitor interface is an interface-cast error.
    EXPECT_THROW(list->Accept(TValueInteger::New(1)), EIntfCastError);
}

TEST(Enumerators, StepsYieldBothEnds)
{
    // Drains an enumerator into a vector. MoveNext comes before the first GetCurrent, as the
    // enumerator starts ahead of its first element.
    auto collect = [](auto e) {
        std::vector<decltype(e->GetCurrent())> r;
        while (e->MoveNext())
            r.push_back(e->GetCurrent());
        return r;
    };
    EXPECT_EQ(collect(std::make_shared<TEnumerator_IntegerStep>(2000, 2004, 1)), (std::vector<int> { 2000, 2001, 2002, 2003, 2004 }));
    // The end is a limit, not a promised element: after 9 the next step would be 12, past 10, so
    // 10 itself is not yielded.
    EXPECT_EQ(collect(std::make_shared<TEnumerator_IntegerStep>(0, 10, 3)), (std::vector<int> { 0, 3, 6, 9 }));
    // A start beyond the end gives an empty sequence, not an error; equal bounds give one element.
    EXPECT_EQ(collect(std::make_shared<TEnumerator_IntegerStep>(5, 4, 1)), std::vector<int> {});
    EXPECT_EQ(collect(std::make_shared<TEnumerator_IntegerStep>(7, 7, 1)), std::vector<int> { 7 });
    const auto steps = collect(std::make_shared<TEnumerator_CurrencyStep>(20_cur, 4980_cur, 20_cur));
    // (4980 - 20) / 20 + 1 = 249, both ends counted.
    EXPECT_EQ(steps.size(), 249u);
    EXPECT_EQ(steps.front(), 20_cur);
    EXPECT_EQ(steps.back(), 4980_cur);
    EXPECT_THROW(TEnumerator_IntegerStep(0, 1, 0), EArgumentOutOfRange);

    // An enumerable enumerates afresh each time.
    auto e = std::make_shared<TEnumerator_IntegerStep>(1, 3, 1);
    // Each pass adds 1 + 2 + 3 = 6; a second pass over a spent enumerator would leave the sum at 6
    // instead of 12.
    int sum = 0;
    for (int v : Iterate<int>(IEnumerablePtr<int>(e)))
        sum += v;
    for (int v : Iterate<int>(IEnumerablePtr<int>(e)))
        sum += v;
    EXPECT_EQ(sum, 12);
}

TEST(Enumerators, ElementsSupportingAnInterface)
{
    auto list = TInterfaceList::New();
    list->Add(TValueInteger::New(1));
    list->Add(TValueString::New("x"));
    list->Add(TValueInteger::New(3));
    int sum = 0;
    // The string element is passed over, so the sum is 1 + 3.
    for (const auto& v : Iterate<IValueIntegerPtr>(std::make_shared<TEnumerator_Supports<IValueInteger>>(list)))
        sum += v->GetValue();
    EXPECT_EQ(sum, 4);
    EXPECT_EQ(SupportsOf<IValueString>(list).size(), 1u);
    EXPECT_TRUE(SupportsOf<IValueBoolean>(list).empty());
}

// Asks the current options on every call and keeps no copy, so a registered instance follows later
// changes of the option.
class TFormat_Money : public TValueFormat {
public:
    QString GetDisplayFormat() const override { return TAppOptions::Current()->GetDisplayFormat("PayrollValueDisplayFormat"); }
};

TEST(ValueFormat, ReadsTheOptionEachTime)
{
    auto opts = TAppOptions::New();
    // TFormat_Money reads through Current, so the options must be set before anything is
    // formatted.
    TAppOptions::SetCurrent(opts);
    EXPECT_EQ(opts->GetRoundingPrecision("Rate.RoundingPrecision"), -8);
    EXPECT_EQ(opts->GetText("FinalizePaySheet"), QStringLiteral("0"));
    EXPECT_EQ(opts->GetDisplayFormat("DayDisplayFormat"), QStringLiteral("0.00"));

    TFormatFactory::Register("Test.Money", std::make_shared<TFormat_Money>());
    EXPECT_THROW(TFormatFactory::Register("Test.Money", std::make_shared<TFormat_Money>()), EDuplicateKey);
    auto f = TFormatFactory::Find("Test.Money");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->FormatValue(Exact(-1234.5_cur)), QStringLiteral("-1,234.50"));
    // The second section serves negative amounts, which is why the minus sign gives way to
    // parentheses.
    opts->SetDisplayFormat("PayrollValueDisplayFormat", ",0.00;(,0.00);-");
    EXPECT_EQ(f->FormatValue(Exact(-1234.5_cur)), QStringLiteral("(1,234.50)"));
    // The registry and the current options outlive this test, so both are put back for the tests
    // that follow.
    TFormatFactory::UnRegister("Test.Money");
    EXPECT_EQ(TFormatFactory::Find("Test.Money"), nullptr);
    TAppOptions::SetCurrent(nullptr);
}

} // namespace
