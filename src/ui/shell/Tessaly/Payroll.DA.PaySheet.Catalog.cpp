// The load-info queries and contribution flags: their names, registered
// against the payroll data-item package.

#include "DataAccess.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollPaySheetDataItemNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.Trans.DA.PaySheet.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
// The contribution flags are also named by the server modules that read
// them; whichever registers first keeps a name, and only the names
// registered here are removed again.
const TSharedNamesUnit<TDataAccessFactory> kPaySheetNamesUnit(PayrollPaySheetDataItemNames, QStringLiteral("Tessaly.Payroll.da.bpl"));
} // namespace
