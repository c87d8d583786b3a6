// Registers the business objects of HR.BO.UI.Names.inc (those of the HR entry
// screens) under their keys in the package's catalog, and removes the same keys
// at unload.

#include "BO.Catalog.h"
#include "HR.BO.UI.Impl.h"

namespace {

const std::vector<QString>& HRBOUIKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "HR.BO.UI.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const TRegistrationUnit kHRBOUIRegUnit(
    [] {
        TBOCatalog::Register(HRBOUIKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "HR.BO.UI.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(HRBOUIKeys()); });

} // namespace
