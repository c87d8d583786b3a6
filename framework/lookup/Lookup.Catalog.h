#pragma once
// Lookups made by key: lookup forms (".LF") and lookup properties (".LP").
//
// Host side: TLookupFactory knows which package file serves each key (the
// program registers its tables at start-up); the first request loads the
// package and asks its plain export "NewLF" or "NewLP". Package side: each
// lookup package compiles its own TLookupCatalog (the object library
// fw_catalog_lookup, with both exports), so its store is private to it.
// Keys are exact text. Unlike other catalogs, a key nobody serves is an
// error, never nothing: a screen that names a lookup relies on it. A few
// lookups the framework serves itself ("Country.LP", "System.DocNo.LP",
// Lookup.Country.h).

#include "Lookup.Form.h"
#include "Lookup.Prop.h"
#include "Package.h"

namespace PackageKind {
inline const QString Lookup = QStringLiteral("Lookup");
} // namespace PackageKind

// Signatures of a lookup package's plain exports.
using TNewLFExport = void (*)(const QString& key, QWidget* owner, TLookupForm*& result);
using TNewLPExport = void (*)(const QString& key, ILookupPropPtr& result);

class TLookupFactory {
public:
    // The lookup catalog takes the package file itself, no add-on. A key
    // already registered raises EDuplicateKey; the keys before it stay.
    static void Register(const QString& packageFileName, const std::vector<QString>& keys);
    static void UnRegister(const std::vector<QString>& keys);
    static bool IsRegistered(const QString& key);
    // The lookup property of the key, with its package's controller. A key
    // no package serves raises the framework's "Lookup property class %s not
    // found."; so does a package that does not serve a key it was named for.
    static ILookupPropPtr NewLP(const QString& key);
    // The lookup form of the key, owned by owner (which may be nothing);
    // "Lookup form %s not found." as above.
    static TLookupForm* NewLF(const QString& key, QWidget* owner);
};

using TLookupPropClass = ILookupPropPtr (*)();
using TLookupFormClass = TLookupForm* (*)(QWidget* owner);
template <class T> ILookupPropPtr NewLookupPropOf() { return std::make_shared<T>(); }
template <class T> TLookupForm* NewLookupFormOf(QWidget* owner) { return new T(owner); }

class TESSALY_LOCAL TLookupCatalog {
public:
    // Parallel lists; unequal lengths fail an assertion. Forms and
    // properties share one store: a key registered twice (as either kind)
    // raises EDuplicateKey, and the keys before it stay.
    static void RegisterLF(const std::vector<QString>& keys, const std::vector<TLookupFormClass>& forms);
    static void RegisterLP(const std::vector<QString>& keys, const std::vector<TLookupPropClass>& props);
    // Either kind; absent keys are ignored.
    static void UnRegister(const std::vector<QString>& keys);
    // Raise the framework's not-found messages for a key not registered as
    // that kind.
    static TLookupForm* NewLF(const QString& key, QWidget* owner);
    static ILookupPropPtr NewLP(const QString& key);
    static bool Contains(const QString& key);
};
