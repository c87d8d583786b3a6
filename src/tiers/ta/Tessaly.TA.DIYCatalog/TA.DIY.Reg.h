#pragma once
// What time attendance offers for customisation: its three kinds of script,
// registered while the package is loaded.

#include <QtCore/QStringList>

namespace TADIY {
// The overtime-rule, leave-rule and attendance-reward scripts, in that
// order.
const QStringList& ScriptIDs();
} // namespace TADIY
