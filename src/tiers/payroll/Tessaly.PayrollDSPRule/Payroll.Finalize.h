#pragma once
// Marks or clears the finalized state (bit 128 of PT_INFO.StateSet) of
// employees of one run for the broker's user, judged as a save of their pay
// sheets is: the right to open payroll, the employees he may work with (one
// outside refuses the whole request, naming nobody), the run still stored
// and its dates acceptable. One transaction that first takes the run's pay
// month and the employees' HR_EMP rows (so it waits for a run or a save of
// their pay sheets), every value bound, all of them or none. Each row's
// version moves on, so a pay sheet read before is refused as changed by
// another user. An employee the run does not hold refuses the whole
// request, naming him.

#include <QtCore/QStringList>

#include "DataSnap.Session.h"

class TPayrollFinalize {
public:
    static constexpr int FinalizedBit = 128;
    static void Execute(const IDataSnapBroker& broker, int64_t prKey, const QStringList& employees, bool value);
    // The state set with the bit given or cleared, the other bits kept.
    static int StateOf(int stateSet, bool finalized) { return finalized ? (stateSet | FinalizedBit) : (stateSet & ~FinalizedBit); }
};
