// The PCB tax-category code of an employee: how marital status, the
// spouse-working flag and the child count make a code ("C1", "C2.K",
// "C3.KA2.5"), and how category and child count are read back.

#include "Payroll.MY.PCBCategory.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// The count is what follows "KA", fractions included: "C2.KA2.5" gives 2.5, although the code has
// an earlier point. Codes without "KA" give zero.
TEST(TTest_PCBCategory, Test_ChildrenOf)
{
    const struct {
        const char* code;
        Currency children;
    } cases[] = {
        { "C1", 0_cur }, { "C2.K", 0_cur },
        { "C2.KA1", 1_cur }, { "C2.KA2", 2_cur }, { "C2.KA3", 3_cur }, { "C2.KA4", 4_cur }, { "C2.KA5", 5_cur },
        { "C2.KA6", 6_cur }, { "C2.KA7", 7_cur }, { "C2.KA8", 8_cur }, { "C2.KA9", 9_cur }, { "C2.KA10", 10_cur },
        { "C2.KA11", 11_cur }, { "C2.KA2.5", 2.5_cur }, { "C2.KA3.3", 3.3_cur }, { "C2.KA12.5", 12.5_cur },
        { "C2.KA102.5", 102.5_cur }, { "C2.KA1002.5", 1002.5_cur },
        { "C3.K", 0_cur },
        { "C3.KA1", 1_cur }, { "C3.KA2", 2_cur }, { "C3.KA3", 3_cur }, { "C3.KA4", 4_cur }, { "C3.KA5", 5_cur },
        { "C3.KA6", 6_cur }, { "C3.KA7", 7_cur }, { "C3.KA8", 8_cur }, { "C3.KA9", 9_cur }, { "C3.KA10", 10_cur },
        { "C3.KA11", 11_cur }, { "C3.KA2.5", 2.5_cur }, { "C3.KA3.3", 3.3_cur }, { "C3.KA12.5", 12.5_cur },
        { "C3.KA102.5", 102.5_cur }, { "C3.KA1002.5", 1002.5_cur },
    };
    // 2 codes without children, 16 counts under C2, then C3.K and the same 16 under C3; a dropped
    // row stops the build.
    static_assert(std::size(cases) == 35);
    for (const auto& c : cases)
        EXPECT_EQ(TPCBCategory::ChildrenOf(QString::fromLatin1(c.code)), c.children) << c.code;
}

TEST(TTest_PCBCategory, Test_GetTaxCategory)
{
    struct TCase {
        const char* gender;
        const char* status;
        // The spouse-working flag, which decides between C2 and C3 for status "M".
        bool working;
        Currency children;
        std::string code;
    };
    // Status "S" gives C1 whatever the gender and the flag.
    std::vector<TCase> cases = {
        { "M", "S", false, 0_cur, "C1" },
        { "M", "S", true, 0_cur, "C1" },
        { "F", "S", false, 0_cur, "C1" },
        { "F", "S", true, 0_cur, "C1" },
    };
    // The counts of checks 5-21 and 27-43, and of 22-26 and 44-48, with the
    // suffix each gives.
    const std::pair<Currency, const char*> manyCounts[] = {
        { 0_cur, ".K" }, { 1_cur, ".KA1" }, { 2_cur, ".KA2" }, { 3_cur, ".KA3" }, { 4_cur, ".KA4" }, { 5_cur, ".KA5" },
        { 6_cur, ".KA6" }, { 7_cur, ".KA7" }, { 8_cur, ".KA8" }, { 9_cur, ".KA9" }, { 10_cur, ".KA10" }, { 15_cur, ".KA15" },
        { 2.5_cur, ".KA2.5" }, { 3.3_cur, ".KA3.3" }, { 12.5_cur, ".KA12.5" }, { 102.5_cur, ".KA102.5" }, { 1002.5_cur, ".KA1002.5" },
    };
    const std::pair<Currency, const char*> fewCounts[] = {
        { 0_cur, ".K" }, { 1_cur, ".KA1" }, { 5_cur, ".KA5" }, { 2.5_cur, ".KA2.5" }, { 3.5_cur, ".KA3.5" },
    };
    auto add = [&](const char* gender, const char* status, bool working, Currency children, std::string code) {
        cases.push_back({ gender, status, working, children, std::move(code) });
    };
    // The four loops append in this order so that positions match the check numbers above: 4
    // single cases, then 5-21, 22-26, 27-43 and 44-48. The flag alone moves a married employee
    // from C2 to C3.
    for (const auto& [n, suffix] : manyCounts)
        add("M", "M", false, n, std::string("C2") + suffix);
    for (const auto& [n, suffix] : fewCounts)
        add("F", "M", false, n, std::string("C2") + suffix);
    for (const auto& [n, suffix] : manyCounts)
        add("M", "M", true, n, std::string("C3") + suffix);
    for (const auto& [n, suffix] : fewCounts)
        add("F", "M", true, n, std::string("C3") + suffix);
    // Status "D" gives C3 with the flag on or off; without children the suffix is ".K", as for the
    // married.
    add("F", "D", false, 0_cur, "C3.K");
    // The loop variable is an int, so std::to_string writes "15" and not a number with decimals.
    for (int n : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15 })
        add("F", "D", true, Currency::FromUnits(n), n ? "C3.KA" + std::to_string(n) : "C3.K");
    for (int n : { 1, 2, 3 })
        add("F", "D", false, Currency::FromUnits(n), "C3.KA" + std::to_string(n));
    // 4 single, 44 married and 16 divorced cases. The check is fatal, so an incomplete list is not
    // compared at all.
    ASSERT_EQ(cases.size(), 64u);

    // GetTaxCategory takes the children before the flag, the reverse of the order in TCase.
    for (const TCase& c : cases)
        EXPECT_EQ(TPCBCategory::GetTaxCategory(QString::fromLatin1(c.gender), QString::fromLatin1(c.status), c.children, c.working),
            QString::fromStdString(c.code))
            << c.gender << " " << c.status << " " << c.working << " " << c.children;
}

TEST(TTest_PCBCategory, Test_TaxCategoryOf)
{
    std::vector<std::pair<QString, int>> cases = { { "C1", 1 }, { "C2.K", 2 } };
    // Kept as text so that each code is built exactly as written; the counts with a fraction add a
    // second point, which must not disturb the category.
    const char* const counts[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "2.5", "3.3", "12.5", "102.5", "1002.5" };
    for (const char* n : counts)
        cases.emplace_back(QStringLiteral("C2.KA") + QString::fromLatin1(n), 2);
    cases.emplace_back(QStringLiteral("C3.K"), 3);
    for (const char* n : counts)
        cases.emplace_back(QStringLiteral("C3.KA") + QString::fromLatin1(n), 3);
    // C1, C2.K and C3.K, and the 16 counts under both C2 and C3.
    ASSERT_EQ(cases.size(), 35u);
    // The category is the digit after the "C", so "C3.KA2" must give 3 and not the child count.
    for (const auto& [code, category] : cases)
        EXPECT_EQ(TPCBCategory::TaxCategoryOf(code), category) << code.toStdString();
}

} // namespace
