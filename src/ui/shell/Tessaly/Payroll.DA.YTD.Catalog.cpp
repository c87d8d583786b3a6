// The year-to-date and to-date queries: their names, registered against the
// payroll data-item package.

#include "DataAccess.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollYTDDataItemNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.Trans.DA.YTD.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kYTDNamesUnit([] { TDataAccessFactory::Register(PayrollYTDDataItemNames(), QStringLiteral("Tessaly.Payroll.da.bpl")); },
    [] { TDataAccessFactory::UnRegister(PayrollYTDDataItemNames()); });
} // namespace
