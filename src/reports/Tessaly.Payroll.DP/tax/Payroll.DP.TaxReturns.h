#pragma once
// What the monthly and yearly return processors (tax schedules, statements,
// levy and deduction lists) share: the pay month they are asked for, the
// decimal shape of PT_TRANS.Amount their tables and datasets take, the
// country lookup and selects copied into memory.

#include "DP.Base.h"

namespace PayrollReturnsDP {

// The request's month must be a month; a request left at its defaults
// (year and month 0) reads nothing and stays allowed. Raises
// EDataProcessorError otherwise.
void CheckPayMonth(int year, int month);

// "Mar 2024": the running locale's short name of the month and the year;
// a month outside 1..12 gives the year alone.
QString MonthTitle(int month, int year);

// Precision and scale of PT_TRANS.Amount.
struct TAmountShape {
    int Precision = 18;
    int Scale = 2;
};
TAmountShape AmountShape(const IDBConnectionPtr& connection);

// A field sized like the table's column (type, size, precision, scale).
TFieldDef ColumnDef(const IDBConnectionPtr& connection, const QString& table, const QString& column, const QString& name = QString());

// A select copied into a dataset in memory, positioned on its first row.
IMemDataSetPtr OpenToMem(const IDBConnectionPtr& connection, const QString& name, const QString& sql, const TDBParams& params = {});

// Drops the rows whose every named field is zero (or null).
void DeleteZeroRows(const IMemDataSetPtr& dataset, const QStringList& fields);

// "INSERT INTO table (columns) " in front of a select.
QString InsertInto(const QString& table, const QStringList& columns);

} // namespace PayrollReturnsDP
