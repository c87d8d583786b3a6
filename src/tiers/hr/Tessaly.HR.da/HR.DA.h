#pragma once
// The data items of the HR records: the nine code tables, the single
// employee detail tables read by employee and item code, and the loans with
// their ledger and schedule.
//
// Each main item reads every row, or only those its key parameter names.

#include "DataAccess.Items.h"

namespace HRDA {

// A code table (AutoKey, Code, Description, IsDefault, IsActive, RowVer),
// read whole or by "Code".
class TDI_CodeTable : public TInterfacedObject, public virtual IDataItemFactory {
public:
    TDI_CodeTable(QString table, int codeSize)
        : FTable(std::move(table))
        , FCodeSize(codeSize)
    {
    }
    IDataItemPtr New() override;

private:
    QString FTable;
    int FCodeSize;
};

// One employee detail table, read by employee ("Code") and item ("PICode"),
// each selecting only when given (a read-only item: nothing is written
// through it).
class TDI_EmployeeDetail : public TInterfacedObject, public virtual IDataItemFactory {
public:
    explicit TDI_EmployeeDetail(QString table)
        : FTable(std::move(table))
    {
    }
    IDataItemPtr New() override;

private:
    QString FTable;
};

// Loans (HR_LO), read whole or by "AutoKey"; the ledger "Transaction" and
// the schedule "Schedule" of each, in date order and, within a date, in the
// order they were keyed.
class TDI_Loan : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};

} // namespace HRDA
