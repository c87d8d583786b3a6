#pragma once
// The datasets the leave screens open, built on the server from queries:
// the leave applications of one employee in a date range with that
// employee's entitlement summary ("LV.LeaveApp.DI"), the applications of
// every employee in a date range ("LV.LeaveApp.Batch.DI"), and one
// employee's balance per leave type for a year ("LV.LeaveBalance.DI").
//
// Leave belongs to the year of its post date, as every balance counts it.

#include <map>

#include "DataAccess.Items.h"

namespace LeaveDA {
// One leave type's figures while a balance is summed (all 0 when made).
// TakenFromNotSameYear is part of Taken: leave posted into the year but
// taken on a day of another year. Not the leave record of the monthly limit
// (Leave.Limit.h), hence the namespace.
class TLeave {
public:
    TBcd Days, BFDays, Taken, TakenFromNotSameYear;
};
} // namespace LeaveDA

// The applications of the employee "Code" from "DateFrom" to "DateTo"
// (whole days, both included), read from the live applications; beside them
// the out parameters "Entitle" and "BF": the entitled and brought-forward
// days of the year of DateFrom for each active entitled type of the
// employee's leave group, as "type=days" pairs joined by ";". Written back
// to LV_APP.
class TDI_LeaveApp_DataSet : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    QString GetTableName() const { return QStringLiteral("LV_APP"); }
};

// The applications of every employee on file from "DateFrom" to "DateTo",
// by date, then employee. Written back to LV_APP.
class TDI_LeaveApp_Batch_DataSet : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    QString GetTableName() const { return QStringLiteral("LV_APP"); }
};

// The balance of the employee "Code" in "EntitleYear": a row per active
// entitled type of the employee's leave group, in code order, with the
// days entitled, brought forward, taken and what remains. Read only.
class TDI_LeaveBalance_DataSet : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

class TDI_LeaveApp : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_LeaveApp_DataSet>(); }
};

class TDI_LeaveApp_Batch : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_LeaveApp_Batch_DataSet>(); }
};

class TDI_LeaveBalance : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_LeaveBalance_DataSet>(); }
};
