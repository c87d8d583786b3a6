#pragma once
// The lines of a pay run's payment summary: the net pay going out by
// payment type and payment method, split by one grouping of the employees
// when asked. A transfer whose net pay is not positive pays nothing and is
// no line; cash and cheque lines count every employee of the run. Read
// through the user's views: a user restricted to some employees sums his
// employees only.

#include <span>

#include "DataSnap.Session.h"
#include "SQL.Intf.h"

// A grouping in the list's order: the name the list and the lines use, the
// column it reads, the column's caption and the parameter the payment
// reports take it under.
struct TPaymentSummaryGroup {
    const char* Name;
    const char* Column;
    const char* Caption;
    const char* Param;
};
std::span<const TPaymentSummaryGroup> PaymentSummaryGroups();

// The statement of the lines, grouped by the name ("Branch" ... "Task";
// empty: none), every grouping's column present: the run's key is bound.
ISQLSelectClausePtr PaymentSummarySelect(int64_t prKey, const QString& groupName);
// Its rows: PayType, PaymentMethod, one column per grouping, TotalAmount,
// EmployeeCount, by pay type and method.
IDSPtr ReadPaymentSummary(const IDataSnapBroker& broker, int64_t prKey, const QString& groupName);
