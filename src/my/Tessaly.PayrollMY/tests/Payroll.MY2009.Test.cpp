// The Malaysian payroll objects of 2009 onward and of 2008: statutory items,
// remuneration bases, gross deduction, same-year totals and the to-date values.

#include <gtest/gtest.h>

#include "Payroll.Core.MY.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.MY2008.h"
#include "Payroll.MY2009.h"

namespace {

// Makes an item with the given contribution bits but does not add it to a list, so a test can
// still set the pay year or the arrear mark. Going by the bases checked below, 1 is EPF, 2 SOCSO,
// 4 normal PCB, 16 HRDF, 32 overtime base, 64 additional remuneration and 128 EIS.
template <class T>
std::shared_ptr<T> Item(Currency value, int contribAttr)
{
    auto item = std::make_shared<T>(value);
    IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes())->SetContribAttr(contribAttr);
    return item;
}

// A frequency that carries nothing but the pay year, which decides how arrears enter the
// additional remuneration.
IPayrollFrequencyItemPtr PayYear(int year)
{
    auto f = TMY_PayrollFrequencyItem::New();
    f->SetPayrollYear(year);
    return f;
}

TEST(MYPayroll2009, NewPayroll)
{
    // Neither master data nor frequency is needed to make a payroll or to read what is checked
    // here. GetRE_Additional_PCB is not among it, as it asks for the pay year and throws without a
    // frequency.
    const auto p = TMY_Payroll_2009::New(nullptr, nullptr);
    // Statutory items and values are created with 0; lists empty; no worksheet.
    for (const IPayrollItemPtr& item : std::initializer_list<IPayrollItemPtr> { p->GetEPF_Employee(), p->GetEPF_Employer(),
             p->GetEPF_Employee_Normal(), p->GetEPF_Employee_Additional(), p->GetSOCSO_Employee(), p->GetSOCSO_Employer(),
             p->GetEIS_Employee(), p->GetEIS_Employer(), p->GetPCB_Normal(), p->GetPCB_Additional(), p->GetZakat(),
             p->GetTax_Exempted_Allowance(), p->GetTax_Exempted_Compensation() })
        EXPECT_EQ(item->GetValue(), 0_cur);
    // Employee and employer items must be separate objects: a shared one would let the employer's
    // visitor overwrite the employee's deduction.
    EXPECT_NE(p->GetEPF_Employee(), p->GetEPF_Employer());
    EXPECT_NE(p->GetSOCSO_Employee(), p->GetSOCSO_Employer());
    for (const auto& list : { p->GetEPF_Employee_Bonus(), p->GetEPF_Employee_Director(), p->GetPCB_Bonus(), p->GetPCB_Director(),
             p->GetToDate_Remuneration(), p->GetPayrollItems() })
        EXPECT_EQ(list->Count(), 0);
    for (const auto& list : { p->GetYTD_Tax_Deduction(), p->GetYTD_Allowance_TaxCode(), p->GetYTD_Tax_Deduction_Levy(),
             p->GetCurrentMonth_Prev_Tax_Deduction(), p->GetCurrentMonth_Prev_Tax_Deduction_Levy(),
             p->GetCurrentMonth_Prev_Allowance_TaxCode_Normal(), p->GetCurrentMonth_Prev_Allowance_TaxCode_Additional() })
        EXPECT_EQ(list->Count(), 0);
    // Stands apart from the loop because its entries are found by a code and a number, not by a
    // code alone.
    EXPECT_EQ(p->GetCurrentMonth_Prev_Auto_TaxDeduction()->Count(), 0);
    EXPECT_EQ(p->GetSTDInfo(), nullptr);
    EXPECT_EQ(p->GetRE_EPF(), 0_cur);
    EXPECT_EQ(p->GetRE_Normal_PCB(), 0_cur);
    EXPECT_EQ(p->GetRE_HRDF(), 0_cur);
    EXPECT_EQ(p->GetGrossDeduct(), 0_cur);
    // The information object exists and starts at 0.
    const auto info = IntfCast<IMY_PayrollInfo>(p->GetPayrollInfo());
    EXPECT_EQ(info->GetRE_Normal_EPF(), 0_cur);
    info->SetRE_Normal_PCB(3000_cur);
    // The information object is fetched anew and still holds the value, so the getter returns the
    // payroll's own object and not a fresh one.
    EXPECT_EQ(IntfCast<IMY_PayrollInfo>(p->GetPayrollInfo())->GetRE_Normal_PCB(), 3000_cur);
    // It is a payroll of the engine and a Malaysian payroll, not one of 2008.
    EXPECT_TRUE(Supports<IMY_Payroll>(IPayrollPtr(p)));
    EXPECT_FALSE(Supports<IMY_Payroll_2008>(IPayrollPtr(p)));

    auto doc = Newstd();
    p->SetSTDInfo(doc);
    // The same document comes back, not a copy, so later changes to doc are seen through the
    // payroll.
    EXPECT_EQ(p->GetSTDInfo(), doc);
}

TEST(MYPayroll2009, RemunerationBases)
{
    const auto p = TMY_Payroll_2009::New(nullptr, PayYear(2024));
    // A reference to the list that the payroll owns: items added through it count in the bases at
    // once, and it is valid for as long as p lives.
    auto& items = *p->GetPayrollItems();
    items.Add(Item<TPI_Wages>(3000_cur, 1 | 2 | 4 | 16 | 32 | 128));
    items.Add(Item<TPI_Allowance>(200_cur, 1 | 2 | 4 | 32));
    items.Add(Item<TPI_UnpaidLeave>(100_cur, 1 | 2 | 4 | 128));          // lowers the bases it enters
    items.Add(Item<TPI_Bonus>(1000_cur, 1 | 64 | 16));                   // additional remuneration
    // The one item with both 4 and 64. It enters normal and additional PCB alike, while for EPF
    // the 64 moves it wholly to the additional base.
    items.Add(Item<TPI_Commission>(500_cur, 1 | 2 | 4 | 64));            // normal PCB and additional
    items.Add(Item<TPI_Director>(800_cur, 1 | 4));                        // normal in 2009 and later
    items.Add(std::make_shared<TPI_Claims>(70_cur));                      // no base at all
    items.Add(Item<TPI_Tax_Benefit>(400_cur, 4));                          // PCB only

    // The commission is missing despite its bit 1, because bit 64 sends it to the additional base.
    // The director's fee has no bit 64 and stays, which makes 3,900.00.
    EXPECT_EQ(p->GetRE_Normal_EPF(), 3000_cur + 200_cur - 100_cur + 800_cur);
    EXPECT_EQ(p->GetRE_Additional_EPF(), 1000_cur + 500_cur);
    EXPECT_EQ(p->GetRE_EPF(), 3900_cur + 1500_cur);
    // Bit 64 does not matter for SOCSO: the commission counts by its bit 2, and the bonus is out
    // for lack of it.
    EXPECT_EQ(p->GetRE_Wages_SOCSO(), 3000_cur + 200_cur - 100_cur + 500_cur);
    // The bonus is out for lack of bit 4, not because it is a bonus. The total is 4,800.00.
    EXPECT_EQ(p->GetRE_Normal_PCB(), 3000_cur + 200_cur - 100_cur + 500_cur + 800_cur + 400_cur);
    EXPECT_EQ(p->GetRE_Additional_PCB(), 1500_cur);
    EXPECT_EQ(p->GetRE_EIS(), 3000_cur - 100_cur);
    // The bonus counts by its bit 16, although it is additional remuneration.
    EXPECT_EQ(p->GetRE_HRDF(), 3000_cur + 1000_cur);
    EXPECT_EQ(p->GetRE_OT(), 3000_cur + 200_cur);
    // The bases are sums over the current items: nothing is cached.
    items.Add(Item<TPI_Wages>(10_cur, 1));
    EXPECT_EQ(p->GetRE_Normal_EPF(), 3910_cur);
}

TEST(MYPayroll2009, GrossDeductionAddsTheEmployeesStatutoryItems)
{
    const auto p = TMY_Payroll_2009::New(nullptr, PayYear(2024));
    // Without any contribution bit the wages are still gross pay; the bits steer just the
    // statutory bases.
    p->GetPayrollItems()->Add(Item<TPI_Wages>(5000_cur, 0));
    p->GetPayrollItems()->Add(Item<TPI_Deduction>(100_cur, 0));
    p->GetEPF_Employee()->SetValue(550_cur);
    p->GetEPF_Employee_Normal()->SetValue(440_cur);     // part of the total: not added again
    p->GetEPF_Employee_Additional()->SetValue(110_cur); // likewise
    p->GetEPF_Employer()->SetValue(600_cur);            // the employer's: never
    p->GetSOCSO_Employee()->SetValue(24.75_cur);
    p->GetSOCSO_Employer()->SetValue(86.65_cur);
    p->GetEIS_Employee()->SetValue(9.9_cur);
    p->GetEIS_Employer()->SetValue(9.9_cur);
    p->GetPCB_Normal()->SetValue(300_cur);
    p->GetPCB_Additional()->SetValue(50_cur);
    p->GetZakat()->SetValue(40_cur);                    // not a deduction of pay here
    p->GetPCB_Bonus()->Add(std::make_shared<TPI_PCB_Bonus>(20_cur));
    p->GetPCB_Bonus()->Add(std::make_shared<TPI_Wages>(999_cur)); // not PCB on bonus: ignored
    p->GetPCB_Director()->Add(std::make_shared<TPI_PCB_Director>(30_cur));
    // Like the normal and additional parts above, EPF on bonus is already within the employee's
    // 550.00 and is not added again. PCB on bonus and on director's fees has no such total and is
    // added from its lists.
    p->GetEPF_Employee_Bonus()->Add(std::make_shared<TPI_EPF_Bonus>(110_cur));

    // Comes to 1,084.65: the one ordinary deduction from the items and the rest from the statutory
    // items and lists.
    const Currency expected = 100_cur + 550_cur + 24.75_cur + 300_cur + 50_cur + 9.9_cur + 20_cur + 30_cur;
    EXPECT_EQ(p->GetGrossDeduct(), expected);
    EXPECT_EQ(p->GetGrossPay(), 5000_cur);
    EXPECT_EQ(p->GetNetPay(), 5000_cur - expected);
    p->GetAdjustment()->SetValue(0.35_cur);
    // The adjustment is added to net pay after the deductions: 3,915.35 becomes 3,915.70. It
    // touches neither gross pay nor gross deduction.
    EXPECT_EQ(p->GetNetPay(), 5000_cur - expected + 0.35_cur);
}

TEST(MYPayroll2009, ToDateValues)
{
    const auto p = TMY_Payroll_2009::New(nullptr, nullptr);
    p->GetToDate_RE_Normal_EPF()->SetValue(3000_cur);
    p->GetToDate_RE_Additional_EPF()->SetValue(500_cur);
    const auto total = p->GetToDate_RE_EPF();
    EXPECT_EQ(total->GetValue(), 3500_cur);
    // To change the to-date total a caller has to set the normal or the additional part; writing
    // to the sum is lost.
    total->SetValue(1_cur); // a new value each call: the payroll is unchanged
    EXPECT_EQ(p->GetToDate_RE_EPF()->GetValue(), 3500_cur);
    EXPECT_NE(p->GetToDate_RE_EPF(), p->GetToDate_RE_EPF());
    // The other getters share the payroll's own objects.
    p->GetTaxable_Compensation()->SetValue(1000_cur);
    EXPECT_EQ(p->GetTaxable_Compensation()->GetValue(), 1000_cur);
    p->GetYTD_Tax_Deduction()->Add("TD.6000", 100_cur);
    EXPECT_EQ(p->GetYTD_Tax_Deduction()->GetValueOf("TD.6000"), 100_cur);
    p->GetCurrentMonth_Prev_Auto_TaxDeduction()->Add("TD.8000", -10_cur, 1);
    // Found by code and number together. The negative amount is kept as it is, with no floor at 0.
    EXPECT_EQ(p->GetCurrentMonth_Prev_Auto_TaxDeduction()->GetValueOf("TD.8000", 1), -10_cur);
}

TEST(MYPayroll2009, SameYearTotals)
{
    // Returns two totals for the same items: the bonus of the year with the month's earlier runs,
    // and the additional PCB base of this run alone. The 200.00 of the earlier run is therefore
    // the difference between them in both years.
    const auto sameYearBonus = [](int payYear) {
        const auto p = TMY_Payroll_2009::New(nullptr, PayYear(payYear));
        auto arrear = Item<TPI_Bonus>(1000_cur, 64);
        arrear->SetPayYear(payYear - 1);
        arrear->SetArrear(true);
        // Has the earlier pay year as well but is not marked as an arrear, so it counts in both
        // years. The pay year alone does not exclude an item.
        auto notArrear = Item<TPI_Bonus>(300_cur, 64);
        notArrear->SetPayYear(payYear - 1);
        p->GetPayrollItems()->Add(arrear);
        p->GetPayrollItems()->Add(notArrear);
        // The pay years here match the frequency's, but without bit 64 the 50.00 stays out of both
        // totals.
        p->GetPayrollItems()->Add(Item<TPI_Bonus>(50_cur, 4)); // not additional remuneration
        // An earlier run of the month.
        p->GetToDate_Remuneration()->Add(Item<TPI_Bonus>(200_cur, 64));
        return std::pair { p->GetSameYear_Bonus(), p->GetRE_Additional_PCB() };
    };
    // Before 2016 an arrear of another pay year is kept apart; from 2016 it counts.
    EXPECT_EQ(sameYearBonus(2015), std::pair(500_cur, 300_cur));
    // The arrear now adds 1,000.00 to both totals.
    EXPECT_EQ(sameYearBonus(2016), std::pair(1500_cur, 1300_cur));

    const auto p = TMY_Payroll_2009::New(nullptr, PayYear(2024));
    p->GetPayrollItems()->Add(Item<TPI_Commission>(700_cur, 64));
    p->GetPayrollItems()->Add(Item<TPI_Director>(900_cur, 64));
    p->GetToDate_Remuneration()->Add(Item<TPI_Commission>(100_cur, 64));
    p->GetPayrollItems()->Add(Item<TPI_Compensation>(20000_cur, 64));
    p->GetToDate_Remuneration()->Add(Item<TPI_Compensation>(5000_cur, 64));
    p->GetTax_Exempted_Compensation()->SetValue(10000_cur);
    p->GetTax_Exempted_Compensation()->GetToDateContrib()->SetValue(6000_cur);
    EXPECT_EQ(p->GetSameYear_Commission(), 800_cur);
    EXPECT_EQ(p->GetSameYear_Director(), 900_cur);
    // This run's exempt 10,000.00 plus the 6,000.00 of earlier runs, which is kept as the to-date
    // value of the same item.
    EXPECT_EQ(p->GetTotal_Tax_Exempted_Compensation(), 16000_cur);
    // Paid 20,000.00 + 5,000.00, less the exempt 16,000.00: 9,000.00 is taxable. Both sides
    // include the earlier runs, or the exemption would be set against the wrong amount.
    EXPECT_EQ(p->GetSameYear_Taxable_Compensation(), 25000_cur - 16000_cur);
    // More exempt than paid: negative.
    p->GetTax_Exempted_Compensation()->SetValue(30000_cur);
    // The result is -11,000.00 and is not raised to 0, so a caller has to expect a negative value.
    EXPECT_EQ(p->GetSameYear_Taxable_Compensation(), 25000_cur - 36000_cur);

    // The pay year comes from the frequency item: without one it is unknown.
    EXPECT_THROW(TMY_Payroll_2009::New(nullptr, nullptr)->GetRE_Additional_PCB(), EAssertionFailed);
}

TEST(MYPayroll2008, DiffersFrom2009)
{
    // No frequency is given, and none of the values read below needs the pay year.
    const auto p = TMY_Payroll_2008::New(nullptr, nullptr);
    EXPECT_FALSE(Supports<IMY_Payroll_2009>(IPayrollPtr(p)));
    auto& items = *p->GetPayrollItems();
    items.Add(Item<TPI_Wages>(3000_cur, 1 | 4));
    items.Add(Item<TPI_Bonus>(1000_cur, 1 | 4));
    // Bit 64 makes no difference in 2008: the director's fee leaves the normal bases because of
    // its kind, and the commission with the same bit stays in them, giving 3,000.00 + 200.00.
    items.Add(Item<TPI_Director>(800_cur, 1 | 4 | 64));
    items.Add(Item<TPI_Commission>(200_cur, 1 | 4 | 64));
    items.Add(std::make_shared<TPI_PCB_Bonus>(100_cur)); // an ordinary item in 2008
    items.Add(std::make_shared<TPI_PCB_Director>(60_cur));

    // Bonus and director's fee leave the normal bases by their kind.
    EXPECT_EQ(p->GetRE_Normal_EPF(), 3200_cur);
    EXPECT_EQ(p->GetRE_Normal_PCB(), 3200_cur);
    EXPECT_EQ(p->GetRE_Bonus_EPF(), 1000_cur);
    EXPECT_EQ(p->GetRE_Director_EPF(), 800_cur);
    // 3,200.00 normal, 1,000.00 bonus and 800.00 director's fee: the three bases do not overlap.
    EXPECT_EQ(p->GetRE_EPF(), 5000_cur);
    // Read from the payroll items and signed, so the deduction of 100.00 appears as a negative
    // value.
    EXPECT_EQ(p->GetPCB_Bonus_Value(), -100_cur);
    EXPECT_EQ(p->GetPCB_Director_Value(), -60_cur);

    p->GetEPF_Employee()->SetValue(550_cur);
    p->GetSOCSO_Employee()->SetValue(20_cur);
    p->GetPCB_Normal()->SetValue(150_cur);
    p->GetEIS_Employee()->SetValue(10_cur); // no EIS deduction in 2008
    // A single item here, while the 2009 payroll keeps a list. Its 110.00 is part of the
    // employee's 550.00 and is not deducted a second time.
    p->GetEPF_Employee_Bonus()->SetValue(110_cur);
    // The 100.00 and 60.00 of PCB come in as ordinary deductions from the payroll items, not from
    // lists of their own. The total is 880.00.
    EXPECT_EQ(p->GetGrossDeduct(), 100_cur + 60_cur + 550_cur + 20_cur + 150_cur);

    p->GetToDate_RE_Normal_EPF()->SetValue(100_cur);
    p->GetToDate_RE_Bonus_EPF()->SetValue(20_cur);
    p->GetToDate_RE_Director_EPF()->SetValue(3_cur);
    // Three parts are summed here, 100.00 + 20.00 + 3.00, where the 2009 payroll has two.
    EXPECT_EQ(p->GetToDate_RE_EPF()->GetValue(), 123_cur);
}

} // namespace
