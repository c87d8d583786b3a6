#pragma once
// The in-memory model of a yearly entitlement run: one record per employee
// and leave type, the rows the run writes, and the run object that passes
// every record through a list of visitors (load, calculate, write ...).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Bcd.h"
#include "DateTime.h"
#include "Element.h"

// One employee and leave type: the employee's dates, the leave group detail's
// scripts, the days stored for this year and last year, and the days this
// run calculates. Days are exact decimals (0 until set).
class TLVEntitlement {
public:
    QString Employee;
    QString LeaveGroup;
    QString LeaveType;
    TDateTime JoinDate; // 0 when empty
    TDateTime ConfirmDate;
    TDateTime ResignDate;
    bool IsBF = false; // the leave type carries balances forward
    // GUIDs of the leave group detail's scripts: the policy (imported by the
    // processor as the unit "EntitlePolicy"), the processor that is run, and
    // the carry-forward script.
    QString ScriptProcessor;
    QString ScriptCalcEntitle;
    QString ScriptCalcBF;
    // As stored.
    TBcd Days;     // entitled days of the year
    TBcd BFDays;   // carried-forward days of the year
    TBcd LYDays;   // last year's entitled days
    TBcd LYBFDays; // last year's carried-forward days
    TBcd LYTaken;  // last year's days taken
    // As calculated by this run.
    TBcd CalcDays;
    TBcd CalcBFDays;

    // Last year's balance: carried forward + entitled - taken.
    TBcd LYBalance() const { return LYBFDays + LYDays - LYTaken; }
};

// One row of yearly entitlement to write.
class TLVEntitlementTran {
public:
    int64_t TransNo = -1; // until the writer assigns a key
    int32_t EntitleYear = 0;
    QString Employee;
    QString LeaveType;
    TBcd Days;
    TBcd BFDays;

    static TLVEntitlementTran New(int32_t aYear, const QString& aEmployee, const QString& aLeaveType, const TBcd& aDays,
        const TBcd& aBFDays);
};

using IVisitor_LVEntitlementPtr = std::shared_ptr<IVisitor<TLVEntitlement>>;

class TLVEntitlementProcessor {
public:
    // aEmployees empty: every active employee. aCalcBF: calculate the
    // carried-forward days as well.
    TLVEntitlementProcessor(int32_t aYear, QStringList aEmployees, bool aCalcBF);

    int32_t Year() const { return FYear; }
    const QStringList& Employees() const { return FEmployees; }
    bool CalcBF() const { return FCalcBF; }

    // Every record in order, and for each record every visitor in order: a
    // visitor sees a record as the visitors before it left it, and a record is
    // finished before the next is started.
    void Process(std::vector<TLVEntitlement>& aItems, const std::vector<IVisitor_LVEntitlementPtr>& aVisitors) const;

private:
    int32_t FYear;
    QStringList FEmployees;
    bool FCalcBF;
};
