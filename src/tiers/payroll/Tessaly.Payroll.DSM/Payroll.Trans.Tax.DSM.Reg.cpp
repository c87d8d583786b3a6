// Registers the benefit-in-kind and tax-relief item modules under their
// keys; their data items are named with the other pay items'.

#include "DataSnap.Catalog.h"
#include "Payroll.Trans.Tax.DSM.h"

const std::vector<QString>& TaxItemDSMKeys()
{
    static const std::vector<QString> keys {
        "Payroll.Trans.TaxBenefit.DSM",
        "Payroll.Trans.TaxBenefit.Pending.DSM",
        "Payroll.Trans.TaxDeduction.DSM",
        "Payroll.Trans.TaxDeduction.Pending.DSM",
    };
    return keys;
}

namespace {

std::vector<TDSPModuleClass> TaxItemDSMClasses()
{
    return {
        &NewDSPModuleOf<TDSM_Tax_Benefit_Processed>,
        &NewDSPModuleOf<TDSM_Tax_Benefit_Pending>,
        &NewDSPModuleOf<TDSM_Tax_Deduction_Processed>,
        &NewDSPModuleOf<TDSM_Tax_Deduction_Pending>,
    };
}

const TRegistrationUnit kTaxItemDSMUnit([] { TDSPModuleCatalog::Register(TaxItemDSMKeys(), TaxItemDSMClasses()); },
    [] { TDSPModuleCatalog::UnRegister(TaxItemDSMKeys()); });

} // namespace
