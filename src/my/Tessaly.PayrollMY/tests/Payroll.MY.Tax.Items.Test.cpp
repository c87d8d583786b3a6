// Tax-item lists and the automatic tax-deduction items of a month.

#include <gtest/gtest.h>

#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Tax.Params.h"

namespace {

// Checks two containers that sum amounts per tax-item code. TTaxItems matches codes without regard
// to case and can be merged or moved into another list, while TTaxDeductionItems matches codes
// exactly and keeps a separate sum for each pair of code and attribute. The expectations build on
// the additions made before them, so the order of the lines within a test matters.
TEST(TaxItems, AccumulatePerIDIgnoringCase)
{
    auto list = TTaxItems::New();
    EXPECT_EQ(list->TotalValue(), 0_cur);
    list->Add("TD.6000", 100_cur);
    list->Add("td.6000", 50_cur);
    list->Add("TD.1000", 8_cur);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->GetItems(0)->GetID(), QStringLiteral("TD.6000")); // the first spelling stays
    EXPECT_EQ(list->GetValueOf("Td.6000"), 150_cur);
    EXPECT_EQ(list->GetItems("td.1000")->GetValue(), 8_cur);
    EXPECT_EQ(list->GetItems("TD.9999"), nullptr);
    EXPECT_EQ(list->GetValueOf("TD.9999"), 0_cur);
    EXPECT_EQ(list->TotalValue(), 158_cur);
    EXPECT_THROW(list->GetItems(2), EArgumentOutOfRange);

    // An empty pointer is refused with false, while a negative amount is an ordinary addition: 8 -
    // 3 leaves 5.
    EXPECT_FALSE(list->Add(ITaxItemPtr()));
    EXPECT_TRUE(list->Add(std::make_shared<TTaxItem>("TD.1000", -3_cur)));
    EXPECT_EQ(list->GetValueOf("TD.1000"), 5_cur);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
}

TEST(TaxItems, AddListsAndMove)
{
    auto a = TTaxItems::New(), b = TTaxItems::New(), into = TTaxItems::New();
    a->Add("TD.6000", 100_cur);
    b->Add("td.6000", 20_cur);
    b->Add("TD.2500", 30_cur);
    // The null list is skipped, and the two spellings of TD.6000 merge into 100 + 20 = 120.
    into->Add({ a, nullptr, b });
    EXPECT_EQ(into->Count(), 2);
    EXPECT_EQ(into->GetValueOf("TD.6000"), 120_cur);
    // The amounts were copied, not shared.
    a->Add("TD.6000", 1000_cur);
    EXPECT_EQ(into->GetValueOf("TD.6000"), 120_cur);

    // MoveTo adds to what the target holds and empties the source: 120 + 20 = 140 and 30 + 30 =
    // 60.
    b->MoveTo(into);
    EXPECT_EQ(b->Count(), 0);
    EXPECT_EQ(into->GetValueOf("TD.6000"), 140_cur);
    EXPECT_EQ(into->GetValueOf("TD.2500"), 60_cur);
    // Moving a list into itself keeps it as it is.
    into->MoveTo(into);
    EXPECT_EQ(into->TotalValue(), 200_cur);
}

TEST(TaxDeductionItems, PerIDAndAttribute)
{
    TTaxDeductionItems items;
    items.Add("TD.8000", 10_cur, 1);
    items.Add("TD.8000", 10_cur, 1);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_EQ(items.GetValueOf("TD.8000", 1), 20_cur);
    items.Add("TD.8000", 5_cur, 2);
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(items.GetValueOf("TD.8000", 2), 5_cur);
    EXPECT_EQ(items.GetValueOf("TD.8000", 3), 0_cur);
    EXPECT_EQ(items.GetValueOf("td.8000", 1), 0_cur); // IDs are exact
    ASSERT_TRUE(items.GetItem("TD.8000", 2));
    EXPECT_EQ(items.GetItem("TD.8000", 2)->Attr(), 2);
    EXPECT_EQ(items.GetItem("TD.9000", 1), nullptr);
}

} // namespace
