// Registers the business objects of Leave.BO.UI.Names.inc (the leave objects of
// the entry screens) under their keys in the package's catalog, and removes the
// same keys at unload.

#include "BO.Catalog.h"
#include "Leave.BO.UI.Impl.h"

namespace {

const std::vector<QString>& LeaveBOUIKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Leave.BO.UI.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const TRegistrationUnit kLeaveBOUIRegUnit(
    [] {
        TBOCatalog::Register(LeaveBOUIKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "Leave.BO.UI.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(LeaveBOUIKeys()); });

} // namespace
