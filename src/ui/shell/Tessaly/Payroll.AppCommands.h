#pragma once
// The program's application command tree: the framework's tree with the
// nodes and tiles of the command table's rows added (the twelve data-import
// commands, the view, dashboard, table and calculator commands, the home
// screen's Main tiles and the two dashboards), the tools node's cloud item
// replaced by the cloud synchronisation, and the tools and help nodes kept
// off the home screen.

#include <memory>

#include "App.Commands.h"
#include "Payroll.Command.Table.h"

class TAppCommands_Payroll {
public:
    // A new tree; it belongs to the caller.
    static TAppCommandsPtr New();
};

namespace PayrollAppCommandID {
inline const QString HomeMain = QStringLiteral("{4B05201F-2C06-40D8-A306-7BAB8363278E}");
inline const QString PayrollDashboard = QString::fromUtf16(cmd_PayrollDashboard);
inline const QString LeaveDashboard = QString::fromUtf16(cmd_LeaveDashboard);
} // namespace PayrollAppCommandID
