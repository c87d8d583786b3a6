#pragma once
// Automatic loan repayment of a pay run: every unpaid instalment of the
// run's employees due in the run's range becomes a pending loan deduction
// (PT_LO, dated on its due date), a repayment in the loan's ledger
// (HR_LO_TRANS, type "PR") and a paid mark on the schedule; a loan paid off
// is closed. The ledger row and the deduction carry each other's key.
//
// Loans are taken in the order of their keys, a loan's instalments by due
// date, then key, so the one that gets a partial repayment is always the
// latest due. The statements run on the caller's connection, in the
// caller's transaction.

#include <QtCore/QStringList>
#include <optional>

#include "DB.Intf.h"

class TLoanRepaymentProcessor {
public:
    // The employees named, or with nothing every active employee (told
    // apart by the engine, so that no employee's code comes through the
    // client for it).
    TLoanRepaymentProcessor(TDateTime aDateFrom, TDateTime aDateTo, QString aDescription, std::optional<QStringList> aEmployees);
    void Process(const IDBConnectionPtr& aConn);

private:
    TDateTime FDateFrom, FDateTo;
    QString FDescription;
    std::optional<QStringList> FEmployees;
};
