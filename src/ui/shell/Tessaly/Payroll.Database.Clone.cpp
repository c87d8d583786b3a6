/*
 * Detaches a copied payroll database from the cloud identity of its original. Execute opens the
 * copy by its own connection parameters and clears the company's cloud columns, the stored token
 * and the row keys in one transaction, so a failure part-way commits nothing. The unit at the end
 * registers one shared controller and withdraws that same object.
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
        connection->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyID = NULL, APIVer = NULL"));
        // The copy never speaks to the cloud with the original's token.
        connection->Execute(QStringLiteral("DELETE FROM SY_REGISTRY WHERE RName = ?"), { QString::fromLatin1(TCloudToken::RegistryName) });
        connection->Execute(QStringLiteral("UPDATE LV_APP SET Cloud_AutoKey = NULL"));
        connection->Execute(QStringLiteral("UPDATE PT_CL SET Cloud_AutoKey = NULL"));
        tx->Commit();
    } catch (...) {
        // The transaction object belongs to the try block, so it is gone before the connection
        // closes, here as on the success path.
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
