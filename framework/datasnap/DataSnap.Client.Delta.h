#pragma once
// The delta of a client dataset's pending changes, built as a client
// module's apply builds it (deletes first, an unchanged master of changed
// details as an update that changes nothing), for a caller that runs the
// changes through another server module than the client's own. The dataset
// keeps its changes and its current row.

#include "DataSnap.Delta.h"
#include "DB.MemDataSet.h"

TDSPDeltaPtr ClientChangesOf(const IMemDataSetPtr& main);
