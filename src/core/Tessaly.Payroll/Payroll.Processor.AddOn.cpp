#include "Payroll.Processor.AddOn.h"

#include <algorithm>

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

IPayrollProcessorFactoryPtr TStatuteYearPlugins::New(int year) const
{
    IPayrollProcessorFactoryPtr result;
    if (const int found = FindYear(year))
        if (auto entry = TPackage(PackageName(found)).Export<TNewPayrollProcessorFactoryExport>("New"))
            entry(year, result);
    return result;
}
