/*
 * Announces payroll's customisable forms and script kinds to the application's catalog and groups,
 * and withdraws them again. IDs, captions, group names and script inputs sit in separate tables
 * matched by position alone. Adding, removing or reordering an entry therefore means changing each
 * table that belongs to it.
 */
#include "Payroll.DIY.Reg.h"

#include "DIY.Catalog.h"
#include "Package.h"

namespace PayrollDIY {

const QStringList& FormIDs()
{
    static const QStringList ids { QStringLiteral("PaySheet.Classic.Payroll.2008.Form"), QStringLiteral("PaySheet.Classic.Payroll.2009.Form"),
        QStringLiteral("PaySheet.Classic.Payroll.2018.Form") };
    return ids;
}

// The position is also the kind number given to PayrollDIYInputs. The first two IDs are keys of
// the delete check's catalog too, so a renamed ID must change there as well.
const QStringList& ScriptIDs()
{
    static const QStringList ids { QStringLiteral("PR_OT_PAYRATE"), QStringLiteral("PR_ROUNDING"), QStringLiteral("PR_BO_WAGES") };
    return ids;
}

} // namespace PayrollDIY

namespace {

// Captions and group names, in the order of the IDs.
const char* const kPayrollDIYFormCaptions[] = { "PaySheet 2008 - Entry Form", "PaySheet 2009 - Entry Form", "PaySheet 2018 - Entry Form" };
const char* const kPayrollDIYFormGroups[] = { "PaySheet 2008", "PaySheet 2009", "PaySheet 2018" };
const char* const kPayrollDIYScriptCaptions[] = { "Overtime Pay Rate", "Payroll Rounding", "Bonus Wages" };

// What the pay run's hook of each kind hands its script, in the order of
// the IDs.
std::vector<TDIYProperty_Script::TInput> PayrollDIYInputs(int kind)
{
    using TInput = TDIYProperty_Script::TInput;
    // Kind 0 is PR_OT_PAYRATE, 1 is PR_ROUNDING, and whatever remains gets the inputs of
    // PR_BO_WAGES. A fourth kind needs its own case, or it would quietly take those.
    switch (kind) {
    case 0:
        return { TInput { QStringLiteral("OTContribDS"), true }, TInput { QStringLiteral("PayYear") }, TInput { QStringLiteral("PayMonth") },
            TInput { QStringLiteral("DaysBetweenStartAndEndDate") }, TInput { QStringLiteral("WorkingDayPerMonth") },
            TInput { QStringLiteral("WorkingHourPerDay") }, TInput { QStringLiteral("UnitType") }, TInput { QStringLiteral("OTAmount") },
            TInput { QStringLiteral("PayRate") } };
    case 1:
        return { TInput { QStringLiteral("Value") }, TInput { QStringLiteral("Amount") } };
    default:
        return { TInput { QStringLiteral("aDefaultWages") }, TInput { QStringLiteral("aDefaultAllowance") },
            TInput { QStringLiteral("aRemunerationDS"), true }, TInput { QStringLiteral("aWages") } };
    }
}

// The parameter is a reference to an array of exactly three, so a table of another length does not
// compile.
QStringList PayrollDIYTexts(const char* const (&texts)[3])
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

const TRegistrationUnit kPayrollDIYRegUnit(
    [] {
        std::vector<TAppDIYPtr> forms, scripts;
        for (const char* caption : kPayrollDIYFormCaptions)
            // The framework's events 1 and 12 of a form may run a user's script.
            forms.push_back(std::make_shared<TAppDIY>(
                QString::fromUtf8(caption), std::vector<TDIYPropertyPtr> { std::make_shared<TDIYProperty_Event>(std::vector<int> { 1, 12 }) }));
        // The bound is written out, unlike the loop over the form captions, and must grow with the
        // script tables.
        for (int kind = 0; kind < 3; ++kind)
            scripts.push_back(std::make_shared<TAppDIY>(QString::fromUtf8(kPayrollDIYScriptCaptions[kind]),
                std::vector<TDIYPropertyPtr> { std::make_shared<TDIYProperty_Script>(PayrollDIYInputs(kind)) }));
        // Each list was filled in caption order, so its entry n belongs to ID n: scripts[1],
        // "Payroll Rounding", goes with PR_ROUNDING.
        TAppDIYCatalog::Register(PayrollDIY::FormIDs(), forms);
        TAppDIYCatalog::Register(PayrollDIY::ScriptIDs(), scripts);
        TAppDIYGroup::Register(PayrollDIYTexts(kPayrollDIYFormGroups), PayrollDIY::FormIDs());
        // A script kind is filed under a group of its caption's name.
        TAppDIYGroup::Register(PayrollDIYTexts(kPayrollDIYScriptCaptions), PayrollDIY::ScriptIDs());
    },
    [] {
        // The IDs alone identify what to withdraw, so they must be the same lists that were
        // registered; the static lists ensure that.
        TAppDIYCatalog::UnRegister(PayrollDIY::FormIDs());
        TAppDIYCatalog::UnRegister(PayrollDIY::ScriptIDs());
        TAppDIYGroup::UnRegister(PayrollDIY::FormIDs());
        TAppDIYGroup::UnRegister(PayrollDIY::ScriptIDs());
    });

} // namespace
