// Registers the load-info queries and the contribution flags under their
// names in the package's own data-item catalog.

#include "DataAccess.Catalog.h"
#include "Payroll.Trans.DA.PaySheet.h"

const std::vector<QString>& PaySheetDataItemNames()
{
    static const std::vector<QString> names {
        "Payroll.LoadInfo.EmpInfo",
        "Payroll.LoadInfo.FixedAllowance",
        "Payroll.LoadInfo.FixedDeduction",
        "Payroll.LoadInfo.FixedTaxBenefit",
        "Payroll.LoadInfo.Child",
        "Payroll.LoadInfo.ProcessInfo",
        "Payroll.LoadInfo.PT_Info",
        "Payroll.LoadInfo.ToDateContrib",
        "Payroll.Contrib.Bonus.DI",
        "Payroll.Contrib.Director.DI",
        "Payroll.Contrib.PaidLeave.DI",
        "Payroll.Contrib.UnpaidLeave.DI",
    };
    return names;
}

namespace {
std::vector<IDataItemFactoryPtr> PaySheetFactories()
{
    return {
        std::make_shared<TDI_LoadInfo_EmpInfo>(),
        std::make_shared<TDI_LoadInfo_FixedAllowance>(),
        std::make_shared<TDI_LoadInfo_FixedDeduction>(),
        std::make_shared<TDI_LoadInfo_FixedTaxBenefit>(),
        std::make_shared<TDI_LoadInfo_Child>(),
        std::make_shared<TDI_LoadInfo_ProcessInfo>(),
        std::make_shared<TDI_LoadInfo_PT_Info>(),
        std::make_shared<TDI_LoadInfo_ToDateContrib>(),
        std::make_shared<TDI_Contrib_BO>(),
        std::make_shared<TDI_Contrib_DT>(),
        std::make_shared<TDI_Contrib_PL>(),
        std::make_shared<TDI_Contrib_UL>(),
    };
}

const TRegistrationUnit kPaySheetUnit([] { TDataItemFactoryCatalog::Register(PaySheetDataItemNames(), PaySheetFactories()); },
    [] { TDataItemFactoryCatalog::UnRegister(PaySheetDataItemNames()); });
} // namespace
