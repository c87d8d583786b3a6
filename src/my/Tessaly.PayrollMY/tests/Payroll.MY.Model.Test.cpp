// The Malaysian payroll model on its own (no statute-year rule is priced):
// every pay-item kind stored in a payroll's item list keeps its value and
// signs it by its kind; the contribution attributes each kind has and how the
// stored bit set maps onto them; the employee attribute keeps what it is
// given; the item list counts, reads by index and finds by kind.

#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <array>
#include <functional>
#include <string>

#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"

namespace {

// The name of a case of a parameterised suite: the method name as it stands.
struct TCaseName {
    // A template, so one functor names the cases of both parameter types below; it needs nothing
    // from them but a Name member. GoogleTest requires these names to be unique within an
    // instantiation and to hold only letters, digits and underscores, so a new case needs a name
    // of that form.
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        return info.param.Name;
    }
};

using TMakeItem = std::function<IPayrollItemPtr(Currency)>;
// Gives back a function that makes a T, not a T itself: the case tables are built when the tests
// are registered, and each test then makes fresh items with the values it wants. No item is shared
// between two cases.
template <class T>
TMakeItem Make()
{
    return [](Currency value) { return IPayrollItemPtr(std::make_shared<T>(value)); };
}

// Reaches the Malaysian flags of an item that is held by its general interface; the contribution
// setters and getters used below belong to IMY_PayrollItemAttributes.
IMY_PayrollItemAttributesPtr AttributesOf(const IPayrollItemPtr& item)
{
    return IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
}

// ---- TTest_MY_Payroll: storage of the item family ----

struct TStorageCase {
    std::string Name;
    TMakeItem MakeItem;
    // The interface the items are looked up by, which is not the class that makes them: TPI_Loan
    // items are found as IPI_Loan.
    TIntfId Kind;
    // The amounts to store, one item each, in the order they are added.
    std::vector<Currency> Values;
    // The expected signed amounts, parallel to Values. The test indexes both lists by the length
    // of Values, so this one must be at least as long. A deduction of 5000 and 300 expects -5000
    // and -300.
    std::vector<Currency> SignValues;
};

// Empty, as each test builds its own payroll; the class only ties the parameter type to the suite.
class TTest_MY_Payroll : public ::testing::TestWithParam<TStorageCase> {};

// Adds the case's amounts to a new payroll, finds them again by interface and compares them one by
// one, both as given and signed. The payroll holds items of the case's own kind only; that Find
// leaves other kinds out is the matter of Test_Find below.
TEST_P(TTest_MY_Payroll, Storage)
{
    const TStorageCase& c = GetParam();
    // Any statute year's payroll serves: the year of today's date.
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(QDate::currentDate().year(), nullptr, nullptr);
    for (Currency value : c.Values)
        payroll->GetPayrollItems()->Add(c.MakeItem(value));
    // The form of Find that takes the kind as a run-time value, since here it comes from the
    // table; Test_Find uses the form with a template argument.
    const IPayrollItemsPtr found = payroll->GetPayrollItems()->Find(c.Kind);
    // An ASSERT, because the loop below reads by index: with too few items found it would ask for
    // items past the end.
    ASSERT_EQ(found->Count(), int(c.Values.size()));
    for (size_t i = 0; i < c.Values.size(); ++i) {
        // Comparing by index also requires Find to keep the order of adding. For the allowance
        // case item 0 must be 5000 and item 1 must be 300.
        EXPECT_EQ(found->GetItem(int(i))->GetValue(), c.Values[i]) << i;
        EXPECT_EQ(found->GetItem(int(i))->GetSignValue(), c.SignValues[i]) << i;
    }
}

// Stored amounts are positive for every kind; the sign comes from the kind alone. Deductions,
// advances, loans, unpaid leave, SOCSO, PCB and the EPF kinds count as negative, and the others,
// claims included, as positive.
INSTANTIATE_TEST_SUITE_P(MYPayrollModel, TTest_MY_Payroll,
    ::testing::Values(
        TStorageCase { "Test_Wages_Storage", Make<TPI_Wages>(), TIntfId::Of<IPI_Wages>(), { 5000_cur }, { 5000_cur } },
        TStorageCase { "Test_Bonus_Storage", Make<TPI_Bonus>(), TIntfId::Of<IPI_Bonus>(), { 5000_cur }, { 5000_cur } },
        TStorageCase { "Test_Commission_Storage", Make<TPI_Commission>(), TIntfId::Of<IPI_Commission>(), { 5000_cur }, { 5000_cur } },
        TStorageCase { "Test_Director_Storage", Make<TPI_Director>(), TIntfId::Of<IPI_Director>(), { 5000_cur }, { 5000_cur } },
        TStorageCase { "Test_Claims_Storage", Make<TPI_Claims>(), TIntfId::Of<IPI_Claims>(), { 5000_cur }, { 5000_cur } },
        TStorageCase { "Test_Allowance_Storage", Make<TPI_Allowance>(), TIntfId::Of<IPI_Allowance>(), { 5000_cur, 300_cur }, { 5000_cur, 300_cur } },
        TStorageCase { "Test_Deduction_Storage", Make<TPI_Deduction>(), TIntfId::Of<IPI_Deduction>(), { 5000_cur, 300_cur }, { -5000_cur, -300_cur } },
        TStorageCase { "Test_Advance_Storage", Make<TPI_Advance_Deduct>(), TIntfId::Of<IPI_Advance_Deduct>(), { 5000_cur }, { -5000_cur } },
        TStorageCase { "Test_Loan_Storage", Make<TPI_Loan>(), TIntfId::Of<IPI_Loan>(), { 5000_cur }, { -5000_cur } },
        TStorageCase { "Test_Overtime_Storage", Make<TPI_Overtime>(), TIntfId::Of<IPI_Overtime>(), { 5000_cur }, { 5000_cur } },
        TStorageCase { "Test_PaidLeave_Storage", Make<TPI_PaidLeave>(), TIntfId::Of<IPI_PaidLeave>(), { 5000_cur }, { 5000_cur } },
        TStorageCase { "Test_UnpaidLeave_Storage", Make<TPI_UnpaidLeave>(), TIntfId::Of<IPI_UnpaidLeave>(), { 5000_cur }, { -5000_cur } },
        TStorageCase { "Test_SOCSO_Storage", Make<TPI_SOCSO>(), TIntfId::Of<IPI_SOCSO>(), { 5000_cur }, { -5000_cur } },
        TStorageCase { "Test_PCB_Storage", Make<TPI_PCB_Normal>(), TIntfId::Of<IPI_PCB_Normal>(), { 5000_cur }, { -5000_cur } },
        TStorageCase { "Test_EPF_Storage", Make<TPI_EPF>(), TIntfId::Of<IPI_EPF>(), { 5000_cur }, { -5000_cur } },
        TStorageCase { "Test_EPF_Normal_Storage", Make<TPI_EPF_Normal>(), TIntfId::Of<IPI_EPF_Normal>(), { 5000_cur }, { -5000_cur } },
        TStorageCase { "Test_EPF_Bonus_Storage", Make<TPI_EPF_Bonus>(), TIntfId::Of<IPI_EPF_Bonus>(), { 5000_cur }, { -5000_cur } },
        TStorageCase { "Test_EPF_Director_Storage", Make<TPI_EPF_Director>(), TIntfId::Of<IPI_EPF_Director>(), { 5000_cur }, { -5000_cur } },
        TStorageCase { "Test_EPF_Additional_Storage", Make<TPI_EPF_Additional>(), TIntfId::Of<IPI_EPF_Additional>(), { 4000_cur }, { -4000_cur } }),
    TCaseName());

// ---- TTest_MY_PayrollItemAttributes ----

// The seven bases in the order the readers are compared: EPF, SOCSO, normal
// PCB, additional PCB, overtime, EA, HRDF.
std::array<bool, 7> Availability(const IMY_PayrollItemAttributesPtr& a)
{
    // Whether a base can apply to the item at all, as opposed to whether the item contributes to
    // it, which Contributions reads.
    return { a->GetHasEPF(), a->GetHasSOCSO(), a->GetHasPCB_Normal(), a->GetHasPCB_Additional(), a->GetHasOvertime(), a->GetHasEA(), a->GetHasHRDF() };
}

// Keeps the same order as Availability. The letter strings in the tables depend on it, so a change
// of order here means rewriting every one of them.
std::array<bool, 7> Contributions(const IMY_PayrollItemAttributesPtr& a)
{
    return { a->GetContribToEPF(), a->GetContribToSOCSO(), a->GetContribToPCB_Normal(), a->GetContribToPCB_Additional(),
        a->GetContribToOvertime(), a->GetContribToEA(), a->GetContribToHRDF() };
}

// Turns a table's string into flags in the order of Contributions: 'T' is true and any other
// character false. "TTFTFTF" reads as EPF, SOCSO, additional PCB and EA. The string must have
// seven letters, since the loop does not look for its end.
std::array<bool, 7> Flags(const char* letters)
{
    std::array<bool, 7> r {};
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = letters[i] == 'T';
    return r;
}

// Overtime, the fifth place, is the one base that differs between the kinds tested here; the other
// six are expected to be available for each of them.
std::array<bool, 7> AvailableWithOvertime(bool overtime)
{
    return { true, true, true, true, overtime, true, true };
}

// One row type for two suites: the first sets the flags one by one, the second through a bit set,
// and each ignores the other's field.
struct TAttributeCase {
    std::string Name;
    TMakeItem MakeItem;
    bool AdditionalPCB; // family 1: the additional-PCB flag set; family 2 unused
    int Bits;           // family 2: the bit set
    bool Overtime;      // the overtime base is available
    // The expected contributions as seven letters, read by Flags.
    const char* Contributing;
};

class TTest_MY_PayrollItemAttributes : public ::testing::TestWithParam<TAttributeCase> {};

// Sets the flags through their own setters and checks that each lands in its own place: EPF, SOCSO
// and EA on, normal PCB and HRDF off, additional PCB as the case says. Bonus and director's fee
// set that last one, which turns the fourth letter into T.
TEST_P(TTest_MY_PayrollItemAttributes, Test_Attribute)
{
    const TAttributeCase& c = GetParam();
    const IPayrollItemPtr item = c.MakeItem(5000_cur);
    const auto a = AttributesOf(item);
    a->SetContribToEPF(true);
    a->SetContribToSOCSO(true);
    a->SetContribToPCB_Normal(false);
    a->SetContribToPCB_Additional(c.AdditionalPCB);
    // Only wages have the overtime flag written. For the other kinds the F in the fifth place is
    // what a new item answers by itself, so a kind that started out contributing to overtime would
    // fail here.
    if (Supports<IPI_Wages>(item))
        a->SetContribToOvertime(false);
    a->SetContribToEA(true);
    a->SetContribToHRDF(false);
    EXPECT_EQ(Availability(a), AvailableWithOvertime(c.Overtime));
    EXPECT_EQ(Contributions(a), Flags(c.Contributing));
    // Changing the attributes must leave the amount alone.
    EXPECT_EQ(item->GetValue(), 5000_cur);
}

INSTANTIATE_TEST_SUITE_P(MYPayrollModel, TTest_MY_PayrollItemAttributes,
    ::testing::Values(
        TAttributeCase { "Test_Attribute_Wages", Make<TPI_Wages>(), false, 0, true, "TTFFFTF" },
        TAttributeCase { "Test_Attribute_Bonus", Make<TPI_Bonus>(), true, 0, false, "TTFTFTF" },
        TAttributeCase { "Test_Attribute_Commission", Make<TPI_Commission>(), false, 0, true, "TTFFFTF" },
        TAttributeCase { "Test_Attribute_UnpaidLeave", Make<TPI_UnpaidLeave>(), false, 0, true, "TTFFFTF" },
        TAttributeCase { "Test_Attribute_PaidLeave", Make<TPI_PaidLeave>(), false, 0, true, "TTFFFTF" },
        TAttributeCase { "Test_Attribute_Overtime", Make<TPI_Overtime>(), false, 0, false, "TTFFFTF" },
        TAttributeCase { "Test_Attribute_Director", Make<TPI_Director>(), true, 0, false, "TTFTFTF" },
        TAttributeCase { "Test_Attribute_Allowance", Make<TPI_Allowance>(), false, 0, true, "TTFFFTF" },
        TAttributeCase { "Test_Attribute_Deduction", Make<TPI_Deduction>(), false, 0, true, "TTFFFTF" }),
    TCaseName());

// A suite of its own, because GoogleTest runs every table of a suite through every TEST_P of that
// suite; under one fixture the rows meant for the setters would also run through the bit-set test,
// and the reverse.
class TTest_MY_PayrollItemAttributes_ContribAttr : public ::testing::TestWithParam<TAttributeCase> {};

// Applies the stored bit set to an item that is already in a payroll. Wages with 63 give
// "TTTFTTT": everything but additional PCB, whose bit is 64. Overtime with the same 63 gives
// "TTTFFTT", as its fifth flag stays off.
TEST_P(TTest_MY_PayrollItemAttributes_ContribAttr, Test_ContribAttr)
{
    const TAttributeCase& c = GetParam();
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    const IPayrollItemPtr item = c.MakeItem(5000_cur);
    payroll->GetPayrollItems()->Add(item);
    const auto a = AttributesOf(item);
    a->SetContribAttr(c.Bits);
    // The bases on offer depend on the kind and not on the bits: an OT bit does not make the
    // overtime base available where the kind lacks it.
    EXPECT_EQ(Availability(a), AvailableWithOvertime(c.Overtime));
    EXPECT_EQ(Contributions(a), Flags(c.Contributing));
}

// 63 is EPF + SOCSO + PCB + EA + HRDF + OT; 91 EPF + SOCSO + EA + HRDF + PA.
// Overtime and director's fee lack the overtime base and drop the OT bit.
INSTANTIATE_TEST_SUITE_P(MYPayrollModel, TTest_MY_PayrollItemAttributes_ContribAttr,
    ::testing::Values(
        TAttributeCase { "Test_ContribAttr_Wages", Make<TPI_Wages>(), false, 63, true, "TTTFTTT" },
        TAttributeCase { "Test_ContribAttr_Bonus", Make<TPI_Bonus>(), false, 91, false, "TTFTFTT" },
        TAttributeCase { "Test_ContribAttr_Allowance", Make<TPI_Allowance>(), false, 63, true, "TTTFTTT" },
        TAttributeCase { "Test_ContribAttr_Deduction", Make<TPI_Deduction>(), false, 63, true, "TTTFTTT" },
        TAttributeCase { "Test_ContribAttr_UnpaidLeave", Make<TPI_UnpaidLeave>(), false, 63, true, "TTTFTTT" },
        TAttributeCase { "Test_ContribAttr_PaidLeave", Make<TPI_PaidLeave>(), false, 63, true, "TTTFTTT" },
        TAttributeCase { "Test_ContribAttr_Overtime", Make<TPI_Overtime>(), false, 63, false, "TTTFFTT" },
        TAttributeCase { "Test_ContribAttr_Director", Make<TPI_Director>(), false, 63, false, "TTTFFTT" },
        TAttributeCase { "Test_ContribAttr_Commission", Make<TPI_Commission>(), false, 63, true, "TTTFTTT" }),
    TCaseName());

// Runs several bit sets through one wages item, where the suite above gives each case a new one.
// As a plain TEST it shares only a name with the parameterised suite, whose tests run under the
// MYPayrollModel prefix.
TEST(TTest_MY_PayrollItemAttributes, Test_ContribAttr)
{
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2008, nullptr, nullptr);
    const IPayrollItemPtr wages = std::make_shared<TPI_Wages>(5000_cur);
    payroll->GetPayrollItems()->Add(wages);
    const auto a = AttributesOf(wages);
    // Each bit set replaces every flag: nothing is left from the one before.
    const struct {
        int bits;
        // The letters do not follow the order of the bits: 8 (EA) is the sixth, 16 (HRDF) the
        // seventh, 32 (OT) the fifth and 64 (PA) the fourth. So 42, which is 32 + 8 + 2, gives
        // SOCSO, overtime and EA: "FTFFTTF".
        const char* contributing;
    } cases[] = {
        { 1, "TFFFFFF" }, { 3, "TTFFFFF" }, { 5, "TFTFFFF" }, { 15, "TTTFFTF" },
        { 31, "TTTFFTT" }, { 42, "FTFFTTF" }, { 63, "TTTFTTT" }, { 123, "TTFTTTT" },
    };
    for (const auto& c : cases) {
        // The order of the cases matters, as some steps must clear flags as well as set them: from
        // 3 to 5 SOCSO goes off while normal PCB comes on, and from 31 to 42 EPF, normal PCB and
        // HRDF go off.
        a->SetContribAttr(c.bits);
        EXPECT_EQ(Contributions(a), Flags(c.contributing)) << c.bits;
    }
}

// ---- TTest_TMY_PayrollAttribute and TTest_PayrollItems ----

TEST(TTest_TMY_PayrollAttribute, Test_Storage)
{
    const IMY_PayrollAttributePtr attribute = TMY_PayrollAttribute::New();
    attribute->SetChildren(10_cur);
    attribute->SetEmployee(QStringLiteral("A001"));
    // The two rates differ, 11 and 12, so that a mix-up of employee and employer would show.
    attribute->SetEmployeeEPFRate(TValuePercent::New(11_cur));
    attribute->SetEmployerEPFRate(TValuePercent::New(12_cur));
    attribute->SetGender(QStringLiteral("M"));
    attribute->SetMaritalStatus(QStringLiteral("M"));
    attribute->SetSOCSOCategory(1);
    attribute->SetTaxCategory(QStringLiteral("C2.KA10"));
    attribute->SetSTD2009(std_Computerized);
    attribute->SetDisabled(true);
    attribute->SetTaxResident(false);
    // The wages are set on the item that GetWages hands out, not through a setter of the
    // attribute; the check below calls GetWages again and must see the same 3000.
    attribute->GetWages()->SetValue(3000_cur);
    attribute->SetWifeWorking(true);
    attribute->SetSpouseDisabled(true);
    const auto allowance = std::make_shared<TPI_Allowance>(200_cur);
    allowance->SetCode(QStringLiteral("AL1"));
    attribute->GetFixedAllowance()->Add(allowance);
    const auto deduction = std::make_shared<TPI_Deduction>(40_cur);
    deduction->SetCode(QStringLiteral("DE1"));
    attribute->GetFixedDeduction()->Add(deduction);

    EXPECT_EQ(attribute->GetChildren(), 10_cur);
    EXPECT_EQ(attribute->GetEmployee(), QStringLiteral("A001"));
    // The rate is held as a value object and read back through its variant. It is the percent
    // figure itself, 11 and not 0.11.
    EXPECT_EQ(attribute->GetEmployeeEPFRate()->AsVariant().AsCurrency(), 11_cur);
    EXPECT_EQ(attribute->GetEmployerEPFRate()->AsVariant().AsCurrency(), 12_cur);
    EXPECT_TRUE(attribute->GetGender() == QStringLiteral("M"));
    EXPECT_TRUE(attribute->GetMaritalStatus() == QStringLiteral("M"));
    EXPECT_EQ(attribute->GetSOCSOCategory(), 1);
    EXPECT_EQ(attribute->GetTaxCategory(), QStringLiteral("C2.KA10"));
    EXPECT_TRUE(attribute->GetSTD2009() == std_Computerized);
    EXPECT_TRUE(attribute->GetDisabled());
    EXPECT_FALSE(attribute->GetTaxResident());
    EXPECT_EQ(attribute->GetWages()->GetValue(), 3000_cur);
    EXPECT_TRUE(attribute->GetWifeWorking());
    EXPECT_TRUE(attribute->GetSpouseDisabled());
    // The amount just added is expected at index 0, ahead of anything else in the list.
    EXPECT_EQ(attribute->GetFixedAllowance()->GetItem(0)->GetValue(), 200_cur);
    EXPECT_EQ(attribute->GetFixedDeduction()->GetItem(0)->GetValue(), 40_cur);
}

// Items of four kinds in one list are read back by index in the order they were added, whatever
// their kind.
TEST(TTest_PayrollItems, Test_Item)
{
    const IPayrollItemsPtr items = TPayrollItems::New();
    items->Add(std::make_shared<TPI_Wages>(2500_cur));
    items->Add(std::make_shared<TPI_Commission>(100_cur));
    items->Add(std::make_shared<TPI_Bonus>(400_cur));
    items->Add(std::make_shared<TPI_Allowance>(10_cur));
    ASSERT_EQ(items->Count(), 4);
    const TIntfId kinds[] = { TIntfId::Of<IPI_Wages>(), TIntfId::Of<IPI_Commission>(), TIntfId::Of<IPI_Bonus>(), TIntfId::Of<IPI_Allowance>() };
    const Currency values[] = { 2500_cur, 100_cur, 400_cur, 10_cur };
    for (int i = 0; i < 4; ++i) {
        // The two arrays run parallel to the order of adding. Testing the interface as well as the
        // amount shows that the item kept its kind.
        EXPECT_TRUE(kinds[i].IsSupportedBy(items->GetItem(i))) << i;
        EXPECT_EQ(items->GetItem(i)->GetValue(), values[i]) << i;
    }
}

// Five items of equal kind and amount count as five: the list does not merge duplicates.
TEST(TTest_PayrollItems, Test_Count)
{
    const IPayrollItemsPtr items = TPayrollItems::New();
    for (int i = 0; i < 5; ++i)
        items->Add(std::make_shared<TPI_Wages>(500_cur));
    EXPECT_EQ(items->Count(), 5);
}

// With two kinds in one list, Find must return only the items of the kind asked for, in the order
// they were added.
TEST(TTest_PayrollItems, Test_Find)
{
    const IPayrollItemsPtr items = TPayrollItems::New();
    for (Currency v : { 2500_cur, 1500_cur })
        items->Add(std::make_shared<TPI_Wages>(v));
    for (Currency v : { 10_cur, 5_cur, 4_cur })
        items->Add(std::make_shared<TPI_Allowance>(v));
    const IPayrollItemsPtr wages = items->Find<IPI_Wages>();
    ASSERT_EQ(wages->Count(), 2);
    EXPECT_EQ(wages->GetItem(0)->GetValue(), 2500_cur);
    EXPECT_EQ(wages->GetItem(1)->GetValue(), 1500_cur);
    const IPayrollItemsPtr allowances = items->Find<IPI_Allowance>();
    ASSERT_EQ(allowances->Count(), 3);
    EXPECT_EQ(allowances->GetItem(0)->GetValue(), 10_cur);
    EXPECT_EQ(allowances->GetItem(1)->GetValue(), 5_cur);
    EXPECT_EQ(allowances->GetItem(2)->GetValue(), 4_cur);
    // Finding must not take items out: after both searches the source list still holds its two
    // wages and three allowances.
    EXPECT_EQ(items->Count(), 5);
}

} // namespace
