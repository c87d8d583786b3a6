// Registers the HR business objects of HR.BO.Names.inc under their keys in the
// package's catalog, and removes the same keys at unload.

#include "HR.BO.Reg.h"

#include "BO.Catalog.h"
#include "HR.BO.Employee.h"
#include "HR.BO.Impl.h"
#include "HR.BO.Loan.h"

const std::vector<QString>& HRBOKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "HR.BO.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

const TRegistrationUnit kHRBORegUnit(
    [] {
        TBOCatalog::Register(HRBOKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "HR.BO.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(HRBOKeys()); });

} // namespace
