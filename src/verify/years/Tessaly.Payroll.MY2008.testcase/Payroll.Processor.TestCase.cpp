// The Malaysian payroll model against the 2008 statute-year plug-in, without
// a database (named suite "MY Payroll Processor 2008"): the enumerators that
// select the items of each statutory base of the 2008 rules, the month's
// salary of a joiner or leaver, and the EPF, SOCSO and PCB of a typed-in 2008
// payroll (the 2008 employee-EPF visitor is the package's own copy of the
// 2008 rules).

#include <QtCore/QDate>
#include <algorithm>
#include <optional>

#include "Payroll.Core.MY.h"
#include "Payroll.Logic2008.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Enumerator.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// The flag setters and readers for the statutory bases are on the Malaysian attribute interface,
// so the item's general attributes are cast to it here for all the tests below. The PCB test looks
// at GetAttributes() before it calls this for a run item.
IMY_PayrollItemAttributesPtr AttributesOf(const IPayrollItemPtr& item)
{
    return IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
}

// ---- The contribution iterators ----

// An item of a case: its kind, its value and whether the flag of the base
// under test is set on (an item whose flag is off is left untouched).
enum class TKind { Wages, Allowance, Bonus, Director };
// AddItems turns each of these into a payroll item, and the position in the case's list is the
// index by which the expected results refer to it.
struct TItem {
    TKind Kind;
    Currency Value;
    // False means that the setter is not called, so such a case also relies on a newly made item
    // not contributing to the base under test.
    bool On;
};

// Makes the concrete item class for a kind, which matters because the enumerators select by class
// as well as by flag. The default branch serves Director, so a kind added to TKind without a case
// of its own would become a director's fee.
IPayrollItemPtr NewItem(TKind kind, Currency value)
{
    switch (kind) {
    case TKind::Wages:
        return std::make_shared<TPI_Wages>(value);
    case TKind::Allowance:
        return std::make_shared<TPI_Allowance>(value);
    case TKind::Bonus:
        return std::make_shared<TPI_Bonus>(value);
    default:
        return std::make_shared<TPI_Director>(value);
    }
}

// The two readers of a base: available, contributing.
struct TBase {
    // Writes the flag of the base; AddItems calls it with true for the items that are on.
    std::function<void(const IMY_PayrollItemAttributesPtr&, bool)> Set;
    // Has tells whether the base is available for the item, ContribTo whether the item's flag for
    // it is on. CheckYields demands both of a yielded item.
    std::function<bool(const IMY_PayrollItemAttributesPtr&)> Has, ContribTo;
};
// The three functions stand in the order of the fields: Set, Has, ContribTo. All three must
// address the same base, or a test would set one flag and read another.
const TBase EPFBase { [](auto a, bool on) { a->SetContribToEPF(on); }, [](auto a) { return a->GetHasEPF(); }, [](auto a) { return a->GetContribToEPF(); } };
// Concerns the normal PCB flag alone; the additional PCB has a flag of its own, which
// Test_HasContribPCB_Case5 sets apart from this one.
const TBase PCBNormalBase { [](auto a, bool on) { a->SetContribToPCB_Normal(on); }, [](auto a) { return a->GetHasPCB_Normal(); },
    [](auto a) { return a->GetContribToPCB_Normal(); } };
// Used by the SOCSO walk for its setter only, since that test reads the attributes directly.
const TBase SOCSOBase { [](auto a, bool on) { a->SetContribToSOCSO(on); }, [](auto a) { return a->GetHasSOCSO(); }, [](auto a) { return a->GetContribToSOCSO(); } };

// Fills the payroll and returns the same item objects in the same order. The callers need these
// pointers, because the enumerations are checked by object identity and not by value.
std::vector<IPayrollItemPtr> AddItems(const IMY_PayrollPtr& payroll, const std::vector<TItem>& items, const TBase& base)
{
    std::vector<IPayrollItemPtr> added;
    for (const TItem& i : items) {
        const IPayrollItemPtr item = NewItem(i.Kind, i.Value);
        // The flag is set before the item joins the payroll; Test_HasContribPCB_Case5 covers flags
        // that change afterwards.
        if (i.On)
            base.Set(AttributesOf(item), true);
        payroll->GetPayrollItems()->Add(item);
        added.push_back(item);
    }
    return added;
}

// Walks an enumeration: each yielded item must be the expected object, with
// the base available and contributing; then the count and the sum of the
// values where the case gives them.
void CheckYields(const IEnumeratorPtr<IPayrollItemPtr>& e, const std::vector<IPayrollItemPtr>& expected, const TBase& base,
    std::optional<int> count = std::nullopt, std::optional<Currency> sum = std::nullopt)
{
    // With nothing expected, one refused MoveNext settles the case, and Count and Sum are not
    // looked at. The tables leave both empty in such rows.
    if (expected.empty()) {
        EXPECT_FALSE(e->MoveNext());
        return;
    }
    // Counts all yielded items, also those past the expected list, so that a surplus shows up in
    // the comparison with Count.
    int n = 0;
    // Adds up the values as the walk goes, so the sum belongs to the items that came out and not
    // to those that were put in.
    const IValueCurrencyPtr total = TValueCurrency::New();
    while (e->MoveNext()) {
        const IPayrollItemPtr item = e->GetCurrent();
        // Keeps the index inside the expected list when more items come than expected. Those still
        // enter the count and the sum, so Normal Test_Case4 would report 2 instead of 1 if the
        // bonus came through.
        if (n < int(expected.size())) {
            // Compares pointers: an item of the same kind and value is not accepted in place of
            // the expected one, and a change of order fails too.
            EXPECT_TRUE(item == expected[size_t(n)]) << "position " << n;
            EXPECT_TRUE(base.Has(AttributesOf(item))) << "position " << n;
            EXPECT_TRUE(base.ContribTo(AttributesOf(item))) << "position " << n;
        }
        total->SetValue(total->GetValue() + item->GetValue());
        ++n;
    }
    // The length is compared where the case gives it. A walk that ends early is found by this
    // count, because the loop above checks no position that was not reached.
    if (count) {
        EXPECT_EQ(n, *count);
    }
    // An absent sum is not the same as a sum of 0.00: without a value the comparison is left out.
    if (sum) {
        EXPECT_EQ(total->GetValue(), *sum);
    }
}

// Shared by the EPF and SOCSO iterator tests. Items is the payroll to build and Yielded names the
// part of it that must come back.
struct TBaseCase {
    std::string Name;
    std::vector<TItem> Items;
    // Counted from 0 in Items: { 2, 3 } means that the third and the fourth item come out, in that
    // order.
    std::vector<int> Yielded; // indexes of the items, in order
    // Written as {} in the tables where there is nothing to compare; CheckYields then skips the
    // check.
    std::optional<int> Count;
    std::optional<Currency> Sum;
};

// Translates the indexes of a case into the objects that AddItems returned. The indexes are not
// range-checked, so each must lie below the number of items in its row.
std::vector<IPayrollItemPtr> Pick(const std::vector<IPayrollItemPtr>& items, const std::vector<int>& indexes)
{
    std::vector<IPayrollItemPtr> r;
    for (int i : indexes)
        r.push_back(items[size_t(i)]);
    return r;
}

// The 2008 normal-EPF base leaves out bonuses and director's fees even with
// their EPF flag on.
class TTest_TIterator_HasContrib_EPF_Normal : public ::testing::Test {
public:
    // Public so that the registration below can take its address; the other fixtures of this file
    // do the same.
    void Walk(const TBaseCase& c);
};

// Builds a fresh payroll for each case, fills it, and walks the base as the payroll itself offers
// it. The two tests that follow create their enumerations from the item list instead, so this is
// the one that also covers the payroll's own choice of the 2008 rule.
void TTest_TIterator_HasContrib_EPF_Normal::Walk(const TBaseCase& c)
{
    // The base is chosen from the items alone, so the case gets by without an employee attribute
    // and without a pay period.
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    const auto items = AddItems(payroll, c.Items, EPFBase);
    CheckYields(payroll->GetItems_RE_Normal_EPF()->GetEnumerator(), Pick(items, c.Yielded), EPFBase, c.Count, c.Sum);
}

// Test_Case4 holds the 2008 rule: director 10000.00, wages 2500.00 and bonus 5000.00 are all
// flagged, yet only index 1 comes out, one item with the sum 2500.00. Test_Case1 lets an allowance
// in: 2500.00 + 5000.00 = 7500.00.
const TBaseCase kTIterator_HasContrib_EPF_NormalCases[] = {
    { "Test_Case1", { { TKind::Wages, 2500_cur, true }, { TKind::Allowance, 5000_cur, true } }, { 0, 1 }, 2, 7500_cur },
    { "Test_Case2", { { TKind::Wages, 2500_cur, false }, { TKind::Bonus, 5000_cur, false } }, {}, {}, {} },
    { "Test_Case3", { { TKind::Wages, 2500_cur, false }, { TKind::Allowance, 5000_cur, true } }, { 1 }, 1, 5000_cur },
    { "Test_Case4", { { TKind::Director, 10000_cur, true }, { TKind::Wages, 2500_cur, true }, { TKind::Bonus, 5000_cur, true } },
        { 1 }, 1, 2500_cur },
};
// Registers the rows while the program's static objects are initialised. The table has to be
// defined above this line, because objects of one source file are initialised in the order of
// their definition.
const bool kTIterator_HasContrib_EPF_NormalCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2008", "TTest_TIterator_HasContrib_EPF_Normal", "Walk", kTIterator_HasContrib_EPF_NormalCases,
        &TTest_TIterator_HasContrib_EPF_Normal::Walk);

// The bonus and the director's-fee EPF bases mirror each other.
class TTest_TIterator_HasContrib_EPF_Bonus : public ::testing::Test {
public:
    // Takes the same case type as the normal base, so the three tables can be read side by side.
    void Walk(const TBaseCase& c);
};

// Walks the bonus enumeration over the payroll's items. EPFBase supplies the flag, since a bonus
// and a wage share the one EPF flag and differ just by the class of the item.
void TTest_TIterator_HasContrib_EPF_Bonus::Walk(const TBaseCase& c)
{
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    const auto items = AddItems(payroll, c.Items, EPFBase);
    CheckYields(TEnumerator_HasContrib_EPF_Bonus::Enumerable(payroll->GetPayrollItems())->GetEnumerator(), Pick(items, c.Yielded),
        EPFBase, c.Count, c.Sum);
}

// Test_Case3 has two bonuses and one flag, so the class alone is not enough to be selected.
// Test_Case4 flags everything and expects the two bonuses in the order they were added: 5000.00 +
// 3000.00 = 8000.00.
const TBaseCase kTIterator_HasContrib_EPF_BonusCases[] = {
    { "Test_Case1", { { TKind::Wages, 2500_cur, true }, { TKind::Allowance, 5000_cur, true } }, {}, {}, {} },
    { "Test_Case2", { { TKind::Wages, 2500_cur, false }, { TKind::Bonus, 5000_cur, false } }, {}, {}, {} },
    { "Test_Case3", { { TKind::Bonus, 2500_cur, false }, { TKind::Bonus, 5000_cur, true } }, { 1 }, 1, 5000_cur },
    { "Test_Case4",
        { { TKind::Director, 10000_cur, true }, { TKind::Wages, 2500_cur, true }, { TKind::Bonus, 5000_cur, true },
            { TKind::Bonus, 3000_cur, true } },
        { 2, 3 }, 2, 8000_cur },
};
const bool kTIterator_HasContrib_EPF_BonusCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2008", "TTest_TIterator_HasContrib_EPF_Bonus", "Walk", kTIterator_HasContrib_EPF_BonusCases,
        &TTest_TIterator_HasContrib_EPF_Bonus::Walk);

// Counterpart of the bonus test for director's fees, over the same EPF flag.
class TTest_TIterator_HasContrib_EPF_Director : public ::testing::Test {
public:
    void Walk(const TBaseCase& c);
};

// Expects the flagged fees in the order in which they were added; wages, allowances and bonuses
// must stay out even when flagged.
void TTest_TIterator_HasContrib_EPF_Director::Walk(const TBaseCase& c)
{
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    const auto items = AddItems(payroll, c.Items, EPFBase);
    CheckYields(TEnumerator_HasContrib_EPF_Director::Enumerable(payroll->GetPayrollItems())->GetEnumerator(), Pick(items, c.Yielded),
        EPFBase, c.Count, c.Sum);
}

// The bonus table with the two kinds exchanged: in Test_Case4 the flagged bonus of 10000.00 is now
// the one left out, and the fees at indexes 2 and 3 give 8000.00.
const TBaseCase kTIterator_HasContrib_EPF_DirectorCases[] = {
    { "Test_Case1", { { TKind::Wages, 2500_cur, true }, { TKind::Allowance, 5000_cur, true } }, {}, {}, {} },
    { "Test_Case2", { { TKind::Wages, 2500_cur, false }, { TKind::Director, 5000_cur, false } }, {}, {}, {} },
    { "Test_Case3", { { TKind::Director, 2500_cur, false }, { TKind::Director, 5000_cur, true } }, { 1 }, 1, 5000_cur },
    { "Test_Case4",
        { { TKind::Bonus, 10000_cur, true }, { TKind::Wages, 2500_cur, true }, { TKind::Director, 5000_cur, true },
            { TKind::Director, 3000_cur, true } },
        { 2, 3 }, 2, 8000_cur },
};
const bool kTIterator_HasContrib_EPF_DirectorCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2008", "TTest_TIterator_HasContrib_EPF_Director", "Walk", kTIterator_HasContrib_EPF_DirectorCases,
        &TTest_TIterator_HasContrib_EPF_Director::Walk);

// The normal PCB base, with an exclusion list of kinds.
struct TPCBNormalCase {
    // The name under which the row is registered; the case itself is described by the fields
    // below.
    std::string Name;
    std::vector<TItem> Items;
    // False walks with an empty exclusion list, true with the bonus and director interfaces in it.
    bool ExcludeBonusAndDirector;
    // Positions in Items of what is left after both the flag and the exclusion list have been
    // applied.
    std::vector<int> Yielded;
    std::optional<int> Count;
};

// Unlike the normal EPF base, this enumeration leaves out a kind when it is told to, so a flagged
// bonus can belong to it.
class TTest_TIterator_HasContrib_PCB_Normal : public ::testing::Test {
public:
    void Walk(const TPCBNormalCase& c);
};

// Turns the case's switch into a list of interface ids and hands it to the enumeration. No sum is
// passed to CheckYields, since this case type has none.
void TTest_TIterator_HasContrib_PCB_Normal::Walk(const TPCBNormalCase& c)
{
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    const auto items = AddItems(payroll, c.Items, PCBNormalBase);
    // Stays empty unless the case asks for the exclusion, and an empty list must exclude nothing:
    // Case1 expects the bonus to come out beside the wages.
    std::vector<TIntfId> excluded;
    if (c.ExcludeBonusAndDirector)
        excluded = { TIntfId::Of<IPI_Bonus>(), TIntfId::Of<IPI_Director>() };
    CheckYields(TEnumerator_HasContrib_PCB_Normal::Enumerable(payroll->GetPayrollItems(), excluded)->GetEnumerator(),
        Pick(items, c.Yielded), PCBNormalBase, c.Count);
}

// Case1 and Case3 both flag wages and a bonus; the list makes the difference, { 0, 1 } without it
// and { 0 } with it. Case4 shows that an allowance, which is not on the list, still passes and
// keeps its place after the skipped bonus.
const TPCBNormalCase kTIterator_HasContrib_PCB_NormalCases[] = {
    { "Test_HasContribPCB_Case1", { { TKind::Wages, 2500_cur, true }, { TKind::Bonus, 5000_cur, true } }, false, { 0, 1 }, {} },
    { "Test_HasContribPCB_Case2", { { TKind::Wages, 2500_cur, false }, { TKind::Bonus, 5000_cur, false } }, false, {}, {} },
    { "Test_HasContribPCB_Case3",
        { { TKind::Wages, 2500_cur, true }, { TKind::Bonus, 5000_cur, true }, { TKind::Director, 40000_cur, true } }, true, { 0 }, 1 },
    { "Test_HasContribPCB_Case4",
        { { TKind::Wages, 2500_cur, true }, { TKind::Bonus, 5000_cur, true }, { TKind::Allowance, 200_cur, true } }, true, { 0, 2 }, 2 },
};
const bool kTIterator_HasContrib_PCB_NormalCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2008", "TTest_TIterator_HasContrib_PCB_Normal", "Walk", kTIterator_HasContrib_PCB_NormalCases,
        &TTest_TIterator_HasContrib_PCB_Normal::Walk);

TEST(TTest_TIterator_HasContrib_PCB_Normal, Test_HasContribPCB_Case5)
{
    // The flags are read while walking, not when the enumerator is made.
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    // Both flags are off while the items are added, so an enumerator that chose its items on
    // creation would find none.
    const auto items = AddItems(payroll, { { TKind::Wages, 2500_cur, false }, { TKind::Bonus, 5000_cur, false } }, PCBNormalBase);
    // Made directly and without an exclusion list, before the flags are set; this order is the
    // point of the test.
    const auto e = std::make_shared<TEnumerator_HasContrib_PCB_Normal>(payroll->GetPayrollItems());
    AttributesOf(items[0])->SetContribToPCB_Normal(true);
    // The bonus gets the additional PCB flag and not the normal one. If the two flags were mixed
    // up, it would come out as a second item.
    AttributesOf(items[1])->SetContribToPCB_Additional(true);
    ASSERT_TRUE(e->MoveNext());
    EXPECT_TRUE(e->GetCurrent() == items[0]);
    const auto a = AttributesOf(e->GetCurrent());
    EXPECT_TRUE(a->GetHasPCB_Normal());
    EXPECT_TRUE(a->GetContribToPCB_Normal());
    // The additional base is available to the wages but not switched on for them: the flag set on
    // the bonus must not appear on another item.
    EXPECT_TRUE(a->GetHasPCB_Additional());
    EXPECT_FALSE(a->GetContribToPCB_Additional());
    // The bonus remains, but its normal flag is off, so the walk has to end here.
    EXPECT_FALSE(e->MoveNext());
}

// SOCSO: with both flags off nothing comes out, which passes the positions
// that a yielded item would be checked at.
class TTest_TIterator_HasContribSOCSO : public ::testing::Test {
public:
    // Takes the common case type, although its rows fill in no more than the name and the items.
    void Walk(const TBaseCase& c);
};

// Has a loop of its own instead of CheckYields: item n of the walk is compared with item n of the
// payroll, and its flag with the one the case gave it.
void TTest_TIterator_HasContribSOCSO::Walk(const TBaseCase& c)
{
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    const auto items = AddItems(payroll, c.Items, SOCSOBase);
    const auto e = TEnumerator_HasContrib_SOCSO::Enumerable(payroll->GetPayrollItems())->GetEnumerator();
    for (int n = 0; e->MoveNext(); ++n) {
        // Both rows hold two items, so this bounds the indexes used below. ASSERT leaves the
        // method, which also stops a walk that would yield without end.
        ASSERT_LT(n, 2);
        EXPECT_TRUE(e->GetCurrent() == items[size_t(n)]);
        EXPECT_TRUE(AttributesOf(e->GetCurrent())->GetHasSOCSO());
        EXPECT_EQ(AttributesOf(e->GetCurrent())->GetContribToSOCSO(), c.Items[size_t(n)].On);
    }
}

// The first row flags a bonus along with the wages, since a bonus counts for SOCSO; TTest_MY_SOCSO
// prices the same mixture, 800.00 + 232.00 = 1032.00. The empty braces are Yielded, Count and Sum,
// for which Walk has no use.
const TBaseCase kTIterator_HasContribSOCSOCases[] = {
    { "Test_HasContribSOCSO_Case1", { { TKind::Wages, 2500_cur, true }, { TKind::Bonus, 5000_cur, true } }, {}, {}, {} },
    { "Test_HasContribSOCSO_Case2", { { TKind::Wages, 2500_cur, false }, { TKind::Bonus, 5000_cur, false } }, {}, {}, {} },
};
const bool kTIterator_HasContribSOCSOCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2008", "TTest_TIterator_HasContribSOCSO", "Walk", kTIterator_HasContribSOCSOCases,
        &TTest_TIterator_HasContribSOCSO::Walk);

// Distinct codes: each once, in the order of its first occurrence.
template <class TItemClass, class IKind>
void CheckDistinctCodes()
{
    // TItemClass is the class of the items to create and IKind the interface by which the
    // enumeration selects them, so the two must belong together.
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    // Nine items with five codes. "Test1" comes back after "Test2", so comparing a code with its
    // predecessor alone would yield it twice.
    for (const char* code : { "Test1", "Test1", "Test1", "Test2", "Test1", "Test3", "Test3", "Test4", "Test5" }) {
        const auto item = std::make_shared<TItemClass>(100_cur);
        item->SetCode(QString::fromLatin1(code));
        payroll->GetPayrollItems()->Add(item);
    }
    // Yields the codes as strings, not the items; the value of 100.00 on each item plays no part.
    const auto e = TEnumerator_DistinctPICode::Enumerable(payroll->GetPayrollItems(), TIntfId::Of<IKind>())->GetEnumerator();
    for (const char* code : { "Test1", "Test2", "Test3", "Test4" }) {
        ASSERT_TRUE(e->MoveNext());
        EXPECT_EQ(e->GetCurrent(), QString::fromLatin1(code));
    }
    ASSERT_TRUE(e->MoveNext()); // "Test5", not compared
}

// Allowances by themselves: the payroll holds no other kind, so the order and the repetition of
// codes are what is tested.
TEST(TTest_TIterator_AllowanceCode, Test_DistinctCode)
{
    CheckDistinctCodes<TPI_Allowance, IPI_Allowance>();
}

// The same list of codes on deductions, whose sign has no bearing on the codes.
TEST(TTest_TIterator_DeductionCode, Test_DistinctCode)
{
    CheckDistinctCodes<TPI_Deduction, IPI_Deduction>();
}

// Signed sums per code: deductions count negative; the other kind's item
// with the same code does not enter.
template <class TItemClass, class IKind, class TOtherClass, class IOther>
void CheckSumPerCode(Currency expected)
{
    // TItemClass with IKind is the kind under test, TOtherClass with IOther the one that must stay
    // out. The callers run it twice with the roles exchanged.
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    const IPayrollItemsPtr items = payroll->GetPayrollItems();
    // Wages and commission are bystanders: an enumeration that ignored the kind would have 5400.00
    // more to add up.
    items->Add(std::make_shared<TPI_Wages>(5000_cur));
    items->Add(std::make_shared<TPI_Commission>(400_cur));
    // "Test1" adds up to 20.00 + 22.36 + 98.58 = 140.94. The two "Test2" items would bring it to
    // 252.53 if the code were ignored.
    const std::pair<const char*, Currency> own[] = { { "Test1", 20_cur }, { "Test1", 22.36_cur }, { "Test1", 98.58_cur }, { "Test2", 100_cur }, { "Test2", 11.59_cur } };
    for (const auto& [code, value] : own) {
        const auto item = std::make_shared<TItemClass>(value);
        item->SetCode(QString::fromLatin1(code));
        items->Add(item);
    }
    // Same code, other kind. Let in by mistake, it would move the allowance result from 140.94 to
    // 90.94, as a deduction counts negative.
    const auto other = std::make_shared<TOtherClass>(50_cur);
    other->SetCode(QStringLiteral("Test1"));
    items->Add(other);
    // Compared with a tolerance, because this is a sum of several values with sen.
    EXPECT_PRED_FORMAT2(AmountNear, expected, items->SumOf(TEnumerator_SumSignValue_PICode::Enumerable(items, TIntfId::Of<IKind>(), "Test1")));
    // The other kind has one item, and its code is "Test1", so for "Test2" nothing is selected and
    // the sum of nothing has to be exactly 0.00. The "Test2" items of the first kind must not slip
    // in.
    EXPECT_EQ(items->SumOf(TEnumerator_SumSignValue_PICode::Enumerable(items, TIntfId::Of<IOther>(), "Test2")), 0_cur);
}

TEST(TTest_TIterator_SumSignValue_Allowance, Test_SumSignValue)
{
    // Allowances keep their sign, so the plain sum is expected.
    CheckSumPerCode<TPI_Allowance, IPI_Allowance, TPI_Deduction, IPI_Deduction>(140.94_cur);
}

TEST(TTest_TIterator_SumSignValue_Deduction, Test_SumSignValue)
{
    // The same five values as deductions give the same figure with a minus sign. The allowance of
    // 50.00 under "Test1" would make it -90.94.
    CheckSumPerCode<TPI_Deduction, IPI_Deduction, TPI_Allowance, IPI_Allowance>(-140.94_cur);
}

// Sums by kind without looking at a code. All items lie in one payroll, so each sum also proves
// that the four other kinds were left out.
TEST(TTest_TIterator_SumSignValue_GUID, Test_SumSignValue)
{
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    const IPayrollItemsPtr items = payroll->GetPayrollItems();
    items->Add(std::make_shared<TPI_Wages>(5000_cur));
    items->Add(std::make_shared<TPI_Commission>(400_cur));
    items->Add(std::make_shared<TPI_Bonus>(500_cur));
    // The claims add up to 56.78 + 12.53 = 69.31, the allowances below to 59.36 + 43.21 + 32.00 =
    // 134.57.
    for (Currency v : { 56.78_cur, 12.53_cur })
        items->Add(std::make_shared<TPI_Claims>(v));
    for (Currency v : { 59.36_cur, 43.21_cur, 32_cur })
        items->Add(std::make_shared<TPI_Allowance>(v));
    const struct {
        TIntfId kind;
        Currency sum;
        // True for the kinds whose sum is made of several items; a kind with a single item has to
        // return that item's value exactly.
        bool tolerance;
    } cases[] = {
        { TIntfId::Of<IPI_Wages>(), 5000_cur, false },
        { TIntfId::Of<IPI_Commission>(), 400_cur, false },
        { TIntfId::Of<IPI_Bonus>(), 500_cur, false },
        { TIntfId::Of<IPI_Claims>(), 69.31_cur, true },
        { TIntfId::Of<IPI_Allowance>(), 134.57_cur, true },
    };
    // The enumerations are made one after the other over the same list, so a walk must not change
    // the items for the next one.
    for (const auto& c : cases) {
        const Currency sum = items->SumOf(TEnumerator_SumSignValue_GUID::Enumerable(items, c.kind));
        if (c.tolerance)
            EXPECT_PRED_FORMAT2(AmountNear, c.sum, sum);
        else
            EXPECT_EQ(sum, c.sum);
    }
}

// ---- TTest_CalcMonthlySalary: the month's amount of a monthly master amount ----

struct TSalaryCase {
    // The month to pay. The year also selects the payroll that the factory makes, so these
    // examples do not all run on the 2008 rules.
    int Year, Month;
    // Join and Resign are dates as text, year first, which Test parses; their place within the
    // month decides how much of it is paid.
    const char* Join;
    const char* Resign;
    // Amount is the full monthly figure handed to the visitor, Expected the part of it due for the
    // month.
    Currency Amount, Expected;
};

// One registered test with several examples; the failure message repeats year, month and both
// dates, as the test's name does not tell which example failed.
struct TSalaryTest {
    std::string Name;
    bool Exact; // compared without tolerance
    // Worked through in order; each example builds its own objects, so their order has no
    // influence on the results.
    std::vector<TSalaryCase> Examples;
};

class TTest_CalcMonthlySalary : public ::testing::Test {
public:
    void Test(const TSalaryTest& row);
};

// Sets up a pay period covering the whole month and an employee with the two dates, sends the
// salary visitor over the payroll, and reads the amount back from the visitor. The payroll carries
// no items: the amount comes in through the visitor's constructor.
void TTest_CalcMonthlySalary::Test(const TSalaryTest& row)
{
    for (const TSalaryCase& c : row.Examples) {
        const auto frequency = TMY_PayrollFrequencyItem::New();
        frequency->SetCalcDateFrom(TDateTime::EncodeDate(c.Year, c.Month, 1));
        // The last day comes from the calendar, so the divisor of a part month follows the month's
        // length: 29 days in February 2004, 30 in November 2005, 31 in July 2006.
        frequency->SetCalcDateTo(TDateTime::EncodeDate(c.Year, c.Month, QDate(c.Year, c.Month, 1).daysInMonth()));
        frequency->SetPayrollYear(c.Year);
        frequency->SetPayrollMonth(c.Month);
        const auto attribute = TMY_PayrollAttribute::New();
        attribute->SetJoinDate(TDateTime::Parse(QString::fromLatin1(c.Join)));
        attribute->SetResignDate(TDateTime::Parse(QString::fromLatin1(c.Resign)));
        // The factory gets the example's own year, with the attribute and the period already
        // filled in.
        const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(c.Year, attribute, frequency);
        // Carries the monthly amount in and the result out, so each example needs a new one.
        const auto visitor = std::make_shared<TVisitor_CalcMonthlySalary>(c.Amount);
        // Accept is reached through the element interface, and the visitor does its work during
        // this call; the amount is read after it.
        IntfCast<IElement>(payroll)->Accept(visitor);
        const Currency amount = IntfCast<ICalcMonthlySalary>(visitor)->GetAmount();
        if (row.Exact)
            EXPECT_EQ(amount, c.Expected) << c.Year << "-" << c.Month << " " << c.Join << " " << c.Resign;
        else
            EXPECT_PRED_FORMAT2(AmountNear, c.Expected, amount) << c.Year << "-" << c.Month << " " << c.Join << " " << c.Resign;
    }
}

// A part month is paid by calendar days, both ends included. Leaving on 15 January 2007: 4200.00 x
// 15 / 31 = 2032.2581. Joining on 6 December 2006: 26 days, 4189.63 x 26 / 31 = 3513.8832. Joining
// and leaving within November 2005, from the 20th to the 25th: 6 days, 3311.08 x 6 / 30 = 662.216.
// The results keep four decimals and are not rounded to sen.
const TSalaryTest kCalcMonthlySalaryCases[] = {
    { "Test_Case1", true,
        { { 2007, 1, "2006-12-01", "2007-01-31", 3000_cur, 3000_cur }, { 2007, 1, "2005-06-01", "2007-01-31", 5000_cur, 5000_cur } } },
    { "Test_Case2", false,
        { { 2007, 1, "2006-12-01", "2007-01-01", 4200_cur, 135.4839_cur },
            { 2007, 1, "2006-12-01", "2007-01-15", 4200_cur, 2032.2581_cur } } },
    { "Test_Case3", true, { { 2007, 1, "2006-06-06", "", 3330_cur, 3330_cur }, { 2006, 2, "2003-03-11", "", 2670_cur, 2670_cur } } },
    { "Test_Case4", false,
        { { 2006, 8, "2006-08-01", "2006-08-31", 5511.22_cur, 5511.22_cur },
            { 2004, 2, "2004-02-01", "2004-02-29", 2099.29_cur, 2099.29_cur } } },
    { "Test_Case5", false,
        { { 2006, 7, "2006-07-01", "2006-07-15", 3322.11_cur, 1607.4726_cur },
            { 2004, 2, "2004-02-01", "2004-02-09", 2345.97_cur, 728.0597_cur } } },
    { "Test_Case6", false,
        { { 2006, 12, "2006-12-06", "2006-12-31", 4189.63_cur, 3513.8832_cur },
            { 2005, 11, "2005-11-20", "2005-11-25", 3311.08_cur, 662.216_cur } } },
    { "Test_Case7", false, { { 2006, 3, "", "", 2663.11_cur, 2663.11_cur }, { 2007, 2, "", "", 6622.08_cur, 6622.08_cur } } },
    { "Test_Case8", false,
        { { 2006, 7, "2006-07-15", "", 7710.39_cur, 4228.2784_cur }, { 2006, 5, "2006-05-27", "", 3600.71_cur, 580.7597_cur } } },
    { "Test_Case9", false,
        { { 2004, 10, "2004-10-01", "", 5826.31_cur, 5826.31_cur }, { 2003, 2, "2003-02-01", "", 3305.19_cur, 3305.19_cur } } },
};
// The method is registered under the text "Test", the test's own name and the examples coming from
// the row.
const bool kCalcMonthlySalaryCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2008", "TTest_CalcMonthlySalary", "Test", kCalcMonthlySalaryCases, &TTest_CalcMonthlySalary::Test);

// ---- TTest_MY_EPF and TTest_MY_SOCSO: contributions of a typed-in 2008 payroll ----

enum class TPI { Wages, Bonus, Commission, Director, Overtime, PaidLeave, UnpaidLeave, AdvanceDeduct, Allowance, Claims, Deduction, Loan };

// The wider counterpart of NewItem for the typed-in payrolls. Loan is served by the default
// branch, so a new kind needs its own case, or its items would be taken for loans.
IPayrollItemPtr NewPI(TPI kind, Currency value)
{
    switch (kind) {
    case TPI::Wages:
        return std::make_shared<TPI_Wages>(value);
    case TPI::Bonus:
        return std::make_shared<TPI_Bonus>(value);
    case TPI::Commission:
        return std::make_shared<TPI_Commission>(value);
    case TPI::Director:
        return std::make_shared<TPI_Director>(value);
    case TPI::Overtime:
        return std::make_shared<TPI_Overtime>(value);
    case TPI::PaidLeave:
        return std::make_shared<TPI_PaidLeave>(value);
    case TPI::UnpaidLeave:
        return std::make_shared<TPI_UnpaidLeave>(value);
    case TPI::AdvanceDeduct:
        return std::make_shared<TPI_Advance_Deduct>(value);
    case TPI::Allowance:
        return std::make_shared<TPI_Allowance>(value);
    case TPI::Claims:
        return std::make_shared<TPI_Claims>(value);
    case TPI::Deduction:
        return std::make_shared<TPI_Deduction>(value);
    default:
        return std::make_shared<TPI_Loan>(value);
    }
}

using TItemSet = std::vector<std::pair<TPI, Currency>>;

// Plain wages, used by the EPF and the SOCSO tables.
const TItemSet SetA { { TPI::Wages, 5000_cur } };
// With all flags on, the normal EPF base is 5000.00 + 552.50 + 205.64 + 157.00 = 5915.14, the
// bonus and the director's fee having bases of their own. Gross pay is 8215.14, whatever the
// flags.
const TItemSet SetC { { TPI::Wages, 5000_cur }, { TPI::Bonus, 2000_cur }, { TPI::Commission, 552.50_cur }, { TPI::Director, 300_cur },
    { TPI::Overtime, 205.64_cur }, { TPI::PaidLeave, 157_cur } };
// Set C with unpaid leave in place of paid leave. The leave lowers the normal base to 5601.14 but
// not the gross pay of 8058.14; it appears in the gross deduction, even when its flag is off.
const TItemSet SetD { { TPI::Wages, 5000_cur }, { TPI::Bonus, 2000_cur }, { TPI::Commission, 552.50_cur }, { TPI::Director, 300_cur },
    { TPI::Overtime, 205.64_cur }, { TPI::UnpaidLeave, 157_cur } };
// Two items each of allowance, commission and deduction, to show that the flag works per item and
// not per kind. Indexes 1, 5, 7 and 11 (advance, claims, the commission of 48.00 and the loan) are
// not switched, yet they count in gross pay or gross deduction.
const TItemSet SetE { { TPI::Wages, 2000_cur }, { TPI::AdvanceDeduct, 532_cur }, { TPI::Allowance, 200_cur }, { TPI::Allowance, 55_cur },
    { TPI::Bonus, 850_cur }, { TPI::Claims, 32_cur }, { TPI::Commission, 552.50_cur }, { TPI::Commission, 48_cur }, { TPI::Deduction, 52_cur },
    { TPI::Deduction, 25_cur }, { TPI::Director, 300_cur }, { TPI::Loan, 220_cur }, { TPI::Overtime, 205.64_cur } };
// The items of set E that the stages switch; in the other sets every item.
const std::vector<int> SwitchedE { 0, 2, 3, 4, 6, 8, 9, 10, 12 };

// Gives the indexes 0 to size - 1, for the sets in which a stage switches every item; an empty set
// gives an empty list.
std::vector<int> AllOf(const TItemSet& set)
{
    std::vector<int> all;
    for (int i = 0; i < int(set.size()); ++i)
        all.push_back(i);
    return all;
}

// A stage: the switched items whose flag is on (the others off), or none
// switched at all when the stage only repeats the visits.
struct TStage {
    // Indexes into the item set. A switched item that is missing here is turned off, so an empty
    // list clears the base.
    std::vector<int> On;
    // The order of the figures is fixed by the test that reads them, and both tests check the
    // number of figures first.
    std::vector<Currency> Expected;
    // When true, On is not applied and the flags of the previous stage stay. The visitors then run
    // again on unchanged items and must give the same figures, not add to them.
    bool Repeat = false;
};

// Adds the items without touching a flag and returns them in the order of the set, so that the
// indexes of the stages fit.
std::vector<IPayrollItemPtr> AddSet(const IMY_PayrollPtr& payroll, const TItemSet& set)
{
    std::vector<IPayrollItemPtr> items;
    for (const auto& [kind, value] : set) {
        items.push_back(NewPI(kind, value));
        payroll->GetPayrollItems()->Add(items.back());
    }
    return items;
}

using TSetFlag = void (*)(const IMY_PayrollItemAttributesPtr&, bool);

// Writes the flag of every switched item, on or off, so a stage does not depend on what the stage
// before it left behind. Items outside the switched list keep their state.
void Switch(const std::vector<IPayrollItemPtr>& items, const std::vector<int>& switched, const std::vector<int>& on, TSetFlag set)
{
    for (int i : switched)
        set(AttributesOf(items[size_t(i)]), std::find(on.begin(), on.end(), i) != on.end());
}

// Takes the contribution as a plain payroll item, which is enough to read its value.
Currency ValueOfItem(const std::shared_ptr<IPayrollItem>& item)
{
    return item->GetValue();
}

// ---- EPF ----

struct TEPFCase {
    std::string Name;
    // A function rather than a value, so each payroll gets a rate object of its own and cases
    // cannot influence one another through it.
    IValuePtr (*EmployeeRate)();
    IValuePtr (*EmployerRate)();
    // A copy of one of the sets above; the stages refer to its items by index.
    TItemSet Set;
    // The items that a stage may turn on or off. It must contain each index used in a stage's On,
    // because Switch looks at no others.
    std::vector<int> Switched;
    std::vector<TStage> Stages; // expected: normal, bonus, director base; EE, EE normal, bonus, director; ER; gross, deduct, net
};

// The four rates come in two forms: a percentage is applied to the EPF base, a currency value is
// the contribution itself, whatever the size of the base.
IValuePtr Percent11() { return TValuePercent::New(11_cur); }
IValuePtr Percent12() { return TValuePercent::New(12_cur); }
IValuePtr Amount505() { return TValueCurrency::New(505_cur); }
IValuePtr Amount568() { return TValueCurrency::New(568_cur); }

// The rates sit on the employee's attribute and the up-to-date percentage on the pay period; both
// are filled in before the payroll is made from them.
IMY_PayrollPtr NewEPFPayroll(const TEPFCase& c)
{
    const auto frequency = TMY_PayrollFrequencyItem::New();
    frequency->GetUTDContrib()->SetValue(100_cur);
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetEmployeeEPFRate(c.EmployeeRate());
    attribute->SetEmployerEPFRate(c.EmployerRate());
    return TMY_Payroll_Factory::New(2008, attribute, frequency);
}

// Compares one stage with the payroll's figures after the visits. A failed ASSERT leaves this
// function but not the calling test, so the later stages are still run and reported.
void CheckValue(const IMY_Payroll_2008Ptr& p, const std::vector<Currency>& e)
{
    // Checked before the indexes 0 to 10 are used below.
    ASSERT_EQ(e.size(), 11u);
    const Currency figures[] = { p->GetRE_Normal_EPF(), p->GetRE_Bonus_EPF(), p->GetRE_Director_EPF() };
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(figures[i], e[size_t(i)]) << "base " << i;
    // The total base has no figure in the tables; it has to equal the sum of the three bases just
    // checked.
    ASSERT_EQ(p->GetRE_EPF(), e[0] + e[1] + e[2]);
    // Listed in the order of the stage figures 4 to 11. The employee's contribution is part of the
    // gross deduction, the employer's is not: 550.00 and 600.00 on wages of 5000.00 leave a net
    // pay of 4450.00.
    const Currency rest[] = { p->GetEPF_Employee()->GetValue(), p->GetEPF_Employee_Normal()->GetValue(), p->GetEPF_Employee_Bonus()->GetValue(),
        p->GetEPF_Employee_Director()->GetValue(), p->GetEPF_Employer()->GetValue(), p->GetGrossPay(), p->GetGrossDeduct(), p->GetNetPay() };
    // The three bases come first in the list, hence i + 3 for the index and i + 4 for a figure
    // number counted from 1.
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(rest[i], e[size_t(i + 3)]) << "figure " << i + 4;
}

class TTest_MY_EPF : public ::testing::Test {
public:
    void Test(const TEPFCase& c);
};

// One payroll goes through all stages of a case: flags are switched, the two visitors run, the
// figures are compared. Since nothing is rebuilt in between, the test also shows that a visit
// replaces the contribution of the previous one.
void TTest_MY_EPF::Test(const TEPFCase& c)
{
    // The bonus and director bases are read through the 2008 interface, so the general payroll is
    // cast to it once here.
    const IMY_Payroll_2008Ptr payroll = IntfCast<IMY_Payroll_2008>(NewEPFPayroll(c));
    // An extra look at a payroll without items, done in this one case. It is found by its name, so
    // the text must agree with the row in the table.
    if (c.Name == "Test_EPF_Amount_Case1") {
        ASSERT_EQ(payroll->GetGrossPay(), 0_cur);
        ASSERT_EQ(payroll->GetGrossDeduct(), 0_cur);
        ASSERT_EQ(payroll->GetNetPay(), 0_cur);
    }
    const auto items = AddSet(payroll, c.Set);
    // The same two visitors serve every stage and so must not carry anything over from one visit
    // to the next.
    const auto employee = std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2008>();
    const auto employer = std::make_shared<TVisitor_MY_Payroll_EmployerEPF>();
    const TSetFlag epf = [](const IMY_PayrollItemAttributesPtr& a, bool on) { a->SetContribToEPF(on); };
    // A new payroll has no EPF, whatever flags its items carry.
    if (c.Set.size() > 2)
        Switch(items, c.Switched, c.Stages.front().On, epf);
    // Both are read before a visitor has run: the contributions arise from the visit and not from
    // adding or flagging items.
    ASSERT_EQ(ValueOfItem(payroll->GetEPF_Employee()), 0_cur);
    ASSERT_EQ(ValueOfItem(payroll->GetEPF_Employer()), 0_cur);
    for (size_t s = 0; s < c.Stages.size(); ++s) {
        // Adds the stage to each message, counted from 1 like the rows of a case.
        SCOPED_TRACE("stage " + std::to_string(s + 1));
        const TStage& stage = c.Stages[s];
        // A stage that is not a repeat sets all switched flags anew, including the first one,
        // where larger sets were already flagged above.
        if (!stage.Repeat)
            Switch(items, c.Switched, stage.On, epf);
        // Both visits are needed for a full comparison, as each fills in one side's contribution.
        payroll->Accept(employee);
        payroll->Accept(employer);
        CheckValue(payroll, stage.Expected);
    }
}

// Stands before the case table because the table copies the set and its size while it is
// initialised.
const TItemSet SetB { { TPI::Wages, 5000_cur }, { TPI::Bonus, 2000_cur } };

// The figures agree with a base raised to the next 20.00 (the next 100.00 above 5000.00) and a
// result rounded up: 758.14 becomes 760.00, x 11 % = 83.60, so 84.00. The total is worked out on
// the whole base, so the parts need not add up to it: in Percent_Case4, stage 2, 535.00 + 33.00 =
// 568.00, but the total is 572.00. A fixed 505.00 goes wholly to the normal part, even when only
// the bonus is flagged, and falls to zero when the base is zero.
const TEPFCase kMY_EPFCases[] = {
    { "Test_EPF_Percent_Case1", Percent11, Percent12, SetA, AllOf(SetA),
        { { { 0 }, { 5000_cur, 0_cur, 0_cur, 550_cur, 550_cur, 0_cur, 0_cur, 600_cur, 5000_cur, 550_cur, 4450_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 5000_cur, 0_cur, 5000_cur } } } },
    { "Test_EPF_Percent_Case2", Percent11, Percent12, SetB, AllOf(SetB),
        { { { 0, 1 }, { 5000_cur, 2000_cur, 0_cur, 770_cur, 550_cur, 220_cur, 0_cur, 840_cur, 7000_cur, 770_cur, 6230_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 7000_cur, 0_cur, 7000_cur } },
            { { 0 }, { 5000_cur, 0_cur, 0_cur, 550_cur, 550_cur, 0_cur, 0_cur, 600_cur, 7000_cur, 550_cur, 6450_cur } },
            { { 1 }, { 0_cur, 2000_cur, 0_cur, 220_cur, 0_cur, 220_cur, 0_cur, 240_cur, 7000_cur, 220_cur, 6780_cur } },
            { {}, { 0_cur, 2000_cur, 0_cur, 220_cur, 0_cur, 220_cur, 0_cur, 240_cur, 7000_cur, 220_cur, 6780_cur }, true } } },
    { "Test_EPF_Percent_Case3", Percent11, Percent12, SetC, AllOf(SetC),
        { { { 0, 1, 2, 3, 4, 5 }, { 5915.14_cur, 2000_cur, 300_cur, 913_cur, 660_cur, 220_cur, 33_cur, 996_cur, 8215.14_cur, 913_cur, 7302.14_cur } },
            { { 0, 3, 5 }, { 5157_cur, 0_cur, 300_cur, 605_cur, 572_cur, 0_cur, 33_cur, 660_cur, 8215.14_cur, 605_cur, 7610.14_cur } },
            { { 1, 2, 4 }, { 758.14_cur, 2000_cur, 0_cur, 304_cur, 84_cur, 220_cur, 0_cur, 332_cur, 8215.14_cur, 304_cur, 7911.14_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 8215.14_cur, 0_cur, 8215.14_cur } } } },
    { "Test_EPF_Percent_Case4", Percent11, Percent12, SetD, AllOf(SetD),
        { { { 0, 1, 2, 3, 4, 5 }, { 5601.14_cur, 2000_cur, 300_cur, 880_cur, 627_cur, 220_cur, 33_cur, 960_cur, 8058.14_cur, 1037_cur, 7021.14_cur } },
            { { 0, 3, 5 }, { 4843_cur, 0_cur, 300_cur, 572_cur, 535_cur, 0_cur, 33_cur, 624_cur, 8058.14_cur, 729_cur, 7329.14_cur } },
            { { 1, 2, 4 }, { 758.14_cur, 2000_cur, 0_cur, 304_cur, 84_cur, 220_cur, 0_cur, 332_cur, 8058.14_cur, 461_cur, 7597.14_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 8058.14_cur, 157_cur, 7901.14_cur } } } },
    { "Test_EPF_Percent_Case5", Percent11, Percent12, SetE, SwitchedE,
        { { SwitchedE, { 2936.14_cur, 850_cur, 300_cur, 451_cur, 324_cur, 95_cur, 33_cur, 492_cur, 4243.14_cur, 1280_cur, 2963.14_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 4243.14_cur, 829_cur, 3414.14_cur } },
            { { 0, 4, 10, 12 }, { 2205.64_cur, 850_cur, 300_cur, 370_cur, 245_cur, 95_cur, 33_cur, 404_cur, 4243.14_cur, 1199_cur, 3044.14_cur } },
            { { 0, 2, 9 }, { 2175_cur, 0_cur, 0_cur, 240_cur, 240_cur, 0_cur, 0_cur, 262_cur, 4243.14_cur, 1069_cur, 3174.14_cur } } } },
    { "Test_EPF_Amount_Case1", Amount505, Amount568, SetA, AllOf(SetA),
        { { { 0 }, { 5000_cur, 0_cur, 0_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 5000_cur, 505_cur, 4495_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 5000_cur, 0_cur, 5000_cur } } } },
    { "Test_EPF_Amount_Case2", Amount505, Amount568, SetB, AllOf(SetB),
        { { { 0, 1 }, { 5000_cur, 2000_cur, 0_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 7000_cur, 505_cur, 6495_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 7000_cur, 0_cur, 7000_cur } },
            { { 0 }, { 5000_cur, 0_cur, 0_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 7000_cur, 505_cur, 6495_cur } },
            { { 1 }, { 0_cur, 2000_cur, 0_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 7000_cur, 505_cur, 6495_cur } },
            { {}, { 0_cur, 2000_cur, 0_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 7000_cur, 505_cur, 6495_cur }, true } } },
    { "Test_EPF_Amount_Case3", Amount505, Amount568, SetC, AllOf(SetC),
        { { { 0, 1, 2, 3, 4, 5 }, { 5915.14_cur, 2000_cur, 300_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 8215.14_cur, 505_cur, 7710.14_cur } },
            { { 0, 3, 5 }, { 5157_cur, 0_cur, 300_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 8215.14_cur, 505_cur, 7710.14_cur } },
            { { 1, 2, 4 }, { 758.14_cur, 2000_cur, 0_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 8215.14_cur, 505_cur, 7710.14_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 8215.14_cur, 0_cur, 8215.14_cur } } } },
    { "Test_EPF_Amount_Case4", Amount505, Amount568, SetD, AllOf(SetD),
        { { { 0, 1, 2, 3, 4, 5 }, { 5601.14_cur, 2000_cur, 300_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 8058.14_cur, 662_cur, 7396.14_cur } },
            { { 0, 3, 5 }, { 4843_cur, 0_cur, 300_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 8058.14_cur, 662_cur, 7396.14_cur } },
            { { 1, 2, 4 }, { 758.14_cur, 2000_cur, 0_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 8058.14_cur, 662_cur, 7396.14_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 8058.14_cur, 157_cur, 7901.14_cur } } } },
    { "Test_EPF_Amount_Case5", Amount505, Amount568, SetE, SwitchedE,
        { { SwitchedE, { 2936.14_cur, 850_cur, 300_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 4243.14_cur, 1334_cur, 2909.14_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 4243.14_cur, 829_cur, 3414.14_cur } },
            { { 0, 4, 10, 12 }, { 2205.64_cur, 850_cur, 300_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 4243.14_cur, 1334_cur, 2909.14_cur } },
            { { 0, 2, 9 }, { 2175_cur, 0_cur, 0_cur, 505_cur, 505_cur, 0_cur, 0_cur, 568_cur, 4243.14_cur, 1334_cur, 2909.14_cur } } } },
};
// Rows with percentages and rows with fixed amounts run through the same method; the rate
// functions in the row make the difference.
const bool kMY_EPFCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2008", "TTest_MY_EPF", "Test", kMY_EPFCases, &TTest_MY_EPF::Test);

// Set F: wages 5000.00 (never switched), commission 550.00 on, a deduction
// of 550.00 on or off: a flagged deduction cancels the flagged commission.
struct TContribAmountCase {
    // The name of the registered test, one for each combination of rate form and flag.
    std::string Name;
    IValuePtr (*EmployeeRate)();
    IValuePtr (*EmployerRate)();
    // The one flag that changes between the cases; the commission is flagged in all of them.
    bool DeductionOn;
    // Expected: the normal base, then the employee's and the employer's contribution.
    Currency Normal, EE, ER;
};

// Separate from TTest_MY_EPF because it needs three figures and a single visit, not a series of
// stages.
class TTest_MY_EPF_GetContribEPFAmount : public ::testing::Test {
public:
    void Test(const TContribAmountCase& c);
};

// Sets up the payroll as NewEPFPayroll does, from the fields of its own case type, then flags two
// of the three items and visits once.
void TTest_MY_EPF_GetContribEPFAmount::Test(const TContribAmountCase& c)
{
    const auto frequency = TMY_PayrollFrequencyItem::New();
    frequency->GetUTDContrib()->SetValue(100_cur);
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetEmployeeEPFRate(c.EmployeeRate());
    attribute->SetEmployerEPFRate(c.EmployerRate());
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, attribute, frequency);
    const auto items = AddSet(payroll, { { TPI::Wages, 5000_cur }, { TPI::Commission, 550_cur }, { TPI::Deduction, 550_cur } });
    // The wages at index 0 are left as created and stay out of the base, which is therefore 550.00
    // and not 5550.00 with the deduction off.
    AttributesOf(items[1])->SetContribToEPF(true);
    AttributesOf(items[2])->SetContribToEPF(c.DeductionOn);
    // The flags have to be final before this point, since no later visit would pick up a change.
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2008>());
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_EmployerEPF>());
    EXPECT_EQ(payroll->GetRE_Normal_EPF(), c.Normal);
    EXPECT_EQ(payroll->GetEPF_Employee()->GetValue(), c.EE);
    EXPECT_EQ(payroll->GetEPF_Employer()->GetValue(), c.ER);
}

IValuePtr Amount450() { return TValueCurrency::New(450_cur); }
IValuePtr Amount510() { return TValueCurrency::New(510_cur); }
IValuePtr Amount550() { return TValueCurrency::New(550_cur); }

// With the deduction on, 550.00 - 550.00 leaves no base, so even the fixed amounts of 450.00 and
// 510.00 are not charged. With it off, 550.00 counts as 560.00: 61.60 gives 62.00 at 11 % and
// 67.20 gives 68.00 at 12 %.
const TContribAmountCase kMY_EPF_GetContribEPFAmountCases[] = {
    { "Test_GetContribEPFAmount_Case1", Percent11, Percent12, true, 0_cur, 0_cur, 0_cur },
    { "Test_GetContribEPFAmount_Case2", Percent11, Percent12, false, 550_cur, 62_cur, 68_cur },
    { "Test_GetContribEPFAmount_Case3", Amount450, Amount510, true, 0_cur, 0_cur, 0_cur },
    { "Test_GetContribEPFAmount_Case4", Amount450, Amount550, false, 550_cur, 450_cur, 550_cur },
};
const bool kMY_EPF_GetContribEPFAmountCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2008", "TTest_MY_EPF_GetContribEPFAmount", "Test", kMY_EPF_GetContribEPFAmountCases,
        &TTest_MY_EPF_GetContribEPFAmount::Test);

// ---- SOCSO ----

struct TSOCSOCase {
    std::string Name;
    // 1 or 2, as in the calculator's table: in category 2 the employee pays nothing.
    int Category;
    TItemSet Set;
    // Six figures a stage, against eleven in the EPF cases, because SOCSO has a single base in
    // which bonuses and director's fees count as well.
    std::vector<TStage> Stages; // expected: wage, EE, ER, gross, deduct, net
};

// Covers the way from the flagged items to the contribution; the amounts of the wage classes
// themselves are tested with the calculator.
class TTest_MY_SOCSO : public ::testing::Test {
public:
    void Test(const TSOCSOCase& c);
};

// Follows the EPF test: one payroll and one pair of visitors for all stages, with the flags
// switched in between.
void TTest_MY_SOCSO::Test(const TSOCSOCase& c)
{
    const auto frequency = TMY_PayrollFrequencyItem::New();
    // This period gets its pay year, which is then also the year handed to the factory, so the two
    // cannot differ.
    frequency->SetPayrollYear(2008);
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetSOCSOCategory(c.Category);
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(frequency->GetPayrollYear(), attribute, frequency);
    const auto items = AddSet(payroll, c.Set);
    // The one point where the stages differ from the EPF ones: Switch is given the SOCSO flag.
    const TSetFlag socso = [](const IMY_PayrollItemAttributesPtr& a, bool on) { a->SetContribToSOCSO(on); };
    const std::vector<int> all = AllOf(c.Set);
    const bool flagsFirst = c.Set.size() > 2; // cases 3 and 4
    if (flagsFirst)
        Switch(items, all, c.Stages.front().On, socso);
    // As with EPF, no contribution exists before the first visit, even for the larger sets, which
    // are already flagged here.
    ASSERT_EQ(payroll->GetSOCSO_Employee()->GetValue(), 0_cur);
    ASSERT_EQ(payroll->GetSOCSO_Employer()->GetValue(), 0_cur);
    const auto employee = std::make_shared<TVisitor_MY_Payroll_EmployeeSOCSO>();
    const auto employer = std::make_shared<TVisitor_MY_Payroll_EmployerSOCSO>();
    for (size_t s = 0; s < c.Stages.size(); ++s) {
        SCOPED_TRACE("step " + std::to_string(s + 1));
        const TStage& stage = c.Stages[s];
        // All items of a set are switched; no SOCSO case keeps some of them fixed.
        if (!stage.Repeat)
            Switch(items, all, stage.On, socso);
        payroll->Accept(employee);
        payroll->Accept(employer);
        // Read after both visits, in the order of the stage's figures. Gross pay and the
        // employee's share of the deduction come from the payroll, so the test also covers how the
        // contribution reaches the net pay.
        const Currency actual[] = { payroll->GetRE_Wages_SOCSO(), payroll->GetSOCSO_Employee()->GetValue(), payroll->GetSOCSO_Employer()->GetValue(),
            payroll->GetGrossPay(), payroll->GetGrossDeduct(), payroll->GetNetPay() };
        // These checks stand in the test method itself, so a failure ends the case and its later
        // stages are not run.
        ASSERT_EQ(stage.Expected.size(), 6u);
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(actual[i], stage.Expected[size_t(i)]) << "figure " << i + 1;
    }
}

// Chosen so that the parts and the whole fall into different wage classes: 800.00, 232.00 and
// together 1032.00.
const TItemSet SocsoSetB { { TPI::Wages, 800_cur }, { TPI::Bonus, 232_cur } };
// All six items together give 2615.14, in the class from 2600.01 to 2700.00.
const TItemSet SocsoSetC { { TPI::Wages, 1000_cur }, { TPI::Bonus, 400_cur }, { TPI::Commission, 552.50_cur }, { TPI::Director, 300_cur },
    { TPI::Overtime, 205.64_cur }, { TPI::PaidLeave, 157_cur } };
// The unpaid leave is taken off the SOCSO wage: 2458.14 - 157.00 = 2301.14, just above the limit
// of 2300.00 and thus in the next class.
const TItemSet SocsoSetD { { TPI::Wages, 1000_cur }, { TPI::Bonus, 400_cur }, { TPI::Commission, 552.50_cur }, { TPI::Director, 300_cur },
    { TPI::Overtime, 205.64_cur }, { TPI::UnpaidLeave, 157_cur } };

// The base is summed first and then looked up once: 1032.00 gives the employee 5.25, whereas
// 800.00 and 232.00 looked up apart would give 3.75 + 1.25 = 5.00. In Category1_Case4 the
// deduction is 157.00 + 11.75 = 168.75. The category 2 rows repeat the sets: the employee pays
// nothing and the employer's 18.35 becomes 13.10.
const TSOCSOCase kMY_SOCSOCases[] = {
    { "Test_SOCSO_Category1_Case1", 1, SetA,
        { { { 0 }, { 5000_cur, 14.75_cur, 51.65_cur, 5000_cur, 14.75_cur, 4985.25_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 5000_cur, 0_cur, 5000_cur } } } },
    { "Test_SOCSO_Category1_Case2", 1, SocsoSetB,
        { { { 0, 1 }, { 1032_cur, 5.25_cur, 18.35_cur, 1032_cur, 5.25_cur, 1026.75_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 1032_cur, 0_cur, 1032_cur } },
            { { 0 }, { 800_cur, 3.75_cur, 13.15_cur, 1032_cur, 3.75_cur, 1028.25_cur } },
            { { 1 }, { 232_cur, 1.25_cur, 4.35_cur, 1032_cur, 1.25_cur, 1030.75_cur } },
            { {}, { 232_cur, 1.25_cur, 4.35_cur, 1032_cur, 1.25_cur, 1030.75_cur }, true } } },
    { "Test_SOCSO_Category1_Case3", 1, SocsoSetC,
        { { { 0, 1, 2, 3, 4, 5 }, { 2615.14_cur, 13.25_cur, 46.35_cur, 2615.14_cur, 13.25_cur, 2601.89_cur } },
            { { 0, 3, 5 }, { 1457_cur, 7.25_cur, 25.35_cur, 2615.14_cur, 7.25_cur, 2607.89_cur } },
            { { 1, 2, 4 }, { 1158.14_cur, 5.75_cur, 20.15_cur, 2615.14_cur, 5.75_cur, 2609.39_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 2615.14_cur, 0_cur, 2615.14_cur } } } },
    { "Test_SOCSO_Category1_Case4", 1, SocsoSetD,
        { { { 0, 1, 2, 3, 4, 5 }, { 2301.14_cur, 11.75_cur, 41.15_cur, 2458.14_cur, 168.75_cur, 2289.39_cur } },
            { { 0, 3, 5 }, { 1143_cur, 5.75_cur, 20.15_cur, 2458.14_cur, 162.75_cur, 2295.39_cur } },
            { { 1, 2, 4 }, { 1158.14_cur, 5.75_cur, 20.15_cur, 2458.14_cur, 162.75_cur, 2295.39_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 2458.14_cur, 157_cur, 2301.14_cur } } } },
    { "Test_SOCSO_Category2_Case1", 2, SetA,
        { { { 0 }, { 5000_cur, 0_cur, 36.90_cur, 5000_cur, 0_cur, 5000_cur } }, { {}, { 0_cur, 0_cur, 0_cur, 5000_cur, 0_cur, 5000_cur } } } },
    { "Test_SOCSO_Category2_Case2", 2, SocsoSetB,
        { { { 0, 1 }, { 1032_cur, 0_cur, 13.10_cur, 1032_cur, 0_cur, 1032_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 1032_cur, 0_cur, 1032_cur } },
            { { 0 }, { 800_cur, 0_cur, 9.40_cur, 1032_cur, 0_cur, 1032_cur } },
            { { 1 }, { 232_cur, 0_cur, 3.10_cur, 1032_cur, 0_cur, 1032_cur } },
            { {}, { 232_cur, 0_cur, 3.10_cur, 1032_cur, 0_cur, 1032_cur }, true } } },
    { "Test_SOCSO_Category2_Case3", 2, SocsoSetC,
        { { { 0, 1, 2, 3, 4, 5 }, { 2615.14_cur, 0_cur, 33.10_cur, 2615.14_cur, 0_cur, 2615.14_cur } },
            { { 0, 3, 5 }, { 1457_cur, 0_cur, 18.10_cur, 2615.14_cur, 0_cur, 2615.14_cur } },
            { { 1, 2, 4 }, { 1158.14_cur, 0_cur, 14.40_cur, 2615.14_cur, 0_cur, 2615.14_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 2615.14_cur, 0_cur, 2615.14_cur } } } },
    { "Test_SOCSO_Category2_Case4", 2, SocsoSetD,
        { { { 0, 1, 2, 3, 4, 5 }, { 2301.14_cur, 0_cur, 29.40_cur, 2458.14_cur, 157_cur, 2301.14_cur } },
            { { 0, 3, 5 }, { 1143_cur, 0_cur, 14.40_cur, 2458.14_cur, 157_cur, 2301.14_cur } },
            { { 1, 2, 4 }, { 1158.14_cur, 0_cur, 14.40_cur, 2458.14_cur, 157_cur, 2301.14_cur } },
            { {}, { 0_cur, 0_cur, 0_cur, 2458.14_cur, 157_cur, 2301.14_cur } } } },
};
// Both categories are registered together, the category being a field of the row.
const bool kMY_SOCSOCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2008", "TTest_MY_SOCSO", "Test", kMY_SOCSOCases, &TTest_MY_SOCSO::Test);

// ---- TTest_MY_PCB: the normal PCB of a typed-in 2008 payroll ----
//
// The schedule visitor of a run that is not the month-end run prices the
// employee's fixed monthly data and takes the run's up-to-date percentage;
// the month-end visitor prices the run's normal remuneration (bonuses
// apart). The EPF relief is the 2008 table's 11 % of the EPF base, at most
// 500.00; category and children come from the tax-category code alone.

struct TPCBItem {
    // Kind and value make the item; the bits then say which bases it counts for.
    TPI Kind;
    Currency Value;
    // Passed to SetContribAttr. In the results, an item with 1 raises the EPF but not the PCB
    // remuneration, one with 4 does the opposite, and one with 5 enters both.
    int Bits;
};

// Steps build on each other: the items of earlier steps stay in the payroll, so the expected
// figures are those of the whole run so far.
struct TPCBStep {
    std::vector<TPCBItem> Items; // appended before the step
    // Selects the visitor: true for the month-end one, false for the schedule one.
    bool MonthEnd;
    // Normal PCB remuneration, normal PCB, gross pay, gross deduction, net pay.
    Currency Remuneration, PCB, Gross, Deduct, Net;
};

// The employee's data, followed by the steps of the run. The fixed entries belong to the employee
// and are not run items; what is to be paid in the run is listed in the steps.
struct TPCBCase {
    std::string Name;
    // The up-to-date percentage: 100.00 charges the full PCB of a schedule run, 30.00 three tenths
    // of it.
    Currency UTD;
    // Category and number of children are encoded here. Category2_Set3 gives "C2.KA2" together
    // with no children and the status "S", so the code and the other fields need not agree.
    const char* TaxCategory;
    Currency Children;
    const char* MaritalStatus;
    bool WifeWorking;
    // Without a value the wages of the attribute are left as they were created.
    std::optional<std::pair<Currency, int>> FixedWages; // value, bits
    // A list that is not empty also marks the case as one of sets 1, which Test uses for an extra
    // check.
    std::vector<std::pair<Currency, int>> FixedAllowances; // sets 1: coded "A1", "A2"
    std::optional<Currency> FixedDeduction;              // sets 1: coded "D1"
    // Sets 3: the first step's items are also the employee's fixed allowances.
    bool RunItemsAreFixed;
    // Run in order on one payroll.
    std::vector<TPCBStep> Steps;
};

// Overload for the PCB steps, chosen by its parameter types. It stops at the first wrong figure
// and returns to the test, which goes on with the next step.
void CheckValue(const IMY_PayrollPtr& p, const TPCBStep& e)
{
    ASSERT_EQ(p->GetRE_Normal_PCB(), e.Remuneration);
    ASSERT_EQ(p->GetPCB_Normal()->GetValue(), e.PCB);
    ASSERT_EQ(p->GetGrossPay(), e.Gross);
    ASSERT_EQ(p->GetGrossDeduct(), e.Deduct);
    ASSERT_EQ(p->GetNetPay(), e.Net);
}

class TTest_MY_PCB : public ::testing::Test {
public:
    void Test(const TPCBCase& c);
};

// Fills in the employee first, then makes the payroll, then appends and visits step by step. The
// expected values thus cover both sources: the fixed data for a schedule run and the run's own
// items at month-end.
void TTest_MY_PCB::Test(const TPCBCase& c)
{
    // Pay year and month stay 0: the loader serves year 0 by the 2008 rules.
    const auto frequency = TMY_PayrollFrequencyItem::New();
    // Taken from the case, while the EPF tests use a constant 100.00: here the percentage changes
    // the result.
    frequency->GetUTDContrib()->SetValue(c.UTD);
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetChildren(c.Children);
    attribute->SetEmployeeEPFRate(TValuePercent::New(11_cur));
    attribute->SetGender(QStringLiteral("M"));
    attribute->SetWifeWorking(c.WifeWorking);
    attribute->SetMaritalStatus(QString::fromLatin1(c.MaritalStatus));
    // The attribute already holds a wages item, so its value and bits are set in place and no new
    // item is made.
    if (c.FixedWages) {
        attribute->GetWages()->SetValue(c.FixedWages->first);
        AttributesOf(attribute->GetWages())->SetContribAttr(c.FixedWages->second);
    }
    attribute->SetTaxCategory(QString::fromLatin1(c.TaxCategory));
    // Remembered under a name because the check after the payroll is made depends on it.
    const bool set1 = !c.FixedAllowances.empty();
    for (size_t i = 0; i < c.FixedAllowances.size(); ++i) {
        auto allowance = std::make_shared<TPI_Allowance>(c.FixedAllowances[i].first);
        AttributesOf(allowance)->SetContribAttr(c.FixedAllowances[i].second);
        // The codes count from 1, so index 0 becomes "A1". The run items of the steps get no code.
        allowance->SetCode(QStringLiteral("A%1").arg(i + 1));
        attribute->GetFixedAllowance()->Add(allowance);
    }
    // Gets a code but no contribution bits, unlike the fixed allowances above.
    if (c.FixedDeduction) {
        auto deduction = std::make_shared<TPI_Deduction>(*c.FixedDeduction);
        deduction->SetCode(QStringLiteral("D1"));
        attribute->GetFixedDeduction()->Add(deduction);
    }
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, attribute, frequency);
    // The fixed data alone must not produce a PCB; it takes a visit to do so.
    if (set1) {
        ASSERT_EQ(payroll->GetPCB_Normal()->GetValue(), 0_cur);
    }
    for (size_t s = 0; s < c.Steps.size(); ++s) {
        SCOPED_TRACE("step " + std::to_string(s + 1));
        const TPCBStep& step = c.Steps[s];
        // Appends to what the earlier steps added; nothing is removed between the steps.
        for (const TPCBItem& i : step.Items) {
            const IPayrollItemPtr item = NewPI(i.Kind, i.Value);
            // The bits are set only on an item that has attributes, so the test does not rely on
            // every kind having them.
            if (item->GetAttributes())
                AttributesOf(item)->SetContribAttr(i.Bits);
            payroll->GetPayrollItems()->Add(item);
            // The same object goes into both lists, not a copy, so value and bits agree. Later
            // steps add nothing to the fixed allowances.
            if (c.RunItemsAreFixed && s == 0)
                attribute->GetFixedAllowance()->Add(item);
        }
        // Repeated in each step because new items can raise the EPF: in Category1_Set1 the bonus
        // of 3000.00 lifts the gross deduction from 543.00 to 873.00, which is 11 % of it.
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2008>());
        // Each step creates a new visitor, so a switch from the schedule to the month-end
        // calculation takes nothing along from the step before.
        if (step.MonthEnd)
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_PCB_ScheduleTable_MonthEnd>(true));
        else
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_PCB_ScheduleTable>(true));
        CheckValue(payroll, step);
    }
}

// Names for the flag in the table rows, where a bare true or false would say little.
constexpr bool Schedule = false, MonthEnd = true;

const TPCBCase kMY_PCBCases[] = {
    { "Test_PCB_Category1_Set1", 100_cur, "C1", 0_cur, "S", false, std::pair { 2500_cur, 0 }, { { 300_cur, 1 }, { 500_cur, 1 } }, 180_cur,
        false,
        { { { { TPI::Wages, 2500_cur, 5 }, { TPI::Allowance, 300_cur, 1 }, { TPI::Allowance, 500_cur, 1 }, { TPI::Deduction, 180_cur, 0 } }, Schedule,
              2500_cur, 0_cur, 3300_cur, 543_cur, 2757_cur },
            { { { TPI::Bonus, 3000_cur, 5 } }, MonthEnd, 2500_cur, 0_cur, 6300_cur, 873_cur, 5427_cur },
            { { { TPI::Allowance, 385.77_cur, 4 } }, MonthEnd, 2885.77_cur, 0_cur, 6685.77_cur, 873_cur, 5812.77_cur } } },
    { "Test_PCB_Category1_Set2", 100_cur, "C1", 0_cur, "S", false, std::nullopt, {}, std::nullopt, false,
        { { { { TPI::Allowance, 500_cur, 5 }, { TPI::Allowance, 2700_cur, 4 } }, MonthEnd, 3200_cur, 51_cur, 3200_cur, 106_cur, 3094_cur } } },
    { "Test_PCB_Category1_Set3", 30_cur, "C1", 0_cur, "S", false, std::pair { 4500_cur, 1 }, {}, std::nullopt, true,
        { { { { TPI::Allowance, 500_cur, 5 }, { TPI::Allowance, 2700_cur, 4 } }, Schedule, 3200_cur, 7.80_cur, 3200_cur, 62.80_cur, 3137.20_cur } } },
    { "Test_PCB_Category2_Set1", 100_cur, "C2.KA2", 2_cur, "M", false, std::pair { 4000_cur, 5 }, { { 1200_cur, 1 }, { 500_cur, 1 } },
        200_cur, false,
        { { { { TPI::Wages, 4000_cur, 5 }, { TPI::Allowance, 1200_cur, 1 }, { TPI::Allowance, 500_cur, 1 }, { TPI::Deduction, 200_cur, 0 } },
              Schedule, 4000_cur, 24_cur, 5700_cur, 851_cur, 4849_cur },
            { { { TPI::Bonus, 9000_cur, 5 } }, MonthEnd, 4000_cur, 24_cur, 14700_cur, 1841_cur, 12859_cur },
            { { { TPI::Allowance, 1199.91_cur, 5 } }, MonthEnd, 5199.91_cur, 169_cur, 15899.91_cur, 2118_cur, 13781.91_cur } } },
    { "Test_PCB_Category2_Set2", 100_cur, "C2.KA2", 2_cur, "M", false, std::nullopt, {}, std::nullopt, false,
        { { { { TPI::Allowance, 1200_cur, 5 }, { TPI::Allowance, 3650_cur, 4 } }, MonthEnd, 4850_cur, 175_cur, 4850_cur, 307_cur, 4543_cur } } },
    { "Test_PCB_Category2_Set3", 30_cur, "C2.KA2", 0_cur, "S", false, std::pair { 4500_cur, 1 }, {}, std::nullopt, true,
        { { { { TPI::Allowance, 500_cur, 5 }, { TPI::Allowance, 5000_cur, 4 } }, Schedule, 5500_cur, 60.30_cur, 5500_cur, 115.30_cur, 5384.70_cur } } },
    { "Test_PCB_Category3_Set1", 100_cur, "C3.KA7", 7_cur, "M", true, std::pair { 8500_cur, 5 }, { { 3200_cur, 1 }, { 1100_cur, 1 } },
        550_cur, false,
        { { { { TPI::Wages, 8500_cur, 5 }, { TPI::Allowance, 3200_cur, 1 }, { TPI::Allowance, 1100_cur, 1 }, { TPI::Deduction, 550_cur, 0 } },
              Schedule, 8500_cur, 652_cur, 12800_cur, 2610_cur, 10190_cur },
            { { { TPI::Bonus, 9500_cur, 5 } }, MonthEnd, 8500_cur, 652_cur, 22300_cur, 3655_cur, 18645_cur },
            { { { TPI::Allowance, 3192.11_cur, 4 } }, MonthEnd, 11692.11_cur, 1630_cur, 25492.11_cur, 4633_cur, 20859.11_cur } } },
    { "Test_PCB_Category3_Set2", 100_cur, "C3.KA5", 5_cur, "M", true, std::nullopt, {}, std::nullopt, false,
        { { { { TPI::Allowance, 3100_cur, 5 }, { TPI::Allowance, 5310_cur, 4 } }, MonthEnd, 8410_cur, 703_cur, 8410_cur, 1044_cur, 7366_cur } } },
    { "Test_PCB_Category3_Set3", 30_cur, "C3.KA5", 0_cur, "S", false, std::pair { 4500_cur, 1 }, {}, std::nullopt, true,
        { { { { TPI::Allowance, 500_cur, 5 }, { TPI::Allowance, 5000_cur, 4 } }, Schedule, 5500_cur, 60.30_cur, 5500_cur, 115.30_cur, 5384.70_cur } } },
};
// Comes after the table and the two constants used in it, and adds the last suite of this file.
const bool kMY_PCBCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2008", "TTest_MY_PCB", "Test", kMY_PCBCases, &TTest_MY_PCB::Test);

} // namespace
