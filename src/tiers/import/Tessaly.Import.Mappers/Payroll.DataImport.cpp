/*
 * Gives the mappers their shared date parameters and enters them in the CSV and JSON catalogs
 * under the kind names that data files carry. Two tables pair each name with a factory, and one
 * registration unit walks both to register and again to unregister. A kind is therefore added or
 * removed in its table alone, and a kind listed for JSON only, such as "pending.commission", has
 * no CSV mapper.
 */
#include "Payroll.DataImport.h"

#include "Package.h"

TDateTime DataImportLargestDate()
{
    return TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
}

// With both ends of the range at the same last millisecond of year 9999, no record of an ordinary
// date falls between them.
void SetupDataImportParams(IBOBinding& binding)
{
    binding.Params().Set(QStringLiteral("DateFrom"), TVariant(DataImportLargestDate()));
    binding.Params().Set(QStringLiteral("DateTo"), TVariant(DataImportLargestDate()));
}

void TCSV_To_BOPF_Pending_Item::SetupParams(IBOBinding& binding)
{
    // The base sets its own parameters first and the date range goes in last; the other three
    // overrides keep the same order.
    TCSV_To_BOPF::SetupParams(binding);
    SetupDataImportParams(binding);
}

void TJSON_To_BOPF_Pending_Item::SetupParams(IBOBinding& binding)
{
    TJSON_To_BOPF::SetupParams(binding);
    SetupDataImportParams(binding);
}

// Leave applications derive straight from the general mapper, not from the pending item class, so
// the date range has to be set here again.
void TCSV_To_BOPF_Leave_Application::SetupParams(IBOBinding& binding)
{
    TCSV_To_BOPF::SetupParams(binding);
    SetupDataImportParams(binding);
}

void TJSON_To_BOPF_Leave_Application::SetupParams(IBOBinding& binding)
{
    TJSON_To_BOPF::SetupParams(binding);
    SetupDataImportParams(binding);
}

namespace {

template <class T>
TCSV_To_BOPFCatalog::TFactory DataImportCSV()
{
    // T is fixed when the template is instantiated, so the lambda captures nothing. The conversion
    // to the base pointer gives the factories one return type whatever T is.
    return [](IDataSnapBrokerPtr broker, const QString& text, QChar field, QChar quote) {
        return std::unique_ptr<TCSV_To_BOPF>(std::make_unique<T>(std::move(broker), text, field, quote));
    };
}

template <class T>
TJSON_To_BOPFCatalog::TFactory DataImportJSON()
{
    return [](IDataSnapBrokerPtr broker, const QString& text) { return std::unique_ptr<TJSON_To_BOPF>(std::make_unique<T>(std::move(broker), text)); };
}

// The kinds in their registration order, each registry in its own.
const std::pair<const char*, TCSV_To_BOPFCatalog::TFactory> kDataImportCSV[] = {
    { "pending.wages", DataImportCSV<TCSV_To_BOPF_Pending_Wages>() },
    { "pending.allowance", DataImportCSV<TCSV_To_BOPF_Pending_Allowance>() },
    { "pending.overtime", DataImportCSV<TCSV_To_BOPF_Pending_Overtime>() },
    { "pending.deduction", DataImportCSV<TCSV_To_BOPF_Pending_Deduction>() },
    { "leave.application", DataImportCSV<TCSV_To_BOPF_Leave_Application>() },
};

// Names may repeat those of the CSV table because the two catalogs are separate.
const std::pair<const char*, TJSON_To_BOPFCatalog::TFactory> kDataImportJSON[] = {
    { "pending.wages", DataImportJSON<TJSON_To_BOPF_Pending_Wage>() },
    { "pending.allowance", DataImportJSON<TJSON_To_BOPF_Pending_Allowance>() },
    { "pending.overtime", DataImportJSON<TJSON_To_BOPF_Pending_Overtime>() },
    { "pending.commission", DataImportJSON<TJSON_To_BOPF_Pending_Commission>() },
    { "pending.claim", DataImportJSON<TJSON_To_BOPF_Pending_Claim>() },
    { "pending.directorfee", DataImportJSON<TJSON_To_BOPF_Pending_DirectorFee>() },
    { "pending.bonus", DataImportJSON<TJSON_To_BOPF_Pending_Bonus>() },
    { "pending.paidleave", DataImportJSON<TJSON_To_BOPF_Pending_PaidLeave>() },
    { "pending.compensation", DataImportJSON<TJSON_To_BOPF_Pending_Compensation>() },
    { "pending.advancepaid", DataImportJSON<TJSON_To_BOPF_Pending_AdvancePaid>() },
    { "pending.loan", DataImportJSON<TJSON_To_BOPF_Pending_Loan>() },
    { "pending.deduction", DataImportJSON<TJSON_To_BOPF_Pending_Deduction>() },
    { "pending.cp38", DataImportJSON<TJSON_To_BOPF_Pending_CP38>() },
    { "pending.unpaidleave", DataImportJSON<TJSON_To_BOPF_Pending_UnpaidLeave>() },
    { "leave.application", DataImportJSON<TJSON_To_BOPF_Leave_Application>() },
};

// Has to stay below both tables: objects of one source file are initialised in the order of their
// definition and destroyed in reverse, so the tables are filled before this unit exists and
// outlive it.
const TRegistrationUnit kDataImportUnit(
    [] {
        for (const auto& [name, factory] : kDataImportCSV)
            TCSV_To_BOPFCatalog::Register(QString::fromLatin1(name), factory);
        for (const auto& [name, factory] : kDataImportJSON)
            TJSON_To_BOPFCatalog::Register(QString::fromLatin1(name), factory);
    },
    [] {
        // Removal goes by name alone, read from the same table that registered it, so the two
        // steps cannot drift apart.
        for (const auto& [name, factory] : kDataImportCSV)
            TCSV_To_BOPFCatalog::UnRegister(QString::fromLatin1(name));
        for (const auto& [name, factory] : kDataImportJSON)
            TJSON_To_BOPFCatalog::UnRegister(QString::fromLatin1(name));
    });

} // namespace
