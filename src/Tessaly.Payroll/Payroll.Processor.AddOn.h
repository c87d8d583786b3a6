#pragma once
// The statute-year loader: finds, for a pay year, the plug-in that carries the
// rules of that year and answers the factory its entry point creates.
//
// The plug-ins are the modules "Tessaly.Payroll.Processor.MY<year>" of the
// plug-in directory. A year below 2008 takes the 2008 plug-in; a year whose
// plug-in is absent takes the nearest earlier one that is present. The
// plug-in is handed the year asked for, not the year of the plug-in found.

#include "Payroll.Intf.h"

// Signature of a year plug-in's plain export "New": stores a new factory for
// the requested year in the result.
using TNewPayrollProcessorFactoryExport = void (*)(int year, IPayrollProcessorFactoryPtr& result);

class TPayrollProcessorFactory {
public:
    static constexpr int FirstYear = 2008;
    static constexpr const char16_t* PackagePattern = u"Tessaly.Payroll.Processor.MY%d.bpl";

    // The factory of the year, or nothing when no plug-in from that year down
    // to 2008 is present (or the one found has no entry). A plug-in that is
    // present but fails to load raises its load error: the rules of another
    // year are never used in its place. Errors of the entry reach the caller.
    // Every call repeats the walk; nothing is cached here. A module once loaded
    // stays loaded and counts as present without a look into the folder.
    static IPayrollProcessorFactoryPtr New(int year);

    // The package file name of a year's plug-in.
    static QString PackageName(int year);
};
