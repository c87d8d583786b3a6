#pragma once
// The read-only lists the payroll screens show, built in code over bound
// statements: the employees of one pay run (finalized or not), every
// employee with whether he has opening balances in a pay year, the pending
// pay items counted by kind and posting month, the days a kind's pending
// items were posted on, the employees a pay run may still take, the runs
// before a pay month, the runs of a year or month and each year's runs and
// opening balances counted. Each reads its request from the dataset's
// parameters.

#include "DataAccess.Items.h"

namespace PayrollTransDA {

// "PRKey": Code, Name and Attr of each employee with items in the run, by
// code; Attr is 3 while bit 128 of his PT_INFO.StateSet (finalized) is set,
// else 1.
class TDI_ProcessEmployee_DataSet final : public TDataItem_DataSet {
public:
    static constexpr int FinalizedBit = 128;
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// "PayYear": Code, Name and Attr of every employee, by code; Attr is 1 when
// he has PT_TRANS_OB rows of the year, else 0.
class TDI_OpeningEmployee_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// PIType, PYear, PMonth and TransCount: a row per kind and posting month
// that holds pending items (by the rule of TPendingKinds). The optional
// parameters "PIType" (a kind's code, any case; a code no kind has is
// refused), "PayYear" and "PayMonth" narrow the rows when given.
class TDI_PendingCount_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// "PIType" (required, any case; a code no kind has is refused), "DateFrom"
// and "DateTo": PostDate, once for each day of the range on which pending
// items of the kind were posted, in order.
class TDI_PendingDay_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// The employees a pay run may still take: Code, Name, Branch, HRGroup,
// Department, Category, Project, Job, Task and ResignDate, by code. The
// active employees employed between "DateFrom" and "DateTo" (and of
// "Frequency" when given) that no run of the kind holds yet: with "PRKey"
// the run being added to (0 for a new one), else the month-end runs of
// "PayYear"/"PayMonth". With "ResignFrom", instead those of them who
// resigned from that date to the day before DateFrom.
class TDI_ProcessorEmployee_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// "PayYear" and "PayMonth": one row, ProcessCount, the pay runs of the
// months before.
class TDI_ProcessBefore_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// "PayYear": PRKey, ProcDate and PayMonth of each pay run of the year, by
// month and key.
class TDI_ProcessYear_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// "PayYear" and the optional "PayMonth": PRKey, Description1, PayYear,
// PayMonth, ProcDate, DateFrom, DateTo, Frequency and IsMonthEnd of each pay
// run of the year (of the month when given), by month and key.
class TDI_ProcessPeriod_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// PayYear, ProcessCount (its pay runs) and OpeningCount (its employees with
// opening balances, each once): a row per year that has either, latest
// first; the optional "PayYear" narrows it to that year.
class TDI_YearCount_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

class TDI_ProcessEmployee final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_ProcessEmployee_DataSet>(); }
};
class TDI_OpeningEmployee final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_OpeningEmployee_DataSet>(); }
};
class TDI_PendingCount final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_PendingCount_DataSet>(); }
};

class TDI_PendingDay final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_PendingDay_DataSet>(); }
};
class TDI_ProcessorEmployee final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_ProcessorEmployee_DataSet>(); }
};
class TDI_ProcessBefore final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_ProcessBefore_DataSet>(); }
};
class TDI_ProcessYear final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_ProcessYear_DataSet>(); }
};

class TDI_ProcessPeriod final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_ProcessPeriod_DataSet>(); }
};
class TDI_YearCount final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_YearCount_DataSet>(); }
};

} // namespace PayrollTransDA
