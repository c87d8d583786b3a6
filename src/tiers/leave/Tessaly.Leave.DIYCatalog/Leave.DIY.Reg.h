#pragma once
// What leave offers for customisation: its four kinds of script, registered
// while the package is loaded.

#include <QtCore/QStringList>

namespace LeaveDIY {
// The entitlement policy, entitlement processor, unpaid amount and
// carry-forward scripts, in that order.
const QStringList& ScriptIDs();
} // namespace LeaveDIY
