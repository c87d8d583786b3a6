#pragma once
// What the tax screens read beside their records, through the user's views
// (a user restricted to some employees reads only his): the tax the pay
// runs of a month deducted, and the employees with a customised yearly
// form.

#include <QtCore/QStringList>
#include <utility>

#include "Currency.h"
#include "DataSnap.Session.h"
#include "SQL.Intf.h"

// The monthly tax (normal, bonus, director, additional) and the CP38 the
// pay runs of a month deducted, as positive amounts; 0 without runs.
std::pair<Currency, Currency> ReadTaxPaidInMonth(const IDataSnapBroker& broker, int year, int month);
// The statement of it: "Tax_Amount" and "CP38_Amount", every value bound.
ISQLSelectClausePtr TaxPaidInMonthSelect(int year, int month);

// The yearly forms an employee's record may be customised for.
enum class TTaxYearForm { EA, EC };
// The employees with a customised form of the year, by code, each once.
QStringList ReadCustomisedTaxFormEmployees(const IDataSnapBroker& broker, TTaxYearForm form, int year);
