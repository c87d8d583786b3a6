#pragma once
// The EPF rates a bank's Borang A file states for the month: the one rate
// every employee of the month's runs was paid at, else the statute year's
// default for an employee outside the public-sector pension scheme.

#include "Currency.h"
#include "DB.Intf.h"
#include "DataSnap.Session.h"

namespace EPFA {
// The employee's (employer false) or the employer's rate as a percentage
// (11% gives 11.00).
Currency MonthEPFRate(const IDBConnectionPtr& connection, int year, int month, bool employer);
// The same of the broker's company, read through its user's views; without
// a broker, the year's default.
Currency MonthEPFRate(const IDataSnapBrokerPtr& broker, int year, int month, bool employer);
} // namespace EPFA
