#pragma once
// The data items of the attendance records: work sessions and overtime codes
// (read whole or by "Code"; an overtime code with its rows "WorkOTDetail"),
// an employee's calendar days and traveller locations of a date range, and
// the clock-log pairs and daily summaries.

#include "DataAccess.Items.h"

// A code table of the attendance (TA_SESSION, TA_OT), read whole or by
// "Code", in code order; TA_OT carries its rows TA_OT_DTL as "WorkOTDetail".
class TDI_TA_CodeTable : public TInterfacedObject, public virtual IDataItemFactory {
public:
    TDI_TA_CodeTable(QString table, bool withOTDetail = false)
        : FTable(std::move(table))
        , FWithOTDetail(withOTDetail)
    {
    }
    IDataItemPtr New() override;

private:
    QString FTable;
    bool FWithOTDetail;
};

// The rows of one employee ("Employee") dated from "DateFrom" through
// "DateTo" (TA_CALENDAR, TA_LOCATION), in date order; a request without an
// employee reads none.
class TDI_TA_EmployeeDates : public TInterfacedObject, public virtual IDataItemFactory {
public:
    explicit TDI_TA_EmployeeDates(QString table)
        : FTable(std::move(table))
    {
    }
    IDataItemPtr New() override;

private:
    QString FTable;
};

// A whole table read or written by its key "AutoKey" (TA_LOG_PAIR,
// TA_SUMMARY): one row when the request names the key, else every row.
class TDI_TA_KeyedTable : public TInterfacedObject, public virtual IDataItemFactory {
public:
    explicit TDI_TA_KeyedTable(QString table)
        : FTable(std::move(table))
    {
    }
    IDataItemPtr New() override;

private:
    QString FTable;
};
