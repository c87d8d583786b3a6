// The payroll object of the 2009 rules and its employee EPF: the allowances
// by tax code, the payroll's own additional EPF and PCB items, and the split
// of EPF between normal remuneration, additional remuneration of the pay year
// and an arrear of an earlier year (the 2009 employee-EPF visitor is the
// package's own copy of the 2009 rules).

#include "Payroll.Core.MY.h"
#include "Payroll.Logic2009.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.MY2009.h"

namespace {

IMY_PayrollItemAttributesPtr AttributesOf(const IPayrollItemPtr& item)
{
    return IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
}

TEST(TTestCase_MY_Payroll_2009, Test_Iterator_Allowance_TaxCode_Normal)
{
    const IPayrollItemsPtr items = TPayrollItems::New();
    items->Add(std::make_shared<TPI_Deduction>(500_cur));
    for (const auto& [value, code] : { std::pair { 50_cur, "TA.3000" }, std::pair { 10_cur, "TA.2500" }, std::pair { 300_cur, "" } }) {
        const auto allowance = std::make_shared<TPI_Allowance>(value);
        allowance->SetTaxCode(QString::fromLatin1(code));
        items->Add(allowance);
    }
    // No normal-PCB flag is set, so nothing comes out; what does must be the
    // coded allowances in list order.
    const char* const expected[] = { "TA.3000", "TA.2500" };
    int position = 0;
    for (const IPI_AllowancePtr& allowance : Iterate(TEnumerator_Allowance_TaxCode_Normal::Enumerable(items))) {
        ASSERT_LT(position, 2) << "Should have 2 allowance items with tax code only";
        EXPECT_EQ(allowance->GetTaxCode(), QString::fromLatin1(expected[position]));
        ++position;
    }
}

TEST(TTestCase_MY_Payroll_2009, Test_EPF_Employee_Additional_Storage)
{
    const IMY_Payroll_2009Ptr payroll = IntfCast<IMY_Payroll_2009>(TMY_Payroll_Factory::New(2009, nullptr, nullptr));
    payroll->GetEPF_Employee_Additional()->SetValue(523_cur);
    EXPECT_EQ(payroll->GetEPF_Employee_Additional()->GetValue(), 523_cur);
    EXPECT_EQ(payroll->GetEPF_Employee_Additional()->GetSignValue(), -523_cur);
}

TEST(TTestCase_MY_Payroll_2009, Test_PCB_Additional_Storage)
{
    const IMY_Payroll_2009Ptr payroll = IntfCast<IMY_Payroll_2009>(TMY_Payroll_Factory::New(2009, nullptr, nullptr));
    payroll->GetPCB_Additional()->SetValue(98_cur);
    EXPECT_EQ(payroll->GetPCB_Additional()->GetValue(), 98_cur);
    EXPECT_EQ(payroll->GetPCB_Additional()->GetSignValue(), -98_cur);
}

// Wages 5,000.00 and a bonus of 10,000.00 both flagged for EPF and additional
// PCB, an allowance of 2,000.00 for EPF and normal PCB; employee 11 %.
struct TEPFCase {
    std::string Name;
    int BonusPayYear;
    bool BonusArrear;
    Currency SameYearAdditionalPCB;
    Currency EPFAdditional;
    int BonusEPFCount;
};

class TTestCase_MY_Payroll_Logic_2009 : public ::testing::Test {
public:
    void Test(const TEPFCase& c);
};

void TTestCase_MY_Payroll_Logic_2009::Test(const TEPFCase& c)
{
    const auto frequency = TMY_PayrollFrequencyItem::New();
    frequency->SetPayrollYear(2009);
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetEmployeeEPFRate(TValuePercent::New(11_cur));
    attribute->SetEmployerEPFRate(TValuePercent::New(12_cur));
    const IMY_Payroll_2009Ptr payroll = IntfCast<IMY_Payroll_2009>(TMY_Payroll_Factory::New(2009, attribute, frequency));

    const auto wages = std::make_shared<TPI_Wages>(5000_cur);
    AttributesOf(wages)->SetContribToEPF(true);
    AttributesOf(wages)->SetContribToPCB_Additional(true);
    payroll->GetPayrollItems()->Add(wages);
    const auto bonus = std::make_shared<TPI_Bonus>(10000_cur);
    bonus->SetPayYear(c.BonusPayYear);
    bonus->SetArrear(c.BonusArrear);
    AttributesOf(bonus)->SetContribToEPF(true);
    AttributesOf(bonus)->SetContribToPCB_Additional(true);
    payroll->GetPayrollItems()->Add(bonus);
    const auto allowance = std::make_shared<TPI_Allowance>(2000_cur);
    AttributesOf(allowance)->SetContribToEPF(true);
    AttributesOf(allowance)->SetContribToPCB_Normal(true);
    payroll->GetPayrollItems()->Add(allowance);

    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2009>());

    EXPECT_EQ(payroll->GetRE_Additional_EPF(), 15000_cur);
    EXPECT_EQ(payroll->GetRE_Additional_PCB(), c.SameYearAdditionalPCB);
    EXPECT_EQ(payroll->GetRE_Normal_EPF(), 2000_cur);
    EXPECT_EQ(payroll->GetRE_Normal_PCB(), 2000_cur);
    EXPECT_EQ(payroll->GetEPF_Employee_Normal()->GetValue(), 220_cur);
    EXPECT_EQ(payroll->GetEPF_Employee_Additional()->GetValue(), c.EPFAdditional);
    ASSERT_EQ(payroll->GetEPF_Employee_Bonus()->Count(), c.BonusEPFCount);
    if (c.BonusEPFCount > 0) {
        EXPECT_EQ(payroll->GetEPF_Employee_Bonus()->GetItem(0)->GetValue(), 1100_cur);
        EXPECT_EQ(payroll->GetEPF_Employee_Bonus()->GetItem(0)->GetSignValue(), -1100_cur);
    }
    EXPECT_EQ(payroll->GetEPF_Employee_Director()->Count(), 0);
}

const TEPFCase kMY_Payroll_Logic_2009Cases[] = {
    { "Test_EPF_Case1", 2009, false, 15000_cur, 1650_cur, 0 },
    { "Test_EPF_Case2", 2008, true, 5000_cur, 550_cur, 1 },
};
const bool kMY_Payroll_Logic_2009CasesRegistered [[maybe_unused]] =
    RegisterCases("TTestCase_MY_Payroll_Logic_2009", "TTestCase_MY_Payroll_Logic_2009", "Test", kMY_Payroll_Logic_2009Cases,
        &TTestCase_MY_Payroll_Logic_2009::Test);

} // namespace
