#include "Export.ResStr.h"

#include "Package.h"

#define TESSALY_RESSTR(name, text) const TResStr name { #name, text };
#include "Export.ResStr.inc"
#undef TESSALY_RESSTR

namespace {
const TResStr* const kEntries[] = {
#define TESSALY_RESSTR(name, text) &name,
#include "Export.ResStr.inc"
#undef TESSALY_RESSTR
};

const TRegistrationUnit kUnit(
    [] { RegisterResStrTable(kEntries, std::size(kEntries)); },
    [] { UnRegisterResStrTable(kEntries, std::size(kEntries)); });
} // namespace
