#include "TA.DIY.Reg.h"

#include "DIY.Catalog.h"
#include "Package.h"

namespace TADIY {

const QStringList& ScriptIDs()
{
    static const QStringList ids { QStringLiteral("TA_OT_RULE"), QStringLiteral("TA_LEAVE_RULE"), QStringLiteral("TA_REWARD") };
    return ids;
}

} // namespace TADIY

namespace {

QStringList TADIYCaptions()
{
    return { QStringLiteral("Time Attendance OT Rule"), QStringLiteral("Time Attendance Leave Rule"), QStringLiteral("Attendance Reward") };
}

const TRegistrationUnit kTADIYRegUnit(
    [] {
        std::vector<TAppDIYPtr> scripts;
        for (const auto& caption : TADIYCaptions())
            scripts.push_back(std::make_shared<TAppDIY>(caption, std::vector<TDIYPropertyPtr> { std::make_shared<TDIYProperty_Script>() }));
        TAppDIYCatalog::Register(TADIY::ScriptIDs(), scripts);
        TAppDIYGroup::Register(TADIYCaptions(), TADIY::ScriptIDs());
    },
    [] {
        TAppDIYCatalog::UnRegister(TADIY::ScriptIDs());
        TAppDIYGroup::UnRegister(TADIY::ScriptIDs());
    });

} // namespace
