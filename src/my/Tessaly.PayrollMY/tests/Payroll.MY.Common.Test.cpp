/*
 * Checks the fixed reference data of the Malaysian payroll: enumeration numbers with their
 * captions, the EIS categories and the bank catalog. The tests read shared tables without changing
 * them, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "Payroll.Bank.h"
#include "Payroll.MY.Common.h"

namespace {

// These numbers are stored, so inserting a member in the middle of an enumeration would change the
// meaning of existing data.
TEST(PayrollMYCommon, EnumerationsKeepTheirStoredValues)
{
    EXPECT_EQ(int(std_CSuite), 6);
    EXPECT_EQ(int(dt_PTPTN), 4);
    EXPECT_EQ(int(da_Harta), 2);
    EXPECT_EQ(STDCalculatorCaption(std_None), QString());
    EXPECT_EQ(STDCalculatorCaption(std_TableFormula), QStringLiteral("Schedule Table & Formula"));
    EXPECT_EQ(STDCalculatorCaption(std_CSuite), QStringLiteral("Position of C-Suite"));
}

TEST(PayrollMYCommon, EISCategories)
{
    const auto& cats = TEISCategories::Instance();
    const auto items = cats.GetItems();
    ASSERT_EQ(items.size(), 8u);
    // Category 5 is not offered in the list, yet its description is still found below, so older
    // records can be shown.
    for (const auto& c : items)
        EXPECT_NE(c.Value, 5);
    EXPECT_EQ(items.front().Value, 1);
    EXPECT_EQ(items.back().Value, 9);
    EXPECT_EQ(cats.GetDescription(5), QStringLiteral("Age 18 below"));
    EXPECT_EQ(cats.GetDescription(6), QStringLiteral("Age 57 to 59 (never contribute to EIS before)"));
    EXPECT_EQ(cats.GetDescription(0), QString());
    EXPECT_EQ(cats.GetDescription(10), QString());
}

// The country's banks, registered when the package loads.
TEST(PayrollMYCommon, Banks)
{
    QStringList active, all;
    // The last argument decides whether obsolete banks are included: 41 without them, 42 with
    // EOBBMY.
    TBankCatalog::ForEach([&](const QString& code, const QString&, const QString&) { active << code; }, false);
    TBankCatalog::ForEach([&](const QString& code, const QString&, const QString&) { all << code; }, true);
    EXPECT_EQ(active.size(), 41);
    EXPECT_FALSE(active.contains("EOBBMY"));
    ASSERT_EQ(all.size(), 42);
    // The obsolete bank keeps its place in the order instead of moving to the end.
    EXPECT_EQ(all[19], QStringLiteral("EOBBMY"));
    EXPECT_EQ(all.front(), QStringLiteral("PHBMMY"));
    EXPECT_EQ(all.back(), QStringLiteral("UOVBMY"));
    QString s;
    EXPECT_TRUE(TBankCatalog::FindAlias("EOBBMY", s)); // obsolete banks stay known
    EXPECT_EQ(s, QStringLiteral("EON Bank"));
    EXPECT_TRUE(TBankCatalog::FindName("MBBEMY", s));
    EXPECT_EQ(s, QStringLiteral("Malayan Banking Berhad"));
}

} // namespace
