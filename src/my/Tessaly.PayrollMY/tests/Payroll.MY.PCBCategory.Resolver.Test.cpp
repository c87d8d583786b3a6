// The category derived for an employee without one on file: the children's
// relief units come from the statute year asked for (a child's age is taken
// in that year), the marital status and the spouse's work pick the category,
// and an employee's row and children's rows read as the record stores them.

#include <gtest/gtest.h>

#include "DB.MemDataSet.h"
#include "Payroll.MY.PCBCategory.Resolver.h"

namespace {

// One child of a test case in literals. Rate is text so that a share such as 0.5 is parsed exactly
// as a Currency and never passes through a floating-point number.
struct TKid {
    int BornIn; // 0: no date of birth
    const char* TaxCode;
    const char* Rate;
};

// Builds the children through the resolver's own ChildOf. A BornIn of 0 becomes an empty
// TDateTime; any other year becomes 30 June of that year, so a case fixes the birth year only.
TChildArray Kids(std::initializer_list<TKid> kids)
{
    TChildArray result;
    for (const TKid& k : kids)
        result.push_back(TTaxCategoryResolver::ChildOf(k.BornIn ? TDateTime::EncodeDate(k.BornIn, 6, 30) : TDateTime(), QString::fromLatin1(k.TaxCode),
            Currency::Parse(QString::fromLatin1(k.Rate))));
    return result;
}

TEST(TaxCategoryResolver, CategoryFromStatusSpouseAndChildUnits)
{
    struct TCase {
        const char* Name;
        const char* Status;
        bool SpouseWorking;
        // The arrays behind these lists live as long as the local cases array. Read a case by
        // reference, as the loop does; a copy that outlives the array would point at dead
        // children.
        std::initializer_list<TKid> Children;
        const char* Expected;
    };
    // The number after KA is the sum of the units that count, and a sum of zero leaves a bare K.
    // The units decide for a single employee, not the presence of a child: the one whose child was
    // born in 2000 stays C1, while a divorced one without children is already C3. The lower-case m
    // must read like M.
    const TCase cases[] = {
        { "single without children", "S", false, {}, "C1" },
        { "single parent", "S", false, { { 2015, "TC.1000", "1" } }, "C3.KA1" },
        { "married, spouse at home", "M", false, { { 2015, "TC.1000", "1" }, { 2018, "TC.1000", "1" } }, "C2.KA2" },
        { "married, spouse working", "m", true, { { 2015, "TC.1000", "1" }, { 2018, "TC.1000", "1" } }, "C3.KA2" },
        { "child shared with the other parent", "M", false, { { 2015, "TC.1000", "0.5" } }, "C2.KA0.5" },
        { "child over 18 in the under-18 class", "M", false, { { 2000, "TC.1000", "1" } }, "C2.K" },
        { "child born after the year", "M", false, { { 2025, "TC.1000", "1" } }, "C2.K" },
        { "child without a relief class", "M", false, { { 2015, "", "1" }, { 2015, "TC.9999", "1" } }, "C2.K" },
        { "child without a date of birth", "M", false, { { 0, "TC.1000", "1" } }, "C2.KA1" },
        { "single with only non-qualifying children", "S", false, { { 2000, "TC.1000", "1" } }, "C1" },
        { "divorced without children", "D", false, {}, "C3.K" },
    };
    // The year sets every age in the table: in 2024 the child of 2015 is 9, the one of 2000 is 24
    // and the one of 2025 is not yet born.
    const TTaxCategoryResolver resolver(2024);
    for (const TCase& c : cases)
        EXPECT_EQ(resolver.CategoryOf(QStringLiteral("F"), QString::fromLatin1(c.Status), Kids(c.Children), c.SpouseWorking), QString::fromLatin1(c.Expected))
            << c.Name;
}

TEST(TaxCategoryResolver, ChildAgeIsTakenInTheResolversYear)
{
    // 17 in 2023, 18 in 2024: the under-18 class counts the child in 2023 only.
    const TChildArray child = Kids({ { 2006, "TC.1000", "1" } });
    // The same child array serves both years, so the differing results can come only from the year
    // given to the resolver.
    EXPECT_EQ(TTaxCategoryResolver(2023).ChildUnits(child), 1_cur);
    EXPECT_EQ(TTaxCategoryResolver(2024).ChildUnits(child), 0_cur);
    EXPECT_EQ(TTaxCategoryResolver(2023).CategoryOf(QStringLiteral("M"), QStringLiteral("M"), child, false), QStringLiteral("C2.KA1"));
    EXPECT_EQ(TTaxCategoryResolver(2024).CategoryOf(QStringLiteral("M"), QStringLiteral("M"), child, false), QStringLiteral("C2.K"));
}

TEST(TaxCategoryResolver, SpouseWorksOnlyForAStoredOne)
{
    EXPECT_TRUE(TTaxCategoryResolver::SpouseWorks(TVariant(1)));
    EXPECT_FALSE(TTaxCategoryResolver::SpouseWorks(TVariant()));
    EXPECT_FALSE(TTaxCategoryResolver::SpouseWorks(TVariant(0)));
    // A test for any non-zero value would wrongly accept 2 and -1; only a stored 1 means the
    // spouse works.
    EXPECT_FALSE(TTaxCategoryResolver::SpouseWorks(TVariant(2)));
    EXPECT_FALSE(TTaxCategoryResolver::SpouseWorks(TVariant(-1)));
}

TEST(TaxCategoryResolver, ReadsTheEmployeeAndChildRowsAsStored)
{
    auto employee = TMemDataSet::New();
    employee->AddFields({ { QStringLiteral("Gender"), TFieldType::FixedChar, 1 }, { QStringLiteral("MaritalStatus"), TFieldType::FixedChar, 1 },
        { QStringLiteral("SpouseWorking"), TFieldType::SmallInt } });
    auto children = TMemDataSet::New();
    children->AddFields({ { QStringLiteral("DOB"), TFieldType::Date }, { QStringLiteral("TaxCode"), TFieldType::String, 20 },
        { QStringLiteral("Rate"), TFieldType::Decimal, 0, 6, 1 } });
    const TTaxCategoryResolver resolver(2024);

    employee->Append();
    employee->SetValue(QStringLiteral("Gender"), TVariant(QStringLiteral("M")));
    employee->SetValue(QStringLiteral("MaritalStatus"), TVariant(QStringLiteral("M")));
    employee->Post();
    // No children, spouse working left NULL: category 2.
    EXPECT_EQ(resolver.CategoryOf(*employee, *children), QStringLiteral("C2.K"));

    struct TRow {
        int BornIn;
        const char* TaxCode;
        const char* Rate;
    };
    // In 2024 these children are 12, 10 and 24, so they count 1.0 + 0.5 + 0 = 1.5 units.
    for (const TRow& r : { TRow { 2012, "TC.1000", "1.0" }, TRow { 2014, "TC.1000", "0.5" }, TRow { 2000, "TC.1000", "1.0" } }) {
        children->Append();
        children->SetValue(QStringLiteral("DOB"), TVariant(TDateTime::EncodeDate(r.BornIn, 1, 1)));
        children->SetValue(QStringLiteral("TaxCode"), TVariant(QString::fromLatin1(r.TaxCode)));
        children->SetValue(QStringLiteral("Rate"), TVariant(TBcd::Parse(QString::fromLatin1(r.Rate))));
        children->Post();
    }
    // A working spouse moves the married employee from C2 to C3.
    employee->SetValue(QStringLiteral("SpouseWorking"), TVariant(1));
    EXPECT_EQ(resolver.CategoryOf(*employee, *children), QStringLiteral("C3.KA1.5"));
    // The children are read from the first row, wherever the cursor stood.
    children->SetRecNo(children->RecordCount() - 1);
    // Reading on from the moved cursor would miss the 2012 child's full unit and give a smaller
    // sum than 1.5.
    EXPECT_EQ(resolver.CategoryOf(*employee, *children), QStringLiteral("C3.KA1.5"));
}

} // namespace
