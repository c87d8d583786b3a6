// Registers the tax receipts, the last pay run and the opening balances under
// their names in the package's own data-item catalog.

#include "DataAccess.Catalog.h"
#include "Payroll.Trans.DA.YearEnd.h"

const std::vector<QString>& PayrollYearEndDataItemNames()
{
    static const std::vector<QString> names { "Tax.Receipt.DI", "Payroll.LastProcess.DI", "Payroll.Trans.Opening.DI" };
    return names;
}

namespace {
const TRegistrationUnit kYearEndUnit(
    [] {
        using namespace PayrollTransDA;
        TDataItemFactoryCatalog::Register(PayrollYearEndDataItemNames(),
            { std::make_shared<TDI_Tax_Receipt>(), std::make_shared<TDI_LastProcess>(), std::make_shared<TDI_OpeningPayrollTrans>() });
    },
    [] { TDataItemFactoryCatalog::UnRegister(PayrollYearEndDataItemNames()); });
} // namespace
