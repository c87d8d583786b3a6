// The country-neutral payroll: item values cut to sen, signs, the gross and
// net figures, the item list's search and sum, children, contribution
// attributes and visiting.

#include <gtest/gtest.h>

#include "Payroll.Contrib.h"
#include "Payroll.Core.h"

namespace {

// Item kinds of a test country: an earning, a deduction, a kind without a sign
// and a kind that never counts in pay.
class IEarning : public virtual IPayrollItem {};
class IDeduct : public virtual IPayrollItem {};
class IBenefit : public virtual IPayrollItem {};

class TEarning : public TPayrollItem, public virtual IEarning {
public:
    using TPayrollItem::TPayrollItem;
};
class TDeduct : public TSignedPayrollItem<-1>, public virtual IDeduct {
public:
    using TSignedPayrollItem::TSignedPayrollItem;
};
class TNoSign : public TSignedPayrollItem<0> {
public:
    using TSignedPayrollItem::TSignedPayrollItem;
};
class TBenefit : public TPayrollItem, public virtual IBenefit {
public:
    using TPayrollItem::TPayrollItem;
    bool IncludeInPay() const override { return false; }
};
class TBenefitDeduct : public TSignedPayrollItem<-1, TBenefit> {
public:
    using TSignedPayrollItem::TSignedPayrollItem;
};

class TTestPayroll : public TPayroll {
public:
    TTestPayroll()
        : TPayroll(nullptr, nullptr)
    {
    }
};

IPayrollPtr NewPayroll(const std::vector<IPayrollItemPtr>& items, Currency adjustment = Currency())
{
    auto p = std::make_shared<TTestPayroll>();
    for (const auto& i : items)
        p->GetPayrollItems()->Add(i);
    p->GetAdjustment()->SetValue(adjustment);
    return p;
}

template <class T>
IPayrollItemPtr Item(Currency v)
{
    return std::make_shared<T>(v);
}

TEST(Payroll, GrossAndNetFiguresOverMixedItems)
{
    const struct {
        const char* name;
        std::vector<IPayrollItemPtr> items;
        Currency adjustment;
        Currency gross, deduct, grossNet, net;
    } cases[] = {
        { "no items, net is the adjustment", {}, 12.5_cur, 0_cur, 0_cur, 0_cur, 12.5_cur },
        { "earning and deduction", { Item<TEarning>(3000_cur), Item<TDeduct>(50_cur) }, 0_cur, 3000_cur, 50_cur, 2950_cur, 2950_cur },
        { "items outside pay and without sign count nowhere",
            { Item<TEarning>(1000_cur), Item<TBenefit>(500_cur), Item<TBenefitDeduct>(70_cur), Item<TNoSign>(999_cur), Item<TDeduct>(100.25_cur) },
            0_cur, 1000_cur, 100.25_cur, 899.75_cur, 899.75_cur },
        { "adjustment moves net pay only", { Item<TEarning>(100_cur), Item<TDeduct>(300_cur) }, -12.34_cur, 100_cur, 300_cur, -200_cur, -212.34_cur },
        { "values cut to sen before they add up", { Item<TEarning>(100.999_cur), Item<TEarning>(0.0099_cur), Item<TDeduct>(0.019_cur) }, 0_cur, 100.99_cur, 0.01_cur, 100.98_cur, 100.98_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = NewPayroll(c.items, c.adjustment);
        EXPECT_EQ(p->GetGrossPay(), c.gross);
        EXPECT_EQ(p->GetGrossDeduct(), c.deduct);
        EXPECT_EQ(p->GetGrossNetPay(), c.grossNet);
        EXPECT_EQ(p->GetNetPay(), c.net);
    }
}

TEST(Payroll, FiguresFollowTheItemsAndTheAdjustmentObject)
{
    auto wages = Item<TEarning>(1000_cur);
    const auto p = NewPayroll({ wages });
    EXPECT_EQ(p->GetNetPay(), 1000_cur);
    // Nothing is cached: a changed item and a changed adjustment show at once.
    wages->SetValue(1200_cur);
    p->GetAdjustment()->SetValue(12.5_cur);
    EXPECT_EQ(p->GetGrossPay(), 1200_cur);
    EXPECT_EQ(p->GetNetPay(), 1212.5_cur);
    p->GetPayrollItems()->Add(Item<TDeduct>(50_cur));
    EXPECT_EQ(p->GetNetPay(), 1162.5_cur);
}

// A country payroll overrides the gross deduction; gross-net and net follow.
class TPayrollWithStatutory : public TTestPayroll {
public:
    Currency GetGrossDeduct() const override { return TPayroll::GetGrossDeduct() + 11_cur; }
};

TEST(Payroll, NetPayGoesThroughTheOverriddenGrossDeduction)
{
    auto p = std::make_shared<TPayrollWithStatutory>();
    p->GetPayrollItems()->Add(Item<TEarning>(100_cur));
    EXPECT_EQ(p->GetGrossDeduct(), 11_cur);
    EXPECT_EQ(p->GetGrossNetPay(), 89_cur);
    EXPECT_EQ(p->GetNetPay(), 89_cur);
}

TEST(PayrollItem, ValueIsCutTowardZeroToWholeSen)
{
    const struct {
        Currency given, stored;
    } cases[] = {
        { 100.999_cur, 100.99_cur },
        { 12.349_cur, 12.34_cur },
        { -12.349_cur, -12.34_cur },
        { -0.005_cur, 0_cur },
        { 0.0099_cur, 0_cur },
        { 5000_cur, 5000_cur },
        { 92233720368547.7599_cur, 92233720368547.75_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.ToString().toStdString());
        TEarning viaConstructor(c.given);
        EXPECT_EQ(viaConstructor.GetValue(), c.stored);
        TDeduct viaSetter(1_cur);
        viaSetter.SetValue(c.given);
        EXPECT_EQ(viaSetter.GetValue(), c.stored);
        EXPECT_EQ(viaSetter.GetSignValue(), -c.stored);
    }
}

TEST(PayrollItem, SignBelongsToTheClass)
{
    EXPECT_EQ(TPayrollItem::GetSign(), 1);
    EXPECT_EQ(TDeduct::GetSign(), -1);
    EXPECT_EQ(TBenefitDeduct::GetSign(), -1);
    EXPECT_EQ(TBenefit::GetSign(), 1); // inherited
    const struct {
        IPayrollItemPtr item;
        int sign;
        Currency signValue;
        bool inPay;
    } cases[] = {
        { Item<TEarning>(50_cur), 1, 50_cur, true },
        { Item<TDeduct>(50_cur), -1, -50_cur, true },
        { Item<TNoSign>(50_cur), 0, 0_cur, true },
        { Item<TBenefit>(50_cur), 1, 50_cur, false },
        { Item<TBenefitDeduct>(50_cur), -1, -50_cur, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.item->Sign(), c.sign);
        EXPECT_EQ(c.item->GetSignValue(), c.signValue);
        EXPECT_EQ(c.item->IncludeInPay(), c.inPay);
        EXPECT_EQ(c.item->GetAttributes(), nullptr);
    }
}

TEST(PayrollItems, FindSharesTheItemsOfOneKindInOrder)
{
    auto items = TPayrollItems::New();
    auto e1 = Item<TEarning>(2500_cur), e2 = Item<TEarning>(1500_cur);
    auto d1 = Item<TDeduct>(10_cur), d2 = Item<TDeduct>(5_cur), d3 = Item<TDeduct>(4_cur);
    for (const auto& i : { e1, d1, e2, d2, d3 })
        items->Add(i);

    auto earnings = items->Find<IEarning>();
    ASSERT_EQ(earnings->Count(), 2);
    EXPECT_EQ(earnings->GetItem(0), e1); // the same objects, not copies
    EXPECT_EQ(earnings->GetItem(1), e2);
    auto deductions = items->Find(TIntfId::Of<IDeduct>());
    ASSERT_EQ(deductions->Count(), 3);
    EXPECT_EQ(deductions->GetItem(2)->GetValue(), 4_cur);
    EXPECT_EQ(items->Count(), 5); // the searched list is unchanged

    // An interface no item supports: an empty list, not nothing.
    auto none = items->Find<IBenefit>();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);
    // Every item is a pay item.
    EXPECT_EQ(items->Find<IPayrollItem>()->Count(), 5);
}

TEST(PayrollItems, TypedAccessAndItsErrors)
{
    auto items = TPayrollItems::New();
    items->Add(Item<TEarning>(1_cur));
    items->Add(std::make_shared<TPayrollItemAttributes>()); // not a pay item
    EXPECT_EQ(items->GetItem(0)->GetValue(), 1_cur);
    EXPECT_THROW(items->GetItem(1), EIntfCastError);
    EXPECT_THROW(items->GetItem(2), EArgumentOutOfRange);
    EXPECT_THROW(items->GetItem(-1), EArgumentOutOfRange);
}

TEST(PayrollItems, TypedAccessFollowsEveryChangeOfTheList)
{
    auto items = TPayrollItems::New();
    auto a = Item<TEarning>(1_cur), b = Item<TEarning>(2_cur), c = Item<TDeduct>(3_cur), d = Item<TDeduct>(4_cur);
    const IInterfacePtr other = std::make_shared<TPayrollItemAttributes>(); // not a pay item
    auto values = [&items] {
        std::vector<Currency> v;
        for (int i = 0; i < items->Count(); ++i)
            v.push_back(items->GetItem(i)->GetValue());
        return v;
    };
    items->Add(a);
    items->Add(b);
    items->Insert(0, c);
    EXPECT_EQ(values(), (std::vector<Currency> { 3_cur, 1_cur, 2_cur }));
    items->Exchange(0, 2);
    EXPECT_EQ(values(), (std::vector<Currency> { 2_cur, 1_cur, 3_cur }));
    EXPECT_EQ(items->GetItem(2), c);
    items->Put(1, d);
    EXPECT_EQ(values(), (std::vector<Currency> { 2_cur, 4_cur, 3_cur }));
    items->Delete(0);
    EXPECT_EQ(values(), (std::vector<Currency> { 4_cur, 3_cur }));
    EXPECT_EQ(items->Remove(d), 0);
    EXPECT_EQ(items->Remove(a), -1); // put over earlier: not in the list
    EXPECT_EQ(values(), (std::vector<Currency> { 3_cur }));
    items->Insert(1, other);
    EXPECT_THROW(items->GetItem(1), EIntfCastError);
    items->Put(1, b);
    EXPECT_EQ(items->GetItem(1), b);
    items->Put(0, other);
    EXPECT_THROW(items->GetItem(0), EIntfCastError);
    items->Clear();
    items->Add(a);
    EXPECT_EQ(values(), (std::vector<Currency> { 1_cur }));
    EXPECT_THROW(items->GetItem(1), EArgumentOutOfRange);
}

// A sequence of amounts, as the enumerators of a country model yield them.
class TAmounts : public TEnumerator<Currency, TAmounts> {
public:
    explicit TAmounts(std::vector<Currency> v)
        : FValues(std::move(v))
    {
    }
    void Reset() { FIndex = -1; }
    bool MoveNext() override { return ++FIndex < int(FValues.size()); }
    Currency GetCurrent() const override { return FValues[size_t(FIndex)]; }

private:
    std::vector<Currency> FValues;
    int FIndex = -1;
};

TEST(PayrollItems, SumOfAddsTheSequenceNotTheList)
{
    auto items = TPayrollItems::New();
    items->Add(Item<TEarning>(1000_cur));
    EXPECT_EQ(items->SumOf(std::make_shared<TAmounts>(std::vector<Currency> {})), 0_cur);
    EXPECT_EQ(items->SumOf(std::make_shared<TAmounts>(std::vector<Currency> { -100_cur, -50_cur, 0.01_cur })), -149.99_cur);
    EXPECT_EQ(items->SumOf(nullptr), 0_cur);
}

TEST(Child, HoldsWhatItWasMadeWith)
{
    const auto c = TChild::New(TDateTime::EncodeDate(2015, 3, 1), "TC.2000", 0.5_cur, 42);
    EXPECT_EQ(c->GetDOB(), TDateTime::EncodeDate(2015, 3, 1));
    EXPECT_EQ(c->GetTaxCode(), QStringLiteral("TC.2000"));
    EXPECT_EQ(c->GetRate(), 0.5_cur);
    EXPECT_EQ(c->GetRefKey(), 42);
}

TEST(Payroll, BarePayrollHasNoInformation)
{
    EXPECT_THROW(NewPayroll({})->GetPayrollInfo(), EAbstractError);
}

class TPayrollCounter : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override { Visited = payroll; }
    IPayrollPtr Visited;
};

class TAttrCounter : public TInterfacedObject, public virtual IVisitor_PayrollItemAttributes, public virtual IVisitor_PayrollContribSet {
public:
    void VisitPayrollItemAttributes(const IPayrollItemAttributesPtr& a) override { Attrs = a; }
    void VisitContribSet(const IPayrollContribSetPtr& s) override { Set = s; }
    IPayrollItemAttributesPtr Attrs;
    IPayrollContribSetPtr Set;
};

TEST(Visiting, ElementsCallTheirOwnVisitorInterface)
{
    auto p = NewPayroll({});
    auto v = std::make_shared<TPayrollCounter>();
    p->Accept(v);
    EXPECT_EQ(v->Visited, p);

    auto attrs = std::make_shared<TPayrollItemAttributes>();
    auto set = std::make_shared<TPayrollContribSet>();
    auto av = std::make_shared<TAttrCounter>();
    attrs->Accept(av);
    set->Accept(av);
    EXPECT_EQ(av->Attrs, attrs);
    EXPECT_EQ(av->Set, set);

    // A visitor without the element's interface: the cast error, nothing visited.
    EXPECT_THROW(p->Accept(av), EIntfCastError);
    EXPECT_THROW(attrs->Accept(v), EIntfCastError);
    EXPECT_THROW(set->Accept(v), EIntfCastError);
}

class TKindA : public TPayrollItemAttribute {};
class TKindA2 : public TKindA {};
class TKindB : public TPayrollItemAttribute {};

TEST(PayrollItemAttributes, FindTakesTheFirstOfTheClassOrADescendant)
{
    TPayrollItemAttributes attrs;
    auto b = std::make_shared<TKindB>();
    auto a2 = std::make_shared<TKindA2>();
    auto a = std::make_shared<TKindA>();
    EXPECT_EQ(attrs.Add(b), 0);
    EXPECT_EQ(attrs.Add(a2), 1);
    EXPECT_EQ(attrs.Add(a), 2);
    EXPECT_EQ(attrs.Find<TKindA>(), a2);
    EXPECT_EQ(attrs.Find<TKindA2>(), a2);
    EXPECT_EQ(attrs.Find<TKindB>(), b);
    EXPECT_EQ(TPayrollItemAttributes().Find<TKindA>(), nullptr);

    // The Boolean of an attribute is read and set through the attribute itself.
    auto flag = IntfCast<IValueBoolean>(IPayrollItemAttributePtr(a));
    EXPECT_FALSE(flag->GetValue());
    flag->SetValue(true);
    EXPECT_TRUE(a->GetValue());
}

} // namespace
