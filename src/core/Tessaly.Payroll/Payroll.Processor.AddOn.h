#pragma once
// The statute-year loader: finds, for a pay year, the plug-in that carries the
// rules of that year and answers the factory its entry point creates.
//
// A country's statute years are one family of plug-ins: the package file
// name of a year is the family's pattern with "%d" standing for the year,
// and the family begins with its first year. A year below the first takes
// the first year's plug-in; a year whose plug-in is absent takes the nearest
// earlier one that is present. The plug-in is handed the year asked for, not
// the year of the plug-in found. The country's payroll names its family.

#include "Payroll.Intf.h"

// Signature of a year plug-in's plain export "New": stores a new factory for
// the requested year in the result.
using TNewPayrollProcessorFactoryExport = void (*)(int year, IPayrollProcessorFactoryPtr& result);

class TStatuteYearPlugins {
public:
    // lastYear: the newest year the family has; the walk for a later year
    // starts there, so any year ends it at once.
    TStatuteYearPlugins(QString packagePattern, int firstYear, int lastYear);

    // The factory of the year, or nothing when no plug-in from that year down
    // to the first year is present (or the one found has no entry). A plug-in
    // that is present but fails to load raises its load error: the rules of
    // another year are never used in its place. Errors of the entry reach the
    // caller. A module once loaded stays loaded and counts as present
    // without a look into the folder; so a walk that ended at its first step
    // is not walked again, its entry is kept. A walk that went past an absent
    // plug-in is repeated on every call.
    IPayrollProcessorFactoryPtr New(int year) const;

    // The walk alone, for families whose entries are not factories (the
    // pay-sheet screens of the years): the year of the plug-in found, loaded
    // (0 when none from the year down to the first is present); load errors
    // as New.
    int FindYear(int year) const;

    // The package file name of a year's plug-in.
    QString PackageName(int year) const;

    int FirstYear() const { return FFirstYear; }
    int LastYear() const { return FLastYear; }
    const QString& PackagePattern() const { return FPackagePattern; }

private:
    QString FPackagePattern;
    int FFirstYear;
    int FLastYear;
};
