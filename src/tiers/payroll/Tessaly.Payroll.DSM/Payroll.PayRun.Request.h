#pragma once
// The pay-run request as the server module reads it: the inserted record of
// "Payroll.Processor.DI", read once into one value that the module's rules
// check and the run takes. A field the record leaves empty reads as 0, no
// date, off, no code or an empty text; the run's key only when the record
// carries one.

#include <optional>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Currency.h"
#include "DateTime.h"
#include "Payroll.PayRun.Switches.h"

class TDSPDelta;

struct TPayRunRequest {
    // PayrollYear, PayrollMonth.
    int Year = 0;
    int Month = 0;
    // PRKey: the run the request computes the employees into again.
    std::optional<int64_t> PRKey;
    // FreqCode as sent; FreqSeq.
    QString Frequency;
    int Seq = 0;
    // FreqProcessDate, FreqCalcDateFrom, FreqCalcDateTo, FreqDayFrom,
    // FreqDayTo, CutOffDay, FreqIsMonthEnd, FreqUTDContrib.
    TDateTime ProcessDate;
    TDateTime CalcDateFrom;
    TDateTime CalcDateTo;
    int DayFrom = 0;
    int DayTo = 0;
    int CutOffDay = 0;
    bool IsMonthEnd = false;
    Currency UTDContrib;
    // EmployeeList, FreqAllowanceList, FreqDeductionList,
    // FreqFixedAllowanceList, FreqFixedDeductionList.
    QStringList Employees;
    QStringList Allowances;
    QStringList Deductions;
    QStringList FixedAllowances;
    QStringList FixedDeductions;
    // The FreqCalc... fields.
    TPayRunSwitches Switches;
    // FreqEPFOption, Attr.
    int EPFOption = 0;
    int Attr = 0;
    // FreqClaimTrans: the claims to pay as the record carries them (the JSON
    // of TClaim2JSON). They are read when the run starts, after every check,
    // so a request the checks refuse is refused for that, whatever its claims.
    QByteArray Claims;
    // AutoCalc, CalcAuto_IfHasPending, AppendPendingTrans.
    bool AutoCalc = false;
    bool CalcAutoIfHasPending = false;
    bool AppendPendingTrans = false;
    // Description1, Description2, Ref1, Ref2.
    QString Description1;
    QString Description2;
    QString Ref1;
    QString Ref2;

    bool operator==(const TPayRunRequest&) const = default;
};

// The request of the delta's current row.
TPayRunRequest ReadPayRunRequest(const TDSPDelta& delta);

// The codes of a list blob of the request: UTF-8 (a byte-order mark is
// skipped), one code a line, CR LF or LF; the line break after the last line
// ends it and adds no entry.
QStringList PayRunRequestList(const QByteArray& bytes);
