// The approval pages' filter: the keys of the chosen lists (their cartesian
// product), exact texts, the single key of no choice, a value given twice.

#include <gtest/gtest.h>

#include "Cloud.Filter.h"
#include "Errors.h"

namespace {

// Only four of the nine positions of a key can be chosen here: type, employee, branch and, last,
// task. The five between branch and task stay empty.
TFilterStrings CloudFilter(const QStringList& type, const QStringList& employee, const QStringList& branch, const QStringList& task = {})
{
    const auto none = [] { return CloudFilterValues({}); };
    TFilterStrings f(CloudFilterValues(type), CloudFilterValues(employee), CloudFilterValues(branch), none(), none(), none(), none(), none(),
        CloudFilterValues(task));
    f.Build();
    return f;
}

TEST(CloudFilter, KeysAreTheProductOfTheChosenLists)
{
    const TFilterStrings none = CloudFilter({}, {}, {});
    // No choice still gives one key, nine empty parts joined by eight commas, and that key lets
    // every record through.
    EXPECT_EQ(none.KeyCount(), 1);
    EXPECT_TRUE(none.HasKey(QStringLiteral(",,,,,,,,")));
    EXPECT_TRUE(none.Match("AL", "E1", "HQ", "D", "G", "C", "P", "J", "T"));

    const TFilterStrings twelve = CloudFilter({ "AL", "MC", "UL" }, {}, { "B1", "B2", "B3", "B4" });
    // Three types times four branches give 12 keys. The unchosen employee list counts as one empty
    // part, not as a factor of zero, so MC with B3 reads "MC,,B3,,,,,,".
    EXPECT_EQ(twelve.KeyCount(), 12);
    EXPECT_TRUE(twelve.HasKey(QStringLiteral("MC,,B3,,,,,,")));

    const TFilterStrings employee = CloudFilter({}, { "E" }, {});
    EXPECT_TRUE(employee.HasKey(QStringLiteral(",E,,,,,,,")));
}

TEST(CloudFilter, ARecordPassesWhenEachChosenListHoldsItsValue)
{
    const TFilterStrings f = CloudFilter({}, {}, { "B1", "B2" }, { "T9" });
    struct {
        const char* branch;
        const char* task;
        bool passes;
    } cases[] = {
        { "B1", "T9", true },
        { "B2", "T9", true },
        { "B3", "T9", false },
        { "B1", "T1", false },
        { "b1", "T9", false }, // texts compare exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.Match("AL", "E1", c.branch, "D1", "G1", "C1", "P1", "J1", c.task), c.passes) << c.branch << " " << c.task;
    // A list without a choice accepts whatever the record holds, an empty text included; only
    // branch and task decide here.
    EXPECT_TRUE(f.Match("anything", "else", "B1", "", "", "", "", "", "T9"));
}

TEST(CloudFilter, AValueChosenTwiceIsADuplicateKey)
{
    const auto none = [] { return CloudFilterValues({}); };
    TFilterStrings f(CloudFilterValues({ "AL", "AL" }), none(), none(), none(), none(), none(), none(), none(), none());
    // The constructor takes the repeated value without complaint; it is Build, forming the key of
    // AL a second time, that raises.
    EXPECT_THROW(f.Build(), EDuplicateKey);
}

} // namespace
