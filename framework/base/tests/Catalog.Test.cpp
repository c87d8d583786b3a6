#include <gtest/gtest.h>

#include <algorithm>

#include "Catalog.String.h"
#include "Catalog.h"

namespace {

using TNames = TCatalog<QString, int>;

TEST(Catalog, DuplicateRaisesAndReplacesNothing)
{
    TNames c;
    c.Add(QStringLiteral("Payroll.Frequency.DSM"), 1);
    // The second value differs from the first, so the lookup below would show an overwrite that
    // happened before the exception.
    EXPECT_THROW(c.Add(QStringLiteral("Payroll.Frequency.DSM"), 2), EDuplicateKey);
    EXPECT_EQ(c.GetValue(QStringLiteral("Payroll.Frequency.DSM")), 1);
    EXPECT_EQ(c.Count(), 1);
}

TEST(Catalog, PartlyFailedRegistrationKeepsEarlierEntries)
{
    TNames c;
    // Entries go in one by one: A and B are stored, the second A raises, and C is never reached.
    // Nothing is rolled back, and A keeps 1 rather than 3.
    EXPECT_THROW(c.AddRange({ "A", "B", "A", "C" }, { 1, 2, 3, 4 }), EDuplicateKey);
    EXPECT_TRUE(c.ContainsKey("A"));
    EXPECT_TRUE(c.ContainsKey("B"));
    EXPECT_FALSE(c.ContainsKey("C"));
    EXPECT_EQ(c.GetValue("A"), 1);
}

TEST(Catalog, UnequalListsFailBeforeAddingAnything)
{
    TNames c;
    // The lengths are compared before the first insertion, so unlike a duplicate found midway this
    // failure leaves the catalog empty.
    EXPECT_THROW(c.AddRange({ "A", "B" }, { 1 }), EAssertionFailed);
    EXPECT_EQ(c.Count(), 0);
}

TEST(Catalog, NamesAreExactText)
{
    TNames c;
    c.Add(QStringLiteral("Payroll.Frequency.DSM"), 1);
    int v = 0;
    // Neither letter case nor surrounding blanks are normalized; a caller has to pass the name
    // exactly as it was registered.
    EXPECT_FALSE(c.TryGetValue(QStringLiteral("payroll.frequency.dsm"), v));
    EXPECT_FALSE(c.TryGetValue(QStringLiteral(" Payroll.Frequency.DSM"), v));
    EXPECT_TRUE(c.TryGetValue(QStringLiteral("Payroll.Frequency.DSM"), v));
    EXPECT_EQ(v, 1);
}

TEST(Catalog, RemovalAndLookups)
{
    TNames c;
    // B and C share the value 2 on purpose: B is removed by name, and C is left for the removal by
    // value further down.
    c.AddRange({ "A", "B", "C" }, { 1, 2, 2 });
    c.RemoveRange({ "B", "Never", "B" }); // absent names are ignored
    EXPECT_FALSE(c.ContainsKey("B"));
    EXPECT_EQ(c.Count(), 2);
    c.Remove("Never");
    EXPECT_THROW(c.GetValue("B"), EKeyNotFound);
    EXPECT_THROW(c.Replace("B", 5), EKeyNotFound);
    EXPECT_FALSE(c.ContainsKey("B")); // Replace never adds
    c.Replace("A", 7);
    EXPECT_EQ(c.GetValue("A"), 7);
    // At this point the catalog holds A=7 and C=2, so removing the value 2 takes C and leaves one
    // entry.
    c.RemoveValue(2);
    EXPECT_EQ(c.Count(), 1);
    c.RemoveValue(99);
    EXPECT_EQ(c.Count(), 1);

    auto keys = c.Keys();
    EXPECT_EQ(keys, std::vector<QString> { "A" });
}

TEST(Catalog, KeysListEachNameOnce)
{
    TNames c;
    c.AddRange({ "X", "Y", "Z" }, { 1, 2, 3 });
    auto keys = c.Keys();
    // Sorted before comparing, so the test does not depend on the order in which Keys lists the
    // names.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<QString> { "X", "Y", "Z" }));
}

class IAction : public virtual IInterface {
public:
    virtual int Id() const = 0;
};
class IActionFactory : public virtual IInterface {
public:
    virtual std::shared_ptr<IAction> Create() = 0;
};
// Carries only the id its factory was given, which lets a test tell which factory made it.
class TAction : public TInterfacedObject, public virtual IAction {
public:
    explicit TAction(int id) : FId(id) {}
    int Id() const override { return FId; }
    int FId;
};
class TActionFactory : public TInterfacedObject, public virtual IActionFactory {
public:
    explicit TActionFactory(int id) : FId(id) {}
    std::shared_ptr<IAction> Create() override { return std::make_shared<TAction>(FId); }
    int FId;
};

TEST(FactoryCatalog, NewRunsTheFactoryMethodOnTheLookup)
{
    // The catalog hands this function the outcome of the lookup, and the function decides what New
    // returns. It must look at found before using f; here an absent name gives nullptr.
    TFactoryCatalog<IActionFactory, IAction> c([](const std::shared_ptr<IActionFactory>& f, bool found) {
        return found ? f->Create() : nullptr;
    });
    auto f = std::make_shared<TActionFactory>(3);
    // Two names for one factory: the comma inside each string is part of the name and does not
    // separate names.
    c.Register({ "TBF_Employee.gv,TWages.gv", "TBF_Branch.gv,TPF_Payslip.PF" }, f);
    // Asserted rather than expected, since the next line dereferences the result of the same
    // lookup.
    ASSERT_TRUE(c.New("TBF_Branch.gv,TPF_Payslip.PF"));
    EXPECT_EQ(c.New("TBF_Branch.gv,TPF_Payslip.PF")->Id(), 3);
    EXPECT_EQ(c.New("unknown"), nullptr);
    // Starts out non-null so that the check below proves a failed Get resets the variable.
    std::shared_ptr<IActionFactory> out = f;
    EXPECT_FALSE(c.Get("unknown", out));
    EXPECT_EQ(out, nullptr); // cleared first
    EXPECT_THROW(c.Register({ "TBF_Employee.gv,TWages.gv" }, f), EDuplicateKey);
    // The absent name is passed over without an exception, and the factory stays reachable under
    // its second name.
    c.UnRegister({ "TBF_Employee.gv,TWages.gv", "absent" });
    EXPECT_EQ(c.Count(), 1);
}

TEST(CatalogIntf, GetAnswersNothingForAnAbsentName)
{
    auto c = TCatalog_Intf::New();
    auto v = std::make_shared<TAction>(1);
    c->Add("a", v);
    EXPECT_EQ(c->Get("a"), v);
    // An absent name answers a null pointer here, where GetValue of the plain catalog raises
    // EKeyNotFound.
    EXPECT_EQ(c->Get("b"), nullptr);
    EXPECT_THROW(c->Add("a", v), EDuplicateKey);
}

} // namespace

namespace {

// A catalog held by value inside another object and used through its
// interface: the compiler must keep the virtual call.
struct THolder {
    TCatalog<QString, int> Store;
    const ICatalog<QString, int>& Get() const { return Store; }
};

TEST(Catalog, UsableThroughItsInterfaceWhenHeldByValue)
{
    THolder h;
    h.Store.Add("a", 1);
    EXPECT_EQ(h.Get().Count(), 1);
    EXPECT_TRUE(h.Get().ContainsKey("a"));
    auto heap = std::make_unique<THolder>();
    heap->Store.Add("b", 2);
    EXPECT_EQ(heap->Get().GetValue("b"), 2);
}

TEST(CatalogString, PairsInOrderAndTheirTextForm)
{
    TCatalog_String c { { "TA_1", "TD.1234" } };
    c.Add("TA_2", "TD.5678");
    // Unlike TCatalog, this catalog accepts a repeated name and keeps both pairs, so the count
    // below is 3.
    c.Add(TCatalogStringItem { "TA_1", "again" });
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Text(), QStringLiteral("TA_1=TD.1234\nTA_2=TD.5678\nTA_1=again\n"));
    QString v;
    EXPECT_TRUE(c.TryGetValue("TA_1", v));
    // With two pairs named TA_1, the lookup answers the earlier one, not "again".
    EXPECT_EQ(v, QStringLiteral("TD.1234"));
    EXPECT_FALSE(c.TryGetValue("ta_1", v));
    QStringList names;
    c.ForEach([&](const QString& n, const QString&) { names << n; });
    EXPECT_EQ(names, QStringList({ "TA_1", "TA_2", "TA_1" }));
    // Positions run from 0 to 2 for three pairs, so 3 is the first one out of range.
    EXPECT_THROW(c.Get(3), EArgumentOutOfRange);
}

} // namespace
