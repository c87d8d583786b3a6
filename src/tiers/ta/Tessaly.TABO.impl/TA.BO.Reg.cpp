// Registers the attendance business objects of TA.BO.Names.inc under their keys
// in the package's catalog, and removes the same keys at unload.

#include "TA.BO.Reg.h"

#include "BO.Catalog.h"
#include "TA.BO.Impl.h"
#include "TA.BO.Location.h"

const std::vector<QString>& TABOKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "TA.BO.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

const TRegistrationUnit kTABORegUnit(
    [] {
        TBOCatalog::Register(TABOKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "TA.BO.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(TABOKeys()); });

} // namespace
