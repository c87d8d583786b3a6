/*
 * Turns the command table's rows into registry entries and decides which rights stand before them.
 * The TSetupCommands_Payroll constructor walks PayrollCommandTable, has NewPayrollCommand make an
 * object for each entry, and adds it under its GUID. Package commands are wrapped in a rights
 * check, while the start-up action chooses its dashboard later, at idle time. The same holds
 * function is copied into the commands, so rights are asked for when a command runs and not when
 * the registry is filled.
 */
#include "Payroll.Setup.Commands.h"

#include "App.Commands.h"
#include "App.IdleExecutor.h"
#include "DataSnap.AccessRight.h"
#include "Form.Host.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Command.Table.h"

const std::vector<TPayrollCommandEntry>& PayrollCommandTable()
{
    // The command rows of the one table, with their GUIDs in the registry's
    // Latin-1 spelling; a group keeps its caption for the registry.
    static const std::vector<std::string> guids = [] {
        std::vector<std::string> out;
        for (const auto& row : PayrollCommandRows())
            if (row.IsCommand())
                out.push_back(QString::fromUtf16(row.Guid).toStdString());
        return out;
    }();
    // Entries point into the strings of guids, so that list must be complete before the first
    // c_str() is taken: growing it afterwards could move the strings and leave the pointers
    // dangling. Both loops need the same IsCommand filter and row order, because i pairs each row
    // with its GUID by position.
    static const std::vector<TPayrollCommandEntry> table = [] {
        std::vector<TPayrollCommandEntry> out;
        size_t i = 0;
        for (const auto& row : PayrollCommandRows())
            if (row.IsCommand())
                out.push_back({ guids[i++].c_str(), *row.Kind, row.Package, *row.Kind == TCommandKind::Group ? row.Caption : nullptr, row.NeedsRight() });
        return out;
    }();
    return table;
}

QString StartUpDashboardCommand(const TUserHoldsRight& holds)
{
    // These rights are denials, so holding one closes a dashboard. An empty holds denies nothing
    // and gives the payroll dashboard; a user holding only the payroll denial gets the leave
    // dashboard, and one holding both gets an empty GUID.
    const auto denied = [&](const QString& right) { return holds && holds(right); };
    if (!denied(PayrollCommand::DenyPayrollDashboard))
        return PayrollCommand::PayrollDashboard;
    if (!denied(PayrollCommand::DenyLeaveDashboard))
        return PayrollCommand::LeaveDashboard;
    return {};
}

QString PayrollCommandRight(const TPayrollCommandEntry& entry)
{
    return entry.Right ? QString::fromUtf16(entry.Right) : QString();
}

namespace {
// A package's command, refused without its right.
ICommandPtr PayrollGuarded(const TPayrollCommandEntry& e, ICommandPtr command, const TUserHoldsRight& holds)
{
    const QString right = PayrollCommandRight(e);
    // An entry without a right gets its command back unwrapped, so running it asks holds nothing.
    return right.isEmpty() ? command : std::make_shared<TCommand_Right>(std::move(command), right, holds);
}

ICommandPtr NewPayrollCommand(const TPayrollCommandEntry& e, const TUserHoldsRight& holds, const TSetupCommands_Payroll::TExecute& execute)
{
    const QString guid = QString::fromLatin1(e.Guid);
    const QString package = QString::fromLatin1(e.PackageFileName ? e.PackageFileName : "");
    switch (e.Kind) {
    case TCommandKind::Package:
        return PayrollGuarded(e, std::make_shared<TCommand_Package>(guid, package), holds);
    case TCommandKind::FormSet:
        return PayrollGuarded(e, std::make_shared<TCommand_Package_FormSet>(guid, package), holds);
    case TCommandKind::Report:
        return PayrollGuarded(e, std::make_shared<TCommand_Package_Report>(guid, package), holds);
    case TCommandKind::Group:
        return std::make_shared<TCommand_Nop>(guid);
    case TCommandKind::Action:
        // The dashboard opens once the main window is up: the command only
        // queues the choice for the next idle moment.
        return std::make_shared<TCommand_Action>(guid, [holds, execute](TCommandCall& call) {
            // The queued function outlives this call, so it keeps its own copies of holds, execute
            // and the application pointer; a reference to call would dangle by then.
            TIdleExecutor::Execute([holds, execute, app = call.App] {
                const QString dashboard = StartUpDashboardCommand(holds);
                if (!dashboard.isEmpty())
                    execute(dashboard, app);
            });
        });
    }
    TESSALY_ASSERT(false, "unknown command kind");
    return nullptr;
}
} // namespace

TUserHoldsRight SessionHoldsRight(std::shared_ptr<TDataSnapSession> session)
{
    // The returned function shares ownership of the session, which therefore lives as long as any
    // command holding a copy.
    return [session = std::move(session)](const QString& right) { return TAccessRight(session).HasRight(right); };
}

TSetupCommands_Payroll::TSetupCommands_Payroll(TCommandRegistry& registry, TUserHoldsRight holds, TExecute execute)
{
    // The default must be in place before the loop below, which copies execute into the action
    // command. It refers to the registry by reference, so the registry has to outlive its queued
    // calls.
    if (!execute)
        execute = [&registry](const QString& guid, const IInterfacePtr& app) { return registry.Execute(guid, app); };
    // The company profile's GUID is the framework's own command; the payroll
    // package's command takes its place (the table's first entry).
    registry.Remove(PayrollCommand::CompanyProfile);
    for (const auto& e : PayrollCommandTable())
        registry.Add(NewPayrollCommand(e, holds, execute), e.Caption ? LoadResString(*e.Caption) : QString());
    // The framework's Scripts command (Tools > Scripts...): the company's
    // scripts, for a user who may change them.
    registry.Remove(AppCommandID::Scripts);
    registry.Add(std::make_shared<TCommand_Action>(AppCommandID::Scripts,
                     [holds](TCommandCall& call) {
                         // Unlike the dashboard choice, an empty holds counts here as lacking the
                         // right.
                         if (!holds || !holds(QString::fromUtf16(ar_Maintain_Scripts)))
                             RaiseAccessDenied(QString::fromUtf16(ar_Maintain_Scripts));
                         const auto documents = Supports<IAppDocuments>(call.App);
                         if (!documents)
                             throw EUserError(QStringLiteral("The scripts open only in the program's window"));
                         documents->OpenDocument(QStringLiteral("System.Scripts.Form"));
                     }),
        QStringLiteral("Scripts..."));
}
