#include "Payroll.Processor.AddOn.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "Format.h"
#include "Package.h"

IPayrollProcessorFactory::~IPayrollProcessorFactory() = default;

TStatuteYearPlugins::TStatuteYearPlugins(QString packagePattern, int firstYear, int lastYear)
    : FPackagePattern(std::move(packagePattern))
    , FFirstYear(firstYear)
    , FLastYear(lastYear)
{
}

QString TStatuteYearPlugins::PackageName(int year) const
{
    return Format(FPackagePattern, { year });
}

int TStatuteYearPlugins::FindYear(int year) const
{
    for (int y = std::clamp(year, FFirstYear, FLastYear); y >= FFirstYear; --y) {
        TPackage package(PackageName(y));
        // A loaded module is never unloaded, so a year already loaded needs no
        // look into the plug-in folder. Only an absent plug-in makes way for an
        // older one: a plug-in that is present but broken would otherwise have
        // the payroll computed by the rules of an earlier year without anybody
        // noticing.
        if (!package.IsLoaded() && !package.IsPresent())
            continue;
        package.Load();
        return y;
    }
    return 0;
}

namespace {

// The entries of the years whose walk ended at its first step, by package
// pattern and that year. Such a walk ends there for good (a loaded module
// stays loaded), and a pay run asks for its year's factory several times an
// employee, where the walk (names made, modules looked up, the entry found
// again) was a sixth of the run's computing. A walk that went past an absent
// plug-in is walked again each time: that plug-in may come.
struct TKeptEntries {
    std::mutex Lock;
    std::map<std::pair<QString, int>, TNewPayrollProcessorFactoryExport> Entries;
};

TKeptEntries& KeptEntries()
{
    static TKeptEntries kept;
    return kept;
}

} // namespace

IPayrollProcessorFactoryPtr TStatuteYearPlugins::New(int year) const
{
    IPayrollProcessorFactoryPtr result;
    const std::pair<QString, int> first(FPackagePattern, std::clamp(year, FFirstYear, FLastYear));
    TNewPayrollProcessorFactoryExport entry = nullptr;
    {
        auto& kept = KeptEntries();
        std::lock_guard g(kept.Lock);
        if (const auto it = kept.Entries.find(first); it != kept.Entries.end())
            entry = it->second;
    }
    if (!entry) {
        const int found = FindYear(year);
        if (!found)
            return result;
        entry = TPackage(PackageName(found)).Export<TNewPayrollProcessorFactoryExport>("New");
        if (entry && found == first.second) {
            auto& kept = KeptEntries();
            std::lock_guard g(kept.Lock);
            kept.Entries.emplace(first, entry);
        }
    }
    if (entry)
        entry(year, result);
    return result;
}
