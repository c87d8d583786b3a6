#pragma once
// The program's command registry: for every command GUID that a menu item,
// home-screen tile or toolbar button runs, its kind and the package file that
// implements it, from the rows of the one command table. Building the
// registry loads no package; a command's package is loaded the first time the
// command runs, and a package that is not installed shows only then, as the
// command's result.

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

#include "App.Command.h"
#include "App.Commands.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Command.Table.h"
#include "ResourceString.h"

class TDataSnapSession;

struct TPayrollCommandEntry {
    const char* Guid;
    TCommandKind Kind;
    const char* PackageFileName; // nullptr for groups and actions
    const TResStr* Caption;      // the group's caption; nullptr for the others
    // The access right the command needs: its own GUID when that is an item
    // of the rights tree (a command and the right that guards it share the
    // GUID), else the one it is guarded by; nullptr for none.
    const char16_t* Right = nullptr;
};

// The right the command of the entry needs, or none. A command whose right
// the user lacks is refused before anything of it runs (TCommand_Right).
QString PayrollCommandRight(const TPayrollCommandEntry& entry);

// The 136 commands of the program's one table (Payroll.Command.Table.h), in
// its order.
const std::vector<TPayrollCommandEntry>& PayrollCommandTable();

// The commands named elsewhere in the program.
namespace PayrollCommand {
// The company profile: the framework's own command of this GUID is replaced
// by the payroll package's.
inline const QString CompanyProfile = AppCommandID::CompanyProfile;
inline const QString StartUpDashboard = QString::fromUtf16(cmd_StartUpDashboard);
inline const QString PayrollDashboard = QString::fromUtf16(cmd_PayrollDashboard);
inline const QString LeaveDashboard = QString::fromUtf16(cmd_LeaveDashboard);
// The rights that deny viewing each dashboard.
inline const QString DenyPayrollDashboard = QString::fromUtf16(ar_NotAllowedViewPayrollDashboard);
inline const QString DenyLeaveDashboard = QString::fromUtf16(ar_NotAllowedViewLeaveDashboard);
// The id under which the application asks for the command set-up.
inline const QString SetupCommandsId = QStringLiteral("{CB832897-FE9B-4AE3-8103-BB5750BDF482}");
} // namespace PayrollCommand

// Whether the signed-in user holds an access right (for a denial: whether
// the denial applies to him).
using TUserHoldsRight = std::function<bool(const QString& rightId)>;
// What the signed-in user of the session holds.
TUserHoldsRight SessionHoldsRight(std::shared_ptr<TDataSnapSession> session);

// The dashboard opened after start-up: the payroll dashboard unless the user
// is denied it, else the leave dashboard unless denied that too, else none
// (an empty GUID).
QString StartUpDashboardCommand(const TUserHoldsRight& holds);

// Fills the application's command registry with the table, each command
// that needs a right guarded by it (holds answering for the user).
class TSetupCommands_Payroll {
public:
    using TExecute = std::function<TCommandResult(const QString& guid, const IInterfacePtr& app)>;

    // holds answers the user's rights when the start-up dashboard is chosen
    // (nothing given: no right is held); execute runs the chosen dashboard
    // (nothing given: the registry runs it).
    TSetupCommands_Payroll(TCommandRegistry& registry, TUserHoldsRight holds = {}, TExecute execute = {});
};
