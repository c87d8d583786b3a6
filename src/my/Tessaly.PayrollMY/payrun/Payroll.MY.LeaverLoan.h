#pragma once
// Leavers who still owe on a loan, read before a month end so that a wizard
// can ask: an employee whose resignation date lies in the run's period and
// whose active loans still carry a balance (their debits less their
// credits), as the employee screen asks when he resigns.

#include <QtCore/QStringList>
#include <vector>

#include "Currency.h"
#include "DB.Intf.h"

class IDataSnapBroker;

struct TLeaverLoan {
    QString Employee;
    Currency Balance;
};

// The employees among those given, in code order.
std::vector<TLeaverLoan> LeaversWithLoanBalance(const IDBConnectionPtr& connection, const QStringList& employees, TDateTime from, TDateTime to);
// The same of the broker's company, read through its user's views.
std::vector<TLeaverLoan> LeaversWithLoanBalance(const IDataSnapBroker& broker, const QStringList& employees, TDateTime from, TDateTime to);
