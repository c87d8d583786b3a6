#pragma once
// The application's named resources: the ribbon, toolbar and module index
// definitions, option defaults, grid styles, images, the fields hidden from
// generic field lists and the access rights of data processors. A resource
// has a type (an upper-case name beginning "VESK_") and a name; both are
// found without regard to case, so "HomeScreen.Main" finds "HOMESCREEN.MAIN".
//
// Resources are files compiled in as Qt resources under
//   :/appresource/<type>/<name>
// (images keep their format as the file's extension, which is not part of the
// name), by whatever library carries them, or are answered by code that
// registered a type (TAppResource::RegisterType), so that data kept in one
// source elsewhere (the option defaults) is not copied into a file.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

#include "Errors.h"

class EResourceNotFound : public Exception {
public:
    using Exception::Exception;
};

namespace AppResourceType {
inline const QString Ribbon = QStringLiteral("VESK_GUI_RIBBON");
inline const QString Toolbox = QStringLiteral("VESK_GUI_TOOLBOX");
inline const QString Module = QStringLiteral("VESK_MODULE");
inline const QString Option = QStringLiteral("VESK_OPTION");
inline const QString Styles = QStringLiteral("VESK_STYLES");
inline const QString Images = QStringLiteral("VESK_IMAGES");
inline const QString Excludes = QStringLiteral("VESK_EXCLUDES");
// The database's upgrade scripts by name, in the engine's script dialect, and
// the code steps of the upgrade chain as JSON objects.
inline const QString DefinitionFirebird = QStringLiteral("VESK_DEFINITION_FIREBIRD");
inline const QString DefinitionApp = QStringLiteral("VESK_DEFINITION_APP");
} // namespace AppResourceType

// An image and the format its bytes are in ("png", "svg", "bmp", "jpeg").
struct TAppImage {
    QByteArray Data;
    QString Format;
};

class TAppResource {
public:
    // The bytes of a resource; raises EResourceNotFound naming type and name.
    static QByteArray Data(const QString& type, const QString& name);
    static std::optional<QByteArray> Find(const QString& type, const QString& name);
    static bool Exists(const QString& type, const QString& name);
    // The content as text (the resources are ASCII or UTF-8).
    static QString Text(const QString& type, const QString& name);
    // The names of a type, in upper case, sorted.
    static QStringList Names(const QString& type);

    // An image of VESK_IMAGES; raises EResourceNotFound when there is none.
    static TAppImage Image(const QString& name);

    // A type answered by code: its names and the content of a name (nothing
    // when the name is not of the type). Registering a type again replaces
    // it; such a type hides files of the same type.
    using TNames = std::function<QStringList()>;
    using TRead = std::function<std::optional<QByteArray>(const QString& upperName)>;
    static void RegisterType(const QString& type, TNames names, TRead read);
    static void UnRegisterType(const QString& type);
};
