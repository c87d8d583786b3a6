#pragma once
// Data processors made by key ("Payroll.Payslip.DP"), keys compared exactly,
// with their case.
//
// Host side: TDataProcessorFactoryCatalog knows which package serves a key
// (one more kind of TPackageNames); the first request loads the package and
// asks its plain export "New". Package side: every data-processor package
// compiles its own TDataProcessorCatalog (object library fw_catalog_dp, with
// the export), filled by its registration units while it is loaded; "New"
// attaches the package's controller to the processor, so the package stays
// loaded while the processor lives.

#include "DP.Intf.h"
#include "Package.h"

class TDataProcessor;

namespace PackageKind {
inline const QString DataProcessor = QStringLiteral("DP");
} // namespace PackageKind

// Signature of a data-processor package's plain export "New".
using TNewDataProcessorExport = void (*)(const QString& key, IDataProcessorPtr& result);

using TDataProcessorClass = std::shared_ptr<TDataProcessor> (*)();
template <class T>
std::shared_ptr<TDataProcessor> NewDataProcessorOf()
{
    return std::make_shared<T>();
}

class TESSALY_LOCAL TDataProcessorCatalog {
public:
    // Parallel lists; unequal lengths fail an assertion and register
    // nothing; a key registered twice raises EDuplicateKey (the pairs before
    // it stay registered).
    static void Register(const std::vector<QString>& keys, const std::vector<TDataProcessorClass>& classes);
    // Removes the keys; a key not registered is skipped.
    static void UnRegister(const std::vector<QString>& keys);
    // A new processor of the key's class with its parameters declared, or
    // nothing for a key not registered.
    static std::shared_ptr<TDataProcessor> New(const QString& key);
    static bool Contains(const QString& key);
    static int Count();
};

class TDataProcessorFactoryCatalog {
public:
    static void Register(const std::vector<QString>& keys, const QString& packageFileName);
    static void UnRegister(const std::vector<QString>& keys);
    static bool IsRegistered(const QString& key);
    // The processor of the key (loading its package), or nothing when no
    // package serves it. The second text is kept for callers that pass one;
    // it selects nothing.
    static IDataProcessorPtr New(const QString& key, const QString& unused = QString());
};
