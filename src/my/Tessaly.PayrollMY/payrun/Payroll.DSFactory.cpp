/*
 * Wraps the connection of a broker in a new database broker for the factory.
 */
#include "Payroll.DSFactory.h"

#include "DataSnap.Connections.h"
#include "Payroll.DBBroker.h"

IDSFactoryPtr PayrollDSFactoryOf(const IDataSnapBroker& broker)
{
    return std::make_shared<TDSFactory_DBBroker>(TDBBroker::New(TDataSnapConnections::Of(broker)));
}
