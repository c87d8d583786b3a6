/*
 * Tests the fixed list of banks and the registered set of giro banks. The list is walked and
 * searched as it stands, while the giro set is filled and emptied by the test itself, since its
 * registrations go through static calls.
 */
#include <gtest/gtest.h>

#include "Payroll.Bank.h"
#include "Errors.h"

namespace {

TEST(Banks, ListOrderAndObsoleteBanks)
{
    QStringList active, all;
    TBankCatalog::ForEach([&](const QString& code, const QString&, const QString&) { active << code; }, false);
    TBankCatalog::ForEach([&](const QString& code, const QString&, const QString&) { all << code; }, true);
    EXPECT_EQ(active.size(), 41);
    EXPECT_FALSE(active.contains("EOBBMY"));
    ASSERT_EQ(all.size(), 42);
    // The index counts from zero, so the obsolete bank is the twentieth entry and keeps its place
    // within the full list.
    EXPECT_EQ(all[19], QStringLiteral("EOBBMY"));
    EXPECT_EQ(all.front(), QStringLiteral("PHBMMY"));
    EXPECT_EQ(all.back(), QStringLiteral("UOVBMY"));
    TBankCatalog::ForEach(nullptr, true); // a missing procedure does nothing
}

TEST(Banks, FindByExactCode)
{
    // The stale text shows that a failed lookup empties the output instead of leaving the old
    // value.
    QString s = "stale";
    EXPECT_TRUE(TBankCatalog::FindAlias("EOBBMY", s)); // obsolete banks stay known
    EXPECT_EQ(s, QStringLiteral("EON Bank"));
    EXPECT_TRUE(TBankCatalog::FindName("MBBEMY", s));
    EXPECT_EQ(s, QStringLiteral("Malayan Banking Berhad"));
    EXPECT_FALSE(TBankCatalog::FindAlias("mbbemy", s));
    EXPECT_EQ(s, QString());
    s = "stale";
    EXPECT_FALSE(TBankCatalog::FindName("XXXXMY", s));
    EXPECT_EQ(s, QString());
}

TEST(Banks, GiroSet)
{
    TBankGiroCatalog::Register({ "MBBEMY", "PBBEMY" });
    EXPECT_TRUE(TBankGiroCatalog::Contains("MBBEMY"));
    EXPECT_FALSE(TBankGiroCatalog::Contains("BKRMMY")); // known bank, no salary-credit file
    EXPECT_FALSE(TBankGiroCatalog::Contains("mbbemy"));
    // CIBBMY stands before the duplicate and stays registered although the call throws, so it has
    // to be unregistered below as well. The unknown code there shows that removing an absent entry
    // is accepted.
    EXPECT_THROW(TBankGiroCatalog::Register({ "CIBBMY", "MBBEMY" }), EDuplicateKey);
    EXPECT_TRUE(TBankGiroCatalog::Contains("CIBBMY"));
    TBankGiroCatalog::UnRegister({ "MBBEMY", "PBBEMY", "CIBBMY", "ABSENT" });
    EXPECT_FALSE(TBankGiroCatalog::Contains("MBBEMY"));
}

} // namespace
