// A plug-in that makes pay items and item classes of the Malaysian model, the
// way a statute-year plug-in does: compiled with hidden symbols, so its copies
// of the inline classes are its own.

#include "Package.h"
#include "Payroll.Core.MY.h"
#include "Payroll.MY2009.h"

TESSALY_EXPORT_C void NewTestItems(IPayrollItemsPtr& result)
{
    result = TPayrollItems::New();
    // Its attribute objects are made here too.
    result->Add(std::make_shared<TPI_Bonus>(1000_cur));
    result->Add(std::make_shared<TPI_Wages>(3000_cur));
    result->Add(std::make_shared<TPI_PCB_Bonus>(50_cur));
}

TESSALY_EXPORT_C void TestItemClass(TPayrollItemClass& result, TIntfId*& intf)
{
    result = TPayrollItemClass::Of<TPI_Bonus>();
    static TIntfId bonus = TIntfId::Of<IPI_Bonus>();
    intf = &bonus;
}

TESSALY_EXPORT_C void NewTestPayroll(IMY_PayrollPtr& result)
{
    result = TMY_Payroll_2009::New(nullptr, nullptr);
}
