/*
 * Finds texts by name and lets replacement texts take precedence over built-in ones. Tables add
 * their entries to a name index, while overrides sit in a separate map that does not depend on
 * which tables are registered. Every lookup of a text ends in LoadResString, where the override is
 * applied, and one mutex guards both maps.
 */
#include "ResourceString.h"

#include <mutex>
#include <unordered_map>

namespace {
struct TResStrState {
    std::mutex Lock;
    // Points into the tables of the registering modules, so a table must be unregistered before
    // its entries go away.
    std::unordered_map<QString, const TResStr*> ByName;
    std::unordered_map<QString, QString> Overrides;
};

TResStrState& State()
{
    static TResStrState s;
    return s;
}
} // namespace

void RegisterResStrTable(const TResStr* const* entries, size_t count)
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    for (size_t i = 0; i < count; ++i)
        s.ByName[QString::fromLatin1(entries[i]->Name)] = entries[i];
}

void UnRegisterResStrTable(const TResStr* const* entries, size_t count)
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    for (size_t i = 0; i < count; ++i) {
        auto it = s.ByName.find(QString::fromLatin1(entries[i]->Name));
        // Removes a name only while it still leads to this table's entry; if another table has
        // since registered the same name, that one stays findable.
        if (it != s.ByName.end() && it->second == entries[i])
            s.ByName.erase(it);
    }
}

void SetResStrOverride(const QString& name, const QString& text)
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    s.Overrides[name] = text;
}

void ClearResStrOverrides()
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    s.Overrides.clear();
}

QString LoadResString(const TResStr& entry)
{
    auto& s = State();
    {
        std::lock_guard g(s.Lock);
        if (!s.Overrides.empty()) {
            auto it = s.Overrides.find(QString::fromLatin1(entry.Name));
            if (it != s.Overrides.end())
                return it->second;
        }
    }
    return QString::fromUtf8(entry.Text);
}

QString FindResString(const QString& name)
{
    const TResStr* e = nullptr;
    {
        auto& s = State();
        std::lock_guard g(s.Lock);
        auto it = s.ByName.find(name);
        if (it != s.ByName.end())
            e = it->second;
    }
    // Called after the lock is released: LoadResString takes the same mutex, which is not
    // recursive. An override for an unregistered name is not found this way.
    return e ? LoadResString(*e) : QString();
}

bool HasResString(const QString& name)
{
    auto& s = State();
    std::lock_guard g(s.Lock);
    return s.ByName.count(name) != 0;
}

QString FormatResString(const TResStr& entry, std::initializer_list<TFormatArg> args)
{
    return Format(LoadResString(entry), args);
}

void RaiseResString(const TResStr& entry, std::initializer_list<TFormatArg> args)
{
    // Without arguments the text is used as it stands, so placeholder characters in it are not
    // interpreted.
    throw EUserError(args.size() ? FormatResString(entry, args) : LoadResString(entry));
}
