#pragma once
// The customisation catalogs of a package: form IDs to items providers
// (TDIYDecoratorFactory_Form_Catalog) and data-map keys to the table whose
// added fields belong in that map (TDIYDecoratorFactory_Datamap_Catalog; the
// key is the data-map ID, a point and the map's name, exact text). Each
// package links its own copy (the object library fw_catalog_diydecorator,
// with the plain exports Decorate and DecorateDatamap).

#include <vector>

#include "DIY.Decorator.h"
#include "Package.h"

class TESSALY_LOCAL TDIYDecoratorFactory_Form_Catalog {
public:
    // Parallel lists; unequal lengths fail an assertion naming this unit.
    static void Register(const std::vector<QString>& formIds, const std::vector<IDIYDecoratorItemsProviderPtr>& providers);
    static void UnRegister(const std::vector<QString>& formIds);
    static IDIYDecoratorItemsProviderPtr Get(const QString& formId);
};

class TESSALY_LOCAL TDIYDecoratorFactory_Datamap_Catalog {
public:
    // "<data-map ID>.<map name>"
    static QString Key(const QString& datamapId, const QString& mapId);
    // Parallel lists of keys and table names; unequal lengths fail an
    // assertion naming this unit.
    static void Register(const std::vector<QString>& keys, const std::vector<QString>& tableNames);
    static void UnRegister(const std::vector<QString>& keys);
    // The table of the map, or an empty text.
    static QString Get(const QString& datamapId, const QString& mapId);
};

// Signatures of the plain exports.
using TDecorateExport = void (*)(QObject* form, const QString& formId);
using TDecorateDatamapExport = void (*)(const QString& datamapId, QDomElement& map);
