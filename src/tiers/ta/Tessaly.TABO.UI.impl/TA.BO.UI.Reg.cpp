// Registers the business objects of TA.BO.UI.Names.inc (those of the attendance
// screens) under their keys in the package's catalog, and removes the same keys
// at unload.

#include "BO.Catalog.h"
#include "TA.BO.UI.h"

namespace {

const std::vector<QString>& TABOUIKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "TA.BO.UI.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const TRegistrationUnit kTABOUIRegUnit(
    [] {
        TBOCatalog::Register(TABOUIKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "TA.BO.UI.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(TABOUIKeys()); });

} // namespace
