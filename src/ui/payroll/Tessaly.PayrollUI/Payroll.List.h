#pragma once
// The rows of one of the payroll tier's read-only lists (the employees of a
// run, of a year's opening balances, the pending counts), read through its
// binding with the parameters given.

#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"

class TPayrollList {
public:
    // Raises when no company is open or the build lacks the binding.
    static IMemDataSetPtr Read(const IDataSnapBrokerPtr& broker, const QString& bindingKey, const TDBParams& params);
};

// Replaces a grid's rows with those of a list, column by column in order.
void PayrollListCopy(const IMemDataSetPtr& from, const IMemDataSetPtr& to);
