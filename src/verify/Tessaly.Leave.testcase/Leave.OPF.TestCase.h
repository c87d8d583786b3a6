#pragma once
// What the leave database suites share: the program's throwaway company,
// bindings of business objects by key on its broker, and the decimal text
// the suites compare amounts by.

#include "BO.Binding.h"
#include "Leave.BO.Intf.h"
#include "Payroll.TestCase.Database.h"

// The records of a business object, for a scenario to walk.
inline IDataStoreControllerPtr LeaveRows(const IBOPtr& bo)
{
    return IntfCast<IDataStoreController>(bo);
}

// A new line in a detail of the record, made with its defaults.
inline IBOPtr LeaveAppendLine(const IBOPtr& master, const QString& detail)
{
    auto bo = master->Find(detail);
    if (!bo)
        throw EUserError(QStringLiteral("No detail %1").arg(detail));
    LeaveRows(bo)->Append();
    return bo;
}
