#pragma once
// The program's application command tree: the framework's tree with the
// twelve data-import commands, the view, dashboard, table and calculator
// commands, the home screen's Main tiles and the two dashboards added, the
// tools node's cloud item replaced by the cloud synchronisation, and the
// tools and help nodes kept off the home screen.

#include <memory>

#include "App.Commands.h"

class TAppCommands_Payroll {
public:
    // A new tree; it belongs to the caller.
    static TAppCommandsPtr New();
};

namespace PayrollAppCommandID {
inline const QString HomeMain = QStringLiteral("{4B05201F-2C06-40D8-A306-7BAB8363278E}");
inline const QString PayrollDashboard = QStringLiteral("{6DB0D850-6074-43CC-B561-97DA64FC493B}");
inline const QString LeaveDashboard = QStringLiteral("{EA2AF052-099F-412F-A2FF-4DA1887E7A73}");
} // namespace PayrollAppCommandID
