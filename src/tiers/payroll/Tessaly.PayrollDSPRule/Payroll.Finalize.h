#pragma once
// Marks or clears the finalized state (bit 128 of PT_INFO.StateSet) of
// employees of one run, in process: one transaction that first takes the
// employees' HR_EMP rows (so it waits for a save of their pay sheets), every
// value bound, all of them or none. Each row's version moves on, so a pay
// sheet read before is refused as changed by another user. An employee the
// run does not hold refuses the whole request, naming him.

#include <QtCore/QStringList>

#include "DB.Intf.h"
#include "DataSnap.Session.h"

class TPayrollFinalize {
public:
    static constexpr int FinalizedBit = 128;
    static void Execute(const IDBConnectionPtr& connection, int64_t prKey, const QStringList& employees, bool value);
    // The same in the company the broker has open.
    static void Execute(const IDataSnapBroker& broker, int64_t prKey, const QStringList& employees, bool value);
    // The state set with the bit given or cleared, the other bits kept.
    static int StateOf(int stateSet, bool finalized) { return finalized ? (stateSet | FinalizedBit) : (stateSet & ~FinalizedBit); }
};
