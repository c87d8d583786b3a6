#pragma once
// The broker a report run gets for the user asking for it; who may run a
// processor by key is DataSnap.ProcessorRights.h.

#include "DP.Intf.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.ProcessorRights.h"

// The broker a run for the session's user gets: the connection (through his
// views when he is restricted to some employees: DataSnapReportConnection),
// and his view of HR_EMP, so that he reports on his employees only.
IDataProcessorBrokerPtr DataProcessorBrokerOf(const IDataSnapBroker& broker);
