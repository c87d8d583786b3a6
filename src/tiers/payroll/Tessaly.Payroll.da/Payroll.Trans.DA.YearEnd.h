#pragma once
// Three data items whose rows are built in code: the tax receipts of a year
// laid out by month, the last pay run at or before a pay period, and one
// employee's opening balances of a year, a column per balance kind and per
// tax item of the year. Each reads its request from the dataset's
// parameters; every value reaches a statement bound.

#include "DataAccess.Items.h"
#include "Payroll.MY.OpeningBalance.h"

namespace PayrollTransDA {

// "Year": twelve rows, PayMonth 1 to 12, each with the month's PCB receipt
// and CP38 receipt side by side (PCB_AutoKey, PCB_DocNo, PCB_DocDate,
// PCB_Amount, then CP38_...). A receipt of another month is left out; of two
// receipts of one kind in a month, the one read later stands.
class TDI_Tax_Receipt_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// "PayYear", "PayMonth": the PT_PROCESS row of the largest key among the runs
// of that period or earlier, or no row.
class TDI_LastProcess_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// "PayYear", "Employee": one row of sums of PT_TRANS_OB; the lists of tax
// columns go into the parameters "TA_Fields" and "TD_Fields" ("field=id"
// lines). The zakat deduction sums the rows of type "ZA".
class TDI_OpeningPayrollTrans_DataSet final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;

private:
    std::vector<TOpeningBalanceColumn> FCatalog_TA, FCatalog_TD;
};

class TDI_Tax_Receipt final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_Tax_Receipt_DataSet>(); }
};
class TDI_LastProcess final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_LastProcess_DataSet>(); }
};
class TDI_OpeningPayrollTrans final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<TDI_OpeningPayrollTrans_DataSet>(); }
};

} // namespace PayrollTransDA
