// Registers the pay-run request and the documents of runs and the year end in
// the package's business-object catalog, and removes the same keys at unload.

#include "BO.Catalog.h"
#include "Payroll.BO.Reg.h"
#include "Payroll.Trans.BO.Fields.h"

const std::vector<QString>& PayrollPayRunBOKeys()
{
    static const std::vector<QString> keys {
        "Payroll.Processor.BO",
        "Payroll.Process.BO",
        "Payroll.EA.BO",
        "Payroll.EC.BO",
        "Payroll.Info.BO",
        "Payroll.Trans.BO",
        "Payroll.Trans.Opening.BO",
        "Payroll.HRDF.BO",
        "Tax.Receipt.BO",
        "Payroll.Delete.Payroll.BO",
        "Payroll.Delete.Single.Employee.BO",
        "Payroll.Reset.Single.Employee.BO",
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollPayRunBORegUnit(
    [] {
        TBOCatalog::Register(PayrollPayRunBOKeys(),
            { &NewBOOf<TBO_PayrollProcessor>, &NewBOOf<TBO_Process>, &NewBOOf<TBO_EA>, &NewBOOf<TBO_EC>, &NewBOOf<TBO_Info>, &NewBOOf<TBO_Payroll_Trans>,
                &NewBOOf<TBO_OpeningPayrollTrans>, &NewBOOf<TBO_PT_HRDF>, &NewBOOf<TBO_Tax_Receipt>, &NewBOOf<TBO_Delete_Payroll>,
                &NewBOOf<TBO_Delete_Single_Employee>, &NewBOOf<TBO_Reset_Single_Employee> });
    },
    [] { TBOCatalog::UnRegister(PayrollPayRunBOKeys()); });
} // namespace
