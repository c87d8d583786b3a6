/*
 * Builds the family of year plug-ins once, on first use.
 */
#include "Payroll.MY.Processor.AddOn.h"

const TStatuteYearPlugins& TPayrollProcessorFactory::Plugins()
{
    static const TStatuteYearPlugins plugins(QString::fromUtf16(PackagePattern), FirstYear, LastYear);
    return plugins;
}
