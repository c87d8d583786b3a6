// Objects of the model made inside a plug-in are recognised by the host: item
// kinds, item classes and interface identities compare across modules.

#include <gtest/gtest.h>

#include "Package.h"
#include "Payroll.Core.MY.h"
#include "Payroll.MY.Enumerator.h"
#include "Payroll.MY.h"

namespace {

TEST(ModelAcrossModules, ItemsMadeInAPlugin)
{
    TPackage plugin("Tessaly.PayrollMY.Test.Items.bpl");
    auto newItems = plugin.Export<void (*)(IPayrollItemsPtr&)>("NewTestItems");
    auto itemClass = plugin.Export<void (*)(TPayrollItemClass&, TIntfId*&)>("TestItemClass");
    auto newPayroll = plugin.Export<void (*)(IMY_PayrollPtr&)>("NewTestPayroll");
    ASSERT_TRUE(newItems && itemClass && newPayroll);

    IPayrollItemsPtr items;
    newItems(items);
    ASSERT_EQ(items->Count(), 3);
    EXPECT_EQ(items->Find<IPI_Bonus>()->Count(), 1);
    EXPECT_EQ(items->Find<IPI_Wages>()->Count(), 1);
    EXPECT_TRUE(Supports<IPI_Remuneration_Info>(items->GetItem(0)));
    EXPECT_EQ(items->GetItem(2)->Sign(), -1);
    // The kinds of a plug-in's attribute objects are the host's kinds.
    const auto bonus = IntfCast<IMY_PayrollItemAttributes>(items->GetItem(0)->GetAttributes());
    bonus->SetContribAttr(255);
    EXPECT_EQ(bonus->GetContribAttr(), 223);
    EXPECT_EQ(SumSignValue(TEnumerator_HasContrib_EPF_Bonus::Enumerable(items)), 1000_cur);

    TPayrollItemClass cls;
    TIntfId* intf = nullptr;
    itemClass(cls, intf);
    EXPECT_TRUE(cls == TPayrollItemClass::Of<TPI_Bonus>());
    EXPECT_TRUE(cls == TMY_Payroll::GetPayrollItemCatalog()->GetValue("BO"));
    EXPECT_FALSE(cls == TPayrollItemClass::Of<TPI_Director>());
    ASSERT_TRUE(intf);
    EXPECT_TRUE(*intf == TIntfId::Of<IPI_Bonus>());
    EXPECT_TRUE(intf->IsSupportedBy(std::make_shared<TPI_Bonus>(1_cur)));

    IMY_PayrollPtr payroll;
    newPayroll(payroll);
    EXPECT_TRUE(Supports<IMY_Payroll_2009>(payroll));
    EXPECT_TRUE(Supports<IMY_PayrollInfo>(payroll->GetPayrollInfo()));
}

} // namespace
