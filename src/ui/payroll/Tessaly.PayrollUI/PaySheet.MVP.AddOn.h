#pragma once
// The pay-sheet screens of the statute years, one package a year
// ("Tessaly.Payroll.GUI.MY<year>.bpl"): a pay year takes the package of its
// year or, when that is absent, of the nearest earlier year present, never
// one newer than the newest statute year; years before 2008 take 2008's.
// The opening-balance documents walk the same packages down to 2009 (years
// before take 2009's). When no package serves the year the user is told,
// naming it, and nothing opens.

#include "MVP.h"

// Exports of a year's package.
using TNewPaySheetExport = void (*)(const QString& code, int64_t payrollKey, IMVPPresenterPtr& result);
using TNewOpeningExport = void (*)(int payYear, int packageYear, const QString& code, IMVPPresenterPtr& result);

class TPaySheetFactory {
public:
    static constexpr const char16_t* PackagePattern = u"Tessaly.Payroll.GUI.MY%d.bpl";
    static constexpr int FirstYear = 2008;
    // The year whose package serves the pay year, its package loaded; 0 for
    // none.
    static int PackageYear(int payYear, int firstYear = FirstYear);
    static IMVPPresenterPtr New(int year, int64_t payrollKey, const QString& code);
};

class TPayrollTrans_Opening_Factory {
public:
    static constexpr int FirstYear = 2009;
    static IMVPPresenterPtr New(int payYear, const QString& code);
};
