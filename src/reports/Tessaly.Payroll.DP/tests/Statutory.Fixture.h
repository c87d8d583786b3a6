#pragma once
// A company paid by real pay runs on both sides of the change of the SOCSO
// and EIS rules in September 2022, for the monthly statutory returns:
//   2022-08: one month-end run of A, B and F;
//   2022-09: a half-month run of B, then a month-end run of A, B and F;
//   2022-10: a month-end run of A, with lines written by hand on its key for
//            X (every contribution reversed within the month), Y (the
//            employer's shares only, no SOCSO wages), Z (wages only) and
//            NOREC, a code without an employee record (contributions of
//            every kind).
// F is a foreign worker without EIS (Nationality "ID", EISType 0).

#include <QtCore/QStringList>

#include "DP.Intf.h"
#include "Payroll.Seed.h"

class TStatutoryCompany {
public:
    static TStatutoryCompany& Get();

    TPayrollSeed Seed;
    int64_t August = 0, SeptemberHalf = 0, September = 0, October = 0;

    // The data processor of the key run for the month (and the parameters
    // given, lists as codes).
    IDataProcessorPtr Run(const QString& key, int year, int month, const std::map<QString, QStringList>& lists = {}) const;
    // The month's sum of an item type for an employee (every run), as stored.
    Currency Sum(const QString& employee, const QString& type, int year, int month) const;

private:
    TStatutoryCompany();
    void Line(int64_t run, const QString& employee, const QString& type, Currency amount);
};

// The values of a field over the rows of a dataset, in its order.
QStringList StatutoryColumn(const IMemDataSetPtr& ds, const char* field);
