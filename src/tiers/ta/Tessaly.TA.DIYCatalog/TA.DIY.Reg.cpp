/*
 * Offers time attendance's script kinds to the customisation catalog for as long as the package is
 * loaded. Three lists built here, the IDs, the captions and the script properties, are matched by
 * position alone, so a new kind needs an entry at the same place in each. Loading joins them into
 * catalog items and groups; unloading takes both away again by the same IDs.
 */
#include "TA.DIY.Reg.h"

#include "DIY.Catalog.h"
#include "Package.h"

namespace TADIY {

const QStringList& ScriptIDs()
{
    // Built on the first call, so a caller that runs while static objects are still being set up
    // finds the list filled.
    static const QStringList ids { QStringLiteral("TA_OT_RULE"), QStringLiteral("TA_LEAVE_RULE"), QStringLiteral("TA_REWARD") };
    return ids;
}

} // namespace TADIY

namespace {

QStringList TADIYCaptions()
{
    return { QStringLiteral("Time Attendance OT Rule"), QStringLiteral("Time Attendance Leave Rule"), QStringLiteral("Attendance Reward") };
}

// What the attendance run hands a script of each kind, in the order of the
// IDs: an overtime rule its rule's settings, then its datasets; a leave
// rule its datasets, then the day's figures; a reward its period and
// allowance, then its datasets.
std::vector<TDIYPropertyPtr> TADIYScriptProperties()
{
    using TInput = TDIYProperty_Script::TInput;
    std::vector<TInput> otRule;
    for (const char* name : { "AllowAdHoc", "MaxOT", "MaxOT1", "MaxOT2", "MaxOT3", "OTStart", "OTStart1", "OTStart2", "OTStart3" })
        otRule.push_back({ QLatin1String(name) });
    // The second value, true, marks a dataset input; the settings above leave it out.
    for (const char* name : { "OTDS", "OTTransDS", "TransDS" })
        otRule.push_back({ QLatin1String(name), true });
    std::vector<TInput> leaveRule;
    for (const char* name : { "LeaveDS", "OTDS", "TransDS" })
        leaveRule.push_back({ QLatin1String(name), true });
    for (const char* name : { "aTotalLateIn", "aTotalEarlyOut", "aClockStatus", "aLocationStatus", "aWorkStart", "aWorkEnd", "aWorkDuration" })
        leaveRule.push_back({ QLatin1String(name) });
    std::vector<TInput> reward;
    for (const char* name : { "aDateFrom", "aDateTo", "aAL" })
        reward.push_back({ QLatin1String(name) });
    for (const char* name : { "aSummaryDS", "aDetailDS", "aEmployeeDS", "aTransDS" })
        reward.push_back({ QLatin1String(name), true });
    return { std::make_shared<TDIYProperty_Script>(otRule), std::make_shared<TDIYProperty_Script>(leaveRule),
        std::make_shared<TDIYProperty_Script>(reward) };
}

const TRegistrationUnit kTADIYRegUnit(
    [] {
        std::vector<TAppDIYPtr> scripts;
        const std::vector<TDIYPropertyPtr> properties = TADIYScriptProperties();
        const QStringList captions = TADIYCaptions();
        // One entry per caption, with the property of the same index: index 1 joins the leave-rule
        // caption, the leaveRule inputs and the ID TA_LEAVE_RULE.
        for (qsizetype i = 0; i < captions.size(); ++i)
            scripts.push_back(std::make_shared<TAppDIY>(captions[i], std::vector<TDIYPropertyPtr> { properties[size_t(i)] }));
        TAppDIYCatalog::Register(TADIY::ScriptIDs(), scripts);
        TAppDIYGroup::Register(TADIYCaptions(), TADIY::ScriptIDs());
    },
    [] {
        TAppDIYCatalog::UnRegister(TADIY::ScriptIDs());
        TAppDIYGroup::UnRegister(TADIY::ScriptIDs());
    });

} // namespace
