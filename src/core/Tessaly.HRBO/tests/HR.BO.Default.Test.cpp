// The default codes of new HR records.

#include <gtest/gtest.h>

#include "HR.BO.Default.h"
#include "HR.BO.Intf.h"
#include "HR.History.h"

namespace {

TEST(HRBODefaultTest, WithoutARecordNoTableOffersADefault)
{
    EXPECT_EQ(TBO_HR_Default::NewBranch(nullptr), QString());
    EXPECT_EQ(TBO_HR_Default::NewHistoryType(nullptr), QString());
    EXPECT_FALSE(THistory().Selected);
}

} // namespace
