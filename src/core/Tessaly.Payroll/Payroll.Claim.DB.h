#pragma once
// The pending claims of a pay run, read from the company database: every
// chosen employee with every claim type (the employee's own limits replacing
// the type's), the claim transactions posted in the run's range that no
// run has paid yet, and what the employee was already paid under the type in
// the pay year (earlier months) and in the pay month (earlier runs of the
// month that were not month-end runs). Only claims with a pending
// transaction are kept, in the order of the employees' names, with their
// limits checked.
//
// Every value reaches the database bound. Employee codes go in bound IN
// lists of at most a thousand codes (the database takes no longer list), so
// a longer selection costs five statements per thousand employees.

#include <QtCore/QHash>
#include <QtCore/QStringList>

#include "DB.Intf.h"
#include "Payroll.Claim.h"

class IDataSnapBroker;

class TLoader_Claim {
public:
    // aDateFrom .. aDateTo is the run's calculation range; the process date is
    // kept but takes no part in the loading. No employees: every employee.
    TLoader_Claim(int aPayYear, int aPayMonth, TDateTime aProcessDate, TDateTime aDateFrom, TDateTime aDateTo, QStringList aEmployees);

    // Loads afresh. A database error passes unchanged; the list then holds
    // what was loaded up to that point.
    TLoader_Claim& Execute(const IDBConnectionPtr& aConn);
    // The same of the broker's company, read through its user's views.
    TLoader_Claim& Execute(const IDataSnapBroker& broker);
    // The loaded claims; they live as long as the loader or until the next
    // Execute.
    TClaimArray Get_Items() const { return *FClaims; }

    TDateTime ProcessDate() const { return FProcessDate; }

private:
    int FPayYear, FPayMonth;
    TDateTime FProcessDate, FDateFrom, FDateTo;
    QStringList FEmployees;
    std::shared_ptr<TClaimArray> FClaims;
};

// The description of every claim type by its code (codes trimmed).
QHash<QString, QString> ClaimTypeDescriptions(const IDBConnectionPtr& connection);
// The same of the broker's company, read through its user's views.
QHash<QString, QString> ClaimTypeDescriptions(const IDataSnapBroker& broker);
