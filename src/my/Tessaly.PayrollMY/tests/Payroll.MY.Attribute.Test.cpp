// The employee attribute, the employee attribute bits, generated children, the
// Malaysian frequency item, EPF rate texts, the payroll information and the
// PCB tax-category code.

#include <gtest/gtest.h>

#include "Payroll.Core.MY.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.h"

namespace {

// A fresh attribute is usable at once: the wages item and the item lists already exist, while
// rates and dates stay unset until the caller fills them.
TEST(MYPayrollAttribute, Defaults)
{
    const auto a = TMY_PayrollAttribute::New();
    EXPECT_EQ(a->GetSOCSOCategory(), 1);
    EXPECT_EQ(a->GetEISType(), 1);
    // EIS type starts at 1 but EIS category at 0, which is not one of the listed EIS categories
    // and has no description.
    EXPECT_EQ(a->GetEISCategory(), 0);
    EXPECT_EQ(a->GetSTD2009(), std_None);
    EXPECT_EQ(a->GetChildren(), 0_cur);
    // An unset rate is null, which differs from a rate of 0.
    EXPECT_EQ(a->GetEmployeeEPFRate(), nullptr);
    EXPECT_TRUE(a->GetDOB().IsNull() && a->GetJoinDate().IsNull() && a->GetResignDate().IsNull());
    EXPECT_TRUE(a->GetQualifyChildren().empty());
    EXPECT_FALSE(a->GetTaxResident() || a->GetPensionPublicSector() || a->GetWifeWorking());
    // The wages item is created with the attribute, so callers set its value directly. The
    // assertion stops the test before the pointer is used if it is missing.
    ASSERT_TRUE(Supports<IPI_Wages>(a->GetWages()));
    EXPECT_EQ(a->GetWages()->GetValue(), 0_cur);
    for (const auto& list : { a->GetFixedAllowance(), a->GetFixedDeduction(), a->GetFixedTaxBenefit() })
        EXPECT_EQ(list->Count(), 0);
    // Each list must be an object of its own, or a fixed allowance added to one would also turn up
    // among the deductions.
    EXPECT_NE(a->GetFixedAllowance(), a->GetFixedDeduction());
}

// Fills the attribute in two ways: plain properties through setters, and the wages and fixed items
// by changing the objects the getters return.
TEST(MYPayrollAttribute, StoresAndOwnsItsItems)
{
    const auto a = TMY_PayrollAttribute::New();
    a->SetChildren(10_cur);
    a->SetEmployee("A001");
    // Rates are value objects, so one property can hold either a percentage or a fixed amount.
    // Here both are percentages.
    a->SetEmployeeEPFRate(TValuePercent::New(11_cur));
    a->SetEmployerEPFRate(TValuePercent::New(12_cur));
    a->SetGender("M");
    a->SetMaritalStatus("M");
    a->SetTaxCategory("C2.KA10");
    a->SetSTD2009(std_Computerized);
    a->SetDisabled(true);
    a->SetWifeWorking(true);
    a->SetSpouseDisabled(true);
    a->SetWorkingDayPerMonth(26_cur);
    a->SetWorkingHourPerDay(8_cur);
    a->SetDOB(TDateTime::EncodeDate(1970, 5, 1));
    // The child has a null date of birth, the rate 1 and the key 7. The key is what the check
    // below recognises it by.
    a->SetQualifyChildren({ TChild::New(TDateTime(), "TC.2000", 1_cur, 7) });
    // There is no setter call for the wages here: the change goes through the pointer, and it only
    // lasts because the getter hands out the stored object.
    a->GetWages()->SetValue(3000_cur);
    auto allowance = std::make_shared<TPI_Allowance>(200_cur);
    allowance->SetCode("AL1");
    a->GetFixedAllowance()->Add(allowance);
    a->GetFixedDeduction()->Add(std::make_shared<TPI_Deduction>(40_cur));

    EXPECT_EQ(a->GetChildren(), 10_cur);
    EXPECT_EQ(a->GetEmployee(), QStringLiteral("A001"));
    EXPECT_EQ(IntfCast<IValuePercent>(a->GetEmployeeEPFRate())->GetValue(), 11_cur);
    EXPECT_EQ(IntfCast<IValuePercent>(a->GetEmployerEPFRate())->GetValue(), 12_cur);
    EXPECT_EQ(a->GetTaxCategory(), QStringLiteral("C2.KA10"));
    EXPECT_EQ(a->GetSTD2009(), std_Computerized);
    EXPECT_TRUE(a->GetDisabled() && a->GetWifeWorking() && a->GetSpouseDisabled());
    EXPECT_EQ(a->GetWorkingDayPerMonth(), 26_cur);
    EXPECT_EQ(a->GetWorkingHourPerDay(), 8_cur);
    EXPECT_EQ(a->GetDOB(), TDateTime::EncodeDate(1970, 5, 1));
    // The size is asserted first because the next line indexes the array.
    ASSERT_EQ(a->GetQualifyChildren().size(), 1u);
    EXPECT_EQ(a->GetQualifyChildren()[0]->GetRefKey(), 7);
    // The owned objects are the attribute's own, not copies.
    EXPECT_EQ(a->GetWages()->GetValue(), 3000_cur);
    EXPECT_EQ(a->GetFixedAllowance()->GetItem(0)->GetValue(), 200_cur);
    EXPECT_EQ(a->GetFixedDeduction()->GetItem(0)->GetValue(), 40_cur);
}

// The integer is a set of bits, unpacked into named flags. 6 = 2 + 4 turns on the two SOCSO flags,
// 17 = 1 + 16 pension and automatic EIS, and 8 alone EIS borne by the employer. 31 sets all five.
TEST(MYPayrollAttribute, EmployeeAttributeBits)
{
    const struct {
        int attr;
        bool pension, autoSOCSO, socsoBorne, eisBorne, autoEIS;
    } cases[] = {
        { 0, false, false, false, false, false },
        { 6, false, true, true, false, false },
        { 17, true, false, false, false, true },
        { 31, true, true, true, true, true },
        { 8, false, false, false, true, false },
        { 32 + 64, false, false, false, false, false },
    };
    for (const auto& c : cases) {
        // The integer converts straight to the flags. Bits above 16 are ignored, so 32 + 64 leaves
        // every flag off.
        const TMY_Payroll_ContributionAttr bits = c.attr;
        EXPECT_EQ(bits.PensionPublicSector, c.pension) << c.attr;
        EXPECT_EQ(bits.CalcAutoTaxDeductionSOCSO, c.autoSOCSO) << c.attr;
        EXPECT_EQ(bits.EmployeeSOCSOBorneByEmployer, c.socsoBorne) << c.attr;
        EXPECT_EQ(bits.EmployeeEISBorneByEmployer, c.eisBorne) << c.attr;
        EXPECT_EQ(bits.CalcAutoTaxDeductionEIS, c.autoEIS) << c.attr;
    }
}

// Splits a number of children into entries whose rates add up to it: 2.5 gives 1, 1 and 0.5. A
// whole number adds no entry for a zero fraction, and zero or a negative number gives an empty
// array.
TEST(ChildGenerator, OneChildPerWholeChildAndOneForTheFraction)
{
    const struct {
        Currency children;
        std::vector<Currency> rates;
    } cases[] = {
        { 2.5_cur, { 1_cur, 1_cur, 0.5_cur } },
        { 3_cur, { 1_cur, 1_cur, 1_cur } },
        { 0.25_cur, { 0.25_cur } },
        { 0_cur, {} },
        { -1_cur, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.children.ToString().toStdString());
        const TChildArray kids = TChildGenerator::Execute(c.children);
        // Has to stop the test on a mismatch, because the loop below uses one index for both
        // arrays.
        ASSERT_EQ(kids.size(), c.rates.size());
        for (size_t i = 0; i < kids.size(); ++i) {
            EXPECT_EQ(kids[i]->GetRate(), c.rates[i]);
            // Generated children are placeholders without a person behind them: they all get the
            // same tax code, no date of birth and the key 0.
            EXPECT_EQ(kids[i]->GetTaxCode(), QStringLiteral("TC.1000"));
            EXPECT_TRUE(kids[i]->GetDOB().IsNull());
            EXPECT_EQ(kids[i]->GetRefKey(), 0);
        }
    }
}

// Covers the switches for what a run calculates and the lists of codes that narrow it. An empty
// list means that no codes are given, which the Has methods report.
TEST(MYFrequencyItem, DefaultsAndCodeLists)
{
    const auto f = TMY_PayrollFrequencyItem::New();
    // Everything is computed except the three amount options.
    EXPECT_TRUE(f->GetCalcEPF() && f->GetCalcPCB() && f->GetCalcSOCSO() && f->GetCalcEIS() && f->GetCalcAdvancePaid()
        && f->GetCalcAdvanceDeduct() && f->GetCalcBonus() && f->GetCalcClaim() && f->GetCalcCommission() && f->GetCalcDirector()
        && f->GetCalcFixedWages() && f->GetCalcWages() && f->GetCalcLoan() && f->GetCalcOT() && f->GetCalcPaidLeave()
        && f->GetCalcUnpaidLeave() && f->GetCalcTaxCP38() && f->GetCalcAllowance() && f->GetCalcFixedAllowance()
        && f->GetCalcDeduction() && f->GetCalcFixedDeduction() && f->GetCalcCompensation() && f->GetCalcTaxBenefit()
        && f->GetCalcFixedTaxBenefit() && f->GetCalcTaxDeduction());
    EXPECT_FALSE(f->GetCalcOTAmount());
    EXPECT_FALSE(f->GetCalcPaidLeaveAmount());
    EXPECT_FALSE(f->GetCalcUnpaidLeaveAmount());
    EXPECT_EQ(f->GetEPFOption(), 0);
    EXPECT_FALSE(f->HasAllowances() || f->HasDeductions() || f->HasFixedAllowances() || f->HasFixedDeductions());
    EXPECT_TRUE(f->GetClaimTrans().empty());
    // The country-neutral part keeps its own defaults.
    EXPECT_EQ(f->GetCutOffDay(), 31);

    // The list is changed again after it was handed over. PHONE must not reach the item, so the
    // setter has to leave it with its own list.
    QStringList codes { "TRANSPORT", "MEAL" };
    f->SetAllowances(codes);
    f->SetFixedDeductions({ "LOAN" });
    codes << "PHONE";
    EXPECT_EQ(f->GetAllowances(), QStringList({ "TRANSPORT", "MEAL" }));
    EXPECT_TRUE(f->HasAllowances());
    EXPECT_TRUE(f->HasFixedDeductions());
    // The four lists are independent: setting the fixed deductions does not make HasDeductions
    // true.
    EXPECT_FALSE(f->HasDeductions());
    // Setting an empty list is the way to clear it, and HasAllowances turns false again.
    f->SetAllowances({});
    EXPECT_FALSE(f->HasAllowances());

    f->SetCalcOTAmount(true);
    f->SetCalcEPF(false);
    f->SetEPFOption(2);
    EXPECT_TRUE(f->GetCalcOTAmount());
    EXPECT_FALSE(f->GetCalcEPF());
    EXPECT_EQ(f->GetEPFOption(), 2);
    // It is a frequency item of the engine.
    EXPECT_TRUE(Supports<IPayrollFrequencyItem>(f));
}

// The text decides the type of the result: with "%" a percentage, without it a fixed amount, and
// blank text gives null. Spaces around the number are accepted, so " 11 %" is 11 percent, and "0"
// is a real amount of 0 and not null.
TEST(MYPayroll, GetEPFTexts)
{
    const struct {
        const char* text;
        const char* kind; // "%", "$" or "" for nothing
        Currency value;
    } cases[] = {
        { "11%", "%", 11_cur },
        { " 11 %", "%", 11_cur },
        { "12.5%", "%", 12.5_cur },
        { "250", "$", 250_cur },
        { "1,250.50", "$", 1250.5_cur },
        { "12,500,000", "$", 12500000_cur },
        { "0", "$", 0_cur },
        { "", "", 0_cur },
        { "   ", "", 0_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const IValuePtr v = TMY_Payroll::GetEPFValue(c.text);
        if (!*c.kind) {
            // Blank means no rate was entered, so it is neither an error nor a rate of zero.
            // Callers have to handle the null.
            EXPECT_EQ(v, nullptr);
        } else if (*c.kind == '%') {
            ASSERT_TRUE(Supports<IValuePercent>(v));
            // A percentage must not also pass as an amount, since code that asks for the currency
            // interface first would then take 11% for 11.
            EXPECT_FALSE(Supports<IValueCurrency>(v));
            EXPECT_EQ(IntfCast<IValuePercent>(v)->GetValue(), c.value);
        } else {
            ASSERT_TRUE(Supports<IValueCurrency>(v));
            EXPECT_EQ(IntfCast<IValueCurrency>(v)->GetValue(), c.value);
        }
    }
    // Never the user's locale: a comma groups an amount's thousands by
    // three and is nothing else.
    for (const char* bad : { "%", "abc", "11%%", "1.23456", "RM250", "10,5", "10,5%", "1,2", "12,50.00", ",250", "1,250%", "1.250,50", "1,2345" })
        EXPECT_THROW(TMY_Payroll::GetEPFValue(bad), EConvertError) << bad;
}

// The text a pay run keeps of the rate it applied reads back as that rate: a
// percentage keeps its "%", or it would come back as a fixed amount.
TEST(EPFRate, TextReadsBackAsTheSameRate)
{
    // Expected text for each kind of rate. A value that is neither a percentage nor an amount,
    // like the string here, gives empty text, the same as no rate.
    const struct {
        IValuePtr rate;
        const char* text;
    } cases[] = {
        { TValuePercent::New(13_cur), "13%" },
        { TValuePercent::New(5.5_cur), "5.5%" },
        { TValuePercent::New(17.5_cur), "17.5%" },
        { TValueCurrency::New(100_cur), "100" },
        { nullptr, "" },
        { TValueString::New(QStringLiteral("A")), "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = TMY_Payroll::GetEPFText(c.rate);
        EXPECT_EQ(text, QLatin1String(c.text));
        // Empty text reads back as null, so there is no value to compare and the calls below would
        // go through a null pointer.
        if (!*c.text)
            continue;
        const IValuePtr back = TMY_Payroll::GetEPFValue(text);
        // Compares the kind as well as the text, because 13% and 13 are different rates with the
        // same number.
        EXPECT_EQ(static_cast<bool>(Supports<IValuePercent>(back)), static_cast<bool>(Supports<IValuePercent>(c.rate)));
        EXPECT_EQ(back->AsString(), c.rate->AsString());
    }
}

// The status picks the category and the children the suffix. Single without children is plain C1,
// but with a child it becomes C3.KA1. Married gives C2, or C3 when the working flag is set.
// Divorced or no status gives C3.
TEST(PCBCategory, CodeOfAnEmployee)
{
    const struct {
        const char* gender;
        const char* status;
        Currency children;
        bool working;
        // No children ends in ".K", otherwise ".KA" and the number follow. The number has no
        // thousands separator and no trailing zeros: 1002.5 becomes "KA1002.5". Status letters
        // count in either case, so "m" works like "M".
        const char* code;
    } cases[] = {
        { "F", "M", 2_cur, false, "C2.KA2" },
        { "F", "M", 0_cur, true, "C3.K" },
        { "M", "S", 0_cur, false, "C1" },
        { "M", "S", 0_cur, true, "C1" },
        { "M", "S", 1_cur, false, "C3.KA1" },
        { "M", "D", 0_cur, false, "C3.K" },
        { "F", "D", 0_cur, true, "C3.K" },
        { "M", "m", 15_cur, false, "C2.KA15" },
        { "M", "s", 0_cur, false, "C1" },
        { "M", "M", 2.5_cur, true, "C3.KA2.5" },
        { "M", "M", 3.3_cur, false, "C2.KA3.3" },
        { "M", "M", 1002.5_cur, false, "C2.KA1002.5" },
        { "F", "", 0_cur, false, "C3.K" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPCBCategory::GetTaxCategory(c.gender, c.status, c.children, c.working), QString::fromLatin1(c.code))
            << c.status << " " << c.children.ToString().toStdString();
}

// Reads a code back into its two parts. Empty code counts as category 1 without children, while a
// malformed one raises an error: "CX" and "C" have no category digit, and "C2.KAx" has no number
// after KA.
TEST(PCBCategory, CategoryAndChildrenOfACode)
{
    const struct {
        const char* code;
        int category;
        Currency children;
    } cases[] = {
        { "C1", 1, 0_cur },
        { "C2.K", 2, 0_cur },
        { "C2.KA2", 2, 2_cur },
        { "C3.KA11", 3, 11_cur },
        { "C3.KA1.5", 3, 1.5_cur },
        { "C2.KA1002.5", 2, 1002.5_cur },
        { "", 1, 0_cur },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TPCBCategory::TaxCategoryOf(c.code), c.category) << c.code;
        EXPECT_EQ(TPCBCategory::ChildrenOf(c.code), c.children) << c.code;
    }
    EXPECT_THROW(TPCBCategory::TaxCategoryOf("CX"), EConvertError);
    EXPECT_THROW(TPCBCategory::TaxCategoryOf("C"), EConvertError);
    EXPECT_THROW(TPCBCategory::ChildrenOf("C2.KAx"), EConvertError);
    // Codes round-trip through the builder and the readers.
    for (Currency n : { 0_cur, 1_cur, 2.5_cur, 12.5_cur }) {
        const QString code = TPCBCategory::GetTaxCategory("F", "M", n, true);
        // Married with the working flag set is category 3 for every number of children, so only
        // the children vary in this loop.
        EXPECT_EQ(TPCBCategory::TaxCategoryOf(code), 3);
        // Zero takes a different path from the rest: it is written as "C3.K" without a number and
        // must still read back as 0.
        EXPECT_EQ(TPCBCategory::ChildrenOf(code), n);
    }
}

// Holds a window of twelve months that ends at the given month. Positions run from 1 for the
// newest to 12 for the oldest, and months are written as year * 100 + month. March 2024 therefore
// reaches back to 202304.
TEST(TaxCategoryData, TwelveMonthsNewestFirst)
{
    const struct {
        int year, month;
        int first, last;
    } cases[] = {
        { 2024, 3, 202403, 202304 },
        { 2024, 12, 202412, 202401 },
        { 2024, 1, 202401, 202302 },
    };
    for (const auto& c : cases) {
        TTaxCategoryData data("E001", c.year, c.month);
        EXPECT_EQ(data.Employee(), QStringLiteral("E001"));
        EXPECT_EQ(data.GetData(1).Month(), c.first);
        EXPECT_EQ(data.GetData(12).Month(), c.last);
        for (int i = 1; i < 12; ++i) {
            const int newer = data.GetData(i).Month(), older = data.GetData(i + 1).Month();
            // Within a year the previous month is one less. From January the step is 89, as 202401
            // - 89 = 202312.
            EXPECT_EQ(newer % 100 == 1 ? newer - 89 : newer - 1, older) << i; // 202401 -> 202312
        }
        // Compares addresses: looking up by month and by position must lead to the same entry, so
        // that a change made through one is seen through the other.
        EXPECT_EQ(data.DataOf(c.first), &data.GetData(1));
        EXPECT_EQ(data.DataOf(c.last), &data.GetData(12));
        // One below the oldest month is outside the window, and the lookup answers null instead of
        // raising an error as GetData does for a bad position.
        EXPECT_EQ(data.DataOf(c.last - 1), nullptr);
    }
    TTaxCategoryData data("E001", 2024, 3);
    // Counting back from March 2024, position 5 is November 2023: 202403, 202402, 202401, 202312,
    // 202311. Its entry starts with default data.
    EXPECT_FALSE(data.GetData(5).IsMonthEnd());
    EXPECT_EQ(data.GetData(5).PRKey(), 0);
    EXPECT_TRUE(data.GetData(5).TaxCategory().isEmpty());
    // Each setter returns the entry, so the calls can be chained. The lines below read the same
    // entry by position.
    data.DataOf(202311)->SetPRKey(12).SetIsMonthEnd(true).SetTaxCategory("C2.KA1");
    EXPECT_EQ(data.GetData(5).Month(), 202311);
    EXPECT_EQ(data.GetData(5).PRKey(), 12);
    EXPECT_TRUE(data.GetData(5).IsMonthEnd());
    EXPECT_EQ(data.GetData(5).TaxCategory(), QStringLiteral("C2.KA1"));
    // Positions start at 1, so 0 is already out of range, as is 13.
    EXPECT_THROW(data.GetData(0), EArgumentOutOfRange);
    EXPECT_THROW(data.GetData(13), EArgumentOutOfRange);
}

} // namespace
