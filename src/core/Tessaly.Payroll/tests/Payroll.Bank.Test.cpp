#include <gtest/gtest.h>

#include "Payroll.Bank.h"
#include "Errors.h"

namespace {

// The catalog starts empty in this program: the banks of a country are
// registered by that country's payroll package, so the tests add their own.
class Banks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TBankCatalog::Add("TSTAXX", "Alpha", "Alpha Bank Limited")
            .Add("TSTBXX", "Beta", "Beta Bank Limited", true)
            .Add("TSTCXX", "Gamma", "Gamma Bank Limited");
    }
};

TEST_F(Banks, ListOrderAndObsoleteBanks)
{
    QStringList active, all;
    TBankCatalog::ForEach([&](const QString& code, const QString&, const QString&) { active << code; }, false);
    TBankCatalog::ForEach([&](const QString& code, const QString&, const QString&) { all << code; }, true);
    EXPECT_EQ(active, QStringList({ "TSTAXX", "TSTCXX" }));
    EXPECT_EQ(all, QStringList({ "TSTAXX", "TSTBXX", "TSTCXX" }));
    ASSERT_EQ(TBankCatalog::Banks().size(), 3u);
    EXPECT_TRUE(TBankCatalog::Banks()[1].Obsolete);
    TBankCatalog::ForEach(nullptr, true); // a missing procedure does nothing
}

TEST_F(Banks, FindByExactCode)
{
    QString s = "stale";
    EXPECT_TRUE(TBankCatalog::FindAlias("TSTBXX", s)); // obsolete banks stay known
    EXPECT_EQ(s, QStringLiteral("Beta"));
    EXPECT_TRUE(TBankCatalog::FindName("TSTAXX", s));
    EXPECT_EQ(s, QStringLiteral("Alpha Bank Limited"));
    EXPECT_FALSE(TBankCatalog::FindAlias("tstaxx", s));
    EXPECT_EQ(s, QString());
    s = "stale";
    EXPECT_FALSE(TBankCatalog::FindName("XXXXXX", s));
    EXPECT_EQ(s, QString());
}

TEST(BankGiro, GiroSet)
{
    TBankGiroCatalog::Register({ "TSTAXX", "TSTCXX" });
    EXPECT_TRUE(TBankGiroCatalog::Contains("TSTAXX"));
    EXPECT_FALSE(TBankGiroCatalog::Contains("TSTBXX")); // a bank without a salary-credit file
    EXPECT_FALSE(TBankGiroCatalog::Contains("tstaxx"));
    EXPECT_THROW(TBankGiroCatalog::Register({ "TSTDXX", "TSTAXX" }), EDuplicateKey);
    EXPECT_TRUE(TBankGiroCatalog::Contains("TSTDXX"));
    TBankGiroCatalog::UnRegister({ "TSTAXX", "TSTCXX", "TSTDXX", "ABSENT" });
    EXPECT_FALSE(TBankGiroCatalog::Contains("TSTAXX"));
}

} // namespace
