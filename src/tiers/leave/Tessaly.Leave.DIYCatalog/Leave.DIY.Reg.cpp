#include "Leave.DIY.Reg.h"

#include "DIY.Catalog.h"
#include "Package.h"

namespace LeaveDIY {

const QStringList& ScriptIDs()
{
    static const QStringList ids { QStringLiteral("LV_ENTITLE_POLICY"), QStringLiteral("LV_ENTITLE_PROCESSOR"), QStringLiteral("LV_CALC_AMOUNT"),
        QStringLiteral("LV_CALC_BF") };
    return ids;
}

} // namespace LeaveDIY

namespace {

QStringList LeaveDIYCaptions()
{
    return { QStringLiteral("Leave Entitlement Policy"), QStringLiteral("Leave Entitlement Processor"), QStringLiteral("Leave Calculate Amount"),
        QStringLiteral("Leave Calculate BF") };
}

const TRegistrationUnit kLeaveDIYRegUnit(
    [] {
        std::vector<TAppDIYPtr> scripts;
        for (const auto& caption : LeaveDIYCaptions())
            scripts.push_back(std::make_shared<TAppDIY>(caption, std::vector<TDIYPropertyPtr> { std::make_shared<TDIYProperty_Script>() }));
        TAppDIYCatalog::Register(LeaveDIY::ScriptIDs(), scripts);
        // A script kind is filed under a group of its caption's name.
        TAppDIYGroup::Register(LeaveDIYCaptions(), LeaveDIY::ScriptIDs());
    },
    [] {
        TAppDIYCatalog::UnRegister(LeaveDIY::ScriptIDs());
        TAppDIYGroup::UnRegister(LeaveDIY::ScriptIDs());
    });

} // namespace
