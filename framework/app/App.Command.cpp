/*
 * Finds commands by GUID and runs them, turning what goes wrong into a TCommandResult.
 * TCommandRegistry::Execute looks the command up, builds the TCommandCall and hands it over; a
 * package command then calls an exported function, an action calls its own code, and a group does
 * nothing. TCommand_Right wraps another command and asks for the right before passing the call on.
 * All GUIDs go through NormalizedCommandGuid before they are stored or compared, so plain string
 * equality is enough everywhere else.
 */
#include "App.Command.h"

#include "DataSnap.AccessRight.h"
#include "DataSnap.Errors.h"
#include "DataSnap.ResStr.h"
#include "App.Shell.ResStr.h"
#include "Errors.h"
#include "Package.h"

QString NormalizedCommandGuid(const QString& guid)
{
    // Only outer blanks go, and each brace is added only where it is missing, so normalizing twice
    // changes nothing. An empty text becomes "{}".
    QString g = guid.trimmed().toUpper();
    if (!g.startsWith(QLatin1Char('{')))
        g.prepend(QLatin1Char('{'));
    if (!g.endsWith(QLatin1Char('}')))
        g.append(QLatin1Char('}'));
    return g;
}

QString CommandExportName(const QString& guid)
{
    // Normalizing first matters: the filter keeps only upper-case A to F, so a lower-case
    // "e0653098-62d0" would otherwise lose its letters. It gives E065309862D0.
    QString hex;
    for (const QChar c : NormalizedCommandGuid(guid))
        if (c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            hex += c;
    return QStringLiteral("Command_") + hex;
}

namespace {
TCommandResult CommandResultOf(TCommandOutcome outcome, QString message = {})
{
    return { outcome, std::move(message) };
}

// Runs a command's code, turning what it raises into a failed result.
template <class Fn>
TCommandResult RunGuarded(Fn&& fn)
{
    // Handlers are tried in order, so the two specific exceptions must stand before
    // std::exception; after it, they would end as Failed and lose their own outcome.
    try {
        return fn();
    } catch (const ENotInThisBuild& e) {
        return CommandResultOf(TCommandOutcome::ScreenAbsent, e.Message());
    } catch (const EAccessDenied& e) {
        return CommandResultOf(TCommandOutcome::Refused, e.Message());
    } catch (const std::exception& e) {
        // What the user reads after the command's caption ("Restore could
        // not be run: ..."): the refusal as it stands, never the command's
        // key.
        return CommandResultOf(TCommandOutcome::Failed, QString::fromUtf8(e.what()));
    } catch (...) {
        return CommandResultOf(TCommandOutcome::Failed, LoadResString(rc_CommandStoppedUnexplained));
    }
}
} // namespace

TCommand_Package::TCommand_Package(const QString& guid, QString packageFileName)
    : FGuid(NormalizedCommandGuid(guid))
    , FPackageFileName(std::move(packageFileName))
{
}

TCommandResult TCommand_Package::Execute(TCommandCall& call)
{
    // The package is opened inside the guard, so an exception from loading it becomes a result
    // too. Presence is tested before the export is looked up, which keeps PackageAbsent apart from
    // ExportAbsent.
    return RunGuarded([&] {
        TPackage package(FPackageFileName);
        if (!package.IsPresent())
            return CommandResultOf(TCommandOutcome::PackageAbsent,
                QStringLiteral("Package %1 is not installed").arg(FPackageFileName));
        const QString exportName = CommandExportName(FGuid);
        auto fn = package.Export<TCommandExport>(exportName.toLatin1().constData());
        if (!fn)
            return CommandResultOf(TCommandOutcome::ExportAbsent,
                QStringLiteral("Package %1 does not implement command %2").arg(FPackageFileName, FGuid));
        // The code called sees the normalized GUID, even if Execute was called directly with
        // another spelling in the call.
        call.Guid = FGuid;
        fn(call);
        return CommandResultOf(TCommandOutcome::Done);
    });
}

TCommand_Nop::TCommand_Nop(const QString& guid)
    : FGuid(NormalizedCommandGuid(guid))
{
}

TCommandResult TCommand_Nop::Execute(TCommandCall&)
{
    return CommandResultOf(TCommandOutcome::Nothing);
}

TCommand_Action::TCommand_Action(const QString& guid, TProc onExecute, TProc onUpdate)
    : FGuid(NormalizedCommandGuid(guid))
    , FOnExecute(std::move(onExecute))
    , FOnUpdate(std::move(onUpdate))
{
}

TCommandResult TCommand_Action::Execute(TCommandCall& call)
{
    return RunGuarded([&] {
        call.Guid = FGuid;
        // An action without execute code still answers Done, unlike a group, which answers
        // Nothing.
        if (FOnExecute)
            FOnExecute(call);
        return CommandResultOf(TCommandOutcome::Done);
    });
}

void TCommand_Action::Update(TCommandCall& call)
{
    // Runs outside RunGuarded: what FOnUpdate raises reaches the caller.
    call.Guid = FGuid;
    if (FOnUpdate)
        FOnUpdate(call);
}

TCommand_Right::TCommand_Right(ICommandPtr command, QString right, THolds holds)
    : FCommand(std::move(command))
    , FRight(std::move(right))
    , FHolds(std::move(holds))
{
    // Tests the members, since the parameters have been moved from. FHolds may be empty; Allowed
    // then answers false and the command is refused.
    TESSALY_ASSERT(FCommand != nullptr && !FRight.isEmpty(), "a guarded command and its right");
}

TCommandResult TCommand_Right::Execute(TCommandCall& call)
{
    if (!Allowed())
        return CommandResultOf(TCommandOutcome::Refused, FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(FRight) }));
    // The inner result is passed on unchanged, so a refusal raised deeper down, which RunGuarded
    // turns into Refused, looks the same to the caller as one made here.
    return FCommand->Execute(call);
}

void TCommandRegistry::Add(const ICommandPtr& command, const QString& caption)
{
    TESSALY_ASSERT(command != nullptr, "no command to register");
    const QString guid = NormalizedCommandGuid(command->GetGuid());
    // Spelling does not get round the check: "{ab12}" and " AB12 " normalize to the same GUID, so
    // the second one raises.
    if (Find(guid))
        throw EDuplicateKey(QStringLiteral("Command %1 is already registered").arg(guid));
    FEntries.push_back({ guid, command, caption });
}

bool TCommandRegistry::Remove(const QString& guid)
{
    const QString g = NormalizedCommandGuid(guid);
    for (auto it = FEntries.begin(); it != FEntries.end(); ++it)
        if (it->Guid == g) {
            // Erasing invalidates the iterator, so the loop must be left at once. Add keeps GUIDs
            // unique, so there is no second match to look for.
            FEntries.erase(it);
            return true;
        }
    return false;
}

ICommandPtr TCommandRegistry::Find(const QString& guid) const
{
    const QString g = NormalizedCommandGuid(guid);
    for (const auto& e : FEntries)
        if (e.Guid == g)
            return e.Command;
    return nullptr;
}

QString TCommandRegistry::Caption(const QString& guid) const
{
    const QString g = NormalizedCommandGuid(guid);
    for (const auto& e : FEntries)
        if (e.Guid == g)
            return e.Caption;
    // Empty for an unknown GUID as well as for a command added without a caption; Find tells them
    // apart.
    return {};
}

std::vector<ICommandPtr> TCommandRegistry::Commands() const
{
    std::vector<ICommandPtr> r;
    r.reserve(FEntries.size());
    for (const auto& e : FEntries)
        r.push_back(e.Command);
    return r;
}

TCommandResult TCommandRegistry::Execute(const QString& guid, const IInterfacePtr& app, std::vector<TVariant> args) const
{
    // This shared pointer keeps the command alive while it runs, even if its code removes it from
    // the registry.
    const auto command = Find(guid);
    if (!command)
        return CommandResultOf(TCommandOutcome::Unknown, QStringLiteral("Command %1 is not registered").arg(NormalizedCommandGuid(guid)));
    TCommandCall call { NormalizedCommandGuid(guid), app, std::move(args) };
    return command->Execute(call);
}

bool TCommandRegistry::IsAllowed(const QString& guid) const
{
    // An unregistered GUID gives a null cast and so counts as allowed; Execute then reports it as
    // Unknown.
    const auto guarded = std::dynamic_pointer_cast<TCommand_Right>(Find(guid));
    return !guarded || guarded->Allowed();
}

TCommandRegistry& TCommandRegistry::Application()
{
    // Built on the first call and the same object from then on, so registrations made anywhere
    // through Application() meet in one list.
    static TCommandRegistry registry;
    return registry;
}
