// Age and years of service in whole years and months.

#include <gtest/gtest.h>

#include "Period.h"

namespace {

// Checks that ages and lengths of service are counted in whole years and months up to a given
// current date, with an unfinished month dropped.
TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

TEST(TTestCase_Age, Test_Case1)
{
    TAge age(D(1981, 3, 3));
    age.SetCurrentDate(D(2023, 3, 30));
    EXPECT_EQ(42, age.FYear);
    EXPECT_EQ(0, age.FMonth);

    // The twelfth month would be complete on 10 April, so 30 March still gives 11.
    age = TAge(D(1981, 4, 10));
    age.SetCurrentDate(D(2023, 3, 30));
    EXPECT_EQ(41, age.FYear);
    EXPECT_EQ(11, age.FMonth);
}

TEST(TTestCase_ServiceYear, Test_Case1)
{
    TServiceYear service(D(2005, 3, 10), TDateTime());
    service.SetCurrentDate(D(2023, 3, 30));
    EXPECT_EQ(18, service.FYear);
    EXPECT_EQ(0, service.FMonth);

    service = TServiceYear(D(2005, 4, 19), TDateTime());
    service.SetCurrentDate(D(2023, 3, 30));
    EXPECT_EQ(17, service.FYear);
    EXPECT_EQ(11, service.FMonth);
}

} // namespace
