#pragma once
// The values of the employee list's computed columns (age and service year
// on the day the clerk works on, the PCB tax category, the bank's alias, the attendance reward
// script's description), each read for every employee in one statement
// through the user's views: a user restricted to some employees reads only
// his.

#include <map>

#include "Currency.h"
#include "DataSnap.Session.h"
#include "DateTime.h"

// The values of the computed columns, read for every employee at once.
class THREmployeeColumnValues {
public:
    // Age and service year as of the day given (the working date: a past
    // month's list reads as it stood then, not as of the computer's day).
    THREmployeeColumnValues(IDataSnapBrokerPtr broker, TDateTime asOf);
    // Whole years at today; 0 without a date of birth.
    static int AgeOf(TDateTime dob, TDateTime today);
    // Years and twelfths at today, exact.
    static Currency ServiceYearOf(TDateTime joinDate, TDateTime resignDate, TDateTime today);
    // Code to value, one statement each (the tax category two: children
    // and employees).
    std::map<QString, int> Ages() const;
    std::map<QString, Currency> ServiceYears() const;
    std::map<QString, QString> TaxCategories() const;
    std::map<QString, QString> RewardDescriptions() const;
    static std::map<QString, QString> BankAliases();
    // The same for one code (its value bound).
    QString TaxCategoryOf(const QString& code) const;
    QString RewardDescriptionOf(const QString& guid) const;

private:
    IDataSnapBrokerPtr FBroker;
    TDateTime FAsOf;
};
