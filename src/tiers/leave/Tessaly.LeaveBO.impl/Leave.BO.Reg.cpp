// Registers the leave business objects of Leave.BO.Names.inc under their keys
// in the package's catalog, and removes the same keys at unload.

#include "Leave.BO.Reg.h"

#include "BO.Catalog.h"
#include "Leave.BO.Impl.h"

const std::vector<QString>& LeaveBOKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Leave.BO.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

const TRegistrationUnit kLeaveBORegUnit(
    [] {
        TBOCatalog::Register(LeaveBOKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "Leave.BO.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(LeaveBOKeys()); });

} // namespace
