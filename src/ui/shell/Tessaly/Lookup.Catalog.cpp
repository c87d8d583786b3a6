// The lookup forms and properties of the HR, leave, payroll and attendance
// lookup packages, registered against the package files that serve them; each
// package's names files list them.

#include "Lookup.Catalog.h"
#include "Lookup.Names.h"

// A line of a names file gives its key; a key the package does not serve yet
// is named for it all the same.
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#define TESSALY_NAME_UNSERVED(key) QStringLiteral(key),

const std::vector<TLookupNameList>& LookupNameLists()
{
    static const std::vector<TLookupNameList> lists {
        { "HR.Lookup.Catalog", QStringLiteral("Tessaly.HR.Lookup.bpl"), {
#include "HR.Lookup.LF.Names.inc"
            } },
        { "HR.Lookup.Catalog", QStringLiteral("Tessaly.HR.Lookup.bpl"), {
#include "HR.Lookup.LP.Names.inc"
            } },
        { "Leave.Lookup.Catalog", QStringLiteral("Tessaly.Leave.Lookup.bpl"), {
#include "Leave.Lookup.LF.Names.inc"
            } },
        { "Leave.Lookup.Catalog", QStringLiteral("Tessaly.Leave.Lookup.bpl"), {
#include "Leave.Lookup.LP.Names.inc"
            } },
        { "Payroll.Lookup.Catalog", QStringLiteral("Tessaly.Payroll.Lookup.bpl"), {
#include "Payroll.Lookup.LF.Names.inc"
            } },
        { "Payroll.Lookup.Catalog", QStringLiteral("Tessaly.Payroll.Lookup.bpl"), {
#include "Payroll.Lookup.LP.Names.inc"
            } },
        { "TA.Lookup.Catalog", QStringLiteral("Tessaly.TA.Lookup.bpl"), {
#include "TA.Lookup.LF.Names.inc"
            } },
        { "TA.Lookup.Catalog", QStringLiteral("Tessaly.TA.Lookup.bpl"), {
#include "TA.Lookup.LP.Names.inc"
            } },
    };
    return lists;
}

#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME

namespace {
const TRegistrationUnit kLookupNamesUnit(
    [] {
        for (const auto& list : LookupNameLists())
            TLookupFactory::Register(list.PackageFileName, list.Names);
    },
    [] {
        const auto& lists = LookupNameLists();
        for (auto it = lists.rbegin(); it != lists.rend(); ++it)
            TLookupFactory::UnRegister(it->Names);
    });
} // namespace
