#pragma once
// The statements of the loan repayment history once its employees are chosen:
// the selected loans, the amounts brought forward from before the range and
// every scheduled or recorded entry inside it, each an insert-select into the
// run's work tables, then the two selects the report reads.

#include "DB.Intf.h"
#include "DateTime.h"
#include "SQL.Intf.h"

class TLoanRepaymentSQL {
public:
    // The names of the run's work tables.
    struct TTables {
        QString Emp;      // Code, Name, Branch, ... of the chosen employees
        QString Loan;     // AutoKey of their loans
        QString Schedule; // ParentKey, DR, CR brought forward
        QString Main;     // ParentKey, TransDate, SCR, ACR, SDR, ADR
    };

    // Takes T_Loan, T_Schedule and T_Main (PayrollWork::AutoKeys,
    // LoanSchedule, LoanLines); T_Emp is the caller's.
    static void Define(const IDBConnectionPtr& connection, class TTempTable& tables, TTables& names);
    // Fills T_Loan, T_Schedule and T_Main for the range from to to, both
    // included. A from of day zero brings nothing forward; a to of day zero,
    // or before from, puts nothing inside the range.
    static void Pump(const IDBConnectionPtr& connection, const TTables& tables, TDateTime from, TDateTime to);
    // One row per selected loan with its employee's codes, balances 0.
    static ISQLClausePtr MainSelect(const TTables& tables);
    // One row per loan and date with the four sums, balances 0.
    static ISQLClausePtr DetailSelect(const TTables& tables);
};
