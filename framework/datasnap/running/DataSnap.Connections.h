#pragma once
// The company's connection a broker works over, and the company's under a
// user's read connection, for the data side alone: server modules, reads,
// processors and the framework's own upkeep take them here; the screens,
// whose targets find no running/ folder, cannot.

#include "DataSnap.Session.h"

class TDataSnapConnections {
public:
    static IDBConnectionPtr Of(const IDataSnapBroker& broker) { return broker.GetConnection(); }
};

// The company's connection under a read connection: for the upkeep a read
// sets off that is the company's, not the user's (a month's pending levy,
// the queue of entitlements to recalculate), which rewrites every
// employee's rows and hands the user nothing it read. Never for a read of
// the user's. Any other connection is answered as it is. For a user the
// database holds to his views (a served company's) the read connection
// itself: the upkeep of his employees' rows, the others' left to a user who
// reaches them.
IDBConnectionPtr DataSnapUpkeepConnection(const IDBConnectionPtr& connection);
// The company's connection under a user's read connection, whatever his
// writes go through: for a judgement that must meet every row while it hands
// him none of them (whether a code is still held, a code's rename in every
// row that holds it). Any other connection is answered as it is.
IDBConnectionPtr DataSnapPlainConnection(const IDBConnectionPtr& connection);
// Whether the upkeep on the connection reaches every employee's rows: not
// for a user the database holds to his views. An upkeep of the company as a
// whole (a month's levy) waits for a user it does.
bool DataSnapReachesEveryEmployee(const IDBConnectionPtr& connection);
