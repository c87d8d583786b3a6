// Registers the attendance screens' business objects under their keys in
// the package's catalog, and removes the same keys at unload.

#include "BO.Catalog.h"
#include "TA.BO.UI.h"

namespace {

const std::vector<QString>& TABOUIKeys()
{
    static const std::vector<QString> keys { "TA.WorkSession.UI.BO", "TA.WorkLocation.UI.BO" };
    return keys;
}

std::vector<std::pair<QString, TBOClass>> TABOUIClasses()
{
    return { { "TA.WorkSession.UI.BO", &NewBOOf<TBO_TA_Session_UI> }, { "TA.WorkLocation.UI.BO", &NewBOOf<TBO_TA_Location_UI> } };
}

const TOrderedKeysUnit<TBOClass> kTABOUIRegUnit(TABOUIKeys, { TABOUIClasses }, &TBOCatalog::Register, &TBOCatalog::UnRegister);

} // namespace
