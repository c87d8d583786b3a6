#pragma once
// Every kind of work table of the company's runs (pay runs, reports): the one
// list (DB.WorkTables.h) that the company's open keeps, without any plug-in
// loaded. A run takes its tables by these kinds (TTempTable::Take); a key
// table of a list of codes is of the kind of its key column (NewKeyTable).
// A kind that several runs share holds every column any of them writes; each
// run writes and reads the columns it names.

#include "DB.WorkTables.h"

const TWorkTableList& PayrollWorkTables();

namespace PayrollWork {

// Key tables: the codes of a list (sized like the company's widest code),
// run keys, AutoKeys.
extern const TWorkTableKind CodeKeys;
extern const TWorkTableKind RunKeys;
extern const TWorkTableKind AutoKeys;

// Employees a report covers, with the HR_EMP columns reports show (Code the
// key).
extern const TWorkTableKind Employees;
// Runs a report covers: PRKey, with its year or month.
extern const TWorkTableKind Runs;

// The pending items a pay run takes over, with their tax columns, and as the
// 2008 rules take them (without).
extern const TWorkTableKind PayRunPending;
extern const TWorkTableKind PayRunPending2008;

// Payroll reports.
extern const TWorkTableKind AccountingEmployees;
extern const TWorkTableKind AccountingItemTypes;
extern const TWorkTableKind CreditBankLines;
// The levy lines of months still pending, as their computation would write
// them (PT_TRANS's columns that reports read).
extern const TWorkTableKind LevyLines;
extern const TWorkTableKind ContribDetail;
extern const TWorkTableKind TaxCategories;
extern const TWorkTableKind YearlyItemTypes;
extern const TWorkTableKind YearlyItemCodes;

// Statutory returns and tax forms.
extern const TWorkTableKind SOCSOFormEmployees;
extern const TWorkTableKind SOCSOFormWages;
extern const TWorkTableKind SOCSOFormAllowances;
extern const TWorkTableKind TaxFormBoxes;
extern const TWorkTableKind TaxFormArrears;
extern const TWorkTableKind CP39APCB;
extern const TWorkTableKind CP8Months;
extern const TWorkTableKind CP8Lines;
extern const TWorkTableKind CP8DetailLines;
extern const TWorkTableKind PCB2Lines;
extern const TWorkTableKind PCB2Arrears;

// Loans.
extern const TWorkTableKind LoanSchedule;
extern const TWorkTableKind LoanLines;

// Leave.
extern const TWorkTableKind LeaveDates;
extern const TWorkTableKind LeaveDayTypes;
extern const TWorkTableKind LeaveApplications;
extern const TWorkTableKind LeaveSummary;
extern const TWorkTableKind LeaveBalances;

// Time attendance.
extern const TWorkTableKind TACalendar;
extern const TWorkTableKind TADayOvertime;

} // namespace PayrollWork
