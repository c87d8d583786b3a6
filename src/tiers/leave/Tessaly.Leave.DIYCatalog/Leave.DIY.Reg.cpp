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

// What the entitlement run and the pay run hand a script of each kind, in
// the order of the IDs. A policy is the unit "EntitlePolicy" of the
// processor its group's line runs: it gives GetEntitleDays, which a
// processor may count on.
std::vector<TDIYPropertyPtr> LeaveDIYScriptProperties()
{
    using TInput = TDIYProperty_Script::TInput;
    const QString policy = QStringLiteral("EntitlePolicy");
    const QString anyPolicy = QStringLiteral("function GetEntitleDays(const aWorkingYear: integer): currency;\nbegin\n  Result := 0;\nend;\n");
    return {
        std::make_shared<TDIYProperty_Script>(std::vector<TInput> {}, std::map<QString, QString> {}, policy),
        std::make_shared<TDIYProperty_Script>(
            std::vector<TInput> { TInput { QStringLiteral("lYear") }, TInput { QStringLiteral("lJoinDate") }, TInput { QStringLiteral("lConfirmDate") },
                TInput { QStringLiteral("lResignDate") }, TInput { QStringLiteral("EntitleDays") } },
            std::map<QString, QString> { { policy, anyPolicy } }),
        std::make_shared<TDIYProperty_Script>(std::vector<TInput> { TInput { QStringLiteral("AllowanceDS"), true }, TInput { QStringLiteral("TransDate") },
            TInput { QStringLiteral("PayYear") }, TInput { QStringLiteral("PayMonth") }, TInput { QStringLiteral("DaysBetweenStartAndEndDate") },
            TInput { QStringLiteral("WorkingDayPerMonth") }, TInput { QStringLiteral("DefaultWages") }, TInput { QStringLiteral("Wages") },
            TInput { QStringLiteral("Amount") } }),
        std::make_shared<TDIYProperty_Script>(
            std::vector<TInput> { TInput { QStringLiteral("Entitle") }, TInput { QStringLiteral("LeaveBalance") }, TInput { QStringLiteral("Amount") } }),
    };
}

const TRegistrationUnit kLeaveDIYRegUnit(
    [] {
        std::vector<TAppDIYPtr> scripts;
        const std::vector<TDIYPropertyPtr> properties = LeaveDIYScriptProperties();
        const QStringList captions = LeaveDIYCaptions();
        for (qsizetype i = 0; i < captions.size(); ++i)
            scripts.push_back(std::make_shared<TAppDIY>(captions[i], std::vector<TDIYPropertyPtr> { properties[size_t(i)] }));
        TAppDIYCatalog::Register(LeaveDIY::ScriptIDs(), scripts);
        // A script kind is filed under a group of its caption's name.
        TAppDIYGroup::Register(LeaveDIYCaptions(), LeaveDIY::ScriptIDs());
    },
    [] {
        TAppDIYCatalog::UnRegister(LeaveDIY::ScriptIDs());
        TAppDIYGroup::UnRegister(LeaveDIY::ScriptIDs());
    });

} // namespace
