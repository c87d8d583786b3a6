#pragma once
// The connections a broker works over, for the data side alone: the
// company's own, those of its user's reads and writes, and the company's
// under a user's read connection. Server modules, reads, processors and the
// framework's own upkeep take them here; the screens, whose targets find no
// running/ folder, hand the broker to them and take none.

#include "DataSnap.Session.h"

class TDataSnapConnections {
public:
    static IDBConnectionPtr Of(const IDataSnapBroker& broker) { return broker.GetConnection(); }
};

// The connection a broker's reads go through: the broker's own, on which
// every statement, a text or one of the builder, reads the views of the
// session's user in place of the tables they restrict (SQLWithRelations,
// SQLTextWithRelations): a read a user's session makes reaches none of the
// rows outside his views, however it is written. Writes go to the tables as
// they stand (what they read, through the views), or, on a served company,
// through his views too (WritesThroughViews). The broker's connection
// itself when the user has no views.
IDBConnectionPtr DataSnapReadConnection(const IDataSnapBroker& broker);
// The connection a broker's writes of the user's go through: the broker's
// own, or, for a user the database holds to his views (a served company's),
// the read connection, which writes them too.
IDBConnectionPtr DataSnapWriteConnection(const IDataSnapBroker& broker);
// The connection a data processor run on the user's behalf goes through:
// the read connection (its reads into its temporary tables are reads).
IDBConnectionPtr DataSnapReportConnection(const IDataSnapBroker& broker);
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
