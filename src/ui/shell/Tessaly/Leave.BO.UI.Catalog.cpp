// The leave objects of the entry screens: their keys, registered against the
// package that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& LeaveBOUINames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Leave.BO.UI.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kLeaveBOUINamesUnit(
    [] { TBOFactory::Register(LeaveBOUINames(), QStringLiteral("Tessaly.LeaveBO.UI.impl.bpl")); }, [] { TBOFactory::UnRegister(LeaveBOUINames()); });
} // namespace
