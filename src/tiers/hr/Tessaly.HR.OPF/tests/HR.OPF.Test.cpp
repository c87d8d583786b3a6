// The HR bindings' keys as the program's tables name them.

#include <gtest/gtest.h>

#include "HR.OPF.Reg.h"
#include "Host.Names.h"

namespace {

TEST(HROPFRegTest, TheProgramNamesThePackageForEveryBindingItServes)
{
    EXPECT_EQ(HRBindingNames(), HROPFKeys());
}

} // namespace
