#pragma once
// The program's command table: for every command GUID that a menu item,
// home-screen tile or toolbar button runs, its kind and the package file that
// implements it. Building the table loads no package; a command's package is
// loaded the first time the command runs, and a package that is not
// installed shows only then, as the command's result.

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

#include "App.Command.h"
#include "ResourceString.h"

class TDataSnapSession;

struct TPayrollCommandEntry {
    const char* Guid;
    TCommandKind Kind;
    const char* PackageFileName; // nullptr for groups and actions
    const TResStr* Caption;      // the group's caption; nullptr for the others
    // The access right a command needs when its GUID is no item of the
    // rights tree; nullptr for the others.
    const char16_t* Right = nullptr;
};

// The right the command of the entry needs: its own, else its GUID when that
// is an item of the rights tree (a command and the right that guards it
// share the GUID), else none. A command whose right the user lacks is
// refused before anything of it runs (TCommand_Right).
QString PayrollCommandRight(const TPayrollCommandEntry& entry);

// The 136 entries, in registration order (group rows head the entries that
// follow them in the menus).
const std::vector<TPayrollCommandEntry>& PayrollCommandTable();

// The commands named elsewhere in the program.
namespace PayrollCommand {
// The company profile: the framework's own command of this GUID is replaced
// by the payroll package's.
inline const QString CompanyProfile = QStringLiteral("{E0653098-62D0-4A0C-9CBB-B0FFA3AB497C}");
inline const QString StartUpDashboard = QStringLiteral("{4004B326-6385-45D6-A6D9-32F520EDAA8D}");
inline const QString PayrollDashboard = QStringLiteral("{6DB0D850-6074-43CC-B561-97DA64FC493B}");
inline const QString LeaveDashboard = QStringLiteral("{EA2AF052-099F-412F-A2FF-4DA1887E7A73}");
// The rights that deny viewing each dashboard.
inline const QString DenyPayrollDashboard = QStringLiteral("{88A9FD26-5493-4D6C-BB15-9EF5B26D948E}");
inline const QString DenyLeaveDashboard = QStringLiteral("{E6EDE56A-0EF4-47FA-BD22-A6E733109583}");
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
