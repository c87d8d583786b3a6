#pragma once
// Commands. Every menu item, home-screen tile and toolbar button runs a
// command named by a GUID in braces. The program's registry says, for each
// GUID, what kind of command it is and which package implements it; the
// package is loaded the first time one of its commands runs and its export
// for that command is called.
//
// Running a command never raises: a package that is not installed, or one
// that does not implement the command, is an outcome of its own, so the shell
// can tell the user that the feature is not in this build; a command that
// fails says why in the result.

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

#include "Errors.h"
#include "Intf.h"
#include "Variant.h"

enum class TCommandKind {
    Package, // loads its package and calls the package's export
    FormSet, // the same, for a browse-and-entry form set
    Report,  // the same, for a report's parameter form
    Group,   // runs nothing; it carries the caption of a menu group
    Action,  // runs code of the program itself
};

enum class TCommandOutcome {
    Done,
    Nothing,       // a group: nothing to run
    Unknown,       // no command of that GUID is registered
    PackageAbsent, // the implementing package is not installed
    ExportAbsent,  // the package does not implement the command
    ScreenAbsent,  // the command ran, but no package of the build serves its screen
    Refused,       // the user lacks a right the command needs; the message says which, in words
    Failed,        // the command (or loading its package) raised
};

struct TCommandResult {
    TCommandOutcome Outcome = TCommandOutcome::Done;
    QString Message; // why, for every outcome but Done and Nothing

    // The feature is not part of this build (unknown command, package or
    // export missing), as opposed to a command that ran and failed.
    bool NotInThisBuild() const
    {
        return Outcome == TCommandOutcome::Unknown || Outcome == TCommandOutcome::PackageAbsent || Outcome == TCommandOutcome::ExportAbsent
            || Outcome == TCommandOutcome::ScreenAbsent;
    }
};

// Raised by a command whose screen no package of the build serves (yet):
// the command's outcome is ScreenAbsent, so the program tells the user the
// feature is not in this build rather than that it failed.
class ENotInThisBuild : public Exception {
public:
    using Exception::Exception;
};

// What a command's code receives: its GUID, the application object that
// runs it (null where no application runs, as in tests), from which the code
// asks for the services it needs, and the values its caller passed (often
// none: a command reads only what is there).
struct TCommandCall {
    QString Guid;
    IInterfacePtr App;
    std::vector<TVariant> Args {};
};

// The export a package offers for each command it implements:
//   TESSALY_EXPORT_C void Command_E065309862D04A0C9CBBB0FFA3AB497C(TCommandCall& call);
// The symbol is made from the GUID's hexadecimal digits, since braces and
// hyphens cannot name a C function.
using TCommandExport = void (*)(TCommandCall& call);
QString CommandExportName(const QString& guid);

// A GUID in the registry's spelling: braces, upper case, no blanks.
QString NormalizedCommandGuid(const QString& guid);

class ICommand : public virtual IInterface {
public:
    virtual QString GetGuid() const = 0;
    virtual TCommandKind GetKind() const = 0;
    // The package file that implements the command; empty for groups and
    // actions.
    virtual QString GetPackageFileName() const = 0;
    virtual TCommandResult Execute(TCommandCall& call) = 0;
};
using ICommandPtr = std::shared_ptr<ICommand>;

// A command served by a package: the package is loaded once, on first run.
class TCommand_Package : public TInterfacedObject, public virtual ICommand {
public:
    TCommand_Package(const QString& guid, QString packageFileName);

    QString GetGuid() const override { return FGuid; }
    TCommandKind GetKind() const override { return TCommandKind::Package; }
    QString GetPackageFileName() const override { return FPackageFileName; }
    TCommandResult Execute(TCommandCall& call) override;

private:
    QString FGuid;
    QString FPackageFileName;
};

class TCommand_Package_FormSet : public TCommand_Package {
public:
    using TCommand_Package::TCommand_Package;
    TCommandKind GetKind() const override { return TCommandKind::FormSet; }
};

class TCommand_Package_Report : public TCommand_Package {
public:
    using TCommand_Package::TCommand_Package;
    TCommandKind GetKind() const override { return TCommandKind::Report; }
};

class TCommand_Nop : public TInterfacedObject, public virtual ICommand {
public:
    explicit TCommand_Nop(const QString& guid);

    QString GetGuid() const override { return FGuid; }
    TCommandKind GetKind() const override { return TCommandKind::Group; }
    QString GetPackageFileName() const override { return {}; }
    TCommandResult Execute(TCommandCall& call) override;

private:
    QString FGuid;
};

// A command run by the program's own code: an update step (whether the item
// is offered; may be empty) and the execute step.
class TCommand_Action : public TInterfacedObject, public virtual ICommand {
public:
    using TProc = std::function<void(TCommandCall&)>;
    TCommand_Action(const QString& guid, TProc onExecute, TProc onUpdate = {});

    QString GetGuid() const override { return FGuid; }
    TCommandKind GetKind() const override { return TCommandKind::Action; }
    QString GetPackageFileName() const override { return {}; }
    TCommandResult Execute(TCommandCall& call) override;
    void Update(TCommandCall& call);

private:
    QString FGuid;
    TProc FOnExecute;
    TProc FOnUpdate;
};

// A command that needs an access right of its user: refused (Refused, "You
// have no right to Maintain Loan") before anything of it runs, its package
// not even loaded, when he lacks the right. A refusal for want of a right
// raised by what a command opens (a server module's) is Refused as well.
class TCommand_Right : public TInterfacedObject, public virtual ICommand {
public:
    using THolds = std::function<bool(const QString& right)>;
    TCommand_Right(ICommandPtr command, QString right, THolds holds);

    QString GetGuid() const override { return FCommand->GetGuid(); }
    TCommandKind GetKind() const override { return FCommand->GetKind(); }
    QString GetPackageFileName() const override { return FCommand->GetPackageFileName(); }
    TCommandResult Execute(TCommandCall& call) override;

    const QString& Right() const { return FRight; }
    // Whether the user holds the right (nobody to ask holds none).
    bool Allowed() const { return FHolds && FHolds(FRight); }
    const ICommandPtr& Command() const { return FCommand; }

private:
    ICommandPtr FCommand;
    QString FRight;
    THolds FHolds;
};

// The application's commands, in the order they were added, with the caption
// each was added with. GUIDs are compared without regard to case.
class TCommandRegistry {
public:
    // Adding a GUID that is already registered raises EDuplicateKey.
    void Add(const ICommandPtr& command, const QString& caption = {});
    // Whether a command of that GUID was there.
    bool Remove(const QString& guid);
    ICommandPtr Find(const QString& guid) const;
    QString Caption(const QString& guid) const;
    int Count() const { return static_cast<int>(FEntries.size()); }
    std::vector<ICommandPtr> Commands() const;
    void Clear() { FEntries.clear(); }

    // Runs the command of that GUID with the caller's values; never raises.
    TCommandResult Execute(const QString& guid, const IInterfacePtr& app = {}, std::vector<TVariant> args = {}) const;
    // Whether the command of that GUID would run for its user: false for one
    // whose right he lacks (TCommand_Right), true for any other.
    bool IsAllowed(const QString& guid) const;

    // The registry of the running application.
    static TCommandRegistry& Application();

private:
    struct TEntry {
        QString Guid;
        ICommandPtr Command;
        QString Caption;
    };
    std::vector<TEntry> FEntries;
};
