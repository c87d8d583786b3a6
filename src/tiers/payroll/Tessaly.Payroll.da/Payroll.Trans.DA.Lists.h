#pragma once
// The read-only lists the payroll screens show, built in code over bound
// statements: the employees of one pay run (finalized or not), every
// employee with whether he has opening balances in a pay year, and the
// pending pay items counted by kind and posting month. Each reads its
// request from the dataset's parameters.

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

} // namespace PayrollTransDA

// The names the package serves the screens' lists under, in registration
// order.
const std::vector<QString>& PayrollListDataItemNames();
