#pragma once
// The Malaysian statute years as the loader finds them: the plug-ins
// "Tessaly.Payroll.Processor.MY<year>" of the plug-in directory, from 2008
// to the newest this build holds (LastYear). A year below 2008 takes the 2008
// plug-in; a year whose plug-in is absent takes the nearest earlier one
// present (see TStatuteYearPlugins); a year after LastYear takes the newest
// rules, and a pay run is refused a year more than YearsAhead after them.

#include "Payroll.Processor.AddOn.h"

class TPayrollProcessorFactory {
public:
    static constexpr int FirstYear = 2008;
    static constexpr int LastYear = 2024;
    static constexpr int YearsAhead = 5;
    // The years a pay run, a period screen or the working date may name:
    // 2000 up to YearsAhead years after the newest rules.
    static constexpr int FirstPayYear = 2000;
    static constexpr int LastPayYear = LastYear + YearsAhead;
    static constexpr bool IsPayYear(int year) { return year >= FirstPayYear && year <= LastPayYear; }
    static constexpr const char16_t* PackagePattern = u"Tessaly.Payroll.Processor.MY%d.bpl";

    // The family of the Malaysian year plug-ins.
    static const TStatuteYearPlugins& Plugins();

    // The factory of the year, or nothing when no plug-in from that year down
    // to 2008 is present; a present plug-in that fails to load raises its
    // load error.
    static IPayrollProcessorFactoryPtr New(int year) { return Plugins().New(year); }

    // The package file name of a year's plug-in.
    static QString PackageName(int year) { return Plugins().PackageName(year); }
};
