// The pay sheets and their details: their business-object keys, registered
// against the package that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

std::vector<QString> PayrollPaySheetBONames()
{
    return {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.Trans.BO.PS.Names.inc"
#undef TESSALY_NAME
    };
}

namespace {
const TSharedNamesUnit<TBOFactory> kPayrollPaySheetBONamesUnit(PayrollPaySheetBONames, QStringLiteral("Tessaly.PayrollBO.impl.bpl"));
} // namespace
