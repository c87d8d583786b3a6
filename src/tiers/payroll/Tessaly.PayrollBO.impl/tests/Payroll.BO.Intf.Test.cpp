// The interfaces of every unit compile together, and the layouts' pay sheets
// and detail rows are what the code that walks them takes them for.

#include <gtest/gtest.h>
#include <type_traits>

#include "Payroll.BO.Intf.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.Trans.BO.Intf.Records.h"
#include "Payroll.Trans.BO.MY2008.Intf.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.BO.MY2012.Intf.h"
#include "Payroll.Trans.BO.MY2016.Intf.h"
#include "Payroll.Trans.BO.MY2022.Intf.h"

namespace {

template <class Base, class Derived> constexpr bool kDerives = std::is_base_of_v<Base, Derived>;

static_assert(kDerives<IBO_PS, IBO_PS_2022> && kDerives<IBO_PS_2009Base, IBO_PS_2022> && !kDerives<IBO_PS_2009, IBO_PS_2022>);
static_assert(kDerives<IBO_PS_2009, IBO_PS_2012> && kDerives<IBO_PS, IBO_PS_2008> && !kDerives<IBO_PS_2009Base, IBO_PS_2008>);
static_assert(kDerives<IBO_PayrollItem, IBO_PSD_EE> && kDerives<IBO_PSD_Contrib, IBO_PSD_PC>);
static_assert(kDerives<IBO_PayrollItem_Contrib_MY, IBO_Overtime_Open> && kDerives<IBO_UnpaidLeave, IBO_UnpaidLeave_Open>);
static_assert(kDerives<IBO_Bonus, IBO_PSD_Bonus_2009> && kDerives<IBO_Director, IBO_PSD_Director_2009>);
static_assert(kDerives<IBO_Deduction, IBO_PSD_Deduction_2009> && kDerives<IBO_PayrollItem, IBO_PSD_Compensation>);
static_assert(kDerives<IBO_PSD_Info, IBO_PSD_Info_2009> && !kDerives<IBO_PayrollItem, IBO_PSD_Info>);
static_assert(kDerives<IBO_System_Profile, IBO_PR_Profile> && kDerives<IBO_PR_Contrib_MY, IBO_PR_Allowance>);
static_assert(!kDerives<IBO_PR_Contrib_MY, IBO_PR_Claim> && !kDerives<IBO_PR_Contrib_MY, IBO_PR_PaymentMethod>);
static_assert(!kDerives<IBO, ILoad_PI> && !kDerives<IBO, IPI_Factory>);

// Amounts are money, rates and work units exact decimals, keys 64 bits.
static_assert(std::is_same_v<decltype(std::declval<IBO_PayrollItem>().GetAmount()), Currency>);
static_assert(std::is_same_v<decltype(std::declval<IBO_Wages>().GetWorkUnit()), TBcd>);
static_assert(std::is_same_v<decltype(std::declval<IBO_Overtime>().GetPayRate()), TBcd>);
static_assert(std::is_same_v<decltype(std::declval<IBO_PS>().GetNetPay()), Currency>);
static_assert(std::is_same_v<decltype(std::declval<IBO_PS>().GetPRKey()), int64_t>);
static_assert(std::is_same_v<decltype(std::declval<IBO_PS_2009Base>().GetPCB_Additional()), Currency>);
static_assert(std::is_same_v<decltype(std::declval<IBO_PR_Frequency_Detail>().GetUTDContrib()), Currency>);
static_assert(std::is_same_v<decltype(std::declval<IBO_PR_Overtime>().GetPayRate()), QString>);

TEST(PayrollBOInterfaces, EachCarriesItsOwnIdentity)
{
    const std::pair<const char*, const char*> ids[] = {
        { IBO_PR_Frequency::IID, "{2B239DAE-D8DE-4CE0-A215-06C14760CB09}" },
        { IBO_PS::IID, "{BE5C2554-F63D-4402-8647-F914D2668996}" },
        { IBO_PS_2022::IID, "{4AC9E1DB-2B6F-4C61-A479-453B06356929}" },
        { IBO_PSD_EE::IID, "{398BCD1A-75D0-435B-83F1-1BE564BE8FB1}" },
        { IBO_PT_HRDF::IID, "{D287AAE7-EBD8-498E-92DB-50627BC128D2}" },
    };
    for (const auto& [id, expected] : ids)
        EXPECT_STREQ(id, expected);
    // A marker interface answers its own identity, not its parent's.
    EXPECT_STRNE(IBO_PSD_Wages::IID, IBO_Wages::IID);
}

} // namespace
