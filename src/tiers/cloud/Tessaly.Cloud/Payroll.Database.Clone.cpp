/*
 * Opens the database copy, unlinks it from the cloud service in one transaction and closes it
 * again; a static registration unit holds the calls that register and unregister the controller.
 */
#include "Payroll.Database.Clone.h"

#include "DB.Firebird.h"
#include "Package.h"
#include "Payroll.Cloud.Item.h"

void TDatabaseCloneController_Payroll::Execute(const TDBConnectionParams& copy)
{
    auto connection = TFBDatabase::Open(copy);
    try {
        auto tx = connection->StartTransaction();
        TCloudToken::Unlink(connection);
        tx->Commit();
    } catch (...) {
        // A failed unlink still closes the connection, and its error reaches the caller.
        connection->Close();
        throw;
    }
    connection->Close();
}

namespace {
const auto kPayrollCloneController = std::make_shared<TDatabaseCloneController_Payroll>();
const TRegistrationUnit kPayrollCloneUnit([] { TDatabaseCloneControllers::Register(kPayrollCloneController); },
    [] { TDatabaseCloneControllers::UnRegister(kPayrollCloneController); });
} // namespace
