// Contribution attributes: the bit-set view of ContribAttr, the attribute
// list of an item, and the contribution set with its default visitor.

#include <gtest/gtest.h>

#include "Payroll.Contrib.MY.Visitor.h"
#include "Payroll.Core.MY.h"

namespace {

// The fields follow the bits of ContribAttr from the lowest up: epf is 1, socso 2, pcb 4, ea 8,
// hrdf 16, ot 32, pa 64 and eis 128. The tables below initialise them by position, so a change of
// order here changes what every row means.
struct TFlags {
    bool epf, socso, pcb, ea, hrdf, ot, pa, eis;
};

TFlags FlagsOf(const IPayroll_Contrib_MY& c)
{
    // The order of the getters must match the fields of TFlags, because all are bool and a swap
    // would still compile.
    return { c.GetEPF(), c.GetSOCSO(), c.GetPCB_Normal(), c.GetEA(), c.GetHRDF(), c.GetOT(), c.GetPCB_Additional(), c.GetEIS() };
}

bool operator==(const TFlags& a, const TFlags& b)
{
    return a.epf == b.epf && a.socso == b.socso && a.pcb == b.pcb && a.ea == b.ea && a.hrdf == b.hrdf && a.ot == b.ot && a.pa == b.pa && a.eis == b.eis;
}

TEST(ContribBits, FlagsOfAnInteger)
{
    // 39 is 1 + 2 + 4 + 32, hence epf, socso, pcb and ot. 256 lies above the eight flags and reads
    // as none of them.
    const struct {
        int value;
        TFlags flags;
    } cases[] = {
        { 0, { false, false, false, false, false, false, false, false } },
        { 255, { true, true, true, true, true, true, true, true } },
        { 1, { true, false, false, false, false, false, false, false } },
        { 64, { false, false, false, false, false, false, true, false } },
        { 128, { false, false, false, false, false, false, false, true } },
        { 39, { true, true, true, false, false, true, false, false } },
        { 256, { false, false, false, false, false, false, false, false } },
    };
    for (const auto& c : cases)
        EXPECT_TRUE(FlagsOf(TPayroll_Contrib_MY(c.value)) == c.flags) << c.value;
}

// Setting a flag keeps the bits above 128, as 256 becomes 257. Clearing one keeps only the
// remaining low eight bits, so 257 becomes 0 and not 256. This holds even if the flag was already
// clear: 1026 without OT becomes 2.
TEST(ContribBits, SettingOrsClearingDropsTheHighBits)
{
    const struct {
        int start;
        // A pointer to a member of the interface, so the call reaches the implementation through
        // virtual dispatch.
        void (IPayroll_Contrib_MY::*set)(bool);
        bool value;
        int result;
    } cases[] = {
        { 257, &IPayroll_Contrib_MY::SetEPF, false, 0 },
        { 256, &IPayroll_Contrib_MY::SetEPF, true, 257 },
        { 0, &IPayroll_Contrib_MY::SetPCB_Additional, true, 64 },
        { 255, &IPayroll_Contrib_MY::SetEIS, false, 127 },
        { 0, &IPayroll_Contrib_MY::SetEIS, true, 128 },
        { 1024 + 2, &IPayroll_Contrib_MY::SetSOCSO, true, 1024 + 2 },
        { 1024 + 2, &IPayroll_Contrib_MY::SetOT, false, 2 },
        { 8, &IPayroll_Contrib_MY::SetEA, false, 0 },
        { 0, &IPayroll_Contrib_MY::SetHRDF, true, 16 },
        { 4, &IPayroll_Contrib_MY::SetPCB_Normal, false, 0 },
    };
    for (const auto& c : cases) {
        // A new object for each case, so that no result depends on the row before.
        TPayroll_Contrib_MY bits(c.start);
        (bits.*c.set)(c.value);
        EXPECT_EQ(bits.GetContribValue(), c.result) << c.start;
    }
    TPayroll_Contrib_MY bits(0);
    // The whole value is stored as given, with no mask and no range check, so even -1 is read
    // back.
    bits.SetContribValue(-1);
    EXPECT_EQ(bits.GetContribValue(), -1);
}

// The names cover the bits 1 to 32 only. The two highest flags have their own setters but no name
// here, so PA and EIS are refused like a misspelt name.
TEST(ContribBits, SetValueTakesSixExactNames)
{
    const struct {
        const char* name;
        int bit;
    } names[] = { { "EPF", 1 }, { "SOCSO", 2 }, { "PCB", 4 }, { "EA", 8 }, { "HRDF", 16 }, { "OT", 32 } };
    for (const auto& n : names) {
        TPayroll_Contrib_MY bits(0);
        bits.SetValue(n.name, true);
        EXPECT_EQ(bits.GetContribValue(), n.bit) << n.name;
        bits.SetValue(n.name, false);
        EXPECT_EQ(bits.GetContribValue(), 0) << n.name;
    }
    for (const char* bad : { "pcb", "PA", "EIS", "", "Epf" }) {
        // Starts from 5 so that a refused name can be seen to leave the existing flags untouched.
        TPayroll_Contrib_MY bits(5);
        try {
            bits.SetValue(bad, true);
            // Reached only when no exception came; without it an accepted name would slip through
            // the loop unless it also changed the value.
            ADD_FAILURE() << "accepted " << bad;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Invalid name: %1").arg(QLatin1String(bad)));
        }
        EXPECT_EQ(bits.GetContribValue(), 5);
    }
}

// Callers pass temporary items and go on using the result, so the returned pointer has to keep the
// list alive after its item is gone.
IMY_PayrollItemAttributesPtr AttrsOf(const IPayrollItemPtr& item)
{
    return IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
}

// An item holds one attribute object per kind it knows, and ContribAttr is put together from
// those. Bits for missing kinds are lost on writing: 223 is 255 without overtime (32), 4 is normal
// PCB alone, and 211 is 1 + 2 + 16 + 64 + 128.
TEST(ItemAttributes, ContribAttrReadsBackOnlyTheKindsAnItemHas)
{
    const struct {
        const char* kind;
        IPayrollItemPtr item;
        int count;     // attributes at construction
        int all;       // read back after 255
    } cases[] = {
        { "wages", std::make_shared<TPI_Wages>(1_cur), 8, 255 },
        { "bonus", std::make_shared<TPI_Bonus>(1_cur), 7, 223 },
        { "director", std::make_shared<TPI_Director>(1_cur), 7, 223 },
        { "overtime", std::make_shared<TPI_Overtime>(1_cur), 7, 223 },
        { "commission", std::make_shared<TPI_Commission>(1_cur), 8, 255 },
        { "allowance", std::make_shared<TPI_Allowance>(1_cur), 8, 255 },
        { "borne allowance", std::make_shared<TPI_BorneAllowance>(1_cur), 8, 255 },
        { "deduction", std::make_shared<TPI_Deduction>(1_cur), 8, 255 },
        { "paid leave", std::make_shared<TPI_PaidLeave>(1_cur), 8, 255 },
        { "unpaid leave", std::make_shared<TPI_UnpaidLeave>(1_cur), 8, 255 },
        { "tax benefit", std::make_shared<TPI_Tax_Benefit>(1_cur), 1, 4 },
        { "compensation", std::make_shared<TPI_Compensation>(1_cur), 5, 211 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto a = AttrsOf(c.item);
        // Count is asked of the implementing class, hence the downcast from the interface.
        EXPECT_EQ(std::dynamic_pointer_cast<TMY_PayrollItemAttributes>(a)->Count(), c.count);
        EXPECT_EQ(a->GetContribAttr(), 0);
        a->SetContribAttr(255);
        EXPECT_EQ(a->GetContribAttr(), c.all);
        a->SetContribAttr(0);
        EXPECT_EQ(a->GetContribAttr(), 0);
        // Each bit on its own: kept when the kind exists, dropped otherwise.
        for (int bit = 1; bit <= 128; bit <<= 1) {
            a->SetContribAttr(bit);
            // For a bonus, bit 32 reads back as 32 & 223 = 0, while bit 64 reads back as 64.
            EXPECT_EQ(a->GetContribAttr(), bit & c.all) << bit;
        }
    }
}

// After each setter the whole value is compared and not just the matching getter, so a setter that
// also touched a neighbouring kind would be noticed.
TEST(ItemAttributes, EachSetterReachesItsOwnKind)
{
    auto a = AttrsOf(std::make_shared<TPI_Wages>(1_cur));
    const struct {
        void (IMY_PayrollItemAttributes::*set)(bool);
        bool (IMY_PayrollItemAttributes::*get)() const;
        int bit;
    } kinds[] = {
        { &IMY_PayrollItemAttributes::SetContribToEPF, &IMY_PayrollItemAttributes::GetContribToEPF, 1 },
        { &IMY_PayrollItemAttributes::SetContribToSOCSO, &IMY_PayrollItemAttributes::GetContribToSOCSO, 2 },
        { &IMY_PayrollItemAttributes::SetContribToPCB_Normal, &IMY_PayrollItemAttributes::GetContribToPCB_Normal, 4 },
        { &IMY_PayrollItemAttributes::SetContribToEA, &IMY_PayrollItemAttributes::GetContribToEA, 8 },
        { &IMY_PayrollItemAttributes::SetContribToHRDF, &IMY_PayrollItemAttributes::GetContribToHRDF, 16 },
        { &IMY_PayrollItemAttributes::SetContribToOvertime, &IMY_PayrollItemAttributes::GetContribToOvertime, 32 },
        { &IMY_PayrollItemAttributes::SetContribToPCB_Additional, &IMY_PayrollItemAttributes::GetContribToPCB_Additional, 64 },
        { &IMY_PayrollItemAttributes::SetContribToEIS, &IMY_PayrollItemAttributes::GetContribToEIS, 128 },
    };
    for (const auto& k : kinds) {
        ((*a).*k.set)(true);
        EXPECT_TRUE(((*a).*k.get)());
        EXPECT_EQ(a->GetContribAttr(), k.bit);
        ((*a).*k.set)(false);
        // Clearing brings the shared item back to 0, which the next row relies on.
        EXPECT_EQ(a->GetContribAttr(), 0);
    }
    // A kind the item lacks: setting is ignored, reading is false.
    auto bonus = AttrsOf(std::make_shared<TPI_Bonus>(1_cur));
    bonus->SetContribToOvertime(true);
    EXPECT_FALSE(bonus->GetContribToOvertime());
    // The getter alone cannot tell a missing kind from one that is switched off, as both read
    // false; this query can.
    EXPECT_FALSE(bonus->GetHasOvertime());
}

TEST(ItemAttributes, ContribAttrReplacesEveryFlag)
{
    // Successive values on one wages item: nothing is left from the one before.
    auto a = AttrsOf(std::make_shared<TPI_Wages>(5000_cur));
    // The steps depend on their order. From 31 to 42 (2 + 8 + 32), epf, pcb and hrdf must go off
    // while ot comes on, and from 123 to 128 everything but eis must go off.
    const struct {
        int bits;
        TFlags flags; // epf, socso, pcb, ea, hrdf, ot, pa, eis
    } steps[] = {
        { 1, { true, false, false, false, false, false, false, false } },
        { 3, { true, true, false, false, false, false, false, false } },
        { 5, { true, false, true, false, false, false, false, false } },
        { 15, { true, true, true, true, false, false, false, false } },
        { 31, { true, true, true, true, true, false, false, false } },
        { 42, { false, true, false, true, false, true, false, false } },
        { 63, { true, true, true, true, true, true, false, false } },
        { 123, { true, true, false, true, true, true, true, false } },
        { 128, { false, false, false, false, false, false, false, true } },
    };
    for (const auto& s : steps) {
        a->SetContribAttr(s.bits);
        const TFlags read { a->GetContribToEPF(), a->GetContribToSOCSO(), a->GetContribToPCB_Normal(), a->GetContribToEA(),
            a->GetContribToHRDF(), a->GetContribToOvertime(), a->GetContribToPCB_Additional(), a->GetContribToEIS() };
        EXPECT_TRUE(read == s.flags) << s.bits;
        // Wages have all eight kinds, so each value reads back whole.
        EXPECT_EQ(a->GetContribAttr(), s.bits);
    }
}

namespace {
// Adds nothing to its base; it exists so that an attribute's type can differ from the kind's own
// class.
class TEPFAttributeOfOwnKind : public TPayrollItemAttribute_EPF {};
}

TEST(ItemAttributes, TheFirstAttributeOfAKindAnswersForIt)
{
    // A descendant of a kind's class is of that kind; a later attribute of
    // the same kind is held but never asked.
    const auto a = TMY_PayrollItemAttributes::New();
    const auto first = std::make_shared<TEPFAttributeOfOwnKind>();
    const auto second = std::make_shared<TPayrollItemAttribute_EPF>();
    const auto eis = std::make_shared<TPayrollItemAttribute_EIS>();
    // The order of the Add calls decides which EPF attribute answers, so the derived one goes in
    // first.
    a->Add(first);
    a->Add(eis);
    a->Add(second);
    EXPECT_TRUE(a->GetHasEPF());
    EXPECT_TRUE(a->GetHasEIS());
    EXPECT_FALSE(a->GetHasSOCSO());
    a->SetContribToEPF(true);
    EXPECT_TRUE(first->GetValue());
    // The setter stops at the first attribute of the kind and leaves the later one as it was.
    EXPECT_FALSE(second->GetValue());
    // The attribute object is the state: a change made through it is read back.
    first->SetValue(false);
    second->SetValue(true);
    // The later attribute now holds true, yet the answer is false because the first one is asked.
    EXPECT_FALSE(a->GetContribToEPF());
    eis->SetValue(true);
    // Only the eis bit is there: the true held by the second EPF attribute does not enter the sum
    // either.
    EXPECT_EQ(a->GetContribAttr(), 128);
}

// For these items GetAttributes answers null and not an empty list, so code that walks over mixed
// items has to check before using it.
TEST(ItemAttributes, ItemsWithoutKindsHaveNoList)
{
    // The list type is spelled out because the elements are pointers to different classes and no
    // common type could be deduced.
    for (const IPayrollItemPtr& item : std::initializer_list<IPayrollItemPtr> { std::make_shared<TPI_Claims>(1_cur),
             std::make_shared<TPI_Loan>(1_cur), std::make_shared<TPI_EPF>(1_cur), std::make_shared<TPI_Tax_Deduction>(1_cur) })
        EXPECT_EQ(item->GetAttributes(), nullptr);
}

TEST(ContribSet, NewSetIsEmpty)
{
    const auto set = TMY_PayrollContribSet::New();
    for (const auto& kind : { set->GetWages(), set->GetBonus(), set->GetCommission(), set->GetDirector(), set->GetOvertime(),
             set->GetPaidLeave(), set->GetUnpaidLeave() })
        EXPECT_EQ(kind->GetContribAttr(), 0);
    // A new rate has no value object at all, which differs from a rate of zero; the amounts below
    // do start with a zero.
    EXPECT_EQ(set->GetEmployeeEPFRate()->GetValue(), nullptr);
    EXPECT_EQ(set->GetEmployerEPFRate()->GetValue(), nullptr);
    for (const auto& v : { set->GetWorkingDayPerMonth(), set->GetWorkingHourPerDay(), set->GetOTRate_PO(), set->GetOTRate_PW(),
             set->GetOTRate_RO(), set->GetOTRate_RW1(), set->GetOTRate_RW2(), set->GetOTRate_WO() })
        EXPECT_EQ(v->GetValue(), 0_cur);
    // The six overtime rates are six objects; the set shares them with callers.
    set->GetOTRate_RW1()->SetValue(1.5_cur);
    // Each getter call answers the same object, so the change made through the previous call is
    // visible here.
    EXPECT_EQ(set->GetOTRate_RW1()->GetValue(), 1.5_cur);
    EXPECT_EQ(set->GetOTRate_RW2()->GetValue(), 0_cur);
    // The kinds carry the attribute kinds of their items.
    EXPECT_TRUE(set->GetWages()->GetHasOvertime());
    EXPECT_FALSE(set->GetBonus()->GetHasOvertime());
}

// The expected numbers are sums of the flag bits, and they show which flags the visitor writes and
// which it leaves as they were.
TEST(ContribSet, DefaultVisitorSetsTheDefaults)
{
    const auto set = TMY_PayrollContribSet::New();
    // Flags a visitor leaves alone keep what they had.
    set->GetWages()->SetContribToHRDF(true);
    // Ignored without an error, which is why the bonus shows 65 below with no 32 in it.
    set->GetBonus()->SetContribToOvertime(true); // the bonus has no overtime kind
    // The second pass expects the same numbers, so applying the defaults to a set that already has
    // them changes nothing.
    for (int pass = 0; pass < 2; ++pass) {
        set->Accept(std::make_shared<TVisitor_MY_PayrollContribSet_Default>());
        // 39 is epf, socso, pcb and ot (1 + 2 + 4 + 32). The 16 is the HRDF flag set above, which
        // the visitor does not clear.
        EXPECT_EQ(set->GetWages()->GetContribAttr(), 39 + 16);
        // EPF and additional PCB, 1 + 64.
        EXPECT_EQ(set->GetBonus()->GetContribAttr(), 65);
        EXPECT_EQ(set->GetDirector()->GetContribAttr(), 64);
        // A commission is additional remuneration; a director's fee bears no
        // EPF; paid leave is wages for SOCSO as unpaid leave is.
        EXPECT_EQ(set->GetCommission()->GetContribAttr(), 67);
        EXPECT_EQ(set->GetUnpaidLeave()->GetContribAttr(), 7);
        // SOCSO and normal PCB, 2 + 4, without EPF.
        EXPECT_EQ(set->GetOvertime()->GetContribAttr(), 6);
        EXPECT_EQ(set->GetPaidLeave()->GetContribAttr(), 7);
        // The rate holds a general value object, so it is cast to a percentage before its number
        // is read; 11 means 11 %.
        EXPECT_EQ(IntfCast<IValuePercent>(set->GetEmployeeEPFRate()->GetValue())->GetValue(), 11_cur);
        EXPECT_EQ(IntfCast<IValuePercent>(set->GetEmployerEPFRate()->GetValue())->GetValue(), 12_cur);
    }
    // A contribution set that is not Malaysian: the cast error.
    EXPECT_THROW(std::make_shared<TPayrollContribSet>()->Accept(std::make_shared<TVisitor_MY_PayrollContribSet_Default>()), EIntfCastError);
}

} // namespace
