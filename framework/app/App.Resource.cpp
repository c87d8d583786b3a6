/*
 * Answers named resources from two sources: types registered in code, which supply their own names
 * and reader, and files in the Qt resource tree, with one folder per type. Types and names are
 * trimmed and put in upper case at the public calls, and the helpers compare in that form. A
 * registered type hides the files of the same type for Find and Names, while Image goes to the
 * files directly. The registered types sit in one map behind a lock; the option defaults are
 * registered here as such a type.
 */
#include "App.Resource.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <map>
#include <mutex>

#include "Options.h"
#include "Package.h"

namespace {

const QString kResourceRoot = QStringLiteral(":/appresource/");

struct TCodeType {
    TAppResource::TNames Names;
    TAppResource::TRead Read;
};

struct TResourceState {
    std::mutex Lock;
    std::map<QString, TCodeType> CodeTypes; // by upper-case type
};

TResourceState& ResourceState()
{
    static TResourceState state;
    return state;
}

// The suffix serves as the format name except for jpg: "JPG" gives "jpeg", "PNG" gives "png".
QString ImageFormatOf(const QString& suffix)
{
    const QString s = suffix.toLower();
    return s == QLatin1String("jpg") ? QStringLiteral("jpeg") : s;
}

bool IsImageType(const QString& upperType)
{
    return upperType == AppResourceType::Images;
}

// The resource name of a file: images drop their format's extension.
QString ResourceNameOfFile(const QString& upperType, const QString& fileName)
{
    // Only the last extension goes: "logo.big.png" becomes "LOGO.BIG". A dot in front does not
    // count, so ".png" keeps its name. Other types keep the extension as part of the name.
    if (IsImageType(upperType)) {
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        if (dot > 0)
            return fileName.left(dot).toUpper();
    }
    return fileName.toUpper();
}

// The folders of a type: the Qt resource tree is read each time, since a
// plug-in loaded later may add files.
QStringList TypeFolders(const QString& upperType)
{
    // There can be several folders, since names that differ only in case all match the type.
    QStringList r;
    for (const QString& dir : QDir(kResourceRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (dir.toUpper() == upperType)
            r << kResourceRoot + dir + QLatin1Char('/');
    return r;
}

// The file of a resource, or empty.
QString FileOf(const QString& upperType, const QString& upperName)
{
    // The first match wins, so of two images that differ only in their extension just one can be
    // reached.
    for (const QString& folder : TypeFolders(upperType))
        for (const QString& file : QDir(folder).entryList(QDir::Files))
            if (ResourceNameOfFile(upperType, file) == upperName)
                return folder + file;
    return {};
}

// Answers a copy, so the lock is released before the caller runs the functions. A reader may then
// use TAppResource itself without waiting on a lock its own thread holds.
std::optional<TCodeType> CodeTypeOf(const QString& upperType)
{
    auto& s = ResourceState();
    std::lock_guard g(s.Lock);
    const auto it = s.CodeTypes.find(upperType);
    if (it == s.CodeTypes.end())
        return std::nullopt;
    return it->second;
}

// The option defaults are TAppOptions' own, named in upper case.
QStringList OptionDefaultNames()
{
    QStringList r;
    for (const QString& key : TAppOptions::DefaultKeys())
        r << key.toUpper();
    return r;
}

// Looks for the key in its own spelling, since the name arrives in upper case and DefaultOf is
// asked with the key as DefaultKeys lists it.
std::optional<QByteArray> OptionDefaultOf(const QString& upperName)
{
    for (const QString& key : TAppOptions::DefaultKeys())
        if (key.toUpper() == upperName)
            return TAppOptions::DefaultOf(key).toLatin1();
    return std::nullopt;
}

const TRegistrationUnit kOptionDefaultsUnit([] { TAppResource::RegisterType(AppResourceType::Option, OptionDefaultNames, OptionDefaultOf); },
    [] { TAppResource::UnRegisterType(AppResourceType::Option); });

} // namespace

std::optional<QByteArray> TAppResource::Find(const QString& type, const QString& name)
{
    const QString upperType = type.trimmed().toUpper();
    const QString upperName = name.trimmed().toUpper();
    // A registered type has the last word: when its reader finds nothing, the files are not
    // searched.
    if (const auto code = CodeTypeOf(upperType))
        return code->Read(upperName);
    const QString path = FileOf(upperType, upperName);
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    TESSALY_ASSERT(f.open(QIODevice::ReadOnly), "compiled-in resource cannot be read");
    return f.readAll();
}

QByteArray TAppResource::Data(const QString& type, const QString& name)
{
    auto r = Find(type, name);
    if (!r)
        throw EResourceNotFound(QStringLiteral("Resource %1 of type %2 not found").arg(name, type));
    return *r;
}

// Loads the whole resource to find out, so a caller that needs the data as well does better to
// call Find once.
bool TAppResource::Exists(const QString& type, const QString& name)
{
    return Find(type, name).has_value();
}

QString TAppResource::Text(const QString& type, const QString& name)
{
    return QString::fromUtf8(Data(type, name));
}

QStringList TAppResource::Names(const QString& type)
{
    const QString upperType = type.trimmed().toUpper();
    QStringList r;
    if (const auto code = CodeTypeOf(upperType)) {
        r = code->Names();
    } else {
        for (const QString& folder : TypeFolders(upperType))
            for (const QString& file : QDir(folder).entryList(QDir::Files))
                r << ResourceNameOfFile(upperType, file);
    }
    // Images whose names differ only in the extension give the same name twice.
    r.removeDuplicates();
    r.sort();
    return r;
}

// Needs the path and not just the data, because the format is taken from the file's suffix, which
// the resource name no longer has.
TAppImage TAppResource::Image(const QString& name)
{
    const QString path = FileOf(AppResourceType::Images, name.trimmed().toUpper());
    if (path.isEmpty())
        throw EResourceNotFound(QStringLiteral("Image %1 not found").arg(name));
    QFile f(path);
    TESSALY_ASSERT(f.open(QIODevice::ReadOnly), "compiled-in image cannot be read");
    return { f.readAll(), ImageFormatOf(QFileInfo(path).suffix()) };
}

void TAppResource::RegisterType(const QString& type, TNames names, TRead read)
{
    auto& s = ResourceState();
    std::lock_guard g(s.Lock);
    // Registering a type again replaces its functions without an error.
    s.CodeTypes[type.trimmed().toUpper()] = { std::move(names), std::move(read) };
}

void TAppResource::UnRegisterType(const QString& type)
{
    auto& s = ResourceState();
    std::lock_guard g(s.Lock);
    // Does nothing for a type that is not registered. Afterwards files of that type, if there are
    // any, are found again.
    s.CodeTypes.erase(type.trimmed().toUpper());
}
