// Registers the master-data items under their names in the package's own
// data-item catalog.

#include "DataAccess.Catalog.h"
#include "Payroll.DA.h"

const std::vector<QString>& PayrollMasterDataItemNames()
{
    static const std::vector<QString> names {
        "Payroll.Frequency.DI",
        "Payroll.Contribution.DI",
        "Payroll.Wages.DI",
        "Payroll.Allowance.DI",
        "Payroll.Deduction.DI",
        "Payroll.Overtime.DI",
        "Payroll.PaymentMethod.DI",
        "Payroll.Claim.DI",
        "Payroll.Commission.DI",
        "Payroll.Type.MY.DI",
    };
    return names;
}

namespace {
std::vector<IDataItemFactoryPtr> MasterDataFactories()
{
    using namespace PayrollDA;
    return {
        std::make_shared<TDI_Frequency>(),
        std::make_shared<TDI_Contribution>(),
        std::make_shared<TDI_Wages>(),
        std::make_shared<TDI_Allowance>(),
        std::make_shared<TDI_Deduction>(),
        std::make_shared<TDI_Overtime>(),
        std::make_shared<TDI_PaymentMethod>(),
        std::make_shared<TDI_Claim>(),
        std::make_shared<TDI_Commission>(),
        std::make_shared<TDI_Type_MY>(),
    };
}

const TRegistrationUnit kMasterDataUnit([] { TDataItemFactoryCatalog::Register(PayrollMasterDataItemNames(), MasterDataFactories()); },
    [] { TDataItemFactoryCatalog::UnRegister(PayrollMasterDataItemNames()); });
} // namespace
