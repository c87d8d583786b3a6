#pragma once
// The company's connection a broker works over, for the data side alone:
// server modules, reads, processors and the framework's own upkeep take it
// here; the screens, whose targets find no running/ folder, cannot.

#include "DataSnap.Session.h"

class TDataSnapConnections {
public:
    static IDBConnectionPtr Of(const IDataSnapBroker& broker) { return broker.GetConnection(); }
};
