#pragma once
// Plug-in packages.
//
// A package is a module file in the plug-in directory of the installation
// (<program folder>/../plugins), loaded by absolute path on first use and never
// unloaded, so every object it made stays valid. Names given by the system
// ("Tessaly.Payroll.Processor.MY2024.bpl") map to the module file of that name
// ("Tessaly.Payroll.Processor.MY2024.so"), matched without regard to case.
//
// The host side keeps, per kind of export, which package serves each name
// (TPackageNames); the package side keeps its own private catalogs and answers
// through plain extern "C" exports.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "Catalog.h"
#include "Intf.h"

class EPackageError : public Exception {
public:
    using Exception::Exception;
};

class TPackage {
public:
    explicit TPackage(QString fileName);

    // The plug-in directory: set once by the program (or a test host) or, by
    // default, the "plugins" folder beside the program's own folder.
    static QString PluginDirectory();
    static void SetPluginDirectory(const QString& dir);

    // The name as given, and its module's absolute path (empty when absent).
    const QString& FileName() const { return FFileName; }
    QString ModulePath() const;
    bool IsPresent() const;
    bool IsLoaded() const;
    // Loads the module once; later calls do nothing. Raises EPackageError when
    // the name is not a plain file name, the file is absent or loading fails.
    void Load();
    // The address of a plain export, loading the package first; nullptr when
    // the package has no such export.
    void* GetProcAddress(const char* exportName);

    template <class Fn>
    Fn Export(const char* exportName)
    {
        return reinterpret_cast<Fn>(GetProcAddress(exportName));
    }

    // How many times a module was actually loaded in this process (0 or 1).
    static int LoadCount(const QString& fileName);
    static QStringList LoadedPackages();

private:
    QString FFileName;
    QString FKey; // the module file name the name maps to, in lower case
};

// Controllers that keep a package loaded while objects it made are alive.
class TPackageInfoCatalog {
public:
    // The controller of the module that contains the given address.
    static IPackageControllerPtr NewController(const void* moduleAddress);
    static IPackageControllerPtr NewController(const QString& packageFileName);
};

// An address inside the module that compiles this header: each plug-in gets
// its own copy, so it names that plug-in.
TESSALY_LOCAL inline const void* ThisModule()
{
    static const char anchor = 0;
    return &anchor;
}

// The controller of the module that compiles this header, made on first use:
// the objects a module hands out share it, so handing out an object costs no
// look-up of the module.
TESSALY_LOCAL inline const IPackageControllerPtr& ThisModuleController()
{
    static const IPackageControllerPtr controller = TPackageInfoCatalog::NewController(ThisModule());
    return controller;
}

// Hands the package controller of this module to an object that accepts one.
template <class T>
void AttachPackageController(const std::shared_ptr<T>& obj)
{
    if (auto c = Supports<IPackageControlled>(obj))
        c->SetPackageController(ThisModuleController());
}

// Host-level tables: for each kind of export ("Intf", "DI", "BO", ...), which
// package file serves a name. The first request for a name loads its package.
class TPackageAddOn : public TInterfacedObject {
public:
    explicit TPackageAddOn(QString packageFileName)
        : FPackage(std::move(packageFileName))
    {
    }
    TPackage& Package() { return FPackage; }

private:
    TPackage FPackage;
};
using TPackageAddOnPtr = std::shared_ptr<TPackageAddOn>;

class TPackageNames {
public:
    // Registers every name of the list as served by the package file. A name
    // already registered for the kind raises EDuplicateKey; earlier names stay.
    static void Register(const QString& kind, const std::vector<QString>& names, const QString& packageFileName);
    static void UnRegister(const QString& kind, const std::vector<QString>& names);
    // The add-on of the package that serves the name, or nothing.
    static TPackageAddOnPtr Find(const QString& kind, const QString& name);
    // Every name registered for the kind, in no fixed order.
    static std::vector<QString> Names(const QString& kind);
};

// Kinds of host-level tables used by the framework's own lookups.
namespace PackageKind {
inline const QString InterfacedClass = QStringLiteral("Intf");
inline const QString DataItem = QStringLiteral("DI");
// The screen side: forms, report parameter providers (a form name followed
// by ".Params.Report"), form decorators, drag-and-drop actions ("source,
// target", each a form class, a point and a control name) and grid-column
// creators.
inline const QString Form = QStringLiteral("Form");
inline const QString ParamsProvider = QStringLiteral("ParamsProvider");
inline const QString Decorator = QStringLiteral("Decorator");
inline const QString DragDropAction = QStringLiteral("DragDropAction");
inline const QString TableFieldColumns = QStringLiteral("TableFieldColumns");
} // namespace PackageKind

// Records the failure of a unit initialisation while a package loads; the
// load then fails with this message. Outside a package load the failure is
// fatal: the program's own registrations are not allowed to fail.
void RecordPackageInitError(const QString& message);

// Keeps the registrations of a unit for its lifetime: the constructor runs the
// registration, the destructor removes the same names. A registration that
// raises makes the loading package fail; the names registered before the
// failure stay registered.
class TRegistrationUnit {
public:
    TRegistrationUnit(const std::function<void()>& init, std::function<void()> fini);
    ~TRegistrationUnit();
    TRegistrationUnit(const TRegistrationUnit&) = delete;
    TRegistrationUnit& operator=(const TRegistrationUnit&) = delete;

private:
    std::function<void()> FFini;
};

// A unit's share of a host-level table where another unit may name some of
// the same keys first (the program's name tables and a package's own
// registration both list them): the first keeps a name, and each unit
// removes only the names it registered. TFactory is the table's factory,
// with static Register(names, packageFileName), UnRegister(names) and
// IsRegistered(name), which compare names as the table does.
template <class TFactory>
class TSharedNamesUnit {
public:
    TSharedNamesUnit(std::function<std::vector<QString>()> names, QString packageFileName)
        : FUnit(
            [this, names = std::move(names), packageFileName = std::move(packageFileName)] {
                for (const auto& n : names())
                    if (!TFactory::IsRegistered(n))
                        FMine.push_back(n);
                TFactory::Register(FMine, packageFileName);
            },
            [this] {
                TFactory::UnRegister(FMine);
                FMine.clear();
            })
    {
    }

private:
    std::vector<QString> FMine; // made before the unit runs, gone after it
    TRegistrationUnit FUnit;
};

// A package's key list whose classes several of its units serve: each gives
// (key, class) pairs, and the package's catalog gets those its list names,
// in the list's one order; the same keys are removed at unload.
template <class TClass>
class TOrderedKeysUnit {
public:
    using TServed = std::vector<std::pair<QString, TClass>>;
    using TAdd = std::function<void(const std::vector<QString>&, const std::vector<TClass>&)>;
    using TRemove = std::function<void(const std::vector<QString>&)>;

    TOrderedKeysUnit(std::function<std::vector<QString>()> keys, std::vector<std::function<TServed()>> servers, TAdd add, TRemove remove)
        : FUnit(
            [this, keys = std::move(keys), servers = std::move(servers), add = std::move(add)] {
                TServed served;
                for (const auto& server : servers)
                    for (auto& pair : server())
                        served.push_back(std::move(pair));
                std::vector<QString> names;
                std::vector<TClass> classes;
                for (const auto& key : keys())
                    for (const auto& [k, cls] : served)
                        if (k == key) {
                            names.push_back(key);
                            classes.push_back(cls);
                        }
                if (names.empty())
                    return;
                add(names, classes);
                FKeys = std::move(names);
            },
            [this, remove = std::move(remove)] {
                if (!FKeys.empty())
                    remove(FKeys);
                FKeys.clear();
            })
    {
    }

private:
    std::vector<QString> FKeys; // made before the unit runs, gone after it
    TRegistrationUnit FUnit;
};
