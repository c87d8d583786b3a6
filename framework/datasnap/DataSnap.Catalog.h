#pragma once
// How server modules, client modules and persistence bindings are found by
// key. Keys match without regard to letter case.
//
// Host side (the program's tables): which package serves a key; the first
// request for a key loads that package and asks its plain export "New".
// Package side: each package keeps its own catalog of the classes it serves
// (the object libraries fw_catalog_dsm, fw_catalog_dsc and fw_catalog_opf,
// compiled into each package that carries one, with the export).

#include "DataSnap.Session.h"
#include "Package.h"

class TDSPModule;
using TDSPModulePtr = std::shared_ptr<TDSPModule>;

class IDataSnapClient;
using IDataSnapClientPtr = std::shared_ptr<IDataSnapClient>;
class IDataSnapOPF;
using IDataSnapOPFPtr = std::shared_ptr<IDataSnapOPF>;
class IBOPF;
using IBOPFPtr = std::shared_ptr<IBOPF>;

namespace PackageKind {
inline const QString ServerModule = QStringLiteral("DSM");
inline const QString ClientModule = QStringLiteral("DSC");
inline const QString Binding = QStringLiteral("OPF");
} // namespace PackageKind

// How a binding opens its records: one record by its key parameters, every
// record the parameters select, or the record marked as default.
enum class TPersistenceClass { Single, Multi, Default };

// Signatures of the packages' plain exports "New".
using TNewDSPModuleExport = void (*)(const QString& key, TDSPModulePtr& result);
using TDSPModuleKeysExport = void (*)(std::vector<QString>& result);
using TNewDataSnapClientExport = void (*)(const QString& key, IDataSnapClientPtr& result);
using TNewDataSnapOPFExport = void (*)(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& key, IBOPFPtr& result);

// Host side.
class TDSPModuleFactory {
public:
    static void Register(const std::vector<QString>& keys, const QString& packageFileName);
    static void UnRegister(const std::vector<QString>& keys);
    static bool IsRegistered(const QString& key);
    // A new module, or nothing when no package serves the key.
    static TDSPModulePtr New(const QString& key);
    // The keys the table names, and the package file serving each.
    static std::vector<QString> Keys();
    static QString PackageFileOf(const QString& key);
    // Every key a server package's catalog serves (the package loaded to ask
    // its export "Keys"), whether the table names it or not; nothing for a
    // package without the export.
    static std::vector<QString> PackageKeys(const QString& packageFileName);
    // Every module the program's server packages serve, by key, each with
    // its package file: every client package the program's tables name
    // loaded, so that each names the server package of its modules, and
    // each such server package asked for all it serves. In key order.
    struct TServed {
        QString Key;
        QString Package;
    };
    static std::vector<TServed> EveryServed();
    // A new module of a key EveryServed gave, from its package.
    static TDSPModulePtr New(const TServed& served);
};

class TDataSnapClientFactory {
public:
    static void Register(const std::vector<QString>& keys, const QString& packageFileName);
    static void UnRegister(const std::vector<QString>& keys);
    static bool IsRegistered(const QString& key);
    static IDataSnapClientPtr New(const QString& key);
};

class TDataSnapOPFFactory {
public:
    static void Register(const std::vector<QString>& keys, const QString& packageFileName);
    static void UnRegister(const std::vector<QString>& keys);
    static bool IsRegistered(const QString& key);
    static IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& key);
};

// Package side.
using TDSPModuleClass = TDSPModulePtr (*)();
template <class T>
TDSPModulePtr NewDSPModuleOf()
{
    return std::make_shared<T>();
}

class TESSALY_LOCAL TDSPModuleCatalog {
public:
    // Parallel lists; unequal lengths fail an assertion; a key registered
    // twice raises EDuplicateKey.
    static void Register(const std::vector<QString>& keys, const std::vector<TDSPModuleClass>& classes);
    static void UnRegister(const std::vector<QString>& keys);
    static TDSPModulePtr New(const QString& key);
    static bool Contains(const QString& key);
    // The keys registered, upper case, in no fixed order.
    static std::vector<QString> Keys();
};

using TDataSnapClientClass = IDataSnapClientPtr (*)(const QString& key);
template <class T>
IDataSnapClientPtr NewDataSnapClientOf(const QString& key)
{
    return std::make_shared<T>(key);
}

class TESSALY_LOCAL TDataSnapClientCatalog {
public:
    static void Register(const std::vector<QString>& keys, const std::vector<TDataSnapClientClass>& classes);
    static void UnRegister(const std::vector<QString>& keys);
    static IDataSnapClientPtr New(const QString& key);
    static bool Contains(const QString& key);
};

// The bindings of a package, one instance per key.
class TESSALY_LOCAL TDataSnapOPFCatalog {
public:
    // Both lists must have the same high index.
    static void Register(const std::vector<QString>& keys, const std::vector<IDataSnapOPFPtr>& bindings, int highIndex);
    static void UnRegister(const std::vector<QString>& keys, int highIndex);
    // What the binding of the key makes, or nothing for an unknown key.
    static IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& key);
    static bool Contains(const QString& key);
};
