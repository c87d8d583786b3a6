/*
 * Maps package names to module files in one plug-in folder, opens them with dlopen, and keeps
 * tables that say which package serves a name. A name first becomes a lower-case key; Load finds
 * the file for that key, opens it and records the outcome in the process-wide state that IsLoaded,
 * GetProcAddress and LoadCount read. Opening a module runs its static initialisers, and a
 * TRegistrationUnit among them leaves its error in that same state, so Load can raise it once
 * dlopen has returned. The name tables stand apart from this: registering a name builds a TPackage
 * but loads nothing.
 */
#include "Package.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <dlfcn.h>
#include <map>
#include <mutex>

namespace {

struct TLoadedModule {
    void* Handle = nullptr;
    QString Path;
    int LoadCount = 0;
    // Not empty when the module was opened but one of its registrations failed: Handle is set, yet
    // the package counts as not loaded.
    QString InitError;
};

// Process-wide state of the package layer. Packages load on the thread of the
// caller; the lock only keeps the bookkeeping consistent.
struct TPackageState {
    // Recursive because Load holds it while it calls PluginDirectory, and while dlopen runs
    // initialisers that call RecordPackageInitError on the same thread.
    std::recursive_mutex Lock;
    QString PluginDir;
    std::map<QString, TLoadedModule> Modules; // key: lower-case module file name
    // Points at a local string of the innermost running Load, and is null when no load is running.
    QString* PendingInitError = nullptr;
};

TPackageState& State()
{
    // Made on first use, so static initialisers in other source files can call in whatever order
    // they run.
    static TPackageState s;
    return s;
}

QString ProgramDirectory()
{
    // The link resolves to the running binary; when it can't be resolved, the current directory
    // stands in.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return exe.canonicalFilePath().isEmpty() ? QDir::currentPath() : QFileInfo(exe.canonicalFilePath()).absolutePath();
}

// "Tessaly.X.bpl" -> "tessaly.x.so"; empty when the name is not a plain file name.
QString ModuleKey(const QString& fileName)
{
    QString n = fileName.trimmed();
    if (n.isEmpty() || n.contains(u'/') || n.contains(u'\\') || n.startsWith(u'.') || n.contains(QChar(0)))
        return QString();
    QString lower = n.toLower();
    // Only a final ".bpl" or ".so" is cut: "Tessaly.X" keeps its ".X" and becomes "tessaly.x.so".
    if (lower.endsWith(u".bpl") || lower.endsWith(u".so"))
        lower.truncate(lower.lastIndexOf(u'.'));
    return lower + QStringLiteral(".so");
}

// The plug-in folder's files by lower-case name. Year lookups ask for absent
// packages on every call (a pay year after the newest plug-in), so the listing
// is kept until the folder changes. A folder's time stamp moves in coarse
// clock ticks, so a file added in the tick the listing was read leaves the
// stamp as it was: a listing read that close to the last change is read again.
struct TFolderListing {
    std::mutex Lock;
    QString Dir;
    QDateTime Modified;
    QDateTime ListedAt;
    std::map<QString, QString> Files;
};

constexpr qint64 kFolderStampSettleMs = 2000;

QString FindModuleFile(const QString& key)
{
    if (key.isEmpty())
        return QString();
    static TFolderListing listing;
    // Asked for before listing.Lock is taken: Load arrives here already holding the state lock, so
    // taking the two in the opposite order could deadlock.
    const QString dirPath = TPackage::PluginDirectory();
    const QDateTime modified = QFileInfo(dirPath).lastModified();
    std::lock_guard g(listing.Lock);
    // With a folder changed at 10:00:00, a listing read at 10:00:01 is 1000 ms old against the
    // 2000 ms limit and is read again on the next call; one read at 10:00:03 is kept.
    const bool settled = listing.ListedAt.isValid() && modified.msecsTo(listing.ListedAt) > kFolderStampSettleMs;
    if (listing.Dir != dirPath || listing.Modified != modified || !modified.isValid() || !settled) {
        const QDir dir(dirPath);
        listing.Files.clear();
        // When two file names differ only in case, emplace keeps the first one listed.
        for (const QString& f : dir.entryList(QDir::Files | QDir::Readable))
            listing.Files.emplace(f.toLower(), dir.absoluteFilePath(f));
        listing.Dir = dirPath;
        listing.Modified = modified;
        listing.ListedAt = QDateTime::currentDateTime();
    }
    auto it = listing.Files.find(key);
    return it == listing.Files.end() ? QString() : it->second;
}

class TPackageController : public TInterfacedObject, public virtual IPackageController {
public:
    explicit TPackageController(QString name)
        : FName(std::move(name))
    {
    }
    QString PackageFileName() const override { return FName; }

private:
    QString FName;
};

} // namespace

// A unit initialisation that fails inside a loading package records its error
// here instead of throwing through the dynamic loader.
void RecordPackageInitError(const QString& message)
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    // With no load running there is no caller to hand the error to, so the process ends here.
    if (!s.PendingInitError)
        qFatal("Start-up registration failed: %s", qUtf8Printable(message));
    // The first error of a load is kept; later ones are often only its consequences.
    if (s.PendingInitError->isEmpty())
        *s.PendingInitError = message;
}

TRegistrationUnit::TRegistrationUnit(const std::function<void()>& init, std::function<void()> fini)
    : FFini(std::move(fini))
{
    try {
        // For a unit in a package this runs inside dlopen. After a failure the object still counts
        // as constructed, so its destructor runs fini later, also for names that were never
        // registered.
        init();
    } catch (const std::exception& e) {
        RecordPackageInitError(QString::fromUtf8(e.what()));
    }
}

TRegistrationUnit::~TRegistrationUnit()
{
    try {
        if (FFini)
            FFini();
    } catch (...) {
        // Removing names never fails in a way that matters at unload.
    }
}

TPackage::TPackage(QString fileName)
    : FFileName(std::move(fileName))
    , FKey(ModuleKey(FFileName))
{
}

QString TPackage::PluginDirectory()
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    // Worked out on first request and then kept: a program in /opt/app/bin gets /opt/app/plugins.
    // A folder set earlier through SetPluginDirectory is not overwritten.
    if (s.PluginDir.isEmpty())
        s.PluginDir = QDir::cleanPath(ProgramDirectory() + QStringLiteral("/../plugins"));
    return s.PluginDir;
}

void TPackage::SetPluginDirectory(const QString& dir)
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    s.PluginDir = QDir(dir).absolutePath();
}

QString TPackage::ModulePath() const
{
    return FindModuleFile(FKey);
}

bool TPackage::IsPresent() const
{
    return !ModulePath().isEmpty();
}

bool TPackage::IsLoaded() const
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    auto it = s.Modules.find(FKey);
    // Stricter than LoadedPackages and LoadCount, which also include a module whose registrations
    // failed.
    return it != s.Modules.end() && it->second.Handle && it->second.InitError.isEmpty();
}

void TPackage::Load()
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    const QString& key = FKey;
    if (key.isEmpty())
        throw EPackageError(QStringLiteral("Invalid package name '%1'").arg(FFileName));
    auto it = s.Modules.find(key);
    // A module that failed its registrations is not opened again: each later call raises the
    // stored message.
    if (it != s.Modules.end() && it->second.Handle) {
        if (!it->second.InitError.isEmpty())
            throw EPackageError(QStringLiteral("Can't load package %1.\n%2").arg(FFileName, it->second.InitError));
        return;
    }
    const QString path = FindModuleFile(key);
    if (path.isEmpty())
        throw EPackageError(QStringLiteral("Can't load package %1.\nThe package file was not found in %2.").arg(FFileName, PluginDirectory()));

    QString initError;
    // An initialiser may itself load another package. Saving the outer pointer gives each nested
    // load its own error string and lets the outer load go on recording into its own afterwards.
    QString* outer = s.PendingInitError;
    s.PendingInitError = &initError;
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not at some
    // later call. RTLD_LOCAL keeps the module's symbols from resolving references in modules
    // loaded later, so packages can use the same export names.
    void* h = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    s.PendingInitError = outer;
    if (!h)
        throw EPackageError(QStringLiteral("Can't load package %1.\n%2").arg(FFileName, QString::fromLocal8Bit(dlerror())));

    // The entry is made only after dlopen succeeded, so a file that failed to open leaves no trace
    // and the next Load tries it again.
    TLoadedModule& m = s.Modules[key];
    m.Handle = h;
    m.Path = path;
    m.LoadCount += 1;
    m.InitError = initError;
    // Raised after the entry is stored, so the handle and the error are both remembered.
    if (!initError.isEmpty())
        throw EPackageError(QStringLiteral("Can't load package %1.\n%2").arg(FFileName, initError));
}

void* TPackage::GetProcAddress(const char* exportName)
{
    Load();
    auto& s = State();
    std::lock_guard g(s.Lock);
    // Load has raised unless the entry exists with a handle, and entries are never removed, so the
    // index operator does not insert an empty one here.
    return dlsym(s.Modules[FKey].Handle, exportName);
}

int TPackage::LoadCount(const QString& fileName)
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    auto it = s.Modules.find(ModuleKey(fileName));
    return it == s.Modules.end() ? 0 : it->second.LoadCount;
}

QStringList TPackage::LoadedPackages()
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    QStringList r;
    for (const auto& [k, m] : s.Modules)
        if (m.Handle)
            r << QFileInfo(m.Path).fileName();
    return r;
}

IPackageControllerPtr TPackageInfoCatalog::NewController(const void* moduleAddress)
{
    Dl_info info {};
    QString name;
    // The name stays empty for a null address or one that lies in no loaded module.
    if (moduleAddress && dladdr(moduleAddress, &info) && info.dli_fname)
        name = QFileInfo(QFile::decodeName(info.dli_fname)).fileName();
    return std::make_shared<TPackageController>(name);
}

IPackageControllerPtr TPackageInfoCatalog::NewController(const QString& packageFileName)
{
    return std::make_shared<TPackageController>(packageFileName);
}

namespace {
using THostTable = TCatalog<QString, TPackageAddOnPtr>;

std::map<QString, std::shared_ptr<THostTable>>& HostTables()
{
    static std::map<QString, std::shared_ptr<THostTable>> tables;
    return tables;
}
} // namespace

void TPackageNames::Register(const QString& kind, const std::vector<QString>& names, const QString& packageFileName)
{
    // The first registration for a kind creates its table; the index operator alone leaves a null
    // pointer.
    auto& t = HostTables()[kind];
    if (!t)
        t = THostTable::New();
    // One add-on is shared by all names of the call, so they all lead to the same TPackage object.
    auto addOn = std::make_shared<TPackageAddOn>(packageFileName);
    for (const auto& n : names)
        t->Add(n, addOn);
}

void TPackageNames::UnRegister(const QString& kind, const std::vector<QString>& names)
{
    // An unknown kind is ignored. A table that becomes empty stays in the map.
    auto it = HostTables().find(kind);
    if (it != HostTables().end())
        it->second->RemoveRange(names);
}

std::vector<QString> TPackageNames::Names(const QString& kind)
{
    auto it = HostTables().find(kind);
    return it == HostTables().end() ? std::vector<QString>() : it->second->Keys();
}

TPackageAddOnPtr TPackageNames::Find(const QString& kind, const QString& name)
{
    auto it = HostTables().find(kind);
    // Stays null when the kind has no table, which callers see as "no package serves this name".
    TPackageAddOnPtr r;
    if (it != HostTables().end())
        it->second->TryGetValue(name, r);
    return r;
}
