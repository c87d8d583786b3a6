/*
 * Gives a report run its connection, the session's employee view and a rights check that answers
 * no without a session.
 */
#include "Report.Access.h"
#include "DataSnap.Connections.h"

IDataProcessorBrokerPtr DataProcessorBrokerOf(const IDataSnapBroker& broker)
{
    const TDataSnapSessionPtr session = broker.GetSession();
    return TDataProcessorBroker::New(DataSnapReportConnection(broker), session ? session->EmployeeView() : QString(),
        [session](const QString& right) { return session && TAccessRight(session).HasRight(right); });
}
