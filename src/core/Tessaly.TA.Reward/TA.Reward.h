#pragma once
// Attendance rewards: each employee may name a reward script (employee field
// "AttendanceReward"); a run executes every employee's script over his days
// of the attendance summary and turns each row the script writes into a
// pending payroll item. After review the items are posted as pending
// allowances through the payroll's own binding
// ("Payroll.Trans.Allowance.Pending.OPF"), so each one passes the pending
// allowance's defaults and rules, all in one transaction.

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "Bcd.h"
#include "Currency.h"
#include "DB.MemDataSet.h"
#include "BO.Binding.h"
#include "Element.h"

// The setting that keeps the allowance code rewards are paid under (the
// code the last review saved with).
namespace TAttendanceRewardSetting {
inline constexpr char Allowance[] = "AttendanceReward/AL";
}

// One reward run: its range and the allowance code the rewards are paid under.
struct TAttendanceRewardProcessor {
    TAttendanceRewardProcessor(TDateTime dateFrom, TDateTime dateTo, QString allowance)
        : FAllowance(std::move(allowance))
        , FDateFrom(dateFrom)
        , FDateTo(dateTo)
    {
    }
    QString FAllowance; // the scripts' "aAL"
    TDateTime FDateFrom; // "aDateFrom"
    TDateTime FDateTo; // "aDateTo"
};

// One pending payroll item a reward script produced. Zero (or an empty date)
// means "not given": the pay item's own defaults and calculation decide.
class TPendingItem {
public:
    virtual ~TPendingItem() = default;
    Currency Amount;
    QString Branch, Category, Department, HRGroup, Job, Project, Task;
    QString Description;
    QString Employee;
    QString Name;
    QString PICode;
    TDateTime PostDate;
    TBcd Rate;
    int TimeInMinute = 0;
    TDateTime TransDate;
    TBcd WorkUnit;
};
using TPendingItemPtr = std::unique_ptr<TPendingItem>;

// The only kind of pending item a reward makes.
class TPendingAllowance : public TPendingItem {
};

// Pay-item type text ("AL", letter case counts) to a new item of its class.
class TPendingItemFactory {
public:
    // Raises "Pending item (%s) is not supported." for any other text.
    static TPendingItemPtr New(const QString& piType);
};

class TAttendanceRewardProcessorDB {
public:
    // Runs each employee's reward script over his rows of summary (in order
    // of first appearance) and gives the items in the order produced.
    // detail must follow summary (the clock details of the summary row's
    // employee and date) and employee must stand on the summary row's
    // employee, as the summary data processor links them. A script is read
    // and compiled once per GUID for the run. A script that fails, or an
    // output row of an unsupported type, stops the run with its message;
    // the items made so far go.
    static std::vector<TPendingItemPtr> Process(const IDBConnectionPtr& connection, const TAttendanceRewardProcessor& processor,
        const IMemDataSetPtr& summary, const IDSPtr& detail, const IDSPtr& employee);
    // The same in the company the broker has open.
    static std::vector<TPendingItemPtr> Process(const IDataSnapBroker& broker, const TAttendanceRewardProcessor& processor,
        const IMemDataSetPtr& summary, const IDSPtr& detail, const IDSPtr& employee);
};

// Posting visitors: one per class of pending item, appending to the pending
// binding it was made with.
class TVisitorPendingItem : public TInterfacedObject, public virtual IVisitor<TPendingItem> {
};

class TVisitorPendingItemDB : public TVisitorPendingItem {
public:
    explicit TVisitorPendingItemDB(IBOBindingPtr aBinding)
        : FBinding(std::move(aBinding))
    {
    }

protected:
    IBOBindingPtr FBinding;
};

class TVisitorPendingAllowanceDB : public TVisitorPendingItemDB {
public:
    using TVisitorPendingItemDB::TVisitorPendingItemDB;
    void Visit(TPendingItem& item) override;
};

class TAttendanceRewardPostDB {
public:
    // Posts every item as a new pending allowance in one transaction on the
    // broker's connection; false, writing nothing, for no items. Any
    // failure (a rule of the pending allowance refusing a value, a database
    // error) rolls the whole posting back and is raised again.
    static bool Execute(const IDataSnapBrokerPtr& broker, const std::vector<TPendingItemPtr>& items);
};

// Employees whose attendance rewards look not yet posted for a period: each
// has a reward chosen and days of the attendance summary in the period, but
// no pending allowance of the reward's code (the company's default
// allowance when none is kept) posted in it. In the order of their codes,
// only those of the list given.
struct TAttendanceRewardNotPosted {
    QString Employee, Name;
    static std::vector<TAttendanceRewardNotPosted> Of(const IDBConnectionPtr& connection, const QStringList& employees, TDateTime from,
        TDateTime to, const QString& allowance);
    // The same of the broker's company, read through its user's views.
    static std::vector<TAttendanceRewardNotPosted> Of(const IDataSnapBroker& broker, const QStringList& employees, TDateTime from,
        TDateTime to, const QString& allowance);
};
