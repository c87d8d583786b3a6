#pragma once
// What the employee's rules ask of the company beyond the rows they stand
// on (the broker and a table's default code are the framework's BrokerOf
// and DefaultCodeOf): the default
// numbering set of a document type and the child relief of this year. Rows
// that no client module read (a business object over rows of its own) have
// no company to ask: every default is then empty.

#include "BO.h"
#include "Currency.h"
#include "DataSnap.Session.h"
#include "Payroll.Intf.h"

class THR_BOContext {
public:
    // The employee fields that take the default code of an HR code table,
    // with the table's default.
    using TDefaultOf = QString (*)(const IBOPtr&);
    static const std::vector<std::pair<QString, TDefaultOf>>& CodeTableDefaults();
    // The default overtime rule of attendance (TA_OT).
    static QString DefaultWorkOT(IBO& bo);
    // The key of the set that numbers a document type by default; 0 when
    // none.
    static int64_t DefaultDocNoSet(IBO& bo, const QString& docType);
    // The days of the employee's attendance calendar that hold a session;
    // 0 without a company.
    static int AttendanceSessionDays(IBO& bo, const QString& code);
    // What the employee still owes on his active loans; zero without a
    // company.
    static Currency LoanBalance(IBO& bo, const QString& code);
};
