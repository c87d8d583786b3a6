// The year-to-date and to-date queries: their names, registered against the
// payroll data-item package.

#include "DataAccess.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollYTDDataItemNames()
{
    static const std::vector<QString> names {
        "Payroll.LoadInfo.YTD.Tax",
        "Payroll.LoadInfo.YTD.TaxDeduction",
        "Payroll.LoadInfo.YTD.Opening.Balance",
        "Payroll.LoadInfo.YTD.Allowance.TaxCode",
        "Payroll.LoadInfo.ToDate.Allowance.TaxCode",
        "Payroll.LoadInfo.ToDate.Remuneration",
        "Payroll.LoadInfo.ToDate.AutoTrans.TaxDeduction",
    };
    return names;
}

namespace {
const TRegistrationUnit kYTDNamesUnit([] { TDataAccessFactory::Register(PayrollYTDDataItemNames(), QStringLiteral("Tessaly.Payroll.da.bpl")); },
    [] { TDataAccessFactory::UnRegister(PayrollYTDDataItemNames()); });
} // namespace
