// The host side of the data-processor catalog: which package serves a key.

#include "DP.Catalog.h"

#include "DP.Base.h"

void TDataProcessorFactoryCatalog::Register(const std::vector<QString>& keys, const QString& packageFileName)
{
    // Only the names are recorded, under the data-processor kind, so a key here does not clash
    // with the same key of another kind.
    TPackageNames::Register(PackageKind::DataProcessor, keys, packageFileName);
}

void TDataProcessorFactoryCatalog::UnRegister(const std::vector<QString>& keys) { TPackageNames::UnRegister(PackageKind::DataProcessor, keys); }

bool TDataProcessorFactoryCatalog::IsRegistered(const QString& key) { return TPackageNames::Find(PackageKind::DataProcessor, key) != nullptr; }

IDataProcessorPtr TDataProcessorFactoryCatalog::New(const QString& key, const QString&)
{
    const TPackageAddOnPtr addOn = TPackageNames::Find(PackageKind::DataProcessor, key);
    if (!addOn)
        return nullptr;
    // The export is looked up by name and cast to TNewDataProcessorExport, so its signature in the
    // package must stay the same. A package without it raises an error, while an unknown key
    // merely gives null.
    auto fn = addOn->Package().Export<TNewDataProcessorExport>("New");
    if (!fn)
        throw EPackageError(QStringLiteral("Package %1 has no export New").arg(addOn->Package().FileName()));
    IDataProcessorPtr result;
    fn(key, result);
    return result;
}
